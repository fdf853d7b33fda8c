#include "platform/ui/SpinButtonCtrl.h"

#include <algorithm>
#include <string>

#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/detail/AutoRepeat.h"
#include "platform/ui/detail/ControlSupport.h"

namespace {

struct SpinState {
    int lower = 100;
    int upper = 0;
    int pos = 0;
    CWnd* buddy = nullptr;
    bool buddySet = false;
    // The arrow held down: 1 upper, -1 lower, 0 none; and where the
    // pointer was last seen while it is held.
    int pressed = 0;
    CPoint pointer;
};

SpinState* SpinStateOf(const CWnd* wnd) {
    return CControlSupport::State<SpinState>(wnd);
}

// The position p kept within the range, whichever end is the larger.
int Clamp(const SpinState& s, int p) {
    return std::clamp(p, std::min(s.lower, s.upper), std::max(s.lower, s.upper));
}

}  // namespace

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, nullptr, "", style | WS_CHILD, rect, parent, id);
}

CWnd* CSpinButtonCtrl::AutoBuddy() const {
    CWnd* parent = GetParent();
    if (!parent) return nullptr;
    const auto& siblings = parent->PlatformImpl().children;
    const auto self = std::find(siblings.begin(), siblings.end(), this);
    return self == siblings.begin() || self == siblings.end() ? nullptr : *(self - 1);
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    SpinState* s = SpinStateOf(this);
    if (!s) return nullptr;
    CWnd* old = GetBuddy();
    s->buddy = buddy;
    s->buddySet = true;
    return old;
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
    const SpinState* s = SpinStateOf(this);
    if (!s) return nullptr;
    if (s->buddySet) return s->buddy;
    return (GetStyle() & UDS_AUTOBUDDY) ? AutoBuddy() : nullptr;
}

void CSpinButtonCtrl::SetRange(int lower, int upper) {
    SpinState* s = SpinStateOf(this);
    if (!s) return;
    s->lower = lower;
    s->upper = upper;
    s->pos = Clamp(*s, s->pos);
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
    const SpinState* s = SpinStateOf(this);
    lower = s ? s->lower : 0;
    upper = s ? s->upper : 0;
}

int CSpinButtonCtrl::SetPos(int pos) {
    SpinState* s = SpinStateOf(this);
    if (!s) return 0;
    const int old = s->pos;
    s->pos = Clamp(*s, pos);
    return old;
}

int CSpinButtonCtrl::GetPos() const {
    const SpinState* s = SpinStateOf(this);
    return s ? s->pos : 0;
}

void CSpinButtonCtrl::Step(bool up) {
    SpinState* s = SpinStateOf(this);
    if (!s || !IsWindowEnabled()) return;
    // The upper arrow moves towards the upper end of the range.
    const int delta = (s->upper >= s->lower) == up ? 1 : -1;
    NMUPDOWN record;
    record.iPos = s->pos;
    record.iDelta = delta;
    // The parent is told even at an end of the range: it may keep a value
    // of its own in the buddy.
    if (CControlSupport::Notify(this, record.hdr, UDN_DELTAPOS) != 0) return;
    if (!IsWindow()) return;
    const int low = std::min(s->lower, s->upper), high = std::max(s->lower, s->upper);
    int next = s->pos + record.iDelta;
    if (GetStyle() & UDS_WRAP) {
        if (next > high) next = low;
        if (next < low) next = high;
    }
    s->pos = std::clamp(next, low, high);
    if (CWnd* buddy = GetBuddy(); buddy && (GetStyle() & UDS_SETBUDDYINT))
        buddy->SetWindowText(std::to_string(s->pos));
    CControlSupport::ToParent(this, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, s->pos),
                              reinterpret_cast<LPARAM>(this));
}

CRect CSpinButtonCtrl::ArrowRect(bool up) const {
    CRect client;
    GetClientRect(&client);
    const int middle = client.top + client.Height() / 2;
    return up ? CRect(client.left, client.top, client.right, middle)
              : CRect(client.left, middle, client.right, client.bottom);
}

BOOL CSpinButtonCtrl::OnEraseBkgnd(CDC*) {
    return TRUE;
}

bool CSpinButtonCtrl::OnHeldArrow() const {
    const SpinState* s = SpinStateOf(this);
    return s && s->pressed && ArrowRect(s->pressed > 0).PtInRect(s->pointer);
}

void CSpinButtonCtrl::OnPaint() {
    CPaintDC dc(this);
    const SpinState* s = SpinStateOf(this);
    const bool enabled = IsWindowEnabled() != FALSE;
    for (bool up : {true, false}) {
        const CRect r = ArrowRect(up);
        const bool pressed = s && s->pressed == (up ? 1 : -1) && OnHeldArrow();
        CControlSupport::ButtonFace(dc, r, pressed, false);
        CRect arrow = r;
        if (pressed) arrow.OffsetRect(1, 1);
        CControlSupport::Arrow(dc, arrow, up ? 0 : 1, enabled);
    }
}

// The arrow steps at the press and again at every tick of the repeat while
// the pointer stays on it; the control holds the mouse until the release.
void CSpinButtonCtrl::OnLButtonDown(UINT, CPoint point) {
    SpinState* s = SpinStateOf(this);
    if (!s || !IsWindowEnabled()) return;
    const bool up = ArrowRect(true).PtInRect(point) != FALSE;
    s->pressed = up ? 1 : -1;
    s->pointer = point;
    SetCapture();
    CAutoRepeat::Start(this, [this] {
        if (OnHeldArrow()) Step(SpinStateOf(this)->pressed > 0);
    });
    Invalidate();
    Step(up);
}

// The control's class takes double clicks; the second press of one is a
// press like any other, and steps again.
void CSpinButtonCtrl::OnLButtonDblClk(UINT flags, CPoint point) {
    OnLButtonDown(flags, point);
}

void CSpinButtonCtrl::OnMouseMove(UINT, CPoint point) {
    SpinState* s = SpinStateOf(this);
    if (!s || !s->pressed) return;
    const bool wasOn = OnHeldArrow();
    s->pointer = point;
    if (OnHeldArrow() != wasOn) Invalidate();
}

void CSpinButtonCtrl::OnLButtonUp(UINT, CPoint) {
    EndHold();
}

// A box that holds the window, or anyone taking the mouse, ends the hold:
// no step follows.
void CSpinButtonCtrl::OnCaptureChanged(CWnd*) {
    EndHold();
}

void CSpinButtonCtrl::EndHold() {
    SpinState* s = SpinStateOf(this);
    if (!s || !s->pressed) return;
    s->pressed = 0;
    CAutoRepeat::Stop(this);
    if (GetCapture() == this) ReleaseCapture();
    Invalidate();
}
