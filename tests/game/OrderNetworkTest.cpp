/*
 * Tests how a seat of a network game routes orders. OrderSeatTest loads the fixture game saved in
 * SetUp into a CNetworkSeatDoc whose fake doc service is flagged as a network game, with a fake
 * net service scoped in. Issuing an order records a route, "Store" or "Send(company)", and the
 * order record in the fake. The tests check that a client sends every order type, which orders a
 * host keeps, that single-machine and replayed orders record nothing, and that a team purchase is
 * paid at issue and transferred when its record returns. They also cover refunds of refused
 * purchases, home-field moves, flushing changed cells before an area is selected, and refusing to
 * send a record whose fields do not fit.
 */
#include <gtest/gtest.h>

#include <array>

#include "OrderFixture.h"
#include "OrderRows.h"
#include "model/League.h"
#include "model/PersonData.h"
#include "platform/core/TextFormat.h"

namespace {

// The order fixture game at a seat of a network game.
class OrderSeatTest : public OrderTest {
protected:
    // Saves the base fixture game once, so every case can reload the seat from the same bytes.
    void SetUp() override {
        OrderTest::SetUp();
        start = doc.SaveBytes();
        ASSERT_EQ(seatDoc.LoadBytes(start), -1);
        // Set after the load, so the loaded game does not decide whether the seat is networked.
        seat.networkGame = true;
    }
    // Order service of the seat document, through which the tests issue and apply orders.
    COrderService& SeatOrders() { return seatDoc.GetOrders(); }
    CEnterprise& SeatCompany(int c) { return *seatDoc.GetEnterprise(c); }
    // Renders every recorded order as text for comparison with OrderText of the expected record.
    std::vector<std::string> OrderTexts() {
        std::vector<std::string> texts;
        for (const CCmdSet& order : seat.orders) texts.push_back(OrderText(order));
        return texts;
    }

    std::vector<uint8_t> start;
    // Declared before seatDoc, because members are built in declaration order and seatDoc is built
    // with a reference to seat.
    CFakeDocService seat;
    CNetworkSeatDoc seatDoc{seat};
    // Installs seatDoc as the IDocService for as long as the fixture lives.
    CScopedService<IDocService> scopedSeat = ScopedDoc(&seatDoc);
    CFakeNetService net;
    CScopedService<INetService> scopedNet = ScopedNet(&net);
};

// Each order row issued with send set to 1 at a client is routed as one Send to the row's company,
// and the recorded order equals the row's record.
TEST_F(OrderSeatTest, AClientSendsEveryOrderAsTheRecordOfItsType) {
    for (const SOrderRow& row : AllOrderRows()) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(seatDoc.LoadBytes(start), -1);
        seat.orders.clear();
        seat.orderRoutes.clear();
        if (row.prepare) row.prepare(seatDoc, game);
        row.issue(seatDoc, game, 1);
        EXPECT_EQ(seat.orderRoutes,
                  (std::vector<std::string>{"Send(" + std::to_string(row.company) + ")"}));
        EXPECT_EQ(OrderTexts(), (std::vector<std::string>{OrderText(row.record(seatDoc, game))}));
    }
}

TEST_F(OrderSeatTest, TheHostKeepsItsOwnOrdersAndSendsThoseOfOtherMachines) {
    seat.networkHost = true;
    seat.localCompanies = {0};
    // Sales of stock, constructions, repayments and home-field moves are
    // kept only for a company played here (a repayment only when it is this
    // player's own); every other order stays in the host's queue.
    struct SCase {
        const char* name;
        std::function<void()> issue;
        std::string route;
    };
    // Directors of company 0, the one played here, and of company 1.
    const int own = game.Director(0), other = game.Director(1);
    const int kiosk = KioskType(seatDoc);
    const CCellPoint bare(2, 2), ballpark(5, 4);
    const std::vector<SCase> cases = {
        {"stock sale, here", [&] { SeatOrders().IssueSellStock(0, 1, 0, 1); }, "Store"},
        {"stock sale, elsewhere", [&] { SeatOrders().IssueSellStock(1, 0, 1, 1); }, "Send(1)"},
        {"construction, here", [&] { SeatOrders().IssueConstruction(own, 0, bare, kiosk, 1); },
         "Store"},
        {"construction, elsewhere",
         [&] { SeatOrders().IssueConstruction(other, 0, bare, kiosk, 1); }, "Send(1)"},
        {"repayment of this player", [&] { SeatOrders().IssueRepayLoan(0, 10, 1, 1); }, "Store"},
        {"repayment not of this player", [&] { SeatOrders().IssueRepayLoan(0, 10, 1, 0); },
         "Send(0)"},
        {"repayment, elsewhere", [&] { SeatOrders().IssueRepayLoan(1, 10, 1, 1); }, "Send(1)"},
        {"home field, here", [&] { SeatOrders().IssueChangeHomeField(0, 0, 1, ballpark, 1); },
         "Store"},
        {"home field, elsewhere", [&] { SeatOrders().IssueChangeHomeField(1, 0, 1, ballpark, 1); },
         "Send(1)"},
        {"lay-off, elsewhere", [&] { SeatOrders().IssueLayoff(1, 0, 5, 1); }, "Store"},
        {"loan, elsewhere", [&] { SeatOrders().IssueLoan(other, 1); }, "Store"},
        {"team purchase given here",
         [&] { SeatOrders().IssueAcquireProTeam(1, 2, 1, 1, ballpark, -1, 1); }, "Store"},
        {"team purchase replayed",
         [&] { SeatOrders().IssueAcquireProTeam(2, 2, 0, 1, ballpark, -1, 0); }, "Send(2)"},
    };
    // Each case reloads the start game and clears only the routes, so it checks the single route
    // its order takes.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(seatDoc.LoadBytes(start), -1);
        seat.orderRoutes.clear();
        c.issue();
        EXPECT_EQ(seat.orderRoutes, std::vector<std::string>{c.route});
    }
}

