#pragma once
// The rows of the "Company list": each company's colour mark, number,
// name and president, one row per mark height, scrolled by rows when they
// do not all fit.

#include "platform/ui/Wnd.h"

class CShowEPListWnd : public CWnd {
public:
    // Where the columns start, in pixels from the list's left: the number
    // and mark, the company name, the president's name, and the end of
    // the last column. The names take 25 layout widths each, more when a
    // name of the game's companies needs it.
    struct SColumns {
        int name;
        int president;
        int end;
    };
    static SColumns Columns();

    int GetFirstRow() const { return m_firstRow; }
    int GetPageRows() const { return m_pageRows; }
    // The rows painted for the first shown row: never past the last
    // company.
    int GetPaintedRowCount() const;
    // The height of a row: the colour-mark cell's, at least 1.
    static int RowHeight();

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    void OnPaint() override;

private:
    static int CompanyCount();
    void DrawRow(CDC& dc, int row, int y, const SColumns& columns) const;

    int m_firstRow = 0;
    int m_pageRows = 1;
    int m_scrollMax = 0;
};
