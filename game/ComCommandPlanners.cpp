// The computer player's planners: each weighs one kind of plan for the
// company and fills a scratch plan; PlanNext keeps the best. With real 0 the
// planners answer for the adviser and do not ask for a free director.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "game/ComCommand.h"
#include "game/ComCommandMath.h"
#include "game/SiteGainInputs.h"
#include "game/VDoc.h"
#include "model/BD.h"
#include "model/Enterprise.h"
#include "model/League.h"
#include "model/MapData.h"
#include "model/PersonData.h"
#include "model/Random.h"
#include "model/Saturate.h"
#include "model/StructureCodes.h"

using namespace ComMath;

namespace {

// A plan of some kind waits while this many of its kind are pending.
int PendingLimit(const CEnterprise& company) {
    // With 5 directors the limit is 3. The max keeps it at least 1.
    return std::max(company.GetDirectorCount() / 2 + 1, 1);
}

// The best plan so far and its score; a candidate replaces it only when it
// scores strictly higher, so ties keep the earlier one.
struct SBest {
    double score = 0;
    CCmdPacket plan;
    bool Offer(double candidate, const CCmdPacket& scratch) {
        // The score starts at 0, so a plan scoring 0 or less is never kept.
        if (candidate <= score) return false;
        score = candidate;
        plan = scratch;
        return true;
    }
};

}  // namespace

bool CComCommand::NoFreeDirector(int real) const {
    // In advice mode (real 0) this never blocks.
    return real && m_company->CountFreeDirectors() < 1;
}

int CComCommand::PickRandomArea(int flag) const {
    const int count = m_company->GetAreaCount();
    const int level = flag ? 3 : 1;
    bool exists = false;
    // The draws below loop until they hit a qualifying area, so this check first makes sure one
    // exists. Flag 0 accepts level 1 or higher.
    for (int a = 0; a < count; ++a) exists = exists || m_company->GetAreaLevel(a) >= level;
    if (!exists) return -1;
    for (;;) {
        const int a = Random(count);
        if (m_company->GetAreaLevel(a) >= level) return a;
    }
}

// ---------------------------------------------------------------- next plan

bool CComCommand::PlanNext(CCmdPacket& result) {
    if (!IsUsable()) return false;
    SBest best;
    // Each group first picks its best plan, with ties going to the earlier score, and then offers
    // the truncated score. For example, construction 12.7 and project 12.9 send the project in at
    // 12, and a later group scoring exactly 12 does not replace it.
    auto group = [&](std::initializer_list<double> scores, std::vector<CCmdPacket>& plans) {
        SBest inner;
        size_t i = 0;
        for (double s : scores) inner.Offer(s, plans[i++]);
        best.Offer(std::trunc(inner.score), inner.plan);
    };
    std::vector<CCmdPacket> p(5);
    {
        const double construction = PlanConstruction(p[0], 1);
        const double project = PlanInvestment(p[1], 0, 1);
        group({construction, project}, p);
    }
    {
        std::vector<CCmdPacket> q(1);
        const double land = PlanLandAcquisition(q[0], 1);
        group({land}, q);
    }
    {
        std::vector<CCmdPacket> q(1);
        const double advertising = PlanAdvertising(q[0], 1);
        group({advertising}, q);
    }
    {
        std::vector<CCmdPacket> q(2);
        const double prevention = PlanInvestment(q[0], 1, 1);
        const double donation = PlanInvestment(q[1], 3, 1);
        group({prevention, donation}, q);
    }
    {
        std::vector<CCmdPacket> q(4);
        const double stock = PlanStockPurchase(q[0], 1);
        // The expo score is truncated before it competes inside its group, unlike the others in
        // that group.
        const double expo = std::trunc(PlanInvestment(q[1], 2, 1));
        const double team = PlanProTeamPurchase(q[2], 1);
        const double support = PlanTeamSupport(q[3], 1);
        group({stock, expo, team, support}, q);
    }
    {
        std::vector<CCmdPacket> q(1);
        const double loan = PlanBankLoan(q[0], 1);
        group({loan}, q);
    }
    {
        std::vector<CCmdPacket> q(5);
        const double expansion = PlanExpansion(q[0], 1);
        const double employees = PlanRecruitEmployees(q[1], 1);
        const double management = PlanRecruitManagement(q[2], 1);
        const double headhunting = PlanHeadhunting(q[3], 1, 0);
        const double repairs = PlanRepairs(q[4], 1);
        group({expansion, employees, management, headhunting, repairs}, q);
    }
    // When no group scored above 0, result is left untouched.
    if (best.score <= 0) return false;
    result = best.plan;
    return true;
}

// ---------------------------------------------------------------- construction

