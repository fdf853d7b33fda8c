#include "RelayPeer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "HostileFrames.h"
#include "fakes/AwaitDispatching.h"
#include "model/NetAckRecord.h"
#include "model/NetRecordReader.h"
#include "network/NetRecordKinds.h"
#include "platform/net/QueuedSocket.h"
#include "platform/ui/MessageLoop.h"

namespace {

constexpr int kTurnClass = 500;
constexpr int kSessionClass = 0;
constexpr int kPhaseGroup = 30;
constexpr int kGameLimitMs = 150000;
// The longest the client may take no record while records wait for it: a
// run of thousands takes longer on a slow machine, but none of them this
// long while the programs work (the host drops a client that leaves its
// record unacknowledged half as long).
constexpr int kStallLimitMs = 60000;
// How often the progress is noted, at most: a reader of the log can tell a
// slow run from a stuck one.
constexpr int kProgressNoteMs = 10000;
constexpr int kBreakLimitMs = 30000;
// Hostile records go out while no more than this many records wait for
// the client: the host's own keep flowing between them.
constexpr int kInjectWhileWaiting = 12;
constexpr int kWatchReport = 500;
// The longest nothing may pass while a game is watched: a host computes a
// month, and a client reads a state, in far less.
constexpr int kWatchQuietMs = 300000;

bool IsAck(const NetRecordBytes& record) {
    int recordClass = 0, group = 0, code = 0;
    return CNetRecordReader::ReadKind(record, recordClass, group, code) &&
           IsAckKind(recordClass, group, code);
}

bool IsAcknowledged(const NetRecordBytes& record) {
    int recordClass = 0, group = 0, code = 0;
    return CNetRecordReader::ReadKind(record, recordClass, group, code) &&
           CNetRecordKinds::IsAcknowledged(recordClass, group, code);
}

bool IsKind(const NetRecordBytes& record, int kindClass, int kindGroup, int kindCode) {
    int recordClass = 0, group = 0, code = 0;
    return CNetRecordReader::ReadKind(record, recordClass, group, code) &&
           recordClass == kindClass && group == kindGroup && code == kindCode;
}

std::string Bytes(const NetRecordBytes& record) {
    return std::string(record.data(), record.size());
}

}  // namespace

class CRelayPeer::CRelaySocket : public CQueuedSocket {
public:
    CRelaySocket(CRelayPeer& relay, bool toHost, int channel)
        : m_relay(relay), m_toHost(toHost), m_channel(channel) {}
    bool connected = false;
    bool closed = false;

protected:
    void OnConnect(int error) override {
        connected = error == 0;
        if (connected) m_relay.OnConnected(m_toHost, m_channel);
    }
    void OnReceive(int) override {
        char buffer[4096];
        const int count = Receive(buffer, sizeof buffer);
        if (count > 0) m_relay.OnBytes(m_toHost, m_channel, buffer, count);
    }
    void OnSend(int) override { Flush(); }
    void OnClose(int) override {
        closed = true;
        m_relay.OnClosed(m_toHost, m_channel);
    }

private:
    CRelayPeer& m_relay;
    bool m_toHost;
    int m_channel;
};

class CRelayPeer::CListener : public CAsyncSocket {
public:
    CListener(CRelayPeer& relay, int channel) : m_relay(relay), m_channel(channel) {}

protected:
    void OnAccept(int) override { m_relay.OnAccept(m_channel); }

private:
    CRelayPeer& m_relay;
    int m_channel;
};

CRelayPeer::CRelayPeer(int listenBase, int targetBase)
    : m_listenBase(listenBase), m_targetBase(targetBase) {
    m_awaited.fill(kNothing);
}

CRelayPeer::~CRelayPeer() = default;

// ---------------------------------------------------------------- connections

void CRelayPeer::OnAccept(int channel) {
    auto client = std::make_unique<CRelaySocket>(*this, false, channel);
    if (!m_listeners[channel]->Accept(*client)) return;
    // One client: a second connection on a channel is not taken.
    if (m_client[channel]) return;
    client->connected = true;
    auto host = std::make_unique<CRelaySocket>(*this, true, channel);
    if (!host->Create()) return;
    const UINT port = static_cast<UINT>(m_targetBase + 1 + channel);
    if (!host->Connect("127.0.0.1", port) && CAsyncSocket::GetLastError() != WSAEWOULDBLOCK) return;
    m_client[channel] = std::move(client);
    m_host[channel] = std::move(host);
}

