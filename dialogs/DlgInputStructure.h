#pragma once
// "Construction - Building Selection" (template 340): the structure types
// the construction command offers, each with whether the company can build
// it now, shown one at a time with picture, price, staff, size and
// description, and in a list. A type that cannot be built keeps OK greyed
// and says why. After OK the current entry's structure type is the choice.

#include <vector>

#include "dialogs/BaseDialog.h"
#include "views/DrawBDWnd.h"
#include "views/DrawTextWnd.h"
#include "views/StructureHeaderWnd.h"
#include "views/StructureListBox.h"
#include "views/StructureListOwner.h"

class CBD;
class CVDoc;

class CDlgInputStructure : public CBaseDialog, public IStructureListOwner {
public:
    struct SEntry {
        int structureType = -1;
        int buildable = 0;
        bool operator==(const SEntry&) const = default;
    };
    // The reasons of the status text.
    static constexpr int kNoFunds = 0;
    static constexpr int kNoStaff = 1;
    static constexpr int kBuildable = 2;

    CDlgInputStructure(CWnd* parent, CVDoc* doc);
    explicit CDlgInputStructure(CVDoc* doc) : CDlgInputStructure(nullptr, doc) {}

    // Appends an entry: 1, or 0 when the memory ran out (nothing added).
    int AddStructure(int structureType, int buildable);
    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    // The entry i; an empty entry outside the table.
    SEntry GetEntry(int i) const;
    void SetFunds(int funds) { m_funds = funds; }
    void SetEmployees(int employees) { m_employees = employees; }
    int GetFunds() const { return m_funds; }
    int GetEmployees() const { return m_employees; }

    // The entry shown: the first buildable one, else entry 0 (-1 while the
    // table is empty), until the player steps to another.
    int GetCurrentEntry() const;
    void SelectEntry(int i, bool sync = true);
    // The structure type of the current entry; -1 without one.
    int GetSelectedStructure() const;
    // Why the entry cannot be built (kNoFunds, kNoStaff) or kBuildable.
    int StateOf(int i) const;

    int DoModal() override;

    // ---- IStructureListOwner
    int GetStructureEntryCount() const override { return GetEntryCount(); }
    int GetStructureEntryType(int entry) const override;
    int GetStructureEntryAvailable(int entry) const override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    const CBD* TypeOf(int i) const;
    int FirstShown() const;
    void ShowEntry(int i);
    void DrawStatus(int state, const CBD* type);
    void Step(int by);

    CVDoc* m_doc;
    std::vector<SEntry> m_entries;
    int m_current = -1;
    int m_funds = 0;
    int m_employees = 0;
    CDrawTextWnd m_status;
    CDrawBDWnd m_picture;
    CStructureHeaderWnd m_header;
    CStructureListBox m_list;
};
