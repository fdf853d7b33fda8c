#include "dialogs/ShowEPWnd.h"

#include <algorithm>

#include "dialogs/DialogHost.h"
#include "model/AppFonts.h"
#include "model/DrawingHelpers.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "views/BlockHost.h"
#include "views/OwnerRow.h"

namespace {

constexpr DWORD kWindowStyle = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN | WS_CAPTION | WS_THICKFRAME;
constexpr const char* kListClass = "VELM_NormalWindow";
constexpr UINT kListId = 1;
// The list sits between a header band and a footer band, two layout
// heights each; below four there is no room for anything.
constexpr int kBandRows = 2;

// Engraved: the highlight one pixel right and down, the text over it.
void EngravedText(CDC& dc, int x, int y, const std::string& text, const CRect* clip) {
    const UINT options = clip ? ETO_CLIPPED : 0;
    dc.SetTextColor(GetSysColor(COLOR_BTNHIGHLIGHT));
    dc.ExtTextOut(x + 1, y + 1, options, clip, text);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    dc.ExtTextOut(x, y, options, clip, text);
}

}  // namespace

CShowEPWnd::~CShowEPWnd() {
    if (IsWindow()) DestroyWindow();
}

int CShowEPWnd::FooterWidth() {
    // The footer's messages start a character in and end before the OK
    // button, which takes the last 13 characters.
    const CSize c = OwnerRow::LayoutSize();
    CDC dc;
    CFont* font = IBlockHost::MessageFont();
    if (!font || !dc.CreateCompatibleDC(nullptr)) return 0;
    CFont* old = dc.SelectObject(font);
    int widest = 0;
    for (const char* message : kMessages)
        widest = std::max(widest, static_cast<int>(dc.GetTextExtent(message).cx));
    dc.SelectObject(old);
    return c.cx + widest + 14 * c.cx + 2 * GetSystemMetrics(SM_CXFRAME);
}

int CShowEPWnd::ColumnsWidth() {
    // The list's columns beside its scroll bar, in its sunken edge, and the
    // window's frame.
    return CShowEPListWnd::Columns().end + OwnerRow::LayoutSize().cx +
           GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE) +
           2 * GetSystemMetrics(SM_CXFRAME);
}

int CShowEPWnd::FooterRestOffset() {
    const CSize c = OwnerRow::LayoutSize();
    int height = c.cy;
    CDC dc;
    CFont* font = IBlockHost::MessageFont();
    if (font && dc.CreateCompatibleDC(nullptr)) {
        CFont* old = dc.SelectObject(font);
        TEXTMETRIC metrics{};
        if (dc.GetTextMetrics(&metrics)) height = metrics.tmHeight;
        dc.SelectObject(old);
    }
    // At offset 0 the line's top stands half a layout height into the band.
    return (kBandRows * c.cy - height) / 2 - c.cy / 2;
}

CRect CShowEPWnd::PlaceOver(const CRect& ownerWindow, int companies) {
    const CSize c = OwnerRow::LayoutSize();
    const CSize screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    // Our message font and names are wider than the 66 characters allowed
    // for.
    const int width =
        std::min<int>(std::max({66 * c.cx, FooterWidth(), ColumnsWidth()}), screen.cx);
    const int height =
        std::min<int>(std::max(0, companies) * CShowEPListWnd::RowHeight() + 5 * c.cy +
                          GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFRAME),
                      screen.cy);
    // Centred on the part of the owner on the screen: a frame whose
    // maximising is still on its way may report a rectangle larger than
    // the screen. Kept whole on the screen by moving it, not by cutting it.
    CRect owner;
    if (!owner.IntersectRect(ownerWindow, CRect(0, 0, screen.cx, screen.cy)))
        owner = CRect(0, 0, screen.cx, screen.cy);
    const int left = std::clamp<int>(owner.CenterPoint().x - width / 2, 0, screen.cx - width);
    const int top = std::clamp<int>(owner.CenterPoint().y - height / 2, 0, screen.cy - height);
    return CRect(left, top, left + width, top + height);
}

BOOL CShowEPWnd::Open(CWnd* owner, int companies) {
    CRect ownerRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    if (owner && owner->IsWindow()) owner->GetWindowRect(&ownerRect);
    return CreateEx(0, kClassName, kTitle, kWindowStyle, PlaceOver(ownerRect, companies), owner, 0);
}

