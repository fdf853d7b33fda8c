/*
 * Implements a slider whose range, position, line and page sizes live in per-window state that is
 * looked up on every call, so the setters and getters do nothing, or return 0, when the window has
 * none. Every change the user makes goes through Move, which clamps, stores, repaints and tells
 * the parent with WM_HSCROLL or WM_VSCROLL. EndHold and the key handler then follow each action
 * with TB_ENDTRACK. Channel and ThumbRect map the position to pixels, and PositionAt maps a
 * pointer back, so a drag and the painted thumb agree. A press on the thumb or the channel takes
 * the capture, and on the channel it also starts an auto-repeat that EndHold stops.
 */
#include "platform/ui/SliderCtrl.h"

#include <algorithm>

#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/detail/AutoRepeat.h"
#include "platform/ui/detail/ControlSupport.h"

namespace {

// The thumb's length along the axis in pixels. Channel insets each end by half of it plus 2, so
// the thumb drawn at either end stays inside the client area.
constexpr int kThumbLength = 10;

// The defaults give a 0..100 range at 0, moving 1 per arrow key and 20 per page.
struct SliderState {
    int minPos = 0;
    int maxPos = 100;
    int pos = 0;
    int line = 1;
    int page = 20;
    bool dragging = false;
    bool focused = false;
    // The channel held down beside the thumb (TB_PAGEUP before it,
    // TB_PAGEDOWN after it, -1: none) and where the pointer was last seen
    // while it is held.
    int held = -1;
    CPoint pointer;
};

SliderState* SliderStateOf(const CWnd* wnd) {
    return CControlSupport::State<SliderState>(wnd);
}

}  // namespace

BOOL CSliderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, nullptr, "", style | WS_CHILD, rect, parent, id);
}

// A maximum below the minimum is raised to it, and the position is pulled into the new range; e.g.
// SetRange(50, 10) with pos 0 leaves a 50..50 range at 50.
void CSliderCtrl::SetRange(int minPos, int maxPos, BOOL) {
    SliderState* s = SliderStateOf(this);
    if (!s) return;
    s->minPos = minPos;
    s->maxPos = std::max(minPos, maxPos);
    s->pos = std::clamp(s->pos, s->minPos, s->maxPos);
    Invalidate();
}

void CSliderCtrl::GetRange(int& minPos, int& maxPos) const {
    minPos = GetRangeMin();
    maxPos = GetRangeMax();
}

int CSliderCtrl::GetRangeMin() const {
    const SliderState* s = SliderStateOf(this);
    return s ? s->minPos : 0;
}

int CSliderCtrl::GetRangeMax() const {
    const SliderState* s = SliderStateOf(this);
    return s ? s->maxPos : 0;
}

void CSliderCtrl::SetPos(int pos) {
    SliderState* s = SliderStateOf(this);
    if (!s) return;
    s->pos = std::clamp(pos, s->minPos, s->maxPos);
    Invalidate();
}

int CSliderCtrl::GetPos() const {
    const SliderState* s = SliderStateOf(this);
    return s ? s->pos : 0;
}

// Zero or a negative size becomes 1, so a line step always asks for some movement; the previous
// size is returned.
int CSliderCtrl::SetLineSize(int size) {
    SliderState* s = SliderStateOf(this);
    if (!s) return 0;
    const int old = s->line;
    s->line = std::max(1, size);
    return old;
}

int CSliderCtrl::GetLineSize() const {
    const SliderState* s = SliderStateOf(this);
    return s ? s->line : 0;
}

int CSliderCtrl::SetPageSize(int size) {
    SliderState* s = SliderStateOf(this);
    if (!s) return 0;
    const int old = s->page;
    s->page = std::max(1, size);
    return old;
}

int CSliderCtrl::GetPageSize() const {
    const SliderState* s = SliderStateOf(this);
    return s ? s->page : 0;
}

LRESULT CSliderCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case TBM_GETPOS:
            return GetPos();
        case TBM_SETPOS:
            SetPos(static_cast<int>(lParam));
            return 0;
        case TBM_SETRANGE:
            // TBM_SETRANGE carries the minimum in the low word of lParam and the maximum in the
            // high word, each read as a signed 16-bit value; wParam is the redraw flag.
            SetRange(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), static_cast<BOOL>(wParam));
            return 0;
        default:
            return CWnd::WindowProc(message, wParam, lParam);
    }
}

