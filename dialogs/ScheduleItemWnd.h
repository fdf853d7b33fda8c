#pragma once
// The entry panel of the founding window: one card per schedule entry
// (raising funds, advertisement, then every candidate) in as many columns
// of 31 layout widths as fit, scrolled by rows; only the rows that fit
// whole are shown. While the weeks run the
// cards are two rows taller, for the marks of the companies on them.

#include <memory>
#include <vector>

#include "platform/ui/Wnd.h"

class CScheduleItem;
class IScheduleOwner;

class CScheduleItemWnd : public CWnd {
public:
    // The owner must outlive the panel; it gives the candidates at
    // creation, when the cards are made.
    explicit CScheduleItemWnd(IScheduleOwner* owner) : m_owner(owner) {}
    ~CScheduleItemWnd() override;

    // Recomputes columns, rows, the scroll range and the card positions
    // for a client of width x height (fromWindow: the window's own client
    // size instead). The first visible row becomes 0.
    void Layout(int width, int height, int fromWindow);
    // Moves the cards to their places for the first visible row.
    void PlaceEntries(int repaint);

    // candidate count + 2 cards; nullptr outside.
    int GetEntryCount() const { return static_cast<int>(m_items.size()); }
    CScheduleItem* GetEntry(int entry);
    int IsScrollBarShown() const { return m_scrollShown; }
    int GetFirstRow() const { return m_firstRow; }
    int GetRowsPerPage() const { return m_rowsPerPage; }
    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    // The rectangle (client coordinates) entry e takes for the first
    // visible row; empty above it and below the page's last whole row.
    CRect EntryRect(int entry) const;

protected:
    int OnCreate(CREATESTRUCT* create) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;

private:
    // The distance from one row of cards to the next.
    int RowPitch() const;
    static int ScheduleCardWidth();

    IScheduleOwner* m_owner = nullptr;
    int m_scrollShown = 0;
    int m_firstRow = 0;
    int m_rowsPerPage = 1;
    int m_columns = 1;
    int m_rows = 1;
    std::vector<std::unique_ptr<CScheduleItem>> m_items;
    // Two layout heights more per card while the weeks run.
    int m_margin = 0;
    bool m_inLayout = false;
};
