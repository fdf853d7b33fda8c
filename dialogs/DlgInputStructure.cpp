/*
 * Backs a modal building-selection dialog with a table of entries (structure type, buildable
 * flag). The caller fills the table through AddStructure, SetFunds and SetEmployees before
 * DoModal, because OnInitDialog reads it once to fill the list. SelectEntry is the path that
 * changes m_current and refreshes the fields, the list selection, OK's state and the status text.
 * The document's map supplies each type's price, staff, size, name and description. OnOK accepts
 * only a buildable current entry, however OK arrives.
 */
#include "dialogs/DlgInputStructure.h"

#include <new>

#include "dialogs/OrderInput.h"
#include "game/VDoc.h"
#include "model/BD.h"
#include "model/MapDoc.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Styles.h"
#include "resources/OrderDialogIds.h"

using namespace order_ids;
using order_input::AddRun;

namespace {
// The picture table of the dialogs' building pictures.
constexpr int kDialogPictures = 0;
}  // namespace

CDlgInputStructure::CDlgInputStructure(CWnd* parent, CVDoc* doc)
    : CBaseDialog(kStructureDialog, parent), m_doc(doc) {
    SetFrameNotify(0);
    SetDocument(doc);
}

int CDlgInputStructure::DoModal() {
    int result = IDCANCEL;
    // When a hook answers for the dialog, its result is returned and nothing is shown.
    if (order_input::AnswerByHook(*this, &result)) return result;
    return CBaseDialog::DoModal();
}

// ---------------------------------------------------------------- entries

int CDlgInputStructure::AddStructure(int structureType, int buildable) {
    // push_back leaves the vector unchanged when it throws, so a failure adds nothing.
    try {
        m_entries.push_back({structureType, buildable ? 1 : 0});
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}

CDlgInputStructure::SEntry CDlgInputStructure::GetEntry(int i) const {
    // Outside the table, the default entry (type -1, not buildable) comes back; for example,
    // GetSelectedStructure on an empty table gives -1.
    if (i < 0 || i >= GetEntryCount()) return {};
    return m_entries[static_cast<size_t>(i)];
}

int CDlgInputStructure::FirstShown() const {
    for (int i = 0; i < GetEntryCount(); ++i)
        if (m_entries[static_cast<size_t>(i)].buildable) return i;
    // Without a buildable entry, entry 0 is shown so its reason can be read.
    return m_entries.empty() ? -1 : 0;
}

int CDlgInputStructure::GetCurrentEntry() const {
    if (m_current >= 0 && m_current < GetEntryCount()) return m_current;
    return FirstShown();
}

int CDlgInputStructure::GetSelectedStructure() const {
    return GetEntry(GetCurrentEntry()).structureType;
}

int CDlgInputStructure::GetStructureEntryType(int entry) const {
    return GetEntry(entry).structureType;
}

int CDlgInputStructure::GetStructureEntryAvailable(int entry) const {
    return GetEntry(entry).buildable;
}

const CBD* CDlgInputStructure::TypeOf(int i) const {
    return m_doc ? m_doc->GetMap().GetStructureType(GetEntry(i).structureType) : nullptr;
}

int CDlgInputStructure::StateOf(int i) const {
    if (GetEntry(i).buildable) return kBuildable;
    const CBD* type = TypeOf(i);
    // Only the price is weighed against funds, so an affordable but unbuildable type is put down
    // to staff. For example, with funds 300, a price of 500 gives kNoFunds and a price of 200
    // gives kNoStaff. Without map data, the reason is funds.
    return type && type->GetBasePrice() <= m_funds ? kNoStaff : kNoFunds;
}

// ---------------------------------------------------------------- showing

BOOL CDlgInputStructure::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_picture.SubclassDlgItem(kPicture, this);
    m_picture.SetPictureSet(kDialogPictures);
    m_status.SubclassDlgItem(kText, this);
    // State -1 matches neither branch, so only the prompt shows.
    DrawStatus(-1, nullptr);
    m_header.SubclassDlgItem(kStructureHeader, this);
    m_list.SubclassDlgItem(kStructureList, this);
    m_list.SetOwnerDialog(this);
    m_list.Fill();
    if (GetEntryCount() < 2) {
        GetDlgItem(kPrevious)->EnableWindow(FALSE);
        GetDlgItem(kNext)->EnableWindow(FALSE);
    }
    // Reset so that SelectEntry does not skip entry 0 as already current.
    m_current = -1;
    const int first = FirstShown();
    if (first >= 0) SelectEntry(first, true);
    // Nothing offered: nothing to choose.
    else
        GetDlgItem(IDOK)->EnableWindow(FALSE);
    SetDlgItemInt(kTotal, GetEntryCount());
    SetDlgItemInt(kFundsShown, m_funds);
    SetDlgItemInt(kEmployeesShown, m_employees);
    return TRUE;
}

