#pragma once
// "Company pro team": the company's own teams, one row per league, in
// three modes: 0 sell a team, 1 give a team financial aid (for its winning
// percentage or its popularity), 2 move its home field. It opens where its
// template puts it, silently and without a time-out of its own, but it is
// the frame's open dialog while it is open, so that the end of a network
// turn closes it.

#include <string>
#include <vector>

#include "dialogs/BaseDialog.h"
#include "views/DrawTextWnd.h"
#include "views/ProTeamHeaderWnd.h"
#include "views/ProTeamListBox.h"
#include "views/ProTeamListOwner.h"

class CProTeam;

class CProTeamDlg : public CBaseDialog, public IProTeamListOwner {
public:
    static constexpr int kModeSell = 0;
    static constexpr int kModeAid = 1;
    static constexpr int kModeMove = 2;
    static constexpr int kAidWinning = 1;
    static constexpr int kAidPopularity = 0;

    explicit CProTeamDlg(CWnd* parent);

    void SetMode(int mode) { m_mode = mode; }
    void AddTeam(int league, int team);
    void SetAidKind(int kind) { m_aidKind = kind ? kAidWinning : kAidPopularity; }
    // After IDOK: the league of the chosen row and, for aid, its kind.
    int GetSelectedLeague() const { return m_selectedLeague; }
    int GetAidKind() const { return m_aidKind; }
    int IsOkAllowed() const { return m_okAllowed; }
    const CDrawTextWnd& GetTextWnd() const { return m_text; }
    // The price a team sells for: half its price, at least 1.
    static int SalePrice(int price) { return price / 2 > 0 ? price / 2 : 1; }
    // Mode 2: whether the selected row's team has another stadium of its
    // league's kind to move to; 1 in the other modes.
    bool MoveTest() const;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // ---- IProTeamListOwner
    int GetMode() const override { return m_mode; }
    int GetRowCount() const override { return static_cast<int>(m_rowLeagues.size()); }
    int GetRowLeague(int row) const override;
    int GetRowTeam(int row) const override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    const CProTeam* TeamOfRow(int row) const;
    void ShowText();
    void DrawAidText(const std::string& name, int league, int team);
    void ChooseAid(int kind);
    void SelectionChanged();

    int m_mode = -1;
    int m_aidKind = kAidWinning;
    int m_selectedLeague = -1;
    std::vector<int> m_rowLeagues;
    std::vector<int> m_rowTeams;
    int m_okAllowed = 1;
    CDrawTextWnd m_text;
    CProTeamHeaderWnd m_header;
    CProTeamListBox m_list;
};
