// The pending construction contract and lot sale, their orders, the
// footprint tests, and the decision on a construction contract offered to
// the company.

#include <gtest/gtest.h>

#include "model/BD.h"
#include "fakes/ScriptedDraws.h"
#include "model/CompanyRulesFixture.h"

namespace {

// Fixture whose document lists two structure types: the kiosk at index 0 and the office at index
// 1. The tests call the office type 1, so its base price 100 and value figure 3 are the cost and
// labour used in the contract decision cases, and type 7 lies beyond the list.
class DealsTest : public CompanyRulesTest {
protected:
    void SetUp() override {
        CompanyRulesTest::SetUp();
        // The 2 x 2 size gives the footprint that the overlap test expects: it spreads up and left
        // from the anchor cell.
        office.SetSize(2, 2);
        office.SetBasePrice(100);  // what building it costs
        office.SetValueFigure(3);  // the staff it keeps at work
        doc.structureTypes = {&kiosk, &office};
    }
    CBD kiosk, office;
};

// One rectangle query: the area, the inclusive corners of the rectangle, and whether the pending
// item should be found inside it.
struct SOverlapCase {
    const char* name;
    int area, left, top, right, bottom;
    bool expected;
};

TEST_F(DealsTest, ContractFootprintOverlap) {
    // A 2 x 2 structure whose anchor is (5, 5) stands on (4, 4)-(5, 5).
    company.SetContractBid(0, 1, 5, 5, 1, 300);
    // Traced against the footprint (4, 4)-(5, 5): a rectangle ending at (4, 4) still hits it
    // because bounds are inclusive; (6, 6)-(9, 9) starts past the anchor; (0, 4)-(3, 5) ends one
    // column short at x 3; area 2 never matches the bid's area 1.
    const SOverlapCase cases[] = {
        {"rectangle from the anchor", 1, 5, 5, 9, 9, true},
        {"rectangle ending at the footprint's corner", 1, 0, 0, 4, 4, true},
        {"rectangle beyond the anchor", 1, 6, 6, 9, 9, false},
        {"left of the footprint", 1, 0, 4, 3, 5, false},
        {"another area", 2, 0, 0, 9, 9, false},
    };
    for (const SOverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // With no lot sale pending, the general IsBidTargetIn must give the same answer as the
        // contract-only check.
        EXPECT_EQ(company.IsContractBidTargetIn(c.area, c.left, c.top, c.right, c.bottom),
                  c.expected);
        EXPECT_EQ(company.IsBidTargetIn(c.area, c.left, c.top, c.right, c.bottom), c.expected);
    }
    // Once the bid is cleared, even a rectangle covering the whole footprint no longer finds it.
    company.ClearContractBid();
    EXPECT_FALSE(company.IsContractBidTargetIn(1, 0, 0, 9, 9));
}

// Each Get call returns 1 and fills its struct while an item is pending, and 0 when none is. A lot
// sale counts as pending with buyer -2, and -1 withdraws it.
TEST_F(DealsTest, PendingItems) {
    CEnterprise::SContractBid contract;
    EXPECT_EQ(company.GetContractBid(contract), 0);
    company.SetContractBid(2, 1, 4, 6, 1, 700);
    EXPECT_EQ(company.GetContractBid(contract), 1);
    EXPECT_EQ(contract, (CEnterprise::SContractBid{2, 1, 4, 6, 1, 700}));

    CEnterprise::SLotSale sale;
    EXPECT_EQ(company.GetAuctionBid(sale), 0);
    company.SetAuctionBid(-2, 0, 3, 3, 0);  // a direct sale counts as pending
    EXPECT_EQ(company.GetAuctionBid(sale), 1);
    EXPECT_EQ(sale, (CEnterprise::SLotSale{-2, 0, 3, 3, 0}));
    // The query rectangle is the single cell (3, 3), so an exact hit on both bounds still counts.
    EXPECT_TRUE(company.IsAuctionBidTargetIn(0, 3, 3, 3, 3));  // bounds included
    EXPECT_FALSE(company.IsAuctionBidTargetIn(0, 4, 0, 9, 9));
    EXPECT_FALSE(company.IsAuctionBidTargetIn(1, 3, 3, 3, 3));
    // IsBidTargetIn covers the lot sale as well, not only the contract.
    EXPECT_TRUE(company.IsBidTargetIn(0, 0, 0, 3, 3));
    company.SetAuctionBid(-1, 0, 3, 3, 0);
    EXPECT_EQ(company.GetAuctionBid(sale), 0);
    EXPECT_FALSE(company.IsAuctionBidTargetIn(0, 3, 3, 3, 3));
    // The three setter calls leave exactly three SetModified entries.
    EXPECT_EQ(doc.calls, (std::vector<std::string>(3, "SetModified")));
}

// Both orders follow the same route: a host stores them in its own queue and a client sends them
// out. Each order is stamped with the document's current month index.
TEST_F(DealsTest, DealOrdersGoToTheHostQueueOrOut) {
    for (bool host : {false, true}) {
        SCOPED_TRACE(host ? "host" : "client");
        doc.networkGame = true;
        doc.networkHost = host;
        // The orders and routes are cleared each pass so that the size checks only see the orders
        // of this pass.
        doc.orders.clear();
        doc.orderRoutes.clear();
        doc.currentMonthIndex = 3;
        company.PlaceContractBid(2, 1, 4, 6, 1, 700, 1);
        company.PlaceAuctionBid(450, 0, 3, 2, -1, 1);
        std::string route = host ? "Store" : "Send(1)";
        EXPECT_EQ(doc.orderRoutes, (std::vector<std::string>{route, route}));
        ASSERT_EQ(doc.orders.size(), 2u);
        const CCmdSet& contract = doc.orders[0];
        // The contract order carries contractor, area and price as values, the structure type as
        // its one param, and the anchor as its point.
        EXPECT_EQ(contract.GetOrderType(), 9);
        EXPECT_EQ(contract.GetMonthIndex(), 3);
        ASSERT_EQ(contract.GetValueCount(), 3);
        EXPECT_EQ(contract.GetValue(0), 2);
        EXPECT_EQ(contract.GetValue(1), 1);
        EXPECT_EQ(contract.GetValue(2), 700);
        ASSERT_EQ(contract.GetParamCount(), 1);
        EXPECT_EQ(contract.GetParam(0), 1);
        CCellPoint cell;
        EXPECT_EQ(contract.GetPoint(cell, 0), CCellPoint(4, 6));
        // The lot sale order carries area 0 as its param and cell (3, 2) as its point.
        const CCmdSet& sale = doc.orders[1];
        EXPECT_EQ(sale.GetOrderType(), 3);
        ASSERT_EQ(sale.GetValueCount(), 2);
        // The buyer first, -2 for an auction, then the minimal bid.
        EXPECT_EQ(sale.GetValue(0), -2);
        EXPECT_EQ(sale.GetValue(1), 450);
        EXPECT_EQ(sale.GetParam(0), 0);
        EXPECT_EQ(sale.GetPoint(cell, 0), CCellPoint(3, 2));
    }
    // Placing a deal also records it as the company's pending item, and it stays there after the
    // loop.
    EXPECT_EQ(company.GetContractBid().price, 700);
    EXPECT_EQ(company.GetAuctionBid().minimalBid, 450);
}

// Outside a network game the contract places no order, and with a send flag of 0 the sale places
// none either. The contract is still recorded locally.
TEST_F(DealsTest, DealOrdersStayHomeOutsideNetworkGames) {
    company.PlaceContractBid(2, 1, 4, 6, 1, 700, 1);
    doc.networkGame = true;
    company.PlaceAuctionBid(450, 0, 3, 2, -1, 0);
    EXPECT_TRUE(doc.orders.empty());
    EXPECT_EQ(company.GetContractBid().contractor, 2);
}

// ---------------------------------------------------------------- contract decision

struct SComputerCase {
    // The company's funds, the price offered, the offering company (-1 for none), the scripted
    // shareholder pressure roll, whether the builder is free, and whether he should be chosen.
    const char* name;
    int funds, price, offering, pressure;
    bool freeDirector, accepted;
};

// Worked numbers: with one director and no income the cost is 100 + 4 x 3 = 112, and the funds
// rule uses the base price 100. So 40 + 120 / 2 = 100 passes, 40 + 118 / 2 = 99 fails, and price
// 105 gives no profit. With an offering company and a pressure roll of 1 the deal is taken despite
// the loss.
TEST_F(DealsTest, ComputerContractDecision) {
    // Cost 100; allowance without income 4 per director x labour 3.
    const SComputerCase cases[] = {
        {"profitable", 1000, 400, -1, 0, true, true},
        {"funds and half the price short of the cost", 40, 100, -1, 0, true, false},
        {"half the price covers the funds' gap", 40, 120, -1, 0, true, true},
        {"half the price one short of the gap", 40, 118, -1, 0, true, false},
        {"no free director", 1000, 400, -1, 0, false, false},
        {"no profit", 1000, 105, -1, 0, true, false},
        {"shareholders insist", 1000, 105, 0, 1, true, true},
    };
    MakeComputer();
    int builder = Hire(3);
    for (const SComputerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The seed is reset for each case, so every decision draws the same random values.
        CRuntimeRandom::Seed(99);
        company.SetFunds(c.funds);
        doc.pressureRoll = c.pressure;
        // Task 0 leaves the builder free; raising funds for 10 keeps him busy.
        persons[builder].AssignTask(c.freeDirector ? 0 : CPersonData::eTASK_RAISE_FUNDS, 10);
        // Takeover starts at -1 so the check can show that the call always writes it: the pressure
        // roll when there is an offering company, and 0 otherwise.
        int takeover = -1;
        CPersonData* chosen =
            company.ChooseContractDirector(1, c.price, c.offering, takeover, 2, 1, 1);
        EXPECT_EQ(chosen, c.accepted ? &persons[builder] : nullptr);
        EXPECT_EQ(takeover, c.offering >= 0 ? c.pressure : 0);
    }
}

// The computer's bars under scripted draws: no deal without an expected
// profit (price less the cost of 100 and the allowance x labour 3) of at
// least 1; with an offering company and an income of 132 the bar is
// RandomVary(132 x 3 / 48 = 8, 4), and a drawn profit below it refuses.
TEST_F(DealsTest, ComputerContractDecisionThresholds) {
    // An expected profit over the cost, an offering company, the scripted draws, and the expected
    // decision.
    struct SCase {
        const char* name;
        int profit, offering;
        CDraws draws;
        bool accepted;
    };
    const SCase cases[] = {
        {"expected profit 0", 0, -1, {}, false},
        {"expected profit 1 below the least bar", 1, -1,
         JoinDraws({VaryDraws(0, 0, 0, 0), VaryDraws(1, 0, 0, 0)}), false},
        {"drawn profit at the bar", 8, 0, JoinDraws({VaryDraws(2, 0, 0, 0), VaryDraws(4, 0, 0, 0)}),
         true},
        {"drawn profit one below the bar", 8, 0,
         JoinDraws({VaryDraws(2, 0, 0, 0), VaryDraws(4, 2, 1, 1)}), false},
    };
    MakeComputer();
    const int builder = Hire(3);
    // A monthly income of 11 gives 132 a year, the income behind the bar of 8 in the comment
    // above.
    SetMonthlyIncome(11);
    ASSERT_EQ(company.GetAnnualIncome(), 132);
    // The cost is rebuilt the way the company computes it, so that a price of cost + profit yields
    // exactly the profit in the case.
    const int cost = 100 + company.CalcIncomeAllowance() * 3;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        company.SetFunds(1000);
        doc.pressureRoll = 0;
        CScriptedDraws script(c.draws);
        // The builder's randomised aptitude follows the bars.
        script.ThenGenerator();
        int takeover = -1;
        EXPECT_EQ(company.ChooseContractDirector(1, cost + c.profit, c.offering, takeover, 2, 1, 1),
                  c.accepted ? &persons[builder] : nullptr);
    }
}

