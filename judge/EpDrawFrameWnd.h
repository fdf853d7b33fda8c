#pragma once
// The scrolling pane of company rows: one row per company of the judgment
// document. When the pane is high enough the rows share its height;
// otherwise the rows keep their height and a vertical scroll bar pages
// through them.

#include <memory>
#include <vector>

#include "judge/EpWnd.h"
#include "judge/ShowTotalPoint.h"
#include "platform/ui/Wnd.h"

namespace judge {

class CArboDoc;

class CEpDrawFrameWnd : public CWnd {
public:
    explicit CEpDrawFrameWnd(CArboDoc* doc)
        : m_doc(doc), m_overlay(std::make_unique<CShowTotalPoint>(doc)) {}
    ~CEpDrawFrameWnd() override;

    // The pane and one row per company; false when a window cannot be made.
    bool CreatePane(CWnd* parent);

    // The height of one row: the larger of the character and the mark
    // height, plus two lines.
    static int RowHeight(int charHeight, int markHeight);
    int GetRowHeight() const;
    // The height of a row with its data at the place.
    int RowHeightFor(CEpWnd::EDataPlace place) const;

    // Places the rows in a client of width x height: the data of every row
    // where the widest texts of the page fit (beside the plates, on one
    // line or two, else below them in rows twice as high).
    void LayoutRows(int width, int height);
    void UpdateAllBars();
    // Showing the bars or the texts of a page lays the rows out afresh for
    // the page's texts.
    void ShowAllBars(bool show);
    void SetTextShownAll(bool shown);
    CEpWnd::EDataPlace GetDataPlace() const { return m_place; }

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    CEpWnd& GetRow(int i) { return *m_rows[static_cast<size_t>(i)]; }
    // -1 while every row fits.
    int GetFirstRow() const { return m_first; }
    int GetVisibleRows() const { return m_visible; }
    // Moves the first row by delta rows within its range.
    void ScrollRows(int delta);

    // Puts the overlay over the whole pane in place of the rows and their
    // scroll bar; from then on the wheel goes to the overlay.
    void ShowOverlay();
    bool IsOverlayShown() const { return m_overlayShown; }
    CShowTotalPoint& GetOverlay() { return *m_overlay; }

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;

private:
    void LayoutToClient();
    // The widest texts of the current page among the rows.
    CEpDataWnd::STextWidths TextNeeds() const;
    // Where the rows put their data in a pane of the width without a bar,
    // and whether they need the bar.
    struct SRowsFit {
        CEpWnd::EDataPlace place = CEpWnd::EDataPlace::kBeside;
        bool scrolls = false;
    };
    SRowsFit Fit(int fullWidth, int height) const;
    // Lays the rows out again when the page's texts need another place.
    void FitTexts();
    void PlaceOverlay();

    CArboDoc* m_doc;
    std::vector<std::unique_ptr<CEpWnd>> m_rows;
    int m_first = -1;
    int m_visible = 0;
    CEpWnd::EDataPlace m_place = CEpWnd::EDataPlace::kBeside;
    bool m_inLayout = false;
    // The total ranking table: it takes the pane over once the results are
    // shown.
    std::unique_ptr<CShowTotalPoint> m_overlay;
    bool m_overlayShown = false;
    // Set while a wheel turn is handed to the overlay: a window that does
    // not use the wheel passes it back up to this pane.
    bool m_forwardingWheel = false;
};

}  // namespace judge