double CComCommand::PlanConstruction(CCmdPacket& plan, int real) {
    if (NoFreeDirector(real)) return 0;
    const int strong = CountStrongAreas();
    if (strong == 0) return 0;
    if (m_company->CountPlansOfType(CCmdPacket::ePLAN_BUILD) >= PendingLimit(*m_company)) return 0;
    // Three strong areas give 6 tries, each rating one drawn area.
    const int tries = std::max(2 * strong, 1);
    // The tries come back to the same areas and sites, in this pass and in
    // the turn's later ones: their gains are worked out once and kept while
    // what they read stays as it was.
    struct SPassGains {
        // The destructor clears m_siteGains on every return, so kept gains are only reachable
        // during this pass.
        CSiteGains*& slot;
        ~SPassGains() { slot = nullptr; }
    } pass{m_siteGains};
    // The first pass of the turn creates the gains store and later passes restart it, so gains
    // worked out earlier in the turn can be reused.
    if (m_keepSiteGains) {
        if (m_turnGains)
            m_turnGains->BeginPass();
        else
            m_turnGains = std::make_unique<CSiteGains>(m_doc.GetMap(), [this](int area) {
                return CSiteGainInputs::Take(m_doc, *m_company, area);
            });
        m_siteGains = m_turnGains.get();
    }
    double best = 0;
    int bestArea = -1, bestType = -1;
    CCellPoint bestSite(-1, -1);
    for (int t = 0; t < tries; ++t) {
        const int area = PickRandomArea(1);
        if (area < 0 || area >= m_doc.GetMap().GetAreaCount()) continue;
        std::vector<CCellPoint> own;
        // Cell owners count companies from 1. Only the company's own buildable cells go in, and
        // only when it holds land in the area.
        if (m_company->GetAreaLand(area) > 0) {
            const CMapData& record = m_doc.GetMap().GetArea(area);
            for (int y = 0; y < record.GetHeight(); ++y)
                for (int x = 0; x < record.GetWidth(); ++x)
                    if (record.GetCellOwner(x, y) == m_companyIndex + 1 &&
                        IsBuildableSite(area, x, y))
                        own.push_back({x, y});
        }
        CCellPoint site(-1, -1);
        int type = -1;
        const double rating = RateAreaSites(area, own, site, type);
        // Only a strictly higher rating replaces the best, so earlier tries win ties.
        if (rating > best) {
            best = rating;
            bestArea = area;
            bestSite = site;
            bestType = type;
        }
    }
    if (best <= 0) return 0;
    if (!plan.MakeBuildPlan(m_companyIndex, bestArea, bestSite, bestType)) return 0;
    // For example, a rating of 0.05 scores 50 for the turn and 40 as advice.
    return real ? 1000 * best : 1000 * 0.8 * best;
}

// ---------------------------------------------------------------- investment

double CComCommand::RateInvestmentTry(int kind, int area, int budget, int planned) {
    const int level = m_company->GetAreaLevel(area);
    int rivals = 0;
    for (int c = 0; c < m_doc.CompanyCount(); ++c) {
        if (c == m_companyIndex) continue;
        const int other = m_doc.GetEnterprise(c)->GetAreaLevel(area);
        // Rivals at level 4 weigh 3 and at level 2 weigh 1. One rival at 4 and one at 2 give 4.
        rivals += other == 4 ? 3 : other == 2 ? 1 : 0;
    }
    const int level2 = level + Random(level);
    const int dirs = m_company->GetDirectorCount();
    const int d = Ability(0);
    // The kind's budget left, in percent; a kind without a budget gives
    // nothing.
    if (budget <= 0) return 0;
    // This is the integer percentage of the budget left. Budget 200 with 50 planned gives 75.
    // Spending past the budget turns it negative, and the clamp below then turns x into 0.
    const double left = static_cast<double>((int64_t{budget} - planned) * 100 / budget);
    // No rivals gives 2. Rivals of 4 give 2 - 3.48/4 ≈ 1.13. Many rivals bottom out at 0.5.
    const double f = std::max(2.0 - std::pow(rivals, 0.9) / 4.0, 0.5);
    double x = 0;
    switch (kind) {
        case 0: {
            if (m_company->GetSanctionMonths() > 0) return 0;
            const CPersonData* governor = m_doc.GetAreaGovernor(area);
            int highest = 0, own = 0;
            if (governor) {
                own = governor->GetRelation(m_companyIndex);
                for (int c = 0; c < m_doc.CompanyCount(); ++c)
                    if (c != m_companyIndex) highest = std::max(highest, governor->GetRelation(c));
            }
            // This is an integer ratio. Highest 300 against own -100 gives 500/100 = 5. Own 300
            // against highest 0 gives 0, which wipes out x.
            const int ratio = (highest + 200) / std::max(own + 200, 1);
            x = left * (level2 + 5) / 10.0 * f * ratio * (dirs + 3) / 7.0 * (d + 100) / 130.0 * 10.0;
            return Random(TruncToInt(std::max(x, 0.0)));
        }
        case 1: {
            const int free = m_doc.GetMap().CountCompanyCells(area, m_companyIndex, 1);
            const int built = m_doc.GetMap().CountCompanyCells(area, m_companyIndex, 2);
            const int r = TruncToInt(Pow0(free + 3.0 * built, 0.7));
            const int s = 150 - m_doc.SumAreaRatings(1, area, 1);
            // s shrinks as the area's rating sum grows and turns x negative above 150. The draw's
            // range below is 1.5 times x.
            x = left * r / 10.0 * (level2 + 8) / 13.0 * s / 100.0 * (dirs + 2) / 6.0 * (d + 100) /
                130.0 * 10.0;
            return Random(TruncToInt(std::max(x, 0.0)) * 3 / 2);
        }
        case 2:
            // Each factor is integer-divided, so x is 0 unless level2 reaches 5, there are at
            // least 4 directors and d is at least 30.
            x = left * ((level2 + 8) / 13) * ((dirs + 4) / 8) * ((d + 50) / 80) * 10.0;
            return Random(TruncToInt(std::max(x, 0.0)));
        default: {
            const CPersonData* governor = m_doc.GetAreaGovernor(area);
            const int w = governor ? governor->GetFigure3() : 0;
            // Only the part of the figure above 50 counts. With m 10 and d 50, q = 100 - 200/50 =
            // 96.
            const int m = std::max(m_company->GetMonthlyFigure(3, area, -1) - 50, 0);
            // A president without Directing weighs any past donation as
            // enough.
            const int q = m == 0 ? 100 : d > 0 ? std::max(100 - m * 20 / d, 0) : 0;
            x = left * (level2 + 5) / 10.0 * f * q / 100.0 * (w + 5) / 8.0 * (d + 100) / 130.0 *
                10.0;
            return Random(TruncToInt(std::max(x, 0.0)));
        }
    }
}

