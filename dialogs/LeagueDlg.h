#pragma once
// "Professional league": one league's table in three modes: 0 the
// standings (the league command), 1 the announcement of a champion (a
// peer's record), 2 the purchase of a team. The rows list the teams by
// their standing; the dialog's height follows the rows up to the
// template's.

#include <array>
#include <string>
#include <vector>

#include "dialogs/BaseDialog.h"
#include "views/DrawTextWnd.h"
#include "views/LeagueHeaderWnd.h"
#include "views/LeagueListBox.h"
#include "views/LeagueListOwner.h"

class CEnterprise;
class CLeague;

class CLeagueDlg : public CBaseDialog, public ILeagueListOwner {
public:
    static constexpr int kLeagues = 3;
    // The purchase cases of mode 2, in the order they are tested.
    enum EPurchase {
        kAlreadyPlanned,
        kAlreadyOwned,
        kNoFacility,
        kNotForSale,
        kTooExpensive,
        kAcquirable,
        kNoTeam
    };

    // The document and the own company are the active game's.
    explicit CLeagueDlg(CWnd* parent);

    void SetMode(int mode) { m_mode = mode; }
    void SetLeague(int league) { m_league = league; }
    void SetTeam(int team) { m_team = team; }
    void SetBudget(int budget) { m_budget = budget; }
    // A team purchase of the league is under way already; the constructor
    // takes it from the company's proposal flags.
    void SetAcquisitionPlanned(int league, int planned);
    int GetLeague() const { return m_league; }
    int GetTeam() const { return m_team; }
    const std::vector<int>& GetTeamOrder() const { return m_order; }
    const CDrawTextWnd& GetTextWnd() const { return m_text; }

    // The purchase case of the league's team for the dialog's company.
    EPurchase PurchaseCase(int team) const;
    // The league's teams in the order of the rows.
    static std::vector<int> TeamOrder(const CLeague& league);
    // The kind word of the league, with its running number among the
    // leagues of its kind when there are several ("Baseball1").
    std::string LeagueButtonText(int league) const;
    // The list height that shows the rows, at most maxHeight.
    static int WantedListHeight(int rows, int rowHeight, int maxHeight);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // ---- ILeagueListOwner
    int GetMode() const override { return m_mode; }
    int GetLeagueIndex() const override { return m_league; }
    const CMapDoc* GetMapDoc() const override;
    int GetTeamOfRow(int row) const override;
    const CEnterprise* GetBuyer() const override { return m_company; }
    int GetBudget() const override { return m_budget; }
    int IsLeagueUsable(int league) const override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    const CLeague* League() const;
    const CLeague* LeagueAt(int league) const;
    void ShowLeagueButtons();
    void BuildOrder();
    void ShowText();
    void DrawStandingsText(const CLeague& league);
    void DrawChampionText(const CLeague& league);
    void DrawPurchaseText(const CLeague& league);
    // Mode 2: the selected row's team; OK enabled for a team that can be
    // bought. Whether it can.
    bool TestOk();
    void FitList();
    void ChooseLeague(int league);

    int m_maxListHeight = 0;
    CVDoc* m_document = nullptr;
    CEnterprise* m_company = nullptr;
    std::array<int, kLeagues> m_planned{};
    std::array<int, kLeagues> m_facility{};
    int m_mode = kModeStandings;
    int m_league = 0;
    int m_team = -1;
    int m_budget = 0;
    std::vector<int> m_order;
    CDrawTextWnd m_text;
    CLeagueHeaderWnd m_header;
    CLeagueListBox m_list;
};
