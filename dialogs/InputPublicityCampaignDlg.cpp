/*
 * Implements the advertising campaign dialog. SetArea stores the area name and the cost limit, and
 * OnInitDialog writes both into the labels, checks "all areas" and puts the focus in the cost
 * field. OnOK records the cost and the area choice only when the field holds a number from 1 to
 * the limit. DoModal first lets the order-input hook supply the answer, and shows the window only
 * when the hook does not.
 */
#include "dialogs/InputPublicityCampaignDlg.h"

#include "dialogs/OrderInput.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Styles.h"
#include "resources/OrderDialogIds.h"

using namespace order_ids;

CInputPublicityCampaignDlg::CInputPublicityCampaignDlg(CWnd* parent)
    : CBaseDialog(kCampaignDialog, parent) {
    SetFrameNotify(0);
}

void CInputPublicityCampaignDlg::SetArea(const std::string& areaName, int limit) {
    m_areaName = areaName;
    m_limit = limit;
}

int CInputPublicityCampaignDlg::DoModal() {
    int result = IDCANCEL;
    if (order_input::AnswerByHook(*this, &result)) return result;
    return CBaseDialog::DoModal();
}

BOOL CInputPublicityCampaignDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    CheckDlgButton(kAllAreas, BST_CHECKED);
    SetDlgItemText(kShownArea, "The displayed area(" + m_areaName + ")");
    SetDlgItemText(kCostRange, "Advertising cost range[1-" + std::to_string(m_limit) + "]");
    GotoDlgCtrl(GetDlgItem(kCampaignCost));
    return FALSE;
}

void CInputPublicityCampaignDlg::OnOK() {
    int value = 0;
    // The limit bounds the cost from above. With a limit of 500, both 0 and 501 are refused. With
    // a limit of 0, every value is refused and the dialog cannot be confirmed.
    if (!order_input::ReadUnsigned(*this, kCampaignCost, value) || value < 1 || value > m_limit) {
        order_input::RefuseEdit(*this, kCampaignCost);
        return;
    }
    m_cost = value;
    m_allAreas = IsDlgButtonChecked(kAllAreas) ? 1 : 0;
    CBaseDialog::OnOK();
}
