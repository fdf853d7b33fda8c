/*
 * Drives the company pro team dialog: (league, team) pairs added before opening become the list's
 * rows, and each selection change rebuilds a text pane describing the sell, aid or move action for
 * that row's team. OK depends on two values: m_okAllowed, which the aid text lowers when funds
 * fall short, and MoveTest, which in move mode requires another qualifying stadium cell. OnOK
 * checks both again, so a double-click cannot pass where the button would not.
 */
#include "dialogs/ProTeamDlg.h"

#include "dialogs/DialogItems.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/League.h"
#include "model/MapDoc.h"
#include "model/ProTeam.h"
#include "platform/ui/ControlMessages.h"
#include "resources/MarketIds.h"

using namespace market_ids;
using namespace DialogItems;

CProTeamDlg::CProTeamDlg(CWnd* parent) : CBaseDialog(kProTeamDialog, parent) {
    SetRestorePosition(0);
    SetFrameNotify(0);
}

void CProTeamDlg::AddTeam(int league, int team) {
    // The two vectors grow together, so one row index addresses both; the getters return -1 for an
    // index outside them.
    m_rowLeagues.push_back(league);
    m_rowTeams.push_back(team);
}

int CProTeamDlg::GetRowLeague(int row) const {
    return row >= 0 && row < GetRowCount() ? m_rowLeagues[static_cast<size_t>(row)] : -1;
}

int CProTeamDlg::GetRowTeam(int row) const {
    return row >= 0 && row < GetRowCount() ? m_rowTeams[static_cast<size_t>(row)] : -1;
}

const CProTeam* CProTeamDlg::TeamOfRow(int row) const {
    CVDoc* doc = GetDocument();
    const int league = GetRowLeague(row), team = GetRowTeam(row);
    // Null for a row out of range, a league outside the map's league count, or a team index beyond
    // that league's teams, so callers treat "no selection" and "bad row" alike.
    if (!doc || league < 0 || league >= CMapDoc::kLeagueCount) return nullptr;
    const CLeague& l = doc->GetMap().GetLeague(league);
    return team >= 0 && team < l.GetTeamCount() ? &l.GetTeam(team) : nullptr;
}

BOOL CProTeamDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_list.SetOwnerDialog(this);
    m_list.SubclassDlgItem(kTeamList, this);
    m_list.Fill();
    m_text.SubclassDlgItem(kTeamText, this);
    m_header.SetOwnerDialog(this);
    m_header.SubclassDlgItem(kTeamHeader, this);
    // The list is subclassed first so GetCurSel works; with no row selected yet the pane is only
    // cleared and laid out.
    ShowText();
    // The aid group and its two radio buttons are visible only in aid mode.
    for (int id : {kAidGroup, market_ids::kAidWinning, market_ids::kAidPopularity})
        ShowItem(*this, id, m_mode == kModeAid);
    CheckRadioButton(
        market_ids::kAidWinning, market_ids::kAidPopularity,
        m_aidKind == kAidWinning ? market_ids::kAidWinning : market_ids::kAidPopularity);
    // In move mode no row is selected yet, so MoveTest returns false and OK starts disabled; in
    // the other modes it starts enabled.
    EnableItem(*this, IDOK, MoveTest());
    return TRUE;
}

bool CProTeamDlg::MoveTest() const {
    if (m_mode != kModeMove) return true;
    const int row = m_list.IsWindow() ? m_list.GetCurSel() : -1;
    const CProTeam* team = TeamOfRow(row);
    CVDoc* doc = GetDocument();
    const CEnterprise* company = doc ? doc->GetOwnCompany() : nullptr;
    if (!team || !company) return false;
    const CMapDoc& map = doc->GetMap();
    const int kind = map.GetLeague(GetRowLeague(row)).GetStadiumKind();
    // The present home field does not count as a place to move to.
    return map.CountQualifyingListCells(company->GetNumber(), kind, -1, team->GetHomeArea(),
                                        CCellPoint(team->GetHomeX(), team->GetHomeY())) > 0;
}

// ---------------------------------------------------------------- text

