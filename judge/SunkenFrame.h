#pragma once
// The frame that shows where a dragged window of the judgment's map will
// go: the framework's drag rectangle, drawn on the screen with the system's
// sizing-frame widths.

#include "platform/ui/Rect.h"

namespace judge {

// Draws the frame at newRect and takes away the one at oldRect (screen
// coordinates; either may be null). A frame is taken away by drawing it
// again, so the caller keeps the rectangle it drew last.
void DrawSunkenFrame(const CRect* newRect, const CRect* oldRect);

}  // namespace judge
