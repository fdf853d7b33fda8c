// Receiving on the judgment network: the bytes of each link cut into
// records in stream order, the header check, the dispatch by class and the
// records' bounded readers.

#include <algorithm>
#include <cstring>

#include "judge/JudgeNetwork.h"
#include "judge/JudgeNetworkHost.h"
#include "judge/VClientSocket.h"
#include "model/NetAckRecord.h"
#include "model/NetLoginRecord.h"
#include "model/NetPeerEntry.h"
#include "model/NetRecordReader.h"
#include "model/NetSessionRecords.h"
#include "platform/core/TextFormat.h"

namespace judge {

namespace {

// A record passes when its first byte is the mark given and its next seven bytes equal bytes 1 to
// 7 of kNetRecordHeader. Byte 0 of that constant is never compared, so the immediate and the
// queued marks share one header. The record must hold at least eight bytes.
bool HasHeader(const NetRecordBytes& record, char mark) {
    return record[0] == mark && std::memcmp(record.data() + 1, kNetRecordHeader + 1, 7) == 0;
}

}  // namespace

// Reads at most one record's size per read notice and hands what came to Receive. A would-block
// failure is not an error and returns quietly. A return of 0, where the other end closed, or any
// other failure is logged with the count returned and the error's text, and no bytes are passed
// on.
void CJudgeNetwork::OnJudgeReceive(CVClientSocket* socket) {
    CEventScope scope(*this);
    char buffer[kNetRecordSize];
    const int received = socket->Receive(buffer, kNetRecordSize);
    if (received == SOCKET_ERROR && CAsyncSocket::GetLastError() == WSAEWOULDBLOCK) return;
    if (received <= 0) {
        const int error = CAsyncSocket::GetLastError();
        m_owner.NetLog(FormatText("]Receive error(%d):%s", received,
                                  CAsyncSocket::GetErrorText(error).c_str()),
                       -1);
        return;
    }
    Receive(socket, buffer, received);
}

// Bytes from a dropped socket are ignored. A null socket or the client socket feeds the one client
// stream. Any other socket must belong to a peer in m_peers, or its bytes are discarded.
void CJudgeNetwork::Receive(CVClientSocket* socket, const char* data, int length) {
    CEventScope scope(*this);
    if (m_dropped.count(socket)) return;
    if (socket == nullptr || socket == m_client) {
        m_clientStream.Append(data, length);
        TakeRecords(socket, m_clientStream);
        return;
    }
    const int index = FindPeerBySocket(socket);
    if (index < 0) return;
    m_peers[index].received.Append(data, length);
    // The handlers may change the table: the stream is looked up again for
    // each record.
    NetRecordBytes record;
    // The loop ends when the peer has left the table or its stream yields no record, so a peer
    // removed by one record's handler has no further records dispatched.
    for (;;) {
        const int at = FindPeerBySocket(socket);
        if (at < 0 || !m_peers[at].received.Cut(record)) return;
        Dispatch(record, socket);
    }
}

// In Receive this gets only the null or the client socket. If a handler closes or replaces
// m_client, the socket no longer matches it and the loop stops, leaving the rest of the stream
// uncut.
void CJudgeNetwork::TakeRecords(CVClientSocket* socket, CRecordStream& stream) {
    NetRecordBytes record;
    while (stream.Cut(record)) {
        Dispatch(record, socket);
        // The link may have been closed by what the record did.
        if (socket && socket != m_client) return;
    }
}

// Every record is traced first, rejected ones too, under the sender's player number, or -1 when
// the socket is no peer's. A header or kind failure logs and returns before NetIndicate. A class
// with no handler is dropped but still indicated.
void CJudgeNetwork::Dispatch(const NetRecordBytes& record, CVClientSocket* socket) {
    CEventScope scope(*this);
    const int index = FindPeerBySocket(socket);
    m_trace.Write("recv", index >= 0 ? m_peers[index].playerNumber : -1, 0, record);
    if (!HasHeader(record, kNetImmediateMark) && !HasHeader(record, kNetQueuedMark)) {
        ReceiveError("Without the data header of MERCAVO included");
        return;
    }
    int recordClass = 0, group = 0, code = 0;
    if (!CNetRecordReader::ReadKind(record, recordClass, group, code)) {
        ReceiveError("Malformed record kind");
        return;
    }
    switch (recordClass) {
        case CNetSessionRecords::kSessionClass:
            OnSessionRecord(socket, group, code, record);
            break;
        case CNetSessionRecords::kChatClass:
            OnChatRecord(socket, group, code, record);
            break;
        case kClass:
            OnJudgeRecord(socket, group, code, record);
            break;
        default:
            break;
    }
    m_owner.NetIndicate(1);
}

void CJudgeNetwork::ReceiveError(const std::string& what) {
    m_owner.NetLog("]Receive error:" + what, -1);
}

// Acks are never acknowledged, which keeps two ends from answering each other's acks without end;
// an ack-group record with another code is ignored. Every other session record is acknowledged
// before it is read, so a malformed one is still acked.
void CJudgeNetwork::OnSessionRecord(CVClientSocket* socket, int group, int code,
                                    const NetRecordBytes& record) {
    if (group == kAckGroup) {
        if (code == kAckCode) OnAck(socket);
        return;
    }
    SendAck(socket);
    std::string failed;
    if (group == CNetSessionRecords::kClearGroup) {
        std::vector<int> players;
        if (!CNetSessionRecords::ReadClearFlags(record, code, players, &failed)) {
            ReceiveError("step flags: " + failed);
            return;
        }
        // An empty player list clears stepDone on every peer whose company is 0 or more; a
        // non-empty list clears it only on the player numbers it names.
        for (CNetworkData& peer : m_peers) {
            const bool listed = players.empty()
                                    ? peer.company >= 0
                                    : std::find(players.begin(), players.end(),
                                                peer.playerNumber) != players.end();
            if (listed) peer.stepDone = 0;
        }
        m_owner.NetRefresh();
    } else if (group == CNetSessionRecords::kSetGroup) {
        int player = -1;
        if (!CNetSessionRecords::ReadSetFlag(record, player, &failed)) {
            ReceiveError("step flag: " + failed);
            return;
        }
        const int index = FindPeer(player);
        // An unknown player number changes nothing, but the view is refreshed all the same.
        if (index >= 0) m_peers[index].stepDone = 1;
        m_owner.NetRefresh();
    }
}

void CJudgeNetwork::OnAck(CVClientSocket* socket) {
    // On the host, an ack over a peer's socket frees that peer, and one over an unknown socket is
    // ignored. Every other ack, such as one on the client socket or any ack on a client, frees the
    // client side.
    if (m_host && socket && socket != m_client) {
        const int index = FindPeerBySocket(socket);
        if (index >= 0) m_peers[index].freeFlag = 1;
        return;
    }
    m_clientFree = true;
}

void CJudgeNetwork::OnChatRecord(CVClientSocket* socket, int group, int code,
                                 const NetRecordBytes& record) {
    std::string failed;
    // A show record is acknowledged and its text logged in the colour it carries.
    if (group == CNetSessionRecords::kChatShowGroup) {
        SendAck(socket);
        int colour = -1;
        std::string text;
        if (!CNetSessionRecords::ReadChatShow(record, colour, text, &failed)) {
            ReceiveError("chat line: " + failed);
            return;
        }
        m_owner.NetLog(text, colour);
        return;
    }
    if (group != CNetSessionRecords::kChatRelayGroup) return;
    if (!m_host) ReceiveError("Message type is wrong");
    // A relayed line is sent on as a show record in the speaker's colour, or -1 when the socket is
    // no peer's. With no recipients it is broadcast; otherwise it goes to each listed player
    // number in turn. A line whose show record cannot be built is dropped.
    SNetChatLine line;
    if (!CNetSessionRecords::ReadChatRelay(record, code, line, &failed)) {
        ReceiveError("chat line: " + failed);
        return;
    }
    const int speaker = FindPeerBySocket(socket);
    const int colour = speaker >= 0 ? m_peers[speaker].colour : -1;
    NetRecordBytes shown{};
    if (!CNetSessionRecords::BuildChatShow(colour, line.text, shown)) return;
    if (line.recipients.empty()) {
        Broadcast(shown, true, true);
        return;
    }
    for (int recipient : line.recipients) SendToPeer(recipient, shown, true);
}

void CJudgeNetwork::OnJudgeRecord(CVClientSocket* socket, int group, int code,
                                  const NetRecordBytes& record) {
    // Each record is acknowledged first. Login requests and step-done reports are then acted on
    // only by the host, while login answers, announcements, next pages and leaves are acted on
    // only by a client. Peer entries are taken by both sides, and the rest pass unacted.
    SendAck(socket);
    switch (group) {
        case CNetLoginRecord::kGroup:
            if (code == CNetLoginRecord::kLoginCode) {
                if (m_host) CheckLogin(socket, record);
            } else if (!m_host) {
                OnLoginAnswer(code);
            }
            break;
        case CNetPeerEntry::kGroup:
            if (code == CNetPeerEntry::kCode) {
                OnPeerEntry(record);
            } else if (code == kStartedCode) {
                m_owner.NetLog(kStartText, -1);
            }
            break;
        case kStepGroup:
            if (code == kAnnounceCode && !m_host) {
                m_started = kStarted;
                m_owner.NetStartAnnouncement();
            } else if (code == kStepDoneCode && m_host) {
                OnPeerStepDone(socket);
            } else if (code == kNextPageCode && !m_host) {
                // The state becomes finished only when NetNextPage reports true.
                if (m_owner.NetNextPage()) m_started = kFinished;
            }
            break;
        case kLeaveGroup:
            if (!m_host) {
                RemovePeer(code, true);
                m_owner.NetRefresh();
            }
            break;
        default:
            break;
    }
}

void CJudgeNetwork::OnLoginAnswer(int code) {
    // The retry timer stops whatever the answer. An accepted login opens the window and logs the
    // wait text. A refusal that RefusalText knows shows its box, closes and ends the program,
    // while an unknown code is only logged and the link stays open.
    m_owner.NetKillRetryTimer();
    if (code == CNetLoginRecord::kAccepted) {
        m_owner.NetShowWindow();
        m_owner.NetLog(kWaitText, -1);
        return;
    }
    const char* text = RefusalText(code);
    if (!text) {
        ReceiveError(FormatText("Unknown login answer %d", code));
        return;
    }
    ShowEndingBox(text);
    Close();
    m_owner.NetCloseProgram();
}

void CJudgeNetwork::OnPeerEntry(const NetRecordBytes& record) {
    SNetPeerEntry entry;
    std::string failed;
    if (!CNetPeerEntry::Read(record, entry, &failed)) {
        ReceiveError("participant entry: " + failed);
        return;
    }
    // Entries are checked before any change: a negative player number, or a state outside
    // kConnecting..kObserverAbsent, is refused.
    if (entry.playerNumber < 0 || entry.state < CNetworkData::kConnecting ||
        entry.state > CNetworkData::kObserverAbsent) {
        ReceiveError("participant entry: out of range");
        return;
    }
    int index = FindPeer(entry.playerNumber);
    // A player number not yet listed is appended at the end of the table; a listed one has every
    // field overwritten by the entry.
    if (index < 0) {
        m_peers.emplace_back();
        index = static_cast<int>(m_peers.size()) - 1;
    }
    CNetworkData& peer = m_peers[index];
    peer.playerNumber = entry.playerNumber;
    peer.company = entry.company;
    peer.name = entry.name;
    peer.companyName = entry.companyName;
    peer.colour = entry.colour;
    peer.state = entry.state;
    peer.personalCode = entry.code;
    // Setting the flag here clears it on every other peer, so at most one peer carries localFlag.
    // Its code becomes m_password, and either observer state makes this side an observer.
    if (entry.isYou) {
        // One record of this program's own.
        for (CNetworkData& other : m_peers) other.localFlag = 0;
        peer.localFlag = 1;
        m_password = entry.code;
        m_observer = entry.state == CNetworkData::kObserver ||
                     entry.state == CNetworkData::kObserverAbsent;
    }
    m_owner.NetRefresh();
}

}  // namespace judge
