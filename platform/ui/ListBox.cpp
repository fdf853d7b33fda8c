/*
 * Keeps each list box's items (a CItemList holding text, data, per-item heights and the
 * selection), its first visible index and its cached common height in a ListState. HeightOf
 * measures heights lazily and caches them, asking the owner for owner-drawn lists. Hit testing,
 * scrolling, layout and painting all walk the items from the top index, adding up those heights.
 * Every change to the items, heights or top index goes through UpdateScroll and Invalidate.
 * WindowProc maps the LB_ messages onto the same methods. Mouse and key input selects through
 * UserSelect, which sends LBN_SELCHANGE only for a real change and only with LBS_NOTIFY.
 */
#include "platform/ui/ListBox.h"

#include <algorithm>

#include "platform/ui/Brush.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/detail/ControlSupport.h"
#include "platform/ui/detail/ItemList.h"

namespace {

// top is the index of the first visible item. fixedHeight serves every item unless the style is
// LBS_OWNERDRAWVARIABLE.
struct ListState {
    CItemList items;
    int top = 0;
    int fixedHeight = 0;  // 0 = not known yet
    bool focused = false;
    // Created with WS_VSCROLL (the style bit itself follows the bar's
    // visibility).
    bool hasBar = false;
};

ListState* ListStateOf(const CWnd* wnd) {
    return CControlSupport::State<ListState>(wnd);
}

}  // namespace

int CListBox::OnCreate(CREATESTRUCT* create) {
    // WS_VSCROLL is recorded at creation because UpdateScroll later shows and hides the bar, which
    // changes the style bit.
    if (ListState* s = ListStateOf(this)) s->hasBar = create && (create->style & WS_VSCROLL);
    return 0;
}

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, nullptr, "", style | WS_CHILD, rect, parent, id);
}

