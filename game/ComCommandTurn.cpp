// A computer company's monthly turn: stock sales, plans carried out by its
// directors, loan repayment, home fields, advertising and salaries. Every
// action is an order of the document's order service.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "game/ComCommand.h"
#include "game/OrderService.h"
#include "game/VDoc.h"
#include "model/BD.h"
#include "model/Enterprise.h"
#include "model/League.h"
#include "model/MapData.h"
#include "model/PersonData.h"
#include "model/Random.h"
#include "model/Saturate.h"

namespace {

// Each pass carries out a step, removes a step or a plan, or ends the loop;
// the bound only guards against an order that changes nothing.
constexpr int kMaxPassesPerMonth = 64;

// Rounds the quotient up and clamps it to int. For example, CeilDiv(900, 200) = (900 + 199) / 200
// = 5. A divisor of zero or less gives INT_MAX, so a director who does no construction work ranks
// as taking an endless time.
int CeilDiv(int64_t a, int64_t b) {
    return b > 0 ? ClampToInt((a + b - 1) / b) : INT_MAX;
}

}  // namespace

// The order of the month is fixed: stock sales run first. Then plans that fail the feasibility
// check and have no steps are dropped, so the step loop cannot pick them. Then steps run until
// PlanAndExecute returns 0 or the pass bound is hit. Loan repayment, home fields, advertising and
// salaries come last, after all of the month's orders.
void CComCommand::RunMonth() {
    if (!IsUsable()) return;
    SellStock();
    DropInfeasiblePlans();
    for (int pass = 0; pass < kMaxPassesPerMonth && PlanAndExecute(); ++pass) {
    }
    RepayLoan();
    ReviewHomeFields();
    AdjustAdvertisingCost();
    AdjustStandardSalary();
    AdjustDirectorSalaries();
}

// Returns 1 when a step was carried out and 0 when nothing could be done, which ends the loop in
// RunMonth. A new plan is only built when no plan already passes the check that ChooseDirectorStep
// uses. When PlanNext finds none, the pass ends with 0.
int CComCommand::PlanAndExecute() {
    if (!IsUsable()) return 0;
    if (!HasRunnablePlan()) {
        CCmdPacket plan;
        if (!PlanNext(plan)) return 0;
        m_company->GetPlans().push_back(std::move(plan));
    }
    return ExecuteNextStep();
}

// Uses the same CheckFeasible arguments (1, 0) as ChooseDirectorStep, so a plan counted here is
// one a free director could be matched to.
int CComCommand::HasRunnablePlan() {
    for (CCmdPacket& plan : m_company->GetPlans())
        if (plan.CheckFeasible(*m_company, 1, 0)) return 1;
    return 0;
}

// Returns 1 if any plan was removed. A plan is removed only when it fails the check with arguments
// (0, 1) and also has no steps left; failing plans that still have steps are kept.
int CComCommand::DropInfeasiblePlans() {
    int removed = 0;
    for (int i = 0; i < m_company->GetPlanCount();) {
        CCmdPacket& plan = m_company->GetPlan(i);
        if (!plan.CheckFeasible(*m_company, 0, 1) && plan.GetStepCount() == 0) {
            // The index is not advanced after a removal, so the plan that now sits at i is checked
            // next.
            m_company->RemovePlan(i);
            removed = 1;
            continue;
        }
        ++i;
    }
    return removed;
}

// ---------------------------------------------------------------- steps

// The least months any director (busy ones too) needs to finish his task and
// then work of this size at his construction rate.
int CComCommand::ConstructionBestTime(int work) const {
    // With no directors the 9999 sentinel is returned. Months left plus CeilDiv's INT_MAX is
    // summed in int64_t, so a director without construction rate cannot overflow the sum; the min
    // then caps it at 9999.
    int best = 9999;
    for (int j = 0; j < m_company->GetDirectorCount(); ++j) {
        const CPersonData* person = m_company->GetDirector(j);
        if (!person) continue;
        const int64_t months = int64_t{person->GetMonthsLeft()} +
                               CeilDiv(work, person->GetMonthlyWork(CPersonData::eTASK_CONSTRUCTION));
        best = static_cast<int>(std::min<int64_t>(best, months));
    }
    return best;
}

