#pragma once
// "Layoff" (template 364): whom the company lets go: a number of its
// available employees (row 0) or one of its directors (row d for director
// d - 1), a director only while he has no task.

#include "dialogs/BaseDialog.h"
#include "views/DrawTextWnd.h"
#include "views/MyListBox.h"

class CVDoc;

class CDischargeDlg : public CBaseDialog {
public:
    // The name shown for a director is cut to this many bytes.
    static constexpr int kNameBytes = 16;

    // doc nullptr: the running game's; the company is the one played at
    // this seat until SetCompany names another.
    explicit CDischargeDlg(CWnd* parent = nullptr, CVDoc* doc = nullptr);
    void SetCompany(int company) { m_company = company; }
    int GetCompany() const { return m_company; }

    // After IDOK: 0 employees, d director d - 1; the count for employees.
    int GetTarget() const { return m_target; }
    int GetCount() const { return m_count; }
    void SetAnswer(int target, int count) {
        m_target = target;
        m_count = count;
    }
    // The text of list row `row` (row 0 the employees).
    std::string RowText(int row) const;

    int DoModal() override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    int Available() const;
    int DirectorCount() const;
    bool DirectorFree(int d) const;
    bool CanConfirm() const;
    void FillList();
    void Update();

    int m_company = -1;
    int m_target = 0;
    int m_count = 0;
    CDrawTextWnd m_text;
    CMyListBox m_list;
};
