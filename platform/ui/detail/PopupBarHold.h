#pragma once
// The scroll bar of a pop-up that holds the mouse while it is open (a
// menu, a dropped list). A press on the bar holds the bar, as any window's
// bar is held, until the release; the hold ends by giving the mouse up,
// and the pop-up takes it back and stays open. Any other loss of the
// mouse is the pop-up's own to handle (it closes).

#include "platform/ui/Point.h"

class CWnd;

class CPopupBarHold {
public:
    // A press at `point` (the pop-up's client coordinates) of a window
    // holding the mouse: true when it was on the pop-up's own vertical
    // bar, which it now holds.
    bool Press(CWnd& popup, CPoint point);
    // Whether a point of the pop-up's client coordinates lies on its own
    // vertical bar.
    static bool IsOnBar(const CWnd& popup, CPoint point);
    // The pop-up lost the mouse: true when that was the end of the bar's
    // hold, and the pop-up holds the mouse again.
    bool TakeBack(CWnd& popup, const CWnd* newCapture);
    // A press or release that the pop-up itself took: no hold is on.
    void Forget() { m_held = false; }
    bool IsHeld() const { return m_held; }

private:
    bool m_held = false;
};
