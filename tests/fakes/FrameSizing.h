#pragma once
// A person sizing a child window by its frame, for the window tests and the
// gallery: the window's own hit test names the part under the press, the
// press starts the sizing, and the sizing takes the move and the release
// that were queued for the parent before it, as the loop would deliver
// them.

#include "platform/ui/Rect.h"
#include "platform/ui/WinDefs.h"

class CWnd;

namespace frame_sizing {

// The window's corner pixels on the screen.
CPoint BottomRight(const CWnd& wnd);
CPoint TopRight(const CWnd& wnd);
// Presses at a point on the screen, moves by `step` and releases there.
// The part pressed is whatever the window's hit test answers.
void Drag(CWnd& wnd, CPoint screen, CSize step);
// The window's rectangle in its parent's client area.
CRect InParent(const CWnd& wnd);
// The bounds, in client coordinates, of what the window shows on its
// client area in other colours than the background; empty when nothing.
CRect DrawnOnClient(CWnd& wnd, COLORREF background);

}  // namespace frame_sizing