double CComCommand::PlanInvestment(CCmdPacket& plan, int kind, int real) {
    if (NoFreeDirector(real)) return 0;
    if (FundsLessPlans(0) < 5) return 0;
    // a is 80% of annual income. With a = 1000, kinds 0 and 3 get a budget of 50, kind 1 gets
    // trunc(1000^0.7) = 125 times 3/5, which is 75, and other kinds get 100.
    const int a = ClampToInt(int64_t{m_company->GetAnnualIncome()} * 4 / 5);
    // planned is this month's spending on the kind plus what pending plans of the kind already
    // hold.
    const int planned = ClampToInt(int64_t{m_company->GetMonthlyFigure(kind, -1, -1)} +
                                   m_company->SumPlannedInvestment(kind));
    int budget = 0;
    switch (kind) {
        case 0:
        case 3:
            budget = a / 20;
            break;
        case 1:
            budget = TruncToInt(Pow0(a, 0.7)) * 3 / 5;
            break;
        default:
            budget = a / 10;
            break;
    }
    const int areas = m_company->GetAreaCount();
    // An Ability(1) below 10 gives no tries, so no plan is made.
    const int tries = (Ability(1) / 10) * areas;
    double best = 0.0;
    int bestArea = -1;
    for (int t = 0; t < tries; ++t) {
        const int area = Random(areas);
        if (m_company->GetAreaLevel(area) < 3) continue;
        const double value = RateInvestmentTry(kind, area, budget, planned);
        // Because of >=, a later equal value takes over. A value of 0 still picks an area, and
        // PlanNext then ignores the 0 score.
        if (value >= best) {
            best = value;
            bestArea = area;
        }
    }
    if (bestArea < 0 || !plan.MakeInvestmentPlan(m_companyIndex, bestArea, kind)) return 0;
    return best;
}

// ---------------------------------------------------------------- land

int CComCommand::PlanLandAcquisition(CCmdPacket& plan, int real) {
    if (NoFreeDirector(real)) return 0;
    const int pending = m_company->CountPlansOfType(CCmdPacket::ePLAN_ACQUIRE_LAND);
    if (pending >= PendingLimit(*m_company) || CountStrongAreas() == 0) return 0;
    const int spendable = m_company->CalcSpendableFunds(1);
    const int d = Ability(0);
    int best = 0, bestArea = -1;
    for (int t = 0; t < Ability(1); ++t) {
        const int area = PickRandomArea(0);
        const CMapData* record = m_doc.GetArea(area);
        if (!record) continue;
        // Pending land plans are counted as land already free.
        const int free = m_company->GetFreeAreaLand(area) - pending;
        const int cost = record->GetLevel();
        // The try is skipped when a draw over the area's level, plus half that level, exceeds the
        // spendable funds.
        if (Random(cost) + cost / 2 > spendable) continue;
        const int level = m_company->GetAreaLevel(area);
        // Level 4 gives 6, level 3 gives 4, levels 1 and 2 give 2, and lower levels give 0. Base
        // 4, free 1 and d 50 give a draw over 3 x 100 x 6 = 1800. The draw is divided by planned
        // buys in the area plus one, and free land at or above base leaves nothing.
        const int base = level == 4 ? 6 : level >= 3 ? 4 : level < 1 ? 0 : 2;
        const int v = Random(ClampToInt((int64_t{base} - free) * (d + 50) * 6)) /
                      (m_company->CountPlannedLandBuys(area) + 1);
        if (v > best) {
            best = v;
            bestArea = area;
        }
    }
    if (best <= 0) return 0;
    plan.MakeAcquireLand(bestArea);
    return best;
}

