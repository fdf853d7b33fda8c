/*
 * Lets the player choose auction or direct sale, with a price edit and, for a direct sale, a list
 * of buyer companies with their funds. The window opens collapsed to the part above a hidden
 * marker control and grows by the same amount when direct sale is chosen; m_collapsed records the
 * current size so that repeating a choice does not resize again. TestOk re-evaluates OK on each
 * change of method, buyer or price, and OnOK checks once more before closing. The window's
 * top-left is read from the dialog host when opening and written back to it on destroy.
 */
#include "dialogs/SaleMethodDlg.h"

#include <algorithm>
#include <cstdio>

#include "dialogs/DialogHost.h"
#include "dialogs/DialogItems.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Edit.h"
#include "resources/MarketIds.h"

using namespace market_ids;
using namespace DialogItems;

CSaleMethodDlg::CSaleMethodDlg(CWnd* parent, CVDoc* doc) : CBaseDialog(kSaleMethodDialog, parent) {
    SetDocument(doc);
}

void CSaleMethodDlg::AddBuyer(int company) {
    CVDoc* doc = GetDocument();
    const CEnterprise* e = doc ? doc->GetEnterprise(company) : nullptr;
    if (!e) return;
    char funds[32];
    // Funds are right-aligned to width 5 (1234 becomes " 1234"); a company the document does not
    // know is not added.
    std::snprintf(funds, sizeof funds, "%5d", e->GetFunds());
    m_list.AddRow(company, funds, 1);
}

BOOL CSaleMethodDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_header.SubclassDlgItem(kSaleBuyerHeader, this);
    m_header.SetTitles("Company name", "Funds");
    m_list.SubclassDlgItem(kSaleBuyerList, this);
    m_list.Fill();

    // The collapsed dialog ends where the marker begins; the sizes change
    // by the difference, so that they hold for the window with its frame.
    CRect window, marker;
    GetWindowRect(&window);
    if (CWnd* item = GetDlgItem(kSaleMarker)) item->GetWindowRect(&marker);
    // Example: window bottom 400 and marker top 320 give 80; a marker below the window's bottom
    // gives 0.
    m_collapseBy = std::max(0, static_cast<int>(window.bottom - marker.top));

    // The shared position is taken here as well as by the base: this
    // dialog's own rule treats a negative x as the screen's corner.
    CPoint pos(0, 0);
    if (IDialogHost* host = IDialogHost::Get()) pos = host->GetDialogPos();
    // A negative x puts the dialog at the screen origin, whatever y was.
    if (pos.x < 0) pos = CPoint(0, 0);
    SetWindowPos(nullptr, pos.x, pos.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // Shrunk after positioning because auction, the initial method, uses the collapsed size.
    GrowWindow(*this, -m_collapseBy);
    m_collapsed = true;

    CheckRadioButton(kSaleAuction, kSaleDirect, kSaleAuction);
    SetDlgItemText(kSalePriceLabel, "Lowest Possible Bid");
    char text[64];
    std::snprintf(text, sizeof text, "Standard price:%d", m_standardPrice);
    SetDlgItemText(kSaleStandardPrice, text);
    // Direct sale can be chosen only when at least one buyer row exists.
    EnableItem(*this, kSaleDirect, m_list.GetRowCount() > 0);
    // Eight digits keep any typed price below 100,000,000, well within an int.
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(kSalePrice))) edit->LimitText(8);
    // The marker is only measured, never shown.
    ShowItem(*this, kSaleMarker, false);
    return TRUE;
}

void CSaleMethodDlg::ChooseMethod(int method) {
    m_method = method;
    CheckRadioButton(kSaleAuction, kSaleDirect,
                     method == kMethodAuction ? kSaleAuction : kSaleDirect);
    const bool collapse = method == kMethodAuction;
    // Resized only when the state changes: auction to direct grows by m_collapseBy, direct to
    // auction shrinks by it.
    if (collapse != m_collapsed) GrowWindow(*this, collapse ? -m_collapseBy : m_collapseBy);
    m_collapsed = collapse;
    SetDlgItemText(kSalePriceLabel,
                   method == kMethodAuction ? "Lowest Possible Bid" : "Selling Price");
    TestOk();
}

int CSaleMethodDlg::TypedPrice() const {
    bool ok = false;
    return ReadSigned(*this, kSalePrice, ok);
}

int CSaleMethodDlg::BuyerFunds() const {
    CVDoc* doc = GetDocument();
    const CEnterprise* e = doc ? doc->GetEnterprise(m_list.GetSelectedCompany()) : nullptr;
    return e ? e->GetFunds() : -1;
}

bool CSaleMethodDlg::IsOkAllowed() const {
    if (m_method == kMethodAuction) return true;
    // Without a selected buyer nobody can pay.
    const int funds = BuyerFunds();
    // Example: buyer funds 1000 and a price of 1200 disable OK, while a price of 1000 allows it;
    // funds of -1 mean that no buyer is selected.
    return funds >= 0 && funds >= TypedPrice();
}

bool CSaleMethodDlg::TestOk() {
    const bool allowed = IsOkAllowed();
    EnableItem(*this, IDOK, allowed);
    return allowed;
}

BOOL CSaleMethodDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if ((id == kSaleAuction || id == kSaleDirect) && code == BN_CLICKED) {
        ChooseMethod(IsDlgButtonChecked(kSaleAuction) ? kMethodAuction : kMethodDirect);
        return TRUE;
    }
    if (id == kSaleBuyerList && code == LBN_SELCHANGE) {
        m_buyer = m_list.GetSelectedCompany();
        TestOk();
        return TRUE;
    }
    if (id == kSaleBuyerList && code == LBN_DBLCLK) {
        m_buyer = m_list.GetSelectedCompany();
        // A double-click closes the dialog only when OK is currently allowed.
        if (TestOk()) OnOK();
        return TRUE;
    }
    if (id == kSalePrice && code == EN_CHANGE) {
        TestOk();
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CSaleMethodDlg::OnOK() {
    bool ok = false;
    m_price = ReadSigned(*this, kSalePrice, ok);
    // The OK test again: a time-out's OK reaches here past a disabled button.
    if (m_price <= 0 || !IsOkAllowed()) {
        // The price must be positive for both methods, so a zero price is refused even at auction.
        RefuseEdit(*this, kSalePrice, true);
        return;
    }
    // For a direct sale the buyer is read again from the list; at auction m_buyer keeps whatever
    // was last selected.
    if (m_method == kMethodDirect) m_buyer = m_list.GetSelectedCompany();
    CBaseDialog::OnOK();
}

void CSaleMethodDlg::OnDestroy() {
    if (IDialogHost* host = IDialogHost::Get()) {
        CRect window;
        GetWindowRect(&window);
        // Saved so that the next OnInitDialog reads this top-left back from the host.
        host->SetDialogPos(window.TopLeft());
    }
    CBaseDialog::OnDestroy();
}
