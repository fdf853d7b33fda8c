// Network play: the frame's calls go to the session it owns.

#include <cstdio>

#include "game/NetDocState.h"
#include "game/VDoc.h"
#include "model/NetStateOut.h"
#include "model/services/Services.h"
#include "network/NetFounding.h"
#include "network/NetLobby.h"
#include "network/NetQuestions.h"
#include "network/NetSessionControl.h"
#include "network/NetSession.h"
#include "shell/FrameFoundingLink.h"
#include "shell/FrameLobbyLink.h"
#include "shell/FrameScreenLink.h"
#include "shell/FrameTurnLink.h"
#include "shell/FrameActionLink.h"
#include "network/NetActions.h"
#include "network/NetTurn.h"
#include "shell/FrameNetLink.h"
#include "shell/FrameQuestionLink.h"
#include "shell/MainFrame.h"
#include "shell/VView.h"
#include "views/MapSelectWnd.h"
#include "dialogs/EstablishWnd.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/Messages.h"

CNetSession& CMainFrame::GetNetSession() {
    if (!m_net) {
        m_netLink = std::make_unique<CFrameNetLink>(*this);
        m_net = std::make_unique<CNetSession>(*m_netLink, &m_frameState.GetPeers());
        // The lobby and the chat answer classes 200 and 100; records and
        // the gathering's operations go through the link.
        m_lobbyLink = std::make_unique<CFrameLobbyLink>(*this, *m_net);
        m_lobby = std::make_unique<CNetLobby>(*m_net, *m_netLink, *m_lobbyLink);
        m_lobbyLink->SetLobby(m_lobby.get());
        m_networkWnd.SetOwner(m_lobbyLink.get());
        m_screenLink = std::make_unique<CFrameScreenLink>(*this);
        m_control = std::make_unique<CNetSessionControl>(*m_net, *m_screenLink);
        m_foundingLink = std::make_unique<CFrameFoundingLink>(*this);
        m_founding = std::make_unique<CNetFounding>(*m_net, *m_control, *m_foundingLink);
        m_lobbyLink->SetFoundingLink(m_foundingLink.get());
        m_lobby->SetLaterGroups([this](const SNetIncoming& in) { m_founding->OnRecord(in); });
        // The turn: classes 500 and 400 00/100, class 000 groups 30 to 50.
        m_turnLink = std::make_unique<CFrameTurnLink>(*this);
        m_turn = std::make_unique<CNetTurn>(*m_net, *m_control, *m_turnLink);
        // The game actions: the rest of class 400, through the turn's hook.
        // The questions to remote players and the events that wait for them
        // go on to their own receiver.
        m_questionLink = std::make_unique<CFrameQuestionLink>(*this);
        m_questions = std::make_unique<CNetQuestions>(*m_net, *m_control, *m_questionLink);
        m_actionLink = std::make_unique<CFrameActionLink>(*this);
        m_actions = std::make_unique<CNetActions>(*m_net, *m_turn, *m_actionLink);
        m_actions->SetQuestionRecords([this](const SNetIncoming& in) { m_questions->OnRecord(in); });
        Services::SetQuestions(m_questions.get());
        // ---- the state transfer: the records send through this session,
        // and the host's state records keep this seat's copy of the game.
        Services::SetNet(m_lobbyLink.get());
        m_net->SetClassHandler(CNetStateOut::kStateClass,
                               [this](const SNetIncoming& in) { OnStateRecord(in.record); });
    }
    return *m_net;
}

void CMainFrame::OnStateRecord(const NetRecordBytes& record) {
    if (!m_doc) return;
    const int monthBefore = m_doc->GetCurrentMonthIndex();
    CNetDocState(*m_doc, [this](const std::string& line) { GetNetSession().Log(line); })
        .OnTransferRecord(record);
    // Only the host runs the calendar step: a seat's month display follows
    // the calendar it receives, alone or with the whole game.
    if (m_view && m_doc->GetCurrentMonthIndex() != monthBefore)
        m_view->GetMapSelectWnd().RepaintMonth();
}

CNetQuestions& CMainFrame::GetNetQuestions() {
    GetNetSession();
    return *m_questions;
}

// The click that picked the site answers the host's question.
void CMainFrame::SendStadiumAnswer(int area, CCellPoint cell) {
    if (!m_frameState.IsNetworkGame() || m_frameState.IsNetworkHost()) return;
    SNetAnswer answer;
    answer.values = {area, cell.x, cell.y};
    GetNetQuestions().SendAnswer(answer);
}

CNetActions& CMainFrame::GetNetActions() {
    GetNetSession();
    return *m_actions;
}