// ---------------------------------------------------------------- advertising

int CComCommand::PlanAdvertising(CCmdPacket& plan, int real) {
    if (NoFreeDirector(real)) return 0;
    // The threshold is 5 or less here, while PlanInvestment refuses only below 5.
    if (FundsLessPlans(0) <= 5) return 0;
    const int a = ClampToInt(int64_t{m_company->GetAnnualIncome()} * 4 / 5);
    const int e55 = a >= 1 ? TruncToInt(std::pow(a, 0.55)) : 0;
    const int e5 = a >= 1 ? TruncToInt(std::sqrt(a)) : 0;
    int bestGap = 0, bestArea = -1;
    for (int area = 0; area < m_company->GetAreaCount(); ++area) {
        const int level = m_company->GetAreaLevel(area);
        // Level 3, a = 1000 (e55 = 44) and Ability(3) 40 give t = 231 + 44 + 80 + 20 = 375.
        const int t = (level + 8) * 400 / 19 + e55 + 2 * Ability(3) + 20;
        // The grade is measured against a draw from 80% of t upward, and the largest shortfall
        // wins. Since bestGap starts at 0, an area at or above its draw is never chosen.
        const int gap = m_company->GetAreaGrade(area) - (Random(t / 5) + t * 8 / 10);
        if (gap < bestGap) {
            bestGap = gap;
            bestArea = area;
        }
    }
    // The cap is drawn before the bestArea check, so this draw is taken on every call that gets
    // this far.
    const int cap = 736 + RandomVary(e5, e5 / 3);
    if (bestArea < 0) return 0;
    // A gap of -30 gives base 3600/35 + 5 = 107 and score trunc(164.3 x 3) = 492.
    const int base = TruncToInt(std::pow(2.0 * -bestGap, 2)) / 35 + 5;
    int score = TruncToInt(std::pow(-bestGap, 1.5) * 3.0);
    // With base 107 and e5 31, the amount is Random(46) + 115, before the limits below.
    int amount = Random((base + e5) / 3) + (base + e5) * 5 / 6;
    amount = std::min(amount, m_company->CalcSpendableFunds(0));
    amount = std::min(amount, std::max(a / 2, 50));
    amount = std::min(amount, cap);
    // The floor of 5 is applied last, so it holds even when spendable funds or the cap are lower.
    amount = std::max(amount, 5);
    plan.MakeAdvertising(bestArea, amount);
    const int pending = m_company->CountPlansOfType(CCmdPacket::ePLAN_ADVERTISING);
    // One pending advertising plan divides the score by 4, and two divide it by 9.
    if (pending > 0) score /= (pending + 1) * (pending + 1);
    return score;
}

// ---------------------------------------------------------------- loan

double CComCommand::PlanBankLoan(CCmdPacket& plan, int real) {
    if (NoFreeDirector(real)) return 0;
    const int debt = m_company->GetDebt();
    // No loan is planned in month 11 or once debt reaches 1000. The loan plan is filled before the
    // score is known.
    if (m_doc.GetMonth() == 11 || debt >= 1000) return 0;
    plan.MakeLoan();
    const int d = Ability(0);
    const int64_t need =
        int64_t{m_company->SumPlannedCosts(0)} + Random(2 * d) - m_company->GetFunds();
    // Each pending loan plan is counted as covering 3/4 of the loan amount.
    const int64_t covered = int64_t{m_company->CalcLoanAmount(nullptr)} *
                            m_company->CountPlansOfType(CCmdPacket::ePLAN_LOAN) * 3 / 4;
    double base = 0;
    // An uncovered need of 32 with debt 200 and nothing covered gives 2 x 800 + 200 = 1800.
    // Without an uncovered need, only the draw on d is left.
    if (need - covered > 0)
        base = std::pow(static_cast<double>(need - covered), 0.2) *
                   static_cast<double>(1000 - debt - covered) +
               200.0;
    const int v = TruncToInt(Random(3 * d) + base);
    return RandomVary(v, v / 2);
}

// ---------------------------------------------------------------- staff

