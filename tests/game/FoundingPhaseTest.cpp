// The founding weeks without a window: the candidates, the computer
// planner, the weeks' ticks and the end, on games of the fixture files and
// of the authored data, seeded or under scripted draws ({n, k}: Random(n)
// gives k).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "fakes/MidGame.h"
#include "fakes/ScriptedDraws.h"
#include "game/FoundingPhase.h"
#include "model/BasePerson.h"
#include "model/Enterprise.h"
#include "model/PersonData.h"
#include "model/PersonDataFile.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/RuntimeRandom.h"

namespace founding_phase_test {

namespace {

using Row = CFoundingPhase::Row;
constexpr auto Vary = VaryDraws;
constexpr auto Join = JoinDraws;

struct SFigures {
    int grade = 3;
    int sociability = 3;
    std::array<int, 5> abilities{30, 30, 30, 30, 30};
    int startYear = 0;
};

// Gives the person new base figures, keeping who he is.
void SetFigures(CPersonData& person, const SFigures& figures) {
    CBasePerson record;
    record.SetKind(person.GetKind());
    record.SetGrade(figures.grade);
    record.SetSociability(figures.sociability);
    record.SetTableFlag(person.GetTableFlag());
    record.SetFigure1(figures.startYear);
    record.SetFigure3(person.GetFigure3());
    record.SetName(person.GetName());
    for (int i = 0; i < 5; ++i) {
        record.SetBaseAbility(i, figures.abilities[static_cast<size_t>(i)]);
        record.SetGrowth(i, 0);
    }
    person.TakeBaseRecord(record);
}

class FoundingPhaseTest : public GameTest {
protected:
    CEnterprise& Company(int c) { return *doc.GetEnterprise(c); }
    // The persons nobody employs, in table order.
    std::vector<int> FreePersons() {
        std::vector<int> free;
        for (int p = 0; p < doc.GetDirectorTableSize(); ++p)
            if (!doc.GetDirector(p)->IsEmployed(true)) free.push_back(p);
        return free;
    }
    // Every company's relation of every person starts at 0.
    void ClearRelations() {
        for (int p = 0; p < doc.GetDirectorTableSize(); ++p)
            for (int c = 0; c < doc.CompanyCount(); ++c) doc.GetDirector(p)->SetRelation(c, 0);
    }
    static void ExpectValidRow(const CFoundingPhase& phase, int c, const std::string& where) {
        const Row row = phase.GetRow(c);
        std::set<int> courted;
        for (int w = 0; w < CFoundingPhase::kWeeks; ++w) {
            const int code = row[static_cast<size_t>(w)];
            EXPECT_GE(code, 0) << where;
            EXPECT_LT(code, CFoundingPhase::kFirstCandidate + phase.GetCandidateCount()) << where;
            if (code < CFoundingPhase::kFirstCandidate) continue;
            EXPECT_NE(w, CFoundingPhase::kWeeks - 1) << where << ": week 7 is a recruit";
            // A candidate courted for several weeks stands in one run.
            const bool continues = w > 0 && row[static_cast<size_t>(w - 1)] == code;
            if (!continues) {
                EXPECT_TRUE(courted.insert(code).second) << where << ": twice";
            }
        }
    }
};

// ---------------------------------------------------------------- candidates

TEST_F(FoundingPhaseTest, CandidatesAreFreePersonsOfTheYearDrawnOnce) {
    SPersonFixtureOptions persons;
    persons.directors = 40;
    for (int companies : {1, 3, 8}) {
        SCOPED_TRACE(companies);
        CVDoc game;
        auto scoped = ScopedDoc(&game);
        WriteFiles(*MakeGameFixtureMap(), persons);
        game.SetEnterpriseCount(companies);
        ASSERT_EQ(Prepare(game), 1);
        ASSERT_EQ(game.SetupEnterprises(), 1);
        // Persons of later years are not there yet.
        for (int p = 0; p < game.GetDirectorTableSize(); p += 4) {
            CPersonData& person = *game.GetDirector(p);
            if (!person.IsEmployed(true)) SetFigures(person, {.startYear = 1});
        }
        int available = 0;
        for (int p = 0; p < game.GetDirectorTableSize(); ++p) {
            const CPersonData& person = *game.GetDirector(p);
            if (!person.IsEmployed(true) && person.GetStartYear() == 0) ++available;
        }
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            CRuntimeRandom::Seed(seed);
            CFoundingPhase phase(game);
            ASSERT_EQ(phase.BuildCandidateList(), 1);
            const int count = phase.GetCandidateCount();
            if (companies == 1) {
                EXPECT_EQ(count, std::min(available, 2));
            } else {
                EXPECT_GE(count, std::min(available, companies + 1));
                EXPECT_LE(count, std::min(available, 2 * companies));
            }
            std::set<int> drawn;
            for (int j = 0; j < count; ++j) {
                const CPersonData& person = *phase.GetCandidatePerson(j);
                EXPECT_FALSE(person.IsEmployed(true));
                EXPECT_EQ(person.GetStartYear(), 0);
                EXPECT_TRUE(drawn.insert(phase.GetCandidate(j)).second);
            }
        }
    }
}

// Fewer free persons than wanted: every one of them, in the drawn order.
TEST_F(FoundingPhaseTest, FewPersonsAreAllDrawnInDrawingOrder) {
    NewGame(4);
    const std::vector<int> free = FreePersons();
    ASSERT_EQ(free.size(), 8u);
    for (int p = 3; p < 8; ++p)
        SetFigures(*doc.GetDirector(free[static_cast<size_t>(p)]), {.startYear = 2});
    CFoundingPhase phase(doc);
    {
        // Random(4) for the count (5 + 3 = 8 wanted), then the three.
        CScriptedDraws script({{4, 3}, {3, 1}, {2, 1}, {1, 0}});
        ASSERT_EQ(phase.BuildCandidateList(), 1);
    }
    ASSERT_EQ(phase.GetCandidateCount(), 3);
    EXPECT_EQ(phase.GetCandidate(0), free[1]);
    EXPECT_EQ(phase.GetCandidate(1), free[2]);
    EXPECT_EQ(phase.GetCandidate(2), free[0]);
    EXPECT_EQ(phase.GetCandidate(3), -1);
    EXPECT_EQ(phase.GetCandidate(-1), -1);
}

// ---------------------------------------------------------------- planner

TEST_F(FoundingPhaseTest, PlannerRowsHoldOnlyValidCodes) {
    SPersonFixtureOptions persons;
    persons.directors = 40;
    SMapFixtureOptions map;
    map.maxCompanies = 10;
    NewGame(10, 0, map, persons);
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        CRuntimeRandom::Seed(seed);
        CFoundingPhase phase(doc);
        ASSERT_EQ(phase.BuildCandidateList(), 1);
        phase.PlanComputerSchedules();
        for (int c = 0; c < 10; ++c)
            ExpectValidRow(phase, c,
                           "seed " + std::to_string(seed) + " company " + std::to_string(c));
    }
}

