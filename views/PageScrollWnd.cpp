#include "views/PageScrollWnd.h"

#include <algorithm>

#include "platform/ui/KeyState.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScrollKey.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"
#include "views/AreaFocus.h"
#include "views/InfoBasePageWnd.h"
#include "views/InfoDrawFrameWnd.h"
#include "views/InfoPage.h"

namespace {

constexpr int kWheelNotch = 120;
// A line sideways: a few characters, as a table's columns move.
constexpr int kSidewaysLineCells = 4;

}  // namespace

CPageScrollWnd* CPageScrollWnd::Of(const CWnd& page) {
    for (CWnd* wnd = page.GetParent(); wnd; wnd = wnd->GetParent())
        if (auto* scroller = dynamic_cast<CPageScrollWnd*>(wnd)) return scroller;
    return nullptr;
}

int CPageScrollWnd::OnCreate(CREATESTRUCT* create) {
    if (CWnd::OnCreate(create) == -1) return -1;
    // The pages lie in a window of exactly the room, which cuts off what
    // lies beyond it, so that the bars beside it stay free for the mouse.
    return m_view.CreateEx(0, "VELMO_3DFaceWindow", nullptr,
                           WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, 0)
               ? 0
               : -1;
}

void CPageScrollWnd::ShowPage(CInfoBasePageWnd* page) {
    m_page = page;
    m_offset = CPoint(0, 0);
    Layout();
}

void CPageScrollWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    Layout();
}

CSize CPageScrollWnd::Room(bool vertical, bool horizontal) const {
    CRect window;
    GetWindowRect(&window);
    return CSize(std::max(window.Width() - (vertical ? GetSystemMetrics(SM_CXVSCROLL) : 0), 0),
                 std::max(window.Height() - (horizontal ? GetSystemMetrics(SM_CYHSCROLL) : 0), 0));
}

void CPageScrollWnd::Layout() {
    if (m_layingOut || !IsWindow() || !m_view.IsWindow()) return;
    m_layingOut = true;
    bool vertical = false, horizontal = false;
    CSize room = Room(false, false);
    CSize content(0, 0);
    // Each bar takes room from the other's direction; a second pass sees
    // both, and nothing changes after it. A room the bars leave as it was
    // needs no second look.
    for (int pass = 0; pass < 3 && m_page; ++pass) {
        content = m_page->ContentSize(room.cx);
        horizontal = content.cx > room.cx;
        vertical = content.cy > room.cy;
        const CSize next = Room(vertical, horizontal);
        // The same room measures the same page again.
        if (next == room) break;
        room = next;
    }
    m_pageSize = CSize(std::max(room.cx, content.cx), std::max(room.cy, content.cy));
    m_offset.x = std::clamp<int>(m_offset.x, 0, m_pageSize.cx - room.cx);
    m_offset.y = std::clamp<int>(m_offset.y, 0, m_pageSize.cy - room.cy);
    const struct {
        int bar;
        int size, view, pos;
    } bars[] = {{SB_HORZ, m_pageSize.cx, room.cx, m_offset.x},
                {SB_VERT, m_pageSize.cy, room.cy, m_offset.y}};
    for (const auto& b : bars) {
        // A range the room shows whole hides the bar.
        SCROLLINFO info{};
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        info.nMax = std::max(b.size - 1, 0);
        info.nPage = static_cast<UINT>(std::max(b.view, 1));
        info.nPos = b.pos;
        SetScrollInfo(b.bar, &info, TRUE);
    }
    m_view.SetWindowPos(nullptr, 0, 0, room.cx, room.cy, SWP_NOZORDER);
    PlacePage();
    m_layingOut = false;
}

void CPageScrollWnd::PlacePage() {
    if (!m_page || !m_page->IsWindow()) return;
    m_page->SetWindowPos(nullptr, -m_offset.x, -m_offset.y, m_pageSize.cx, m_pageSize.cy,
                         SWP_NOZORDER);
}

CRect CPageScrollWnd::VisiblePart() const {
    CRect room;
    m_view.GetClientRect(&room);
    room.OffsetRect(m_offset);
    return room;
}

bool CPageScrollWnd::CanScroll() const {
    const CRect part = VisiblePart();
    return m_page && (part.Width() < m_pageSize.cx || part.Height() < m_pageSize.cy);
}

// ---------------------------------------------------------------- scrolling

