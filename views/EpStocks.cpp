/*
 * Shows a company's stock ownership in two tables and a bar. Holders, Holdings and BarSegments
 * read GetStockHolding(issuer, holder), with holder -1 giving the issuer's total issued shares.
 * They turn the readings into sorted rows and pixel segments. Draw and ContentSize rebuild both
 * lists on every call, so layout and painting always agree on the row count. DrawTable paints the
 * rows, and DrawBar/DrawBarParts paint the bar from the segments.
 */
#include "views/EpStocks.h"

#include <algorithm>
#include <cstdio>

#include "game/VDoc.h"
#include "model/ColorTable.h"
#include "model/DrawingHelpers.h"
#include "model/Enterprise.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/SystemMetrics.h"
#include "views/InfoPage.h"
#include "views/OwnerRow.h"

namespace {

// Column edges of a table in character widths from its left.
constexpr int kAmountCells = 20;
constexpr int kRatioCells = 28;
constexpr int kTableCells = 40;
// The right table's right edge, and the tables' top in half cells.
constexpr int kPageCells = 81;
// The heading sits at 5 halves, so the tables start one cell below it.
constexpr int kTableTopHalves = 7;

// a / t > b / u, exact for share counts of the int range.
bool HigherShare(const CEpStocks::SHolding& a, const CEpStocks::SHolding& b) {
    // When either issuer issued nothing, a is higher only if it issued shares and b did not. Two
    // such issuers compare equal, so stable_sort keeps their company order.
    if (a.issued <= 0 || b.issued <= 0) return a.issued > 0 && b.issued <= 0;
    // Cross-multiplying avoids division. For example, 30 of 100 against 20 of 50 gives 1500 <
    // 2000, so b ranks higher.
    return a.amount * b.issued > b.amount * a.issued;
}

}  // namespace

std::vector<CEpStocks::SHolding> CEpStocks::Holders(CVDoc& doc, int c) {
    std::vector<SHolding> rows;
    const long long issued = doc.GetStockHolding(c, -1);
    for (int j = 0; j < doc.GetCompanyCount(); ++j) {
        const int amount = doc.GetStockHolding(c, j);
        // The company itself is left out here so that it can head the list regardless of its
        // amount.
        if (amount > 0 && j != c) rows.push_back({j, amount, issued});
    }
    // The stable sort keeps equal amounts in company order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SHolding& a, const SHolding& b) { return a.amount > b.amount; });
    const int own = doc.GetStockHolding(c, c);
    // Inserted after sorting, so the company's own shares always come first.
    if (own > 0) rows.insert(rows.begin(), {c, own, issued});
    return rows;
}

std::vector<CEpStocks::SHolding> CEpStocks::Holdings(CVDoc& doc, int c) {
    std::vector<SHolding> rows;
    for (int i = 0; i < doc.GetCompanyCount(); ++i) {
        const int amount = doc.GetStockHolding(i, c);
        // Here c is the holder, so each row carries its issuer's own total.
        if (amount > 0 && i != c) rows.push_back({i, amount, doc.GetStockHolding(i, -1)});
    }
    std::stable_sort(rows.begin(), rows.end(), HigherShare);
    return rows;
}

std::string CEpStocks::RatioText(long long amount, long long issued) {
    if (issued <= 0) return std::string();
    char text[64];
    // Both parts truncate. For amount 1 of 3, 100/3 gives 33 and 1000/3 = 333 gives 3, so the text
    // is "33.3".
    std::snprintf(text, sizeof text, "%lld.%lld", amount * 100 / issued,
                  amount * 1000 / issued % 10);
    return text;
}

