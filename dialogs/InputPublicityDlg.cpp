/*
 * Implements the advertising cost dialog. The stored cost fills both the "before" field and the
 * "new" field, and the spin is tied to the new field. WindowProc catches the spin's delta
 * notifications, so OnSpin rewrites the field itself instead of the spin moving its own position.
 * OnOK stores any unsigned value read from the field. DoModal lets the order-input hook answer
 * before it shows a window.
 */
#include "dialogs/InputPublicityDlg.h"

#include <algorithm>
#include <cstdint>

#include "dialogs/OrderInput.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Edit.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/Styles.h"
#include "resources/OrderDialogIds.h"

using namespace order_ids;

CInputPublicityDlg::CInputPublicityDlg(CWnd* parent) : CBaseDialog(kPublicityDialog, parent) {
    SetFrameNotify(0);
}

int CInputPublicityDlg::DoModal() {
    int result = IDCANCEL;
    if (order_input::AnswerByHook(*this, &result)) return result;
    return CBaseDialog::DoModal();
}

BOOL CInputPublicityDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    SetDlgItemInt(kCostBefore, m_cost);
    SetDlgItemInt(kNewCost, m_cost);
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(kCostSpin)))
        spin->SetBuddy(GetDlgItem(kNewCost));
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(kNewCost))) edit->SetSel(0, -1);
    GotoDlgCtrl(GetDlgItem(kNewCost));
    // Focus was set by GotoDlgCtrl, so returning FALSE keeps the dialog framework from moving it.
    return FALSE;
}

LRESULT CInputPublicityDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        const auto* record = reinterpret_cast<const NMUPDOWN*>(lParam);
        if (record && record->hdr.idFrom == static_cast<UINT_PTR>(kCostSpin) &&
            record->hdr.code == UDN_DELTAPOS) {
            OnSpin(record->iDelta);
            // The spin's own position may change: the field holds the value.
            return 0;
        }
    }
    return CBaseDialog::WindowProc(message, wParam, lParam);
}

void CInputPublicityDlg::OnSpin(int delta) {
    int value = 0;
    // An unreadable field makes the spin do nothing.
    if (!order_input::ReadUnsigned(*this, kNewCost, value)) return;
    // The sum is taken in 64 bits so extreme values cannot overflow, then limited to the range 0
    // .. INT32_MAX before it is narrowed. For example, a value of 5 with a delta of -1 gives 6,
    // and a value of 0 with a delta of 1 gives 0.
    const int64_t next = std::max<int64_t>(0, int64_t{value} - delta);
    SetDlgItemInt(kNewCost, static_cast<int>(std::min<int64_t>(next, INT32_MAX)));
}

void CInputPublicityDlg::OnOK() {
    int value = 0;
    if (!order_input::ReadUnsigned(*this, kNewCost, value)) {
        order_input::RefuseEdit(*this, kNewCost);
        return;
    }
    m_cost = value;
    CBaseDialog::OnOK();
}
