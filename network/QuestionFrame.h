#pragma once
// What the receivers of the questions and waiting notices ask of the frame
// and the document on the player's machine: the tables that a question's
// indices are checked against, the same local routine that the host runs
// for a player who sits at it, and the election kept between its two
// records.

#include <string_view>
#include <vector>

#include "model/NetQuestionRecords.h"

class IQuestionFrame {
public:
    virtual ~IQuestionFrame() = default;

    virtual SQuestionTables Tables() = 0;
    // The company played at this machine, which its player's questions are
    // for; -1 none (an observer).
    virtual int OwnCompany() = 0;
    // Host: whether the participant still waits for the game data (he
    // plays from the next month and is asked nothing).
    virtual bool IsAwaitingGameData(int player) = 0;
    // The local dialog of question 01/code for the company, its fields
    // checked: the flag (0/1) or, for 01/007, 01/008 and 01/010, the
    // integer that answers it.
    virtual int AnswerQuestion(int code, int company, const std::vector<int>& fields) = 0;
    // The local routine of the waiting notice 02/code (031, 057, 066, 078),
    // its fields checked.
    virtual void ShowWaitingNotice(int code, const std::vector<int>& fields) = 0;
    // 02/073: the player picks the new home field of the company's team in
    // the league on the map; the click answers later.
    virtual void BeginHomeFieldSelection(int company, int league) = 0;
    // The election records: the text after the code. 00/000 ends an
    // election still kept and keeps the new one; 00/001 completes the kept
    // one. False when the record was refused.
    virtual bool StartElection(std::string_view text) = 0;
    virtual bool FinishElection(std::string_view text) = 0;
};
