/*
 * Paints the judgment window's text pages: a list of judgment items, a table and faces of the top
 * directors, a league card per company, and a chart per company of yearly ranks. m_mode picks
 * which page Draw paints and how LayoutScrolling sets the bars. Relayout, called from OnSize,
 * resets the scroll positions and lays out again. The card and chart pages scroll by whole rows
 * through m_firstRow. The director page scrolls both ways through m_directorColumns and
 * m_directorRows, whose block starts the drawing reads. All sizes come from the application's
 * fonts and mark size, and most of them fall to 0 when CArboApp::Get returns null.
 */
#include "judge/JudgeTextFrameWnd.h"

#include <algorithm>

#include "judge/ArboApp.h"
#include "judge/ArboDoc.h"
#include "judge/RowScroll.h"
#include "model/ColorTable.h"
#include "model/DrawingHelpers.h"
#include "model/Formatting.h"
#include "platform/core/TextFormat.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/Pen.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"

namespace judge {

namespace {

// One entry stands for the championships of all three leagues and one for their attendance,
// matching how ItemFromPage folds the league pages.
const char* const kFrameItemNames[CJudgeTextFrameWnd::kItemCount] = {
    "Funds",
    "Debt",
    "Employees",
    "Employee Average Loyalty",
    "Advanced Area",
    "Property",
    "Estimated Stock Value",
    "Strike Occurrences",
    "Total Popularity",
    "Director Ability",
    "Times Champion",
    "Attendance",
    "Top Annual Proceeds",
    "Top Annual Profits",
    "Area Contribution Level",
};

// A league card is at least 26 characters and its frame wide; its raised
// edge stands 2 pixels inside it and its lines 4 pixels inside the edge.
constexpr int kCardChars = 26;
constexpr int kCardFrame = 8;
constexpr int kCardEdge = 2;
constexpr int kCardInset = 4;
// The kinds of the league pages: championships and attendance.
constexpr int kChampionships = 1;
constexpr int kAttendance = 2;
// A yearly chart's name stands 4 pixels inside its box, in 26 characters or
// what the longest name needs.
constexpr int kYearNameChars = 26;
constexpr int kYearNameInset = 4;
// A line's highlight copy stands a pixel right of it.
constexpr int kHighlight = 1;

// Text left-aligned (align 0) or centred (1) in a cell, in the font given.
void CellText(CDC& dc, CFont* font, const std::string& text, const CRect& cell, int align) {
    // The DC's previous font is selected back, so callers find the DC as they left it.
    CFont* old = dc.SelectObject(font);
    DrawTextInRect(dc, text.c_str(), cell, align, FALSE, 0, -1);
    dc.SelectObject(old);
}

}  // namespace

int CJudgeTextFrameWnd::ItemFromPage(int page) {
    // Pages 0-9 map to items 0-9. Championship pages 10-12 share item 10, attendance pages 13-15
    // share item 11, and pages 16-18 map to items 12-14 (page 17 gives 13). Any other page gives
    // -1.
    if (page >= 0 && page <= 9) return page;
    if (page >= 10 && page <= 12) return 10;
    if (page >= 13 && page <= 15) return 11;
    if (page >= 16 && page <= 18) return page - 4;
    return -1;
}

const char* CJudgeTextFrameWnd::ItemName(int item) {
    return item >= 0 && item < kItemCount ? kFrameItemNames[item] : "";
}

CJudgeTextFrameWnd::SListLayout CJudgeTextFrameWnd::ListLayout(int width, int height, int w2,
                                                              int h2, int markHeight) {
    // The row height is at least 1 so the division cannot fail. One row is kept for the header, so
    // height 200 with rows 20 high gives 9 items a column, and 15 items then need 2 columns if the
    // width allows. There is always at least one column, and the grid is centred in both
    // directions.
    SListLayout layout{};
    layout.rowHeight = std::max({h2, markHeight, 1});
    layout.rowsPerColumn = std::clamp(height / layout.rowHeight - 1, 1, kItemCount);
    const int columnWidth = std::max(1, kItemColumnChars * w2);
    const int needed = (kItemCount + layout.rowsPerColumn - 1) / layout.rowsPerColumn;
    layout.columns = std::max(1, std::min(needed, width / columnWidth));
    layout.left = std::max(0, (width - layout.columns * columnWidth) / 2);
    layout.top = std::max(0, (height - (layout.rowsPerColumn + 1) * layout.rowHeight) / 2);
    return layout;
}

void CJudgeTextFrameWnd::SetLeaguePage(int league, int kind) {
    // The league is kept to 0..2. The kind is stored as given and chooses the last line of
    // LeagueCardLines.
    m_league = std::clamp(league, 0, 2);
    m_leagueKind = kind;
}

void CJudgeTextFrameWnd::SetYearsKind(int measure, int years) {
    // Any nonzero measure becomes 1. Years below 0 become 0, which DrawYearCharts reads as every
    // recorded year.
    m_yearsMeasure = measure != 0 ? 1 : 0;
    m_years = std::max(0, years);
}

void CJudgeTextFrameWnd::Relayout(int width, int height) {
    // Scroll positions return to the start before the bars are laid out again. Showing or hiding a
    // scroll bar resizes the client area and sends a new size message. m_inLayout stops that
    // nested call from laying out again inside the first one, though it still invalidates.
    m_firstRow = 0;
    m_directorColumns.SetFirst(0);
    m_directorRows.SetFirst(0);
    if (!IsWindow()) return;
    if (!m_inLayout) {
        m_inLayout = true;
        LayoutScrolling(width, height);
        m_inLayout = false;
    }
    Invalidate(TRUE);
}

int CJudgeTextFrameWnd::LeagueCardWidth() const {
    // The text width is the widest of the company-name width and every card line over all
    // companies, leagues and both kinds, plus a pixel for the highlight copy. Edge and inset are
    // added on both sides, and the card is never narrower than 26 characters plus the frame.
    // Without a document or a memory DC only the name width counts, and without an application the
    // width is 0.
    CArboApp* app = CArboApp::Get();
    if (!app) return 0;
    int text = app->GetCompanyNameWidth(FALSE);
    CDC dc;
    if (m_doc && dc.CreateCompatibleDC(nullptr)) {
        // Every league page's cards are as wide, whatever team a company
        // shows on which of them.
        CFont* old = dc.SelectObject(app->GetFont(1));
        for (int c = 0; c < m_doc->GetCompanyCount(); ++c)
            for (int league = 0; league < ::CMapDoc::kLeagueCount; ++league)
                for (int kind : {kChampionships, kAttendance})
                    for (const std::string& line : LeagueCardLines(c, league, kind))
                        text = std::max<int>(text, dc.GetTextExtent(line).cx + kHighlight);
        dc.SelectObject(old);
    }
    return std::max(kCardChars * app->GetCharSize().cx + kCardFrame,
                    text + 2 * (kCardEdge + kCardInset));
}

CRect CJudgeTextFrameWnd::LeagueCardText(int company, int width) const {
    return LeagueCardText(company, width, LeagueCardWidth());
}

CRect CJudgeTextFrameWnd::LeagueCardText(int company, int width, int cardWidth) const {
    CArboApp* app = CArboApp::Get();
    cardWidth = std::max(1, cardWidth);
    // Cards flow left to right, perRow to a row. With 2 cards a row, company 3 sits in row 1,
    // column 1: x is one card width, and y is (1 - m_firstRow) card heights. The text rectangle is
    // five lines high, for the name and four card lines, inside edge and inset.
    const int perRow = std::max(1, width / cardWidth);
    const int x = (company % perRow) * cardWidth;
    const int y = (company / perRow - m_firstRow) * LeagueCardHeight();
    const int lines = app ? std::max(app->GetCharSize().cy, app->GetMarkSize().cy) * 5 : 0;
    const int inset = kCardEdge + kCardInset;
    return CRect(x + inset, y + inset, x + cardWidth - inset, y + inset + lines);
}

std::vector<std::string> CJudgeTextFrameWnd::LeagueCardLines(int company, int league,
                                                             int kind) const {
    // The result is empty for a missing company or a league out of range, and just "None" when the
    // company has no valid team in that league. Otherwise it holds the team's name, win% and
    // popularity, home area, and then attendance or titles by kind.
    const CEnterprise* c = m_doc ? m_doc->GetCompany(company) : nullptr;
    if (!c || league < 0 || league >= ::CMapDoc::kLeagueCount) return {};
    const int team = c->Record().GetLeagueTeam(league);
    const CLeague& teams = m_doc->GetMap().Map().GetLeague(league);
    if (team < 0 || team >= teams.GetTeamCount()) return {"None"};
    const CProTeam& pro = teams.GetTeam(team);
    std::vector<std::string> lines = {
        pro.GetName(),
        FormatText("Win%% %d/Popularity %d", pro.GetWinPower(), pro.GetPopularity()),
        FormatText("Home field %s", m_doc->GetAreaName(pro.GetHomeArea()).c_str()),
    };
    if (kind == kAttendance) {
        // Attendance is multiplied by 1000 in 64 bits, so the product cannot overflow an int.
        const int64_t attendance = int64_t{c->Record().GetAttendance(league)} * 1000;
        lines.push_back("Attendance " + FormatWithCommas(attendance));
    } else {
        const int titles = c->Record().GetChampionships(league);
        lines.push_back(titles == 0   ? std::string("None")
                        : titles == 1 ? std::string("champion once")
                                      : FormatText("champion %d times", titles));
    }
    return lines;
}

CRect CJudgeTextFrameWnd::YearNameBox(int company) const {
    return YearNameBox(company, YearNameRight());
}

int CJudgeTextFrameWnd::YearNameRight() {
    // The name box's right edge is 26 characters, or the inset plus the widest company name when
    // that is wider. It is 0 without an application.
    CArboApp* app = CArboApp::Get();
    if (!app) return 0;
    return std::max(kYearNameChars * app->GetCharSize().cx,
                    kYearNameInset + app->GetCompanyNameWidth(FALSE));
}

CRect CJudgeTextFrameWnd::YearNameBox(int company, int right) const {
    // Each company's box is YearBoxHeight tall and shifted up by m_firstRow boxes. The name stands
    // 4 pixels inside its top and bottom.
    const int boxHeight = YearBoxHeight();
    const int top = (company - m_firstRow) * boxHeight;
    return CRect(kYearNameInset, top + 4, right, top + boxHeight - 4);
}

int CJudgeTextFrameWnd::LeagueCardHeight() {
    CArboApp* app = CArboApp::Get();
    // Five lines, each as tall as the taller of a character and a mark, plus 8 pixels. The height
    // is 0 without an application, which leaves no rows to scroll.
    return app ? 5 * std::max(app->GetCharSize().cy, app->GetMarkSize().cy) + 8 : 0;
}

int CJudgeTextFrameWnd::YearBoxHeight() {
    CArboApp* app = CArboApp::Get();
    // Three character lines plus 8 pixels; DrawYearCharts keeps one character line of it for the
    // year names.
    return app ? 3 * app->GetCharSize().cy + 8 : 0;
}

int CJudgeTextFrameWnd::ContentRows(int width) const {
    const int companies = m_doc ? m_doc->GetCompanyCount() : 0;
    // Mode 4 counts rows of cards, rounded up, so 7 companies at 3 a row give 3 rows. Mode 5 has
    // one row per company, and other modes have no rows to scroll.
    if (m_mode == 4) {
        const int perRow = std::max(1, width / std::max(1, LeagueCardWidth()));
        return (companies + perRow - 1) / perRow;
    }
    return m_mode == 5 ? companies : 0;
}

int CJudgeTextFrameWnd::RowHeight() const {
    if (m_mode == 4) return LeagueCardHeight();
    return m_mode == 5 ? YearBoxHeight() : 0;
}

void CJudgeTextFrameWnd::ShowBars(bool horizontal, bool vertical) {
    // ShowScrollBar is called only on a change, since each call can resize the client and start
    // another layout.
    if (horizontal != m_columnBarShown) {
        m_columnBarShown = horizontal;
        ShowScrollBar(SB_HORZ, horizontal ? TRUE : FALSE);
    }
    if (vertical != m_barShown) {
        m_barShown = vertical;
        ShowScrollBar(SB_VERT, vertical ? TRUE : FALSE);
    }
}

void CJudgeTextFrameWnd::SetBar(CWnd& wnd, int bar, const CPartScroll& scroll) {
    SCROLLINFO info;
    // Range, page and position are set together. A scroll with no positions still gets a range of
    // 0..0.
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = std::max(0, scroll.Positions() - 1);
    info.nPage = static_cast<UINT>(scroll.Page());
    info.nPos = scroll.First();
    wnd.SetScrollInfo(bar, &info, TRUE);
}

void CJudgeTextFrameWnd::LayoutScrolling(int width, int height) {
    if (m_mode == 3) {
        LayoutDirectors(width, height);
        return;
    }
    // Only the director table scrolls sideways.
    if (m_columnBarShown) {
        ShowBars(false, m_barShown);
        CRect client;
        GetClientRect(&client);
        height = client.Height();
    }
    const int rowHeight = RowHeight();
    // Whether a bar is needed is judged on the width without one; a bar
    // takes its width from the client, which may leave fewer cards a row.
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    // A bar already shown is missing from the width given, so its width is added back to judge the
    // content on the full width.
    const int fullWidth = width + (m_barShown ? barWidth : 0);
    m_visibleRows = rowHeight > 0 ? height / rowHeight : 0;
    m_rows = ContentRows(fullWidth);
    // A vertical bar appears only when the rows overflow and at least two rows fit.
    const bool needed = m_rows > m_visibleRows && m_visibleRows > 1;
    if (needed) m_rows = ContentRows(fullWidth - barWidth);
    ShowBars(false, needed);
    if (!m_barShown) return;
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // Range and page are counted in rows, so the bar's position is m_firstRow itself.
    info.nMax = m_rows - 1;
    info.nPage = static_cast<UINT>(m_visibleRows);
    info.nPos = m_firstRow;
    SetScrollInfo(SB_VERT, &info, TRUE);
}

void CJudgeTextFrameWnd::ScrollRows(int delta) {
    if (!m_barShown) return;
    // Keeps m_firstRow within 0 and rows minus visible rows. With 10 rows, 4 visible and the first
    // at row 3, a delta of +8 stops at 6. When the clamp leaves the row unchanged, nothing is
    // redrawn.
    const int last = std::max(0, m_rows - m_visibleRows);
    const int first = std::clamp(m_firstRow + delta, 0, last);
    if (first == m_firstRow) return;
    m_firstRow = first;
    SetScrollPos(SB_VERT, m_firstRow, TRUE);
    Invalidate(TRUE);
}

void CJudgeTextFrameWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    Relayout(cx, cy);
}

