// Lost connections: a peer that closed, broke its stream, failed a send or
// left a channel unacknowledged too long.

#include "network/NetFrameService.h"
#include "network/NetSession.h"
#include "network/VClientSocket.h"
#include "network/shared/ClosingBoxScope.h"
#include "platform/core/TextFormat.h"

void CNetSession::OnPeerClose(CVClientSocket* socket, int channel) {
    CEventScope scope(*this);
    if (!m_host) {
        if (m_client.FindSocket(socket) < 0) return;
        m_trace.WriteClose(-1, channel);
        LoseServer();
        return;
    }
    int found = channel;
    const int index = FindPeerBySocket(socket, &found);
    if (index < 0) {
        // A connection of no participant: it only has to go.
        RetireSocket(socket);
        return;
    }
    const int player = m_peers[index].playerNumber;
    m_trace.WriteClose(player, found);
    if (IsRefused(player)) {
        // A refused participant that closed: nothing is lost, he goes as
        // any other participant goes.
        m_refused.erase(player);
        RemovePeerAt(index, true);
        return;
    }
    LosePeer(socket, found);
}

void CNetSession::OnSendFailed(CVClientSocket* socket, int channel) {
    CEventScope scope(*this);
    Log(FormatText("]Send error(%d):%s", channel,
                   CAsyncSocket::GetErrorText(CAsyncSocket::GetLastError()).c_str()));
    if (!m_host) {
        if (m_client.FindSocket(socket) >= 0) LoseServer();
        return;
    }
    DropPeer(socket, channel, FormatText("]Lost channel %d.", channel));
}

void CNetSession::DropPeer(CVClientSocket* socket, int channel, const std::string& reason) {
    Log(reason);
    if (!m_host) {
        LoseServer();
        return;
    }
    const int index = FindPeerBySocket(socket);
    if (index < 0) {
        // The host's own connection, or a socket of no participant.
        if (m_client.FindSocket(socket) < 0) RetireSocket(socket);
        return;
    }
    const int player = m_peers[index].playerNumber;
    LosePeer(socket, channel);
    // A participant that stays in the table (absent, or the game is ending)
    // keeps none of its channels.
    const int stays = FindPeer(player);
    if (stays >= 0) {
        ForgetSocketsOf(m_peers[stays].channels);
        m_peers[stays].channels.ResetTraffic();
    }
}

void CNetSession::LosePeer(CVClientSocket* socket, int channel) {
    const int sessionState = m_frame.GetSessionState();
    int index = FindPeerBySocket(socket);
    if (index < 0) return;
    const int player = m_peers[index].playerNumber;
    // At the game's end the participants stay for the judgment; only a
    // connection that never became one (someone told that the game has
    // ended) goes.
    if (sessionState == 5 && m_peers[index].state != CNetworkData::kConnecting) {
        NoteLoss(player);
        return;
    }
    const int company = m_peers[index].company;
    if (!m_peers[index].name.empty()) {
        const std::string line =
            FormatText("]Lost connection with %s.", m_peers[index].name.c_str());
        Log(line);
        // Everyone else is told once the loss is handled: the lost
        // participant is then no recipient, and the sends' waits do not run
        // inside its socket's notification.
        Defer([this, line] { BroadcastHostLine(line); });
    }
    const bool channelZero = channel == 0;
    switch (sessionState) {
        case 1:
        case 2:
            // A new game before its first input phase (the founding and
            // the first month's steps up to it): nobody can come back to
            // the company, so the computer takes it over.
            if (company >= 0) m_frame.ReleaseCompany(company);
            break;
        case 3:
            MarkPlayerAbsent(player);
            return;
        case 4:
            if (company >= 0) MarkPlayerAbsent(player);
            m_frame.OnJoinerLost(player);
            if (company >= 0) return;
            break;
        default:
            break;
    }
    index = FindPeer(player);
    if (index >= 0) RemovePeerAt(index, channelZero);
}

void CNetSession::RemovePeerAt(int index, bool channelZero) {
    const int player = m_peers[index].playerNumber;
    RemoveNetPlayer(player, true);
    m_frame.OnParticipantRemoved(player, channelZero);
}

void CNetSession::MarkPlayerAbsent(int playerNumber) {
    const int index = FindPeer(playerNumber);
    if (index < 0) return;
    CNetworkData& peer = m_peers[index];
    const bool noConnection = peer.connectionNumber == -1 || peer.connectionNumber == -2;
    if (noConnection && m_frame.GetSessionState() != 4) {
        RemovePeerAt(index, true);
        return;
    }
    const bool wasPresent =
        peer.state == CNetworkData::kPlayer || peer.state == CNetworkData::kObserver;
    if (wasPresent) peer.state += 2;
    peer.connectionNumber = -1;
    peer.readyFlag = 1;
    ForgetSocketsOf(peer.channels);
    peer.channels.ResetTraffic();
    m_frame.OnParticipantAbsent(playerNumber, wasPresent);
    NoteLoss(playerNumber);
}

unsigned CNetSession::LossCount(int playerNumber) const {
    const auto found = m_losses.find(playerNumber);
    return found == m_losses.end() ? 0 : found->second;
}

void CNetSession::NoteLoss(int playerNumber) {
    ++m_losses[playerNumber];
    if (m_lossHandler) m_lossHandler(playerNumber);
}

void CNetSession::LeaveServer() {
    if (m_host) return;
    Defer([this] { LoseServer(); });
}

void CNetSession::EndClientSession(const std::string& text, EClientEnd end) {
    // The box that is open tells of this end already.
    if (m_closingBox) return;
    const int sessionState = m_frame.GetSessionState();
    // No answer is awaited any more: neither the login's (its time-out would
    // be a second box over this one) nor any record's (a refusal carries no
    // acknowledgement, and the host's closes are this same end).
    StopTimeouts();
    ShowClosingBox(text);
    if (IsOpen()) CloseNetwork();
    // The frame's network input goes with a cut connection, however the
    // session closed.
    if (end == EClientEnd::Cut) m_frame.OnServerLost();
    // Code that closed the session under the box may have taken the steps
    // after it; if not, they are the box's.
    if (ClaimEndSteps()) TakeEndSteps(end, sessionState);
}

void CNetSession::ShowClosingBox(const std::string& text) {
    CClosingBoxScope box(m_closingBox);
    m_frame.ShowMessageBox(text);
}

bool CNetSession::ClaimEndSteps() {
    if (m_endStepsClaimed) return false;
    m_endStepsClaimed = true;
    return true;
}

void CNetSession::TakeEndSteps(EClientEnd end, int sessionState) {
    switch (end) {
        case EClientEnd::SetUp:
            m_frame.PostNetworkFailure();
            return;
        case EClientEnd::ProgramEnds:
            m_frame.CloseProgram(true);
            return;
        case EClientEnd::Cut:
            if (sessionState != 0)
                m_frame.CloseProgram(true);
            else
                m_frame.PostNetworkFailure();
            return;
    }
}

void CNetSession::LoseServer() {
    const int sessionState = m_frame.GetSessionState();
    if (sessionState == 5 || !IsOpen()) return;
    // Before the game too: a host that refuses a connection (no seat is
    // free, the player's list was deleted) closes it at once, and the
    // person learns so here instead of finding an empty set-up page.
    EndClientSession(kServerLostText, EClientEnd::Cut);
}