double CComCommand::PlanRecruitEmployees(CCmdPacket& plan, int real) {
    if (NoFreeDirector(real)) return 0;
    const int plans = m_company->CountPlansOfType(CCmdPacket::ePLAN_RECRUIT_EMPLOYEES);
    const int64_t pending =
        plans > 0 ? int64_t{CPersonData().CalcRecruitableEmployees(m_companyIndex)} * plans : 0;
    plan.MakeRecruitEmployees();
    const int atWork = m_company->GetEmployeesAtWork();
    if (!real) {
        // In advice mode, the draw over 3 x Ability(0) less the staff at work is raised to 1.3 and
        // scaled by 10.
        const int s = std::max(Random(3 * Ability(0) - atWork), 0);
        return std::pow(s, 1.3) * 10;
    }
    const int x = ClampToInt(int64_t{m_company->SumPlannedValue()} - atWork - pending);
    // A shortfall of 100 staff, without variation, scores 10 x 150 + 2500 = 4000.
    if (x > 0) return Pow0(RandomVary(x, x / 3), 0.5) * 150 + 2500;
    const int64_t y = std::max<int64_t>(int64_t{m_company->GetAnnualIncome()} * 4 / 5 + 200, 0);
    // With y = 10000, s = 1000 + 100 = 1100. The draw is integer-divided by pending recruit plans
    // plus one.
    const int s = std::max(TruncToInt(std::pow(static_cast<double>(y), 0.75) + 100.0), 500);
    return Random(s) / (plans + 1);
}

double CComCommand::PlanRecruitManagement(CCmdPacket& plan, int real) {
    if (NoFreeDirector(real)) return 0;
    // This checks the document's count of free directors, not the company's.
    if (m_doc.CountFreeDirectors() < 1) return 0;
    plan.MakeRecruitManagement();
    int64_t v = 0;
    if (const CPersonData* target = m_company->FindHeadhuntTarget(0))
        v = 30 * int64_t{target->GetAbility(-1, false)};
    else
        v = int64_t{m_company->CalcRecruitValue(0)} * 3 / 2;
    double score = v > 0 ? std::pow(100.0 * static_cast<double>(v), 0.9) * 1.2 : Random(200);
    const int pending = m_company->CountPlansOfType(CCmdPacket::ePLAN_RECRUIT_MANAGEMENT);
    // One pending plan leaves the score as it is (2/2), while two cut it to 2/5.
    if (pending >= 1) score = 2 * score / (pending * pending + 1);
    return score;
}

double CComCommand::PlanHeadhunting(CCmdPacket& plan, int real, int extra) {
    if (NoFreeDirector(real)) return 0;
    int person = -1;
    // RatePersonForRecruit picks the person. Without a director behind that index, no plan is
    // made.
    double r = m_company->RatePersonForRecruit(person, real, extra);
    if (r <= 0 || !m_doc.GetDirector(person)) return 0;
    if (!real) r *= Random(4) + 1;
    plan.MakeHeadhunting(person);
    const int pending = m_company->CountPlansOfType(CCmdPacket::ePLAN_HEADHUNTING, person);
    // One pending headhunt of the same person halves r, and two cut it to a fifth.
    return r / (pending * pending + 1);
}

// ---------------------------------------------------------------- expansion

double CComCommand::PlanExpansion(CCmdPacket& plan, int real) {
    if (NoFreeDirector(real)) return 0;
    const int count = m_company->GetAreaCount();
    for (int a = 0; a < count; ++a)
        if (m_company->HasPlanForArea(a)) return 0;
    // With no strong area, this check is skipped.
    if (CountStrongAreas() > 0 && !CanManageMoreAreas(1)) return 0;
    int64_t best = 0;
    int bestArea = -1;
    for (int t = 0; t < 5 * count + 5; ++t) {
        const int area = Random(count);
        const int level = m_company->GetAreaLevel(area);
        const CMapData* record = m_doc.GetArea(area);
        if (level >= 3 || !record) continue;
        // Own level 1 with rivals at 2 and 4 gives 240 - 60 - 100 = 80, floored at 0. Half of
        // trunc((200 - record level)^1.1) is then added, and the score is v plus a draw over v.
        int64_t crowd = 200 + 40 * level;
        for (int c = 0; c < m_doc.CompanyCount(); ++c) {
            const int other = c == m_companyIndex ? 0 : m_doc.GetEnterprise(c)->GetAreaLevel(area);
            if (other > 0) crowd -= 20 * (other + 1);
        }
        const int v = ClampToInt(std::max<int64_t>(crowd, 0) +
                                 TruncToInt(Pow0(200 - record->GetLevel(), 1.1)) / 2);
        const int64_t score = int64_t{Random(v)} + v;
        if (score > best) {
            best = score;
            bestArea = area;
        }
    }
    if (bestArea < 0) return 0;
    CCellPoint site(-1, -1);
    int type = -1;
    // Without an office site in the chosen area there is no plan, however high its score.
    if (!ChooseOfficeSite(bestArea, site, type)) return 0;
    if (!plan.MakeBuildPlan(m_companyIndex, bestArea, site, type)) return 0;
    const int d = Ability(0);
    return RandomVary(20 * d, 10 * d);
}

