/*
 * Shows the total-points table: a head per company (name with its mark, rank, total, first
 * places), one row per judgment step with each company's points and place, the step labels at the
 * left and, while the ranking is toggled on, a strip of marks ordering the scoring companies at
 * each step. The columns scroll whole parts through a CPartScroll whose lead parts are the labels
 * and the strip; the rows scroll by the row bar. BuildPageOrders must run once the document is
 * set, since the strip reads the orders it fills and Measures the widths it takes. Layout, run on
 * each resize and on the toggle, decides the bars and places the child windows; painting reads
 * what it leaves.
 */
#include "judge/ShowTotalPoint.h"

#include <algorithm>
#include <new>

#include "judge/ArboApp.h"
#include "judge/ArboDoc.h"
#include "judge/ArboView.h"
#include "judge/JudgeReport.h"
#include "judge/JudgeTextFrameWnd.h"
#include "judge/RowScroll.h"
#include "model/CompanyNameWidths.h"
#include "model/DrawingHelpers.h"
#include "platform/core/TextFormat.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/ScrollKey.h"
#include "platform/ui/SystemMetrics.h"

namespace judge {

namespace {

// The label of a step's row in the table.
std::string TotalTableStepLabel(const CArboDoc& doc, int step) {
    // Steps 10 to 15 have fixed labels: 11 and 12 give leagues 2 and 3 (step - 9), 14 and 15 also
    // leagues 2 and 3 (step - 12), each carrying only leading blanks and the league.
    switch (step) {
        case 10: return "Times Champion(League 1)";
        case 11:
        case 12: return FormatText("              (League %d)", step - 9);
        case 13: return "Attendance(League1)";
        case 14:
        case 15: return FormatText("          (League%d)", step - 12);
        default: break;
    }
    // From kFixedSteps on, each step is an area, counted from zero there, and only the first of
    // them names the item.
    if (step < CArboDoc::kFixedSteps) return CJudgeReport::ItemName(step);
    const std::string area = doc.GetAreaName(step - CArboDoc::kFixedSteps);
    if (step == CArboDoc::kFixedSteps) return "Area Contribution Level(" + area + ")";
    return "                       (" + area + ")";
}

// The first step of each judgment item carries the item's number.
bool StartsItem(int step) {
    // Steps past the area page all map to that page, so step == page fails for them and later area
    // steps never start an item; an earlier step starts one when it is 0 or its item differs from
    // the step before.
    const int page = std::min(step, static_cast<int>(CEnterprise::kAreaPage));
    return step == page && (page == 0 || CJudgeTextFrameWnd::ItemFromPage(page) !=
                                             CJudgeTextFrameWnd::ItemFromPage(page - 1));
}

void Text(CDC& dc, CFont* font, const std::string& text, const CRect& rect, int align) {
    CFont* old = font ? dc.SelectObject(font) : nullptr;
    DrawTextInRect(dc, text.c_str(), rect, align, FALSE, 0, -1);
    if (old) dc.SelectObject(old);
}

}  // namespace

// ---------------------------------------------------------------- creation

bool CShowTotalPoint::CreateTable(CWnd* parent) {
    // Every window is made with an empty rectangle; Layout gives them their places and shows the
    // bars and corners.
    const CRect none(0, 0, 0, 0);
    if (!CreateEx(WS_EX_DLGMODALFRAME, CArboApp::kFaceClass, "", WS_CHILD | WS_CLIPCHILDREN, none,
                  parent, 0)) {
        return false;
    }
    if (!m_button.Create(kShowRankingText, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, none, this,
                         kButtonId)) {
        return false;
    }
    m_button.SetColorIndex(COLOR_BTNFACE);
    // The && chain stops at the first window that fails, so the later ones are not made and false
    // is answered.
    return m_columnBarWnd.Create(WS_CHILD | SBS_HORZ, none, this, kColumnBarId) &&
           m_rowBarWnd.Create(WS_CHILD | SBS_VERT, none, this, kRowBarId) &&
           m_corner.CreateEx(0, CArboApp::kFaceClass, "", WS_CHILD, none, this, kCornerId) &&
           m_leftCorner.CreateEx(0, CArboApp::kFaceClass, "", WS_CHILD, none, this,
                                 kLeftCornerId);
}

int CShowTotalPoint::CompanyCount() const {
    return m_doc ? m_doc->GetCompanyCount() : 0;
}

int CShowTotalPoint::StepCount() const {
    return m_doc ? m_doc->GetStepTotal() : 0;
}

// Orders companies by rank, ties in company order since min_element returns the first of equal
// ranks; ranks {2, 0, 2, 1} give {1, 3, 0, 2}.
std::vector<int> CShowTotalPoint::StepOrder(const std::vector<int>& ranks) {
    std::vector<int> remaining(ranks.size());
    for (size_t i = 0; i < ranks.size(); ++i) remaining[i] = static_cast<int>(i);
    std::vector<int> order;
    order.reserve(ranks.size());
    while (!remaining.empty()) {
        // The first of the lowest rank among those left.
        auto best = std::min_element(remaining.begin(), remaining.end(), [&](int a, int b) {
            return ranks[static_cast<size_t>(a)] < ranks[static_cast<size_t>(b)];
        });
        order.push_back(*best);
        remaining.erase(best);
    }
    return order;
}

// Fills, for each step, the companies in order of their rank there; 1 on success, 0 with the
// orders emptied when memory runs out, also in MeasureLabels.
int CShowTotalPoint::BuildPageOrders() {
    try {
        m_orders.assign(static_cast<size_t>(StepCount()), {});
        for (int s = 0; s < StepCount(); ++s) {
            std::vector<int> ranks(static_cast<size_t>(CompanyCount()), 0);
            for (int c = 0; c < CompanyCount(); ++c) {
                const std::vector<int>& history = m_doc->GetCompany(c)->RankHistory();
                // A company whose rank history ends before the step counts as rank 0 there, so it
                // sorts before any higher rank.
                if (static_cast<size_t>(s) < history.size())
                    ranks[static_cast<size_t>(c)] = history[static_cast<size_t>(s)];
            }
            m_orders[static_cast<size_t>(s)] = StepOrder(ranks);
        }
        MeasureLabels();
        return 1;
    } catch (const std::bad_alloc&) {
        m_orders.clear();
        return 0;
    }
}

// The labels are drawn in a bold font wider than the characters that
// measure the table: the column grows to hold the longest. So do the
// companies' columns for the longest company name of the game.
void CShowTotalPoint::MeasureLabels() {
    CArboApp* app = CArboApp::Get();
    CDC dc;
    if (!app || !m_doc || !dc.CreateCompatibleDC(nullptr)) return;
    // Font 2 measures the labels and font 1 the company names, the fonts painting draws them in.
    CFont* old = dc.SelectObject(app->GetFont(2));
    m_labelsWidth = 0;
    for (int s = 0; s < StepCount(); ++s)
        m_labelsWidth =
            std::max<int>(m_labelsWidth, dc.GetTextExtent(TotalTableStepLabel(*m_doc, s)).cx);
    dc.SelectObject(app->GetFont(1));
    m_namesWidth = CompanyNameWidths::WidestName(m_doc->GetMap().Map(),
                                                 m_doc->GetCompanyRecords(), dc);
    dc.SelectObject(old);
}

// ---------------------------------------------------------------- the strip

std::vector<int> CShowTotalPoint::StripCompanies(int step) const {
    std::vector<int> shown;
    if (step < 0 || step >= static_cast<int>(m_orders.size())) return shown;
    for (int c : m_orders[static_cast<size_t>(step)]) {
        const CEnterprise* company = m_doc->GetCompany(c);
        // The strip keeps, in rank order, only companies with points above zero at the step; a
        // missing company or one whose points history ends earlier is left out.
        if (!company || static_cast<size_t>(step) >= company->PointsHistory().size()) continue;
        if (company->PointsHistory()[static_cast<size_t>(step)] > 0) shown.push_back(c);
    }
    return shown;
}

// 37 points at rank 0 give "37( 1)": the place is counted from 1 in two places; zero or negative
// points give "--".
std::string CShowTotalPoint::CellText(int points, int rank) {
    return points >= 1 ? FormatText("%d(%2d)", points, rank + 1) : "--";
}

void CShowTotalPoint::UpdateRankingButtonText() {
    if (m_button.IsWindow())
        m_button.SetWindowText(m_rankingShown ? kHideRankingText : kShowRankingText);
}

void CShowTotalPoint::ToggleRanking() {
    m_rankingShown = !m_rankingShown;
    UpdateRankingButtonText();
    // Showing or hiding the strip changes the lead parts, so the columns return to the start and
    // the layout is redone with the last size.
    m_columns.SetFirst(0);
    Layout(m_width, m_height);
    if (IsWindow()) Invalidate(TRUE);
}

BOOL CShowTotalPoint::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kButtonId) {
        ToggleRanking();
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

// ---------------------------------------------------------------- layout

CShowTotalPoint::SMeasures CShowTotalPoint::Measures() const {
    CArboApp* app = CArboApp::Get();
    const CSize ch = app ? app->GetCharSize() : CSize(0, 0);
    const CSize mark = app ? app->GetMarkSize() : CSize(0, 0);
    SMeasures m{};
    m.charWidth = ch.cx;
    m.charHeight = ch.cy;
    m.markWidth = mark.cx;
    m.markHeight = mark.cy;
    // A row is as high as the taller of a character and a mark, and at least one pixel, since
    // Layout divides by it.
    m.rowHeight = std::max({ch.cy, static_cast<int>(mark.cy), 1});
    // A column holds its company's mark and name, and a character's gap.
    m.columnWidth = std::max({kColumnChars * ch.cx, m_namesWidth + mark.cx + ch.cx, 1});
    // The label column holds the widest label with the item mark before it and two characters'
    // gap, and never fewer than kLabelChars characters.
    m.labelWidth = std::max(kLabelChars * ch.cx, m_labelsWidth + mark.cx + 2 * ch.cx);
    // One mark per company, and no room while the ranking is hidden.
    m.stripWidth = m_rankingShown ? CompanyCount() * mark.cx : 0;
    return m;
}

// Keeps a first row between 0 and count - visible, and at 0 when all fit: 20 steps with 8 rows
// visible allow 0 to 12.
int CShowTotalPoint::ClampPosition(int64_t position, int count, int visible) {
    const int64_t last = std::max<int64_t>(int64_t{count} - visible, 0);
    return static_cast<int>(std::clamp<int64_t>(position, 0, last));
}

// Part 0 is the labels in both cases; the strip, when shown, is part 1, and the company columns
// follow the lead parts.
std::vector<int> CShowTotalPoint::LeadWidths(const SMeasures& m) const {
    if (m_rankingShown) return {m.labelWidth, m.stripWidth};
    return {m.labelWidth};
}

int CShowTotalPoint::ColumnX(int company) const {
    return m_columns.Start(LeadParts() + company);
}

// A column not held whole in the room is left out, since Shows asks for the part to fit.
std::vector<int> CShowTotalPoint::ShownColumns() const {
    std::vector<int> shown;
    for (int c = 0; c < CompanyCount(); ++c)
        if (m_columns.Shows(LeadParts() + c)) shown.push_back(c);
    return shown;
}

void CShowTotalPoint::Layout(int width, int height) {
    m_width = width;
    m_height = height;
    const SMeasures m = Measures();
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    const int steps = StepCount();
    const std::vector<int> lead = LeadWidths(m);
    const std::vector<int> columns(static_cast<size_t>(CompanyCount()), m.columnWidth);
    // The rows first: a vertical bar narrows the room for the columns.
    m_visibleRows = std::max(1, (height - m.Head()) / m.rowHeight);
    // A row bar is needed once the steps outnumber the rows below the head.
    m_rowBar = steps > m_visibleRows;
    m_columns.Set(lead, columns, width - (m_rowBar ? barWidth : 0));
    m_columnBar = m_columns.IsNeeded();
    // The column bar takes height, so the rows are counted again; with room for 10 rows and 10
    // steps there is no row bar, but a column bar leaves 9, so the row bar appears and the columns
    // are set again without its width.
    if (m_columnBar) {
        m_visibleRows = std::max(1, (height - barHeight - m.Head()) / m.rowHeight);
        if (!m_rowBar && steps > m_visibleRows) {
            m_rowBar = true;
            m_columns.Set(lead, columns, width - barWidth);
        }
    }
    m_visibleColumns = m_columns.Page();
    m_firstRow = ClampPosition(m_firstRow, steps, m_visibleRows);
    // Before the window exists only the counts are kept; the children are placed at the next
    // layout.
    if (!IsWindow()) return;
    const int right = width - (m_rowBar ? barWidth : 0);
    const int bottom = height - (m_columnBar ? barHeight : 0);
    // The bar runs below what scrolls.
    const int barLeft = m_columns.HeldWidth();
    PlaceButton(m);
    m_columnBarWnd.MoveWindow(barLeft, bottom, std::max(0, right - barLeft), barHeight, TRUE);
    m_columnBarWnd.ShowWindow(m_columnBar ? SW_SHOW : SW_HIDE);
    m_rowBarWnd.MoveWindow(right, 0, barWidth, bottom, TRUE);
    m_rowBarWnd.ShowWindow(m_rowBar ? SW_SHOW : SW_HIDE);
    m_corner.MoveWindow(right, bottom, barWidth, barHeight, TRUE);
    m_corner.ShowWindow(m_rowBar && m_columnBar ? SW_SHOW : SW_HIDE);
    // The left corner fills the space under the held lead parts beside the column bar; when the
    // leads scroll HeldWidth is 0 and it stays hidden.
    m_leftCorner.MoveWindow(0, bottom, barLeft, barHeight, TRUE);
    m_leftCorner.ShowWindow(m_columnBar && barLeft > 0 ? SW_SHOW : SW_HIDE);
    UpdateBars();
}

void CShowTotalPoint::PlaceButton(const SMeasures& m) {
    // The button heads the labels and goes with them.
    m_button.MoveWindow(m_columns.Start(0) + m.charWidth / 2, 0, kButtonChars * m.charWidth,
                        3 * m.charHeight / 2, TRUE);
    // The button is hidden whenever the labels are scrolled away or not shown whole.
    m_button.ShowWindow(m_columns.Shows(0) ? SW_SHOW : SW_HIDE);
}

void CShowTotalPoint::UpdateBars() {
    // Range 0..count - 1, page and position are set in one call; a bar not yet created is skipped.
    auto set = [](CScrollBar& bar, int count, int page, int position) {
        if (!bar.IsWindow()) return;
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        info.nMax = std::max(0, count - 1);
        info.nPage = static_cast<UINT>(page);
        info.nPos = position;
        bar.SetScrollInfo(&info, TRUE);
    };
    set(m_columnBarWnd, m_columns.Positions(), m_visibleColumns, m_columns.First());
    set(m_rowBarWnd, StepCount(), m_visibleRows, m_firstRow);
}

void CShowTotalPoint::SetFirstColumn(int64_t column) {
    // Nothing is redrawn when the column stays; otherwise the button follows the labels, which may
    // have moved.
    if (!m_columns.SetFirst(column)) return;
    UpdateBars();
    if (!IsWindow()) return;
    PlaceButton(Measures());
    Invalidate(TRUE);
}

void CShowTotalPoint::SetFirstRow(int64_t row) {
    const int clamped = ClampPosition(row, StepCount(), m_visibleRows);
    if (clamped == m_firstRow) return;
    m_firstRow = clamped;
    UpdateBars();
    if (IsWindow()) Invalidate(TRUE);
}

void CShowTotalPoint::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    Layout(cx, cy);
}