// Orders issued with send 1 outside network play, or with send 0 in a network game, record
// nothing.
TEST_F(OrderSeatTest, OutsideNetworkPlayAndWhenReplayedNothingIsRecorded) {
    struct SCase {
        const char* name;
        bool network;
        int send;
    };
    for (const SCase& c : {SCase{"single machine", false, 1}, SCase{"replayed", true, 0}}) {
        SCOPED_TRACE(c.name);
        // Set per case, replacing the flag that SetUp set.
        seat.networkGame = c.network;
        for (const SOrderRow& row : AllOrderRows()) {
            // A team purchase goes out even when replayed (see below).
            if (row.type == 6 && c.network) continue;
            SCOPED_TRACE(row.name);
            ASSERT_EQ(seatDoc.LoadBytes(start), -1);
            row.issue(seatDoc, game, c.send);
            EXPECT_TRUE(seat.orders.empty());
        }
    }
}

// The team purchase is paid and announced when issued, but the team changes hands only once its
// record returns through OnCmdSetRecord, which does not charge the price again.
TEST_F(OrderSeatTest, ATeamPurchaseIsPaidFirstAndTransferredWhenItsRecordReturns) {
    const int price = seatDoc.GetMap().GetLeague(2).GetTeamPrice(1);
    const std::string name = SeatCompany(1).GetName();
    seat.localCompanies = {1};
    const CProTeam& team = seatDoc.GetMap().GetLeague(2).GetTeam(1);

    // Company 1 buys team 1 of league 2 with home cell (5,4) in area 1, with send set to 1.
    SeatOrders().IssueAcquireProTeam(1, 2, 1, 1, CCellPoint(5, 4), -1, 1);
    // The league is spoken for until the next turn: its dialog refuses a
    // second purchase there.
    EXPECT_TRUE(SeatCompany(1).HasLeagueProposal(2));
    EXPECT_FALSE(SeatCompany(1).HasLeagueProposal(0));
    EXPECT_FALSE(SeatCompany(1).HasLeagueProposal(1));
    // The price is taken from the funds at issue and booked as this month's loss.
    EXPECT_EQ(SeatCompany(1).GetFunds(), SOrderGame::kFunds - price);
    EXPECT_EQ(SeatCompany(1).GetMonthlyProfit(seatDoc.GetMonth()), -price);
    EXPECT_EQ(SeatCompany(1).GetLeagueTeam(2), -1);
    EXPECT_EQ(team.GetOwnerIndex(), -1);
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{
                  "[heading 1]", "  " + name + " will acquire the Ridge Owls Football team."}));
    ASSERT_EQ(seat.orders.size(), 1u);
    // Clears the heading flag, so the acquisition message writes its heading again, as the
    // infoLines expectation shows.
    SeatCompany(1).SetReportHeadingWritten(0);

    // Applying the recorded order transfers the team and moves its home to area 1, cell (5,4).
    EXPECT_TRUE(SeatOrders().OnCmdSetRecord(1, seat.orders[0]));
    EXPECT_EQ(SeatCompany(1).GetFunds(), SOrderGame::kFunds - price);
    EXPECT_EQ(SeatCompany(1).GetLeagueTeam(2), 1);
    EXPECT_EQ(team.GetOwnerIndex(), 1);
    EXPECT_EQ((std::array{team.GetHomeArea(), team.GetHomeX(), team.GetHomeY()}),
              (std::array{1, 5, 4}));
    EXPECT_EQ(report.calls, std::vector<std::string>{"ShowTeamPurchased(1,2,1)"});
    EXPECT_EQ(frame.infoLines,
              (std::vector<std::string>{"[heading 1]",
                                        "  " + name + " acquired the Ridge Owls Football team."}));
}

