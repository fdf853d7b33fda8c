#include "platform/ui/WindowPlacement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/core/Profile.h"
#include "platform/ui/ScreenArea.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/detail/UiSystem.h"
#include "platform/ui/detail/WndImpl.h"

bool CWindowPlacement::Get(const CWnd* wnd, WINDOWPLACEMENT* placement) {
    if (!wnd || !placement || !wnd->IsWindow()) return false;
    const QWidget* widget = wnd->PlatformImpl().widget.data();
    if (!widget) return false;
    *placement = WINDOWPLACEMENT{};
    if (wnd->IsZoomed()) {
        placement->showCmd = SW_SHOWMAXIMIZED;
        placement->flags = WPF_RESTORETOMAXIMIZED;
    } else if (wnd->IsIconic()) {
        placement->showCmd = SW_SHOWMINIMIZED;
    } else {
        placement->showCmd = wnd->IsWindowVisible() ? SW_SHOWNORMAL : SW_HIDE;
    }
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    if (placement->showCmd == SW_SHOWMAXIMIZED || placement->showCmd == SW_SHOWMINIMIZED) {
        // The toolkit keeps the normal rectangle without the frame: the
        // frame's margins as they are now make it the outer one again. A
        // window never shown normally since it was placed has its outer
        // rectangle still waiting.
        const QRect pending = wnd->PlatformImpl().pendingFrame;
        const QRect frame = widget->frameGeometry();
        const QRect inner = widget->geometry();
        const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                               frame.right() - inner.right(), frame.bottom() - inner.bottom());
        placement->rcNormalPosition =
            CUiSystem::FromQRect(pending.isEmpty() ? widget->normalGeometry() + margins : pending);
    } else {
        CRect r;
        wnd->GetWindowRect(&r);
        placement->rcNormalPosition = r;
    }
    return true;
}

namespace {

constexpr int kGripWidth = 64;

bool IsHiddenFramedTopLevel(const CWnd& wnd) {
    const CWnd::Impl& impl = wnd.PlatformImpl();
    return impl.widget && !impl.parent && impl.NativeFrame() && !impl.widget->isVisible();
}

// How long a window placed before the window manager framed it waits for
// its frame, in real milliseconds, and one look at the window system's
// events meanwhile.
constexpr int kFrameWaitMs = 1000;
constexpr int kFrameWaitSliceMs = 10;

// A window not yet framed has no frame margins to go by: its client area
// takes the outer rectangle until the frame is known (the window manager
// would otherwise frame it around the client's corner, a title bar at the
// screen's top pushed above it).
void PlaceByFrame(CWnd& wnd, const CRect& outer) {
    CWnd::Impl& impl = wnd.PlatformImpl();
    impl.placing = true;
    impl.PinSize(QSize(outer.Width(), outer.Height()));
    impl.widget->setGeometry(outer.left, outer.top, outer.Width(), outer.Height());
    impl.placing = false;
    impl.pendingFrame = QRect(outer.left, outer.top, outer.Width(), outer.Height());
}

// A window shown normally after PlaceByFrame: the window manager frames it
// in its own time; once it has, the client area moves inside the outer
// rectangle. Without a window manager (or without a frame by then) the
// rectangle stays the client's.
void WaitForFrame(CWnd& wnd) {
    CWindowWidget* widget = wnd.PlatformImpl().widget.data();
    if (!widget || widget->isMaximized()) return;
    widget->FitPendingFrame();
    // A screen without a window manager frames at once or never.
    if (!CUiSystem::HasWindowStacking()) return;
    QElapsedTimer clock;
    clock.start();
    while (!wnd.PlatformImpl().pendingFrame.isEmpty() && clock.elapsed() < kFrameWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, kFrameWaitSliceMs);
        widget->FitPendingFrame();
    }
}

}  // namespace

bool CWindowPlacement::Set(CWnd* wnd, const WINDOWPLACEMENT* placement) {
    if (!wnd || !placement || !wnd->IsWindow()) return false;
    const CRect r(placement->rcNormalPosition);
    if (!r.IsRectEmpty()) {
        if (IsHiddenFramedTopLevel(*wnd))
            PlaceByFrame(*wnd, r);
        else
            wnd->MoveWindow(r);
    }
    const bool framing = !wnd->PlatformImpl().pendingFrame.isEmpty();
    wnd->ShowWindow(static_cast<int>(placement->showCmd));
    if (framing) WaitForFrame(*wnd);
    return true;
}

