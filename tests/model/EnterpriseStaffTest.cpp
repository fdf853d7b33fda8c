// A company's people: pay, fair salary, strikes, morale, employee changes,
// directors, recruiting and the adviser.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "fakes/ScriptedDraws.h"
#include "model/CompanyRulesFixture.h"
#include "model/Random.h"

namespace {

using StaffTest = CompanyRulesTest;

struct SPayrollCase {
    const char* name;
    // The trailing flags choose whether directors' pay is added and whether the fair rate replaces
    // the standard one.
    int employees, salary, fixedTotal;  // fixedTotal -1: no fixed pay
    int withDirectors, atFairRate;
    int expected;
};

// Employees times salary is divided by 1000 and rounded up: 1550 x 10 = 15500 gives 16. At the
// fair rate of 10, 1500 employees give 15 even when a fixed total is set.
TEST_F(StaffTest, MonthlyPayroll) {
    const SPayrollCase cases[] = {
        {"exact thousands", 1500, 10, -1, 0, 0, 15},
        {"part of a thousand rounds up", 1550, 10, -1, 0, 0, 16},
        {"fixed total", 1550, 10, 900, 0, 0, 900},
        {"fair rate ignores the fixed total", 1500, 10, 900, 0, 1, 15},
        {"directors' salaries added", 1500, 10, -1, 1, 0, 15 + 7 + 5},
        {"a rate of 0 pays nothing", 1500, 0, -1, 0, 0, 0},
    };
    int first = Hire(3), second = Hire(3);
    // These two salaries are the 7 and the 5 that the "directors' salaries added" case expects.
    persons[first].SetSalary(7);
    persons[second].SetSalary(5);
    for (const SPayrollCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The later cases expect no fixed pay after Staff, so Staff must return the company to the
        // standard salary each time.
        Staff(c.employees, c.salary);
        if (c.fixedTotal >= 0) company.SetFixedPay(c.fixedTotal);
        EXPECT_EQ(company.GetMonthlyPayroll(c.withDirectors, c.atFairRate), c.expected);
    }
}

struct SCostCase {
    const char* name;
    int employees, salary, fixedTotal;  // fixedTotal -1: no fixed pay
    int n, months, expected;
};

// Months -1 means a year: 1000 x 10 / 1000 x 12 = 120. Fixed pay is shared out per employee: 900 /
// 1000 x 500 x 2 = 900. The large case is 2,000,000 / 1,000,000 x 1,000,000 x 12 = 24,000,000. The
// "beyond int" case stops at INT_MAX instead of wrapping, and any nonzero cost is at least 1.
TEST_F(StaffTest, SalaryCostKeepsLargeProductsAndPaysAtLeastOne) {
    const SCostCase cases[] = {
        {"a year at the standard salary", 0, 10, -1, 1000, -1, 120},
        {"one employee for a month", 0, 10, -1, 1, 1, 1},
        {"nobody costs nothing", 0, 10, -1, 0, 3, 0},
        {"fixed pay without employees", 0, 10, 900, 5, 1, 1},
        {"fixed pay share", 1000, 10, 900, 500, 2, 900},
        // 2,000,000 x 1,000,000 does not fit 32 bits.
        {"fixed pay, large total", 1000000, 10, 2000000, 1000000, 12, 24000000},
        {"beyond int", 1, 10, INT_MAX, INT_MAX, 12, INT_MAX},
    };
    for (const SCostCase& c : cases) {
        SCOPED_TRACE(c.name);
        Staff(c.employees, c.salary);
        if (c.fixedTotal >= 0) company.SetFixedPay(c.fixedTotal);
        EXPECT_EQ(company.CalcSalaryCost(c.n, c.months), c.expected);
    }
}

struct SFairCase {
    const char* name;
    int monthlyIncome, employees;
    double share;
    int fair;
};

// The income is monthly, so 1000 a month is the 12000 a year in the case name. Without income or
// employees the fair salary falls back to 10, and a loss counts the same as no income.
TEST_F(StaffTest, FairSalaryAndWageShare) {
    const SFairCase cases[] = {
        {"no income", 0, 1000, 0.30, 10},
        {"no employees", 1000, 0, 0.0, 10},
        {"income of 12000", 1000, 1000, 0.8859, 885},
        {"share capped at 99 percent", 10000, 2000, 0.99, 4950},
        {"a loss counts as no income", -500, 1000, 0.30, 10},
    };
    for (const SFairCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetMonthlyIncome(c.monthlyIncome);
        Staff(c.employees, 10);
        EXPECT_NEAR(company.GetWageShare(), c.share, 0.0001);
        EXPECT_EQ(company.CalcFairSalary(), c.fair);
    }
}

TEST_F(StaffTest, SalarySettersReportWhetherAnythingChanged) {
    // Each setter returns 1 only when the pay arrangement actually changed.
    EXPECT_EQ(company.SetStandardSalary(10), 0);  // the start salary
    EXPECT_EQ(company.SetStandardSalary(12), 1);
    EXPECT_EQ(company.SetFixedPay(0), 1);  // switching to fixed pay is a change
    EXPECT_EQ(company.IsFixedPay(), 1);
    EXPECT_EQ(company.SetFixedPay(0), 0);
    EXPECT_EQ(company.SetStandardSalary(12), 1);  // back to the standard salary
    EXPECT_EQ(company.IsFixedPay(), 0);
}

// ---------------------------------------------------------------- strikes

struct SStrikeCase {
    const char* name;
    int morale, salary, harsh;
    // Both flags set means strikes in months 8 and 9, and the test runs in month 10.
    bool earlierStrike;  // a strike two months ago as well as last month
    bool lastMonth;      // a strike last month
    bool expected;
};

TEST_F(StaffTest, StrikeTest) {
    // Salary 0 is far below the fair rate of 10; 100000 far above it.
    const SStrikeCase cases[] = {
        {"worst morale, low pay", -100, 0, 0, false, false, true},
        {"good morale", 100, 0, 0, false, false, false},
        {"pay above the fair rate", -100, 100000, 0, false, false, false},
        {"morale -60 is enough", -60, 0, 0, false, false, true},
        {"but not when harsh", -60, 0, 1, false, false, false},
        {"morale -99, harsh", -99, 0, 1, false, false, true},
        {"no second strike in a row", -100, 0, 0, true, true, false},
        {"a first strike last month allows another", -100, 0, 0, false, true, true},
    };
    for (const SStrikeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh company for each case, so strike history from one case cannot block or allow a
        // strike in the next.
        FreshCompany();
        Staff(1000, c.salary);
        company.SetMorale(c.morale);
        if (c.earlierStrike) {
            doc.currentMonthIndex = 8;
            // Starting and at once ending a strike records its month without leaving the company
            // on strike; an ongoing strike blocks TestStrike, as the next test shows.
            company.SetStrike(1);
            company.SetStrike(0);
        }
        if (c.lastMonth) {
            doc.currentMonthIndex = 9;
            company.SetStrike(1);
            company.SetStrike(0);
        }
        doc.currentMonthIndex = 10;
        EXPECT_EQ(company.TestStrike(c.harsh), c.expected);
    }
}

// Without employees nobody can strike, and while a strike is on no new one starts.
TEST_F(StaffTest, NoStrikeWhileStrikingOrWithoutEmployees) {
    company.SetMorale(-100);
    Staff(0, 0);
    EXPECT_FALSE(company.TestStrike(0));
    Staff(1000, 0);
    company.SetStrike(1);
    EXPECT_FALSE(company.TestStrike(0));
}

TEST_F(StaffTest, StrikeBookkeeping) {
    doc.currentMonthIndex = 5;
    company.SetStrike(1);
    doc.currentMonthIndex = 9;
    company.SetStrike(0);
    // Starting a strike again in month 9 moves the old strike month 5 into the previous slot and
    // counts 2 strikes.
    company.SetStrike(1);
    EXPECT_EQ(company.IsOnStrike(), 1);
    EXPECT_EQ(company.GetStrikeMonth(), 9);
    EXPECT_EQ(company.GetPreviousStrikeMonth(), 5);
    EXPECT_EQ(company.GetStrikeCount(), 2);
}

TEST_F(StaffTest, HugeFixedPayPerEmployeeIsNoOverflow) {
    Staff(1, 10);
    // The fixed total goes to a single employee, so the pay per head is INT_MAX, far above the
    // fair rate, even at -100 morale with harsh set.
    company.SetFixedPay(INT_MAX);
    company.SetMorale(-100);
    EXPECT_FALSE(company.TestStrike(1));
}

// ---------------------------------------------------------------- morale

TEST_F(StaffTest, MoraleStepWithoutEmployeesChangesNothing) {
    company.SetMorale(-50);
    // UpdateMorale returns the number of employees who quit; GetRating reads morale.
    EXPECT_EQ(company.UpdateMorale(), 0);
    EXPECT_EQ(company.GetRating(), -50);
}

TEST_F(StaffTest, HighPayKeepsMoraleAtTheTop) {
    Staff(1000, 1000);
    company.SetMorale(100);
    EXPECT_EQ(company.UpdateMorale(), 0);
    EXPECT_EQ(company.GetRating(), 100);
}

TEST_F(StaffTest, MoraleAboveTenAfterTheStepLosesNobody) {
    // At the fair rate the step moves morale by at most 3.
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        // Fifty seeds cover many draws: 14 less at most 3 stays at or above 11.
        CRuntimeRandom::Seed(seed);
        Staff(1000, 10);
        company.SetMorale(14);
        EXPECT_EQ(company.UpdateMorale(), 0);
        EXPECT_GE(company.GetRating(), 11);
        EXPECT_EQ(company.GetEmployees(), 1000);
    }
}

