/*
 * Keeps each header's columns and its drag and press state in a HeaderState found through
 * CControlSupport::State, and lays the columns out left to right from x 0 by their widths.
 * WindowProc maps the HDM_ item messages onto the same methods that C++ callers use. A press on a
 * divider starts a drag: HDN_BEGINTRACK may veto it, mouse moves resize the column as it goes, and
 * the release or a loss of capture ends it through EndTrack. With HDS_BUTTONS, a press elsewhere
 * holds a column down until the release. The state is looked up again after a notification because
 * the receiver may have destroyed the window or changed its columns.
 */
#include "platform/ui/HeaderCtrl.h"

#include <algorithm>
#include <vector>

#include "platform/ui/Cursor.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/detail/ControlSupport.h"

namespace {

// Half the width of the zone around a divider that grabs it: with a divider at x 100, a point from
// x 97 to 103 starts a drag.
constexpr int kGrip = 3;

// One column. Fields that an HDITEM's mask leaves out at insertion keep these defaults, so a
// column inserted without HDI_WIDTH is 0 wide and left-aligned.
struct HeaderItem {
    int width = 0;
    std::string text;
    int format = HDF_LEFT;
    LPARAM param = 0;
};

// tracking is the column being dragged, or -1. trackStartX and trackStartWidth are the press point
// and the column's width at the press. trackWidth is the width last applied. pressed is the column
// held down in button mode, or -1.
struct HeaderState {
    std::vector<HeaderItem> items;
    int tracking = -1;
    int trackStartX = 0;
    int trackStartWidth = 0;
    int trackWidth = 0;
    int pressed = -1;
};

// Null when the window has no header state. Callers either test for that or loop up to
// GetItemCount, which is 0 in that case.
HeaderState* HeaderStateOf(const CWnd* wnd) {
    return CControlSupport::State<HeaderState>(wnd);
}

}  // namespace

BOOL CHeaderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, nullptr, "", style | WS_CHILD, rect, parent, id);
}

int CHeaderCtrl::GetItemCount() const {
    const HeaderState* s = HeaderStateOf(this);
    return s ? static_cast<int>(s->items.size()) : 0;
}

// Holds at most 4096 columns and clamps the index into 0..count, so with 3 columns an index of 9
// inserts at 3 and returns 3. A negative width is stored as 0.
int CHeaderCtrl::InsertItem(int index, const HDITEM* item) {
    HeaderState* s = HeaderStateOf(this);
    if (!s || !item || s->items.size() >= 4096) return -1;
    index = std::clamp(index, 0, GetItemCount());
    HeaderItem h;
    if (item->mask & HDI_WIDTH) h.width = std::max(0, item->cxy);
    if (item->mask & HDI_TEXT) h.text = item->text;
    if (item->mask & HDI_FORMAT) h.format = item->fmt;
    if (item->mask & HDI_LPARAM) h.param = item->lParam;
    s->items.insert(s->items.begin() + index, h);
    Invalidate();
    return index;
}

BOOL CHeaderCtrl::DeleteItem(int index) {
    HeaderState* s = HeaderStateOf(this);
    if (!s || index < 0 || index >= GetItemCount()) return FALSE;
    s->items.erase(s->items.begin() + index);
    Invalidate();
    return TRUE;
}

// Writes only the fields named in the mask; the caller's other fields are left as they were.
BOOL CHeaderCtrl::GetItem(int index, HDITEM* item) const {
    const HeaderState* s = HeaderStateOf(this);
    if (!s || !item || index < 0 || index >= GetItemCount()) return FALSE;
    const HeaderItem& h = s->items[static_cast<size_t>(index)];
    if (item->mask & HDI_WIDTH) item->cxy = h.width;
    if (item->mask & HDI_TEXT) item->text = h.text;
    if (item->mask & HDI_FORMAT) item->fmt = h.format;
    if (item->mask & HDI_LPARAM) item->lParam = h.param;
    return TRUE;
}

// Changes only the fields named in the mask, flooring a negative width at 0, and repaints.
BOOL CHeaderCtrl::SetItem(int index, const HDITEM* item) {
    HeaderState* s = HeaderStateOf(this);
    if (!s || !item || index < 0 || index >= GetItemCount()) return FALSE;
    HeaderItem& h = s->items[static_cast<size_t>(index)];
    if (item->mask & HDI_WIDTH) h.width = std::max(0, item->cxy);
    if (item->mask & HDI_TEXT) h.text = item->text;
    if (item->mask & HDI_FORMAT) h.format = item->fmt;
    if (item->mask & HDI_LPARAM) h.param = item->lParam;
    Invalidate();
    return TRUE;
}

