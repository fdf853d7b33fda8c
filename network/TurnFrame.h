#pragma once
// What the turn records of a network game ask of the frame, the document and
// the dialogs: the game's check and apply of a received order, the steps of
// this machine's input phase, the status line and the two message logs, and
// the hand-over to the judgment.

#include <string>

class CCmdSet;

class ITurnFrame {
public:
    virtual ~ITurnFrame() = default;

    // ---- orders
    // Checks the order against the game and applies it for the company;
    // false (and nothing changed) when the check refused it.
    virtual bool ApplyReceivedOrder(int company, const CCmdSet& order) = 0;

    // ---- the input phase
    // A client's input phase opens (500 00/000): the session runs, the
    // network window is shown and this machine's player gives his orders.
    virtual void OnMonthStart() = 0;
    // The input ends now (40/000, or the host's own forced end): an open
    // dialog ends, and End Operations follows.
    virtual void OnEndOfInput() = 0;
    // The turn limit (timer 102) stops.
    virtual void StopTurnLimit() = 0;
    // Whether the input of this turn was ended by force.
    virtual bool IsForcedEnd() = 0;
    // The company played at this machine; -1 none (an observer).
    virtual int OwnCompany() = 0;
    // Whether the player still waits for the game data (he plays from the
    // next month).
    virtual bool IsAwaitingGameData(int player) = 0;
    // Every input is in: the host applies the orders (message 0x576).
    virtual void PostApplyOrders() = 0;
    // The number of companies that persons play.
    virtual int HumanCompanyCount() = 0;

    // ---- texts
    virtual void SetStatusText(const std::string& text) = 0;
    // A line of the information window's message log.
    virtual void AddInfoMessage(const std::string& text) = 0;
    // A line of the network window's message log.
    virtual void AddNetworkLog(const std::string& text) = 0;

    // ---- the end of the game
    // A client goes to the judgment (50/000): the network information file,
    // the judgment data, the answer (through SendJudgmentReady), the pause,
    // the judgment program and the close.
    virtual void GoToJudgment() = 0;
    // Every told participant has answered: the host's program closes.
    virtual void CloseProgram() = 0;
};