bool CListBox::IsOwnerDrawn() const {
    return (GetStyle() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

int CListBox::GetCount() const {
    const ListState* s = ListStateOf(this);
    return s ? s->items.Count() : 0;
}

int CListBox::AddString(const std::string& text) {
    ListState* s = ListStateOf(this);
    if (!s) return LB_ERR;
    // Inserts in sorted position only for LBS_SORT lists that are not owner-drawn; every other
    // list appends.
    const bool sorted = (GetStyle() & LBS_SORT) && !IsOwnerDrawn();
    return InsertString(sorted ? s->items.SortedIndex(text) : s->items.Count(), text);
}

int CListBox::InsertString(int index, const std::string& text) {
    ListState* s = ListStateOf(this);
    const int at = s ? s->items.Insert(index, text) : -1;
    if (at < 0) return LB_ERR;
    UpdateScroll();
    Invalidate();
    return at;
}

int CListBox::DeleteString(UINT index) {
    ListState* s = ListStateOf(this);
    if (!s || !s->items.Erase(index)) return LB_ERR;
    // Clamps top to the last remaining index, so deleting the tail cannot leave top past the end.
    // Returns the count that remains.
    s->top = std::clamp(s->top, 0, std::max(0, GetCount() - 1));
    UpdateScroll();
    Invalidate();
    return GetCount();
}

void CListBox::ResetContent() {
    ListState* s = ListStateOf(this);
    if (!s) return;
    s->items.Clear();
    s->top = 0;
    UpdateScroll();
    Invalidate();
}

int CListBox::GetCurSel() const {
    const ListState* s = ListStateOf(this);
    return s ? s->items.Selected() : LB_ERR;
}

int CListBox::SetCurSel(int index) {
    ListState* s = ListStateOf(this);
    if (!s) return LB_ERR;
    // An invalid index clears the selection. The result is the new selection, or LB_ERR when the
    // index was neither valid nor -1. For example, with 3 items SetCurSel(5) leaves nothing
    // selected and returns LB_ERR.
    const bool valid = s->items.Has(index);
    s->items.Select(valid ? index : -1);
    if (valid) EnsureVisible(index);
    Invalidate();
    return valid || index == -1 ? s->items.Selected() : LB_ERR;
}

int CListBox::GetText(int index, std::string& text) const {
    const ListState* s = ListStateOf(this);
    if (!s || !s->items.Has(index)) return LB_ERR;
    text = s->items.At(index).text;
    return static_cast<int>(text.size());
}

std::string CListBox::GetText(int index) const {
    std::string text;
    GetText(index, text);
    return text;
}

// The length comes from a copy of the text; a bad index gives LB_ERR.
int CListBox::GetTextLen(int index) const {
    std::string text;
    return GetText(index, text);
}

int CListBox::SetItemData(int index, uintptr_t data) {
    ListState* s = ListStateOf(this);
    if (!s || !s->items.Has(index)) return LB_ERR;
    s->items.At(index).data = data;
    return 0;
}

uintptr_t CListBox::GetItemData(int index) const {
    const ListState* s = ListStateOf(this);
    if (!s || !s->items.Has(index)) return static_cast<uintptr_t>(LB_ERR);
    return s->items.At(index).data;
}

int CListBox::SetItemHeight(int index, UINT height) {
    ListState* s = ListStateOf(this);
    // Accepts heights from 1 to 65535. A variable-height list sets only the given item; any other
    // list sets the common height and ignores the index.
    if (!s || height == 0 || height > 0xFFFF) return LB_ERR;
    if (GetStyle() & LBS_OWNERDRAWVARIABLE) {
        if (!s->items.Has(index)) return LB_ERR;
        s->items.At(index).height = static_cast<int>(height);
    } else {
        s->fixedHeight = static_cast<int>(height);
    }
    UpdateScroll();
    Invalidate();
    return 0;
}

int CListBox::GetItemHeight(int index) const {
    // The index is checked only for variable-height lists; other lists answer with the common
    // height for any index.
    if ((GetStyle() & LBS_OWNERDRAWVARIABLE) && (index < 0 || index >= GetCount())) return LB_ERR;
    return HeightOf(index);
}

// A height of 0 means not yet measured; each item is measured once and cached. Measuring asks the
// owner, which may change or destroy the list, so the state and count are checked again
// afterwards. Without state the answer is 1, so height walks still advance.
int CListBox::HeightOf(int index) const {
    ListState* s = ListStateOf(this);
    if (!s) return 1;
    const bool variable = (GetStyle() & LBS_OWNERDRAWVARIABLE) != 0;
    // A variable-height list given an out-of-range index falls through to the common height.
    if (variable && s->items.Has(index)) {
        if (s->items.At(index).height == 0) {
            MEASUREITEMSTRUCT mis;
            mis.CtlType = ODT_LISTBOX;
            mis.itemID = static_cast<UINT>(index);
            mis.itemData = s->items.At(index).data;
            const int height = CControlSupport::ItemHeight(const_cast<CListBox*>(this), mis, true);
            s = ListStateOf(this);
            if (!s || index >= GetCount()) return 1;
            s->items.At(index).height = height;
        }
        return s->items.At(index).height;
    }
    if (s->fixedHeight == 0) {
        MEASUREITEMSTRUCT mis;
        mis.CtlType = ODT_LISTBOX;
        const int height =
            CControlSupport::ItemHeight(const_cast<CListBox*>(this), mis, IsOwnerDrawn());
        s = ListStateOf(this);
        if (!s) return 1;
        s->fixedHeight = height;
    }
    return s->fixedHeight;
}

int CListBox::GetTopIndex() const {
    const ListState* s = ListStateOf(this);
    return s ? s->top : 0;
}

int CListBox::SetTopIndex(int index) {
    ListState* s = ListStateOf(this);
    // Index 0 is accepted even for an empty list. top is not clamped, so a top near the end can
    // leave empty space below the last item.
    if (!s || index < 0 || (index >= GetCount() && index != 0)) return LB_ERR;
    s->top = index;
    UpdateScroll();
    Invalidate();
    return 0;
}

int CListBox::GetItemRect(int index, RECT* rect) const {
    // Positions are relative to the top item, so items above it get negative y. With heights of 16
    // and top 2, item 0 spans y -32 to -16. An empty list still answers for index 0.
    if (!rect || index < 0 || index >= std::max(1, GetCount())) return LB_ERR;
    CRect client;
    GetClientRect(&client);
    const int top = GetTopIndex();
    int y = 0;
    if (index >= top) {
        for (int i = top; i < index; ++i) y += HeightOf(i);
    } else {
        for (int i = index; i < top; ++i) y -= HeightOf(i);
    }
    *rect = CRect(0, y, client.Width(), y + HeightOf(index));
    return 0;
}

int CListBox::FindString(int startAfter, const std::string& prefix) const {
    const ListState* s = ListStateOf(this);
    return s ? s->items.Find(startAfter, prefix) : LB_ERR;
}

// Walks down from the top item. Returns -1 outside the client area or below the last item.
int CListBox::ItemFromPoint(CPoint point) const {
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point)) return -1;
    int y = 0;
    for (int i = GetTopIndex(); i < GetCount(); ++i) {
        const int h = HeightOf(i);
        if (point.y < y + h) return i;
        y += h;
    }
    return -1;
}

// Counts the items that fit wholly from top down, with a minimum of 1 so that paging always moves.
// For example, a client 50 high with items of 16 fits 16, 32 and 48, and stops at 64, giving 3.
int CListBox::VisibleFrom(int top) const {
    CRect client;
    GetClientRect(&client);
    int y = 0, n = 0;
    for (int i = top; i < GetCount(); ++i) {
        y += HeightOf(i);
        if (y > client.Height()) break;
        ++n;
    }
    return std::max(1, n);
}