// Pairs a runnable step with a free director, scoring each pair by the step's aptitude for that
// person, randomly varied with Ability(1) as the spread. Plans are tried in list order, and the
// first plan that yields any pair wins, so a later plan's better pair is never compared. Returns
// false when no director is free.
bool CComCommand::ChooseDirectorStep(int& planIndex, int& stepIndex, int& director) {
    if (m_company->CountFreeDirectors() < 1) return false;
    const int spread = Ability(1);
    int bestScore = INT_MIN;
    for (int p = 0; p < m_company->GetPlanCount(); ++p) {
        CCmdPacket& plan = m_company->GetPlan(p);
        if (!plan.CheckFeasible(*m_company, 1, 0)) continue;
        for (int i = 0; i < plan.GetFirstGroupSize(); ++i) {
            if (plan.IsDone(i) || !plan.CanRunStep(i, 0)) continue;
            // Only construction steps that name a structure type (param2 >= 0) are timed. For
            // these, a director's aptitude is weighed against how fast he would build compared
            // with the fastest director in the company.
            const bool timed = plan.GetKind(i) == eCOM_CONSTRUCTION && plan.GetParam2(i) >= 0;
            int work = 0, bestTime = 0;
            if (timed) {
                const CBD* type = m_doc.GetMap().GetStructureType(plan.GetParam2(i));
                // The work is the structure type's price step times 300, for example 3 * 300 =
                // 900; an unknown type gives zero work.
                work = ClampToInt(int64_t{type ? type->GetPriceStep() : 0} * 300);
                bestTime = ConstructionBestTime(work);
            }
            for (int j = 0; j < m_company->GetDirectorCount(); ++j) {
                const CPersonData* person = m_company->GetDirector(j);
                if (!person || person->HasTask()) continue;
                int64_t aptitude = plan.GetStepAptitude(i, *person);
                if (timed) {
                    const int own = CeilDiv(work, person->GetMonthlyWork(CPersonData::eTASK_CONSTRUCTION));
                    // The aptitude scales by bestTime / own. If the fastest time (busy directors'
                    // remaining months included) is 6 and this director needs 9, an aptitude of 90
                    // becomes 90 * 6 / 9 = 60. A director with no construction rate has own =
                    // INT_MAX, which drives his aptitude to about 0.
                    aptitude = own > 0 ? aptitude * bestTime / own : aptitude;
                }
                const int score = RandomVary(ClampToInt(aptitude), spread);
                if (score > bestScore) {
                    bestScore = score;
                    planIndex = p;
                    stepIndex = i;
                    director = m_company->GetDirectorIndex(j);
                }
            }
        }
        // A score above INT_MIN means some pair in this plan was kept, and the search stops before
        // the later plans.
        if (bestScore != INT_MIN) return true;
    }
    return false;
}

// Picks a step that no director carries out: either acquiring a team, or a construction step that
// can only run as a contract with another company. Like ChooseDirectorStep, it settles on the
// first plan that gives any candidate. Contractor and price stay -1 and 0 for a team acquisition.
bool CComCommand::ChooseUndirectedStep(int& planIndex, int& stepIndex, int& contractor,
                                       int& price) {
    int bestScore = INT_MIN;
    for (int p = 0; p < m_company->GetPlanCount(); ++p) {
        CCmdPacket& plan = m_company->GetPlan(p);
        if (!plan.CheckFeasible(*m_company, 0, 0)) continue;
        for (int i = 0; i < plan.GetFirstGroupSize(); ++i) {
            if (plan.IsDone(i)) continue;
            int weight = 0, chosen = -1, stepPrice = 0;
            if (plan.GetKind(i) == eCOM_ACQUIRE_TEAM) {
                // A team acquisition gets a fixed weight of 1000, whereas a construction step's
                // weight comes from ChooseContractor through its last argument.
                weight = 1000;
            } else if (plan.GetKind(i) == eCOM_CONSTRUCTION && !plan.CanRunStep(i, 1) &&
                       plan.CanRunStep(i, 0)) {
                const CBD* type = m_doc.GetMap().GetStructureType(plan.GetParam2(i));
                if (!type) continue;
                // For example, a price step of 5 and a base price of 100 give 5 * 20 + 100 * 2 +
                // 10 = 310. The step is skipped when FundsLessPlans(0) is below this.
                stepPrice = ClampToInt(int64_t{type->GetPriceStep()} * 20 +
                                       int64_t{type->GetBasePrice()} * 2 + 10);
                if (FundsLessPlans(0) < stepPrice) continue;
                chosen = ChooseContractor(plan.GetParam3(i), plan.GetParam2(i), stepPrice, weight);
                if (chosen < 0) continue;
                // The contract goes ahead only if a draw on a third of the annual income reaches
                // the markup over the base price. With the numbers above, the draw must be at
                // least 310 - 100 = 210, so richer companies contract more readily.
                if (Random(m_company->GetAnnualIncome() / 3) < stepPrice - type->GetBasePrice())
                    continue;
            } else {
                continue;
            }
            const int score = Random(weight);
            if (score > bestScore) {
                bestScore = score;
                planIndex = p;
                stepIndex = i;
                contractor = chosen;
                price = stepPrice;
            }
        }
        if (bestScore != INT_MIN) return true;
    }
    return false;
}

