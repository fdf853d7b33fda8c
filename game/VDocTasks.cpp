// Directors' tasks: the month's run over a company's directors, the common
// end of every finished task, and the tasks about staff, money, advertising,
// investments, stock, reinforcements and teams. Land purchases live in
// VDocTasksLand.cpp, constructions in VDocTasksConstruction.cpp, the results
// shown to the players in VDocTasksReports.cpp.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/NetDocState.h"
#include "game/OrderService.h"
#include "game/PlayerQuestions.h"
#include "game/VDoc.h"
#include "model/InfoLogLines.h"
#include "model/MapData.h"
#include "model/NetStateOut.h"
#include "model/ProTeam.h"
#include "model/Random.h"
#include "model/Saturate.h"
#include "model/StructureCodes.h"
#include "model/Wait.h"
#include "model/services/Services.h"
#include "platform/core/TextFormat.h"

namespace {

const char* const kInvestmentLogText[CEnterprise::kInvestmentKinds] = {
    "of city project", "of disaster prevention", "of expo promotion", "donation to the governor"};
}  // namespace

// ---------------------------------------------------------------- the month's run

int CVDoc::RunDirectorTasks() {
    // The ordinary pass: every task except head hunting advances here, and only this pass
    // announces the director step and clears the company's current month.
    return RunTurnTasks(false);
}

int CVDoc::RunHeadhuntingTasks() {
    // The head-hunting pass advances only head-hunting tasks. It leaves the month's figures alone
    // because it passes true to RunTurnTasks.
    return RunTurnTasks(true);
}

// Returns 0 when NextTurn succeeds and 1 otherwise. The company is the one whose turn it is, as
// given by GetTurnEnterprise(-1).
int CVDoc::RunTurnTasks(bool headHunts) {
    CEnterprise* company = GetEnterprise(GetTurnEnterprise(-1));
    // With no company for this turn, the method returns 1 without calling NextTurn.
    if (!company) return 1;
    if (!headHunts) {
        Services::Frame().AnnounceDirectorStep(GetTurnPosition());
        // Clearing the month here and not in the head-hunting pass means the second pass of the
        // same turn does not wipe what the first pass recorded.
        company->ClearCurrentMonth();
    }
    // A company on strike gets no task progress this turn, but the turn still moves on through
    // NextTurn.
    if (!company->IsOnStrike()) {
        // A handler may change the staff (a recruit joins): the list is taken
        // first, and each director is checked again before his turn.
        std::vector<int> busy;
        // Only directors with a task are listed, by person index. An index is stored rather than a
        // pointer so the person can be fetched again after a handler has run.
        for (int i = 0; i < company->GetDirectorCount(); ++i) {
            const CPersonData* d = GetDirector(company->GetDirectorIndex(i));
            if (d && d->HasTask()) busy.push_back(d->GetIndex());
        }
        for (int person : busy) {
            CPersonData* d = GetDirector(person);
            // The director is skipped if he has gone, his task has ended, or his employer is no
            // longer this company, which a handler run earlier in the loop can cause.
            if (!d || !d->HasTask() || d->GetEmployer() != company->GetNumber()) continue;
            bool hunt = d->GetTaskKind() == CPersonData::eTASK_HEAD_HUNTING;
            // Each pass takes only its own kind, so a head hunt advances only in the head-hunting
            // pass and every other kind only in the ordinary pass.
            if (hunt != headHunts) continue;
            // CompleteTask runs only when AdvanceTask returns true. Otherwise the director just
            // keeps his task into the next month.
            if (d->AdvanceTask()) CompleteTask(*d);
        }
    }
    return NextTurn() ? 0 : 1;
}