void CJudgeTextFrameWnd::ScrollDirectors(CPartScroll& scroll, int bar, int delta) {
    // SetFirst gets a 64-bit sum, so a large delta cannot overflow int. When it returns false, the
    // bar and the window are left alone.
    if (!scroll.SetFirst(int64_t{scroll.First()} + delta)) return;
    SetScrollPos(bar, scroll.First(), TRUE);
    Invalidate(TRUE);
}

void CJudgeTextFrameWnd::OnVScroll(UINT code, UINT pos, CWnd* scrollBar) {
    (void)scrollBar;
    if (m_mode == 3) {
        ScrollDirectors(m_directorRows, SB_VERT,
                        RowScrollDelta(code, pos, m_directorRows.First(), m_directorRows.Page()));
        return;
    }
    ScrollRows(RowScrollDelta(code, pos, m_firstRow, m_visibleRows));
}

void CJudgeTextFrameWnd::OnHScroll(UINT code, UINT pos, CWnd* scrollBar) {
    (void)scrollBar;
    if (m_mode != 3) return;
    ScrollDirectors(m_directorColumns, SB_HORZ,
                    RowScrollDelta(code, pos, m_directorColumns.First(), m_directorColumns.Page()));
}

BOOL CJudgeTextFrameWnd::OnMouseWheel(UINT flags, short delta, CPoint point) {
    (void)flags;
    (void)point;
    if (m_mode == 3) {
        // One notch of WHEEL_DELTA scrolls one row, with a positive delta scrolling up. Smaller
        // deltas divide to 0 and do nothing. On every page the wheel acts only while the vertical
        // bar shows.
        if (m_barShown) ScrollDirectors(m_directorRows, SB_VERT, -delta / WHEEL_DELTA);
        return TRUE;
    }
    ScrollRows(-delta / WHEEL_DELTA);
    return TRUE;
}

void CJudgeTextFrameWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    Draw(dc, client.Width(), client.Height());
}

void CJudgeTextFrameWnd::Draw(CDC& dc, int width, int height) {
    CArboApp* app = CArboApp::Get();
    // The background is filled before the null checks, so a window without an application or
    // document still shows the face colour. The palette is selected and realized for drawing and
    // put back afterwards. Modes other than 2 to 5 draw nothing more.
    dc.FillSolidRect(0, 0, width, height, GetSysColor(COLOR_BTNFACE));
    if (!app || !m_doc) return;
    CPalette* palette = app->GetPalette();
    CPalette* oldPalette = palette ? dc.SelectPalette(palette, FALSE) : nullptr;
    if (palette) dc.RealizePalette();
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    switch (m_mode) {
        case 2:
            DrawItemList(dc, width, height);
            break;
        case 3:
            DrawDirectors(dc, width);
            break;
        case 4:
            DrawLeagueCards(dc, width, height);
            break;
        case 5:
            DrawYearCharts(dc, width, height);
            break;
        default:
            break;
    }
    if (oldPalette) dc.SelectPalette(oldPalette, FALSE);
}

void CJudgeTextFrameWnd::DrawItemList(CDC& dc, int width, int height) {
    // A negative m_item draws nothing. Each number sits on a mark drawn with -1 for the chosen
    // item and -2 for the others.
    if (m_item < 0) return;
    CArboApp* app = CArboApp::Get();
    const CSize font2 = app->GetFonts().GetSize(2);
    const SListLayout layout =
        ListLayout(width, height, font2.cx, font2.cy, app->GetMarkSize().cy);
    const int r = layout.rowHeight;
    const int w2 = font2.cx;
    CFont* font = app->GetFont(1);
    for (int column = 0; column < layout.columns; ++column) {
        const int x = layout.left + column * kItemColumnChars * w2;
        CellText(dc, font, "No.", CRect(x, layout.top, x + 4 * w2, layout.top + r), 1);
        CellText(dc, font, "Judgment Item",
                 CRect(x + 4 * w2, layout.top, x + kItemColumnChars * w2, layout.top + r), 0);
        for (int row = 0; row < layout.rowsPerColumn; ++row) {
            const int item = column * layout.rowsPerColumn + row;
            if (item >= kItemCount) break;
            const int y = layout.top + (row + 1) * r;
            const CRect number(x, y, x + 4 * w2, y + r);
            app->DrawMark(dc, item == m_item ? -1 : -2, number.CenterPoint(), TRUE);
            CellText(dc, font, FormatText("%d", item + 1), number, 1);
            CellText(dc, font, kFrameItemNames[item],
                     CRect(x + 4 * w2, y, x + kItemColumnChars * w2, y + r), 0);
        }
    }
}