// The authored data: ten computer companies, 200 seeds. The candidates
// are free persons of year 0, drawn once, n + 1 to 2n of them while the
// data has enough; every row the planner makes is a valid one.
TEST_F(FoundingPhaseTest, CandidatesAndPlansOnTheAuthoredData) {
    if (!HasAuthoredData()) GTEST_SKIP() << "no authored data files in the program folder";
    constexpr int kCompanies = 10;
    CVDoc game;
    auto scoped = ScopedDoc(&game);
    game.SetEnterpriseCount(kCompanies);
    ASSERT_EQ(game.PrepareNewGameFrom(CProgramFolder::File(CVDoc::kDefaultMapFile),
                                      CProgramFolder::File(CPersonDataFile::kFileName)),
              1);
    ASSERT_EQ(game.SetupEnterprises(), 1);
    ASSERT_EQ(game.CompanyCount(), kCompanies);
    int available = 0;
    for (int p = 0; p < game.GetDirectorTableSize(); ++p) {
        const CPersonData& person = *game.GetDirector(p);
        if (!person.IsEmployed(true) && person.GetStartYear() == 0) ++available;
    }
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        const std::string where = "seed " + std::to_string(seed);
        CRuntimeRandom::Seed(seed);
        CFoundingPhase phase(game);
        ASSERT_EQ(phase.BuildCandidateList(), 1);
        const int count = phase.GetCandidateCount();
        EXPECT_GE(count, std::min(available, kCompanies + 1)) << where;
        EXPECT_LE(count, std::min(available, 2 * kCompanies)) << where;
        std::set<int> drawn;
        for (int j = 0; j < count; ++j) {
            const CPersonData& person = *phase.GetCandidatePerson(j);
            EXPECT_FALSE(person.IsEmployed(true)) << where;
            EXPECT_EQ(person.GetStartYear(), 0) << where;
            EXPECT_TRUE(drawn.insert(phase.GetCandidate(j)).second) << where;
        }
        phase.PlanComputerSchedules();
        for (int c = 0; c < kCompanies; ++c)
            ExpectValidRow(phase, c, where + " company " + std::to_string(c));
    }
}

