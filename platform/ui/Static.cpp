/*
 * Paints a static control according to the kind in its style: an owner-drawn item, a filled
 * rectangle, a one-colour or etched frame, a bitmap, or text. The bitmap pointer lives in
 * per-window state set by SetBitmap. The text and the enabled state come from the window itself,
 * and WindowProc repaints when either changes. OnPaint selects the control's font around
 * PaintKind, which does the drawing.
 */
#include "platform/ui/Static.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/Brush.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/detail/ControlSupport.h"

namespace {

// Holds only the bitmap shown by SS_BITMAP. It starts empty, so such a control paints only its
// background until SetBitmap is called.
struct StaticState {
    CBitmap* bitmap = nullptr;
};

}  // namespace

BOOL CStatic::Create(const std::string& text, DWORD style, const RECT& rect, CWnd* parent,
                     UINT id) {
    return CreateEx(0, nullptr, text.c_str(), style | WS_CHILD, rect, parent, id);
}

// Repaints even when the same bitmap is set again, and hands the previous one back to the caller.
CBitmap* CStatic::SetBitmap(CBitmap* bitmap) {
    auto* s = CControlSupport::State<StaticState>(this);
    if (!s) return nullptr;
    CBitmap* old = s->bitmap;
    s->bitmap = bitmap;
    Invalidate();
    return old;
}

CBitmap* CStatic::GetBitmap() const {
    auto* s = CControlSupport::State<StaticState>(this);
    return s ? s->bitmap : nullptr;
}

void CStatic::DrawItem(LPDRAWITEMSTRUCT) {
    m_drawItemDefault = true;
}

// The base DrawItem draws nothing and only sets m_drawItemDefault. A reflected WM_DRAWITEM hands
// that flag and the call to OfferToSelf, and any other message is declined.
BOOL CStatic::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
    if (message != WM_DRAWITEM) return FALSE;
    return CControlSupport::OfferToSelf(
        m_drawItemDefault, result, [&] { DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); });
}

LRESULT CStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The message is handled first, so the repaint sees the new text or enabled state that the
    // text drawing depends on.
    if (message == WM_SETTEXT || message == WM_ENABLE) {
        const LRESULT r = CWnd::WindowProc(message, wParam, lParam);
        Invalidate();
        return r;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CStatic::OnEraseBkgnd(CDC*) {
    return TRUE;
}

void CStatic::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CFont* old = CControlSupport::SelectFont(this, dc);
    PaintKind(dc, client);
    dc.SelectObject(old);
}

void CStatic::PaintKind(CDC& dc, const CRect& client) {
    const DWORD kind = GetStyle() & SS_TYPEMASK;
    // An owner-drawn control paints no background of its own: the whole client rectangle goes
    // through CControlSupport::DrawItem, marked disabled when the window is.
    if (kind == SS_OWNERDRAW) {
        DRAWITEMSTRUCT dis;
        dis.CtlType = ODT_STATIC;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.hDC = &dc;
        dis.rcItem = client;
        if (IsWindowEnabled() == FALSE) dis.itemState = ODS_DISABLED;
        CControlSupport::DrawItem(this, dis);
        return;
    }
    CControlSupport::Background(this, dc, client, CTLCOLOR_STATIC, GetSysColor(COLOR_BTNFACE));
    switch (kind) {
        case SS_BLACKRECT:
        case SS_GRAYRECT:
        case SS_WHITERECT: {
            const int colour = kind == SS_BLACKRECT  ? COLOR_WINDOWFRAME
                               : kind == SS_GRAYRECT ? COLOR_BTNSHADOW
                                                     : COLOR_WINDOW;
            dc.FillSolidRect(client, GetSysColor(colour));
            return;
        }
        case SS_BLACKFRAME:
        case SS_GRAYFRAME:
        case SS_WHITEFRAME: {
            const int colour = kind == SS_BLACKFRAME  ? COLOR_WINDOWFRAME
                               : kind == SS_GRAYFRAME ? COLOR_BTNSHADOW
                                                      : COLOR_WINDOW;
            // Passing the same colour twice draws a flat frame rather than a raised or sunken one.
            dc.Draw3dRect(client, GetSysColor(colour), GetSysColor(colour));
            return;
        }
        case SS_ETCHEDFRAME:
            CControlSupport::Etched(dc, client);
            return;
        case SS_BITMAP:
            // Without a bitmap only the background is left. SS_CENTERIMAGE is passed on as
            // Picture's centring flag.
            if (CBitmap* bitmap = GetBitmap()) {
                CControlSupport::Picture(dc, *bitmap, client, (GetStyle() & SS_CENTERIMAGE) != 0);
            }
            return;
        default:
            break;
    }
    // For the text kinds, 0 is left, 1 centred and 2 right; SS_LEFTNOWORDWRAP and SS_CENTERIMAGE
    // each turn wrapping off.
    const int align = kind == SS_CENTER ? 1 : kind == SS_RIGHT ? 2 : 0;
    const bool wrap = kind != SS_LEFTNOWORDWRAP;
    std::string text = GetWindowText();
    if (GetStyle() & SS_NOPREFIX) text = CControlSupport::EscapeMnemonic(text);
    const bool oneLine = (GetStyle() & SS_CENTERIMAGE) != 0;
    CControlSupport::Text(dc, client, text, align, wrap && !oneLine, IsWindowEnabled() != FALSE,
                          AreMnemonicsShown());
    // The edge is drawn last, over the text. Only the text kinds reach this point, so the other
    // kinds ignore SS_SUNKEN.
    if (GetStyle() & SS_SUNKEN) {
        dc.Draw3dRect(client, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    }
}

// The click is reported at the release, wherever the pointer then is, and only with SS_NOTIFY.
void CStatic::OnLButtonUp(UINT, CPoint) {
    if (GetStyle() & SS_NOTIFY) CControlSupport::Command(this, STN_CLICKED);
}
