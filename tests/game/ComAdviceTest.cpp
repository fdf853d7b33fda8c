// The adviser's counsel: which kinds take the slots, and what the records
// say.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ComCommandFixture.h"
#include "fakes/SteeredDraws.h"
#include "game/FoundingPhase.h"
#include "model/AdvicePacket.h"
#include "model/BD.h"
#include "model/PersonData.h"

namespace {

struct SSlotCase {
    const char* name;
    std::vector<int> scores;
    int slots, threshold;
    std::vector<int> kinds;
};

TEST(AdviceSlots, TheBestKindsReachingTheLevelTakeTheSlots) {
    const std::vector<SSlotCase> cases = {
        {"one slot keeps the best", {400, 900, 500, 950}, 1, 300, {3}},
        {"equal scores keep the earlier kind ahead", {500, 700, 700, 600}, 2, 300, {1, 2}},
        {"an equal score does not displace", {700, 700, 700}, 2, 300, {0, 1}},
        {"exactly the level is taken", {350, 349}, 5, 350, {0}},
        {"every kind below the level", {100, 200, 299}, 5, 300, {}},
        {"best first, at most five", {310, 320, 330, 340, 350, 360, 370}, 5, 300, {6, 5, 4, 3, 2}},
        {"none scoring", {0, -5}, 5, 0, {}},
    };
    for (const SSlotCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CComCommand::FillAdviceSlots(c.scores, c.slots, c.threshold), c.kinds);
    }
}

class ComAdviceTest : public ComCommandTest {
protected:
    void SetUp() override {
        ComCommandTest::SetUp();
        // A sharp adviser among the company's directors.
        for (int i = 0; i < Company(kSubject).GetDirectorCount(); ++i)
            SetAbilities(*Company(kSubject).GetDirector(i), {5, 9, 5, 5, 5}, 3);
        for (int tries = 0; tries < 50 && !Company(kSubject).FindAdviser(); ++tries) {
        }
        ASSERT_GE(Company(kSubject).GetAdviser(), 0);
    }

    // What makes the kinds score that the plain fixture gives nothing to:
    // each adds to what the company has.

    // A lot of its own in area 0 on which a kiosk earns well: something to
    // build (construction) and something to protect from disasters.
    void OwnALot() {
        MakeKiosksProfitable();
        doc.GetMap().GetArea(0).SetCellOwner(1, 2, kSubject + 1);
        Company(kSubject).RecountAreaLand(0);
    }
    // A branch office of one cell that it can afford, for a new area.
    void AffordABranchOffice() {
        CMapDoc& map = doc.GetMap();
        Company(kSubject).SetHomeArea(0);
        for (int code : {60, 61}) {
            CBD& office = *map.GetStructureType(FindStructureOfCode(map, code));
            office.SetBasePrice(100);
            office.SetPriceStep(0);
        }
    }
    // The first team of the first league for sale, within its means.
    void OfferATeam() {
        CMapDoc& map = doc.GetMap();
        for (int l = 0; l < CMapDoc::kLeagueCount; ++l) {
            Company(kSubject).SetLeagueTeam(l, -1);
            CLeague& league = map.GetLeague(l);
            for (int t = 0; t < league.GetTeamCount(); ++t) {
                league.GetTeam(t).SetOwner(-1);
                league.GetTeam(t).SetForSale(l == 0 && t == 0 ? 1 : 0);
            }
        }
        SetIncome(kSubject, std::max(30000, map.GetLeague(0).GetTeamPrice(0)));
        Company(kSubject).SetFunds(std::max(100000, 2 * map.GetLeague(0).GetTeamPrice(0)));
    }
    // The EXPO's weight counts whole steps of presence and of directors:
    // level 4 and four directors (taken from the other companies) give it
    // one of each.
    void PromoteAnExpo() {
        CEnterprise& company = Company(kSubject);
        company.SetAreaLevel(0, 4);
        for (int other : {0, 2}) {
            CEnterprise& from = Company(other);
            for (int i = from.GetDirectorCount() - 1; i >= 0 && company.GetDirectorCount() < 4;
                 --i) {
                CPersonData& person = *from.GetDirector(i);
                if (person.GetPresidentFlag()) continue;
                from.RemoveDirector(person.GetIndex());
                person.SetEmployer(kSubject + 1);
                company.AddDirector(person.GetIndex());
            }
        }
        ASSERT_GE(company.GetDirectorCount(), 4);
    }

