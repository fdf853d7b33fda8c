#pragma once
// The participants of the network window: one row for every participant
// with a name, each row carrying that participant's player number, so that
// drawing, selection, the chat's addressees and the removal of an absent
// participant find the participant by number whatever rows are missing.
// A click selects or deselects a row (never the own one); on the host a
// click on the mark column of an absent player's row offers to delete it.

#include <set>
#include <vector>

#include "platform/ui/ListBox.h"

class CNetworkData;
class INetworkWndOwner;

class CNetworkListBox : public CListBox {
public:
    // Where a row's texts stand, in pixels from the row's left edge. The
    // name and company columns are as wide as the longest name and company
    // listed (with a unit's gap after it), and never narrower than 16 and
    // 24 units; the header's titles stand at the same places.
    struct SColumns {
        int numberLeft = 0;
        int numberRight = 0;  // the number is right-aligned up to here
        int markX = 0;        // the centre of the colour mark
        int nameLeft = 0;
        int nameRight = 0;
        int companyLeft = 0;
        int companyRight = 0;
    };
    // u: the layout unit's width; the widths of the widest name and
    // company, in pixels.
    static SColumns ComputeColumns(int u, int widestName, int widestCompany);

    void SetOwner(INetworkWndOwner* owner) { m_owner = owner; }
    // One row per named participant; the selection is kept for those still
    // listed. The columns are measured again for the names listed.
    void Refill();
    const SColumns& GetColumns() const { return m_columns; }
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    // The player number of a row, -1 outside the list.
    int PlayerOfRow(int row) const;
    // The participant of a row; nullptr when it is gone.
    const CNetworkData* ParticipantOfRow(int row) const;
    bool IsPlayerSelected(int playerNumber) const { return m_selected.count(playerNumber) != 0; }
    // False (nothing changed) for a number without a row and for the own
    // row, which is never selected.
    bool SelectPlayer(int playerNumber, bool select);
    // A click at a point of the list, as the mouse gives it.
    void ClickAt(CPoint point);
    static int RowHeight();
    // The layout unit's width.
    static int Unit();

    void DrawItem(LPDRAWITEMSTRUCT dis) override;
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override;

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    void DrawMarks(CDC& dc, const CNetworkData& peer, const CRect& row) const;
    void DrawColumns(CDC& dc, const CNetworkData& peer, int row, const CRect& rect) const;
    SColumns MeasureColumns();

    INetworkWndOwner* m_owner = nullptr;
    std::vector<int> m_rows;
    std::set<int> m_selected;
    SColumns m_columns;
};