// ---------------------------------------------------------------- stock

double CComCommand::PlanStockPurchase(CCmdPacket& plan, int real) {
    if (NoFreeDirector(real)) return 0;
    const int income = m_company->GetAnnualIncome();
    const int d = Ability(0);
    const int64_t growth = TruncToInt(Pow0(income, 0.8));
    // The draw must reach 80. Its range is growth x (d + 50)/100, so growth 100 with d 50 draws
    // over 100.
    if (Random(ClampToInt(growth * (d + 50) / 100)) < 80) return 0;
    const CPersonData* buyer = nullptr;
    int bestAptitude = 0;
    for (int i = 0; i < m_company->GetDirectorCount(); ++i) {
        const CPersonData* person = m_company->GetDirector(i);
        if (!person || (real && person->HasTask())) continue;
        const int aptitude = person->GetTaskAptitude(CPersonData::eTASK_STOCK_PURCHASE, true);
        // The first usable director sets the bar, and only a strictly higher aptitude replaces it.
        // In the turn, directors with a task are passed over.
        if (!buyer || aptitude > bestAptitude) {
            buyer = person;
            bestAptitude = aptitude;
        }
    }
    if (!buyer) return 0;
    const int tries = std::max(RandomVary(d + 30, d) / 20, 1);
    double best = 0;
    int chosen = -1;
    for (int c = 0; c < m_doc.CompanyCount(); ++c) {
        int shares = 0, unit = 0;
        // The buyer is asked again until a purchase plan succeeds or the tries run out. shares and
        // unit keep the last try's values.
        for (int t = 0; t < tries && !buyer->PlanStockPurchase(c, shares, unit); ++t) {
        }
        // Without shares issued no holding ratio exists; without a unit
        // price nothing is bought.
        const int64_t issued = m_doc.GetStockHolding(c, -1);
        if (shares <= 0 || unit <= 0 || issued <= 0) continue;
        if (FundsLessPlans(0) < unit) continue;
        const int64_t bought = std::min<int64_t>(shares, m_company->CalcSpendableFunds(1) / unit);
        const int64_t held = m_doc.GetStockHolding(c, m_companyIndex);
        // With 1000 issued, 100 held, 50 bought and growth 100: 150 x 10 + 5000 + 1000 = 7500.
        int64_t v = (held + bought) * 1000 / issued * 10 + 5000 + 10 * growth;
        if (c != m_companyIndex) {
            int shared = 0;
            const CEnterprise* other = m_doc.GetEnterprise(c);
            // Each area where both companies are at level 3 or higher adds to trunc((100 x
            // shared)^0.7 x 200).
            for (int a = 0; a < m_company->GetAreaCount() && a < other->GetAreaCount(); ++a)
                if (m_company->GetAreaLevel(a) >= 3 && other->GetAreaLevel(a) >= 3) ++shared;
            v += TruncToInt(std::pow(100.0 * shared, 0.7) * 200);
        } else {
            // For its own stock, five times the gap between the -2 holding and its own holding is
            // added, in tenths of a percent.
            v += (m_doc.GetStockHolding(c, -2) - held) * 1000 / issued * 5;
        }
        // Two draws: each its own statement, so that they are taken in this
        // order whatever order the compiler picks for the operands of +.
        const int quantityDraw = Random(ClampToInt(std::max<int64_t>(bought, 0) * 200));
        const int valueDraw = Random(ClampToInt(v));
        // valueDraw/4 is integer division.
        const double score = quantityDraw + valueDraw / 4;
        if (score > best) {
            best = score;
            chosen = c;
        }
    }
    if (chosen < 0) return 0;
    plan.MakePurchaseStock(chosen);
    return best / (m_company->CountPlansOfType(CCmdPacket::ePLAN_PURCHASE_STOCK) + 1);
}

// ---------------------------------------------------------------- teams

