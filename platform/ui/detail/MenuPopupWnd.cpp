/*
 * Shows one pop-up menu and turns its mouse, key and timer input into a pending Action. The caller
 * reads and clears that Action through TakeAction; the window itself never runs a command or opens
 * a submenu. Measure records each item's top in m_tops, and Open or OpenBeside picks a screen
 * rectangle from that size. Place then creates the topmost pop-up, adds a scroll bar when the
 * rectangle is too short, shows it without activation and takes the capture. m_hot is the selected
 * item: SetHot repaints it and reports it to the owner. m_scroll shifts every ItemRect.
 */
#include "platform/ui/detail/MenuPopupWnd.h"

#include <algorithm>

#include "platform/ui/ControlMessages.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/ScreenArea.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/detail/ControlSupport.h"

namespace {

// kSeparatorHeight is a separator's height. kPad is the margin at each side and between the label
// and key columns.
constexpr int kSeparatorHeight = 8;
constexpr int kPad = 20;
// How long the pointer rests on an item before its submenu opens (and the
// submenu of the item it left closes).
constexpr UINT kHoverTimer = 1;
constexpr UINT kSubmenuDelayMs = 400;

// The label is the text before a tab, without its mnemonic marker.
std::string Label(const std::string& text) {
    return CControlSupport::StripMnemonic(text.substr(0, text.find('\t')));
}

// The key text is what follows the tab, or empty when there is no tab.
std::string KeyText(const std::string& text) {
    const size_t tab = text.find('\t');
    return tab == std::string::npos ? std::string() : text.substr(tab + 1);
}

}  // namespace

CMenuPopupWnd::CMenuPopupWnd(CMenu* menu, CWnd* owner, bool rightButton, bool notify)
    : m_menu(menu), m_owner(owner), m_rightButton(rightButton), m_notify(notify) {}

CSize CMenuPopupWnd::Measure() {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CControlSupport::SelectFont(this, dc);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    const int line = tm.tmHeight + 6;
    m_line = line;
    int y = 2, labelWidth = 0, keyWidth = 0;
    m_tops.clear();
    for (const CMenu::Item& item : m_menu->Items()) {
        m_tops.push_back(y);
        if (item.flags & MF_SEPARATOR) {
            y += kSeparatorHeight;
            continue;
        }
        labelWidth = std::max<int>(labelWidth, dc.GetTextExtent(Label(item.text)).cx);
        keyWidth = std::max<int>(keyWidth, dc.GetTextExtent(KeyText(item.text)).cx);
        y += line;
    }
    m_tops.push_back(y);
    // Example: a widest label of 60 and key text of 40 give 20+60+20+40+20 = 160. With no key text
    // the width is 20+60+20 = 100.
    m_width = kPad + labelWidth + (keyWidth ? kPad + keyWidth : 0) + kPad;
    return CSize(m_width, y + 2);
}

BOOL CMenuPopupWnd::Place(const CRect& rect) {
    const int whole = m_tops.empty() ? 0 : m_tops.back() + 2;
    // Scrolling is needed only when the rectangle is shorter than all items plus their 2-pixel
    // margins.
    const bool scroll = rect.Height() < whole;
    const DWORD style = WS_POPUP | WS_BORDER | (scroll ? WS_VSCROLL : 0);
    if (!CreateEx(WS_EX_TOPMOST, nullptr, "", style, rect, m_owner, 0)) return FALSE;
    if (scroll) {
        CRect client;
        GetClientRect(&client);
        SCROLLINFO si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        // The range 0..whole-1 covers every pixel of the items, and one page is the client height.
        si.nMax = whole - 1;
        si.nPage = static_cast<UINT>(client.Height());
        SetScrollInfo(SB_VERT, &si, TRUE);
    }
    // The menu shows without taking activation. The capture sends it the mouse even outside the
    // menu, so a press elsewhere can cancel it.
    ShowWindow(SW_SHOWNA);
    SetCapture();
    return TRUE;
}

BOOL CMenuPopupWnd::Open(const CRect& anchor, UINT flags) {
    CSize size = Measure();
    CRect from = anchor;
    if (flags & TPM_RIGHTALIGN) from.left -= size.cx;
    if (flags & TPM_CENTERALIGN) from.left -= size.cx / 2;
    CRect rect = CScreenArea::DropFrom(from, size);
    // Cut to the screen: the scroll bar comes beside the items.
    if (rect.Height() < size.cy) {
        size.cx += GetSystemMetrics(SM_CXVSCROLL);
        rect = CScreenArea::DropFrom(from, size);
    }
    return Place(rect);
}

