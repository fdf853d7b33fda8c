/*
 * Table-driven tests of the map-click handlers of COrderCommands: designated purchase, sale,
 * construction, reinforcement and home-field picks. Each case resets the fixture's seat document
 * and fakes, prepares a lot, team or pick state, and scripts the dialog answers the handler will
 * consume, then calls one handler. Results are compared as recorded strings: dialog calls,
 * confirmations and reports, order records rendered by OrderText, and frame calls filtered to the
 * names under test. The document and every fake are shared fixture state, so Reset must run before
 * each row, and any setup that Reset would undo must come after it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CommandFixture.h"
#include "model/BD.h"
#include "model/League.h"

namespace order_commands_map_test {

namespace {

// The lot of the clicks: (0, 4) of Harbor, a single cell.
const CCellPoint kLot(0, 4);

// Adds to CommandTest a per-row reset and small builders for expected strings; the helpers act on
// the fixture's shared document, so a change made by one lasts until the next Reset.
class OrderCommandsMapTest : public CommandTest {
public:
    // Returns the seat to its starting state between table rows: reloads the document from the
    // start bytes, replaces the dialog and frame fakes, empties the recorded reports, confirmation
    // answers and orders, and clears the network-host flag.
    void Reset() {
        ASSERT_EQ(seatDoc.LoadBytes(start), -1);
        dialogs = CScriptedDialogService();
        report.calls.clear();
        report.orderReports.clear();
        report.confirmAnswers.clear();
        seat.orders.clear();
        seat.networkHost = false;
        frame = CFakeFrameService();
        frame.shownArea = 0;
        // Every row starts with kLot owned by company 0 and bare; rows that need a free lot call
        // PrepareLot(kLot, -1), and the bare-land demolition row relies on this default.
        PrepareLot(kLot, 0);
    }
    // Renders an expected order with the same OrderText used for recorded orders, so both sides
    // compare as plain strings.
    std::string Rec(int type, std::vector<int> kinds, std::vector<int> params,
                    std::vector<CCellPoint> points, std::vector<int> values) {
        return OrderText(OrderRecord(type, kinds, params, points, values));
    }
    // Builds a call text for company 0 and a person, e.g. Dir("Confirm", 3) gives "Confirm(0,3)".
    std::string Dir(const char* what, int person) {
        return std::string(what) + "(0," + std::to_string(person) + ")";
    }
    // The structure type's contract price: 20 x its construction figure + 2 x
    // its cost + 10.
    int ContractPrice(int type) {
        // Example: a price step of 5 and a base price of 100 give 20 x 5 + 2 x 100 + 10 = 310.
        const CBD& t = *Map().GetStructureType(type);
        return 20 * t.GetPriceStep() + 2 * t.GetBasePrice() + 10;
    }
    // Puts structure code 45 on the cell for company 0, then clears the first of the type's three
    // flags while keeping the second and third; the change is made on the shared structure type,
    // not on the cell.
    void MakeUnusable(CCellPoint cell) {
        const int mast = TypeOfCode(45);
        PrepareLot(cell, 0, 45);
        CBD& type = *Map().GetStructureType(mast);
        type.SetFlags(0, type.GetSecondFlag(), type.GetThirdFlag());
    }
    // Sets ownership on both sides, the company's team slot in the league and the team's owner, so
    // lookups from either end agree.
    void GiveTeam(int company, int league, int team) {
        SeatCompany(company).SetLeagueTeam(league, team);
        Map().GetLeague(league).GetTeam(team).SetOwner(company);
    }
    // The arena of Harbor at (5, 4), code 85.
    const CCellPoint arena{5, 4};
};

// Five handlers times three cells: one with a negative x, one with a negative y, and (6, 0). Each
// click must return before any frame, dialog or report call is recorded.
TEST_F(OrderCommandsMapTest, AClickWithANegativeCoordinateIsIgnored) {
    const std::vector<std::function<void(COrderCommands&, CCellPoint)>> clicks = {
        [](COrderCommands& m, CCellPoint c) { m.OnMapDesignatedPurchase(c); },
        [](COrderCommands& m, CCellPoint c) { m.OnMapSellRealEstate(c); },
        [](COrderCommands& m, CCellPoint c) { m.OnMapConstruction(c); },
        [](COrderCommands& m, CCellPoint c) { m.OnMapReinforceBuilding(c); },
        [](COrderCommands& m, CCellPoint c) { m.OnMapHomeField(c); },
    };
    for (size_t i = 0; i < clicks.size(); ++i) {
        for (CCellPoint cell : {CCellPoint(-1, 4), CCellPoint(0, -1), CCellPoint(6, 0)}) {
            SCOPED_TRACE(std::to_string(i) + ": " + std::to_string(cell.x) + "," +
                         std::to_string(cell.y));
            Reset();
            // A kiosk pick in mode 10 gives the construction and home-field handlers pick data to
            // read, so only the cell decides the outcome.
            frame.pickParams[0] = TypeOfCode(30);
            frame.mapPickMode = 10;
            // Reset's PrepareLot runs on the new frame fake; clearing here leaves only the calls
            // made by the click itself.
            frame.calls.clear();
            clicks[i](Commands(), cell);
            EXPECT_TRUE(frame.calls.empty());
            EXPECT_TRUE(dialogs.calls.empty());
            EXPECT_TRUE(report.calls.empty());
        }
    }
}

// Each row's setup would also trip a later check, and only the first failing check may report: our
// own unusable lot gives reason 0, not the own-lot reason 1; a structure on another company's lot
// in an unentered area on an expo site gives reason 2, not the planned-expo-site report.
TEST_F(OrderCommandsMapTest, ADesignatedPurchaseIsRefusedInTheOrderOfItsChecks) {
    struct SCase {
        const char* name;
        std::function<void(OrderCommandsMapTest&)> prepare;
        std::vector<std::string> reports;
    };
    const std::vector<SCase> cases = {
        {"unusable, even when it is our own", [](OrderCommandsMapTest& t) { t.MakeUnusable(kLot); },
         {"ShowPlotUnavailable(0,0,0,4,0)"}},
        {"our own lot, even with a structure", [](OrderCommandsMapTest& t) {
             t.PrepareLot(kLot, 0, 55);
         },
         {"ShowPlotUnavailable(0,0,0,4,1)"}},
        {"a structure before the area is entered, on an expo site",
         [](OrderCommandsMapTest& t) {
             t.PrepareLot(kLot, 1, 55);
             t.SeatCompany(0).SetAreaLevel(0, 2);
             t.Map().GetArea(0).AddProjectArea(0, 4, 0, 4, 0);
         },
         {"ShowPlotUnavailable(0,0,0,4,2)"}},
        {"a planned expo site",
         [](OrderCommandsMapTest& t) {
             t.PrepareLot(kLot, -1);
             t.Map().GetArea(0).AddProjectArea(0, 4, 0, 4, 0);
         },
         {"ShowPlannedExpoSite(0)"}},
        {"already negotiating",
         [](OrderCommandsMapTest& t) {
             t.PrepareLot(kLot, -1);
             // d1 gets task 1 in area 0, aimed at kLot; the refusal names d1 as the negotiating
             // director.
             t.GiveTask(t.d1, 1, 0);
             t.SeatPerson(t.d1).SetTaskTarget(kLot.x, kLot.y);
         },
         {Call("ShowPlotUnderNegotiation", {0, 0, 0, 4, d1})}},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        Reset();
        row.prepare(*this);
        // A director answer is scripted for every row, so a refusal cannot come from a missing
        // answer; the checks below show that no dialog opened at all.
        dialogs.personAnswers = {Choose(d0)};
        Commands().OnMapDesignatedPurchase(kLot);
        EXPECT_EQ(Reports(), row.reports);
        EXPECT_TRUE(dialogs.calls.empty());
        EXPECT_TRUE(Orders().empty());
    }
}

// A free lot opens the director choice in every row; a chosen director leads to a confirmation,
// and only a yes produces the order (type 1, the director, kLot, value -1) and ends the map pick.
// With no director chosen, no confirmation is asked and only the map focus returns.
TEST_F(OrderCommandsMapTest, ADesignatedPurchaseOfAFreeLotIsOrdered) {
    struct SCase {
        const char* name;
        std::vector<SPersonAnswer> persons;
        bool confirmed;
        std::vector<std::string> reports, orders, frameCalls;
    };
    // The leading space separates this text from the Dir(...) call it follows in the expected
    // report.
    const std::string line = " Initiate designated realestate purchasing procedures.";
    const std::vector<SCase> cases = {
        {"confirmed", {Choose(d1)}, true, {Dir("Confirm", d1) + line},
         {Rec(1, {d1}, {0}, {kLot}, {-1})},
         {"MarkCellRect(0,4,0,4,180)", "EndMapPick(0)", "FlushChangedCells(1)", "FocusMap"}},
        {"not confirmed", {Choose(d1)}, false, {Dir("Confirm", d1) + line}, {},
         {"MarkCellRect(0,4,0,4,180)", "FlushChangedCells(1)", "FocusMap"}},
        {"no director chosen", {}, true, {}, {}, {"FocusMap"}},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        Reset();
        PrepareLot(kLot, -1);
        dialogs.personAnswers.assign(row.persons.begin(), row.persons.end());
        // One answer per row; the row without a director asks no confirmation, so its answer goes
        // unused.
        report.confirmAnswers = {row.confirmed};
        Commands().OnMapDesignatedPurchase(kLot);
        EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"SelectPerson(0,4,0,0)"}));
        EXPECT_EQ(Reports(), row.reports);
        EXPECT_EQ(Orders(), row.orders);
        // FrameCalls keeps only calls with these names, in recorded order, so other frame traffic
        // does not affect the comparison.
        EXPECT_EQ(FrameCalls({"MarkCellRect", "EndMapPick", "FlushChangedCells", "FocusMap"}),
                  row.frameCalls);
    }
}

// Covers the refusals that come before the sale dialog, then each dialog answer; by the rows
// below, the answer reads as accepted, method (0 direct, 1 auction), buyer and price.
TEST_F(OrderCommandsMapTest, ASaleClickOffersTheLotDirectlyOrAtAuction) {
    struct SCase {
        const char* name;
        std::function<void(OrderCommandsMapTest&)> prepare;
        SSaleMethodAnswer answer;
        std::vector<std::string> dialogCalls, reports, orders;
        int beeps;
    };
    // Reset runs first so that the kiosk type and the lot price in the expected dialog come from
    // the starting document.
    Reset();
    const int kiosk = TypeOfCode(30);
    const std::string price = std::to_string(Map().GetLotPrice(0, kLot.x, kLot.y, 0));
    const std::string dialog = "InputSaleMethod(0," + price + ",1,1,2,1)";
    const std::vector<SCase> cases = {
        {"a pending contract on the lot",
         [=](OrderCommandsMapTest& t) {
             // A contract bid on kLot itself; the conflict report ends in 1 here, where the same
             // conflict on a construction click ends in 0.
             t.SeatCompany(0).SetContractBid(1, 0, kLot.x, kLot.y, kiosk, 900);
         },
         {}, {}, {"ShowLandUseConflict(0,1,1)"}, {}, 0},
        {"a pending sale of the lot",
         [](OrderCommandsMapTest& t) { t.SeatCompany(0).SetAuctionBid(300, 0, 0, 4, -1); }, {},
         {}, {"ShowLandUseConflict(0,2,1)"}, {}, 0},
        {"another company's lot", [](OrderCommandsMapTest& t) { t.PrepareLot(kLot, 1); }, {}, {},
         {}, {}, 0},
        {"an unusable lot", [](OrderCommandsMapTest& t) { t.MakeUnusable(kLot); }, {}, {}, {},
         {}, 1},
        // The order names its buyer first, -2 for an auction.
        {"direct sale", {}, {true, 0, 1, 800}, {dialog},
         {"AskSaleContract(0,1,800)"},
         {Rec(3, {}, {0}, {kLot}, {1, 800})}, 0},
        {"auction", {}, {true, 1, 1, 650}, {dialog},
         {"AskSaleContract(0,-1,650)"},
         {Rec(3, {}, {0}, {kLot}, {-2, 650})}, 0},
        {"direct sale to ourselves", {}, {true, 0, 0, 800}, {dialog}, {}, {}, 0},
        {"cancelled", {}, {}, {dialog}, {}, {}, 0},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        Reset();
        // Rows without a prepare step keep Reset's lot, owned by company 0 and bare.
        if (row.prepare) row.prepare(*this);
        dialogs.saleAnswers = {row.answer};
        Commands().OnMapSellRealEstate(kLot);
        EXPECT_EQ(dialogs.calls, row.dialogCalls);
        EXPECT_EQ(Reports(), row.reports);
        EXPECT_EQ(Orders(), row.orders);
        // Only the unusable lot beeps; another company's lot returns with no sound and nothing
        // recorded.
        EXPECT_EQ(frame.beepCount, row.beeps);
        // Whenever the dialog opened, the changed cells are flushed and then the pick ends,
        // whatever the answer, a cancel included.
        if (!row.dialogCalls.empty()) {
            EXPECT_EQ(FrameCalls({"FlushChangedCells", "EndMapPick"}),
                      (std::vector<std::string>{"FlushChangedCells(1)", "EndMapPick(0)"}));
        }
    }
}

// kLot carries structure 55 for company 0, company 1 is at area level 3 and company 2 only at
// level 2; the dialog's last number becomes 0, where the bare lot of the previous test gives 1.
TEST_F(OrderCommandsMapTest, OnlyCompaniesOfTheAreaBuyABuiltLot) {
    PrepareLot(kLot, 0, 55);
    SeatCompany(1).SetAreaLevel(0, 3);
    SeatCompany(2).SetAreaLevel(0, 2);
    Commands().OnMapSellRealEstate(kLot);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    const std::string price = std::to_string(Map().GetLotPrice(0, kLot.x, kLot.y, 0));
    EXPECT_EQ(dialogs.calls[0], "InputSaleMethod(0," + price + ",1,1,2,0)");
}

// The answer is an auction at 650; after a save and a load into a fresh document, enterprise 0
// holds the bid as 650, 0, kLot's x and y, and -1, the same shape SetAuctionBid takes.
TEST_F(OrderCommandsMapTest, ALotAtAuctionIsSavedWithItsBidAndLoadsAgain) {
    Reset();
    dialogs.saleAnswers = {{true, 1, 0, 650}};
    Commands().OnMapSellRealEstate(kLot);
    CVDoc loaded;
    ASSERT_EQ(loaded.LoadBytes(seatDoc.SaveBytes()), -1);
    const CEnterprise::SLotSale sale = loaded.GetEnterprise(0)->GetAuctionBid();
    EXPECT_EQ(sale, (CEnterprise::SLotSale{650, 0, kLot.x, kLot.y, -1}));
}

// A kiosk needs area level 3 or one of our directors at work in the area; a branch office is
// refused at level 3, where a kiosk is allowed, and a head office is refused with a director
// there. A refusal opens no dialog; otherwise exactly the director choice opens, and with no
// answer scripted no order follows.
TEST_F(OrderCommandsMapTest, WhereAnOfficeOrAnotherStructureMayBeBuilt) {
    struct SCase {
        const char* name;
        int code;
        int level;
        bool directorThere;
        std::vector<std::string> reports;  // empty: the choice is offered
    };
    const std::string penetrate = "ShowCannotBuildOffice(0,0)";
    const std::string expanded = "ShowCannotBuildOffice(0,1)";
    const std::vector<SCase> cases = {
        {"kiosk, area not entered", 30, 2, false, {penetrate}},
        {"kiosk, level 3", 30, 3, false, {}},
        {"kiosk, a director at work there", 30, 0, true, {}},
        {"branch office, area not entered", 61, 2, false, {}},
        {"branch office, level 3", 61, 3, false, {expanded}},
        {"head office, a director at work there", 60, 0, true, {expanded}},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        Reset();
        SeatCompany(0).SetAreaLevel(0, row.level);
        // Task 2 in area 0 for d1 stands for a director at work there; these rows use level 0, so
        // only the task can let the kiosk through.
        if (row.directorThere) GiveTask(d1, 2, 0);
        frame.pickParams[0] = TypeOfCode(row.code);
        Commands().OnMapConstruction(kLot);
        EXPECT_EQ(Reports(), row.reports);
        EXPECT_EQ(dialogs.calls.size(), row.reports.empty() ? 1u : 0u);
        EXPECT_TRUE(Orders().empty());
    }
}

// Company 1, at level 3, is listed as the only outside contractor after d0 and d1; company 2, at
// level 2, is left out. Funds equal to the contract price count as enough (value 0), one less is
// short, and an office gets 2 whatever the funds.
TEST_F(OrderCommandsMapTest, OutsourcingIsOfferedToTheCompaniesOfTheAreaWithItsAvailability) {
    struct SCase {
        const char* name;
        int code;
        int funds;
        bool contractPending;
        int value;
    };
    const int kiosk = TypeOfCode(30);
    const int price = ContractPrice(kiosk);
    const std::vector<SCase> cases = {
        {"free", 30, price, false, 0},
        {"a contract pending", 30, price, true, 1},
        {"funds short, a contract pending too", 30, price - 1, true, 3},
        {"an office, funds short", 61, 0, false, 2},
        {"an office, funds plenty", 61, 100000, false, 2},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        Reset();
        // Level 3 lets company 0 place a kiosk; offices are tried at level 0.
        SeatCompany(0).SetAreaLevel(0, row.code == 30 ? 3 : 0);
        SeatCompany(1).SetAreaLevel(0, 3);
        SeatCompany(2).SetAreaLevel(0, 2);
        SeatCompany(0).SetFunds(row.funds);
        // A pending bid away from kLot still marks the outside entry (value 1, or 3 with short
        // funds).
        if (row.contractPending) SeatCompany(0).SetContractBid(1, 1, 0, 0, kiosk, 5);
        frame.pickParams[0] = TypeOfCode(row.code);
        Commands().OnMapConstruction(kLot);
        ASSERT_EQ(dialogs.personDialogs.size(), 1u);
        const SPersonDialog& shown = dialogs.personDialogs[0];
        EXPECT_EQ(shown.caption, "Construction");
        EXPECT_EQ(shown.prompt, "Select construction director or outsource contract.");
        EXPECT_EQ(shown.dialogValue, 16);
        std::vector<std::tuple<int, bool, int>> entries;
        for (const SPersonDialog::SEntry& e : shown.entries)
            entries.emplace_back(e.id, e.outside, e.outside ? e.unavailable : e.selectable);
        EXPECT_EQ(entries, (std::vector<std::tuple<int, bool, int>>{
                               {d0, false, 1}, {d1, false, 1}, {1, true, row.value}}));
        // Cancelled: the focus goes back to the map.
        EXPECT_EQ(frame.calls, (std::vector<std::string>{"FocusMap"}));
    }
}

// Traces OutsourcingValue row by row: a pending contract alone gives 1, adding short funds gives
// 3, an office with short funds gives 2, and a demolition gives 2 even with a pending contract and
// short funds.
TEST(OrderCommandsOutsourcing, LaterReasonsWinAndADemolitionIsNeverGivenOut) {
    struct SCase {
        const char* name;
        bool demolition, office, pending, fundsShort;
        int value;
    };
    const std::vector<SCase> cases = {
        {"free", false, false, false, false, 0},
        {"a contract pending", false, false, true, false, 1},
        {"funds short with a contract pending", false, false, true, true, 3},
        {"an office with funds short", false, true, false, true, 2},
        {"a demolition", true, false, false, false, 2},
        {"a demolition with everything against it", true, false, true, true, 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(COrderCommands::OutsourcingValue(c.demolition, c.office, c.pending, c.fundsShort),
                  c.value);
    }
}

// One row per outcome of a construction click: silent return, land-use conflict report, beep,
// own-director order, outside contract bid, or a dropped choice. The final check shows company 0's
// contract bid after the click, which only the outside-builder row sets and the pending-contract
// row keeps.
TEST_F(OrderCommandsMapTest, AConstructionClickEndsInAReportABeepOrAnOrder) {
    const int kiosk = TypeOfCode(30), office = TypeOfCode(60);
    const int price = ContractPrice(kiosk);
    struct SCase {
        const char* name;
        std::function<void(OrderCommandsMapTest&)> prepare;
        int structure;
        std::vector<SPersonAnswer> persons;
        std::vector<std::string> reports, orders;
        std::vector<std::string> frameCalls;
        CEnterprise::SContractBid contract;
    };
    // A default-constructed bid, expected for rows that must leave no bid behind.
    const CEnterprise::SContractBid none;
    // Company 0 may place the kiosk and company 1 is offered as contractor; company 2 at level 0
    // is not of the area, and choosing it drops the whole click.
    auto entered = [](OrderCommandsMapTest& t) {
        t.SeatCompany(0).SetAreaLevel(0, 3);
        t.SeatCompany(1).SetAreaLevel(0, 3);
        t.SeatCompany(2).SetAreaLevel(0, 0);
    };
    // Input is off while the order is carried out, which marks and redraws
    // the site itself; then the pick ends.
    const std::vector<std::string> built = {
        "MarkCellRect(0,4,0,4,180)", "EnableInput(0)", "FlushChangedCells(1)",
        "MarkCellRect(0,4,0,4,180)", "FlushChangedCells(1)", "EnableInput(1)",
        "FlushChangedCells(1)", "EndMapPick(0)", "SetMapPickMode(0,1,1)"};
    const std::vector<SCase> cases = {
        {"a head office whose corner lies off the map",
         [](OrderCommandsMapTest& t) { t.SeatCompany(0).SetAreaLevel(0, 0); }, office, {Choose(d0)}, {}, {}, {},
         none},
        {"a contract pending on the lot",
         [=](OrderCommandsMapTest& t) {
             entered(t);
             // The refused click leaves this bid on kLot as it was, as the row's expected contract
             // shows.
             t.SeatCompany(0).SetContractBid(1, 0, kLot.x, kLot.y, kiosk, 900);
         },
         kiosk, {Choose(d0)}, {"ShowLandUseConflict(0,1,0)"},
         {}, {}, {1, 0, kLot.x, kLot.y, kiosk, 900}},
        {"the lot for sale",
         [=](OrderCommandsMapTest& t) {
             entered(t);
             // Putting kLot up for auction gives the conflict report with reason 2.
             t.SeatCompany(0).SetAuctionBid(300, 0, kLot.x, kLot.y, -1);
         },
         kiosk, {Choose(d0)}, {"ShowLandUseConflict(0,2,0)"}, {}, {}, none},
        {"another company's lot",
         [=](OrderCommandsMapTest& t) {
             entered(t);
             // Reassigns kLot to company 1 after entered(); the click then only beeps.
             t.PrepareLot(kLot, 1);
         },
         kiosk, {Choose(d0)}, {}, {}, {"Beep"}, none},
        {"our director builds", entered, kiosk, {Choose(d0)},
         {Call("AskConstruction", {0, d0, kiosk})},
         {Rec(8, {d0}, {0}, {kLot}, {kiosk})},
         built,
         none},
        {"another company builds", entered, kiosk, {Choose(1, true)},
         {Call("AskConstructionOrder", {0, 1, kiosk, price})},
         {},
         {"MarkCellRect(0,4,0,4,180)", "FlushChangedCells(1)", "EndMapPick(0)",
          "SetMapPickMode(0,1,1)"},
         {1, 0, kLot.x, kLot.y, kiosk, price}},
        {"a company not of the area chosen", entered, kiosk, {Choose(2, true)}, {}, {},
         {"FocusMap"}, none},
        {"a demolition", [=](OrderCommandsMapTest& t) { t.PrepareLot(kLot, 0, 30); }, -1,
         {Choose(d1)}, {Call("AskConstruction", {0, d1, -1})},
         {Rec(8, {d1}, {0}, {kLot}, {-1})},
         built,
         none},
        {"a demolition of bare land", {}, -1, {Choose(d1)}, {}, {}, {"Beep"}, none},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        Reset();
        if (row.prepare) row.prepare(*this);
        // Pick parameter 0 carries the structure type to build; -1 asks for a demolition.
        frame.pickParams[0] = row.structure;
        dialogs.personAnswers.assign(row.persons.begin(), row.persons.end());
        Commands().OnMapConstruction(kLot);
        EXPECT_EQ(Reports(), row.reports);
        EXPECT_EQ(Orders(), row.orders);
        EXPECT_EQ(FrameCalls({"MarkCellRect", "EnableInput", "FlushChangedCells", "EndMapPick",
                              "SetMapPickMode", "Beep", "FocusMap"}),
                  row.frameCalls);
        EXPECT_EQ(SeatCompany(0).GetContractBid(), row.contract);
    }
}

// Company 0 gets a structure-55 building on kLot and one more counted building in area 0, so the
// area list is not empty; the list's answer picks kLot, and the reinforcement then goes through
// the director choice and a confirmation to an order of type 10 with no values.
TEST_F(OrderCommandsMapTest, ABuildingIsReinforcedFromTheMapOrFromTheAreaList) {
    PrepareLot(kLot, 0, 55);
    SeatCompany(0).AddAreaBuildings(0, 1);
    dialogs.propertyAnswers = {{true, kLot}};
    dialogs.personAnswers = {Choose(d0)};
    Commands().DoAreaPortfolio();
    ASSERT_GE(dialogs.calls.size(), 2u);
    // rfind from position 0 tests a prefix; the next check requires kLot's cell in the listed
    // properties.
    EXPECT_EQ(dialogs.calls[0].rfind("ShowProperties(1,", 0), 0u) << dialogs.calls[0];
    EXPECT_NE(dialogs.calls[0].find(",0,4"), std::string::npos);
    EXPECT_EQ(dialogs.calls[1], "SelectPerson(0,16,2,0)");
    EXPECT_EQ(dialogs.personDialogs[0].caption, "Reinforce Building-Select Director");
    EXPECT_EQ(Reports(), (std::vector<std::string>{Call("AskReinforcement", {0, d0})}));
    EXPECT_EQ(Orders(), (std::vector<std::string>{Rec(10, {d0}, {0}, {kLot}, {})}));

    // Another company's building is not ours to reinforce.
    Reset();
    // With kLot owned by company 1, the click returns before any dialog or frame call.
    PrepareLot(kLot, 1, 55);
    Commands().OnMapReinforceBuilding(kLot);
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_TRUE(frame.calls.empty());
}

TEST_F(OrderCommandsMapTest, TheAreaListWithoutBuildingsBeepsAndEndsThePick) {
    Reset();
    // Subtracts the current count, bringing company 0's building count in area 0 to zero.
    SeatCompany(0).AddAreaBuildings(0, -SeatCompany(0).GetAreaBuildings(0));
    // A pick mode set beforehand, which the empty list must end, clearing it to 0, before its
    // beep.
    frame.mapPickMode = 4;
    Commands().DoAreaPortfolio();
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"EndMapPick(0)", "Beep"}));
    EXPECT_EQ(frame.mapPickMode, 0);
    EXPECT_TRUE(dialogs.calls.empty());
}

// Pick mode 7 buys a team with the stadium, mode 9 moves an owned team there, and mode 10 is
// refused with a beep at this arena. With input off, the click answers a request made during the
// month: a network client sends the stadium to the host, while play outside a network or at the
// network host continues the month, and only the host also gives the move order.
TEST_F(OrderCommandsMapTest, AStadiumClickChecksTheStadiumAndPlacesTheTeam) {
    struct SCase {
        const char* name;
        std::function<void(OrderCommandsMapTest&)> prepare;
        int mode, league, team;
        bool inputOn, network;
        std::vector<std::string> reports, orders, frameCalls;
        int modeAfter;
    };
    // The team's price in league 1, carried as the last value of the purchase order after the
    // league and the team.
    const int price = Map().GetLeague(1).GetTeamPrice(0);
    const std::string confirm = "AskHomeField(0)";
    const std::vector<std::string> placed = {"MarkCellRect(3,3,5,4,180)", "EnableInput(0)",
                                             "EnableInput(1)", "EndMapPick(0)", "FocusMap"};
    const std::vector<SCase> cases = {
        {"a stadium of the other kind", {}, 10, 0, 0, true, true, {}, {}, {"Beep"}, 10},
        {"occupied by another company's team",
         [](OrderCommandsMapTest& t) {
             t.Map().SetStructureOwner(0, 5, 4, 2);
             t.GiveTeam(1, 1, 1);
             t.Map().GetLeague(1).GetTeam(1).SetHomeField(0, 5, 4);
         },
         7, 1, 0, true, true,
         {"ShowHomeFieldOccupied(0)"},
         {}, {"MarkCellRect(3,3,5,4,180)", "FlushChangedCells(1)"}, 7},
        {"a team purchase", {}, 7, 1, 0, true, true, {confirm},
         {Rec(6, {}, {0}, {{5, 4}}, {1, 0, price})}, placed, 0},
        {"a home-field change", [](OrderCommandsMapTest& t) { t.GiveTeam(0, 1, 0); }, 9, 1, 0,
         true, true, {confirm}, {Rec(23, {}, {0}, {{5, 4}}, {1})}, placed, 0},
        // The pick answers the host, which moves the team on every machine:
        // no order goes out for it.
        {"a move asked for during the month, network play",
         [](OrderCommandsMapTest& t) { t.GiveTeam(0, 1, 0); }, 9, 1, 0, false, true, {confirm},
         {},
         {"MarkCellRect(3,3,5,4,180)", "EndMapPick(1)", "SendStadiumAnswer(0,5,4)", "FocusMap"},
         0},
        {"a move asked for during the month",
         [](OrderCommandsMapTest& t) { t.GiveTeam(0, 1, 0); }, 9, 1, 0, false, false, {confirm},
         {}, {"MarkCellRect(3,3,5,4,180)", "EndMapPick(1)", "ContinueMonth", "FocusMap"}, 0},
        // The network host's own player: the move goes to every machine as
        // his order, and the month, which nobody else runs, goes on.
        {"a move asked for during the month, at the network host",
         [](OrderCommandsMapTest& t) {
             t.GiveTeam(0, 1, 0);
             t.seat.networkHost = true;
         },
         9, 1, 0, false, true, {confirm}, {Rec(23, {}, {0}, {{5, 4}}, {1})},
         {"MarkCellRect(3,3,5,4,180)", "EndMapPick(1)", "ContinueMonth", "FocusMap"}, 0},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        Reset();
        if (row.prepare) row.prepare(*this);
        seat.networkGame = row.network;
        frame.mapPickMode = row.mode;
        // Pick parameter 0 names the league and parameter 1 the team.
        frame.pickParams = {{0, row.league}, {1, row.team}};
        // Input off stands for a move asked for during the month.
        frame.inputEnabled = row.inputOn ? 1 : 0;
        Commands().OnMapHomeField(arena);
        EXPECT_EQ(Reports(), row.reports);
        EXPECT_EQ(Orders(), row.orders);
        EXPECT_EQ(FrameCalls({"MarkCellRect", "EnableInput", "FlushChangedCells", "EndMapPick",
                              "Beep", "FocusMap", "SendStadiumAnswer", "ContinueMonth"}),
                  row.frameCalls);
        // The mode drops to 0 when the pick ends and stays as it was after a beep or an occupied
        // stadium.
        EXPECT_EQ(frame.mapPickMode, row.modeAfter);
    }
}

// Teams are counted at the cell of their home field: a click on another
// cell of the arena is taken for its anchor, for the test of room and for
// the order, so that a second team cannot be based there under another
// cell.
TEST_F(OrderCommandsMapTest, AClickOnAnyCellOfAStadiumStandsForItsAnchor) {
    const int price = Map().GetLeague(1).GetTeamPrice(0);
    // Runs once with the arena free and once with company 1's team based at its anchor.
    for (bool occupied : {false, true}) {
        SCOPED_TRACE(occupied ? "occupied" : "free");
        Reset();
        if (occupied) {
            // Company 1 owns the arena and bases its team there.
            Map().SetStructureOwner(0, arena.x, arena.y, 2);
            GiveTeam(1, 1, 1);
            Map().GetLeague(1).GetTeam(1).SetHomeField(0, arena.x, arena.y);
        }
        seat.networkGame = true;
        frame.mapPickMode = 7;
        frame.pickParams = {{0, 1}, {1, 0}};
        frame.inputEnabled = 1;
        // The arena's top-left cell.
        Commands().OnMapHomeField(CCellPoint(3, 3));
        if (occupied) {
            EXPECT_EQ(Reports(), std::vector<std::string>{"ShowHomeFieldOccupied(0)"});
            EXPECT_TRUE(Orders().empty());
        } else {
            // The order names the anchor (5, 4), not the clicked corner (3, 3).
            EXPECT_EQ(Orders(), std::vector<std::string>{Rec(6, {}, {0}, {arena}, {1, 0, price})});
        }
    }
}

// Outside network play, mode 9 moves the team at once: its home area becomes 0 and its home cell
// the arena's anchor.
TEST_F(OrderCommandsMapTest, AHomeFieldMoveOutsideNetworkPlayMovesTheTeam) {
    GiveTeam(0, 1, 0);
    seat.networkGame = false;
    frame.mapPickMode = 9;
    frame.pickParams = {{0, 1}, {1, 0}};
    Commands().OnMapHomeField(arena);
    const CProTeam& team = Map().GetLeague(1).GetTeam(0);
    EXPECT_EQ(team.GetHomeArea(), 0);
    EXPECT_EQ(CCellPoint(team.GetHomeX(), team.GetHomeY()), arena);
}

// Asking company 0 about league 2 finds its team 1, opens a map pick in mode 10 with the league
// and team as pick parameters, and reports the choice to the company's player at this seat; the
// call returns 2.
TEST_F(OrderCommandsMapTest, APlayerAskedForANewHomeFieldPicksItOnTheMap) {
    GiveTeam(0, 2, 1);
    // The company's player sits at this machine.
    seat.localCompanies = {0};
    EXPECT_EQ(seatDoc.AskNewHomeField(0, 2), 2);
    EXPECT_EQ(frame.mapPickMode, 10);
    EXPECT_EQ(frame.pickOn, 1);
    EXPECT_EQ(frame.GetPickParam(0), 2);
    EXPECT_EQ(frame.GetPickParam(1), 1);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"ShowStadiumChoice(0,2,1)"}));
}

}  // namespace

}  // namespace order_commands_map_test
