// The market and league dialogs as a person sees them, filled from the game
// in progress: the sale collapsed and with its buyers, the bid of a land
// auction (also with its letters shown) and of a tender (masked), the investment on its first kind
// and on the governor donations, the league table, the champion and a team for sale, the company's
// teams for sale and for aid, the proceeds ranking with shared ranks and the portfolio sorted by
// price and for a selection.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "dialogs/DialogBench.h"
#include "dialogs/ExpressSalesDlg.h"
#include "dialogs/InpugBidPriceDlg.h"
#include "dialogs/InvestimentDlg.h"
#include "dialogs/LeagueDlg.h"
#include "dialogs/ProTeamDlg.h"
#include "dialogs/PropertyListDlg.h"
#include "dialogs/SaleMethodDlg.h"
#include "dialogs/TranslatedPump.h"
#include "fakes/GalleryFolder.h"
#include "fakes/MapFileFixture.h"
#include "gallery/LettersShot.h"
#include "model/Enterprise.h"
#include "model/League.h"
#include "model/MapData.h"
#include "model/MapDoc.h"
#include "model/ProTeam.h"
#include "resources/MarketIds.h"

namespace market_dialogs_gallery_test {

namespace {

namespace fs = std::filesystem;
using namespace market_ids;

// Each test starts from a game in progress and opens real dialogs modally; Render hooks each
// opening to fill the controls, take the picture and end the dialog.
class MarketDialogsGalleryTest : public DialogBench {
protected:
    void SetUp() override {
        DialogBench::SetUp();
        GameInProgress();
        // The game is made first, then the bench's host is given the document, so any dialog
        // opened afterwards finds the filled game through it.
        host.doc = &doc;
    }
    // Opens the dialog, lets the script set it up, saves what it shows and
    // ends it.
    void Render(
        CDialog& dialog, const char* name,
        const std::function<void(CDialog&)>& script = [](CDialog&) {}) {
        // The path is fixed before DoModal because the hook below runs inside the modal loop,
        // where only captured values are at hand.
        const fs::path png = GalleryFolder() / name;
        bool saved = false;
        OnOpen([&](CDialog& d) {
            // The hook is called for every dialog that opens, so a box the dialog itself opens is
            // passed over and only the given dialog is shot.
            if (&d != &dialog) return;
            d.ShowWindow(SW_SHOW);
            script(d);
            // Messages the script's changes queued are handled here, so the picture shows the
            // controls after their handlers ran, not half updated.
            PumpTranslated();
            saved = d.SaveToPng(png.string());
            // A script may already have ended the dialog; then it is left alone, otherwise Cancel
            // closes it so DoModal returns.
            if (d.IsWindow() && !d.IsEnding()) d.EndDialog(IDCANCEL);
        });
        dialog.DoModal();
        // The picture's name is added to the failure message, since one test renders several
        // dialogs.
        EXPECT_TRUE(saved) << name;
    }
    // The radio button id of first..last is chosen.
    static void Choose(CDialog& d, int first, int last, int id) {
        d.CheckRadioButton(first, last, id);
        // CheckRadioButton only moves the mark; the BN_CLICKED command makes the dialog's handler
        // run as after a click, so controls that depend on the choice follow it.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    }
    // A lot of the area that can be traded.
    CCellPoint TradedCell(int area) {
        CMapDoc& map = doc.GetMap();
        // Rows are scanned from the top, each left to right, and the first lot with a positive
        // price wins; an area without one gives cell 0,0.
        for (int y = 0; y < map.GetArea(area).GetHeight(); ++y)
            for (int x = 0; x < map.GetArea(area).GetWidth(); ++x)
                if (map.GetLotPrice(area, x, y, 0) > 0) return CCellPoint(x, y);
        return CCellPoint(0, 0);
    }
    // Lots of the company in every area, at most n.
    std::vector<CPropertyData> Portfolio(int company, int n, bool buildingsOnly) {
        std::vector<CPropertyData> lots;
        CMapDoc& map = doc.GetMap();
        // Owners are stored as company + 1, so 0 means no owner. Only anchor cells are taken, so a
        // lot of several cells counts once.
        for (int a = 0; a < map.GetAreaCount() && static_cast<int>(lots.size()) < n; ++a) {
            const CMapData& area = map.GetArea(a);
            for (int y = 0; y < area.GetHeight(); ++y)
                for (int x = 0; x < area.GetWidth(); ++x) {
                    // The loop conditions stop at n only between areas; this check stops adding
                    // within an area. With n = 12 at most 12 lots come back.
                    if (static_cast<int>(lots.size()) >= n ||
                        area.GetCellOwner(x, y) != company + 1 || !map.IsAnchorCell(a, x, y))
                        continue;
                    const bool built = map.GetCellStructureType(a, x, y, 0) != nullptr;
                    if (buildingsOnly && !built) continue;
                    CPropertyData lot;
                    lot.SetFromLot(a, x, y);
                    lots.push_back(lot);
                }
        }
        return lots;
    }
};

TEST_F(MarketDialogsGalleryTest, Sale) {
    // Two pictures: the auction as the dialog opens it, then the direct sale after its radio
    // button is chosen.
    for (bool direct : {false, true}) {
        CSaleMethodDlg sale(nullptr, &doc);
        sale.SetStandardPrice(1240);
        // Every company but company 0 is offered as a buyer.
        for (int c = 1; c < doc.CompanyCount(); ++c) sale.AddBuyer(c);
        Render(sale, direct ? "market_sale_direct.png" : "market_sale_auction.png",
               [&](CDialog& d) {
                   if (direct) Choose(d, kSaleAuction, kSaleDirect, kSaleDirect);
                   d.SetDlgItemText(kSalePrice, direct ? "80" : "1100");
               });
    }
}

TEST_F(MarketDialogsGalleryTest, Bids) {
    CInpugBidPriceDlg auction(nullptr);
    auction.SetDocument(&doc);
    auction.SetBidder(0);
    auction.SetBidRange(900, 2600);
    auction.SetTarget(0, TradedCell(0));
    Render(auction, "market_bid_auction.png", [](CDialog& d) {
        Choose(d, kBidParticipate, kBidAbstain, kBidParticipate);
        d.SetDlgItemText(kBidAmount, "1500");
    });
    // Once Alt is pressed: "Participation", "Nonparticipation" and "Bid
    // amount" show their letters.
    const fs::path letters = GalleryFolder() / "market_bid_auction_letters.png";
    // This opening goes without Render: CLettersShot presses Alt, saves once the letters show and
    // ends the dialog itself, so the hook only fills the controls and starts it.
    CLettersShot shot([&](CDialog& d) { return d.SaveToPng(letters.string()); });
    OnOpen([&](CDialog& d) {
        Choose(d, kBidParticipate, kBidAbstain, kBidParticipate);
        d.SetDlgItemText(kBidAmount, "1500");
        shot.Start(d);
    });
    auction.DoModal();
    EXPECT_TRUE(shot.Saved());

    const int type = FindStructureOfCode(doc.GetMap(), 60);
    CInpugBidPriceDlg tender(nullptr);
    tender.SetDocument(&doc);
    tender.SetBidder(1);
    tender.SetStructure(type);
    // The tender's range ends at its construction cost of 2400, and the bid of 1800 lies inside
    // it.
    tender.SetConstructionCost(2400);
    tender.SetBidRange(1200, 2400);
    tender.SetTarget(0, TradedCell(0));
    Render(tender, "market_bid_tender_masked.png", [](CDialog& d) {
        Choose(d, kBidParticipate, kBidAbstain, kBidParticipate);
        d.SetDlgItemText(kBidAmount, "1800");
    });
}

TEST_F(MarketDialogsGalleryTest, Investment) {
    CEnterprise& own = *doc.GetEnterprise(doc.GetOwnCompanyIndex());
    own.SetFunds(3200);
    own.RecordMonthlyFigure(3, 0, 30, 0, -1);
    CInvestimentDlg first(&doc, 0, nullptr);
    Render(first, "market_investment_city.png",
           [](CDialog& d) { d.SetDlgItemText(kInvestAmount, "500"); });
    CInvestimentDlg donation(&doc, 0, nullptr);
    Render(donation, "market_investment_donation.png",
           [](CDialog& d) { Choose(d, kInvestKind0, kInvestKind0 + 3, kInvestKind0 + 3); });
}

TEST_F(MarketDialogsGalleryTest, League) {
    CLeagueDlg standings(nullptr);
    standings.SetLeague(0);
    Render(standings, "market_league_standings.png");

    CLeagueDlg champion(nullptr);
    champion.SetMode(ILeagueListOwner::kModeProposal);
    champion.SetLeague(1);
    // The champion is the first team of league 1 in the dialog's own order.
    champion.SetTeam(CLeagueDlg::TeamOrder(doc.GetMap().GetLeague(1)).front());
    Render(champion, "market_league_champion.png");

    CLeague& league = doc.GetMap().GetLeague(0);
    int team = 0;
    // The last team with no owner is put up for sale; if every team is owned, team 0 is used.
    for (int t = 0; t < league.GetTeamCount(); ++t)
        if (league.GetTeam(t).GetOwnerIndex() < 0) team = t;
    league.GetTeam(team).SetForSale(1);
    CLeagueDlg purchase(nullptr);
    purchase.SetMode(ILeagueListOwner::kModePurchase);
    // The budget is 500 above the price, so the team is affordable.
    purchase.SetBudget(league.GetTeamPrice(team) + 500);
    Render(purchase, "market_league_purchase.png", [&](CDialog& d) {
        const auto& order = purchase.GetTeamOrder();
        const int row =
            static_cast<int>(std::find(order.begin(), order.end(), team) - order.begin());
        // SetCurSel sends no notice, so LBN_SELCHANGE is sent by hand; the row is the team's place
        // in the dialog's order, not its index in the league.
        static_cast<CListBox*>(d.GetDlgItem(kTeamList))->SetCurSel(row);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(kTeamList, LBN_SELCHANGE), 0);
    });
}

TEST_F(MarketDialogsGalleryTest, ProTeams) {
    const int own = doc.GetOwnCompanyIndex();
    CMapDoc& map = doc.GetMap();
    for (int l = 0; l < 2; ++l) {
        // Team 0 of leagues 0 and 1 is made the own company's on both sides: the team's owner and
        // the enterprise's record.
        map.GetLeague(l).GetTeam(0).SetOwner(own);
        doc.GetEnterprise(own)->SetLeagueTeam(l, 0);
    }
    struct SShot {
        int mode, funds;
        const char* name;
    } shots[] = {{CProTeamDlg::kModeSell, 0, "market_proteam_sell.png"},
                 {CProTeamDlg::kModeAid, 0, "market_proteam_aid_no_funds.png"},
                 {CProTeamDlg::kModeAid, 90000, "market_proteam_aid.png"}};
    // Sell once, then aid with no funds and with 90000, so both aid states are shot.
    for (const SShot& shot : shots) {
        doc.GetEnterprise(own)->SetFunds(shot.funds);
        CProTeamDlg teams(nullptr);
        teams.SetMode(shot.mode);
        for (int l = 0; l < 2; ++l) teams.AddTeam(l, 0);
        Render(teams, shot.name);
    }
}

TEST_F(MarketDialogsGalleryTest, Proceeds) {
    // The longest company names of our map data.
    doc.GetEnterprise(0)->SetName("Fenwright Development");
    doc.GetEnterprise(3)->SetName("Larchmont Partners");
    CExpressSalesDlg sales(nullptr);
    const int n = doc.CompanyCount();
    for (int c = 0; c < n; ++c) {
        // Company 0 gets 60000 * 100 = 6000000, companies 1 and 2 both 41000 and share a rank,
        // company 3 gets 45000 and company 4 40000.
        const int amount = c == 1 || c == 2 ? 41000 : 60000 - 5000 * c;
        sales.AddSalesRecord(c, amount * (c == 0 ? 100 : 1), 8000 - 700 * c, 12000 + 300 * c, 2500 + 200 * c);
    }
    // Ranks are given only after every record is in, so ties are seen.
    sales.AssignRanks();
    Render(sales, "market_proceeds.png");
}

TEST_F(MarketDialogsGalleryTest, Portfolio) {
    // The companies with the most lots and the most buildings.
    int lots = 0, buildings = 0;
    for (int c = 1; c < doc.CompanyCount(); ++c) {
        // Counts are capped at 40, and a company wins only with strictly more, so on a tie the
        // lower index stays.
        if (Portfolio(c, 40, false).size() > Portfolio(lots, 40, false).size()) lots = c;
        if (Portfolio(c, 40, true).size() > Portfolio(buildings, 40, true).size()) buildings = c;
    }
    // The selection picture needs at least one building, so the test stops here without one.
    ASSERT_FALSE(Portfolio(buildings, 1, true).empty()) << "no company owns a building";
    CPropertyListDlg byPrice(nullptr);
    byPrice.GetPortfolio() = Portfolio(lots, 12, false);
    byPrice.SetSortKey(2);
    Render(byPrice, "market_portfolio_price.png");
    CPropertyListDlg select(nullptr);
    select.SetSelectMode(1);
    select.GetPortfolio() = Portfolio(buildings, 8, true);
    Render(select, "market_portfolio_select.png");
}

}  // namespace

}  // namespace market_dialogs_gallery_test
