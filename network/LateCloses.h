#pragma once
// Tests only: with MERCAVO_TEST_CLOSE_DELAY_MS=N set, the program tells the
// closes of its connections one at a time, N real ms apart, the first N ms
// after it came, as a loaded machine may tell them late. A test that waits
// for the closes shows with it that it waits for the closes themselves and
// not for a time in which they usually come. Without the variable nothing
// of this exists and every close is told as it comes.

#include <cstdint>
#include <deque>
#include <utility>

#include "platform/ui/Wnd.h"

class CVClientSocket;

class CLateCloses : public CWnd {
public:
    // The program's one, made at the first call; nullptr without the
    // variable.
    static CLateCloses* Instance();
    // Keeps the socket's close to tell it when due.
    void Hold(CVClientSocket& socket);
    // The socket goes: a close of it still kept is never told.
    void Forget(const CVClientSocket& socket);

protected:
    void OnTimer(UINT_PTR id) override;

private:
    explicit CLateCloses(int64_t delayMs);

    int64_t m_delayMs;
    int64_t m_lastDue = 0;
    // The sockets whose close is kept, with the real time it is due.
    std::deque<std::pair<CVClientSocket*, int64_t>> m_held;
};
