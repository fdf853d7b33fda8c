/*
 * Implements a one-row tool bar of fixed-size buttons and narrow separators. SetButtons builds the
 * button list and GetItemRect lays it out from the left each time. Each button's style bits
 * (disabled, checked, pressed) drive painting. OnUpdateCmdUI sets those bits from the frame's
 * command state. A press captures the mouse, and a release over the same button sends WM_COMMAND
 * to the parent. Mouse messages are passed to the tool-tip control, and the button under the mouse
 * sets the frame's prompt through ShowPrompt.
 */
#include "platform/ui/ToolBar.h"

#include <algorithm>
#include <vector>

#include "platform/ui/Bitmap.h"
#include "platform/ui/Brush.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/ToolTipCtrl.h"
#include "platform/ui/detail/ControlSupport.h"

namespace {

// Separator width, and the margin left, above and below the buttons, in pixels.
constexpr int kSeparator = 8;
constexpr int kMargin = 3;
// The pixels of a disabled button's picture drawn as its strokes: those
// darker than this (0..255).
constexpr int kToolBarInkLuminance = 128;

}  // namespace

CToolBar::CToolBar() = default;

CToolBar::~CToolBar() {
    // Destroys the window if it still exists.
    if (IsWindow()) DestroyWindow();
}

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id) {
    if (!CreateBar(parent, style, id)) return FALSE;
    m_tips = std::make_unique<CToolTipCtrl>();
    // A tool-tip control that fails to create is dropped; the bar still works, just without tips.
    if (!m_tips->Create(this)) m_tips.reset();
    return TRUE;
}

void CToolBar::SetSizes(CSize button, CSize image) {
    m_buttonSize = button;
    m_imageSize = image;
    // The bar's height follows the button height (CalcFixedLayout), so the parent frame has to lay
    // out its bars again.
    if (auto* frame = dynamic_cast<CFrameWnd*>(GetParent())) frame->RecalcLayout();
    Invalidate();
}

void CToolBar::SetBitmap(const CBitmap* normal, const CBitmap* disabled, const CBitmap* checked) {
    // Only the pointers are stored; the bitmaps are read again at every paint.
    m_normal = normal;
    m_disabled = disabled;
    m_checked = checked;
    Invalidate();
}

BOOL CToolBar::SetButtons(const UINT* ids, int count) {
    if (count < 0 || (count > 0 && !ids)) return FALSE;
    m_buttons.clear();
    int image = 0;
    for (int i = 0; i < count; ++i) {
        Button b;
        b.id = ids[i];
        if (b.id == ID_SEPARATOR) {
            b.style = TBBS_SEPARATOR;
        } else {
            // Image indexes count only real buttons: ids {A, separator, B} give A picture 0 and B
            // picture 1 of the strip.
            b.image = image++;
        }
        m_buttons.push_back(b);
    }
    if (m_tips) {
        for (int i = 0; i < GetCount(); ++i) {
            if (m_buttons[static_cast<size_t>(i)].style & TBBS_SEPARATOR) continue;
            CRect r;
            // Tip rectangles come from the layout at this moment, which uses the current button
            // size.
            GetItemRect(i, &r);
            const UINT id = m_buttons[static_cast<size_t>(i)].id;
            m_tips->DelTool(this, id);
            m_tips->AddTool(this, CStringTable::ToolTip(id), &r, id);
        }
    }
    Invalidate();
    return TRUE;
}

int CToolBar::GetCount() const {
    return static_cast<int>(m_buttons.size());
}

UINT CToolBar::GetItemID(int index) const {
    if (index < 0 || index >= GetCount()) return 0;
    return m_buttons[static_cast<size_t>(index)].id;
}

int CToolBar::CommandToIndex(UINT id) const {
    for (int i = 0; i < GetCount(); ++i) {
        // The first button with the id wins, and ID_SEPARATOR never matches, so it always gives
        // -1.
        if (m_buttons[static_cast<size_t>(i)].id == id && id != ID_SEPARATOR) return i;
    }
    return -1;
}

