// The computer player's bars under scripted draws ({n, k}: Random(n) gives
// k): growth, the stock purchase and team support gates, and the tender
// bid against its ceiling, each with rows at the bar and one step short.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "ComCommandFixture.h"
#include "fakes/MapFileFixture.h"
#include "fakes/SteeredDraws.h"
#include "model/BD.h"
#include "model/League.h"

// With Directing 70 and an income of 144, w = 70 / 35 x (144^0.5 / 12) x 10
// = 20, and r = RandomVary(20, 6). More areas to raise when r >= 10 x the
// areas at level 3 or more (flag 1), or r >= 3 x the sum of the levels
// (flag 0); two areas at level 3 make these bars 20 and 18.
TEST_F(ComCommandTest, GrowthNeedsADrawAtTheBarOfItsAreas) {
    struct SCase {
        const char* name;
        int income, flag;
        CDraws draws;
        bool grows;
    };
    const SCase cases[] = {
        {"income 0", 0, 1, {}, false},
        {"income 1", 1, 1, VaryDraws(0, 0, 0, 0), false},
        {"strong areas, r 20", 144, 1, VaryDraws(6, 0, 0, 0), true},
        {"strong areas, r 19", 144, 1, VaryDraws(6, 2, 1, 0), false},
        {"levels, r 18", 144, 0, VaryDraws(6, 3, 2, 0), true},
        {"levels, r 17", 144, 0, VaryDraws(6, 4, 3, 0), false},
    };
    SetAbilities(President(kSubject), {7, 5, 5, 5, 5}, 3);
    CEnterprise& company = Company(kSubject);
    ASSERT_GE(company.GetAreaCount(), 2);
    ASSERT_LT(company.GetDirectorCount(), 5);
    for (int a = 0; a < company.GetAreaCount(); ++a) company.SetAreaLevel(a, a < 2 ? 3 : 0);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetIncome(kSubject, c.income);
        CScriptedDraws script(c.draws);
        EXPECT_EQ(CComCommand(doc, kSubject).CanManageMoreAreas(c.flag), c.grows);
    }
}

// A stock purchase is weighed only when Random(trunc(I^0.8) x (d + 50) /
// 100) reaches 80: with Directing 50 and an income of 10000, Random(1584).
TEST_F(ComCommandTest, AStockPurchaseIsWeighedFromADrawOfEighty) {
    SetIncome(kSubject, 10000);
    for (const int draw : {79, 80}) {
        SCOPED_TRACE(draw);
        CCmdPacket plan;
        CComCommand com(doc, kSubject);
        EXPECT_EQ(DrewBeyond({{1584, draw}}, [&] { com.PlanStockPurchase(plan, 0); }), draw >= 80);
    }
}

// Team support is weighed only when Random(I x 4 / 5) is not below Random(2500
// - 15 d): with Directing 50 and an income of 20000, Random(16000) against
// Random(1750).
TEST_F(ComCommandTest, TeamSupportIsWeighedWhenTheIncomeDrawReachesTheBar) {
    Company(kSubject).SetLeagueTeam(0, 1);
    SetIncome(kSubject, 20000);
    for (const int draw : {999, 1000}) {
        SCOPED_TRACE(draw);
        CCmdPacket plan;
        CComCommand com(doc, kSubject);
        EXPECT_EQ(DrewBeyond({{16000, draw}, {1750, 1000}}, [&] { com.PlanTeamSupport(plan, 0); }),
                  draw >= 1000);
    }
}

