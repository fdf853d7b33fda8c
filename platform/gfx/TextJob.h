#pragma once
// One ExtTextOut as the window system draws it: the surface, what of it may
// change, and the text with its placement and colours (palette-relative
// colours already resolved). Coordinates are surface pixels.

#include <string>

#include "platform/gfx/GdiDefs.h"
#include "platform/gfx/PixelRows.h"
#include "platform/gfx/WinDefs.h"

struct STextJob {
    SPixelRows surface;
    SPixelBox clip;
    int x = 0;
    int y = 0;
    UINT options = 0;
    // The option rectangle (ETO_OPAQUE, ETO_CLIPPED), when one was given.
    bool hasRect = false;
    SPixelBox rect;
    std::string text;
    // The advance of every character, or nullptr.
    const int* dx = nullptr;
    UINT align = 0;
    COLORREF textColor = 0;
    COLORREF bkColor = 0;
    int bkMode = 0;
};

// The top-left corner of a text `width` wide and `height` high, its
// baseline `ascent` below its top, placed at the job's point by its
// alignment.
inline POINT TextTopLeft(const STextJob& job, int width, int height, int ascent) {
    POINT at{job.x, job.y};
    if ((job.align & TA_CENTER) == TA_CENTER) {
        at.x -= width / 2;
    } else if (job.align & TA_RIGHT) {
        at.x -= width;
    }
    if ((job.align & TA_BASELINE) == TA_BASELINE) {
        at.y -= ascent;
    } else if (job.align & TA_BOTTOM) {
        at.y -= height;
    }
    return at;
}
