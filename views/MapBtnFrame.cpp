/*
 * Runs the column of area buttons with mode tabs above them and a scroll bar beside them.
 * CreateButtons makes enough button slots to fill a screen, and Layout places them under the tabs.
 * A slot shows the area m_first plus its index, and SetFirstVisible and AssignAreas move that
 * window over the document's areas. The shared state is m_mode, which the tabs set and every
 * button's values follow, together with m_first. The Repaint and Refresh calls redraw the one slot
 * that currently holds an area.
 */
#include "views/MapBtnFrame.h"

#include <algorithm>

#include "game/VDoc.h"
#include "model/AppFonts.h"
#include "model/MapDoc.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/SystemMetrics.h"
#include "views/BlockHost.h"
#include "views/BlockMessages.h"
#include "views/MapBtn.h"
#include "views/OwnerRow.h"
#include "views/ViewHost.h"

namespace {

// Screen height shared by every frame; 0 means CreateButtons asks the system for the full-screen
// height instead.
int g_frameScreenHeight = 0;

}  // namespace

// Tab titles indexed by mode; mode 0, the first title, is the one RefreshPriceButton reacts to.
const char* const CMapBtnFrame::kModeNames[kModeCount] = {
    "Land price/Expand", "Population", "Governor", "City Project", "Disaster", "Promoting Expos"};

CMapBtnFrame::CMapBtnFrame() = default;

// The buttons go before the window that holds them.
CMapBtnFrame::~CMapBtnFrame() {
    if (IsWindow()) DestroyWindow();
}

void CMapBtnFrame::SetScreenHeight(int pixels) {
    g_frameScreenHeight = pixels;
}

// companyTabs becomes the tabs' previous focus stop, and companySelector is what
// FocusCompanySelector calls; either may be empty.
void CMapBtnFrame::SetFocusNeighbours(std::function<void()> companySelector,
                                      std::function<CWnd*()> companyTabs) {
    m_companySelector = std::move(companySelector);
    m_companyTabs = std::move(companyTabs);
}

// Without a document there are no areas, so every slot ends up with area -1.
int CMapBtnFrame::AreaCount() const {
    CVDoc* doc = OwnerRow::Document();
    return doc ? doc->GetMap().GetAreaCount() : 0;
}

// Out-of-range slots give nullptr, which lets callers such as the tabs' nextFocus work with no
// buttons.
CMapBtn* CMapBtnFrame::GetButton(int slot) const {
    if (slot < 0 || slot >= GetCount()) return nullptr;
    return m_buttons[static_cast<size_t>(slot)].get();
}

// ---------------------------------------------------------------- creation

