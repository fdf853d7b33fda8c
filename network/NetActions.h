#pragma once
// The receiver of the game action records: every record of class 400 that
// is no turn order. Questions, answers, the election records and the
// actions after which the host waits for answers go to the question
// records' handler; the rest is read against this machine's tables and its
// local effect runs, the same that the host ran. Only the host sends game
// actions: one from a participant is reported and dropped. A code outside
// the catalogue (group 02 from 079 on, group 04) and a notice to a
// company's player on a machine without a company of its own are ignored.
// The session acknowledges every record once its handler has returned, and
// holds back class 400 while the frame's hold flag is set.

#include "network/NetSession.h"

class CNetTurn;
class IActionFrame;

class CNetActions {
public:
    static constexpr int kQuestionGroup = 1;

    // Registers itself as the turn's handler of the other actions.
    CNetActions(CNetSession& session, CNetTurn& turn, IActionFrame& frame);
    CNetActions(const CNetActions&) = delete;
    CNetActions& operator=(const CNetActions&) = delete;

    // Where the questions and their answers go; until one is set they are
    // acknowledged and ignored.
    void SetQuestionRecords(CNetSession::RecordHandler handler) { m_questions = std::move(handler); }
    static bool IsQuestionRecord(int group, int code);

    void OnActionRecord(const SNetIncoming& in);

private:
    void Report(const SNetIncoming& in, const std::string& failed);

    CNetSession& m_session;
    IActionFrame& m_frame;
    CNetSession::RecordHandler m_questions;
};
