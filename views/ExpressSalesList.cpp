/*
 * Draws a framed sales ranking with its own vertical scrolling. The owner (m_owner) supplies
 * records; m_topRow is the first record shown under the fixed header row. UpdateScrollBar and
 * OnVScroll keep m_topRow within the scroll range. MeasureColumns computes cumulative column edges
 * from the current fonts and record figures. Draw and NeededClientWidth both use it, so the
 * painted layout and the requested width agree.
 */
#include "views/ExpressSalesList.h"

#include <algorithm>
#include <array>

#include "game/VDoc.h"
#include "model/DrawingHelpers.h"
#include "model/Enterprise.h"
#include "model/PictureStrips.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PaintDC.h"
#include "views/BlockHost.h"
#include "views/NameWidths.h"
#include "views/OwnerRow.h"
#include "views/RowPaintScope.h"
#include "views/SalesListOwner.h"

// At least 1, since the row height divides the client height.
CExpressSalesList::CExpressSalesList() : m_rowHeight(std::max(1, OwnerRow::LayoutSize().cy * 3 / 2)) {}

void CExpressSalesList::UpdateScrollBar() {
    CRect inner;
    GetClientRect(&inner);
    inner.DeflateRect(1, 1);
    const int n = m_owner ? m_owner->GetSalesRecordCount() : 0;
    // Whole rows that fit, minus the header row.
    const int visible = inner.bottom / m_rowHeight - 1;
    // Scrolling starts only when the header and all records overflow and at least one row shows.
    // With height 200, row height 24 and 10 records, 7 rows fit and the range is 0 to 3, so the
    // last page is full.
    if (inner.bottom < (n + 1) * m_rowHeight && visible >= 1) {
        m_topRow = std::clamp(m_topRow, 0, n - visible);
        SetScrollRange(SB_VERT, 0, n - visible, FALSE);
        SetScrollPos(SB_VERT, m_topRow);
        ShowScrollBar(SB_VERT, TRUE);
    } else {
        m_topRow = 0;
        ShowScrollBar(SB_VERT, FALSE);
    }
}

int CExpressSalesList::PageOf(int minimum, int maximum) {
    // A tenth of the range, at least 1.
    return std::max(1, (maximum - minimum) / 10);
}

int CExpressSalesList::ScrolledTop(UINT code, int pos, int top, int minimum, int maximum) {
    const int page = PageOf(minimum, maximum);
    switch (code) {
        case SB_LINEUP:
            return top > minimum ? top - 1 : top;
        case SB_LINEDOWN:
            return top < maximum ? top + 1 : top;
        case SB_PAGEUP:
            return std::max(minimum, top - page);
        case SB_PAGEDOWN:
            return std::min(maximum, top + page);
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            // The max guards a range whose maximum lies below its minimum.
            return std::clamp(pos, minimum, std::max(minimum, maximum));
        case SB_BOTTOM:
            return maximum;
        case SB_TOP:
            return minimum;
        default:
            return top;
    }
}

void CExpressSalesList::OnVScroll(UINT code, UINT pos, CWnd* /*scrollBar*/) {
    int minimum = 0, maximum = 0;
    GetScrollRange(SB_VERT, &minimum, &maximum);
    const int top = ScrolledTop(code, static_cast<int>(pos), m_topRow, minimum, maximum);
    // An unchanged top causes no repaint.
    if (top == m_topRow) return;
    m_topRow = top;
    SetScrollPos(SB_VERT, top);
    // No erase is needed because Draw erases the client itself.
    Invalidate(FALSE);
}

namespace {

// The framed columns: title, least width and the title's offset in the
// frame, in characters of the row font.
struct SColumnLayout {
    const char* title;
    int chars;
    int titleAt;
};
constexpr SColumnLayout kSalesListColumns[CExpressSalesList::kColumnCount] = {
    {"Rank", 6, 0},   {"Company name", 21, 1}, {"Sales", 9, 3},
    {"Salary", 8, 1}, {"Advertising", 13, 1},  {"Profit", 9, 3}};
constexpr int kNameColumn = 1;
constexpr int kFirstFigureColumn = 2;

// The figures of a record by column, from the sales on.
std::array<int, 4> Figures(const ISalesListOwner::SRecord& sales) {
    return {sales.sales, sales.salary, sales.advertising, sales.profit};
}

}  // namespace

CExpressSalesList::SColumns CExpressSalesList::MeasureColumns(CDC& dc) const {
    // Each column is as wide as the larger of its least width, its title and
    // the widest text of its rows: our fonts are wider than the characters
    // the least widths were counted in, and company names are long.
    const int cw = OwnerRow::CharSize().cx;
    std::array<int, kColumnCount> widest{};
    widest[kNameColumn] =
        OwnerRow::MarkCell().cx + NameWidths::WidestCompanyName(OwnerRow::Document(), dc) + cw / 2;
    ISalesListOwner::SRecord sales;
    for (int record = 0; m_owner && record < m_owner->GetSalesRecordCount(); ++record) {
        // Records the owner cannot supply are not measured.
        if (!m_owner->GetSalesRecord(record, sales)) continue;
        const std::array<int, 4> figures = Figures(sales);
        for (size_t i = 0; i < figures.size(); ++i) {
            const int text = dc.GetTextExtent(OwnerRow::Format("%d", figures[i])).cx;
            int& column = widest[kFirstFigureColumn + i];
            column = std::max(column, text + cw + cw / 2);  // right-aligned, one character in
        }
    }
    SColumns columns;
    for (int i = 0; i < kColumnCount; ++i) {
        const SColumnLayout& layout = kSalesListColumns[i];
        // The title's offset counts toward the column width.
        const int title = layout.titleAt * cw + dc.GetTextExtent(layout.title).cx + cw / 2;
        const int width = std::max({layout.chars * cw, title, widest[i]});
        // Edges are cumulative, so left[kColumnCount] is the total width.
        columns.left[i + 1] = columns.left[i] + width;
    }
    return columns;
}

