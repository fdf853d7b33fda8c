// The frame's side of a network game's month: the operations phase under
// the time limit, the execution of received orders, the network window and
// the player table.

#include <memory>

#include "dialogs/BaseDialog.h"
#include "dialogs/MyMessageDlg.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/Wait.h"
#include "network/NetSession.h"
#include "platform/core/TextFormat.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/Messages.h"
#include "resources/MercavoIds.h"
#include "shell/FrameCmdSetTarget.h"
#include "shell/MainFrame.h"
#include "shell/ReceivedOrders.h"
#include "shell/ReportLines.h"
#include "shell/TarvoApp.h"
#include "shell/VView.h"

namespace {
constexpr int kMonthMusicBase = 6;
constexpr int kPhaseWaitTenths = 50;
constexpr int kNoticeCloseMs = 3000;
constexpr int kIndicatorSteps = 8;
}  // namespace

bool CMainFrame::OnNetPhaseMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_TIMER && (wParam == kConnectTimerId || wParam == kTurnLimitTimerId)) {
        OnNetPhaseTimer(wParam);
        // The base handling still sees every timer message.
        result = CFrameWnd::WindowProc(message, wParam, lParam);
        return true;
    }
    if (message == WM_FORCE_END_INPUT) {
        ForceEndOfInput();
        result = 0;
        return true;
    }
    return false;
}

void CMainFrame::OnNetPhaseTimer(UINT_PTR id) {
    KillTimer(id);
    if (id == kConnectTimerId) {
        // The session's own connection time-out: the session is closed,
        // "Connection refused." is shown and the start is posted again.
        GetNetSession().OnTimer(static_cast<unsigned>(kConnectTimerId));
        return;
    }
    if (!m_ordersComplete) SendMessage(WM_FORCE_END_INPUT, 0, 0);
}

void CMainFrame::ForceEndTurn() {
    // A dialog still open ends at once: a report as read, anything else
    // as cancelled.
    CBaseDialog::EndForced();
    m_ordersComplete = 1;
    m_forcedEnd = 1;
    PostMessage(WM_COMMAND, mercavo_ids::kEndOperations, 0);
}

// ---- the operations phase

void CMainFrame::RunNetworkOperations() {
    SetSessionState(kRunningSessionState);
    // A login taken in the pump between the transfer and this opening was
    // told he plays from this month: he gets the game before its start, and
    // the input waits for him as for everyone served before it opens (the
    // flags are cleared once they all are; clearing them pumps).
    do {
        TransmitToWaitingClients();
        MarkPlayerBusy(-1);
    } while (!m_waitingClients.empty());
    ShowNetworkWindow(0, 1, 0);
    SendMonthStart();
    // The players at other machines need real time to answer: the limit
    // is never shorter than the network's floor, whatever the time scale.
    CMessageLoop::SetTimer(this, kTurnLimitTimerId,
                           CNetSession::ScaledTimeout(int64_t{kTurnLimitSeconds} * 1000));
    BeginNetworkOperations();
}

CEnterprise* CMainFrame::OwnNetCompany() {
    // A seat whose own entry or company is gone only watches.
    return m_doc ? m_doc->GetEnterprise(GetSeatCompany()) : nullptr;
}

// Every team purchase of the last turn has been carried out or refused.
void CMainFrame::ClearAllLeagueProposals() {
    if (!m_doc) return;
    for (int c = 0; c < m_doc->CompanyCount(); ++c) m_doc->GetEnterprise(c)->ClearLeagueProposals();
}

void CMainFrame::BeginNetworkOperations() {
    EndMapPick(0);
    if (m_doc) {
        for (int c = 0; c < m_doc->CompanyCount(); ++c) m_doc->GetEnterprise(c)->ClearAuctionBid();
        ClearAllLeagueProposals();
    }
    m_ordersComplete = 0;
    m_humanTurnOpen = 1;
    m_forcedEnd = 0;

    const int month = m_doc ? m_doc->GetMonth() : 0;
    PlayMusic(OwnNetCompany() ? kOperationsMusic : month + kMonthMusicBase);
    Wait(kPhaseWaitTenths, 0, 0);
    SetStatusText("Company management.");
    // The host's month sends figures after its last refresh notice (the
    // month start's staff, funds and morale): the pages show the game the
    // player is about to run, not the one painted before those records.
    RefreshInfoPanels();

    // The wait dispatched messages: the seat's company is looked up again.
    CEnterprise* own = OwnNetCompany();
    if (!own) {
        if (m_frameState.IsNetworkHost() && CountNetPlayersByRole(CNetworkData::kPlayer) == 0)
            EndTurn();
        return;
    }
    if (own->IsOnStrike()) {
        SetStatusText("Strike Occurring.");
        EndTurn();
        return;
    }
    ShowOperationsNotice();
    OpenPlayerOperations();
}

