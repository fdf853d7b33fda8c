/*
 * Passes one channel's socket events to ISocketEvents with the channel number, and counts
 * program-wide the sockets whose peer close is still untold and those destroyed untold. A peer
 * close is told at once, or held by CLateCloses while one exists and told later through
 * ReportClose.
 */
#include "network/VClientSocket.h"

#include "network/LateCloses.h"
#include "network/SocketEvents.h"

namespace {
int g_unclosed = 0;
int g_droppedUnclosed = 0;
}  // namespace

CVClientSocket::CVClientSocket(int channel, ISocketEvents& events)
    : m_channel(channel), m_events(events) {
    ++g_unclosed;
}

CVClientSocket::~CVClientSocket() {
    // Destroyed untold: moved from the unclosed count to the dropped one.
    if (!m_closeReported) {
        --g_unclosed;
        ++g_droppedUnclosed;
    }
    if (CLateCloses* late = CLateCloses::Instance()) late->Forget(*this);
}

void CVClientSocket::OnReceive(int) {
    m_events.OnRecordReceive(this, m_channel);
}

void CVClientSocket::OnSend(int) {
    if (!Flush()) {
        m_events.OnSendFailed(this, m_channel);
        return;
    }
    m_events.OnSocketSend(this);
}

void CVClientSocket::OnConnect(int error) {
    // A failed connect is left to the connection time-out.
    if (error == 0) m_events.OnChannelConnect(this, m_channel);
}

void CVClientSocket::OnClose(int) {
    if (CLateCloses* late = CLateCloses::Instance()) {
        late->Hold(*this);
        return;
    }
    ReportClose();
}

int CVClientSocket::CountUnclosed() {
    return g_unclosed;
}

int CVClientSocket::CountDroppedUnclosed() {
    return g_droppedUnclosed;
}

void CVClientSocket::ReportClose() {
    // Only the first report lowers the unclosed count.
    if (!m_closeReported) --g_unclosed;
    m_closeReported = true;
    m_events.OnPeerClose(this, m_channel);
}