// Dispatches a finished task to its handler by kind. The handlers in this file end by calling
// FinishTask, which clears the task and cancels the matching company plan.
void CVDoc::CompleteTask(CPersonData& director) {
    switch (director.GetTaskKind()) {
        case CPersonData::eTASK_DESIGNATED_PURCHASE:
            CompleteDesignatedPurchase(director);
            break;
        case CPersonData::eTASK_LAND_PURCHASE:
            CompleteLandAcquisition(director);
            break;
        case CPersonData::eTASK_RECRUIT_EMPLOYEES:
            CompleteEmployeeRecruiting(director);
            break;
        case CPersonData::eTASK_RECRUIT_MANAGEMENT:
            CompleteTalentSearch(director);
            break;
        case CPersonData::eTASK_HEAD_HUNTING:
            CompleteHeadHunting(director);
            break;
        case CPersonData::eTASK_CONSTRUCTION:
            CompleteConstruction(director);
            break;
        case CPersonData::eTASK_CONTRACT_CONSTRUCTION:
            CompleteContractConstruction(director);
            break;
        case CPersonData::eTASK_RAISE_FUNDS:
            CompleteFundRaising(director);
            break;
        case CPersonData::eTASK_ADVERTISING:
            CompleteAdvertising(director);
            break;
        case CPersonData::eTASK_INVESTING:
            CompleteInvestment(director);
            break;
        case CPersonData::eTASK_STOCK_PURCHASE:
            CompleteStockPurchase(director);
            break;
        case CPersonData::eTASK_REINFORCEMENT:
            // 1 means the reinforcement ran its full course. CheckReinforcementTask passes 0 when
            // the building is gone, and that value travels in the broadcast result and skips the
            // durability gain.
            CompleteReinforcement(director, 1);
            break;
        case CPersonData::eTASK_TEAM_SUPPORT:
            CompleteTeamSupport(director);
            break;
        default:
            // A kind without a handler (kept from an old saved game) ends.
            FinishTask(director, 1);
            break;
    }
}

// Common end of a task: experience, task cleared, panels refreshed, host sync, then the company
// plan for this director is cancelled. The value of done is passed on to CancelPlanAt.
void CVDoc::FinishTask(CPersonData& director, int done) {
    director.GainExperience();
    // The task is reset to none before the host sends the person record, so remote copies receive
    // the cleared task.
    director.AssignTask(CPersonData::eTASK_NONE, 0);
    Services::Frame().RefreshInfoPanels();
    if (IsNetworkHost()) {
        SendPersonState(director, ePERSON_RECORD);
        SendRefreshInfo();
    }
    // The plan is found through the director's employer. A director whose employer no longer
    // resolves to a company skips the cancel.
    if (CEnterprise* company = TaskCompany(director))
        company->CancelPlanAt(director.GetIndex(), done);
}

CEnterprise* CVDoc::TaskCompany(const CPersonData& director) {
    return GetEnterprise(director.GetEmployer());
}

// Activity lines go only to human-played companies, and only while the activity report option is
// on.
bool CVDoc::ReportsActivity(int company) {
    return IsActivityReportOn() && IsHumanPlayed(company);
}

// BeginReport is called on the company before its line is added. The message is still added when
// the company number does not resolve.
void CVDoc::LogLine(int company, const std::string& line) {
    if (CEnterprise* c = GetEnterprise(company)) c->BeginReport();
    Services::Frame().AddInfoMessage(line);
}

// Writes the director's name and task progress. Each Log* method below ends with this line.
void CVDoc::LogProjectLine(const CPersonData& director) {
    Services::Frame().AddInfoMessage(
        CInfoLogLines::ProjectHead(director.GetName(), director.GetTaskProgress()));
}

// ---------------------------------------------------------------- staff

void CVDoc::CompleteEmployeeRecruiting(CPersonData& director) {
    const int c = director.GetEmployer();
    CEnterprise* company = GetEnterprise(c);
    if (!company) return FinishTask(director, 1);
    // The recruitable count is varied with a spread of a third of itself, so 30 recruitable gives
    // RandomVary(30, 10).
    int n = director.CalcRecruitableEmployees(c);
    n = RandomVary(n, n / 3);
    if (IsHumanPlayed(c)) ReportEmployeesRecruited(director, n);
    // The broadcast, the report and FinishTask all come before the employee count changes. The
    // staff figures go to clients only at the end, after the pause.
    BroadcastAction({2, 23, -1, {director.GetIndex(), n}});
    FinishTask(director, 1);
    company->ChangeEmployees(n);
    AttractCandidate(c, n);
    Wait(kTaskResultPause, 0, 0);
    if (IsNetworkHost()) SendCompanyState(c, eCOMPANY_STAFF_FIGURES);
}