// With a rival that could build too, the company bids its own price
// RandomVary(bid, bid / 4) when that is at most the ceiling, else nothing.
TEST_F(ComCommandTest, ATenderBidStandsUpToTheCeiling) {
    const int type = FindStructureOfCode(doc.GetMap(), 55);
    const CCellPoint cell(2, 2);
    MakeStrongInArea0(kSubject);
    MakeStrongInArea0(2);
    // The spread of the bid's draw tells the bid; unvaried it is the price.
    int spread = 0;
    {
        CScriptedDraws probe;
        probe.ThenGenerator();
        CComCommand(doc, kSubject).BidForContract(0, cell, type, INT_MAX);
        ASSERT_FALSE(probe.AskedRanges().empty());
        spread = probe.AskedRanges().front() - 1;
    }
    int bid = 0;
    {
        CScriptedDraws unvaried(VaryDraws(spread, 0, 0, 0));
        bid = CComCommand(doc, kSubject).BidForContract(0, cell, type, INT_MAX);
    }
    ASSERT_GE(bid, 2);
    ASSERT_EQ(bid / 4, spread);
    for (const int ceiling : {bid, bid - 1}) {
        SCOPED_TRACE(ceiling);
        CScriptedDraws script(VaryDraws(spread, 0, 0, 0));
        EXPECT_EQ(CComCommand(doc, kSubject).BidForContract(0, cell, type, ceiling),
                  ceiling >= bid ? bid : 0);
    }
}

// Advertising goes to the area whose grade falls furthest below Random(t /
// 5) + t x 8 / 10, t = (level + 8) x 400 / 19 + income term + 2 x
// Advertising + 20; a grade at that figure is no gap. Without income and
// with Advertising 50: t = 288 at level 0 (figure 230 + the draw), 351 at
// level 3 (280 + the draw); every other area's grade is 500.
TEST_F(ComCommandTest, AdvertisingGoesWhereTheGradeFallsBelowItsFigure) {
    struct SCase {
        const char* name;
        int level, grade;
        bool advertises;
    };
    const SCase cases[] = {
        {"level 0, at the figure", 0, 230, false},
        {"level 0, one below", 0, 229, true},
        {"level 3, at the figure", 3, 280, false},
        {"level 3, one below", 3, 279, true},
    };
    CEnterprise& company = Company(kSubject);
    SetIncome(kSubject, 0);
    company.SetFunds(1000);
    company.GetPlans().clear();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CDraws draws;
        for (int a = 0; a < company.GetAreaCount(); ++a) {
            company.SetAreaLevel(a, a == 0 ? c.level : 0);
            company.SetAreaGrade(a, a == 0 ? c.grade : 500, 1);
            draws.push_back({a == 0 && c.level == 3 ? 70 : 57, 0});
        }
        ASSERT_EQ(company.GetAreaGrade(0), c.grade);
        CScriptedDraws script(draws);
        script.ThenGenerator();
        CCmdPacket plan;
        EXPECT_EQ(CComCommand(doc, kSubject).PlanAdvertising(plan, 0) > 0, c.advertises);
        // No gap makes no plan either, not one of no weight.
        EXPECT_EQ(plan.GetFirstGroupSize() > 0, c.advertises);
    }
}

