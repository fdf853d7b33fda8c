#pragma once
// Sizing a window by its own frame (the system command SC_SIZE, which a
// press on a sizing edge or corner sends): a loop of its own holds the mouse
// and resizes the window as the mouse moves, until the left button is
// released; Escape puts the window back as it was. The window keeps to its
// minimum and maximum tracking sizes (its answer to WM_GETMINMAXINFO), and a
// child keeps the dragged edges inside its parent's client area. Each step
// is an ordinary move, so the window gets WM_SIZE and repaints as it goes.
// Windows with the window manager's frame are sized by the window manager.

#include "platform/ui/Messages.h"
#include "platform/ui/Rect.h"

class CWnd;

class CSizeTracker {
public:
    // Runs the loop for the edge or corner `hit` (HTLEFT .. HTBOTTOMRIGHT),
    // pressed at a point on the screen.
    static void Track(CWnd* wnd, int hit, CPoint pressed);

    // The window's answer to WM_GETMINMAXINFO, asked with the defaults
    // filled in: no minimum, and a maximum well beyond the screen.
    static MINMAXINFO TrackLimits(CWnd* wnd);
    // `start` with the edges that `hit` names moved by `delta`: a moved edge
    // stays within `bounds` (where the window may reach), and the size
    // within the limits, the moved edge giving way.
    static CRect Resized(const CRect& start, int hit, CSize delta, const CRect& bounds,
                         const MINMAXINFO& limits);

    static bool IsSizingHit(int hit) { return hit >= HTLEFT && hit <= HTBOTTOMRIGHT; }
    // The standard cursor over an edge or corner (IDC_SIZE...), 0 elsewhere.
    static int CursorFor(int hit);
};
