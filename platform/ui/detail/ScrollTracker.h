#pragma once
// What a window's own scroll bar does with the mouse, in the window's
// default handling of its input, as a desktop's bar does:
// - a press on an arrow or the channel (SC_VSCROLL / SC_HSCROLL, which the
//   press on the bar sends) steps at once and again while it is held, each
//   a WM_VSCROLL or WM_HSCROLL sent to the window (CAutoRepeat's repeat, a
//   step only while the pointer is on the held part; the channel's until
//   the thumb has come under the pointer); a press on the thumb drags it,
//   SB_THUMBTRACK at each move and SB_THUMBPOSITION at the release; every
//   hold ends with SB_ENDSCROLL, at the release or when the window loses
//   the mouse (a box that holds it) or the bar goes;
// - the wheel over the bar steps it three lines a notch;
// - its menu (a right click on it) scrolls to the point, to either end, by
//   a page or by a line.
// The bar does not move by itself: the window sets its position.
//
// While a part is held the window holds the capture and the mouse input
// it gets belongs to the bar: the loop that takes it hands it here
// (TakeHeldMouse) instead of to the window's own handlers, as the
// desktop's bar takes it in a loop of its own.

#include "platform/ui/Messages.h"
#include "platform/ui/Point.h"

class CWnd;
class QWidget;

class CScrollTracker {
public:
    // `bar` is SB_VERT or SB_HORZ; the point is on the screen.
    static void Track(CWnd* wnd, int bar, CPoint pressed);
    static void Wheel(CWnd* wnd, int bar, int delta);
    static void ShowMenu(CWnd* wnd, int bar, CPoint screen);
    // The window's bar under a point on the screen (SB_VERT, SB_HORZ), -1
    // for none.
    static int BarAt(const CWnd* wnd, CPoint screen);

    // Mouse input taken for a window whose bar is held: true when the bar
    // took it.
    static bool TakeHeldMouse(const MSG& msg);
    // The hold ends without a step: the window lost the capture, or the
    // bar went or was disabled.
    static void CaptureLost(const CWnd* wnd);
    static void BarGone(const QWidget* bar);
};