// No bank loan is planned in December or at a debt of 1000.
TEST_F(ComCommandTest, ABankLoanIsPlannedBelowADebtOfAThousandOutsideDecember) {
    struct SCase {
        const char* name;
        int month, debt;
        bool planned;
    };
    const SCase cases[] = {
        {"November, debt 999", 10, 999, true},
        {"December, debt 999", 11, 999, false},
        {"November, debt 1000", 10, 1000, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        doc.SetMonth(c.month);
        Company(kSubject).SetDebt(c.debt);
        CCmdPacket plan;
        CScriptedDraws script;
        script.ThenGenerator();
        CComCommand(doc, kSubject).PlanBankLoan(plan, 0);
        EXPECT_EQ(plan.GetFirstGroupSize() > 0, c.planned);
    }
}

// A try of the land planner counts only when Random(cost) + cost / 2 is not
// above the spendable funds (cost = the area's land price level). Analysis
// 10 gives ten tries; only area 0 is entered.
TEST_F(ComCommandTest, ALandTryCountsWhenItsCostDrawStaysWithinTheMeans) {
    SetAbilities(President(kSubject), {5, 1, 5, 5, 5}, 3);
    CEnterprise& company = Company(kSubject);
    MakeStrongInArea0(kSubject);
    company.GetPlans().clear();
    SetIncome(kSubject, 0);
    const int cost = doc.GetMap().GetArea(0).GetLevel();
    ASSERT_GE(cost, 30);
    company.SetFunds(cost);
    const int spendable = company.CalcSpendableFunds(1);
    ASSERT_EQ(spendable, cost);
    const int areas = company.GetAreaCount();
    const int atMeans = spendable - cost / 2;
    ASSERT_LT(atMeans + 1, cost);
    for (const int draw : {atMeans, atMeans + 1}) {
        SCOPED_TRACE(draw);
        CScriptedDraws script({{areas, 0}, {cost, draw}});
        script.ThenGenerator();
        CCmdPacket plan;
        CComCommand(doc, kSubject).PlanLandAcquisition(plan, 0);
        // A try that counts draws its value next; one that does not, the
        // next try's area.
        ASSERT_GE(script.AskedRanges().size(), 3u);
        EXPECT_EQ(script.AskedRanges()[2] != areas, draw == atMeans);
    }
}

// Another company's lot is worth buying only when its owner consents:
// Random(1000 x min(2 x stake, 1)^0.8 + 500) - 350 must be 1 or more.
TEST_F(ComCommandTest, AnOwnerConsentsToSellFromADrawOf351) {
    CMapDoc& map = doc.GetMap();
    CMapData& area = map.GetArea(0);
    CCellPoint cell(-1, -1);
    for (int y = 0; y < area.GetHeight() && cell.x < 0; ++y)
        for (int x = 0; x < area.GetWidth() && cell.x < 0; ++x)
            if (map.IsCellUsable(0, x, y)) cell = CCellPoint(x, y);
    ASSERT_GE(cell.x, 0);
    area.SetCellOwner(cell.x, cell.y, 3);
    doc.SetStockHolding(2, kSubject, 0);
    Company(kSubject).SetFunds(1000000);
    for (const int draw : {350, 351}) {
        SCOPED_TRACE(draw);
        CScriptedDraws script({{500, draw}});
        double rating = 0;
        EXPECT_EQ(CComCommand(doc, kSubject).RateBuildingPurchase(0, cell, rating), draw > 350);
    }
}

// A pro team for sale is a candidate when its price is within the funds
// left over by the plans and a third of it within the annual income.
TEST_F(ComCommandTest, AProTeamIsACandidateWithinTheFundsAndThreeYearsOfIncome) {
    CMapDoc& map = doc.GetMap();
    CEnterprise& company = Company(kSubject);
    company.GetPlans().clear();
    for (int l = 0; l < CMapDoc::kLeagueCount; ++l) {
        company.SetLeagueTeam(l, -1);
        CLeague& league = map.GetLeague(l);
        for (int t = 0; t < league.GetTeamCount(); ++t) {
            league.GetTeam(t).SetOwner(-1);
            league.GetTeam(t).SetForSale(l == 0 && t == 0 ? 1 : 0);
        }
    }
    ASSERT_GE(map.CountQualifyingListCells(kSubject, map.GetLeague(0).GetStadiumKind(), -1, -1,
                                           CCellPoint(-1, -1)),
              1);
    const int price = map.GetLeague(0).GetTeamPrice(0);
    ASSERT_GE(price / 3, 1);
    struct SCase {
        const char* name;
        int funds, income;
        bool candidate;
    };
    const SCase cases[] = {
        {"at the funds and a third of the income", price, price / 3, true},
        {"one short of the funds", price - 1, price / 3, false},
        {"one short of a third of the income", price, price / 3 - 1, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        company.SetFunds(c.funds);
        SetIncome(kSubject, c.income);
        CCmdPacket plan;
        CScriptedDraws script;
        script.ThenGenerator();
        CComCommand(doc, kSubject).PlanProTeamPurchase(plan, 0);
        EXPECT_EQ(!script.AskedRanges().empty(), c.candidate);
    }
}

// A contractor needs level 3 in the area and funds of at least half the
// price less the structure's base price.
TEST_F(ComCommandTest, AContractorNeedsFundsOfHalfThePriceLessTheBasePrice) {
    const int type = FindStructureOfCode(doc.GetMap(), 55);
    const int base = doc.GetMap().GetStructureType(type)->GetBasePrice();
    const int price = 2 * (base + 100);
    MakeStrongInArea0(0);
    Company(2).SetAreaLevel(0, 0);
    // A stake of a tenth: company 0 weighs 3 x 10^2 and more.
    doc.SetStockHolding(0, kSubject, doc.GetStockHolding(0, -1) / 10);
    struct SCase {
        int funds;
        CDraws draws;
        int contractor;
    };
    const SCase cases[] = {{100, {SScriptedDraw::Raw(20000)}, 0}, {99, {}, -1}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.funds);
        Company(0).SetFunds(c.funds);
        int score = 0;
        CScriptedDraws script(c.draws);
        EXPECT_EQ(CComCommand(doc, kSubject).ChooseContractor(0, type, price, score), c.contractor);
    }
}

// With no free director a construction step is contracted out (here to
// company 2, whose score Random(v) takes a high raw draw) unless Random(I /
// 3) falls below the step's price less the structure's base price (price =
// 20 x the price step + 2 x the base price + 10).
TEST_F(ComCommandTest, AStepIsContractedOutFromADrawOfItsPriceLessTheBasePrice) {
    const CCellPoint lot(1, 2);
    doc.GetMap().GetArea(0).SetCellOwner(lot.x, lot.y, kSubject + 1);
    const int kiosk = FindStructureOfCode(doc.GetMap(), 30);
    ASSERT_GE(kiosk, 0);
    const CBD& type = *doc.GetMap().GetStructureType(kiosk);
    const int price = type.GetPriceStep() * 20 + type.GetBasePrice() * 2 + 10;
    const int bar = price - type.GetBasePrice();
    const int income = 90000;
    ASSERT_LT(bar, income / 3);
    BusyAllDirectors(kSubject);
    MakeStrongInArea0(2);
    Company(2).SetFunds(100);
    doc.SetStockHolding(2, kSubject, doc.GetStockHolding(2, -1) / 10);
    SetIncome(kSubject, income);
    Company(kSubject).SetFunds(10 * price);
    for (const int draw : {bar - 1, bar}) {
        SCOPED_TRACE(draw);
        CCmdPacket plan;
        plan.MakeBuildPlan(kSubject, 0, lot, kiosk);
        Company(kSubject).GetPlans() = {plan};
        CScriptedDraws script({SScriptedDraw::Raw(20000), {income / 3, draw}});
        script.ThenGenerator();
        EXPECT_EQ(CComCommand(doc, kSubject).ExecuteNextStep(), draw >= bar ? 1 : 0);
        EXPECT_EQ(Company(kSubject).GetPlan(0).IsDone(0), draw >= bar);
    }
}

// In an area where the company has no presence, an empty lot is weighed
// only when its value v stays within Random(2 J / 3): a draw of v passes,
// one below ends the offer before anything else is drawn. Without Analysis
// the site is rated at its own cell: v = p x (100 + (r / p) x 5) / 100.
TEST_F(ComCommandTest, AnEmptyLotInANewAreaIsWeighedFromADrawOfItsValue) {
    SetAbilities(President(kSubject), {5, 0, 5, 5, 5}, 3);
    CMapDoc& map = doc.GetMap();
    CEnterprise& company = Company(kSubject);
    company.SetAreaLevel(0, 0);
    company.GetPlans().clear();
    company.SetFunds(100000);
    SetIncome(kSubject, 3000);
    CCellPoint cell(-1, -1);
    for (int y = 0; y < map.GetArea(0).GetHeight() && cell.x < 0; ++y)
        for (int x = 0; x < map.GetArea(0).GetWidth() && cell.x < 0; ++x)
            if (map.IsCellUsable(0, x, y) && !map.HasStructureAt(0, x, y) &&
                map.GetArea(0).GetCellOwner(x, y) == 0)
                cell = CCellPoint(x, y);
    ASSERT_GE(cell.x, 0);
    const int p = map.GetLotPrice(0, cell.x, cell.y, 0);
    ASSERT_GE(p, 1);
    const int r = map.RateSite(0, cell.x, cell.y, 0, kSubject, 1);
    const int v = static_cast<int>(p * (100 + (r / p) * 5.0) / 100);
    const int gate = 2 * 3000 / 3;
    ASSERT_GE(v, 1);
    ASSERT_LT(v, gate);
    for (const int draw : {v - 1, v}) {
        SCOPED_TRACE(draw);
        bool gateDrawn = false, drawnAfter = false;
        CSteeredDraws draws([&](int range) {
            if (gateDrawn) drawnAfter = true;
            if (range != gate) return -1;
            gateDrawn = true;
            return draw;
        });
        CComCommand(doc, kSubject).ValueLotOffer(0, cell, 1);
        EXPECT_TRUE(gateDrawn);
        EXPECT_EQ(drawnAfter, draw >= v);
    }
}

// A stock sale raises the shortfall, and (700 - I) / 10 more when the
// income I is below Random(700): a draw of I adds nothing, one above adds
// the margin. The quantity is the need over the stock's price.
TEST_F(ComCommandTest, AStockSaleRaisesMoreWhenTheIncomeIsBelowADrawOf700) {
    const int income = 100;
    SetIncome(kSubject, income);
    doc.SetStockHolding(0, kSubject, doc.GetStockHolding(0, -1) / 2);
    doc.SetStockHolding(kSubject, kSubject, 0);
    const int price = doc.GetStockPrice(0);
    ASSERT_GE(price, 1);
    // A shortfall one short of ten shares (with the draw of the margin 0).
    const int shortfall = 10 * price - 1;
    Company(kSubject).SetFunds(-shortfall);
    int margin = 0;
    {
        CScriptedDraws probe;
        probe.ThenGenerator();
        int stock = 0, quantity = 0;
        CComCommand(doc, kSubject).DecideStockSale(stock, quantity);
        ASSERT_FALSE(probe.AskedRanges().empty());
        margin = probe.AskedRanges().front();
    }
    struct SCase {
        int draw, quantity;
    };
    const SCase cases[] = {{income, 9}, {income + 1, (shortfall + (700 - income) / 10) / price}};
    ASSERT_GE(cases[1].quantity, 10);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.draw);
        CScriptedDraws script({{margin, 0}, {price, 0}, {700, c.draw}});
        script.ThenGenerator();
        int stock = -2, quantity = -2;
        CComCommand(doc, kSubject).DecideStockSale(stock, quantity);
        EXPECT_EQ(stock, 0);
        EXPECT_EQ(quantity, c.quantity);
    }
}

