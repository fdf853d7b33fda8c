/*
 * Records whether a press on a pop-up's vertical bar started a bar hold, passing that press to
 * CScrollTracker; when the hold releases the mouse to nobody, the pop-up takes the capture back.
 */
#include "platform/ui/detail/PopupBarHold.h"

#include "platform/ui/Wnd.h"
#include "platform/ui/detail/ScrollTracker.h"

bool CPopupBarHold::IsOnBar(const CWnd& popup, CPoint point) {
    CPoint screen = point;
    popup.ClientToScreen(&screen);
    return CScrollTracker::BarAt(&popup, screen) == SB_VERT;
}

bool CPopupBarHold::Press(CWnd& popup, CPoint point) {
    m_held = IsOnBar(popup, point);
    if (!m_held) return false;
    CPoint screen = point;
    popup.ClientToScreen(&screen);
    CScrollTracker::Track(&popup, SB_VERT, screen);
    return true;
}

bool CPopupBarHold::TakeBack(CWnd& popup, const CWnd* newCapture) {
    // The mouse returns only when a hold ended with no new capture holder and the pop-up is still
    // an enabled window; m_held clears in every case.
    const bool released =
        m_held && !newCapture && popup.IsWindow() && popup.IsWindowEnabled();
    m_held = false;
    if (released) popup.SetCapture();
    return released;
}