// Of the free directors, the one with aptitude 30 wins over the one with 3. The director with
// aptitude 60 is passed over because he is busy raising funds.
TEST_F(DealsTest, ComputerPicksItsBestBuilder) {
    MakeComputer();
    company.SetFunds(1000);
    int weak = Hire(3), strong = Hire(30), busy = Hire(60);
    persons[busy].AssignTask(CPersonData::eTASK_RAISE_FUNDS, 10);
    int takeover = 0;
    EXPECT_EQ(company.ChooseContractDirector(1, 500, -1, takeover, 0, 0, 0), &persons[strong]);
    (void)weak;
}

// Funds and a price of 500 are not enough when the only director has an aptitude of 0.
TEST_F(DealsTest, ComputerWithoutAnAbleBuilderRefuses) {
    MakeComputer();
    company.SetFunds(1000);
    Hire(0);  // aptitude 0
    int takeover = 0;
    EXPECT_EQ(company.ChooseContractDirector(1, 500, -1, takeover, 0, 0, 0), nullptr);
}

// For a human-played company the call first rolls shareholder pressure, then asks whether to
// accept, and then asks which director should build; the calls come in that order.
TEST_F(DealsTest, HumanPlayerDecides) {
    int first = Hire(3), second = Hire(3);
    company.SetFunds(1000);
    int takeover = 0;
    // Several directors: the player picks one.
    doc.directorChoice = second;
    EXPECT_EQ(company.ChooseContractDirector(1, 400, 0, takeover, 2, 5, 6), &persons[second]);
    EXPECT_EQ(doc.calls, (std::vector<std::string>{"ShareholderPressureRoll(1,0)",
                                                   "AskAcceptContract(1,2,5,6,0,1,400,0)",
                                                   "AskDirectorChoice(1,8)"}));
    // Refused.
    doc.contractAnswer = 0;
    EXPECT_EQ(company.ChooseContractDirector(1, 400, -1, takeover, 2, 5, 6), nullptr);
    // One director: he builds.
    doc.contractAnswer = 1;
    // With only the first director left, the call returns him.
    company.RemoveDirector(second);
    EXPECT_EQ(company.ChooseContractDirector(1, 400, -1, takeover, 2, 5, 6), &persons[first]);
}