// Quits come only from the employees at work and are taken from both counts. Area grades can fall
// but never rise above 300, and at least one seed must make somebody quit.
TEST_F(StaffTest, WorstMoraleLosesNoMoreThanTheEmployeesAtWork) {
    int someLeft = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        CRuntimeRandom::Seed(seed);
        company.SetEmployees(1000);
        company.SetEmployeesAtWork(5);
        company.SetStandardSalary(10);
        company.SetMorale(-100);
        // Area -1 sets the grade of every area, as the loop over kAreas checks.
        company.SetAreaGrade(-1, 300, 0);
        int quit = company.UpdateMorale();
        ASSERT_GE(quit, 0);
        ASSERT_LE(quit, 5);
        EXPECT_EQ(company.GetEmployeesAtWork(), 5 - quit);
        EXPECT_EQ(company.GetEmployees(), 1000 - quit);
        for (int area = 0; area < kAreas; ++area) EXPECT_LE(company.GetAreaGrade(area), 300);
        if (quit > 0) ++someLeft;
    }
    EXPECT_GT(someLeft, 0);
}

// Even with nobody at work to quit, worst morale must lower area 0's grade for some seed.
TEST_F(StaffTest, WorstMoraleWithNobodyAtWorkStillCostsGrade) {
    int gradeLost = 0;
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        CRuntimeRandom::Seed(seed);
        company.SetEmployees(1000);
        company.SetEmployeesAtWork(0);
        company.SetStandardSalary(10);
        company.SetMorale(-100);
        company.SetAreaGrade(-1, 300, 0);
        ASSERT_EQ(company.UpdateMorale(), 0);
        EXPECT_EQ(company.GetEmployees(), 1000);
        EXPECT_EQ(company.GetEmployeesAtWork(), 0);
        if (company.GetAreaGrade(0) < 300) ++gradeLost;
    }
    EXPECT_GT(gradeLost, 0);
}