// The channel is a 4-pixel strip through the middle of the control, inset 7 pixels from each end
// (half the thumb plus 2); e.g. a 100x20 horizontal client gives (7, 8, 93, 12).
CRect CSliderCtrl::Channel() const {
    CRect client;
    GetClientRect(&client);
    const int half = kThumbLength / 2 + 2;
    if (IsVertical()) {
        const int x = client.Width() / 2;
        return CRect(x - 2, client.top + half, x + 2, client.bottom - half);
    }
    const int y = client.Height() / 2;
    return CRect(client.left + half, y - 2, client.right - half, y + 2);
}

CRect CSliderCtrl::ThumbRect() const {
    const SliderState* s = SliderStateOf(this);
    CRect client;
    GetClientRect(&client);
    const CRect channel = Channel();
    // span is at least 1, so an empty range (minimum equal to maximum) does not divide by zero;
    // the thumb then sits at the channel's start.
    const int span = std::max(1, s->maxPos - s->minPos);
    if (IsVertical()) {
        const int y = channel.top + (channel.Height() - 1) * (s->pos - s->minPos) / span;
        return CRect(client.left + 2, y - kThumbLength / 2, client.right - 2, y + kThumbLength / 2);
    }
    // The thumb's centre runs from the channel's first pixel to its last as pos goes from minPos
    // to maxPos; e.g. channel 7..93 (width 86), range 0..100, pos 50: x = 7 + 85 * 50 / 100 = 49,
    // so the thumb spans 44..54.
    const int x = channel.left + (channel.Width() - 1) * (s->pos - s->minPos) / span;
    return CRect(x - kThumbLength / 2, client.top + 2, x + kThumbLength / 2, client.bottom - 2);
}

// This is the inverse of ThumbRect. It rounds to the nearest unit and clamps to the range, so a
// pointer past either end gives that end; e.g. length 85, span 100, offset 43: (4300 + 42) / 85 =
// 51.
int CSliderCtrl::PositionAt(CPoint point) const {
    const SliderState* s = SliderStateOf(this);
    const CRect channel = Channel();
    const int length = std::max(1, (IsVertical() ? channel.Height() : channel.Width()) - 1);
    const int offset = IsVertical() ? point.y - channel.top : point.x - channel.left;
    const int span = s->maxPos - s->minPos;
    return s->minPos + std::clamp((offset * span + length / 2) / length, 0, span);
}

// Every user-driven change comes here. The position is clamped and stored before the parent hears
// of it, so a parent calling GetPos sees the new value. A key sends its message even when the
// position did not change, as Left does at the minimum.
void CSliderCtrl::Move(int pos, int code) {
    SliderState* s = SliderStateOf(this);
    if (!s) return;
    pos = std::clamp(pos, s->minPos, s->maxPos);
    s->pos = pos;
    Invalidate();
    CControlSupport::ToParent(this, IsVertical() ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, pos),
                              reinterpret_cast<LPARAM>(this));
}

// OnPaint fills the whole client area, so there is nothing to erase here.
BOOL CSliderCtrl::OnEraseBkgnd(CDC*) {
    return TRUE;
}

void CSliderCtrl::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    CControlSupport::Sunken(dc, Channel());
    CControlSupport::ButtonFace(dc, ThumbRect(), false, false);
    const SliderState* s = SliderStateOf(this);
    // The focus rectangle surrounds the whole client area, only while OnSetFocus and OnKillFocus
    // have recorded the focus.
    if (s->focused) dc.DrawFocusRect(client);
}

int CSliderCtrl::ChannelPartAt(CPoint point) const {
    CRect client;
    GetClientRect(&client);
    const CRect thumb = ThumbRect();
    if (!client.PtInRect(point) || thumb.PtInRect(point)) return -1;
    return (IsVertical() ? point.y < thumb.top : point.x < thumb.left) ? TB_PAGEUP : TB_PAGEDOWN;
}

// A press beside the thumb pages towards the pointer, and pages again at
// every tick of the repeat until the thumb has come under the pointer (or
// the pointer has left that side); a press on the thumb drags it. Either
// way the slider holds the mouse until the release.
void CSliderCtrl::OnLButtonDown(UINT, CPoint point) {
    SliderState* s = SliderStateOf(this);
    if (!s) return;
    SetFocus();
    // SetFocus runs focus handlers, which may take the state away, so the state is looked up again
    // rather than reusing the earlier pointer.
    s = SliderStateOf(this);
    if (!s) return;
    // A press on the thumb only grips it: nothing is sent until the pointer moves the position or
    // the button is released.
    if (ThumbRect().PtInRect(point)) {
        s->dragging = true;
        SetCapture();
        return;
    }
    s->held = ChannelPartAt(point);
    if (s->held < 0) return;
    s->pointer = point;
    SetCapture();
    // Repeat ticks move the thumb only while PageTowardsPointer's check passes, so paging stops
    // once the thumb reaches the pointer, while the timer itself runs until EndHold.
    CAutoRepeat::Start(this, [this] { PageTowardsPointer(); });
    PageTowardsPointer();
}