// The planner ends and courts nobody twice when the list is empty, when it
// holds fewer candidates than weeks to court, and when the president's
// figures make the recruit weight vary below 0.
TEST_F(FoundingPhaseTest, PlannerEndsWithFewCandidatesOrANegativeWeight) {
    NewGame(3);
    const std::vector<int> free = FreePersons();
    struct SCase {
        const char* name;
        int candidates;
        SFigures president;
    };
    // A sociable president of low grade courts a lot; a high grade drives
    // the recruit weight below 0.
    const SCase cases[] = {
        {"no candidates", 0, {.grade = 0, .sociability = 6}},
        {"one candidate", 1, {.grade = 0, .sociability = 6, .abilities = {10, 90, 10, 0, 10}}},
        {"two candidates", 2, {.grade = 0, .sociability = 6}},
        {"a recruit weight below 0",
         2,
         {.grade = 60000, .sociability = 0, .abilities = {0, 0, 0, 0, 0}}},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.name);
        for (int c = 0; c < 3; ++c) SetFigures(*Company(c).GetPresident(), test.president);
        for (uint32_t seed = 1; seed <= 50; ++seed) {
            CRuntimeRandom::Seed(seed);
            CFoundingPhase phase(doc);
            phase.SetCandidateList(std::vector<int>(free.begin(), free.begin() + test.candidates));
            phase.PlanComputerSchedules();
            for (int c = 0; c < 3; ++c) ExpectValidRow(phase, c, std::to_string(seed));
        }
    }
}

// Scripted picks: the weights (each RandomVary(2W, 8), then percentages);
// each week the three options draw RandomVary(W, 15) and the winner gets
// W + 14, the others W - 14.
class FoundingPlannerTest : public FoundingPhaseTest {
protected:
    void SetUp() override {
        FoundingPhaseTest::SetUp();
        NewGame(1);
        free = FreePersons();
        // G = 5, R = 2, A = 2, 1, 0, 3, 0: Wr = 8 + 0 + 2 + 0 + 4 = 14, Wf =
        // 5 + 6 + 0 + 2 = 13, Wa = 12 + 10 = 22; doubled 28, 26, 44, and 44
        // varied by -7: 30, 28, 40 % of 91.
        SetFigures(*doc.GetEnterprise(0)->GetPresident(),
                   {.grade = 5, .sociability = 2, .abilities = {2, 1, 0, 3, 0}});
        phase = std::make_unique<CFoundingPhase>(doc);
    }
    static CDraws Weights() { return Join({Vary(8, 0, 0, 0), Vary(8, 0, 0, 0), Vary(8, 8, 7, 0)}); }
    enum { kRecruit, kFunds, kAdvertise };
    static CDraws Pick(int winner) {
        CDraws draws;
        for (int option = kRecruit; option <= kAdvertise; ++option) {
            const CDraws d = Vary(15, 15, 14, option == winner ? 1 : 0);
            draws.insert(draws.end(), d.begin(), d.end());
        }
        return draws;
    }
    // A scored draw of candidate j (among `among` unused ones, at index i).
    CDraws Score(int among, int i, int j, int score) {
        // Preferences A + 3 = 5, 4, 3, 6, 3 of 21: 23, 19, 14, 28, 14 %.
        const int p[5] = {23, 19, 14, 28, 14};
        int sum = 0;
        for (int a = 0; a < 5; ++a)
            sum += (phase->GetCandidatePerson(j)->GetBaseAbility(a) + 4) * (p[a] + 20);
        return {{among, i}, {sum, score}};
    }
    std::vector<int> free;
    std::unique_ptr<CFoundingPhase> phase;
};