void CToolBar::GetItemRect(int index, RECT* rect) const {
    if (!rect) return;
    int x = kMargin;
    for (int i = 0; i < GetCount(); ++i) {
        const bool separator = (m_buttons[static_cast<size_t>(i)].style & TBBS_SEPARATOR) != 0;
        // Example: button width 23 with [button, separator, button] gives x ranges 3..26, 26..34
        // and 34..57.
        const int w = separator ? kSeparator : m_buttonSize.cx;
        if (i == index) {
            *rect = CRect(x, kMargin, x + w, kMargin + m_buttonSize.cy);
            return;
        }
        x += w;
    }
    *rect = CRect();
}

UINT CToolBar::GetButtonStyle(int index) const {
    if (index < 0 || index >= GetCount()) return 0;
    return m_buttons[static_cast<size_t>(index)].style;
}

void CToolBar::SetButtonStyle(int index, UINT style) {
    if (index < 0 || index >= GetCount()) return;
    UINT& current = m_buttons[static_cast<size_t>(index)].style;
    // An unchanged style repaints nothing; this keeps OnUpdateCmdUI, which sets every button after
    // each message, from repainting the bar.
    if (current == style) return;
    current = style;
    CRect r;
    GetItemRect(index, &r);
    InvalidateRect(&r);
}

void CToolBar::EnableButton(UINT id, BOOL enable) {
    const int index = CommandToIndex(id);
    // Ids not on the bar are ignored.
    if (index < 0) return;
    const UINT style = GetButtonStyle(index);
    SetButtonStyle(index, enable ? (style & ~TBBS_DISABLED) : (style | TBBS_DISABLED));
}

void CToolBar::CheckButton(UINT id, int check) {
    const int index = CommandToIndex(id);
    if (index < 0) return;
    const UINT style = GetButtonStyle(index);
    SetButtonStyle(index, check ? (style | TBBS_CHECKED) : (style & ~TBBS_CHECKED));
}

BOOL CToolBar::IsButtonEnabled(UINT id) const {
    const int index = CommandToIndex(id);
    return index >= 0 && !(GetButtonStyle(index) & TBBS_DISABLED) ? TRUE : FALSE;
}

int CToolBar::HitTest(CPoint point) const {
    for (int i = 0; i < GetCount(); ++i) {
        // Separators never count as hits.
        if (GetButtonStyle(i) & TBBS_SEPARATOR) continue;
        CRect r;
        GetItemRect(i, &r);
        if (r.PtInRect(point)) return i;
    }
    return -1;
}

CSize CToolBar::CalcFixedLayout(int width) const {
    // One button high plus the top and bottom margins plus the shadow line OnPaint draws along the
    // bottom: button height 22 gives 29.
    return CSize(width, m_buttonSize.cy + 2 * kMargin + 1);
}

// The frame's message loop runs this after every message: each rule runs
// once, and a button is set (and painted again) only when its state
// changes. The bar is enabled and disabled with the menus: a command whose
// menu is greyed (the whole menu bar, or the pop-up it sits in) is greyed
// here too.
void CToolBar::OnUpdateCmdUI(CFrameWnd* frame) {
    for (int i = 0; i < GetCount(); ++i) {
        const UINT style = GetButtonStyle(i);
        if (style & TBBS_SEPARATOR) continue;
        CCmdUI ui;
        ui.m_nID = GetItemID(i);
        ui.m_nIndex = static_cast<UINT>(i);
        // The check starts from the button's current state, and the frame's answer (enabled, and
        // ui.check) sets both bits in one style change.
        ui.check = (style & TBBS_CHECKED) ? 1 : 0;
        const bool enabled = frame->QueryCommand(ui);
        UINT next = enabled ? (style & ~TBBS_DISABLED) : (style | TBBS_DISABLED);
        next = ui.check ? (next | TBBS_CHECKED) : (next & ~TBBS_CHECKED);
        SetButtonStyle(i, next);
    }
}

