// The game program's dialog service for the market and the leagues: the
// rules' auction asks the player through the bid dialog, the sale command
// sells to the buyer chosen in the sale dialog, the team purchase starts
// the stadium pick of the chosen team, and a cancel issues nothing.

#include <gtest/gtest.h>

#include "dialogs/GameDialogService.h"
#include "dialogs/LeagueDlg.h"
#include "dialogs/MarketDialogFixture.h"
#include "fakes/FakeOrderReports.h"
#include "fakes/MapFileFixture.h"
#include "game/BidList.h"
#include "game/OrderCommands.h"
#include "game/VDoc.h"
#include "model/BD.h"
#include "model/Enterprise.h"
#include "model/League.h"
#include "model/MapData.h"
#include "model/MapDoc.h"
#include "views/EnterpriseListBox.h"

namespace market_service_test {

namespace {

using namespace market_ids;

// Beyond the market bench, each test points the host at the document, resets the frame's shown
// area to 0, and installs the game's dialog service and a fake report service for the fixture's
// lifetime.
class MarketServiceTest : public MarketDialogTest {
protected:
    void SetUp() override {
        MarketDialogTest::SetUp();
        host.doc = &doc;
        frame.shownArea = 0;
    }
    // Company 0's bare meadow at the cell of area 0, which can be traded.
    CCellPoint OwnLot(CCellPoint cell) {
        // The owner value 1 is what this fixture uses for company 0. This matches `Director`'s
        // employer numbers elsewhere, which are the company number plus one.
        CMapData& area = doc.GetMap().GetArea(0);
        area.SetLandType(cell.x, cell.y, fixtureMeadow);
        area.SetCellOwner(cell.x, cell.y, 1);
        CBD& meadow = *doc.GetMap().GetLandTypeEntry(fixtureMeadow);
        // Only the first flag of the meadow's land-type entry is set; the second and third are
        // read back and passed in unchanged.
        meadow.SetFlags(1, meadow.GetSecondFlag(), meadow.GetThirdFlag());
        return cell;
    }
    // Searches the fake frame's call log for an exact match of the whole string.
    bool Called(const std::string& call) {
        return std::find(frame.calls.begin(), frame.calls.end(), call) != frame.calls.end();
    }

    // Members are built in declaration order, so `service` exists before `scopedDialogs` registers
    // its address. They are destroyed in reverse, so the registration is removed before `service`
    // goes away.
    CGameDialogService service;
    CScopedService<IDialogService> scopedDialogs = ScopedDialogs(&service);
    // It confirms the orders of the player's commands.
    CFakeOrderReportService report;
    CScopedService<IReportService> scopedReport = ScopedReport(&report);
};

// Each pass types 450, which lies inside the 100 to 900 range. Only the OK pass must leave a bid
// that `DrawWinner` can award to company 0 at that price.
TEST_F(MarketServiceTest, AnAuctionRecordsTheBidThePlayerTyped) {
    SBidPriceDialog ask;
    ask.company = 0;
    ask.area = 0;
    ask.cell = CCellPoint(1, 1);
    ask.lowest = 100;
    ask.highest = 900;
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "bid");
        OnOpen([&](CDialog& d) {
            d.ShowWindow(SW_SHOW);
            ClickItem(d, kBidParticipate);
            d.SetDlgItemText(kBidAmount, "450");
            ClickItem(d, cancel ? IDCANCEL : IDOK);
        });
        CBidList bids;
        // `AskPlayer` opens the bid dialog through the installed service, and the `OnOpen` script
        // above answers it.
        bids.AskPlayer(ask);
        int winner = -1, price = -1;
        // A cancelled dialog must record no bid, so `DrawWinner` returns false.
        EXPECT_EQ(bids.DrawWinner(0, true, winner, price), !cancel);
        if (!cancel) {
            EXPECT_EQ(winner, 0);
            EXPECT_EQ(price, 450);
        }
    }
}

// The buyer, company 2, is given 5000, which covers the 777 asked. The cancelled pass runs first,
// and `ClearAuctionBid` resets the seller each pass, so the sold pass cannot see leftovers.
TEST_F(MarketServiceTest, TheSaleCommandSellsToTheChosenBuyerAtTheTypedPrice) {
    const CCellPoint lot = OwnLot(CCellPoint(2, 3));
    doc.GetEnterprise(2)->SetFunds(5000);
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "sold");
        doc.GetEnterprise(0)->ClearAuctionBid();
        OnOpen([&](CDialog& d) {
            d.ShowWindow(SW_SHOW);
            ClickItem(d, kSaleDirect);
            CEnterpriseListBox& buyers =
                *static_cast<CEnterpriseListBox*>(d.GetDlgItem(kSaleBuyerList));
            // List rows are not company numbers, so the loop selects rows until it finds company
            // 2. If company 2 is absent, the last row stays selected.
            for (int row = 0; row < buyers.GetRowCount(); ++row) {
                buyers.SetCurSel(row);
                if (buyers.GetSelectedCompany() == 2) break;
            }
            // `SetCurSel` by itself sends no `LBN_SELCHANGE`, so the notification is sent by hand
            // for the dialog to take the new buyer.
            Command(d, kSaleBuyerList, LBN_SELCHANGE);
            d.SetDlgItemText(kSalePrice, "777");
            ClickItem(d, cancel ? IDCANCEL : IDOK);
        });
        doc.GetCommands().OnMapSellRealEstate(lot);
        // A cancelled sale must leave `minimalBid` at -1. An accepted one records the price, the
        // buyer and the lot's cell.
        const CEnterprise::SLotSale& sale = doc.GetEnterprise(0)->GetAuctionBid();
        if (cancel) {
            EXPECT_EQ(sale.minimalBid, -1);
        } else {
            EXPECT_EQ(sale.minimalBid, 777);
            EXPECT_EQ(sale.buyer, 2);
            EXPECT_EQ(CCellPoint(sale.x, sale.y), lot);
        }
    }
}

// Team 1 of league 1 is put up for sale with no owner (-1), and company 0 gets exactly 10 more
// than its price.
TEST_F(MarketServiceTest, ATeamPurchaseStartsThePickOfTheChosenTeam) {
    CLeague& league = doc.GetMap().GetLeague(1);
    CProTeam& team = league.GetTeam(1);
    team.SetForSale(1);
    team.SetOwner(-1);
    doc.GetEnterprise(0)->SetFunds(league.GetTeamPrice(1) + 10);
    // The fixture's arena in Harbor is free to play in.
    frame.SetShownLeague(1);
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "bought");
        frame.calls.clear();
        OnOpen([&](CDialog& d) {
            d.ShowWindow(SW_SHOW);
            // Rows follow the dialog's team order, not team numbers, so the row picked is the
            // position of team 1 in that order.
            const auto& order = static_cast<CLeagueDlg&>(d).GetTeamOrder();
            Pick(d, kTeamList,
                 static_cast<int>(std::find(order.begin(), order.end(), 1) - order.begin()));
            ClickItem(d, cancel ? IDCANCEL : IDOK);
        });
        doc.GetCommands().DoPurchaseProTeam();
        // Both pick parameters are recorded only when the purchase is confirmed; a cancel issues
        // neither.
        EXPECT_EQ(Called("SetPickParam(0,1)"), !cancel);
        EXPECT_EQ(Called("SetPickParam(1,1)"), !cancel);
    }
}

}  // namespace

}  // namespace market_service_test
