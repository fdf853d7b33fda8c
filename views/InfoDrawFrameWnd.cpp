/*
 * Builds the company pages of the information window, lays them out and switches between them.
 * OnCreate makes the selector, the tab strip and the page scroller with its six pages. OnSize lays
 * them out, with the selector's width taken from the widest company name. SetCompany,
 * SelectCompany and ShowCompany record the company and choose between the list and the tabs;
 * ShowPages makes one of them visible. RefreshPages updates all six pages at once, so a tab change
 * only has to call ShowPages. Mouse-wheel input is routed by screen point to the selector and to
 * the two sortable tables.
 */
#include "views/InfoDrawFrameWnd.h"

#include <algorithm>

#include "game/VDoc.h"
#include "model/AppFonts.h"
#include "platform/gfx/DC.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Styles.h"
#include "views/BlockHost.h"
#include "views/InfoBtn.h"
#include "views/InfoWnd.h"
#include "views/NameWidths.h"
#include "views/OwnerRow.h"

namespace {

// Listed in ETab order: a tab's index is both its ETab value and its position in the strip.
constexpr const char* kTabNames[CInfoDrawFrameWnd::kTabCount] = {"Status", "Director",
                                                                 "Achievement", "Team", "Stock"};

void ShowIf(CWnd& wnd, bool show) {
    if (wnd.IsWindow()) wnd.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

}  // namespace

CInfoDrawFrameWnd::CInfoDrawFrameWnd() : m_tabs(*this), m_selector(*this) {}

// Any value outside kTabStatus..kTabStock, including the -1 ShowPages uses for the list, gives
// null.
CInfoBasePageWnd* CInfoDrawFrameWnd::GetTabPage(int tab) {
    switch (tab) {
        case kTabStatus: return &m_status;
        case kTabDirector: return &m_director;
        case kTabAchievement: return &m_achievement;
        case kTabTeam: return &m_team;
        case kTabStock: return &m_stocks;
        default: return nullptr;
    }
}

// ---------------------------------------------------------------- window

int CInfoDrawFrameWnd::OnCreate(CREATESTRUCT* create) {
    if (CWnd::OnCreate(create) == -1) return -1;
    // If the selector, the tabs or any page fails to create, OnCreate returns -1 and the frame's
    // creation fails.
    if (!m_selector.CreateEx(WS_EX_CLIENTEDGE, "VELMO_3DFaceWindow", nullptr, WS_CHILD | WS_VISIBLE,
                             CRect(0, 0, 0, 0), this, 0))
        return -1;
    if (!CreateTabs() || !CreatePages()) return -1;
    return 0;
}

bool CInfoDrawFrameWnd::CreateTabs() {
    // In a narrow pane the tabs go on in a second row rather than losing
    // the last one's end.
    if (!m_tabs.Create(WS_CHILD | WS_VISIBLE | TCS_RAGGEDRIGHT | TCS_MULTILINE, CRect(0, 0, 0, 0),
                       this, kTabCtrlId))
        return false;
    IBlockHost* host = IBlockHost::Get();
    // Without a host or its fonts, the strip keeps the control's default font.
    CAppFonts* fonts = host ? host->GetAppFonts() : nullptr;
    if (fonts) m_tabs.SetFont(fonts->GetUIFont(), FALSE);
    for (int tab = 0; tab < kTabCount; ++tab) {
        TCITEM item;
        item.mask = TCIF_TEXT;
        item.text = kTabNames[tab];
        // InsertItem returns the new item's index; any other value means the insert failed.
        if (m_tabs.InsertItem(tab, &item) != tab) return false;
    }
    return true;
}

bool CInfoDrawFrameWnd::CreatePages() {
    if (!m_scroller.CreateEx(0, "VELMO_3DFaceWindow", nullptr,
                             WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this,
                             kScrollerId))
        return false;
    // The list comes first, so ids run from kFirstPageId (2350) to 2355, just below kScrollerId
    // (2356).
    CInfoBasePageWnd* pages[] = {&m_list, &m_status, &m_director, &m_achievement, &m_team, &m_stocks};
    UINT id = kFirstPageId;
    for (CInfoBasePageWnd* page : pages) {
        // Only the status page shows before a company is chosen; the list
        // takes the frame's whole height, the others lie under the tabs.
        const DWORD style = page == &m_status ? WS_CHILD | WS_VISIBLE : WS_CHILD;
        // The list is parented to the frame itself, outside the scroller. The tab pages sit in the
        // scroller's page parent.
        CWnd* parent = page == &m_list ? static_cast<CWnd*>(this) : &m_scroller.GetPageParent();
        if (!page->CreateEx(0, "VELMO_3DFaceWindow", nullptr, style, CRect(0, 0, 0, 0), parent,
                            id++))
            return false;
    }
    m_scroller.ShowPage(&m_status);
    return true;
}

int CInfoDrawFrameWnd::SelectorWidth() {
    // The floor is kSelectorCells (28) layout cells wide.
    const int least = kSelectorCells * OwnerRow::LayoutSize().cx;
    IBlockHost* host = IBlockHost::Get();
    CAppFonts* fonts = host ? host->GetAppFonts() : nullptr;
    CDC dc;
    // Without fonts or a memory DC, the width falls back to the floor.
    if (!fonts || !dc.CreateCompatibleDC(nullptr)) return least;
    // The buttons draw their names in the message font.
    CFont* old = dc.SelectObject(fonts->GetMessageFont());
    const int name = NameWidths::WidestCompanyName(OwnerRow::Document(), dc);
    // The previous font is put back before the DC goes out of scope.
    dc.SelectObject(old);
    // Two client edges (the selector is created with WS_EX_CLIENTEDGE) plus room for its vertical
    // scroll bar.
    const int frame = 2 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL);
    // For example, a 150-pixel button plus a 21-pixel frame against a 224-pixel floor gives 224.
    return std::max(least, CInfoBtn::WidthForName(name) + frame);
}

void CInfoDrawFrameWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    LayoutChildren(cx, cy);
}

void CInfoDrawFrameWnd::LayoutChildren(int cx, int cy) {
    // Measured again on each layout, so a new game's names are taken into account.
    const int left = SelectorWidth();
    // Clamped to 0 when the frame is narrower than the selector.
    const int width = std::max(cx - left, 0);
    if (m_selector.IsWindow()) m_selector.SetWindowPos(nullptr, 0, 0, left, cy, SWP_NOZORDER);
    // The tabs are placed before the scroller because the scroller's top is the strip's height.
    const int tabHeight = PlaceTabs(left, width);
    // The list covers the full height from the top, including the tab area; ShowPages shows it
    // only while the tabs are hidden.
    if (m_list.IsWindow()) m_list.SetWindowPos(nullptr, left, 0, width, cy, SWP_NOZORDER);
    if (m_scroller.IsWindow())
        m_scroller.SetWindowPos(nullptr, left, tabHeight, width, std::max(cy - tabHeight, 0),
                                SWP_NOZORDER);
}

int CInfoDrawFrameWnd::PlaceTabs(int left, int width) {
    if (!m_tabs.IsWindow()) return 0;
    // The rows the tabs take depend on the strip's width.
    CRect window;
    m_tabs.GetWindowRect(&window);
    // The strip first gets its new width at its old height, so its rows of tabs are recomputed
    // before the item rects are read.
    m_tabs.SetWindowPos(nullptr, left, 0, width, window.Height(), SWP_NOZORDER);
    CRect first, last;
    int height = 0;
    if (m_tabs.GetItemRect(0, &first) && m_tabs.GetItemRect(m_tabs.GetItemCount() - 1, &last))
        height = last.bottom + first.top;
    m_tabs.SetWindowPos(nullptr, left, 0, width, height, SWP_NOZORDER);
    return height;
}

