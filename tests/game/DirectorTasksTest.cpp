// Directors' tasks from the order to their end: what each kind of task does
// to the company, the map and the log, and how the month's run goes over the
// companies.

#include <algorithm>
#include <functional>

#include "TaskFixture.h"
#include "fakes/ScriptedDraws.h"
#include "fakes/SteeredDraws.h"
#include "model/League.h"
#include "model/ProTeam.h"

namespace {

// What a company held before a task ended.
struct SBefore {
    // Counts read by Snapshot. grades holds one entry per area, indexed by area number.
    int funds = 0, debt = 0, employees = 0, directors = 0;
    std::vector<int> grades;
};

}  // namespace

// Fixture for task kinds that run to completion. It pairs each order with a check against a
// snapshot taken just before the task runs.
class DirectorTasksTest : public TaskTest {
protected:
    // Grades are pushed in area order, so before.grades[a] is area a's grade at the snapshot.
    SBefore Snapshot(int c) {
        SBefore b;
        b.funds = Company(c).GetFunds();
        b.debt = Company(c).GetDebt();
        b.employees = Company(c).GetEmployees();
        b.directors = Company(c).GetDirectorCount();
        for (int a = 0; a < doc.GetMap().GetAreaCount(); ++a)
            b.grades.push_back(Company(c).GetAreaGrade(a));
        return b;
    }
    std::string Area(int a) { return doc.GetAreaName(a); }

    struct SKindRow {
        const char* name;
        int company;
        // Gives the order; the director who carries it out.
        std::function<int()> give;
        // The check receives the director, the snapshot and only the log lines written while the
        // task ran.
        std::function<void(int person, const SBefore& before, const std::vector<std::string>& log)>
            check;
    };
    // The log and the report calls are cleared after the order is given and before the snapshot.
    // The check therefore sees only what completion did, and the funds an order may take up front
    // are already in before.
    void RunRows(const std::vector<SKindRow>& rows) {
        for (const SKindRow& row : rows) {
            SCOPED_TRACE(row.name);
            const int person = row.give();
            ASSERT_TRUE(Person(person).HasTask());
            TakeLog();
            report.calls.clear();
            const SBefore before = Snapshot(row.company);
            // RunUntilDone must return a positive result. A task that never completes stops that
            // row at this ASSERT.
            ASSERT_GT(RunUntilDone(person), 0);
            row.check(person, before, TakeLog());
        }
    }
};

