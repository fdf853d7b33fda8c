// The player's commands act for the company played at this seat, wherever
// the turn position stands: in a network game the joint input phase opens
// at any company of the turn order, and a client's own company is the one
// of its player entry. Every dialog names that company and offers its
// directors, every confirmation is its, and every order goes out for it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "CommandFixture.h"
#include "model/League.h"

namespace order_commands_seat_test {

namespace {

// The company this seat plays: neither the turn position's in these tests
// nor company 0, which the fixture's seat plays otherwise.
constexpr int kSeat = 1;

using C = COrderCommands&;
using F = CommandTest&;

struct SSeatRow {
    const char* name;
    // Prepares the game and scripts the answers; d is the seat company's
    // first director.
    std::function<void(CommandTest&, int d)> prepare;
    std::function<void(COrderCommands&)> run;
};

// The lot of the map clicks: (0, 4) of Harbor, a single cell.
const CCellPoint kLot(0, 4);

// The seat's company owns the second team of league 0 (company 0 the
// first).
void GiveTeam(CommandTest& t) {
    t.SeatCompany(kSeat).SetLeagueTeam(0, 1);
    t.Map().GetLeague(0).GetTeam(1).SetOwner(kSeat);
}

// The first number of a recorded call "Name(a,b,...)"; -1 for none.
int FirstArgument(const std::string& call) {
    const size_t open = call.find('(');
    if (open == std::string::npos || open + 1 >= call.size() || call[open + 1] == ')') return -1;
    return std::atoi(call.c_str() + open + 1);
}

class OrderCommandsSeatTest : public CommandTest {
protected:
    std::set<int> Staff(int company) {
        std::set<int> staff;
        const CEnterprise& c = SeatCompany(company);
        for (int i = 0; i < c.GetDirectorCount(); ++i) staff.insert(c.GetDirectorIndex(i));
        return staff;
    }

    // Runs every row at this seat with the turn position at `turnCompany`.
    void RunRows(const std::vector<SSeatRow>& rows, bool host, int turnCompany) {
        for (const SSeatRow& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (host ? " at the host" : " at a client") +
                         ", turn at company " + std::to_string(turnCompany));
            ASSERT_EQ(seatDoc.LoadBytes(start), -1);
            SeatPlays(seatDoc, kSeat);
            PutTurnAt(turnCompany);
            seat.networkHost = host;
            seat.localCompanies = {kSeat};
            // A construction click builds a kiosk.
            frame.pickParams[0] = TypeOfCode(30);
            dialogs = CScriptedDialogService();
            report.calls.clear();
            report.orderReports.clear();
            seat.orders.clear();
            seat.orderRoutes.clear();
            // Funds of its own, so that a dialog given them names the company.
            SeatCompany(kSeat).SetFunds(4321);
            const std::set<int> staff = Staff(kSeat);
            const std::string debtDialog = "InputDebt(4321," +
                                           std::to_string(SeatCompany(kSeat).GetDebt()) + ")";
            row.prepare(*this, *staff.begin());
            row.run(Commands());
            ExpectForTheSeat(staff, debtDialog);
        }
    }

    void PutTurnAt(int company) {
        for (int p = 0; p < seatDoc.GetTurnOrderSize(); ++p) {
            if (seatDoc.GetTurnEnterprise(p) != company) continue;
            seatDoc.SetTurnOrderEntry(p, seatDoc.GetTurnEnterprise(0));
            seatDoc.SetTurnOrderEntry(0, company);
        }
        seatDoc.ResetTurnPosition();
        ASSERT_EQ(seatDoc.GetTurnEnterprise(-1), company);
    }

