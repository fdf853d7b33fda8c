#pragma once
// What the two small windows on the judgment's map share: dragging by a
// press off their targets, shown by an xor frame while the mouse moves and
// kept inside the map, and the pop-up menu that gives them back their
// default size. A drag ends at the release, or without moving anything
// when the window loses the mouse before it.

#include "platform/ui/Rect.h"

class CWnd;

namespace judge {

class CMapChildDrag {
public:
    static constexpr UINT kDefaultSizeCommand = 10000;
    static constexpr const char* kDefaultSizeText = "It makes the default size.";

    // A press at a client point of wnd starts a drag of its rectangle: the
    // mouse is captured and the frame drawn round the window.
    void Begin(CWnd& wnd, CPoint point);
    bool IsDragging() const { return m_dragging; }
    // The pointer at a client point of wnd: the frame follows it.
    void Move(CWnd& wnd, CPoint point);
    // The release: the frame goes and wnd moves to where it was, kept
    // inside its parent's client area.
    void End(CWnd& wnd, CPoint point);
    // The drag ends without a release (the window lost the mouse: a box
    // that holds it came up): the frame goes and the window stays where it
    // was, since only a release places it.
    void Cancel();
    // The rectangle moved as little as needed to lie inside a parent of the
    // given size; never to negative positions.
    static CRect KeptInside(const CRect& rect, CSize parent);
    // The menu with its one command, at a client point of wnd; none while
    // wnd holds the mouse.
    static void ShowMenu(CWnd& wnd, CPoint point);

private:
    // Where the window goes for the pointer at a client point of wnd, in
    // its parent's client coordinates.
    CRect Target(CWnd& wnd, CPoint point) const;

    bool m_dragging = false;
    CPoint m_start;     // the press, on the screen
    CRect m_startRect;  // the window at the press, in the parent
    CRect m_frame;      // the frame drawn last, on the screen
};

}  // namespace judge
