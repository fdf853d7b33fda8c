/*
 * The repay-loan dialog: SetAmounts comes before DoModal, which first lets the order_input hook
 * answer without showing anything. While open, each edit of the repayment is clamped to the
 * allowed range. OnOK checks it again and stores it for GetRepayment.
 */
#include "dialogs/InputDebtDlg.h"

#include <algorithm>

#include "dialogs/OrderInput.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Styles.h"
#include "resources/OrderDialogIds.h"

using namespace order_ids;

CInputDebtDlg::CInputDebtDlg(CWnd* parent) : CBaseDialog(kDebtDialog, parent) {
    SetFrameNotify(0);
}

void CInputDebtDlg::SetAmounts(int funds, int debt) {
    m_funds = funds;
    m_debt = debt;
}

int CInputDebtDlg::DoModal() {
    int result = IDCANCEL;
    // When the hook answers, the dialog never opens and the result is what the hook wrote,
    // IDCANCEL unless it changed it.
    if (order_input::AnswerByHook(*this, &result)) return result;
    return CBaseDialog::DoModal();
}

int CInputDebtDlg::Limit() const {
    return std::min(m_funds, m_debt);
}

BOOL CInputDebtDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    SetDlgItemInt(kDebt, m_debt);
    SetDlgItemInt(kFunds, m_funds);
    GotoDlgCtrl(GetDlgItem(kRepayment));
    // FALSE because the focus was already put on the repayment field.
    return FALSE;
}

BOOL CInputDebtDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kRepayment && HIWORD(wParam) == EN_CHANGE) {
        ClampTyped();
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

// For example, funds 500 and debt 300 give a limit of 300: a typed 450 is rewritten as 300 and a 0
// as 1. Text that does not read as a number is left alone.
void CInputDebtDlg::ClampTyped() {
    int value = 0;
    if (m_writing || !order_input::ReadSigned(*this, kRepayment, value)) return;
    // An empty range (no debt or no funds) shows 0.
    const int clamped = Limit() < 1 ? 0 : std::clamp(value, 1, Limit());
    if (clamped == value) return;
    m_writing = true;
    SetDlgItemInt(kRepayment, clamped);
    m_writing = false;
}

void CInputDebtDlg::OnOK() {
    int value = 0;
    // The range is tested again: a repayment from nothing would raise the
    // debt.
    if (!order_input::ReadSigned(*this, kRepayment, value) || value < 1 || value > Limit()) {
        order_input::RefuseEdit(*this, kRepayment);
        return;
    }
    m_repayment = value;
    CBaseDialog::OnOK();
}
