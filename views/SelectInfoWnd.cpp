/*
 * A column of owner-drawn buttons for choosing among the document's companies plus one more entry
 * at index 0; entry i is shown in the frame as company i - 1. Creation makes enough buttons to
 * fill the screen's height. Layout uses as many rows as fit and shows a vertical bar when entries
 * outnumber rows. SetFirst gives button i the entry first + i and records the first and last
 * entries shown, on which ButtonOf relies. Select repaints the old and new buttons and has the
 * frame show the company and refresh its pages and title.
 */
#include "views/SelectInfoWnd.h"

#include <algorithm>

#include "game/VDoc.h"
#include "model/AppFonts.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/SystemMetrics.h"
#include "views/BlockHost.h"
#include "views/BlockMessages.h"
#include "views/InfoBtn.h"
#include "views/InfoDrawFrameWnd.h"
#include "views/OwnerRow.h"

namespace {

// Set by SetScreenHeight; 0 or less falls back to the system's screen height.
int g_selectScreenHeight = 0;

int ScreenHeight() {
    return g_selectScreenHeight > 0 ? g_selectScreenHeight : GetSystemMetrics(SM_CYSCREEN);
}

}  // namespace

CSelectInfoWnd::CSelectInfoWnd(CInfoDrawFrameWnd& frame) : m_frame(frame) {}

// The buttons go before the window that holds them.
CSelectInfoWnd::~CSelectInfoWnd() {
    if (IsWindow()) DestroyWindow();
}

void CSelectInfoWnd::SetScreenHeight(int pixels) {
    g_selectScreenHeight = pixels;
}

int CSelectInfoWnd::EntryCount() {
    CVDoc* doc = OwnerRow::Document();
    // One entry more than the companies, so a missing document still gives 1.
    return (doc ? doc->GetCompanyCount() : 0) + 1;
}

CInfoBtn* CSelectInfoWnd::GetButton(int position) {
    if (position < 0 || position >= GetButtonCount()) return nullptr;
    return m_buttons[static_cast<size_t>(position)].get();
}

bool CSelectInfoWnd::HasScrollBar() const {
    return m_scrollBar.IsWindow() && m_scrollBar.IsWindowVisible();
}

// ---------------------------------------------------------------- window

int CSelectInfoWnd::OnCreate(CREATESTRUCT* create) {
    if (CWnd::OnCreate(create) == -1) return -1;
    const int ch = OwnerRow::LayoutSize().cy;
    // A mark plus 6 pixels, capped at one and a half lines and at least 1; e.g. a 16-pixel line
    // with a 20-pixel mark gives min(26, 24) = 24.
    m_rowHeight = std::max(std::min(OwnerRow::MarkCell().cy + 6, 3 * ch / 2), 1);
    // One more button than whole rows of the screen, e.g. 768 / 24 + 1 = 33.
    const int count = ScreenHeight() / m_rowHeight + 1;
    const CRect empty(0, 0, 0, 0);
    for (int i = 0; i < count; ++i) {
        auto button = std::make_unique<CInfoBtn>(*this);
        if (!button->Create("", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, empty, this,
                            kFirstButtonId + static_cast<UINT>(i))) {
            // Any failed child fails the whole creation, with the buttons made so far dropped.
            m_buttons.clear();
            return -1;
        }
        button->SetIndex(i);
        button->SetFont(IBlockHost::MessageFont(), FALSE);
        m_buttons.push_back(std::move(button));
    }
    if (!m_scrollBar.Create(WS_CHILD | WS_VISIBLE | WS_GROUP | SBS_VERT | SBS_LEFTALIGN, empty,
                            this, kScrollBarId)) {
        m_buttons.clear();
        return -1;
    }
    return 0;
}

void CSelectInfoWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    Layout(cx, cy);
}