// The left edge is the sum of the widths before the column, and the rectangle spans the full
// client height. With widths 50 and 80, column 1 runs from x 50 to 130, even past the client's
// right edge.
BOOL CHeaderCtrl::GetItemRect(int index, RECT* rect) const {
    const HeaderState* s = HeaderStateOf(this);
    if (!s || !rect || index < 0 || index >= GetItemCount()) return FALSE;
    CRect client;
    GetClientRect(&client);
    int x = 0;
    for (int i = 0; i < index; ++i) x += s->items[static_cast<size_t>(i)].width;
    *rect = CRect(x, 0, x + s->items[static_cast<size_t>(index)].width, client.Height());
    return TRUE;
}

LRESULT CHeaderCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The column index travels signed in wParam, so -1 reaches the methods as -1 and they reject
    // it.
    const int index = static_cast<int>(static_cast<intptr_t>(wParam));
    switch (message) {
        case HDM_GETITEMCOUNT:
            return GetItemCount();
        case HDM_INSERTITEM:
            return InsertItem(index, reinterpret_cast<const HDITEM*>(lParam));
        case HDM_DELETEITEM:
            return DeleteItem(index);
        case HDM_GETITEM:
            return GetItem(index, reinterpret_cast<HDITEM*>(lParam));
        case HDM_SETITEM:
            return SetItem(index, reinterpret_cast<const HDITEM*>(lParam));
        default:
            return CWnd::WindowProc(message, wParam, lParam);
    }
}

int CHeaderCtrl::DividerAt(CPoint point) const {
    const HeaderState* s = HeaderStateOf(this);
    int x = 0;
    int found = -1;
    for (int i = 0; i < GetItemCount(); ++i) {
        // The divider of column i lies at the running total of widths up to and including i.
        x += s->items[static_cast<size_t>(i)].width;
        // The last of several dividers at one place (zero-width columns)
        // wins, so that a collapsed column can be pulled open again.
        if (point.x >= x - kGrip && point.x <= x + kGrip) found = i;
    }
    return found;
}

// -1 when the point lies right of the last column or outside every column's rectangle.
int CHeaderCtrl::ItemAt(CPoint point) const {
    for (int i = 0; i < GetItemCount(); ++i) {
        CRect r;
        if (GetItemRect(i, &r) && r.PtInRect(point)) return i;
    }
    return -1;
}

// The NMHEADER points at a local HDITEM that carries only the width, so that pointer is valid only
// during the call. The receiver's answer is returned, and only HDN_BEGINTRACK's answer is used.
LRESULT CHeaderCtrl::NotifyTrack(UINT code, int index, int width) {
    NMHEADER nm;
    HDITEM item;
    item.mask = HDI_WIDTH;
    item.cxy = width;
    nm.iItem = index;
    nm.iButton = 0;
    nm.pitem = &item;
    return CControlSupport::Notify(this, nm.hdr, code);
}

void CHeaderCtrl::OnLButtonDown(UINT, CPoint point) {
    HeaderState* s = HeaderStateOf(this);
    if (!s) return;
    // Dividers are tested before titles, so a press within kGrip of an edge drags instead of
    // pressing the column.
    const int divider = DividerAt(point);
    if (divider >= 0) {
        const int width = s->items[static_cast<size_t>(divider)].width;
        // A nonzero answer to HDN_BEGINTRACK cancels the drag before any state changes.
        if (NotifyTrack(HDN_BEGINTRACK, divider, width) != 0) return;
        s = HeaderStateOf(this);
        if (!s) return;
        s->tracking = divider;
        s->trackStartX = point.x;
        s->trackStartWidth = s->trackWidth = width;
        SetCapture();
        return;
    }
    // Without HDS_BUTTONS, a press on a title does nothing.
    if (GetStyle() & HDS_BUTTONS) {
        s->pressed = ItemAt(point);
        if (s->pressed >= 0) {
            SetCapture();
            Invalidate();
        }
    }
}

void CHeaderCtrl::OnMouseMove(UINT, CPoint point) {
    HeaderState* s = HeaderStateOf(this);
    if (!s || s->tracking < 0) return;
    // The new width is the start width plus the horizontal travel, floored at 0. For example, a
    // start width of 80 pressed at x 200, with the mouse now at x 170, gives a width of 50.
    const int width = std::max(0, s->trackStartWidth + point.x - s->trackStartX);
    // An unchanged width skips the repaint and HDN_TRACK, so a purely vertical move sends nothing.
    if (width == s->trackWidth) return;
    s->trackWidth = width;
    s->items[static_cast<size_t>(s->tracking)].width = width;
    Invalidate();
    NotifyTrack(HDN_TRACK, s->tracking, width);
}

