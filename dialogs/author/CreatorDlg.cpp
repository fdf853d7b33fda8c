/*
 * Stores one mark and one name per author slot and shows them. DoModal needs the marks and names
 * already set: in an unattended run with no init hook it only logs the names and returns IDOK.
 * Otherwise CDialog::DoModal runs OnInitDialog, which binds each mark control to its
 * CCreatorMarkWnd, passes it the stored mark, and fills in the names and the third slot's label.
 */
#include "dialogs/author/CreatorDlg.h"

#include "platform/ui/AutoAnswer.h"

CCreatorDlg::CCreatorDlg(CWnd* parent) : CDialog(kTemplateId, parent) {}

void CCreatorDlg::SetAuthor(int slot, const CMemBlock* mark, const std::string& name) {
    // An out-of-range slot changes nothing. Only the pointer is stored, so the block must outlive
    // the call to OnInitDialog.
    if (slot < 0 || slot >= kSlots) return;
    m_marks[static_cast<size_t>(slot)] = mark;
    m_names[static_cast<size_t>(slot)] = name;
}

std::string CCreatorDlg::GetAuthorName(int slot) const {
    if (slot < 0 || slot >= kSlots) return "";
    return m_names[static_cast<size_t>(slot)];
}

int CCreatorDlg::DoModal() {
    if (CAutoAnswer::IsAutoAnswer() && !CDialog::HasInitHook()) {
        std::string text;
        // The separator goes in only once text is non-empty. Names "A", "", "C" give "A /  / C",
        // while a leading empty name adds no separator.
        for (const std::string& name : m_names) text += (text.empty() ? "" : " / ") + name;
        CAutoAnswer::Log("Author of the data", text, "OK");
        return IDOK;
    }
    return CDialog::DoModal();
}

BOOL CCreatorDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int slot = 0; slot < kSlots; ++slot) {
        const size_t i = static_cast<size_t>(slot);
        // The control is subclassed before its source is set, so that SetDrawSource finds a live
        // window and invalidates it.
        m_markWnds[i].SubclassDlgItem(notice_ids::kAuthorMarks[slot], this);
        m_markWnds[i].SetDrawSource(m_marks[i]);
        SetDlgItemText(notice_ids::kAuthorNames[slot], m_names[i]);
    }
    // Only the third slot's label is replaced; the other labels keep the template's text.
    SetDlgItemText(notice_ids::kAuthorLabels[2], m_thirdLabel);
    return TRUE;
}