TEST_F(DirectorTasksTest, EachKindOfTaskCarriesOutItsEffect) {
    const int kiosk = TypeOfCode(30);
    const int flats = TypeOfCode(55);
    // The owned site (1,2) in area 0 serves the construction row. Company 0's flats at (3,3) in
    // area 1 serve the reinforcement row.
    Own(0, 0, 1, 2);
    Build(1, 0, 3, 1, flats);
    Build(0, 1, 3, 3, flats);
    // Popularity 10 is the baseline the team support row compares against.
    doc.GetMap().GetLeague(0).GetTeam(0).SetPopularity(10);
    // A former director of company 0 applies again.
    Person(FreePerson()).SetEmployer(-1);
    // A busy director is never taken by a head hunter.
    const int hunted = game.Director(2, 1);
    // The hunted director is given a loan task, so the head hunting row below must fail and leave
    // them with company 2.
    Orders().ApplyLoan(hunted);
    // As in the talent search test further down, the year is set so the management search can find
    // a recruit.
    doc.SetYear(6);

    auto purchased = [&](int c, const SBefore& before, const std::vector<std::string>& log) {
        // The price is whatever the funds fell by, so the log line must quote exactly that drop.
        const int price = before.funds - Company(c).GetFunds();
        EXPECT_TRUE(Has(log, "  Purchased in " + Area(1) + " for " + std::to_string(price) + "."));
    };
    // The rows share one document and run in this order, so each row's changes stay in place for
    // the rows after it.
    std::vector<SKindRow> rows = {
        {"designated purchase", 2,
         [&] {
             Company(2).SetFunds(100000);
             Orders().ApplyDesignatedPurchase(game.Director(2), 1, {0, 4}, -1);
             return game.Director(2);
         },
         [&](int, const SBefore& before, const std::vector<std::string>& log) {
             EXPECT_EQ(doc.GetCellOwner(1, 0, 4), 3);
             purchased(2, before, log);
         }},
        {"land purchase", 1,
         [&] {
             Company(1).SetFunds(100000);
             Orders().ApplyAcquireLand(game.Director(1), 1, 0, {2, 4});
             return game.Director(1);
         },
         [&](int, const SBefore& before, const std::vector<std::string>& log) {
             EXPECT_EQ(doc.GetCellOwner(1, 2, 4), 2);
             purchased(1, before, log);
         }},
        {"recruiting employees", 0,
         [&] {
             Orders().ApplyRecruitEmployees(game.Director(0));
             return game.Director(0);
         },
         [&](int p, const SBefore& before, const std::vector<std::string>& log) {
             const int n = Company(0).GetEmployees() - before.employees;
             EXPECT_GT(n, 0);
             EXPECT_TRUE(Has(log, "  " + std::to_string(n) + " employees recruited."));
             EXPECT_TRUE(Reported("ShowEmployeesRecruited" + Args({0, p, n})));
         }},
        {"recruiting upper management", 0,
         [&] {
             Orders().ApplyRecruitManagement(game.Director(0));
             return game.Director(0);
         },
         [&](int p, const SBefore& before, const std::vector<std::string>& log) {
             ASSERT_EQ(Company(0).GetDirectorCount(), before.directors + 1);
             // The recruit is looked up at index before.directors, i.e. appended after the
             // existing directors.
             const int recruit = Company(0).GetDirectorIndex(before.directors);
             EXPECT_EQ(Person(recruit).GetEmployerNo(), 1);
             EXPECT_TRUE(Has(log, "  Recruited " + Person(recruit).GetName() + "."));
             ASSERT_FALSE(report.calls.empty());
             const std::string asked =
                 "AskEmployFoundTalent(0," + std::to_string(p) + "," + std::to_string(recruit);
             // The first report call must begin with the company, the searcher and the recruit.
             // Arguments after those are not checked.
             EXPECT_EQ(report.calls.front().rfind(asked, 0), 0u) << report.calls.front();
         }},
        {"head hunting that ran out", 0,
         [&] {
             Orders().ApplyHeadhunting(game.Director(0, 1), hunted);
             return game.Director(0, 1);
         },
         [&](int p, const SBefore& before, const std::vector<std::string>&) {
             EXPECT_EQ(Company(0).GetDirectorCount(), before.directors);
             EXPECT_EQ(Person(hunted).GetEmployer(), 2);
             EXPECT_TRUE(Reported("ShowHeadhuntFailed" + Args({0, p})));
         }},
        {"construction", 0,
         [&] {
             Orders().ApplyConstruction(game.Director(0), 0, {1, 2}, kiosk);
             return game.Director(0);
         },
         [&](int, const SBefore&, const std::vector<std::string>& log) {
             // Cell structures are stored as type index + 1, with 0 for an empty cell.
             EXPECT_EQ(doc.GetCellStructure(0, 1, 2), kiosk + 1);
             EXPECT_GT(doc.GetMap().GetStructureLayer7(0, 1, 2), 0);
             EXPECT_TRUE(Has(log, "  " + Area(0) + " contruction completed."));
         }},
        {"contracted construction", 1,
         [&] {
             Own(0, 1, 1, 3);
             Orders().StartContractConstruction(game.Director(1), 1, {1, 3}, kiosk, 400);
             return game.Director(1);
         },
         [&](int, const SBefore& before, const std::vector<std::string>& log) {
             EXPECT_EQ(doc.GetCellStructure(1, 1, 3), kiosk + 1);
             // Of the 400 bid, the check expects 200 paid to company 1 when the task ends.
             EXPECT_EQ(Company(1).GetFunds(), before.funds + 200);
             EXPECT_TRUE(Has(log, "    Payment 200 received."));
         }},
        {"raising funds", 0,
         [&] {
             Orders().ApplyLoan(game.Director(0));
             return game.Director(0);
         },
         [&](int p, const SBefore& before, const std::vector<std::string>& log) {
             const int amount = Company(0).GetDebt() - before.debt;
             // A rejected loan adds 0 to both debt and funds. The report is still sent, with
             // amount 0.
             EXPECT_EQ(Company(0).GetFunds() - before.funds, amount);
             EXPECT_TRUE(Has(log, amount ? "  " + std::to_string(amount) + " loan approved."
                                         : "  Loan rejected."));
             EXPECT_TRUE(Reported("ShowLoanApproved" + Args({0, p, amount})));
         }},
        {"advertising in one area", 0,
         [&] {
             Orders().ApplyAdvertising(game.Director(0), 1, 50);
             return game.Director(0);
         },
         [&](int, const SBefore& before, const std::vector<std::string>& log) {
             // Area 0 must keep its grade, because only area 1 was advertised in.
             EXPECT_EQ(Company(0).GetAreaGrade(0), before.grades[0]);
             EXPECT_GT(Company(0).GetAreaGrade(1), before.grades[1]);
             EXPECT_TRUE(Has(log, "  The company carried out the advertising activity"));
             EXPECT_TRUE(Has(log, "  in " + Area(1) + "."));
         }},
        {"donation to the governor", 2,
         [&] {
             Orders().ApplyInvestment(game.Director(2), 0, 3, 300);
             // The relation is set after the order, so the check compares against a known 100.
             doc.GetAreaGovernor(0)->SetRelation(2, 100);
             return game.Director(2);
         },
         [&](int, const SBefore&, const std::vector<std::string>& log) {
             EXPECT_GT(doc.GetAreaGovernor(0)->GetRelation(2), 100);
             EXPECT_GT(Company(2).GetAreaRating(3, 0), 0);
             EXPECT_EQ(Company(2).GetMonthlyFigure(3, 0, -1), 300);
             EXPECT_TRUE(Has(log, "  The company invested 300 donation to the governor"));
             EXPECT_TRUE(Has(log, "  in " + Area(0)));
         }},
        {"purchasing stocks", 1,
         [&] {
             Orders().ApplyPurchaseStock(game.Director(1), 2);
             return game.Director(1);
         },
         [&](int, const SBefore& before, const std::vector<std::string>& log) {
             // The director may find no seller; a purchase is paid in full.
             const int bought = doc.GetStockHolding(2, 1);
             const int paid = before.funds - Company(1).GetFunds();
             EXPECT_EQ(bought > 0, paid > 0);
             if (bought > 0) {
                 // A whole number of shares paid in full means the drop in funds divides evenly by
                 // the shares bought.
                 EXPECT_EQ(paid % bought, 0);
                 EXPECT_TRUE(Has(log, "  " + std::to_string(bought) + " " + Company(2).GetName() +
                                          (bought > 1 ? " stocks" : " stock") + " purchased."));
             }
         }},
        {"reinforcement", 0,
         [&] {
             Orders().ApplyReinforceBuilding(game.Director(0), 1, {3, 3});
             // Layer 7 is lowered to 10 after the order, so any rise comes from the reinforcement.
             doc.GetMap().SetStructureLayer7(1, 3, 3, 10);
             return game.Director(0);
         },
         [&](int p, const SBefore&, const std::vector<std::string>& log) {
             EXPECT_GT(doc.GetMap().GetStructureLayer7(1, 3, 3), 10);
             EXPECT_TRUE(Has(log, "  " + Area(1) + " building reinforced."));
             EXPECT_TRUE(Reported("ShowReinforcementEnded" + Args({0, p})));
         }},
        {"team support", 0,
         [&] {
             Orders().ApplyFinancialSupport(game.Director(0), 0, 0);
             return game.Director(0);
         },
         [&](int, const SBefore&, const std::vector<std::string>& log) {
             const CProTeam& team = doc.GetMap().GetLeague(0).GetTeam(0);
             const std::string head = "  " + team.GetName() + " " + Orders().LeagueSport(0);
             // Either popularity rose above the baseline of 10 and the improvement is logged, or
             // the no-return line is.
             EXPECT_TRUE(team.GetPopularity() > 10
                             ? Has(log, head + " team's public popularity improved.")
                             : Has(log, "  No " + team.GetName() + " " + Orders().LeagueSport(0) +
                                            " team investment return."));
         }},
    };
    RunRows(rows);
}

