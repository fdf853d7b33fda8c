// The month's events on both sides of every bar they draw against ({n, k}:
// Random(n) gives k): for each rule one table whose rows sit at the bar and
// one step short of it, so that a bar or a constant moved by one shows.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fakes/SteeredDraws.h"
#include "game/EventsFixture.h"
#include "model/BasePerson.h"
#include "model/League.h"

namespace event_thresholds_test {

namespace {

using Draws = CDraws;
constexpr auto Vary = VaryDraws;
constexpr auto Join = JoinDraws;

class EventThresholdsTest : public EventsTest {
protected:
    bool ReportCalled(const std::string& name) const {
        return std::any_of(report.calls.begin(), report.calls.end(),
                           [&](const std::string& call) { return call.rfind(name, 0) == 0; });
    }
};

// A value RandomVary(2, spread) drawn again until it is 1 or more: each row's
// draws and the value taken.
struct SRedrawRow {
    const char* name;
    Draws draws;
    int taken;
};
std::vector<SRedrawRow> RedrawRowsOfTwo(int spread) {
    return {
        {"1 taken", Vary(spread, 2, 1, 0), 1},
        {"0 drawn again, then 5", Join({Vary(spread, 3, 2, 0), Vary(spread, 4, 3, 1)}), 5},
        {"-1 drawn again, then 1", Join({Vary(spread, 4, 3, 0), Vary(spread, 2, 1, 0)}), 1},
    };
}

}  // namespace

// A sharp change happens on Random(12) = 0 and by Random(8) + 3, and only
// when the league's popularity stays within 5..20.
TEST_F(EventThresholdsTest, LeaguePopularityStaysWithinFiveToTwenty) {
    struct SCase {
        const char* name;
        int before;
        Draws draws;
        int after;
    };
    const SCase cases[] = {
        {"the one-in-twelve draw missed", 10, {{12, 1}}, 10},
        {"a rise to 20", 15, {{12, 0}, {3, 1}, {2, 0}, {8, 2}}, 20},
        {"a rise to 21", 15, {{12, 0}, {3, 1}, {2, 0}, {8, 3}}, 15},
        {"a fall to 5", 10, {{12, 0}, {3, 1}, {2, 1}, {8, 2}}, 5},
        {"a fall to 4", 10, {{12, 0}, {3, 1}, {2, 1}, {8, 3}}, 10},
    };
    Start(1, 1);
    CLeague& league = doc.GetMap().GetLeague(1);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        league.SetPopularity(c.before);
        {
            CScriptedDraws script(c.draws);
            doc.LeaguePopularityEvent();
        }
        EXPECT_EQ(league.GetPopularity(), c.after);
    }
}

// Each area's potential p is varied to p' = RandomVary(p, p / 2); the land
// value moves when c = Random(|p'|) is at least 4 and Random(3) is not above
// 1, by RandomVary(max(1, |p'| / 4), 3), and the potential gives back 4
// times the step.
TEST_F(EventThresholdsTest, LandValueDriftsFromADrawOfFourOnTwoInThree) {
    struct SCase {
        const char* name;
        int c, third;
        bool moves;
    };
    const SCase cases[] = {
        {"c 3", 3, 0, false},
        {"c 4, third draw 1", 4, 1, true},
        {"c 4, third draw 2", 4, 2, false},
    };
    Start(1, 1);
    CMapData& area = doc.GetMap().GetArea(0);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        doc.ResetMonthlyEvents();
        area.SetPotential(40);
        const int level = area.GetLevel();
        ASSERT_LE(level + 10, 200);
        Draws draws = Join({{{1, 0}}, Vary(20, 0, 0, 0), {{40, c.c}, {3, c.third}}});
        if (c.moves) draws = Join({draws, Vary(3, 0, 0, 0)});
        {
            CScriptedDraws script(draws);
            doc.DriftLandValues();
        }
        EXPECT_EQ(area.GetLevel(), c.moves ? level + 10 : level);
        EXPECT_EQ(area.GetPotential(), c.moves ? 0 : 40);
        if (c.moves) area.AddLevel(-10);
    }
}

