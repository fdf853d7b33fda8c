#pragma once
// The drag rectangle of moved and sized windows: a frame inverted in the
// halftone pattern on the screen, over whatever windows lie there, children
// included (each window keeps its own pixels, so a frame drawn on one
// window alone would pass under its children). Inverting the same frame
// again takes it away.

#include "platform/ui/Rect.h"

// Inverts the frame of `thickness` inside `screenRect` (screen
// coordinates) on every shown window it crosses; a rectangle too small for
// the frame is inverted whole. The pattern lies on the screen's pixels, so
// it runs on unbroken from a window into its children.
void InvertScreenFrame(const RECT& screenRect, SIZE thickness);
