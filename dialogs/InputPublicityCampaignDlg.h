#pragma once
// "Advertising" (template 336): an advertising campaign in all areas or in
// the displayed one, with its cost between 1 and the limit (the company's
// funds).

#include <string>

#include "dialogs/BaseDialog.h"

class CInputPublicityCampaignDlg : public CBaseDialog {
public:
    explicit CInputPublicityCampaignDlg(CWnd* parent = nullptr);

    void SetArea(const std::string& areaName, int limit);
    const std::string& GetAreaName() const { return m_areaName; }
    int GetLimit() const { return m_limit; }
    // After IDOK.
    int GetCost() const { return m_cost; }
    // 1: all areas; 0: the displayed one.
    int GetAllAreas() const { return m_allAreas; }
    void SetAnswer(int cost, int allAreas) {
        m_cost = cost;
        m_allAreas = allAreas;
    }

    int DoModal() override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_areaName;
    int m_limit = 0;
    int m_cost = 0;
    int m_allAreas = 0;
};
