// The month's events: the roulette, the dispatch over every event kind and
// the edge cases of the single events.

#include <algorithm>
#include <functional>

#include "game/EventsFixture.h"
#include "model/League.h"
#include "model/Random.h"

namespace {

// Gives every company enough directors that none asks for an applicant.
// Badly paid, angry employees: the company strikes at the first test.
void MakeReadyToStrike(CEnterprise& company) {
    // These three values together are what the strike tests below count on: a thousand employees,
    // a salary of 1 and morale at its floor of -100.
    company.SetEmployees(1000);
    company.SetStandardSalary(1);
    company.SetMorale(-100);
}

// Calls hire with a company's index until that company reports at least two directors, so the
// roulette never takes the forced applicant path; each call must add a director or the while loop
// never ends.
void StaffEveryCompany(CVDoc& doc, const std::function<int(int)>& hire) {
    for (int c = 0; c < doc.CompanyCount(); ++c)
        while (doc.GetEnterprise(c)->GetDirectorCount() < 2) hire(c);
}

}  // namespace

// ---------------------------------------------------------------- roulette

TEST(EventKindTest, DrawsMapToKindsByWeight) {
    // companies and areas go to EventKindForDraw as they stand, r is the draw and kind the kind
    // expected for it.
    struct Row {
        int companies, areas, r, kind;
    };
    // Kind 0 is two draws wide in both tables, kinds 1 to 5 are as wide as the company count and
    // kinds 6 to 16 twice the area count less two: 2 + 5·1 + 11·1 = 18 and 2 + 5·3 + 11·2 = 39, so
    // with (3, 2) kind 5 ends on 16 and kind 16 covers 37 and 38.
    const std::vector<Row> rows = {
        // (1, 1): total 18, one draw per kind.
        {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 2, 1}, {1, 1, 3, 2}, {1, 1, 4, 3}, {1, 1, 5, 4},
        {1, 1, 6, 5}, {1, 1, 7, 6}, {1, 1, 8, 7}, {1, 1, 9, 8}, {1, 1, 10, 9}, {1, 1, 11, 10},
        {1, 1, 12, 11}, {1, 1, 13, 12}, {1, 1, 14, 13}, {1, 1, 15, 14}, {1, 1, 16, 15},
        {1, 1, 17, 16},
        // (3, 2): total 39; company kinds three draws wide, area kinds two.
        {3, 2, 1, 0}, {3, 2, 2, 1}, {3, 2, 4, 1}, {3, 2, 5, 2}, {3, 2, 13, 4}, {3, 2, 14, 5},
        {3, 2, 16, 5}, {3, 2, 17, 6}, {3, 2, 18, 6}, {3, 2, 19, 7}, {3, 2, 27, 11},
        {3, 2, 36, 15}, {3, 2, 37, 16}, {3, 2, 38, 16},
    };
    for (const Row& row : rows) {
        // The trace names all three inputs, so a failing row can be told apart from the others in
        // the output.
        SCOPED_TRACE("n " + std::to_string(row.companies) + " a " + std::to_string(row.areas) +
                     " r " + std::to_string(row.r));
        EXPECT_EQ(CVDoc::EventKindForDraw(row.r, row.companies, row.areas), row.kind);
    }
}

TEST_F(EventsTest, PassEndsThePhaseExactlyWhenTheEndDrawIsBelowForty) {
    Start(1, 1);
    // With two directors in every company the first pass does not force an applicant, so the end
    // draw alone decides.
    StaffEveryCompany(doc, [this](int c) { return HireDirector(c); });
    struct Row {
        int year, endDraw;
        bool ends;
    };
    // total 18 + 2y + 60: 78 in the first year, 80 in the second.
    for (const Row& row : std::vector<Row>{{0, 39, true}, {0, 40, false}, {1, 39, true},
                                           {1, 77, false}}) {
        SCOPED_TRACE("year " + std::to_string(row.year) + " draw " + std::to_string(row.endDraw));
        doc.SetYear(row.year);
        // Each row starts a fresh month; the count left by the row before would otherwise make
        // this a later pass.
        doc.ResetMonthlyEvents();
        // The first pair answers the kind draw (17 is the last draw of the 1×1 table); the second
        // is the end draw, over 78 in year 0 and 80 in year 1.
        CScriptedDraws draws({{18, 17}, {78 + 2 * row.year, row.endDraw}});
        // Only a pass that goes on runs an event, and that event's own draws come from the
        // generator.
        if (!row.ends) draws.ThenGenerator();
        // 0 means the phase ended and nothing was counted; 1 means one event ran and the month's
        // count went up to 1.
        EXPECT_EQ(doc.RunEventRoulette(), row.ends ? 0 : 1);
        EXPECT_EQ(doc.GetMonthEventCount(), row.ends ? 0 : 1);
    }
}

