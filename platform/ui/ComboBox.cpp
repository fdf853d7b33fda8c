/*
 * Implements a drop-down list combo box: items, selection and item data live in a CItemList kept
 * in per-window ComboState, the closed box shows only the selected item, and a separate
 * CComboDropList window opens under it while dropped. The public methods do the work, and
 * WindowProc maps each CB_ message onto one of them. Item height is measured lazily and can be
 * set; FitBox keeps the box one item tall and keeps any taller rectangle as the dropped list's
 * room. A user's choice goes through UserSelect, which sends CBN_SELCHANGE only on a real change,
 * while SetCurSel sends none.
 */
#include "platform/ui/ComboBox.h"

#include <algorithm>
#include <memory>

#include "platform/ui/Brush.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/detail/ComboDropList.h"
#include "platform/ui/detail/ControlSupport.h"
#include "platform/ui/detail/ItemList.h"

namespace {

struct ComboState {
    CItemList items;
    int itemHeight = 0;  // 0 = not known yet
    int listHeight = 0;  // the dropped list's room below the box
    bool focused = false;
    // Non-null exactly while dropped, which is what GetDroppedState reports.
    std::shared_ptr<CComboDropList> list;
    // The list closes from inside its own handlers; its object lives on
    // until the next drop.
    std::shared_ptr<CComboDropList> closed;
};

ComboState* ComboStateOf(const CWnd* wnd) {
    return CControlSupport::State<ComboState>(wnd);
}

}  // namespace

// WS_CHILD is always added, so the box is a child window whatever style is passed.
BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, nullptr, "", style | WS_CHILD, rect, parent, id);
}

