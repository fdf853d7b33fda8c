#pragma once
// "Proceeds": after a month's settlement, every company ranked by its
// sales of the month; equal sales share a rank (1, 2, 2, 4). The dialog
// opens where the window system puts it, its height follows the rows and
// its width the widest names and figures.

#include <vector>

#include "dialogs/BaseDialog.h"
#include "views/DrawTextWnd.h"
#include "views/ExpressSalesList.h"
#include "views/SalesListOwner.h"

class CExpressSalesDlg : public CBaseDialog, public ISalesListOwner {
public:
    explicit CExpressSalesDlg(CWnd* parent);

    // Inserts the record in ranking order: sales descending, equal sales
    // by profit descending, fully equal records in the order added.
    void AddSalesRecord(int company, int sales, int profit, int figureA, int figureB);
    // Numbers the records; called once after the last one.
    void AssignRanks();
    const std::vector<SRecord>& GetRecords() const { return m_records; }
    const CDrawTextWnd& GetTitleWnd() const { return m_title; }
    const CExpressSalesList& GetList() const { return m_list; }

    BOOL OnInitDialog() override;

    // ---- ISalesListOwner
    int GetSalesRecordCount() const override { return static_cast<int>(m_records.size()); }
    bool GetSalesRecord(int record, SRecord& out) const override;

private:
    void FitList();
    void FitListWidth();

    std::vector<SRecord> m_records;
    int m_maxListHeight = 0;
    CDrawTextWnd m_title;
    CExpressSalesList m_list;
};