// Director steps are always tried before contracted ones. Returns 1 whenever a step was acted on,
// including a headhunting step that was only dropped, and 0 when neither chooser found anything.
int CComCommand::ExecuteNextStep() {
    if (!IsUsable()) return 0;
    int planIndex = -1, stepIndex = -1, director = -1;
    if (ChooseDirectorStep(planIndex, stepIndex, director)) {
        CCmdPacket& plan = m_company->GetPlan(planIndex);
        // The acquire-team step takes its whole plan with it; a step naming
        // a person outside the tables is dropped and may leave its plan
        // empty.
        if (!IssueStep(plan, stepIndex, director) || plan.GetStepCount() == 0)
            m_company->RemovePlan(planIndex);
        return 1;
    }
    int contractor = -1, price = 0;
    if (!ChooseUndirectedStep(planIndex, stepIndex, contractor, price)) return 0;
    CCmdPacket& plan = m_company->GetPlan(planIndex);
    // The step is copied before RemovePlan may discard the plan that holds it.
    const CCmdPacket::SStep step = plan.GetStep(stepIndex);
    if (step.kind == eCOM_ACQUIRE_TEAM) {
        m_doc.GetOrders().IssueAcquireProTeam(m_companyIndex, step.param1, step.param2,
                                              step.param3, step.point, -1, 0);
        m_company->RemovePlan(planIndex);
        return 1;
    }
    // The work is given to another company: a contract bid, no order.
    m_company->PlaceContractBid(contractor, step.param3, step.point.x, step.point.y, step.param2,
                                price, 0);
    // A contracted construction step counts as done once the bid is placed; no director is
    // recorded in param1.
    plan.SetDone(stepIndex, 1);
    plan.ResetProgress();
    return 1;
}