    // The seed (of the first 40) under which the kind scores, and the index
    // of its detail draw: the last Random(the adviser's ability) of that
    // run. Seed 0 when the kind never scored.
    struct SScoringRun {
        uint32_t seed = 0;
        size_t detailDraw = 0;
    };
    static uint32_t SeedFor(int kind, int n) { return static_cast<uint32_t>(n * 31 + kind); }
    SScoringRun FindScoringRun(int kind) {
        const int ability = Company(kSubject).GetAdviserAbility();
        for (int n = 1; n <= 40; ++n) {
            CRuntimeRandom::Seed(SeedFor(kind, n));
            CScriptedDraws probe;
            probe.ThenGenerator();
            CAdvicePacket record;
            if (CComCommand(doc, kSubject).ScoreAdvice(kind, record, 0) <= 0) continue;
            const std::vector<int>& asked = probe.AskedRanges();
            const auto last = std::find(asked.rbegin(), asked.rend(), ability);
            if (last == asked.rend()) break;
            return {SeedFor(kind, n), static_cast<size_t>(asked.rend() - last) - 1};
        }
        return {};
    }
    // That run again with draw number `index` giving `value`.
    int ScoreWithDraw(const SScoringRun& run, int kind, size_t index, int value,
                      CAdvicePacket& record) {
        CRuntimeRandom::Seed(run.seed);
        size_t drawn = 0;
        CSteeredDraws steered([&](int) { return drawn++ == index ? value : -1; });
        return CComCommand(doc, kSubject).ScoreAdvice(kind, record, 0);
    }
};

TEST_F(ComAdviceTest, TheAdviserIsNeverTheSubjectOfSalaryAdvice) {
    CEnterprise& company = Company(kSubject);
    const int adviser = company.GetAdviser();
    // The adviser's pay is the furthest off: he would win were he weighed.
    for (int i = 0; i < company.GetDirectorCount(); ++i) {
        CPersonData& director = *company.GetDirector(i);
        director.SetSalary(director.GetIndex() == adviser ? 100000 : director.CalcSalary(false) + 1);
    }
    int advised = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        CRuntimeRandom::Seed(seed);
        CAdvicePacket record;
        const int score = CComCommand(doc, kSubject).ScoreAdvice(16, record, 0);
        if (score <= 0) continue;
        ++advised;
        EXPECT_NE(record.GetParam2(), adviser);
        EXPECT_EQ(record.GetKind(), 16);
    }
    EXPECT_GT(advised, 0);
}

TEST_F(ComAdviceTest, SomeKindsNeverGiveTheDetailedSentence) {
    CEnterprise& company = Company(kSubject);
    company.SetAreaLevel(0, 3);
    company.SetFunds(100000);
    SetIncome(kSubject, 30000);
    company.SetAdvertisingCost(50);
    company.SetDebt(500);
    doc.SetStockHolding(0, kSubject, 100);
    std::vector<int> scored(20, 0), detailed(20, 0);
    for (int seed = 1; seed <= 40; ++seed) {
        for (int kind = 0; kind < 20; ++kind) {
            CRuntimeRandom::Seed(seed * 31 + kind);
            company.SetFunds(kind == 6 ? -5000 : 100000);
            CAdvicePacket record;
            if (CComCommand(doc, kSubject).ScoreAdvice(kind, record, 0) <= 0) continue;
            ++scored[static_cast<size_t>(kind)];
            detailed[static_cast<size_t>(kind)] += record.GetDetailed();
        }
    }
    for (int kind : {2, 3, 6, 7, 8, 10, 11, 13}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(detailed[static_cast<size_t>(kind)], 0);
    }
    // The flag itself works: the advertising budget advice is scored every
    // time and a sharp adviser often names the change.
    EXPECT_GT(scored[14], 0);
    EXPECT_GT(detailed[14], 0);
    // Kinds that did score, so that the check above means something.
    EXPECT_GT(scored[3] + scored[7] + scored[10] + scored[11], 0);
}

