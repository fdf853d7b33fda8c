#pragma once
// The main frame's side of the received game actions: this seat's own
// company, the document's tables and its local effects. A report an action
// shows closes by itself after the action's period, with the network window
// hidden while it is open.

#include "network/ActionFrame.h"

class CMainFrame;

class CFrameActionLink : public IActionFrame {
public:
    explicit CFrameActionLink(CMainFrame& frame) : m_frame(frame) {}

    int OwnCompany() override;
    SNetActionLimits ActionLimits() override;
    void RunGameAction(const SNetAction& action, int closeMs) override;
    void OnBuildingBroke(const NetRecordBytes& record) override;

private:
    CMainFrame& m_frame;
};
