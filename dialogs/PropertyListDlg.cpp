/*
 * Shows the company's portfolio in an owner-drawn list ordered by a signed column key and, in
 * selection mode, returns the chosen lot's cell. Sort builds sort values for each record, gets a
 * stable order from SortOrder and rebuilds m_portfolio in that order, so list row i is
 * m_portfolio[i]. A column click changes the key and sorts again; a selection change shows the
 * lot's 1-based coordinates and asks the frame service to blink its structure's extent. Changed
 * cells are flushed on each selection, each column click and on destroy.
 */
#include "dialogs/PropertyListDlg.h"

#include <algorithm>
#include <cstdlib>

#include "dialogs/DialogItems.h"
#include "game/VDoc.h"
#include "model/MapDoc.h"
#include "model/services/Services.h"
#include "platform/ui/ControlMessages.h"
#include "resources/MarketIds.h"

using namespace market_ids;
using namespace DialogItems;

namespace {

// The blink period of the marked lot.
constexpr int kMarkPeriodMs = 180;

// Whether a comes before b for the key (never for 0).
bool ComesBefore(const CPropertyListDlg::SSortValues& a, const CPropertyListDlg::SSortValues& b,
                 int key) {
    // A positive key sorts names ascending but numbers descending: for key 2 a price of 300 comes
    // before 200, and key -2 reverses that. Key 0 gives column 0, so nothing comes before anything
    // and the order stays as given.
    const int column = std::abs(key);
    if (column == 1) {
        const int order = a.name.compare(b.name);
        return key > 0 ? order < 0 : order > 0;
    }
    if (column < 2 || column > CPropertyListDlg::kMaxKey) return false;
    // Columns 2..5 map to values[0..3]: price, sales, profit, life span.
    const int va = a.values[column - 2], vb = b.values[column - 2];
    return key > 0 ? va > vb : va < vb;
}

}  // namespace

CPropertyListDlg::CPropertyListDlg(CWnd* parent) : CBaseDialog(kPropertyDialog, parent) {
    SetFrameNotify(0);
}

int CPropertyListDlg::ClickedKey(int key, int column) {
    key = ValidKey(key);
    // Example: key 3 and a click on column 3 give -3, key -3 gives 3 back, and key 3 with a click
    // on column 1 gives 1. An invalid key counts as 0, so the click simply picks the column.
    return std::abs(key) == column ? -key : column;
}

CPropertyListDlg::SSortValues CPropertyListDlg::SortValuesOf(const CPropertyData& record) {
    SSortValues values;
    // A built lot sorts by its structure's name, bare land by the land's name.
    values.name = record.HasStructure() ? record.GetStructureName() : record.GetLandName();
    values.values[0] = record.GetPrice();
    values.values[1] = record.GetProceeds();
    values.values[2] = record.GetProfit();
    values.values[3] = record.GetLife();
    return values;
}

std::vector<int> CPropertyListDlg::SortOrder(const std::vector<SSortValues>& records, int key) {
    key = ValidKey(key);
    std::vector<int> order;
    order.reserve(records.size());
    // Insertion sort: each record goes before the first placed record it comes before, otherwise
    // to the end. Prices 5, 9, 5 with key 2 give [0], then [1,0], then [1,0,2], so equal records
    // keep their array order.
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        const SSortValues& record = records[static_cast<size_t>(i)];
        const auto at = std::find_if(order.begin(), order.end(), [&](int placed) {
            return ComesBefore(record, records[static_cast<size_t>(placed)], key);
        });
        order.insert(at, i);
    }
    return order;
}

void CPropertyListDlg::Sort() {
    std::vector<SSortValues> values;
    values.reserve(m_portfolio.size());
    for (const CPropertyData& record : m_portfolio) values.push_back(SortValuesOf(record));
    std::vector<CPropertyData> sorted;
    sorted.reserve(m_portfolio.size());
    for (int i : SortOrder(values, m_sortKey))
        sorted.push_back(m_portfolio[static_cast<size_t>(i)]);
    // The records are copied into the new order and swapped in, so the old order is gone.
    m_portfolio.swap(sorted);
}

const CPropertyData* CPropertyListDlg::GetProperty(int entry) const {
    return entry >= 0 && entry < GetPropertyCount() ? &m_portfolio[static_cast<size_t>(entry)]
                                                    : nullptr;
}

CRect CPropertyListDlg::GetTitleRect(int column) const {
    if (column < 0 || column >= kColumnCount) return CRect();
    return ItemRect(*this, kPropertyColumn0 + column);
}