// Refusing a purchase by a company played here refunds the price locally and sends nothing;
// refusing one whose player sits at another machine sends that player a record carrying the price
// in eight digits and leaves local funds alone.
TEST_F(OrderSeatTest, ARefusedPurchaseIsPaidBackAtTheBuyersMachine) {
    const int price = seatDoc.GetMap().GetLeague(2).GetTeamPrice(1);
    seat.localCompanies = {1};
    SeatOrders().IssueAcquireProTeam(1, 2, 1, 1, CCellPoint(5, 4), -1, 1);
    // Refuses company 1's purchase of team 1 in league 2, giving back the price.
    SeatOrders().RefuseProTeamPurchase(1, 2, 1, 2, price);
    EXPECT_EQ(report.calls, std::vector<std::string>{"ShowTeamPurchaseRefused(1,2,1,2)"});
    EXPECT_EQ(SeatCompany(1).GetFunds(), SOrderGame::kFunds);
    EXPECT_EQ(SeatCompany(1).GetMonthlyProfit(seatDoc.GetMonth()), 0);
    EXPECT_TRUE(net.sent.empty());

    // The human company's player sits at another machine: he is told there.
    SeatCompany(0).SetNetworkPlayerId(3);
    const int funds = SeatCompany(0).GetFunds();
    SeatOrders().RefuseProTeamPurchase(0, 2, 1, 1, price);
    ASSERT_EQ(net.sent.size(), 1u);
    EXPECT_EQ(net.sent[0].player, 3);
    EXPECT_EQ(net.sent[0].record, FormatText("_MERCAVO40000002000200010100%08d", price));
    EXPECT_EQ(SeatCompany(0).GetFunds(), funds);
}

// Issuing the move only announces it; the team's home area changes only when the recorded order is
// applied.
TEST_F(OrderSeatTest, AHomeFieldMoveIsOnlyAnnouncedByItsIssuer) {
    seat.localCompanies = {0};
    SeatOrders().IssueChangeHomeField(0, 0, 1, CCellPoint(5, 4), 1);
    const CProTeam& team = seatDoc.GetMap().GetLeague(0).GetTeam(0);
    EXPECT_EQ(team.GetHomeArea(), 0);
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{
                  "[heading 0]",
                  "  The Harbor Gulls Football team is planning to change their home field."}));
    EXPECT_TRUE(SeatOrders().OnCmdSetRecord(0, seat.orders.at(0)));
    EXPECT_EQ(team.GetHomeArea(), 1);
}

// A client flushes the highlighting of changed cells before asking the frame to select an area,
// while a host asks directly; the result follows the frame's answer.
TEST_F(OrderSeatTest, AClientEndsTheHighlightingOfChangedCellsBeforeSelectingAnArea) {
    struct SCase {
        const char* name;
        bool host, selected;
        std::vector<std::string> calls;
        int result;
    };
    const std::vector<SCase> cases = {
        {"client", false, true, {"FlushChangedCells(1)", "SelectAreaButton(1)"}, 1},
        {"host", true, true, {"SelectAreaButton(1)"}, 1},
        {"view cannot select", true, false, {"SelectAreaButton(1)"}, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        seat.networkHost = c.host;
        frame.selectAreaAnswer = c.selected;
        frame.calls.clear();
        EXPECT_EQ(seatDoc.SelectArea(1), c.result);
        EXPECT_EQ(frame.calls, c.calls);
    }
}

// A land purchase at x -1000 is too wide for its field, so it is not sent and a send error names
// its type (2); the lay-off issued next is still sent.
TEST_F(OrderSeatTest, AnOrderWhoseFieldsDoNotFitItsRecordIsNotSent) {
    // A field wider than its place would shift every later field.
    SeatOrders().IssueAcquireLand(game.Director(0), 0, 700, CCellPoint(-1000, -1), 1);
    SeatOrders().IssueLayoff(0, 0, 5, 1);
    EXPECT_EQ(seat.orderRoutes, std::vector<std::string>{"Send(0)"});
    EXPECT_EQ(net.sendErrors,
              std::vector<std::string>{"400 00/100: an order of type 2 does not fit its record"});
}

}  // namespace
