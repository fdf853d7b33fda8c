/*
 * Gives a test the screen points and rectangles it needs to size a child window by its frame, and
 * measures what the window then draws. Drag enters through the parent's message queue and the
 * window's own hit test, while the other functions only read window and client rectangles or a
 * pixel grab.
 */
#include "fakes/FrameSizing.h"

#include <algorithm>
#include <vector>

#include "platform/ui/Wnd.h"

namespace frame_sizing {

CPoint BottomRight(const CWnd& wnd) {
    CRect r;
    wnd.GetWindowRect(&r);
    // GetWindowRect's right and bottom lie just outside the window, so one is taken off: a window
    // spanning x 100 to 200 gives x 199.
    return CPoint(r.right - 1, r.bottom - 1);
}

CPoint TopRight(const CWnd& wnd) {
    CRect r;
    wnd.GetWindowRect(&r);
    return CPoint(r.right - 1, r.top);
}

void Drag(CWnd& wnd, CPoint screen, CSize step) {
    CWnd* parent = wnd.GetParent();
    if (!parent) return;
    CPoint end(screen.x + step.cx, screen.y + step.cy);
    parent->ScreenToClient(&end);
    // Both are posted before the press is sent, so they already wait in the queue when the sizing
    // starts.
    parent->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(end.x, end.y));
    parent->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(end.x, end.y));
    const LRESULT part = wnd.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
    wnd.SendMessage(WM_NCLBUTTONDOWN, static_cast<WPARAM>(part), MAKELPARAM(screen.x, screen.y));
}

CRect InParent(const CWnd& wnd) {
    CRect r;
    wnd.GetWindowRect(&r);
    if (CWnd* parent = wnd.GetParent()) parent->ScreenToClient(&r);
    return r;
}

CRect DrawnOnClient(CWnd& wnd, COLORREF background) {
    std::vector<COLORREF> pixels;
    int width = 0, height = 0;
    if (!wnd.GrabPixels(pixels, width, height)) return CRect();
    CRect window, client;
    wnd.GetWindowRect(&window);
    wnd.GetClientRect(&client);
    CPoint origin(0, 0);
    wnd.ClientToScreen(&origin);
    // Offset of the client area inside the grabbed window image, whose pixels are stored row by
    // row, width per row.
    const int dx = origin.x - window.left, dy = origin.y - window.top;
    CRect drawn;
    // Stops at the client size or the image's edge, whichever comes first.
    for (int y = 0; y < client.Height() && y + dy < height; ++y)
        for (int x = 0; x < client.Width() && x + dx < width; ++x) {
            if (pixels[static_cast<size_t>((y + dy) * width + x + dx)] == background) continue;
            // Grows from the empty rectangle: non-background pixels at (3, 2) and (7, 5) give (3,
            // 2, 8, 6).
            drawn.UnionRect(drawn, CRect(x, y, x + 1, y + 1));
        }
    return drawn;
}

}  // namespace frame_sizing