// A company can draw a spontaneous candidate after recruiting. The chance to try is 1 in persons +
// 1, so a company with 4 persons tries 1 time in 5.
void CVDoc::AttractCandidate(int company, int amount) {
    CEnterprise* c = GetEnterprise(company);
    if (!c) return;
    if (Random(c->CountPersonsOfCompany() + 1) != 0) return;
    // amount / 10 draws are made, so fewer than 10 recruits gives no draw at all. Each draw
    // succeeds 6 times in 50, and only on a person with no employer.
    for (int i = 0; i < amount / 10; ++i) {
        // The draw runs over the company count; a person outside the table
        // is no candidate.
        CPersonData* person = GetDirector(Random(CompanyCount()));
        if (Random(50) >= 6 || !person || person->GetEmployerNo() != 0) continue;
        // A candidate is marked with a negative employer, -(company + 1). A hire stores +(company
        // + 1), as in EmployFoundTalent, so the two never clash, even for company 0.
        person->SetEmployer(-(company + 1));
        if (IsNetworkHost()) SendPersonState(*person, ePERSON_STATUS);
        // At most one candidate is marked per call.
        return;
    }
}

// Returns a head-hunt target if the company has one for this aptitude, else tries random persons.
// For aptitude 1000: reach 20, tries 400 / 200 = 2, and m = 10 - trunc(20^0.8 / 5) = 8, so each
// eligible draw wins 2 times in 8.
CPersonData* CVDoc::SearchTalent(const CPersonData& director, const CEnterprise& company) {
    const int apt = director.GetTaskAptitude(CPersonData::eTASK_RECRUIT_MANAGEMENT, true);
    if (CPersonData* applicant = company.FindHeadhuntTarget(apt)) return applicant;
    // The values are kept in 64 bits so the squaring cannot overflow. Aptitude 0 gives reach 10
    // and 100 / 200 = 0 tries, so no random search at all.
    const int64_t reach = (int64_t{apt} + 1000) / 100;
    const int64_t tries = reach * reach / 200;
    // Higher aptitude lowers m and so raises the odds, but m never drops below 3. For aptitude
    // 4000: reach 50, 50^0.8 is about 22.9, and m = 10 - 4 = 6.
    const int m = std::max(10 - TruncToInt(std::pow(static_cast<double>(reach), 0.8) / 5), 3);
    const int table = GetDirectorTableSize();
    for (int64_t i = 0; i < tries && table > 0; ++i) {
        CPersonData* person = GetDirector(Random(table));
        // Persons who start in a later year or are already employed are skipped. Such a draw still
        // uses up one of the tries.
        if (!person || person->GetStartYear() > GetYear() || person->IsEmployed(false)) continue;
        if (Random(m) < 2) return person;
    }
    return nullptr;
}

void CVDoc::CompleteTalentSearch(CPersonData& director) {
    const int c = director.GetEmployer();
    CEnterprise* company = GetEnterprise(c);
    if (!company) return FinishTask(director, 1);
    // No search runs unless the company's recruit value for argument 0 is positive. A non-positive
    // value is reported like a failed search.
    CPersonData* found =
        company->CalcRecruitValue(0) > 0 ? SearchTalent(director, *company) : nullptr;
    if (found) {
        // A computer company always takes the person found. A human player is asked first.
        bool employ = !IsHumanPlayed(c) || AskEmployFoundTalent(director, *found);
        if (employ) EmployFoundTalent(director, *found);
    } else if (IsHumanPlayed(c)) {
        ReportNoTalentFound(director);
    }
    FinishTask(director, 1);
}

