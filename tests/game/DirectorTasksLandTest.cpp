// Land bought by directors: a designated lot, whose owner is asked first,
// and a lot found by a land search with the free lot next to it.

#include <deque>

#include "TaskFixture.h"
#include "fakes/ScriptedDraws.h"
#include "model/CmdPacket.h"

// Fixture for the land tasks. Cells report their owner as company index + 1, with 0 for a free
// lot, so company b owning a lot reads as b + 1 and TransferLot takes owner - 1 (-1 frees the
// lot).
class DirectorTasksLandTest : public TaskTest {
protected:
    // Funds large enough for any price here. A purchase is then recognised by funds falling below
    // kRich, and its price is kRich minus the remaining funds.
    static constexpr int kRich = 1000000;

    // The draws of the price (no variation) and, for an owned lot, the
    // owner's willingness: Random(range) gives willing.
    static CDraws PriceDraws() {
        // The script is consumed in order, so a willingness entry appended after these four is the
        // fifth draw the purchase makes.
        return {SScriptedDraw::Raw(1), SScriptedDraw::Raw(1), SScriptedDraw::Raw(1),
                SScriptedDraw::Raw(1)};
    }
    // A plan of the computer company with one step assigned to the person.
    void PlanStep(int c, int person) {
        CCmdPacket plan;
        CCmdPacket::SStep step;
        // The step is marked done and names the person. BuyerWhoCannotPayBuysNothing checks that a
        // kept step comes back with param1 -1 and done 0.
        step.kind = eCOM_DESIGNATED_PURCHASE;
        step.param1 = person;
        step.done = 1;
        plan.AddStep(step);
        Company(c).GetPlans().push_back(plan);
    }
    bool StartsWith(const std::string& call, const std::string& head) {
        // rfind starting at position 0 can only match at the very start, so this is a prefix test
        // that never scans the rest of the string.
        return call.rfind(head, 0) == 0;
    }
};