int CMapBtnFrame::CreateButtons() {
    // One layout cell high, at least 1 so the division below never divides by zero; a button is
    // three cells high.
    const int ch = std::max(OwnerRow::LayoutSize().cy, 1);
    m_buttonSize = CSize(0, 3 * ch);
    const int screen =
        g_frameScreenHeight > 0 ? g_frameScreenHeight : GetSystemMetrics(SM_CYFULLSCREEN);
    // Enough slots to fill the screen below one cell, so scrolling only reassigns areas and never
    // creates windows. For example, ch 16 gives buttons 48 high, and a 1000-pixel screen gives
    // (1000 - 16) / 48 = 20 slots.
    const int count = std::max((screen - ch) / m_buttonSize.cy, 0);
    CFont* messageFont = IBlockHost::Fonts() ? IBlockHost::Fonts()->GetMessageFont() : nullptr;
    CVDoc* doc = OwnerRow::Document();
    const int areas = AreaCount();
    for (int i = 0; i < count; ++i) {
        auto button = std::make_unique<CMapBtn>(*this);
        // Width 0 for now; Layout gives every slot its width and its place under the tabs.
        const CRect rect(0, i * m_buttonSize.cy + ch, 0, (i + 1) * m_buttonSize.cy + ch);
        if (!button->Create("", WS_CHILD | WS_TABSTOP | BS_OWNERDRAW, rect, this,
                            kFirstButtonId + static_cast<UINT>(i))) {
            // Any failure drops every button made so far and returns 0, and a scroll-bar failure
            // does the same.
            m_buttons.clear();
            return 0;
        }
        button->SetFont(messageFont, FALSE);
        // Slots past the last area carry -1, which Layout treats as hidden.
        button->SetArea(i < areas ? i : -1);
        button->ComputeValues(m_mode, doc);
        m_buttons.push_back(std::move(button));
    }
    const CRect empty(0, 0, 0, 0);
    if (!m_scrollBar.Create(WS_CHILD | WS_VISIBLE | WS_GROUP | SBS_VERT | SBS_LEFTALIGN, empty,
                            this, kScrollBarId)) {
        m_buttons.clear();
        return 0;
    }
    // Returns -1 when the tabs fail; the buttons and scroll bar stay. Success returns 1.
    if (!m_tabs.Create(WS_CHILD | WS_VISIBLE | TCS_BUTTONS | TCS_MULTILINE | TCS_RAGGEDRIGHT, empty, this, kTabsId))
        return -1;
    for (int mode = 0; mode < kModeCount; ++mode) m_tabs.InsertItem(mode, kModeNames[mode]);
    m_tabs.SetFont(IBlockHost::Fonts() ? IBlockHost::Fonts()->GetUIFont() : nullptr, FALSE);
    CMyTabCtrl::SOwner owner;
    // The tabs call back into the frame: a new selection re-reads the mode, Tab goes to the first
    // slot, and Shift+Tab goes to the company tabs if that callback was set.
    owner.refreshAll = [this] { RefreshAll(); };
    owner.nextFocus = [this]() -> CWnd* { return GetButton(0); };
    owner.previousFocus = [this]() -> CWnd* { return m_companyTabs ? m_companyTabs() : nullptr; };
    m_tabs.SetOwner(std::move(owner));
    return 1;
}

// ---------------------------------------------------------------- layout

int CMapBtnFrame::TabHeight() const {
    CRect first(0, 0, 0, 0), last(0, 0, 0, 0);
    if (!m_tabs.GetItemRect(0, &first) || !m_tabs.GetItemRect(kModeCount - 1, &last)) return 0;
    // The bottom of the last tab row plus the first row's top offset, so the margin above the rows
    // is repeated below. Gives 0 when the tab rectangles are unavailable.
    return last.bottom + first.top;
}

void CMapBtnFrame::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    Layout(cx, cy);
}

void CMapBtnFrame::Layout(int cx, int cy) {
    if (!m_tabs.IsWindow()) return;
    // The tabs take as many rows as their titles need at this width.
    CRect tabs;
    m_tabs.GetWindowRect(&tabs);
    // Setting the width first, with the old height, lets the tab control rewrap its rows before
    // TabHeight measures them.
    m_tabs.SetWindowPos(nullptr, 0, 0, cx, tabs.Height(), SWP_NOZORDER);
    const int tabH = TabHeight();
    m_tabs.SetWindowPos(nullptr, 0, 0, cx, tabH, SWP_NOZORDER);
    m_tabs.ShowWindow(SW_SHOW);
    const CSize cell = OwnerRow::LayoutSize();
    const int areas = AreaCount();
    const int bh = std::max(m_buttonSize.cy, 1);
    // A bar is needed only when the pane is taller than one cell but shorter than the tabs plus
    // one button per area. The 64-bit product keeps a large area count from overflowing.
    const bool needed = cell.cy < cy && cy < tabH + int64_t{bh} * areas;
    int barWidth = 0;
    m_barShown = needed;
    if (needed) {
        barWidth = GetSystemMetrics(SM_CXVSCROLL);
        m_scrollBar.SetWindowPos(nullptr, cx - barWidth, tabH, barWidth, cy - tabH, SWP_NOZORDER);
        m_scrollBar.ShowWindow(SW_SHOW);
        // Whole buttons that fit below the tabs, at least 1; ScrollByWheel and the clamp below
        // keep to this page.
        m_page = std::max(1, (cy - tabH) / bh);
        // A taller pane leaves no empty slots below the last area.
        const int first = std::clamp(m_first, 0, std::max(areas - m_page, 0));
        SCROLLINFO info{};
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        info.nMin = 0;
        info.nMax = areas - 1;
        info.nPage = static_cast<UINT>(m_page);
        info.nPos = first;
        m_scrollBar.SetScrollInfo(&info, TRUE);
        SetFirstVisible(first, TRUE);
    } else {
        m_scrollBar.ShowWindow(SW_HIDE);
        SetFirstVisible(0, TRUE);
    }
    const int width = cx - barWidth;
    // Below two cells of width every button is hidden, whatever its area.
    m_narrow = width < 2 * cell.cx;
    for (int i = 0; i < GetCount(); ++i) {
        CMapBtn& button = *m_buttons[static_cast<size_t>(i)];
        // Every slot is placed, including those below the pane's bottom; only slots with an area
        // and enough width are shown.
        button.SetWindowPos(nullptr, 0, tabH + i * bh, width, bh, SWP_NOZORDER);
        button.ShowWindow(!m_narrow && button.GetArea() >= 0 ? SW_SHOWNOACTIVATE : SW_HIDE);
    }
}

