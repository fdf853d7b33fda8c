#include "platform/ui/ScreenFrame.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/ui/Brush.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/detail/UiSystem.h"
#include "platform/ui/detail/WindowList.h"
#include "platform/ui/detail/WndImpl.h"

namespace {

// The bands of the frame: top and bottom across the whole width, left and
// right between them, so that no pixel is inverted twice.
std::vector<CRect> FrameBands(const CRect& rect, SIZE thickness) {
    const int cx = std::max<int>(thickness.cx, 0), cy = std::max<int>(thickness.cy, 0);
    if (rect.Width() <= 2 * cx || rect.Height() <= 2 * cy) return {rect};
    return {CRect(rect.left, rect.top, rect.right, rect.top + cy),
            CRect(rect.left, rect.bottom - cy, rect.right, rect.bottom),
            CRect(rect.left, rect.top + cy, rect.left + cx, rect.bottom - cy),
            CRect(rect.right - cx, rect.top + cy, rect.right, rect.bottom - cy)};
}

// The checkerboard with its colours the other way round.
CBrush* MakeShiftedHalftone() {
    auto* brush = new CBrush;
    brush->CreatePatternBrush({0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}, RGB(0, 0, 0),
                              RGB(255, 255, 255));
    return brush;
}

// The checkerboard as it falls on a surface whose first pixel lies at
// `origin` on the screen.
CBrush* HalftoneAt(QPoint origin) {
    static CBrush* const brushes[2] = {CBrush::GetHalftoneBrush(), MakeShiftedHalftone()};
    return brushes[(origin.x() + origin.y()) & 1];
}

}  // namespace

void InvertScreenFrame(const RECT& screenRect, SIZE thickness) {
    CUiSystem::Ensure();
    const CRect outer(screenRect);
    if (outer.IsRectEmpty()) return;
    const std::vector<CRect> bands = FrameBands(outer, thickness);
    // The list may not change while we draw: nothing here sends a message.
    for (CWnd* wnd : CWindowList::All()) {
        CWnd::Impl& impl = wnd->PlatformImpl();
        if (!impl.widget || !wnd->IsWindowVisible()) continue;
        const QPoint origin = CUiSystem::WidgetToScreen(impl.widget, QPoint(0, 0));
        const CRect area(CPoint(origin.x(), origin.y()),
                         CSize(impl.widget->width(), impl.widget->height()));
        CRect crossed;
        if (!crossed.IntersectRect(area, outer)) continue;
        CWindowDC dc(wnd);
        CBrush* old = dc.SelectObject(HalftoneAt(origin));
        for (CRect band : bands) {
            band.OffsetRect(-origin.x(), -origin.y());
            dc.PatBlt(band.left, band.top, band.Width(), band.Height(), PATINVERT);
        }
        dc.SelectObject(old);
    }
}