TEST_F(StaffTest, MoraleIsClampedAndAccumulated) {
    // Morale is held between -100 and 100, so 250 becomes 100 and -300 becomes -100; accumulating
    // both leaves a total of 0.
    company.SetMorale(250);
    EXPECT_EQ(company.GetRating(), 100);
    company.AccumulateMorale();
    company.SetMorale(-300);
    EXPECT_EQ(company.GetRating(), -100);
    company.AccumulateMorale();
    EXPECT_EQ(company.GetMoraleTotal(), 0);
}

// ---------------------------------------------------------------- employees

std::vector<int> HistoryParams(const CEnterprise& company, int kind) {
    // Collects the first parameter of every entry of that kind, in history order.
    std::vector<int> params;
    for (const CHistory& h : company.GetHistory())
        if (h.GetKind() == kind) params.push_back(h.GetParam(0));
    return params;
}

// One call adds at most one entry: jumping to 3000 records mark 0 only, and the next call, at
// 3001, records mark 1.
TEST_F(StaffTest, RecruitingRecordsOneThousandMarkPerCall) {
    company.ChangeEmployees(3000);
    EXPECT_EQ(company.GetEmployees(), 3000);
    EXPECT_EQ(company.GetEmployeesAtWork(), 3000);
    EXPECT_EQ(HistoryParams(company, CHistory::kindEmployeesPassed), std::vector<int>{0});
    company.ChangeEmployees(1);
    EXPECT_EQ(HistoryParams(company, CHistory::kindEmployeesPassed), (std::vector<int>{0, 1}));
}