// A recruit of two weeks, funds, advertising, a recruit of one week, a
// recruit pick in the seventh week that assigns nothing, and funds.
TEST_F(FoundingPlannerTest, PicksWeekByWeek) {
    phase->SetCandidateList({free[0], free[1], free[2]});
    // t = 3 / 2 + (1 x 3) / 4 + 3 = 4 scored draws per recruit; the first
    // strictly highest score wins.
    CScriptedDraws script(Join({
        Weights(),
        // Week 1: d = RandomVary(5 x 2, 20) / 6 = 12 / 6: two weeks of
        // candidate 1. Wr = 30 - 13 = 17.
        Pick(kRecruit),
        Vary(20, 3, 2, 1),
        Score(3, 0, 0, 5),
        Score(3, 1, 1, 9),
        Score(3, 1, 1, 9),
        Score(3, 0, 0, 2),
        Pick(kFunds),
        Pick(kAdvertise),
        // Week 5: RandomVary(0, 20) / 6 = 0: one week of candidate 0 out of
        // the unused 0 and 2. Wr = 17 - 12 = 5.
        Pick(kRecruit),
        Vary(20, 3, 2, 1),
        Score(2, 0, 0, 7),
        Score(2, 1, 2, 3),
        Score(2, 1, 2, 7),
        Score(2, 0, 0, 1),
        Pick(kAdvertise),
        // Week 7: a recruit pick assigns nothing (no scored draws); then funds.
        Pick(kRecruit),
        Vary(20, 0, 0, 0),
        Pick(kFunds),
    }));
    phase->PlanComputerSchedule(0);
    EXPECT_EQ(phase->GetRow(0), (Row{3, 3, 0, 1, 2, 1, 0}));
}

// With nobody to court a recruit pick becomes the better of funds (W - 14)
// and advertising (W - 14), funds on a tie; Wr stays as it was.
TEST_F(FoundingPlannerTest, RecruitWithoutCandidatesFallsToFundsOrAdvertising) {
    // Wf 28, Wa 40 -> a; Wa 28: 14 = 14 -> f; Wf 23: 9 < 14 -> a; Wa 16:
    // 9 > 2 -> f; Wf 18: 4 > 2 -> f; Wf 13: -1 < 2 -> a; Wa 4: -1 > -10 -> f.
    CDraws draws = Weights();
    for (int w = 0; w < 7; ++w) draws = Join({draws, Pick(kRecruit)});
    CScriptedDraws script(draws);
    phase->PlanComputerSchedule(0);
    EXPECT_EQ(phase->GetRow(0), (Row{1, 0, 1, 0, 0, 1, 0}));
}

// ---------------------------------------------------------------- ticks

class FoundingTickTest : public FoundingPhaseTest {
protected:
    void SetUp() override {
        FoundingPhaseTest::SetUp();
        NewGame(3, 1);
        free = FreePersons();
        phase = std::make_unique<CFoundingPhase>(doc);
        phase->SetCandidateList({free[0], free[1]});
        ClearRelations();
        for (int c = 0; c < 3; ++c) {
            Company(c).SetAreaGrade(-1, 200, 0);
            Company(c).UpdateAverageGrade();
        }
    }
    void SetCodes(int week, std::array<int, 3> codes) {
        for (int c = 0; c < 3; ++c) {
            Row row{};
            row[static_cast<size_t>(week)] = codes[static_cast<size_t>(c)];
            phase->SetRow(c, row);
        }
    }
    std::vector<int> free;
    std::unique_ptr<CFoundingPhase> phase;
};