// As network host each task's end sends to every player what it changed
// beyond the company's own records: a fire-prevention investment the
// area's state (03/070), a stock purchase the issuer's row of the stock
// matrix (00/000), a reinforcement the area's durability layer (03/087);
// a contract order settled at month end the company's order fields
// (01/019).
TEST_F(DirectorTasksTest, AHostSendsWhatTheResultsChange) {
    CFakeNetService net;
    CScopedService<INetService> scopedNet = ScopedNet(&net);
    // A failed ASSERT inside a case's lambda only returns from that lambda, so the send check
    // below still runs and reports too.
    doc.GetFrameState().SetNetworkRoles(1, 1, 0);
    const int flats = TypeOfCode(55);
    const int kiosk = TypeOfCode(30);
    // Company 1's flats at (3,1) in area 0 are for the reinforcement case. Company 2's lot at
    // (2,2) in area 1 is the contract site.
    Build(1, 0, 3, 1, flats);
    Own(2, 1, 2, 2);
    struct SCase {
        const char* name;
        std::function<void()> run;
        // class, group, code and the first field (area, issuer, company).
        std::string sent;
    };
    const std::vector<SCase> cases = {
        {"fire prevention",
         [&] {
             Orders().ApplyInvestment(game.Director(2), 1, 1, 300);
             ASSERT_GT(RunUntilDone(game.Director(2)), 0);
         },
         "300030700001"},
        {"stock purchase",
         [&] {
             Company(1).SetFunds(1000000);
             Orders().ApplyPurchaseStock(game.Director(1), 2);
             ASSERT_GT(RunUntilDone(game.Director(1)), 0);
             ASSERT_GT(doc.GetStockHolding(2, 1), 0) << "no shares were bought";
         },
         "300000000002"},
        {"reinforcement",
         [&] {
             Orders().ApplyReinforceBuilding(game.Director(1), 0, {3, 1});
             ASSERT_GT(RunUntilDone(game.Director(1)), 0);
         },
         "300030870000"},
        {"contract order",
         [&] {
             Company(2).SetContractBid(1, 1, 2, 2, kiosk, 400);
             doc.SettleContractOrder(2);
         },
         "300010190002"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        net.sent.clear();
        c.run();
        const bool sent = std::any_of(net.sent.begin(), net.sent.end(), [&](const auto& record) {
            // player -1 marks a record sent to every player. The expected digits must appear in
            // the record from offset 8 onward.
            return record.player == -1 && record.record.compare(8, c.sent.size(), c.sent) == 0;
        });
        EXPECT_TRUE(sent);
    }
}

TEST_F(DirectorTasksTest, DemolitionGivesTheSiteBackAsLand) {
    const int office = TypeOfCode(60);
    Build(0, 1, 3, 1, office);
    // Holdings are recounted after the build, so the land figure starts out excluding the office's
    // site.
    Company(0).RecountAllHoldings();
    const int land = Company(0).GetAreaLand(1);
    const int d = game.Director(0);
    // Type -1 orders demolition instead of a structure.
    Orders().ApplyConstruction(d, 1, {3, 1}, -1);
    TakeLog();
    ASSERT_GT(RunUntilDone(d), 0);
    // The office covers the four cells x 2..3, y 0..1. Every one must be empty, and the company's
    // land grows by 4.
    for (int y = 0; y <= 1; ++y)
        for (int x = 2; x <= 3; ++x) {
            EXPECT_EQ(doc.GetCellStructure(1, x, y), 0) << x << "," << y;
            EXPECT_EQ(doc.GetMap().GetArea(1).GetCellLayer7(x, y), 0);
        }
    EXPECT_EQ(Company(0).GetAreaLand(1), land + 4);
    EXPECT_TRUE(Has(TakeLog(), "  Building demolished."));
}

TEST_F(DirectorTasksTest, FirstOfficeInAnAreaOpensItsMarket) {
    const int branch = TypeOfCode(61);
    // Every company starts at level 1 in area 1. Company 1 builds first and company 2 second, so
    // only company 1 is a first entry.
    for (int c = 0; c < doc.CompanyCount(); ++c) Company(c).SetAreaLevel(1, 1);
    Own(1, 1, 1, 1);
    Own(2, 1, 3, 0);
    struct SCase {
        int company;
        bool first;
    };
    // The second office in the same area is no first entry any more.
    for (const SCase& entry : {SCase{1, true}, SCase{2, false}}) {
        SCOPED_TRACE(entry.company);
        const int c = entry.company;
        const SBefore before = Snapshot(c);
        int values[7] = {};
        // Index 0 is unused, so values[which] lines up with GetAreaValue(which).
        for (int which = 1; which <= 6; ++which) values[which] = Company(c).GetAreaValue(which, 1);
        const int d = game.Director(c);
        Orders().ApplyConstruction(d, 1, c == 1 ? CCellPoint(1, 1) : CCellPoint(3, 0), branch);
        TakeLog();
        ASSERT_GT(RunUntilDone(d), 0);
        const auto log = TakeLog();
        EXPECT_EQ(Company(c).GetAreaLevel(1), 3);
        const std::string entered = "    " + Company(c).GetName() +
                                    (entry.first ? " first entered " : " entered ") + Area(1) +
                                    "'s market.";
        EXPECT_TRUE(Has(log, entered));
        const CBD& type = *doc.GetMap().GetStructureType(branch);
        // The type's own grade bonus is taken out, leaving only the entry gain.
        const int gain = Company(c).GetAreaGrade(1) - before.grades[1] - type.GetGradeBonus();
        const int effects[7] = {0,
                                type.GetEffectValue1(),
                                type.GetEffectValue2(),
                                type.GetEffectValue3(),
                                type.GetEffectValue4(),
                                type.GetEffectValue5(),
                                type.GetEffectValue6()};
        for (int which = 1; which <= 6; ++which)
            EXPECT_EQ(Company(c).GetAreaValue(which, 1),
                      values[which] + effects[which] + (entry.first ? 100 : 0))
                << which;
        if (entry.first) {
            EXPECT_GE(gain, 20);
            EXPECT_LE(gain, 60);
            // Area 0 receives half the entry gain with integer division. For example, a gain of 45
            // gives 22.
            EXPECT_EQ(Company(c).GetAreaGrade(0) - before.grades[0], gain / 2);
        } else {
            EXPECT_EQ(gain, 0);
            EXPECT_EQ(Company(c).GetAreaGrade(0), before.grades[0]);
        }
    }
}

TEST_F(DirectorTasksTest, AdvertisingInAllCitiesOfASmallMapIsNotDivided) {
    // Two areas: the effect is divided by max(2, 3) / 3 = 1, so every area
    // gains the director's whole effect (its variation drawn as 0 here).
    const int d = game.Director(0);
    // Both areas start at grade 200, so each must end at exactly 200 + effect.
    for (int a = 0; a < 2; ++a) Company(0).SetAreaGrade(a, 200, 1);
    Orders().ApplyAdvertising(d, -1, 60);
    const int effect = Person(d).CalcAdvertisingEffect(60);
    ASSERT_GT(effect, 0);
    TakeLog();
    {
        CScriptedDraws draws({SScriptedDraw::Raw(1), SScriptedDraw::Raw(1), SScriptedDraw::Raw(1)});
        draws.ThenGenerator();
        doc.CompleteAdvertising(Person(d));
    }
    for (int a = 0; a < 2; ++a) EXPECT_EQ(Company(0).GetAreaGrade(a), 200 + effect) << a;
    EXPECT_TRUE(Has(TakeLog(), "  in all cities."));
    // The step is read after completion and must match the one the report carried.
    const int step = Company(0).GetAreaGradeStep(-1);
    EXPECT_TRUE(Reported("ShowAdvertisingFinished" + Args({0, d, -1, step})));
}

TEST_F(DirectorTasksTest, ReinforcementBreaksOffWhenTheBuildingIsLost) {
    const int flats = TypeOfCode(55);
    struct SCase {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<SCase> cases = {
        {"sold", [&] { doc.GetMap().SetStructureOwner(1, 3, 3, 2); }},
        {"rubble", [&] { doc.GetMap().SetStructureAt(1, 3, 3, TypeOfCode(35) + 1); }},
        {"gone", [&] { doc.GetMap().SetStructureAt(1, 3, 3, 0); }},
    };
    for (const SCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        // The building and its layer are restored in every case before the change, so each case
        // loses the building from the same start.
        Build(0, 1, 3, 3, flats);
        doc.GetMap().SetStructureLayer7(1, 3, 3, 10);
        const int d = game.Director(0);
        Orders().ApplyReinforceBuilding(d, 1, {3, 3});
        entry.change();
        report.calls.clear();
        TakeLog();
        // One turn of company 0 runs the task. It must stop without reinforcing, and layer 7 must
        // not rise above 10.
        RunTurnOf(0);
        EXPECT_FALSE(Person(d).HasTask());
        EXPECT_TRUE(Reported("ShowReinforcementStopped" + Args({0, d})));
        EXPECT_FALSE(Has(TakeLog(), "  " + Area(1) + " building reinforced."));
        EXPECT_LE(doc.GetMap().GetStructureLayer7(1, 3, 3), 10);
    }
}

TEST_F(DirectorTasksTest, TeamSupportWithoutGainLogsNoReturn) {
    // A team at the top of the scale gains nothing.
    CProTeam& team = doc.GetMap().GetLeague(0).GetTeam(0);
    team.SetWinPower(30);
    const int d = game.Director(0);
    Orders().ApplyFinancialSupport(d, 0, 1);
    TakeLog();
    ASSERT_GT(RunUntilDone(d), 0);
    EXPECT_EQ(team.GetWinPower(), 30);
    EXPECT_TRUE(Has(TakeLog(), "  No " + team.GetName() + " " + Orders().LeagueSport(0) +
                                   " team investment return."));
    // The report carries zeros for a support that gained nothing.
    EXPECT_TRUE(Reported("ShowTeamInvestmentResult" + Args({0, d, 0, 0, 0})));
}

// Disaster prevention lowers the area's fire figure by trunc(Random(e)^0.7),
// e the investment's effect, and never below 0: from 10, a draw of 26
// lowers it by 9, 27 by 10 and 31 by 11, held at 0.
TEST_F(DirectorTasksTest, DisasterPreventionLowersTheFireFigureToNoughtAtMost) {
    const int d = game.Director(0);
    const int amount = 300;
    CMapData& area = doc.GetMap().GetArea(0);
    struct SCase {
        int draw, fire;
    };
    // The fire figure is reset to 10 and the order given again before every draw, so the cases do
    // not build on each other.
    for (const SCase& c : {SCase{26, 1}, SCase{27, 0}, SCase{31, 0}}) {
        SCOPED_TRACE(c.draw);
        area.SetFire(10);
        ASSERT_EQ(area.GetFire(), 10);
        Orders().ApplyInvestment(d, 0, 1, amount);
        ASSERT_TRUE(Person(d).HasTask());
        // The effect grows with the director's experience, task by task.
        const int e = Person(d).CalcInvestmentEffect(amount);
        // The effect must exceed 31, so each scripted draw up to 31 lies inside Random(e).
        ASSERT_GT(e, 31);
        {
            CScriptedDraws draws({{e, c.draw}});
            draws.ThenGenerator();
            doc.CompleteInvestment(Person(d));
        }
        EXPECT_EQ(area.GetFire(), c.fire);
    }
}

// A team support gain is g = Random(aptitude) / 1500, then 0 stays 0, 1 to
// 3 give 1 and more gives 2. The aptitude's own draws give no variation
// here, so the gain's draw is the only Random(aptitude).
TEST_F(DirectorTasksTest, TeamSupportGainsOneFromADrawOf1500AndTwoFrom6000) {
    ASSERT_GE(Company(0).GetLeagueTeam(0), 0);
    CProTeam& team = doc.GetMap().GetLeague(0).GetTeam(Company(0).GetLeagueTeam(0));
    const int d = game.Director(0);
    const int aptitude = Person(d).GetTaskAptitude(CPersonData::eTASK_TEAM_SUPPORT, false);
    // The aptitude must exceed 6000, so the draw of 6000 fits in its range.
    ASSERT_GT(aptitude, 6000);
    struct SCase {
        int draw, gain;
    };
    // 1499 / 1500 = 0, so no gain. 1500 and 5999 give 1 and 3, both gaining 1. 6000 gives 4,
    // gaining 2.
    const SCase cases[] = {{1499, 0}, {1500, 1}, {5999, 1}, {6000, 2}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.draw);
        team.SetWinPower(10);
        // The order's purpose 1 is the winning power.
        Orders().ApplyFinancialSupport(d, 0, 1);
        ASSERT_TRUE(Person(d).HasTask());
        int steered = 0;
        CSteeredDraws draws([&](int range) {
            // Every other range draws 0, which by the comment above adds no variation. steered
            // counts the aptitude draws, and exactly one must be made.
            if (range != aptitude) return 0;
            ++steered;
            return c.draw;
        });
        doc.CompleteTeamSupport(Person(d));
        EXPECT_EQ(steered, 1);
        EXPECT_EQ(team.GetWinPower(), 10 + c.gain);
    }
}

TEST_F(DirectorTasksTest, TwoPartStructureBuildsItsPartnerOnlyWhenOneFollows) {
    struct SCase {
        const char* name;
        int followingCode;  // 0: the two-part type ends the table
        bool partnerBuilt;
    };
    const std::vector<SCase> cases = {
        {"end of the table", 0, false},
        {"another kind follows", 30, false},
        {"its partner follows", 72, true},
    };
    for (const SCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        // The partner type, when appended, takes index s + 1 right after the two-part type.
        const int s = AppendType("Twin Tower", 71);
        if (entry.followingCode) AppendType("Twin Annex", entry.followingCode);
        Own(0, 0, 1, 2);
        doc.GetMap().SetStructureAt(0, 1, 2, 0);
        const int d = game.Director(0);
        // A small site factor: the draw stays below the threshold.
        CRuntimeRandom::Seed(3);
        Orders().ApplyConstruction(d, 0, {1, 2}, s);
        TakeLog();
        ASSERT_GT(RunUntilDone(d), 0);
        // When the partner is built, the cell holds s + 1 and the log names the partner.
        const int built = entry.partnerBuilt ? s + 1 : s;
        EXPECT_EQ(doc.GetCellStructure(0, 1, 2), built + 1);
        const std::string name = doc.GetMap().GetStructureType(built)->GetName();
        EXPECT_TRUE(Has(TakeLog(), "    " + name + " construction completed."));
    }
}

// The ordered two-part structure is built when Random(q x 3 / 2) + q / 2
// reaches 195 (q the site factor); below, its partner is. The task's other
// draws come from the generator.
TEST_F(DirectorTasksTest, TwoPartStructureIsBuiltFromADrawOf195) {
    const int s = AppendType("Twin Tower", 71);
    AppendType("Twin Annex", 72);
    for (const int total : {194, 195}) {
        SCOPED_TRACE(total);
        Own(0, 0, 1, 2);
        doc.GetMap().SetStructureAt(0, 1, 2, 0);
        const int d = game.Director(0);
        const int q = doc.CalcSiteFactor(0, 1, 2, 0);
        // q / 2 ≤ 194 keeps the steered value total - q / 2 from going negative. The next assert
        // keeps it below the range q * 3 / 2.
        ASSERT_LE(q / 2, 194);
        ASSERT_GT(q * 3 / 2 + q / 2, 195);
        bool steered = false;
        CSteeredDraws draws([&](int range) {
            // Returning -1 leaves every other draw to the generator.
            if (range != q * 3 / 2) return -1;
            steered = true;
            return total - q / 2;
        });
        Orders().ApplyConstruction(d, 0, {1, 2}, s);
        ASSERT_GT(RunUntilDone(d), 0);
        EXPECT_TRUE(steered);
        // A total of 195 builds the ordered type s. A total of 194 builds its partner s + 1.
        EXPECT_EQ(doc.GetCellStructure(0, 1, 2), (total >= 195 ? s : s + 1) + 1);
    }
}

TEST_F(DirectorTasksTest, StrikeStopsTheTasksButNotTheTurn) {
    const int d = game.Director(1);
    Orders().ApplyLoan(d);
    const int work = Person(d).GetTaskWorkLeft();
    Company(1).SetStrike(1);
    doc.ResetTurnPosition();
    // Company 1 is put first in the turn order, so a single run handles it.
    doc.SetTurnOrderEntry(0, 1);
    doc.RunDirectorTasks();
    EXPECT_EQ(Person(d).GetTaskWorkLeft(), work);
    EXPECT_EQ(Person(d).GetTaskProgress(), 0);
    // Under the strike the task's work and progress stay as they were, but the turn still moves on
    // to position 1.
    EXPECT_EQ(doc.GetTurnPosition(), 1);
}

TEST_F(DirectorTasksTest, OnlyTheLastCompanyInTurnEndsTheRun) {
    for (auto run : {&CVDoc::RunDirectorTasks, &CVDoc::RunHeadhuntingTasks}) {
        doc.ShuffleTurnOrder();
        doc.ResetTurnPosition();
        std::vector<int> results;
        // Each call handles one company in turn order. Only the third call, on the last company,
        // returns 1.
        for (int i = 0; i < doc.CompanyCount(); ++i) results.push_back((doc.*run)());
        EXPECT_EQ(results, (std::vector<int>{0, 0, 1}));
    }
    CVDoc empty;
    auto scoped = ScopedDoc(&empty);
    // A document without companies ends the run on the first call.
    EXPECT_EQ(empty.RunDirectorTasks(), 1);
    EXPECT_EQ(empty.RunHeadhuntingTasks(), 1);
}

TEST_F(DirectorTasksTest, GameEndPlacesPendingConstructions) {
    const int office = TypeOfCode(60);
    const int kiosk = TypeOfCode(30);
    // The office's site is the four cells x 2..3, y 0..1, as in the demolition test.
    for (int x = 2; x <= 3; ++x)
        for (int y = 0; y <= 1; ++y) Own(0, 1, x, y);
    Own(0, 1, 1, 3);
    Company(0).SetAreaLevel(1, 1);
    const int builder = game.Director(0);
    Orders().ApplyConstruction(builder, 1, {3, 1}, office);
    const int contractor = game.Director(1);
    Orders().StartContractConstruction(contractor, 1, {1, 3}, kiosk, 400);
    const int funds = Company(1).GetFunds();

    doc.CompletePendingConstructions();

    EXPECT_EQ(doc.GetCellStructure(1, 3, 1), office + 1);
    // Placing the office raises company 0 to level 4 in area 1 and makes area 1 its home area.
    EXPECT_EQ(Company(0).GetAreaLevel(1), 4);
    EXPECT_EQ(Company(0).GetHomeArea(), 1);
    EXPECT_EQ(doc.GetCellStructure(1, 1, 3), kiosk + 1);
    EXPECT_EQ(Company(1).GetFunds(), funds + 200);
    // The tasks themselves stay.
    EXPECT_TRUE(Person(builder).HasTask());
    EXPECT_TRUE(Person(contractor).HasTask());
}

TEST_F(DirectorTasksTest, GameEndCountsDonationsAboveFifty) {
    struct SCase {
        int donated, added;
    };
    const std::vector<SCase> cases = {{0, 0}, {50, 0}, {51, 1}, {120, 70}};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].donated);
        // The cases rotate over companies 0..2, so a company may hold earlier cases'
        // contributions. Only the differences are checked.
        CEnterprise& company = Company(static_cast<int>(i % 3));
        company.RecordMonthlyFigure(3, 0, cases[i].donated, 0, -1);
        // The contributions are read after recording the donation, so any rise comes from
        // settling.
        const int sum = company.GetAreaRecord(1).GetContribution();
        const int total = company.GetAreaRecord(0).GetContribution();
        // Only this company's donation counts this time.
        for (int c = 0; c < doc.CompanyCount(); ++c)
            if (&Company(c) != &company) Company(c).RecordMonthlyFigure(3, 0, 0, 0, -1);
        doc.SettleAreaFigures();
        // Only the part above 50 is added. For example, 51 adds 1, 120 adds 70, and 50 adds
        // nothing.
        EXPECT_EQ(company.GetAreaRecord(1).GetContribution() - sum, cases[i].added);
        EXPECT_EQ(company.GetAreaRecord(0).GetContribution() - total, cases[i].added);
    }
}