TEST_F(EventsTest, CompanyWithoutDirectorsForcesAnApplicantOnlyInTheFirstPass) {
    Start(1, 1);
    ASSERT_EQ(doc.GetEnterprise(0)->GetDirectorCount(), 0);
    {
        // A later pass of the month: the end draw decides.
        doc.CountMonthEvent();
        CScriptedDraws draws({{18, 0}, {78, 10}});
        // End draw 10 is below 40, so the phase ends and the count stays at the 1 set above.
        EXPECT_EQ(doc.RunEventRoulette(), 0);
        EXPECT_EQ(doc.GetMonthEventCount(), 1);
    }
    doc.ResetMonthlyEvents();
    {
        // No end draw: the applicant event draws next (the company's v).
        CScriptedDraws draws({{18, 0}, {0, 0}});
        draws.ThenGenerator();
        EXPECT_EQ(doc.RunEventRoulette(), 1);
        EXPECT_EQ(doc.GetMonthEventCount(), 1);
    }
}

TEST_F(EventsTest, CloseRequestedDuringThePassStopsTheRoulette) {
    Start(1, 1);
    StaffEveryCompany(doc, [this](int c) { return HireDirector(c); });
    // The close request is set before the pass; although 50 would not end the phase, the roulette
    // returns -1 and counts nothing.
    frame.closeRequested = true;
    CScriptedDraws draws({{18, 17}, {78, 50}});
    EXPECT_EQ(doc.RunEventRoulette(), -1);
    EXPECT_EQ(doc.GetMonthEventCount(), 0);
}

// ---------------------------------------------------------------- every kind