// Advice names its change in detail when Random(the adviser's ability) is
// above the kind's level: 20 for the advertising cost and the employees'
// pay. The kind's own draws come first and the threshold's last.
TEST_F(ComAdviceTest, TheDetailedSentenceNeedsADrawAboveTheKindsLevel) {
    CEnterprise& company = Company(kSubject);
    company.SetAdvertisingCost(50);
    company.SetEmployees(2000);
    company.SetEmployeesAtWork(2000);
    company.SetStandardSalary(1);
    const int ability = company.GetAdviserAbility();
    ASSERT_GT(ability, 21);
    for (const int kind : {14, 15}) {
        std::vector<int> asked;
        {
            CScriptedDraws probe;
            probe.ThenGenerator();
            CAdvicePacket record;
            ASSERT_GT(CComCommand(doc, kSubject).ScoreAdvice(kind, record, 0), 0) << kind;
            asked = probe.AskedRanges();
        }
        ASSERT_GE(asked.size(), 2u);
        ASSERT_EQ(asked[asked.size() - 2], ability);
        for (const int draw : {20, 21}) {
            SCOPED_TRACE("kind " + std::to_string(kind) + " draw " + std::to_string(draw));
            CDraws draws;
            for (int range : asked) draws.push_back({range, 0});
            draws[draws.size() - 2].value = draw;
            CScriptedDraws script(draws);
            CAdvicePacket record;
            ASSERT_GT(CComCommand(doc, kSubject).ScoreAdvice(kind, record, 0), 0);
            EXPECT_EQ(record.GetDetailed(), draw > 20 ? 1 : 0);
        }
    }
}

// The other kinds' levels for the detailed sentence, each at the level
// (not detailed) and one above (detailed). Each kind's case first gives the
// company what makes that kind score; in a run in which it scores, only the
// detail draw is then steered.
TEST_F(ComAdviceTest, EachKindGivesTheDetailedSentenceAboveItsOwnLevel) {
    CEnterprise& company = Company(kSubject);
    company.SetAreaLevel(0, 3);
    SetIncome(kSubject, 30000);
    company.SetFunds(100000);
    company.SetAdvertisingCost(50);
    company.SetDebt(500);
    doc.SetStockHolding(0, kSubject, 100);
    // Directors' pay off its mark, for the director's salary advice.
    for (int i = 0; i < company.GetDirectorCount(); ++i) {
        CPersonData& director = *company.GetDirector(i);
        if (director.GetIndex() != company.GetAdviser())
            director.SetSalary(director.CalcSalary(false) + 1000);
    }
    const int ability = company.GetAdviserAbility();
    ASSERT_GT(ability, 41);
    // The set-ups add up: each case keeps what the earlier ones gave.
    struct SCase {
        int kind, level;
        std::function<void()> setUp;
    };
    const SCase cases[] = {
        {1, 20, {}},
        {5, 40, {}},
        {12, 30, {}},
        {16, 20, {}},
        {18, 20, {}},
        {0, 35, [&] { OwnALot(); }},
        {4, 30, [&] { OwnALot(); }},
        {9, 40, [&] { AffordABranchOffice(); }},
        {19, 40, [&] { OfferATeam(); }},
        {17, 20, [&] { PromoteAnExpo(); }},
    };
    std::vector<int> unscored;
    for (const SCase& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        if (c.setUp) c.setUp();
        const SScoringRun run = FindScoringRun(c.kind);
        if (run.seed == 0) {
            unscored.push_back(c.kind);
            continue;
        }
        for (const int draw : {c.level, c.level + 1}) {
            SCOPED_TRACE(draw);
            CAdvicePacket record;
            ASSERT_GT(ScoreWithDraw(run, c.kind, run.detailDraw, draw, record), 0);
            EXPECT_EQ(record.GetDetailed(), draw > c.level ? 1 : 0);
        }
    }
    EXPECT_TRUE(unscored.empty()) << "kinds that never scored: "
                                  << ::testing::PrintToString(unscored);
}