// Each company's own activity: company 0 is human-played, 1 and 2 are not.
TEST_F(FoundingTickTest, FundsAndAdvertising) {
    struct SCase {
        const char* name;
        int week;
        std::array<int, 3> codes;
        std::array<int, 3> funds;
        CDraws draws;
        std::array<int, 3> fundsAfter;
        std::array<int, 3> gradeAfter;
    };
    const SCase cases[] = {
        {"funds grow by Random(10 - week)",
         3,
         {0, 0, 0},
         {150, 150, 0},
         {{7, 6}, {7, 0}, {7, 3}},
         {156, 150, 3},
         {200, 200, 200}},
        {"advertising below 2 funds does nothing",
         2,
         {1, 1, 0},
         {1, 0, 10},
         {{8, 5}},
         {1, 0, 15},
         {200, 200, 200}},
        {"advertising costs 2 and lifts every area",
         2,
         {1, 1, 1},
         {2, 100, 100},
         {{13, 12}, {13, 0}, {13, 7}},
         {0, 98, 98},
         {212, 200, 207}},
        {"the last week",
         6,
         {1, 0, 1},
         {10, 10, 10},
         {{9, 8}, {4, 3}, {9, 0}},
         {8, 13, 8},
         {208, 200, 200}},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.name);
        SetCodes(test.week, test.codes);
        for (int c = 0; c < 3; ++c) {
            Company(c).SetFunds(test.funds[static_cast<size_t>(c)]);
            Company(c).SetAreaGrade(-1, 200, 0);
            Company(c).UpdateAverageGrade();
        }
        {
            CScriptedDraws script(test.draws);
            phase->RunActivityTick(test.week);
        }
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(Company(c).GetFunds(), test.fundsAfter[static_cast<size_t>(c)]) << c;
            EXPECT_EQ(Company(c).GetAreaGrade(-1), test.gradeAfter[static_cast<size_t>(c)]) << c;
            EXPECT_EQ(Company(c).GetAreaGrade(1), test.gradeAfter[static_cast<size_t>(c)]) << c;
        }
    }
}

// Courting: n companies on one candidate each add Random(2 (30 - week + 4 x
// rating) / (n + 1)); the human-played company 0 gets 19/20 of it; the
// relation stops at 2000.
TEST_F(FoundingTickTest, CourtingGrowsTheRelation) {
    CPersonData& first = *phase->GetCandidatePerson(0);
    CPersonData& second = *phase->GetCandidatePerson(1);
    SetFigures(first, {.sociability = 5});
    SetFigures(second, {.sociability = 2});
    struct SCase {
        const char* name;
        int week;
        std::array<int, 3> codes;
        std::array<int, 3> start;
        CDraws draws;
        std::array<int, 3> firstAfter;
        std::array<int, 3> secondAfter;
    };
    // Three on the first in week 2: range 2 x (28 + 20) / 4 = 24.
    // One on each in week 0: 2 x (30 + 20) / 2 = 50 and 2 x (30 + 8) / 2 = 38.
    const SCase cases[] = {
        {"three court one",
         2,
         {2, 2, 2},
         {0, 0, 0},
         {{24, 20}, {24, 23}, {24, 0}},
         {19, 23, 0},
         {0, 0, 0}},
        {"one each",
         0,
         {2, 3, 0},
         {0, 0, 0},
         {{50, 40}, {38, 37}, {10, 0}},
         {38, 0, 0},
         {0, 37, 0}},
        {"the relation stops at 2000",
         0,
         {0, 2, 0},
         {0, 1990, 0},
         {{10, 0}, {50, 49}, {10, 0}},
         {0, 2000, 0},
         {0, 0, 0}},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.name);
        SetCodes(test.week, test.codes);
        ClearRelations();
        for (int c = 0; c < 3; ++c) first.SetRelation(c, test.start[static_cast<size_t>(c)]);
        {
            CScriptedDraws script(test.draws);
            phase->RunActivityTick(test.week);
        }
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(first.GetRelation(c), test.firstAfter[static_cast<size_t>(c)]) << c;
            EXPECT_EQ(second.GetRelation(c), test.secondAfter[static_cast<size_t>(c)]) << c;
        }
    }
}

// Codes from outside the table's range raise funds (an editor list without
// a selection gives -1, a peer up to 999).
TEST_F(FoundingTickTest, CodesOutsideTheRangeRaiseFunds) {
    phase->SetRow(0, Row{-1, 999, 4, 3, 2, 1, 0});
    EXPECT_EQ(phase->GetRow(0), (Row{0, 0, 0, 3, 2, 1, 0}));
    EXPECT_EQ(phase->CheckedCode(3), 3);
    EXPECT_EQ(phase->CheckedCode(4), 0);
    EXPECT_EQ(phase->GetCode(7, 0), 0);
    EXPECT_EQ(phase->GetCode(0, 7), 0);
}