int CPageScrollWnd::LineStep(int bar) const {
    const CSize cell = InfoPage::LayoutCell();
    return std::max(bar == SB_HORZ ? kSidewaysLineCells * cell.cx : cell.cy, 1);
}

int CPageScrollWnd::PageStep(int bar) const {
    // A room's worth less a line, so that a line of the last view stays.
    const CRect part = VisiblePart();
    const int room = bar == SB_HORZ ? part.Width() : part.Height();
    return std::max(room - LineStep(bar), LineStep(bar));
}

void CPageScrollWnd::Scroll(int bar, UINT code, int thumb) {
    const CRect part = VisiblePart();
    const bool sideways = bar == SB_HORZ;
    const int now = sideways ? m_offset.x : m_offset.y;
    const int last = sideways ? m_pageSize.cx - part.Width() : m_pageSize.cy - part.Height();
    int next = now;
    switch (code) {
        case SB_LINEUP:
            next = now - LineStep(bar);
            break;
        case SB_LINEDOWN:
            next = now + LineStep(bar);
            break;
        case SB_PAGEUP:
            next = now - PageStep(bar);
            break;
        case SB_PAGEDOWN:
            next = now + PageStep(bar);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            next = thumb;
            break;
        case SB_TOP:
            next = 0;
            break;
        case SB_BOTTOM:
            next = last;
            break;
        default:
            return;
    }
    next = std::clamp(next, 0, std::max(last, 0));
    ScrollTo(sideways ? CPoint(next, m_offset.y) : CPoint(m_offset.x, next));
}

void CPageScrollWnd::ScrollTo(CPoint offset) {
    if (offset == m_offset) return;
    m_offset = offset;
    SetScrollPos(SB_HORZ, m_offset.x, TRUE);
    SetScrollPos(SB_VERT, m_offset.y, TRUE);
    PlacePage();
}

void CPageScrollWnd::OnVScroll(UINT code, UINT pos, CWnd* scrollBar) {
    if (scrollBar) {
        CWnd::OnVScroll(code, pos, scrollBar);
        return;
    }
    Scroll(SB_VERT, code, static_cast<int>(pos));
}

void CPageScrollWnd::OnHScroll(UINT code, UINT pos, CWnd* scrollBar) {
    if (scrollBar) {
        CWnd::OnHScroll(code, pos, scrollBar);
        return;
    }
    Scroll(SB_HORZ, code, static_cast<int>(pos));
}

BOOL CPageScrollWnd::OnMouseWheel(UINT flags, short delta, CPoint point) {
    // Over a bar the bar steps; a page that scrolls its rows, and the
    // frame around, have the wheel then.
    CPoint client = point;
    ScreenToClient(&client);
    CRect room;
    GetClientRect(&room);
    const int notches = delta / kWheelNotch;
    if (!room.PtInRect(client) || !m_page || m_page->TakesOwnWheel() || notches == 0)
        return CWnd::OnMouseWheel(flags, delta, point);
    const int bar = (flags & MK_SHIFT) ? SB_HORZ : SB_VERT;
    for (int i = 0; i < kWheelLines * std::abs(notches); ++i)
        Scroll(bar, notches > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    return TRUE;
}

// ---------------------------------------------------------------- keyboard

bool CPageScrollWnd::ScrollByKey(UINT key, bool shift) {
    int bar = SB_VERT;
    UINT code = SB_ENDSCROLL;
    if (const SScrollKey* scroll = FindScrollKey(key)) {
        bar = scroll->bar;
        code = scroll->code;
    } else if (key == VK_HOME || key == VK_END) {
        code = key == VK_HOME ? SB_TOP : SB_BOTTOM;
    } else {
        return false;
    }
    // With Shift every key moves the page sideways.
    Scroll(shift ? SB_HORZ : bar, code, 0);
    return true;
}

void CPageScrollWnd::TakeKeyboard() {
    if (CanScroll() && GetFocus() != this) SetFocus();
}

void CPageScrollWnd::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    if (key == VK_TAB) {
        // The keyboard goes on as from the tab strip, or back to it.
        auto* frame = dynamic_cast<CInfoDrawFrameWnd*>(GetParent());
        if (shift && frame)
            frame->GetTabCtrl().SetFocus();
        else if (!shift)
            AreaFocus::FocusAreaTabs(*this);
        return;
    }
    if (!ScrollByKey(key, shift)) CWnd::OnKeyDown(key, repeat, flags);
}