void CMainFrame::ShowOperationsNotice() {
    CMyMessageDlg box(this);
    box.SetCaption("MERCAVO");
    box.SetAutoClose(kNoticeCloseMs);
    CTarvoApp* app = CTarvoApp::Get();
    CFont* font = app ? app->GetMessageFont2() : nullptr;
    CReportLines lines(box.GetTextWnd(), font, font, GetSysColor(COLOR_BTNTEXT));
    lines.Line(1).Text("Administer company.operations.");
    lines.Line(2).Text(FormatText("(Time limit:%d seconds)", kTurnLimitSeconds));
    // The box brings the network window back as it closes.
    ShowNetworkWindow(0, 0, 0);
    box.SetReshowNetworkWindow();
    box.DoModal();
}

void CMainFrame::OpenPlayerOperations() {
    // The notice ran a modal loop: the company may have left meanwhile.
    if (!OwnNetCompany()) return;
    const int company = GetSeatCompany();
    if (m_view) m_view->ShowTurnCompany(-1);
    m_saveBlocked = 0;
    // The rest is what every person's turn opens with.
    BeginHumanTurn(company);
}

// ---- received orders

void CMainFrame::ExecuteCmdSet(int company) {
    const CEnterprise* c = m_doc ? m_doc->GetEnterprise(company) : nullptr;
    if (!c) return;
    CFrameCmdSetTarget target(*this);
    CReceivedOrders::Execute(m_netPlayers, company, c->GetNetworkPlayerId(), target,
                             m_currentOrder);
}

// ---- the network window

std::string CMainFrame::NetworkWindowTitle(bool host, const std::string& password,
                                           const std::string& hostAddress) {
    std::string title = "MERCAVO-NETWORK";
    if (!host && !password.empty()) title += " [Password " + password + "]";
    return title + " <Connection " + hostAddress + ">";
}

void CMainFrame::UpdateNetworkWindowTitle() {
    const std::string address = m_net ? m_net->GetHostAddress() : std::string();
    m_networkWnd.SetWindowText(
        NetworkWindowTitle(m_frameState.IsNetworkHost() != 0, m_netPassword, address));
}

void CMainFrame::ShowNetworkWindow() {
    ShowNetworkWindow(1, 0, 0);
}

BOOL CMainFrame::PreTranslateMessage(MSG* msg) {
    // The View menu's key: the menu bar may be greyed, and the view that
    // takes the key itself may not have the focus. A modal dialog (the
    // frame disabled) keeps its keys.
    const bool networkWindowKey = msg && msg->message == WM_KEYDOWN &&
                                  msg->wParam == static_cast<WPARAM>(VK_F1 + 1) &&
                                  GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0 &&
                                  GetKeyState(VK_MENU) >= 0;
    if (networkWindowKey && m_frameState.IsNetworkGame() && IsWindowEnabled()) {
        ShowNetworkWindow();
        return TRUE;
    }
    return CFrameWnd::PreTranslateMessage(msg);
}

void CMainFrame::ShowNetworkWindow(int toggle, int show, int refresh) {
    if (!m_frameState.IsNetworkGame()) return;
    m_networkWndShown = toggle ? !m_networkWndShown : (show ? 1 : 0);
    UpdateNetworkWindowTitle();
    if (m_networkWnd.IsWindow()) {
        m_networkWnd.ShowWindow(m_networkWndShown ? SW_SHOWNOACTIVATE : SW_HIDE);
        // The start strip belongs to the gathering only.
        m_networkWnd.ShowStartStrip(m_networkWndShown && IsGathering());
        if (refresh) m_networkWnd.Invalidate();
    }
}

// ---- the player table

int CMainFrame::RemoveNetPlayer(int id, int closeSockets) {
    if (FindNetPlayerById(id) < 0) return 0;
    // The session owns the sockets; it closes them as it drops the entry.
    if (closeSockets && m_frameState.IsNetworkHost() && m_net)
        m_net->RemoveNetPlayer(id, true);
    else
        m_netPlayers.RemoveNetPlayer(id);
    return 1;
}

void CMainFrame::ReleaseCompanyOfNetPlayer(int company) {
    const CEnterprise* c = m_doc ? m_doc->GetEnterprise(company) : nullptr;
    const int playerId = c && c->IsHumanPlayed() ? c->GetNetworkPlayerId() : -1;
    if (m_netPlayers.ReleaseCompany(company, playerId)) {
        m_frameState.SetNetworkRoles(m_frameState.IsNetworkGame(), m_frameState.IsNetworkHost(), 1);
        if (m_view) m_view->ShowTurnCompany(-1);
    }
    if (m_networkWnd.IsWindow()) m_networkWnd.Invalidate();
}

int CMainFrame::IsNetworkClient() const {
    return m_frameState.IsNetworkGame() && !m_frameState.IsNetworkHost() ? 1 : 0;
}

int CMainFrame::StepIndicator(int which) {
    if (which < 0 || which > 1) return 0;
    int& counter = m_indicators[static_cast<size_t>(which)];
    counter = (counter + 1) % kIndicatorSteps;
    return counter;
}
