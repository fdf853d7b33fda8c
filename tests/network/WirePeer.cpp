/*
 * A test peer that opens one asynchronous socket per channel, cuts each channel's incoming bytes
 * into fixed-size records and logs every one. Connect comes first; the sockets then feed OnBytes.
 * When strict is set, OnBytes checks records against the wire layouts; with autoAck it
 * acknowledges queued records; and it hands each record to onRecord. Queued records are checked in
 * rotation over the channels, and all checks share one layout state, so the company count follows
 * them in that order.
 */
#include "network/WirePeer.h"

#include <algorithm>

#include "model/NetAckRecord.h"
#include "model/NetRecordBuilder.h"

// Each socket knows its channel index and reports received bytes to the owning peer.
class CWirePeer::CWireSocket : public CAsyncSocket {
public:
    CWireSocket(CWirePeer& peer, int channel) : m_peer(peer), m_channel(channel) {}
    bool connected = false;
    bool closed = false;

protected:
    // connected is set only when the connection finishes without error.
    void OnConnect(int error) override { connected = error == 0; }
    void OnReceive(int) override {
        char buffer[4096];
        // Takes at most 4096 bytes per notification; a record may be split across calls, and
        // OnBytes joins the pieces.
        const int count = Receive(buffer, sizeof buffer);
        if (count > 0) m_peer.OnBytes(m_channel, buffer, count);
    }
    void OnClose(int) override { closed = true; }

private:
    CWirePeer& m_peer;
    int m_channel;
};

CWirePeer::CWirePeer() = default;
CWirePeer::~CWirePeer() = default;

bool CWirePeer::Connect(const char* host, int portBase) {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        auto socket = std::make_unique<CWireSocket>(*this, channel);
        if (!socket->Create()) return false;
        // Channel n uses port portBase + 1 + n. WSAEWOULDBLOCK means the connect is still pending
        // and OnConnect reports how it ends. On failure, the sockets already stored stay open.
        if (!socket->Connect(host, static_cast<UINT>(portBase + 1 + channel)) &&
            CAsyncSocket::GetLastError() != WSAEWOULDBLOCK) {
            return false;
        }
        m_sockets[channel] = std::move(socket);
    }
    return true;
}

bool CWirePeer::AllConnected() const {
    // Empty slots count as not connected, so this is false after a failed Connect or after
    // CloseAll.
    return std::all_of(m_sockets.begin(), m_sockets.end(),
                       [](const auto& socket) { return socket && socket->connected; });
}

bool CWirePeer::AnyClosed() const {
    return std::any_of(m_sockets.begin(), m_sockets.end(),
                       [](const auto& socket) { return socket && socket->closed; });
}

std::vector<unsigned> CWirePeer::LocalPorts() const {
    std::vector<unsigned> ports;
    for (const auto& socket : m_sockets) {
        std::string address;
        UINT port = 0;
        if (socket && socket->GetSockName(address, port)) ports.push_back(port);
    }
    return ports;
}

void CWirePeer::SendBytes(int channel, const std::string& bytes) {
    if (!m_sockets[channel]) return;
    size_t sent = 0;
    // Loopback takes these small amounts at once; a refusal ends the try.
    while (sent < bytes.size()) {
        const int count =
            m_sockets[channel]->Send(bytes.data() + sent, static_cast<int>(bytes.size() - sent));
        if (count <= 0) return;
        sent += static_cast<size_t>(count);
    }
}

void CWirePeer::SendRecord(int channel, const NetRecordBytes& record) {
    SendBytes(channel, std::string(record.data(), record.size()));
}

void CWirePeer::SendAck(int channel) {
    SendRecord(channel, MakeAckRecord());
}

void CWirePeer::CloseAll() {
    for (auto& socket : m_sockets) socket.reset();
}

void CWirePeer::OnBytes(int channel, const char* data, int length) {
    bytesReceived[channel] += static_cast<size_t>(length);
    std::string& partial = m_partial[channel];
    partial.append(data, static_cast<size_t>(length));
    // Takes whole records only; a tail shorter than a record stays in partial for the next call.
    while (partial.size() >= static_cast<size_t>(kNetRecordSize)) {
        SReceived received{channel, {}};
        std::copy_n(partial.begin(), kNetRecordSize, received.record.begin());
        partial.erase(0, kNetRecordSize);
        records.push_back(received);
        // Queued records wait for their turn in the channel rotation before the check; the others
        // are checked at once.
        if (strict && received.record[0] == kNetQueuedMark) {
            m_queued[channel].push_back(received.record);
            CheckQueuedInOrder();
        } else if (strict) {
            Check(received.record);
        }
        // The ack goes out whether or not strict checking is on.
        if (autoAck && received.record[0] == kNetQueuedMark) SendAck(channel);
        if (onRecord) onRecord(received);
    }
}

void CWirePeer::Check(const NetRecordBytes& record) {
    ++checked;
    const std::string deviation = CWireLayout::Deviation(record, m_layoutState);
    if (!deviation.empty()) deviations.push_back(deviation);
}

void CWirePeer::CheckQueuedInOrder() {
    // Stops at the first channel in turn whose queue is empty, so a record that came early on a
    // later channel waits until the earlier channel delivers; m_nextQueued moves only after a
    // check.
    while (!m_queued[m_nextQueued].empty()) {
        Check(m_queued[m_nextQueued].front());
        m_queued[m_nextQueued].erase(m_queued[m_nextQueued].begin());
        m_nextQueued = (m_nextQueued + 1) % kChannelCount;
    }
}

NetRecordBytes MakeRecord(int recordClass, int group, int code, const std::string& payload,
                          char mark) {
    NetRecordBytes record{};
    CNetRecordBuilder builder(recordClass, group, code);
    builder.Raw(payload);
    builder.Build(record);
    // Byte 0 is overwritten after the build, so the caller's mark replaces whatever lead character
    // the builder wrote.
    record[0] = mark;
    return record;
}