void CShowTotalPoint::OnHScroll(UINT code, UINT pos, CWnd* scrollBar) {
    (void)scrollBar;
    const int first = m_columns.First();
    // The sum is taken in 64 bits, so a large step cannot overflow before SetFirstColumn clamps
    // it.
    SetFirstColumn(int64_t{first} + RowScrollDelta(code, pos, first, m_visibleColumns));
}

void CShowTotalPoint::OnVScroll(UINT code, UINT pos, CWnd* scrollBar) {
    (void)scrollBar;
    SetFirstRow(int64_t{m_firstRow} + RowScrollDelta(code, pos, m_firstRow, m_visibleRows));
}

BOOL CShowTotalPoint::OnMouseWheel(UINT flags, short delta, CPoint point) {
    (void)flags;
    (void)point;
    // Each WHEEL_DELTA turned moves one row, a forward turn upward; a smaller turn moves nothing
    // as the division gives 0. The wheel is taken even without a row bar.
    if (m_rowBar) SetFirstRow(int64_t{m_firstRow} - delta / WHEEL_DELTA);
    return TRUE;
}

void CShowTotalPoint::OnLButtonDown(UINT flags, CPoint point) {
    CArboApp* app = CArboApp::Get();
    // A click asks the view to give the table the keyboard, where OnKeyDown turns the scroll keys
    // into bar messages.
    if (app && app->GetView()) app->GetView()->GiveKeyboard(*this);
    CWnd::OnLButtonDown(flags, point);
}

