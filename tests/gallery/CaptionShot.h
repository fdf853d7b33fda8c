#pragma once
// A pop-up's picture under a caption bar with its title: the window system
// draws the caption of a real window, a window grabbed off the screen has
// none, so the gallery paints one in the title-bar colours and the caption
// font (the second message font) above the client area, with the window
// manager's icon at the left and its three buttons at the right as grey
// squares, so that a reviewer sees the title with the window and whether
// it fits between them.

#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/Wnd.h"

inline bool SaveUnderCaption(CWnd& wnd, CFont* captionFont, const std::string& path) {
    std::vector<COLORREF> pixels;
    int width = 0, height = 0;
    if (!wnd.GrabPixels(pixels, width, height)) return false;
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr)) return false;
    CFont* oldFont = captionFont ? dc.SelectObject(captionFont) : nullptr;
    const std::string title = wnd.GetWindowText();
    const int bar = dc.GetTextExtent(title).cy + 6;
    CBitmap bitmap;
    if (!bitmap.CreateBitmap(width, height + bar)) return false;
    CBitmap* previous = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, width, bar, CSystemColors::Color(COLOR_ACTIVECAPTION));
    const int button = bar - 4;
    const COLORREF face = CSystemColors::Color(COLOR_BTNFACE);
    dc.FillSolidRect(2, 2, button, button, face);
    for (int i = 1; i <= 3; ++i) dc.FillSolidRect(width - i * (button + 2), 2, button, button, face);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(CSystemColors::Color(COLOR_CAPTIONTEXT));
    dc.TextOut(button + 6, 3, title);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            dc.SetPixel(x, bar + y,
                        pixels[static_cast<size_t>(y) * static_cast<size_t>(width) +
                               static_cast<size_t>(x)]);
    if (oldFont) dc.SelectObject(oldFont);
    dc.SelectObject(previous);
    return bitmap.SaveToPng(path);
}
