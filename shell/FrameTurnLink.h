#pragma once
// The main frame's side of the network turn: the game's check of a received
// order, this machine's input phase and its forced end, the status line and
// the logs, and the client's way to the judgment.

#include "network/TurnFrame.h"

class CMainFrame;

class CFrameTurnLink : public ITurnFrame {
public:
    explicit CFrameTurnLink(CMainFrame& frame) : m_frame(frame) {}

    bool ApplyReceivedOrder(int company, const CCmdSet& order) override;
    void OnMonthStart() override;
    void OnEndOfInput() override;
    void StopTurnLimit() override;
    bool IsForcedEnd() override;
    int OwnCompany() override;
    bool IsAwaitingGameData(int player) override;
    void PostApplyOrders() override;
    int HumanCompanyCount() override;
    void SetStatusText(const std::string& text) override;
    void AddInfoMessage(const std::string& text) override;
    void AddNetworkLog(const std::string& text) override;
    void GoToJudgment() override;
    void CloseProgram() override;

private:
    CMainFrame& m_frame;
};
