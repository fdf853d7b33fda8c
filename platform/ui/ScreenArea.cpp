/*
 * Works out where rectangles go on the screens. WorkAreas lists each screen's available geometry,
 * or the simulated list. WorkAreaFor picks the area a rectangle overlaps most or lies nearest to.
 * Inside, KeepOnScreen and DropFrom move or size rectangles into that area. KeepOnScreen adds the
 * frame margins expected around a framed window not yet shown, places the outer rectangle, then
 * takes the margins off again for MoveWindow.
 */
#include "platform/ui/ScreenArea.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/ui/Wnd.h"
#include "platform/ui/detail/UiSystem.h"
#include "platform/ui/detail/WindowList.h"
#include "platform/ui/detail/WndImpl.h"

namespace {

// While this list is not empty, WorkAreas returns it in place of the real screens.
std::vector<CRect>& Simulated() {
    static std::vector<CRect> areas;
    return areas;
}

// The sums and product are in long long so large coordinates cannot overflow int; rectangles that
// only touch give 0.
long long Overlap(const CRect& a, const CRect& b) {
    const long long w = std::min<long long>(a.right, b.right) - std::max<long long>(a.left, b.left);
    const long long h = std::min<long long>(a.bottom, b.bottom) - std::max<long long>(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// How far apart two rectangles are along each axis; 0 where they touch or
// overlap (a point inside an area is 0 from it).
long long Distance(const CRect& a, const CRect& b) {
    // For a = (0,0,100,100) and b = (150,20,200,80): dx = max(0, 50, -200) = 50 and dy = 0, so the
    // distance is 50.
    const long long dx = std::max<long long>({0, b.left - a.right, a.left - b.right});
    const long long dy = std::max<long long>({0, b.top - a.bottom, a.top - b.bottom});
    return dx + dy;
}

// The frame the window manager puts around a window not shown yet: the one
// the window system already knows for it, else the frames of the windows
// shown now (none without a window manager).
QMargins ExpectedFrameMargins(const CWnd::Impl& wnd) {
    // The window system's window is made now, as showing makes it anyway;
    // some know its frame before it is mapped.
    wnd.widget->winId();
    // Margins the window system already reports are preferred; null margins mean it does not know
    // them yet.
    if (const QWindow* handle = wnd.widget->windowHandle()) {
        const QMargins known = handle->frameMargins();
        if (!known.isNull()) return known;
    }
    // Otherwise the margins of the frontmost visible, natively framed top-level window with
    // non-null margins are used.
    for (CWnd* top : CWindowList::TopLevelsFrontFirst()) {
        const CWnd::Impl& impl = top->PlatformImpl();
        if (!impl.widget || !impl.NativeFrame() || !impl.widget->isVisible()) continue;
        const QRect frame = impl.widget->frameGeometry();
        const QRect inner = impl.widget->geometry();
        const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                               frame.right() - inner.right(), frame.bottom() - inner.bottom());
        if (!margins.isNull()) return margins;
    }
    return QMargins();
}

}  // namespace

std::vector<CRect> CScreenArea::WorkAreas() {
    if (!Simulated().empty()) return Simulated();
    CUiSystem::Ensure();
    std::vector<CRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        areas.push_back(CUiSystem::FromQRect(primary->availableGeometry()));
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            areas.push_back(CUiSystem::FromQRect(screen->availableGeometry()));
    }
    // With no screen reported, a 1024x768 area keeps the list non-empty, so front() below is
    // valid.
    if (areas.empty()) areas.emplace_back(0, 0, 1024, 768);
    return areas;
}

CRect CScreenArea::WorkAreaFor(const RECT& rect) {
    const CRect r(rect);
    const std::vector<CRect> areas = WorkAreas();
    // The primary area is the default, and the strict > keeps the earlier area when two overlap
    // equally.
    const CRect* best = &areas.front();
    long long bestOverlap = 0;
    for (const CRect& area : areas) {
        const long long overlap = Overlap(r, area);
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = &area;
        }
    }
    if (bestOverlap > 0) return *best;
    // Reached only when nothing overlaps; the strict < again keeps the earlier of equally near
    // areas.
    for (const CRect& area : areas) {
        if (Distance(r, area) < Distance(r, *best)) best = &area;
    }
    return *best;
}

CRect CScreenArea::Inside(const RECT& rect, const RECT& area, bool shrink) {
    const CRect r(rect), a(area);
    const int width = shrink ? std::min(r.Width(), a.Width()) : r.Width();
    const int height = shrink ? std::min(r.Height(), a.Height()) : r.Height();
    // With area 0..1000 and a rect at left 900, width 200: left = max(0, min(900, 800)) = 800. At
    // width 1200 without shrink: min(900, -200) = -200, then max gives 0, so the left edge stays
    // in the area and the right overflows.
    const int left = std::max(a.left, std::min(r.left, a.right - width));
    const int top = std::max(a.top, std::min(r.top, a.bottom - height));
    return CRect(left, top, left + width, top + height);
}

void CScreenArea::KeepOnScreen(CWnd& wnd, bool shrink) {
    const CWnd::Impl& impl = wnd.PlatformImpl();
    if (!impl.widget || impl.IsChild()) return;
    CRect window;
    wnd.GetWindowRect(&window);
    // A framed window not shown yet has no frame: it is the client area
    // that the program places.
    const QMargins frame =
        impl.NativeFrame() && !impl.widget->isVisible() ? ExpectedFrameMargins(impl) : QMargins();
    const CRect outer(window.left - frame.left(), window.top - frame.top(),
                      window.right + frame.right(), window.bottom + frame.bottom());
    const CRect placed = Inside(outer, WorkAreaFor(outer), shrink);
    // Nothing is moved when the window already fits.
    if (placed == outer) return;
    // The margins are taken back off, so MoveWindow receives the rectangle without the frame.
    wnd.MoveWindow(placed.left + frame.left(), placed.top + frame.top(),
                   placed.Width() - frame.left() - frame.right(),
                   placed.Height() - frame.top() - frame.bottom(), FALSE);
}

CRect CScreenArea::DropFrom(const RECT& anchor, SIZE size) {
    const CRect from(anchor);
    const CRect area = WorkAreaFor(from);
    const int width = std::min<int>(size.cx, area.Width());
    const int left = std::max(area.left, std::min<int>(from.left, area.right - width));
    const int below = area.bottom - from.bottom;
    const int above = from.top - area.top;
    // Area bottom 768 and anchor bottom 700 leave 68 below; a pop-up 100 tall then goes above when
    // at least 100 pixels are free there.
    if (size.cy <= below) return CRect(left, from.bottom, left + width, from.bottom + size.cy);
    if (size.cy <= above) return CRect(left, from.top - size.cy, left + width, from.top);
    // Where neither side fits, the pop-up is cut to the larger side's room; max(1, ...) keeps it
    // at least one pixel tall.
    if (below >= above) return CRect(left, from.bottom, left + width, from.bottom + std::max(1, below));
    return CRect(left, from.top - std::max(1, above), left + width, from.top);
}

void CScreenArea::SimulateScreens(std::vector<CRect> workAreas) {
    Simulated() = std::move(workAreas);
}