void CProTeamDlg::ShowText() {
    m_text.Clear();
    // Reset on every rebuild; only the aid text can lower it.
    m_okAllowed = 1;
    const int row = m_list.IsWindow() ? m_list.GetCurSel() : -1;
    const CProTeam* team = TeamOfRow(row);
    CVDoc* doc = GetDocument();
    if (team && doc) {
        const int league = GetRowLeague(row), teamIndex = GetRowTeam(row);
        if (m_mode == kModeSell) {
            // Example: a team priced 9 reads "Sell <name> for 4." since SalePrice halves with
            // integer division; a price of 1 still shows 1.
            AddRun(m_text, 0, "Sell ", false);
            AddRun(m_text, 0, team->GetName(), true);
            AddRun(m_text, 0, " for ", false);
            AddRun(
                m_text, 0,
                std::to_string(SalePrice(doc->GetMap().GetLeague(league).GetTeamPrice(teamIndex))),
                true);
            AddRun(m_text, 0, ".", false);
        } else if (m_mode == kModeAid) {
            DrawAidText(team->GetName(), league, teamIndex);
        } else if (m_mode == kModeMove) {
            AddRun(m_text, 0, team->GetName(), true);
            AddRun(m_text, 0, MoveTest() ? " will move home field." : " can not move home field.",
                   false);
        }
    }
    m_text.Layout();
}

void CProTeamDlg::DrawAidText(const std::string& name, int league, int team) {
    CVDoc* doc = GetDocument();
    const CEnterprise* company = doc->GetOwnCompany();
    const int need = doc->GetMap().GetLeagueFigure(league, team);
    const int funds = company ? company->GetFunds() : 0;
    // Example: funds 500 and need 800 give "<name> needs 800 financial aid.", m_okAllowed 0 and a
    // hidden OK; without an own company the funds count as 0.
    if (funds < need) {
        AddRun(m_text, 0, name, true);
        AddRun(m_text, 0, " needs ", false);
        AddRun(m_text, 0, std::to_string(need), true);
        AddRun(m_text, 0, "  financial aid.", false);
    } else {
        AddRun(m_text, 0, "Increase ", false);
        AddRun(m_text, 0, name, true);
        AddRun(m_text, 0, m_aidKind == kAidWinning ? " winning percentage." : " popularity.",
               false);
    }
    m_okAllowed = funds >= need ? 1 : 0;
    // In aid mode OK is hidden rather than disabled when the company cannot pay.
    ShowItem(*this, IDOK, m_okAllowed != 0);
}

// ---------------------------------------------------------------- answers

void CProTeamDlg::ChooseAid(int kind) {
    // Clicking the kind already chosen changes nothing.
    if (kind == m_aidKind) return;
    m_aidKind = kind;
    CheckRadioButton(market_ids::kAidWinning, market_ids::kAidPopularity,
                     kind == kAidWinning ? market_ids::kAidWinning : market_ids::kAidPopularity);
    ShowText();
}

void CProTeamDlg::SelectionChanged() {
    ShowText();
    // The text is rebuilt first, then OK is enabled by MoveTest, which is true in every mode but
    // move.
    EnableItem(*this, IDOK, MoveTest());
}

BOOL CProTeamDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == market_ids::kAidWinning && code == BN_CLICKED) {
        ChooseAid(kAidWinning);
        return TRUE;
    }
    if (id == market_ids::kAidPopularity && code == BN_CLICKED) {
        ChooseAid(kAidPopularity);
        return TRUE;
    }
    if (id == kTeamList && (code == LBN_SELCHANGE || code == LBN_DBLCLK)) {
        SelectionChanged();
        // The text and OK state are refreshed before OnOK, so a double-click acts on the row just
        // clicked.
        if (code == LBN_DBLCLK) OnOK();
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CProTeamDlg::OnOK() {
    const int row = m_list.GetCurSel();
    // Any refusal returns silently and leaves the dialog open.
    if (row < 0 || row >= GetRowCount() || !m_okAllowed) return;
    // A move needs a place to move to, as the disabled OK says.
    if (!MoveTest()) return;
    // Only the row's league is handed back; with one row per league it identifies the team.
    m_selectedLeague = GetRowLeague(row);
    CBaseDialog::OnOK();
}