void CRelayPeer::OnConnected(bool toHost, int channel) {
    if (!toHost) return;
    // What the client sent before the host's side was up.
    std::string waiting;
    waiting.swap(m_unsentToHost[channel]);
    if (!waiting.empty()) Send(true, channel, waiting);
}

void CRelayPeer::OnClosed(bool fromHost, int channel) {
    // A connection that ends on one side ends on the other.
    auto& other = fromHost ? m_client[channel] : m_host[channel];
    if (other) other->Close();
    if (!fromHost) m_clientClosed = true;
}

bool CRelayPeer::ClientGone() const {
    return m_clientClosed;
}

void CRelayPeer::Send(bool toHost, int channel, const std::string& bytes) {
    CRelaySocket* socket = (toHost ? m_host : m_client)[channel].get();
    if (!socket || socket->closed) return;
    if (toHost && !socket->connected) {
        m_unsentToHost[channel] += bytes;
        return;
    }
    socket->QueueBytes(bytes.data(), static_cast<int>(bytes.size()));
}

// ---------------------------------------------------------------- records

void CRelayPeer::OnBytes(bool fromHost, int channel, const char* data, int length) {
    std::string& partial = (fromHost ? m_hostPartial : m_clientPartial)[channel];
    partial.append(data, static_cast<size_t>(length));
    while (partial.size() >= static_cast<size_t>(kNetRecordSize)) {
        NetRecordBytes record;
        std::copy_n(partial.begin(), kNetRecordSize, record.begin());
        partial.erase(0, kNetRecordSize);
        if (fromHost)
            FromHost(channel, record);
        else
            FromClient(channel, record);
    }
    Pump();
}

void CRelayPeer::FromHost(int channel, const NetRecordBytes& record) {
    // An acknowledgement of the client's record, and a record sent at once,
    // stay on their channel.
    if (IsAck(record)) return Send(false, channel, Bytes(record));
    if (record[0] != kNetQueuedMark) {
        CheckHostRecord(record);
        m_toClient[channel].push_back({Bytes(record), IsAcknowledged(record) ? channel : kNoAck});
        return;
    }
    m_hostQueued[channel].push_back(record);
    DrainHostOrder();
}

void CRelayPeer::DrainHostOrder() {
    while (!m_hostQueued[m_hostReadIndex].empty()) {
        const NetRecordBytes record = m_hostQueued[m_hostReadIndex].front();
        m_hostQueued[m_hostReadIndex].pop_front();
        const int from = m_hostReadIndex;
        m_hostReadIndex = (m_hostReadIndex + 1) % kChannelCount;
        CheckHostRecord(record);
        if (IsKind(record, kTurnClass, 0, 0)) m_gameRuns = m_inputOpen = true;
        if (IsKind(record, kSessionClass, kPhaseGroup, 0)) m_inputOpen = false;
        Sequence(Bytes(record), IsAcknowledged(record) ? from : kNoAck);
    }
}

// A queued record takes the next channel of the order the client sees.
void CRelayPeer::Sequence(const std::string& bytes, int ackTo) {
    m_toClient[m_sequenceChannel].push_back({bytes, ackTo});
    m_sequenceChannel = (m_sequenceChannel + 1) % kChannelCount;
}

void CRelayPeer::FromClient(int channel, const NetRecordBytes& record) {
    if (!IsAck(record)) return Send(true, channel, Bytes(record));
    NoteTaken();
    const int awaited = m_awaited[channel];
    m_awaited[channel] = kNothing;
    // Acknowledgements of added records end here.
    if (awaited >= 0) Send(true, awaited, Bytes(record));
}

// Each channel carries its next record once the one before is taken.
void CRelayPeer::Pump() {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        auto& queue = m_toClient[channel];
        while (m_awaited[channel] == kNothing && !queue.empty()) {
            const SOutgoing next = queue.front();
            queue.pop_front();
            Send(false, channel, next.bytes);
            if (next.ackTo != kNoAck) m_awaited[channel] = next.ackTo;
        }
    }
}

void CRelayPeer::NoteTaken() {
    ++m_taken;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastNote < std::chrono::milliseconds(kProgressNoteMs)) return;
    m_lastNote = now;
    std::fprintf(stderr, "relay: records the client took: %d\n", m_taken);
}

bool CRelayPeer::WhileClientTakes(const std::function<bool()>& done) {
    return AwaitProgressDispatching(
        done, [this] { return m_taken; }, kStallLimitMs);
}