void CVDoc::EmployFoundTalent(CPersonData& director, CPersonData& found) {
    const int c = director.GetEmployer();
    BroadcastAction({2, 4, -1, {director.GetIndex(), found.GetIndex()}});
    // The employer is stored as the company number plus one, matching the owner test GetEmployer()
    // + 1 in CheckReinforcementTask.
    found.SetEmployer(c + 1);
    GetEnterprise(c)->AddDirector(found.GetIndex());
    // Only the network host sends the person's status, salary and the new director list.
    if (!IsNetworkHost()) return;
    SendPersonState(found, ePERSON_STATUS);
    SendPersonState(found, ePERSON_SALARY);
    SendDirectorList(c);
}

// This handler only reports a failed hunt to a human player and ends the task. It moves no one
// between companies.
void CVDoc::CompleteHeadHunting(CPersonData& director) {
    const int c = director.GetEmployer();
    if (IsHumanPlayed(c)) ReportHeadhuntFailed(c, director.GetIndex());
    FinishTask(director, 1);
}

// ---------------------------------------------------------------- money

void CVDoc::CompleteFundRaising(CPersonData& director) {
    const int c = director.GetEmployer();
    CEnterprise* company = GetEnterprise(c);
    if (!company) return FinishTask(director, 1);
    // The amount may be 0. LogLoanResult shows 0 as a rejected loan, and Borrow is still called
    // with it.
    const int amount = company->CalcLoanAmount(&director);
    if (ReportsActivity(c)) ReportLoanApproved(director, amount);
    BroadcastAction({2, 14, -1, {director.GetIndex(), amount}});
    company->Borrow(amount);
    if (IsNetworkHost()) SendCompanyState(c, eCOMPANY_FUNDS_AND_DEBT);
    FinishTask(director, 1);
}

void CVDoc::CompleteStockPurchase(CPersonData& director) {
    const int c = director.GetEmployer();
    const int issuer = director.GetTaskParam(0);
    CEnterprise* company = GetEnterprise(c);
    if (!company || !GetEnterprise(issuer)) return FinishTask(director, 1);
    int count = 0, price = 0;
    // PlanStockPurchase fills in count and price. When it returns false, only a human player is
    // told, through notice 19.
    if (director.PlanStockPurchase(issuer, count, price)) {
        // The cost is computed in 64 bits because count × price can exceed the int range. For
        // example, 1000 shares at 3,000,000 each is 3,000,000,000.
        const int64_t cost = int64_t{count} * price;
        bool buy = false;
        if (!IsHumanPlayed(c))
            buy = company->GetFunds() >= cost;
        else
            // A yes from another machine buys only what the funds here cover.
            buy = CPlayerQuestions(*this).Ask(CNetQuestionRecords::kStockOffer, c,
                                              {director.GetIndex(), issuer, count, price},
                                              0) != 0 &&
                  company->GetFunds() >= cost;
        if (buy) {
            // The holding and the funds change go through ClampToInt after 64-bit arithmetic.
            SetStockHolding(issuer, c, ClampToInt(int64_t{GetStockHolding(issuer, c)} + count));
            company->AddFunds(ClampToInt(-cost));
            // The purchase is entered as a negative profit for the current month, as well as being
            // taken from the funds.
            company->AddMonthlyProfit(GetMonth(), ClampToInt(-cost));
            BroadcastAction({2, 28, -1, {c, issuer, count, director.GetIndex(), 0}});
            if (IsNetworkHost()) {
                // The host sends the issuer's stock rows to every player (target -1), then this
                // company's funds.
                CNetStateOut::Send(-1, CNetDocState(*this).BuildStockRows(issuer));
                SendCompanyState(c, eCOMPANY_FUNDS_AND_DEBT);
            }
        }
    } else if (IsHumanPlayed(c)) {
        NoticeToPlayer(c, {2, 19, -1, {director.GetIndex(), issuer}});
    }
    FinishTask(director, 1);
}

// ---------------------------------------------------------------- advertising and investments

