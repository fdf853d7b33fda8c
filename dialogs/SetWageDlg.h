#pragma once
// "Salary" (template 333): the employees' pay (row 0) and each director's
// salary (row d for the company's director d - 1), with the flag that says
// whether the employees get a fixed total. A value is taken when the
// player leaves its row or confirms; a value below 1 is refused and keeps
// its row on display.

#include <cstdint>
#include <vector>

#include "dialogs/BaseDialog.h"
#include "views/DrawTextWnd.h"
#include "views/MyListBox.h"

class CVDoc;

class CSetWageDlg : public CBaseDialog {
public:
    explicit CSetWageDlg(CWnd* parent = nullptr);

    // Loads the company's pay: row 0 its fixed payroll when it pays a fixed
    // total, else its standard salary; row d director d - 1's salary. 0 for
    // a company that does not exist (the table stays empty).
    int SetCompany(CVDoc* doc, int company);
    int GetCompany() const { return m_company; }

    int GetRowCount() const { return static_cast<int>(m_salaries.size()); }
    // 0 outside the table.
    int GetSalary(int row) const;
    void SetSalary(int row, int value);
    int GetFixedFlag() const { return m_fixed; }
    void SetFixedFlag(int flag) { m_fixed = flag ? 1 : 0; }
    int GetCurrentRow() const { return m_current; }

    // The employees' total shown for salary s and n employees: s x n / 1000,
    // rounded up; 0 for a salary of 0 or below.
    static int64_t TotalFor(int salary, int employees);

    int DoModal() override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    const class CEnterprise* Company() const;
    // Row 0's value from the company: its payroll when fixed, else its
    // standard salary.
    int EmployeesValue() const;
    int PreviousValue(int row) const;
    bool AcceptRow();
    void ShowRow(int row);
    void ShowTotal(int salary);
    void OnSpin(int delta);

    CVDoc* m_doc = nullptr;
    int m_company = -1;
    int m_fixed = 0;
    int m_current = 0;
    std::vector<int> m_salaries;
    CDrawTextWnd m_text;
    CMyListBox m_list;
};