// The repairs planner reinforces a building that is estimated to earn (e >
// 0) and rebuilds one that earns nothing. A kiosk on the company's only lot
// with a structure earns 12 x its monthly revenue figure and pays nothing.
TEST_F(ComCommandTest, RepairsReinforceABuildingThatEarnsAndRebuildOneThatDoesNot) {
    CMapDoc& map = doc.GetMap();
    MakeStrongInArea0(kSubject);
    Company(kSubject).GetPlans().clear();
    const int kiosk = FindStructureOfCode(map, 30);
    CBD& type = MakeKioskEarnOnlyItsRevenueFigure();
    const CCellPoint cell(0, 3);
    CMapData& area = map.GetArea(0);
    for (int y = 0; y < area.GetHeight(); ++y)
        for (int x = 0; x < area.GetWidth(); ++x)
            if (area.GetCellOwner(x, y) == kSubject + 1) area.SetCellOwner(x, y, 0);
    map.SetStructureAt(0, cell.x, cell.y, kiosk + 1);
    map.SetStructureLayer7(0, cell.x, cell.y, 0);
    area.SetCellOwner(cell.x, cell.y, kSubject + 1);
    struct SCase {
        int monthly;
        bool earns;
        int planType;
    };
    const SCase cases[] = {{0, false, CCmdPacket::ePLAN_BUILD},
                           {1, true, CCmdPacket::ePLAN_REINFORCE}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.monthly);
        type.SetRevenueFigure(1, c.monthly);
        const double e = CComCommand(doc, kSubject).EstimateLotIncome(0, cell, 1);
        ASSERT_EQ(e > 0, c.earns) << e;
        ASSERT_GE(e, 0);
        CCmdPacket plan;
        CScriptedDraws script;
        script.ThenGenerator();
        ASSERT_GT(CComCommand(doc, kSubject).PlanRepairs(plan, 0), 0);
        EXPECT_EQ(plan.GetPlanType(), c.planType);
    }
}

