/*
 * Handles mouse interaction with non-client scroll bars and turns it into WM_VSCROLL or WM_HSCROLL
 * messages. A single press is tracked in g_hold: Track captures the mouse, records the part
 * pressed, and either starts auto-repeat for arrows and page areas or sets up a thumb drag.
 * TakeHeldMouse then consumes the holding window's mouse messages, updating the pointer and the
 * drag, until a left release calls EndHold. Lost capture or a destroyed bar widget also ends the
 * hold. Wheel and the bar's context menu send their codes directly, without a hold.
 */
#include "platform/ui/detail/ScrollTracker.h"

#include <QPointer>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/ui/Menu.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/detail/AutoRepeat.h"
#include "platform/ui/detail/InputRouter.h"
#include "platform/ui/detail/NonClientScrollBar.h"
#include "platform/ui/detail/UiSystem.h"
#include "platform/ui/detail/WindowList.h"
#include "platform/ui/detail/WndImpl.h"

namespace {

// Lines the wheel scrolls a notch, as the desktop's default.
constexpr int kWheelLines = 3;

CNonClientScrollBar* BarOf(const CWnd* wnd, int bar) {
    // Returns null for a dead window, an unknown bar or a bar that is not shown, so callers need
    // only one check.
    if (!CWindowList::IsAlive(wnd) || (bar != SB_VERT && bar != SB_HORZ)) return nullptr;
    const CScrollBarState& st = wnd->PlatformImpl().bars[bar];
    return st.shown ? static_cast<CNonClientScrollBar*>(st.bar.data()) : nullptr;
}

// A point on the screen in the bar's own coordinates.
QPoint OnBar(const CWnd* wnd, const CNonClientScrollBar* bar, CPoint screen) {
    const QPoint local =
        CUiSystem::ScreenToWidget(wnd->PlatformImpl().widget, QPoint(screen.x, screen.y));
    // ScreenToWidget gives coordinates in the window's widget; subtracting the bar's top-left
    // turns them into bar coordinates.
    return local - bar->geometry().topLeft();
}

void Send(CWnd* wnd, int bar, int code, int pos = 0) {
    if (!CWindowList::IsAlive(wnd)) return;
    wnd->SendMessage(bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, pos), 0);
}

// The part of a bar held down, until the release.
struct SBarHold {
    CWindowRef wnd;
    int bar = SB_VERT;
    QPointer<CNonClientScrollBar> widget;
    // The part under the press, as an SB_ code used directly as the message code; -1 means none.
    int part = -1;
    // The latest pointer position, in bar coordinates.
    QPoint pointer;
    int grip = 0;      // a dragged thumb: where along it the pointer holds it
    int position = 0;  // a dragged thumb: the position it stands for
};

// At most one hold exists at a time; the optional is empty when nothing is held.
std::optional<SBarHold> g_hold;

int Along(int bar, QPoint p) {
    return bar == SB_VERT ? p.y() : p.x();
}

void Tick() {
    if (!g_hold || !g_hold->widget) return;
    // Repeat fires only while the pointer is over the pressed part; moving off pauses it without
    // ending the hold.
    if (g_hold->widget->PartAt(g_hold->pointer) == g_hold->part)
        Send(g_hold->wnd.Get(), g_hold->bar, g_hold->part);
}

void Drag() {
    SBarHold& h = *g_hold;
    // Subtracting grip keeps the thumb at the same offset under the pointer as when it was
    // grabbed; an unchanged position sends nothing.
    const int position = h.widget->PositionAt(Along(h.bar, h.pointer) - h.grip);
    if (position == h.position) return;
    h.position = position;
    h.widget->setSliderPosition(position);
    Send(h.wnd.Get(), h.bar, SB_THUMBTRACK, position);
}

// However the hold ends, the window hears its end; a dragged thumb reports
// where it got to, and the bar shows the window's position again.
void EndHold() {
    if (!g_hold) return;
    // The hold is copied and cleared before any message is sent, so a handler that starts a new
    // hold or re-enters EndHold finds none pending.
    const SBarHold h = *g_hold;
    g_hold.reset();
    CWnd* wnd = h.wnd.Get();
    if (!wnd) return;
    CAutoRepeat::Stop(wnd);
    if (h.part == SB_THUMBTRACK) Send(wnd, h.bar, SB_THUMBPOSITION, h.position);
    Send(wnd, h.bar, SB_ENDSCROLL);
    if (!h.widget || !CWindowList::IsAlive(wnd)) return;
    h.widget->Hold(-1, QPoint());
    // The widget goes back to the window's stored nPos, which stays where it was unless the window
    // updated it in response to the drag.
    h.widget->setValue(wnd->PlatformImpl().bars[h.bar].info.nPos);
}

// The bar's menu: what each item sends.
enum EMenuItem : UINT { kScrollHere = 1, kTop, kBottom, kPageUp, kPageDown, kLineUp, kLineDown };

void AppendItems(CMenu& menu, int bar) {
    const bool vertical = bar == SB_VERT;
    menu.AppendMenu(MF_STRING, kScrollHere, "Scroll Here");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, kTop, vertical ? "Top" : "Left Edge");
    menu.AppendMenu(MF_STRING, kBottom, vertical ? "Bottom" : "Right Edge");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, kPageUp, vertical ? "Page Up" : "Page Left");
    menu.AppendMenu(MF_STRING, kPageDown, vertical ? "Page Down" : "Page Right");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, kLineUp, vertical ? "Scroll Up" : "Scroll Left");
    menu.AppendMenu(MF_STRING, kLineDown, vertical ? "Scroll Down" : "Scroll Right");
}

