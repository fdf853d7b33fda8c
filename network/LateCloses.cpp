/*
 * Holds back socket close notices for tests, one at a time and a fixed delay apart. Instance reads
 * the delay once from the environment and builds the object only for a positive value. Hold queues
 * each socket with its due time. A 20 ms timer on the hidden window reports the due closes in
 * queue order. Forget drops a socket's pending entry, so a socket that is gone is never reported.
 */
#include "network/LateCloses.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "network/VClientSocket.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/Rect.h"

namespace {

constexpr UINT_PTR kDueTimer = 1;
constexpr int64_t kLookMs = 20;

int64_t RealMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

CLateCloses* CLateCloses::Instance() {
    // Made once and never destroyed: sockets may go after everything else.
    static CLateCloses* const instance = []() -> CLateCloses* {
        const char* text = std::getenv("MERCAVO_TEST_CLOSE_DELAY_MS");
        // atoll reads text that does not start with a number as 0, so such text, like zero or a
        // negative value, leaves the instance null.
        const int64_t delay = text ? std::atoll(text) : 0;
        return delay > 0 ? new CLateCloses(delay) : nullptr;
    }();
    return instance;
}

CLateCloses::CLateCloses(int64_t delayMs) : m_delayMs(delayMs) {
    // The zero-size window exists so the message loop's timer has a target for OnTimer.
    Create(nullptr, "late closes", 0, CRect(0, 0, 0, 0), nullptr, 0);
    CMessageLoop::SetTimer(this, kDueTimer, kLookMs);
}

void CLateCloses::Hold(CVClientSocket& socket) {
    // Each due time comes after the later of now and the previous due time. With a delay of 100,
    // Hold at 1000 gives 1100, and a second Hold at 1010 gives 1200, not 1110.
    m_lastDue = std::max(RealMs(), m_lastDue) + m_delayMs;
    m_held.emplace_back(&socket, m_lastDue);
}

void CLateCloses::Forget(const CVClientSocket& socket) {
    m_held.erase(std::remove_if(m_held.begin(), m_held.end(),
                                [&](const auto& held) { return held.first == &socket; }),
                 m_held.end());
}

void CLateCloses::OnTimer(UINT_PTR) {
    // Telling a close may delete sockets, kept ones among them: each is
    // taken off before it is told.
    while (!m_held.empty() && m_held.front().second <= RealMs()) {
        CVClientSocket* socket = m_held.front().first;
        m_held.pop_front();
        socket->ReportClose();
    }
}
