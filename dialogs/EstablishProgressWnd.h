#pragma once
// One company's panel in the founding progress column: its title, and the
// bars "Funds" (0..1000, starting at 150) and "Popularity" (the all-area
// grade, 0..500). The founding window sets the bars' values and repaints.

#include "platform/ui/Wnd.h"
#include "views/DrawEPWnd.h"
#include "views/GraphBarWnd.h"

class CEstablishProgressWnd : public CWnd {
public:
    static constexpr int kFundsMaximum = 1000;
    static constexpr int kFundsStart = 150;
    static constexpr int kPopularityMaximum = 500;
    static constexpr int kHeaderId = 1103;

    explicit CEstablishProgressWnd(int company) : m_company(company) {}
    int GetCompany() const { return m_company; }
    CGraphBarWnd& GetFundsBar() { return m_funds; }
    CGraphBarWnd& GetPopularityBar() { return m_popularity; }
    // Sets both bars and repaints them at once.
    void ShowFigures(int funds, int popularity);

protected:
    int OnCreate(CREATESTRUCT* create) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;

private:
    static bool CreateBar(CGraphBarWnd& bar, CWnd* parent, int x, int maximum, int value,
                          COLORREF filled);

    int m_width = 0;
    int m_height = 0;
    int m_company;
    CDrawEPWnd m_header;
    CGraphBarWnd m_funds;
    CGraphBarWnd m_popularity;
};
