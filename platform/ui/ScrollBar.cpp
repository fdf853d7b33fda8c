/*
 * Draws and runs a scroll bar control whose range, page and position live in a BarState kept per
 * window by CControlSupport. Thumb and PositionFor convert between positions and pixels along the
 * bar, and PartAt tells which part a point falls on. The mouse handlers turn presses, repeats and
 * drags into WM_VSCROLL or WM_HSCROLL messages to the parent. A hold or drag begun in
 * OnLButtonDown ends in EndHold, on release or on loss of capture.
 */
#include "platform/ui/ScrollBar.h"

#include <algorithm>

#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/detail/AutoRepeat.h"
#include "platform/ui/detail/ControlSupport.h"

namespace {

struct BarState {
    SCROLLINFO info;
    bool enabled = true;
    bool dragging = false;
    // Where in the thumb the press landed, so the drag keeps that point under the pointer.
    int dragOffset = 0;
    // The position under the dragged thumb; Thumb and GetScrollInfo use it instead of nPos while
    // dragging.
    int trackPos = 0;
    // The arrow or channel part held down (its scroll code, -1: none) and
    // where the pointer was last seen while it is held.
    int held = -1;
    CPoint pointer;
};

BarState* BarStateOf(const CWnd* wnd) {
    return CControlSupport::State<BarState>(wnd);
}

// The highest position a proportional thumb can reach.
int ControlBarMaxPos(const SCROLLINFO& si) {
    // nMin 0, nMax 99, nPage 10 gives 90; nPage 0 gives nMax; a page larger than the range gives
    // nMin.
    return si.nPage > 0 ? std::max(si.nMin, si.nMax - static_cast<int>(si.nPage) + 1) : si.nMax;
}

}  // namespace

BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, nullptr, "", style | WS_CHILD, rect, parent, id);
}

BOOL CScrollBar::SetScrollInfo(SCROLLINFO* info, BOOL redraw) {
    BarState* s = BarStateOf(this);
    if (!s || !info) return FALSE;
    SCROLLINFO& si = s->info;
    if (info->fMask & SIF_RANGE) {
        si.nMin = info->nMin;
        // nMax is never stored below nMin.
        si.nMax = std::max(info->nMin, info->nMax);
    }
    if (info->fMask & SIF_PAGE) si.nPage = info->nPage;
    if (info->fMask & SIF_POS) si.nPos = info->nPos;
    // Whatever the mask, the page is cut to the range size and the position clamped again, so a
    // new range or page also corrects the old position.
    si.nPage = std::min<UINT>(si.nPage, static_cast<UINT>(si.nMax - si.nMin + 1));
    si.nPos = std::clamp(si.nPos, si.nMin, ControlBarMaxPos(si));
    if (redraw) Invalidate();
    return TRUE;
}

BOOL CScrollBar::GetScrollInfo(SCROLLINFO* info, UINT mask) const {
    const BarState* s = BarStateOf(this);
    if (!s || !info) return FALSE;
    info->fMask = mask;
    if (mask & SIF_RANGE) {
        info->nMin = s->info.nMin;
        info->nMax = s->info.nMax;
    }
    if (mask & SIF_PAGE) info->nPage = s->info.nPage;
    if (mask & SIF_POS) info->nPos = s->info.nPos;
    if (mask & SIF_TRACKPOS) info->nTrackPos = s->dragging ? s->trackPos : s->info.nPos;
    return TRUE;
}

int CScrollBar::SetScrollPos(int pos, BOOL redraw) {
    // Returns the previous position; the new one is clamped by SetScrollInfo.
    const int old = GetScrollPos();
    SCROLLINFO si;
    si.fMask = SIF_POS;
    si.nPos = pos;
    SetScrollInfo(&si, redraw);
    return old;
}

int CScrollBar::GetScrollPos() const {
    const BarState* s = BarStateOf(this);
    return s ? s->info.nPos : 0;
}

void CScrollBar::SetScrollRange(int minPos, int maxPos, BOOL redraw) {
    SCROLLINFO si;
    si.fMask = SIF_RANGE;
    si.nMin = minPos;
    si.nMax = maxPos;
    SetScrollInfo(&si, redraw);
}

