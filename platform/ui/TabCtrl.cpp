/*
 * Implements a tab strip whose items, current selection and focus flag live in a per-window
 * TabState fetched through CControlSupport. No layout is stored. GetItemRect measures the tabs
 * from the first one each time it is called, and painting, hit testing and the page outline all
 * reuse it. Programmatic changes (the public methods, also reachable as TCM_ messages through
 * WindowProc) only change state and repaint. Clicks and arrow keys instead go through UserSelect,
 * which asks the parent before changing the selection and tells it afterwards.
 */
#include "platform/ui/TabCtrl.h"

#include <algorithm>
#include <vector>

#include "platform/ui/DC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/detail/ControlSupport.h"

namespace {

struct TabItem {
    std::string text;
    LPARAM param = 0;
};

struct TabState {
    std::vector<TabItem> items;
    // -1 means no tab is selected; it is -1 whenever there are no items, and it can also be -1
    // with items after the selected one is deleted.
    int curSel = -1;
    bool focused = false;
};

TabState* TabStateOf(const CWnd* wnd) {
    return CControlSupport::State<TabState>(wnd);
}

}  // namespace

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, nullptr, "", style | WS_CHILD, rect, parent, id);
}

int CTabCtrl::InsertItem(int index, const std::string& text, LPARAM param) {
    TabState* s = TabStateOf(this);
    // Inserting fails once 4096 tabs exist, and also when the window has no tab state.
    if (!s || s->items.size() >= 4096) return -1;
    // Out-of-range positions are pulled in rather than rejected: with 3 tabs, -5 inserts at 0 and
    // 99 appends at 3.
    index = std::clamp(index, 0, GetItemCount());
    s->items.insert(s->items.begin() + index, TabItem{text, param});
    // The first tab inserted becomes selected. Inserting at or before the selection shifts it so
    // the same tab stays selected: with curSel 1, inserting at 1 gives curSel 2.
    if (s->curSel < 0) {
        s->curSel = 0;
    } else if (s->curSel >= index) {
        ++s->curSel;
    }
    Invalidate();
    return index;
}

int CTabCtrl::InsertItem(int index, const TCITEM* item) {
    if (!item) return -1;
    // A field left out of the mask is inserted as empty text or a zero param.
    return InsertItem(index, (item->mask & TCIF_TEXT) ? item->text : std::string(),
                      (item->mask & TCIF_PARAM) ? item->lParam : 0);
}