std::vector<CEpStocks::SSegment> CEpStocks::BarSegments(CVDoc& doc, int c, int left, int width) {
    std::vector<SSegment> segments;
    const long long total = doc.GetStockHolding(c, -1);
    if (total <= 0 || width <= 0) return segments;
    const int right = left + width;
    // Each edge comes from the running sum, so neighbouring segments share an edge and rounding
    // leaves no gaps. The cap keeps holdings above the total inside the bar.
    auto edge = [&](long long shares) {
        return static_cast<int>(std::min<long long>(left + width * shares / total, right));
    };
    long long sum = 0;
    auto add = [&](int j) {
        const long long amount = doc.GetStockHolding(c, j);
        if (amount <= 0) return;
        // With width 100, total 300, c holding 50 and j holding 100: c gets [0,16) and j gets
        // [16,50).
        segments.push_back({edge(sum), edge(sum + amount), j});
        sum += amount;
    };
    add(c);
    for (int j = 0; j < doc.GetCompanyCount(); ++j)
        if (j != c) add(j);
    return segments;
}


// ---------------------------------------------------------------- painting

void CEpStocks::DrawTable(CDC& dc, const CRect& box, const char* firstTitle,
                          const std::vector<SHolding>& rows, int ownCompany) {
    const CSize cell = InfoPage::LayoutCell();
    const CSize mark = OwnerRow::MarkCell();
    // A row fits both the text and the company mark.
    const int rowHeight = std::max(cell.cy, mark.cy);
    const int x0 = box.left;
    auto cells = [&](int top, const std::string& name, int nameLeft, const std::string& amount,
                     const std::string& ratio, int amountAlign) {
        const int bottom = top + rowHeight;
        // A long company name ends in an ellipsis before the amounts.
        const CRect nameBox(nameLeft, top, x0 + kAmountCells * cell.cx, bottom);
        DrawTextInRect(dc, FitText(dc, name, nameBox.Width(), 0).c_str(), nameBox, 0, TRUE, 0, -1);
        DrawTextInRect(dc, amount.c_str(),
                       CRect(x0 + kAmountCells * cell.cx, top, x0 + kRatioCells * cell.cx, bottom),
                       amountAlign, TRUE, 0, -1);
        DrawTextInRect(dc, ratio.c_str(),
                       CRect(x0 + kRatioCells * cell.cx, top, x0 + kTableCells * cell.cx, bottom),
                       amountAlign, TRUE, 0, -1);
    };
    cells(box.top, firstTitle, x0, "Amount", "Ratio(%)", 1);
    for (size_t m = 0; m < rows.size(); ++m) {
        const int top = box.top + static_cast<int>(m + 1) * rowHeight;
        // Rows below the box, which reaches to the page height, are skipped.
        if (top >= box.bottom) break;
        const SHolding& row = rows[m];
        const std::string amount = std::to_string(row.amount);
        const std::string ratio = RatioText(row.amount, row.issued);
        // Holdings passes -1, so only the Holders table has an own-company row, and that row has
        // no mark.
        if (row.company == ownCompany) {
            cells(top, "Own company", x0, amount, ratio, 2);
            continue;
        }
        const CEnterprise* company = OwnerRow::CompanyAt(row.company);
        OwnerRow::DrawCompanyMark(dc, x0 + mark.cx / 2, top + rowHeight / 2, company);
        // A company index CompanyAt cannot resolve still gets its amount and ratio, with an empty
        // name.
        cells(top, company ? company->GetName() : std::string(), x0 + mark.cx, amount, ratio, 2);
    }
}

void CEpStocks::DrawBar(CDC& dc, CVDoc& doc, int c, const CRect& box) {
    // The fills take the background colour that the tables' texts fill with.
    const COLORREF background = dc.GetBkColor();
    // Restoring the colour afterwards keeps it for the texts drawn after the bar.
    DrawBarParts(dc, doc, c, box);
    dc.SetBkColor(background);
}

