// The server's participants: logins, the start, the page steps and the
// losses; and a client's loss of its server.

#include <algorithm>

#include "judge/JudgeNetwork.h"
#include "judge/JudgeNetworkHost.h"
#include "judge/VClientSocket.h"
#include "model/NetLoginRecord.h"
#include "model/NetPeerEntry.h"
#include "model/NetSessionRecords.h"
#include "platform/core/TextFormat.h"

namespace judge {

namespace {

// The login's result by the checks in their order.
int JudgeLogin(const SNetLogin& login, int protocol, int characterCheck, int mapCheck,
               bool started) {
    // The checks run in order, so a login with both a wrong protocol and a wrong map reports only
    // kBadProtocol. The password is judged afterwards in CheckLogin.
    if (login.protocol != protocol) return CNetLoginRecord::kBadProtocol;
    if (login.characterCheck != characterCheck) return CNetLoginRecord::kBadCharacters;
    if (login.mapCheck != mapCheck) return CNetLoginRecord::kBadMap;
    if (started) return CNetLoginRecord::kStarted;
    return CNetLoginRecord::kAccepted;
}

}  // namespace

void CJudgeNetwork::CheckLogin(CVClientSocket* socket, const NetRecordBytes& record) {
    const int connection = FindPeerBySocket(socket);
    // Only an entry still in kConnecting can log in, so a second login on a link that is already
    // matched is ignored.
    if (connection < 0 || m_peers[connection].state != CNetworkData::kConnecting) return;
    SNetLogin login;
    std::string failed;
    // A record that cannot be read is reported and gets no login answer.
    if (!CNetLoginRecord::Read(record, login, &failed)) {
        ReceiveError("login: " + failed);
        return;
    }
    int result = JudgeLogin(login, kProtocol, m_characterCheck, m_mapCheck,
                            m_started != kNotStarted);
    int match = -1;
    if (result == CNetLoginRecord::kAccepted) {
        // The password is matched against participants' personal codes, skipping pending
        // connections and empty codes. The first match wins.
        auto it = std::find_if(m_peers.begin(), m_peers.end(), [&](const CNetworkData& peer) {
            return peer.state != CNetworkData::kConnecting && !peer.personalCode.empty() &&
                   peer.personalCode == login.password;
        });
        match = it == m_peers.end() ? -1 : static_cast<int>(it - m_peers.begin());
        // A participant that is connected keeps its link.
        if (match < 0 || m_peers[match].socket || m_peers[match].IsLoggedIn())
            result = CNetLoginRecord::kBadPassword;
    }
    NetRecordBytes answer{};
    CNetLoginRecord::BuildAnswer(kClass, result, answer);
    if (result != CNetLoginRecord::kAccepted) {
        const int temporary = m_peers[connection].playerNumber;
        // The refusal goes to the temporary number while that entry still exists.
        SendToPeer(temporary, answer, false);
        // The refused connection closes once its answer has gone out.
        const int index = FindPeer(temporary);
        if (index >= 0) {
            m_peers.erase(m_peers.begin() + index);
            m_dropped.insert(socket);
            // With nothing pending the link closes now; otherwise OnJudgeSend closes it once its
            // bytes are out.
            if (socket->PendingBytes() == 0) DropRefused(socket);
        }
        m_owner.NetRefresh();
        return;
    }
    // The number is read before the erase, because erasing the temporary entry can shift the
    // match's index.
    const int matchNumber = m_peers[match].playerNumber;
    CNetworkData temporary = std::move(m_peers[connection]);
    m_peers.erase(m_peers.begin() + connection);
    CNetworkData& peer = m_peers[FindPeer(matchNumber)];
    peer.socket = socket;
    peer.received = std::move(temporary.received);
    // Subtracting 2 returns the absent state to its present one, as in OnJudgeAccept.
    peer.state -= 2;
    peer.loginText = login.reserved;
    // The temporary number becomes connectionNumber. OnPeerLost treats -1 there as never matched.
    peer.connectionNumber = temporary.playerNumber;
    peer.freeFlag = 1;
    peer.stepDone = 1;
    const int number = peer.playerNumber;
    SendToPeer(number, answer, true);
    SendPeerList(number, -1);
    m_owner.NetRefresh();
    if (m_started == kNotStarted && AllLoggedIn()) StartJudgment();
}

void CJudgeNetwork::StartForPeers() {
    // Each pass removes one participant that is not logged in and announces that it left. The
    // search restarts because the erase invalidates iterators, and the loop ends when everyone
    // left is in.
    for (;;) {
        auto it = std::find_if(m_peers.begin(), m_peers.end(),
                               [](const CNetworkData& peer) { return !peer.IsLoggedIn(); });
        if (it == m_peers.end()) break;
        const int number = it->playerNumber;
        RemovePeer(number, true);
        SendLeave(number);
    }
    NetRecordBytes record{};
    // The started record goes out with includeLocal false.
    if (Build(CNetPeerEntry::kGroup, kStartedCode, record)) Broadcast(record, true, false);
    m_owner.NetLog(kStartText, -1);
    m_owner.NetRefresh();
}

void CJudgeNetwork::StartJudgment() {
    CEventScope scope(*this);
    // Only the host starts, and only once.
    if (!m_host || m_started != kNotStarted) return;
    StartForPeers();
    m_started = kStarted;
    ClearStepDone();
    NetRecordBytes record{};
    if (Build(kStepGroup, kAnnounceCode, record)) Broadcast(record, true, false);
    m_owner.NetStartAnnouncement();
}

void CJudgeNetwork::OnPeerStepDone(CVClientSocket* socket) {
    const int index = FindPeerBySocket(socket);
    if (index < 0) return;
    const int number = m_peers[index].playerNumber;
    NetRecordBytes record{};
    // The finished mark is broadcast first; the peer is then found again by number before stepDone
    // is set.
    if (CNetSessionRecords::BuildSetFlag(number, record)) Broadcast(record, true, false);
    const int at = FindPeer(number);
    if (at >= 0) m_peers[at].stepDone = 1;
    m_owner.NetRefresh();
    CheckAllDone();
}

void CJudgeNetwork::CheckAllDone() {
    if (!m_host || m_started != kStarted) return;
    const bool allDone = std::all_of(m_peers.begin(), m_peers.end(),
                                     [](const CNetworkData& peer) { return peer.stepDone != 0; });
    // Every entry in the table, the server's own included, must have stepDone set.
    if (allDone) AdvanceAll();
}

void CJudgeNetwork::AdvanceAll() {
    // Cleared before the next page goes out, so that no early report of it
    // is lost.
    ClearStepDone();
    NetRecordBytes record{};
    if (Build(kStepGroup, kNextPageCode, record)) Broadcast(record, true, false);
    // When NetNextPage returns true, the judgment is marked finished.
    if (m_owner.NetNextPage()) m_started = kFinished;
}

// ---------------------------------------------------------------- losses

void CJudgeNetwork::OnConnectionLost(CVClientSocket* socket) {
    if (!socket) return;
    if (socket == m_client) {
        // Losing the client link matters only to a client. On the host, nothing else is done.
        if (!m_host) OnServerLost();
        return;
    }
    if (m_dropped.count(socket)) {
        DropRefused(socket);
        return;
    }
    const int index = FindPeerBySocket(socket);
    // A socket without an entry is only retired.
    if (index < 0) {
        RetireSocket(socket);
        return;
    }
    const int number = m_peers[index].playerNumber;
    if (!m_peers[index].name.empty())
        m_owner.NetLog(FormatText("]Lost connection with %s.", m_peers[index].name.c_str()), -1);
    // After the start, a lost participant is removed outright instead of being kept as absent.
    if (m_started != kNotStarted) {
        RemovePeer(number, true);
        SendLeave(number);
        m_owner.NetRefresh();
        // The one that had not finished may have been the last awaited.
        CheckAllDone();
        return;
    }
    OnPeerLost(number);
}

void CJudgeNetwork::OnPeerLost(int playerNumber) {
    const int index = FindPeer(playerNumber);
    if (index < 0) return;
    CNetworkData& peer = m_peers[index];
    // A participant never matched to a login, and not local, is removed. A matched one is kept as
    // absent with its link cleared.
    if (peer.connectionNumber == -1 && !peer.localFlag) {
        RemovePeer(playerNumber, true);
        SendLeave(playerNumber);
        m_owner.NetRefresh();
        return;
    }
    // Adding 2 turns kPlayer or kObserver into its absent state; other states stay as they are.
    if (peer.state == CNetworkData::kPlayer || peer.state == CNetworkData::kObserver)
        peer.state += 2;
    peer.connectionNumber = -1;
    peer.stepDone = 1;
    CVClientSocket* socket = peer.socket;
    peer.socket = nullptr;
    peer.freeFlag = 1;
    peer.received.Clear();
    RetireSocket(socket);
    SendPeerList(-1, playerNumber);
    m_owner.NetRefresh();
}

void CJudgeNetwork::OnServerLost() {
    // The box that is open tells of this end, and its answer closes.
    if (m_endingBox) return;
    if (!m_serverLostShown) {
        m_serverLostShown = true;
        ShowEndingBox(kServerLostText);
    }
    // finished is read before Close. A client whose judgment had finished keeps the program open.
    const bool finished = m_started == kFinished;
    Close();
    if (!finished) m_owner.NetCloseProgram();
}

void CJudgeNetwork::RemovePeer(int playerNumber, bool deleteSocket) {
    const int index = FindPeer(playerNumber);
    if (index < 0) return;
    CVClientSocket* socket = m_peers[index].socket;
    m_peers.erase(m_peers.begin() + index);
    // The client link is never retired here, because Close retires it.
    if (deleteSocket && socket && socket != m_client) RetireSocket(socket);
}

}  // namespace judge
