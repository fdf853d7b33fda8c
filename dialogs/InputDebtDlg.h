#pragma once
// "Repay Loan" (template 332): the company's debt and funds, and the amount
// to repay, kept within 1 .. the smaller of the two while it is typed. When
// that range is empty (no debt or no funds) the field shows 0 and OK
// refuses.

#include "dialogs/BaseDialog.h"

class CInputDebtDlg : public CBaseDialog {
public:
    explicit CInputDebtDlg(CWnd* parent = nullptr);

    void SetAmounts(int funds, int debt);
    int GetFunds() const { return m_funds; }
    int GetDebt() const { return m_debt; }
    // After IDOK: the repayment.
    int GetRepayment() const { return m_repayment; }
    void SetRepayment(int amount) { m_repayment = amount; }

    int DoModal() override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    int Limit() const;
    void ClampTyped();

    int m_debt = 0;
    int m_funds = 0;
    int m_repayment = 0;
    // A clamped value is being written back: its own change is not
    // clamped again.
    bool m_writing = false;
};
