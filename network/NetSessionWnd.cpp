#include "network/NetSessionWnd.h"

#include "network/NetSession.h"
#include "platform/ui/Rect.h"

// Hidden window that hands its timer ids to the session and runs the session's deferred work when
// kDeferredMessage arrives.
CNetSessionWnd::CNetSessionWnd(CNetSession& session) : m_session(session) {
    Create(nullptr, "network session", 0, CRect(0, 0, 0, 0), nullptr, 0);
}

void CNetSessionWnd::OnTimer(UINT_PTR id) {
    m_session.OnTimer(static_cast<unsigned>(id));
}

LRESULT CNetSessionWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kDeferredMessage) {
        m_session.RunDeferred();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
