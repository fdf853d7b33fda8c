#pragma once
// The receivers of the questions, the notices that wait and the election
// records, fed arbitrary records on a client that plays company 0 of the
// small fixture game: the input is a list of records separated by
// newlines, each led by a byte that picks its group and code from the
// target's list; the rest of the line is the payload. A record may be
// refused, but never crash, at most one election is kept, and after every
// record that reached the game the game still saves and loads again.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "StateFuzzHarness.h"
#include "fakes/FakeNetFrame.h"
#include "fakes/NullScreenFrame.h"
#include "game/QuestionReceiver.h"
#include "network/NetQuestions.h"
#include "network/NetSessionControl.h"
#include "network/QuestionFrame.h"

namespace questionfuzz {

// The player's machine without windows: the document's own routines. Each
// of them may change the game; TakeReached says whether a record reached
// one since the last call.
class CFuzzQuestionFrame : public IQuestionFrame {
public:
    explicit CFuzzQuestionFrame(CVDoc& doc) : m_receiver(doc) {}
    SQuestionTables Tables() override { return m_receiver.Tables(); }
    // The seat plays company 0.
    int OwnCompany() override { return 0; }
    bool IsAwaitingGameData(int) override { return false; }
    int AnswerQuestion(int code, int company, const std::vector<int>& fields) override {
        m_reached = true;
        return m_receiver.AnswerQuestion(code, company, fields);
    }
    void ShowWaitingNotice(int code, const std::vector<int>& fields) override {
        m_reached = true;
        m_receiver.ShowWaitingNotice(code, fields);
    }
    void BeginHomeFieldSelection(int company, int league) override {
        m_reached = true;
        m_receiver.BeginHomeFieldSelection(company, league);
    }
    bool StartElection(std::string_view text) override {
        m_reached = true;
        return m_receiver.StartElection(text);
    }
    bool FinishElection(std::string_view text) override {
        m_reached = true;
        return m_receiver.FinishElection(text);
    }
    bool TakeReached() { return std::exchange(m_reached, false); }

private:
    CQuestionReceiver m_receiver;
    bool m_reached = false;
};

// While it lives, what is written to the stream stderr goes nowhere. The
// session copies every line of its log there, and nearly every record of
// an input is refused with a line: about a gigabyte an hour, enough to
// fill the disk within a campaign, and a tenth of the time. The sanitizers and libFuzzer write
// to the descriptor or their own copy of the stream, so no report is lost.
class CQuietStderr {
public:
    CQuietStderr() : m_saved(stderr) {
        static FILE* const nowhere = std::fopen("/dev/null", "w");
        if (nowhere) stderr = nowhere;
    }
    ~CQuietStderr() { stderr = m_saved; }
    CQuietStderr(const CQuietStderr&) = delete;
    CQuietStderr& operator=(const CQuietStderr&) = delete;

private:
    FILE* m_saved;
};

// codes: (group, code) pairs the lead byte picks from.
inline int RunQuestionFuzz(const uint8_t* data, size_t size,
                           const std::vector<std::pair<int, int>>& codes) {
    static SHeadlessServices services;
    CFuzzGame::CRun run(StateFuzzFixture());
    CVDoc& doc = run.Doc();
    CFakeNetFrame netFrame;
    netFrame.sessionState = 4;
    CNetSession session(netFrame);
    CNetworkData own;
    own.playerNumber = 1;
    own.company = 0;
    own.localFlag = 1;
    own.state = CNetworkData::kPlayer;
    session.AddNetPlayer(own);
    CNullScreenFrame screen;
    CNetSessionControl control(session, screen);
    CFuzzQuestionFrame frame(doc);
    CNetQuestions questions(session, control, frame);
    ForEachFuzzRecord(
        data, size, run, services.transcript,
        [&](uint8_t lead, int& recordClass, int& group, int& code) {
            recordClass = CNetQuestionRecords::kClass;
            std::tie(group, code) = codes[lead % codes.size()];
        },
        [&](const NetRecordBytes& record, int group, int code) {
            CQuietStderr quiet;
            questions.OnRecord(SNetIncoming{record, CNetQuestionRecords::kClass, group, code,
                                            nullptr, 0, -1, true});
            return frame.TakeReached();
        });
    return 0;
}

}  // namespace questionfuzz