// ---------------------------------------------------------------- the end

class FoundingEndTest : public FoundingPhaseTest {
protected:
    void SetUp() override {
        FoundingPhaseTest::SetUp();
        NewGame(4);
        free = FreePersons();
        ASSERT_GE(free.size(), 4u);
        phase = std::make_unique<CFoundingPhase>(doc);
        phase->SetCandidateList({free[0], free[1], free[2], free[3]});
        ClearRelations();
        for (int j = 0; j < 4; ++j) SetFigures(Candidate(j), {.grade = j, .sociability = 2});
    }
    CPersonData& Candidate(int j) { return *phase->GetCandidatePerson(j); }
    int EmployerOf(int j) { return Candidate(j).GetEmployer(); }
    std::vector<int> free;
    std::unique_ptr<CFoundingPhase> phase;
};

// Scores relation - 20 x grade, best first: (3, c1) 400 - 60 = 340; three
// pairs of 300 with company 0: (0) 300, (1) 320 - 20, (2) 340 - 40; (3, c0)
// 300 - 60 = 240; (1, c2) 100 - 20 = 80. Company 0 takes two, so the draws
// that order the run of 300 decide who is left for the pair of 80.
TEST_F(FoundingEndTest, RecruitByRelationHiresInScoreOrder) {
    Candidate(0).SetRelation(0, 300);
    Candidate(1).SetRelation(0, 320);
    Candidate(1).SetRelation(2, 100);
    Candidate(2).SetRelation(0, 340);
    Candidate(3).SetRelation(0, 300);
    Candidate(3).SetRelation(1, 400);
    struct SCase {
        const char* name;
        CDraws draws;
        std::array<int, 4> employers;
    };
    // Pairs enter in list order, companies inner: (0, c0) 300; (1, c0) 300
    // joins the run of one at Random(2); (1, c2) 80 goes last; (2, c0) 300
    // joins the run of two at Random(3); (3, c0) and (3, c1) draw nothing.
    const SCase cases[] = {
        {"in list order", {{2, 1}, {3, 2}}, {0, 0, -1, 1}},
        {"each ahead", {{2, 0}, {3, 0}}, {-1, 0, 0, 1}},
        {"the second behind the third", {{2, 1}, {3, 1}}, {0, 2, 0, 1}},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.name);
        for (int j = 0; j < 4; ++j) {
            Candidate(j).SetEmployer(0);
            for (int c = 0; c < 4; ++c) Company(c).RemoveDirector(phase->GetCandidate(j));
        }
        {
            CScriptedDraws script(test.draws);
            ASSERT_TRUE(phase->RecruitByRelation());
        }
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(EmployerOf(j), test.employers[static_cast<size_t>(j)]) << j;
    }
}

// A third director for a company is refused even with the best relation:
// candidate 3 goes to nobody since company 0 holds two already, and the
// reported hires come in list order.
TEST_F(FoundingEndTest, AtMostTwoDirectorsAndReportedInListOrder) {
    Candidate(0).SetRelation(0, 900);
    Candidate(2).SetRelation(0, 800);
    Candidate(3).SetRelation(0, 700);
    Candidate(1).SetRelation(3, 50);
    ASSERT_TRUE(phase->RecruitByRelation());
    std::vector<std::pair<int, int>> shown;
    phase->ForEachHired([&](int j, int c) { shown.emplace_back(j, c); });
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{0, 0}, {1, 3}, {2, 0}}));
    EXPECT_FALSE(Candidate(3).IsEmployed(true));
    EXPECT_EQ(Company(0).GetDirectorCount(), 2);
}