bool CComboBox::IsOwnerDrawn() const {
    return (GetStyle() & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
}

int CComboBox::OnCreate(CREATESTRUCT* create) {
    // The height asked for at creation becomes the list's room; FitBox later shrinks the box
    // itself to one item.
    if (ComboState* s = ComboStateOf(this)) s->listHeight = create ? create->cy : 0;
    // WS_VSCROLL asks for a bar in the dropped list, which decides that on
    // its own; the closed box never shows one.
    if (create && (create->style & WS_VSCROLL)) ShowScrollBar(SB_VERT, FALSE);
    return 0;
}

void CComboBox::OnDestroy() {
    ShowDropDown(FALSE);
    CWnd::OnDestroy();
}

int CComboBox::GetCount() const {
    const ComboState* s = ComboStateOf(this);
    return s ? s->items.Count() : 0;
}

int CComboBox::AddString(const std::string& text) {
    ComboState* s = ComboStateOf(this);
    if (!s) return CB_ERR;
    // Owner-drawn boxes append at the end even with CBS_SORT; both cases go through InsertString,
    // the one insertion path.
    const bool sorted = (GetStyle() & CBS_SORT) && !IsOwnerDrawn();
    return InsertString(sorted ? s->items.SortedIndex(text) : s->items.Count(), text);
}

int CComboBox::InsertString(int index, const std::string& text) {
    ComboState* s = ComboStateOf(this);
    // A negative answer from Insert, for an index out of range, becomes CB_ERR.
    const int at = s ? s->items.Insert(index, text) : -1;
    if (at < 0) return CB_ERR;
    Invalidate();
    return at;
}

int CComboBox::DeleteString(UINT index) {
    ComboState* s = ComboStateOf(this);
    if (!s || !s->items.Erase(index)) return CB_ERR;
    Invalidate();
    // Answers the number of items left.
    return GetCount();
}

void CComboBox::ResetContent() {
    ComboState* s = ComboStateOf(this);
    if (!s) return;
    s->items.Clear();
    Invalidate();
}

int CComboBox::GetCurSel() const {
    const ComboState* s = ComboStateOf(this);
    return s ? s->items.Selected() : CB_ERR;
}

int CComboBox::SetCurSel(int index) {
    ComboState* s = ComboStateOf(this);
    if (!s) return CB_ERR;
    const bool valid = s->items.Has(index);
    // Any invalid index, -1 included, clears the selection and answers CB_ERR; an open list's
    // highlight follows a valid one. No CBN_SELCHANGE is sent.
    s->items.Select(valid ? index : -1);
    if (valid && s->list) s->list->SetHot(index);
    Invalidate();
    return valid ? index : CB_ERR;
}

int CComboBox::GetLBText(int index, std::string& text) const {
    const ComboState* s = ComboStateOf(this);
    if (!s || !s->items.Has(index)) return CB_ERR;
    text = s->items.At(index).text;
    // Answers the text's length; the string overload ignores a failure and returns an empty
    // string.
    return static_cast<int>(text.size());
}

std::string CComboBox::GetLBText(int index) const {
    std::string text;
    GetLBText(index, text);
    return text;
}

int CComboBox::SetItemData(int index, uintptr_t data) {
    ComboState* s = ComboStateOf(this);
    if (!s || !s->items.Has(index)) return CB_ERR;
    s->items.At(index).data = data;
    return 0;
}

uintptr_t CComboBox::GetItemData(int index) const {
    const ComboState* s = ComboStateOf(this);
    // A bad index yields CB_ERR converted to uintptr_t.
    if (!s || !s->items.Has(index)) return static_cast<uintptr_t>(CB_ERR);
    return s->items.At(index).data;
}

int CComboBox::SetItemHeight(int, UINT height) {
    ComboState* s = ComboStateOf(this);
    // The index is ignored: every item shares one height. Zero and heights over 0xFFFF are
    // refused, and FitBox then resizes the box to the new height.
    if (!s || height == 0 || height > 0xFFFF) return CB_ERR;
    s->itemHeight = static_cast<int>(height);
    FitBox();
    return 0;
}

int CComboBox::GetItemHeight(int) const {
    ComboState* s = ComboStateOf(this);
    if (!s) return CB_ERR;
    // Measured on first use, through the owner's WM_MEASUREITEM for owner-drawn boxes; const_cast
    // lets this const getter fill the cache.
    if (s->itemHeight == 0) {
        MEASUREITEMSTRUCT mis;
        mis.CtlType = ODT_COMBOBOX;
        const int height =
            CControlSupport::ItemHeight(const_cast<CComboBox*>(this), mis, IsOwnerDrawn());
        // The state is fetched again after the measuring call, which may run other code, rather
        // than trusting the pointer taken before it.
        s = ComboStateOf(this);
        if (!s) return CB_ERR;
        s->itemHeight = height;
    }
    return s->itemHeight;
}

int CComboBox::FindString(int startAfter, const std::string& prefix) const {
    const ComboState* s = ComboStateOf(this);
    return s ? s->items.Find(startAfter, prefix) : CB_ERR;
}

void CComboBox::FitBox() {
    ComboState* s = ComboStateOf(this);
    if (!s) return;
    CRect r;
    GetWindowRect(&r);
    // MoveWindow takes parent coordinates, so the screen rectangle is converted first.
    if (CWnd* parent = GetParent()) parent->ScreenToClient(&r);
    // Item height plus 3 pixels of border on each side: items 16 high give a box 22 high.
    const int height = GetItemHeight(0) + 6;
    // MoveWindow below calls OnSize, which calls FitBox again; this equality check ends that
    // second call.
    if (r.Height() == height) return;
    // A taller rectangle (a template's, or a caller's MoveWindow) gives the
    // dropped list its room.
    if (r.Height() > height) s->listHeight = r.Height();
    MoveWindow(r.left, r.top, r.Width(), height);
}

void CComboBox::OnSize(UINT, int, int) {
    FitBox();
}

void CComboBox::ShowDropDown(BOOL show) {
    ComboState* s = ComboStateOf(this);
    // Nothing happens when the list is already open or already closed as asked.
    if (!s || (s->list != nullptr) == (show != FALSE)) return;
    if (!show) {
        // The list may be closing from inside its own handlers, so its object is kept in closed
        // instead of being freed under them.
        s->closed = std::move(s->list);
        s->list.reset();
        if (s->closed->IsWindow()) s->closed->DestroyWindow();
        Invalidate();
        // CBN_CLOSEUP comes after the list is gone, so the parent sees GetDroppedState false.
        CControlSupport::Command(this, CBN_CLOSEUP);
        return;
    }
    // CBN_DROPDOWN goes first so the parent can fill the items; the state is fetched again since
    // the parent's code ran in between.
    CControlSupport::Command(this, CBN_DROPDOWN);
    s = ComboStateOf(this);
    if (!s) return;
    CRect box;
    GetWindowRect(&box);
    // The room below the box is listHeight less the box, at least one item plus 2: listHeight 200,
    // box 22 and items 16 give 178; listHeight 0 gives max(-22, 18) = 18.
    const int room = std::max(s->listHeight - box.Height(), GetItemHeight(0) + 2);
    auto list = std::make_shared<CComboDropList>(this);
    s->list = list;
    if (!list->Open(box, room, GetItemHeight(0), GetCount(), s->items.Selected())) {
        // When the list cannot open, the box stays closed.
        s->list.reset();
    }
    Invalidate();
}

BOOL CComboBox::GetDroppedState() const {
    const ComboState* s = ComboStateOf(this);
    return s && s->list ? TRUE : FALSE;
}

void CComboBox::ChooseFromList(int index) {
    // Closing first means CBN_CLOSEUP reaches the parent before CBN_SELCHANGE; a negative index
    // closes without choosing.
    ShowDropDown(FALSE);
    if (index >= 0) UserSelect(index);
}

void CComboBox::UserSelect(int index) {
    ComboState* s = ComboStateOf(this);
    if (!s || !s->items.Has(index)) return;
    // Choosing the item already selected repaints but sends no CBN_SELCHANGE.
    const bool changed = s->items.Selected() != index;
    s->items.Select(index);
    Invalidate();
    if (changed) CControlSupport::Command(this, CBN_SELCHANGE);
}

void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {
    m_drawItemDefault = true;
}

void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {
    m_measureItemDefault = true;
}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
    // WM_DRAWITEM and WM_MEASUREITEM are offered to this box's own DrawItem and MeasureItem first;
    // their defaults set the flags.
    return CControlSupport::OfferItemToSelf(*this, message, lParam, result, m_drawItemDefault,
                                            m_measureItemDefault);
}

