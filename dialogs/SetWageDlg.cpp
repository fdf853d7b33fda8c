/*
 * Keeps one salary per row in m_salaries: row 0 for the employees and row d for director d - 1,
 * loaded by SetCompany before DoModal. ShowRow puts the selected row's previous and revised values
 * into the dialog. AcceptRow writes the edit back into the table when the selection changes or on
 * OK, and refuses values below 1. Toggling the fixed flag reloads row 0 from the company; spin and
 * edit changes touch only the edit and the employees' total.
 */
#include "dialogs/SetWageDlg.h"

#include <algorithm>
#include <new>

#include "dialogs/OrderInput.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/PersonData.h"
#include "model/Saturate.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/Styles.h"
#include "resources/OrderDialogIds.h"
#include "views/OwnerRow.h"

using namespace order_ids;

CSetWageDlg::CSetWageDlg(CWnd* parent) : CBaseDialog(kWageDialog, parent) {
    SetFrameNotify(0);
}

int CSetWageDlg::DoModal() {
    int result = IDCANCEL;
    // When AnswerByHook returns true the dialog is never shown, and the value it left in result
    // comes back instead: IDCANCEL unless the hook changed it.
    if (order_input::AnswerByHook(*this, &result)) return result;
    return CBaseDialog::DoModal();
}

const CEnterprise* CSetWageDlg::Company() const {
    return m_doc ? m_doc->GetEnterprise(m_company) : nullptr;
}

int CSetWageDlg::SetCompany(CVDoc* doc, int company) {
    // The table is cleared first, so a load that fails leaves GetRowCount at 0 and every GetSalary
    // returning 0.
    m_salaries.clear();
    m_doc = doc;
    m_company = company;
    SetDocument(doc);
    const CEnterprise* e = Company();
    if (!e) return 0;
    // m_fixed must be set before EmployeesValue runs, because it reads the flag to choose between
    // payroll and standard salary for row 0.
    m_fixed = e->IsFixedPay() ? 1 : 0;
    try {
        m_salaries.push_back(EmployeesValue());
        for (int d = 0; d < e->GetDirectorCount(); ++d) {
            const CPersonData* director = e->GetDirector(d);
            // A missing director still takes a row, with salary 0, so row d keeps meaning director
            // d - 1.
            m_salaries.push_back(director ? director->GetSalary() : 0);
        }
    } catch (const std::bad_alloc&) {
        // After an allocation failure no partial table is left behind.
        m_salaries.clear();
        return 0;
    }
    return 1;
}

int CSetWageDlg::GetSalary(int row) const {
    if (row < 0 || row >= GetRowCount()) return 0;
    return m_salaries[static_cast<size_t>(row)];
}

void CSetWageDlg::SetSalary(int row, int value) {
    if (row >= 0 && row < GetRowCount()) m_salaries[static_cast<size_t>(row)] = value;
}

int64_t CSetWageDlg::TotalFor(int salary, int employees) {
    // This return also keeps salary from being a zero divisor below.
    if (salary <= 0) return 0;
    const int64_t product = int64_t{salary} * employees;
    int64_t total = product / 1000;
    // Rounds up. total is the product divided by 1000, truncated, and total * 1000 / salary is how
    // many employees that total covers; employees left over add one. For salary 300 and 7
    // employees the product is 2100, so total is 2; 2000 / 300 is 6, which is less than 7, so the
    // total becomes 3. For salary 500 and 4 employees, 2000 / 500 is 4, so the total stays 2.
    if (employees - (total * 1000) / salary > 0) ++total;
    return total;
}

int CSetWageDlg::EmployeesValue() const {
    const CEnterprise* e = Company();
    if (!e) return 0;
    return m_fixed ? e->GetFixedPayTotal() : e->GetStandardSalary();
}

int CSetWageDlg::PreviousValue(int row) const {
    const CEnterprise* e = Company();
    if (!e) return 0;
    if (row == 0) return EmployeesValue();
    const CPersonData* director =
        row - 1 < e->GetDirectorCount() ? e->GetDirector(row - 1) : nullptr;
    return director ? director->GetSalary() : 0;
}