// A land value change of d = RandomVary(base, spread) is taken when d is 1
// or more and drawn again otherwise. A fall of base 2, spread 8 in area 0
// from level 100.
TEST_F(EventThresholdsTest, ALandValueChangeIsTakenFromOneAndDrawnAgainBelow) {
    Start(1, 1);
    CMapData& area = doc.GetMap().GetArea(0);
    area.AddLevel(100 - area.GetLevel());
    ASSERT_EQ(area.GetLevel(), 100);
    for (const SRedrawRow& c : RedrawRowsOfTwo(8)) {
        SCOPED_TRACE(c.name);
        doc.ResetMonthlyEvents();
        {
            CScriptedDraws script(c.draws);
            EXPECT_EQ(doc.ChangeLandValue(0, 2, 8, 0), 1);
        }
        EXPECT_EQ(area.GetLevel(), 100 - c.taken);
        area.AddLevel(c.taken);
    }
}

// An area is struck when Random(M + 1) is below its earthquake figure (M the
// largest figure); otherwise the area is drawn again.
TEST_F(EventThresholdsTest, AnEarthquakeStrikesAnAreaDrawnBelowItsFigure) {
    struct SCase {
        const char* name;
        Draws draws;
        int area;
    };
    const SCase cases[] = {
        {"one below the figure", {{2, 1}, {6, 2}}, 1},
        {"at the figure the area is drawn again", {{2, 1}, {6, 3}, {2, 0}, {6, 4}}, 0},
    };
    Start(1, 2);
    doc.GetMap().GetArea(0).SetFigure20(5);
    doc.GetMap().GetArea(1).SetFigure20(3);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        frame.infoLines.clear();
        {
            CScriptedDraws script(Join({c.draws, Vary(6, 0, 0, 0)}));
            script.ThenGenerator();
            doc.Earthquake(2, 6);
        }
        ASSERT_FALSE(frame.infoLines.empty());
        EXPECT_EQ(frame.infoLines.front(),
                  "An earthquake occurred in " + doc.GetAreaName(c.area) + ".");
    }
}

// The intensity s = RandomVary(2, 6) is taken when it is 1 or more and drawn
// again otherwise.
TEST_F(EventThresholdsTest, AnEarthquakeOfIntensityBelowOneIsDrawnAgain) {
    Start(1, 2);
    doc.GetMap().GetArea(0).SetFigure20(5);
    doc.GetMap().GetArea(1).SetFigure20(3);
    for (const SRedrawRow& c : RedrawRowsOfTwo(6)) {
        SCOPED_TRACE(c.name);
        frame.infoLines.clear();
        {
            // Area 1 is struck; then the intensity.
            CScriptedDraws script(Join({{{2, 1}, {6, 2}}, c.draws}));
            script.ThenGenerator();
            doc.Earthquake(2, 6);
        }
        EXPECT_TRUE(Logged("  The seismic intensity was " + std::to_string(c.taken) + "."));
    }
}

// A fire starts unless Random(150 - the area's fire figure) is above 50.
TEST_F(EventThresholdsTest, AFireStartsOnADrawOfFiftyAtMost) {
    Start(2, 1);
    WidenArea(0, 12, 12);
    doc.GetMap().GetArea(0).SetFire(20);
    ASSERT_EQ(doc.GetMap().GetArea(0).GetFire(), 20);
    for (const int draw : {50, 51}) {
        SCOPED_TRACE(draw);
        frame.infoLines.clear();
        {
            CScriptedDraws script({{1, 0}, {130, draw}});
            script.ThenGenerator();
            doc.StartFire();
        }
        EXPECT_EQ(Logged("A fire occurred in "), draw <= 50);
    }
}

