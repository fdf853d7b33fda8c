#pragma once
// "Author of the data": the marks and names of whoever made the data
// files, side by side: slot 0 the person data, 1 the map data, 2 the
// topography (the judgment program calls it the land data) and 3 the
// building data. The caller gives each slot's mark and name and the label
// of the third slot. It needs only the platform and the records, so that
// the game and the judgment program both show it.
//
// In an unattended run that no test scripts, it logs the names instead of
// opening.

#include <array>
#include <string>

#include "dialogs/author/CreatorMarkWnd.h"
#include "platform/ui/Dialog.h"
#include "resources/NoticeIds.h"

class CMemBlock;

class CCreatorDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = notice_ids::kCreatorDialog;
    static constexpr int kSlots = notice_ids::kAuthorSlots;

    explicit CCreatorDlg(CWnd* parent = nullptr);

    // Slots outside 0..3 are ignored. The mark is copied when the dialog
    // opens; it must live until then.
    void SetAuthor(int slot, const CMemBlock* mark, const std::string& name);
    // The label of the third slot ("Topography data" or "Land data").
    void SetThirdLabel(const std::string& label) { m_thirdLabel = label; }
    std::string GetAuthorName(int slot) const;
    const std::string& GetThirdLabel() const { return m_thirdLabel; }
    CCreatorMarkWnd& GetMarkWnd(int slot) { return m_markWnds[static_cast<size_t>(slot)]; }

    int DoModal() override;

protected:
    BOOL OnInitDialog() override;

private:
    std::array<const CMemBlock*, kSlots> m_marks{};
    std::array<std::string, kSlots> m_names;
    std::string m_thirdLabel = "Topography data";
    std::array<CCreatorMarkWnd, kSlots> m_markWnds;
};
