#include "platform/ui/detail/SizeTracker.h"

#include <algorithm>
#include <limits>

#include "platform/ui/Cursor.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/detail/InputRouter.h"
#include "platform/ui/detail/WindowList.h"
#include "platform/ui/detail/WndImpl.h"

namespace {

bool MovesLeft(int hit) {
    return hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT;
}
bool MovesRight(int hit) {
    return hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT;
}
bool MovesTop(int hit) {
    return hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT;
}
bool MovesBottom(int hit) {
    return hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT;
}

// One axis of a resize: the moved edge goes by delta but not past its
// bound, then the size is brought within [least, most] by that edge.
void ResizeAxis(LONG& low, LONG& high, bool movesLow, bool movesHigh, int delta, LONG lowBound,
                LONG highBound, LONG least, LONG most) {
    if (!movesLow && !movesHigh) return;
    if (movesLow) low = std::max(low + delta, lowBound);
    if (movesHigh) high = std::min(high + delta, highBound);
    const LONG size = std::max(least, std::min(high - low, most));
    if (movesLow) {
        low = high - size;
    } else {
        high = low + size;
    }
}

// The window's rectangle in the coordinates MoveWindow takes: its parent's
// client area for a child, the screen otherwise.
CRect PlacedRect(const CWnd& wnd) {
    CRect rect;
    wnd.GetWindowRect(&rect);
    if (CWnd* parent = wnd.PlatformImpl().parent) parent->ScreenToClient(&rect);
    return rect;
}

// Where the dragged edges may go: a child keeps inside its parent's client
// area (or no further out than it already was).
CRect ReachOf(const CWnd& wnd, const CRect& start) {
    CWnd* parent = wnd.PlatformImpl().parent;
    if (!parent) {
        constexpr LONG far = std::numeric_limits<LONG>::max() / 4;
        return CRect(-far, -far, far, far);
    }
    CRect client;
    parent->GetClientRect(&client);
    CRect reach;
    reach.UnionRect(client, start);
    return reach;
}

bool IsMouse(UINT message) {
    return CInputRouter::IsNonClientMouse(message) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

// Where the mouse was: input carries its screen position; a message posted
// by the program gives it in the receiving window's client coordinates
// (non-client messages: on the screen).
CPoint MousePoint(const MSG& msg) {
    if (CInputRouter::IsFromInput(msg)) return CPoint(msg.pt);
    CPoint point(msg.lParam);
    if (!CInputRouter::IsNonClientMouse(msg.message) && CWindowList::IsAlive(msg.hwnd)) {
        msg.hwnd->ClientToScreen(&point);
    }
    return point;
}

// Whether a mouse message is still to come. The button may have gone up
// where nobody was told (off every window before the loop took the mouse):
// with nothing left to tell where the mouse went, the sizing ends.
bool MouseMessageQueued() {
    MSG msg;
    return CMessageLoop::Peek(msg, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_NOREMOVE) ||
           CMessageLoop::Peek(msg, nullptr, WM_NCMOUSEMOVE, WM_NCLBUTTONUP, PM_NOREMOVE);
}

class CSizingLoop {
public:
    CSizingLoop(CWnd* wnd, int hit, CPoint pressed)
        : m_wnd(wnd),
          m_hit(hit),
          m_pressed(pressed),
          m_start(PlacedRect(*wnd)),
          m_reach(ReachOf(*wnd, m_start)),
          m_limits(CSizeTracker::TrackLimits(wnd)) {}

    void Run() {
        if (!CWindowList::IsAlive(m_wnd)) return;
        m_wnd->SetCapture();
        SetCursor(CCursor::LoadStandard(CSizeTracker::CursorFor(m_hit)));
        while (Holding()) {
            MSG msg;
            if (!CMessageLoop::Get(msg)) {
                PostQuitMessage(static_cast<int>(msg.wParam));
                break;
            }
            if (!Take(msg)) CMessageLoop::Dispatch(msg);
        }
        if (CWindowList::IsAlive(m_wnd) && CWnd::GetCapture() == m_wnd) CWnd::ReleaseCapture();
    }

private:
    // The sizing lasts while the window lives and holds the mouse, until
    // the release.
    bool Holding() const {
        if (m_done || !CWindowList::IsAlive(m_wnd) || CWnd::GetCapture() != m_wnd) return false;
        return MouseMessageQueued() || (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
    }

    // The mouse and the keys belong to the sizing; true when the message
    // was one of them.
    bool Take(const MSG& msg) {
        if (IsMouse(msg.message)) {
            const bool release = msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP;
            if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE || release) {
                SizeTo(MousePoint(msg));
            }
            m_done = release;
            return true;
        }
        if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) return false;
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
            Place(m_start);
            m_done = true;
        }
        return true;
    }

    void SizeTo(CPoint point) {
        const CSize delta(point.x - m_pressed.x, point.y - m_pressed.y);
        Place(CSizeTracker::Resized(m_start, m_hit, delta, m_reach, m_limits));
    }

    void Place(const CRect& rect) {
        if (rect == PlacedRect(*m_wnd)) return;
        m_wnd->MoveWindow(rect, TRUE);
    }

    CWnd* m_wnd;
    int m_hit;
    CPoint m_pressed;
    CRect m_start;
    CRect m_reach;
    MINMAXINFO m_limits;
    bool m_done = false;
};

}  // namespace

void CSizeTracker::Track(CWnd* wnd, int hit, CPoint pressed) {
    if (!wnd || !wnd->IsWindow() || !IsSizingHit(hit) || wnd->PlatformImpl().NativeFrame()) return;
    CSizingLoop loop(wnd, hit, pressed);
    loop.Run();
}

MINMAXINFO CSizeTracker::TrackLimits(CWnd* wnd) {
    MINMAXINFO info;
    info.ptMaxTrackSize = {GetSystemMetrics(SM_CXSCREEN) * 4, GetSystemMetrics(SM_CYSCREEN) * 4};
    info.ptMinTrackSize = {0, 0};
    if (wnd) wnd->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return info;
}

CRect CSizeTracker::Resized(const CRect& start, int hit, CSize delta, const CRect& bounds,
                            const MINMAXINFO& limits) {
    CRect rect = start;
    ResizeAxis(rect.left, rect.right, MovesLeft(hit), MovesRight(hit), delta.cx, bounds.left,
               bounds.right, limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x);
    ResizeAxis(rect.top, rect.bottom, MovesTop(hit), MovesBottom(hit), delta.cy, bounds.top,
               bounds.bottom, limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y);
    return rect;
}

int CSizeTracker::CursorFor(int hit) {
    switch (hit) {
        case HTLEFT:
        case HTRIGHT:
            return IDC_SIZEWE;
        case HTTOP:
        case HTBOTTOM:
            return IDC_SIZENS;
        case HTTOPLEFT:
        case HTBOTTOMRIGHT:
            return IDC_SIZENWSE;
        case HTTOPRIGHT:
        case HTBOTTOMLEFT:
            return IDC_SIZENESW;
        default:
            return 0;
    }
}
