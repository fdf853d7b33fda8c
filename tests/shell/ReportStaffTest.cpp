// The staff, sports team, EXPO, bank and company reports.

#include "ReportFixture.h"
#include "game/PlayerQuestions.h"
#include "model/services/Services.h"
#include "shell/FrameSound.h"

namespace {

using Row = ReportTest::SRow;

// Every row pairs one CSetDrawMes call with the settings string and the text lines its single
// report must show. The set-up below has to run before the rows are built and checked, because
// several rows read state it changes: the team's ratings, company 2's league team and company 0's
// president name.
TEST_F(ReportTest, StaffTeamExpoBankAndCompanyReports) {
    // Role 0 hunts role 2 of company 1 (two directors), role 1 hunts role 0
    // (company 0's only director), role 2 hunts role 3 (no employer).
    ASSERT_EQ(doc->GetEnterprise(0)->GetDirectorCount(), 1);
    // These assertions pin the director counts that the head-hunting wording depends on. If the
    // fixture changes them, the test stops here rather than at a text mismatch further down.
    ASSERT_GE(doc->GetEnterprise(1)->GetDirectorCount(), 2);
    // Slot 0 of a role's task parameters holds the target. The head-hunting and recruiting rows
    // read these targets back through t.Role(n); for example, the "target gone" row for role 0
    // names {P2}.
    Role(0)->SetTaskParam(0, roles[2]);
    Role(1)->SetTaskParam(0, roles[0]);
    Role(2)->SetTaskParam(0, roles[3]);
    // The lambdas capture this team by reference, so they see the ratings set here when they run.
    // The purchase rows' arguments (0, 0, 1) and their text {B0.1} point at the same team.
    CProTeam& team = doc->GetMap().GetProTeam(0, 1);
    // The investment rows pass the gain (3 or 2) separately but expect totals of 21 and 14. The
    // report therefore reads the current rating rather than adding the gain to it.
    team.SetStrength(21);
    team.SetPopularity(14);
    // Checking the setters first means a wrong total in the rows points at the report, not at the
    // team's storage.
    ASSERT_EQ(team.GetStrength(), 21);
    ASSERT_EQ(team.GetPopularity(), 14);
    // Company 2 now owns team 1 of league 1. That is what the "stadium lost" row,
    // ShowTeamLostStadium(2, 1), expects to name as {B1.1} with sport1.
    doc->GetEnterprise(2)->SetLeagueTeam(1, 1);
    // The team name is spliced into the expected lines inside brackets, the way the rows expect a
    // team name to appear.
    const std::string team0 = "[" + team.GetName() + "]";
    // The expected sport word follows IsRankedByRate: true gives "Baseball", false gives
    // "Football". The rows stay correct whichever kind the fixture map gives each league.
    const std::string sport0 = doc->GetMap().GetLeague(0).IsRankedByRate() ? "Baseball" : "Football";
    const std::string sport1 = doc->GetMap().GetLeague(1).IsRankedByRate() ? "Baseball" : "Football";
    // The president's name is read from the model rather than written out, so the "founded" row
    // matches whatever name the fixture assigns.
    const std::string president1 = doc->GetEnterprise(1)->GetPresident()->GetName();
    // This renamed president is the name both "CEO dismissed" rows expect in brackets.
    doc->GetEnterprise(0)->SetPresidentName("Old Chief");

    const std::vector<Row> rows = {
        {"head hunting failed: a single director",
         [](ReportTest& t, CSetDrawMes& m) { m.ShowHeadhuntFailed(t.Role(1)); },
         "Report face {i1} auto 0/6000",
         {R"(1: "Unsuccessfully recruited " [{P0}] " from " {C0} ".")",
          R"(3: "It is impossible.")"}},
        {"head hunting failed: a target without employer",
         [](ReportTest& t, CSetDrawMes& m) { m.ShowHeadhuntFailed(t.Role(2)); },
         "Report face {i2} auto 0/6000",
         {R"(1: "Unsuccessfully recruited " [{P3}] ".")", R"(3: "It is impossible.")"}},
        {"target gone",
         [](ReportTest& t, CSetDrawMes& m) { m.ShowRecruitTargetGone(t.Role(0)); },
         "Report face {i0} auto 0/6000",
         {R"(1: [{P2}] " moved to another company")", R"(2: "before I tried to recruit him.")"}},
        {"recruited",
         [](ReportTest& t, CSetDrawMes& m) { m.ShowRecruitResult(t.Role(0)); },
         "Report face {i0} auto 0/6000",
         {R"(1: [{P2}] " of " {C1})", R"(2: "will enter our company.")"}},
        {"recruited a person without employer",
         [](ReportTest& t, CSetDrawMes& m) { m.ShowRecruitResult(t.Role(2)); },
         "Report face {i2} auto 0/6000", {R"(1: [{P3}])", R"(2: "will enter our company.")"}},
        {"joined",
         [](ReportTest& t, CSetDrawMes& m) { m.ShowPersonJoined(t.Role(2), 3); },
         "Report panel 1 auto 0/3000", {R"(1: [{P2}] " has joined " {C3} ".")"}},
        {"quit", [](ReportTest& t, CSetDrawMes& m) { m.ShowPersonQuit(t.Role(1)); },
         "Report panel 1 auto 0/3000", {R"(1: [{P1}] " quit.")"}},
        {"EXPO announced", [](ReportTest&, CSetDrawMes& m) { m.ShowExpoAnnounced(1); },
         "Report auto 0/3000", {R"(1: "The " [{A1}] " EXPO will be held in " [2] " years.")"}},
        {"EXPO closing", [](ReportTest&, CSetDrawMes& m) { m.ShowExpoClosing(1, TRUE); },
         "Report auto 0/5000",
         {R"(1: "The very successful " [{A1}] " EXPO will close after 4 months.")"}},
        {"EXPO cancelled", [](ReportTest&, CSetDrawMes& m) { m.ShowExpoClosing(1, FALSE); },
         "Report auto 0/5000",
         {R"(1: "Inadequate preparation cancelled the " [{A1}] " EXPO.")"}},
        {"strike", [](ReportTest&, CSetDrawMes& m) { m.ShowStrike(2); }, "Report panel 2 auto 0/3000",
         {R"(1: "A strike crippled company operations for next month.")"}},
        {"team strength raised",
         [&team](ReportTest& t, CSetDrawMes& m) { m.ShowTeamInvestmentResult(t.Role(0), &team, 1, 3); },
         "Report face {i0} auto 0/3000",
         {R"(0: "Investing in the " )" + team0,
          R"(1: "raised their " "strength" " rating by " [3] ", totalling " [21] " points.")"}},
        {"team popularity raised",
         [&team](ReportTest& t, CSetDrawMes& m) { m.ShowTeamInvestmentResult(t.Role(0), &team, 0, 2); },
         "Report face {i0} auto 0/3000",
         {R"(0: "Investing in the " )" + team0,
          R"(1: "raised their " "popularity" " rating by " [2] ", totalling " [14] " points.")"}},
        {"team strength unchanged",
         [&team](ReportTest& t, CSetDrawMes& m) { m.ShowTeamInvestmentResult(t.Role(0), &team, 1, 0); },
         "Report face {i0} auto 0/3000",
         {R"(0: "We invested in " )" + team0 + R"( ", ")",
          R"(1: "but their winning percentage did not change.")"}},
        {"team popularity unchanged",
         [&team](ReportTest& t, CSetDrawMes& m) { m.ShowTeamInvestmentResult(t.Role(0), &team, 0, 0); },
         "Report face {i0} auto 0/3000",
         {R"(0: "We invested in " )" + team0 + R"( ", ")", R"(1: "but popularity never increased.")"}},
        {"stadium lost", [](ReportTest&, CSetDrawMes& m) { m.ShowTeamLostStadium(2, 1); },
         "Report panel 2 auto 0/0",
         {R"(0: "We must sell the professional " ")" + sport1 + R"(" " team, " [{B1.1}] ",")",
          R"(1: "because we lost their stadium.")"}},
        {"purchase refused: owned",
         [](ReportTest&, CSetDrawMes& m) { m.ShowTeamPurchaseRefused(0, 0, 1, 1); },
         "Report panel 0 auto 0/5000",
         {R"(0: "We can not purchase the professional ")",
          R"(1: ")" + sport0 + R"(" " team, " [{B0.1}] ",")",
          R"(2: "because they are already owned.")"}},
        {"purchase refused: stadium",
         [](ReportTest&, CSetDrawMes& m) { m.ShowTeamPurchaseRefused(0, 0, 1, 2); },
         "Report panel 0 auto 0/5000",
         {R"(0: "We can not purchase the professional ")",
          R"(1: ")" + sport0 + R"(" " team, " [{B0.1}] ",")",
          R"(2: "because their stadium is not available.")"}},
        {"team purchased", [](ReportTest&, CSetDrawMes& m) { m.ShowTeamPurchased(0, 0, 1); },
         "Report panel 0 auto 0/3000",
         {R"(0: "We purchased")",
          R"(1: "the professional " ")" + sport0 + R"(" " team " [{B0.1}] ".")"}},
        {"illegal donations",
         [](ReportTest&, CSetDrawMes& m) { m.ShowIllegalDonations(0, {1, 3}); },
         "Report auto 0/8000",
         {R"(0: [{A0}] [ Governer ] [{G0}] " received illegal donations.")",
          R"(1: "The following company is prohibited")",
          R"(2: "from developing public facilities for one year.")", R"(3: {C1})", R"(4: {C3})"}},
        {"illegal donations without companies",
         [](ReportTest&, CSetDrawMes& m) { m.ShowIllegalDonations(0, {}); },
         "Report auto 0/8000",
         {R"(0: [{A0}] [ Governer ] [{G0}] " received illegal donations.")",
          R"(1: "The following company is prohibited")",
          R"(2: "from developing public facilities for one year.")"}},
        {"repayment demand", [](ReportTest&, CSetDrawMes& m) { m.ShowBankRepaymentDemand(1, 3000, FALSE); },
         "Report panel 1 auto 0/0", {R"(1: "Bank requested " [3000] " loan repayment.")"}},
        {"repayment demand near bankruptcy",
         [](ReportTest&, CSetDrawMes& m) { m.ShowBankRepaymentDemand(1, 3000, TRUE); },
         "Report panel 1 bitmap auto 0/0",
         {R"(1: "Bank requested " [3000] " loan repayment.")",
          R"(3: [Finances are too far in the red.])", R"(4: [Bankruptcy is imminent.])"}},
        {"founded", [](ReportTest&, CSetDrawMes& m) { m.ShowCompanyFounded(1); },
         "Report auto 0/3000",
         {R"(1: {C1} "was established with ")", R"(2: [)" + president1 + R"(] " as president.")"}},
        {"bankruptcy", [](ReportTest&, CSetDrawMes& m) { m.ShowBankruptcy(3); },
         "Report auto 0/5000",
         {R"(1: "Failure to repay bank loans rendered " {C3} " bankrupt.")"}},
        {"merged", [](ReportTest&, CSetDrawMes& m) { m.ShowMerged(3, 1); }, "Report auto 0/5000",
         {R"(1: {C1} " acquired at least 51% of " {C3} " stock merging our companies.")"}},
        {"CEO dismissed", [](ReportTest&, CSetDrawMes& m) { m.ShowCeoDismissed(0, 1, FALSE); },
         "Report panel 0 bitmap auto 0/0",
         {R"(1: "CEO " [Old Chief] " was dismissed")",
          R"(2: "after " {C1} " bought at least 51% of our stocks.")"}},
        {"CEO dismissed, closing itself",
         [](ReportTest&, CSetDrawMes& m) { m.ShowCeoDismissed(0, 1, TRUE); },
         "Report panel 0 bitmap auto 5000/5000",
         {R"(1: "CEO " [Old Chief] " was dismissed")",
          R"(2: "after " {C1} " bought at least 51% of our stocks.")"}},
        {"property to sell", [](ReportTest&, CSetDrawMes& m) { m.ShowMustSellProperty(1); },
         "Report auto 0/0", {R"(1: "We must sell property to repay the bank loan.")"}},
    };
    // All rows are built first and then handed over together, so each lambda runs against the
    // state set above.
    CheckRows(rows);
}

// Only the last line of the failed head-hunting report changes here. It is chosen from the
// target's relation margin toward the hunter's company.
TEST_F(ReportTest, TheHeadHuntingChanceFollowsTheTargetsAttachment) {
    // As in the first test, role 0 hunts role 2, who belongs to company 1.
    Role(0)->SetTaskParam(0, roles[2]);
    struct Case {
        // The value set as role 2's relation to company 1. The assertion in the loop shows that it
        // becomes his margin toward company 0.
        int employerRelation;
        const char* text;
    };
    // The target's margin toward the hunter's company is his relation to
    // his employer while he has none toward the hunter.
    const Case cases[] = {{0, "If I push harder maybe it is possible."},
                          {200, "Much patience is needed."},
                          {2000, "t might be beyond our power."}};
    // Each case resets both relations, so no value carries over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.employerRelation);
        Role(2)->SetRelation(0, 0);
        Role(2)->SetRelation(1, c.employerRelation);
        // This pins the margin so that the case tests only the choice of text, not the margin
        // arithmetic.
        ASSERT_EQ(Role(2)->GetRelationMargin(0), c.employerRelation);
        // Cleared so that the one report from this call is shown[0].
        shown.clear();
        CSetDrawMes(frame).ShowHeadhuntFailed(Role(0));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(Lines(shown[0]).back(), "3: \"" + std::string(c.text) + "\"");
    }
    // Negative margins give the same index as zero: -50 and 0 both map to 0, and 200 maps to 2.
    EXPECT_EQ(CSetDrawMes::ChanceIndex(-50), 0);
    EXPECT_EQ(CSetDrawMes::ChanceIndex(0), 0);
    EXPECT_EQ(CSetDrawMes::ChanceIndex(200), 2);
}

