// Sending: immediate and queued records, the acknowledgement, the waits.

#include <algorithm>

#include "model/NetAckRecord.h"
#include "model/NetLobbyRecords.h"
#include "model/NetRecordBuilder.h"
#include "model/NetSessionRecords.h"
#include "network/NetFrameService.h"
#include "network/NetSession.h"
#include "network/VClientSocket.h"
#include "platform/core/TextFormat.h"
#include "platform/ui/MessageLoop.h"

namespace {
// The longest a network wait blocks on the loop before it looks again.
constexpr int64_t kWaitStepMs = 10;

// Renders the kind fields of a record text as "class group/code", the form the receive logs use. A
// text shorter than kNetPayloadStart gives "?", so an error about it still prints.
std::string KindOf(const std::string& text) {
    return text.size() >= kNetPayloadStart
               ? text.substr(8, 3) + " " + text.substr(11, 2) + "/" + text.substr(13, 3)
               : "?";
}
}  // namespace

// The only failure is a text too long for a record; it is reported once here, so callers just
// return false.
bool CNetSession::FrameText(const std::string& text, NetRecordBytes& record) {
    if (CNetRecordBuilder::Frame(text, record)) return true;
    ReportSendError(FormatText("%s: record text of %d bytes beyond %d", KindOf(text).c_str(),
                               static_cast<int>(text.size()), kNetRecordTextLimit));
    return false;
}

// Nothing goes out without a socket, once the frame asks to close, or on a socket the session does
// not hold in m_sockets. The trace names the peer's player for a peer socket and the own player
// otherwise.
bool CNetSession::SendRawRecord(CVClientSocket* socket, const NetRecordBytes& record) {
    if (!socket || m_frame.IsCloseRequested() || !m_sockets.count(socket)) return false;
    int player = m_ownPlayer;
    const int peer = FindPeerBySocket(socket);
    if (peer >= 0) player = m_peers[peer].playerNumber;
    m_trace.Write("send", player, socket->GetChannel(), record);
    const bool sent = socket->QueueBytes(record.data(), kNetRecordSize);
    m_frame.StepTransferIndicator(0);
    // A failed queueing is handed to OnSendFailed, which may change the peer table; callers look
    // peers up again afterwards.
    if (!sent) OnSendFailed(socket, socket->GetChannel());
    return sent;
}

void CNetSession::SendAck(CVClientSocket* socket) {
    if (!socket) return;
    // Only sockets of the client channels or, at the host, of a peer are answered, so a socket
    // already retired gets no acknowledgement.
    const bool ours = m_client.FindSocket(socket) >= 0 || (m_host && FindPeerBySocket(socket) >= 0);
    if (ours) SendRawRecord(socket, MakeAckRecord());
}

// The copy carries the queued mark, so the receiver orders it through its ring. It goes on the
// state's current channel, which then moves on. With markBusy the channel is held busy from the
// send time until its acknowledgement frees it; without it, the channel stays free.
bool CNetSession::SendQueued(CChannelState& state, const NetRecordBytes& record, bool markBusy) {
    NetRecordBytes queued = record;
    queued[0] = kNetQueuedMark;
    const int channel = state.currentChannel;
    if (!IsValidChannel(channel)) return false;
    if (!SendRawRecord(state.sockets[channel], queued)) return false;
    if (markBusy) state.MarkBusy(channel, NowMs());
    state.AdvanceChannel();
    return true;
}

bool CNetSession::SendRecordToHost(const std::string& text, bool markBusy) {
    NetRecordBytes record;
    if (!FrameText(text, record) || !WaitClientChannelFree()) return false;
    return SendQueued(m_client, record, markBusy);
}

// The record keeps the mark the framing gave it, and the current channel does not move on. It is
// still marked busy, so the next send on that channel waits.
bool CNetSession::SendDirectToHost(const std::string& text) {
    NetRecordBytes record;
    if (!FrameText(text, record) || !WaitClientChannelFree()) return false;
    const int channel = m_client.currentChannel;
    if (!SendRawRecord(m_client.sockets[channel], record)) return false;
    m_client.MarkBusy(channel, NowMs());
    return true;
}

bool CNetSession::SendDirectToHostOn(int channel, const std::string& text) {
    NetRecordBytes record;
    if (!IsValidChannel(channel) || !FrameText(text, record)) return false;
    // The condition returns -1 to give up (no socket on that channel), 0 to keep waiting and 1
    // once the channel is free.
    const bool free = WaitUntil([&] {
        if (!m_client.HasSocket(channel)) return -1;
        return m_client.freeFlags[channel] == 1 ? 1 : 0;
    });
    if (!free || !SendRawRecord(m_client.sockets[channel], record)) return false;
    m_client.MarkBusy(channel, NowMs());
    return true;
}

bool CNetSession::SendToPlayer(int playerNumber, const std::string& text, bool markBusy) {
    NetRecordBytes record;
    if (!FrameText(text, record)) return false;
    // Barred players and peers missing a socket are refused before the wait, so no time is spent
    // waiting on them.
    if (IsBarred(playerNumber)) return false;
    int index = FindPeer(playerNumber);
    if (index < 0 || !m_peers[index].channels.HasAllSockets()) return false;
    if (!WaitPlayerChannelFree(playerNumber)) return false;
    // The wait dispatched messages: the participant may be gone.
    index = FindPeer(playerNumber);
    if (index < 0) return false;
    return SendQueued(m_peers[index].channels, record, markBusy);
}

