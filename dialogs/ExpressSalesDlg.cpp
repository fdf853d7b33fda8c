#include "dialogs/ExpressSalesDlg.h"

#include <algorithm>

#include "dialogs/DialogItems.h"
#include "game/VDoc.h"
#include "model/Formatting.h"
#include "resources/MarketIds.h"

using namespace market_ids;
using namespace DialogItems;

CExpressSalesDlg::CExpressSalesDlg(CWnd* parent) : CBaseDialog(kSalesDialog, parent) {
    SetRestorePosition(0);
}

void CExpressSalesDlg::AddSalesRecord(int company, int sales, int profit, int figureA,
                                      int figureB) {
    SRecord record;
    record.company = company;
    record.sales = sales;
    record.profit = profit;
    record.salary = figureA;
    record.advertising = figureB;
    const auto at = std::find_if(m_records.begin(), m_records.end(), [&](const SRecord& r) {
        return r.sales < sales || (r.sales == sales && r.profit < profit);
    });
    m_records.insert(at, record);
}

void CExpressSalesDlg::AssignRanks() {
    int previous = -1, rank = 1;
    for (size_t i = 0; i < m_records.size(); ++i) {
        // The first record always starts a rank, even with sales of -1.
        if (i == 0 || m_records[i].sales != previous) rank = static_cast<int>(i) + 1;
        m_records[i].rank = rank;
        previous = m_records[i].sales;
    }
}

bool CExpressSalesDlg::GetSalesRecord(int record, SRecord& out) const {
    if (record < 0 || record >= GetSalesRecordCount()) return false;
    out = m_records[static_cast<size_t>(record)];
    return true;
}

BOOL CExpressSalesDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_title.SubclassDlgItem(kSalesTitle, this);
    m_list.SetOwnerDialog(this);
    m_list.SubclassDlgItem(kSalesList, this);
    CVDoc* doc = GetDocument();
    AddRun(m_title, 0, doc ? GetMonthName(doc->GetMonth()) : "", true);
    AddRun(m_title, 0, " sales and profits.", false);
    m_title.CenterLine(0);
    m_title.Layout();
    CRect client;
    m_list.GetClientRect(&client);
    m_maxListHeight = client.Height();
    FitList();
    m_list.UpdateScrollBar();
    FitListWidth();
    return TRUE;
}

void CExpressSalesDlg::FitList() {
    // One row more than the records, for the header, and the list's own
    // one-pixel frame round them, so that rows that fit need no scroll bar.
    const long long wanted =
        static_cast<long long>(GetSalesRecordCount() + 1) * std::max(m_list.GetRowHeight(), 1) + 2;
    const int height = static_cast<int>(std::min<long long>(wanted, m_maxListHeight));
    CRect client;
    m_list.GetClientRect(&client);
    const int dy = height - client.Height();
    CRect list = ItemRect(*this, kSalesList);
    list.bottom += dy;
    PlaceItem(*this, kSalesList, list);
    GrowWindow(*this, dy);
}

void CExpressSalesDlg::FitListWidth() {
    // The dialog widens by what the measured columns need beyond the list's
    // client (its scroll bar, when shown, already taken off): the title
    // widens with it and the OK button keeps its place at the right.
    CRect client;
    m_list.GetClientRect(&client);
    const int dx = m_list.NeededClientWidth() - client.Width();
    if (dx <= 0) return;
    for (int id : {static_cast<int>(kSalesList), static_cast<int>(kSalesTitle)}) {
        CRect item = ItemRect(*this, id);
        item.right += dx;
        PlaceItem(*this, id, item);
    }
    CRect ok = ItemRect(*this, IDOK);
    ok.OffsetRect(dx, 0);
    PlaceItem(*this, IDOK, ok);
    GrowWindow(*this, 0, dx);
}