TEST_F(StaffTest, AThousandMarkIsPassedAtTheThousandthEmployee) {
    // Mark n stands for (n + 1) x 1000 employees: 999 records nothing, 1000 records 0, 1999
    // nothing and 2000 records 1.
    company.ChangeEmployees(999);
    EXPECT_TRUE(HistoryParams(company, CHistory::kindEmployeesPassed).empty());
    company.ChangeEmployees(1);
    EXPECT_EQ(HistoryParams(company, CHistory::kindEmployeesPassed), std::vector<int>{0});
    company.ChangeEmployees(999);
    EXPECT_EQ(HistoryParams(company, CHistory::kindEmployeesPassed), std::vector<int>{0});
    company.ChangeEmployees(1);
    EXPECT_EQ(HistoryParams(company, CHistory::kindEmployeesPassed), (std::vector<int>{0, 1}));
}

// Laying off 20 weighs 7 x 20 = 140, so each area's draw is Random(-140) / 20, and integer
// division keeps the drop at no less than -7.
TEST_F(StaffTest, LayOffLowersEveryAreaGradeBySevenfoldWeight) {
    Staff(100, 10);
    company.SetAreaGrade(-1, 300, 0);
    // The draws the step makes, one per area: Random(-140) / 20.
    CRuntimeRandom::Seed(77);
    std::vector<int> drops;
    for (int area = 0; area < kAreas; ++area) drops.push_back(Random(-140) / 20);
    // Reseeding replays the same draws, provided ChangeEmployees makes no draws before the
    // per-area ones.
    CRuntimeRandom::Seed(77);
    company.ChangeEmployees(-20);
    EXPECT_EQ(company.GetEmployees(), 80);
    for (int area = 0; area < kAreas; ++area) {
        EXPECT_EQ(company.GetAreaGrade(area), 300 + drops[area]);
        EXPECT_GE(drops[area], -7);
    }
}

TEST_F(StaffTest, LayingOffMoreThanEmployedLeavesNoNegativeStaff) {
    Staff(10, 10);
    company.ChangeEmployees(-50);
    EXPECT_EQ(company.GetEmployees(), 0);
    // Only a non-positive count at work is required when more are laid off than are employed.
    EXPECT_LE(company.GetEmployeesAtWork(), 0);
}

// ---------------------------------------------------------------- directors

TEST_F(StaffTest, AddingADirector) {
    int person = AddPerson(3);
    persons[person].ResetRelations(3);
    // An employer value is a company number plus one, negative for a former employee, so kNumber +
    // 1 is this company.
    persons[person].SetEmployer(kNumber + 1);
    persons[person].SetRelation(kNumber, 100);
    persons[person].SetSalary(40);
    doc.currentMonthIndex = 14;
    // Taking the director resets his salary to 1, raises his relation to this company, and records
    // a director change with parameter 1 = 0 for joining.
    EXPECT_EQ(company.AddDirector(person), 1);
    EXPECT_EQ(company.GetDirectorCount(), 1);
    EXPECT_EQ(company.GetDirector(0), &persons[person]);
    EXPECT_EQ(persons[person].GetSalary(), 1);
    EXPECT_GT(persons[person].GetRelation(kNumber), 100);
    ASSERT_EQ(company.GetHistory().size(), 1u);
    const CHistory& entry = company.GetHistory()[0];
    EXPECT_EQ(entry.GetKind(), CHistory::kindDirectorChange);
    EXPECT_EQ(entry.GetMonthIndex(), 14);
    EXPECT_EQ(entry.GetParam(0), person);
    EXPECT_EQ(entry.GetParam(1), 0);
    // Listed once only.
    EXPECT_EQ(company.AddDirector(person), 1);
    EXPECT_EQ(company.GetDirectorCount(), 1);
}