void CSliderCtrl::PageTowardsPointer() {
    const SliderState* s = SliderStateOf(this);
    if (!s || s->held < 0 || ChannelPartAt(s->pointer) != s->held) return;
    // The held part doubles as the code sent, and one page can carry the thumb past the pointer.
    // With range 0..100, page 20, channel 7..93 and the pointer at x 49, a page from 40 goes to
    // 60. The thumb then spans 53..63, the pointer lies before it, and paging stops.
    Move(s->pos + (s->held == TB_PAGEUP ? -s->page : s->page), s->held);
}

// The control's class takes double clicks; the second press of one pages
// (or grips the thumb) like any other press.
void CSliderCtrl::OnLButtonDblClk(UINT flags, CPoint point) {
    OnLButtonDown(flags, point);
}

void CSliderCtrl::OnMouseMove(UINT, CPoint point) {
    SliderState* s = SliderStateOf(this);
    if (!s) return;
    // The pointer is tracked only while the channel is held, for PageTowardsPointer to check.
    if (s->held >= 0) s->pointer = point;
    if (!s->dragging) return;
    const int pos = PositionAt(point);
    // A drag sends TB_THUMBTRACK only when the pointer maps to a new position, so small moves
    // within one unit send nothing.
    if (pos != s->pos) Move(pos, TB_THUMBTRACK);
}

void CSliderCtrl::OnLButtonUp(UINT, CPoint) {
    EndHold();
}

// Losing the mouse ends what the slider was following as the release
// does: the channel pages no more, a dragged thumb stays where it was
// dragged and its position is reported.
void CSliderCtrl::OnCaptureChanged(CWnd*) {
    EndHold();
}

void CSliderCtrl::EndHold() {
    SliderState* s = SliderStateOf(this);
    // With nothing held there is nothing to end, so a second call (the release followed by the
    // loss of the capture) sends no second TB_ENDTRACK.
    if (!s || (s->held < 0 && !s->dragging)) return;
    const bool dragged = s->dragging;
    // The state is cleared before the capture is released, so an OnCaptureChanged arriving from
    // ReleaseCapture finds nothing held and returns.
    s->dragging = false;
    s->held = -1;
    CAutoRepeat::Stop(this);
    if (GetCapture() == this) ReleaseCapture();
    if (dragged) Move(s->pos, TB_THUMBPOSITION);
    // The parent's answer to TB_THUMBPOSITION may destroy the control, hence the IsWindow check
    // before TB_ENDTRACK.
    if (IsWindow()) Move(GetPos(), TB_ENDTRACK);
}

void CSliderCtrl::OnKeyDown(UINT key, UINT, UINT) {
    SliderState* s = SliderStateOf(this);
    if (!s) return;
    switch (key) {
        case VK_LEFT:
        case VK_UP:
            Move(s->pos - s->line, TB_LINEUP);
            break;
        case VK_RIGHT:
        case VK_DOWN:
            Move(s->pos + s->line, TB_LINEDOWN);
            break;
        case VK_PRIOR:
            Move(s->pos - s->page, TB_PAGEUP);
            break;
        case VK_NEXT:
            Move(s->pos + s->page, TB_PAGEDOWN);
            break;
        case VK_HOME:
            Move(s->minPos, TB_TOP);
            break;
        case VK_END:
            Move(s->maxPos, TB_BOTTOM);
            break;
        // Other keys send nothing, not even TB_ENDTRACK.
        default:
            return;
    }
    // Each handled key is followed by TB_ENDTRACK at the position Move left, unless the parent
    // destroyed the control meanwhile.
    if (IsWindow()) Move(GetPos(), TB_ENDTRACK);
}

void CSliderCtrl::OnSetFocus(CWnd*) {
    if (SliderState* s = SliderStateOf(this)) s->focused = true;
    Invalidate();
}

void CSliderCtrl::OnKillFocus(CWnd*) {
    if (SliderState* s = SliderStateOf(this)) s->focused = false;
    Invalidate();
}