void CShowTotalPoint::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (const SScrollKey* scroll = FindScrollKey(key)) {
        // Each scroll key becomes its bar's message to this window, so keys and bars take one
        // path.
        SendMessage(scroll->bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, scroll->code, 0);
        return;
    }
    CWnd::OnKeyDown(key, repeat, flags);
}

int CShowTotalPoint::HitTest(CPoint point) const {
    const SMeasures m = Measures();
    // Only the head rows above the last hit a company; a point below them or in no shown column
    // gives -1.
    const int headRows = kHeadRows - 1;
    if (point.y < 0 || point.y >= headRows * m.rowHeight) return -1;
    for (int c : ShownColumns()) {
        const int x = ColumnX(c);
        if (point.x >= x && point.x < x + m.columnWidth) return c;
    }
    return -1;
}

// ---------------------------------------------------------------- painting

void CShowTotalPoint::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    DrawTable(dc, client.Width(), client.Height());
}

void CShowTotalPoint::DrawTable(CDC& dc, int width, int height) {
    dc.FillSolidRect(0, 0, width, height, GetSysColor(COLOR_BTNFACE));
    CArboApp* app = CArboApp::Get();
    if (!app || !m_doc) return;
    CPalette* palette = app->GetPalette();
    CPalette* oldPalette = palette ? dc.SelectPalette(palette, FALSE) : nullptr;
    if (palette) dc.RealizePalette();
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    const SMeasures m = Measures();
    // Head, labels, strip and cells are drawn in that order, each leaving out what is not shown
    // whole.
    DrawHead(dc, m);
    DrawStepLabels(dc, m, height);
    if (m_rankingShown) DrawStrip(dc, m, height);
    DrawCells(dc, m, height);
    if (oldPalette) dc.SelectPalette(oldPalette, FALSE);
}