void CEpStocks::DrawBarParts(CDC& dc, CVDoc& doc, int c, const CRect& box) {
    // A drop shadow, then the bar two pixels smaller.
    dc.FillSolidRect(CRect(box.left + 2, box.top + 2, box.right, box.bottom),
                     GetSysColor(COLOR_BTNSHADOW));
    const CRect bar(box.left, box.top, box.right - 2, box.bottom - 2);
    // A box too small leaves only the shadow.
    if (bar.IsRectEmpty()) return;
    int filled = bar.left;
    for (const SSegment& segment : BarSegments(doc, c, bar.left, bar.Width())) {
        const CEnterprise* company = doc.GetEnterprise(segment.company);
        // A segment whose company is missing is black.
        const COLORREF colour = company ? GetColorTableEntry(company->GetColor()) : RGB(0, 0, 0);
        dc.FillSolidRect(CRect(segment.left, bar.top, segment.right, bar.bottom), colour);
        // Tracks the rightmost segment edge, so the white remainder starts where the last fill
        // ends.
        filled = std::max(filled, segment.right);
    }
    // Shares no company holds.
    if (filled < bar.right)
        dc.FillSolidRect(CRect(filled, bar.top, bar.right, bar.bottom), RGB(255, 255, 255));
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
    // A bevel: light on top and left, dark one pixel below and right of the bar, over the shadow.
    dc.FillSolidRect(CRect(bar.left, bar.top, bar.right, bar.top + 1), light);
    dc.FillSolidRect(CRect(bar.left, bar.top, bar.left + 1, bar.bottom), light);
    dc.FillSolidRect(CRect(bar.left, bar.bottom, bar.right, bar.bottom + 1), dark);
    dc.FillSolidRect(CRect(bar.right, bar.top, bar.right + 1, bar.bottom), dark);
}

CSize CEpStocks::ContentSize(int /*width*/) const {
    const int c = InfoPage::ShownCompanyIndex(*this);
    CVDoc* doc = InfoPage::Document();
    if (c < 0 || !doc || !doc->GetEnterprise(c)) return CSize(0, 0);
    // Both tables side by side, every row of the longer one under its
    // titles.
    const CSize cell = InfoPage::LayoutCell();
    const int rowHeight = std::max(cell.cy, OwnerRow::MarkCell().cy);
    // With cell 8×16 and 3 rows, the width is 81*8+4 = 652 and the height is 56 + 4*16 + 8 = 128.
    const size_t rows = std::max(Holdings(*doc, c).size(), Holders(*doc, c).size());
    return CSize(
        kPageCells * cell.cx + cell.cx / 2,
        kTableTopHalves * cell.cy / 2 + static_cast<int>(rows + 1) * rowHeight + cell.cy / 2);
}

void CEpStocks::Draw(CDC& dc, int /*width*/, int height) const {
    const int c = InfoPage::ShownCompanyIndex(*this);
    const CEnterprise* company = InfoPage::ShownCompany(*this);
    CVDoc* doc = InfoPage::Document();
    if (!company || !doc) return;
    const CSize cell = InfoPage::LayoutCell();
    const int titleEnd = InfoPage::TitleEnd(dc, *company);
    const int headingTop = 5 * cell.cy / 2;
    const int tableTop = kTableTopHalves * cell.cy / 2;
    // The right table starts one cell past the 40-cell left table.
    const int right = 41 * cell.cx;
    DrawTextInRect(dc, "Other stocks", CRect(0, headingTop, 40 * cell.cx, headingTop + cell.cy), 1,
                   TRUE, 0, -1);
    DrawTable(dc, CRect(0, tableTop, 40 * cell.cx, height), "Company Name", Holdings(*doc, c), -1);
    char title[128];
    std::snprintf(title, sizeof title, "Purchased stocks(Total:%d Price:%d)",
                  doc->GetStockHolding(c, -1), doc->GetStockPrice(c));
    DrawTextInRect(dc, title, CRect(right, headingTop, kPageCells * cell.cx, headingTop + cell.cy),
                   1, TRUE, 0, -1);
    // The bar beside the title gives way to a long one from its left.
    DrawBar(dc, *doc, c,
            CRect(std::min(std::max(right, titleEnd), 79 * cell.cx), cell.cy / 4, 80 * cell.cx,
                  2 * cell.cy));
    DrawTable(dc, CRect(right, tableTop, kPageCells * cell.cx, height), "Name", Holders(*doc, c),
              c);
    // The title is painted last, over whatever lies beneath it.
    InfoPage::DrawTitle(dc, *company);
}