TEST_F(DirectorTasksTest, TalentSearchEarlyInTheGameFindsNobody) {
    // In the first month a company with two directors looks for nobody.
    const int d = game.Director(0);
    const int directors = Company(0).GetDirectorCount();
    Orders().ApplyRecruitManagement(d);
    ASSERT_GT(RunUntilDone(d), 0);
    EXPECT_EQ(Company(0).GetDirectorCount(), directors);
    EXPECT_TRUE(Reported("ShowNoTalentFound" + Args({0, d})));
}

TEST_F(DirectorTasksTest, CandidateIsDrawnFromTheFirstPersonsOfTheTable) {
    // The draw runs over the company count (three): persons 0..2.
    const int person = 2;
    Person(person).SetEmployer(0);
    // Person 2 starts in every case as an employee of company 0 without the president flag.
    Person(person).SetPresidentFlag(0);
    struct SCase {
        const char* name;
        CDraws draws;
        int employerNo;
    };
    const std::vector<SCase> cases = {
        {"no applicant this time", {{1, 0}, {3, person}, {50, 6}, {3, person}, {50, 6}}, 0},
        {"the second try", {{1, 0}, {3, person}, {50, 6}, {3, person}, {50, 5}}, -2},
    };
    for (const SCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        Person(person).SetEmployer(0);
        {
            CScriptedDraws draws(entry.draws);
            doc.AttractCandidate(1, 29);
            // ExpectAllDrawn requires all five scripted entries to have been used.
            draws.ExpectAllDrawn();
        }
        EXPECT_EQ(Person(person).GetEmployerNo(), entry.employerNo);
    }
}

