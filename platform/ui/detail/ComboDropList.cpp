/*
 * The drop list of a combo box. Open sizes and places a topmost pop-up under or above the box,
 * shows it and takes the mouse capture, and the list lasts only while it holds that capture. Mouse
 * moves, the wheel and the vertical bar change the hot row (m_hot) and the first row shown
 * (m_top), and painting asks the combo to draw each visible row. A press on the list's own frame
 * goes to the bar hold. A press outside the list, or the loss of the capture to anyone but that
 * bar, reports no choice through ChooseFromList(-1). A release that follows a press inside chooses
 * the row under the pointer.
 */
#include "platform/ui/detail/ComboDropList.h"

#include <algorithm>

#include "platform/ui/ComboBox.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/ScreenArea.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/detail/ControlSupport.h"
#include "platform/ui/detail/PopupBarHold.h"

BOOL CComboDropList::Open(const CRect& box, int room, int itemHeight, int count, int selected) {
    m_itemHeight = std::max(1, itemHeight);
    m_count = count;
    m_hot = selected;
    const int border = GetSystemMetrics(SM_CXBORDER);
    // The height asked for is every row plus the border, capped by `room`. An empty list still
    // asks for one row. For example, with an item height of 16, 20 items, a border of 1 and a room
    // of 200, it asks for min(200, 322) = 200.
    const int wanted = std::min(room, std::max(1, count) * m_itemHeight + 2 * border);
    CRect rect = CScreenArea::DropFrom(box, CSize(box.Width(), wanted));
    // Whole items only, the list's edge against the box.
    const int rows = std::max(1, (rect.Height() - 2 * border) / m_itemHeight);
    // The list is trimmed to whole rows, min(12, 20) * 16 + 2 = 194. Below the box, the top stays
    // against the box and the bottom moves up; above it, the bottom stays and the top moves down.
    const int height = std::min(rows, std::max(1, count)) * m_itemHeight + 2 * border;
    if (rect.top >= box.bottom) {
        rect.bottom = rect.top + height;
    } else {
        rect.top = rect.bottom - height;
    }
    const bool scroll = count > rows;
    DWORD style = WS_POPUP | WS_BORDER;
    if (scroll) style |= WS_VSCROLL;
    if (!CreateEx(WS_EX_TOPMOST, nullptr, "", style, rect, m_combo, 0)) return FALSE;
    if (scroll) {
        SCROLLINFO si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        si.nMax = count - 1;
        si.nPage = static_cast<UINT>(Visible());
        SetScrollInfo(SB_VERT, &si, TRUE);
        // A selection past the first page scrolls so that it becomes the last visible row. With 12
        // visible rows and selection 15, the top row is 4.
        if (selected >= Visible()) SetTop(selected - Visible() + 1);
    }
    // SW_SHOWNA shows the list without activating it. The capture taken next is what keeps the
    // list alive (see OnCaptureChanged).
    ShowWindow(SW_SHOWNA);
    SetCapture();
    return TRUE;
}

int CComboDropList::Visible() const {
    CRect client;
    GetClientRect(&client);
    return std::max(1, client.Height() / m_itemHeight);
}

void CComboDropList::SetTop(int top) {
    // The top row is kept between 0 and count minus visible rows, so the last page stays full.
    // With 5 items and 12 visible rows, the top is always 0.
    top = std::clamp(top, 0, std::max(0, m_count - Visible()));
    if (top == m_top) return;
    m_top = top;
    SetScrollPos(SB_VERT, m_top, TRUE);
    Invalidate();
}

void CComboDropList::SetHot(int index) {
    // Out-of-range indices and the current hot row are ignored, so moving within one row causes no
    // repaint.
    if (index < 0 || index >= m_count || index == m_hot) return;
    m_hot = index;
    // Scrolls only as far as needed to bring the new hot row into view, from above or from below.
    if (index < m_top) SetTop(index);
    if (index >= m_top + Visible()) SetTop(index - Visible() + 1);
    Invalidate();
}

int CComboDropList::ItemAt(CPoint point) const {
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point)) return -1;
    // Returns -1 for a point below the last item, as in the one empty row an empty list shows.
    const int index = m_top + point.y / m_itemHeight;
    return index < m_count ? index : -1;
}

BOOL CComboDropList::OnEraseBkgnd(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    if (dc) dc->FillSolidRect(client, GetSysColor(COLOR_WINDOW));
    return TRUE;
}

void CComboDropList::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    for (int i = m_top, y = 0; i < m_count && y < client.Height(); ++i, y += m_itemHeight) {
        m_combo->PaintItem(dc, i, CRect(0, y, client.Width(), y + m_itemHeight), i == m_hot, false);
        // Once a row's paint call leaves the window gone, no further row is drawn.
        if (!IsWindow()) return;
    }
}

void CComboDropList::OnMouseMove(UINT, CPoint point) {
    const int item = ItemAt(point);
    if (item >= 0) SetHot(item);
}

void CComboDropList::OnLButtonDown(UINT, CPoint point) {
    CRect client;
    GetClientRect(&client);
    CRect window;
    GetWindowRect(&window);
    CPoint screen = point;
    ClientToScreen(&screen);
    // On our own scroll bar: it works without closing the list.
    if (window.PtInRect(screen) && !client.PtInRect(point)) {
        m_bar.Press(*this, point);
        return;
    }
    m_bar.Forget();
    // The release chooses a row only after a press inside the list. A press outside reports no
    // choice at once.
    m_pressedInside = client.PtInRect(point);
    if (!m_pressedInside) m_combo->ChooseFromList(-1);
}

void CComboDropList::OnLButtonUp(UINT, CPoint point) {
    m_bar.Forget();
    if (!m_pressedInside) return;
    m_combo->ChooseFromList(ItemAt(point));
}

void CComboDropList::OnVScroll(UINT code, UINT pos, CWnd*) {
    switch (static_cast<int>(code)) {
        case SB_LINEUP:
            SetTop(m_top - 1);
            break;
        case SB_LINEDOWN:
            SetTop(m_top + 1);
            break;
        case SB_PAGEUP:
            SetTop(m_top - Visible());
            break;
        case SB_PAGEDOWN:
            SetTop(m_top + Visible());
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            SetTop(static_cast<int>(pos));
            break;
        default:
            break;
    }
}

// The list lives while it holds the mouse: a box that holds its windows,
// or anyone else taking the mouse, closes it without a choice. Its own
// scroll bar gives the mouse up at the release: the list goes on.
void CComboDropList::OnCaptureChanged(CWnd* newCapture) {
    if (!m_bar.TakeBack(*this, newCapture)) m_combo->ChooseFromList(-1);
}

BOOL CComboDropList::OnMouseWheel(UINT, short delta, CPoint) {
    // Each wheel message moves one row, whatever the size of its delta: a delta of 240 moves one
    // row, like a delta of 120.
    SetTop(m_top + (delta > 0 ? -1 : 1));
    return TRUE;
}
