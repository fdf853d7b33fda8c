/*
 * Adapts the main frame, its document and the network session to three interfaces: the lobby's
 * queries and updates, the network window's owner, and the network service that records and
 * dialogs use. Queries read through the frame's document and give 0 or false when no document or
 * map is attached. Outgoing traffic goes either straight through the session or through the lobby
 * pointer. SetLobby sets that pointer after construction, and every use checks it first, so lobby
 * calls do nothing until it is set. Participant changes end in OnLobbyChanged, which recomputes
 * the taken colours and refreshes the network window and its title.
 */
#include "shell/FrameLobbyLink.h"

#include <vector>

#include "game/NetDocState.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/MapDoc.h"
#include "network/NetFounding.h"
#include "network/NetLobby.h"
#include "network/NetSession.h"
#include "network/NetTurn.h"
#include "platform/core/TextFormat.h"
#include "platform/ui/MessageBox.h"
#include "shell/MainFrame.h"

// ---- ILobbyFrame

int CFrameLobbyLink::PlayerSeats() {
    CVDoc* doc = m_frame.GetDocument();
    // The document's play state serves as the player seat count, and it is 0 without a document.
    return doc ? doc->GetPlayState() : 0;
}

int CFrameLobbyLink::ObserverSeats() {
    return m_frame.GetAdmittedObservers();
}

int CFrameLobbyLink::CharacterCheck() {
    CVDoc* doc = m_frame.GetDocument();
    return doc ? doc->GetPersonChecksum() : 0;
}

int CFrameLobbyLink::MapCheck() {
    CVDoc* doc = m_frame.GetDocument();
    CMapDoc* map = doc ? doc->GetMapDoc() : nullptr;
    // Either the document or its map may be missing, and either case gives 0.
    return map ? map->GetStoredChecksum() : 0;
}

bool CFrameLobbyLink::IsLoadedGame() {
    CVDoc* doc = m_frame.GetDocument();
    return doc && doc->IsLoadedGame();
}

// The entry starts from the frame's player name. Only a seat that is not observing and whose
// document has enterprise 0 takes that company's index, president name, company name and colour.
SNetParticipantEntry CFrameLobbyLink::HostEntry() {
    SNetParticipantEntry entry;
    entry.name = m_frame.GetFrameState().GetPlayerName();
    CVDoc* doc = m_frame.GetDocument();
    const CEnterprise* company = doc ? doc->GetEnterprise(0) : nullptr;
    if (company && !IsObserving()) {
        entry.company = 0;
        entry.name = company->GetPresidentName();
        entry.companyName = company->GetName();
        entry.colour = company->GetColor();
    }
    return entry;
}

bool CFrameLobbyLink::IsObserving() {
    return m_frame.GetFrameState().IsObserver() != 0;
}

void CFrameLobbyLink::SetObserving(bool observing) {
    CFrameState& state = m_frame.GetFrameState();
    // Only the observer role changes; the network-game and host flags are read back and passed on
    // unchanged, because the setter takes all three.
    state.SetNetworkRoles(state.IsNetworkGame(), state.IsNetworkHost(), observing ? 1 : 0);
}

bool CFrameLobbyLink::IsResuming() {
    return m_frame.IsNetResuming() != 0;
}

std::string CFrameLobbyLink::GetPassword() {
    return m_frame.GetNetPassword();
}

void CFrameLobbyLink::SetPassword(const std::string& password) {
    m_frame.SetNetPassword(password);
    m_frame.UpdateNetworkWindowTitle();
}

void CFrameLobbyLink::SetOwnName(const std::string& name) {
    m_frame.GetFrameState().SetPlayerName(name);
}

void CFrameLobbyLink::ShowEntryDialog(bool) {
    CDlgInputEnterprise& entry = m_frame.GetEnterpriseDlg();
    // Nothing happens if the dialog window was never created.
    if (!entry.IsWindow()) return;
    // The taken colours are recomputed first, so the dialog matches the participant list when it
    // restarts and shows.
    OnLobbyChanged();
    entry.Restart();
    entry.ShowWindow(SW_SHOW);
}

void CFrameLobbyLink::CloseEntryDialog() {
    CDlgInputEnterprise& entry = m_frame.GetEnterpriseDlg();
    if (entry.IsWindow()) entry.ShowWindow(SW_HIDE);
}

void CFrameLobbyLink::SessionDisplayOn() {
    m_frame.UpdateNetworkWindowTitle();
    m_frame.ShowNetworkWindow(0, 1, 1);
}

