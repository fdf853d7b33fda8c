// The report seam of the game program: each of its methods opens the
// composer's box for it (a league's champion the league dialog); the box's
// own modal run (its automatic close, its Cancel and close box) and the
// unattended run that answers it at once.

#include <algorithm>

#include "ReportFixture.h"
#include "dialogs/BaseDialog.h"
#include "dialogs/DialogHost.h"
#include "dialogs/LeagueDlg.h"
#include "model/NetActionCatalogue.h"
#include "model/NetActionRecord.h"
#include "model/NetRecordBuilder.h"
#include "network/NetActions.h"
#include "model/services/OrderReportService.h"
#include "model/services/Services.h"

namespace {

// One row of the table below: a label that SCOPED_TRACE attaches to failures, the call to make
// through the fixture and the seam, the caption the single box must carry, and its first text line
// written in the fixture's notation. Each expected line goes through Expand before it is compared.
struct SSeamRow {
    const char* method;
    // The lambda receives the fixture so that it can reach roles and Services. Rows for the
    // player's orders ignore the seam argument and go through Services::OrderReport() instead, but
    // they are checked the same way.
    std::function<void(ReportTest&, IReportService&)> call;
    const char* caption;
    // Compared for equality with the box's first line only, after Expand. The leading "0:" or "1:"
    // is part of the expected string and is not an index into the lines.
    std::string firstLine;
    // Checked when given: where the first line does not tell the builder.
    std::string secondLine = "";
};

// Calls every method of the seam once, in table order, against the same document. Each call must
// open exactly one box with the expected caption and text. A final question that a dialog answers
// must open no box at all.
TEST_F(ReportTest, EachSeamMethodOpensItsBuilder) {
    // Asserted first, so the test stops here rather than calling Services::Report() while no
    // report service is registered.
    ASSERT_NE(Services::RegisteredReport(), nullptr);
    IReportService& seam = Services::Report();
    // The structure type that the construction and contract rows use. Its number is never written
    // out: it is spliced into the expected text through T, so the rows hold whatever TypeOfCode
    // returns.
    const int office = TypeOfCode(60);
    // The Expand placeholder for that structure type. For example, if office were 7, T would be
    // "[{T7}]".
    const std::string T = "[{T" + std::to_string(office) + "}]";
    // ShowHeadhuntFailed and ShowRecruitTargetGone pass only roles[0], yet their expected lines
    // name [{P2}]. The person they report therefore comes from this task parameter of role 0.
    Role(0)->SetTaskParam(0, roles[2]);
    // Gives enterprise 1 a team in league 0. The team rows expect that team to appear as [{B0.1}].
    doc->GetEnterprise(1)->SetLeagueTeam(0, 1);
    doc->GetEnterprise(0)->SetFunds(1000);
    // The sport word in ShowTeamLostStadium's expected line follows league 0's ranking rule. The
    // row therefore holds whichever of the two sports the map gives that league.
    const std::string sport0 = doc->GetMap().GetLeague(0).IsRankedByRate() ? "Baseball" : "Football";
    // The applicant letter for AskEmployApplicant. It is built outside the table so that the
    // lambda can capture it by value.
    SOrderReport letter;
    letter.company = 0;
    letter.person = roles[3];
    letter.lines = {"I am " + Role(3)->GetName() + " applying for a position."};
    // const, and only read by the loop. The header comments inside the table group the rows; they
    // do not change how a row is checked.
    const std::vector<SSeamRow> rows = {
        {"ShowPurchaseFailure 0", [](ReportTest& t, IReportService& s) { s.ShowPurchaseFailure(0, t.roles[0], 0, 1, 1, 0); },
         "Report", R"(0: "We already own this property.")"},
        {"ShowPurchaseFailure 1", [](ReportTest& t, IReportService& s) { s.ShowPurchaseFailure(0, t.roles[0], 0, 1, 1, 1); },
         "Report", R"(0: "Circumstances changed.")"},
        {"ShowPurchaseFailure 2", [](ReportTest& t, IReportService& s) { s.ShowPurchaseFailure(0, t.roles[0], 0, 1, 1, 2); },
         "Report", R"(0: "EXPO planing site.")"},
        {"ShowResignation", [](ReportTest& t, IReportService& s) { s.ShowResignation(1, t.roles[1]); },
         "Report", R"(1: [{P1}] " quit.")"},
        {"ShowHeadhuntFailed", [](ReportTest& t, IReportService& s) { s.ShowHeadhuntFailed(0, t.roles[0]); },
         "Report", R"(1: "Unsuccessfully recruited " [{P2}] " from " {C1} ".")"},
        {"ShowRecruitTargetGone", [](ReportTest& t, IReportService& s) { s.ShowRecruitTargetGone(0, t.roles[0]); },
         "Report", R"(1: [{P2}] " moved to another company")"},
        {"ShowHeadhuntSucceeded", [](ReportTest& t, IReportService& s) { s.ShowHeadhuntSucceeded(0, t.roles[0], t.roles[2]); },
         "Report", R"(1: [{P2}] " of " {C1})"},
        {"ShowHeadhuntLoss", [](ReportTest& t, IReportService& s) { s.ShowHeadhuntLoss(1, t.roles[2], 0); },
         "Report", R"(1: [{P2}] " has joined " {C0} ".")"},
        {"ShowPaymentNotice", [](ReportTest&, IReportService& s) { s.ShowPaymentNotice(0, 900, 1); },
         "Report", R"(1: "Bank requested " [900] " loan repayment.")"},
        {"ShowForcedSale", [](ReportTest&, IReportService& s) { s.ShowForcedSale(0); },
         "Report", R"(1: "We must sell property to repay the bank loan.")"},
        {"ShowContractProblem 0", [office](ReportTest&, IReportService& s) { s.ShowContractProblem(0, 0, 2, 2, 1, office, 0); },
         "Report", "1: {C0} \" contracted \" {C1} \" to construct the \" [{T" + std::to_string(office) + "}] \".\""},
        {"ShowContractProblem 1", [office](ReportTest&, IReportService& s) { s.ShowContractProblem(0, 0, 2, 2, -1, office, 1); },
         "Report", R"(0: "Governor " "{G0}" " contracted " {C0})"},
        {"AskAcceptContract", [office](ReportTest&, IReportService& s) { EXPECT_TRUE(s.AskAcceptContract(0, 0, 2, 2, 1, office, 500, 0)); },
         "Report", R"(1: [{c1}] " contracted us to build")"},
        {"ShowTeamLostStadium", [](ReportTest&, IReportService& s) { s.ShowTeamLostStadium(1, 0); },
         "Report", R"(0: "We must sell the professional " ")" + sport0 + R"(" " team, " [{B0.1}] ",")"},
        {"ShowTeamPurchased", [](ReportTest&, IReportService& s) { s.ShowTeamPurchased(0, 0, 2); },
         "Report", R"(0: "We purchased")"},
        {"ShowTeamPurchaseRefused", [](ReportTest&, IReportService& s) { s.ShowTeamPurchaseRefused(0, 0, 2, 1); },
         "Report", R"(0: "We can not purchase the professional ")"},
        {"ShowBankruptcy", [](ReportTest&, IReportService& s) { s.ShowBankruptcy(2); },
         "Report", R"(1: "Failure to repay bank loans rendered " {C2} " bankrupt.")"},
        {"ShowMerger", [](ReportTest&, IReportService& s) { s.ShowMerger(1, 2); },
         "Report", R"(1: {C1} " acquired at least 51% of " {C2} " stock merging our companies.")"},
        {"ShowCeoDismissed", [](ReportTest&, IReportService& s) { s.ShowCeoDismissed(0, 1, true); },
         "Report", R"(1: "CEO " [Player 0] " was dismissed")",
         R"(2: "after " {C1} " bought at least 51% of our stocks.")"},
        {"ShowContractorBankrupt", [office](ReportTest&, IReportService& s) { s.ShowContractorBankrupt(0, office, 3); },
         "Report", R"(0: {C3} ", the company we outsourced")"},
        {"ConfirmOrder", [](ReportTest& t, IReportService& s) {
             // ConfirmOrder takes a filled report rather than separate arguments. Its only line
             // becomes the box's first line, and the call must return TRUE.
             SOrderReport r;
             r.company = 0;
             r.person = t.roles[0];
             r.lines = {"I will apply for a loan."};
             EXPECT_TRUE(s.ConfirmOrder(r));
         },
         "Report", R"(1: "I will apply for a loan.")"},
        {"ShowAdvice", [](ReportTest&, IReportService& s) { s.ShowAdvice(3); },
         "Advice", R"(1: "No advice.")"},
        // ---- the player's orders
        {"AskSaleContract", [](ReportTest&, IReportService&) { EXPECT_TRUE(Services::OrderReport().AskSaleContract(0, 1, 800)); },
         "Accepted contract to sell", R"(1: "Contracting " {C1})", R"(2: " to sell for " [800] " by month end.")"},
        {"AskSaleContract at auction", [](ReportTest&, IReportService&) { EXPECT_TRUE(Services::OrderReport().AskSaleContract(0, -1, 650)); },
         "Accepted contract to sell", R"(1: "We will auction this with a minimal bid of " [650] " by month end.")"},
        {"AskConstructionOrder", [office](ReportTest&, IReportService&) { EXPECT_TRUE(Services::OrderReport().AskConstructionOrder(0, 1, office, 900)); },
         "Construction Order Confirmation", R"(0: "Contracting " {C1} " to develop")",
         "1: \"the \" " + T + " \" for \" [900] \" by month end.\""},
        {"AskConstruction", [office](ReportTest& t, IReportService&) { EXPECT_TRUE(Services::OrderReport().AskConstruction(0, t.roles[0], office)); },
         "Report", "1: \"Commence \" " + T + " \" construction\""},
        {"AskConstruction of a demolition", [](ReportTest& t, IReportService&) { EXPECT_TRUE(Services::OrderReport().AskConstruction(0, t.roles[0], -1)); },
         "Report", R"(1: "I will demolish this.")"},
        {"AskReinforcement", [](ReportTest& t, IReportService&) { EXPECT_TRUE(Services::OrderReport().AskReinforcement(0, t.roles[0])); },
         "Report", R"(1: "I will reinforce this for " [5] ".")"},
        {"AskAdvertising", [](ReportTest& t, IReportService&) { EXPECT_TRUE(Services::OrderReport().AskAdvertising(0, t.roles[0], "all cities", 250)); },
         "Report", R"(1: "Begin " [all cities] " advertising campaign for " [250] ".")"},
        {"AskPurchaseStock", [](ReportTest& t, IReportService&) { EXPECT_TRUE(Services::OrderReport().AskPurchaseStock(0, t.roles[0], 1)); },
         "Report", R"(1: "I will purchase " {C1} " stock.")"},
        {"AskInvestment", [](ReportTest& t, IReportService&) { EXPECT_TRUE(Services::OrderReport().AskInvestment(0, t.roles[0], 1, 0, 300)); },
         "Report", R"(1: "We will invest " [300] " in " [{A1}])", R"(2: [city project] ".")"},
        {"AskHeadhunt", [](ReportTest& t, IReportService&) { EXPECT_TRUE(Services::OrderReport().AskHeadhunt(0, t.roles[0], t.roles[2])); },
         "Report", R"(1: "I will headhunt " [{P2}] " from " {C1} ".")"},
        {"AskSellStock", [](ReportTest&, IReportService&) { EXPECT_TRUE(Services::OrderReport().AskSellStock(0, 2, 2, 500)); },
         "Report", R"(1: "We will sell our " [2] " " {C2} " stocks for " [500] " total.")"},
        {"AskHomeField", [](ReportTest&, IReportService&) { EXPECT_TRUE(Services::OrderReport().AskHomeField(0)); },
         "Report", R"(1: "We shall base our home field here.")"},
        {"AskTeamInvestment", [](ReportTest& t, IReportService&) { EXPECT_TRUE(Services::OrderReport().AskTeamInvestment(1, t.roles[1], 0, 1, 1, 70)); },
         "Report", R"(0: "We shall invest " [70] " in " [{B0.1}])", R"(1: "to help them win more games.")"},
        {"AskStopTask", [](ReportTest& t, IReportService&) { EXPECT_TRUE(Services::OrderReport().AskStopTask(0, t.roles[0])); },
         "Report", "1: \"I terminated \" [" + std::string(CPersonData::GetTaskName(Role(0)->GetTaskKind())) + "] \".\""},
        {"AskLayoff", [](ReportTest&, IReportService&) { EXPECT_TRUE(Services::OrderReport().AskLayoff(0, 0, 20)); },
         "Report", R"(1: [20] " employees will be fired.")"},
        {"ShowPlotUnavailable", [](ReportTest&, IReportService&) { Services::OrderReport().ShowPlotUnavailable(0, 0, CCellPoint(1, 1), 2); },
         "Report", R"(1: "You must expand into this area")", R"(2: "before you can develop.")"},
        {"ShowPlannedExpoSite", [](ReportTest&, IReportService&) { Services::OrderReport().ShowPlannedExpoSite(0); },
         "Report", R"(1: "Planned EXPO site.")"},
        {"ShowPlotUnderNegotiation", [](ReportTest& t, IReportService&) { Services::OrderReport().ShowPlotUnderNegotiation(0, 1, CCellPoint(2, 3), t.roles[0]); },
         "Report", R"(1: [{P0}] " is undergoing negotiations.")"},
        {"ShowLandUseConflict", [](ReportTest&, IReportService&) { Services::OrderReport().ShowLandUseConflict(0, 1, true); },
         "Report", R"(2: "Planned land for development can not be sold.")"},
        {"ShowCannotBuildOffice", [](ReportTest&, IReportService&) { Services::OrderReport().ShowCannotBuildOffice(0, true); },
         "Report", R"(1: "Already expanded into this area.")", R"(2: "Additional branch office unfeasible.")"},
        {"ShowCannotStopTask", [](ReportTest& t, IReportService&) { Services::OrderReport().ShowCannotStopTask(0, t.roles[0]); },
         "Report", R"(0: "We cannot stop ")"},
        {"ShowStadiumChoice", [](ReportTest&, IReportService&) { Services::OrderReport().ShowStadiumChoice(0, 0, 1); },
         "Report", R"(0: "Select the stadium location for")", R"(2: "Potential stadium areas.")"},
        {"ShowHomeFieldOccupied", [](ReportTest&, IReportService&) { Services::OrderReport().ShowHomeFieldOccupied(0); },
         "Report", R"(0: "We can not base our team here")"},
        // ---- directors' tasks
        {"ShowDesignatedPurchaseRefused", [](ReportTest& t, IReportService& s) { s.ShowDesignatedPurchaseRefused(0, t.roles[0], 1); },
         "Report", R"(1: "Disignated " {C1} " purchase proposal refused.")"},
        {"AskDesignatedSale", [](ReportTest& t, IReportService& s) { EXPECT_TRUE(s.AskDesignatedSale(1, 0, t.roles[0], 500, false)); },
         "Report", R"(1: {C0} " representative " [{P0}] ".")", R"(2: "I can offer " [500] ".")"},
        {"AskDesignatedPurchase", [](ReportTest& t, IReportService& s) { EXPECT_TRUE(s.AskDesignatedPurchase(0, t.roles[0], 500, 1, true)); },
         "Report", R"(1: "Survey confirms buying price " [500] ".")", R"(2: "Purchase approved.")"},
        {"AskDesignatedPurchase without the funds", [](ReportTest& t, IReportService& s) { EXPECT_FALSE(s.AskDesignatedPurchase(0, t.roles[0], 500, 0, false)); },
         "Report", R"(1: "Negotiated price " [500] ".")", R"(2: "Insufficient funds.")"},
        {"AskLandPurchase", [](ReportTest& t, IReportService& s) { EXPECT_TRUE(s.AskLandPurchase(0, t.roles[0], 80)); },
         "Report", R"(1: "Buying price " [80] " confirmed.")"},
        {"ShowLandAcquisitionFailed", [](ReportTest& t, IReportService& s) { s.ShowLandAcquisitionFailed(0, t.roles[0], 1); },
         "Report", R"(1: [{A1}] " land acquisition unobtainable.")"},
        {"ShowEmployeesRecruited", [](ReportTest& t, IReportService& s) { s.ShowEmployeesRecruited(0, t.roles[0], 14); },
         "Report", R"(1: [14] " employess recruited.")"},
        {"ShowLoanApproved", [](ReportTest& t, IReportService& s) { s.ShowLoanApproved(0, t.roles[0], 3000); },
         "Report", R"(1: [3000] " loan approved.")"},
        {"ShowAdvertisingFinished", [](ReportTest& t, IReportService& s) { s.ShowAdvertisingFinished(0, t.roles[0], -1, 3); },
         "Report", R"(1: "All advertising campaigns finished.")", R"(2: "Moderate company awareness.")"},
        {"ShowInvestmentCompleted", [](ReportTest& t, IReportService& s) { s.ShowInvestmentCompleted(0, t.roles[0], 0, 2, 1); },
         "Report", R"(1: [{A0}] " expo promotion completed.")", R"(2: "Marginally effective.")"},
        {"AskEmployFoundTalent", [](ReportTest& t, IReportService& s) { EXPECT_TRUE(s.AskEmployFoundTalent(0, t.roles[0], t.roles[3], 3)); },
         "Report", R"(1: "I headhunted " [{P3}] ".")", R"(2: [{P3}] " is a reliable person.")"},
        {"ShowNoTalentFound", [](ReportTest& t, IReportService& s) { s.ShowNoTalentFound(0, t.roles[0]); },
         "Report", R"(1: "No head hunting results.")"},
        {"ShowConstructionCompleted", [office](ReportTest& t, IReportService& s) { s.ShowConstructionCompleted(0, t.roles[0], office, office); },
         "Report", "1: \"Completed the \" " + T + " \" Constuction.\""},
        {"ShowReinforcementEnded", [](ReportTest& t, IReportService& s) { s.ShowReinforcementEnded(0, t.roles[0]); },
         "Report", R"(1: "Building reinforcement ended.")"},
        {"ShowReinforcementStopped", [](ReportTest& t, IReportService& s) { s.ShowReinforcementStopped(0, t.roles[0]); },
         "Report", R"(1: "I terminated reinforcing this building")"},
        {"ShowStockOfferDecision", [](ReportTest& t, IReportService& s) { EXPECT_TRUE(s.ShowStockOfferDecision(0, t.roles[0], 2, 4, 250)); },
         "Report", R"(0: [4] " " {C2} " stocks offered at ")", R"(1: [250] " per a stock, total " [1000] ".")"},
        {"ShowStockPurchaseFailed", [](ReportTest& t, IReportService& s) { s.ShowStockPurchaseFailed(0, t.roles[0], 2); },
         "Report", R"(1: "I failed securring " {C2} " stock.")"},
        // The task's purpose 0 is the team's winning power.
        {"ShowTeamInvestmentResult", [](ReportTest& t, IReportService& s) { s.ShowTeamInvestmentResult(1, t.roles[1], 0, 0, 0); },
         "Report", R"(0: "We invested in " [{B0.1}] ", ")", R"(1: "but their winning percentage did not change.")"},
        {"ShowTeamInvestmentResult popularity", [](ReportTest& t, IReportService& s) { s.ShowTeamInvestmentResult(1, t.roles[1], 0, 1, 0); },
         "Report", R"(0: "We invested in " [{B0.1}] ", ")", R"(1: "but popularity never increased.")"},
        // ---- land sales, auctions and construction contracts
        {"AskLandSaleOffer", [](ReportTest&, IReportService& s) { EXPECT_TRUE(s.AskLandSaleOffer(0, 1, 0, 1, 1, 800, 600, true)); },
         "Report", R"(1: {C1} " notified us this is for sale.")", R"(2: "The price is")"},
        {"ShowSaleAnswer", [](ReportTest&, IReportService& s) { s.ShowSaleAnswer(0, 2, 0, 1, 1, 800, false); },
         "Report", R"(1: {C2} " did not purchase this.")"},
        {"ShowCannotBid", [](ReportTest&, IReportService& s) { s.ShowCannotBid(1, 0, 1, 1, 1); },
         "Report", R"(0: [{A0}] " auction opened.")", R"(2: {C1} "can not participate")"},
        {"ShowAuctionResult", [](ReportTest&, IReportService& s) { s.ShowAuctionResult(0, 0, 1, 1, 2, 500); },
         "The bid result", R"(1: "Auction closed " "at " [500] " to " {C2} ".")"},
        {"ShowPublicWorksBanned", [office](ReportTest&, IReportService& s) { s.ShowPublicWorksBanned(2, 1, office); },
         "Report", "1: [{A1}] \" \" " + T + " \" development bidding has opened.\"", R"(3: {C2} " is prohibited")"},
        {"ShowTenderLacksFunds", [office](ReportTest&, IReportService& s) { s.ShowTenderLacksFunds(2, 1, office); },
         "Report", "1: [{A1}] \" \" " + T + " \" development bidding has opened.\"", R"(3: {C2} " lacks funds to participate.")"},
        {"ShowTenderLacksDirector", [office](ReportTest&, IReportService& s) { s.ShowTenderLacksDirector(2, 1, office); },
         "Report", "1: [{A1}] \" \" " + T + " \" development bidding has opened.\"", R"(3: {C2} " lacks a participating director.")"},
        {"ShowDevelopmentContract", [office](ReportTest&, IReportService& s) { s.ShowDevelopmentContract(0, 2, 2, office, 900, 1); },
         "Report", "1: \"Contracted \" {C1} \" to develop a \" " + T + " \" for \" [900] \".\""},
        {"ShowBidFailed", [office](ReportTest&, IReportService& s) { s.ShowBidFailed(0, 2, 2, office); },
         "Report", R"(1: "Unsuccessful bid.")"},
        {"ShowDevelopmentPlanFailed", [](ReportTest&, IReportService& s) { s.ShowDevelopmentPlanFailed(0, 1); },
         "Report", R"(1: "We had development plans ")", R"(2: "but insufficient employees to order construction.")"},
        {"ShowContractAnswer", [office](ReportTest&, IReportService& s) { s.ShowContractAnswer(0, 1, 0, 2, 2, office, true, false); },
         "Report", R"(0: {C1} " contracted")"},
        {"ShowContractAnswer by a shareholder", [office](ReportTest&, IReportService& s) { s.ShowContractAnswer(0, 1, 0, 2, 2, office, true, true); },
         "Report", "0: {C1} \" could not refuse the \" " + T + " \" construction contract \""},
        // ---- random events
        {"ShowStrike", [](ReportTest&, IReportService& s) { s.ShowStrike(0); },
         "Report", R"(1: "A strike crippled company operations for next month.")"},
        {"AskEmployApplicant", [letter](ReportTest&, IReportService& s) { EXPECT_TRUE(s.AskEmployApplicant(letter)); },
         "Report", R"(1: "I am {P3} applying for a position.")"},
        {"AskBuyNewStock", [](ReportTest&, IReportService& s) { EXPECT_TRUE(s.AskBuyNewStock(0, 2, 3, 90)); },
         "Report", R"(1: {C2} "stock just began trading.")"},
        {"ShowNewCompany", [](ReportTest&, IReportService& s) { s.ShowNewCompany(3); },
         "Report", R"(1: {C3} "was established with ")"},
        {"ShowExpoPlanned", [](ReportTest&, IReportService& s) { s.ShowExpoPlanned(1); },
         "Report", R"(1: "The " [{A1}] " EXPO will be held in " [2] " years.")"},
        {"ShowExpoOpening held", [](ReportTest&, IReportService& s) { s.ShowExpoOpening(1, 1, {CCellPoint(1, 1)}); },
         "Report", R"(1: "The very successful " [{A1}] " EXPO will close after 4 months.")"},
        {"ShowExpoOpening not held", [](ReportTest&, IReportService& s) { s.ShowExpoOpening(1, 0, {}); },
         "Report", R"(1: "Inadequate preparation cancelled the " [{A1}] " EXPO.")"},
        {"ShowIllegalDonations", [](ReportTest&, IReportService& s) { s.ShowIllegalDonations(0, {1}); },
         "Report", R"(0: [{A0}] [ Governer ] [{G0}] " received illegal donations.")", R"(3: {C1})"},
    };
    // Every row goes through the same checks; only secondLine is optional.
    for (const SSeamRow& row : rows) {
        // Puts the row's label on every failure inside this iteration, so a mismatch names the
        // method that produced it.
        SCOPED_TRACE(row.method);
        // Cleared before each call, so the size check below counts only the boxes this row opened.
        shown.clear();
        row.call(*this, seam);
        // ASSERT rather than EXPECT: with no box, shown[0] would be read out of range. It also
        // ends the test at the first row that opens zero boxes or more than one.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, row.caption);
        // The box's text split into lines. The checks below look only at the first line and, when
        // given, one further line.
        const std::vector<std::string> lines = Lines(shown[0]);
        // Guards the lines[0] read on the next line.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], Expand(row.firstLine));
        // An empty secondLine, the default, means the row checks only the first line.
        if (!row.secondLine.empty()) {
            EXPECT_NE(std::find(lines.begin() + 1, lines.end(), Expand(row.secondLine)),
                      lines.end())
                << row.secondLine;
        }
    }
    // The questions a dialog answers keep their detached answers.
    shown.clear();
    // AskDirectorChoice must return -1 and leave shown empty: it answers without the composer
    // opening any box.
    EXPECT_EQ(seam.AskDirectorChoice(0, 0), -1);
    EXPECT_TRUE(shown.empty());
}

// A league's champion is announced in the league dialog, which closes
// itself after 6000 ms on every machine of a network game, the host's and
// a client's that the record reaches, and waits for the player in a game
// at one machine.
TEST_F(ReportTest, TheChampionIsAnnouncedInTheLeagueDialog) {
    // Auto-answer is turned off so the league dialog goes through its own init and modal run,
    // where the hook below can inspect it.
    CAutoAnswer::Set(false);
    // What the hook read from a league dialog as it opened. The defaults of -1, and -2 for armed,
    // differ from every value the expectations use, including the -1 a single-machine run expects
    // for armed.
    struct SOpened {
        int mode = -1, league = -1, team = -1, autoClose = -1, armed = -2;
        std::string text;
    };
    std::vector<SOpened> opened;
    // The init hook sees every dialog. The dynamic_cast keeps only league dialogs, so other boxes
    // pass by unrecorded.
    CDialog::SetInitHook([&](CDialog& dialog, int) {
        const auto* league = dynamic_cast<const CLeagueDlg*>(&dialog);
        if (!league) return;
        // Mode, league, team, the auto-close setting and the timeout actually armed are copied
        // while the dialog is initialising, before it is dismissed.
        SOpened o{league->GetMode(), league->GetLeague(), league->GetTeam(),
                  league->GetAutoClose(), league->GetArmedTimeout(), ""};
        // The text window holds its text as separate runs. Joining them gives one string to
        // compare with the whole expected sentence.
        for (const CDrawTextWnd::SRun& run : league->GetTextWnd().GetRuns()) o.text += run.text;
        opened.push_back(o);
        // Posting OK ends the modal run that follows init, so ShowChampion returns and the next
        // scenario can start.
        dialog.PostMessage(WM_COMMAND, IDOK);
    });
    const int league = 1, team = 1;
    // league is the index 1, yet the sentence says "League 2", so the text numbers leagues from
    // one. The team's name comes from the map, so the sentence follows whichever map is loaded.
    const std::string text =
        "League 2 champion " + doc->GetMap().GetProTeam(league, team).GetName() + ".";
    // Each scenario must open exactly one league dialog, in proposal mode, for the same league,
    // team and text. Only the two timer values differ between scenarios. opened is cleared so the
    // next scenario starts empty.
    const auto expect = [&](int autoClose, int armed) {
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].mode, ILeagueListOwner::kModeProposal);
        EXPECT_EQ(opened[0].league, league);
        EXPECT_EQ(opened[0].team, team);
        EXPECT_EQ(opened[0].text, text);
        EXPECT_EQ(opened[0].autoClose, autoClose);
        EXPECT_EQ(opened[0].armed, armed);
        opened.clear();
    };
    // At one machine, with its player there, it waits for him.
    SetNetworkGame(false);
    Services::Report().ShowChampion(league, team);
    // At one machine the dialog is opened with an auto-close of 0 and no timer armed (-1), so it
    // waits for the player's OK.
    expect(0, -1);
    // The host of a network game, whose broadcast of the record runs it
    // there too.
    frame->GetFrameState().SetNetworkRoles(1, 1, 0);
    // Being the host of a network game is set through the frame's roles.
    Services::Report().ShowChampion(league, team);
    // On the host both the requested and the armed timeout equal kLongCloseMs, so the dialog
    // closes itself there as well.
    expect(CNetActionCatalogue::kLongCloseMs, CNetActionCatalogue::kLongCloseMs);
    // A client, as the host's record reaches its receiver.
    SetNetworkGame(true);
    std::string record, error;
    // Builds the action record the host would broadcast, with the league and team as its
    // arguments. On failure, error holds the reason and is streamed with the assertion.
    ASSERT_TRUE(CNetActionRecord::Build({2, 61, -1, {league, team}}, record, error)) << error;
    // Zero-initialised before Frame fills it with the record's wire form.
    NetRecordBytes bytes{};
    ASSERT_TRUE(CNetRecordBuilder::Frame(record, bytes));
    // Hands the framed record to the network-action receiver as if it had arrived. The dialog it
    // opens must match the host's exactly, timer included.
    frame->GetNetActions().OnActionRecord({bytes, 400, 2, 61, nullptr, 0, -1, true});
    expect(CNetActionCatalogue::kLongCloseMs, CNetActionCatalogue::kLongCloseMs);
    // Returns the frame to the single-machine setting that the first scenario used.
    SetNetworkGame(false);
}