// The width is never narrower than 13 average widths. With w2 of 8, an indent of 7 and a 120-pixel
// name, it is 7 + 120 + 8 = 135.
int CJudgeTextFrameWnd::DirectorNameWidth(int w2, int indent, int widestName) {
    // A gap of one average width before the next column.
    return std::max(13 * w2, indent + widestName + w2);
}

int CJudgeTextFrameWnd::DirectorLineHeight() {
    CArboApp* app = CArboApp::Get();
    // The taller of a character and a mark, plus 2 pixels.
    return app ? std::max(app->GetCharSize().cy, app->GetMarkSize().cy) + 2 : 0;
}

std::vector<CJudgeTextFrameWnd::SDirectorColumn> CJudgeTextFrameWnd::DirectorColumns() const {
    CArboApp* app = CArboApp::Get();
    const CSize ch = app->GetCharSize();
    const int w2 = app->GetFonts().GetSize(2).cx;
    // Every listed director's name, the ones still to be revealed too, so
    // that the table keeps its columns while they come.
    int widestName = 0;
    CDC dc;
    if (dc.CreateCompatibleDC(nullptr)) {
        CFont* old = dc.SelectObject(app->GetFont(2));
        for (int person : m_doc->GetTopDirectors()) {
            const std::string& name = m_doc->GetPerson(person)->Record().GetName();
            widestName = std::max(widestName, static_cast<int>(dc.GetTextExtent(name).cx));
        }
        dc.SelectObject(old);
    }
    // Rank and Name lead. Name, Average and Point are measured in the bold font they are drawn in;
    // Rank and the abilities use the normal character width.
    return {
        {"Rank", 6 * ch.cx, false},
        {"Name", DirectorNameWidth(w2, ch.cx, widestName), true},
        {"Directing", 10 * ch.cx, false},  {"Analysis", 9 * ch.cx, false},
        {"Negotiation", 12 * ch.cx, false}, {"Advertising", 12 * ch.cx, false},
        {"Construction", 13 * ch.cx, false}, {"Average", 9 * w2, true},
        {"Point", 5 * w2, true},
    };
}

