#pragma once
// "Select Personnel" (template 322): one entry picked from a paged list of
// persons (the directors who may carry out an order, or the directors of
// other companies to head-hunt) and outside parties (the companies a
// construction may be outsourced to, or whose stock may be bought). The
// current row shows the person's face, abilities and salary, or why the
// outside party can or cannot be chosen. OK confirms a selectable row.
//
// The creator adds the entries, sets the texts and prompt lines, runs
// DoModal and reads GetSelection after IDOK.

#include <array>
#include <string>
#include <vector>

#include "dialogs/BaseDialog.h"
#include "platform/gfx/Font.h"
#include "views/DrawFaceWnd.h"
#include "views/DrawTextWnd.h"
#include "views/PersonListOwner.h"
#include "views/SubordinateHeaderWnd.h"
#include "views/SubordinateListBox.h"

class CVDoc;

class CInputPersonDlg : public CBaseDialog, public IPersonListOwner {
public:
    static constexpr int kAbilities = 5;
    // Outside kinds.
    static constexpr int kOutsourcing = 0;
    static constexpr int kStockPurchase = 1;

    struct SPersonEntry {
        // 1: the row shows the colour mark of the person's employer.
        int displayFlag = 0;
        int person = -1;
        int selectable = 0;
        std::string status;
    };

    // Bit i of the emphasis mask draws ability i (Directing, Analysis,
    // Negotiation, Advertising, Construction) in bold.
    CInputPersonDlg(CWnd* parent, CVDoc* doc, int emphasisMask);

    // 1, or 0 when the memory ran out (the entry is not added).
    int AddPerson(int person, int selectable, const char* status, int displayFlag);
    // An outside row: state 0 may be chosen, any other value says why not.
    void AddOutsideEntry(int id, int state);
    void SetOutsideKind(int kind) { m_outsideKind = kind; }
    int GetOutsideKind() const { return m_outsideKind; }
    // Empty: the template's "Select Personnel".
    void SetCaption(const std::string& caption) { m_caption = caption; }
    // Cancel hidden, Close greyed and Escape ignored.
    void SetNoCancel(int on) { m_noCancel = on; }
    // The prompt lines go here (before DoModal).
    CDrawTextWnd& GetPromptWnd() { return m_prompt; }
    CDrawTextWnd& GetDescriptionWnd() { return m_description; }

    // nullptr outside the person rows.
    const SPersonEntry* GetEntry(int row) const;
    // The person index of a person row, the id of an outside row; -1 else.
    int GetItemId(int row) const override;
    // 1 when outside row `position` (0-based among them) may be chosen.
    int IsOutsideSelectable(int position) const;
    // The chosen id: -1 for an empty list; *outside 1 for an outside row.
    int GetSelection(int* outside = nullptr) const;
    int GetRowCount() const { return PersonCount() + OutsideCount(); }
    int GetCurrentRow() const { return m_current; }
    int GetSelectableCount() const;
    // Whether the row may be confirmed.
    bool IsRowSelectable(int row) const;
    // The row shown first: the first selectable person, else the first
    // outside row, else row 0.
    int InitialRow() const;
    void SelectRow(int row, bool sync);

    int DoModal() override;

    // ---- IPersonListOwner
    int GetPersonEntryCount() const override { return PersonCount(); }
    int GetPersonEntryMark(int entry) const override;
    int GetPersonEntryPerson(int entry) const override;
    int GetPersonEntryAvailable(int entry) const override;
    std::string GetPersonEntryText(int entry) const override;
    int GetOutsideEntryCount() const override { return OutsideCount(); }
    int IsOutsideEntryAvailable(int entry) const override { return IsOutsideSelectable(entry); }
    int GetHeaderKind() const override { return m_outsideKind; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

private:
    int PersonCount() const { return static_cast<int>(m_persons.size()); }
    int OutsideCount() const { return static_cast<int>(m_outsideIds.size()); }
    void AttachChildren();
    void FillCounts();
    void MoveBelowPrompt();
    // Our names and tasks are longer than the list was made for: the list
    // (with its header and the prompt) widens until every row shows whole,
    // and the dialog with it.
    void FitListToRows();
    // Moves a control by (dx, dy) pixels and makes it `wider` pixels wider.
    void MoveControl(int id, int dx, int dy, int wider);
    void MakeBoldFonts();
    void ShowPerson(const SPersonEntry& entry);
    void ShowOutside(int position);
    void DescribeOutsourcing(int id, int state);
    void DescribeStock(int id, int state);
    void ShowPersonControls(bool person);
    void Step(int by);

    CVDoc* m_document;
    int m_emphasis;
    int m_noCancel = 0;
    std::vector<SPersonEntry> m_persons;
    std::vector<int> m_outsideIds;
    std::vector<int> m_outsideStates;
    std::string m_caption;
    // Bold copies of the label and value fonts of the emphasised abilities.
    std::array<CFont, kAbilities> m_labelFonts;
    std::array<CFont, kAbilities> m_valueFonts;
    int m_current = -1;
    int m_outsideKind = kOutsourcing;
    CDrawFaceWnd m_face;
    CSubordinateHeaderWnd m_header;
    CSubordinateListBox m_list;
    CDrawTextWnd m_description;
    CDrawTextWnd m_prompt;
};