// ---------------------------------------------------------------- scrolling

void CMapBtnFrame::SetFirstVisible(int first, BOOL redraw) {
    // The early return needs both the same first area and a first slot that already shows it, or
    // shows -1 when first is past the end.
    first = std::max(first, 0);
    // The slots may still show the areas of an earlier game.
    const bool current = GetCount() == 0 || GetButton(0)->GetArea() == (first < AreaCount() ? first : -1);
    if (first == m_first && current) return;
    m_first = first;
    if (m_scrollBar.IsWindow()) m_scrollBar.SetScrollPos(first, redraw);
    AssignAreas(redraw);
}

void CMapBtnFrame::AssignAreas(BOOL redraw) {
    // Focus on a button moves to the main window, or to the frame, before that button is given
    // another area or hidden. Only the first such button is handled, because focus is then
    // cleared.
    CWnd* focus = GetFocus();
    CVDoc* doc = OwnerRow::Document();
    const int areas = AreaCount();
    for (int i = 0; i < GetCount(); ++i) {
        CMapBtn& button = *m_buttons[static_cast<size_t>(i)];
        // The button is about to show another area.
        if (focus == &button) {
            IBlockHost* host = IBlockHost::Get();
            CWnd* main = host ? host->GetMainWindow() : nullptr;
            (main && main->IsWindow() ? main : static_cast<CWnd*>(this))->SetFocus();
            focus = nullptr;
        }
        const int area = m_first + i;
        // Slots past the last area get -1 and are hidden, so a short list leaves no stale buttons.
        if (area >= areas) {
            button.SetArea(-1);
            if (button.IsWindow()) button.ShowWindow(SW_HIDE);
            continue;
        }
        button.SetArea(area);
        button.ComputeValues(m_mode, doc);
        if (!button.IsWindow()) continue;
        // SW_SHOWNA shows the slot without activating it, and only when Layout found room.
        if (!m_narrow) button.ShowWindow(SW_SHOWNA);
        if (redraw) Repaint(button);
    }
}

void CMapBtnFrame::ScrollByWheel(int delta) {
    // Before a layout has shown the bar there is no page to keep to.
    if (!m_barShown) return;
    // Whole wheel notches of 120; a smaller delta moves nothing. A positive delta moves toward
    // earlier areas. For example, delta -240 gives n = -2, so first grows by 2, clamped to
    // AreaCount() - m_page.
    const int n = delta / 120;
    const int most = std::max(AreaCount() - m_page, 0);
    SetFirstVisible(std::clamp(m_first - n, 0, most), TRUE);
}

