#pragma once
// The keyboard and the mouse follow activation. A top-level window shown
// active takes the focus (on its first tab stop, else itself) unless the
// focus is in it already, so Return and Escape reach it at once; a window
// behind it that held the mouse capture loses it, so the click into the new
// window is not delivered behind it. A window the focus leaves
// for another top-level window remembers where it was; when that other
// window hides or goes, the focus returns there in its owner. A modal
// window gives the keyboard back where it was when the window opened, as a
// desktop's box does: a box that a button of a small window asked its
// question from (the lobby's Start) leaves Return on that button again.

class CWnd;

class CActivationFocus {
public:
    static void TakeOnShow(CWnd* top);
    // The focus moves from `from` (may be nullptr) to `to`.
    static void Moving(CWnd* from, CWnd* to);
    // Where the focus goes back to when `modal` hides or goes.
    static void ReturnAfter(const CWnd* modal, CWnd* focus);
    // Before `wnd` hides or is destroyed.
    static void GiveBack(CWnd* wnd);
    // Whether the focus is in `top` or one of its children.
    static bool IsInside(const CWnd* top);
};
