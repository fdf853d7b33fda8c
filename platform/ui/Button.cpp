/*
 * Implements the button control on per-window state fetched through CControlSupport::State: the
 * check value, the pushed look, mouse tracking, focus and a bitmap pointer. Mouse and key handlers
 * change the pushed look through SetState, which sends BM_SETSTATE so that WindowProc updates the
 * state and repaints. A completed press ends in Click, which sends BM_CLICK; there automatic kinds
 * change their check before BN_CLICKED goes to the parent. OnPaint picks one of four painters by
 * the style's kind. Accessors answer 0 or null when the window has no state.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/Brush.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/detail/ControlSupport.h"

namespace {

// check holds 0, 1 or 2 (BS_AUTO3STATE cycles through all three); pushed is the drawn-down look;
// tracking lasts from a mouse press taken here until its release or the loss of capture; bitmap is
// not owned.
struct ButtonState {
    int check = BST_UNCHECKED;
    bool pushed = false;
    bool tracking = false;
    bool focused = false;
    CBitmap* bitmap = nullptr;
};

// Null when the window has no state; the accessors and handlers then act as if unchecked and not
// pushed.
ButtonState* ButtonStateOf(const CWnd* wnd) {
    return CControlSupport::State<ButtonState>(wnd);
}

}  // namespace

// WS_CHILD is always added, so a button is a child window whatever style the caller passes.
BOOL CButton::Create(const std::string& text, DWORD style, const RECT& rect, CWnd* parent,
                     UINT id) {
    return CreateEx(0, nullptr, text.c_str(), style | WS_CHILD, rect, parent, id);
}

// The kind is the BS_TYPEMASK bits only; BS_PUSHLIKE, BS_LEFTTEXT and BS_BITMAP lie outside the
// mask and are tested on their own.
UINT CButton::Kind() const {
    return GetStyle() & BS_TYPEMASK;
}

// Owner-drawn buttons and BS_PUSHLIKE check boxes count as push kinds, so a press gives them the
// focus and Return can click them outside a dialog.
bool CButton::IsPushKind() const {
    const UINT kind = Kind();
    return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON || kind == BS_OWNERDRAW ||
           (GetStyle() & BS_PUSHLIKE);
}

int CButton::GetCheck() const {
    const ButtonState* s = ButtonStateOf(this);
    return s ? s->check : 0;
}

// Goes through BM_SETCHECK rather than writing the state, so an override of WindowProc sees every
// change; GetCheck reads the state directly.
void CButton::SetCheck(int check) {
    SendMessage(BM_SETCHECK, static_cast<WPARAM>(check));
}

// For example, a checked box held down with the focus answers BST_CHECKED | BST_PUSHED |
// BST_FOCUS.
UINT CButton::GetState() const {
    const ButtonState* s = ButtonStateOf(this);
    if (!s) return 0;
    return static_cast<UINT>(s->check) | (s->pushed ? BST_PUSHED : 0) |
           (s->focused ? BST_FOCUS : 0);
}

void CButton::SetState(BOOL pushed) {
    SendMessage(BM_SETSTATE, pushed ? TRUE : FALSE);
}

// The low 16 bits of the window style; SetButtonStyle only replaces the type bits of these.
UINT CButton::GetButtonStyle() const {
    return GetStyle() & 0xFFFF;
}

void CButton::SetButtonStyle(UINT style, BOOL redraw) {
    SendMessage(BM_SETSTYLE, style, redraw);
}

// The bitmap is only drawn by PaintPush and only with BS_BITMAP set; the repaint shows the new one
// at once.
CBitmap* CButton::SetBitmap(CBitmap* bitmap) {
    ButtonState* s = ButtonStateOf(this);
    if (!s) return nullptr;
    CBitmap* old = s->bitmap;
    s->bitmap = bitmap;
    Invalidate();
    return old;
}

CBitmap* CButton::GetBitmap() const {
    const ButtonState* s = ButtonStateOf(this);
    return s ? s->bitmap : nullptr;
}

void CButton::Click() {
    SendMessage(BM_CLICK);
}

// Reaching this default marks that no override drew the item; OfferToSelf reads the flag, and the
// parent draws it instead.
void CButton::DrawItem(LPDRAWITEMSTRUCT) {
    m_drawItemDefault = true;
}

// Only WM_DRAWITEM is offered to the button itself; every other notification is left to the
// default handling.
BOOL CButton::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
    if (message != WM_DRAWITEM) return FALSE;
    return CControlSupport::OfferToSelf(
        m_drawItemDefault, result, [&] { DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); });
}

LRESULT CButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    ButtonState* s = ButtonStateOf(this);
    switch (message) {
        case BM_GETCHECK:
            return s ? s->check : 0;
        case BM_SETCHECK:
            // A button without state ignores the set; repainting only on a real change keeps
            // repeated sets of the same value from redrawing.
            if (s && s->check != static_cast<int>(wParam)) {
                s->check = static_cast<int>(wParam);
                Invalidate();
            }
            return 0;
        case BM_GETSTATE:
            return GetState();
        case BM_SETSTATE:
            if (s && s->pushed != (wParam != 0)) {
                s->pushed = wParam != 0;
                Invalidate();
            }
            return 0;
        case BM_SETSTYLE:
            // Only the type bits change, so BS_PUSHLIKE, BS_LEFTTEXT and the other flags survive a
            // style change.
            ModifyStyle(BS_TYPEMASK, static_cast<DWORD>(wParam) & BS_TYPEMASK);
            if (lParam) Invalidate();
            return 0;
        case BM_CLICK: {
            // A disabled button ignores the click entirely: no check changes and no BN_CLICKED,
            // whether it came from the mouse, a key or Click.
            if (!IsWindowEnabled()) return 0;
            const UINT kind = Kind();
            if (kind == BS_AUTOCHECKBOX && s) SetCheck(s->check ? BST_UNCHECKED : BST_CHECKED);
            // Cycles unchecked, checked, indeterminate: (2 + 1) % 3 = 0 brings the third state
            // back to unchecked.
            if (kind == BS_AUTO3STATE && s) SetCheck((s->check + 1) % 3);
            if (kind == BS_AUTORADIOBUTTON) {
                // Each other member of the group is cleared through its own BM_SETCHECK, so only
                // the one that was checked repaints; a plain BS_RADIOBUTTON changes nothing and
                // leaves the choice to the parent.
                for (CWnd* other : CControlSupport::Group(this)) {
                    if (other != this) other->SendMessage(BM_SETCHECK, BST_UNCHECKED);
                }
                SetCheck(BST_CHECKED);
            }
            // Sent after the check has changed, so a parent that reads GetCheck on BN_CLICKED sees
            // the new value.
            CControlSupport::Command(this, BN_CLICKED);
            return 0;
        }
        case WM_SETTEXT:
        case WM_ENABLE: {
            // Text and enabled state both show in every painter, so the button repaints after the
            // default handling stores them.
            const LRESULT r = CWnd::WindowProc(message, wParam, lParam);
            Invalidate();
            return r;
        }
        default:
            return CWnd::WindowProc(message, wParam, lParam);
    }
}

// Erasing is skipped; each painter draws its own face or background.
BOOL CButton::OnEraseBkgnd(CDC*) {
    return TRUE;
}

void CButton::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CFont* old = CControlSupport::SelectFont(this, dc);
    const UINT kind = Kind();
    // Owner-drawn is tested before IsPushKind, which also counts it as a push kind.
    if (kind == BS_OWNERDRAW) {
        PaintOwnerDrawn(dc, client);
    } else if (kind == BS_GROUPBOX) {
        PaintGroup(dc, client);
    } else if (IsPushKind()) {
        PaintPush(dc, client);
    } else {
        PaintCheck(dc, client);
    }
    dc.SelectObject(old);
}

void CButton::PaintPush(CDC& dc, const CRect& client) {
    const ButtonState* s = ButtonStateOf(this);
    // A push-like check box stays drawn down while checked even when not held.
    const bool down = s->pushed || ((GetStyle() & BS_PUSHLIKE) && s->check);
    CWnd* focus = GetFocus();
    // A focused push button is drawn with the default look as well as a BS_DEFPUSHBUTTON.
    const bool isDefault = Kind() == BS_DEFPUSHBUTTON || focus == this;
    CControlSupport::ButtonFace(dc, client, down, isDefault);
    CRect inner = client;
    // Content sits 3 pixels inside the face and moves 1 pixel right and down while pushed, so the
    // label seems to sink with the face.
    inner.DeflateRect(3, 3);
    if (down) inner.OffsetRect(1, 1);
    if ((GetStyle() & BS_BITMAP) && s->bitmap) {
        CControlSupport::Picture(dc, *s->bitmap, inner, true);
    } else {
        CControlSupport::Text(dc, inner, GetWindowText(), 1, false, IsWindowEnabled() != FALSE,
                              AreMnemonicsShown());
    }
    if (s->focused) {
        CRect f = client;
        f.DeflateRect(4, 4);
        dc.DrawFocusRect(f);
    }
}

void CButton::PaintCheck(CDC& dc, const CRect& client) {
    const ButtonState* s = ButtonStateOf(this);
    CControlSupport::Background(this, dc, client, CTLCOLOR_BTN, GetSysColor(COLOR_BTNFACE));
    // The box is 13 pixels square, centred vertically: a client 20 high puts its top at (20 - 13)
    // / 2 = 3.
    const int box = 13;
    const bool leftText = (GetStyle() & BS_LEFTTEXT) != 0;
    const int top = client.top + (client.Height() - box) / 2;
    // With BS_LEFTTEXT the box sits at the right edge and the text ends 4 pixels left of it;
    // otherwise the text starts 4 pixels after the box.
    const int boxLeft = leftText ? client.right - box : client.left;
    const CRect boxRect(boxLeft, top, boxLeft + box, top + box);
    const UINT kind = Kind();
    const bool enabled = IsWindowEnabled() != FALSE;
    if (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON) {
        // A radio button only shows checked or not; a check box gets the whole value so the third
        // state can show.
        CControlSupport::RadioBox(dc, boxRect, s->check != 0, enabled);
    } else {
        CControlSupport::CheckBox(dc, boxRect, s->check, enabled);
    }
    CRect text = client;
    if (leftText) {
        text.right = boxRect.left - 4;
    } else {
        text.left = boxRect.right + 4;
    }
    CControlSupport::Text(dc, text, GetWindowText(), leftText ? 2 : 0, false, enabled,
                          AreMnemonicsShown());
    if (s->focused) {
        CRect f = text;
        f.InflateRect(1, 0);
        dc.DrawFocusRect(f);
    }
}

void CButton::PaintGroup(CDC& dc, const CRect& client) {
    CControlSupport::Background(this, dc, client, CTLCOLOR_BTN, GetSysColor(COLOR_BTNFACE));
    const int line = CControlSupport::LineHeight(this);
    CRect frame = client;
    // The frame starts half a line down, so its top edge runs through the middle of the label.
    frame.top += line / 2;
    CControlSupport::Etched(dc, frame);
    // The width is measured without the mnemonic marker so it adds no gap, while the drawn text
    // keeps it for the underline.
    const std::string text = CControlSupport::StripMnemonic(GetWindowText());
    if (text.empty()) return;
    const CSize extent = dc.GetTextExtent(text);
    // The label spans 8 to 12 + width from the left edge: a 40-pixel caption covers 8 to 52,
    // filled with the face colour to hide the frame behind it, with the text starting at 10.
    const CRect label(client.left + 8, client.top, client.left + 12 + extent.cx, client.top + line);
    dc.FillSolidRect(label, GetSysColor(COLOR_BTNFACE));
    CRect textRect = label;
    textRect.left += 2;
    CControlSupport::Text(dc, textRect, GetWindowText(), 0, false, IsWindowEnabled() != FALSE,
                          AreMnemonicsShown());
}

void CButton::PaintOwnerDrawn(CDC& dc, const CRect& client) {
    const ButtonState* s = ButtonStateOf(this);
    DRAWITEMSTRUCT dis;
    dis.CtlType = ODT_BUTTON;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = (s->pushed ? ODS_SELECTED : 0) | (s->focused ? ODS_FOCUS : 0) |
                    (IsWindowEnabled() ? 0 : ODS_DISABLED) |
                    (AreMnemonicsShown() ? 0 : ODS_NOACCEL);
    dis.hDC = &dc;
    dis.rcItem = client;
    // When nobody draws the item, a plain face is drawn so the button is not left blank.
    if (!CControlSupport::DrawItem(this, dis)) {
        CControlSupport::ButtonFace(dc, client, s->pushed, false);
    }
}

void CButton::OnLButtonDown(UINT, CPoint) {
    ButtonState* s = ButtonStateOf(this);
    // A group box never reacts to the mouse.
    if (Kind() == BS_GROUPBOX || !s) return;
    // Capture sends moves and the release here even off the button; tracking marks that this press
    // belongs to the button.
    SetCapture();
    s->tracking = true;
    // A check box or radio button without WS_TABSTOP takes no focus from a click.
    if (GetStyle() & WS_TABSTOP || IsPushKind()) SetFocus();
    SetState(TRUE);
}

void CButton::OnLButtonDblClk(UINT flags, CPoint point) {
    // A quick second click counts as a press, so it clicks again on release.
    OnLButtonDown(flags, point);
}

void CButton::OnMouseMove(UINT, CPoint point) {
    ButtonState* s = ButtonStateOf(this);
    if (!s || !s->tracking) return;
    CRect client;
    GetClientRect(&client);
    // While tracking, the pushed look follows the pointer in and out of the client area.
    SetState(client.PtInRect(point) ? TRUE : FALSE);
}

void CButton::OnLButtonUp(UINT, CPoint point) {
    ButtonState* s = ButtonStateOf(this);
    if (!s || !s->tracking) return;
    // Tracking is cleared before ReleaseCapture, so OnCaptureChanged, if the release triggers it,
    // does nothing further.
    s->tracking = false;
    ReleaseCapture();
    SetState(FALSE);
    CRect client;
    GetClientRect(&client);
    // Only a release inside the button clicks.
    if (client.PtInRect(point)) Click();
}

// Losing the mouse while pressed lets the button up without a click, as
// a release off the button does.
void CButton::OnCaptureChanged(CWnd*) {
    ButtonState* s = ButtonStateOf(this);
    if (!s || !s->tracking) return;
    s->tracking = false;
    SetState(FALSE);
}

void CButton::OnKeyDown(UINT key, UINT, UINT flags) {
    // Space only pushes the button down; the click comes when OnKeyUp lets it go.
    if (key == VK_SPACE && Kind() != BS_GROUPBOX) SetState(TRUE);
    // KF_REPEAT filters the keyboard's auto-repeat, so holding Return clicks once.
    if (key == VK_RETURN && TakesReturn() && !(flags & KF_REPEAT)) Click();
}

bool CButton::TakesReturn() const {
    // In a dialog Return belongs to the dialog, which takes it before its
    // controls see it and decides what it presses (CDialog::HandleKey). A
    // plain window has nobody else to turn Return into a click.
    return IsPushKind() && IsWindowVisible() &&
           dynamic_cast<const CDialog*>(GetTopLevelParent()) == nullptr;
}

void CButton::OnKeyUp(UINT key, UINT, UINT) {
    ButtonState* s = ButtonStateOf(this);
    // The click needs the button still pushed: losing the focus clears pushed, so a Space let go
    // after the focus moved clicks nothing.
    if (key != VK_SPACE || !s || !s->pushed) return;
    SetState(FALSE);
    Click();
}

void CButton::OnSetFocus(CWnd*) {
    if (ButtonState* s = ButtonStateOf(this)) s->focused = true;
    Invalidate();
}

void CButton::OnKillFocus(CWnd*) {
    if (ButtonState* s = ButtonStateOf(this)) {
        // Both are cleared directly rather than through BM_SETSTATE; the Invalidate below repaints
        // either way.
        s->focused = false;
        s->pushed = false;
    }
    Invalidate();
}
