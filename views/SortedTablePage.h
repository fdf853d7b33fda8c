#pragma once
// A company page with a sortable table: a title strip, a "Reset Order"
// button at its right, a header whose column clicks sort the rows (a second
// click on the same column reverses the direction, which every column
// shares) and whose dragged widths are kept, the rows' body and a scroll
// bar when they do not all fit. Sort column, direction and widths belong
// to the viewing company's record, so each company keeps its own
// arrangement and it is saved with the game; widths never set fall back to
// the defaults fixed at creation. The first visible row survives a layout
// (clamped to the rows there are) and the bar always shows it. Columns
// wider together than the page are reached with a horizontal bar at the
// page's foot that moves the header and the rows as one; the last column
// takes the rest of the width but never less than its own default. The
// button stands at the strip's right end but never over the title's texts:
// a strip wider than the page moves with the columns too.

#include <span>
#include <vector>

#include "platform/ui/Button.h"
#include "views/BtnScrollBar.h"
#include "views/InfoBasePageWnd.h"
#include "views/MyHeaderCtrl.h"

class CDC;
class CEnterprise;
class CSortedTableBody;

class CSortedTablePage : public CInfoBasePageWnd {
public:
    static constexpr UINT kResetButtonId = 2013;

    struct SColumn {
        const char* title;
        int cells;   // the default width in character widths (plus 10 pixels)
        int format;  // HDF_LEFT or HDF_RIGHT
    };
    struct SChildIds {
        UINT header, body, scrollBar, columnBar;
    };
    // Where a company record keeps the page's arrangement.
    struct SArrangementFields {
        int (CEnterprise::*getColumn)() const;
        void (CEnterprise::*setColumn)(int);
        int (CEnterprise::*getDirection)() const;
        void (CEnterprise::*reverseDirection)();
        int (CEnterprise::*getWidth)(int) const;
        void (CEnterprise::*setWidth)(int, int);
    };

    // Re-reads the viewing company's arrangement, sorts, lays out and
    // repaints.
    void Refresh() override;
    // The strip, the header and a row, and the columns' bar when the page
    // is narrower than its columns or its strip.
    CSize ContentSize(int width) const override;
    // While a bar of the page's own shows, the wheel is the page's.
    bool TakesOwnWheel() const override;
    // The mouse wheel over the page: a row per 120 units, smaller turns
    // nothing; only while the bar shows. With Shift (`sideways`) it moves
    // the columns instead, kWheelColumnCells caption widths a notch
    // (forwards to the right), while the horizontal bar shows.
    static constexpr int kWheelColumnCells = 4;
    void ScrollByWheel(int delta, int x, int y, bool sideways = false);
    // Back to the first row and the first column (the pages frame shows
    // the page anew, or for another company).
    void ResetScroll();

    int GetRowsPerPage() const { return m_rowsPerPage; }
    const std::vector<int>& GetDefaultWidths() const { return m_defaultWidths; }
    // The header's current column widths.
    std::vector<int> GetColumnWidths() const;
    CMyHeaderCtrl& GetHeader() { return m_header; }
    CButton& GetResetButton() { return m_resetButton; }
    CBtnScrollBar& GetScrollBar() { return m_scrollBar; }
    CScrollBar& GetColumnBar() { return m_columnBar; }
    // How many pixels of the columns lie left of the page's edge.
    int GetColumnOffset() const { return m_columnOffset; }
    CSortedTableBody& GetBody() { return m_body; }

    // The company the pages frame switched to (whose record keeps the
    // arrangement); -1 none.
    int GetViewingIndex() const;
    // The height of the top strip with the title (and the button).
    int GetHeaderTop() const;
    // The width of the application's caption-line size (the interface
    // font's average character width).
    static int CaptionWidth();

protected:
    CSortedTablePage(std::span<const SColumn> columns, const SChildIds& ids,
                     const SArrangementFields& fields, CSortedTableBody& body);

    int OnCreate(CREATESTRUCT* create) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnHScroll(UINT code, UINT pos, CWnd* scrollBar) override;

    // The width unit of the default column widths.
    virtual int DefaultWidthUnit() const = 0;
    // The header's top: the height of the title strip.
    virtual int HeaderTopFor(CSize layout) const = 0;
    // Whether the page lays out now / takes wheel turns now.
    virtual bool CanLayout() const { return true; }
    virtual bool TakesWheel() const = 0;
    // Sorts the body by the viewing company's arrangement.
    virtual void SortBody();
    // Paints the title strip of a page of the given width.
    virtual void DrawTitle(CDC& dc, int width) const = 0;
    // How far the title strip's texts reach from the page's left edge,
    // measured on dc with the message font selected.
    virtual int TitleWidth(CDC& dc) const = 0;
    // The room, in pixels, that the widest value of the column takes in its
    // row cell, measured on dc with the body's font selected; 0 when the
    // column's character count is enough.
    virtual int WidestValue(int column, CDC& dc) const;

    CEnterprise* ViewingCompany() const;
    void Layout(int cx, int cy);
    // The header's widths into the viewing company's record and the body.
    void SaveColumnWidths();
    const SArrangementFields& Fields() const { return m_fields; }

private:
    bool CreateHeader();
    // The default widths grown, where our fonts need it, to the column's
    // title and its widest value, so that neither is cut.
    void FitDefaultWidths();
    void SortByColumn(int column);
    void ResetOrder();
    void ScrollTo(int row);
    // Which bars a page cx wide with `room` pixels below the header needs
    // for its rows (the vertical bar's width) and its columns (the
    // horizontal bar's height); 0 for a bar not needed. othersWidth: the
    // columns before the last.
    void ChooseBars(int cx, int room, int othersWidth, int& barWidth, int& barHeight) const;
    // The strip's width from the page's left: its texts and the button
    // beside them or at the right of a page cx wide.
    int StripWidth(int cx) const;
    // The left edge of the button in a strip of that width.
    int ButtonLeft(int stripWidth) const;
    // The columns before the last, at their current widths.
    int OtherColumnsWidth() const;
    // The horizontal bar at the page's foot, `view` pixels of the table's
    // width in sight; hidden when barHeight is 0.
    void PlaceColumnBar(int cy, int view, int barHeight, int tableWidth);
    void ScrollColumnsTo(int offset);
    void SetColumnWidth(int column, int width);
    int LastTopRow() const;

    std::span<const SColumn> m_columns;
    SChildIds m_ids;
    SArrangementFields m_fields;
    CSortedTableBody& m_body;
    CButton m_resetButton;
    CMyHeaderCtrl m_header;
    CBtnScrollBar m_scrollBar;
    CScrollBar m_columnBar;
    int m_rowsPerPage = 0;
    int m_columnOffset = 0;
    std::vector<int> m_defaultWidths;
    // The widths of the columns' character counts and titles alone.
    std::vector<int> m_titleWidths;
};
