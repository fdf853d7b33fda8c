/*
 * Builds one company's founding panel: on creation a header showing the company and two bars,
 * funds and popularity, under it in a single row. OnSize stretches the header across the panel's
 * width, OnPaint draws the "Funds" and "Popularity" labels left of their bars on the same row, and
 * ShowFigures sets both bar values and repaints them immediately.
 */
#include "dialogs/EstablishProgressWnd.h"

#include "model/AppFonts.h"
#include "model/DrawingHelpers.h"
#include "model/PaletteScope.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"
#include "views/BlockHost.h"
#include "views/OwnerRow.h"

namespace {

constexpr const char* kFaceClass = "VELMO_3DFaceWindow";
constexpr const char* kBarClass = "VELMO_NoBackWindow";
// The bars' columns in layout widths, and their width.
constexpr int kFundsColumn = 8;
constexpr int kPopularityColumn = 29;
constexpr int kBarCells = 11;

}  // namespace

bool CEstablishProgressWnd::CreateBar(CGraphBarWnd& bar, CWnd* parent, int x, int maximum,
                                      int value, COLORREF filled) {
    const CSize u = OwnerRow::LayoutSize();
    // Bars sit just below the header, which is 5/2 layout heights tall; with a layout size of 8 by
    // 16 the top is 39 and the funds bar spans x 64 to 152.
    const int top = 5 * u.cy / 2 - 1;
    const CRect rect(x * u.cx, top, (x + kBarCells) * u.cx, top + u.cy + 2);
    if (!bar.CreateEx(WS_EX_CLIENTEDGE, kBarClass, "", WS_CHILD | WS_VISIBLE, rect, parent, 0))
        return false;
    bar.SetMaximum(maximum);
    bar.SetBarValue(value);
    bar.SetBarColors(filled, RGB(255, 255, 255));
    bar.SetTextColors(RGB(0, 0, 0), RGB(0, 0, 0));
    return true;
}

int CEstablishProgressWnd::OnCreate(CREATESTRUCT* create) {
    if (CWnd::OnCreate(create) == -1) return -1;
    // The header gets its size with the panel's.
    if (!m_header.CreateEx(0, kFaceClass, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this,
                           kHeaderId))
        return -1;
    m_header.SetEnterprise(m_company);
    // Funds start at kFundsStart, popularity at 0.
    if (!CreateBar(m_funds, this, kFundsColumn, kFundsMaximum, kFundsStart, RGB(255, 255, 0)) ||
        !CreateBar(m_popularity, this, kPopularityColumn, kPopularityMaximum, 0, RGB(0, 255, 255)))
        return -1;
    return 0;
}

void CEstablishProgressWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    m_width = cx;
    m_height = cy;
    // Resizing can come before the header exists, so it is checked first.
    if (m_header.IsWindow())
        m_header.SetWindowPos(nullptr, 0, 0, cx, 5 * OwnerRow::LayoutSize().cy / 2, SWP_NOZORDER);
}

void CEstablishProgressWnd::ShowFigures(int funds, int popularity) {
    m_funds.SetBarValue(funds);
    m_popularity.SetBarValue(popularity);
    for (CGraphBarWnd* bar : {&m_funds, &m_popularity}) {
        if (!bar->IsWindow()) continue;
        // Not erasing the background avoids a flash; UpdateWindow then paints at once.
        bar->Invalidate(FALSE);
        bar->UpdateWindow();
    }
}

void CEstablishProgressWnd::OnPaint() {
    CPaintDC dc(this);
    IBlockHost* host = IBlockHost::Get();
    CPaletteScope palette(dc, host ? host->GetPalette() : nullptr);
    CAppFonts* fonts = host ? host->GetAppFonts() : nullptr;
    // The previous font is kept and restored at the end of painting.
    CFont* previous = dc.SelectObject(fonts ? fonts->GetMessageFont() : nullptr);
    dc.SetBkColor(GetSysColor(COLOR_3DFACE));
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    const CSize u = OwnerRow::LayoutSize();
    // The labels share the bars' row, starting at the header's bottom.
    const int top = 5 * u.cy / 2;
    // A little room between each label and the bars on either side;
    // "Popularity" may use the space from the funds bar's end.
    const int gap = u.cx / 4;
    // With a layout width of 8, gap is 2, so "Funds" fills 0 to 62 and "Popularity" 154 to 230,
    // between the two bars.
    const CRect funds(0, top, kFundsColumn * u.cx - gap, top + u.cy);
    const CRect popularity((kFundsColumn + kBarCells) * u.cx + gap, top,
                           kPopularityColumn * u.cx - gap, top + u.cy);
    DrawTextInRect(dc, "Funds", funds, 2, FALSE, 0, -1);
    DrawTextInRect(dc, "Popularity", popularity, 2, FALSE, 0, -1);
    dc.SelectObject(previous);
}