void CScrollBar::GetScrollRange(int* minPos, int* maxPos) const {
    const BarState* s = BarStateOf(this);
    if (minPos) *minPos = s ? s->info.nMin : 0;
    if (maxPos) *maxPos = s ? s->info.nMax : 0;
}

BOOL CScrollBar::EnableScrollBar(UINT arrows) {
    // Only ESB_DISABLE_BOTH disables the bar; any other value enables it.
    if (BarState* s = BarStateOf(this)) s->enabled = arrows != ESB_DISABLE_BOTH;
    Invalidate();
    return TRUE;
}

int CScrollBar::Length() const {
    CRect client;
    GetClientRect(&client);
    return IsVertical() ? client.Height() : client.Width();
}

int CScrollBar::Thickness() const {
    CRect client;
    GetClientRect(&client);
    return IsVertical() ? client.Width() : client.Height();
}

void CScrollBar::Thumb(int& start, int& size) const {
    const BarState* s = BarStateOf(this);
    // Each arrow is as long as the bar is thick but at most half its length, so on a short bar the
    // arrows fill it and the track is 0.
    const int arrow = std::min(Thickness(), Length() / 2);
    const int track = std::max(0, Length() - 2 * arrow);
    const SCROLLINFO& si = s->info;
    const int range = si.nMax - si.nMin + 1;
    // Length 200, thickness 16: arrow 16, track 168; range 100 with page 10 gives size 16; span 90
    // and pos 45 give start = 16 + 152*45/90 = 92. Without a page the thumb is as long as an
    // arrow.
    size = si.nPage > 0 ? track * static_cast<int>(si.nPage) / std::max(1, range) : arrow;
    size = std::clamp(size, std::min(track, 8), track);
    const int span = ControlBarMaxPos(si) - si.nMin;
    const int pos = s->dragging ? s->trackPos : si.nPos;
    start = arrow + (span > 0 ? (track - size) * (pos - si.nMin) / span : 0);
}

int CScrollBar::PositionFor(int thumbStart) const {
    const BarState* s = BarStateOf(this);
    const int arrow = std::min(Thickness(), Length() / 2);
    int start = 0, size = 0;
    Thumb(start, size);
    const int room = std::max(1, Length() - 2 * arrow - size);
    const int span = ControlBarMaxPos(s->info) - s->info.nMin;
    const int offset = std::clamp(thumbStart - arrow, 0, room);
    // The inverse of Thumb, rounded to the nearest position: offset 76 with room 152 and span 90
    // gives (6840 + 76) / 152 = 45. Room is at least 1 so the division never fails.
    return s->info.nMin + (span * offset + room / 2) / room;
}

void CScrollBar::Send(int code, int pos) {
    CControlSupport::ToParent(this, IsVertical() ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, pos),
                              reinterpret_cast<LPARAM>(this));
}

BOOL CScrollBar::OnEraseBkgnd(CDC*) {
    return TRUE;
}

int CScrollBar::PartAt(CPoint point) const {
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point)) return -1;
    const int along = IsVertical() ? point.y : point.x;
    const int arrow = std::min(Thickness(), Length() / 2);
    int start = 0, size = 0;
    Thumb(start, size);
    // The arrows are tested first, so they win where they overlap the thumb on a short bar.
    if (along < arrow) return SB_LINEUP;
    if (along >= Length() - arrow) return SB_LINEDOWN;
    if (along < start) return SB_PAGEUP;
    if (along >= start + size) return SB_PAGEDOWN;
    return SB_THUMBTRACK;
}