TEST_F(DirectorTasksLandTest, DesignatedPurchaseAsksTheOwner) {
    const int flats = TypeOfCode(55);
    // Company 0 owns the lot at (3,3) and company 1 the lot at (1,2) in area 1. The other lots
    // used below, (0,4), stay free.
    Build(0, 1, 3, 3, flats);
    Build(1, 1, 1, 2, flats);
    struct SCase {
        const char* name;
        int buyer;
        CCellPoint lot;
        int holding;      // of the owner's shares by the buyer
        int willingness;  // the draw; -1 for a free lot (no draw)
        std::deque<bool> answers;
        std::string call;  // the first report call, up to the price
        bool sold;
    };
    const std::vector<SCase> cases = {
        {"human owner sells", 2, {3, 3}, 0, 499, {true}, "AskDesignatedSale(0,2,", true},
        {"human owner refuses", 2, {3, 3}, 0, 499, {false}, "AskDesignatedSale(0,2,", false},
        {"forced sale", 2, {3, 3}, 2500, 1000, {true}, "AskDesignatedSale(0,2,", true},
        // A stake makes the owner willing on Random(stake x 1000 + 500) >= 500.
        {"a holder's willingness draw at 500", 2, {3, 3}, 2500, 500, {true},
         "AskDesignatedSale(0,2,", true},
        {"a holder's willingness draw at 499", 2, {3, 3}, 2500, 499, {true},
         "AskDesignatedSale(0,2,", true},
        {"computer owner refuses a human buyer",
         0,
         {1, 2},
         0,
         100,
         {},
         "ShowDesignatedPurchaseRefused(0,",
         false},
        {"human buyer confirms a free lot",
         0,
         {0, 4},
         0,
         -1,
         {true},
         "AskDesignatedPurchase(0,",
         true},
        {"human buyer cancels", 0, {0, 4}, 0, -1, {false}, "AskDesignatedPurchase(0,", false},
    };
    for (const SCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        const int b = entry.buyer;
        // A free lot gives owner 0, so no holding is set and the sale goes to the purchase
        // question instead of the owner.
        const int owner = doc.GetCellOwner(1, entry.lot.x, entry.lot.y);
        // The holding is rewritten in every owned-lot case, so a stake from the forced-sale cases
        // never leaks into a case that expects 0.
        if (owner > 0) doc.SetStockHolding(owner - 1, b, entry.holding);
        Company(b).SetFunds(kRich);
        const int d = game.Director(b);
        Orders().ApplyDesignatedPurchase(d, 1, entry.lot, -1);
        // Clearing the calls and loading the answers just before completion makes front() the
        // first call the purchase itself makes.
        report.calls.clear();
        report.taskAnswers = entry.answers;
        TakeLog();
        CDraws script = PriceDraws();
        // Each scripted entry pairs a range with the value returned. The range is 1500 with a
        // holding and 500 without, and the value is the case's willingness.
        if (entry.willingness >= 0)
            script.push_back({entry.holding ? 1500 : 500, entry.willingness});
        {
            // Closing this scope ends the script before the checks. Draws after the script come
            // from the generator.
            CScriptedDraws draws(script);
            draws.ThenGenerator();
            doc.CompleteDesignatedPurchase(Person(d));
        }
        // The task ends in every case, whether the lot changed hands or not.
        EXPECT_FALSE(Person(d).HasTask());
        ASSERT_FALSE(report.calls.empty());
        EXPECT_TRUE(StartsWith(report.calls.front(), entry.call)) << report.calls.front();
        if (entry.call == "AskDesignatedSale(0,2,") {
            // The last argument of the sale question is 1 exactly when the willingness draw is 500
            // or more. For example, 499 gives a different flag, yet with an answer of true the lot
            // is still sold.
            EXPECT_EQ(report.calls.front().back() == ')' &&
                          report.calls.front()[report.calls.front().size() - 2] == '1',
                      entry.willingness >= 500)
                << report.calls.front();
        }
        const int newOwner = doc.GetCellOwner(1, entry.lot.x, entry.lot.y);
        // A free lot keeps owner 0 when nothing is bought.
        EXPECT_EQ(newOwner, entry.sold ? b + 1 : owner);
        const auto log = TakeLog();
        EXPECT_EQ(Company(b).GetFunds() < kRich, entry.sold);
        if (entry.sold) {
            const int price = kRich - Company(b).GetFunds();
            EXPECT_TRUE(Has(log, "  Purchased in " + doc.GetAreaName(1) + " for " +
                                     std::to_string(price) + "."));
            // Sold back for the next case.
            doc.TransferLot(1, entry.lot.x, entry.lot.y, owner - 1, 0);
        }
    }
}

TEST_F(DirectorTasksLandTest, ComputerOwnerNeverSellsToABuyerWithoutShares) {
    const int flats = TypeOfCode(55);
    Build(1, 1, 1, 2, flats);
    Company(2).SetFunds(kRich);
    // With the generator seeded twenty ways and no stake, every seed must end in a refusal: the
    // owner stays company 1 and, at 131, no money is spent.
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        CRuntimeRandom::Seed(seed);
        const int d = game.Director(2);
        Orders().ApplyDesignatedPurchase(d, 1, {1, 2}, -1);
        doc.CompleteDesignatedPurchase(Person(d));
        EXPECT_EQ(doc.GetCellOwner(1, 1, 2), 2);
    }
    EXPECT_EQ(Company(2).GetFunds(), kRich);
}