CNetSessionControl& CMainFrame::GetNetControl() {
    GetNetSession();
    return *m_control;
}

CNetFounding& CMainFrame::GetNetFounding() {
    GetNetSession();
    return *m_founding;
}

CEstablishWnd* CMainFrame::GetEstablishWnd() {
    return m_establishWnd.get();
}

// A client's founding ends with the host's: the host sent the hired
// directors and the founding stock, so only the wait and the month chain's
// start are this seat's.
void CMainFrame::EndFoundingByNetwork() {
    if (m_doc) m_doc->SetWaitTime(m_options.waitTime);
    PostMessage(WM_GAME_OPENED, 0, 0);
}

std::vector<int> CMainFrame::GetNetFoundingCandidates() {
    GetNetSession();
    return m_foundingLink->GetCandidates();
}

// The host's lobby step of the founding: the participants have the limit's
// time for their schedules. It is a network time-out: the time scale
// shortens it only down to the session's floor, so that a seat that answers
// at once is not overtaken by the prompt.
void CMainFrame::RunLobbyStep() {
    CMessageLoop::SetTimer(this, kFoundingTimerId, CNetSession::ScaledTimeout(kFoundingLimitMs));
}

bool CMainFrame::OnFoundingTimer(UINT message, WPARAM wParam) {
    if (message != WM_TIMER || wParam != kFoundingTimerId) return false;
    KillTimer(kFoundingTimerId);
    if (!m_frameState.IsNetworkHost()) return true;
    GetNetFounding().PromptFoundingSchedule();
    // The host's own seat is no participant to prompt: its schedule is
    // completed here.
    m_foundingLink->OpenScheduleInput();
    return true;
}

void CMainFrame::EndNetworkFounding() {
    WaitChannelsFree();
    GetNetFounding().SendFoundingStep(CNetFoundingRecords::kPhaseEndGroup, 0);
}

CNetLobby& CMainFrame::GetNetLobby() {
    GetNetSession();
    return *m_lobby;
}

bool CMainFrame::OpenNetwork() {
    CNetSession& session = GetNetSession();
    session.SetHost(m_frameState.IsNetworkHost() != 0);
    // A host joins its own game at its own machine.
    if (m_frameState.IsNetworkHost() && session.GetHostAddress().empty())
        session.SetHostAddress("127.0.0.1");
    // The host's "Start" serves the lobby of a new game and of a resumed one.
    if (m_networkWnd.IsWindow())
        m_networkWnd.ResetWindow(m_frameState.IsNetworkHost() && IsSessionIdle() ? 1 : 0);
    return session.OpenNetwork();
}

void CMainFrame::OnAllChannelsConnected() {
    // The host's own channels are its own record's from the start; a client
    // logs in.
    if (!m_frameState.IsNetworkHost()) GetNetLobby().SendLogin();
}

void CMainFrame::OnNetParticipantRemoved(int playerNumber) {
    if (m_frameState.IsNetworkHost()) GetNetLobby().SendParticipantRemoved(playerNumber);
    if (m_networkWnd.IsWindow()) m_networkWnd.RefreshList();
}

void CMainFrame::AddNetworkLine(const std::string& text, int colour) {
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    m_networkWnd.AddMessage(text, colour);
}

void CMainFrame::StepNetworkLamp(int direction) {
    if (m_networkWnd.IsWindow()) m_networkWnd.StepLamp(direction);
}

void CMainFrame::CloseNetwork() {
    GetNetSession().CloseNetwork();
}

void CMainFrame::ForgetNetworkSession() {
    m_networkWndShown = 0;
    if (!m_networkWnd.IsWindow()) return;
    m_networkWnd.ShowWindow(SW_HIDE);
    m_networkWnd.ShowStartStrip(false);
    m_networkWnd.ClearSession();
}

bool CMainFrame::SendToPlayer(int playerNumber, const std::string& record, bool markBusy) {
    return GetNetSession().SendToPlayer(playerNumber, record, markBusy);
}

bool CMainFrame::SendDirectToPlayer(int playerNumber, const std::string& record) {
    return GetNetSession().SendDirectToPlayer(playerNumber, record);
}

void CMainFrame::SendToAll(const std::string& record, bool markBusy) {
    GetNetSession().BroadcastRecord(record, markBusy, false);
}

bool CMainFrame::WaitPlayerChannelFree(int playerNumber) {
    return GetNetSession().WaitPlayerChannelFree(playerNumber);
}

bool CMainFrame::WaitChannelsFree() {
    return GetNetSession().WaitChannelsFree();
}