// The seam's reports about cells let them blink while the box is open and
// end the highlight after it; cells outside the area's grid are not marked.
TEST_F(ReportTest, SeamReportsAboutCellsMarkThemWhileOpen) {
    // Each case calls one seam or order-report method about cells. It checks which cells were
    // marked while the box was open, and that the highlight was ended once the box closed.
    IReportService& seam = Services::Report();
    CMapDrawWnd* map = frame->GetMapDrawWnd();
    // Same structure type as in the first test. Its footprint decides the rectangle marked for the
    // contract cases.
    const int office = TypeOfCode(60);
    // Initialised to 1 so that a 1x1 footprint is assumed if GetSize leaves the values untouched.
    int width = 1, height = 1;
    doc->GetStructureType(office)->GetSize(width, height);
    // The designated-purchase case passes only role 0 and area 1, yet expects cell (2, 3) to be
    // marked. The cell therefore comes from this task's area and target.
    Role(0)->AssignTask(CPersonData::eTASK_DESIGNATED_PURCHASE, 100);
    Role(0)->SetTaskArea(1);
    Role(0)->SetTaskTarget(2, 3);
    std::vector<CMapDrawWnd::SCall> whileOpen;
    // Replaces the modal run. The hook copies the map's calls while the box is open and answers OK
    // at once, so the seam call returns without waiting.
    CMyMessageDlg::SetModalHook([&](CMyMessageDlg&) {
        whileOpen = map->GetCalls();
        return IDOK;
    });
    using Marks = std::vector<CMapDrawWnd::SCall>;
    // The contract cases pass (4, 4), and the mark must cover the structure's footprint ending at
    // that cell. For example, a 2x2 office gives the rectangle from (3, 3) to (4, 4); a 1x1 office
    // gives (4, 4) alone.
    const CMapDrawWnd::SCall site{"MarkCellRect", 4 - width + 1, 4 - height + 1, 4, 4, 180};
    // A refused plot points at the whole structure on it, or at the bare cell.
    CCellPoint anchor, first;
    // If the map reports no structure at (2, 3) in area 1, the expected mark falls back to that
    // bare cell. Otherwise it spans from the structure's first cell to its anchor.
    if (!doc->GetMap().GetStructureExtent(1, 2, 3, anchor, first)) anchor = first = {2, 3};
    const CMapDrawWnd::SCall plot{"MarkCellRect", first.x, first.y, anchor.x, anchor.y, 180};
    // A case names its call and the exact MarkCellRect calls expected while the box is open. An
    // empty list means no cell may be marked.
    struct Case {
        const char* name;
        std::function<void()> call;
        Marks marks;
    };
    const std::vector<Case> cases = {
        {"purchase failure", [&] { seam.ShowPurchaseFailure(0, roles[0], 0, 2, 3, 1); },
         {{"MarkCellRect", 2, 3, 2, 3, 180}}},
        {"designated purchase refused", [&] { seam.ShowDesignatedPurchaseRefused(0, roles[0], 1); },
         {{"MarkCellRect", 2, 3, 2, 3, 180}}},
        {"sale answer", [&] { seam.ShowSaleAnswer(0, 1, 1, 4, 1, 90, true); },
         {{"MarkCellRect", 4, 1, 4, 1, 180}}},
        {"contract answer", [&] { seam.ShowContractAnswer(0, 1, 0, 4, 4, office, false, false); }, {site}},
        {"contract problem", [&] { seam.ShowContractProblem(0, 0, 4, 4, 1, office, 0); }, {site}},
        {"EXPO opening",
         [&] { seam.ShowExpoOpening(1, 1, {CCellPoint(1, 1), CCellPoint(2, 1), CCellPoint(900, 1)}); },
         {{"MarkCellRect", 1, 1, 1, 1, 180}, {"MarkCellRect", 2, 1, 2, 1, 180}}},
        {"plot unavailable", [&] { Services::OrderReport().ShowPlotUnavailable(0, 1, CCellPoint(2, 3), 0); }, {plot}},
        {"plot under negotiation",
         [&] { Services::OrderReport().ShowPlotUnderNegotiation(0, 1, CCellPoint(2, 3), roles[0]); }, {plot}},
        {"sale answer outside the grid", [&] { seam.ShowSaleAnswer(0, 1, 1, -1, 700, 90, true); }, {}},
        {"sale answer in no area", [&] { seam.ShowSaleAnswer(0, 1, 77, 1, 1, 90, true); }, {}},
    };
    // The map's log and the snapshot are both reset per case, so each case sees only its own
    // calls.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        map->ClearCalls();
        whileOpen.clear();
        // The sale cases with coordinates (-1, 700) or area 77 expect no marks. In the EXPO case
        // the point (900, 1) is dropped, and only the two points inside the grid are marked.
        c.call();
        // The box first shows the cells' area; the marks come after.
        Marks marks;
        // Only MarkCellRect calls are compared. The box first shows the cells' area through other
        // map calls, which would otherwise break the equality.
        for (const CMapDrawWnd::SCall& call : whileOpen)
            if (call.name == "MarkCellRect") marks.push_back(call);
        EXPECT_EQ(marks, c.marks);
        // Checked against the log after the box has closed, so the ASSERT guards back() on an
        // empty log.
        ASSERT_FALSE(map->GetCalls().empty());
        // The call that ends the highlight must be the last thing the map receives. A later mark
        // would leave cells blinking after the box is gone.
        EXPECT_EQ(map->GetCalls().back(), (CMapDrawWnd::SCall{"FlushChangedCells", 1}));
    }
}

