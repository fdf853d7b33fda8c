/*
 * Implements "Sell Stock". SetStockCompany adds one list row per company whose stock the seller
 * holds, and Fill shows those rows when OnInitDialog attaches the list. A change of selection
 * resets the quantity and greys OK. Each edit of the quantity is read, clamped to the holding and
 * written back, and m_writing makes the dialog ignore the change notices its own writes cause.
 * OnOK checks the company and quantity again before it closes.
 */
#include "dialogs/InputSaleStocksDlg.h"

#include <algorithm>
#include <cstdio>

#include "dialogs/OrderInput.h"
#include "game/VDoc.h"
#include "model/Saturate.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Styles.h"
#include "resources/OrderDialogIds.h"

using namespace order_ids;

CInputSaleStocksDlg::CInputSaleStocksDlg(CWnd* parent, CVDoc* doc)
    : CBaseDialog(kSaleStocksDialog, parent) {
    SetFrameNotify(0);
    if (doc) SetDocument(doc);
}

int CInputSaleStocksDlg::DoModal() {
    int result = IDCANCEL;
    if (order_input::AnswerByHook(*this, &result)) return result;
    return CBaseDialog::DoModal();
}

int CInputSaleStocksDlg::Holding(int company) const {
    CVDoc* doc = GetDocument();
    // A missing document or unknown company counts as a holding of 0. Such a company gets no row,
    // and its quantity range becomes 0.
    return doc && doc->GetEnterprise(company) ? doc->GetStockHolding(company, m_seller) : 0;
}

int CInputSaleStocksDlg::Price(int company) const {
    CVDoc* doc = GetDocument();
    return doc && doc->GetEnterprise(company) ? doc->GetStockPrice(company) : 0;
}

void CInputSaleStocksDlg::SetStockCompany(int seller) {
    m_seller = seller;
    m_companies.clear();
    CVDoc* doc = GetDocument();
    if (!doc || !doc->GetEnterprise(seller)) return;
    // The seller's own stock first, then the others in number order.
    std::vector<int> order{seller};
    for (int c = 0; c < doc->CompanyCount(); ++c)
        if (c != seller) order.push_back(c);
    for (int c : order) {
        if (Holding(c) == 0) continue;
        char text[32];
        // The fixed widths line the numbers up under the " Price Quantity" header; a price of 120
        // with a holding of 35 gives " 120   35".
        std::snprintf(text, sizeof text, "%4d %4d", Price(c), Holding(c));
        // Only rows the list accepted are recorded, so m_companies stays in the same order as the
        // list rows.
        if (m_list.AddRow(c, text, 1)) m_companies.push_back(c);
    }
}

BOOL CInputSaleStocksDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_panel.SubclassDlgItem(kText, this);
    order_input::TellSize(m_panel);
    m_header.SubclassDlgItem(kCompanyHeader, this);
    m_header.SetTitles("Company name", " Price Quantity");
    m_list.SubclassDlgItem(kCompanyList, this);
    m_list.Fill();
    OnCompanyChanged();
    GotoDlgCtrl(GetDlgItem(kQuantity));
    return FALSE;
}

BOOL CInputSaleStocksDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    if (id == kCompanyList && code == LBN_SELCHANGE) {
        OnCompanyChanged();
        return TRUE;
    }
    if (id == kQuantity && code == EN_CHANGE) {
        // Writes by the dialog itself also raise EN_CHANGE. Reading them back would re-enter this
        // handler, and reading the cleared field would be treated as bad input.
        if (!m_writing) OnQuantityChanged();
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CInputSaleStocksDlg::OnCompanyChanged() {
    m_company = m_list.GetSelectedCompany();
    m_panel.SetEnterprise(m_company);
    m_panel.Invalidate();
    SetDlgItemText(kQuantityLabel,
                   "Stock quantitiy for sale.( 1-" + std::to_string(Holding(m_company)) + ")");
    // The old quantity may exceed the new company's holding, so it is dropped and OK waits for a
    // fresh entry.
    m_quantity = 0;
    m_writing = true;
    SetDlgItemText(kQuantity, "");
    m_writing = false;
    ShowTotal();
    GetDlgItem(IDOK)->EnableWindow(FALSE);
}

void CInputSaleStocksDlg::OnQuantityChanged() {
    int value = 0;
    // Unreadable text, such as letters, is selected whole so it can be retyped, and OK is greyed.
    if (!order_input::ReadSigned(*this, kQuantity, value)) {
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(kQuantity))) edit->SetSel(0, -1);
        GotoDlgCtrl(GetDlgItem(kQuantity));
        GetDlgItem(IDOK)->EnableWindow(FALSE);
        return;
    }
    // The max(0, …) keeps the upper bound at least 0 so the clamp range stays valid. With a
    // holding of 40, 55 is written back as 40 and -3 as 0.
    const int clamped = std::clamp(value, 0, std::max(0, Holding(m_company)));
    if (clamped != value) {
        m_writing = true;
        SetDlgItemInt(kQuantity, clamped);
        m_writing = false;
    }
    m_quantity = clamped;
    ShowTotal();
    GetDlgItem(IDOK)->EnableWindow(m_quantity > 0 ? TRUE : FALSE);
}

void CInputSaleStocksDlg::ShowTotal() {
    // The product is taken in 64 bits and then narrowed by ClampToInt.
    const int total = ClampToInt(int64_t{Price(m_company)} * m_quantity);
    SetDlgItemText(kSalePrice, "Total stock selling price : " + std::to_string(total));
}

void CInputSaleStocksDlg::OnOK() {
    // The time-out's OK reaches here even while OK is greyed.
    if (m_company < 0 || m_quantity <= 0 || m_quantity > Holding(m_company)) return;
    CBaseDialog::OnOK();
}
