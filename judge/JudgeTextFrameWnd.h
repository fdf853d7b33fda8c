#pragma once
// The item pane, the lower right of the judgment screen in the view's modes
// 2 to 5: the list of the fifteen judgment items, the ranking of the best
// directors with their faces, the league cards of the companies, and the
// yearly rank charts of proceeds or profits.

#include <string>
#include <vector>

#include "judge/PartScroll.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CDC;

namespace judge {

class CArboDoc;

class CJudgeTextFrameWnd : public CWnd {
public:
    static constexpr int kItemCount = 15;
    static constexpr int kItemColumnChars = 50;

    // The item of a judgment page (0..18); -1 outside.
    static int ItemFromPage(int page);
    static const char* ItemName(int item);

    // Where the item list goes in a client of width x height, with font 2's
    // average width w2 and line height h2 and the mark height.
    struct SListLayout {
        int rowHeight;
        int rowsPerColumn;
        int columns;
        int left;
        int top;
    };
    static SListLayout ListLayout(int width, int height, int w2, int h2, int markHeight);
    // The width of the director table's name column: 13 of font 2's
    // average widths w2, more when the widest name (drawn indent pixels in)
    // needs it, so that no name is cut.
    static int DirectorNameWidth(int w2, int indent, int widestName);

    explicit CJudgeTextFrameWnd(CArboDoc* doc) : m_doc(doc) {}

    void SetItemFromPage(int page) { m_item = ItemFromPage(page); }
    int GetItem() const { return m_item; }
    void SetRevealedDirectors(int n) { m_directors = n; }
    void SetLeaguePage(int league, int kind);
    // 0 proceeds, 1 profits; years drawn so far.
    void SetYearsKind(int measure, int years);
    // The mode whose contents the pane paints (the view's lower-pane mode).
    void SetMode(int mode) { m_mode = mode; }
    // Starts the contents at the top again and shows the vertical scroll
    // bar when the league cards or the year charts need more rows than a
    // client of width x height holds.
    void Relayout(int width, int height);
    // Moves the first row by delta rows, within the scroll range.
    void ScrollRows(int delta);
    int GetFirstRow() const { return m_firstRow; }
    int GetVisibleRows() const { return m_visibleRows; }
    bool IsScrollBarShown() const { return m_barShown; }
    // The director table: its columns scroll sideways a column at a time
    // beside the rank and the name; the table and each row of faces below
    // it scroll up and down whole. Positions as the bars show them.
    const CPartScroll& GetDirectorColumns() const { return m_directorColumns; }
    const CPartScroll& GetDirectorRows() const { return m_directorRows; }
    bool IsColumnBarShown() const { return m_columnBarShown; }

    // The whole pane painted into a width x height area of dc.
    void Draw(CDC& dc, int width, int height);

    // A league card's width: 26 characters and the frame, more when the
    // longest company name, team name or line of the game's cards needs it.
    int LeagueCardWidth() const;
    // Where a company's league card, first row shown, puts its lines in a
    // pane `width` wide: each is drawn from the box's left and clipped at
    // its right; the first holds the company's mark and name.
    CRect LeagueCardText(int company, int width) const;
    // The lines of a company's card on a league's page of a kind, after the
    // company's name.
    std::vector<std::string> LeagueCardLines(int company, int league, int kind) const;
    // Where a company's yearly chart, first row shown, puts its mark and
    // name: 26 characters, more for the game's longest company name.
    CRect YearNameBox(int company) const;

protected:
    void OnPaint() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    void OnHScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;

private:
    struct SDirectorColumn {
        const char* title;
        int width;
        bool bold;
    };
    // The rows that scroll in the current mode and their height; no rows
    // outside the league cards and the year charts.
    int ContentRows(int width) const;
    int RowHeight() const;
    static int LeagueCardHeight();
    CRect LeagueCardText(int company, int width, int cardWidth) const;
    // Where the yearly charts' names end, and a name box ending there.
    static int YearNameRight();
    CRect YearNameBox(int company, int right) const;
    static int YearBoxHeight();
    void LayoutScrolling(int width, int height);
    // Shows or hides the pane's own bars.
    void ShowBars(bool horizontal, bool vertical);
    static void SetBar(CWnd& wnd, int bar, const CPartScroll& scroll);
    // The director table's columns, the name's as wide as the listed
    // directors' widest name.
    std::vector<SDirectorColumn> DirectorColumns() const;
    static int DirectorLineHeight();
    // The heights of the table (its head and a row for every listed
    // director) and of each row of faces in a pane `width` wide.
    std::vector<int> DirectorBlocks(int width) const;
    int FacesPerRow(int width) const;
    void LayoutDirectors(int width, int height);
    void ScrollDirectors(CPartScroll& scroll, int bar, int delta);
    void DrawItemList(CDC& dc, int width, int height);
    void DrawDirectors(CDC& dc, int width);
    void DrawDirectorTable(CDC& dc, const std::vector<SDirectorColumn>& columns, int left, int top);
    void DrawDirectorFaces(CDC& dc, int width);
    void DrawLeagueCards(CDC& dc, int width, int height);
    void DrawYearCharts(CDC& dc, int width, int height);

    CArboDoc* m_doc;
    int m_mode = 2;
    int m_item = -1;
    int m_directors = 0;
    int m_league = 0;
    int m_leagueKind = 1;
    int m_yearsMeasure = 0;
    int m_years = 0;
    int m_firstRow = 0;
    int m_visibleRows = 0;
    int m_rows = 0;
    bool m_barShown = false;
    bool m_columnBarShown = false;
    bool m_inLayout = false;
    CPartScroll m_directorColumns;
    CPartScroll m_directorRows;
};

}  // namespace judge