bool CRelayPeer::Idle() const {
    for (int channel = 0; channel < kChannelCount; ++channel)
        if (m_awaited[channel] != kNothing || !m_toClient[channel].empty()) return false;
    return true;
}

// ---------------------------------------------------------------- hostile records

bool CRelayPeer::Inject(CHostileFrames& generator, int& injected, int frames) {
    size_t waiting = 0;
    for (const auto& queue : m_toClient) waiting += queue.size();
    bool any = false;
    while (injected + 1 < frames && waiting < static_cast<size_t>(kInjectWhileWaiting)) {
        SHostileFrame frame = generator.Next();
        if (!m_inputOpen && CHostileFrames::IsAnswered(frame)) continue;
        frame.bytes[0] = kNetQueuedMark;
        Sequence(frame.bytes, kInjected);
        if (frame.reported) ++m_reported;
        ++injected;
        ++waiting;
        any = true;
    }
    if (any) Pump();
    return injected + 1 >= frames;
}

// Sent on the channel whose turn it is, once the client has taken every
// record before: the stream breaks there.
void CRelayPeer::Break(CHostileFrames& generator) {
    for (const auto& [channel, bytes] :
         CHostileFrames::BreakingSends(generator.StreamBreak(false), m_sequenceChannel))
        Send(false, channel, bytes);
}

bool CRelayPeer::OpenListeners() {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        m_listeners[channel] = std::make_unique<CListener>(*this, channel);
        if (!m_listeners[channel]->Create(static_cast<UINT>(m_listenBase + 1 + channel)) ||
            !m_listeners[channel]->Listen()) {
            std::fprintf(stderr, "relay: port %d does not open\n", m_listenBase + 1 + channel);
            return false;
        }
    }
    std::fprintf(stderr, "relay listening\n");
    return true;
}

void CRelayPeer::CheckHostRecord(const NetRecordBytes& record) {
    if (!m_watching) return;
    const std::string deviation = CWireLayout::Deviation(record, m_layoutState);
    ++m_checked;
    if (!deviation.empty()) {
        ++m_deviations;
        std::fprintf(stderr, "wire deviation: %s\n", deviation.c_str());
    }
    if (m_checked % kWatchReport == 0)
        std::fprintf(stderr, "wire checked %d records, %d deviations\n", m_checked, m_deviations);
}

int CRelayPeer::Watch() {
    m_watching = true;
    if (!OpenListeners()) return 1;
    const bool left = AwaitProgressDispatching(
        [this] { return m_clientClosed; }, [this] { return m_checked + m_taken; }, kWatchQuietMs);
    if (!left) std::fprintf(stderr, "wire watch: nothing passed for %d s\n", kWatchQuietMs / 1000);
    std::fprintf(stderr, "wire checked %d records, %d deviations\n", m_checked, m_deviations);
    if (!left) return 2;
    return m_deviations == 0 ? 0 : 1;
}

int CRelayPeer::Run(int frames, CHostileFrames& generator) {
    if (!OpenListeners()) return 1;
    if (!CMessageLoop::WaitDispatching(kGameLimitMs,
                                       [&] { return m_gameRuns || m_clientClosed; }) ||
        m_clientClosed) {
        std::fprintf(stderr, "relay: the game never ran\n");
        return 2;
    }
    std::fprintf(stderr, "relay: the game runs\n");
    int injected = 0;
    // Every frame, and every record before the breaking one, as long as
    // the client takes them.
    const bool taking =
        WhileClientTakes([&] { return m_clientClosed || Inject(generator, injected, frames); }) &&
        WhileClientTakes([&] { return m_clientClosed || Idle(); });
    bool broken = false;
    if (!taking) {
        std::fprintf(stderr, "relay: no progress, the client took no record for %d s\n",
                     kStallLimitMs / 1000);
    } else if (m_clientClosed) {
        std::fprintf(stderr, "relay: the client's stream closed before the breaking frame\n");
    } else if (frames > 0) {
        Break(generator);
        ++injected;
        broken = CMessageLoop::WaitDispatching(kBreakLimitMs, [&] { return ClientGone(); });
    }
    std::fprintf(stderr, "relay injected %d frames, %d to be reported; the client's stream %s\n",
                 injected, m_reported, broken ? "broke" : "held");
    return broken && injected == frames ? 0 : 2;
}