void CToolBar::Relay(UINT message, WPARAM wParam, LPARAM lParam) {
    // Tips are fed only when the control exists and the bar style asks for them.
    if (!m_tips || !(m_barStyle & CBRS_TOOLTIPS)) return;
    MSG msg;
    msg.hwnd = this;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    m_tips->RelayEvent(&msg);
}

void CToolBar::SetHot(int index) {
    // The prompt changes only when the pointed button does; no button gives id 0.
    if (index == m_hot) return;
    m_hot = index;
    ShowPrompt(index >= 0 ? GetItemID(index) : 0);
}

void CToolBar::OnMouseMove(UINT flags, CPoint point) {
    Relay(WM_MOUSEMOVE, flags, MAKELPARAM(point.x, point.y));
    CRect client;
    GetClientRect(&client);
    // Moves outside the client area, which arrive while the mouse is captured, count as pointing
    // at nothing.
    SetHot(client.PtInRect(point) ? HitTest(point) : -1);
}

void CToolBar::OnLButtonDown(UINT flags, CPoint point) {
    Relay(WM_LBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
    const int index = HitTest(point);
    // Disabled buttons, and a disabled bar, take no press.
    if (index < 0 || (GetButtonStyle(index) & TBBS_DISABLED) || !IsWindowEnabled()) return;
    m_pressed = index;
    SetButtonStyle(index, GetButtonStyle(index) | TBBS_PRESSED);
    // The capture makes the release reach the bar even when it happens off the button.
    SetCapture();
}

void CToolBar::OnLButtonUp(UINT flags, CPoint point) {
    Relay(WM_LBUTTONUP, flags, MAKELPARAM(point.x, point.y));
    const int index = EndPress();
    // The command fires only if the release is over the button that was pressed; sliding off and
    // releasing cancels it.
    if (index < 0 || HitTest(point) != index) return;
    const UINT id = GetItemID(index);
    auto* frame = dynamic_cast<CFrameWnd*>(GetParent());
    // The command may have been disabled while the button was held, so the frame is asked again
    // before sending.
    if (frame && !frame->IsCommandEnabled(id)) return;
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<int>(id), 0), 0);
}

// Losing the mouse lets the pressed button up without its command, as a
// release off the button does.
void CToolBar::OnCaptureChanged(CWnd*) {
    EndPress();
}

int CToolBar::EndPress() {
    const int index = m_pressed;
    if (index < 0) return -1;
    // The press is cleared before the capture is released. If releasing it brings OnCaptureChanged
    // back here, the reentry finds -1 and does nothing.
    m_pressed = -1;
    if (GetCapture() == this) ReleaseCapture();
    SetButtonStyle(index, GetButtonStyle(index) & ~TBBS_PRESSED);
    return index;
}

LRESULT CToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSELEAVE) {
        // The mouse left the bar without a move over its empty part: no
        // button is pointed at any more, its tip and prompt go.
        Relay(message, wParam, lParam);
        SetHot(-1);
        return 0;
    }
    if (message == WM_ENABLE) {
        // Painting reads IsWindowEnabled, so every button must be redrawn when the bar's own
        // enabled state changes.
        const LRESULT r = CControlBar::WindowProc(message, wParam, lParam);
        Invalidate();
        return r;
    }
    return CControlBar::WindowProc(message, wParam, lParam);
}