// The report service points at the composer only while the application object is alive. Destroying
// it must unregister the service.
TEST_F(ReportTest, TheSeamIsTheComposerOnlyWhileTheApplicationRuns) {
    EXPECT_NE(Services::RegisteredReport(), nullptr);
    // Destroying the application must clear the registration. Otherwise Services would keep a
    // pointer to a destroyed composer.
    app.reset();
    EXPECT_EQ(Services::RegisteredReport(), nullptr);
}

// With auto-answer on and no modal hook, the real box neither waits nor shows anything to a
// player. It writes the report to stderr and answers OK.
TEST_F(ReportTest, UnattendedTheBoxLogsTheReportAndTakesOk) {
    CMyMessageDlg::SetModalHook(nullptr);
    CAutoAnswer::Set(true);
    // Capture must start before the boxes run. GetCapturedStderr below stops it and returns
    // everything written in between.
    testing::internal::CaptureStderr();
    // A question box. Answered unattended, it must still return TRUE, the same as a player
    // pressing OK.
    const BOOL answer = CSetDrawMes(frame).AskHomeField(0);
    CSetDrawMes(frame).ShowExpoClosing(1, TRUE);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, TRUE);
    EXPECT_NE(log.find("[auto-answer] Report: We shall base our home field here. -> OK"),
              std::string::npos)
        << log;
    // The expected log line embeds the area's name as the document gives it, so the check follows
    // the loaded map.
    EXPECT_NE(log.find("[auto-answer] Report: The very successful " + doc->GetAreaName(1) +
                       " EXPO will close after 4 months. -> OK"),
              std::string::npos)
        << log;
}