LRESULT CInfoDrawFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto* head = reinterpret_cast<const NMHDR*>(lParam);
    // Only a selection change from the frame's own tab strip is handled here.
    if (message == WM_NOTIFY && head && head->idFrom == kTabCtrlId &&
        head->code == TCN_SELCHANGE) {
        // The page shown now was kept current by RefreshPages.
        ShowPages(FALSE);
        // The notification is consumed and does not reach the base procedure.
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// ---------------------------------------------------------------- companies

void CInfoDrawFrameWnd::SetCompany(int index) {
    // A repeated call changes nothing; it does not even reset the tab.
    if (index == m_company) return;
    m_company = index;
    // The tab moves to Status before the selector picks the entry.
    if (m_tabs.IsWindow()) m_tabs.SetCurSel(kTabStatus);
    // Company index i is selector entry i + 1; entry 0 is the company list.
    m_selector.Select(index + 1, TRUE);
}

void CInfoDrawFrameWnd::ShowCompany(int index, BOOL force) {
    const int old = m_shown;
    // A negative index leaves m_shown unchanged and only switches to the list.
    if (index >= 0) m_shown = index;
    ShowPages(index < 0);
    // Pages refresh when the index differs from the company shown before, or when force is set.
    if (index != old || force) RefreshPages();
}

void CInfoDrawFrameWnd::ShowPages(BOOL listOnly) {
    // -1 stands for the list. Without a tab control, Status is the tab.
    const int tab = listOnly ? -1 : (m_tabs.IsWindow() ? m_tabs.GetCurSel() : kTabStatus);
    ShowIf(m_tabs, tab != -1);
    ShowIf(m_list, tab == -1);
    ShowIf(m_scroller, tab != -1);
    // Loops only over real tabs, so GetTabPage never returns null here.
    for (int t = 0; t < kTabCount; ++t) ShowIf(*GetTabPage(t), t == tab);
    // A page shown anew starts at its top left corner.
    if (m_scroller.IsWindow()) m_scroller.ShowPage(GetTabPage(tab));
    // A table shown anew, or for another company, starts at its first row
    // and its left edge.
    if (tab == -1) m_list.ResetScroll();
    // Of the tab pages, only the Director table is reset; the list is reset on its own above.
    if (tab == kTabDirector) m_director.ResetScroll();
}

void CInfoDrawFrameWnd::RefreshPages() {
    // Counts every refresh; GetRefreshCount exposes the count.
    ++m_refreshCount;
    m_list.Refresh();
    m_status.Refresh();
    m_director.Refresh();
    m_achievement.Refresh();
    m_team.Refresh();
    m_stocks.Refresh();
    // A company's page may need another room than the last one's.
    if (m_scroller.IsWindow()) m_scroller.Layout();
}

void CInfoDrawFrameWnd::SelectCompany(int index) {
    // A game just opened brings its own company names: the selector takes
    // the width they need.
    if (IsWindow()) {
        CRect client;
        GetClientRect(&client);
        LayoutChildren(client.Width(), client.Height());
    }
    CVDoc* doc = OwnerRow::Document();
    // With -1, the local company is used, or else the company whose turn it is. Without a
    // document, it stays -1 and the list is shown.
    if (index == -1 && doc) {
        index = doc->GetOwnCompanyIndex();
        if (index == -1) index = doc->GetTurnEnterprise(-1);
    }
    // Forced, so the pages refresh even if the same index was shown before.
    ShowCompany(index, TRUE);
    // Scrolls the selector back to its first entry before selecting.
    m_selector.SetFirst(0, TRUE);
    m_selector.SelectAndShow(index + 1);
    // Every button is repainted so it picks up the current names and marks.
    for (int i = 0; i < m_selector.GetButtonCount(); ++i) {
        CInfoBtn* button = m_selector.GetButton(i);
        if (button->IsWindow()) button->Invalidate(TRUE);
    }
}

void CInfoDrawFrameWnd::ForwardMouseWheel(int delta, int x, int y, bool sideways) {
    if (!m_selector.IsWindow()) return;
    CRect rect;
    m_selector.GetWindowRect(&rect);
    // The selector takes the wheel only when the point lies inside it.
    if (rect.PtInRect(CPoint(x, y))) m_selector.OnWheel(delta);
    CSortedTablePage* tables[] = {&m_list, &m_director};
    for (CSortedTablePage* table : tables) {
        // Hidden tables are skipped; only the list and the Director page scroll by wheel here.
        if (!table->IsWindow() || !table->IsWindowVisible()) continue;
        table->GetWindowRect(&rect);
        if (rect.PtInRect(CPoint(x, y))) table->ScrollByWheel(delta, x, y, sideways);
    }
}

void CInfoDrawFrameWnd::InvalidateTitle() {
    // If the parent is not a CInfoWnd, nothing is invalidated.
    auto* info = dynamic_cast<CInfoWnd*>(GetParent());
    if (info && info->GetTitle().IsWindow()) info->GetTitle().Invalidate(TRUE);
}