// ---------------------------------------------------------------- opening

BOOL CPropertyListDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    static const char* const kTitles[kColumnCount] = {"Name", "Price", "Sales", "Profit",
                                                      "Life Span"};
    for (int c = 0; c < kColumnCount; ++c) SetDlgItemText(kPropertyColumn0 + c, kTitles[c]);
    // Sorted before the list is filled, so the rows appear in key order from the start.
    Sort();
    m_list.SetOwnerDialog(this);
    m_list.SubclassDlgItem(kPropertyList, this);
    m_list.Fill();
    if (m_selectMode) {
        // In selection mode the first row is preselected, and OK is hidden when there is nothing
        // to choose.
        m_list.SetCurSel(GetPropertyCount() > 0 ? 0 : -1);
        SetWindowText("Selection of the building");
        ShowItem(*this, kPropertyLandLabel, false);
        ShowItem(*this, kPropertyLandCount, false);
        if (m_portfolio.empty()) ShowItem(*this, IDOK, false);
    } else {
        // Outside selection mode only OK remains to close the dialog.
        ShowItem(*this, IDCANCEL, false);
    }
    int buildings = 0;
    for (const CPropertyData& record : m_portfolio) buildings += record.HasStructure() ? 1 : 0;
    // Land is counted as every record without a structure.
    SetDlgItemInt(kPropertyLandCount, GetPropertyCount() - buildings);
    SetDlgItemInt(kPropertyBuildingCount, buildings);
    if (!m_portfolio.empty()) ShowCell(m_portfolio.front().GetCell());
    // The list has the keys, so that Enter is OK rather than a column.
    GotoDlgCtrl(&m_list);
    // FALSE because the focus was set explicitly; TRUE would let the dialog move it to its first
    // control.
    return FALSE;
}

void CPropertyListDlg::ShowCell(CCellPoint cell) {
    // Shown 1-based: cell (0, 4) appears as X 1, Y 5.
    SetDlgItemInt(kPropertyX, cell.x + 1);
    SetDlgItemInt(kPropertyY, cell.y + 1);
}

// ---------------------------------------------------------------- answers

void CPropertyListDlg::SelectionChanged() {
    IFrameService& frame = Services::Frame();
    frame.FlushChangedCells(1);
    const CPropertyData* record = GetProperty(m_list.GetCurSel());
    if (!record) return;
    const CCellPoint cell = record->GetCell();
    CCellPoint anchor = cell, first = cell;
    CVDoc* doc = GetDocument();
    const int area = frame.GetShownArea();
    // The extent is looked up only for a valid shown area; if the lookup fails, or the area is
    // invalid, the mark covers just the lot's own cell.
    if (doc && area >= 0 && area < doc->GetMap().GetAreaCount() &&
        !doc->GetMap().GetStructureExtent(area, cell.x, cell.y, anchor, first)) {
        anchor = first = cell;
    }
    ShowCell(cell);
    frame.MarkCellRect(first.x, first.y, anchor.x, anchor.y, kMarkPeriodMs);
}

void CPropertyListDlg::ClickColumn(int column) {
    m_sortKey = ClickedKey(m_sortKey, column);
    Sort();
    // The selection is cleared after resorting because the row indexes now point at other records.
    m_list.SetCurSel(-1);
    m_list.Invalidate();
    Services::Frame().FlushChangedCells(1);
}

BOOL CPropertyListDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id >= kPropertyColumn0 && id < kPropertyColumn0 + kColumnCount && code == BN_CLICKED) {
        // The first title button maps to key column 1 (name) and the last to 5 (life span).
        ClickColumn(id - kPropertyColumn0 + 1);
        return TRUE;
    }
    if (id == kPropertyList && code == LBN_SELCHANGE) {
        SelectionChanged();
        return TRUE;
    }
    if (id == kPropertyList && code == LBN_DBLCLK) {
        SelectionChanged();
        // Outside selection mode a double-click only marks the lot.
        if (m_selectMode) OnOK();
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CPropertyListDlg::OnOK() {
    if (m_selectMode) {
        const CPropertyData* record = GetProperty(m_list.GetCurSel());
        // Without a selected record OK does nothing and the dialog stays open.
        if (!record) return;
        m_result = record->GetCell();
    }
    CBaseDialog::OnOK();
}

void CPropertyListDlg::OnDestroy() {
    Services::Frame().FlushChangedCells(1);
    CBaseDialog::OnDestroy();
}