void CScrollBar::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const BarState* s = BarStateOf(this);
    dc.FillSolidRect(client, GetSysColor(COLOR_3DLIGHT));
    // An empty range draws the bar disabled, with no thumb.
    const bool enabled = s->enabled && IsWindowEnabled() && s->info.nMax > s->info.nMin;
    const int arrow = std::min(Thickness(), Length() / 2);
    CRect first = client, second = client;
    if (IsVertical()) {
        first.bottom = first.top + arrow;
        second.top = second.bottom - arrow;
    } else {
        first.right = first.left + arrow;
        second.left = second.right - arrow;
    }
    // A held part looks pressed only while the pointer is still on it.
    const int pressed = s->held >= 0 && PartAt(s->pointer) == s->held ? s->held : -1;
    CControlSupport::ButtonFace(dc, first, pressed == SB_LINEUP, false);
    CControlSupport::ButtonFace(dc, second, pressed == SB_LINEDOWN, false);
    CControlSupport::Arrow(dc, first, IsVertical() ? 0 : 2, enabled);
    CControlSupport::Arrow(dc, second, IsVertical() ? 1 : 3, enabled);
    if (!enabled) return;
    int start = 0, size = 0;
    Thumb(start, size);
    CRect thumb = IsVertical() ? CRect(0, start, client.right, start + size)
                               : CRect(start, 0, start + size, client.bottom);
    CControlSupport::ButtonFace(dc, thumb, false, false);
}

// An arrow or the channel beside the thumb steps at the press and again at
// every tick of the repeat while the pointer stays on that part (for the
// channel: until the thumb has come under the pointer); the thumb is
// dragged. Either way the bar holds the mouse until the release.
void CScrollBar::OnLButtonDown(UINT, CPoint point) {
    BarState* s = BarStateOf(this);
    // Presses do nothing on a disabled bar or an empty range.
    if (!s || !s->enabled || s->info.nMax <= s->info.nMin) return;
    const int part = PartAt(point);
    if (part < 0) return;
    if (part == SB_THUMBTRACK) {
        int start = 0, size = 0;
        Thumb(start, size);
        s->dragging = true;
        s->dragOffset = (IsVertical() ? point.y : point.x) - start;
        s->trackPos = s->info.nPos;
        SetCapture();
        return;
    }
    s->held = part;
    s->pointer = point;
    SetCapture();
    // The callback reads the state again at every tick. On the channel, once the thumb reaches the
    // pointer, PartAt returns SB_THUMBTRACK and the stepping stops.
    CAutoRepeat::Start(this, [this] {
        const BarState* st = BarStateOf(this);
        if (st && st->enabled && st->held >= 0 && PartAt(st->pointer) == st->held)
            Send(st->held, 0);
    });
    Invalidate();
    // The first step is sent at the press itself; the repeat adds the later ones.
    Send(part, 0);
}

void CScrollBar::OnLButtonDblClk(UINT flags, CPoint point) {
    // A double click counts as another press, so quick clicks keep stepping.
    OnLButtonDown(flags, point);
}

void CScrollBar::OnMouseMove(UINT, CPoint point) {
    BarState* s = BarStateOf(this);
    if (!s) return;
    // During a hold only the pointer is followed; it drives the pressed look and the repeat's
    // test.
    if (s->held >= 0) {
        s->pointer = point;
        Invalidate();
        return;
    }
    if (!s->dragging) return;
    const int pos = PositionFor((IsVertical() ? point.y : point.x) - s->dragOffset);
    // A message goes out only when the dragged thumb lands on a new position.
    if (pos == s->trackPos) return;
    s->trackPos = pos;
    Invalidate();
    Send(SB_THUMBTRACK, pos);
}

void CScrollBar::OnLButtonUp(UINT, CPoint) {
    EndHold();
}

// Losing the mouse ends what the bar was following as the release does: a
// held part steps no more, a dragged thumb stays where it was dragged and
// its position is reported.
void CScrollBar::OnCaptureChanged(CWnd*) {
    EndHold();
}

void CScrollBar::EndHold() {
    BarState* s = BarStateOf(this);
    // The state is cleared before ReleaseCapture, so the OnCaptureChanged that the release causes
    // returns here without sending a second set of messages.
    if (!s || (s->held < 0 && !s->dragging)) return;
    const bool dragged = s->dragging;
    s->dragging = false;
    s->held = -1;
    CAutoRepeat::Stop(this);
    if (GetCapture() == this) ReleaseCapture();
    Invalidate();
    // The final position is reported first; the IsWindow check keeps SB_ENDSCROLL from being sent
    // once the bar no longer exists after that message.
    if (dragged) Send(SB_THUMBPOSITION, s->trackPos);
    if (IsWindow()) Send(SB_ENDSCROLL, 0);
}