// Issues the order for one step on behalf of the given director. Returns false only for a team
// acquisition, which the caller answers by removing the whole plan. After a normal order, the
// director is stored in param1, his record is sent and the step is marked done.
bool CComCommand::IssueStep(CCmdPacket& plan, int i, int director) {
    COrderService& orders = m_doc.GetOrders();
    const CCmdPacket::SStep step = plan.GetStep(i);
    switch (step.kind) {
        case eCOM_ACQUIRE_LAND:
            orders.IssueAcquireLand(director, step.param3, step.param2, step.point, 0);
            break;
        case eCOM_DESIGNATED_PURCHASE:
            // The planned sites carry no structure: structure number 0 is
            // the lot's.
            orders.IssueDesignatedPurchase(director, step.param3, step.point, 0, 1);
            break;
        case eCOM_CONSTRUCTION:
            orders.IssueConstruction(director, step.param3, step.point, step.param2, 1);
            break;
        case eCOM_RECRUIT_EMPLOYEES:
            orders.IssueRecruitEmployees(director, 0);
            break;
        case eCOM_RECRUIT_MANAGEMENT:
            orders.IssueRecruitManagement(director, 0);
            break;
        case eCOM_HEADHUNTING:
            // The step is removed without being marked done, and no order is issued when the
            // headhunted person is missing.
            if (!m_doc.GetDirector(step.param2)) {
                plan.RemoveStep(i);
                return true;
            }
            orders.IssueHeadhunting(director, step.param2, 0);
            break;
        case eCOM_LOAN:
            orders.IssueLoan(director, 0);
            break;
        case eCOM_ADVERTISING:
            orders.IssueAdvertising(director, step.param3, step.param2, 0);
            break;
        case eCOM_INVEST_PROJECT:
        case eCOM_INVEST_PREVENTION:
        case eCOM_INVEST_EXPO:
        case eCOM_INVEST_DONATION:
            // The four investment kinds are passed as their offset from eCOM_INVEST_PROJECT, which
            // relies on these enumerators being consecutive.
            orders.IssueInvestment(director, step.param3, step.kind - eCOM_INVEST_PROJECT,
                                   step.param2, 0);
            break;
        case eCOM_REINFORCE:
            orders.IssueReinforceBuilding(director, step.param3, step.point, 0);
            break;
        case eCOM_PURCHASE_STOCK:
            orders.IssuePurchaseStock(director, step.param2, 0);
            break;
        case eCOM_ACQUIRE_TEAM:
            orders.IssueAcquireProTeam(m_companyIndex, step.param1, step.param2, step.param3,
                                       step.point, -1, 0);
            // The order is issued in the company's name (m_companyIndex), not the director's, and
            // no director is recorded for it.
            return false;
        case eCOM_FINANCIAL_SUPPORT:
            // A param3 of 0 is passed as 1, and any other value as 0.
            orders.IssueFinancialSupport(director, step.param2, step.param3 == 0 ? 1 : 0, 0);
            break;
        default:
            // An unknown kind issues nothing and leaves the step not done.
            return true;
    }
    plan.SetParam1(i, director);
    if (const CPersonData* person = m_doc.GetDirector(director))
        m_doc.SendPersonState(*person, ePERSON_RECORD);
    plan.SetDone(i, 1);
    plan.ResetProgress();
    return true;
}

// ---------------------------------------------------------------- money

void CComCommand::SellStock() {
    // An order is issued only when DecideStockSale returns a positive value; the company and
    // quantity come from it.
    int stockCompany = -1, quantity = 0;
    if (DecideStockSale(stockCompany, quantity) > 0)
        m_doc.GetOrders().IssueSellStock(m_companyIndex, stockCompany, quantity, 1);
}

void CComCommand::RepayLoan() {
    const int amount = DecideLoanRepayment();
    // A zero or negative amount from DecideLoanRepayment means no repayment this month.
    if (amount > 0) m_doc.GetOrders().IssueRepayLoan(m_companyIndex, amount, 1, 1);
}

// ---------------------------------------------------------------- home fields

void CComCommand::ReviewHomeFields() {
    // Only leagues in which the company owns a team are reviewed, in shuffled order. Earlier moves
    // can change which stadium cells IsCellAvailableTo still offers to later leagues.
    std::vector<int> leagues;
    for (int l = 0; l < CMapDoc::kLeagueCount; ++l)
        if (m_company->GetLeagueTeam(l) >= 0) leagues.push_back(l);
    ShuffleArray(leagues);
    for (int l : leagues) ChooseHomeField(l);
}