void CDlgInputStructure::SelectEntry(int i, bool sync) {
    // Before the window exists, only m_current changes; the fields are filled once OnInitDialog
    // selects again.
    if (i == m_current || i < 0 || i >= GetEntryCount()) return;
    m_current = i;
    if (!IsWindow()) return;
    ShowEntry(i);
    if (sync) m_list.SetCurSel(i);
    GetDlgItem(IDOK)->EnableWindow(GetEntry(i).buildable ? TRUE : FALSE);
    DrawStatus(StateOf(i), TypeOf(i));
}

void CDlgInputStructure::ShowEntry(int i) {
    SetDlgItemInt(kEntryNumber, i + 1);
    const CBD* type = TypeOf(i);
    if (!type) return;
    SetDlgItemInt(kPrice, type->GetBasePrice());
    SetDlgItemInt(kStaff, type->GetValueFigure());
    SetDlgItemText(kDescription, type->GetSecondText());
    int width = 1, height = 1;
    type->GetSize(width, height);
    SetDlgItemText(kSize, std::to_string(width) + "x" + std::to_string(height));
    SetDlgItemText(kName, type->GetName());
    m_picture.SetBuilding(GetEntry(i).structureType);
}

void CDlgInputStructure::DrawStatus(int state, const CBD* type) {
    CFont* font = order_input::MessageFont();
    CFont* font2 = order_input::MessageFont2();
    m_status.Clear();
    AddRun(m_status, 0, 0, "Select building.", font);
    if (state == kBuildable && type) {
        AddRun(m_status, 0, 1, type->GetName(), font2);
        AddRun(m_status, -1, 1, " construction selected.", font);
    } else if (state == kNoFunds || state == kNoStaff) {
        AddRun(m_status, 0, 1,
               state == kNoFunds ? "Insufficient funds." : "Insufficient employeess.", font2);
        AddRun(m_status, 0, 2, "Construction not possible.", font);
    }
    m_status.Layout();
}

void CDlgInputStructure::Step(int by) {
    const int n = GetEntryCount();
    if (n == 0) return;
    // Wraps at both ends. With 5 entries, Previous from 0 gives (0-1+5)%5 = 4 and Next from 4
    // gives 0.
    SelectEntry(((m_current < 0 ? 0 : m_current) + by + n) % n, true);
}

// ---------------------------------------------------------------- answers

BOOL CDlgInputStructure::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    if (code == BN_CLICKED && (id == kPrevious || id == kNext)) {
        Step(id == kNext ? 1 : -1);
        return TRUE;
    }
    if (id == kStructureList && (code == LBN_SELCHANGE || code == LBN_DBLCLK)) {
        SelectEntry(m_list.GetCurSel(), false);
        // A double-click confirms only a buildable entry; on any other entry it just selects.
        if (code == LBN_DBLCLK && GetEntry(m_current).buildable) OnOK();
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CDlgInputStructure::OnOK() {
    // The time-out's OK reaches here even while OK is greyed.
    if (!GetEntry(m_current).buildable) return;
    CBaseDialog::OnOK();
}