int CComCommand::PlanProTeamPurchase(CCmdPacket& plan, int real) {
    if (NoFreeDirector(real)) return 0;
    CMapDoc& map = m_doc.GetMap();
    const int money = FundsLessPlans(0);
    const int income = m_company->GetAnnualIncome();
    struct SCandidate {
        int league, team, price;
    };
    std::vector<SCandidate> candidates;
    for (int l = 0; l < CMapDoc::kLeagueCount; ++l) {
        const CLeague& league = map.GetLeague(l);
        // A league qualifies only when the company has no team in it and has at least one
        // qualifying cell for its stadium kind.
        if (m_company->GetLeagueTeam(l) >= 0) continue;
        if (map.CountQualifyingListCells(m_companyIndex, league.GetStadiumKind(), -1, -1,
                                         CCellPoint(-1, -1)) < 1)
            continue;
        for (int t = 0; t < league.GetTeamCount(); ++t) {
            const CProTeam& team = league.GetTeam(t);
            if (team.GetOwnerIndex() >= 0 || !team.IsForSale()) continue;
            const int price = league.GetTeamPrice(t);
            // A team qualifies when it is unowned, for sale, within the funds left after plans,
            // and priced at no more than three years' income.
            if (price <= money && price / 3 <= income) candidates.push_back({l, t, price});
        }
    }
    if (candidates.empty()) return 0;
    // Candidates are drawn with repetition, (Ability(1) + Ability(0))/2 times.
    const int tries = (Ability(1) + Ability(0)) * 5 / 10;
    int best = 0;
    SCandidate chosen{-1, -1, 0};
    for (int t = 0; t < tries; ++t) {
        const SCandidate& c = candidates[static_cast<size_t>(Random(static_cast<int>(candidates.size())))];
        const CLeague& league = map.GetLeague(c.league);
        const int64_t n = league.GetTeamCount();
        const int64_t schedule = league.GetSeasonStartCount();
        // A league that plays no games a month has no season months.
        const int perMonth = league.GetGamesPerMonth();
        const int64_t months =
            perMonth > 0 ? (league.GetSeasonGames() + perMonth - 1) / perMonth : 0;
        const int64_t m = std::min<int64_t>(months * schedule, 12);
        // m is the season months times the season starts, capped at 12. Schedule 1, price 600, m 6
        // and 6 teams give a draw over 2 x 600 x 11/11 = 1200.
        const int score = Random(ClampToInt((schedule + 1) * c.price * (m + 5) / (n + 5)));
        if (score > best) {
            best = score;
            chosen = c;
        }
    }
    if (best <= 0) return 0;
    const int kind = map.GetLeague(chosen.league).GetStadiumKind();
    int bestRating = 0, bestArea = -1;
    CCellPoint bestCell(-1, -1);
    for (int a = 0; a < map.GetAreaCount(); ++a) {
        const CMapData& area = map.GetArea(a);
        for (int i = 0; i < area.GetStadiumCount(kind); ++i) {
            const CCellPoint cell = area.GetPairListCell(kind, i);
            if (!area.IsInGrid(cell.x, cell.y) ||
                !map.IsCellAvailableTo(m_companyIndex, kind, a, cell.x, cell.y))
                continue;
            const int rating =
                map.RateHomeFieldSite(a, cell.x, cell.y, chosen.league, chosen.team, -1);
            // bestRating starts at 0, so a team whose sites all rate 0 or less yields no plan,
            // even though a team was chosen.
            if (rating > bestRating) {
                bestRating = rating;
                bestArea = a;
                bestCell = cell;
            }
        }
    }
    if (bestArea < 0) return 0;
    plan.MakeAcquireProTeam(chosen.league, chosen.team, bestArea, bestCell);
    return best;
}

int CComCommand::PlanTeamSupport(CCmdPacket& plan, int real) {
    if (NoFreeDirector(real)) return 0;
    if (m_company->CountOwnedTeams() < 1) return 0;
    const int d = Ability(0);
    const int64_t a = std::max<int64_t>(int64_t{m_company->GetAnnualIncome()} * 4 / 5, 0);
    const int incomeDraw = Random(ClampToInt(a));
    const int bar = Random(2500 - 15 * d);
    // A draw over 80% of income must reach a draw over 2500 - 15d, so a higher d lowers the bar.
    if (incomeDraw < bar) return 0;
    CMapDoc& map = m_doc.GetMap();
    const int companies = std::max(m_doc.CompanyCount(), 1);
    int best = 0, bestLeague = -1, bestPopularity = 0;
    for (int t = 0; t < 6; ++t) {
        const int l = Random(CMapDoc::kLeagueCount);
        const int team = m_company->GetLeagueTeam(l);
        const CLeague& league = map.GetLeague(l);
        if (team < 0 || team >= league.GetTeamCount()) continue;
        // Two of the draw's three values choose win power (0), and one chooses popularity (1).
        const int popularity = Random(3) < 2 ? 0 : 1;
        if (map.GetLeagueFigure(l, team) > FundsLessPlans(1)) continue;
        int highest = 0, owned = 0;
        for (int i = 0; i < league.GetTeamCount(); ++i) {
            highest = std::max(highest, league.GetTeam(i).GetWinPower());
            if (league.GetTeam(i).GetOwnerIndex() >= 0) ++owned;
        }
        // This is owned teams per company, in percent: 3 owned among 4 companies gives 75.
        const int o = 100 * owned / companies;
        const CProTeam& pro = league.GetTeam(team);
        int weight = 0;
        if (popularity) {
            if (pro.GetPopularity() >= 30) continue;
            weight = Random(10 * o + 1200);
        } else {
            if (pro.GetWinPower() >= 30) continue;
            const int gap = highest - pro.GetWinPower();
            // When the strongest team is 3 ahead, base is 1700, and 8 or more ahead gives 1200. A
            // team that is itself the strongest also gets 1200.
            const int base = gap < 1 ? 1200 : std::max(2000 - 100 * gap, 1200);
            weight = Random(10 * o + base);
        }
        const int pending = m_company->CountPlannedSupport(l, popularity);
        // The weight is divided by the support of this kind already planned in the league.
        if (pending > 0) weight /= pending;
        if (weight > best) {
            best = weight;
            bestLeague = l;
            bestPopularity = popularity;
        }
    }
    if (bestLeague < 0) return 0;
    plan.MakeFinancialSupport(bestLeague, bestPopularity);
    return best;
}