LRESULT CMapBtnFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_BLOCK_SCROLLED) {
        // wParam carries the new first area; SetFirstVisible clamps it below at 0.
        SetFirstVisible(static_cast<int>(wParam), TRUE);
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// ---------------------------------------------------------------- refreshing

void CMapBtnFrame::Repaint(CMapBtn& button) {
    if (!button.IsWindow()) return;
    // Invalidate and UpdateWindow together paint at once rather than when the message queue
    // reaches the paint.
    button.Invalidate(TRUE);
    button.UpdateWindow();
}

void CMapBtnFrame::RepaintArea(int area, BOOL recompute) {
    // Only an area in a visible slot is repainted, and only if that slot really holds it. For
    // example, with m_first 5, area 7 is slot 2.
    if (area < m_first || area >= m_first + GetCount()) return;
    CMapBtn& button = *m_buttons[static_cast<size_t>(area - m_first)];
    if (button.GetArea() != area) return;
    if (recompute) button.ComputeValues(m_mode, OwnerRow::Document());
    Repaint(button);
}

int CMapBtnFrame::SelectArea(int area, BOOL redraw) {
    if (!m_view) return 0;
    const int old = m_view->GetShownArea();
    // Returns 0 when there is no view or the view refuses the area. Otherwise the old and new
    // areas' buttons repaint without recomputing, which moves the selection mark.
    if (m_view->ShowArea(area) == 0) return 0;
    if (redraw) {
        RepaintArea(old, FALSE);
        RepaintArea(area, FALSE);
    }
    return 1;
}

void CMapBtnFrame::RefreshAreaButton(int area) {
    // -1 recomputes and repaints every slot; any other value repaints that area alone.
    if (area != -1) {
        RepaintArea(area, TRUE);
        return;
    }
    for (int i = 0; i < GetCount(); ++i) RepaintArea(m_first + i, TRUE);
}

void CMapBtnFrame::RefreshPriceButton(int area) {
    // Prices are shown only in mode 0, and the values are not recomputed here.
    if (m_mode == 0) RepaintArea(area, FALSE);
}

void CMapBtnFrame::RefreshAll() {
    // GetCurSel gives -1 when nothing is selected, which the clamp turns into mode 0.
    if (m_tabs.IsWindow()) m_mode = std::clamp(m_tabs.GetCurSel(), 0, kModeCount - 1);
    AssignAreas(TRUE);
}

// ---------------------------------------------------------------- focus

int CMapBtnFrame::GetFocusedIndex(BOOL absolute) const {
    // Returns -2 when focus is nowhere in the frame, -1 for the tabs, and otherwise the slot
    // index, or the area when absolute is set.
    const CWnd* focus = GetFocus();
    if (!focus) return -2;
    if (focus == &m_tabs) return -1;
    for (int i = 0; i < GetCount(); ++i)
        if (focus == m_buttons[static_cast<size_t>(i)].get()) return i + (absolute ? m_first : 0);
    return -2;
}

void CMapBtnFrame::FocusArea(int area) {
    const int areas = AreaCount();
    if (areas <= 0 || GetCount() == 0) return;
    // Wraps around: -1 goes to the last area and AreaCount() goes to 0, so arrow keys cycle
    // through the list.
    if (area < 0) area = areas - 1;
    if (area >= areas) area = 0;
    CRect client;
    GetClientRect(&client);
    // The last fully visible slot is found from the whole buttons that fit under the tabs. For
    // example, with m_first 0, fit 4 and area 6, last is 3, so slot 3 is used and m_first becomes
    // 3.
    const int fit = (client.Height() - TabHeight()) / std::max(m_buttonSize.cy, 1);
    const int last = m_first + std::clamp(fit - 1, 0, GetCount() - 1);
    int slot = area - m_first;
    if (area < m_first) {
        SetFirstVisible(area, TRUE);
        slot = 0;
    } else if (area > last) {
        slot = last - m_first;
        SetFirstVisible(area - slot, TRUE);
    }
    if (CMapBtn* button = GetButton(slot)) button->SetFocus();
}

void CMapBtnFrame::FocusTabs() {
    if (m_tabs.IsWindow()) m_tabs.SetFocus();
}

void CMapBtnFrame::FocusCompanySelector() {
    if (m_companySelector) m_companySelector();
}