void CShowTotalPoint::DrawHead(CDC& dc, const SMeasures& m) {
    CArboApp* app = CArboApp::Get();
    const int labels = m_columns.Start(0);
    if (m_columns.Shows(0)) {
        const char* texts[] = {"Company Name", "Rank", "Total Points", "Times Finished #1"};
        // The fourth title, like the fourth cell, is drawn in font 1, the others in font 2.
        for (int row = 0; row < 4; ++row) {
            const CRect rect(labels, row * m.rowHeight, labels + m.labelWidth - m.charWidth,
                             (row + 1) * m.rowHeight);
            Text(dc, app->GetFont(row == 3 ? 1 : 2), texts[row], rect, 2);
        }
    }
    for (int c : ShownColumns()) {
        const int x = ColumnX(c);
        const CEnterprise* company = m_doc->GetCompany(c);
        const int right = x + m.columnWidth - m.charWidth;
        // The mark stands before the right-aligned name.
        CFont* old = dc.SelectObject(app->GetFont(1));
        // The name is measured in font 1, the font it is drawn in, to decide whether mark and name
        // fit.
        const int nameWidth = dc.GetTextExtent(company->GetName()).cx;
        dc.SelectObject(old);
        // A name too long for its column keeps its start.
        const bool fits = nameWidth + m.markWidth <= right - x;
        const int markX = fits ? right - nameWidth - m.markWidth : x;
        app->DrawMark(dc, company->Record().GetColor(), CPoint(markX, 0), FALSE);
        Text(dc, app->GetFont(1), company->GetName(),
             CRect(markX + m.markWidth, 0, right, m.rowHeight), fits ? 2 : 0);
        const int places = company->GetFirstCount();
        const std::string cells[] = {
            FormatText("%d", company->GetRank() + 1), FormatText("%d", m_doc->GetTotal(c)),
            FormatText("%d", places) + (places < 2 ? " time" : " times")};
        for (int row = 1; row < 4; ++row) {
            const CRect rect(x, row * m.rowHeight, right, (row + 1) * m.rowHeight);
            Text(dc, app->GetFont(row == 3 ? 1 : 2), cells[row - 1], rect, 2);
        }
    }
}

