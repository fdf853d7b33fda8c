#pragma once
// "Sell Real Estate": the owner of a lot sells it by auction, with the
// lowest bid it accepts, or directly to one of the companies that may buy,
// at a price that company can pay. The dialog shows the buyer list only
// for a direct sale: it grows to its full height and shrinks back to end
// above the list, without moving.

#include <string>

#include "dialogs/BaseDialog.h"
#include "views/EnterpriseListBox.h"
#include "views/EnterpriseListHeaderWnd.h"

class CSaleMethodDlg : public CBaseDialog {
public:
    static constexpr int kMethodDirect = 0;
    static constexpr int kMethodAuction = 1;

    CSaleMethodDlg(CWnd* parent, CVDoc* doc);

    void SetStandardPrice(int price) { m_standardPrice = price; }
    // A buyer row showing the company's funds.
    void AddBuyer(int company);

    // After IDOK: the method, the price and, for a direct sale, the buyer.
    int GetMethod() const { return m_method; }
    int GetPrice() const { return m_price; }
    int GetBuyer() const { return m_buyer; }

    // How much shorter the collapsed dialog is.
    int GetCollapseHeight() const { return m_collapseBy; }
    const CEnterpriseListBox& GetBuyerList() const { return m_list; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

private:
    void ChooseMethod(int method);
    // Enables OK when the values allow it; returns whether they do.
    bool TestOk();
    bool IsOkAllowed() const;
    int BuyerFunds() const;
    int TypedPrice() const;

    int m_method = kMethodAuction;
    int m_standardPrice = 0;
    int m_price = 0;
    int m_buyer = 0;
    int m_collapseBy = 0;
    bool m_collapsed = false;
    CEnterpriseListHeaderWnd m_header;
    CEnterpriseListBox m_list;
};
