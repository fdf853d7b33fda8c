/*
 * Unsent bytes stay in one string, with an offset to the first unsent byte: partial sends only
 * advance the offset, and the string is cleared once all of it has gone. QueueBytes appends and
 * then flushes, and FlushBefore repeats Flush until the queue empties or a deadline passes.
 */
#include "platform/net/QueuedSocket.h"

#include <thread>

namespace {
// How long a flush before a close waits between attempts.
constexpr std::chrono::milliseconds kRetryStep{1};
}  // namespace

bool CQueuedSocket::QueueBytes(const char* data, int length) {
    if (length <= 0) return true;
    m_pending.append(data, static_cast<size_t>(length));
    return Flush();
}

int CQueuedSocket::Transmit(const char* data, int length) {
    return Send(data, length);
}

bool CQueuedSocket::Flush() {
    while (m_sentOffset < m_pending.size()) {
        const int left = static_cast<int>(m_pending.size() - m_sentOffset);
        const int sent = Transmit(m_pending.data() + m_sentOffset, left);
        if (sent == SOCKET_ERROR) {
            // Would-block: the rest goes on the next OnSend.
            if (GetLastError() == WSAEWOULDBLOCK || GetLastError() == WSAENOTCONN) return true;
            return false;
        }
        // A count of zero takes nothing; the rest waits for the next flush.
        if (sent <= 0) return true;
        m_sentOffset += static_cast<size_t>(sent);
    }
    m_pending.clear();
    m_sentOffset = 0;
    return true;
}

bool CQueuedSocket::FlushBefore(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        if (!Flush()) return false;
        if (PendingBytes() == 0) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kRetryStep);
    }
}