BOOL CMenuPopupWnd::OpenBeside(const CRect& parentItem) {
    CSize size = Measure();
    const CRect area = CScreenArea::WorkAreaFor(parentItem);
    // A menu taller than the work area will scroll, so room for the bar is added up front.
    if (size.cy > area.Height()) size.cx += GetSystemMetrics(SM_CXVSCROLL);
    const bool fitsRight = parentItem.right + size.cx <= area.right;
    const int x = fitsRight ? parentItem.right : parentItem.left - size.cx;
    // Starting 2 pixels higher lines up the first item (at y 2) with the parent item. Inside then
    // keeps the menu within the work area.
    const CRect beside(CPoint(x, parentItem.top - 2), size);
    return Place(CScreenArea::Inside(beside, area, true));
}

CRect CMenuPopupWnd::ItemRect(int index) const {
    // The next top must exist, which also rules out the end sentinel.
    if (index < 0 || index + 1 >= static_cast<int>(m_tops.size())) return CRect();
    CRect client;
    GetClientRect(&client);
    return CRect(1, m_tops[static_cast<size_t>(index)] - m_scroll, client.right - 1,
                 m_tops[static_cast<size_t>(index) + 1] - m_scroll);
}

bool CMenuPopupWnd::Selectable(int index) const {
    if (index < 0 || index >= m_menu->GetMenuItemCount()) return false;
    return !(m_menu->Items()[static_cast<size_t>(index)].flags & MF_SEPARATOR);
}

CMenu* CMenuPopupWnd::SubmenuAt(int index) const {
    if (!Selectable(index)) return nullptr;
    const CMenu::Item& item = m_menu->Items()[static_cast<size_t>(index)];
    // A greyed or disabled item offers no submenu, even when it has one.
    if (item.flags & (MF_GRAYED | MF_DISABLED)) return nullptr;
    return item.popup.get();
}

void CMenuPopupWnd::SelectFirst() {
    for (int i = 0; i < m_menu->GetMenuItemCount(); ++i) {
        if (Selectable(i)) {
            SelectByKey(i);
            return;
        }
    }
}

void CMenuPopupWnd::SelectLast() {
    for (int i = m_menu->GetMenuItemCount() - 1; i >= 0; --i) {
        if (Selectable(i)) {
            SelectByKey(i);
            return;
        }
    }
}

void CMenuPopupWnd::Mnemonic(char letter) {
    bool several = false;
    const int item = m_menu->FindMnemonic(letter, m_hot, &several);
    if (item < 0) {
        // No item has the letter, so the hot item stays and a beep sounds.
        MessageBeep(0);
        return;
    }
    SelectByKey(item);
    // With several items sharing the letter, only the selection moves, and nothing runs.
    if (several) return;
    // A greyed item is selected and runs nothing (the tracker refuses it).
    m_action = SubmenuAt(item) ? Action::Enter : Action::Choose;
}

void CMenuPopupWnd::SetHot(int index) {
    if (index == m_hot) return;
    m_hot = index;
    Invalidate();
    if (!m_notify || !m_owner || !m_owner->IsWindow()) return;
    // With no item, the owner gets id 0 and flags 0xFFFF. An item with a submenu reports its index
    // instead of its id.
    UINT id = 0, flags = 0xFFFF;
    if (index >= 0) {
        const CMenu::Item& item = m_menu->Items()[static_cast<size_t>(index)];
        id = item.popup ? static_cast<UINT>(index) : item.id;
        flags = item.flags & 0xFFFF;
    }
    m_owner->SendMessage(WM_MENUSELECT, MAKEWPARAM(static_cast<int>(id), static_cast<int>(flags)),
                         reinterpret_cast<LPARAM>(m_menu));
}

void CMenuPopupWnd::SelectByKey(int index) {
    SetHot(index);
    const CRect item = ItemRect(index);
    CRect client;
    GetClientRect(&client);
    // Scrolls only as far as needed: up until the item's top meets the client top, or down until
    // its bottom meets the client bottom.
    if (item.top < client.top) {
        ScrollTo(m_scroll + item.top - client.top);
    } else if (item.bottom > client.bottom) {
        ScrollTo(m_scroll + item.bottom - client.bottom);
    }
}

