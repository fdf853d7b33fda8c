// The league table and the company's teams: the team order, the league
// buttons, the purchase cases, the champion announcement, the sizing, and
// the team dialog's sale, aid and move texts and its place on the stack
// of open dialogs.

#include <gtest/gtest.h>

#include "dialogs/ExpressSalesDlg.h"
#include "dialogs/LeagueDlg.h"
#include "dialogs/MarketDialogFixture.h"
#include "dialogs/ProTeamDlg.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/League.h"
#include "model/MapData.h"
#include "model/MapDoc.h"
#include "model/ProTeam.h"

namespace league_dialog_test {

namespace {

using namespace market_ids;

class LeagueDialogTest : public MarketDialogTest {
protected:
    void SetUp() override {
        MarketDialogTest::SetUp();
        host.doc = &doc;
    }
    CMapDoc& Map() { return doc.GetMap(); }
    CLeague& League(int l) { return Map().GetLeague(l); }
    // Teams "T0".."Tn-1" in the league, with wins and points (football) or
    // wins and losses (baseball) as given.
    void SetTeams(CLeague& league, const std::vector<std::pair<int, int>>& results) {
        // Assigning a fresh CLeague replaces everything set on the league before the call, teams
        // included, so each call starts from an empty league.
        league = CLeague();
        for (size_t t = 0; t < results.size(); ++t) {
            CProTeam team;
            team.SetName("T" + std::to_string(t));
            // Rank -1 marks no team as champion; tests that need a champion set rank 0 on one team
            // afterwards.
            team.SetRank(-1);
            for (int w = 0; w < results[t].first; ++w) team.AddWin(1);
            for (int l = 0; l < results[t].second; ++l) team.AddLoss();
            league.AddTeam(team);
        }
    }
    // The fixture's stadiums: an arena (baseball) in Harbor, a ballpark
    // (football) in Uplands, both at (5, 4) and free to play in.
    void RemoveStadiums() {
        // Clears (5, 4) in both regions, so neither league kind has a stadium; a later purchase
        // check then reports kNoFacility.
        Map().DemolishAt(0, 5, 4);
        Map().DemolishAt(1, 5, 4);
    }
    // A second ballpark, in Uplands at (1, 4).
    bool AddBallpark() {
        // Looks up the structure type with code 80 and returns false when the map has none, so the
        // caller can stop the test with ASSERT_TRUE instead of going on without a second ballpark.
        const int type = FindStructureOfCode(Map(), 80);
        if (type < 0) return false;
        Map().SetStructureAt(1, 1, 4, type + 1);
        return true;
    }
    // Every status message these tests check is read from the first line of the dialog's text
    // window.
    std::string Text(const CLeagueDlg& dlg) { return dlg.GetTextWnd().GetLineText(0); }
};

// ---------------------------------------------------------------- order

TEST_F(LeagueDialogTest, TeamOrderFollowsTheLeaguesRanking) {
    CLeague baseball;
    SetTeams(baseball, {{1, 3}, {3, 1}, {2, 2}, {3, 1}});
    // Win rates are 0.25, 0.75, 0.5 and 0.75, so T1 and T3 tie at the top and keep their index
    // order: 1, 3, 2, 0.
    baseball.SetRankedByRate(1);
    EXPECT_EQ(CLeagueDlg::TeamOrder(baseball), (std::vector<int>{1, 3, 2, 0}))
        << "by win rate, equal teams in team order";

    CLeague football;
    SetTeams(football, {{1, 0}, {4, 0}, {2, 0}, {4, 0}});
    football.SetRankedByRate(0);
    // Ranked by points, the wins 1, 4, 2 and 4 give the same order 1, 3, 2, 0, with the tie again
    // in index order.
    EXPECT_EQ(CLeagueDlg::TeamOrder(football), (std::vector<int>{1, 3, 2, 0}))
        << "by league points";

    // The champion with wins stands first, ahead of a team as good.
    SetTeams(football, {{1, 0}, {4, 0}, {4, 0}, {2, 0}});
    // No team has rank 0 yet, so T1 and T2 tie on 4 and stay in index order.
    EXPECT_EQ(CLeagueDlg::TeamOrder(football), (std::vector<int>{1, 2, 3, 0}));
    football.GetTeam(2).SetRank(0);
    // Marking T2 as rank 0 moves it ahead of T1 even though both have 4.
    EXPECT_EQ(CLeagueDlg::TeamOrder(football), (std::vector<int>{2, 1, 3, 0}));
    // A first place without wins (a season not begun) is no champion.
    CLeague fresh;
    SetTeams(fresh, {{0, 0}, {0, 0}, {0, 0}});
    fresh.GetTeam(2).SetRank(0);
    // Every team has zero wins, so the rank 0 on T2 is ignored and plain index order remains.
    EXPECT_EQ(CLeagueDlg::TeamOrder(fresh), (std::vector<int>{0, 1, 2}));
}

// ---------------------------------------------------------------- buttons

TEST_F(LeagueDialogTest, LeagueButtonsNameTheKindAndNumberRepeatedKinds) {
    // Leagues 0 and 1 are ranked by rate (baseball) and league 2 by points (football); only the
    // repeated kind gets numbers, so the single football league's button reads plain "Football".
    for (int l = 0; l < 3; ++l) League(l).SetRankedByRate(l < 2);
    // A default-constructed dialog is in mode 0, the standings view.
    CLeagueDlg league(nullptr);
    EXPECT_EQ(league.LeagueButtonText(0), "Baseball1");
    EXPECT_EQ(league.LeagueButtonText(1), "Baseball2");
    EXPECT_EQ(league.LeagueButtonText(2), "Football");
    league.SetLeague(1);
    Run(league, [&](CDialog& d) {
        for (int l = 0; l < 3; ++l) EXPECT_TRUE(Shown(d, kLeagueButton0 + l)) << l;
        EXPECT_EQ(d.GetDlgItemText(kLeagueButton0 + 2), "Football");
        EXPECT_TRUE(d.IsDlgButtonChecked(kLeagueButton0 + 1));
        // Mode 0 shows neither Cancel nor the funds.
        EXPECT_FALSE(Shown(d, IDCANCEL));
        EXPECT_FALSE(Shown(d, kLeagueFunds));
        // Clicking a league button switches the shown league and rewrites the title; rfind with
        // position 0 checks only that the title starts with "Football League 3", the league index
        // plus one.
        ClickItem(d, kLeagueButton0 + 2);
        EXPECT_EQ(league.GetLeague(), 2);
        EXPECT_EQ(Text(league).rfind("Football League 3", 0), 0u) << Text(league);
    });
}

TEST_F(LeagueDialogTest, LeagueButtonsNeedEverySeasonRunningAndAreHiddenForTheChampion) {
    // An empty schedule on league 2 alone is enough to hide the buttons of all three leagues.
    League(2).SetSchedule(0, 0, {});
    CLeagueDlg notRunning(nullptr);
    Run(notRunning, [&](CDialog& d) {
        for (int l = 0; l < 3; ++l) EXPECT_FALSE(Shown(d, kLeagueButton0 + l)) << l;
    });
    // With every season running again, the proposal mode with a team still hides the buttons.
    League(2).SetSchedule(20, 2, {3, 9});
    CLeagueDlg champion(nullptr);
    champion.SetMode(ILeagueListOwner::kModeProposal);
    champion.SetTeam(0);
    Run(champion, [&](CDialog& d) {
        for (int l = 0; l < 3; ++l) EXPECT_FALSE(Shown(d, kLeagueButton0 + l)) << l;
    });
}

TEST_F(LeagueDialogTest, StandingsTitle) {
    // The title joins the league kind, its number (index plus one) and its popularity with no
    // space before the bracket.
    League(1).SetPopularity(12);
    CLeagueDlg league(nullptr);
    league.SetLeague(1);
    Run(league,
        [&](CDialog&) { EXPECT_EQ(Text(league), "Baseball League 2(League popularity:12)"); });
}

// ---------------------------------------------------------------- purchase

TEST_F(LeagueDialogTest, EachPurchaseCaseHasItsTextAndOnlyAnAcquirableTeamEnablesOk) {
    CLeague& league = League(0);
    // Team 0 of league 0 starts for sale and unowned, the acquirable state that each case below
    // changes in one way.
    league.GetTeam(0).SetForSale(1);
    league.GetTeam(0).SetOwner(-1);
    const std::string name = league.GetTeam(0).GetName();
    // The price is read once; the budget is then set to exactly this price, so funds equal to the
    // price are enough and price - 1 is not.
    const int price = league.GetTeamPrice(0);
    struct SCase {
        const char* what;
        std::function<void(CLeagueDlg&)> prepare;
        std::string text;
        bool ok;
    } cases[] = {
        {"planned", [](CLeagueDlg& d) { d.SetAcquisitionPlanned(0, 1); },
         "Team acquisition already planned.  Additional acquisition unfeasible.", false},
        {"owned", [&](CLeagueDlg&) { doc.GetEnterprise(0)->SetLeagueTeam(0, 1); },
         "Team already acquired.  Additional acquisition unfeasible.", false},
        {"not for sale", [&](CLeagueDlg&) { league.GetTeam(0).SetOwner(3); },
         name + " is not for sale.", false},
        {"too expensive", [&](CLeagueDlg& d) { d.SetBudget(price - 1); },
         "Insufficient funds.  Team acquisition impossible.", false},
        {"acquirable", [](CLeagueDlg&) {},
         name + " acquired for " + std::to_string(price) +
             ". (League popularity:" + std::to_string(league.GetPopularity()) + ")",
         true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CLeagueDlg dlg(nullptr);
        dlg.SetMode(ILeagueListOwner::kModePurchase);
        dlg.SetBudget(price);
        // Each case's preparation runs after the budget is set, so the too-expensive case can
        // lower it.
        c.prepare(dlg);
        std::vector<int> order;
        Run(dlg, [&](CDialog& d) {
            // The list shows teams in TeamOrder, so team 0's row is its position in that order
            // rather than its index.
            const int row = static_cast<int>(
                std::find(dlg.GetTeamOrder().begin(), dlg.GetTeamOrder().end(), 0) -
                dlg.GetTeamOrder().begin());
            Pick(d, kTeamList, row);
            EXPECT_EQ(Text(dlg), c.text);
            EXPECT_EQ(Enabled(d, IDOK), c.ok);
            EXPECT_TRUE(Shown(d, IDCANCEL));
            EXPECT_TRUE(Shown(d, kLeagueFunds));
            EXPECT_EQ(d.GetDlgItemText(kLeagueFunds), std::to_string(dlg.GetBudget()));
        });
        // Undoes the owned and not-for-sale changes so the next case starts acquirable again; the
        // planned flag lives in the dialog and goes with it.
        doc.GetEnterprise(0)->SetLeagueTeam(0, -1);
        league.GetTeam(0).SetOwner(-1);
    }
    // Without a stadium of the league's kind.
    RemoveStadiums();
    CLeagueDlg none(nullptr);
    none.SetMode(ILeagueListOwner::kModePurchase);
    none.SetBudget(price);
    none.SetTeam(0);
    // PurchaseCase is asked directly, without opening the dialog.
    EXPECT_EQ(none.PurchaseCase(0), CLeagueDlg::kNoFacility);
}

// A purchase given this turn waits for the host; the company's flag for its
// league refuses a second one there, and only there.
TEST_F(LeagueDialogTest, ATeamPurchaseGivenThisTurnRefusesASecondInItsLeague) {
    for (int l = 0; l < 2; ++l) {
        League(l).GetTeam(0).SetForSale(1);
        League(l).GetTeam(0).SetOwner(-1);
    }
    // The enterprise's proposal flag is set for league 0 only.
    doc.GetEnterprise(0)->SetLeagueProposal(0);
    CLeagueDlg planned(nullptr);
    planned.SetMode(ILeagueListOwner::kModePurchase);
    // A budget of 1 << 30 keeps funds from deciding any case here.
    planned.SetBudget(1 << 30);
    planned.SetTeam(0);
    EXPECT_EQ(planned.PurchaseCase(0), CLeagueDlg::kAlreadyPlanned);
    planned.SetLeague(1);
    // In league 1 the same enterprise is not refused, since its flag names league 0.
    EXPECT_NE(planned.PurchaseCase(0), CLeagueDlg::kAlreadyPlanned);
    // After the flags are cleared, a new dialog on league 0 is no longer refused either.
    doc.GetEnterprise(0)->ClearLeagueProposals();
    CLeagueDlg next(nullptr);
    next.SetMode(ILeagueListOwner::kModePurchase);
    next.SetBudget(1 << 30);
    next.SetTeam(0);
    EXPECT_NE(next.PurchaseCase(0), CLeagueDlg::kAlreadyPlanned);
}

TEST_F(LeagueDialogTest, ATimeOutOnATeamThatCannotBeBoughtEndsAsACancel) {
    // With teams 0 and 1 both off the market, the first row's team cannot be bought, so OK stays
    // refused.
    League(0).GetTeam(0).SetForSale(0);
    League(0).GetTeam(1).SetForSale(0);
    CLeagueDlg dlg(nullptr);
    dlg.SetMode(ILeagueListOwner::kModePurchase);
    dlg.SetBudget(1 << 30);
    // A one-unit auto-close and an open handler that does nothing leave the time-out to end the
    // dialog, and DoModal reports IDCANCEL.
    dlg.SetAutoClose(1);
    OnOpen([](CDialog&) {});
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// ---------------------------------------------------------------- champion

TEST_F(LeagueDialogTest, TheChampionIsAnnouncedOnlyForATeamOfTheLeague) {
    struct SCase {
        int league, team;
        std::string text;
    } cases[] = {{1, 1, "League 2 champion " + League(1).GetTeam(1).GetName() + "."},
                 {3, 0, ""},
                 {0, 99, ""},
                 {0, -1, ""}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.league) + "/" + std::to_string(c.team));
        CLeagueDlg dlg(nullptr);
        dlg.SetMode(ILeagueListOwner::kModeProposal);
        dlg.SetLeague(c.league);
        dlg.SetTeam(c.team);
        dlg.SetAutoClose(6000);
        // The receiver's champion closes itself.
        OnOpen([&](CDialog&) { EXPECT_EQ(Text(dlg), c.text); });
        // Every case, with or without a champion, closes itself with IDOK and arms the 6000
        // time-out.
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.GetArmedTimeout(), 6000);
    }
}

TEST_F(LeagueDialogTest, EscapeCancelsWhereCancelIsHidden) {
    // Both modes hide Cancel, yet Escape still returns IDCANCEL and Enter still returns IDOK.
    for (int mode : {ILeagueListOwner::kModeStandings, ILeagueListOwner::kModeProposal}) {
        CLeagueDlg dlg(nullptr);
        dlg.SetMode(mode);
        EXPECT_EQ(Run(dlg, [](CDialog& d) { Key(d, VK_ESCAPE); }), IDCANCEL) << mode;
        CLeagueDlg enter(nullptr);
        enter.SetMode(mode);
        EXPECT_EQ(Run(enter, [](CDialog& d) { Key(d, VK_RETURN); }), IDOK) << mode;
    }
}

TEST_F(LeagueDialogTest, TabFollowsTheReadingOrder) {
    std::vector<int> order;
    CLeagueDlg purchase(nullptr);
    purchase.SetMode(ILeagueListOwner::kModePurchase);
    // TabOrder starts at the checked second league button and records four Tab steps.
    Run(purchase, [&](CDialog& d) { order = TabOrder(d, kLeagueButton0 + 1, 4); });
    // The league buttons are one group: Tab leaves it and comes back to the
    // checked one. OK is disabled (the first row's team is not for sale) and
    // left out.
    EXPECT_EQ(order, (std::vector<int>{IDCANCEL, kTeamList, kLeagueButton0, IDCANCEL}));

    CProTeamDlg aid(nullptr);
    aid.SetMode(CProTeamDlg::kModeAid);
    // Huge funds keep the aid dialog's OK shown, so it takes part in the tab order.
    aid.AddTeam(0, 0);
    doc.GetEnterprise(0)->SetFunds(1 << 30);
    Run(aid, [&](CDialog& d) { order = TabOrder(d, kAidWinning, 4); });
    EXPECT_EQ(order, (std::vector<int>{IDOK, IDCANCEL, kTeamList, kAidWinning}));
}

TEST_F(LeagueDialogTest, EnterIsOkAndEscapeCancelsOnTheTeamAndProceedsTemplates) {
    // Each key is sent to a fresh sell dialog and a fresh express sales dialog, and each dialog
    // ends as the key implies.
    for (int vk : {VK_RETURN, VK_ESCAPE}) {
        SCOPED_TRACE(vk);
        CProTeamDlg sell(nullptr);
        sell.SetMode(CProTeamDlg::kModeSell);
        sell.AddTeam(0, 0);
        EXPECT_EQ(Run(sell, [&](CDialog& d) { Key(d, vk); }), vk == VK_RETURN ? IDOK : IDCANCEL);
        CExpressSalesDlg sales(nullptr);
        sales.AddSalesRecord(0, 10, 1, 0, 0);
        EXPECT_EQ(Run(sales, [&](CDialog& d) { Key(d, vk); }), vk == VK_RETURN ? IDOK : IDCANCEL);
    }
}

// ---------------------------------------------------------------- sizes

TEST_F(LeagueDialogTest, TheListFitsItsRowsUpToTheTemplatesHeight) {
    // Five rows of 20 give 100; twenty rows would give 400, capped at the template's 300.
    EXPECT_EQ(CLeagueDlg::WantedListHeight(5, 20, 300), 100);
    EXPECT_EQ(CLeagueDlg::WantedListHeight(20, 20, 300), 300);
    EXPECT_EQ(CLeagueDlg::WantedListHeight(5, 0, 300), 5) << "a row height of 0 counts as 1";
    // The row count times the row height here is larger than an int can hold, yet the result is
    // still the cap of 300.
    EXPECT_EQ(CLeagueDlg::WantedListHeight(1 << 30, 1 << 30, 300), 300);

    // Two teams: the list shrinks to them and the dialog with it.
    CLeagueDlg dlg(nullptr);
    Run(dlg, [&](CDialog& d) {
        CListBox& list = *static_cast<CListBox*>(d.GetDlgItem(kTeamList));
        CRect client;
        list.GetClientRect(&client);
        const int rows = League(0).GetTeamCount();
        // The list's client area holds exactly its rows, so no space is left below the last team.
        EXPECT_EQ(client.Height(), rows * list.GetItemHeight(0));
        CRect dialog;
        d.GetClientRect(&dialog);
        // The dialog must end up shorter than 360 and must still reach below the list's bottom
        // edge.
        EXPECT_LT(dialog.Height(), 180 * 2);
        EXPECT_GT(dialog.bottom, DialogItems::ItemRect(d, kTeamList).bottom);
    });
}

// ---------------------------------------------------------------- company teams

class ProTeamDialogTest : public LeagueDialogTest {
protected:
    void SetUp() override {
        LeagueDialogTest::SetUp();
        // Enterprise 0 and team 1 of league 0 are set to name each other, so every company-team
        // test starts with one owned team.
        doc.GetEnterprise(0)->SetLeagueTeam(0, 1);
        League(0).GetTeam(1).SetOwner(0);
    }
    std::string Text(const CProTeamDlg& dlg) { return dlg.GetTextWnd().GetLineText(0); }
};

TEST_F(ProTeamDialogTest, SellOffersHalfThePriceAtLeastOne) {
    // Half of 1 rounds down to 0 and is raised to the minimum of 1; 0 also gives 1; 901 halves to
    // 450.
    EXPECT_EQ(CProTeamDlg::SalePrice(1), 1);
    EXPECT_EQ(CProTeamDlg::SalePrice(0), 1);
    EXPECT_EQ(CProTeamDlg::SalePrice(901), 450);
    CProTeamDlg dlg(nullptr);
    dlg.SetMode(CProTeamDlg::kModeSell);
    dlg.AddTeam(0, 1);
    const int price = League(0).GetTeamPrice(1);
    const int result = Run(dlg, [&](CDialog& d) {
        EXPECT_EQ(Text(dlg), "Sell " + League(0).GetTeam(1).GetName() + " for " +
                                 std::to_string(CProTeamDlg::SalePrice(price)) + ".");
        EXPECT_FALSE(Shown(d, kAidGroup));
        Command(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // After OK the dialog reports the league of the chosen row.
    EXPECT_EQ(dlg.GetSelectedLeague(), 0);
}

TEST_F(ProTeamDialogTest, AidWithoutTheFundsHidesOkForEitherPurpose) {
    // The aid need is the map's league figure for league 0, team 1; funds one short of it cause
    // the refusal.
    const int need = Map().GetLeagueFigure(0, 1);
    doc.GetEnterprise(0)->SetFunds(need - 1);
    CProTeamDlg dlg(nullptr);
    dlg.SetMode(CProTeamDlg::kModeAid);
    dlg.AddTeam(0, 1);
    Run(dlg, [&](CDialog& d) {
        EXPECT_TRUE(Shown(d, kAidGroup));
        // The winning purpose is checked when the dialog opens.
        EXPECT_TRUE(d.IsDlgButtonChecked(kAidWinning));
        EXPECT_EQ(Text(dlg), League(0).GetTeam(1).GetName() + " needs " + std::to_string(need) +
                                 "  financial aid.");
        // OK is hidden, not just disabled, while funds fall short, and switching the purpose does
        // not bring it back.
        EXPECT_FALSE(Shown(d, IDOK));
        ClickItem(d, kAidPopularity);
        EXPECT_EQ(dlg.GetAidKind(), CProTeamDlg::kAidPopularity);
        EXPECT_FALSE(Shown(d, IDOK));
        Command(d, IDOK);
        EXPECT_FALSE(d.IsEnding()) << "OK stays refused";
    });
    // Funds exactly equal to the need are enough.
    doc.GetEnterprise(0)->SetFunds(need);
    CProTeamDlg enough(nullptr);
    enough.SetMode(CProTeamDlg::kModeAid);
    enough.AddTeam(0, 1);
    const int result = Run(enough, [&](CDialog& d) {
        ClickItem(d, kAidPopularity);
        EXPECT_EQ(Text(enough), "Increase " + League(0).GetTeam(1).GetName() + " popularity.");
        EXPECT_TRUE(Shown(d, IDOK));
        Command(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(enough.GetAidKind(), CProTeamDlg::kAidPopularity);
}

TEST_F(ProTeamDialogTest, AMoveNeedsAnotherStadiumOfTheLeaguesKind) {
    CProTeam& team = League(0).GetTeam(1);
    // The team's home field is the fixture's only ballpark, so no other stadium of its kind
    // exists.
    team.SetHomeField(1, 5, 4);
    CProTeamDlg onlyHome(nullptr);
    onlyHome.SetMode(CProTeamDlg::kModeMove);
    onlyHome.AddTeam(0, 1);
    Run(onlyHome, [&](CDialog& d) {
        EXPECT_FALSE(onlyHome.MoveTest());
        EXPECT_FALSE(Enabled(d, IDOK));
        EXPECT_EQ(Text(onlyHome), team.GetName() + " can not move home field.");
        Command(d, IDOK);
        EXPECT_FALSE(d.IsEnding());
    });
    // A second ballpark at (1, 4) gives the team a place to move to.
    ASSERT_TRUE(AddBallpark());
    CProTeamDlg other(nullptr);
    other.SetMode(CProTeamDlg::kModeMove);
    other.AddTeam(0, 1);
    const int result = Run(other, [&](CDialog& d) {
        EXPECT_TRUE(other.MoveTest());
        EXPECT_TRUE(Enabled(d, IDOK));
        EXPECT_EQ(Text(other), team.GetName() + " will move home field.");
        Command(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(other.GetSelectedLeague(), 0);
}

TEST_F(ProTeamDialogTest, OkWithoutASelectedRowDoesNothing) {
    CProTeamDlg dlg(nullptr);
    dlg.SetMode(CProTeamDlg::kModeSell);
    dlg.AddTeam(0, 1);
    Run(dlg, [&](CDialog& d) {
        // Clearing the selection leaves OK with no team to act on, so the dialog keeps running.
        static_cast<CListBox*>(d.GetDlgItem(kTeamList))->SetCurSel(-1);
        Command(d, IDOK);
        EXPECT_FALSE(d.IsEnding());
    });
}

TEST_F(ProTeamDialogTest, ItIsTheFramesOpenDialogAndTheForcedEndCancelsIt) {
    CProTeamDlg dlg(nullptr);
    dlg.SetMode(CProTeamDlg::kModeSell);
    dlg.AddTeam(0, 1);
    const int result = Run(dlg, [&](CDialog&) {
        // While it runs, the host holds it as its open dialog; it opened with no effects and no
        // time-out armed.
        EXPECT_EQ(host.openDialog, &dlg);
        EXPECT_TRUE(host.effects.empty()) << "it opens silently";
        EXPECT_EQ(dlg.GetArmedTimeout(), -1) << "and waits for the person";
        // Forcing the end closes it as a cancel; afterwards the host has no open dialog and no
        // stored position.
        EXPECT_TRUE(CBaseDialog::EndForced());
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(host.openDialog, nullptr);
    EXPECT_TRUE(host.storedPositions.empty()) << "it keeps no shared position";
}

}  // namespace

}  // namespace league_dialog_test