int CExpressSalesList::NeededClientWidth() const {
    CClientDC dc(const_cast<CExpressSalesList*>(this));
    CRowPaintScope scope(dc, true);
    return MeasureColumns(dc).left[kColumnCount] + 2;  // the list's own frame
}

void CExpressSalesList::DrawHeader(CDC& dc, const CRect& inner, const SColumns& columns) const {
    const CSize unit = OwnerRow::CharSize();
    // The title is centred vertically in the header row, one pixel lower.
    const int y = inner.top + (m_rowHeight - unit.cy) / 2 + 1;
    for (int i = 0; i < kColumnCount; ++i) {
        const CPoint at(inner.left + 1 + columns.left[i] + unit.cx * kSalesListColumns[i].titleAt,
                        y);
        DrawColoredText(dc, kSalesListColumns[i].title, inner, at, 0, FALSE, 0, -1);
    }
    int left = inner.left;
    for (int i = 0; i < kColumnCount; ++i) {
        // The last frame reaches the list's right edge.
        const int right = i + 1 < kColumnCount
                              ? std::min<int>(inner.left + columns.left[i + 1], inner.right)
                              : inner.right;
        if (right > left) Draw3DFrame(dc, CRect(left, inner.top, right, inner.top + m_rowHeight), FALSE);
        // A one-pixel gap separates the frames.
        left = right + 1;
    }
}

void CExpressSalesList::DrawRow(CDC& dc, int record, const CRect& row, const SColumns& columns) const {
    OwnerRow::Fill(dc, row, OwnerRow::kNormal);
    CVDoc* doc = OwnerRow::Document();
    ISalesListOwner::SRecord sales;
    // Rows past the company count, or without a record, stay a plain background.
    if (!doc || !m_owner || record >= doc->GetCompanyCount() || !m_owner->GetSalesRecord(record, sales)) return;
    const int cw = OwnerRow::CharSize().cx;
    const int l = row.left;
    // Cells are clipped to the row's right edge.
    auto cell = [&](int from, int to) { return CRect(l + from, row.top, std::min<int>(l + to, row.right), row.bottom); };
    // A rank of 0 or less falls back to the row's position.
    const int rank = sales.rank > 0 ? sales.rank : record + 1;
    DrawTextInRect(dc, OwnerRow::Format("%2d", rank).c_str(), cell(cw * 3 / 2, cw * 9 / 2), 1, FALSE, 0, -1);
    const CSize mark = OwnerRow::MarkCell();
    const CEnterprise* company = OwnerRow::CompanyAt(sales.company);
    const int nameLeft = columns.left[kNameColumn];
    OwnerRow::DrawCompanyMark(dc, l + nameLeft + mark.cx / 2, (row.top + row.bottom) / 2, company);
    if (company)
        DrawTextInRect(dc, company->GetName().c_str(), cell(nameLeft + mark.cx, columns.left[kNameColumn + 1]), 0,
                       FALSE, 0, -1);
    const std::array<int, 4> figures = Figures(sales);
    for (size_t i = 0; i < figures.size(); ++i) {
        const size_t column = kFirstFigureColumn + i;
        // Figures end one character before the next column.
        DrawTextInRect(dc, OwnerRow::Format("%d", figures[i]).c_str(),
                       cell(columns.left[column], columns.left[column + 1] - cw), 2, FALSE, 0, -1);
    }
}

void CExpressSalesList::Draw(CDC& dc, const CRect& client) const {
    CRowPaintScope scope(dc, true);
    OwnerRow::EraseClient(dc, client);
    CRect inner(client);
    inner.DeflateRect(1, 1);
    const SColumns columns = MeasureColumns(dc);
    DrawHeader(dc, inner, columns);
    // Rows are drawn while their top fits. The last row is cut at the bottom, and each row is a
    // pixel short of the next.
    for (int j = 0; (j + 1) * m_rowHeight + inner.top <= inner.bottom; ++j) {
        const CRect row(inner.left, inner.top + (j + 1) * m_rowHeight, inner.right,
                        std::min<int>(inner.top + (j + 2) * m_rowHeight - 1, inner.bottom));
        if (row.bottom > row.top) DrawRow(dc, m_topRow + j, row, columns);
    }
    // The outer frame is drawn last, over the row fills.
    Draw3DFrame(dc, client, TRUE);
}

void CExpressSalesList::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    Draw(dc, client);
}