BOOL CToolBar::OnEraseBkgnd(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    if (dc) dc->FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void CToolBar::PaintButton(CDC& dc, int index) {
    const Button& b = m_buttons[static_cast<size_t>(index)];
    CRect r;
    GetItemRect(index, &r);
    if (b.style & TBBS_SEPARATOR) {
        // A separator is a groove centred in its slot, with a shadow line and a highlight line
        // side by side, 2 pixels short at each end.
        const int x = r.left + r.Width() / 2;
        dc.FillSolidRect(x - 1, r.top + 2, 1, r.Height() - 4, GetSysColor(COLOR_BTNSHADOW));
        dc.FillSolidRect(x, r.top + 2, 1, r.Height() - 4, GetSysColor(COLOR_BTNHIGHLIGHT));
        return;
    }
    const bool enabled = IsWindowEnabled() && !(b.style & TBBS_DISABLED);
    const bool down = (b.style & (TBBS_PRESSED | TBBS_CHECKED)) != 0;
    CControlSupport::ButtonFace(dc, r, down, false);
    const CBitmap* strip = m_normal;
    // Strip choice: the disabled strip for a disabled button if there is one, the checked strip
    // for an enabled checked button if there is one, and the normal strip otherwise.
    if (!enabled && m_disabled) strip = m_disabled;
    if (enabled && (b.style & TBBS_CHECKED) && m_checked) strip = m_checked;
    if (!strip) return;
    // The picture is centred and moves one pixel down and right when pressed or checked; its
    // source x is the image index times the picture width.
    const int x = r.left + (r.Width() - m_imageSize.cx) / 2 + (down ? 1 : 0);
    const int y = r.top + (r.Height() - m_imageSize.cy) / 2 + (down ? 1 : 0);
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    CBitmap* old = mem.SelectObject(const_cast<CBitmap*>(strip));
    // A disabled button with no disabled strip gets its normal picture redrawn embossed instead of
    // copied.
    if (!enabled && !m_disabled) {
        PaintEmbossed(dc, mem, b.image * m_imageSize.cx, x, y);
    } else {
        dc.BitBlt(x, y, m_imageSize.cx, m_imageSize.cy, &mem, b.image * m_imageSize.cx, 0, SRCCOPY);
    }
    mem.SelectObject(old);
}

// Without a strip of its own a disabled button shows its picture as a
// greyed menu item looks: the picture's dark strokes in the shadow colour,
// each with a highlight below and to the right of it, on the face colour.
void CToolBar::PaintEmbossed(CDC& dc, CDC& image, int sourceX, int x, int y) const {
    const int cx = m_imageSize.cx;
    const int cy = m_imageSize.cy;
    std::vector<bool> ink(static_cast<size_t>(cx * cy), false);
    for (int py = 0; py < cy; ++py) {
        for (int px = 0; px < cx; ++px) {
            const COLORREF c = image.GetPixel(sourceX + px, py);
            // Weighted brightness 30/59/11 per cent: (200,100,0) gives (6000 + 5900) / 100 = 119,
            // below 128, so that pixel is ink.
            const int luminance = (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100;
            ink[static_cast<size_t>(py * cx + px)] = luminance < kToolBarInkLuminance;
        }
    }
    dc.FillSolidRect(x, y, cx, cy, GetSysColor(COLOR_BTNFACE));
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    // The highlight pass goes first, one pixel down and right, and then the shadow pass draws in
    // place, so where they overlap the shadow wins. Highlight pixels that would fall outside the
    // picture are skipped.
    for (int pass = 0; pass < 2; ++pass) {
        const int offset = pass == 0 ? 1 : 0;
        for (int py = 0; py < cy; ++py) {
            for (int px = 0; px < cx; ++px) {
                if (!ink[static_cast<size_t>(py * cx + px)]) continue;
                if (px + offset < cx && py + offset < cy)
                    dc.SetPixel(x + px + offset, y + py + offset, pass == 0 ? light : shadow);
            }
        }
    }
}

void CToolBar::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The bottom line is the shadow that CalcFixedLayout's extra pixel makes room for.
    dc.FillSolidRect(client.left, client.bottom - 1, client.Width(), 1,
                     GetSysColor(COLOR_BTNSHADOW));
    for (int i = 0; i < GetCount(); ++i) PaintButton(dc, i);
}
