/*
 * Holds up to kMaxFiles file names, shows the first m_count of them in the list and renames them
 * in place. OnInitDialog fills the list and selects entry 0. A selection change copies that
 * entry's name into the edit through ShowSelected, and each change to the edit is written back
 * through RenameSelected, which replaces both the list line and the stored name. The m_filling
 * flag keeps the two directions apart, so that filling the edit is not taken for typing.
 */
#include "dialogs/SetBGMFileNameDlg.h"

#include <algorithm>

#include "platform/core/TextFormat.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/ListBox.h"

namespace {
using namespace notice_ids;
}  // namespace

SetBGMFileNameDlg::SetBGMFileNameDlg(CWnd* parent) : CDialog(kTemplateId, parent) {}

void SetBGMFileNameDlg::SetCount(int count) {
    // Values outside 0..30 are pinned, so 45 becomes 30; every index below m_count therefore stays
    // inside m_names.
    m_count = std::clamp(count, 0, kMaxFiles);
}

void SetBGMFileNameDlg::SetName(int file, const std::string& name) {
    if (file >= 0 && file < m_count) m_names[static_cast<size_t>(file)] = name;
}

std::string SetBGMFileNameDlg::GetName(int file) const {
    return file >= 0 && file < m_count ? m_names[static_cast<size_t>(file)] : "";
}

std::string SetBGMFileNameDlg::ItemText(int file, const std::string& name) {
    // The number is 1-based: file 0 with the name "a.mid" gives "No. 1 a.mid".
    return FormatText("No.%2d %s", file + 1, name.c_str());
}

BOOL SetBGMFileNameDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_kind == kMusic ? "BGM file(MIDI *.mid)" : "Sound effect file(WAVE *.wav)");
    SetDlgItemText(kFileEditLabel, "File name(&M)");
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(kFileList));
    if (list) {
        for (int file = 0; file < m_count; ++file)
            list->AddString(ItemText(file, m_names[static_cast<size_t>(file)]));
        // With m_count 0 the list is empty, so ShowSelected below finds no entry in range and
        // leaves the edit as it is.
        list->SetCurSel(0);
    }
    ShowSelected();
    return TRUE;
}

void SetBGMFileNameDlg::ShowSelected() {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(kFileList));
    const int file = list ? list->GetCurSel() : -1;
    if (file < 0 || file >= m_count) return;
    SetDlgItemText(kFileNumber, FormatText("No.%2d(&N):", file + 1));
    // Setting the edit's text raises EN_CHANGE in OnCommand; without the flag that would count as
    // a rename of the entry being shown.
    m_filling = true;
    SetDlgItemText(kFileEdit, m_names[static_cast<size_t>(file)]);
    m_filling = false;
}

void SetBGMFileNameDlg::RenameSelected() {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(kFileList));
    const int file = list ? list->GetCurSel() : -1;
    // Nothing selected: nothing to rename.
    if (file < 0 || file >= m_count) return;
    const std::string name = GetDlgItemText(kFileEdit);
    // The new line goes in at the entry's own place, which pushes the old line to file + 1, where
    // it is then deleted. The selection is then set back on the new line.
    list->InsertString(file, ItemText(file, name));
    list->DeleteString(static_cast<UINT>(file + 1));
    m_names[static_cast<size_t>(file)] = name;
    list->SetCurSel(file);
}

BOOL SetBGMFileNameDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == static_cast<UINT>(kFileList) && code == LBN_SELCHANGE) {
        ShowSelected();
        return TRUE;
    }
    if (id == static_cast<UINT>(kFileEdit) && code == EN_CHANGE) {
        if (!m_filling) RenameSelected();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}