void CMenuPopupWnd::ScrollTo(int offset) {
    // A menu without a scroll bar keeps m_scroll at 0.
    if (!(GetStyle() & WS_VSCROLL) || m_tops.empty()) return;
    CRect client;
    GetClientRect(&client);
    // Example: 600 pixels of items in a 400-pixel client allow offsets 0 to 200.
    const int last = std::max(0, m_tops.back() + 2 - client.Height());
    offset = std::clamp(offset, 0, last);
    if (offset == m_scroll) return;
    m_scroll = offset;
    SetScrollPos(SB_VERT, m_scroll, TRUE);
    Invalidate();
}

void CMenuPopupWnd::OnVScroll(UINT code, UINT pos, CWnd*) {
    CRect client;
    GetClientRect(&client);
    int target = m_scroll;
    // ScrollTarget works out the new offset from the scroll code, with m_line as the step. The
    // menu moves only when it returns true.
    if (CControlSupport::ScrollTarget(code, pos, m_scroll, client.Height(),
                                      m_tops.empty() ? 0 : m_tops.back(), target, m_line))
        ScrollTo(target);
}

BOOL CMenuPopupWnd::OnMouseWheel(UINT, short delta, CPoint) {
    // Three lines a notch, as the desktop's lists.
    ScrollTo(m_scroll - delta * 3 * m_line / WHEEL_DELTA);
    return TRUE;
}

int CMenuPopupWnd::ItemAt(CPoint point) const {
    // Items scrolled out of sight are not under any point.
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point)) return -1;
    for (int i = 0; i < m_menu->GetMenuItemCount(); ++i) {
        // A separator under the point counts as no item.
        if (ItemRect(i).PtInRect(point)) return Selectable(i) ? i : -1;
    }
    return -1;
}

void CMenuPopupWnd::OnMouseMove(UINT, CPoint point) {
    CRect client;
    GetClientRect(&client);
    // The captured mouse reports moves outside the menu too. These leave the hot item lit.
    if (!client.PtInRect(point)) return;
    const int item = ItemAt(point);
    if (item == m_hot) return;
    SetHot(item);
    // Each change of the hot item restarts the timer, so it fires only once the pointer has
    // rested. Resting on a separator or gap (hot -1) also leads to Open.
    SetTimer(kHoverTimer, kSubmenuDelayMs);
}

void CMenuPopupWnd::OnTimer(UINT_PTR id) {
    if (id != kHoverTimer) return CWnd::OnTimer(id);
    // Fires once per rest. An action already pending is not overwritten.
    KillTimer(kHoverTimer);
    if (m_action == Action::None) m_action = Action::Open;
}

void CMenuPopupWnd::OnLButtonDown(UINT, CPoint point) {
    CRect client;
    GetClientRect(&client);
    m_bar.Forget();
    // The menu's own scroll bar scrolls it and the menu stays.
    if (!client.PtInRect(point) && !m_bar.Press(*this, point)) m_action = Action::Cancel;
}

void CMenuPopupWnd::OnRButtonDown(UINT, CPoint point) {
    CRect client;
    GetClientRect(&client);
    // A right press outside the menu cancels it, unless it is on the menu's scroll bar.
    if (!client.PtInRect(point) && !CPopupBarHold::IsOnBar(*this, point)) m_action = Action::Cancel;
}

void CMenuPopupWnd::Release(CPoint point) {
    const int item = ItemAt(point);
    // A release on a separator, or outside the items, leaves the menu open.
    if (item < 0) return;
    SetHot(item);
    const bool cascade = m_menu->Items()[static_cast<size_t>(item)].popup != nullptr;
    m_action = cascade ? Action::Open : Action::Choose;
}

void CMenuPopupWnd::OnLButtonUp(UINT, CPoint point) {
    m_bar.Forget();
    Release(point);
}

void CMenuPopupWnd::OnRButtonUp(UINT, CPoint point) {
    // The right button chooses only in menus tracked with it.
    if (m_rightButton) Release(point);
}