void CListBox::EnsureVisible(int index) {
    ListState* s = ListStateOf(this);
    if (!s || index < 0) return;
    // An item above the view becomes the top. An item below it advances top one at a time until
    // the item falls inside the wholly visible run. Callers do the repaint.
    if (index < s->top) {
        s->top = index;
    } else {
        while (s->top < index && index >= s->top + VisibleFrom(s->top)) ++s->top;
    }
    UpdateScroll();
}

void CListBox::UpdateScroll() {
    ListState* s = ListStateOf(this);
    // Acts only for lists created with WS_VSCROLL. The range is 0 to count-1 and the page is the
    // wholly visible count. The bar shows when the items do not all fit, when the list is
    // scrolled, or always with LBS_DISABLENOSCROLL.
    if (!s || !s->hasBar) return;
    const int count = GetCount();
    const int page = VisibleFrom(s->top);
    const bool needed = count > page || s->top > 0;
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    si.nMax = std::max(0, count - 1);
    si.nPage = static_cast<UINT>(page);
    si.nPos = s->top;
    SetScrollInfo(SB_VERT, &si, TRUE);
    ShowScrollBar(SB_VERT, needed || (GetStyle() & LBS_DISABLENOSCROLL) ? TRUE : FALSE);
}

void CListBox::OnSize(UINT, int, int) {
    UpdateScroll();
}

// These base versions only set the flags that OnChildNotify passes to OfferItemToSelf.
void CListBox::DrawItem(LPDRAWITEMSTRUCT) {
    m_drawItemDefault = true;
}

void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {
    m_measureItemDefault = true;
}

BOOL CListBox::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
    return CControlSupport::OfferItemToSelf(*this, message, lParam, result, m_drawItemDefault,
                                            m_measureItemDefault);
}

