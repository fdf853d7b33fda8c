// The report box as the composer fills it, drawn with the application's
// fonts and marks: a report with the company panel and company names after
// their marks, a confirmation with OK and Cancel, and a director's task
// question to a lot's owner; and a league's champion as a client's machine
// announces it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "fakes/GalleryFolder.h"
#include "fakes/TestDrawing.h"
#include "model/League.h"
#include "model/NetActionRecord.h"
#include "model/NetRecordBuilder.h"
#include "model/services/OrderReportService.h"
#include "model/services/Services.h"
#include "network/NetActions.h"
#include "shell/ReportFixture.h"

namespace {

// Shows a box and keeps it as file in the gallery: the box is saved as it
// opens and then closed.
void SaveBoxAsItOpens(const char* file, const std::function<void()>& show) {
    SCOPED_TRACE(file);
    const std::filesystem::path png = GalleryFolder() / file;
    bool saved = false;
    CDialog::SetInitHook([&](CDialog& box, int) {
        box.ShowWindow(SW_SHOW);
        saved = box.SaveToPng(png.string());
        box.PostMessage(WM_COMMAND, IDOK);
    });
    show();
    EXPECT_TRUE(saved);
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

// A box's picture as it opened.
struct SBoxPicture {
    std::vector<COLORREF> pixels;
    int width = 0;
    int height = 0;
};

SBoxPicture GrabBoxAsItOpens(const std::function<void()>& show) {
    SBoxPicture picture;
    CDialog::SetInitHook([&](CDialog& box, int) {
        box.ShowWindow(SW_SHOW);
        box.GrabPixels(picture.pixels, picture.width, picture.height);
        box.PostMessage(WM_COMMAND, IDOK);
    });
    show();
    CDialog::SetInitHook(nullptr);
    return picture;
}

// The pictures in a row, a gap between them, as one file of the gallery.
void SaveSideBySide(const char* file, const std::vector<SBoxPicture>& pictures) {
    constexpr int kGap = 16;
    const COLORREF kBackground = RGB(255, 255, 255);
    int width = kGap, height = 0;
    for (const SBoxPicture& p : pictures) {
        width += p.width + kGap;
        height = std::max(height, p.height + 2 * kGap);
    }
    CTestCanvas canvas(width, height, kBackground);
    int left = kGap;
    for (const SBoxPicture& p : pictures) {
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                canvas.DC().SetPixel(left + x, kGap + y,
                                     p.pixels[static_cast<size_t>(y) * p.width + x]);
        left += p.width + kGap;
    }
    const std::filesystem::path png = GalleryFolder() / file;
    EXPECT_TRUE(canvas.Bitmap().SaveToPng(png.string()));
}

TEST_F(ReportTest, ReportBoxGallery) {
    CMyMessageDlg::SetModalHook(nullptr);
    CAutoAnswer::Set(false);
    const int office = TypeOfCode(60);
    struct Picture {
        const char* file;
        std::function<void(CSetDrawMes&)> show;
    };
    const Picture pictures[] = {
        {"report_boxes.png", [&](CSetDrawMes& m) { m.ShowContractorBankrupt(0, office, 3); }},
        {"report_boxes_confirmation.png",
         [&](CSetDrawMes& m) { m.AskSellStock(0, 1, 2, 160); }},
        {"report_boxes_task_question.png",
         [&](CSetDrawMes& m) { m.AskDesignatedSale(0, 1, Role(1), 1250, FALSE); }},
    };
    for (const Picture& picture : pictures) {
        SaveBoxAsItOpens(picture.file, [&] {
            CSetDrawMes mes(frame);
            picture.show(mes);
        });
    }
}

// The bank's two demands as play shows them, side by side: on the left the
// one that an auction of the company's structures pays (the company goes
// on), on the right the last one before the company fails, with its
// warning and picture.
TEST_F(ReportTest, RepaymentDemandGallery) {
    CMyMessageDlg::SetModalHook(nullptr);
    CAutoAnswer::Set(false);
    // The longest company name of our map data on the panel.
    doc->GetEnterprise(0)->SetName("Fenwright Development");
    doc->GetEnterprise(0)->SetFunds(1200);
    std::vector<SBoxPicture> demands;
    for (int structuresSold : {1, 0}) {
        demands.push_back(GrabBoxAsItOpens(
            [&] { Services::Report().ShowPaymentNotice(0, 34500, structuresSold); }));
        ASSERT_GT(demands.back().width, 0);
    }
    SaveSideBySide("report_repayment_demands.png", demands);
}

// A league's champion as a client's machine shows it when the host's record
// reaches its receiver: the league dialog's announcement above the table of
// the season that ended, the champion named as the longest team name of our
// map data.
TEST_F(ReportTest, ChampionAtAClientGallery) {
    CAutoAnswer::Set(false);
    SetNetworkGame(true);
    const int league = 0;
    CLeague& played = doc->GetMap().GetLeague(league);
    const int team = played.GetTeamCount() - 1;
    played.GetTeam(team).SetName("Pinewood Timberjacks");
    for (int t = 0; t < played.GetTeamCount(); ++t) {
        CProTeam& pro = played.GetTeam(t);
        for (int w = 0; w < (t == team ? 9 : 4 + t); ++w) pro.AddWin(3);
        for (int l = 0; l < (t == team ? 3 : 8 - t); ++l) pro.AddLoss();
        pro.SetRank(t == team ? 0 : played.GetTeamCount() - 1 - t);
    }
    std::string record, error;
    ASSERT_TRUE(CNetActionRecord::Build({2, 61, -1, {league, team}}, record, error)) << error;
    NetRecordBytes bytes{};
    ASSERT_TRUE(CNetRecordBuilder::Frame(record, bytes));
    SaveBoxAsItOpens("report_champion_at_client.png", [&] {
        frame->GetNetActions().OnActionRecord({bytes, 400, 2, 61, nullptr, 0, -1, true});
    });
    SetNetworkGame(false);
}

// The boxes of the player's orders as play shows them, through the report
// seam: the confirmations with their bold runs and colour marks, every
// refusal and the stadium prompt with the areas that qualify.
TEST_F(ReportTest, OrderBoxGallery) {
    CMyMessageDlg::SetModalHook(nullptr);
    CAutoAnswer::Set(false);
    IOrderReportService& seam = Services::OrderReport();
    const int office = TypeOfCode(60);
    // The longest company names of our map data, so that a cut name shows.
    doc->GetEnterprise(0)->SetName("Larchmont Partners");
    doc->GetEnterprise(1)->SetName("Fenwright Development");
    doc->GetEnterprise(1)->SetLeagueTeam(0, 1);
    Role(0)->AssignTask(CPersonData::eTASK_CONSTRUCTION, 100);
    struct Picture {
        const char* file;
        std::function<void()> show;
    };
    const Picture pictures[] = {
        {"order_box_sale_contract.png", [&] { seam.AskSaleContract(0, 1, 800); }},
        {"order_box_auction.png", [&] { seam.AskSaleContract(0, -1, 650); }},
        {"order_box_construction_order.png",
         [&] { seam.AskConstructionOrder(0, 1, office, 900); }},
        {"order_box_construction.png", [&] { seam.AskConstruction(0, roles[0], office); }},
        {"order_box_headhunt.png", [&] { seam.AskHeadhunt(0, roles[0], roles[2]); }},
        {"order_box_investment.png", [&] { seam.AskInvestment(0, roles[0], 1, 2, 300); }},
        {"order_box_unavailable_land.png",
         [&] { seam.ShowPlotUnavailable(0, 0, CCellPoint(1, 1), 0); }},
        {"order_box_not_for_sale.png",
         [&] {
             // A lot of the other company, which the box names.
             doc->GetMap().GetArea(0).SetCellOwner(1, 1, 2);
             seam.ShowPlotUnavailable(0, 0, CCellPoint(1, 1), 1);
             doc->GetMap().GetArea(0).SetCellOwner(1, 1, 0);
         }},
        {"order_box_not_entered.png",
         [&] { seam.ShowPlotUnavailable(0, 0, CCellPoint(1, 1), 2); }},
        {"order_box_expo_site.png", [&] { seam.ShowPlannedExpoSite(0); }},
        {"order_box_negotiating.png",
         [&] { seam.ShowPlotUnderNegotiation(0, 1, CCellPoint(2, 3), roles[0]); }},
        {"order_box_land_use.png", [&] { seam.ShowLandUseConflict(0, 1, false); }},
        {"order_box_penetrate.png", [&] { seam.ShowCannotBuildOffice(0, false); }},
        {"order_box_expanded.png", [&] { seam.ShowCannotBuildOffice(0, true); }},
        {"order_box_cannot_stop.png", [&] { seam.ShowCannotStopTask(0, roles[0]); }},
        {"order_box_stadium_choice.png", [&] { seam.ShowStadiumChoice(1, 0, 1); }},
        {"order_box_occupied.png", [&] { seam.ShowHomeFieldOccupied(0); }},
    };
    for (const Picture& picture : pictures) SaveBoxAsItOpens(picture.file, picture.show);
}

}  // namespace
