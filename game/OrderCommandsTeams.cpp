// The menu commands of the professional teams and the league scores.

#include "game/OrderCommands.h"


#include "game/OrderService.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/League.h"
#include "model/MapDoc.h"
#include "model/services/OrderReportService.h"
#include "model/services/Services.h"

namespace {
// The music played after the league dialogs.
constexpr int kLeagueMusic = 3;
// Mode values for the team picker: 0 lists the owned teams for a sale, 1 for financial support, 2
// for a home-field change.
constexpr int kTeamSell = 0;
constexpr int kTeamSupport = 1;
constexpr int kTeamHomeField = 2;
// Mode values for the league dialog: 0 shows the scores, 2 offers a team purchase with the
// company's funds.
constexpr int kLeagueScore = 0;
constexpr int kLeaguePurchase = 2;
}  // namespace

// Tests the league range first, so `&&` stops before GetLeague can be given an index outside the
// leagues.
bool COrderCommands::IsLeagueTeam(int league, int team) {
    const CMapDoc& map = m_doc.GetMap();
    return league >= 0 && league < CEnterprise::kLeagueCount && team >= 0 &&
           team < map.GetLeague(league).GetTeamCount();
}

// Gives one (league, team) pair per league where the company's stored team index passes
// IsLeagueTeam, in league order; a company without valid teams gets an empty list.
std::vector<std::pair<int, int>> COrderCommands::OwnedTeams(const CEnterprise& company) {
    std::vector<std::pair<int, int>> teams;
    for (int league = 0; league < CEnterprise::kLeagueCount; ++league) {
        int team = company.GetLeagueTeam(league);
        if (IsLeagueTeam(league, team)) teams.emplace_back(league, team);
    }
    return teams;
}

// The picker answers with a league in `value`, which is matched against the listed pairs; a league
// not in the list gives nullopt.
std::optional<std::pair<int, int>> COrderCommands::AskOwnedTeam(const CEnterprise& company,
                                                                int mode, int& purpose) {
    SProTeamDialog dialog;
    dialog.mode = mode;
    dialog.teams = OwnedTeams(company);
    SDialogAnswer answer = Services::Dialogs().SelectProTeam(dialog);
    // Set before the ok check, so the caller's purpose is 0 or 1 even when the dialog is
    // cancelled.
    purpose = answer.second ? 1 : 0;
    if (!answer.ok) return std::nullopt;
    for (const std::pair<int, int>& row : dialog.teams)
        if (row.first == answer.value) return row;
    return std::nullopt;
}

void COrderCommands::DoShowScore() {
    IFrameService& frame = Services::Frame();
    SLeagueDialog dialog;
    dialog.mode = kLeagueScore;
    dialog.league = frame.GetShownLeague();
    SDialogAnswer answer = Services::Dialogs().ShowLeagues(dialog);
    // A league outside the range leaves the shown league unchanged; the music plays in either
    // case.
    if (answer.value >= 0 && answer.value < CEnterprise::kLeagueCount)
        frame.SetShownLeague(answer.value);
    frame.PlayMusic(kLeagueMusic, 0);
}

void COrderCommands::DoPurchaseProTeam() {
    CEnterprise* company = Own();
    if (!company) return;
    SLeagueDialog dialog;
    dialog.mode = kLeaguePurchase;
    dialog.league = Services::Frame().GetShownLeague();
    dialog.funds = company->GetFunds();
    SDialogAnswer answer = Services::Dialogs().ShowLeagues(dialog);
    // Only a cancel plays the league music; an accepted answer goes on to the map pick instead.
    if (!answer.ok) {
        Services::Frame().PlayMusic(kLeagueMusic, 0);
        return;
    }
    // An accepted answer carries the league in `value` and the team in `second`; a pair that is
    // not a team ends the command silently.
    if (!IsLeagueTeam(answer.value, answer.second)) return;
    BeginHomeFieldSelection(answer.value, answer.second, 1);
}

void COrderCommands::DoSellProTeam() {
    CEnterprise* company = Own();
    if (!company) return;
    int purpose = 0;
    auto team = AskOwnedTeam(*company, kTeamSell, purpose);
    // Only the league goes into the sale order, since a company has at most one team per league.
    if (team) m_doc.GetOrders().IssueSellProTeam(company->GetNumber(), team->first, 1);
}

void COrderCommands::DoFinancialSupport() {
    CEnterprise* company = Own();
    // Checks for a free director before the team picker, so the dialog is never shown when no one
    // could carry out the order.
    if (!company || !HasFreeDirector(*company)) return;
    int purpose = 0;
    auto row = AskOwnedTeam(*company, kTeamSupport, purpose);
    if (!row) return;
    const int director = ChooseDirector(*company, kPromptTeamSupport);
    if (director < 0) return;
    const int league = row->first, team = row->second;
    // The league figure of the chosen team is passed as the cost shown in the investment question;
    // the order itself carries the league and purpose, not the team.
    const int cost = m_doc.GetMap().GetLeagueFigure(league, team);
    if (!Services::OrderReport().AskTeamInvestment(company->GetNumber(), director, league, team,
                                              purpose, cost))
        return;
    m_doc.GetOrders().IssueFinancialSupport(director, league, purpose, 1);
}

void COrderCommands::DoChangeHomeField() {
    CEnterprise* company = Own();
    if (!company) return;
    int purpose = 0;
    auto row = AskOwnedTeam(*company, kTeamHomeField, purpose);
    if (row) BeginHomeFieldSelection(row->first, row->second, 0);
}

int COrderCommands::HomeFieldCompany(int league, int team) {
    // A team on the move belongs to its owner, whose turn it need not be
    // while the month is processed.
    if (IsLeagueTeam(league, team)) {
        // Falls back to this machine's own company when the team is invalid or its owner index
        // names no enterprise.
        int owner = m_doc.GetMap().GetLeague(league).GetTeam(team).GetOwnerIndex();
        if (m_doc.GetEnterprise(owner)) return owner;
    }
    return OwnIndex();
}

void COrderCommands::BeginHomeFieldSelection(int league, int team, int purchase) {
    if (!IsLeagueTeam(league, team)) return;
    const CLeague& l = m_doc.GetMap().GetLeague(league);
    // A purchase is made for the own company, because the team does not belong to it yet.
    const int company = purchase ? OwnIndex() : HomeFieldCompany(league, team);
    Services::OrderReport().ShowStadiumChoice(company, league, team);
    IFrameService& frame = Services::Frame();
    // Pick parameters 0 and 1 carry the league and team to the map pick that follows.
    frame.SetPickParam(0, league);
    frame.SetPickParam(1, team);
    // A stadium kind of 0 adds 1 to the map mode, e.g. a purchase in such a league uses
    // kPickTeamPurchase + 1.
    frame.SetMapMode((purchase ? kPickTeamPurchase : kPickHomeField) +
                     (l.GetStadiumKind() == 0 ? 1 : 0));
    frame.SetMapPickMode(1, 1, 1);
}
