/*
 * Implements the league table, which has three modes: standings, a champion notice and a team
 * purchase. The constructor takes the document from the dialog host and records, per league,
 * whether a proposal is already planned and whether the company has a cell that qualifies for that
 * league's stadium kind. OnInitDialog orders the teams, draws the text, fills the list, shows the
 * controls for the mode and fits the list height. The league buttons appear only when every league
 * is running and the mode is not proposal; they call ChooseLeague, which redoes all of these
 * steps. In purchase mode, TestOk ties the selected row to m_team and enables OK only for an
 * acquirable team.
 */
#include "dialogs/LeagueDlg.h"

#include <algorithm>
#include <cstdio>

#include "dialogs/DialogHost.h"
#include "dialogs/DialogItems.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/League.h"
#include "model/MapDoc.h"
#include "model/ProTeam.h"
#include "model/services/Services.h"
#include "platform/ui/ControlMessages.h"
#include "resources/MarketIds.h"
#include "views/OwnerRow.h"

using namespace market_ids;
using namespace DialogItems;

namespace {

// The music of the league table.
constexpr int kLeagueScene = 5;

const char* KindWord(const CLeague& league) {
    // Leagues ranked by win rate are called Baseball, and the rest Football.
    return league.IsRankedByRate() ? "Baseball" : "Football";
}

// Whether team a's record beats team b's in the league's ranking.
bool Beats(const CLeague& league, const CProTeam& a, const CProTeam& b) {
    // The comparison is strict, so a tie never beats the other team.
    if (league.IsRankedByRate()) return a.GetWinRate() > b.GetWinRate();
    return a.GetPoints() > b.GetPoints();
}

}  // namespace

CLeagueDlg::CLeagueDlg(CWnd* parent) : CBaseDialog(kLeagueDialog, parent) {
    IDialogHost* host = IDialogHost::Get();
    m_document = host ? host->GetActiveDocument() : nullptr;
    m_company = m_document ? m_document->GetOwnCompany() : nullptr;
    // Without a document or an own company, the planned and facility flags keep their initial
    // values.
    if (!m_document || !m_company) return;
    const CMapDoc& map = m_document->GetMap();
    for (int l = 0; l < kLeagues; ++l) {
        m_planned[static_cast<size_t>(l)] = m_company->HasLeagueProposal(l) ? 1 : 0;
        const int kind = map.GetLeague(l).GetStadiumKind();
        // The flag is 1 when at least one qualifying cell exists for the league's stadium kind.
        m_facility[static_cast<size_t>(l)] =
            map.CountQualifyingListCells(m_company->GetNumber(), kind, -1, -1, CCellPoint(-1, -1)) >
                    0
                ? 1
                : 0;
    }
}

void CLeagueDlg::SetAcquisitionPlanned(int league, int planned) {
    // Any non-zero value is stored as 1; a league outside the range is ignored.
    if (league >= 0 && league < kLeagues) m_planned[static_cast<size_t>(league)] = planned ? 1 : 0;
}

const CMapDoc* CLeagueDlg::GetMapDoc() const {
    return m_document ? &m_document->GetMap() : nullptr;
}

const CLeague* CLeagueDlg::LeagueAt(int league) const {
    if (!m_document || league < 0 || league >= kLeagues) return nullptr;
    return &m_document->GetMap().GetLeague(league);
}

const CLeague* CLeagueDlg::League() const {
    return LeagueAt(m_league);
}

int CLeagueDlg::GetTeamOfRow(int row) const {
    if (row < 0 || row >= static_cast<int>(m_order.size())) return -1;
    return m_order[static_cast<size_t>(row)];
}

int CLeagueDlg::IsLeagueUsable(int league) const {
    if (league < 0 || league >= kLeagues) return 0;
    const size_t l = static_cast<size_t>(league);
    // A league is usable only when no acquisition is planned there and the company has a
    // qualifying facility.
    return !m_planned[l] && m_facility[l] ? 1 : 0;
}

// ---------------------------------------------------------------- order and sizes

std::vector<int> CLeagueDlg::TeamOrder(const CLeague& league) {
    // This is an insertion sort. Each team goes in front of the first placed team it beats, so
    // ties keep team-index order. With points 10, 15 and 10: team 0 gives [0], team 1 beats team 0
    // and gives [1,0], and team 2 beats neither and gives [1,0,2]. A team with rank 0 and at least
    // one win always goes to the front.
    std::vector<int> order;
    for (int t = 0; t < league.GetTeamCount(); ++t) {
        const CProTeam& team = league.GetTeam(t);
        auto at = order.end();
        if (team.GetRank() == 0 && team.GetWins() > 0) {
            at = order.begin();
        } else {
            at = std::find_if(order.begin(), order.end(), [&](int other) {
                return Beats(league, team, league.GetTeam(other));
            });
        }
        order.insert(at, t);
    }
    return order;
}