// Up to three cells are tried: an unowned usable lot qualifies when it is
// empty, or built on and Random(10) >= 2; the auction follows on Random(10)
// >= 4.
TEST_F(EventThresholdsTest, ALandAuctionNeedsTwoForABuiltLotAndFourToBeHeld) {
    struct SCase {
        const char* name;
        Draws draws;
        bool held;
    };
    // (1, 1) carries a structure, (0, 0) is empty.
    const Draws builtPassedOver = {{1, 0}, {4, 1}, {4, 1}, {10, 1}};
    const SCase cases[] = {
        {"a built lot on 1, three times", Join({builtPassedOver, builtPassedOver, builtPassedOver}),
         false},
        {"a built lot on 2", {{1, 0}, {4, 1}, {4, 1}, {10, 2}, {10, 4}}, true},
        {"an empty lot, the auction draw 3", {{1, 0}, {4, 0}, {4, 0}, {10, 3}}, false},
        {"an empty lot, the auction draw 4", {{1, 0}, {4, 0}, {4, 0}, {10, 4}}, true},
    };
    Start(2, 1);
    WidenArea(0, 4, 4);
    const int t = AddTenderType();
    Place(0, t, 1, 1, 0, 100);
    ASSERT_TRUE(doc.GetMap().IsCellUsable(0, 0, 0));
    ASSERT_TRUE(doc.GetMap().IsCellUsable(0, 1, 1));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        report.calls.clear();
        {
            CScriptedDraws script(c.draws);
            if (c.held) script.ThenGenerator();
            doc.LandAuctionEvent();
        }
        EXPECT_EQ(ReportCalled("ShowAuctionResult"), c.held);
    }
}

// A new company enters when Random(p) >= 1000, p = trunc((initial /
// current)^3.5 x 100) + 1000: 1100 with as many companies as at the start.
TEST_F(EventThresholdsTest, ANewCompanyEntersOnADrawOfAThousand) {
    for (const int draw : {999, 1000}) {
        SCOPED_TRACE(draw);
        Start(2, 1);
        doc.GetMap().SetCellMetric(CMapDoc::metricInitialCompanies, 2);
        doc.GetMap().SetCellMetric(CMapDoc::metricMaxCompanies, 8);
        {
            CScriptedDraws script({{1100, draw}});
            if (draw >= 1000) script.ThenGenerator();
            EXPECT_EQ(doc.NewCompanyEvent(), draw >= 1000 ? 1 : 0);
        }
        EXPECT_EQ(doc.CompanyCount(), draw >= 1000 ? 3 : 2);
    }
}

// A new company needs two persons of the director table who are free and
// available this year.
TEST_F(EventThresholdsTest, ANewCompanyNeedsTwoFreePersons) {
    for (const int free : {1, 2}) {
        SCOPED_TRACE(free);
        Start(2, 1);
        doc.GetMap().SetCellMetric(CMapDoc::metricInitialCompanies, 2);
        doc.GetMap().SetCellMetric(CMapDoc::metricMaxCompanies, 8);
        int left = free;
        for (int p = 0; p < doc.GetDirectorTableSize(); ++p) {
            CPersonData& person = *doc.GetDirector(p);
            if (person.GetStartYear() > doc.GetYear() || person.IsEmployed(false)) continue;
            if (left > 0)
                --left;
            else
                person.SetEmployer(1);
        }
        ASSERT_EQ(left, 0);
        {
            CScriptedDraws script({{1100, 1000}});
            script.ThenGenerator();
            EXPECT_EQ(doc.NewCompanyEvent(), free >= 2 ? 1 : 0);
        }
        EXPECT_EQ(doc.CompanyCount(), free >= 2 ? 3 : 2);
    }
}

