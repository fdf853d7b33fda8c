#pragma once
// The keyboard and the mouse follow activation. A top-level window shown
// active takes the focus (on its first tab stop, else itself) unless the
// focus is in it already, so Return and Escape reach it at once; a window
// behind it that held the mouse capture loses it, so the click into the new
// window is not delivered behind it. A window the focus leaves
// for another top-level window remembers where it was; when that other
// window hides or goes, the focus returns there in its owner.

class CWnd;

class CActivationFocus {
public:
    static void TakeOnShow(CWnd* top);
    // The focus moves from `from` (may be nullptr) to `to`.
    static void Moving(CWnd* from, CWnd* to);
    // Before `wnd` hides or is destroyed.
    static void GiveBack(CWnd* wnd);
    // Whether the focus is in `top` or one of its children.
    static bool IsInside(const CWnd* top);
};