LRESULT CListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const int index = static_cast<int>(static_cast<intptr_t>(wParam));
    switch (message) {
        case LB_ADDSTRING:
            return AddString(lParam ? reinterpret_cast<const char*>(lParam) : "");
        case LB_INSERTSTRING:
            return InsertString(index, lParam ? reinterpret_cast<const char*>(lParam) : "");
        case LB_DELETESTRING:
            return DeleteString(static_cast<UINT>(wParam));
        case LB_RESETCONTENT:
            ResetContent();
            return 0;
        case LB_SETCURSEL:
            return SetCurSel(index);
        case LB_GETCURSEL:
            return GetCurSel();
        case LB_GETCOUNT:
            return GetCount();
        case LB_GETTEXT:
            // LB_GETTEXT expects a std::string* in lParam, not a character buffer.
            return lParam ? GetText(index, *reinterpret_cast<std::string*>(lParam)) : LB_ERR;
        case LB_GETTEXTLEN:
            return GetTextLen(index);
        case LB_SETITEMDATA:
            return SetItemData(index, static_cast<uintptr_t>(lParam));
        case LB_GETITEMDATA:
            return static_cast<LRESULT>(GetItemData(index));
        case LB_SETITEMHEIGHT:
            // Only the low word of lParam carries the height.
            return SetItemHeight(index, static_cast<UINT>(LOWORD(lParam)));
        case LB_GETITEMHEIGHT:
            return GetItemHeight(index);
        case LB_SETTOPINDEX:
            return SetTopIndex(index);
        case LB_GETTOPINDEX:
            return GetTopIndex();
        case LB_GETITEMRECT:
            return GetItemRect(index, reinterpret_cast<RECT*>(lParam));
        case LB_FINDSTRING:
            return FindString(index, lParam ? reinterpret_cast<const char*>(lParam) : "");
        // Repaints after enabling or disabling, since items draw differently when the list is
        // disabled.
        case WM_ENABLE: {
            const LRESULT r = CWnd::WindowProc(message, wParam, lParam);
            Invalidate();
            return r;
        }
        default:
            return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CListBox::UserSelect(int index) {
    ListState* s = ListStateOf(this);
    // An index that is not an item is ignored, so a click below the last item changes nothing.
    if (!s || !s->items.Has(index)) return;
    const bool changed = s->items.Selected() != index;
    s->items.Select(index);
    EnsureVisible(index);
    Invalidate();
    if (changed && (GetStyle() & LBS_NOTIFY)) CControlSupport::Command(this, LBN_SELCHANGE);
}

void CListBox::OnLButtonDown(UINT, CPoint point) {
    SetFocus();
    UserSelect(ItemFromPoint(point));
}

void CListBox::OnLButtonDblClk(UINT, CPoint point) {
    const int item = ItemFromPoint(point);
    if (item < 0) return;
    UserSelect(item);
    if (GetStyle() & LBS_NOTIFY) CControlSupport::Command(this, LBN_DBLCLK);
}

void CListBox::OnKeyDown(UINT key, UINT, UINT) {
    const int count = GetCount();
    if (count == 0) return;
    const int cur = GetCurSel();
    // The page is the wholly visible count, and paging moves by page-1. With 3 visible and item 2
    // selected, Page Down selects 4. With nothing selected, Up and Down both go to item 0.
    const int page = VisibleFrom(GetTopIndex());
    int next = cur;
    switch (key) {
        case VK_UP:
            next = cur <= 0 ? 0 : cur - 1;
            break;
        case VK_DOWN:
            next = cur < 0 ? 0 : std::min(count - 1, cur + 1);
            break;
        case VK_PRIOR:
            next = std::max(0, cur - page + 1);
            break;
        case VK_NEXT:
            next = std::min(count - 1, std::max(0, cur) + page - 1);
            break;
        case VK_HOME:
            next = 0;
            break;
        case VK_END:
            next = count - 1;
            break;
        default:
            return;
    }
    UserSelect(next);
}

void CListBox::OnVScroll(UINT code, UINT pos, CWnd*) {
    ListState* s = ListStateOf(this);
    if (!s) return;
    const int page = VisibleFrom(s->top);
    // last is the highest top index that still fills the view; with 10 items and a page of 4, last
    // is 6. An unchanged top skips the repaint.
    const int last = std::max(0, GetCount() - page);
    int top = s->top;
    if (!CControlSupport::ScrollTarget(code, pos, s->top, page, last, top)) return;
    top = std::clamp(top, 0, last);
    if (top == s->top) return;
    s->top = top;
    UpdateScroll();
    Invalidate();
}

BOOL CListBox::OnMouseWheel(UINT, short delta, CPoint) {
    // Each wheel message scrolls one line, whatever the size of delta.
    OnVScroll(delta > 0 ? SB_LINEUP : SB_LINEDOWN, 0, nullptr);
    return TRUE;
}

void CListBox::OnSetFocus(CWnd*) {
    if (ListState* s = ListStateOf(this)) s->focused = true;
    Invalidate();
}

void CListBox::OnKillFocus(CWnd*) {
    if (ListState* s = ListStateOf(this)) s->focused = false;
    Invalidate();
}

BOOL CListBox::OnEraseBkgnd(CDC* dc) {
    if (!dc) return FALSE;
    CRect client;
    GetClientRect(&client);
    // The brush comes through Background, using the CTLCOLOR_LISTBOX message with COLOR_WINDOW
    // passed as the default colour.
    CControlSupport::Background(this, *dc, client, CTLCOLOR_LISTBOX, GetSysColor(COLOR_WINDOW));
    return TRUE;
}

void CListBox::PaintItem(CDC& dc, int index, const CRect& rect) {
    const ListState* s = ListStateOf(this);
    const int sel = s->items.Selected();
    const bool selected = index == sel;
    // While the list has focus, the focus mark goes on the selected item, or on item 0 when
    // nothing is selected.
    const bool focus = s->focused && (index == sel || (sel < 0 && index == 0));
    // Owner-drawn lists send the whole item to DrawListItem. An index past the end goes out as
    // itemID -1 with data 0.
    if (IsOwnerDrawn()) {
        DRAWITEMSTRUCT dis;
        dis.CtlType = ODT_LISTBOX;
        dis.itemID = index < GetCount() ? static_cast<UINT>(index) : static_cast<UINT>(-1);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = (selected ? ODS_SELECTED : 0) | (focus ? ODS_FOCUS : 0) |
                        (IsWindowEnabled() ? 0 : ODS_DISABLED);
        dis.rcItem = rect;
        dis.itemData = index < GetCount() ? s->items.At(index).data : 0;
        CControlSupport::DrawListItem(this, dc, dis);
        return;
    }
    if (selected) dc.FillSolidRect(rect, GetSysColor(COLOR_HIGHLIGHT));
    CControlSupport::ItemText(dc, rect, s->items.At(index).text, selected,
                              IsWindowEnabled() != FALSE);
    if (focus) dc.DrawFocusRect(rect);
}

void CListBox::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CFont* old = CControlSupport::SelectFont(this, dc);
    int y = 0;
    for (int i = GetTopIndex(); i < GetCount() && y < client.Height(); ++i) {
        const int h = HeightOf(i);
        PaintItem(dc, i, CRect(0, y, client.Width(), y + h));
        // The owner's drawing code may destroy the list, so painting stops at once if the window
        // is gone.
        if (!IsWindow()) return;
        y += h;
    }
    dc.SelectObject(old);
}