void CWindowPlacement::Restore(CWnd* wnd, const WINDOWPLACEMENT* stored) {
    WINDOWPLACEMENT placement =
        stored && IsTitleBarOnScreen(stored->rcNormalPosition) ? *stored : Default();
    if (placement.showCmd != SW_SHOWMAXIMIZED) placement.showCmd = SW_SHOWNORMAL;
    // A placement stored on a larger screen, or one moved partly off it,
    // opens within the screen it is on now: smaller where it must be.
    const CRect normal(placement.rcNormalPosition);
    placement.rcNormalPosition = CScreenArea::Inside(normal, CScreenArea::WorkAreaFor(normal), true);
    Set(wnd, &placement);
}

bool CWindowPlacement::IsTitleBarOnScreen(const RECT& frame) {
    const CRect outer(frame);
    if (outer.Width() <= 0 || outer.Height() <= 0) return false;
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    const int grip = std::min(kGripWidth, outer.Width());
    for (const CRect& free : CScreenArea::WorkAreas()) {
        const bool rowOnScreen = outer.top >= free.top && outer.top + caption <= free.bottom;
        const int shared = std::min(outer.right, free.right) - std::max(outer.left, free.left);
        if (rowOnScreen && shared >= grip) return true;
    }
    return false;
}

WINDOWPLACEMENT CWindowPlacement::Default() {
    WINDOWPLACEMENT placement;
    placement.flags = WPF_RESTORETOMAXIMIZED;
    placement.showCmd = SW_SHOWMAXIMIZED;
    placement.ptMinPosition = POINT{-1, -1};
    placement.ptMaxPosition = POINT{-1, -1};
    placement.rcNormalPosition = CScreenArea::WorkAreas().front();
    return placement;
}

std::string CWindowPlacement::Format(const WINDOWPLACEMENT& p) {
    char text[160];
    std::snprintf(text, sizeof text, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", p.flags, p.showCmd,
                  p.ptMinPosition.x, p.ptMinPosition.y, p.ptMaxPosition.x, p.ptMaxPosition.y,
                  p.rcNormalPosition.left, p.rcNormalPosition.top, p.rcNormalPosition.right,
                  p.rcNormalPosition.bottom);
    return text;
}

bool CWindowPlacement::Parse(const std::string& text, WINDOWPLACEMENT* placement) {
    if (!placement) return false;
    std::vector<long> numbers;
    const char* p = text.c_str();
    while (*p) {
        char* end = nullptr;
        const long value = std::strtol(p, &end, 10);
        if (end == p || value < -1000000 || value > 1000000) return false;
        numbers.push_back(value);
        p = end;
        if (*p == ',')
            ++p;
        else if (*p)
            return false;
    }
    if (numbers.size() != 10) return false;
    // The flags and the show command are unsigned: a negative one would be
    // written back as a number no reader takes.
    if (numbers[0] < 0 || numbers[1] < 0) return false;
    WINDOWPLACEMENT w;
    w.flags = static_cast<UINT>(numbers[0]);
    w.showCmd = static_cast<UINT>(numbers[1]);
    w.ptMinPosition = POINT{static_cast<LONG>(numbers[2]), static_cast<LONG>(numbers[3])};
    w.ptMaxPosition = POINT{static_cast<LONG>(numbers[4]), static_cast<LONG>(numbers[5])};
    w.rcNormalPosition = CRect(static_cast<int>(numbers[6]), static_cast<int>(numbers[7]),
                               static_cast<int>(numbers[8]), static_cast<int>(numbers[9]));
    *placement = w;
    return true;
}

bool CWindowPlacement::Save(CProfile& profile, const std::string& section, const std::string& key,
                            const WINDOWPLACEMENT& placement) {
    if (placement.showCmd == SW_HIDE) return false;
    return profile.WriteProfileString(section, key, Format(placement));
}

bool CWindowPlacement::Load(const CProfile& profile, const std::string& section,
                            const std::string& key, WINDOWPLACEMENT* placement) {
    return Parse(profile.GetProfileString(section, key, ""), placement);
}
