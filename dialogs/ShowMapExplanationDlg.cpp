/*
 * Copies the text given to SetText into the read-only explanation field when the dialog opens.
 */
#include "dialogs/ShowMapExplanationDlg.h"

CShowMapExplanationDlg::CShowMapExplanationDlg(CWnd* parent) : CBaseDialog(kTemplateId, parent) {}

BOOL CShowMapExplanationDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    SetDlgItemText(notice_ids::kExplanationText, m_text);
    return TRUE;
}