// A talent search draws a person of the table (Random(table)) and takes a
// free one on Random(m) < 2, m = max(10 - reach^0.8 / 5, 3); otherwise it
// draws again, as often as its reach allows. Here every person draw gives
// the same free person.
TEST_F(DirectorTasksTest, TalentSearchTakesAPersonOnADrawBelowTwo) {
    doc.SetYear(6);
    const int c = 1;
    const int table = doc.GetDirectorTableSize();
    for (const int draw : {1, 2}) {
        SCOPED_TRACE(draw);
        // A free person is taken anew each round, because the first round's hire no longer counts
        // as free.
        const int person = FreePerson();
        const int directors = Company(c).GetDirectorCount();
        const int searcher = game.Director(c);
        // The task is assigned directly, so completion needs no order.
        Person(searcher).AssignTask(CPersonData::eTASK_RECRUIT_MANAGEMENT, 1);
        int m = 0;
        bool personDrawn = false;
        // A draw over the table size returns the chosen person. The one draw right after it is
        // recorded as m and returns the case's value. All other draws return -1.
        CSteeredDraws draws([&](int range) {
            if (range == table) {
                personDrawn = true;
                return person;
            }
            if (!personDrawn) return -1;
            personDrawn = false;
            m = range;
            return draw;
        });
        doc.CompleteTalentSearch(Person(searcher));
        EXPECT_GE(m, 3);
        EXPECT_LE(m, 10);
        // A draw of 1 hires the person as company c's director. A draw of 2 leaves them free with
        // employer -1.
        EXPECT_EQ(Company(c).GetDirectorCount(), directors + (draw < 2 ? 1 : 0));
        EXPECT_EQ(Person(person).GetEmployer(), draw < 2 ? c : -1);
    }
}