void CFrameLobbyLink::OnLobbyChanged() {
    // The colours of the others are taken in the company detail entry.
    CDlgInputEnterprise& entry = m_frame.GetEnterpriseDlg();
    // A colour counts as taken when any peer other than the local one holds it. For example, if
    // the local peer holds colour 2 and a remote peer holds colour 5, only colour 5 is marked.
    for (int colour = 0; colour < CDlgInputEnterprise::kColourCount; ++colour) {
        bool taken = false;
        for (const CNetworkData& peer : m_session.Peers())
            taken = taken || (!peer.localFlag && peer.colour == colour);
        entry.SetColourTaken(colour, taken ? 1 : 0);
    }
    m_frame.GetNetworkWnd().RefreshList();
    m_frame.UpdateNetworkWindowTitle();
}

// While the joiner's data go out the start strip is hidden: a start now
// would set the game up under the transfer.
void CFrameLobbyLink::SendJoinerRefresh(int player) {
    CVDoc* doc = m_frame.GetDocument();
    // Without a document nothing is sent, and the player is never marked as awaiting data.
    if (!doc) return;
    CNetPlayerTable& players = m_frame.GetNetPlayers();
    players.AwaitGameData(player);
    SessionDisplayOn();
    // The refresh goes out only if the player's channel becomes free; either way the awaiting mark
    // is cleared on the next line.
    if (m_session.WaitPlayerChannelFree(player)) CNetDocState(*doc).SendJoinerRefresh(player);
    players.StopAwaitingGameData(player);
    // The display is refreshed again once the player is no longer awaited, so the start strip can
    // return.
    SessionDisplayOn();
}

void CFrameLobbyLink::OnParticipantReturned(int player) {
    // A returning participant is queued as a waiting client only in session state 4, the state
    // TransmitDataToJoiners sets; in any other state the call does nothing.
    if (m_frame.GetSessionState() == 4) m_frame.AddWaitingClient(player);
}

void CFrameLobbyLink::AddChatLine(const std::string& text, int colour) {
    m_frame.AddNetworkLine(text, colour);
}

void CFrameLobbyLink::Beep() {
    MessageBeep(0);
}

// ---- INetworkWndOwner

const std::vector<CNetworkData>& CFrameLobbyLink::Participants() const {
    // This is the session's own list, so entries read through it change as peers are added or
    // removed.
    return m_session.Peers();
}

bool CFrameLobbyLink::IsHost() const {
    return m_session.IsHost();
}

void CFrameLobbyLink::SendChat(const std::vector<int>& recipients, const std::string& line) {
    if (m_lobby) m_lobby->SendChat(recipients, line);
}

