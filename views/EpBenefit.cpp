/*
 * Draws the company's achievement page: the title and annual figures on the two top lines, then
 * the twelve months as columns that wrap into blocks. Measure gives the font-based sizes. Layout
 * turns a width into columns per block and block positions, and STable's ColumnLeft and BlockTop
 * place each month. ContentSize and Draw both go through these, so the measured size follows the
 * drawing. Painting is off-screen, and a resize repaints everything because the wrap depends on
 * the width.
 */
#include "views/EpBenefit.h"

#include <algorithm>
#include <string>

#include "game/VDoc.h"
#include "model/DrawingHelpers.h"
#include "model/Enterprise.h"
#include "model/PictureStrips.h"
#include "platform/gfx/DC.h"
#include "platform/ui/PaintDC.h"
#include "views/BlockHost.h"
#include "views/InfoPage.h"
#include "views/OwnerRow.h"

namespace {

// Where the estimated taxes stand beside the annual figures, in cells.
constexpr int kFiguresRight = 52;

// Text aligned in a rectangle with the background filled (style 0).
void Cell(CDC& dc, const std::string& text, const CRect& rect, int align) {
    DrawTextInRect(dc, text.c_str(), rect, align, TRUE, 0, -1);
}

}  // namespace

CEpBenefit::SMetrics CEpBenefit::Measure(CDC& dc) {
    SMetrics m;
    m.cell = InfoPage::LayoutCell();
    // The label column is sized by a fixed sample string rather than by the labels themselves.
    m.labelWidth = dc.GetTextExtent("WWWWWW").cx;
    const CSize month = dc.GetTextExtent("12345");
    // A font that measures nothing still gives every month a column.
    m.monthWidth = std::max(month.cx, 1);
    m.textHeight = month.cy;
    IBlockHost* host = IBlockHost::Get();
    CPictureStrips* strips = host ? host->GetMarkStrips() : nullptr;
    // Without strips, the marker row is just a text row.
    const int markHeight = strips ? strips->GetIconCellSize().cy : 0;
    m.markerRow = std::max(m.textHeight, markHeight);
    return m;
}

CEpBenefit::STable CEpBenefit::Layout(int clientWidth, const SMetrics& metrics) {
    STable table;
    // Example: a 500-pixel page with a 60-pixel label column and 40-pixel months fits 440 / 40 =
    // 11 months per block. Blocks is then (11 + 11) / 11 = 2, which is twelve over perBlock
    // rounded up. A page narrower than the labels still gets one month per block.
    table.perBlock = std::max((clientWidth - metrics.labelWidth) / metrics.monthWidth, 1);
    table.blocks = (table.perBlock + kMonths - 1) / table.perBlock;
    // The first block starts two and a half cell rows down, below the sales and profit lines.
    table.firstTop = static_cast<int>(2.5 * metrics.cell.cy);
    // A block holds the marker row, the sales row and the profit row, and the extra half text row
    // is the gap to the next block. For example, 16-pixel text and marker rows give a 56-pixel
    // step.
    table.blockStep = static_cast<int>(2.5 * metrics.textHeight + metrics.markerRow);
    return table;
}

int CEpBenefit::MarkerColour(int month, int currentMonth) {
    // Months up to and including currentMonth get -1 and later ones -2. With currentMonth 3,
    // months 0 to 3 get -1 and months 4 to 11 get -2.
    return currentMonth >= month ? -1 : -2;
}

CSize CEpBenefit::ContentSize(int width) const {
    const CEnterprise* company = InfoPage::ShownCompany(*this);
    if (!company) return CSize(0, 0);
    return InfoPage::Measure([&](CDC& dc) {
        const SMetrics m = Measure(dc);
        // The estimated taxes at the end of the top line, or one month
        // beside the labels.
        const int taxes =
            TaxesLeft(dc, *company, m.cell) + dc.GetTextExtent(TaxesText(*company)).cx + 1;
        const int least = std::max(taxes, m.labelWidth + m.monthWidth);
        // The months wrap into the width the page gets.
        const STable table = Layout(std::max(width, least), m);
        // The last month's block ends at its profit row: BlockTop + markerRow + textHeight + one
        // cell.
        const int bottom = table.BlockTop(kMonths - 1) + m.markerRow + m.textHeight + m.cell.cy;
        // Reports the least width rather than the one given, so the months rewrap instead of
        // forcing a wider page.
        return CSize(least + m.cell.cx / 2, bottom + m.cell.cy / 2);
    });
}