void CShowTotalPoint::DrawStepLabels(CDC& dc, const SMeasures& m, int height) {
    CArboApp* app = CArboApp::Get();
    const int x = m_columns.Start(0);
    if (!m_columns.Shows(0)) return;
    // The text starts after the item mark and a character's gap; the column's title fills the head
    // from its fifth row down.
    const int textLeft = x + m.markWidth + m.charWidth;
    Text(dc, app->GetFont(2), "Judgment item",
         CRect(textLeft, 4 * m.rowHeight, x + m.labelWidth, m.Head()), 0);
    for (int r = 0; r < m_visibleRows; ++r) {
        const int step = m_firstRow + r;
        const int y = m.Head() + r * m.rowHeight;
        if (step >= StepCount() || y >= height) break;
        if (StartsItem(step)) {
            const CRect markRect(x, y, x + m.markWidth, y + m.rowHeight);
            app->DrawMark(dc, -1, markRect.CenterPoint(), TRUE);
            const int item =
                CJudgeTextFrameWnd::ItemFromPage(std::min(step, int{CEnterprise::kAreaPage}));
            Text(dc, app->GetFont(1), FormatText("%d", item + 1), markRect, 1);
        }
        Text(dc, app->GetFont(2), TotalTableStepLabel(*m_doc, step),
             CRect(textLeft, y, x + m.labelWidth, y + m.rowHeight), 0);
    }
}

