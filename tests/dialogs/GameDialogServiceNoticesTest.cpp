// The game program's dialog service for the rules' announcements: an
// election held in an area with an office opens the election dialog with
// the record's candidates and closes by itself, and its winner governs;
// the December announcement shows every company's interest and tax and the
// new rate.

#include <gtest/gtest.h>

#include <vector>

#include "dialogs/DialogBench.h"
#include "dialogs/ElectionDlg.h"
#include "dialogs/ExpressSalesDlg.h"
#include "dialogs/GameDialogService.h"
#include "dialogs/ShowInterestDlg.h"
#include "game/Election.h"
#include "model/Enterprise.h"
#include "model/MapData.h"
#include "platform/core/RuntimeRandom.h"

namespace {

// Fixture for the announcement tests: a small game with `CGameDialogService` installed as the
// dialog service, so the game code and the direct calls below open the real notice dialogs.
class GameDialogServiceNoticesTest : public DialogBench {
protected:
    void SetUp() override {
        DialogBench::SetUp();
        // The 1 passed to SmallGame is kept as given; the tests below read the company count from
        // `doc` rather than assuming one.
        SmallGame(1);
    }
    CGameDialogService service;
    // Declared after `service` so it is built after it and destroyed before it, and the service it
    // points at outlives its registration.
    CScopedService<IDialogService> scopedDialogs = ScopedDialogs(&service);
};

// The election opens exactly one `CElectionDlg`, and the record that dialog shows must equal the
// one the election keeps, with at least two candidates and a winner who becomes the area's
// governor.
TEST_F(GameDialogServiceNoticesTest, AnElectionWithAnOfficeIsShownAndItsWinnerGoverns) {
    // A fixed seed makes the vote draw repeatable, so a failure can be reproduced.
    CRuntimeRandom::Seed(11);
    doc.GetEnterprise(0)->SetAreaLevel(0, 3);
    std::vector<SVoteRecord> shown;
    OnOpen([&](CDialog& d) {
        if (auto* election = dynamic_cast<CElectionDlg*>(&d)) {
            shown.push_back(election->GetElection());
            // The dialog must start at step 0, so the player sees the election from its beginning.
            EXPECT_EQ(election->GetStep(), 0);
        }
    });
    CElection election(doc);
    election.HoldElection(0, 0);
    ASSERT_EQ(shown.size(), 1u);
    const SVoteRecord& vote = election.GetVote();
    EXPECT_EQ(shown[0], vote);
    EXPECT_GE(vote.candidates.size(), 2u);
    EXPECT_GE(vote.winner, 0);
    EXPECT_EQ(doc.GetArea(0)->GetGovernor(), vote.winner);
}

TEST_F(GameDialogServiceNoticesTest, NoOfficeNoDialog) {
    CRuntimeRandom::Seed(11);
    // Every company's level in area 0 is set to 0, so no company can hold an office there and the
    // election must open no dialog.
    for (int c = 0; c < doc.GetCompanyCount(); ++c) doc.GetEnterprise(c)->SetAreaLevel(0, 0);
    int opened = 0;
    OnOpen([&](CDialog&) { ++opened; });
    CElection election(doc);
    election.HoldElection(0, 0);
    EXPECT_EQ(opened, 0);
}

// With the rate at 10 and 12 as the new rate, the dialog reports each company's interest at the
// old rate. For debt 1005 that is 1005 * 10 / 100 = 100 with integer division, and for 2005 it is
// 200.
TEST_F(GameDialogServiceNoticesTest, TheDecemberAnnouncementShowsInterestTaxAndTheNewRate) {
    doc.SetInterestRate(10);
    std::vector<int> debts;
    // Each debt ends in 5, so a rounding step other than truncation would show up in the interest
    // figures.
    for (int c = 0; c < doc.GetCompanyCount(); ++c) debts.push_back(1000 * (c + 1) + 5);
    bool opened = false;
    OnOpen([&](CDialog& d) {
        auto* interest = dynamic_cast<CShowInterestDlg*>(&d);
        ASSERT_NE(interest, nullptr);
        opened = true;
        EXPECT_EQ(interest->GetNewRate(), 12);
        EXPECT_EQ(interest->GetAutoClose(), 5000);
        EXPECT_EQ(interest->GetReshowNetworkWindow(), 1);
        for (int c = 0; c < doc.GetCompanyCount(); ++c) {
            EXPECT_EQ(interest->GetInterest(c), debts[static_cast<size_t>(c)] * 10 / 100) << c;
            EXPECT_EQ(interest->GetTax(c), doc.GetEnterprise(c)->CalcEstimatedTax(1)) << c;
        }
        EXPECT_EQ(interest->GetExplanationWnd().GetLineText(2),
                  "Debt interest rates changed from 10 to 12.");
        // Posting OK ends the modal loop, so `ShowInterest` returns and `opened` can be checked.
        d.PostMessage(WM_COMMAND, IDOK);
    });
    service.ShowInterest(12, debts, 5000);
    EXPECT_TRUE(opened);
}

// The sales lines are company, sales, profit, salary and advertising. Company 1 (900) comes first.
// Companies 2 and 0 both sold 300, so profit decides: 60 before 20. Both of them take rank 2.
TEST_F(GameDialogServiceNoticesTest, TheSalesExpressRanksEveryCompanysLine) {
    const std::vector<SSalesLine> lines = {
        {0, 300, 20, 50, 7}, {1, 900, -40, 80, 9}, {2, 300, 60, 30, 0}};
    bool opened = false;
    OnOpen([&](CDialog& d) {
        auto* express = dynamic_cast<CExpressSalesDlg*>(&d);
        ASSERT_NE(express, nullptr);
        opened = true;
        EXPECT_EQ(express->GetAutoClose(), 6000);
        const std::vector<ISalesListOwner::SRecord>& records = express->GetRecords();
        ASSERT_EQ(records.size(), 3u);
        // By sales, equal sales by profit; equal sales share the rank.
        EXPECT_EQ(records[0].company, 1);
        EXPECT_EQ(records[1].company, 2);
        EXPECT_EQ(records[2].company, 0);
        EXPECT_EQ(records[2].rank, 2);
        EXPECT_EQ(records[0].salary, 80);
        EXPECT_EQ(records[0].advertising, 9);
        d.PostMessage(WM_COMMAND, IDOK);
    });
    service.ShowSalesExpress(lines, 6000);
    EXPECT_TRUE(opened);
}

// The ranking opens to the revenue music of situation 4: with that music
// playing it keeps its opening sound to itself, as it does in a network
// game, where it closes by itself.
TEST_F(GameDialogServiceNoticesTest, TheSalesExpressIsSilentUnderTheRevenueMusic) {
    constexpr int kSalesScene = 4;
    constexpr int kOpeningEffect = 3;
    const std::vector<SSalesLine> lines = {{0, 300, 20, 50, 7}, {1, 900, -40, 80, 9}};
    // Each case sets the music switch, the file for situation 4 and the auto-close time, and says
    // whether the opening effect should sound.
    struct Case {
        const char* name;
        int music;
        int salesFile;
        int autoCloseMs;
        bool sounds;
    };
    const Case cases[] = {
        {"music on, situation 4 with a file", 1, 16, 0, false},
        {"music off", 0, 16, 0, true},
        {"situation 4 without a file, the league's with one", 1, -1, 0, true},
        {"network game, closing by itself", 0, -1, 6000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.bgmOn = c.music;
        // Situation 5 always gets a file (17). The third case therefore checks that only situation
        // 4's own file counts, not its neighbour's.
        host.sceneMidi.fill(-1);
        host.sceneMidi[kSalesScene] = c.salesFile;
        host.sceneMidi[kSalesScene + 1] = 17;
        host.effects.clear();
        int notify = -1;
        OnOpen([&](CDialog& d) {
            notify = dynamic_cast<CExpressSalesDlg&>(d).GetFrameNotify();
            d.PostMessage(WM_COMMAND, IDOK);
        });
        service.ShowSalesExpress(lines, c.autoCloseMs);
        // Frame notification is off (0) only when music is on and situation 4 has a file; in every
        // other case it is on (1).
        EXPECT_EQ(notify, c.music && c.salesFile != -1 ? 0 : 1);
        // The effect is silenced both under the sales music and in the auto-closing network case.
        // Music off with a file, and music on without one, still play effect 3 once.
        EXPECT_EQ(host.effects, c.sounds ? std::vector<int>{kOpeningEffect} : std::vector<int>{});
    }
}

}  // namespace