TEST_F(EventsTest, EveryKindThroughTheDispatchHasItsEffect) {
    // prepare sets up what a kind needs before its runs; happened looks for that kind's visible
    // effect after each run.
    struct Row {
        int kind;
        std::function<void()> prepare;
        std::function<bool()> happened;
    };
    Start(3, 2);
    // A fixed seed keeps the up to 200 runs per kind repeatable.
    CRuntimeRandom::Seed(11);
    // rfind(name, 0) == 0 is a prefix match, so the calls' arguments are ignored.
    auto Called = [this](const std::string& name) {
        for (const std::string& call : report.calls)
            if (call.rfind(name, 0) == 0) return true;
        return false;
    };
    auto AnyContractor = [this] {
        for (int p = 0; p < doc.GetDirectorTableSize(); ++p)
            if (doc.GetDirector(p)->GetTaskKind() == CPersonData::eTASK_CONTRACT_CONSTRUCTION)
                return true;
        return false;
    };
    const std::vector<Row> rows = {
        {0, [] {}, [this] { return Logged("Professional league"); }},
        {1, [] {}, [this] { return doc.CompanyCount() == 4; }},
        {2, [] {}, [this] { return Logged(" recruited \""); }},
        {3, [] {}, [this] { return Logged(" recruited \""); }},
        {4, [] {}, [this] { return Logged(" recruited \""); }},
        {5,
         [this] {
             // Large funds let a company afford the purchase that kind 5 logs.
             for (int c = 0; c < doc.CompanyCount(); ++c) doc.GetEnterprise(c)->SetFunds(100000);
         },
         [this] { return Logged(" purchased "); }},
        {6,
         [this] {
             for (int c = 0; c < doc.CompanyCount(); ++c) MakeReadyToStrike(*doc.GetEnterprise(c));
         },
         [this] { return Logged(" is on strike."); }},
        {7, [this] { doc.ResetMonthlyEvents(); }, [this] { return Logged(" increased by "); }},
        {8, [this] { doc.ResetMonthlyEvents(); }, [this] { return Logged(" decreased by "); }},
        {9, [] {}, [this] { return Logged("An earthquake occurred in "); }},
        {10,
         [this] {
             for (int a = 0; a < 2; ++a) doc.GetMap().GetArea(a).SetFire(150);
         },
         [this] { return Logged("A fire occurred in ") && Logged("xtinguished"); }},
        {11, [this] { AddTenderType(); }, [&] { return Called("ShowAuctionResult"); }},
        {12, [] {}, [&] { return Logged("Unsuccessful bid in ") || AnyContractor(); }},
        {13,
         [this] {
             for (int c = 0; c < doc.CompanyCount(); ++c) {
                 doc.GetEnterprise(c)->SetFunds(100000);
                 HireDirector(c);
                 for (int a = 0; a < 2; ++a) doc.GetEnterprise(c)->SetAreaLevel(a, 3);
             }
         },
         [&] { return AnyContractor(); }},
        {14, [] {}, [&] { return AnyContractor(); }},
        {15, [] {}, [&] { return AnyContractor(); }},
        {16,
         [this] {
             // The same area setup the EXPO tests use: a 20×20 area, company 0 at level 3 there
             // and a project fund of 700.
             WidenArea(0, 20, 20);
             doc.GetEnterprise(0)->SetAreaLevel(0, 3);
             doc.GetMap().GetArea(0).SetProjectFund(700);
         },
         [this] { return doc.GetMap().GetArea(0).HasProject(); }},
        {17,
         [this] {
             // Company 1 gets a figure of 400 in both areas; the scandal test below shows a figure
             // of 50 is too small to be exposed.
             for (int a = 0; a < 2; ++a) doc.GetEnterprise(1)->RecordMonthlyFigure(3, a, 400, 0, -1);
         },
         [this] { return CountHistory(1, CHistory::kindDonationScandal) > 0; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("kind " + std::to_string(row.kind));
        frame.infoLines.clear();
        report.calls.clear();
        // Contract tasks left by earlier rows are cleared, so AnyContractor sees only those this
        // row's kind gives out.
        for (int p = 0; p < doc.GetDirectorTableSize(); ++p)
            if (doc.GetDirector(p)->GetTaskKind() == CPersonData::eTASK_CONTRACT_CONSTRUCTION)
                doc.GetDirector(p)->AssignTask(CPersonData::eTASK_NONE, 0);
        row.prepare();
        bool happened = false;
        // Events draw freely, so each kind is run up to 200 times until its effect shows.
        for (int i = 0; i < 200 && !happened; ++i) {
            doc.RunEvent(row.kind);
            happened = row.happened();
        }
        EXPECT_TRUE(happened);
    }
}

// ---------------------------------------------------------------- single events

TEST_F(EventsTest, AnEarthquakeShakesTheMapAsHardAsItsIntensityOnceAnnounced) {
    Start(1, 2);
    // Only the first area can shake.
    doc.GetMap().GetArea(0).SetFigure20(5);
    doc.GetMap().GetArea(1).SetFigure20(0);
    bool damaged = false;
    // 8 appears twice to give a damaged structure, checked at the end, more chances.
    for (int intensity : {1, 3, 7, 8, 8}) {
        SCOPED_TRACE(intensity);
        // Both recorders are cleared per quake, so the order checks below begin at this event's
        // first call.
        frame.calls.clear();
        frame.infoLines.clear();
        doc.Earthquake(intensity, 0);
        ASSERT_GE(frame.infoLines.size(), 2u);
        EXPECT_EQ(frame.infoLines.front().rfind("An earthquake occurred in ", 0), 0u);
        const std::string reported = "  The seismic intensity was " + std::to_string(intensity) + ".";
        EXPECT_NE(std::find(frame.infoLines.begin(), frame.infoLines.end(), reported),
                  frame.infoLines.end());
        // The map shows the area, then the shake follows the announcement,
        // once.
        const auto shake = std::find(frame.calls.begin(), frame.calls.end(),
                                     "ShakeMap(" + std::to_string(intensity) + ")");
        ASSERT_NE(shake, frame.calls.end());
        EXPECT_EQ(std::count_if(frame.calls.begin(), frame.calls.end(),
                                [](const std::string& c) { return c.rfind("ShakeMap", 0) == 0; }),
                  1);
        ASSERT_GE(frame.calls.size(), 3u);
        EXPECT_EQ(frame.calls[0], "SelectAreaButton(0)");
        EXPECT_EQ(frame.calls[1], "AddInfoMessage");
        EXPECT_EQ(shake, frame.calls.begin() + 2);
        // Damaged cells blink six ticks and are flushed: none is left
        // blinking after the event.
        auto lastMark = std::find_if(frame.calls.rbegin(), frame.calls.rend(), [](const std::string& c) {
            return c.rfind("MarkCellRect", 0) == 0;
        });
        // A quake that marked no cell has no blinking to check.
        if (lastMark == frame.calls.rend()) continue;
        damaged = true;
        // Searching from the end back to the last MarkCellRect finds a WaitCellChanges(-6) only if
        // one comes after every mark.
        EXPECT_NE(std::find(frame.calls.rbegin(), lastMark, "WaitCellChanges(-6)"), lastMark);
    }
    EXPECT_TRUE(damaged) << "no quake hit a structure";
}

TEST_F(EventsTest, LandValueEventOnAnAreaChangedThisMonthDoesNothingButCounts) {
    Start(1, 1);
    StaffEveryCompany(doc, [this](int c) { return HireDirector(c); });
    // Returning 1 means the area changed, which marks it as changed this month.
    ASSERT_EQ(doc.ChangeLandValue(1, 2, 6, 0), 1);
    const int level = doc.GetMap().GetArea(0).GetLevel();
    // r = 8 is a rise (kind 7) in the only area: drawn, left alone, counted.
    CScriptedDraws draws({{18, 8}, {78, 50}, {1, 0}});
    EXPECT_EQ(doc.RunEventRoulette(), 1);
    EXPECT_EQ(doc.GetMap().GetArea(0).GetLevel(), level);
    EXPECT_EQ(doc.GetMonthEventCount(), 1);
}

TEST_F(EventsTest, LandValueChangeIsClampedAndLogged) {
    Start(1, 1);
    CMapData& area = doc.GetMap().GetArea(0);
    // At 200 the level sits at the top of its range, so a rise has nothing left to add.
    area.AddLevel(200);
    ASSERT_EQ(area.GetLevel(), 200);
    // d = 2 + 3: the rise is cut to nothing at the top of the range.
    {
        CScriptedDraws draws(JoinDraws({VaryDraws(6, 4, 3, 1)}));
        EXPECT_EQ(doc.ChangeLandValue(1, 2, 6, 0), 0);
    }
    {
        CScriptedDraws draws(JoinDraws({VaryDraws(8, 4, 3, 1)}));
        // A fall of 5 is applied in full: 200 becomes 195.
        EXPECT_EQ(doc.ChangeLandValue(0, 2, 8, 0), 1);
    }
    EXPECT_EQ(area.GetLevel(), 195);
    EXPECT_TRUE(Logged("'s average land value decreased by 5."));
}

TEST_F(EventsTest, LeaguePopularityLeavingFiveToTwentyDoesNothing) {
    Start(1, 1);
    CLeague& league = doc.GetMap().GetLeague(1);
    league.SetPopularity(19);
    {
        // A rise of 10 would give 29.
        CScriptedDraws draws({{12, 0}, {3, 1}, {2, 0}, {8, 7}});
        doc.LeaguePopularityEvent();
    }
    // 19 + 10 = 29 would leave 5..20, so the popularity stays and nothing is logged.
    EXPECT_EQ(league.GetPopularity(), 19);
    EXPECT_TRUE(frame.infoLines.empty());
    {
        // A fall of 10 gives 9.
        CScriptedDraws draws({{12, 0}, {3, 1}, {2, 1}, {8, 7}});
        doc.LeaguePopularityEvent();
    }
    // 19 − 10 = 9 stays inside 5..20, so the fall is applied and logged.
    EXPECT_EQ(league.GetPopularity(), 9);
    EXPECT_TRUE(Logged("Professional league 2's popularity dropped sharply."));
}

TEST_F(EventsTest, ApplicantSearchGivesUpAfterAHundredUnsuitablePersons) {
    Start(1, 1);
    for (int p = 0; p < doc.GetDirectorTableSize(); ++p)
        if (!doc.GetDirector(p)->IsEmployed(false)) doc.GetDirector(p)->SetEmployer(1);
    CScriptedDraws draws;
    draws.ThenGenerator();
    EXPECT_EQ(doc.JobApplicantEvent(0), 0);
    const auto& asked = draws.AskedRanges();
    // One draw over the whole director table per person tried: exactly 100 before the search gives
    // up.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), doc.GetDirectorTableSize()), 100);
    EXPECT_EQ(doc.GetEnterprise(0)->GetDirectorCount(), 0);
}

TEST_F(EventsTest, HumanPlayerIsAskedAndEmploysTheApplicant) {
    Start(2, 1, 1);
    report.applicantAnswer = true;
    bool recruited = false;
    // Up to 50 tries, since a try may find no applicant.
    for (int i = 0; i < 50 && !recruited; ++i) recruited = doc.JobApplicantEvent(0) == 1;
    ASSERT_TRUE(recruited);
    ASSERT_FALSE(report.orderReports.empty());
    const SOrderReport& letter = report.orderReports.back();
    EXPECT_EQ(letter.company, 0);
    const std::string& name = doc.GetDirector(letter.person)->GetName();
    EXPECT_EQ(letter.lines.front().rfind("I am " + name, 0), 0u);
    EXPECT_EQ(letter.lines.back(), "Will you employ " + name + "?");
    // GetEmployerNo gives 1 for company 0; the declined test below checks that 0 stays.
    EXPECT_EQ(doc.GetDirector(letter.person)->GetEmployerNo(), 1);
    // The recruit is appended as the company's last director.
    EXPECT_EQ(doc.GetEnterprise(0)->GetDirectorIndex(doc.GetEnterprise(0)->GetDirectorCount() - 1),
              letter.person);
}

TEST_F(EventsTest, DeclinedApplicantKeepsHisEmployer) {
    Start(2, 1, 1);
    report.applicantAnswer = false;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(doc.JobApplicantEvent(0), 0);
    ASSERT_FALSE(report.orderReports.empty());
    EXPECT_EQ(doc.GetDirector(report.orderReports.back().person)->GetEmployerNo(), 0);
}

TEST_F(EventsTest, WeakCompanyNeedsSpreadIncomes) {
    Start(4, 1);
    // With equal results of 500 no company stands out, whatever the seed.
    for (int c = 0; c < 4; ++c) doc.GetEnterprise(c)->AddYearResult(-1, 0, 0, 0, 500, 0);
    for (int seed = 0; seed < 20; ++seed) {
        CRuntimeRandom::Seed(seed);
        EXPECT_EQ(doc.FindWeakCompany(0), -1);
    }
    // One company far below three others is the weak one.
    doc.GetEnterprise(2)->AddYearResult(-1, 0, 0, 0, 0, 0);
    // Company 2 at 0 against three at 5000; the search may still return -1 on some seeds, so only
    // some must find 2.
    for (int c : {0, 1, 3}) doc.GetEnterprise(c)->AddYearResult(-1, 0, 0, 0, 5000, 0);
    int found = 0;
    for (int seed = 0; seed < 20; ++seed) {
        CRuntimeRandom::Seed(seed);
        const int weak = doc.FindWeakCompany(0);
        EXPECT_TRUE(weak == -1 || weak == 2);
        found += weak == 2;
    }
    EXPECT_GT(found, 0);
}

TEST_F(EventsTest, StockBelowFourSellsAtOnePerShare) {
    Start(2, 1);
    // Putting every share in the -1 row pushes company 1's price below 4.
    doc.SetStockHolding(1, -1, CVDoc::kMaxShares);
    ASSERT_LT(doc.GetStockPrice(1), 4);
    CEnterprise& buyer = *doc.GetEnterprise(0);
    buyer.SetFunds(1000);
    const int held = doc.GetStockHolding(1, 0);
    {
        // The second pair is the number bought, 20; at one per share the buyer pays 20, leaving
        // 980.
        CScriptedDraws draws({{9999, 500}, {500, 20}});
        draws.ThenGenerator();
        EXPECT_EQ(doc.ExecuteStockOffer(0, 1), 1);
    }
    EXPECT_EQ(doc.GetStockHolding(1, 0), held + 20);
    EXPECT_EQ(buyer.GetFunds(), 980);
}

TEST_F(EventsTest, NoNewCompanyAtTheMaximumOrWithNoCompanyLeft) {
    Start(2, 1);
    CMapDoc& map = doc.GetMap();
    // The maximum equals the current count, so no company may enter.
    map.SetCellMetric(CMapDoc::metricMaxCompanies, 2);
    {
        CScriptedDraws draws;
        EXPECT_EQ(doc.NewCompanyEvent(), 0);
    }
    // A maximum below the count also stops entry and removes no company.
    map.SetCellMetric(CMapDoc::metricMaxCompanies, 1);
    {
        CScriptedDraws draws;
        EXPECT_EQ(doc.NewCompanyEvent(), 0);
    }
    EXPECT_EQ(doc.CompanyCount(), 2);
    ASSERT_TRUE(doc.RemoveEnterprise(1));
    ASSERT_TRUE(doc.RemoveEnterprise(0));
    // With both companies removed nothing enters, even with room for eight.
    map.SetCellMetric(CMapDoc::metricMaxCompanies, 8);
    {
        CScriptedDraws draws;
        EXPECT_EQ(doc.NewCompanyEvent(), 0);
    }
    EXPECT_EQ(doc.CompanyCount(), 0);
}

TEST_F(EventsTest, NewCompanyJoinsWithItsStockRowAndHistory) {
    Start(2, 1);
    // A holding set before the entry must survive the new row and column.
    doc.SetStockHolding(0, 1, 33);
    bool entered = false;
    for (int i = 0; i < 50 && !entered; ++i) entered = doc.NewCompanyEvent() == 1;
    ASSERT_TRUE(entered);
    ASSERT_EQ(doc.CompanyCount(), 3);
    EXPECT_EQ(doc.GetStockHolding(0, 1), 33);
    // The new company's shares start in the -1 row, none with the older companies, and it holds
    // none of theirs.
    EXPECT_GT(doc.GetStockHolding(2, -1), 0);
    EXPECT_EQ(doc.GetStockHolding(2, 0), 0);
    EXPECT_EQ(doc.GetStockHolding(0, 2), 0);
    EXPECT_EQ(CountHistory(0, CHistory::kindCompanyAdded), 1);
    EXPECT_EQ(CountHistory(1, CHistory::kindCompanyAdded), 1);
    EXPECT_NE(doc.GetEnterprise(2)->GetPresident(), nullptr);
    EXPECT_EQ(report.calls.front(), "ShowNewCompany(2)");
    EXPECT_GE(doc.GetTurnEnterprise(2), 0);
}

TEST_F(EventsTest, SiteAreaScoresAreDrawnWithNothingInvested) {
    Start(2, 2);
    for (int a = 0; a < 2; ++a) {
        doc.GetAreaGovernor(a)->SetAmount(0);
        for (int c = 0; c < 2; ++c) doc.GetEnterprise(c)->SetAreaRating(0, a, 0, 0);
    }
    CScriptedDraws draws;
    draws.ThenGenerator();
    doc.ChooseSiteArea(0);
    const auto& asked = draws.AskedRanges();
    ASSERT_GE(asked.size(), 16u);
    // With nothing invested every second draw from index 1, eight in all, has range 30.
    for (size_t i = 1; i < 16; i += 2) EXPECT_EQ(asked[i], 30);
}

TEST_F(EventsTest, StrikeStartsWithHistoryAndReport) {
    Start(2, 1, 1);
    MakeReadyToStrike(*doc.GetEnterprise(0));
    doc.GetEnterprise(1)->SetMorale(100);
    // Only company 0 strikes: company 1's morale of 100 keeps it working.
    EXPECT_EQ(doc.StrikeEvent(1), 1);
    EXPECT_TRUE(doc.GetEnterprise(0)->IsOnStrike());
    EXPECT_FALSE(doc.GetEnterprise(1)->IsOnStrike());
    EXPECT_EQ(CountHistory(0, CHistory::kindStrike), 1);
    EXPECT_EQ(report.calls, std::vector<std::string>{"ShowStrike(0)"});
    EXPECT_TRUE(Logged(doc.GetEnterprise(0)->GetName() + " is on strike."));
}

TEST_F(EventsTest, DonationScandalExposesOnlyLargeDonors) {
    Start(3, 1);
    doc.GetEnterprise(0)->RecordMonthlyFigure(3, 0, 50, 0, -1);
    doc.GetEnterprise(2)->RecordMonthlyFigure(3, 0, 30000, 0, -1);
    // Company 2 donated 30000 with a grade of 300; company 0's 50 is too small to be exposed.
    doc.GetEnterprise(2)->SetAreaGrade(0, 300, 1);
    const int incumbent = doc.GetMap().GetArea(0).GetGovernor();
    doc.RunEvent(17);
    EXPECT_EQ(CountHistory(0, CHistory::kindDonationScandal), 0);
    EXPECT_EQ(CountHistory(1, CHistory::kindDonationScandal), 0);
    ASSERT_EQ(CountHistory(2, CHistory::kindDonationScandal), 1);
    // The exposed donor loses 20 to 60 grade points and is sanctioned for twelve months.
    EXPECT_LE(doc.GetEnterprise(2)->GetAreaGrade(0), 280);
    EXPECT_GE(doc.GetEnterprise(2)->GetAreaGrade(0), 240);
    EXPECT_EQ(doc.GetEnterprise(2)->GetSanctionMonths(), 12);
    ASSERT_FALSE(report.calls.empty());
    EXPECT_EQ(report.calls.front(), "ShowIllegalDonations(0,2)");
    // The election is held at once, the incumbent standing aside.
    EXPECT_NE(doc.GetMap().GetArea(0).GetGovernor(), incumbent);
}
