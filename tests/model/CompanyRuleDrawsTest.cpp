// The company's random rules under scripted draws ({n, k}: Random(n) gives
// k): strikes, morale and quitting with the grade loss it brings, and
// recruiting. The fixture's company has no income, so its fair salary is
// 10; 1000 employees at a standard salary s are paid s a month.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/ScriptedDraws.h"
#include "model/CompanyRulesFixture.h"

namespace company_rule_draws_test {

namespace {

using Draws = CDraws;
constexpr auto Vary = VaryDraws;
constexpr auto Join = JoinDraws;
using CompanyRuleDrawsTest = CompanyRulesTest;


TEST_F(CompanyRuleDrawsTest, Strike) {
    struct SCase {
        const char* name;
        int salary, morale;
        bool harsh;
        int history;  // strikes before: see below
        Draws draws;
        bool strikes;
    };
    // The strikes before this month (6): a first one last month, one in each
    // of the last two months, or two whose later one was two months ago; or,
    // with this month 2, one in each of months 0 and 1 (the first strike of
    // the game in month 0 counts as an earlier strike).
    enum { kFirstLastMonth, kEachOfTheLastTwo, kTheLaterTwoMonthsAgo, kInMonthsZeroAndOne };
    // a = RandomVary(pay, pay / 3), b = RandomVary(fair, fair / 3); no
    // strike when Random(a - b) >= 3; then t = (morale + 100) x 10 (harsh:
    // t^2 x 3) and a strike when Random(t) + t < 1000.
    const Draws atFair = Join({Vary(3, 0, 0, 0), Vary(3, 0, 0, 0), {{0, 0}}});
    const SCase cases[] = {
        {"paid above the fair rate", 30, -100, false, kFirstLastMonth,
         Join({Vary(10, 0, 0, 0), Vary(3, 0, 0, 0), {{20, 3}}}), false},
        {"paid above the fair rate, the pay draw 2", 30, -100, false, kFirstLastMonth,
         Join({Vary(10, 0, 0, 0), Vary(3, 0, 0, 0), {{20, 2}, {0, 0}}}), true},
        {"morale 0", 10, 0, false, kFirstLastMonth, Join({atFair, {{1000, 0}}}), false},
        {"morale -40, low draw", 10, -40, false, kFirstLastMonth, Join({atFair, {{600, 399}}}),
         true},
        {"morale -40, high draw", 10, -40, false, kFirstLastMonth, Join({atFair, {{600, 400}}}),
         false},
        {"harsh, morale -99", 10, -99, true, kFirstLastMonth, Join({atFair, {{300, 299}}}), true},
        {"harsh, morale -90", 10, -90, true, kFirstLastMonth, Join({atFair, {{30000, 0}}}), false},
        {"struck in each of the last two months", 10, -100, false, kEachOfTheLastTwo, atFair,
         false},
        {"struck twice, the later two months ago", 10, -100, false, kTheLaterTwoMonthsAgo,
         Join({atFair, {{0, 0}}}), true},
        {"struck in months 0 and 1", 10, -100, false, kInMonthsZeroAndOne, atFair, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        FreshCompany();
        Staff(1000, c.salary);
        company.SetMorale(c.morale);
        auto strikeIn = [&](int month) {
            doc.currentMonthIndex = month;
            company.SetStrike(1);
            company.SetStrike(0);
        };
        // A first strike last month does not protect this month.
        if (c.history == kFirstLastMonth) strikeIn(5);
        if (c.history == kEachOfTheLastTwo) {
            strikeIn(4);
            strikeIn(5);
        }
        if (c.history == kTheLaterTwoMonthsAgo) {
            strikeIn(3);
            strikeIn(4);
        }
        if (c.history == kInMonthsZeroAndOne) {
            strikeIn(0);
            strikeIn(1);
        }
        doc.currentMonthIndex = c.history == kInMonthsZeroAndOne ? 2 : 6;
        CScriptedDraws script(c.draws);
        EXPECT_EQ(company.TestStrike(c.harsh ? 1 : 0), c.strikes);
    }
}

TEST_F(CompanyRuleDrawsTest, MoraleAndQuitting) {
    struct SCase {
        const char* name;
        int salary, morale, atWork;
        Draws draws;
        int moraleAfter, quit, gradeAfter;  // grade of area 0 (grade 300)
        int level0 = 3;                      // area 0's presence level
    };
    // d = trunc((sqrt(P + 5) - sqrt(F + 5)) x 15); morale +=
    // RandomVary(trunc(0.7 d), |trunc(0.6 d)|) + Random(7) - 3. At or below
    // 10: q = Random(Random(10 - morale) x 3 / 2); from 10 up, q =
    // Random(Random(q) x 3 / 2 + 1) + 1 leave, at most those at work, and
    // every area loses RandomVary(l x 3 / 4, l / 2) with l = trunc(g^1.2 /
    // 100) (a quarter below level 3): 9 at grade 300, 0 at 100.
    const Draws smallAreas = Join({Vary(0, 0, 0, 0), Vary(0, 0, 0, 0)});
    const SCase cases[] = {
        {"paid at the fair rate", 10, 20, 1000, Join({Vary(0, 0, 0, 0), {{7, 6}}}), 23, 0, 300},
        // P = 110, F = 10: d = 102, RandomVary(71, 61).
        {"paid well", 110, 0, 1000, Join({Vary(61, 40, 20, 1), {{7, 3}}}), 91, 0, 300},
        {"content enough", 10, 14, 1000, Join({Vary(0, 0, 0, 0), {{7, 0}}}), 11, 0, 300},
        // At 10 the quitting draws begin, and come to nothing.
        {"content at 10", 10, 13, 1000, Join({Vary(0, 0, 0, 0), {{7, 0}, {0, 0}, {0, 0}}}), 10, 0,
         300},
        {"too few to count", 10, -100, 1000,
         Join({Vary(0, 0, 0, 0), {{7, 0}, {110, 5}, {7, 6}}}), -100, 0, 300},
        {"nine to count", 10, -100, 1000, Join({Vary(0, 0, 0, 0), {{7, 0}, {110, 8}, {12, 9}}}),
         -100, 0, 300},
        {"ten to count: one leaves", 10, -100, 1000,
         Join({Vary(0, 0, 0, 0), {{7, 0}, {110, 8}, {12, 10}, {10, 0}, {1, 0}}, Vary(4, 0, 0, 0),
               smallAreas}),
         -100, 1, 300 - 6},
        // Below level 3 the loss is a quarter: l = 9 / 4 = 2, RandomVary(1, 1).
        {"one leaves, area at level 2", 10, -100, 1000,
         Join({Vary(0, 0, 0, 0), {{7, 0}, {110, 8}, {12, 10}, {10, 0}, {1, 0}}, Vary(1, 0, 0, 0),
               smallAreas}),
         -100, 1, 300 - 1, 2},
        {"quitting", 10, -100, 1000,
         Join({Vary(0, 0, 0, 0), {{7, 0}, {110, 109}, {163, 150}, {150, 149}, {224, 199}},
               Vary(4, 4, 3, 1), smallAreas}),
         -100, 200, 300 - 9},
        {"quitting, capped at those at work", 10, -100, 150,
         Join({Vary(0, 0, 0, 0), {{7, 0}, {110, 109}, {163, 150}, {150, 149}, {224, 199}},
               Vary(4, 4, 3, 0), smallAreas}),
         -100, 150, 300 - 3},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Staff(1000, c.salary);
        company.SetEmployeesAtWork(c.atWork);
        company.SetMorale(c.morale);
        company.SetAreaLevel(0, c.level0);
        company.SetAreaGrade(0, 300, 1);
        company.SetAreaGrade(1, 100, 1);
        company.SetAreaGrade(2, 100, 1);
        CScriptedDraws script(c.draws);
        EXPECT_EQ(company.UpdateMorale(), c.quit);
        EXPECT_EQ(company.GetRating(), c.moraleAfter);
        EXPECT_EQ(company.GetEmployees(), 1000 - c.quit);
        EXPECT_EQ(company.GetEmployeesAtWork(), c.atWork - c.quit);
        EXPECT_EQ(company.GetAreaGrade(0), c.gradeAfter);
        EXPECT_EQ(company.GetAreaGrade(1), 100);
    }
}

// The adviser is the director with the best Random(a) + a / 2 (a his
// advice ability); he advises unless Random(Random(a) + a / 2) < 10.
TEST_F(CompanyRuleDrawsTest, AnAdviserNeedsADrawOfTen) {
    const int person = Hire(5);
    const int a = persons[static_cast<size_t>(person)].GetAbility(1, true);
    ASSERT_GE(a / 2, 11);
    for (const int draw : {9, 10}) {
        SCOPED_TRACE(draw);
        {
            CScriptedDraws script({{a, 0}, {a, 0}, {a / 2, draw}});
            EXPECT_EQ(company.FindAdviser(), draw >= 10 ? 1 : 0);
        }
        EXPECT_EQ(company.GetAdviser(), draw >= 10 ? person : -1);
    }
}

// Every area's grade moves by Random(m) / 20, m = n for recruits and 7 n
// for a lay-off.
TEST_F(CompanyRuleDrawsTest, RecruitingAndLayingOffMoveTheGrades) {
    struct SCase {
        int change;
        Draws draws;
        int gradeAfter;
    };
    const SCase cases[] = {
        {20, {{20, 19}, {20, 19}, {20, 19}}, 300},
        {400, {{400, 399}, {400, 20}, {400, 0}}, 319},
        {-20, {{-140, -139}, {-140, -20}, {-140, 0}}, 294},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.change);
        Staff(1000, 10);
        company.SetAreaGrade(-1, 300, 0);
        CScriptedDraws script(c.draws);
        company.ChangeEmployees(c.change);
        EXPECT_EQ(company.GetAreaGrade(0), c.gradeAfter);
        EXPECT_EQ(company.GetEmployees(), 1000 + c.change);
    }
}

// v = (month index + 1) x (400 wide, else 230) / (12 x years) + 30, less
// RandomVary(s, s / 2) with s = (directors + 1)^2 x 10.
TEST_F(CompanyRuleDrawsTest, RecruitValue) {
    struct SCase {
        int directors;
        bool wide;
        Draws draws;
        int expected;
    };
    // Month index 11 of a five-year game: v = 76, wide 110.
    const SCase cases[] = {
        {0, false, Vary(5, 5, 4, 1), 76 - 14},
        {0, true, Vary(5, 0, 0, 0), 110 - 10},
        {2, false, Vary(45, 45, 44, 0), 76 - 46},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.directors);
        doc.currentMonthIndex = 11;
        doc.gameYears = 5;
        while (company.GetDirectorCount() < c.directors) Hire(3);
        CScriptedDraws script(c.draws);
        EXPECT_EQ(company.CalcRecruitValue(c.wide ? 1 : 0), c.expected);
    }
}

// The bank's month-end recall: no recall while Random(s) <= T (s = the
// standing score + T); the amount q = RandomVary(debt / 10, debt / 10);
// none asked while Random(q + 5) < 5; a third of it when the funds fall
// short, and a forced sale (here of nothing) when they still do. Debt 1000
// and no income give a standing of 200; a human player's T is 5000, a
// computer's with 7 to 10 companies on the map and 3 playing
// trunc(4^2.1) x trunc(5000 / 3^2.1) + 5000 = 18 x 497 + 5000 = 13946.
TEST_F(CompanyRuleDrawsTest, LoanRecallThresholds) {
    struct SCase {
        const char* name;
        bool computer;
        int funds;
        Draws draws;
        std::vector<std::string> calls;
        int result;
    };
    const Draws asked = Join({{{5200, 5001}}, Vary(100, 0, 0, 0), {{105, 5}}});
    const SCase cases[] = {
        {"standing draw at T", false, 1000, {{5200, 5000}}, {}, 1},
        {"amount draw below 5", false, 1000, Join({{{5200, 5001}}, Vary(100, 0, 0, 0), {{105, 4}}}),
         {}, 1},
        {"funds cover the amount", false, 100, asked,
         {"ShowPaymentNotice(1,100,0)", "IssueRepayLoan(1,100,1,0)"}, 1},
        {"funds cover a third", false, 99, asked,
         {"ShowPaymentNotice(1,33,0)", "IssueRepayLoan(1,33,1,0)"}, 1},
        {"funds short of a third", false, 32, asked,
         {"ShowPaymentNotice(1,33,0)", "DropEnterprise(1)"}, 0},
        {"a computer's standing draw at T", true, 1000, {{14146, 13946}}, {}, 1},
        {"a computer's standing draw past T", true, 1000,
         Join({{{14146, 13947}}, Vary(100, 0, 0, 0), {{105, 5}}}), {"IssueRepayLoan(1,100,1,0)"}, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        FreshCompany();
        if (c.computer) MakeComputer();
        company.SetDebt(1000);
        company.SetFunds(c.funds);
        ASSERT_EQ(company.CalcStandingScore(), 200);
        doc.calls.clear();
        CScriptedDraws script(c.draws);
        EXPECT_EQ(company.RunLoanRecall(), c.result);
        EXPECT_EQ(doc.calls, c.calls);
    }
}

}  // namespace

}  // namespace company_rule_draws_test