// An investment of any kind is weighed only with 5 or more in hand beyond
// the planned costs, and a try counts only in an area at presence level 3
// or more: its first draw is then Random(level), and it draws on. Analysis
// 50 gives five tries an area; every try is scripted to land in area 0.
TEST_F(ComCommandTest, AnInvestmentIsWeighedFromFiveInHandInAnAreaAtLevelThree) {
    CEnterprise& company = Company(kSubject);
    company.GetPlans().clear();
    SetIncome(kSubject, 30000);
    const int areas = company.GetAreaCount();
    const CDraws allTriesInArea0(static_cast<size_t>(5 * areas), {areas, 0});
    struct SCase {
        const char* name;
        int funds, level;
        CDraws draws;
        bool weighed;
    };
    const SCase cases[] = {
        {"4 in hand", 4, 3, {}, false},
        {"5 in hand", 5, 3, {{areas, 0}, {3, 0}}, true},
        {"level 2", 5, 2, allTriesInArea0, false},
    };
    for (int kind = 0; kind < 4; ++kind) {
        for (const SCase& c : cases) {
            SCOPED_TRACE("kind " + std::to_string(kind) + ", " + c.name);
            company.SetFunds(c.funds);
            for (int a = 0; a < areas; ++a) company.SetAreaLevel(a, a == 0 ? c.level : 0);
            CComCommand com(doc, kSubject);
            CCmdPacket plan;
            EXPECT_EQ(DrewBeyond(c.draws, [&] { com.PlanInvestment(plan, kind, 0); }), c.weighed);
        }
    }
}

