/*
 * Runs the session's sockets, peer table, timers and deferred work. OpenNetwork has a host listen
 * on one port per channel, then connects this program's own channels to the host address.
 * CloseNetwork bumps the generation, lets a host's participants' queued bytes go out, clears every
 * table and stops the timers. Each channel socket is owned by m_sockets; RetireSocket closes it
 * and parks it in m_retired, which is emptied only when no socket notification is in progress, so
 * a handler further up the stack still holds a live object. The acknowledgement timer runs
 * CheckAckTimeouts and CheckRefused every 250 ms.
 */
#include "network/NetSession.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "model/NetPorts.h"
#include "model/NetRecordBuilder.h"
#include "network/NetFrameService.h"
#include "network/NetSessionWnd.h"
#include "network/VClientSocket.h"
#include "network/VSocket.h"
#include "platform/core/Clock.h"
#include "platform/core/TextFormat.h"
#include "platform/ui/MessageLoop.h"

namespace {

// Timer ids that OnTimer tells apart; both timers run on the session's window.
constexpr unsigned kConnectTimer = 100;
constexpr unsigned kAckCheckTimer = 110;
// How often busy channels are checked against the acknowledgement time-out.
constexpr int64_t kAckCheckPeriodMs = 250;
constexpr int kListenBacklog = 5;
constexpr int kListenBufferSize = 525;
constexpr int kChannelBufferSize = 546;
// The shortest real time a time-out may shrink to under the time scale.
constexpr int64_t kTimeoutFloorMs = 5000;

// MERCAVO_TIMEOUT_FLOOR_MS (tests) lengthens the floor: on a loaded machine
// a player's input takes longer than five seconds.
int64_t TimeoutFloorMs() {
    // Read once, on the first call. An absent, unreadable or smaller value keeps 5000 ms: "8000"
    // gives 8000, "3000" gives 5000.
    static const int64_t floor = [] {
        const char* text = std::getenv("MERCAVO_TIMEOUT_FLOOR_MS");
        const long long value = text ? std::atoll(text) : 0;
        return value > kTimeoutFloorMs ? static_cast<int64_t>(value) : kTimeoutFloorMs;
    }();
    return floor;
}

}  // namespace

// Without a caller's table, the reference binds to m_ownPeers, which is declared before it and so
// is already built. The window is given the session itself, for its timers and posted messages.
CNetSession::CNetSession(INetFrameService& frame, std::vector<CNetworkData>* peers)
    : m_frame(frame), m_peers(peers ? *peers : m_ownPeers), m_wnd(std::make_unique<CNetSessionWnd>(*this)) {}

// Sockets still owned here are freed without the graceful close that CloseNetwork gives them.
CNetSession::~CNetSession() {
    if (m_wnd && m_wnd->IsWindow()) m_wnd->DestroyWindow();
    m_listeners.clear();
    m_retired.clear();
    m_sockets.clear();
}

int CNetSession::PortBase() {
    return NetPortBase();
}

int64_t CNetSession::ScaledTimeout(int64_t ms) {
    // The floor never exceeds ms itself. With ms 12000, a scaled value of 0 gives 5000 and a
    // scaled value of 24000 gives 24000; with ms 3000 and a scaled value of 0, the result is 3000.
    return std::max(CClock::Scale(ms), std::min(ms, TimeoutFloorMs()));
}

int64_t CNetSession::AckTimeout() {
    // However the clock is scaled, the acknowledgement time-out never drops below 30 s of real
    // time.
    return std::max(CClock::Scale(kAckTimeoutMs), int64_t{kAckTimeoutFloorMs});
}

int64_t CNetSession::NowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void CNetSession::SetClassHandler(int recordClass, RecordHandler handler) {
    m_handlers[recordClass] = std::move(handler);
}

void CNetSession::Log(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    // A session that is ending says nothing more: the window's next lines
    // belong to the next session.
    if (!m_closingBox) m_frame.AddLogLine(line);
}

void CNetSession::ReportSendError(const std::string& what) {
    Log("]Send error:" + what);
}