void CMenuPopupWnd::Key(UINT vk) {
    const int count = m_menu->GetMenuItemCount();
    switch (vk) {
        case VK_UP:
        case VK_DOWN: {
            const int step = vk == VK_UP ? -1 : 1;
            int i = m_hot;
            for (int k = 0; k < count; ++k) {
                // Steps with wraparound. Example: with 5 items and nothing hot, Up starts from 5
                // and gives 4, and Down gives 0. At most count steps are taken, so a menu of only
                // separators selects nothing.
                i = ((i < 0 && step < 0 ? count : i) + step + count) % count;
                if (Selectable(i)) {
                    SelectByKey(i);
                    break;
                }
            }
            break;
        }
        case VK_RETURN:
        case VK_SPACE:
            // With no hot item, neither branch applies and nothing happens.
            if (SubmenuAt(m_hot)) {
                m_action = Action::Enter;
            } else if (Selectable(m_hot)) {
                m_action = Action::Choose;
            }
            break;
        case VK_ESCAPE:
            m_action = Action::Escape;
            break;
        case VK_LEFT:
            m_action = Action::Left;
            break;
        case VK_RIGHT:
            // Right on an item without a submenu, or on no item, is left to the tracker as
            // Action::Right.
            m_action = SubmenuAt(m_hot) ? Action::Enter : Action::Right;
            break;
        case VK_MENU:
        case VK_F10:
            // Alt or F10 leaves the menus altogether.
            m_action = Action::Cancel;
            break;
        default:
            // KeyLetter gives 0 for keys that mark no item, and those are ignored.
            if (const char letter = CControlSupport::KeyLetter(vk)) Mnemonic(letter);
            break;
    }
}

BOOL CMenuPopupWnd::OnEraseBkgnd(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    if (dc) dc->FillSolidRect(client, GetSysColor(COLOR_MENU));
    return TRUE;
}

void CMenuPopupWnd::OnPaint() {
    CPaintDC dc(this);
    CFont* old = CControlSupport::SelectFont(this, dc);
    dc.SetBkMode(TRANSPARENT);
    for (int i = 0; i < m_menu->GetMenuItemCount(); ++i) {
        const CMenu::Item& item = m_menu->Items()[static_cast<size_t>(i)];
        CRect r = ItemRect(i);
        if (item.flags & MF_SEPARATOR) {
            // A separator is a shadow line over a highlight line at its middle, inset 2 pixels.
            const int y = r.top + r.Height() / 2;
            dc.FillSolidRect(r.left + 2, y - 1, r.Width() - 4, 1, GetSysColor(COLOR_BTNSHADOW));
            dc.FillSolidRect(r.left + 2, y, r.Width() - 4, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
            continue;
        }
        const bool hot = i == m_hot;
        const bool grey = (item.flags & (MF_GRAYED | MF_DISABLED)) != 0;
        if (hot) dc.FillSolidRect(r, GetSysColor(COLOR_HIGHLIGHT));
        dc.SetTextColor(GetSysColor(grey  ? COLOR_GRAYTEXT
                                    : hot ? COLOR_HIGHLIGHTTEXT
                                          : COLOR_MENUTEXT));
        const CSize size = dc.GetTextExtent(Label(item.text));
        const int y = r.top + (r.Height() - size.cy) / 2;
        // The extent above comes from the stripped label. The drawn label keeps its marker so that
        // MnemonicText can mark the letter.
        const std::string label = item.text.substr(0, item.text.find('\t'));
        CControlSupport::MnemonicText(dc, r.left + kPad, y, label);
        const std::string key = KeyText(item.text);
        // Key text is right-aligned kPad pixels from the right edge.
        if (!key.empty()) dc.TextOut(r.right - kPad - dc.GetTextExtent(key).cx, y, key);
        // A checked item's mark sits in the left margin, within kPad.
        if (item.flags & MF_CHECKED) dc.TextOut(r.left + 5, y, "\xE2\x9C\x93");
        if (item.popup) {
            // The arrow fills the rightmost kPad strip, and is drawn dimmed for a greyed item.
            CControlSupport::Arrow(dc, CRect(r.right - kPad, r.top, r.right, r.bottom), 3, !grey);
        }
    }
    dc.SelectObject(old);
}

void CMenuPopupWnd::OnCaptureChanged(CWnd* newCapture) {
    // A capture change that belongs to the scroll bar hold leaves the menu open.
    if (m_bar.TakeBack(*this, newCapture)) return;
    // While the menu stays enabled, losing the capture alone does not end it.
    if (!IsWindowEnabled()) m_action = Action::Cancel;
}
