#pragma once
// A pane of running text: runs of text in the application's fonts and
// colours, each optionally led by a company mark, on lines whose height
// follows their tallest run. A line too long for the pane goes on over
// more rows: a run that would pass the right edge starts the next row,
// under where the line's first run ended when it fits there, and a run
// wider than the whole pane breaks after a space. Rows scroll vertically
// one at a time, horizontally by pixels.

#include <string>
#include <vector>

#include "platform/ui/Wnd.h"

class CDC;

namespace judge {

class CDrawTextWnd : public CWnd {
public:
    // A style of at least kMarkStyleMin draws that mark (-2..31) first.
    static constexpr int kMarkStyleMin = -2;
    static constexpr int kNoMark = -3;

    struct SRun {
        int x;  // -1: after the previous run
        int line;
        std::string text;
        int font;
        int colour;  // colour-table entry; -1 the button-text colour
        int style;
        int maxRight;  // above 0 clips the run
    };
    // A run's part on one row: the whole run, or of a run that breaks, the
    // words that fit the row. Its first piece carries the run's mark.
    struct SPiece {
        size_t run;
        size_t begin;
        size_t end;
        int row;
        int x;
        bool first;
    };

    // Appends a run, on a new line when asked (or when there is none yet);
    // re-measures the lines.
    int AddText(const std::string& text, int font, int colour, bool newLine, int style = kNoMark,
                int maxRight = 0);
    // The same with the run at x pixels from the line's start.
    int AddTextAt(int x, const std::string& text, int font, int colour, bool newLine,
                  int maxRight = 0);
    void ClearText();
    // Re-lays and repaints.
    virtual void Refresh();
    // Centres the runs of a line in the client width; the shift.
    int CenterLine(int line);

    int GetLineCount() const { return static_cast<int>(m_lineHeights.size()); }
    int GetLineHeight(int line) const { return m_lineHeights[static_cast<size_t>(line)]; }
    // The rows of the lines as placed for the pane's width.
    int GetRowCount() const { return static_cast<int>(m_rowHeights.size()); }
    int GetRowHeight(int row) const { return m_rowHeights[static_cast<size_t>(row)]; }
    const std::vector<SPiece>& GetPieces() const { return m_pieces; }
    // The first row shown.
    int GetFirstRow() const { return m_firstRow; }
    const std::vector<SRun>& GetRuns() const { return m_runs; }
    // The texts of a line's runs joined.
    std::string GetLineText(int line) const;
    // The runs painted into a width x height area of dc: the rows from the
    // first shown that lie whole within the height.
    void DrawRuns(CDC& dc, int width, int height) const;

protected:
    // Width of a line's runs; the measure of one run's text in its font.
    int LineWidth(int line) const;
    static CSize Measure(int font, const std::string& text);
    void Remeasure();
    // Places the runs on rows of a pane `width` wide (0: one row a line).
    void Place(int width);
    // Places the runs for the client's width.
    void PlaceInClient();
    // A line is complete: a new line started after it, or the text is
    // cleared.
    virtual void OnLineEnded(int line) { (void)line; }
    void SetFirstRow(int row) { m_firstRow = row; }
    // The height the rows are shown in: the client's.
    virtual int RowsRoom() const;

    void OnPaint() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    void OnHScroll(UINT code, UINT pos, CWnd* scrollBar) override;

    std::vector<SRun> m_runs;
    std::vector<int> m_lineHeights;
    std::vector<SPiece> m_pieces;
    std::vector<int> m_rowHeights;
    int m_firstRow = 0;
    int m_offsetX = 0;

private:
    // The height of a row holding text of this height, with a mark or not.
    static int RowHeightFor(int textHeight, bool mark, int current);
    // A run's pieces from x on rows of the width, breaking after spaces.
    void PlaceBrokenRun(size_t run, int x, int markWidth, int limit, int& row, int& end);
    void AddRow();
};

}  // namespace judge