    void ExpectForTheSeat(const std::set<int>& staff, const std::string& debtDialog) {
        // The dialogs: for the seat's company, with its directors.
        for (const SPersonDialog& dialog : dialogs.personDialogs) {
            EXPECT_EQ(dialog.company, kSeat);
            for (const SPersonDialog::SEntry& entry : dialog.entries) {
                if (entry.outside) continue;
                // The head-hunting list offers the other companies' directors.
                const bool hunting = entry.displayFlag == 1;
                EXPECT_EQ(staff.count(entry.id) == 1, !hunting) << entry.id;
            }
        }
        for (const std::string& call : dialogs.calls) {
            if (call.rfind("InputDebt", 0) == 0) {
                EXPECT_EQ(call, debtDialog);
            } else if (call.rfind("InputLayoff", 0) == 0 || call.rfind("InputSaleStocks", 0) == 0) {
                EXPECT_EQ(FirstArgument(call), kSeat) << call;
            }
        }
        // The confirmations and reports: the seat's company speaks.
        for (const std::string& call : report.calls) EXPECT_EQ(FirstArgument(call), kSeat) << call;
        // The orders: one at least, each for the seat's company, kept by the
        // host or sent by a client for it.
        ASSERT_FALSE(seat.orders.empty());
        for (size_t i = 0; i < seat.orders.size(); ++i) {
            const CCmdSet& order = seat.orders[i];
            const std::string& route = seat.orderRoutes[i];
            EXPECT_EQ(route, seat.networkHost ? "Store" : "Send(" + std::to_string(kSeat) + ")");
            if (order.GetKindCount() > 0) {
                const int director = order.GetKind(0);
                EXPECT_EQ(SeatPerson(director).GetEmployer(), kSeat) << OrderText(order);
            }
        }
    }
};

std::vector<SSeatRow> CommandRows(int target) {
    return {
        {"acquire land",
         [](F t, int d) {
             t.dialogs.personAnswers = {Choose(d)};
             t.dialogs.answers = {Answer(700)};
         },
         [](C m) { m.DoAcquireLand(); }},
        {"recruit employees", [](F t, int d) { t.dialogs.personAnswers = {Choose(d)}; },
         [](C m) { m.DoRecruitEmployees(); }},
        {"recruit upper management", [](F t, int d) { t.dialogs.personAnswers = {Choose(d)}; },
         [](C m) { m.DoRecruitManagement(); }},
        {"headhunting",
         [target](F t, int d) { t.dialogs.personAnswers = {Choose(target), Choose(d)}; },
         [](C m) { m.DoHeadhunting(); }},
        {"loan", [](F t, int d) { t.dialogs.personAnswers = {Choose(d)}; },
         [](C m) { m.DoLoan(); }},
        {"repay loan", [](F t, int) { t.dialogs.answers = {Answer(300)}; },
         [](C m) { m.DoRepayLoan(); }},
        {"advertising",
         [](F t, int d) {
             t.dialogs.answers = {Answer(0, 200)};
             t.dialogs.personAnswers = {Choose(d)};
         },
         [](C m) { m.DoAdvertising(); }},
        {"purchase stock",
         [](F t, int d) { t.dialogs.personAnswers = {Choose(2, true), Choose(d)}; },
         [](C m) { m.DoPurchaseStock(); }},
        // The fixture's company 1 holds shares of company 0.
        {"sell stock", [](F t, int) { t.dialogs.answers = {Answer(0, 1)}; },
         [](C m) { m.DoSellStock(); }},
        {"investment",
         [](F t, int d) {
             t.dialogs.answers = {Answer(0, 300)};
             t.dialogs.personAnswers = {Choose(d)};
         },
         [](C m) { m.DoInvestment(); }},
        {"layoff", [](F t, int) { t.dialogs.answers = {Answer(0, 20)}; },
         [](C m) { m.DoLayoff(); }},
        {"abandon project", [](F t, int d) { t.GiveTask(d, 3); },
         [](C m) { m.DoAbandonProject(); }},
        {"designated purchase",
         [](F t, int d) {
             t.PrepareLot(kLot, -1);
             t.dialogs.personAnswers = {Choose(d)};
         },
         [](C m) { m.OnMapDesignatedPurchase(kLot); }},
        {"sale of a lot at auction",
         [](F t, int) {
             t.PrepareLot(kLot, kSeat);
             t.dialogs.saleAnswers = {{true, 1, 0, 650}};
         },
         [](C m) { m.OnMapSellRealEstate(kLot); }},
        {"construction",
         [](F t, int d) {
             t.PrepareLot(kLot, kSeat);
             t.SeatCompany(kSeat).SetAreaLevel(0, 3);
             t.dialogs.personAnswers = {Choose(d)};
         },
         [](C m) { m.OnMapConstruction(kLot); }},
        {"reinforcement",
         [](F t, int d) {
             t.PrepareLot(kLot, kSeat, 55);
             t.dialogs.personAnswers = {Choose(d)};
         },
         [](C m) { m.OnMapReinforceBuilding(kLot); }},
        {"sale of a team", [](F t, int) { GiveTeam(t); t.dialogs.answers = {Answer(0)}; },
         [](C m) { m.DoSellProTeam(); }},
        {"financial support",
         [](F t, int d) {
             GiveTeam(t);
             t.dialogs.answers = {Answer(0, 1)};
             t.dialogs.personAnswers = {Choose(d)};
         },
         [](C m) { m.DoFinancialSupport(); }},
    };
}

TEST_F(OrderCommandsSeatTest, EachCommandActsForTheSeatsCompanyAtAnyTurnPosition) {
    const std::vector<SSeatRow> rows = CommandRows(game.Director(2, 0));
    for (bool host : {false, true})
        for (int turnCompany : {0, 2}) RunRows(rows, host, turnCompany);
}

// An observer plays no company: whoever's turn it is, no command asks
// anything, confirms anything or gives an order, even with the answers
// that would carry it through for the company in turn.
TEST_F(OrderCommandsSeatTest, OnAnObserversSeatNoCommandActs) {
    const std::vector<SSeatRow> rows = CommandRows(game.Director(1, 0));
    for (bool host : {false, true}) {
        for (int turnCompany : {0, 2}) {
            for (const SSeatRow& row : rows) {
                SCOPED_TRACE(std::string(row.name) + (host ? " at an observing host" : " at an observer") +
                             ", turn at company " + std::to_string(turnCompany));
                ASSERT_EQ(seatDoc.LoadBytes(start), -1);
                SeatPlays(seatDoc, -1);
                seatDoc.GetFrameState().SetNetworkRoles(1, host ? 1 : 0, 1);
                PutTurnAt(turnCompany);
                seat.networkHost = host;
                seat.localCompanies = {};
                frame.pickParams[0] = TypeOfCode(30);
                dialogs = CScriptedDialogService();
                report.calls.clear();
                seat.orders.clear();
                row.prepare(*this, game.Director(turnCompany, 0));
                row.run(Commands());
                EXPECT_TRUE(dialogs.calls.empty()) << dialogs.calls.front();
                EXPECT_TRUE(dialogs.personDialogs.empty());
                EXPECT_TRUE(report.calls.empty()) << report.calls.front();
                EXPECT_TRUE(seat.orders.empty()) << OrderText(seat.orders.front());
            }
        }
    }
}

// The advice shown is the seat's company's, whoever's turn it is.
TEST_F(OrderCommandsSeatTest, TheAdviceIsTheSeatsCompanys) {
    ASSERT_EQ(seatDoc.LoadBytes(start), -1);
    SeatPlays(seatDoc, kSeat);
    report.calls.clear();
    Commands().DoAdvice();
    EXPECT_EQ(report.calls, std::vector<std::string>{"ShowAdvice(1)"});
}

}  // namespace

}  // namespace order_commands_seat_test