int CJudgeTextFrameWnd::FacesPerRow(int width) const {
    CArboApp* app = CArboApp::Get();
    // A face slot is 21 characters wide, and a row always holds at least one face.
    return std::max(1, width / std::max(1, 21 * app->GetCharSize().cx));
}

std::vector<int> CJudgeTextFrameWnd::DirectorBlocks(int width) const {
    CArboApp* app = CArboApp::Get();
    const int ch = app->GetCharSize().cy;
    const int lineHeight = DirectorLineHeight();
    const int listed = static_cast<int>(m_doc->GetTopDirectors().size());
    // The head and the rows, then a line's gap before the faces.
    std::vector<int> blocks = {2 + (listed + 1) * lineHeight + ch};
    const int perRow = FacesPerRow(width);
    for (int row = 0; row < (listed + perRow - 1) / perRow; ++row)
        blocks.push_back(12 * ch + lineHeight);
    return blocks;
}

void CJudgeTextFrameWnd::LayoutDirectors(int width, int height) {
    if (!CArboApp::Get() || !m_doc) return;
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    // The room with no bar; each bar that is needed takes its share.
    const int fullWidth = width + (m_barShown ? barWidth : 0);
    const int fullHeight = height + (m_columnBarShown ? barHeight : 0);
    std::vector<int> lead, parts;
    // The first two column widths go to Set as the lead and the others as the parts.
    for (const SDirectorColumn& c : DirectorColumns())
        (lead.size() < 2 ? lead : parts).push_back(c.width);
    bool horizontal = false, vertical = false;
    // A bar only ever takes room, so the needs settle within three rounds.
    for (int round = 0; round < 3; ++round) {
        // Each round sets both scrolls on the room left by the bars the last round needed. A
        // horizontal bar can make the rows need a vertical one, which narrows the columns in turn.
        const int w = fullWidth - (vertical ? barWidth : 0);
        m_directorColumns.Set(lead, parts, w);
        m_directorRows.Set({}, DirectorBlocks(w), fullHeight - (horizontal ? barHeight : 0));
        const bool settled =
            horizontal == m_directorColumns.IsNeeded() && vertical == m_directorRows.IsNeeded();
        horizontal = m_directorColumns.IsNeeded();
        vertical = m_directorRows.IsNeeded();
        if (settled) break;
    }
    // Ranges are set only for bars that are needed; a hidden bar keeps its last range.
    ShowBars(horizontal, vertical);
    if (horizontal) SetBar(*this, SB_HORZ, m_directorColumns);
    if (vertical) SetBar(*this, SB_VERT, m_directorRows);
}