void CNetSession::StartTimer(unsigned id, int64_t realMs) {
    // Without a live window no timer starts, and nothing reports that.
    if (m_wnd && m_wnd->IsWindow()) CMessageLoop::SetTimer(m_wnd.get(), id, realMs);
}

void CNetSession::KillConnectTimer() {
    if (m_wnd) m_wnd->KillTimer(kConnectTimer);
}

void CNetSession::StopTimeouts() {
    KillConnectTimer();
    if (m_wnd) m_wnd->KillTimer(kAckCheckTimer);
}

void CNetSession::OnTimer(unsigned id) {
    if (id == kAckCheckTimer) {
        CheckAckTimeouts();
        CheckRefused();
        return;
    }
    // The connection timer fires only if it was not killed first; the client's session then ends
    // with the time-out box and returns to the set-up page.
    if (id != kConnectTimer) return;
    EndClientSession(kTimedOutText, EClientEnd::SetUp);
}

// ---- opening and closing

bool CNetSession::SetOptions(CAsyncSocket& socket, int bufferSize) {
    // Returns true whatever the options did, so opening fails only on Create, Listen or Connect.
    const int one = 1;
    socket.SetSockOpt(SO_RCVBUF, &bufferSize, sizeof bufferSize);
    socket.SetSockOpt(SO_SNDBUF, &bufferSize, sizeof bufferSize);
    socket.SetSockOpt(SO_DONTROUTE, &one, sizeof one);
    socket.SetSockOpt(SO_DEBUG, &one, sizeof one);
    // Read back as the game always did; the system raises small buffers to
    // its own minimum, and nothing uses the values.
    int value = 0;
    int length = sizeof value;
    socket.GetSockOpt(SO_RCVBUF, &value, &length);
    length = sizeof value;
    socket.GetSockOpt(SO_SNDBUF, &value, &length);
    length = sizeof value;
    socket.GetSockOpt(SO_OOBINLINE, &value, &length);
    return true;
}

bool CNetSession::OpenNetwork() {
    // This session's end has its steps still to come.
    m_endStepsClaimed = false;
    // With the default base of 1112, the listeners take ports 1113 upwards, one per channel, which
    // are the ports ConnectChannels dials. The host then connects its own channels to them like
    // any participant.
    if (m_host) {
        // Listeners from an earlier opening are dropped before new ones bind the same ports.
        m_listeners.clear();
        for (int i = 0; i < kChannelCount; ++i) {
            auto listener = std::make_unique<CVSocket>(i, Events());
            const bool listening = listener->Create(static_cast<UINT>(PortBase() + 1 + i),
                                                    SOCK_STREAM, FD_ALL_EVENTS) &&
                                   SetOptions(*listener, kListenBufferSize) &&
                                   listener->Listen(kListenBacklog);
            if (!listening) {
                // FailOpening clears the listeners made so far.
                FailOpening();
                return false;
            }
            m_listeners.push_back(std::move(listener));
        }
    }
    if (ConnectChannels()) return true;
    FailOpening();
    return false;
}

void CNetSession::FailOpening() {
    m_listeners.clear();
    m_frame.ShowMessageBox("Connection error");
    if (m_host)
        m_frame.CloseProgram(false);
    else
        m_frame.PostNetworkFailure();
}

std::unique_ptr<CVClientSocket> CNetSession::MakeSocket(int channel) {
    // Tests supply a socket that does its own sending.
    if (m_socketMaker) return m_socketMaker(channel, Events());
    return std::make_unique<CVClientSocket>(channel, Events());
}

