#pragma once
// The file name list of the options: the music files (kind 0, 30 of them)
// or the sound effect files (kind 1, 10). The list shows "No.%2d name"; the
// edit below it renames the selected entry as it is typed. The caller
// copies the names in before DoModal and out after IDOK.

#include <array>
#include <string>

#include "platform/ui/Dialog.h"
#include "resources/NoticeIds.h"

class SetBGMFileNameDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = notice_ids::kFileNameDialog;
    static constexpr int kMaxFiles = 30;
    static constexpr int kMusic = 0;
    static constexpr int kSounds = 1;

    explicit SetBGMFileNameDlg(CWnd* parent = nullptr);

    void SetKind(int kind) { m_kind = kind; }
    int GetKind() const { return m_kind; }
    // 0..30.
    void SetCount(int count);
    int GetCount() const { return m_count; }
    // Entries outside the count are ignored ("" when read).
    void SetName(int file, const std::string& name);
    std::string GetName(int file) const;

    // "No.%2d %s" for the 0-based file.
    static std::string ItemText(int file, const std::string& name);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ShowSelected();
    void RenameSelected();

    int m_kind = kMusic;
    int m_count = 0;
    std::array<std::string, kMaxFiles> m_names;
    // While the edit is filled from the list, its change is not a rename.
    bool m_filling = false;
};