// A kind whose score is a draw, Random(the planner's result), is advised
// from a draw of 1: 0 gives no advice and leaves the record blank. The score
// draw is the one just before the detail draw. A pro team's score is its
// best try's draw, counted from 1 as well.
TEST_F(ComAdviceTest, AKindScoredByADrawIsAdvisedFromADrawOfOne) {
    CEnterprise& company = Company(kSubject);
    company.SetAreaLevel(0, 3);
    SetIncome(kSubject, 30000);
    company.SetFunds(100000);
    OwnALot();
    const std::pair<int, std::function<void()>> kinds[] = {
        {1, {}}, {18, {}}, {4, {}}, {17, [&] { PromoteAnExpo(); }}};
    for (const auto& [kind, setUp] : kinds) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        if (setUp) setUp();
        const SScoringRun run = FindScoringRun(kind);
        ASSERT_NE(run.seed, 0u);
        ASSERT_GE(run.detailDraw, 1u);
        for (const int draw : {0, 1}) {
            SCOPED_TRACE(draw);
            CAdvicePacket record;
            EXPECT_EQ(ScoreWithDraw(run, kind, run.detailDraw - 1, draw, record), draw);
            EXPECT_EQ(record.GetKind(), draw == 1 ? kind : CAdvicePacket().GetKind());
        }
    }
    // A pro team counts from a score of 1: the one team on offer is drawn,
    // Random(1), then scored, Random(R), on every try; all those scores
    // are steered.
    OfferATeam();
    const SScoringRun run = FindScoringRun(19);
    ASSERT_NE(run.seed, 0u);
    CRuntimeRandom::Seed(run.seed);
    CScriptedDraws probe;
    probe.ThenGenerator();
    CAdvicePacket scored;
    ASSERT_GT(CComCommand(doc, kSubject).ScoreAdvice(19, scored, 0), 0);
    ASSERT_GE(probe.AskedRanges().size(), 2u);
    ASSERT_EQ(probe.AskedRanges()[0], 1);
    const int range = probe.AskedRanges()[1];
    for (const int draw : {0, 1}) {
        SCOPED_TRACE("kind 19 draw " + std::to_string(draw));
        CRuntimeRandom::Seed(run.seed);
        CSteeredDraws steered([&](int asked) { return asked == range ? draw : -1; });
        CAdvicePacket record;
        EXPECT_EQ(CComCommand(doc, kSubject).ScoreAdvice(19, record, 0), draw);
        EXPECT_EQ(record.GetKind(), draw == 1 ? 19 : CAdvicePacket().GetKind());
    }
}

TEST_F(ComAdviceTest, TheListHoldsTheAcceptedKindsBestFirstAndIsRebuiltEachTime) {
    CEnterprise& company = Company(kSubject);
    company.SetAreaLevel(0, 3);
    SetIncome(kSubject, 30000);
    company.SetAdvertisingCost(0);
    for (int seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        CRuntimeRandom::Seed(seed);
        company.GetAdvice().assign(7, CAdvicePacket());
        CComCommand(doc, kSubject).BuildAdvice();
        const auto& list = company.GetAdvice();
        EXPECT_LE(list.size(), 5u);
        for (const CAdvicePacket& record : list) {
            EXPECT_GE(record.GetKind(), 0);
            EXPECT_LE(record.GetKind(), CAdvicePacket::kLastKind);
        }
    }
}

// A new player's adviser on the authored data: in the first months of a
// seeded game of ten companies, the human company is told what to do.
class AuthoredAdviceTest : public GameTest {};

TEST_F(AuthoredAdviceTest, ANewPlayersAdviserAdvisesInTheFirstMonths) {
    const char* home = std::getenv("MERCAVO_HOME");
    if (!home || !std::filesystem::exists(std::string(home) + "/ORIGINAL.MQM"))
        GTEST_SKIP() << "no authored data files";
    CRuntimeRandom::Seed(6);
    doc.SetGameYears(10);
    doc.SetEnterpriseCount(10);
    ASSERT_EQ(doc.PrepareNewGameFrom(std::string(home) + "/ORIGINAL.MQM",
                                     std::string(home) + "/ORIGINAL.MQP"),
              1);
    ASSERT_EQ(doc.SetPlayerCount(1, 1), 1);
    ASSERT_EQ(doc.SetupEnterprises(), 1);
    CFoundingPhase founding(doc);
    ASSERT_TRUE(founding.BuildCandidateList() && founding.RunHeadless());
    CEnterprise& player = *doc.GetEnterprise(0);
    ASSERT_TRUE(player.IsHumanPlayed());
    std::string advised;
    // The advice of each of the first three months, as the month prepares it.
    for (int month = 0; month < 3 && advised.empty(); ++month) {
        doc.SetMonth(month);
        player.PrepareAdvice();
        for (const CAdvicePacket& advice : player.GetAdvice())
            advised += " " + std::to_string(advice.GetKind());
    }
    EXPECT_FALSE(advised.empty());
}

}  // namespace
