#pragma once
// The document's side of a question or waiting notice received on the
// player's machine: the tables its indices are checked against, the local
// routine that answers it (the one the host runs for its own player), and
// the election kept between its two records.

#include <string_view>
#include <vector>

#include "game/ElectionKeeper.h"
#include "model/NetQuestionRecords.h"

class CVDoc;

class CQuestionReceiver {
public:
    explicit CQuestionReceiver(CVDoc& doc);

    CVDoc& GetDocument() const { return m_doc; }
    SQuestionTables Tables() const;
    // Question 01/code for the company, its fields checked: the answer.
    int AnswerQuestion(int code, int company, const std::vector<int>& fields);
    // The waiting notice 02/code (031, 057, 066, 078), its fields checked.
    void ShowWaitingNotice(int code, const std::vector<int>& fields);
    void BeginHomeFieldSelection(int company, int league);
    bool StartElection(std::string_view text) { return m_elections.OnElectionRecord(text); }
    bool FinishElection(std::string_view text) { return m_elections.OnVoteCountRecord(text); }
    const CElectionKeeper& Elections() const { return m_elections; }

private:
    CVDoc& m_doc;
    CElectionKeeper m_elections;
};