void CVDoc::CompleteAdvertising(CPersonData& director) {
    const int c = director.GetEmployer();
    CEnterprise* company = GetEnterprise(c);
    const int area = director.GetTaskArea();
    const int areas = GetMap().GetAreaCount();
    // Area -1 means every area; any other value must be a valid area index. Anything below -1 or
    // past the last area ends the task with no effect.
    if (!company || area < -1 || area >= areas) return FinishTask(director, 1);
    int e = director.CalcAdvertisingEffect(director.GetTaskParam(0));
    // The effect is varied with a spread of a fifth of itself.
    e = RandomVary(e, e / 5);
    // A campaign over all areas is spread thin: with 12 areas the effect is divided by 4. With 5
    // or fewer areas the divisor is 1, because max(areas, 3) / 3 is then 1.
    if (area == -1) e /= std::max(std::max(areas, 3) / 3, 1);
    for (int a = 0; a < areas; ++a)
        if (area == -1 || a == area)
            company->SetAreaGrade(a, ClampToInt(int64_t{company->GetAreaGrade(a)} + e), 1);
    if (IsNetworkHost()) SendCompanyState(c, eCOMPANY_AREA_RECORDS);
    if (IsHumanPlayed(c)) ReportAdvertisingFinished(director);
    BroadcastAction({2, 16, -1, {director.GetIndex(), area}});
    FinishTask(director, 1);
}

void CVDoc::CompleteInvestment(CPersonData& director) {
    const int c = director.GetEmployer();
    CEnterprise* company = GetEnterprise(c);
    const int area = director.GetTaskArea();
    const int kind = director.GetTaskParam(0);
    const int amount = director.GetTaskParam(1);
    // Kinds 0 to 3 match the entries of kInvestmentLogText, which LogInvestmentDone indexes by
    // kind.
    if (!company || !GetArea(area) || area < 0 || kind < 0 || kind >= CEnterprise::kInvestmentKinds)
        return FinishTask(director, 1);
    int e = director.CalcInvestmentEffect(amount);
    // A governor donation (kind 3) has three times the computed effect.
    if (kind == 3) e = ClampToInt(int64_t{e} * 3);
    // The amount goes into the monthly figure for this kind and area. SettleAreaFigures reads kind
    // 3 of it at the game's end.
    company->RecordMonthlyFigure(kind, area, amount, 1, -1);
    company->SetAreaRating(kind, area, e, 1);
    company->AddAreaTableValue(kind, area, e);
    if (IsNetworkHost()) SendCompanyState(c, eCOMPANY_AREA_RECORDS);
    if (kind == 1) {
        CMapData& record = *GetArea(area);
        // Disaster prevention lowers the area's fire value by Random(e)^0.7, truncated: a draw of
        // 100 lowers it by 25. The result never goes below 0.
        int fall = TruncToInt(std::pow(static_cast<double>(Random(e)), 0.7));
        record.SetFire(std::max(ClampToInt(int64_t{record.GetFire()} - fall), 0));
        if (IsNetworkHost()) record.SendAreaState(-1, area);
    } else if (kind == 3) {
        if (CPersonData* governor = GetAreaGovernor(area)) {
            int64_t relation = int64_t{governor->GetRelation(c)} + e;
            // The governor's relation to this company rises by the effect, clamped to 0 through
            // kMaxRelation. An area with no governor gets no relation change.
            governor->SetRelation(
                c, static_cast<int>(std::clamp<int64_t>(relation, 0, CPersonData::kMaxRelation)));
            if (IsNetworkHost()) SendPersonState(*governor, ePERSON_RELATIONS);
        }
    }
    if (IsHumanPlayed(c)) ReportInvestmentCompleted(director);
    BroadcastAction({2, 18, -1, {director.GetIndex(), area, kind, amount}});
    Services::Frame().RefreshAreaButton(area);
    FinishTask(director, 1);
}

// ---------------------------------------------------------------- reinforcements and teams

