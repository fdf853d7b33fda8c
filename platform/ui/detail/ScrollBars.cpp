/*
 * Holds each window's two scroll-bar states (range, page, position, shown, enabled) and mirrors
 * them onto non-client bar widgets. Set, Show and Enable change the state and then call Sync,
 * which creates the widget on first show, loads range and value with signals blocked, and hides
 * the widget when the bar is not shown. Showing or hiding a bar flips the window's style bit and
 * changes the client area. AfterGeometryChange then redraws the frame, lays out the bars, and
 * sends WM_SIZE or WM_MOVE when the client size or position changed.
 */
#include "platform/ui/detail/ScrollBars.h"

#include <QPalette>
#include <algorithm>

#include "platform/ui/SystemMetrics.h"
#include "platform/ui/detail/NonClientPainter.h"
#include "platform/ui/detail/NonClientScrollBar.h"
#include "platform/ui/detail/UiSystem.h"
#include "platform/ui/detail/WndImpl.h"

namespace {

int WindowBarMaxPos(const SCROLLINFO& si) {
    // The highest position still leaves a full page visible: range 0..99 with page 10 gives 90,
    // and page 0 gives 99. It never falls below nMin.
    int maxPos = si.nMax - std::max(static_cast<int>(si.nPage) - 1, 0);
    return std::max(maxPos, si.nMin);
}

bool Scrollable(const SCROLLINFO& si) {
    // Computed in 64 bits so nMax - nMin + 1 cannot overflow. A bar scrolls when its range holds
    // more than one value and the page, if set, is smaller than the range; 0..99 with page 100
    // does not scroll.
    const int64_t span = static_cast<int64_t>(si.nMax) - si.nMin + 1;
    return si.nMax > si.nMin && (si.nPage == 0 || static_cast<int64_t>(si.nPage) < span);
}

// The bar takes the system's button and scroll-bar colours, so that it
// stands out from the window's face as the other drawn controls do; the
// toolkit's own light palette left it hardly visible on the face colour.
QPalette SystemBarPalette() {
    QPalette palette;
    const auto colour = [](int index) { return CUiSystem::ToQColor(GetSysColor(index)); };
    palette.setColor(QPalette::Window, colour(COLOR_BTNFACE));
    palette.setColor(QPalette::Button, colour(COLOR_BTNFACE));
    palette.setColor(QPalette::Base, colour(COLOR_SCROLLBAR));
    palette.setColor(QPalette::Light, colour(COLOR_BTNHIGHLIGHT));
    palette.setColor(QPalette::Midlight, colour(COLOR_BTNFACE));
    palette.setColor(QPalette::Mid, colour(COLOR_BTNSHADOW));
    palette.setColor(QPalette::Dark, colour(COLOR_BTNSHADOW));
    palette.setColor(QPalette::Shadow, colour(COLOR_3DDKSHADOW));
    palette.setColor(QPalette::ButtonText, colour(COLOR_BTNTEXT));
    palette.setColor(QPalette::WindowText, colour(COLOR_BTNTEXT));
    return palette;
}

void Sync(CWnd* wnd, int index) {
    CWnd::Impl& impl = wnd->PlatformImpl();
    CScrollBarState& st = impl.bars[index];
    if (!impl.widget) return;
    // A hidden bar keeps its widget, so showing it again does not create a new one.
    if (!st.shown) {
        if (st.bar) st.bar->hide();
        return;
    }
    const bool made = !st.bar;
    if (made) {
        st.bar = new CNonClientScrollBar(index, impl.widget);
        st.bar->setFocusPolicy(Qt::NoFocus);
        st.bar->setPalette(SystemBarPalette());
    }
    // Blocking signals stops setRange and setValue from emitting the bar's change signals while
    // state is loaded.
    const QSignalBlocker block(st.bar);
    // The widget's maximum is the last thumb position, not nMax, and the page step is at least 1.
    st.bar->setRange(st.info.nMin, WindowBarMaxPos(st.info));
    st.bar->setPageStep(std::max<int>(1, static_cast<int>(st.info.nPage)));
    st.bar->setValue(st.info.nPos);
    st.bar->setEnabled(st.enabled);
    st.bar->show();
    // A window made with the bar's style has its room already: no change
    // of size would place a bar made now.
    if (made) CScrollBars::Layout(wnd);
}

}  // namespace