// The applicant goes to the company whose v = Random(s) + s is the smallest
// below 1000 (s = 100 per director, 13 / 10 of it for a human player); the
// chosen company's recruit value (drawn next) must then exceed 10.
TEST_F(EventThresholdsTest, AnApplicantNeedsADrawBelowAThousandAndARecruitValueAboveTen) {
    struct SCase {
        const char* name;
        int humans, directors, draw;
        bool chosen;
    };
    const SCase cases[] = {
        {"a computer company at 999", 0, 6, 399, true},
        {"a computer company at 1000", 0, 6, 400, false},
        {"a human player's company at 999", 1, 5, 349, true},
        {"a human player's company at 1000", 1, 5, 350, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start(1, 1, c.humans);
        while (doc.GetEnterprise(0)->GetDirectorCount() < c.directors) HireDirector(0);
        const int s = c.humans ? c.directors * 130 : c.directors * 100;
        EXPECT_EQ(DrewBeyond({{s, c.draw}}, [this] { doc.JobApplicantEvent(-1); }), c.chosen);
    }
    // A company given by the caller: with one director its recruit value is
    // 400 / (12 x game years) + 30 - RandomVary(40, 20).
    Start(1, 1);
    HireDirector(0);
    const int v = 1 * 400 / (12 * doc.GetGameYears()) + 30;
    ASSERT_GE(50 - v, 0);
    ASSERT_LE(51 - v, 19);
    for (const int value : {10, 11}) {
        SCOPED_TRACE(value);
        // RandomVary(40, 20) = 40 - amount = v - value.
        const Draws draws = Vary(20, 20, 40 - (v - value), 0);
        EXPECT_EQ(DrewBeyond(draws, [this] { doc.JobApplicantEvent(0); }), value > 10);
    }
}

// A director who recruited employees draws a candidate with chance 1 in
// (persons of the company + 1), then per ten employees one try: a person
// drawn over the company count is taken on Random(50) < 6.
TEST_F(EventThresholdsTest, ACandidateIsAttractedOnADrawBelowSix) {
    for (const int draw : {5, 6}) {
        SCOPED_TRACE(draw);
        Start(2, 1);
        CPersonData& person = *doc.GetDirector(1);
        person.SetEmployer(0);
        ASSERT_EQ(doc.GetEnterprise(0)->CountPersonsOfCompany(), 0);
        {
            CScriptedDraws script({{1, 0}, {2, 1}, {50, draw}});
            doc.AttractCandidate(0, 10);
        }
        EXPECT_EQ(person.GetEmployerNo(), draw < 6 ? -1 : 0);
    }
}

// The weakest company stands when its score lies one standard deviation or
// more below the mean: (score - mean) / deviation x 10 + 50 <= 40. Incomes
// 2 and 202 have the mean 102 and the deviation 100; company 0 scores 2 +
// Random(2).
TEST_F(EventThresholdsTest, AWeakCompanyStandsAtOneDeviationBelowTheMean) {
    Start(2, 1);
    doc.GetEnterprise(0)->AddYearResult(-1, 0, 0, 0, 2, 0);
    doc.GetEnterprise(1)->AddYearResult(-1, 0, 0, 0, 202, 0);
    for (const int draw : {0, 1}) {
        SCOPED_TRACE(draw);
        CScriptedDraws script({{2, 0}, {1, 0}, {2000, 1999}, {2, draw}, {202, 0}});
        EXPECT_EQ(doc.FindWeakCompany(0), draw == 0 ? 0 : -1);
    }
}

// An EXPO area needs f + Random(f) >= 15 of its f free plain cells, and
// the EXPO is planned when the winner's v + Random(v) reaches 500 (v the
// project fund and the companies' promotion ratings).
TEST_F(EventThresholdsTest, AnExpoNeedsFifteenFreeCellsAndAScoreOfFiveHundred) {
    struct SCase {
        const char* name;
        int cellsDraw, finalDraw;
        bool planned;
    };
    const SCase cases[] = {
        {"14 free cells", 5, -1, false},
        {"15 free cells, score 499", 6, 199, false},
        {"15 free cells, score 500", 6, 200, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start(1, 1);
        WidenArea(0, 3, 3);
        ASSERT_EQ(doc.GetMap().CountFreePlainCells(0), 9);
        doc.GetMap().GetArea(0).SetProjectFund(0);
        doc.GetEnterprise(0)->SetAreaLevel(0, 3);
        doc.GetEnterprise(0)->SetAreaRating(2, 0, 300, 0);
        ASSERT_EQ(doc.GetAreaValue(0), 300);
        Draws draws = {{1, 0}, {9, c.cellsDraw}};
        if (c.finalDraw >= 0) draws = Join({draws, {{300, 0}, {300, c.finalDraw}}});
        EXPECT_EQ(DrewBeyond(draws, [this] { doc.ExpoEvent(); }), c.planned);
    }
}

// Without a weak company the buyer of new shares is a company whose score
// Random(1000 x the share of it that others hold) + Random(income) / 100
// (+ 10 for a human player) is at most the bound 20 n, the lowest scores
// winning. Both incomes 5000: nobody is weak, and company 1 scores 49.
TEST_F(EventThresholdsTest, AStockBuyerScoresAtMostTwentyPerCompany) {
    Start(2, 1, 1);
    for (int c = 0; c < 2; ++c) doc.GetEnterprise(c)->AddYearResult(-1, 0, 0, 0, 5000, 0);
    const Draws noneWeak = {{2, 0}, {1, 0}, {2000, 1999}, {5000, 0}, {5000, 0}};
    for (const int draw : {3000, 3100}) {
        SCOPED_TRACE(draw);
        const Draws draws = Join({noneWeak, {{0, 0}, {5000, draw}, {0, 0}, {5000, 4999}}});
        EXPECT_EQ(DrewBeyond(draws, [this] { doc.StockOfferEvent(); }), draw / 100 + 10 <= 40);
    }
}

// The buyer takes amount = Random(Random(free / 10)) shares at Random(P / 4)
// + P / 4 each, or as many as its funds pay for: here 10 shares at P / 4.
TEST_F(EventThresholdsTest, NewSharesAreBoughtAsFarAsTheFundsGo) {
    Start(2, 1);
    CEnterprise& buyer = *doc.GetEnterprise(0);
    doc.SetStockHolding(1, -1, 1000);
    for (const bool enough : {true, false}) {
        SCOPED_TRACE(enough ? "funds for 10" : "one short of 10");
        const int free = doc.GetStockHolding(1, -1) - doc.GetStockHolding(1, -2);
        const int p = doc.GetStockPrice(1);
        ASSERT_GE(free / 10, 12);
        ASSERT_GE(p / 4, 1);
        const int price = p / 4;
        buyer.SetFunds(enough ? 10 * price : 10 * price - 1);
        const int held = doc.GetStockHolding(1, 0);
        {
            CScriptedDraws script({{free / 10, 11}, {11, 10}, {p / 4, 0}});
            EXPECT_EQ(doc.ExecuteStockOffer(0, 1), 1);
        }
        EXPECT_EQ(doc.GetStockHolding(1, 0), held + (enough ? 10 : 9));
    }
}

// In the month's first pass a company with one director asks for an
// applicant when Random(2) = 0: the pass then draws no end of the phase.
TEST_F(EventThresholdsTest, ACompanyWithOneDirectorAsksForAnApplicantOnADrawOfNought) {
    for (const int draw : {0, 1}) {
        SCOPED_TRACE(draw);
        Start(1, 1);
        HireDirector(0);
        ASSERT_EQ(doc.GetEnterprise(0)->GetDirectorCount(), 1);
        CScriptedDraws script({{18, 17}, {2, draw}});
        script.ThenGenerator();
        doc.RunEventRoulette();
        ASSERT_GE(script.AskedRanges().size(), 3u);
        // Past the request the phase's end is drawn (Random(78)); with it the
        // applicant's company is (Random(100) + 100 for one director).
        EXPECT_EQ(script.AskedRanges()[2], draw == 0 ? 100 : 78);
    }
}

// A donor is exposed when his donations exceed 50 and Random(donations) is
// 50 or more.
TEST_F(EventThresholdsTest, ADonorOfFiftyOneIsExposedOnADrawOfFifty) {
    for (const int draw : {49, 50}) {
        SCOPED_TRACE(draw);
        Start(1, 1);
        doc.GetEnterprise(0)->RecordMonthlyFigure(3, 0, 51, 0, -1);
        {
            CScriptedDraws script({{1, 0}, {51, draw}});
            script.ThenGenerator();
            doc.DonationScandalEvent();
        }
        EXPECT_EQ(CountHistory(0, CHistory::kindDonationScandal), draw >= 50 ? 1 : 0);
    }
}

// A computer company takes an applicant when the sum over the abilities of
// Random(b x (p + 10)) + b x (p + 10) / 2 (b the applicant's, p the
// president's) reaches twice the president's construction + 100. Here the
// applicant has construction alone.
TEST_F(EventThresholdsTest, AComputerTakesAnApplicantWhoseDrawReachesTheBar) {
    Start(1, 1);
    const CPersonData& president = *doc.GetEnterprise(0)->GetPresident();
    const int p4 = president.GetBaseAbility(4);
    const int bar = 2 * p4 + 100;
    const int k = std::max(1, bar / (p4 + 10));
    int person = 0;
    while (doc.GetDirector(person)->IsEmployed(false) || doc.GetDirector(person) == &president)
        ++person;
    CBasePerson record;
    record.SetName("Applicant");
    record.SetBaseAge(30);
    for (int i = 0; i < 4; ++i) record.SetBaseAbility(i, 0);
    record.SetBaseAbility(4, k);
    doc.GetDirector(person)->TakeBaseRecord(record);
    const int w = k * (p4 + 10);
    const int atBar = bar - w / 2;
    ASSERT_GE(atBar, 1);
    ASSERT_LT(atBar, w);
    for (const int draw : {atBar - 1, atBar}) {
        SCOPED_TRACE(draw);
        CScriptedDraws script({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {w, draw}});
        EXPECT_EQ(doc.DecideApplicantByComputer(person, 0), draw >= atBar);
    }
}

// A site area without a company: the best of 4 x areas scored draws, s; no
// area when Random(Random(s + 20)) is below the structure's land value (15).
TEST_F(EventThresholdsTest, ASiteAreaNeedsADrawOfItsLandValue) {
    Start(2, 2);
    for (int a = 0; a < 2; ++a) {
        doc.GetAreaGovernor(a)->SetAmount(0);
        for (int c = 0; c < 2; ++c) doc.GetEnterprise(c)->SetAreaRating(0, a, 0, 0);
    }
    for (const int draw : {14, 15}) {
        SCOPED_TRACE(draw);
        Draws draws;
        for (int t = 0; t < 8; ++t) draws = Join({draws, {{2, 0}, {30, 10}}});
        draws = Join({draws, {{30, 29}, {29, draw}}});
        CScriptedDraws script(draws);
        EXPECT_EQ(doc.ChooseSiteArea(15), draw >= 15 ? 0 : -1);
    }
}

// A site for a given company: each try draws an area and its score
// Random(weight + 60); the area is taken when the score reaches the
// structure's land value (15) and the company stands above level 3 there.
// A taken area draws the site's cells next, a refused one the next try.
TEST_F(EventThresholdsTest, ASiteForAGivenCompanyNeedsItsLandValueAndLevelFour) {
    struct SCase {
        const char* name;
        int score, level;
        bool taken;
    };
    const SCase cases[] = {
        {"score 14, level 4", 14, 4, false},
        {"score 15, level 4", 15, 4, true},
        {"score 15, level 3", 15, 3, false},
    };
    Start(2, 2);
    WidenArea(0, 12, 12);
    for (int a = 0; a < 2; ++a) {
        doc.GetAreaGovernor(a)->SetAmount(0);
        for (int c = 0; c < 2; ++c) doc.GetEnterprise(c)->SetAreaRating(0, a, 0, 0);
    }
    const int t = AddTenderType();
    doc.GetMap().GetStructureType(t)->SetLandValue(15);
    const int types = doc.GetMap().GetStructureTypeCount();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        doc.GetEnterprise(0)->SetAreaLevel(0, c.level);
        CScriptedDraws script({{types, t}, {types, t}, {2, 0}, {60, c.score}});
        script.ThenGenerator();
        CVDoc::SConstructionSite site;
        doc.FindConstructionSite(0, site);
        ASSERT_GE(script.AskedRanges().size(), 5u);
        EXPECT_EQ(script.AskedRanges()[4], c.taken ? 12 : 2);
    }
}

// Public works: from the second year on the work goes to the weak company,
// found first (its draw Random(2000) opens the event); before that it goes
// to a company of level 3 or more in the site's area, drawn by
// Random(the governor's relation + 10). Company 1 (relation 0, level 3)
// shows that the companies were weighed.
TEST_F(EventThresholdsTest, PublicWorksGoToALevelThreeCompanyAndFromTheSecondYearToTheWeak) {
    struct SCase {
        const char* name;
        int year, level;
        bool weakSought, weighed;
    };
    const SCase cases[] = {
        {"first year, level 2", 0, 2, false, false},
        {"first year, level 3", 0, 3, false, true},
        {"second year", 1, 3, true, false},
    };
    const int relation = 333;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start(2, 1);
        WidenArea(0, 12, 12);
        const int t = AddTenderType();
        const int types = doc.GetMap().GetStructureTypeCount();
        doc.GetAreaGovernor(0)->SetRelation(0, relation);
        doc.GetAreaGovernor(0)->SetRelation(1, 0);
        doc.GetEnterprise(0)->SetAreaLevel(0, c.level);
        doc.GetEnterprise(1)->SetAreaLevel(0, 3);
        doc.SetYear(c.year);
        std::vector<int> asked;
        CSteeredDraws draws([&](int range) {
            asked.push_back(range);
            return range == types ? t : -1;
        });
        doc.PublicWorksContractEvent();
        auto drawn = [&](int range) { return std::count(asked.begin(), asked.end(), range) > 0; };
        EXPECT_EQ(drawn(2000), c.weakSought);
        if (c.weakSought) continue;
        ASSERT_TRUE(drawn(10));
        EXPECT_EQ(drawn(relation + 10), c.weighed);
    }
}