int CShowEPWnd::OnCreate(CREATESTRUCT* create) {
    if (CWnd::OnCreate(create) == -1) return -1;
    const CSize c = OwnerRow::LayoutSize();
    m_footerOffset = -kBandRows * c.cy;
    m_footerMessage = 0;
    m_footerRestOffset = FooterRestOffset();
    m_footerRest = 0;
    CRect client;
    GetClientRect(&client);
    const CRect list(0, kBandRows * c.cy, client.Width(), client.Height() - kBandRows * c.cy);
    if (!m_list.CreateEx(WS_EX_CLIENTEDGE, kListClass, "", WS_CHILD | WS_VISIBLE, list, this,
                         kListId))
        return -1;
    const CRect button(client.Width() - 13 * c.cx, client.Height() - 7 * c.cy / 4,
                       client.Width() - c.cx, client.Height() - c.cy / 4);
    if (!m_ok.Create("OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, button, this, kOkId)) return -1;
    if (CFont* font = IBlockHost::MessageFont()) m_ok.SetFont(font, FALSE);
    m_ok.SetFocus();
    SetTimer(kFooterTimer, kFooterMs);
    // Nobody may be there to press "OK": a network game, or a run that
    // answers by itself.
    IDialogHost* host = IDialogHost::Get();
    if ((host && host->IsNetworkGame()) || CAutoAnswer::IsAutoAnswer())
        SetTimer(kContinueTimer, kContinueMs);
    return 0;
}

void CShowEPWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    const CSize c = OwnerRow::LayoutSize();
    if (!m_list.IsWindow()) return;
    if (cy < 2 * kBandRows * c.cy) {
        m_list.ShowWindow(SW_HIDE);
        return;
    }
    m_list.MoveWindow(0, kBandRows * c.cy, cx, cy - 2 * kBandRows * c.cy, TRUE);
    m_list.ShowWindow(SW_SHOW);
    if (m_ok.IsWindow())
        m_ok.MoveWindow(cx - 13 * c.cx, cy - 7 * c.cy / 4, 12 * c.cx, 3 * c.cy / 2, TRUE);
}

void CShowEPWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const CSize c = OwnerRow::LayoutSize();
    if (client.Height() < 2 * kBandRows * c.cy) return;
    dc.FillSolidRect(client, GetSysColor(COLOR_3DFACE));
    CFont* old = nullptr;
    if (CFont* font = IBlockHost::MessageFont()) old = dc.SelectObject(font);
    dc.SetBkMode(TRANSPARENT);
    DrawHeader(dc, client);
    DrawFooter(dc, client);
    if (old) dc.SelectObject(old);
    Draw3DFrame(dc, client, FALSE);
}

void CShowEPWnd::DrawHeader(CDC& dc, const CRect& client) const {
    const CSize c = OwnerRow::LayoutSize();
    // The headings stand over the list's columns, which widen for long
    // names.
    const CShowEPListWnd::SColumns columns = CShowEPListWnd::Columns();
    EngravedText(dc, c.cx, c.cy / 2, "Color", nullptr);
    EngravedText(dc, columns.name, c.cy / 2, "Company name", nullptr);
    EngravedText(dc, columns.president, c.cy / 2, "President name", nullptr);
    const int band = std::min<int>(kBandRows * c.cy, client.Height());
    for (int x : {columns.name, columns.president}) {
        dc.FillSolidRect(x - 1, 0, 1, band, GetSysColor(COLOR_3DDKSHADOW));
        dc.FillSolidRect(x, 0, 1, band, GetSysColor(COLOR_3DHIGHLIGHT));
    }
}

void CShowEPWnd::DrawFooter(CDC& dc, const CRect& client) const {
    const CSize c = OwnerRow::LayoutSize();
    const CRect band(client.left, client.bottom - kBandRows * c.cy, client.right, client.bottom);
    dc.FillSolidRect(band, GetSysColor(COLOR_3DFACE));
    const int y = band.top + c.cy / 2 + m_footerOffset;
    EngravedText(dc, c.cx, y, kMessages[m_footerMessage], &band);
}

void CShowEPWnd::OnTimer(UINT_PTR id) {
    if (id == kFooterTimer) {
        StepFooter();
    } else if (id == kContinueTimer) {
        KillTimer(kContinueTimer);
        PostMessage(WM_COMMAND, kOkId, 0);
    } else {
        CWnd::OnTimer(id);
    }
}

// The footer's message moves down a pixel, resting whole in the middle of
// the band on its way; once it has crossed the band the other message
// comes in from above. A line that only passed through would be cut by the
// band's edges nearly all the time, "Hit "OK" to continue." among them.
void CShowEPWnd::StepFooter() {
    const CSize c = OwnerRow::LayoutSize();
    if (m_footerOffset == m_footerRestOffset && m_footerRest < kFooterRestTicks) {
        ++m_footerRest;
        return;
    }
    if (++m_footerOffset >= kBandRows * c.cy) {
        m_footerOffset = -kBandRows * c.cy;
        m_footerMessage = 1 - m_footerMessage;
        m_footerRest = 0;
    }
    CRect client;
    GetClientRect(&client);
    const CRect band(client.left, client.bottom - kBandRows * c.cy, client.right, client.bottom);
    InvalidateRect(&band, FALSE);
}

BOOL CShowEPWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) != kOkId) return CWnd::OnCommand(wParam, lParam);
    Continue();
    return TRUE;
}

void CShowEPWnd::Continue() {
    if (!IsWindow()) return;
    KillTimer(kFooterTimer);
    KillTimer(kContinueTimer);
    ShowWindow(SW_HIDE);
    DestroyWindow();
    // The next step may show windows of its own for a long while; this
    // window is gone by then.
    std::function<void()> goOn = m_goOn;
    if (goOn) goOn();
}

void CShowEPWnd::OnClose() {
    KillTimer(kFooterTimer);
    KillTimer(kContinueTimer);
    CWnd::OnClose();
}