TEST_F(DirectorTasksLandTest, BuyerWhoCannotPayBuysNothing) {
    const int flats = TypeOfCode(55);
    Build(1, 1, 1, 2, flats);
    struct SCase {
        const char* name;
        CCellPoint lot;
        bool stepKept;  // a free lot is tried again
    };
    const std::vector<SCase> cases = {{"free lot", {0, 4}, true}, {"owned lot", {1, 2}, false}};
    for (const SCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        const int d = game.Director(2);
        // Clearing the plans first makes the plan count below reflect only this case's step.
        Company(2).GetPlans().clear();
        PlanStep(2, d);
        Company(2).SetFunds(0);
        const int owner = doc.GetCellOwner(1, entry.lot.x, entry.lot.y);
        Orders().ApplyDesignatedPurchase(d, 1, entry.lot, -1);
        {
            CScriptedDraws draws(PriceDraws());
            draws.ThenGenerator();
            doc.CompleteDesignatedPurchase(Person(d));
        }
        EXPECT_EQ(doc.GetCellOwner(1, entry.lot.x, entry.lot.y), owner);
        EXPECT_EQ(Company(2).GetFunds(), 0);
        // Without funds, a free lot leaves its step in the plan, reset to no person and not done,
        // so it is tried again. An owned lot drops the step.
        ASSERT_EQ(Company(2).GetPlanCount(), entry.stepKept ? 1 : 0);
        if (entry.stepKept) {
            EXPECT_EQ(Company(2).GetPlan(0).GetParam1(0), -1);
            EXPECT_EQ(Company(2).GetPlan(0).IsDone(0), 0);
        }
    }
}

// A computer buyer buys a designated free lot with funds of its price
// exactly, and one short buys nothing; the price is that of the draws
// without variation.
TEST_F(DirectorTasksLandTest, AComputerBuysADesignatedLotWithFundsOfItsPrice) {
    const CCellPoint lot(0, 4);
    const int d = game.Director(2);
    const auto buy = [&](int funds) {
        Orders().ApplyDesignatedPurchase(d, 1, lot, -1);
        Company(2).SetFunds(funds);
        CScriptedDraws draws(PriceDraws());
        draws.ThenGenerator();
        doc.CompleteDesignatedPurchase(Person(d));
    };
    // A first purchase with ample funds measures the price. Freeing the lot then lets the same
    // price apply to the boundary runs.
    buy(kRich);
    ASSERT_EQ(doc.GetCellOwner(1, lot.x, lot.y), 3);
    const int price = kRich - Company(2).GetFunds();
    doc.TransferLot(1, lot.x, lot.y, -1, 0);
    // Funds of price - 1 must buy nothing and leave the funds untouched. Funds of exactly price
    // buy the lot and leave 0.
    for (const int funds : {price - 1, price}) {
        SCOPED_TRACE(funds);
        buy(funds);
        EXPECT_EQ(doc.GetCellOwner(1, lot.x, lot.y), funds >= price ? 3 : 0);
        EXPECT_EQ(Company(2).GetFunds(), funds >= price ? 0 : funds);
        doc.TransferLot(1, lot.x, lot.y, -1, 0);
    }
}

// A computer company takes the lot a land search found with funds of its
// price, and the free lot above it too with funds of both prices (70 for
// the neighbour).
TEST_F(DirectorTasksLandTest, AComputerTakesTheFoundLotsAsFarAsItsFundsGo) {
    const CCellPoint lot(3, 2), above(3, 1);
    struct SCase {
        const char* name;
        int side, extra;  // funds = the lot's price + extra
        bool lotBought, aboveBought;
    };
    const SCase cases[] = {
        {"one short of the lot", 0, -1, false, false},
        {"the lot's price", 0, 0, true, false},
        {"one short of both", 1, 69, true, false},
        {"both prices", 1, 70, true, true},
    };
    const int d = game.Director(1);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The order stores the lot's price in task parameter 2. Parameters 3 (the neighbour's
        // side) and 4 (its price, 70 here) are set after the order, before completion.
        Orders().ApplyAcquireLand(d, 1, 0, lot);
        const int price = Person(d).GetTaskParam(2);
        Person(d).SetTaskParam(3, c.side);
        Person(d).SetTaskParam(4, 70);
        // For example, with side 1 and an extra of 69 the company pays the lot but is one short of
        // lot + 70, so only the lot is taken.
        Company(1).SetFunds(price + c.extra);
        doc.CompleteLandAcquisition(Person(d));
        EXPECT_EQ(doc.GetCellOwner(1, lot.x, lot.y), c.lotBought ? 2 : 0);
        EXPECT_EQ(doc.GetCellOwner(1, above.x, above.y), c.aboveBought ? 2 : 0);
        // Any lot bought is freed again, so the next case finds both cells free.
        for (const CCellPoint& cell : {lot, above})
            if (doc.GetCellOwner(1, cell.x, cell.y) == 2) doc.TransferLot(1, cell.x, cell.y, -1, 0);
    }
}

