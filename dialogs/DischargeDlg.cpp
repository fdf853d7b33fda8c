/*
 * Lets a company lay off a number of its working employees or one director, reading counts and
 * names from the document on each call. List row 0 is the employees and row d + 1 is director d.
 * Each selection change stores the row in m_target, and Update then shows the count controls only
 * for row 0 with employees and enables OK through CanConfirm. OnOK checks the typed count for row
 * 0 before ending, and DoModal lets an input hook answer without opening a window.
 */
#include "dialogs/DischargeDlg.h"

#include "dialogs/OrderInput.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/Formatting.h"
#include "model/PersonData.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Styles.h"
#include "resources/OrderDialogIds.h"
#include "views/OwnerRow.h"

using namespace order_ids;

namespace {
constexpr const char* kBusySuffix = "･･･Under activity";
}  // namespace

// The dialog opens silently. The company defaults to the seat's own company in the given document
// or the host's active one, and stays -1 when there is no document.
CDischargeDlg::CDischargeDlg(CWnd* parent, CVDoc* doc) : CBaseDialog(kDischargeDialog, parent) {
    SetFrameNotify(0);
    if (doc) SetDocument(doc);
    if (CVDoc* d = GetDocument()) m_company = d->GetOwnCompanyIndex();
}

int CDischargeDlg::DoModal() {
    int result = IDCANCEL;
    // When the hook answers, the result it left is returned and no window is created.
    if (order_input::AnswerByHook(*this, &result)) return result;
    return CBaseDialog::DoModal();
}

int CDischargeDlg::Available() const {
    CVDoc* doc = GetDocument();
    const CEnterprise* company = doc ? doc->GetEnterprise(m_company) : nullptr;
    // With no document or company this is 0, so row 0 can never be confirmed.
    return company ? company->GetEmployeesAtWork() : 0;
}

int CDischargeDlg::DirectorCount() const {
    CVDoc* doc = GetDocument();
    const CEnterprise* company = doc ? doc->GetEnterprise(m_company) : nullptr;
    return company ? company->GetDirectorCount() : 0;
}

bool CDischargeDlg::DirectorFree(int d) const {
    CVDoc* doc = GetDocument();
    const CEnterprise* company = doc ? doc->GetEnterprise(m_company) : nullptr;
    const CPersonData* director =
        company && d >= 0 && d < company->GetDirectorCount() ? company->GetDirector(d) : nullptr;
    // A director index outside the company's range counts as not free.
    return director && !director->HasTask();
}

std::string CDischargeDlg::RowText(int row) const {
    if (row == 0) return "employees";
    CVDoc* doc = GetDocument();
    const CEnterprise* company = doc ? doc->GetEnterprise(m_company) : nullptr;
    // Row 1 is director 0. A row past the last director gives an empty text.
    const CPersonData* director =
        company && row - 1 < company->GetDirectorCount() ? company->GetDirector(row - 1) : nullptr;
    if (!director) return "";
    // The name is cut to 16 bytes before the suffix is added, so a busy director's text is longer
    // than 16 bytes.
    std::string text = TruncateText(director->GetName(), kNameBytes);
    if (director->HasTask()) text += kBusySuffix;
    return text;
}

BOOL CDischargeDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_text.SubclassDlgItem(kText, this);
    order_input::AddRun(m_text, 0, 0, "Select employees to lay off.", order_input::MessageFont());
    m_text.Layout();
    SetDlgItemText(kLayoffLabel, "Employee lay off number(&N)");
    // With 12 employees at work the range reads "(1-12):".
    SetDlgItemText(kLayoffRange, "(1-" + std::to_string(Available()) + "):");
    m_list.SubclassDlgItem(kLayoffList, this);
    FillList();
    m_target = 0;
    Update();
    GotoDlgCtrl(&m_list);
    // FALSE because the focus was placed on the list just above.
    return FALSE;
}

void CDischargeDlg::FillList() {
    const int rows = 1 + DirectorCount();
    const UINT height = static_cast<UINT>(OwnerRow::LayoutSize().cy);
    for (int row = 0; row < rows; ++row)
        m_list.SetItemHeight(m_list.AddString(RowText(row)), height);
    m_list.SetItemCount(rows);
    // Row 0 holds the employee count; each director row holds 1 when he is free and 0 when he is
    // busy.
    m_list.SetItemValue(0, Available());
    for (int d = 0; d < DirectorCount(); ++d) m_list.SetItemValue(d + 1, DirectorFree(d) ? 1 : 0);
    m_list.SetCurSel(0);
}

bool CDischargeDlg::CanConfirm() const {
    return m_target == 0 ? Available() > 0 : DirectorFree(m_target - 1);
}

void CDischargeDlg::Update() {
    const int show = m_target == 0 && Available() > 0 ? SW_SHOW : SW_HIDE;
    for (int id : {kLayoffLabel, kLayoffCount, kLayoffRange}) GetDlgItem(id)->ShowWindow(show);
    GetDlgItem(IDOK)->EnableWindow(CanConfirm() ? TRUE : FALSE);
}

BOOL CDischargeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kLayoffList && HIWORD(wParam) == LBN_SELCHANGE) {
        const int row = m_list.GetCurSel();
        // With no selection (-1) the target falls back to the employees row.
        m_target = row >= 0 ? row : 0;
        Update();
        // The notification is consumed here and does not reach the base.
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CDischargeDlg::OnOK() {
    // A refusal here leaves the dialog open. If the IDOK came from the time-out, the base's
    // OnCommand then ends the dialog as a cancel.
    if (!CanConfirm()) return;
    if (m_target == 0) {
        int count = 0;
        // With 12 available, 0 or 13 is refused and the edit is selected again. For a director,
        // m_count keeps its earlier value.
        if (!order_input::ReadUnsigned(*this, kLayoffCount, count) || count < 1 ||
            count > Available()) {
            order_input::RefuseEdit(*this, kLayoffCount);
            return;
        }
        m_count = count;
    }
    CBaseDialog::OnOK();
}
