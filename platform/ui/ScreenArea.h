#pragma once
// The room a person has on the screens: each screen's free area (the
// screen without the desktop's panels), and where a window or a pop-up
// goes in it. A window opens within the screen it opens on; a list or a
// menu that drops from something opens below it where it fits, above it
// where only there, and is cut to the room on the side with more of it
// otherwise.

#include <vector>

#include "platform/ui/Rect.h"

class CWnd;

class CScreenArea {
public:
    // The free area of every screen, the primary screen's first.
    static std::vector<CRect> WorkAreas();
    // The free area of the screen that holds most of `rect`; of the
    // screen nearest to it when none holds any of it.
    static CRect WorkAreaFor(const RECT& rect);

    // `rect` moved into `area`; where it is larger, cut to the area's size
    // first (`shrink`) or kept at its size with its top-left corner in the
    // area, where a window's title bar and first controls are.
    static CRect Inside(const RECT& rect, const RECT& area, bool shrink);
    // A top-level window moved (and with `shrink` sized) so that it lies,
    // with the window manager's frame around it, within the free area of
    // the screen it is on. A window not shown yet is placed by its client
    // area; its frame is reckoned as wide as the frames now on the screen.
    static void KeepOnScreen(CWnd& wnd, bool shrink);

    // A pop-up of `size` that drops from `anchor` (both in screen
    // coordinates): under the anchor at its left edge where it fits on the
    // anchor's screen, else over it; where it fits on neither side, on the
    // side with more room and only as tall as that room. Never wider than
    // the screen, and moved sideways into it.
    static CRect DropFrom(const RECT& anchor, SIZE size);

    // Tests: screens with these free areas stand in for the window system's
    // (the primary first); an empty list gives the window system's back.
    static void SimulateScreens(std::vector<CRect> workAreas);
};