TEST_F(DirectorTasksLandTest, LandSearchTakesTheFreeNeighbourWithTheLot) {
    // Company 1's building at (1,1) is the cell above (1,2), which the "neighbour built on" case
    // needs.
    Build(1, 1, 1, 1, TypeOfCode(55));
    struct SCase {
        const char* name;
        int buyer;
        CCellPoint lot;
        int side;
        std::vector<CCellPoint> bought;
    };
    const std::vector<SCase> cases = {
        {"no neighbour offered", 1, {2, 3}, 0, {{2, 3}}},
        {"neighbour above", 1, {3, 2}, 1, {{3, 2}, {3, 1}}},
        {"neighbour to the right", 2, {0, 3}, 2, {{0, 3}, {1, 3}}},
        {"neighbour outside the grid", 1, {0, 4}, 3, {{0, 4}}},
        {"neighbour built on", 2, {1, 2}, 1, {{1, 2}}},
        {"human buyer takes it", 0, {1, 4}, 2, {{1, 4}, {2, 4}}},
    };
    for (const SCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        const int b = entry.buyer;
        Company(b).SetFunds(kRich);
        const int d = game.Director(b);
        Orders().ApplyAcquireLand(d, 1, 0, entry.lot);
        const int price = Person(d).GetTaskParam(2);
        Person(d).SetTaskParam(3, entry.side);
        Person(d).SetTaskParam(4, 70);
        report.calls.clear();
        TakeLog();
        doc.CompleteLandAcquisition(Person(d));
        for (const CCellPoint& cell : entry.bought)
            EXPECT_EQ(doc.GetCellOwner(1, cell.x, cell.y), b + 1) << cell.x << "," << cell.y;
        // A second cell in bought means the neighbour was taken at its price of 70, added to the
        // lot's.
        const int total = price + (entry.bought.size() > 1 ? 70 : 0);
        EXPECT_EQ(Company(b).GetFunds(), kRich - total);
        EXPECT_TRUE(Has(TakeLog(), "  Purchased in " + doc.GetAreaName(1) + " for " +
                                       std::to_string(total) + "."));
        // Company 0 is the human buyer. It is asked about the lot at its price, then separately
        // about the neighbour at 70.
        if (b == 0) {
            EXPECT_TRUE(Reported("AskDesignatedPurchase" + Args({0, d, price, 1, 1})));
            EXPECT_TRUE(Reported("AskLandPurchase" + Args({0, d, 70})));
        }
        for (const CCellPoint& cell : entry.bought) doc.TransferLot(1, cell.x, cell.y, -1, 0);
    }
}

TEST_F(DirectorTasksLandTest, LandSearchWithoutALotTellsOnlyAHumanPlayer) {
    for (int c : {0, 1}) {
        SCOPED_TRACE(c);
        const int d = game.Director(c);
        // The lot {-1, -1} stands for a search that found nothing. The task ends for both
        // companies, but only company 0 gets the failure report.
        Orders().ApplyAcquireLand(d, 1, 100, {-1, -1});
        report.calls.clear();
        doc.CompleteLandAcquisition(Person(d));
        EXPECT_FALSE(Person(d).HasTask());
        EXPECT_EQ(Reported("ShowLandAcquisitionFailed" + Args({c, d, 1})), c == 0);
    }
}