void CJudgeTextFrameWnd::DrawDirectors(CDC& dc, int width) {
    const std::vector<SDirectorColumn> columns = DirectorColumns();
    int tableWidth = 0;
    for (const SDirectorColumn& c : columns) tableWidth += c.width;
    // A table that fits stands at a third of the free width; one that
    // scrolls starts at the left edge.
    const int left = m_directorColumns.IsNeeded() ? 0 : std::max(0, (width - tableWidth) / 3);
    // The table is block 0 and is drawn only while that block is in view. The faces are drawn
    // block by block.
    if (m_directorRows.Shows(0)) DrawDirectorTable(dc, columns, left, m_directorRows.Start(0));
    DrawDirectorFaces(dc, width);
}

void CJudgeTextFrameWnd::DrawDirectorTable(CDC& dc, const std::vector<SDirectorColumn>& columns,
                                           int left, int top) {
    CArboApp* app = CArboApp::Get();
    const CSize ch = app->GetCharSize();
    const int lineHeight = DirectorLineHeight();
    const std::vector<int>& listed = m_doc->GetTopDirectors();
    // Places come from GetJudgeAbility(-1, false) of every listed director, so ties share a place
    // even among those not yet shown. Only the first m_directors rows are drawn.
    const int rows = std::min(m_directors, static_cast<int>(listed.size()));
    std::vector<int> scores;
    for (int person : listed)
        scores.push_back(m_doc->GetPerson(person)->GetJudgeAbility(-1, false));
    const std::vector<int> places = CArboDoc::SharedPlaces(scores);
    auto shown = [&](size_t c) { return m_directorColumns.Shows(static_cast<int>(c)); };
    auto cellLeft = [&](size_t c) { return left + m_directorColumns.Start(static_cast<int>(c)); };
    for (size_t c = 0; c < columns.size(); ++c) {
        if (!shown(c)) continue;
        const int x = cellLeft(c);
        CellText(dc, app->GetFont(columns[c].bold ? 2 : 1), columns[c].title,
                 CRect(x, top + 2, x + columns[c].width, top + 2 + lineHeight), 1);
    }
    for (int k = 0; k < rows; ++k) {
        CPersonData* person = m_doc->GetPerson(listed[static_cast<size_t>(k)]);
        const int y = top + 2 + (k + 1) * lineHeight;
        const CEnterprise* employer = m_doc->GetCompany(person->GetEmployerIndex(*m_doc));
        int sum = 0;
        std::vector<std::string> cells;
        cells.push_back(FormatText("%d", places[static_cast<size_t>(k)] + 1));
        cells.push_back(person->Record().GetName());
        for (int a = 0; a < CPersonData::kAbilities; ++a) {
            const int ability = person->GetJudgeAbility(a, false);
            sum += ability * 10;
            // Abilities show with one decimal, so 57 gives " 5.7".
            cells.push_back(FormatText("%2d.%d", ability * 10 / 100, ability * 10 / 10 % 10));
        }
        // The average over five abilities is shown to two places. Abilities summing to 280 make
        // sum 2800, which shows as " 5.60".
        cells.push_back(FormatText("%2d.%02d", sum / 500, sum / 5 - sum / 500 * 100));
        cells.push_back(FormatText("%d", CArboDoc::DirectorPoints(places[static_cast<size_t>(k)])));
        // Cells match columns by index, and a column scrolled out of view is skipped. The rank and
        // name cells are left-aligned; the others are centred.
        for (size_t c = 0; c < cells.size(); ++c) {
            if (!shown(c)) continue;
            const int x = cellLeft(c);
            CRect cell(x, y, x + columns[c].width, y + lineHeight);
            if (c == 0) {
                // The employer's mark leads the rank.
                if (employer) {
                    app->DrawMark(dc, employer->Record().GetColor(),
                                  CPoint(cell.left + ch.cx, cell.top + 1), FALSE);
                }
                cell.left += ch.cx + app->GetMarkSize().cx + 2;
            } else if (c == 1) {
                cell.left += ch.cx;
            }
            CellText(dc, app->GetFont(columns[c].bold ? 2 : 1), cells[c], cell, c <= 1 ? 0 : 1);
        }
    }
}

