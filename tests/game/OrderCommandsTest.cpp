/*
 * Tests the menu commands of COrderCommands against scripted dialog, report and frame fakes. Each
 * case reloads the saved start game into the seat document, resets the fakes, queues canned person
 * choices, dialog answers and confirmations, runs one command, and compares the dialog calls,
 * report texts and issued orders that the fakes recorded. RunRows drives the table of rows that
 * covers most commands. Separate tests cover stock sales, the director selection dialog, stock
 * availability, the score screen, the stadium pick, and the advice and portfolio screens. Expected
 * orders are built with Rec, which renders an order record as text, so orders are compared as
 * strings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "CommandFixture.h"
#include "model/League.h"

namespace {

// One command with its scripted answers, and what it asks, shows and
// orders.
struct SCommandRow {
    // Label passed to SCOPED_TRACE, so a failing expectation names its row.
    const char* name;
    // Optional setup run after the reset and before any answer is queued; an empty function leaves
    // the loaded start game as it is.
    std::function<void(CommandTest&)> prepare;
    // Runs the single command under test on the commands object returned by Commands().
    std::function<void(COrderCommands&)> run;
    // Person choices handed out in order, one per person dialog; rows named as cancelled leave the
    // list short or empty, so the dialog gets no answer.
    std::vector<SPersonAnswer> persons;
    // Answers for the other input dialogs, such as an amount or an area and an amount, consumed in
    // order.
    std::vector<SDialogAnswer> answers;
    // Answers to confirmation prompts; a false declines the order (see "recruit employees, not
    // confirmed").
    std::vector<bool> confirms;
    // Dialog calls expected in order, as the fake records them, for example
    // "SelectPerson(0,2,0,0)".
    std::vector<std::string> dialogCalls;
    // Report texts expected from Reports(), such as confirmation prompts and Ask... calls.
    std::vector<std::string> reports;
    // Issued orders expected as texts built with Rec; an empty list means the command must issue
    // nothing.
    std::vector<std::string> orders;
};

class OrderCommandsTest : public CommandTest {
protected:
    // Each row starts from the same saved start bytes, so no row sees another row's orders or
    // setup; a failed load returns from RunRows and skips the remaining rows.
    void RunRows(const std::vector<SCommandRow>& rows) {
        for (const SCommandRow& row : rows) {
            SCOPED_TRACE(row.name);
            ASSERT_EQ(seatDoc.LoadBytes(start), -1);
            // The reset comes after the load and before prepare, so the fakes start empty but keep
            // whatever prepare does.
            Reset();
            if (row.prepare) row.prepare(*this);
            // The answers are copied into the fakes, which leaves the row table const.
            dialogs.personAnswers.assign(row.persons.begin(), row.persons.end());
            dialogs.answers.assign(row.answers.begin(), row.answers.end());
            report.confirmAnswers.assign(row.confirms.begin(), row.confirms.end());
            // The command runs only after every answer is queued, because the fakes answer from
            // these queues as the dialogs open.
            row.run(Commands());
            EXPECT_EQ(dialogs.calls, row.dialogCalls);
            EXPECT_EQ(Reports(), row.reports);
            EXPECT_EQ(Orders(), row.orders);
        }
    }
    // Replaces the dialog and frame fakes wholesale and clears the report and seat fakes field by
    // field. Setting shownArea to 0 makes area 0 the shown area, which is the area the advertising
    // and portfolio expectations name.
    void Reset() {
        dialogs = CScriptedDialogService();
        report.calls.clear();
        report.orderReports.clear();
        report.confirmAnswers.clear();
        seat.orders.clear();
        seat.orderRoutes.clear();
        frame = CFakeFrameService();
        frame.shownArea = 0;
    }
    // Renders the expected order of one type from its five lists. In the rows here the first list
    // holds director ids; for example, Rec(14, {d0, target}, ...) is headhunting by d0 of target.
    std::string Rec(int type, std::vector<int> kinds, std::vector<int> params,
                    std::vector<CCellPoint> points, std::vector<int> values) {
        return OrderText(OrderRecord(type, kinds, params, points, values));
    }
};

using C = COrderCommands&;
using F = CommandTest&;

// Table test. Some rows check that a company with one director is assigned without a person
// dialog; that choosing one's own director as the headhunting target ends the command after the
// first dialog; that advertising without funds opens no dialog; and that an unknown investment
// kind or an unowned team issues nothing.
TEST_F(OrderCommandsTest, EachMenuCommandAsksConfirmsAndIssuesItsOrder) {
    // First director of company 1, a director outside company 0, used as the headhunting target.
    const int target = game.Director(1, 0);
    // Prefixes "(0,d0)" and "(0,d1)" that open the confirmation texts for each director.
    const std::string c = "(0," + std::to_string(d0) + ")", c1 = "(0," + std::to_string(d1) + ")";
    // Cell (-1,-1) that the land-acquisition order carries when no cell is given.
    const CCellPoint none(-1, -1);
    // League figure (0, 0) from the map, expected as the last value of the AskTeamInvestment
    // report.
    const int supportCost = Map().GetLeagueFigure(0, 0);
    const std::vector<SCommandRow> rows = {
        {"acquire land", {}, [](C m) { m.DoAcquireLand(); }, {Choose(d1)}, {Answer(700)}, {},
         {"SelectPerson(0,2,0,0)", "ConfirmBuyMap(" + std::to_string(d1) + ")"}, {},
         {Rec(2, {d1}, {0}, {none}, {700})}},
        {"acquire land, director cancelled", {}, [](C m) { m.DoAcquireLand(); }, {}, {}, {},
         {"SelectPerson(0,2,0,0)"}, {}, {}},
        {"acquire land, amount cancelled", {}, [](C m) { m.DoAcquireLand(); }, {Choose(d0)}, {},
         {}, {"SelectPerson(0,2,0,0)", "ConfirmBuyMap(" + std::to_string(d0) + ")"}, {}, {}},
        {"recruit employees", {}, [](C m) { m.DoRecruitEmployees(); }, {Choose(d0)}, {}, {},
         {"SelectPerson(0,9,0,0)"}, {"Confirm" + c + " I will recruit new employees."},
         {Rec(12, {d0}, {}, {}, {})}},
        {"recruit employees, not confirmed", {}, [](C m) { m.DoRecruitEmployees(); },
         {Choose(d0)}, {}, {false}, {"SelectPerson(0,9,0,0)"},
         {"Confirm" + c + " I will recruit new employees."}, {}},
        {"recruit employees, one director: no choice",
         [](F t) { t.SeatCompany(0).RemoveDirector(t.d1); }, [](C m) { m.DoRecruitEmployees(); },
         {}, {}, {}, {}, {"Confirm" + c + " I will recruit new employees."},
         {Rec(12, {d0}, {}, {}, {})}},
        {"recruit management", {}, [](C m) { m.DoRecruitManagement(); }, {Choose(d1)}, {}, {},
         {"SelectPerson(0,2,0,0)"}, {"Confirm" + c1 + " I will recruit upper management."},
         {Rec(13, {d1}, {}, {}, {})}},
        {"loan", {}, [](C m) { m.DoLoan(); }, {Choose(d0)}, {}, {}, {"SelectPerson(0,4,0,0)"},
         {"Confirm" + c + " I will apply for a loan."}, {Rec(19, {d0}, {}, {}, {})}},
        {"headhunting", {}, [](C m) { m.DoHeadhunting(); }, {Choose(target), Choose(d0)}, {},
         {}, {"SelectPerson(0,0,0,0)", "SelectPerson(0,4,0,0)"},
         {Call("AskHeadhunt", {0, d0, target})},
         {Rec(14, {d0, target}, {}, {}, {})}},
        {"headhunting, own director chosen as target", {}, [](C m) { m.DoHeadhunting(); },
         {Choose(d1)}, {}, {}, {"SelectPerson(0,0,0,0)"}, {}, {}},
        {"headhunting, the only company",
         [](F t) {
             // Removing companies 2 and then 1 leaves company 0 alone, so headhunting has no other
             // company to hunt in and its row expects no dialog at all.
             t.seatDoc.RemoveEnterprise(2);
             t.seatDoc.RemoveEnterprise(1);
         },
         [](C m) { m.DoHeadhunting(); }, {Choose(target), Choose(d0)}, {}, {}, {}, {}, {}},
        {"repay loan", {}, [](C m) { m.DoRepayLoan(); }, {}, {Answer(300)}, {},
         {"InputDebt(5000,1000)"}, {}, {Rec(20, {}, {}, {}, {300})}},
        {"repay loan, cancelled", {}, [](C m) { m.DoRepayLoan(); }, {}, {}, {},
         {"InputDebt(5000,1000)"}, {}, {}},
        {"advertising in the area", {}, [](C m) { m.DoAdvertising(); }, {Choose(d1)},
         {Answer(0, 200)}, {}, {"InputPublicityCampaign(5000)", "SelectPerson(0,8,0,0)"},
         {"AskAdvertising" + c1.substr(0, c1.size() - 1) + ",Harbor,200)"},
         {Rec(17, {d1}, {0}, {}, {200})}},
        {"advertising in all cities", {}, [](C m) { m.DoAdvertising(); }, {Choose(d0)},
         {Answer(1, 250)}, {}, {"InputPublicityCampaign(5000)", "SelectPerson(0,8,0,0)"},
         {"AskAdvertising" + c.substr(0, c.size() - 1) + ",all cities,250)"},
         {Rec(17, {d0}, {-1}, {}, {250})}},
        {"advertising without funds", [](F t) { t.SeatCompany(0).SetFunds(0); },
         [](C m) { m.DoAdvertising(); }, {Choose(d0)}, {Answer(1, 250)}, {}, {}, {}, {}},
        {"advertising without a free director",
         [](F t) {
             // With both directors busy, advertising stops before even the campaign dialog opens,
             // so the free-director check comes first.
             t.GiveTask(t.d0, 3);
             t.GiveTask(t.d1, 3);
         },
         [](C m) { m.DoAdvertising(); }, {Choose(d0)}, {Answer(1, 250)}, {}, {}, {}, {}},
        {"purchase stock", {}, [](C m) { m.DoPurchaseStock(); }, {Choose(1, true), Choose(d0)},
         {}, {}, {"SelectPerson(0,0,1,1)", "SelectPerson(0,6,0,0)"},
         {Call("AskPurchaseStock", {0, d0, 1})},
         {Rec(4, {d0}, {}, {}, {1})}},
        {"purchase stock, company cancelled", {}, [](C m) { m.DoPurchaseStock(); }, {}, {}, {},
         {"SelectPerson(0,0,1,1)"}, {}, {}},
        {"investment in a city project", {}, [](C m) { m.DoInvestment(); }, {Choose(d0)},
         {Answer(0, 300)}, {}, {"InputInvestment(0)", "SelectPerson(0,1,0,0)"},
         {Call("AskInvestment", {0, d0, 0, 0, 300})},
         {Rec(21, {d0}, {0}, {}, {0, 300})}},
        {"investment in expo promotion", {}, [](C m) { m.DoInvestment(); }, {Choose(d0)},
         {Answer(2, 40)}, {}, {"InputInvestment(0)", "SelectPerson(0,1,0,0)"},
         {Call("AskInvestment", {0, d0, 0, 2, 40})},
         {Rec(21, {d0}, {0}, {}, {2, 40})}},
        {"donation to the governor", {}, [](C m) { m.DoInvestment(); }, {Choose(d1)},
         {Answer(3, 90)}, {}, {"InputInvestment(0)", "SelectPerson(0,1,0,0)"},
         {Call("AskInvestment", {0, d1, 0, 3, 90})},
         {Rec(21, {d1}, {0}, {}, {3, 90})}},
        {"investment of an unknown kind", {}, [](C m) { m.DoInvestment(); }, {Choose(d1)},
         {Answer(4, 90)}, {}, {"InputInvestment(0)"}, {}, {}},
        {"lay-off of employees", {}, [](C m) { m.DoLayoff(); }, {}, {Answer(0, 20)}, {},
         {"InputLayoff(0)"}, {"AskLayoff(0,0,20)"},
         {Rec(16, {}, {}, {}, {0, 20})}},
        {"lay-off of the second director", {}, [](C m) { m.DoLayoff(); }, {}, {Answer(2)}, {},
         {"InputLayoff(0)"}, {"AskLayoff(0,2,0)"},
         {Rec(16, {}, {}, {}, {2, 0})}},
        {"lay-off of a director not on the staff", {}, [](C m) { m.DoLayoff(); }, {},
         {Answer(3)}, {}, {"InputLayoff(0)"}, {}, {}},
        {"sell team", {}, [](C m) { m.DoSellProTeam(); }, {}, {Answer(0)}, {},
         {"SelectProTeam(0,0,0)"}, {}, {Rec(7, {}, {}, {}, {0})}},
        {"sell a team not owned", {}, [](C m) { m.DoSellProTeam(); }, {}, {Answer(1)}, {},
         {"SelectProTeam(0,0,0)"}, {}, {}},
        {"financial support to win", {}, [](C m) { m.DoFinancialSupport(); }, {Choose(d0)},
         {Answer(0, 1)}, {}, {"SelectProTeam(1,0,0)", "SelectPerson(0,1,0,0)"},
         {Call("AskTeamInvestment", {0, d0, 0, 0, 1, supportCost})},
         {Rec(22, {d0}, {}, {}, {0, 1})}},
        {"financial support for popularity", {}, [](C m) { m.DoFinancialSupport(); },
         {Choose(d1)}, {Answer(0, 0)}, {}, {"SelectProTeam(1,0,0)", "SelectPerson(0,1,0,0)"},
         {Call("AskTeamInvestment", {0, d1, 0, 0, 0, supportCost})},
         {Rec(22, {d1}, {}, {}, {0, 0})}},
        {"abandon a task", [](F t) { t.GiveTask(t.d1, 3); }, [](C m) { m.DoAbandonProject(); },
         {}, {}, {}, {}, {Call("AskStopTask", {0, d1})},
         {Rec(15, {d1}, {}, {}, {})}},
        {"abandon, the only busy director builds", [](F t) { t.GiveTask(t.d0, 6); },
         [](C m) { m.DoAbandonProject(); }, {Choose(d0)}, {}, {}, {},
         {Call("ShowCannotStopTask", {0, d0})}, {}},
        {"abandon, a builder refused, then another chosen",
         [](F t) {
             // By these rows, tasks 6 and 7 cannot be abandoned (ShowCannotStopTask), while task 9
             // can; after d0 is refused the second dialog accepts d1.
             t.GiveTask(t.d0, 7);
             t.GiveTask(t.d1, 9);
         },
         [](C m) { m.DoAbandonProject(); }, {Choose(d0), Choose(d1)}, {}, {},
         {"SelectPerson(0,0,0,0)", "SelectPerson(0,0,0,0)"},
         {Call("ShowCannotStopTask", {0, d0}), Call("AskStopTask", {0, d1})},
         {Rec(15, {d1}, {}, {}, {})}},
        {"abandon, the refused builder chosen again",
         [](F t) {
             // The refused builder chosen a second time ends the command: only two of the three
             // queued choices are used and only one refusal is shown.
             t.GiveTask(t.d0, 6);
             t.GiveTask(t.d1, 9);
         },
         [](C m) { m.DoAbandonProject(); }, {Choose(d0), Choose(d0), Choose(d0)}, {}, {},
         {"SelectPerson(0,0,0,0)", "SelectPerson(0,0,0,0)"},
         {Call("ShowCannotStopTask", {0, d0})}, {}},
        {"abandon, every busy director builds",
         [](F t) {
             // Both busy directors are refused in turn and the third queued choice is never used.
             t.GiveTask(t.d0, 6);
             t.GiveTask(t.d1, 6);
         },
         [](C m) { m.DoAbandonProject(); }, {Choose(d0), Choose(d1), Choose(d0)}, {}, {},
         {"SelectPerson(0,0,0,0)", "SelectPerson(0,0,0,0)"},
         {Call("ShowCannotStopTask", {0, d0}), Call("ShowCannotStopTask", {0, d1})},
         {}},
        {"abandon with nobody busy", {}, [](C m) { m.DoAbandonProject(); }, {Choose(d0)}, {},
         {}, {}, {}, {}},
    };
    // Runs every row above from the same start.
    RunRows(rows);
}

// A stock sale of 1, 2 or 5 of the 5 shares that company 0 holds in company 1 reports the quantity
// and the total, which is the price times the quantity; for 5 shares that is 5 times the price of
// company 1.
TEST_F(OrderCommandsTest, AStockSaleConfirmsTheQuantityAndTheTotal) {
    struct SCase {
        int quantity;
    };
    for (const SCase& sale : std::vector<SCase>{{1}, {2}, {5}}) {
        SCOPED_TRACE(sale.quantity);
        ASSERT_EQ(seatDoc.LoadBytes(start), -1);
        Reset();
        // SetStockHolding takes the company, the holder and the count, so company 0 holds 5 shares
        // of company 1.
        seatDoc.SetStockHolding(1, 0, 5);
        const int total = seatDoc.GetStockPrice(1) * sale.quantity;
        // The single answer names company 1 and the quantity to sell.
        dialogs.answers = {Answer(1, sale.quantity)};
        Commands().DoSellStock();
        EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"InputSaleStocks(0)"}));
        EXPECT_EQ(Reports(), (std::vector<std::string>{
                                 Call("AskSellStock", {0, 1, sale.quantity, total})}));
        // The sale order carries the company and the quantity as its two values.
        EXPECT_EQ(Orders(), (std::vector<std::string>{Rec(5, {}, {}, {}, {1, sale.quantity})}));
    }
}

// Six shares are more than the 5 held, zero shares sells nothing, and company 7 lies beyond the
// game's three companies; none of these reports or orders anything.
TEST_F(OrderCommandsTest, AStockSaleOfSharesNotHeldIsNotOffered) {
    for (SDialogAnswer answer : {Answer(1, 6), Answer(1, 0), Answer(7, 1)}) {
        ASSERT_EQ(seatDoc.LoadBytes(start), -1);
        Reset();
        seatDoc.SetStockHolding(1, 0, 5);
        dialogs.answers = {answer};
        Commands().DoSellStock();
        EXPECT_TRUE(Reports().empty());
        EXPECT_TRUE(Orders().empty());
    }
}

// For each prompt number, the director dialog shows its text and its dialog value, and lists every
// director with whether it can be chosen and its task name.
TEST_F(OrderCommandsTest, TheDirectorDialogShowsThePromptAndValueOfTheCommand) {
    struct SCase {
        int prompt;
        const char* text;
        int value;
    };
    const std::vector<SCase> cases = {
        {0, "Select land purchasing director.", 2},
        {1, "Select designated land purchasing director.", 4},
        {2, "Select human resources director.", 9},
        {3, "Select head hunting director.", 2},
        {4, "Select head hunting director to recruit employees from other companies.", 4},
        {5, "Select loan application director.", 4},
        {6, "Select advertising director.", 8},
        {7, "Select investing director.", 1},
        {8, "Select construction director.", 16},
        {9, "Select stock purchasing director.", 6},
        {10, "Select team temporary manager.", 1},
    };
    // Task 3 shows as "Recruiting Employees" and makes d1 unselectable for every prompt below.
    GiveTask(d1, 3);
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.text);
        // A fresh fake for each prompt, so personDialogs holds only that prompt's dialog.
        dialogs = CScriptedDialogService();
        dialogs.personAnswers = {Choose(d0)};
        // SelectDirector returns the chosen director id when the choice can be chosen.
        EXPECT_EQ(Commands().SelectDirector(0, row.prompt, 0), d0);
        ASSERT_EQ(dialogs.personDialogs.size(), 1u);
        const SPersonDialog& shown = dialogs.personDialogs[0];
        EXPECT_EQ(shown.prompt, row.text);
        EXPECT_EQ(shown.dialogValue, row.value);
        // Every director in staff order; only those without a task can be
        // chosen, each with the name of its task.
        ASSERT_EQ(shown.entries.size(), 2u);
        EXPECT_EQ(shown.entries[0].id, d0);
        EXPECT_EQ(shown.entries[0].selectable, 1);
        EXPECT_EQ(shown.entries[0].task, "None");
        EXPECT_EQ(shown.entries[1].id, d1);
        EXPECT_EQ(shown.entries[1].selectable, 0);
        EXPECT_EQ(shown.entries[1].task, "Recruiting Employees");
    }
    // The busy director cannot be chosen, whatever the dialog answers.
    dialogs.personAnswers = {Choose(d1)};
    // A choice that cannot be chosen makes SelectDirector return -1.
    EXPECT_EQ(Commands().SelectDirector(0, 0, 0), -1);
}

// With both directors busy, prompts 0 to 10 return -1 without opening any dialog, while prompt 11
// still opens one and accepts a busy director.
TEST_F(OrderCommandsTest, WithoutAFreeDirectorOnlyTheAbandonPromptOpensTheDialog) {
    GiveTask(d0, 3);
    GiveTask(d1, 9);
    for (int prompt = 0; prompt <= 10; ++prompt) {
        dialogs.personAnswers = {Choose(d0)};
        EXPECT_EQ(Commands().SelectDirector(0, prompt, 0), -1) << prompt;
    }
    // Confirms that none of prompts 0 to 10 reached the dialog.
    EXPECT_TRUE(dialogs.calls.empty());
    dialogs.personAnswers = {Choose(d1)};
    // Prompt 11 lets d1 be chosen even though d1 has task 9.
    EXPECT_EQ(Commands().SelectDirector(0, 11, 0), d1);
    ASSERT_EQ(dialogs.personDialogs.size(), 1u);
    EXPECT_EQ(dialogs.personDialogs[0].prompt, "Select operations cancelling director.");
    EXPECT_EQ(dialogs.personDialogs[0].dialogValue, 0);
}

// The purchase dialog lists every company, with company 2 marked unavailable once no share of it
// is held outside.
TEST_F(OrderCommandsTest, StockOfACompanyWithoutFreeSharesIsUnavailable) {
    // Company 2's shares are all in company 0's hands; company 1 keeps one
    // share outside.
    for (int c = 0; c < 3; ++c) seatDoc.SetStockHolding(c, -1, 1000);
    seatDoc.SetStockHolding(2, 0, seatDoc.GetStockHolding(2, -1));
    // Company 2 takes every share of company 1 that companies 0 and 1 do not hold, minus one; if
    // neither holds any, company 2 gets 999 and one share stays free.
    seatDoc.SetStockHolding(1, 2, seatDoc.GetStockHolding(1, -1) - seatDoc.GetStockHolding(1, 0) -
                                      seatDoc.GetStockHolding(1, 1) - 1);
    // Tries to choose the unavailable company 2.
    dialogs.personAnswers = {Choose(2, true)};
    Commands().DoPurchaseStock();
    ASSERT_EQ(dialogs.personDialogs.size(), 1u);
    const SPersonDialog& shown = dialogs.personDialogs[0];
    EXPECT_EQ(shown.caption, "Purchase Stock-Company Name");
    EXPECT_EQ(shown.prompt, "Select stock-company name.");
    std::vector<std::pair<int, int>> entries;
    for (const SPersonDialog::SEntry& entry : shown.entries) {
        EXPECT_TRUE(entry.outside);
        entries.emplace_back(entry.id, entry.unavailable);
    }
    // Companies 0, 1 and 2 are listed in order, and only company 2 is unavailable.
    EXPECT_EQ(entries, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 1}}));
    // The unavailable company cannot be chosen.
    EXPECT_TRUE(Orders().empty());
    // Still a single dialog: the refused choice ends the command with no director dialog.
    EXPECT_EQ(dialogs.personDialogs.size(), 1u);
}

// The score dialog opens on the league the frame shows (2); the league answered (1) is stored back
// into the frame, and league music 3 plays.
TEST_F(OrderCommandsTest, TheScoreRemembersTheLeagueShownAndPlaysTheLeagueMusic) {
    frame.shownLeague = 2;
    dialogs.answers = {SDialogAnswer{false, 1, 0}};
    Commands().DoShowScore();
    EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"ShowLeagues(0,2,0,0)"}));
    EXPECT_EQ(frame.shownLeague, 1);
    EXPECT_EQ(FrameCalls({"PlayMusic"}), (std::vector<std::string>{"PlayMusic(3,0)"}));
}

// Buying a team, or changing a home field, reports the stadium choice and turns on a map pick with
// mode 8 for league 2, 7 for league 1 and 10 for a home field. The pick parameters are the league
// and the team.
TEST_F(OrderCommandsTest, ATeamPurchaseOrHomeFieldChangeStartsTheStadiumPick) {
    struct SCase {
        const char* name;
        std::function<void(C)> run;
        SDialogAnswer answer;
        std::string dialog;
        int mode;
        int league, team;
    };
    // League 1 is ranked by rate: baseball in code-85 stadiums; the others
    // play football in code-80 ones.
    const std::vector<SCase> cases = {
        {"purchase, league 2", [](C m) { m.DoPurchaseProTeam(); }, Answer(2, 1),
         "ShowLeagues(2,0,5000,0)", 8, 2, 1},
        {"purchase, league 1", [](C m) { m.DoPurchaseProTeam(); }, Answer(1, 0),
         "ShowLeagues(2,0,5000,0)", 7, 1, 0},
        {"home field change", [](C m) { m.DoChangeHomeField(); }, Answer(0),
         "SelectProTeam(2,0,0)", 10, 0, 0},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Each case starts with fresh fakes; the game is not reloaded because nothing here is
        // issued as an order.
        Reset();
        dialogs.answers = {row.answer};
        row.run(Commands());
        EXPECT_EQ(dialogs.calls, (std::vector<std::string>{row.dialog}));
        EXPECT_EQ(Reports(),
                  (std::vector<std::string>{Call("ShowStadiumChoice", {0, row.league, row.team})}));
        EXPECT_EQ(frame.mapPickMode, row.mode);
        EXPECT_EQ(frame.pickOn, 1);
        EXPECT_EQ(frame.GetPickParam(0), row.league);
        EXPECT_EQ(frame.GetPickParam(1), row.team);
        // A cursor area of 1 means a one-cell cursor.
        EXPECT_EQ(frame.cursorWidth * frame.cursorHeight, 1);
    }
    // A cancelled purchase plays the league music and picks nothing.
    Reset();
    // No answer is queued, so the league dialog is cancelled.
    Commands().DoPurchaseProTeam();
    EXPECT_EQ(frame.mapPickMode, 0);
    EXPECT_EQ(FrameCalls({"PlayMusic"}), (std::vector<std::string>{"PlayMusic(3,0)"}));
}

// Advice is shown for the shown area 0.
TEST_F(OrderCommandsTest, TheAdviceAndThePortfolioOfTheShownArea) {
    Commands().DoAdvice();
    EXPECT_EQ(report.calls, (std::vector<std::string>{"ShowAdvice(0)"}));
    // The portfolio lists the anchor cells the company owns in the area.
    PrepareLot({0, 4}, 0);
    // The lots at (0,4) and (1,4) belong to company 0, and the one at (2,4) to company 1, which
    // keeps it off company 0's list.
    PrepareLot({1, 4}, 0, 55);
    PrepareLot({2, 4}, 1);
    // The arena of (3, 3) to (5, 4) is listed once, at its anchor.
    Map().SetStructureOwner(0, 5, 4, 1);
    SeatCompany(0).AddAreaLand(0, 2);
    Commands().DoRealEstatePortfolio();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    const std::string& call = dialogs.calls[0];
    ASSERT_EQ(call.rfind("ShowProperties(0", 0), 0u) << call;
    // The rows' cells follow the selection mode.
    std::vector<int> values;
    // Takes the integer after every comma; std::stoi reads only the leading digits of each
    // remainder, so a "4)" at the end yields 4.
    for (size_t at = call.find(',') ; at != std::string::npos; at = call.find(',', at + 1))
        values.push_back(std::stoi(call.substr(at + 1)));
    std::set<std::pair<int, int>> rows;
    // Consecutive values are paired as (x, y); any unpaired trailing value is dropped.
    for (size_t i = 0; i + 1 < values.size(); i += 2) rows.emplace(values[i], values[i + 1]);
    for (std::pair<int, int> listed : {std::pair{0, 4}, {1, 4}, {5, 4}})
        EXPECT_TRUE(rows.count(listed)) << listed.first << "," << listed.second << " in " << call;
    // Cells that must not be listed: the other company's lot and every arena cell except its
    // anchor (5,4).
    for (std::pair<int, int> left : {std::pair{2, 4}, {3, 3}, {4, 4}, {3, 4}, {4, 3}, {5, 3}})
        EXPECT_FALSE(rows.count(left)) << left.first << "," << left.second << " in " << call;
}

}  // namespace
