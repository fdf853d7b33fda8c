#pragma once
// What a person sees on a screen: every shown top-level window of the
// program drawn where it stands, the one in front last, on a black
// desktop of the screen's size, saved as a PNG. The windows that do not lie
// whole on the screen are named in the answer, for the test to see that
// none does.

#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DC.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/detail/WindowList.h"

inline std::vector<std::string> SaveScreen(const CRect& screen, const std::string& path) {
    std::vector<CWnd*> shown;
    for (CWnd* top : CWindowList::TopLevelsFrontFirst())
        if (top->IsWindowVisible()) shown.insert(shown.begin(), top);
    CBitmap canvas;
    CDC dc;
    if (!canvas.CreateBitmap(screen.Width(), screen.Height()) || !dc.CreateCompatibleDC(nullptr))
        return {"no picture"};
    CBitmap* previous = dc.SelectObject(&canvas);
    std::vector<std::string> outside;
    for (CWnd* wnd : shown) {
        CRect rect;
        wnd->GetWindowRect(&rect);
        CRect crossed;
        crossed.IntersectRect(rect, screen);
        if (crossed != rect) {
            outside.push_back("\"" + wnd->GetWindowText() + "\" at " + std::to_string(rect.left) +
                              "," + std::to_string(rect.top) + " " + std::to_string(rect.right) +
                              "," + std::to_string(rect.bottom));
        }
        std::vector<COLORREF> pixels;
        int width = 0, height = 0;
        if (!wnd->GrabPixels(pixels, width, height)) continue;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const CPoint at(rect.left + x, rect.top + y);
                if (!screen.PtInRect(at)) continue;
                dc.SetPixel(at.x - screen.left, at.y - screen.top,
                            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) +
                                   static_cast<size_t>(x)]);
            }
        }
    }
    dc.SelectObject(previous);
    if (!canvas.SaveToPng(path)) outside.push_back("not saved: " + path);
    return outside;
}