// ---------------------------------------------------------------- repairs

double CComCommand::PlanRepairs(CCmdPacket& plan, int real) {
    if (NoFreeDirector(real)) return 0;
    CMapDoc& map = m_doc.GetMap();
    const int left = m_doc.GetGameYears() * 12 - m_doc.GetMonthIndex();
    // Twelve or more months left give 94, and 3 months left give 76.
    const int q = 2 * std::min(left, 12) + 70;
    struct SCandidate {
        int area;
        CCellPoint cell;
        int priority;
        int rebuild;
    };
    std::vector<SCandidate> candidates;
    for (int area = 0; area < m_company->GetAreaCount() && area < map.GetAreaCount(); ++area) {
        if (m_company->GetAreaLevel(area) < 3) continue;
        const CMapData& record = map.GetArea(area);
        for (int y = 0; y < record.GetHeight(); ++y)
            for (int x = 0; x < record.GetWidth(); ++x) {
                if (record.GetCellOwner(x, y) != m_companyIndex + 1) continue;
                // Only the anchor cell of each owned structure is taken, so a structure appears
                // once.
                if (!map.HasStructureAt(area, x, y) || !map.IsAnchorCell(area, x, y)) continue;
                const CBD* type = map.GetCellStructureType(area, x, y, 0);
                if (!type) continue;
                const int code = type->GetTypeCode();
                if (code == StructureCode::kMast || StructureCode::IsOfficeCode(code)) continue;
                // Rubble keeps these values: priority 500 and rebuild 1.
                SCandidate c{area, {x, y}, 500, 1};
                if (code != StructureCode::kRubble) {
                    const double e = EstimateLotIncome(area, {x, y}, 1);
                    if (e > 0) {
                        int w = 1, h = 1;
                        type->GetSize(w, h);
                        const int64_t base =
                            std::max<int64_t>(TruncToInt(std::sqrt(w * h) * q) -
                                                  map.GetStructureLayer7(area, x, y),
                                              0) *
                            4;
                        // For example, a 2 x 2 structure with q 94 and layer 7 at 50 gives a base
                        // of (188 - 50) x 4 = 552. With e = 100, 552 x 1.051 ≈ 580, which the cap
                        // below brings to 500. A paying structure is reinforced (rebuild 0).
                        c.priority = TruncToInt((std::pow(e, 0.7) + 80.0) / 100.0 *
                                                static_cast<double>(base));
                        c.rebuild = 0;
                    } else {
                        // A structure that does not pay is marked for rebuilding. e = -20 gives
                        // 393, and e = -100 gives 633, which is capped to 500.
                        c.priority = TruncToInt(e * -3.0) + 333;
                    }
                }
                c.priority = std::min(c.priority, 500);
                candidates.push_back(c);
            }
    }
    if (candidates.empty()) return 0;
    // u is the share of Ability(1) below 100: an ability of 70 gives 0.3, which sets the spread of
    // each candidate's draw.
    const double u = (100 - std::clamp(Ability(1), 0, 100)) / 100.0;
    int best = 0;
    const SCandidate* chosen = nullptr;
    for (const SCandidate& c : candidates) {
        // Cells that already carry a plan are skipped.
        if (m_company->HasPlanAt(c.area, c.cell.x, c.cell.y)) continue;
        const int score = RandomVary(10 * c.priority, TruncToInt(10 * c.priority * u));
        if (score > best) {
            best = score;
            // The pointer stays valid because candidates is not changed after this loop begins.
            chosen = &c;
        }
    }
    if (!chosen) return 0;
    plan.MakeDemolishOrReinforce(chosen->area, chosen->cell.x, chosen->cell.y, chosen->rebuild);
    return best;
}
