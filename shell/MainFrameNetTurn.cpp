// The frame's side of the network turn: the input phase's records, the
// orders given here and received, the phase texts and the hand-over of a
// network game to the judgment.

#include <algorithm>

#include "dialogs/BaseDialog.h"
#include "game/NetDocState.h"
#include "game/OrderService.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/NetCompanyRecords.h"
#include "model/NetRecordBuilder.h"
#include "model/NetStateOut.h"
#include "model/NetworkInfoFile.h"
#include "model/Wait.h"
#include "network/NetFounding.h"
#include "network/NetLobby.h"
#include "network/NetSession.h"
#include "network/NetTurn.h"
#include "platform/core/FileReplace.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/TextFormat.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "shell/MainFrame.h"

namespace {
// The client's pause before the judgment, in tenths of the wait time.
constexpr int kJudgmentPauseTenths = 25000;
constexpr const char* kNetworkInfoFailed = "Failed to save network data.";
}  // namespace

CNetTurn& CMainFrame::GetNetTurn() {
    CNetSession& session = GetNetSession();
    // The seat's role is the frame state's; the session follows it before
    // it is opened, too.
    session.SetHost(m_frameState.IsNetworkHost() != 0);
    return *m_turn;
}

// ---- the input phase

void CMainFrame::SendMonthStart() {
    if (!m_frameState.IsNetworkHost()) return;
    GetNetTurn().OpenInputPhase();
    SaveInputPhaseGame();
}

void CMainFrame::OnMonthStart() {
    // Everything the host sent before its phase start has been handled: a
    // game it left broken can neither be played nor saved here. The seat
    // leaves as if the host were lost, and may come back with its code to
    // be sent the whole game again.
    const auto log = [this](const std::string& line) { GetNetSession().Log(line); };
    if (m_doc && !CNetDocState(*m_doc, log).CheckReceivedAreas()) {
        GetNetSession().LeaveServer();
        return;
    }
    SaveInputPhaseGame();
    SetSessionState(kRunningSessionState);
    ShowNetworkWindow(0, 1, 0);
    BeginNetworkOperations();
}

void CMainFrame::CompanyInputDone(int company) {
    if (m_frameState.IsNetworkHost()) GetNetTurn().CompanyInputDone(company);
}

void CMainFrame::SendInputDone() {
    if (IsNetworkClient()) GetNetTurn().SendInputDone();
}

int CMainFrame::CheckAllInputDone() {
    return m_frameState.IsNetworkHost() ? GetNetTurn().CheckAllInputDone() : 0;
}

void CMainFrame::ForceEndOfInput() {
    // Only the host tells the others; any other seat ends its own input.
    if (m_frameState.IsNetworkHost())
        GetNetTurn().ForceEndOfInput();
    else
        OnEndOfInput();
}

void CMainFrame::OnEndOfInput() {
    // A file dialog is not a game dialog: it is cancelled like a press of
    // its Cancel button.
    if (m_fileDialog && m_fileDialog->IsWindow()) m_fileDialog->PostMessage(WM_COMMAND, IDCANCEL, 0);
    ForceEndTurn();
}

// ---- orders

void CMainFrame::StorePlayerCmdSet(const CCmdSet& order, int player, int notOwn) {
    if (!m_frameState.IsNetworkHost()) return;
    // The host's own queue holds what its player gave during his input.
    // The computer's orders at the month's processing carry no company of
    // their own: kept here they would go out as the host player's orders.
    if (player == -1 && !notOwn && !m_humanTurnOpen) return;
    GetNetTurn().StoreOrder(order, player, notOwn != 0);
    // The host's own orders keep the game from being saved this turn.
    if (player == -1 && !notOwn) m_saveBlocked = 1;
}

void CMainFrame::SendCmdSet(const CCmdSet& order, int company) {
    if (!m_frameState.IsNetworkGame()) return;
    // While an order is handed on, its giver's company is skipped.
    GetNetTurn().SendOrder(order, company, m_currentOrder);
    if (IsNetworkClient()) m_saveBlocked = 1;
}

void CMainFrame::ClearTurnOrders() {
    m_currentOrder.clear();
    if (m_frameState.IsNetworkHost()) GetNetTurn().ClearTurnOrders();
}

void CMainFrame::ProposeProTeamPurchase(int company, int league, int team, int result, int price) {
    if (m_doc) m_doc->GetOrders().RefuseProTeamPurchase(company, league, team, result, price);
}

// ---- phase texts

void CMainFrame::AnnouncePhase(int phase) {
    if (m_frameState.IsNetworkGame()) GetNetTurn().AnnouncePhase(phase);
}