LRESULT CSelectInfoWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_BLOCK_SCROLLED) {
        // The message's wParam is the new first entry.
        SetFirst(static_cast<int>(wParam), TRUE);
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CSelectInfoWnd::ResetSelection() {
    m_first = 0;
    Layout();
}

void CSelectInfoWnd::Layout(int cx, int cy) {
    if (!IsWindow() || m_buttons.empty()) return;
    if (cx < 0 || cy < 0) {
        CRect client;
        GetClientRect(&client);
        cx = client.Width();
        cy = client.Height();
    }
    const int entries = EntryCount();
    const int buttons = GetButtonCount();
    // No more rows than buttons, however tall the window is.
    const int rows = std::min(cy / m_rowHeight, buttons);
    int barWidth = 0;
    // When all entries fit, the list starts at 0, shows every entry and hides the bar.
    if (entries <= rows) {
        SetFirst(0, TRUE);
        m_visibleRows = entries;
        m_scrollBar.ShowWindow(SW_HIDE);
    } else {
        barWidth = GetSystemMetrics(SM_CXVSCROLL);
        m_scrollBar.SetWindowPos(nullptr, cx - barWidth, 0, barWidth, cy, SWP_NOZORDER);
        m_scrollBar.ShowWindow(SW_SHOW);
        // At least one row, even in a window shorter than a row.
        m_visibleRows = std::max(rows, 1);
        SCROLLINFO info{};
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        info.nMin = 0;
        info.nMax = entries - 1;
        info.nPage = static_cast<UINT>(m_visibleRows);
        info.nPos = 0;
        m_scrollBar.SetScrollInfo(&info, TRUE);
        // Each layout scrolls back to the top.
        SetFirst(0, TRUE);
    }
    const int shown = std::min(entries, buttons);
    for (int i = 0; i < buttons; ++i) {
        CInfoBtn& button = *m_buttons[static_cast<size_t>(i)];
        // Buttons with no entry in reach are hidden rather than placed.
        if (i + m_first >= shown) {
            button.ShowWindow(SW_HIDE);
            continue;
        }
        button.SetWindowPos(nullptr, 0, i * m_rowHeight, std::max(cx - barWidth, 0), m_rowHeight,
                            SWP_NOZORDER);
        button.ShowWindow(SW_SHOWNOACTIVATE);
    }
    // SelectAndShow notifies the frame only if the selection differs from m_selected.
    SelectAndShow(m_selected);
}

// ---------------------------------------------------------------- scrolling

void CSelectInfoWnd::SetFirst(int first, BOOL redraw) {
    if (first == m_first && !redraw) return;
    // -1 keeps the current first entry; it still passes the early return above.
    if (first == -1) first = m_first;
    m_first = first;
    if (m_scrollBar.IsWindow()) m_scrollBar.SetScrollPos(first, redraw);
    // The buttons are about to show other entries.
    CWnd* focus = GetFocus();
    // A focused button is about to show another entry, so the focus goes to the main window, or to
    // this window without one.
    for (const auto& button : m_buttons) {
        if (focus != button.get()) continue;
        IBlockHost* host = IBlockHost::Get();
        CWnd* main = host ? host->GetMainWindow() : nullptr;
        (main && main->IsWindow() ? main : static_cast<CWnd*>(this))->SetFocus();
        break;
    }
    const int last = EntryCount() - 1;
    // Both stay -1 when no button shows an entry.
    m_firstShown = m_lastShown = -1;
    for (int i = 0; i < GetButtonCount(); ++i) {
        CInfoBtn& button = *m_buttons[static_cast<size_t>(i)];
        const int index = first + i;
        if (index < 0 || index > last) {
            // Buttons past the entries get index -1 and are hidden.
            button.SetIndex(-1);
            if (button.IsWindow()) button.ShowWindow(SW_HIDE);
            continue;
        }
        button.SetIndex(index);
        if (button.IsWindow()) {
            button.ShowWindow(SW_SHOWNOACTIVATE);
            if (redraw) RepaintButton(&button);
        }
        if (m_firstShown < 0) m_firstShown = index;
        m_lastShown = index;
    }
}

void CSelectInfoWnd::OnWheel(int delta) {
    if (!HasScrollBar()) return;
    // The first entry can go no further than leaves a full view; one notch of 120 moves one entry,
    // upward for a positive delta, e.g. delta 240 from entry 5 gives 3.
    const int most = std::max(EntryCount() - m_visibleRows, 0);
    SetFirst(std::clamp(m_firstShown - delta / 120, 0, most), TRUE);
}

void CSelectInfoWnd::SelectAndShow(int index) {
    // An index not past the last visible row puts the list back at its top; a later one becomes
    // the bottom row, e.g. index 12 with 5 rows gives first 8.
    const int first = index <= m_first + m_visibleRows - 1 ? 0 : index - m_visibleRows + 1;
    SetFirst(first, TRUE);
    Select(index, TRUE);
}

// ---------------------------------------------------------------- selection and focus

void CSelectInfoWnd::RepaintButton(CInfoBtn* button) {
    if (!button || !button->IsWindow()) return;
    button->Invalidate(TRUE);
    button->UpdateWindow();
}

CInfoBtn* CSelectInfoWnd::ButtonOf(int index) {
    // Entries not shown give nullptr, which RepaintButton ignores.
    if (index < m_firstShown || index > m_lastShown) return nullptr;
    return GetButton(index - m_first);
}

void CSelectInfoWnd::Select(int index, BOOL redraw) {
    // Choosing the same entry again does not notify the frame.
    if (index == m_selected) return;
    const int old = m_selected;
    m_selected = index;
    if (redraw) {
        RepaintButton(ButtonOf(old));
        RepaintButton(ButtonOf(index));
    }
    // Entry 0 is passed to the frame as -1.
    m_frame.ShowCompany(index - 1, TRUE);
    m_frame.RefreshPages();
    m_frame.InvalidateTitle();
}

void CSelectInfoWnd::MoveFocus(int target) {
    const int last = EntryCount() - 1;
    // Moving before the first entry wraps to the last, and past the last to 0.
    if (target < 0) target = last;
    if (target > last) target = 0;
    if (target < m_first) {
        // Moving above the view puts the target at the top where possible, e.g. last 20, 5 rows,
        // target 18 gives first 16.
        SetFirst(std::max(std::min(target, last - m_visibleRows + 1), 0), TRUE);
    } else if (target >= m_first + m_visibleRows) {
        // Moving below the view makes the target the bottom row.
        SetFirst(std::max(target - m_visibleRows + 1, 0), TRUE);
    }
    if (target < m_first) return;
    if (CInfoBtn* button = GetButton(target - m_first)) button->SetFocus();
}

void CSelectInfoWnd::FocusSelected() {
    if (CInfoBtn* button = ButtonOf(m_selected)) button->SetFocus();
}

void CSelectInfoWnd::FocusTabs() {
    CWnd& tabs = m_frame.GetTabCtrl();
    if (tabs.IsWindow()) tabs.SetFocus();
}