int CLeagueDlg::WantedListHeight(int rows, int rowHeight, int maxHeight) {
    const int height = std::max(rowHeight, 1);
    // Beyond the maximum the list scrolls; counted in 64 bits against
    // overflow from a large league.
    const long long wanted = static_cast<long long>(std::max(rows, 0)) * height;
    // With 12 rows of height 20 and a maximum of 200, the wanted 240 is capped to 200. A negative
    // row count counts as 0, and a row height below 1 counts as 1.
    return static_cast<int>(std::min<long long>(wanted, std::max(maxHeight, 0)));
}

void CLeagueDlg::FitList() {
    const int rowHeight = std::max(OwnerRow::MarkCell().cy, OwnerRow::LayoutSize().cy);
    const int wanted =
        WantedListHeight(static_cast<int>(m_order.size()), rowHeight, m_maxListHeight);
    CRect client;
    m_list.GetClientRect(&client);
    // The list and the dialog grow or shrink by the same dy, so the controls below the list keep
    // their gap.
    const int dy = wanted - client.Height();
    CRect list = ItemRect(*this, kTeamList);
    list.bottom += dy;
    PlaceItem(*this, kTeamList, list);
    GrowWindow(*this, dy);
}

std::string CLeagueDlg::LeagueButtonText(int league) const {
    const CLeague* shown = LeagueAt(league);
    if (!shown) return "";
    int sameKind = 0, number = 0;
    for (int l = 0; l < kLeagues; ++l) {
        // Once the league is valid, the document exists, so each LeagueAt here returns a league.
        if (LeagueAt(l)->IsRankedByRate() != shown->IsRankedByRate()) continue;
        ++sameKind;
        if (l <= league) ++number;
    }
    std::string text = KindWord(*shown);
    // A kind with a single league gets no number. If leagues 0 and 1 are both rate-ranked, league
    // 1 reads "Baseball2".
    if (sameKind > 1) text += std::to_string(number);
    return text;
}

// ---------------------------------------------------------------- opening

BOOL CLeagueDlg::OnInitDialog() {
    SetRestorePosition(0);
    IDialogHost* host = IDialogHost::Get();
    if (m_mode == kModeProposal && host && host->IsSceneMusicOn(kLeagueScene))
        SetFrameNotify(0);
    CBaseDialog::OnInitDialog();
    // The order is built before the list is filled, because GetTeamOfRow reads m_order.
    BuildOrder();
    m_text.SubclassDlgItem(kTeamText, this);
    ShowText();
    m_header.SetOwnerDialog(this);
    m_header.SubclassDlgItem(kTeamHeader, this);
    m_list.SetOwnerDialog(this);
    m_list.SubclassDlgItem(kTeamList, this);
    m_list.Fill();

    // Cancel and the funds display appear only in purchase mode.
    ShowItem(*this, IDCANCEL, m_mode == kModePurchase);
    ShowItem(*this, kLeagueFundsLabel, m_mode == kModePurchase);
    ShowItem(*this, kLeagueFunds, m_mode == kModePurchase);
    SetDlgItemInt(kLeagueFunds, m_budget);
    ShowLeagueButtons();
    TestOk();
    CRect client;
    m_list.GetClientRect(&client);
    // The template's list height becomes the maximum before the first fit, so the list never grows
    // past its designed size.
    m_maxListHeight = client.Height();
    FitList();
    Services::Frame().PlayMusic(kLeagueScene, 1);
    return TRUE;
}

void CLeagueDlg::ShowLeagueButtons() {
    bool allRunning = m_document != nullptr;
    // The loop stops at the first league that is not running; with no document, the buttons stay
    // hidden.
    for (int l = 0; l < kLeagues && allRunning; ++l) allRunning = LeagueAt(l)->IsRunning();
    const bool shown = allRunning && m_mode != kModeProposal;
    for (int l = 0; l < kLeagues; ++l) {
        ShowItem(*this, kLeagueButton0 + l, shown);
        if (shown) SetDlgItemText(kLeagueButton0 + l, LeagueButtonText(l));
    }
    if (shown && m_league >= 0 && m_league < kLeagues)
        CheckRadioButton(kLeagueButton0, kLeagueButton0 + kLeagues - 1, kLeagueButton0 + m_league);
}

void CLeagueDlg::BuildOrder() {
    const CLeague* league = League();
    m_order = league ? TeamOrder(*league) : std::vector<int>();
}

// ---------------------------------------------------------------- text

void CLeagueDlg::ShowText() {
    m_text.Clear();
    const CLeague* league = League();
    if (league) {
        if (m_mode == kModeStandings)
            DrawStandingsText(*league);
        else if (m_mode == kModeProposal)
            DrawChampionText(*league);
        else
            DrawPurchaseText(*league);
    }
    m_text.Layout();
}