// The steps show on every game's status line; the network hears of them
// from the host (and of a director's step from any program of the game).
void CMainFrame::AnnounceAreaStep(int area) {
    if (m_frameState.IsNetworkHost())
        GetNetTurn().SendAreaProgress(area);
    else
        SetStatusText(CNetTurn::ProgressText(CNetTurn::kAreaStepText, area));
}

void CMainFrame::AnnounceCompanyStep(int company) {
    if (m_frameState.IsNetworkHost())
        GetNetTurn().SendCompanyProgress(company);
    else
        SetStatusText(CNetTurn::ProgressText(CNetTurn::kCompanyStepText, company));
}

void CMainFrame::AnnounceDirectorStep(int position) {
    if (m_frameState.IsNetworkGame())
        GetNetTurn().SendDirectorProgress(position);
    else
        SetStatusText(CNetTurn::ProgressText(CNetTurn::kDirectorStepText, position));
}

// ---- a participant who comes back

void CMainFrame::AddWaitingClient(int player) {
    // Back once more before his transfer: he is served once, over the
    // connection his entry holds then.
    if (!IsWaitingClient(player)) m_waitingClients.push_back(player);
    m_netPlayers.AwaitGameData(player);
}

bool CMainFrame::IsWaitingClient(int player) const {
    return std::find(m_waitingClients.begin(), m_waitingClients.end(), player) !=
           m_waitingClients.end();
}

void CMainFrame::TransmitDataTo(int player) {
    if (!m_frameState.IsNetworkHost()) {
        SendAllGameData(player);
        return;
    }
    const std::string name = GetNetPlayerName(FindNetPlayerById(player));
    // Everybody reads whom the host serves, the host too.
    GetNetLobby().SendHostMessage(FormatText("]Transmitting Data to %s.", name.c_str()));
    const unsigned losses = GetNetSession().LossCount(player);
    // 200 00/013: his program takes the game's records again.
    SendToPlayer(player, CNetRecordBuilder(200, 0, 13).Text(), true);
    SendAllGameData(player);
    if (GetNetSession().LossCount(player) != losses) {
        // Lost while the game went out: it reached the old program, or a new
        // one that held it back. The new one is served from the start once
        // it is back; no start goes to it for this transfer.
        if (!IsWaitingClient(player)) m_netPlayers.StopAwaitingGameData(player);
        return;
    }
    m_netPlayers.StopAwaitingGameData(player);
    TraceCall("game start", player);
    GetNetFounding().SendStartGame(player);
}

// ---- the end of the game

void CMainFrame::SendFinalCompanyState() {
    if (!m_doc || !m_frameState.IsNetworkHost()) return;
    for (int c = 0; c < m_doc->CompanyCount(); ++c) {
        const CEnterprise* company = m_doc->GetEnterprise(c);
        if (!company) continue;
        CNetStateOut::Send(-1, CNetCompanyRecords::BuildTeams(*company));
        CNetStateOut::Send(-1, CNetCompanyRecords::BuildHistory(*company));
    }
    // The last month's changes, as before an input phase: every machine
    // hands the same game to the judgment.
    CNetDocState(*m_doc).SendMonthChanges(m_monthSent);
}

bool CMainFrame::WriteNetworkInfo() {
    if (!m_frameState.IsNetworkGame()) return true;
    SNetworkInfo info;
    info.serverAddress = GetNetSession().GetHostAddress();
    // The password is this participant's personal code once the host gave
    // him one.
    const CNetworkData* own = m_netPlayers.Entry(FindSelfNetPlayer());
    info.password = own && !own->personalCode.empty() ? own->personalCode : m_netPassword;
    const std::string path = CProgramFolder::File(CNetworkInfoFile::kFileName);
    const std::string reason = CNetworkInfoFile::Write(path, info);
    if (reason.empty()) return true;
    // The file and the reason first, the game's own words below them.
    ShowMessageBox(CFileReplace::FailureText(path, reason) + "\n" + kNetworkInfoFailed,
                   MB_OK | MB_ICONEXCLAMATION);
    return false;
}

void CMainFrame::SendGoToJudgment() {
    if (!m_frameState.IsNetworkHost()) return;
    // Nobody to wait for: the host's program closes as a local one does.
    if (GetNetTurn().SendGoToJudgment() == 0) CloseProgram();
}

void CMainFrame::OnGoToJudgment() {
    WriteNetworkInfo();
    SetSessionState(kJudgmentSessionState);
    // A judgment data file that cannot be written has been told with its
    // name and reason: the host hears the answer all the same, but the
    // judgment is not started here on an older file.
    const bool saved = SaveJudgmentData();
    GetNetTurn().SendJudgmentReady();
    if (!saved) KeepFinishedGame();
    Wait(kJudgmentPauseTenths, 0, 0);
    if (saved) StartJudgmentProgram();
    CloseProgram();
}