// A construction is weighed only with an area at presence level 3 or more
// and fewer pending constructions than directors / 2 + 1.
TEST_F(ComCommandTest, AConstructionIsWeighedWithAStrongAreaBelowThePendingLimit) {
    CEnterprise& company = Company(kSubject);
    company.SetFunds(100000);
    SetIncome(kSubject, 30000);
    const int limit = company.GetDirectorCount() / 2 + 1;
    CCmdPacket pending;
    pending.MakeDemolishOrReinforce(1, 0, 0, 1);
    ASSERT_EQ(pending.GetPlanType(), CCmdPacket::ePLAN_BUILD);
    struct SCase {
        const char* name;
        int level, pending;
        bool weighed;
    };
    const SCase cases[] = {
        {"level 2", 2, 0, false},
        {"level 3", 3, 0, true},
        {"one below the limit", 3, limit - 1, true},
        {"at the limit", 3, limit, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int a = 0; a < company.GetAreaCount(); ++a)
            company.SetAreaLevel(a, a == 0 ? c.level : 0);
        company.GetPlans().assign(static_cast<size_t>(c.pending), pending);
        CComCommand com(doc, kSubject);
        CCmdPacket plan;
        EXPECT_EQ(DrewBeyond({}, [&] { com.PlanConstruction(plan, 0); }), c.weighed);
    }
}