bool CNetSession::ConnectChannels() {
    for (int i = 0; i < kChannelCount; ++i) {
        std::unique_ptr<CVClientSocket> socket = MakeSocket(i);
        bool started = socket->Create(0, SOCK_STREAM, FD_ALL_EVENTS) &&
                       SetOptions(*socket, kChannelBufferSize);
        // A non-blocking connect reports would-block while it is still under way; that counts as
        // started, and completion arrives later through the socket events.
        if (started &&
            !socket->Connect(m_hostAddress.c_str(), static_cast<UINT>(PortBase() + 1 + i))) {
            started = CAsyncSocket::GetLastError() == WSAEWOULDBLOCK;
        }
        if (!started) {
            // Channels already made are retired; the failing socket itself is freed with its
            // unique_ptr on return.
            ForgetSocketsOf(m_client);
            return false;
        }
        m_client.sockets[i] = socket.get();
        m_sockets[socket.get()] = std::move(socket);
    }
    // Only a client runs the connection time-out. Every channel starts with free flag 0 (not
    // free), and the acknowledgement checks begin.
    if (!m_host) StartTimer(kConnectTimer, ScaledTimeout(kConnectTimeoutMs));
    m_client.freeFlags.fill(0);
    m_client.currentChannel = 0;
    StartTimer(kAckCheckTimer, kAckCheckPeriodMs);
    return true;
}

void CNetSession::CloseNetwork() {
    // Bumping the generation ends waits begun before it and drops deferred tasks queued before it.
    // Setting m_lastAckCheck to 0 makes the first check after reopening see no stall.
    ++m_generation;
    m_lastAckCheck = 0;
    if (m_host) {
        // One bound for every participant's queued bytes together.
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(kGracefulCloseMs);
        for (CNetworkData& peer : m_peers) {
            for (CVClientSocket*& socket : peer.channels.sockets) {
                CloseSocketGracefully(socket, deadline);
                socket = nullptr;
            }
        }
    }
    // When the table belongs to the caller, it is emptied too.
    m_peers.clear();
    m_refused.clear();
    m_losses.clear();
    m_hostAddress.clear();
    m_ownPlayer = -1;
    for (auto& listener : m_listeners) listener->Close();
    m_listeners.clear();
    ForgetSocketsOf(m_client);
    m_client.ResetTraffic();
    m_client.freeFlags.fill(0);
    // Sockets of no participant (refused ones on their way out).
    std::vector<CVClientSocket*> rest;
    // Keys are copied first because RetireSocket erases from m_sockets.
    for (auto& entry : m_sockets) rest.push_back(entry.first);
    for (CVClientSocket* socket : rest) RetireSocket(socket);
    StopTimeouts();
}

void CNetSession::CloseSocketGracefully(CVClientSocket* socket,
                                        std::chrono::steady_clock::time_point deadline) {
    // A null socket, or one already retired, is skipped.
    if (!socket || !m_sockets.count(socket)) return;
    // What is still queued goes out before the shutdown, which would drop it.
    socket->FlushBefore(deadline);
    socket->ShutDown(CAsyncSocket::sends);
    // What is pending is read and dropped; a would-block ends the reading.
    char block[kNetRecordSize];
    // Receive returns 0 once the peer has closed and a negative value on would-block or error;
    // either ends the loop.
    while (socket->Receive(block, sizeof block) > 0) {
    }
    socket->ShutDown(CAsyncSocket::both);
    RetireSocket(socket);
}

void CNetSession::RetireSocket(CVClientSocket* socket) {
    auto it = m_sockets.find(socket);
    // Retiring twice does nothing, which lets ForgetSocketsOf pass over slots that are already
    // gone.
    if (it == m_sockets.end()) return;
    socket->Close();
    m_retired.push_back(std::move(it->second));
    m_sockets.erase(it);
    // Outside any notification the socket is freed at once.
    if (m_eventDepth == 0) m_retired.clear();
}

void CNetSession::ForgetSocketsOf(CChannelState& state) {
    for (CVClientSocket*& socket : state.sockets) {
        RetireSocket(socket);
        socket = nullptr;
    }
}

void CNetSession::LeaveEvent() {
    // Paired with CEventScope's constructor.
    if (--m_eventDepth == 0) m_retired.clear();
}

// ---- the peer table

