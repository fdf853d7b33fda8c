/*
 * Shows seven week texts, set before DoModal, in consecutive week controls under the company's
 * header, with a fixed caption and question. Weeks outside 0..6 are ignored when set and read back
 * as an empty text. The company must be set before DoModal, because OnInitDialog hands it to the
 * header.
 */
#include "dialogs/ConfirmScheduleDlg.h"

#include "resources/MercavoIds.h"

CConfirmScheduleDlg::CConfirmScheduleDlg(CWnd* parent)
    : CDialog(mercavo_ids::kConfirmScheduleDialog, parent) {}

void CConfirmScheduleDlg::SetWeekText(int week, const std::string& text) {
    if (week < 0 || week >= kWeeks) return;
    m_texts[static_cast<size_t>(week)] = text;
}

const std::string& CConfirmScheduleDlg::GetWeekText(int week) const {
    // A static empty string, so the reference returned for an out-of-range week stays valid after
    // the call.
    static const std::string none;
    if (week < 0 || week >= kWeeks) return none;
    return m_texts[static_cast<size_t>(week)];
}

BOOL CConfirmScheduleDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_header.SetEnterprise(m_company);
    m_header.SubclassDlgItem(mercavo_ids::kScheduleHeader, this);
    for (int i = 0; i < kWeeks; ++i) {
        // Week i goes to control kScheduleFirstWeek + i; a week whose control is absent is
        // skipped.
        if (CWnd* text = GetDlgItem(mercavo_ids::kScheduleFirstWeek + i))
            text->SetWindowText(m_texts[static_cast<size_t>(i)]);
    }
    SetWindowText(kCaption);
    if (CWnd* question = GetDlgItem(mercavo_ids::kScheduleQuestion))
        question->SetWindowText(kQuestion);
    return TRUE;
}