void CJudgeTextFrameWnd::DrawDirectorFaces(CDC& dc, int width) {
    CArboApp* app = CArboApp::Get();
    const CSize ch = app->GetCharSize();
    const int lineHeight = DirectorLineHeight();
    const std::vector<int>& listed = m_doc->GetTopDirectors();
    const int rows = std::min(m_directors, static_cast<int>(listed.size()));
    const int perRow = FacesPerRow(width);
    for (int k = 0; k < rows; ++k) {
        // Block 0 is the table; each row of faces is a block of its own.
        const int block = 1 + k / perRow;
        if (!m_directorRows.Shows(block)) continue;
        CPersonData* person = m_doc->GetPerson(listed[static_cast<size_t>(k)]);
        const int fx = (k % perRow) * 21 * ch.cx + ch.cx / 2;
        const int fy = m_directorRows.Start(block);
        person->DrawJudgeFace(*m_doc, dc, fx, fy, fx + 20 * ch.cx, fy + 11 * ch.cy,
                              person->GetJudgeFaceIndex(), true);
        CellText(dc, app->GetFont(1), person->Record().GetName(),
                 CRect(fx, fy + 11 * ch.cy, fx + 20 * ch.cx, fy + 11 * ch.cy + lineHeight), 1);
    }
}

void CJudgeTextFrameWnd::DrawLeagueCards(CDC& dc, int width, int height) {
    CArboApp* app = CArboApp::Get();
    const int lineHeight = std::max(app->GetCharSize().cy, app->GetMarkSize().cy);
    const int inset = kCardEdge + kCardInset;
    const int cardWidth = LeagueCardWidth();
    CFont* font = app->GetFont(1);
    for (int c = 0; c < m_doc->GetCompanyCount(); ++c) {
        const CRect text = LeagueCardText(c, width, cardWidth);
        // Cards whose top lies above the window or below its bottom are skipped, while a card cut
        // by the bottom edge is still drawn. The edge rectangle lies kCardInset outside the text,
        // and each line steps down one line height after the company name.
        if (text.top - inset < 0 || text.top - inset > height) continue;
        CRect card(text.left - kCardInset, text.top - kCardInset, text.right + kCardInset,
                   text.top - inset + LeagueCardHeight() - kCardEdge);
        dc.DrawEdge(&card, EDGE_RAISED, BF_RECT);
        int ty = text.top;
        app->DrawCompanyName(dc, CRect(text.left, ty, text.right, ty + lineHeight),
                             *m_doc->GetCompany(c), FALSE);
        for (const std::string& line : LeagueCardLines(c, m_league, m_leagueKind)) {
            ty += lineHeight;
            CellText(dc, font, line, CRect(text.left, ty, text.right, ty + lineHeight), 0);
        }
    }
}