int CNetSession::FindPeer(int playerNumber) const {
    // Indices shift when an entry is erased, so callers find the entry again after any removal.
    for (size_t i = 0; i < m_peers.size(); ++i) {
        if (m_peers[i].playerNumber == playerNumber) return static_cast<int>(i);
    }
    return -1;
}

int CNetSession::FindPeerBySocket(const CVClientSocket* socket, int* channel) const {
    if (!socket) return -1;
    for (size_t i = 0; i < m_peers.size(); ++i) {
        const int found = m_peers[i].channels.FindSocket(socket);
        if (found >= 0) {
            if (channel) *channel = found;
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CNetSession::AddNetPlayer(const CNetworkData& peer) {
    // A number already present returns its index, and the given record is dropped unchanged.
    const int found = FindPeer(peer.playerNumber);
    if (found >= 0) return found;
    m_peers.push_back(peer);
    return static_cast<int>(m_peers.size()) - 1;
}

void CNetSession::RemoveNetPlayer(int playerNumber, bool deleteSockets) {
    const int index = FindPeer(playerNumber);
    if (index < 0) return;
    // Without deleteSockets the sockets stay in m_sockets, for a socket that moves on to another
    // participant.
    if (deleteSockets) ForgetSocketsOf(m_peers[index].channels);
    m_peers.erase(m_peers.begin() + index);
}

bool CNetSession::CreditOwnStall(int64_t now, int64_t limit) {
    // For example, with limit 30000, now 100000 and a last check at 95000, the gap is 5000. A
    // channel busy since 60000 moves to max(65000, 71000) = 71000 and expires one second later;
    // one busy since 90000 moves to 95000. The first check after opening sees a gap of 0.
    const int64_t gap = m_lastAckCheck == 0 ? 0 : now - m_lastAckCheck;
    m_lastAckCheck = now;
    if (gap <= kOwnStallMs) return false;
    // The busy time restarts where it stood before the stall, but never
    // closer to the limit than the grace.
    auto credit = [&](CChannelState& state) {
        for (int64_t& since : state.busySince) {
            if (since != 0) since = std::max(since + gap, now - limit + kAfterStallGraceMs);
        }
    };
    credit(m_client);
    for (CNetworkData& peer : m_peers) credit(peer.channels);
    return true;
}

void CNetSession::CheckAckTimeouts() {
    // The box that ends this session is open: it waits for nothing more.
    if (m_closingBox) return;
    const int64_t limit = AckTimeout();
    const int64_t now = NowMs();
    // What came in while this program did not look is read before any peer
    // counts as silent.
    if (CreditOwnStall(now, limit)) return;
    auto expired = [&](const CChannelState& state) {
        // Only the first expired channel is reported.
        for (int channel = 0; channel < kChannelCount; ++channel) {
            if (state.sockets[channel] && state.freeFlags[channel] == 0 &&
                state.busySince[channel] != 0 && now - state.busySince[channel] >= limit) {
                return channel;
            }
        }
        return -1;
    };
    if (!m_host) {
        const int channel = expired(m_client);
        // A client that has already closed (no host address) loses nothing more.
        if (channel >= 0 && IsOpen()) {
            Log(FormatText("]No acknowledgement from the server on channel %d.", channel));
            LoseServer();
        }
        return;
    }
    std::vector<int> players;
    // Player numbers are copied first: DropPeer can erase entries, so each one is found again by
    // number.
    for (const CNetworkData& peer : m_peers) players.push_back(peer.playerNumber);
    for (int player : players) {
        const int index = FindPeer(player);
        if (index < 0) continue;
        const int channel = expired(m_peers[index].channels);
        if (channel < 0) continue;
        DropPeer(m_peers[index].channels.sockets[channel], channel,
                 FormatText("]No acknowledgement from player %d on channel %d.", player, channel));
    }
}

// ---- refused participants

void CNetSession::RefusePeer(int playerNumber) {
    // Unknown players are ignored; refusing again restarts the 2 s from now.
    if (FindPeer(playerNumber) < 0) return;
    // Sending stops on the next check, after the acknowledgement of the
    // record being handled has gone out too.
    m_refused[playerNumber] = NowMs() + kRefusalLingerMs;
}

void CNetSession::CheckRefused() {
    const int64_t now = NowMs();
    std::vector<int> gone;
    for (const auto& [player, deadline] : m_refused) {
        const int index = FindPeer(player);
        // A refused participant goes once he is out of the table or his time has run out.
        if (index < 0 || now >= deadline) {
            gone.push_back(player);
            continue;
        }
        // The refusal is written once nothing waits in the sockets' queues.
        for (CVClientSocket* socket : m_peers[index].channels.sockets) {
            // This is tried again on every check until his queues are empty.
            if (socket && socket->PendingBytes() == 0) socket->ShutDown(CAsyncSocket::sends);
        }
    }
    // Erased after the loop, because erasing inside it would break the iteration over m_refused.
    for (int player : gone) {
        m_refused.erase(player);
        // He goes as any other participant goes: the frame's lists follow.
        const int index = FindPeer(player);
        if (index >= 0) RemovePeerAt(index, true);
    }
}

void CNetSession::DropConnection(CVClientSocket* socket, const std::string& reason) {
    Log(reason);
    int channel = -1;
    const int index = FindPeerBySocket(socket, &channel);
    // A socket of no participant is only logged and retired. A participant stays in the table with
    // an empty channel unless nothing of it is connected and it is still connecting.
    if (index >= 0) {
        m_peers[index].channels.sockets[channel] = nullptr;
        m_peers[index].channels.freeFlags[channel] = 0;
        const bool connected = std::any_of(m_peers[index].channels.sockets.begin(),
                                           m_peers[index].channels.sockets.end(),
                                           [](CVClientSocket* s) { return s != nullptr; });
        if (!connected && m_peers[index].state == CNetworkData::kConnecting)
            m_peers.erase(m_peers.begin() + index);
    }
    RetireSocket(socket);
}

bool CNetSession::MoveChannelSocket(int targetPlayer, int sourcePlayer, int channel) {
    if (!IsValidChannel(channel)) return false;
    const int source = FindPeer(sourcePlayer);
    const int target = FindPeer(targetPlayer);
    if (source < 0 || target < 0) return false;
    // For example, a connection admitted under a temporary record on channel 3 moves into player
    // 2's record; the temporary record goes if that was its only socket.
    CVClientSocket* socket = m_peers[source].channels.sockets[channel];
    if (!socket) return false;
    m_peers[source].channels.sockets[channel] = nullptr;
    if (source != target) {
        const bool rest = std::any_of(m_peers[source].channels.sockets.begin(),
                                      m_peers[source].channels.sockets.end(),
                                      [](CVClientSocket* s) { return s != nullptr; });
        // A temporary record holds only the socket that moves.
        if (!rest) RemoveNetPlayer(sourcePlayer, false);
    }
    // Found again, because removing the source can shift the target's index.
    const int now = FindPeer(targetPlayer);
    CChannelState& state = m_peers[now].channels;
    // A socket the target had on that channel (a stale one) is closed.
    if (state.sockets[channel] && state.sockets[channel] != socket) RetireSocket(state.sockets[channel]);
    state.sockets[channel] = socket;
    // The moved channel counts as free at once.
    state.freeFlags[channel] = 1;
    return true;
}

// ---- deferred work

void CNetSession::Defer(std::function<void()> task) {
    // The task carries the current generation. Without a live window no message is posted, and the
    // task waits for a later RunDeferred.
    m_deferred.emplace_back(m_generation, std::move(task));
    if (m_wnd && m_wnd->IsWindow()) m_wnd->PostMessage(CNetSessionWnd::kDeferredMessage, 0, 0);
}

void CNetSession::RunDeferred() {
    // The queue is taken out first, so tasks that defer more work add to a fresh queue that a
    // later message runs. Tasks from an older generation are dropped.
    auto tasks = std::move(m_deferred);
    m_deferred.clear();
    for (auto& [generation, task] : tasks) {
        if (generation == m_generation) task();
    }
}
