#pragma once
// "Sell Stock" (template 346): the companies whose stock the seller holds
// (its own first), each with the stock price and the holding, and the
// quantity to sell, kept within 0 .. the holding while it is typed. OK is
// enabled only for a quantity above 0.

#include <vector>

#include "dialogs/BaseDialog.h"
#include "views/DrawEPWnd.h"
#include "views/EnterpriseListBox.h"
#include "views/EnterpriseListHeaderWnd.h"

class CVDoc;

class CInputSaleStocksDlg : public CBaseDialog {
public:
    // doc nullptr: the running game's.
    explicit CInputSaleStocksDlg(CWnd* parent = nullptr, CVDoc* doc = nullptr);

    // Lists the companies whose stock the seller holds.
    void SetStockCompany(int seller);
    int GetSeller() const { return m_seller; }
    // The listed companies, in row order.
    const std::vector<int>& GetListedCompanies() const { return m_companies; }
    // After IDOK: the company whose stock is sold (-1 none) and how many.
    int GetCompany() const { return m_company; }
    int GetQuantity() const { return m_quantity; }
    void SetAnswer(int company, int quantity) {
        m_company = company;
        m_quantity = quantity;
    }

    int DoModal() override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    int Holding(int company) const;
    int Price(int company) const;
    void OnCompanyChanged();
    void OnQuantityChanged();
    void ShowTotal();

    int m_seller = -1;
    int m_company = -1;
    int m_quantity = 0;
    std::vector<int> m_companies;
    // A clamped quantity is being written back.
    bool m_writing = false;
    CDrawEPWnd m_panel;
    CEnterpriseListHeaderWnd m_header;
    CEnterpriseListBox m_list;
};