// The application letter: w = (grade + 5) x 10 + Random(w / 2) picks the
// manner (above 110 "show my talents", below 96 "applying", between them
// "work hard"), and the applicant names his best ability when Random(10 x
// the tens between his best and second abilities) is above 8. Grade 3 gives
// w = 80 + Random(40); Directing 70 against 50 a gap of 2.
TEST_F(EventThresholdsTest, TheApplicationLetterFollowsItsDrawsAcrossEachBar) {
    Start(2, 1, 1);
    int person = 0;
    while (doc.GetDirector(person)->IsEmployed(false)) ++person;
    CBasePerson record;
    record.SetName("Applicant");
    record.SetBaseAge(30);
    record.SetGrade(3);
    record.SetBaseAbility(0, 7);
    for (int i = 1; i < 5; ++i) record.SetBaseAbility(i, 5);
    doc.GetDirector(person)->TakeBaseRecord(record);
    struct SCase {
        int w, gapDraw;
        const char* manner;
        bool excels;
    };
    const SCase cases[] = {
        {95, 8, " applying for a position.", false},
        {96, 9, " ready to work hard.", true},
        {110, 9, " ready to work hard.", true},
        {111, 8, " ready to show my talents.", false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.w);
        report.orderReports.clear();
        {
            CScriptedDraws script({{40, c.w - 80}, {20, c.gapDraw}});
            doc.AskEmployApplicant(person, 0);
        }
        ASSERT_FALSE(report.orderReports.empty());
        const std::vector<std::string>& lines = report.orderReports.back().lines;
        ASSERT_EQ(lines.size(), c.excels ? 3u : 2u);
        EXPECT_EQ(lines.front(), std::string("I am Applicant") + c.manner);
        if (c.excels) {
            EXPECT_EQ(lines[1].rfind("I excel in ", 0), 0u);
        }
    }
}

}  // namespace event_thresholds_test