// Moves the team's home field to the stadium site with the highest rating, but only if that rating
// is strictly higher than the current home's. For example, a current home rated 40 on the
// company's own cell counts as 80. Another owned site rated 50 counts as 100 and wins, whereas an
// unowned site rated 50 does not.
void CComCommand::ChooseHomeField(int league) {
    CMapDoc& map = m_doc.GetMap();
    if (!IsUsable() || league < 0 || league >= CMapDoc::kLeagueCount) return;
    const int team = m_company->GetLeagueTeam(league);
    const CLeague& record = map.GetLeague(league);
    if (team < 0 || team >= record.GetTeamCount()) return;
    const CProTeam& pro = record.GetTeam(team);
    // Cell owners are compared with the company index plus one.
    const int owner = m_companyIndex + 1;
    const int homeArea = pro.GetHomeArea();
    const CCellPoint home(pro.GetHomeX(), pro.GetHomeY());
    auto owned = [&](int area, CCellPoint cell) {
        return map.GetArea(area).GetCellOwner(cell.x, cell.y) == owner;
    };

    int64_t best = 0;
    const bool hasHome = homeArea >= 0 && homeArea < map.GetAreaCount() &&
                         map.GetArea(homeArea).IsInGrid(home.x, home.y);
    // Without a valid current home, best stays 0, so any site rated above 0 is taken.
    if (hasHome) {
        // The current home is rated with 0 as the last argument, while the other sites use -1.
        best = map.RateHomeFieldSite(homeArea, home.x, home.y, league, team, 0);
        if (owned(homeArea, home)) best *= 2;
    }
    const int kind = record.GetStadiumKind();
    int bestArea = -1;
    CCellPoint bestCell(-1, -1);
    for (int a = 0; a < map.GetAreaCount(); ++a) {
        const CMapData& area = map.GetArea(a);
        for (int i = 0; i < area.GetStadiumCount(kind); ++i) {
            const CCellPoint cell = area.GetPairListCell(kind, i);
            // The current home is skipped here because it has already been rated as the starting
            // best.
            if (!area.IsInGrid(cell.x, cell.y) || (hasHome && a == homeArea && cell == home))
                continue;
            if (!map.IsCellAvailableTo(m_companyIndex, kind, a, cell.x, cell.y)) continue;
            int64_t rating = map.RateHomeFieldSite(a, cell.x, cell.y, league, team, -1);
            if (owned(a, cell)) rating *= 2;
            if (rating > best) {
                best = rating;
                bestArea = a;
                bestCell = cell;
            }
        }
    }
    // Nothing moves unless some other site beat the current home.
    if (bestArea >= 0) m_doc.MoveHomeField(m_companyIndex, league, bestArea, bestCell);
}

// ---------------------------------------------------------------- pay

void CComCommand::AdjustAdvertisingCost() {
    m_company->IssueAdvertisingCost(m_company->CalcTargetAdvertisingCost(), 1);
}

void CComCommand::AdjustStandardSalary() {
    const int a = Ability(1);
    const int d = Ability(0);
    const int g = m_president->GetSociability();
    const int64_t fair = m_company->CalcFairSalary();
    const int morale = m_company->GetRating();
    // k1 falls as the company rating rises. A rating of 0 gives 20000 / 100 / 2 = 100, a rating of
    // 100 gives 50, and a rating of -50 gives 200, clamped to 150. A rating of -100 or lower hits
    // the max(…, 1) guard and is clamped to 150 as well.
    const int k1 = std::clamp((20000 / std::max(morale + 100, 1)) / 2, 50, 150);
    const int k2 = std::clamp(d / 3 + g * 6 + 85, 85, 130);
    // The target is the average of the two scaled fair salaries, plus g / 2. For example, fair
    // 1000, k2 100, k1 100 and g 2 give (1000 + 2 + 1000) * 5 / 10 = 1001.
    const int target = ClampToInt(((fair * k2 / 100 + g) + fair * k1 / 100) * 5 / 10);
    const int64_t gap = std::llabs(int64_t{target} - m_company->GetStandardSalary());
    // The salary is changed only when the gap is large enough. With a = 20 and g = 2, the bound is
    // 150 - 10 - 10 = 130, so gaps of 5 or more (5 * 30 = 150) are issued. If the bound is zero or
    // below, the order is always issued. Slot 0 is the standard salary; directors use i + 1.
    if (gap * 30 >= 150 - a / 2 - g * 5) m_company->IssueDirectorSalary(0, target, 0, 1);
}

void CComCommand::AdjustDirectorSalaries() {
    // Uses the same formula as k2 in AdjustStandardSalary, but without its 85 to 130 clamp.
    const int base = Ability(0) / 3 + m_president->GetSociability() * 6 + 85;
    for (int i = 0; i < m_company->GetDirectorCount(); ++i) {
        const CPersonData* person = m_company->GetDirector(i);
        if (!person) continue;
        const int r = person->GetRelation(m_companyIndex);
        const int64_t s = person->CalcSalary(true);
        const int64_t pay =
            (base + TruncToInt(std::sqrt(std::max(2000 - r, 0)))) * s / 100;
        m_company->IssueDirectorSalary(i + 1, ClampToInt(pay), 0, 1);
    }
}
