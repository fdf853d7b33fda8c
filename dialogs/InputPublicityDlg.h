#pragma once
// "Adjust Advertising Cost" (template 335): the company's monthly
// advertising cost, the present one on entry and the new one after OK. The
// spin beside the field steps the typed value, never below 0.

#include "dialogs/BaseDialog.h"

class CInputPublicityDlg : public CBaseDialog {
public:
    explicit CInputPublicityDlg(CWnd* parent = nullptr);
    void SetCost(int cost) { m_cost = cost; }
    int GetCost() const { return m_cost; }

    int DoModal() override;

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void OnSpin(int delta);

    int m_cost = 0;
};
