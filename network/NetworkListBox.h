#pragma once
// The participants of the network window: one row for every participant
// with a name, each row carrying that participant's player number, so that
// drawing, selection, the chat's addressees and the removal of an absent
// participant find the participant by number whatever rows are missing.
// A click selects or deselects a row (never the own one); on the host a
// click on the mark column of an absent player's row offers to delete it.

#include <set>
#include <vector>

#include "network/shared/NetworkColumns.h"
#include "platform/ui/ListBox.h"

class CNetworkData;
class INetworkWndOwner;

class CNetworkListBox : public CListBox {
public:
    void SetOwner(INetworkWndOwner* owner) { m_owner = owner; }
    // One row per named participant; the selection is kept for those still
    // listed. The columns are measured again for the names listed.
    void Refill();
    const CNetworkColumns& GetColumns() const { return m_columns; }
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
    CNetworkColumns MeasureColumns();

    INetworkWndOwner* m_owner = nullptr;
    std::vector<int> m_rows;
    std::set<int> m_selected;
    CNetworkColumns m_columns;
};
