#pragma once
// "Real Estate Portfolio": the company's land and buildings, sortable by
// any column, each selected lot marked on the map. In selection mode
// ("Selection of the building") it returns the cell of the chosen lot.
// The sort key is kept by the caller between openings: its absolute value
// names the column (1 name, 2 price, 3 sales, 4 profit, 5 life span), its
// sign the direction, 0 the caller's order.

#include <string>
#include <vector>

#include "dialogs/BaseDialog.h"
#include "model/CellPoint.h"
#include "model/PropertyData.h"
#include "views/PropertyListBox.h"
#include "views/PropertyListOwner.h"

class CPropertyListDlg : public CBaseDialog, public IPropertyListOwner {
public:
    static constexpr int kMaxKey = 5;
    // What a record is sorted by: its display name and its price, sales,
    // profit and life span.
    struct SSortValues {
        std::string name;
        int values[4] = {0, 0, 0, 0};
    };

    explicit CPropertyListDlg(CWnd* parent);

    void SetSelectMode(int on) { m_selectMode = on ? 1 : 0; }
    std::vector<CPropertyData>& GetPortfolio() { return m_portfolio; }
    // A key outside -5..5 counts as 0.
    void SetSortKey(int key) { m_sortKey = ValidKey(key); }
    int GetSortKey() const { return m_sortKey; }
    // After IDOK in selection mode: the chosen lot's cell.
    CCellPoint GetResultCell() const { return m_result; }

    static int ValidKey(int key) { return key >= -kMaxKey && key <= kMaxKey ? key : 0; }
    // The key after a click on column c (1..5).
    static int ClickedKey(int key, int column);
    // The order of the records for the key: insertion in array order,
    // equal records kept in their order.
    static std::vector<int> SortOrder(const std::vector<SSortValues>& records, int key);
    static SSortValues SortValuesOf(const CPropertyData& record);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // ---- IPropertyListOwner
    int GetPropertyCount() const override { return static_cast<int>(m_portfolio.size()); }
    const CPropertyData* GetProperty(int entry) const override;
    CRect GetTitleRect(int column) const override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

private:
    void Sort();
    void ShowCell(CCellPoint cell);
    void SelectionChanged();
    void ClickColumn(int column);

    int m_selectMode = 0;
    CCellPoint m_result{-1, -1};
    int m_sortKey = 0;
    CPropertyListBox m_list;
    std::vector<CPropertyData> m_portfolio;
};