void CJudgeTextFrameWnd::DrawYearCharts(CDC& dc, int width, int height) {
    CArboApp* app = CArboApp::Get();
    const CSize ch = app->GetCharSize();
    const int boxHeight = YearBoxHeight();
    const int companies = m_doc->GetCompanyCount();
    const int nameRight = YearNameRight();
    // The chart runs from a character right of the name box to two characters from the right edge.
    const int chartLeft = nameRight + ch.cx;
    const int chartWidth = std::max(1, width - chartLeft - 2 * ch.cx);
    for (int c = 0; c < companies; ++c) {
        const CEnterprise* company = m_doc->GetCompany(c);
        const int top = (c - m_firstRow) * boxHeight;
        if (top < 0 || top > height) continue;
        CRect box(0, top + 1, width, top + boxHeight - 1);
        dc.DrawEdge(&box, EDGE_ETCHED, BF_RECT);
        app->DrawCompanyName(dc, YearNameBox(c, nameRight), *company, FALSE);
        // The chart keeps the bottom line of the box for the year names.
        const int chartTop = top + 7;
        const int chartHeight = std::max(1, boxHeight - ch.cy - 13);
        // Three guide lines: first place, the middle and last place.
        for (int g = 0; g < 3; ++g) {
            // g = 0, 1 and 2 put lines at the top, middle and bottom of the chart.
            const int gy = chartTop + chartHeight * g / 2;
            dc.FillSolidRect(chartLeft, gy, chartWidth, 1, GetSysColor(COLOR_BTNSHADOW));
        }
        const std::vector<int>& ranks = company->YearRanks(m_yearsMeasure);
        // An m_years of 0 draws every recorded year; a larger count is cut to the years recorded.
        const int years = std::min(m_years > 0 ? m_years : static_cast<int>(ranks.size()),
                                   static_cast<int>(ranks.size()));
        if (years == 0) continue;
        const int total = std::max(1, static_cast<int>(ranks.size()));
        const int spread = std::max(1, companies - 1);
        std::vector<POINT> points;
        for (int i = 0; i < years; ++i) {
            // Year i sits in the middle of its slot, and each slot is a total-th of the chart
            // width. With width 300 and 10 years, year 2 is at 60 + 15. Rank 0 lies on the top
            // line and rank companies - 1 on the bottom, so with 5 companies rank 2 lands on the
            // middle line.
            const int x = chartLeft + chartWidth * i / total + chartWidth / total / 2;
            const int y = chartTop + chartHeight * std::clamp(ranks[static_cast<size_t>(i)], 0,
                                                              spread) / spread;
            points.push_back({x, y});
        }
        const int colour = company->Record().GetColor();
        CPen* old = dc.SelectObject(app->GetColourPen(colour));
        dc.Polyline(points.data(), static_cast<int>(points.size()));
        dc.SelectObject(old);
        for (int i = 0; i < years; ++i) {
            // First place gets a 7-pixel square; other ranks get 5.
            const int half = ranks[static_cast<size_t>(i)] == 0 ? 3 : 2;
            const POINT p = points[static_cast<size_t>(i)];
            dc.FillSolidRect(p.x - half, p.y - half, 2 * half + 1, 2 * half + 1,
                             GetColorTableEntry(colour));
        }
        // The first and the last year are named below the chart.
        for (int i : {0, total - 1}) {
            // Labels are placed by the count of recorded years, not the count drawn, so the last
            // label stands under the final slot even when fewer years are shown.
            const int x = chartLeft + chartWidth * i / total;
            CellText(dc, app->GetFont(0), FormatOrdinal(i + 1) + " year",
                     CRect(x, top + boxHeight - ch.cy - 2, x + chartWidth / total, top + boxHeight - 2),
                     1);
        }
    }
}

}  // namespace judge