TEST_F(StaffTest, RemovingADirectorFreesHisPlanSteps) {
    int kept = Hire(3), leaving = Hire(3);
    CCmdPacket plan;
    plan.MakeRecruitEmployees();
    plan.SetParam1(0, leaving);
    plan.SetDone(0, 1);
    CCmdPacket other;
    other.MakeLoan();
    other.SetParam1(0, kept);
    other.SetDone(0, 1);
    company.GetPlans() = {plan, other};
    // Steps of the leaving director lose him (-1) and are reopened. The kept director's step keeps
    // both its director and its done flag, and the history entry records 1 for leaving.
    EXPECT_EQ(company.RemoveDirector(leaving), 1);
    EXPECT_EQ(company.GetDirectorCount(), 1);
    EXPECT_EQ(company.GetDirectorIndex(0), kept);
    EXPECT_EQ(company.GetPlans()[0].GetParam1(0), -1);
    EXPECT_EQ(company.GetPlans()[0].IsDone(0), 0);
    EXPECT_EQ(company.GetPlans()[1].GetParam1(0), kept);
    EXPECT_EQ(company.GetPlans()[1].IsDone(0), 1);
    const CHistory& entry = company.GetHistory().back();
    EXPECT_EQ(entry.GetParam(0), leaving);
    EXPECT_EQ(entry.GetParam(1), 1);
}

TEST_F(StaffTest, RemovingSomeoneWhoIsNoDirectorChangesNothing) {
    int director = Hire(3);
    int stranger = AddPerson(3);
    size_t history = company.GetHistory().size();
    // A person who is not a director still gets 1, but nothing changes and no history is written.
    EXPECT_EQ(company.RemoveDirector(stranger), 1);
    EXPECT_EQ(company.GetDirectorCount(), 1);
    EXPECT_EQ(company.GetDirectorIndex(0), director);
    EXPECT_EQ(company.GetHistory().size(), history);
}

TEST_F(StaffTest, FreeAndBusyDirectors) {
    // Without directors the best ability is 0.
    EXPECT_EQ(company.GetBestFreeDirectorAbility(0), 0);
    int weak = Hire(3), strong = Hire(8), busy = Hire(20);
    persons[busy].AssignTask(CPersonData::eTASK_DESIGNATED_PURCHASE, 100);
    persons[busy].SetTaskArea(2);
    persons[busy].SetTaskTarget(4, 5);
    // The busy director is excluded, so two of the three are free.
    EXPECT_EQ(company.CountFreeDirectors(), 2);
    EXPECT_EQ(company.GetBestFreeDirectorAbility(0), persons[strong].GetAbility(0, true));
    EXPECT_EQ(company.FindDirectorTaskAt(2, 4, 5), &persons[busy]);
    EXPECT_EQ(company.FindDesignatedPurchaseDirector(2, 4, 5), &persons[busy]);
    EXPECT_EQ(company.FindDirectorTaskAt(2, 5, 4), nullptr);
    // After his task becomes an ordinary land purchase, the designated-purchase search no longer
    // finds him at the same cell.
    persons[busy].AssignTask(CPersonData::eTASK_LAND_PURCHASE, 100);
    persons[busy].SetTaskArea(2);
    persons[busy].SetTaskTarget(4, 5);
    EXPECT_EQ(company.FindDesignatedPurchaseDirector(2, 4, 5), nullptr);
    (void)weak;
}

