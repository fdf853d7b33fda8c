// Records of class 500 (the input phase) and class 000 groups 30 to 50 (the
// phase texts, the end of input, the judgment) from arbitrary bytes, at a
// host whose input phase is open and at a client. The first byte chooses
// the sending participant (0 the host's own, 1 a player, 2 an observer, 3
// none); the rest follows the record's header and class. The receivers may
// report and drop a record, but the orders are applied at most once per
// input phase, and every status text stays within its hundred marks.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fakes/FakeNetFrame.h"
#include "fakes/NullScreenFrame.h"
#include "fakes/TurnFrameFake.h"
#include "model/NetRecordBuilder.h"
#include "model/NetRecordReader.h"
#include "network/NetSessionControl.h"
#include "network/NetTurn.h"

namespace {

// One program of the game: its session (never opened), control and turn.
struct SSeat {
    explicit SSeat(bool host) {
        session.SetHost(host);
        for (int i = 0; i < 3; ++i) {
            CNetworkData peer;
            peer.playerNumber = i;
            peer.localFlag = i == 0 ? 1 : 0;
            peer.company = i < 2 ? i : -1;
            peer.state = i < 2 ? CNetworkData::kPlayer : CNetworkData::kObserver;
            session.AddNetPlayer(peer);
        }
    }
    CFakeNetFrame netFrame;
    CNetSession session{netFrame};
    CNullScreenFrame screen;
    CNetSessionControl control{session, screen};
    CTurnFrameFake frame;
    CNetTurn turn{session, control, frame};
};

void Feed(SSeat& seat, const std::string& text, int player) {
    NetRecordBytes record{};
    if (!CNetRecordBuilder::Frame(text, record)) return;
    int recordClass = 0, group = 0, code = 0;
    if (!CNetRecordReader::ReadKind(record, recordClass, group, code)) return;
    const SNetIncoming in{record, recordClass, group, code, nullptr, 0, player, true};
    if (recordClass == CNetTurn::kStepClass)
        seat.turn.OnMonthStepRecord(in);
    else if (recordClass == 0)
        seat.turn.OnPhaseRecord(in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int player = data[0] % 4 == 3 ? -1 : data[0] % 4;
    const std::string tail(reinterpret_cast<const char*>(data + 1), size - 1);

    SSeat host(true);
    host.control.MarkPlayerBusy(-1);
    host.turn.OpenInputPhase();
    Feed(host, "_MERCAVO500" + tail, player);
    Feed(host, "_MERCAVO500" + tail, player);
    Feed(host, "_MERCAVO000" + tail, player);
    // The host's own end: the phase may complete now, but only once.
    host.turn.CompanyInputDone(-1);
    host.turn.CheckAllInputDone();
    if (host.frame.applyPosts > 1) std::abort();
    if (host.frame.monthStarts != 0) std::abort();

    SSeat client(false);
    Feed(client, "_MERCAVO500" + tail, -1);
    Feed(client, "_MERCAVO000" + tail, -1);
    if (client.frame.applyPosts != 0) std::abort();
    for (const std::string& status : client.frame.statuses)
        if (status.size() > std::string("Activity of the director ").size() + 100) std::abort();
    return 0;
}