BOOL CScrollBars::Set(CWnd* wnd, int bar, const SCROLLINFO& info) {
    if (bar != SB_HORZ && bar != SB_VERT) return 0;
    CScrollBarState& st = wnd->PlatformImpl().bars[bar];
    if (info.fMask & SIF_RANGE) {
        st.info.nMin = info.nMin;
        st.info.nMax = info.nMax;
    }
    if (info.fMask & SIF_PAGE) st.info.nPage = info.nPage;
    if (info.fMask & SIF_POS) st.info.nPos = info.nPos;
    // The position is clamped on every call, even one that changes only the range: position 95 on
    // 0..99 with a new page of 10 becomes 90.
    st.info.nPos = std::clamp(st.info.nPos, st.info.nMin, WindowBarMaxPos(st.info));
    // Only range or page changes decide visibility. A scrollable bar is shown and enabled; with
    // SIF_DISABLENOSCROLL a non-scrollable bar stays shown but disabled; otherwise it is hidden.
    if (info.fMask & (SIF_RANGE | SIF_PAGE)) {
        if (Scrollable(st.info)) {
            st.enabled = true;
            Show(wnd, bar, true);
        } else if (info.fMask & SIF_DISABLENOSCROLL) {
            st.enabled = false;
            Show(wnd, bar, true);
        } else {
            Show(wnd, bar, false);
        }
    }
    Sync(wnd, bar);
    // Returns the clamped position, passed back through the BOOL return type.
    return st.info.nPos;
}

BOOL CScrollBars::Get(const CWnd* wnd, int bar, SCROLLINFO& info, UINT mask) {
    if (bar != SB_HORZ && bar != SB_VERT) return FALSE;
    const CScrollBarState& st = wnd->PlatformImpl().bars[bar];
    if (mask & SIF_RANGE) {
        info.nMin = st.info.nMin;
        info.nMax = st.info.nMax;
    }
    if (mask & SIF_PAGE) info.nPage = st.info.nPage;
    if (mask & SIF_POS) info.nPos = st.info.nPos;
    // The track position is the slider's live position while a widget exists, otherwise the stored
    // position.
    if (mask & SIF_TRACKPOS) info.nTrackPos = st.bar ? st.bar->sliderPosition() : st.info.nPos;
    info.fMask = mask;
    return TRUE;
}

void CScrollBars::Show(CWnd* wnd, int bar, bool show) {
    CWnd::Impl& impl = wnd->PlatformImpl();
    if (bar != SB_HORZ && bar != SB_VERT) return;
    // An unchanged state causes no relayout and no messages.
    if (impl.bars[bar].shown == show) return;
    CRect before;
    // The client rectangle is captured before the change so that a size change can be detected
    // afterwards.
    wnd->GetClientRect(&before);
    impl.bars[bar].shown = show;
    if (show) {
        impl.style |= bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    } else {
        impl.style &= ~(bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL);
    }
    Sync(wnd, bar);
    AfterGeometryChange(wnd, before.Size(), impl.widget ? impl.widget->pos() : QPoint());
}

void CScrollBars::Enable(CWnd* wnd, int bar, bool enable) {
    if (bar != SB_HORZ && bar != SB_VERT) return;
    wnd->PlatformImpl().bars[bar].enabled = enable;
    Sync(wnd, bar);
}

void CScrollBars::Layout(CWnd* wnd) {
    CWnd::Impl& impl = wnd->PlatformImpl();
    if (!impl.widget) return;
    const QRect client = impl.ClientInWidget();
    if (impl.bars[SB_VERT].bar) {
        // The vertical bar sits just right of the client area and the horizontal bar just below
        // it, each as thick as the system metric.
        impl.bars[SB_VERT].bar->setGeometry(client.right() + 1, client.top(),
                                            GetSystemMetrics(SM_CXVSCROLL), client.height());
    }
    if (impl.bars[SB_HORZ].bar) {
        impl.bars[SB_HORZ].bar->setGeometry(client.left(), client.bottom() + 1, client.width(),
                                            GetSystemMetrics(SM_CYHSCROLL));
    }
}

void CScrollBars::AfterGeometryChange(CWnd* wnd, CSize oldClient, QPoint oldPos) {
    CWnd::Impl& impl = wnd->PlatformImpl();
    if (!impl.widget || !impl.created) return;
    // classBackground holds a colour index plus one; a value of 0 or less means none is set, and
    // COLOR_WINDOW is used.
    const int background = impl.classBackground > 0 ? impl.classBackground - 1 : COLOR_WINDOW;
    impl.widget->SyncSurface(CUiSystem::ToPixel(GetSysColor(background)));
    Layout(wnd);
    CNonClientPainter::Paint(wnd);
    CRect client;
    wnd->GetClientRect(&client);
    // Only a changed client size repaints everything and sends WM_SIZE with SIZE_RESTORED and the
    // new width and height.
    if (client.Size() != oldClient) {
        wnd->Invalidate(TRUE);
        wnd->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    }
    // A WM_SIZE handler may destroy the window, so it is checked again; WM_MOVE carries the client
    // origin mapped into the parent's coordinates.
    if (!wnd->IsWindow() || !impl.widget || impl.widget->pos() == oldPos) return;
    CPoint origin(0, 0);
    wnd->MapWindowPoints(impl.parent, &origin, 1);
    wnd->SendMessage(WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
}