bool CVDoc::CheckReinforcementTask(CPersonData& director) {
    const int area = director.GetTaskArea();
    const int x = director.GetTaskTargetX(), y = director.GetTaskTargetY();
    CMapData* record = area >= 0 ? GetArea(area) : nullptr;
    bool standing = record && record->IsInGrid(x, y) && GetMap().HasStructureAt(area, x, y) &&
                    record->GetCellOwner(x, y) == director.GetEmployer() + 1 &&
                    GetMap().GetCellTypeCode(area, x, y, 0) != StructureCode::kRubble;
    if (standing) return true;
    CompleteReinforcement(director, 0);
    return false;
}

// Ends a reinforcement. finished says whether it ran its course (1) or was stopped (0); durability
// rises only when it is 1 and a structure still stands.
void CVDoc::CompleteReinforcement(CPersonData& director, int finished) {
    const int area = director.GetTaskArea();
    const int x = director.GetTaskTargetX(), y = director.GetTaskTargetY();
    CMapData* record = area >= 0 ? GetArea(area) : nullptr;
    // Outside the grid the result shows nothing anywhere.
    const bool onMap = record && record->IsInGrid(x, y);
    CCellPoint anchor(x, y), first(x, y);
    // The extent gives the structure's anchor and its first cell. The site values sent below clamp
    // the first cell's coordinates at 0.
    if (onMap) GetMap().GetStructureExtent(area, x, y, anchor, first);
    const std::vector<int> site = {area, std::max(first.x, 0), std::max(first.y, 0), anchor.x,
                                   anchor.y};
    if (onMap) {
        // Result 20 carries the director, the site and the finished flag. It is broadcast even for
        // a stopped task, so other machines can show the result.
        SNetAction result{2, 20, -1, {director.GetIndex()}};
        result.values.insert(result.values.end(), site.begin(), site.end());
        result.values.push_back(finished ? 1 : 0);
        BroadcastAction(result);
    }
    if (finished && onMap && GetMap().HasStructureAt(area, x, y)) {
        SNetAction log{2, 76, -1, {director.GetEmployer(), director.GetIndex()}};
        log.values.insert(log.values.end(), site.begin(), site.end());
        BroadcastAction(log);
        const int b = director.CalcReinforcement();
        // With b = 400, durability rises by 300 plus Random(200). The sum is built in 64 bits and
        // clamped back to int.
        int64_t durability =
            int64_t{GetMap().GetStructureLayer7(area, x, y)} + Random(b / 2) + int64_t{b} * 3 / 4;
        GetMap().SetStructureLayer7(area, x, y, ClampToInt(durability));
        if (IsNetworkHost()) record->SendLayer(-1, area, CMapData::layerDurability);
    }
    FinishTask(director, 1);
}

void CVDoc::CompleteTeamSupport(CPersonData& director) {
    const int c = director.GetEmployer();
    CEnterprise* company = GetEnterprise(c);
    const int league = director.GetTaskParam(0);
    const int purpose = director.GetTaskParam(1);
    if (!company || league < 0 || league >= CEnterprise::kLeagueCount)
        return FinishTask(director, 1);
    const int team = company->GetLeagueTeam(league);
    // The company's team must be a valid index in that league. A company with no team (a negative
    // index) ends the task with no effect.
    if (team < 0 || team >= GetMap().GetLeague(league).GetTeamCount())
        return FinishTask(director, 1);
    // The aptitude draw is divided by 1500, then 0 gives 0, 1 to 3 gives 1, and 4 or more gives 2.
    // For example, aptitude 7000 drawing 6500 gives 4, so the gain is 2.
    int g = Random(director.GetTaskAptitude(CPersonData::eTASK_TEAM_SUPPORT, true)) / 1500;
    g = g == 0 ? 0 : g <= 3 ? 1 : 2;
    CProTeam& pro = GetMap().GetProTeam(league, team);
    int change = 0;
    // Purpose 0 raises win power and strength. Any other purpose raises popularity.
    if (purpose == 0) {
        const int old = pro.GetWinPower();
        pro.SetWinPower(old + g);
        pro.SetStrength(pro.GetStrength() + g);
        // The change is measured after the setter runs. If the setter limits the value, the notice
        // and the log show what was really added.
        change = pro.GetWinPower() - old;
    } else {
        const int old = pro.GetPopularity();
        pro.SetPopularity(old + g);
        change = pro.GetPopularity() - old;
    }
    if (ReportsActivity(c)) {
        // The notice names the team's new total, which the player's machine
        // reads from its copy of the league.
        if (IsNetworkHost() && IsRemotelyPlayed(c))
            GetMap().GetLeague(league).SendLeague(company->GetNetworkPlayerId(), league);
        NoticeToPlayer(c, {2, 21, -1, {director.GetIndex(), league, purpose, change}});
    }
    // The result is broadcast to all players whether or not the company gets a notice.
    BroadcastAction({2, 22, -1, {director.GetIndex(), league, purpose, change}});
    FinishTask(director, 1);
}