BOOL CTabCtrl::DeleteItem(int index) {
    TabState* s = TabStateOf(this);
    if (!s || index < 0 || index >= GetItemCount()) return FALSE;
    s->items.erase(s->items.begin() + index);
    // Deleting the selected tab leaves no selection instead of choosing a neighbour; deleting one
    // before it shifts the index down to keep the same tab.
    if (s->curSel == index) {
        s->curSel = -1;
    } else if (s->curSel > index) {
        --s->curSel;
    }
    Invalidate();
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems() {
    TabState* s = TabStateOf(this);
    if (!s) return FALSE;
    s->items.clear();
    s->curSel = -1;
    Invalidate();
    return TRUE;
}

int CTabCtrl::GetItemCount() const {
    const TabState* s = TabStateOf(this);
    return s ? static_cast<int>(s->items.size()) : 0;
}

BOOL CTabCtrl::GetItem(int index, TCITEM* item) const {
    const TabState* s = TabStateOf(this);
    if (!s || !item || index < 0 || index >= GetItemCount()) return FALSE;
    // Only the fields named in the mask are written; the caller's other fields stay as they were.
    if (item->mask & TCIF_TEXT) item->text = s->items[static_cast<size_t>(index)].text;
    if (item->mask & TCIF_PARAM) item->lParam = s->items[static_cast<size_t>(index)].param;
    return TRUE;
}

BOOL CTabCtrl::SetItem(int index, const TCITEM* item) {
    TabState* s = TabStateOf(this);
    if (!s || !item || index < 0 || index >= GetItemCount()) return FALSE;
    if (item->mask & TCIF_TEXT) s->items[static_cast<size_t>(index)].text = item->text;
    if (item->mask & TCIF_PARAM) s->items[static_cast<size_t>(index)].param = item->lParam;
    Invalidate();
    return TRUE;
}

int CTabCtrl::GetCurSel() const {
    const TabState* s = TabStateOf(this);
    return s ? s->curSel : -1;
}

int CTabCtrl::SetCurSel(int index) {
    TabState* s = TabStateOf(this);
    // Repaints but sends no notification. The result may be -1 even on success, when nothing was
    // selected before.
    if (!s || index < 0 || index >= GetItemCount()) return -1;
    const int old = s->curSel;
    s->curSel = index;
    Invalidate();
    return old;
}

int CTabCtrl::RowHeight() const {
    // One text line plus padding: 8 pixels for button style, 6 for tabs.
    return CControlSupport::LineHeight(this) + (IsButtons() ? 8 : 6);
}

BOOL CTabCtrl::GetItemRect(int index, RECT* rect) const {
    const TabState* s = TabStateOf(this);
    if (!s || !rect || index < 0 || index >= GetItemCount()) return FALSE;
    // A memory DC with the control's font selected measures each title the same way OnPaint draws
    // it.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CControlSupport::SelectFont(this, dc);
    // Buttons sit 3 pixels apart from the left edge, while tabs touch each other and start 2
    // pixels in.
    const int gap = IsButtons() ? 3 : 0;
    const int start = IsButtons() ? 0 : 2;
    // With TCS_MULTILINE a tab that would reach beyond the right edge starts
    // a new row, so that every title stays whole in a narrow control.
    const bool wrap = (GetStyle() & TCS_MULTILINE) != 0;
    CRect client;
    GetClientRect(&client);
    int x = start, y = 0;
    for (int i = 0; i <= index; ++i) {
        const std::string text =
            CControlSupport::StripMnemonic(s->items[static_cast<size_t>(i)].text);
        // Each tab is its title, without the mnemonic marker, plus 12 pixels.
        const int w = dc.GetTextExtent(text).cx + 12;
        // A tab wraps only when it is not first in its row, so a tab wider than the control still
        // gets a row alone. Example: right edge 100, three 40-pixel tabs: x = 2, 42, then 82 + 40
        // > 100 puts the third at x = 2 on the second row.
        if (wrap && x > start && x + w > client.right) {
            x = start;
            y += RowHeight() + gap;
        }
        if (i == index) {
            *rect = CRect(x, y + (IsButtons() ? 0 : 2), x + w, y + RowHeight());
            return TRUE;
        }
        x += w + gap;
    }
    return FALSE;
}

void CTabCtrl::AdjustRect(BOOL larger, RECT* rect) const {
    if (!rect) return;
    const int top = RowHeight();
    if (larger) {
        // Only one row height is added or removed at the top; the other sides change by a 2-pixel
        // border.
        rect->top -= top;
        rect->left -= 2;
        rect->right += 2;
        rect->bottom += 2;
    } else {
        rect->top += top;
        rect->left += 2;
        rect->right -= 2;
        rect->bottom -= 2;
    }
}

LRESULT CTabCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Going through intptr_t keeps an index sent as -1 negative, so the range checks reject it.
    const int index = static_cast<int>(static_cast<intptr_t>(wParam));
    switch (message) {
        case TCM_GETITEMCOUNT:
            return GetItemCount();
        case TCM_GETITEM:
            return GetItem(index, reinterpret_cast<TCITEM*>(lParam));
        case TCM_SETITEM:
            return SetItem(index, reinterpret_cast<const TCITEM*>(lParam));
        case TCM_INSERTITEM:
            return InsertItem(index, reinterpret_cast<const TCITEM*>(lParam));
        case TCM_DELETEITEM:
            return DeleteItem(index);
        case TCM_DELETEALLITEMS:
            return DeleteAllItems();
        case TCM_GETITEMRECT:
            return GetItemRect(index, reinterpret_cast<RECT*>(lParam));
        case TCM_GETCURSEL:
            return GetCurSel();
        case TCM_SETCURSEL:
            return SetCurSel(index);
        default:
            return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CTabCtrl::UserSelect(int index) {
    // Out-of-range indexes and the current tab are ignored, which also covers the arrows stepping
    // past either end.
    if (index < 0 || index >= GetItemCount() || index == GetCurSel()) return;
    NMHDR head;
    // A nonzero reply to TCN_SELCHANGING vetoes the change. The window check follows because a
    // notification handler may destroy the control.
    if (CControlSupport::Notify(this, head, TCN_SELCHANGING) != 0) return;
    if (!IsWindow() || SetCurSel(index) < -1) return;
    NMHDR change;
    CControlSupport::Notify(this, change, TCN_SELCHANGE);
}

void CTabCtrl::OnLButtonDown(UINT, CPoint point) {
    if (!(GetStyle() & TCS_FOCUSNEVER)) SetFocus();
    // Tabs are tried in order and the first whose rectangle holds the point is chosen; a click
    // beside the tabs selects nothing.
    for (int i = 0; i < GetItemCount(); ++i) {
        CRect r;
        if (GetItemRect(i, &r) && r.PtInRect(point)) {
            UserSelect(i);
            return;
        }
    }
}

void CTabCtrl::OnKeyDown(UINT key, UINT, UINT) {
    NMTCKEYDOWN down;
    down.wVKey = static_cast<WORD>(key);
    // TCN_KEYDOWN goes out for every key before the arrows act; with no selection, Right selects
    // tab 0 and Left asks for -2, which is ignored.
    CControlSupport::Notify(this, down.hdr, TCN_KEYDOWN);
    if (!IsWindow()) return;
    if (key == VK_LEFT) UserSelect(GetCurSel() - 1);
    if (key == VK_RIGHT) UserSelect(GetCurSel() + 1);
}

void CTabCtrl::OnSetFocus(CWnd*) {
    if (TabState* s = TabStateOf(this)) s->focused = true;
    Invalidate();
}

void CTabCtrl::OnKillFocus(CWnd*) {
    if (TabState* s = TabStateOf(this)) s->focused = false;
    Invalidate();
}

BOOL CTabCtrl::OnEraseBkgnd(CDC*) {
    // Nothing is erased because OnPaint fills the whole client area itself.
    return TRUE;
}

void CTabCtrl::OnPaint() {
    CPaintDC dc(this);
    const TabState* s = TabStateOf(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    CFont* old = CControlSupport::SelectFont(this, dc);
    // The tabs' rows (more than one with TCS_MULTILINE) stand on the page.
    CRect last(0, 0, 0, RowHeight());
    if (GetItemCount() > 0) GetItemRect(GetItemCount() - 1, &last);
    if (!IsButtons() && client.Height() > last.bottom) {
        // The page starts one pixel above the last row's bottom so its top edge runs under the
        // tabs.
        CRect page(client.left, last.bottom - 1, client.right, client.bottom);
        CControlSupport::Raised(dc, page);
    }
    for (int i = 0; i < GetItemCount(); ++i) {
        CRect r;
        GetItemRect(i, &r);
        const bool selected = i == s->curSel;
        if (IsButtons()) {
            CControlSupport::ButtonFace(dc, r, selected, false);
        } else {
            const int rowBottom = r.bottom;
            // The selected tab grows 2 pixels on each side and reaches 1 pixel below its row, so
            // it covers the page's top edge and looks joined to it.
            if (selected) r.InflateRect(2, 2);
            r.bottom = selected ? rowBottom + 1 : rowBottom;
            dc.FillSolidRect(r, GetSysColor(COLOR_BTNFACE));
            // Highlight on the left and top, dark shadow on the right, and the normal shadow one
            // pixel inside it.
            dc.FillSolidRect(r.left, r.top, 1, r.Height(), GetSysColor(COLOR_BTNHIGHLIGHT));
            dc.FillSolidRect(r.left, r.top, r.Width(), 1, GetSysColor(COLOR_BTNHIGHLIGHT));
            dc.FillSolidRect(r.right - 1, r.top, 1, r.Height(), GetSysColor(COLOR_3DDKSHADOW));
            dc.FillSolidRect(r.right - 2, r.top + 1, 1, r.Height() - 1,
                             GetSysColor(COLOR_BTNSHADOW));
        }
        CRect text = r;
        // A selected button's title shifts by one pixel, as for a pushed button.
        if (selected && IsButtons()) text.OffsetRect(1, 1);
        CControlSupport::Text(dc, text, s->items[static_cast<size_t>(i)].text, 1, false,
                              IsWindowEnabled() != FALSE);
        if (selected && s->focused) {
            // The focus mark is drawn only on the selected tab, 3 pixels inside its title area.
            CRect f = text;
            f.DeflateRect(3, 3);
            dc.DrawFocusRect(f);
        }
    }
    dc.SelectObject(old);
}