// The bank's demand as the rules send it: with the flag the company's
// structures go under the hammer and the company survives; without it, a
// demand the funds do not cover comes just before the company fails, and
// only that one warns of bankruptcy, with the picture and its music.
TEST_F(ReportTest, OnlyTheDemandBeforeBankruptcyWarnsOfIt) {
    constexpr int kBankruptcyMusicFile = 21;
    constexpr int kOperationsMusicFile = 15;
    CFrameSound& sound = *frame->GetSound();
    // A piece that is queued but not yet playing still counts, so the check does not depend on
    // when playback actually starts.
    auto music = [&] {
        return sound.GetPlayingFile() != -1 ? sound.GetPlayingFile() : sound.GetPendingFile();
    };
    const std::string demand = R"(1: "Bank requested " [3000] " loan repayment.")";
    const std::vector<std::string> plain = {demand};
    // The warning is the plain demand followed by two extra lines, 3 and 4.
    const std::vector<std::string> warning = {demand, "3: [Finances are too far in the red.]",
                                              "4: [Bankruptcy is imminent.]"};
    struct Case {
        const char* name;
        int funds;
        // The third argument of ShowPaymentNoticeHere; 1 means the structures are auctioned.
        int flag;
        bool warns;
    };
    // Only the second case warns: no auction, and funds of 1000 below the 3000 demanded. The
    // "funds just covering it" case shows that funds equal to the demand count as covered.
    const Case cases[] = {
        {"structures auctioned, the company goes on", 1000, 1, false},
        {"the last demand before bankruptcy", 1000, 0, true},
        {"a demand the funds cover", 5000, 0, false},
        {"funds just covering it", 3000, 0, false},
        {"an auction while the funds would cover it", 5000, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Company 1 matches the notice's first argument. Its funds are set before every call.
        doc->GetEnterprise(1)->SetFunds(c.funds);
        // The operations music is restarted each time, so bankruptcy music from an earlier case
        // cannot carry into the next check.
        frame->PlayMusic(3);
        ASSERT_EQ(music(), kOperationsMusicFile);
        shown.clear();
        CPlayerQuestions(*doc).ShowPaymentNoticeHere(1, 3000, c.flag);
        ASSERT_EQ(shown.size(), 1u);
        // The settings string leaves out the timing part, which the next line checks on its own as
        // autoClose.
        EXPECT_EQ(Settings(shown[0]), c.warns ? "Report panel 1 bitmap" : "Report panel 1");
        EXPECT_EQ(shown[0].autoClose, 0) << "it waits for the player";
        EXPECT_EQ(Lines(shown[0]), c.warns ? warning : plain);
        // The bankruptcy piece replaces the operations piece only when the warning is shown.
        EXPECT_EQ(music(), c.warns ? kBankruptcyMusicFile : kOperationsMusicFile);
    }
}

// Pronoun falls back to "him" for 5 and for -1. Every other table here gives an empty string
// outside its range.
TEST_F(ReportTest, TextTablesGiveTheirFallbackOutsideTheTable) {
    EXPECT_STREQ(CSetDrawMes::Pronoun(1), "him");
    EXPECT_STREQ(CSetDrawMes::Pronoun(2), "her");
    EXPECT_STREQ(CSetDrawMes::Pronoun(5), "him");
    EXPECT_STREQ(CSetDrawMes::Pronoun(-1), "him");
    // 13 is an index with a name; 20 and -1 give nothing.
    EXPECT_STREQ(CSetDrawMes::TaskName(13), "Financial Support Team");
    EXPECT_STREQ(CSetDrawMes::TaskName(20), "");
    EXPECT_STREQ(CSetDrawMes::TaskName(-1), "");
    EXPECT_STREQ(CSetDrawMes::ChanceText(4), "It is impossible.");
    EXPECT_STREQ(CSetDrawMes::ChanceText(5), "");
    EXPECT_STREQ(CSetDrawMes::PlanFailureText(5), "t might be beyond our power.");
    EXPECT_STREQ(CSetDrawMes::PlanFailureText(-1), "");
    EXPECT_STREQ(CSetDrawMes::AwarenessText(5), "Complete company awareness.");
    EXPECT_STREQ(CSetDrawMes::AwarenessText(6), "");
    EXPECT_STREQ(CSetDrawMes::InvestmentText(2), " expo promotion completed.");
    EXPECT_STREQ(CSetDrawMes::InvestmentText(4), "");
    EXPECT_STREQ(CSetDrawMes::EffectText(-1), "");
    EXPECT_STREQ(CSetDrawMes::EffectText(4), "");
    // Index 0 gives an empty remark just as 4 does, so an empty result alone does not show an
    // index was out of range.
    EXPECT_STREQ(CSetDrawMes::TalentRemark(0), "");
    EXPECT_STREQ(CSetDrawMes::TalentRemark(3), " is a reliable person.");
    EXPECT_STREQ(CSetDrawMes::TalentRemark(4), "");
    // A director whose task kind lies outside the table names no task.
    shown.clear();
    // Even with a null director the report is still shown, as one line.
    CSetDrawMes(frame).AskStopTask(nullptr);
    ASSERT_EQ(shown.size(), 1u);
    // The brackets stay in the line but hold nothing, matching TaskName's empty fallback.
    EXPECT_EQ(Lines(shown[0]), std::vector<std::string>{R"(1: "I terminated " [] ".")"});
}

}  // namespace
