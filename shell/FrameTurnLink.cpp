/*
 * Forwards the network turn's requests to the main frame and its document. Received orders go to
 * the document's order service, and the timer, status text, logs, judgment and close go to the
 * frame.
 */
#include "shell/FrameTurnLink.h"


#include "game/OrderService.h"
#include "game/VDoc.h"
#include "shell/MainFrame.h"

bool CFrameTurnLink::ApplyReceivedOrder(int company, const CCmdSet& order) {
    CVDoc* doc = m_frame.GetDocument();
    // False without a document; otherwise the order service's result.
    return doc && doc->GetOrders().OnCmdSetRecord(company, order);
}

void CFrameTurnLink::OnMonthStart() {
    m_frame.OnMonthStart();
}

void CFrameTurnLink::OnEndOfInput() {
    m_frame.OnEndOfInput();
}

void CFrameTurnLink::StopTurnLimit() {
    m_frame.KillTimer(CMainFrame::kTurnLimitTimerId);
}

bool CFrameTurnLink::IsForcedEnd() {
    return m_frame.IsForcedEnd() != 0;
}

int CFrameTurnLink::OwnCompany() {
    return m_frame.GetSeatCompany();
}

bool CFrameTurnLink::IsAwaitingGameData(int player) {
    return m_frame.IsAwaitingGameData(player) != 0;
}

void CFrameTurnLink::PostApplyOrders() {
    // Posted rather than called, so the orders are applied when the frame handles the message
    // later.
    m_frame.PostMessage(CMainFrame::WM_APPLY_ORDERS, 0, 0);
}

int CFrameTurnLink::HumanCompanyCount() {
    CVDoc* doc = m_frame.GetDocument();
    // The document's play state is read as the count, and it is 0 without a document; the lobby
    // link's PlayerSeats reads the same value.
    return doc ? doc->GetPlayState() : 0;
}

void CFrameTurnLink::SetStatusText(const std::string& text) {
    m_frame.SetStatusText(text);
}

void CFrameTurnLink::AddInfoMessage(const std::string& text) {
    m_frame.AddInfoMessage(text);
}

void CFrameTurnLink::AddNetworkLog(const std::string& text) {
    m_frame.AddNetworkLine(text, -1);
}

void CFrameTurnLink::GoToJudgment() {
    m_frame.OnGoToJudgment();
}

void CFrameTurnLink::CloseProgram() {
    m_frame.CloseProgram();
}