// Scroll Here has no plain code because the caller handles it; any unknown item gives -1.
int CodeOf(UINT item) {
    switch (item) {
        case kTop: return SB_TOP;
        case kBottom: return SB_BOTTOM;
        case kPageUp: return SB_PAGEUP;
        case kPageDown: return SB_PAGEDOWN;
        case kLineUp: return SB_LINEUP;
        case kLineDown: return SB_LINEDOWN;
        default: return -1;
    }
}

}  // namespace

int CScrollTracker::BarAt(const CWnd* wnd, CPoint screen) {
    for (int bar : {SB_VERT, SB_HORZ}) {
        const CNonClientScrollBar* widget = BarOf(wnd, bar);
        // The vertical bar is tested first; a point on neither bar gives -1.
        if (widget && widget->rect().contains(OnBar(wnd, widget, screen))) return bar;
    }
    return -1;
}

void CScrollTracker::Track(CWnd* wnd, int bar, CPoint pressed) {
    CNonClientScrollBar* widget = BarOf(wnd, bar);
    if (!widget) return;
    const QPoint pointer = OnBar(wnd, widget, pressed);
    const int part = widget->PartAt(pointer);
    // A press outside every part starts nothing.
    if (part < 0) return;
    // Any older hold ends, with its SB_ENDSCROLL, before the new one is stored.
    EndHold();
    g_hold = SBarHold{CWindowRef(wnd), bar, widget, part, pointer};
    wnd->SetCapture();
    // SetCapture may fail, or trigger messages that end the hold; in either case nothing more is
    // done.
    if (!g_hold || CWnd::GetCapture() != wnd) return;
    widget->Hold(part, pointer);
    if (part == SB_THUMBTRACK) {
        // grip is how far the press lies past the thumb's leading edge: a press at 50 with the
        // edge at 40 gives 10.
        g_hold->grip = Along(bar, pointer) - widget->ThumbEdge();
        g_hold->position = widget->sliderPosition();
        return;
    }
    // Arrows and page areas send their code once immediately; auto-repeat then sends more through
    // Tick.
    Send(wnd, bar, part);
    // Send may have ended the hold, so repeat starts only if the hold still exists.
    if (g_hold) CAutoRepeat::Start(wnd, [] { Tick(); });
}

bool CScrollTracker::TakeHeldMouse(const MSG& msg) {
    if (!g_hold || !g_hold->wnd.Is(msg.hwnd)) return false;
    // Wheel messages are not taken and pass on as usual.
    const bool mouse = CInputRouter::IsNonClientMouse(msg.message) ||
                       (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST &&
                        msg.message != WM_MOUSEWHEEL);
    if (!mouse) return false;
    if (g_hold->widget) {
        g_hold->pointer = OnBar(msg.hwnd, g_hold->widget, CPoint(msg.pt));
        g_hold->widget->Hold(g_hold->part, g_hold->pointer);
        if (g_hold->part == SB_THUMBTRACK) Drag();
    }
    // The handling above can end the hold, so it is checked again before a left release ends it
    // and gives up the capture.
    if (g_hold && (msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP)) {
        EndHold();
        if (CWindowList::IsAlive(msg.hwnd) && CWnd::GetCapture() == msg.hwnd)
            CWnd::ReleaseCapture();
    }
    // Every non-wheel mouse message for the holding window is consumed, even once its bar widget
    // is gone.
    return true;
}

void CScrollTracker::CaptureLost(const CWnd* wnd) {
    if (g_hold && g_hold->wnd.Is(wnd)) EndHold();
}

void CScrollTracker::BarGone(const QWidget* bar) {
    if (g_hold && g_hold->widget == bar) EndHold();
}

void CScrollTracker::Wheel(CWnd* wnd, int bar, int delta) {
    CNonClientScrollBar* widget = BarOf(wnd, bar);
    if (!widget || !widget->isEnabled() || delta == 0) return;
    const int code = delta > 0 ? SB_LINEUP : SB_LINEDOWN;
    // Each WHEEL_DELTA notch scrolls three lines, and less than a full notch counts as one: delta
    // -240 sends six SB_LINEDOWN.
    const int lines = kWheelLines * std::max(1, std::abs(delta) / WHEEL_DELTA);
    for (int i = 0; i < lines; ++i) Send(wnd, bar, code);
    Send(wnd, bar, SB_ENDSCROLL);
}

void CScrollTracker::ShowMenu(CWnd* wnd, int bar, CPoint screen) {
    CNonClientScrollBar* widget = BarOf(wnd, bar);
    if (!widget || !widget->isEnabled()) return;
    const QPoint pointer = OnBar(wnd, widget, screen);
    CMenu menu;
    menu.CreatePopupMenu();
    AppendItems(menu, bar);
    const UINT flags = TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY;
    // With TPM_RETURNCMD the chosen item is returned rather than sent as a command; 0 means
    // nothing was chosen.
    const UINT item = static_cast<UINT>(menu.TrackPopupMenu(flags, screen.x, screen.y, wnd));
    // The menu loop may destroy the window or hide the bar, so both are checked again.
    if (item == 0 || !CWindowList::IsAlive(wnd) || !BarOf(wnd, bar)) return;
    if (item == kScrollHere) {
        // The thumb's middle comes to the point.
        const int along = bar == SB_VERT ? pointer.y() : pointer.x();
        Send(wnd, bar, SB_THUMBPOSITION, widget->PositionAt(along - widget->ThumbLength() / 2));
    } else {
        Send(wnd, bar, CodeOf(item));
    }
    Send(wnd, bar, SB_ENDSCROLL);
}