// Expansion looks only at areas below presence level 3: with a cheap branch
// office on offer, area 1 at level 2 is planned for, at level 3 never.
TEST_F(ComCommandTest, AnExpansionGoesOnlyToAnAreaBelowLevelThree) {
    CMapDoc& map = doc.GetMap();
    CEnterprise& company = Company(kSubject);
    company.GetPlans().clear();
    company.SetFunds(100000);
    SetIncome(kSubject, 30000);
    company.SetHomeArea(0);
    for (int code : {60, 61}) {
        CBD& office = *map.GetStructureType(FindStructureOfCode(map, code));
        office.SetBasePrice(100);
        office.SetPriceStep(0);
    }
    ASSERT_EQ(company.GetAreaCount(), 2);
    company.SetAreaLevel(0, 3);
    for (const int level : {2, 3}) {
        SCOPED_TRACE(level);
        company.SetAreaLevel(1, level);
        int planned = 0;
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            CRuntimeRandom::Seed(seed);
            CCmdPacket plan;
            if (CComCommand(doc, kSubject).PlanExpansion(plan, 0) <= 0) continue;
            ++planned;
            EXPECT_TRUE(plan.HasOfficePlanIn(1));
        }
        if (level < 3)
            EXPECT_GT(planned, 0);
        else
            EXPECT_EQ(planned, 0);
    }
}

// A cell of another company in a construction footprint drops the type
// before its owner is asked: the footprint's cells besides the site must be
// buildable, and a buildable cell is unowned or the company's own. So the
// owner's consent, Random(500) - 350 with no stake, is never drawn there.
// A kiosk made two cells wide is the only type offered.
TEST_F(ComCommandTest, AnotherCompanysCellInAFootprintDropsTheTypeUnasked) {
    CMapDoc& map = doc.GetMap();
    CMapData& area = map.GetArea(0);
    MakeStrongInArea0(kSubject);
    Company(kSubject).SetFunds(100000);
    SetIncome(kSubject, 30000);
    Company(kSubject).GetPlans().clear();
    doc.SetStockHolding(2, kSubject, 0);
    const int kiosk = FindStructureOfCode(map, 30);
    for (int t = 0; t < map.GetStructureTypeCount(); ++t) {
        CBD& type = *map.GetStructureType(t);
        type.SetFlags(type.GetUsableFlag(), t == kiosk ? 1 : 0, type.GetThirdFlag());
    }
    map.GetStructureType(kiosk)->SetSize(2, 1);
    // An empty, usable, unowned pair of cells of one height: the site and
    // the cell to its left.
    const auto open = [&](int x, int y) {
        return map.IsCellUsable(0, x, y) && !map.HasStructureAt(0, x, y) &&
               map.GetCellTypeCode(0, x, y, 0) == 0 && area.GetCellOwner(x, y) == 0;
    };
    CCellPoint site(-1, -1);
    for (int y = 0; y < area.GetHeight() && site.x < 0; ++y)
        for (int x = 1; x < area.GetWidth() && site.x < 0; ++x)
            if (open(x, y) && open(x - 1, y) &&
                area.GetGroundHeight(x, y) == area.GetGroundHeight(x - 1, y))
                site = CCellPoint(x, y);
    ASSERT_GE(site.x, 0);
    for (const int owner : {0, 3}) {
        SCOPED_TRACE(owner);
        area.SetCellOwner(site.x - 1, site.y, owner);
        CScriptedDraws probe;
        probe.ThenGenerator();
        int type = -1;
        double rating = 0;
        CComCommand(doc, kSubject).ChooseStructureForSite(0, site, 0, type, rating);
        // Unowned, the type is laid and its gain varied; another company's
        // cell stops it without a draw.
        EXPECT_EQ(probe.AskedRanges().empty(), owner != 0) << probe.Asked();
    }
}