void CLeagueDlg::DrawStandingsText(const CLeague& league) {
    const std::string kind = KindWord(league);
    char line[96];
    std::snprintf(line, sizeof line, "%s%s League %d", kind.substr(0, 1).c_str(),
                  kind.substr(1).c_str(), m_league + 1);
    std::string title = line;
    // "Season over." is added once the games completed equal the season's games.
    if (league.GetGamesCompleted() == league.GetSeasonGames()) title += "  Season over.";
    AddRun(m_text, 0, title, true);
    std::snprintf(line, sizeof line, "(League popularity:%d)", league.GetPopularity());
    AddRun(m_text, 0, line, false);
    m_text.CenterLine(0);
}

void CLeagueDlg::DrawChampionText(const CLeague& league) {
    // League and team come from a peer's record.
    if (m_team < 0 || m_team >= league.GetTeamCount()) return;
    AddRun(m_text, 0, "League " + std::to_string(m_league + 1) + " champion ", false);
    AddRun(m_text, 0, league.GetTeam(m_team).GetName(), true);
    AddRun(m_text, 0, ".", false);
    m_text.CenterLine(0);
}

CLeagueDlg::EPurchase CLeagueDlg::PurchaseCase(int team) const {
    const CLeague* league = League();
    // The checks run in a fixed order, and the first one that fails decides the text. A company
    // that already owns a team and also lacks a facility is told it owns the team.
    if (!league || team < 0 || team >= league->GetTeamCount() || !m_company) return kNoTeam;
    const size_t l = static_cast<size_t>(m_league);
    if (m_planned[l]) return kAlreadyPlanned;
    if (m_company->GetLeagueTeam(m_league) >= 0) return kAlreadyOwned;
    if (!m_facility[l]) return kNoFacility;
    const CProTeam& t = league->GetTeam(team);
    // The team must be offered for sale and have no owner, meaning its owner index is negative.
    if (!t.IsForSale() || t.GetOwnerIndex() >= 0) return kNotForSale;
    // A price equal to the budget is still acquirable.
    if (league->GetTeamPrice(team) > m_budget) return kTooExpensive;
    return kAcquirable;
}

void CLeagueDlg::DrawPurchaseText(const CLeague& league) {
    if (m_team < 0 || m_team >= league.GetTeamCount()) return;
    const std::string name = league.GetTeam(m_team).GetName();
    switch (PurchaseCase(m_team)) {
        case kAlreadyPlanned:
            AddRun(m_text, 0,
                   "Team acquisition already planned.  Additional acquisition unfeasible.", false);
            break;
        case kAlreadyOwned:
            AddRun(m_text, 0, "Team already acquired.  Additional acquisition unfeasible.", false);
            break;
        case kNoFacility:
            AddRun(m_text, 0, "Team acquisition impractical without proper sporting facility.",
                   false);
            break;
        case kNotForSale:
            AddRun(m_text, 0, name, true);
            AddRun(m_text, 0, " is not for sale.", false);
            break;
        case kTooExpensive:
            AddRun(m_text, 0, "Insufficient funds.  Team acquisition impossible.", false);
            break;
        case kAcquirable:
            AddRun(m_text, 0, name, true);
            AddRun(m_text, 0, " acquired for ", false);
            AddRun(m_text, 0, std::to_string(league.GetTeamPrice(m_team)), true);
            AddRun(m_text, 0, ".", false);
            AddRun(m_text, 0, " (League popularity:", false);
            AddRun(m_text, 0, std::to_string(league.GetPopularity()), true);
            AddRun(m_text, 0, ")", false);
            break;
        case kNoTeam:
            break;
    }
}

// ---------------------------------------------------------------- answers

bool CLeagueDlg::TestOk() {
    // Other modes need no choice, so OK always stands.
    if (m_mode != kModePurchase) return true;
    const int row = m_list.GetCurSel();
    bool allowed = false;
    if (row >= 0 && row < static_cast<int>(m_order.size())) {
        // m_team follows the selection even when the team cannot be bought, so the text can
        // explain why.
        m_team = m_order[static_cast<size_t>(row)];
        allowed = PurchaseCase(m_team) == kAcquirable;
    }
    EnableItem(*this, IDOK, allowed);
    ShowText();
    return allowed;
}

void CLeagueDlg::ChooseLeague(int league) {
    m_league = league;
    // m_team goes to team index 0 of the new league, not to the first row of the list.
    m_team = 0;
    BuildOrder();
    m_list.Fill();
    ShowText();
    TestOk();
    // The fit comes after Fill because the new league may have a different number of teams.
    FitList();
}

BOOL CLeagueDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id >= kLeagueButton0 && id < kLeagueButton0 + kLeagues && code == BN_CLICKED) {
        ChooseLeague(id - kLeagueButton0);
        return TRUE;
    }
    if (id == kTeamList && code == LBN_SELCHANGE) {
        TestOk();
        return TRUE;
    }
    if (id == kTeamList && code == LBN_DBLCLK) {
        // Outside purchase mode, TestOk is always true, so a double-click there closes the dialog.
        if (TestOk()) OnOK();
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CLeagueDlg::OnOK() {
    // A time-out's OK reaches here past a disabled button.
    if (m_mode == kModePurchase && PurchaseCase(m_team) != kAcquirable) return;
    CBaseDialog::OnOK();
}