// This always goes on channel 0, which does not move on and is marked busy afterwards.
bool CNetSession::SendDirectToPlayer(int playerNumber, const std::string& text) {
    NetRecordBytes record;
    if (!FrameText(text, record)) return false;
    if (IsBarred(playerNumber)) return false;
    const bool free = WaitUntil([&] {
        const int index = FindPeer(playerNumber);
        if (index < 0 || !m_peers[index].channels.HasSocket(0)) return -1;
        return m_peers[index].channels.freeFlags[0] == 1 ? 1 : 0;
    });
    if (!free) return false;
    const int index = FindPeer(playerNumber);
    if (!SendRawRecord(m_peers[index].channels.sockets[0], record)) return false;
    // The send may have reported a failure that removed the peer, so he is looked up once more
    // before marking.
    const int again = FindPeer(playerNumber);
    if (again >= 0) m_peers[again].channels.MarkBusy(0, NowMs());
    return true;
}

void CNetSession::BroadcastRecord(const std::string& text, bool markBusy, bool includeLocal) {
    // The table may change while sending.
    std::vector<int> players;
    for (const CNetworkData& peer : m_peers) players.push_back(peer.playerNumber);
    for (int player : players) {
        const int index = FindPeer(player);
        if (index < 0) continue;
        // With includeLocal false, local peers are skipped. A player gone by his turn is skipped
        // as well.
        if (m_peers[index].localFlag && !includeLocal) continue;
        SendToPlayer(player, text, markBusy);
    }
}

void CNetSession::BroadcastHostLine(const std::string& text) {
    NetRecordBytes record;
    if (!m_host || !CNetSessionRecords::BuildChatShow(-1, text, record)) return;
    BroadcastRecord(CNetLobbyRecords::Text(record), true, false);
}

// A negative player means every non-local peer; any other value means that peer alone, with the
// channel marked busy.
void CNetSession::SendRecord(int player, const std::string& record) {
    if (player < 0)
        SendToAll(record);
    else
        SendToPlayer(player, record, true);
}

bool CNetSession::SendToPlayer(int player, const std::string& record) {
    return SendToPlayer(player, record, true);
}

bool CNetSession::SendToAll(const std::string& record) {
    NetRecordBytes framed;
    // Framing here only catches an oversized text before anything is sent. The result is true even
    // if no peer got the record.
    if (!FrameText(record, framed)) return false;
    BroadcastRecord(record, true, false);
    return true;
}

bool CNetSession::IsBarred(int playerNumber) const {
    // A refused participant has had his last record: his refusal.
    return IsRefused(playerNumber) || (m_sendRefused && m_sendRefused(playerNumber));
}

// ---- waits

bool CNetSession::WaitUntil(const std::function<int()>& condition) {
    // If m_generation changes during the wait, the wait ends false, as it does when the session
    // closes or closing is requested.
    const unsigned generation = m_generation;
    auto ended = [&] {
        return generation != m_generation || !IsOpen() || m_frame.IsCloseRequested();
    };
    // Each round checks the condition before and after CheckAckTimeouts, which may free or drop
    // channels. It then dispatches for at most kWaitStepMs, or less once the condition decides. A
    // positive state gives true and a negative one gives false.
    for (;;) {
        int state = condition();
        if (state != 0) return state > 0;
        if (ended()) return false;
        CheckAckTimeouts();
        state = condition();
        if (state != 0) return state > 0;
        if (ended()) return false;
        // One real step on the loop, whatever the wait-time setting.
        CMessageLoop::WaitDispatching(kWaitStepMs, [&] { return condition() != 0 || ended(); });
    }
}

bool CNetSession::WaitPlayerChannelFree(int playerNumber) {
    return WaitUntil([&] {
        const int index = FindPeer(playerNumber);
        // A peer that is gone or refused, or whose current channel has no socket, ends the wait
        // false instead of blocking.
        if (index < 0 || IsRefused(playerNumber)) return -1;
        const CChannelState& state = m_peers[index].channels;
        if (!state.HasSocket(state.currentChannel)) return -1;
        return state.freeFlags[state.currentChannel] == 1 ? 1 : 0;
    });
}

bool CNetSession::WaitClientChannelFree() {
    return WaitUntil([&] {
        if (!m_client.HasSocket(m_client.currentChannel)) return -1;
        return m_client.freeFlags[m_client.currentChannel] == 1 ? 1 : 0;
    });
}

bool CNetSession::WaitChannelsFree() {
    // This is true once every peer not refused has all its channels free; with no peers it is true
    // at once. A missing socket does not end this wait.
    return WaitUntil([&] {
        for (const CNetworkData& peer : m_peers) {
            // His refusal is never acknowledged; nothing more goes to him.
            if (IsRefused(peer.playerNumber)) continue;
            if (std::any_of(peer.channels.freeFlags.begin(), peer.channels.freeFlags.end(),
                            [](int flag) { return flag != 1; })) {
                return 0;
            }
        }
        return 1;
    });
}
