// An arbitrary answer (400 01/000) at the host while it waits for player 1
// alone and for player 2 in a group: the lead byte picks the sender (0 .. 3),
// the rest is the payload. The answer is refused or taken whole: never more
// flags than the record holds bytes, each 0 or 1, never more integers than
// fit behind them, and no answer but player 1's ends the single wait.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fakes/FakeNetFrame.h"
#include "fakes/NullScreenFrame.h"
#include "model/NetRecordBuilder.h"
#include "network/NetQuestions.h"
#include "network/NetSessionControl.h"
#include "network/QuestionFrame.h"

namespace {

class CNoQuestionFrame : public IQuestionFrame {
public:
    SQuestionTables Tables() override { return {}; }
    // The host plays company 0.
    int OwnCompany() override { return 0; }
    bool IsAwaitingGameData(int) override { return false; }
    int AnswerQuestion(int, int, const std::vector<int>&) override { std::abort(); }
    void ShowWaitingNotice(int, const std::vector<int>&) override { std::abort(); }
    void BeginHomeFieldSelection(int, int) override { std::abort(); }
    bool StartElection(std::string_view) override { std::abort(); }
    bool FinishElection(std::string_view) override { std::abort(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CFakeNetFrame netFrame;
    netFrame.sessionState = 4;
    CNetSession session(netFrame);
    session.SetHost(true);
    for (int player = 0; player < 3; ++player) {
        CNetworkData peer;
        peer.playerNumber = player;
        peer.company = player;
        peer.localFlag = player == 0 ? 1 : 0;
        peer.state = CNetworkData::kPlayer;
        session.AddNetPlayer(peer);
    }
    CNullScreenFrame screen;
    CNetSessionControl control(session, screen);
    CNoQuestionFrame frame;
    CNetQuestions questions(session, control, frame);
    control.SetAwaitedPlayer(1);
    control.ClearAnswerWaits();
    control.AddAnswerWait(2);

    const int sender = size > 0 ? data[0] % 4 : 0;
    std::string text = std::string(kNetRecordHeader) + "40001000";
    if (size > 1) text.append(reinterpret_cast<const char*>(data + 1), size - 1);
    NetRecordBytes record{};
    const size_t length = std::min(text.size(), record.size());
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length), record.begin());
    questions.OnRecord(SNetIncoming{record, 400, 1, 0, nullptr, 0, sender, true});

    for (int i = 0; i < 600; ++i) {
        const int flag = questions.GetNetAnswer(i);
        if (flag < -1 || flag > 1 || (i >= 496 && flag != -1)) std::abort();
    }
    if (questions.GetNetQueryAnswer(122) != -1) std::abort();
    if (control.GetAwaitedPlayer() == 0 && sender != 1) std::abort();
    if (control.WaitValues().size() != 1) std::abort();
    return 0;
}