// Funds of 10 plus half a price of 100 come to 60, below the cost of 100, so the report ends with
// 0. A busy director gives a report ending with 1.
TEST_F(DealsTest, HumanPlayerIsToldWhatIsMissing) {
    int director = Hire(3);
    company.SetFunds(10);
    int takeover = 0;
    EXPECT_EQ(company.ChooseContractDirector(1, 100, -1, takeover, 2, 5, 6), nullptr);
    EXPECT_EQ(doc.calls.back(), "ReportContractProblem(1,2,5,6,-1,1,0)");
    company.SetFunds(1000);
    persons[director].AssignTask(CPersonData::eTASK_RAISE_FUNDS, 10);
    EXPECT_EQ(company.ChooseContractDirector(1, 100, -1, takeover, 2, 5, 6), nullptr);
    EXPECT_EQ(doc.calls.back(), "ReportContractProblem(1,2,5,6,-1,1,1)");
}

// A company listed as away gets nullptr and makes no calls at all, not even the shareholder
// pressure roll.
TEST_F(DealsTest, AbsentPlayerTakesNoDecision) {
    Hire(3);
    company.SetFunds(1000);
    doc.awayCompanies = {kNumber};
    int takeover = 0;
    EXPECT_EQ(company.ChooseContractDirector(1, 400, -1, takeover, 2, 5, 6), nullptr);
    EXPECT_TRUE(doc.calls.empty());
}

// Type 7 has no entry among the two structure types, so the offer is refused even with funds and a
// free director.
TEST_F(DealsTest, UnknownStructureTypeIsRefused) {
    Hire(3);
    company.SetFunds(1000);
    int takeover = 0;
    EXPECT_EQ(company.ChooseContractDirector(7, 400, -1, takeover, 2, 5, 6), nullptr);
}

}  // namespace