// The same question is closed three ways. OK must give TRUE, and both Cancel and the window's
// close box must give FALSE.
TEST_F(ReportTest, TheBoxAnswersAsItWasClosed) {
    CMyMessageDlg::SetModalHook(nullptr);
    CAutoAnswer::Set(false);
    struct Case {
        const char* name;
        std::function<void(CMyMessageDlg&)> close;
        BOOL expected;
    };
    // Each close is posted rather than executed directly. It is handled once the modal loop
    // starts, right after init.
    const std::vector<Case> cases = {
        {"OK", [](CMyMessageDlg& d) { d.PostMessage(WM_COMMAND, IDOK); }, TRUE},
        {"Cancel", [](CMyMessageDlg& d) { d.PostMessage(WM_COMMAND, IDCANCEL); }, FALSE},
        {"the close box", [](CMyMessageDlg& d) { d.PostMessage(WM_SYSCOMMAND, SC_CLOSE); }, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool cancelVisible = false;
        // Installed anew for each case, so that the lambda captures that case's close action and
        // its own cancelVisible.
        CDialog::SetInitHook([&](CDialog& dialog, int) {
            auto& d = dynamic_cast<CMyMessageDlg&>(dialog);
            // A question must show its Cancel button. The check runs before the close is posted,
            // while the box is still initialising.
            cancelVisible = (d.GetDlgItem(IDCANCEL)->GetStyle() & WS_VISIBLE) != 0;
            c.close(d);
        });
        // The answer AskSellStock returns is the one produced by how the box was closed.
        EXPECT_EQ(CSetDrawMes(frame).AskSellStock(0, 1, 2, 160), c.expected);
        EXPECT_TRUE(cancelVisible);
    }
}

// A report, unlike a question, shows no visible Cancel button. It can only be acknowledged with
// OK.
TEST_F(ReportTest, AReportOffersOnlyOk) {
    CMyMessageDlg::SetModalHook(nullptr);
    CAutoAnswer::Set(false);
    // Starts true, so the test also fails if the init hook never runs and nothing overwrites it.
    bool hasCancel = true;
    CDialog::SetInitHook([&](CDialog& d, int) {
        hasCancel = (d.GetDlgItem(IDCANCEL)->GetStyle() & WS_VISIBLE) != 0;
        d.PostMessage(WM_COMMAND, IDOK);
    });
    CSetDrawMes(frame).ShowStrike(0);
    EXPECT_FALSE(hasCancel);
}

// In a network game a report must close itself. No hook posts any command, so ShowStrike returns
// only because the box's own timer ends its modal run.
TEST_F(ReportTest, InANetworkGameAReportClosesItself) {
    CMyMessageDlg::SetModalHook(nullptr);
    CAutoAnswer::Set(false);
    bool opened = false;
    // Only records that a box was really opened, so the return is not mistaken for the box being
    // skipped.
    CDialog::SetInitHook([&](CDialog&, int) { opened = true; });
    SetNetworkGame(true);
    // Nobody answers: the box's timer does.
    CSetDrawMes(frame).ShowStrike(0);
    EXPECT_TRUE(opened);
    SetNetworkGame(false);
}

// While the application runs it is the dialog host and the registered dialog service. Resetting it
// must clear both.
TEST_F(ReportTest, TheApplicationHostsTheDialogsWhileItRuns) {
    // Compared against app.get(): the host must be this very application object, not just some
    // non-null host.
    EXPECT_EQ(IDialogHost::Get(), app.get());
    EXPECT_NE(Services::RegisteredDialogs(), nullptr);
    app.reset();
    EXPECT_EQ(IDialogHost::Get(), nullptr);
    EXPECT_EQ(Services::RegisteredDialogs(), nullptr);
}

// While a box is open the frame must report it as its open dialog. The turn limit's forced end
// must close it with a negative answer and leave the frame marked as force-ended.
TEST_F(ReportTest, TheFrameKnowsTheOpenBoxAndTheTurnLimitEndsIt) {
    CMyMessageDlg::SetModalHook(nullptr);
    CAutoAnswer::Set(false);
    CBaseDialog* openWhileShown = nullptr;
    // The turn limit runs out while a question waits for its answer.
    CDialog::SetInitHook([&](CDialog&, int) {
        // Read before the forced end is sent, so the check sees the box as open rather than
        // already closed.
        openWhileShown = frame->GetOpenDialog();
        frame->SendMessage(CMainFrame::WM_FORCE_END_INPUT, 0, 0);
    });
    // The forced end must answer the question with FALSE, the same as a Cancel, although nobody
    // pressed anything.
    EXPECT_EQ(CSetDrawMes(frame).AskSellStock(0, 1, 2, 160), FALSE);
    EXPECT_NE(openWhileShown, nullptr);
    // Once the box has closed, the frame must no longer point at it.
    EXPECT_EQ(frame->GetOpenDialog(), nullptr);
    EXPECT_EQ(frame->IsForcedEnd(), 1);
}

}  // namespace