void CFrameLobbyLink::ConfirmDeletePlayer(int playerNumber) {
    const int index = m_session.FindPeer(playerNumber);
    // An unknown player number returns before any question is asked.
    if (index < 0) return;
    const std::string question =
        FormatText("Delete %s's list?", m_session.Peers()[index].name.c_str());
    // While it is asked, the start strip waits: a game started under the
    // question would lose the participant after its start.
    if (m_frame.ShowMessageBox(question, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
        return;
    // RemoveParticipant looks the peer up again, so a peer that left while the question was open
    // is skipped there.
    RemoveParticipant(playerNumber);
    // The seats left and who fills them.
    if (m_lobby) m_lobby->ShowParticipantCounts();
}

void CFrameLobbyLink::RemoveParticipant(int playerNumber) {
    const int index = m_session.FindPeer(playerNumber);
    if (index < 0) return;
    // The company is read before the peer leaves the session's list. A negative company only skips
    // the handover to the computer.
    const int company = m_session.Peers()[index].company;
    CVDoc* doc = m_frame.GetDocument();
    // His company stays as it is, played by the computer from now on. Out
    // of the lobby the players hold the game already: their copies change
    // with the host's at once, before the month goes on.
    if (doc && company >= 0 && doc->GiveCompanyToComputer(company, 1) && !m_frame.IsSessionIdle())
        CNetDocState(*doc).SendTakenOverCompany(company);
    // Removal from the session happens whether or not a company was handed over.
    m_session.RemoveNetPlayer(playerNumber, true);
    if (m_lobby) m_lobby->SendParticipantRemoved(playerNumber);
    // Recomputing after the removal frees the departed peer's colour in the entry dialog.
    OnLobbyChanged();
}

void CFrameLobbyLink::ToggleNetworkWindow() {
    // Outside a network game the call does nothing.
    if (m_frame.GetFrameState().IsNetworkGame()) m_frame.ShowNetworkWindow(1, 0, 0);
}

// ---- INetService

void CFrameLobbyLink::SendRecord(int player, const std::string& record) {
    m_session.SendRecord(player, record);
}

bool CFrameLobbyLink::SendToPlayer(int player, const std::string& record) {
    return m_session.SendToPlayer(player, record, true);
}

bool CFrameLobbyLink::SendToAll(const std::string& record) {
    return m_session.SendToAll(record);
}

void CFrameLobbyLink::ReportSendError(const std::string& what) {
    m_session.ReportSendError(what);
}

void CFrameLobbyLink::SendEntryData(const std::string& company, const std::string& player,
                                    int colour) {
    // The lobby takes the player before the company, the reverse of this method's order.
    if (m_lobby) m_lobby->SendEntryData(player, company, colour);
}

void CFrameLobbyLink::CloseNetwork() {
    m_session.CloseNetwork();
}

bool CFrameLobbyLink::ClaimEndSteps() {
    return m_session.ClaimEndSteps();
}

void CFrameLobbyLink::SetSessionState(int state) {
    m_frame.SetSessionState(state);
}

int CFrameLobbyLink::IsSessionStarted() {
    // Any nonzero session state counts as started; the result is 1 or 0, not the state itself.
    return m_frame.GetSessionState() != 0 ? 1 : 0;
}

int CFrameLobbyLink::IsGathering() {
    return m_frame.IsGathering();
}

int CFrameLobbyLink::CountNetPlayersByRole(int role) {
    return m_lobby ? m_lobby->CountByState(role) : 0;
}

void CFrameLobbyLink::DropUnconnectedPlayers() {
    // Each pass takes the last peer whose state is neither player nor observer and removes it. The
    // list is scanned again after each removal because RemoveParticipant changes it. For example,
    // with states player, absent, observer, absent: the first pass removes the fourth peer, the
    // second pass removes the second, and the third pass finds none.
    for (;;) {
        int player = -1;
        for (const CNetworkData& peer : m_session.Peers()) {
            const bool present =
                peer.state == CNetworkData::kPlayer || peer.state == CNetworkData::kObserver;
            if (!present) player = peer.playerNumber;
        }
        if (player < 0) break;
        RemoveParticipant(player);
    }
    // Without a lobby the stale peers are still removed, but no counts are recorded.
    if (!m_lobby) return;
    const int players = m_lobby->CountByState(CNetworkData::kPlayer);
    if (CVDoc* doc = m_frame.GetDocument()) doc->SetPlayerCount(players, 1);
    // The remaining player count goes to the document and, together with the observer count, to
    // the frame as the numbers at start.
    m_frame.SetCountsAtStart(players, m_lobby->CountByState(CNetworkData::kObserver));
}

void CFrameLobbyLink::SendParticipantEntry(int entry, int target) {
    // The lobby takes the target before the entry, the reverse of this method's order.
    if (m_lobby) m_lobby->SendParticipantEntry(target, entry);
}

void CFrameLobbyLink::TransmitDataToJoiners() {
    // State 4 is set first, so participants returning during the transfer are queued as waiting
    // clients.
    m_frame.SetSessionState(4);
    m_frame.AddNetworkLine("]Transmitting Data.", -1);
    std::vector<int>& transfer = m_frame.GetNetPlayers().AwaitingGameData();
    // The awaiting list is replaced by the single entry 0 while all game data go out, then emptied
    // before the start record.
    transfer.assign(1, 0);
    SessionDisplayOn();
    m_frame.SendAllGameData(-1);
    transfer.clear();
    m_frame.GetNetFounding().SendStartGame(-1);
    // Posted rather than called, so the operations run when the frame handles the message after
    // this method returns.
    m_frame.PostMessage(CMainFrame::WM_NET_OPERATIONS, 0, 0);
    if (CVDoc* doc = m_frame.GetDocument()) doc->BroadcastGameData();
}

void CFrameLobbyLink::SendGameStartNotice(int code) {
    m_frame.GetNetTurn().SendGameStartNotice(code);
}

void CFrameLobbyLink::StorePlayerCmdSet(const CCmdSet& order) {
    m_frame.StorePlayerCmdSet(order, -1, 0);
}

void CFrameLobbyLink::SendCmdSet(const CCmdSet& order, int company) {
    m_frame.SendCmdSet(order, company);
}
