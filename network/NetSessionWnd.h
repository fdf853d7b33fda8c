#pragma once
// The session's hidden window: its timers (the connection time-out and the
// acknowledgement check) and the work deferred to the loop arrive here.

#include "platform/ui/Wnd.h"

class CNetSession;

class CNetSessionWnd : public CWnd {
public:
    explicit CNetSessionWnd(CNetSession& session);

    // Posted when work was deferred to the loop (CNetSession::Defer).
    static constexpr UINT kDeferredMessage = 0x7F40;

protected:
    void OnTimer(UINT_PTR id) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CNetSession& m_session;
};