void CHeaderCtrl::OnLButtonUp(UINT, CPoint point) {
    HeaderState* s = HeaderStateOf(this);
    if (!s) return;
    if (s->tracking >= 0) {
        EndTrack();
        return;
    }
    // A release that is not over the column that was pressed lets the column up without a click.
    const int pressed = EndPress();
    if (pressed >= 0 && ItemAt(point) == pressed) {
        NMHEADER nm;
        nm.iItem = pressed;
        nm.iButton = 0;
        CControlSupport::Notify(this, nm.hdr, HDN_ITEMCLICK);
    }
}

// Losing the mouse ends what the header was following: a divider drag
// ends where it is, as at the release; a pressed column comes up without
// a click.
void CHeaderCtrl::OnCaptureChanged(CWnd*) {
    EndTrack();
    EndPress();
}

void CHeaderCtrl::EndTrack() {
    HeaderState* s = HeaderStateOf(this);
    // tracking is cleared before the capture is released and the parent is notified, so any
    // re-entry during those calls finds no drag and returns.
    if (!s || s->tracking < 0) return;
    const int index = s->tracking;
    const int width = s->trackWidth;
    s->tracking = -1;
    if (GetCapture() == this) ReleaseCapture();
    NotifyTrack(HDN_ENDTRACK, index, width);
    // The HDN_ENDTRACK handler may destroy the window or delete columns; in that case the width is
    // not applied. Otherwise SetItem stores the width again and repaints.
    if (!IsWindow() || index >= GetItemCount()) return;
    HDITEM item;
    item.mask = HDI_WIDTH;
    item.cxy = width;
    SetItem(index, &item);
    NotifyTrack(HDN_ITEMCHANGED, index, width);
}

int CHeaderCtrl::EndPress() {
    HeaderState* s = HeaderStateOf(this);
    // pressed is cleared before the capture is released, for the same reason as in EndTrack.
    if (!s || s->pressed < 0) return -1;
    const int pressed = s->pressed;
    s->pressed = -1;
    if (GetCapture() == this) ReleaseCapture();
    Invalidate();
    return pressed;
}

BOOL CHeaderCtrl::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    CPoint point;
    GetCursorPos(&point);
    ScreenToClient(&point);
    const HeaderState* s = HeaderStateOf(this);
    // The sizing cursor stays for the whole drag, even after the pointer has left the divider.
    if (hitTest == HTCLIENT && s && (s->tracking >= 0 || DividerAt(point) >= 0)) {
        SetCursor(CCursor::LoadStandard(IDC_SIZEWE));
        return TRUE;
    }
    return CWnd::OnSetCursor(wnd, hitTest, message);
}

// Skips erasing, because OnPaint fills the whole client area itself.
BOOL CHeaderCtrl::OnEraseBkgnd(CDC*) {
    return TRUE;
}

void CHeaderCtrl::OnPaint() {
    CPaintDC dc(this);
    const HeaderState* s = HeaderStateOf(this);
    CRect client;
    GetClientRect(&client);
    // Columns are drawn as button faces on BTNFACE, a pressed column sunken with its text moved by
    // 1,1. Text is inset 4 pixels on each side. Zero-width columns are skipped.
    dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    CFont* old = CControlSupport::SelectFont(this, dc);
    for (int i = 0; i < GetItemCount(); ++i) {
        CRect r;
        GetItemRect(i, &r);
        if (r.IsRectEmpty()) continue;
        const HeaderItem& h = s->items[static_cast<size_t>(i)];
        CControlSupport::ButtonFace(dc, r, i == s->pressed, false);
        CRect text = r;
        text.DeflateRect(4, 0);
        if (i == s->pressed) text.OffsetRect(1, 1);
        const int justify = h.format & HDF_JUSTIFYMASK;
        // Maps the format to the align value passed to CControlSupport::Text: HDF_RIGHT is 2,
        // HDF_CENTER is 1 and anything else is 0.
        const int align = justify == HDF_RIGHT ? 2 : justify == HDF_CENTER ? 1 : 0;
        CControlSupport::Text(dc, text, h.text, align, false, IsWindowEnabled() != FALSE);
    }
    dc.SelectObject(old);
}