TEST_F(StaffTest, ListingDirectors) {
    std::vector<int> list{42};
    // With nothing to list the vector keeps its old content; otherwise it is replaced.
    company.ListDirectors(list, 0);
    EXPECT_EQ(list, std::vector<int>{42});  // no directors: untouched
    int a = Hire(3), b = Hire(3), c = Hire(3);
    company.ListDirectors(list, 1);
    EXPECT_EQ(list, std::vector<int>{42});  // nobody busy: untouched
    company.ListDirectors(list, 0);
    // The order is not part of the rule, so the list is sorted before comparing.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{a, b, c}));
    persons[b].AssignTask(CPersonData::eTASK_RAISE_FUNDS, 10);
    company.ListDirectors(list, 1);
    EXPECT_EQ(list, std::vector<int>{b});
}

TEST_F(StaffTest, FormerEmployeesAndHeadhuntTargets) {
    int former1 = AddPerson(3), former2 = AddPerson(9), other = AddPerson(20);
    persons[former1].SetEmployer(-(kNumber + 1));
    persons[former2].SetEmployer(-(kNumber + 1));
    persons[other].SetEmployer(-(kNumber + 2));
    // Only the two with employer -(kNumber + 1) are this company's former employees.
    EXPECT_EQ(company.CountPersonsOfCompany(), 2);
    Staff(0, 10);
    EXPECT_EQ(company.FindHeadhuntTarget(0), nullptr);  // nobody at work
    Staff(100, 10);
    // At aptitude 0 the stronger former employee (9 against 3) is chosen, and with nobody at work
    // nobody is.
    EXPECT_EQ(company.FindHeadhuntTarget(0), &persons[former2]);
    EXPECT_NE(company.FindHeadhuntTarget(500), nullptr);
    persons[former1].SetEmployer(0);
    persons[former2].SetEmployer(0);
    EXPECT_EQ(company.FindHeadhuntTarget(0), nullptr);
}

// With an aptitude the former employees' values are varied by a spread of
// c percent, c = (200 - trunc(((aptitude + 1000) / 100)^1.2)) / 2 held at 10
// at least: 75^1.2 = 177.9 gives 11, 76^1.2 = 180.7 gives 10 and 77^1.2 =
// 183.6 gives 8, held at 10. One former employee of value 1000: the spread
// shows in the range of RandomVary's first draw, Random(10 c + 1).
TEST_F(StaffTest, TheHeadhuntSpreadIsHeldAtTenPercentAtLeast) {
    const int former = AddPerson(20);
    persons[former].SetEmployer(-(kNumber + 1));
    // Precondition for the spread arithmetic above: the former employee's value is 1000.
    ASSERT_EQ(persons[former].GetBaseAbility(-1) * 10, 1000);
    Staff(100, 10);
    struct SCase {
        int aptitude, percent;
    };
    for (const SCase& c : {SCase{6500, 11}, SCase{6600, 10}, SCase{6700, 10}}) {
        SCOPED_TRACE(c.aptitude);
        CScriptedDraws probe;
        // The probe records the range asked for by each draw.
        probe.ThenGenerator();
        EXPECT_EQ(company.FindHeadhuntTarget(c.aptitude), &persons[former]);
        const std::vector<int>& asked = probe.AskedRanges();
        ASSERT_GE(asked.size(), 3u);
        // The third-to-last range is RandomVary's first draw, so it shows c directly: 11 gives
        // 111, and 10 gives 101 at both higher aptitudes.
        EXPECT_EQ(asked[asked.size() - 3], 10 * c.percent + 1);
    }
}

TEST_F(StaffTest, RecruitValue) {
    // With 1 game year the value for both arguments stays inside the ranges below; with 0 game
    // years it stays at or below 260.
    doc.currentMonthIndex = 11;
    doc.gameYears = 1;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        CRuntimeRandom::Seed(seed);
        int narrow = company.CalcRecruitValue(0);
        int wide = company.CalcRecruitValue(1);
        // 12 x 230 / 12 + 30 and 12 x 400 / 12 + 30, less 10 varied by 5.
        EXPECT_GE(narrow, 260 - 15);
        EXPECT_LE(narrow, 260 - 5);
        EXPECT_GE(wide, 430 - 15);
        EXPECT_LE(wide, 430 - 5);
    }
    doc.gameYears = 0;
    EXPECT_LE(company.CalcRecruitValue(0), 260);
}

