#pragma once
// Decisions put to the player of a company played at another machine, and
// the events that wait until the players have seen them.
//
// The host sends the question (class 400 group 01, or a waiting notice of
// group 02) and waits, pumping messages, for the answer 01/000. A single
// wait takes an answer only from the awaited player's connection, and a
// group answer counts only for the sender's own entries: a stale answer
// (one that comes after the host gave up) or a stranger's changes nothing
// and is logged.
//
// On the player's machine the receiver runs the same local routine that the
// host runs for a player who sits at it, for the company of its own peer
// record, and sends the answer. A machine without a company of its own
// (an observer) ignores what is meant for a company's player. The two
// election records are handed to the frame, which keeps the election
// between them; every machine answers once the result is shown.

#include <cstdint>
#include <string>
#include <vector>

#include "model/NetQuestionRecords.h"
#include "model/services/QuestionService.h"
#include "network/NetSession.h"

class CNetSessionControl;
class IQuestionFrame;

class CNetQuestions : public IQuestionService {
public:
    static constexpr int kElectionGroup = 0;
    static constexpr int kElectionCode = 0;
    static constexpr int kVoteCountCode = 1;

    CNetQuestions(CNetSession& session, CNetSessionControl& control, IQuestionFrame& frame);
    CNetQuestions(const CNetQuestions&) = delete;
    CNetQuestions& operator=(const CNetQuestions&) = delete;

    // Whether a class-400 record is one of these: group 00 codes 000-001,
    // group 01, and the waiting notices of group 02.
    static bool Handles(int group, int code);
    // The receiver of those records.
    void OnRecord(const SNetIncoming& in);

    // ---- host
    // The answer 01/000.
    void OnAnswerRecord(const SNetIncoming& in);
    // The last answer a single wait took: flag i and integer i; -1 beyond.
    int GetNetAnswer(int i) const;
    int GetNetQueryAnswer(int i) const;

    // ---- the player's machine
    // The answer to the host, queued.
    bool SendAnswer(const SNetAnswer& answer);
    // ---- IQuestionService (host)
    bool AskPlayer(int player, const std::string& record, SNetAnswer& answer,
                   int64_t timeoutMs = 0) override;
    std::vector<SGroupAnswer> AskTogether(const std::vector<int>& players,
                                          const std::string& record) override;
    void BeginGroupWait(const std::vector<int>& players) override;
    void WaitForGroup() override;
    std::vector<int> ConnectedParticipants() override;
    void MarkPlayerBusy(int player) override;
    void SetPlayerReady(int player) override;
    bool SendToAll(const std::string& record) override;
    void ReportSendError(const std::string& what) override;

private:
    void OnElectionRecord(const SNetIncoming& in);
    void OnQuestion(const SNetIncoming& in);
    void OnWaitingNotice(const SNetIncoming& in);
    // Reads and checks a question's or notice's fields; reports a refusal.
    bool ReadFields(const SNetIncoming& in, std::vector<int>& fields);
    // The answer of one flag, or of one integer for the bid and director
    // questions.
    void Answer(int code, int value);
    void Report(const SNetIncoming& in, const std::string& failed);

    CNetSession& m_session;
    CNetSessionControl& m_control;
    IQuestionFrame& m_frame;
    SNetAnswer m_answer;
};