void CComboBox::PaintItem(CDC& dc, int index, const CRect& rect, bool selected, bool box) {
    ComboState* s = ComboStateOf(this);
    if (!s) return;
    CFont* old = CControlSupport::SelectFont(this, dc);
    if (IsOwnerDrawn()) {
        const bool valid = s->items.Has(index);
        DRAWITEMSTRUCT dis;
        dis.CtlType = ODT_COMBOBOX;
        // With nothing selected the owner still gets a call with item -1 and item data 0, so it
        // can draw an empty box.
        dis.itemID = valid ? static_cast<UINT>(index) : static_cast<UINT>(-1);
        dis.itemAction = ODA_DRAWENTIRE;
        // box marks the closed box's own item, which alone gets ODS_COMBOBOXEDIT and, with the
        // focus, ODS_FOCUS.
        dis.itemState = (selected ? ODS_SELECTED : 0) | (box ? ODS_COMBOBOXEDIT : 0) |
                        (box && s->focused ? ODS_FOCUS : 0) |
                        (IsWindowEnabled() ? 0 : ODS_DISABLED);
        dis.rcItem = rect;
        dis.itemData = valid ? s->items.At(index).data : 0;
        CControlSupport::DrawListItem(this, dc, dis);
    } else {
        // Without owner drawing the row is filled in the highlight or window colour, and text is
        // drawn only for a valid index.
        dc.FillSolidRect(rect, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        if (s->items.Has(index)) {
            CControlSupport::ItemText(dc, rect, s->items.At(index).text, selected,
                                      IsWindowEnabled() != FALSE);
        }
    }
    dc.SelectObject(old);
}

LRESULT CComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // wParam is read as signed so that -1 survives as an index.
    const int index = static_cast<int>(static_cast<intptr_t>(wParam));
    // A null lParam is taken as empty text.
    const char* text = lParam ? reinterpret_cast<const char*>(lParam) : "";
    switch (message) {
        case CB_ADDSTRING:
            return AddString(text);
        case CB_INSERTSTRING:
            return InsertString(index, text);
        case CB_DELETESTRING:
            return DeleteString(static_cast<UINT>(wParam));
        case CB_RESETCONTENT:
            ResetContent();
            return 0;
        case CB_GETCOUNT:
            return GetCount();
        case CB_GETCURSEL:
            return GetCurSel();
        case CB_SETCURSEL:
            return SetCurSel(index);
        case CB_GETLBTEXT:
            // Here lParam carries a std::string to fill, not a character buffer.
            return lParam ? GetLBText(index, *reinterpret_cast<std::string*>(lParam)) : CB_ERR;
        case CB_FINDSTRING:
            return FindString(index, text);
        case CB_GETITEMDATA:
            return static_cast<LRESULT>(GetItemData(index));
        case CB_SETITEMDATA:
            return SetItemData(index, static_cast<uintptr_t>(lParam));
        case CB_SETITEMHEIGHT:
            return SetItemHeight(index, static_cast<UINT>(lParam));
        case CB_SHOWDROPDOWN:
            ShowDropDown(static_cast<BOOL>(wParam));
            return TRUE;
        case CB_GETDROPPEDSTATE:
            return GetDroppedState();
        case WM_SETFONT: {
            const LRESULT r = CWnd::WindowProc(message, wParam, lParam);
            // A new font voids the measured height unless the box is owner-drawn; FitBox then
            // measures again and resizes.
            if (ComboState* s = ComboStateOf(this); s && !IsOwnerDrawn()) s->itemHeight = 0;
            FitBox();
            return r;
        }
        case WM_ENABLE: {
            const LRESULT r = CWnd::WindowProc(message, wParam, lParam);
            // Disabling the box closes an open list.
            if (!wParam) ShowDropDown(FALSE);
            Invalidate();
            return r;
        }
        default:
            return CWnd::WindowProc(message, wParam, lParam);
    }
}

