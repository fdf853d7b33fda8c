/*
 * Draws one row per company in the document: its colour mark, its 1-based number, and its name and
 * president's name in clipped columns. Columns measures every company's names in the message font,
 * and RowHeight takes the mark strip's cell height; both are computed again at each paint. OnSize
 * goes back to the first row and sets the scroll range, OnVScroll moves m_firstRow through
 * NextScrollRow, and OnPaint draws the rows from m_firstRow down.
 */
#include "dialogs/ShowEPListWnd.h"

#include <algorithm>

#include "game/VDoc.h"
#include "model/AppFonts.h"
#include "model/Enterprise.h"
#include "model/PaletteScope.h"
#include "model/PictureStrips.h"
#include "platform/core/TextFormat.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "views/BlockHost.h"
#include "views/OwnerRow.h"
#include "views/ScrollStep.h"

namespace {

// Text clipped to its column. The font's own advances are kept: a fixed
// advance of one layout width crowds the wide letters of our face.
void ColumnText(CDC& dc, const std::string& text, int x, int y, const CRect& clip) {
    dc.ExtTextOut(x, y, ETO_CLIPPED, &clip, text);
}

}  // namespace

CShowEPListWnd::SColumns CShowEPListWnd::Columns() {
    const int cw = OwnerRow::LayoutSize().cx;
    int widestName = 0;
    int widestPresident = 0;
    IBlockHost* host = IBlockHost::Get();
    CAppFonts* fonts = host ? host->GetAppFonts() : nullptr;
    CVDoc* doc = OwnerRow::Document();
    CDC dc;
    // Without the fonts, the document or a memory DC both widths stay 0, and each name column
    // falls back to 25 layout widths.
    if (fonts && doc && dc.CreateCompatibleDC(nullptr)) {
        CFont* old = dc.SelectObject(fonts->GetMessageFont());
        for (int c = 0; c < doc->CompanyCount(); ++c) {
            const CEnterprise* company = doc->GetEnterprise(c);
            if (!company) continue;
            widestName = std::max<int>(widestName, dc.GetTextExtent(company->GetName()).cx);
            widestPresident =
                std::max<int>(widestPresident, dc.GetTextExtent(company->GetPresidentName()).cx);
        }
        dc.SelectObject(old);
    }
    // A name starts a pixel into its column and keeps a width's gap.
    const int nameWidth = std::max(25 * cw, widestName + 1 + cw);
    const int presidentWidth = std::max(25 * cw, widestPresident + 1 + cw);
    SColumns columns;
    // The number is clipped to the first 3 layout widths and the mark is drawn from 3; the name
    // column starts at 7.
    columns.name = 7 * cw;
    columns.president = columns.name + nameWidth;
    columns.end = columns.president + presidentWidth;
    return columns;
}

int CShowEPListWnd::RowHeight() {
    IBlockHost* host = IBlockHost::Get();
    CPictureStrips* strips = host ? host->GetMarkStrips() : nullptr;
    // A missing strip has no height: rows are then a pixel apart.
    return std::max(1, strips ? static_cast<int>(strips->GetIconCellSize().cy) : 0);
}

int CShowEPListWnd::CompanyCount() {
    CVDoc* doc = OwnerRow::Document();
    return doc ? doc->CompanyCount() : 0;
}

int CShowEPListWnd::GetPaintedRowCount() const {
    CRect client;
    GetClientRect(&client);
    // The + 1 counts a partly visible last row: a client height of 100 with 16-pixel rows gives 6
    // + 1 = 7. The result is capped by the companies left after m_firstRow, and is never below 0.
    const int fits = client.Height() / RowHeight() + 1;
    return std::max(0, std::min(fits, CompanyCount() - m_firstRow));
}

void CShowEPListWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    const int lh = RowHeight();
    const int count = CompanyCount();
    // Every resize goes back to the first row; where the bar stays, its position is reset to
    // match.
    m_firstRow = 0;
    if (cy < count * lh) {
        // For 20 companies, 16-pixel rows and cy 200, 320 is more than 200, so 12 rows fit per
        // page and the maximum first row is 8. The maximum is at least 1.
        m_scrollMax = std::max(count - cy / lh, 1);
        m_pageRows = std::max(cy / lh, 1);
        SetScrollRange(SB_VERT, 0, m_scrollMax, FALSE);
        SetScrollPos(SB_VERT, 0, FALSE);
        ShowScrollBar(SB_VERT, TRUE);
    } else {
        m_scrollMax = 0;
        m_pageRows = std::max(cy / lh, 1);
        ShowScrollBar(SB_VERT, FALSE);
    }
}

void CShowEPListWnd::OnVScroll(UINT code, UINT pos, CWnd* scrollBar) {
    CWnd::OnVScroll(code, pos, scrollBar);
    const int next =
        NextScrollRow(m_firstRow, m_scrollMax, m_pageRows, code, static_cast<int>(pos));
    // An unchanged position causes no repaint.
    if (next == m_firstRow) return;
    m_firstRow = next;
    SetScrollPos(SB_VERT, m_firstRow, TRUE);
    Invalidate(TRUE);
}

void CShowEPListWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The background is filled once here; rows are then drawn in transparent mode over it.
    dc.FillSolidRect(client, GetSysColor(COLOR_WINDOW));
    IBlockHost* host = IBlockHost::Get();
    CPaletteScope palette(dc, host ? host->GetPalette() : nullptr);
    CAppFonts* fonts = host ? host->GetAppFonts() : nullptr;
    CFont* old = fonts ? dc.SelectObject(fonts->GetMessageFont()) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    const int rows = GetPaintedRowCount();
    const int lh = RowHeight();
    const SColumns columns = Columns();
    for (int i = 0; i < rows; ++i) DrawRow(dc, m_firstRow + i, lh * i, columns);
    if (old) dc.SelectObject(old);
}

void CShowEPListWnd::DrawRow(CDC& dc, int row, int y, const SColumns& columns) const {
    CVDoc* doc = OwnerRow::Document();
    const CEnterprise* company = doc ? doc->GetEnterprise(row) : nullptr;
    // A row with no company is left blank.
    if (!company) return;
    const int cw = OwnerRow::LayoutSize().cx;
    const int lh = RowHeight();
    IBlockHost* host = IBlockHost::Get();
    if (CPictureStrips* strips = host ? host->GetMarkStrips() : nullptr)
        strips->DrawColorMark(dc, 3 * cw, y, company->GetColor(), FALSE);
    // Each text starts a pixel right of and below its cell and is clipped to the cell, so a long
    // name ends at the next column instead of running over it.
    ColumnText(dc, FormatText("%2d", row + 1), 1, y + 1, CRect(0, y, 3 * cw, y + lh));
    ColumnText(dc, FormatText("%-s", company->GetName().c_str()), columns.name + 1, y + 1,
               CRect(columns.name, y, columns.president, y + lh));
    ColumnText(dc, FormatText("%-s", company->GetPresidentName().c_str()), columns.president + 1,
               y + 1, CRect(columns.president, y, columns.end, y + lh));
}