// ---------------------------------------------------------------- log lines

void CVDoc::LogRecruited(const CPersonData& director, int person) {
    const CPersonData* found = GetDirector(person);
    if (!found) return;
    LogLine(director.GetEmployer(), CInfoLogLines::Recruited(found->GetName()));
    LogProjectLine(director);
}

void CVDoc::LogHeadhunted(const CPersonData& director, int person) {
    const CPersonData* hunted = GetDirector(person);
    if (!hunted) return;
    // This goes straight to the frame without LogLine, so no BeginReport is called for the
    // company.
    Services::Frame().AddInfoMessage(
        CInfoLogLines::Headhunted(GetCompanyName(director.GetEmployer()), hunted->GetName(),
                                  GetCompanyName(hunted->GetEmployer())));
    LogProjectLine(director);
}

void CVDoc::LogEmployeesRecruited(const CPersonData& director, int count) {
    LogLine(director.GetEmployer(), FormatText("  %d employees recruited.", count));
    LogProjectLine(director);
}

void CVDoc::LogLoanResult(const CPersonData& director, int amount) {
    LogLine(director.GetEmployer(),
            amount != 0 ? FormatText("  %d loan approved.", amount) : "  Loan rejected.");
    LogProjectLine(director);
}

void CVDoc::LogAdvertisingDone(const CPersonData& director, int area) {
    LogLine(director.GetEmployer(), "  The company carried out the advertising activity");
    Services::Frame().AddInfoMessage(
        FormatText("  in %s.", area == -1 ? "all cities" : GetAreaName(area).c_str()));
    LogProjectLine(director);
}

void CVDoc::LogInvestmentDone(const CPersonData& director, int area, int kind, int amount) {
    LogLine(director.GetEmployer(),
            FormatText("  The company invested %d %s", amount, kInvestmentLogText[kind]));
    Services::Frame().AddInfoMessage(FormatText("  in %s", GetAreaName(area).c_str()));
    LogProjectLine(director);
}

void CVDoc::LogBuildingReinforced(const CPersonData& director, int area) {
    LogLine(director.GetEmployer(),
            FormatText("  %s building reinforced.", GetAreaName(area).c_str()));
    LogProjectLine(director);
}

void CVDoc::LogTeamInvestmentResult(const CPersonData& director, int league, int purpose,
                                    int change) {
    const CEnterprise* company = GetEnterprise(director.GetEmployer());
    // If the company no longer exists, the team name is empty.
    const std::string team =
        company ? m_orders->TeamName(league, company->GetLeagueTeam(league)) : std::string();
    const char* sport = m_orders->LeagueSport(league);
    std::string line;
    // A change of 0 or less reads as no return, whatever the purpose.
    if (change < 1)
        line = FormatText("  No %s %s team investment return.", team.c_str(), sport);
    else if (purpose == 0)
        line = FormatText("  %s %s team's winning percentage improved.", team.c_str(), sport);
    else
        line = FormatText("  %s %s team's public popularity improved.", team.c_str(), sport);
    LogLine(director.GetEmployer(), line);
    LogProjectLine(director);
}