BOOL CComboBox::OnEraseBkgnd(CDC*) {
    return TRUE;
}

void CComboBox::OnPaint() {
    CPaintDC dc(this);
    ComboState* s = ComboStateOf(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, GetSysColor(COLOR_WINDOW));
    CControlSupport::Sunken(dc, client);
    // The arrow button is as wide as a vertical scroll bar, inset 2 pixels, and drawn pushed while
    // the list is open.
    const int button = GetSystemMetrics(SM_CXVSCROLL);
    CRect arrow(client.right - 2 - button, client.top + 2, client.right - 2, client.bottom - 2);
    CControlSupport::ButtonFace(dc, arrow, s->list != nullptr, false);
    CControlSupport::Arrow(dc, arrow, 1, IsWindowEnabled() != FALSE);
    // The item area lies inside the 3-pixel border and stops just left of the arrow button.
    CRect item(client.left + 3, client.top + 3, arrow.left - 1, client.bottom - 3);
    // Without owner drawing a focused box shows its item highlighted with a focus rectangle;
    // owner-drawn items get ODS_FOCUS instead.
    PaintItem(dc, s->items.Selected(), item, s->focused && !IsOwnerDrawn(), true);
    if (s->focused && !IsOwnerDrawn()) dc.DrawFocusRect(item);
}

void CComboBox::OnLButtonDown(UINT, CPoint) {
    SetFocus();
    // A press anywhere on the box toggles the list.
    ShowDropDown(!GetDroppedState());
}

void CComboBox::OnKeyDown(UINT key, UINT, UINT) {
    ComboState* s = ComboStateOf(this);
    if (!s) return;
    // While dropped, the arrows move only the list's highlight, clamped to the items; Return
    // chooses the highlighted item, Escape closes without choosing, and other keys do nothing.
    if (s->list) {
        switch (key) {
            case VK_UP:
                s->list->SetHot(std::max(0, s->list->Hot() - 1));
                return;
            case VK_DOWN:
                s->list->SetHot(std::min(GetCount() - 1, s->list->Hot() + 1));
                return;
            case VK_RETURN:
                ChooseFromList(s->list->Hot());
                return;
            case VK_ESCAPE:
                ChooseFromList(-1);
                return;
            default:
                return;
        }
    }
    const int count = GetCount();
    if (count == 0) return;
    switch (key) {
        case VK_UP:
            // With nothing selected (-1), Up gives max(0, -2) = 0 and Down gives min(count - 1, 0)
            // = 0: both pick the first item.
            UserSelect(std::max(0, s->items.Selected() - 1));
            break;
        case VK_DOWN:
            UserSelect(std::min(count - 1, s->items.Selected() + 1));
            break;
        case VK_HOME:
            UserSelect(0);
            break;
        case VK_END:
            UserSelect(count - 1);
            break;
        // F1 to F12 are consecutive codes, so VK_F1 + 3 is F4, which opens the list.
        case VK_F1 + 3:
            ShowDropDown(TRUE);
            break;  // F4
        default:
            break;
    }
}

void CComboBox::OnSetFocus(CWnd*) {
    if (ComboState* s = ComboStateOf(this)) s->focused = true;
    Invalidate();
}

void CComboBox::OnKillFocus(CWnd*) {
    if (ComboState* s = ComboStateOf(this)) s->focused = false;
    Invalidate();
}