void CShowTotalPoint::DrawStrip(CDC& dc, const SMeasures& m, int height) {
    CArboApp* app = CArboApp::Get();
    const int left = m_columns.Start(1);
    if (!m_columns.Shows(1)) return;
    for (int r = 0; r < m_visibleRows; ++r) {
        const int step = m_firstRow + r;
        const int y = m.Head() + r * m.rowHeight;
        if (step >= static_cast<int>(m_orders.size()) || y >= height) break;
        // Marks run left to right in rank order, one mark wide each, with the place counted from 1
        // written on them; a place of 0 shows where the rank history ends.
        int x = left;
        for (int c : StripCompanies(step)) {
            const CEnterprise* company = m_doc->GetCompany(c);
            app->DrawMark(dc, company->Record().GetColor(), CPoint(x, y), FALSE);
            const std::vector<int>& ranks = company->RankHistory();
            const int place = static_cast<size_t>(step) < ranks.size()
                                  ? ranks[static_cast<size_t>(step)] + 1
                                  : 0;
            Text(dc, app->GetFont(1), FormatText("%d", place),
                 CRect(x, y, x + m.markWidth, y + m.rowHeight), 1);
            x += m.markWidth;
        }
    }
}

void CShowTotalPoint::DrawCells(CDC& dc, const SMeasures& m, int height) {
    CArboApp* app = CArboApp::Get();
    for (int c : ShownColumns()) {
        const int x = ColumnX(c);
        const CEnterprise* company = m_doc->GetCompany(c);
        const int right = x + m.columnWidth - m.charWidth;
        for (int r = 0; r < m_visibleRows; ++r) {
            const size_t step = static_cast<size_t>(m_firstRow + r);
            const int y = m.Head() + r * m.rowHeight;
            // A column stops at the end of the shorter of its two histories or at the window's
            // bottom.
            if (step >= company->PointsHistory().size() || step >= company->RankHistory().size() ||
                y >= height) {
                break;
            }
            const std::string cell =
                CellText(company->PointsHistory()[step], company->RankHistory()[step]);
            Text(dc, app->GetFont(2), cell, CRect(x, y, right, y + m.rowHeight), 2);
        }
    }
}

}  // namespace judge