BOOL CSetWageDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_text.SubclassDlgItem(kText, this);
    order_input::AddRun(m_text, 0, 0, "Set director and employee salary.",
                        order_input::MessageFont());
    m_text.Layout();
    m_list.SubclassDlgItem(kWageList, this);
    const UINT height = static_cast<UINT>(OwnerRow::LayoutSize().cy);
    const CEnterprise* e = Company();
    m_list.SetItemHeight(m_list.AddString("All employees(Except directors)"), height);
    // The d + 1 < GetRowCount test keeps list rows no more than table rows, so list row r always
    // maps to m_salaries[r].
    for (int d = 0; e && d < e->GetDirectorCount() && d + 1 < GetRowCount(); ++d) {
        const CPersonData* director = e->GetDirector(d);
        m_list.SetItemHeight(m_list.AddString(director ? director->GetName() : ""), height);
    }
    m_list.SetItemCount(m_list.GetCount());
    for (int row = 0; row < m_list.GetCount(); ++row) m_list.SetItemValue(row, 1);
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(kWageSpin)))
        spin->SetBuddy(GetDlgItem(kRevised));
    m_current = 0;
    m_list.SetCurSel(0);
    ShowRow(0);
    return TRUE;
}

void CSetWageDlg::ShowRow(int row) {
    m_current = row;
    SetDlgItemText(kWageRow, m_list.GetText(row));
    // Only row 0 without fixed pay counts as standard: it alone gets the standard-salary wording
    // and the visible total.
    const bool standard = row == 0 && !m_fixed;
    SetDlgItemText(kPreviousLabel, standard ? "Previous standard salary:" : "Previous salary:");
    SetDlgItemText(kRevisedLabel, standard ? "&Revised standard salary:" : "&Revised salary:");
    SetDlgItemInt(kPreviousValue, PreviousValue(row));
    SetDlgItemInt(kRevised, GetSalary(row));
    if (standard) ShowTotal(GetSalary(0));
    for (int id : {kTotalLabelWage, kTotalValue})
        GetDlgItem(id)->ShowWindow(standard ? SW_SHOW : SW_HIDE);
    CheckDlgButton(kFixedSalary, m_fixed ? BST_CHECKED : BST_UNCHECKED);
    // The fixed-pay check box belongs to row 0 only; on director rows it is hidden.
    GetDlgItem(kFixedSalary)->ShowWindow(row == 0 ? SW_SHOW : SW_HIDE);
}

void CSetWageDlg::ShowTotal(int salary) {
    const CEnterprise* e = Company();
    const int64_t total = TotalFor(salary, e ? e->GetEmployees() : 0);
    SetDlgItemInt(kTotalValue, ClampToInt(total));
}

bool CSetWageDlg::AcceptRow() {
    int value = 0;
    // Unreadable text or a value of 0 or below is refused, and the stored salary stays unchanged.
    if (!order_input::ReadSigned(*this, kRevised, value) || value <= 0) {
        order_input::RefuseEdit(*this, kRevised);
        return false;
    }
    SetSalary(m_current, value);
    return true;
}

BOOL CSetWageDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    if (id == kWageList && code == LBN_SELCHANGE) {
        // Reselecting the row already on display neither accepts nor redraws anything.
        const int row = m_list.GetCurSel();
        // A refused value keeps its row on display.
        if (row >= 0 && row != m_current && AcceptRow()) ShowRow(row);
        return TRUE;
    }
    if (id == kFixedSalary && code == BN_CLICKED) {
        m_fixed = IsDlgButtonChecked(kFixedSalary) ? 1 : 0;
        // Toggling the flag drops any edited row 0 value and reloads it from the company for the
        // new flag.
        SetSalary(0, EmployeesValue());
        ShowRow(0);
        return TRUE;
    }
    if (id == kRevised && code == EN_CHANGE) {
        int value = 0;
        // The total follows typing only for the standard salary and only while the text reads as 1
        // or more; otherwise the last total stays on display.
        if (m_current == 0 && !m_fixed && order_input::ReadSigned(*this, kRevised, value) &&
            value >= 1)
            ShowTotal(value);
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

LRESULT CSetWageDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        // The record is read as an up-down notification only once its header shows the spin's id
        // and UDN_DELTAPOS.
        const auto* record = reinterpret_cast<const NMUPDOWN*>(lParam);
        if (record && record->hdr.idFrom == static_cast<UINT_PTR>(kWageSpin) &&
            record->hdr.code == UDN_DELTAPOS) {
            OnSpin(record->iDelta);
            return 0;
        }
    }
    return CBaseDialog::WindowProc(message, wParam, lParam);
}

void CSetWageDlg::OnSpin(int delta) {
    int value = 0;
    if (!order_input::ReadSigned(*this, kRevised, value)) return;
    // The delta is subtracted: value 100 becomes 101 for delta -1 and 99 for delta 1. The 64-bit
    // sum and the floor of 0 keep the result in range; a 0 reached this way is refused later by
    // AcceptRow.
    const int64_t next = std::max<int64_t>(0, int64_t{value} - delta);
    SetDlgItemInt(kRevised, ClampToInt(next));
}

void CSetWageDlg::OnOK() {
    // OK stores the row on display first; if that value is refused, the dialog stays open.
    if (!AcceptRow()) return;
    CBaseDialog::OnOK();
}