TEST_F(StaffTest, RecruitCandidates) {
    int own = Hire(3);
    // Company index i is employer i + 1: company 0 has two directors, while company 2, the one
    // employing lonely, has only him.
    doc.companies[0].directorCount = 2;
    doc.companies[2].directorCount = 1;
    int strong = AddPerson(30), weak = AddPerson(4), lonely = AddPerson(50),
        president = AddPerson(50);
    persons[strong].SetEmployer(1);
    persons[weak].SetEmployer(1);
    persons[lonely].SetEmployer(3);  // his company has only him
    persons[president].SetEmployer(1);
    persons[president].SetPresidentFlag(1);
    persons[own].SetEmployer(kNumber + 1);
    int chosen = -1;
    // Of the candidates only strong is chosen: weak rates lower, lonely is his company's only
    // member and president has the president flag.
    double score = company.RatePersonForRecruit(chosen, 0, 0);
    EXPECT_EQ(chosen, strong);
    EXPECT_GT(score, 0.0);
    // Once the one own director has a task no director is free, so the rating is 0.0 and chosen
    // keeps -1.
    persons[own].AssignTask(CPersonData::eTASK_RAISE_FUNDS, 10);
    chosen = -1;
    EXPECT_EQ(company.RatePersonForRecruit(chosen, 1, 0), 0.0);  // no free director
    EXPECT_EQ(chosen, -1);
    (void)weak;
}

// ---------------------------------------------------------------- adviser

TEST_F(StaffTest, NoAdviserAmongDirectorsOfAbilityZero) {
    // A director of ability 0 never becomes adviser, so PrepareAdvice does not ask for advice.
    Hire(0);
    EXPECT_EQ(company.ChooseAdviser(), -1);
    EXPECT_EQ(company.FindAdviser(), 0);
    company.PrepareAdvice();
    EXPECT_EQ(company.GetAdviser(), -1);
    EXPECT_EQ(std::count(doc.calls.begin(), doc.calls.end(), "BuildAdvice(1)"), 0);
}

TEST_F(StaffTest, AdviserAndHisThreshold) {
    int adviser = Hire(5);  // ability 50: threshold 2200 - trunc(50^1.2 x 10) = 1107
    bool found = false;
    // FindAdviser depends on a draw, so seeds are tried until one succeeds.
    for (uint32_t seed = 1; seed <= 50 && !found; ++seed) {
        CRuntimeRandom::Seed(seed);
        found = company.FindAdviser() == 1;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(company.GetAdviser(), adviser);
    EXPECT_EQ(company.GetAdviserAbility(), 50);
    EXPECT_EQ(company.GetAdviceThreshold(), 1107);
}

TEST_F(StaffTest, PrepareAdviceAsksTheComputerPlayerOnlyWithAnAdviser) {
    // An ability of 50 is enough for PrepareAdvice to choose an adviser and then request the
    // advice.
    Hire(50);
    company.PrepareAdvice();
    EXPECT_NE(company.GetAdviser(), -1);
    EXPECT_EQ(doc.calls.back(), "BuildAdvice(1)");
}

TEST_F(StaffTest, AdvertisingTarget) {
    // All areas start at grade 500, and areas 0 and 1 each get 200 buildings.
    company.SetAreaGrade(-1, 500, 0);
    company.AddAreaBuildings(0, 200);
    company.AddAreaBuildings(1, 200);
    // Weights sum to 3968.68, v = 1574.99; the cap binds: A = 70 / 3 for a
    // human player, (30 + 30) / 3 for a president of ability 30.
    EXPECT_EQ(company.CalcTargetAdvertisingCost(), 807);
    MakeComputer();
    // A computer player with a president of ability 30 gets a lower target than a human player.
    EXPECT_EQ(company.CalcTargetAdvertisingCost(), 759);
}

}  // namespace