// The pairing: companies 1 and 2 have no director, candidates 1, 2 and 3
// are free. Random over each list picks the pair; the relation grows by
// max(0, RandomVary(30 x rating, 70)); companies beyond the supply stay
// without one, and a candidate nobody courted is hired only here.
TEST_F(FoundingEndTest, RemainingCandidatesArePairedAtRandom) {
    Candidate(0).SetRelation(0, 500);
    Candidate(1).SetRelation(3, 500);
    ASSERT_TRUE(phase->RecruitByRelation());
    EXPECT_FALSE(Candidate(2).IsEmployed(true));
    std::vector<std::pair<int, int>> shown;
    {
        // Companies {1, 2}, candidates {2, 3}: company 2 with candidate 3
        // (+60 - 10 = 50), then company 1 with candidate 2 (60 - 69 < 0: +0).
        CScriptedDraws script(
            Join({{{2, 1}, {2, 1}}, Vary(70, 11, 10, 0), {{1, 0}, {1, 0}}, Vary(70, 70, 69, 0)}));
        ASSERT_TRUE(
            phase->AssignRemainingCandidates([&](int j, int c) { shown.emplace_back(j, c); }));
    }
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{3, 2}, {2, 1}}));
    EXPECT_EQ(Candidate(3).GetRelation(2), 50);
    EXPECT_EQ(Candidate(2).GetRelation(1), 0);
    EXPECT_EQ(EmployerOf(2), 1);
    EXPECT_EQ(EmployerOf(3), 2);
    for (int c = 0; c < 4; ++c) EXPECT_GE(Company(c).GetDirectorCount(), 1) << c;
}

TEST_F(FoundingEndTest, CompaniesBeyondTheSupplyStayWithout) {
    phase->SetCandidateList({free[0]});
    {
        CScriptedDraws script(Join({{{4, 2}, {1, 0}}, Vary(70, 0, 0, 1)}));
        ASSERT_TRUE(phase->AssignRemainingCandidates({}));
    }
    EXPECT_EQ(EmployerOf(0), 2);
    EXPECT_EQ(Company(0).GetDirectorCount() + Company(1).GetDirectorCount() +
                  Company(3).GetDirectorCount(),
              0);
}

// Popularity settles to grade / 3 + RandomVary(30, 20) + 200 in every
// area; the seventh week adds 50 funds; the shares issued equal the funds.
TEST_F(FoundingEndTest, PopularityFundsAndStock) {
    const int grades[] = {300, 100, 500, 250};
    CDraws draws;
    for (int c = 0; c < 4; ++c) {
        Company(c).SetAreaGrade(-1, grades[c], 0);
        Company(c).UpdateAverageGrade();
        const CDraws vary = Vary(20, 6, 5, c % 2);
        draws.insert(draws.end(), vary.begin(), vary.end());
    }
    {
        CScriptedDraws script(draws);
        phase->SettlePopularity();
    }
    const int expected[] = {100 + 25 + 200, 33 + 35 + 200, 166 + 25 + 200, 83 + 35 + 200};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(Company(c).GetAreaGrade(-1), expected[c]) << c;
        EXPECT_EQ(Company(c).GetAreaGrade(1), expected[c]) << c;
    }
    for (int c = 0; c < 4; ++c) Company(c).SetFunds(100 + c);
    phase->AddFinalFunds();
    phase->IssueFoundingStock();
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(Company(c).GetFunds(), 150 + c);
        EXPECT_EQ(doc.GetStockHolding(c, -1), 150 + c);
    }
}

// The whole phase of a computer game: every company has a director while
// candidates suffice, and the shares equal the funds.
TEST_F(FoundingPhaseTest, HeadlessPhaseFoundsEveryCompany) {
    NewGame(4);
    for (int c = 0; c < 4; ++c) Company(c).SetFunds(150);
    CFoundingPhase phase(doc);
    ASSERT_EQ(phase.BuildCandidateList(), 1);
    ASSERT_GE(phase.GetCandidateCount(), 4);
    ASSERT_TRUE(phase.RunHeadless());
    for (int c = 0; c < 4; ++c) {
        EXPECT_GE(Company(c).GetDirectorCount(), 1) << c;
        EXPECT_LE(Company(c).GetDirectorCount(), 2) << c;
        EXPECT_GE(Company(c).GetFunds(), CFoundingPhase::kFinalFunds) << c;
        EXPECT_EQ(doc.GetStockHolding(c, -1), Company(c).GetFunds()) << c;
        EXPECT_GE(Company(c).GetAreaGrade(-1), 200) << c;
    }
}

}  // namespace

}  // namespace founding_phase_test