int CEpBenefit::TaxesLeft(CDC& dc, const CEnterprise& company, CSize cell) {
    // When TitleEnd is kTitleCells cells, the taxes start at cell 52; a longer title moves them
    // right by the same amount.
    return InfoPage::TitleEnd(dc, company) + (kFiguresRight - InfoPage::kTitleCells) * cell.cx;
}

std::string CEpBenefit::TaxesText(const CEnterprise& company) {
    return OwnerRow::Format("Estimated Taxes : %d", company.CalcEstimatedTax(1));
}

void CEpBenefit::Refresh() {
    // Nothing is repainted while no company index is shown or before the window exists.
    if (InfoPage::ShownCompanyIndex(*this) >= 0 && IsWindow()) Invalidate(FALSE);
}

void CEpBenefit::Draw(CDC& dc, int width) const {
    const CEnterprise* company = InfoPage::ShownCompany(*this);
    CVDoc* doc = InfoPage::Document();
    IBlockHost* host = IBlockHost::Get();
    CPictureStrips* strips = host ? host->GetMarkStrips() : nullptr;
    if (!company || !doc) return;
    const SMetrics m = Measure(dc);
    const int cw = m.cell.cx;
    const int ch = m.cell.cy;

    // The figures beside a long title move right with its end.
    const int figures = InfoPage::TitleEnd(dc, *company);
    InfoPage::DrawTitle(dc, *company);
    const int taxes = TaxesLeft(dc, *company, m.cell);
    // Sales fill the first line and profit the second, from the title's end up to the taxes
    // column; the taxes take the rest of the first line up to width.
    const CRect sales(figures, 0, taxes, ch);
    DrawColoredText(dc, OwnerRow::Format("Past Annual Sales : %d", company->GetAnnualSales(-1)),
                    sales, sales.TopLeft(), 0, FALSE, 0, -1);
    Cell(dc, OwnerRow::Format("Past Annual Profit : %d", company->GetAnnualProfit(-1)),
         CRect(figures, ch, taxes, 2 * ch), 0);
    Cell(dc, TaxesText(*company), CRect(taxes, 0, width, ch), 0);

    const STable table = Layout(width, m);
    const int salesRow = m.markerRow;
    const int profitRow = m.markerRow + m.textHeight;
    for (int month = 0; month < kMonths; ++month) {
        const int top = table.BlockTop(month);
        // Each block's first column gets the three row labels at the left.
        if (month % table.perBlock == 0) {
            // The labels keep half a cell from the first month's figures.
            const int labelRight = m.labelWidth - cw / 2;
            Cell(dc, "Month", CRect(0, top, labelRight, top + ch), 2);
            Cell(dc, "Sales", CRect(0, top + salesRow, labelRight, top + salesRow + ch), 2);
            Cell(dc, "Profit", CRect(0, top + profitRow, labelRight, top + profitRow + ch), 2);
        }
        const int left = table.ColumnLeft(month, m);
        const int right = left + m.monthWidth;
        if (strips)
            strips->DrawColorMark(dc, left + m.monthWidth / 2, top + ch / 2,
                                  MarkerColour(month, doc->GetMonth()), TRUE);
        // Month numbers show 1-based over the 0-based index. They are drawn without Cell's
        // background fill, over the marker drawn just before.
        DrawTextInRect(dc, OwnerRow::Format("%d", month + 1).c_str(),
                       CRect(left, top, right, top + ch), 1, FALSE, 0, -1);
        Cell(dc, OwnerRow::Format("%d", company->GetMonthlySales(month)),
             CRect(left, top + salesRow, right, top + salesRow + ch), 1);
        Cell(dc, OwnerRow::Format("%d", company->GetMonthlyProfit(month)),
             CRect(left, top + profitRow, right, top + profitRow + ch), 1);
    }
}

void CEpBenefit::OnSize(UINT type, int cx, int cy) {
    CInfoBasePageWnd::OnSize(type, cx, cy);
    // The months per block and the block count depend on the client width, so a resize invalidates
    // and erases the whole page.
    Invalidate(TRUE);
}

void CEpBenefit::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    InfoPage::PaintOffScreen(dc, client.Width(), client.Height(),
                             [this, &client](CDC& page) { Draw(page, client.Width()); });
}

BOOL CEpBenefit::OnEraseBkgnd(CDC* /*dc*/) {
    // The off-screen picture covers every pixel.
    return TRUE;
}
