/*
 * Passes the network layer's received actions to the main frame and its document; with no document
 * open, each call does nothing or answers defaults.
 */
#include "shell/FrameActionLink.h"

#include "dialogs/BaseDialog.h"
#include "game/NetDocState.h"
#include "game/VDoc.h"
#include "network/NetSession.h"
#include "shell/MainFrame.h"

int CFrameActionLink::OwnCompany() {
    return m_frame.GetSeatCompany();
}

SNetActionLimits CFrameActionLink::ActionLimits() {
    CVDoc* doc = m_frame.GetDocument();
    return doc ? doc->GetActionLimits() : SNetActionLimits{};
}

void CFrameActionLink::RunGameAction(const SNetAction& action, int closeMs) {
    CVDoc* doc = m_frame.GetDocument();
    if (!doc) return;
    // With no close period the action just runs; otherwise the dialog close time is swapped in for
    // the action and the earlier value restored after it, and a shown network window is shown
    // again afterwards.
    if (closeMs <= 0) return doc->RunGameAction(action);
    const int shown = m_frame.IsNetworkWindowShown();
    if (shown) m_frame.ShowNetworkWindow(0, 0, 0);
    const int previous = CBaseDialog::SetReceivedCloseMs(closeMs);
    doc->RunGameAction(action);
    CBaseDialog::SetReceivedCloseMs(previous);
    if (shown) m_frame.ShowNetworkWindow(0, 1, 0);
}

void CFrameActionLink::OnBuildingBroke(const NetRecordBytes& record) {
    CVDoc* doc = m_frame.GetDocument();
    if (!doc) return;
    CNetDocState(*doc, [this](const std::string& line) { m_frame.GetNetSession().Log(line); })
        .OnBuildingBrokeRecord(record);
}
