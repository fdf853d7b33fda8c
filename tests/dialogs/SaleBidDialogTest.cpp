// The sale of a lot and the bid of an auction or a tender: the sale
// dialog's two sizes, its OK test and refusals; the bid dialog's texts,
// controls, bounds, masked bid and its answer on every way out.

#include <gtest/gtest.h>

#include <cstdlib>

#include "dialogs/InpugBidPriceDlg.h"
#include "dialogs/MarketDialogFixture.h"
#include "dialogs/SaleMethodDlg.h"
#include "game/VDoc.h"
#include "model/BD.h"
#include "model/Enterprise.h"
#include "model/MapDoc.h"

namespace sale_bid_dialog_test {

namespace {

using namespace market_ids;
using namespace dialog_script;

// Fixture for both dialogs' tests, on MarketDialogTest's game and host. Its helpers give a sale
// dialog one buyer and drive the price field and the direct-sale radio.
class SaleBidDialogTest : public MarketDialogTest {
protected:
    // Company 2 as the one buyer, with the funds.
    void OneBuyer(CSaleMethodDlg& sale, int funds) {
        // The funds are what a direct sale's OK test weighs the price against. With 500, a price
        // of 600 disables OK while 500 enables it, so a price equal to the funds is accepted.
        doc.GetEnterprise(2)->SetFunds(funds);
        sale.AddBuyer(2);
    }
    void SetPrice(CDialog& d, const char* price) { d.SetDlgItemText(kSalePrice, price); }
    // ClickItem, unlike CheckRadioButton, also delivers the radio's command, which is what grows
    // the dialog and relabels the price.
    void Direct(CDialog& d) { ClickItem(d, kSaleDirect); }
};

// ---------------------------------------------------------------- sale

TEST_F(SaleBidDialogTest, SaleOpensCollapsedAndGrowsInPlaceForADirectSale) {
    // The host's shared position is where the sale opens, and the test checks it still reads (40,
    // 30) after the dialog closes.
    host.dialogPos = CPoint(40, 30);
    CSaleMethodDlg sale(nullptr, &doc);
    sale.SetStandardPrice(120);
    OneBuyer(sale, 500);
    Run(sale, [&](CDialog& d) {
        // Measured before the direct sale is chosen, so the later rects can be compared with the
        // collapsed size and corner.
        const CRect collapsed = WindowRect(d);
        CRect client;
        d.GetClientRect(&client);
        d.ClientToScreen(&client);
        // The hidden marker's top is the collapsed dialog's bottom edge: everything below it, the
        // buyer list included, lies outside the client area.
        const CRect marker = WindowRect(*d.GetDlgItem(kSaleMarker));
        EXPECT_EQ(client.bottom, marker.top) << "the collapsed dialog ends at the marker";
        EXPECT_FALSE(Shown(d, kSaleMarker));
        EXPECT_EQ(d.GetDlgItemText(kSaleStandardPrice), "Standard price:120");
        EXPECT_EQ(d.GetDlgItemText(kSalePriceLabel), "Lowest Possible Bid");
        // The price field takes at most 8 characters, the same limit as the bid amount.
        EXPECT_EQ(static_cast<CEdit*>(d.GetDlgItem(kSalePrice))->GetLimitText(), 8);

        Direct(d);
        const CRect full = WindowRect(d);
        // The dialog grows in place: the top-left corner stays put and only the height gains
        // GetCollapseHeight().
        EXPECT_EQ(full.TopLeft(), collapsed.TopLeft());
        EXPECT_EQ(full.Height(), collapsed.Height() + sale.GetCollapseHeight());
        d.GetClientRect(&client);
        d.ClientToScreen(&client);
        EXPECT_GT(client.bottom, WindowRect(*d.GetDlgItem(kSaleBuyerList)).bottom)
            << "the buyer list shows";
        EXPECT_EQ(d.GetDlgItemText(kSalePriceLabel), "Selling Price");

        // Going back to an auction restores exactly the collapsed rect and the auction's label.
        ClickItem(d, kSaleAuction);
        EXPECT_EQ(WindowRect(d), collapsed);
        EXPECT_EQ(d.GetDlgItemText(kSalePriceLabel), "Lowest Possible Bid");
    });
    EXPECT_EQ(host.dialogPos, CPoint(40, 30)) << "it closes where it opened";
}

TEST_F(SaleBidDialogTest, ANegativeSharedPositionPutsTheSaleInTheCorner) {
    // Only x is negative, yet the dialog opens at (0, 0), so both coordinates go to the corner.
    host.dialogPos = CPoint(-5, 77);
    CSaleMethodDlg sale(nullptr, &doc);
    Run(sale, [&](CDialog& d) { EXPECT_EQ(WindowRect(d).TopLeft(), CPoint(0, 0)); });
}

TEST_F(SaleBidDialogTest, DirectSaleNeedsABuyer) {
    CSaleMethodDlg sale(nullptr, &doc);
    // With no AddBuyer call the direct-sale radio is disabled; one buyer, even with only 10 in
    // funds, enables it.
    Run(sale, [&](CDialog& d) { EXPECT_FALSE(Enabled(d, kSaleDirect)); });
    CSaleMethodDlg withBuyer(nullptr, &doc);
    OneBuyer(withBuyer, 10);
    Run(withBuyer, [&](CDialog& d) { EXPECT_TRUE(Enabled(d, kSaleDirect)); });
}

TEST_F(SaleBidDialogTest, DirectSaleNeedsABuyerWhoCanPay) {
    CSaleMethodDlg sale(nullptr, &doc);
    OneBuyer(sale, 500);
    const int result = Run(sale, [&](CDialog& d) {
        Direct(d);
        SetPrice(d, "600");
        EXPECT_FALSE(Enabled(d, IDOK));
        SetPrice(d, "500");
        EXPECT_TRUE(Enabled(d, IDOK));
        // A double click on the buyer ends it at once.
        CListBox& list = *static_cast<CListBox*>(d.GetDlgItem(kSaleBuyerList));
        CRect item;
        list.GetItemRect(0, &item);
        // The single click selects the buyer before the double click. That is why the result names
        // company 2 as buyer.
        ClickAt(list, item.CenterPoint().x, item.CenterPoint().y);
        list.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON,
                         MAKELPARAM(item.CenterPoint().x, item.CenterPoint().y));
        PumpTranslated();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(sale.GetMethod(), CSaleMethodDlg::kMethodDirect);
    // The price is the last text set, 500, which equals the buyer's funds.
    EXPECT_EQ(sale.GetPrice(), 500);
    EXPECT_EQ(sale.GetBuyer(), 2);
}

TEST_F(SaleBidDialogTest, OkRefusesAPriceThatIsNotAboveZero) {
    // Zero, negative, empty and non-numeric texts and the smallest int are each refused.
    for (const char* price : {"0", "-3", "", "abc", "-2147483648"}) {
        SCOPED_TRACE(price);
        // Taken before the dialog is built, so the comparison below covers everything the dialog
        // could do to the game.
        const std::vector<uint8_t> before = doc.SaveBytes();
        CSaleMethodDlg sale(nullptr, &doc);
        // Each refusal beeps exactly once, counted from this value.
        const int beeps = Beeps();
        const int result = Run(sale, [&](CDialog& d) {
            SetPrice(d, price);
            Command(d, IDOK);
            ExpectRefused(d, kSalePrice);
        });
        // A refused OK does not end the dialog with IDOK; the run ends as IDCANCEL.
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(Beeps(), beeps + 1);
        EXPECT_EQ(doc.SaveBytes(), before) << "the dialog changes nothing of the game";
    }
}

TEST_F(SaleBidDialogTest, ATimeOutThatOkRefusesEndsAsACancel) {
    struct SCase {
        const char* what;
        bool direct;
        const char* price;
        int expected;
    } cases[] = {
        {"auction at an empty price", false, "", IDCANCEL},
        {"direct sale to a buyer who cannot pay", true, "900", IDCANCEL},
        {"auction at 50", false, "50", IDOK},
        {"direct sale the buyer can pay", true, "400", IDOK},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CSaleMethodDlg sale(nullptr, &doc);
        // With the auto close set, the dialog ends by itself. Its OK test decides the result: an
        // accepted price gives IDOK and a refused one IDCANCEL, with no beep checked here.
        sale.SetAutoClose(1);
        OneBuyer(sale, 500);
        // Set without pumping: the time-out is due at once.
        OnOpen([&](CDialog& d) {
            if (c.direct) {
                // CheckRadioButton only sets the check, so the command is sent explicitly for the
                // dialog to switch to a direct sale.
                d.CheckRadioButton(kSaleAuction, kSaleDirect, kSaleDirect);
                Command(d, kSaleDirect);
            }
            SetPrice(d, c.price);
        });
        // DoModal is called directly because the time-out ends the dialog, not a script.
        EXPECT_EQ(sale.DoModal(), c.expected);
    }
}

// ---------------------------------------------------------------- bid

class BidDialogTest : public SaleBidDialogTest {
protected:
    // A lot of area 0 that can be traded.
    CCellPoint TradedCell() {
        // The scan runs over area 0 row by row and takes the first cell whose lot price is above
        // zero. If none has one, it falls back to (0, 0).
        CMapDoc& map = doc.GetMap();
        for (int y = 0; y < map.GetArea(0).GetHeight(); ++y)
            for (int x = 0; x < map.GetArea(0).GetWidth(); ++x)
                if (map.GetLotPrice(0, x, y, 0) > 0) return CCellPoint(x, y);
        return CCellPoint(0, 0);
    }
    // Company 0 bids on the traded cell of area 0. Without SetStructure the dialog is an auction;
    // the default range is 100 to 900.
    void Auction(CInpugBidPriceDlg& bid, int lowest = 100, int highest = 900) {
        bid.SetDocument(&doc);
        bid.SetBidder(0);
        bid.SetBidRange(lowest, highest);
        bid.SetTarget(0, TradedCell());
    }
    void Participate(CDialog& d, const char* amount) {
        // Participation is chosen first so the amount field is enabled when the text goes in.
        ClickItem(d, kBidParticipate);
        d.SetDlgItemText(kBidAmount, amount);
    }
};

TEST_F(BidDialogTest, AuctionAndTenderTexts) {
    CInpugBidPriceDlg auction(nullptr);
    Auction(auction, 100, 900);
    // The same lookup the auction's range line is expected to show as its standard price.
    const int lotPrice = doc.GetMap().GetLotPrice(0, TradedCell().x, TradedCell().y, 0);
    Run(auction, [&](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(kBidLine1), "Land up for auction.");
        EXPECT_EQ(d.GetDlgItemText(kBidLine2), "Highest bid awards realestate possession.");
        EXPECT_EQ(d.GetDlgItemText(kBidRange),
                  "Standard price:" + std::to_string(lotPrice) + "   Bidding Range:100-900");
        EXPECT_FALSE(Shown(d, kBidPicture));
    });

    // Code 60 must name a structure type; the ASSERT stops the test before the tender is built if
    // none matches.
    const int type = FindStructureOfCode(doc.GetMap(), 60);
    ASSERT_GE(type, 0);
    CInpugBidPriceDlg tender(nullptr);
    Auction(tender, 10, 40);
    // Setting a structure turns the auction into a tender. The texts change to lowest-bid wording,
    // a cost line is added and the picture is shown.
    tender.SetStructure(type);
    tender.SetConstructionCost(35);
    Run(tender, [&](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(kBidLine1), "Designated land planning " +
                                                   doc.GetMap().GetStructureType(type)->GetName() +
                                                   " construction.");
        EXPECT_EQ(d.GetDlgItemText(kBidLine2), "Lowest bid awards developement contract.");
        EXPECT_EQ(d.GetDlgItemText(kBidRange), "Bidding range:10-40");
        EXPECT_EQ(d.GetDlgItemText(kBidCost), "Construction cost:35");
        EXPECT_TRUE(Shown(d, kBidPicture));
    });
}

TEST_F(BidDialogTest, ParticipationEnablesTheBid) {
    CInpugBidPriceDlg bid(nullptr);
    Auction(bid);
    Run(bid, [&](CDialog& d) {
        // The dialog opens abstaining, with the range, label and amount disabled until
        // participation is chosen.
        EXPECT_TRUE(d.IsDlgButtonChecked(kBidAbstain));
        for (int id : {kBidRange, kBidLabel, kBidAmount}) EXPECT_FALSE(Enabled(d, id)) << id;
        EXPECT_EQ(static_cast<CEdit*>(d.GetDlgItem(kBidAmount))->GetLimitText(), 8);
        ClickItem(d, kBidParticipate);
        for (int id : {kBidRange, kBidLabel, kBidAmount}) EXPECT_TRUE(Enabled(d, id)) << id;
        ClickItem(d, kBidAbstain);
        EXPECT_FALSE(Enabled(d, kBidAmount));
    });
}

// Both bounds count as inside: 100 and 900 pass, while 99 and 901 are refused, as are empty,
// non-numeric and negative amounts.
TEST_F(BidDialogTest, BoundsAreInclusive) {
    struct SCase {
        const char* amount;
        bool accepted;
    } cases[] = {{"100", true}, {"900", true}, {"99", false},  {"901", false},
                 {"", false},   {"x", false},  {"-100", false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.amount);
        const std::vector<uint8_t> before = doc.SaveBytes();
        CInpugBidPriceDlg bid(nullptr);
        Auction(bid, 100, 900);
        const int beeps = Beeps();
        const int result = Run(bid, [&](CDialog& d) {
            Participate(d, c.amount);
            Command(d, IDOK);
            if (!c.accepted) {
                ExpectRefused(d, kBidAmount);
            }
        });
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL);
        // Participation is reported only for an accepted bid; a refused one leaves it at 0.
        EXPECT_EQ(bid.IsParticipating(), c.accepted ? 1 : 0);
        if (c.accepted) {
            // The accepted price is the typed amount as a number, e.g. "900" gives 900.
            EXPECT_EQ(bid.GetBidPrice(), std::atoi(c.amount));
        }
        EXPECT_EQ(Beeps(), beeps + (c.accepted ? 0 : 1));
        EXPECT_EQ(doc.SaveBytes(), before) << "the dialog changes nothing of the game";
    }
}

TEST_F(BidDialogTest, TheBidIsMaskedOnlyForPeopleSharingTheScreen) {
    struct SCase {
        const char* what;
        int humans;
        int network;
        bool masked;
    } cases[] = {{"two people, local game", 2, 0, true},
                 {"two people, network game", 2, 1, false},
                 {"one person", 1, 0, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The second argument is 1 throughout; a return of 1 is required before the case goes on.
        ASSERT_EQ(doc.SetPlayerCount(c.humans, 1), 1);
        host.networkGame = c.network;
        CInpugBidPriceDlg bid(nullptr);
        Auction(bid);
        Run(bid, [&](CDialog& d) {
            ClickItem(d, kBidParticipate);
            Type(*d.GetDlgItem(kBidAmount), "345");
            PumpTranslated();
            EXPECT_EQ(d.GetDlgItemText(kBidAmount), "345");
            // The amount reads "345" either way. Only the edit's password style differs: it is set
            // for two people on one screen, and not for a network game or a single person.
            EXPECT_EQ((d.GetDlgItem(kBidAmount)->GetStyle() & ES_PASSWORD) != 0, c.masked);
        });
    }
}

// All four endings give IDCANCEL and no participation, even with participation chosen and 500
// inside the range.
TEST_F(BidDialogTest, EveryWayOutButAnAcceptedBidIsNoParticipation) {
    struct SCase {
        const char* what;
        std::function<void(CDialog&)> end;
    } cases[] = {
        {"Cancel", [](CDialog& d) { ClickItem(d, IDCANCEL); }},
        {"Escape", [](CDialog& d) { Key(d, VK_ESCAPE); }},
        {"close box", [](CDialog& d) { d.SendMessage(WM_CLOSE, 0, 0); }},
        {"forced end", [](CDialog&) { CBaseDialog::EndForced(); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CInpugBidPriceDlg bid(nullptr);
        Auction(bid);
        EXPECT_EQ(Run(bid,
                      [&](CDialog& d) {
                          Participate(d, "500");
                          c.end(d);
                      }),
                  IDCANCEL);
        EXPECT_EQ(bid.IsParticipating(), 0);
    }
}

// On a time-out, abstention still ends as IDOK without participation. An amount of 5, below the
// 100 floor, ends as IDCANCEL; 500 is accepted as a bid.
TEST_F(BidDialogTest, ATimeOutBidsOnlyAnAdmissibleAmount) {
    struct SCase {
        const char* what;
        bool participate;
        const char* amount;
        int result, participating;
    } cases[] = {{"nonparticipation", false, "", IDOK, 0},
                 {"participation out of range", true, "5", IDCANCEL, 0},
                 {"participation in range", true, "500", IDOK, 1}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CInpugBidPriceDlg bid(nullptr);
        Auction(bid);
        bid.SetAutoClose(1);
        // Set without pumping: the time-out is due at once.
        OnOpen([&](CDialog& d) {
            if (c.participate) {
                // As in the sale case, the check alone sends no command, so Command makes the
                // dialog enable the amount field.
                d.CheckRadioButton(kBidParticipate, kBidAbstain, kBidParticipate);
                Command(d, kBidParticipate);
                d.SetDlgItemText(kBidAmount, c.amount);
            }
        });
        EXPECT_EQ(bid.DoModal(), c.result);
        EXPECT_EQ(bid.IsParticipating(), c.participating);
    }
}

TEST_F(BidDialogTest, KeyboardFollowsTheReadingOrder) {
    CInpugBidPriceDlg bid(nullptr);
    Auction(bid);
    std::vector<int> order;
    Run(bid, [&](CDialog& d) {
        ClickItem(d, kBidParticipate);
        // This TabOrder call starts at the participate radio and visits four controls, coming back
        // to it last.
        order = TabOrder(d, kBidParticipate, 4);
    });
    EXPECT_EQ(order, (std::vector<int>{kBidAmount, IDOK, IDCANCEL, kBidParticipate}));

    CInpugBidPriceDlg enter(nullptr);
    Auction(enter);
    // Return on a fresh bid dialog ends it with IDOK while still abstaining, so no bid is made.
    EXPECT_EQ(Run(enter, [&](CDialog& d) { Key(d, VK_RETURN); }), IDOK);
    EXPECT_EQ(enter.IsParticipating(), 0);

    CSaleMethodDlg sale(nullptr, &doc);
    OneBuyer(sale, 100);
    Run(sale, [&](CDialog& d) {
        ClickItem(d, kSaleDirect);
        // After a direct sale is chosen, Tab runs from the radio through price, OK and Cancel to
        // the buyer list.
        order = TabOrder(d, kSaleDirect, 4);
    });
    EXPECT_EQ(order, (std::vector<int>{kSalePrice, IDOK, IDCANCEL, kSaleBuyerList}));
    CSaleMethodDlg saleEnter(nullptr, &doc);
    EXPECT_EQ(Run(saleEnter,
                  [&](CDialog& d) {
                      d.SetDlgItemText(kSalePrice, "40");
                      // With focus in the price field, Return ends the collapsed sale with IDOK
                      // and the price 40, though no buyer was added.
                      d.GotoDlgCtrl(d.GetDlgItem(kSalePrice));
                      Key(d, VK_RETURN);
                  }),
              IDOK);
    EXPECT_EQ(saleEnter.GetPrice(), 40);
    CSaleMethodDlg saleEscape(nullptr, &doc);
    // Escape on a fresh sale dialog ends it as IDCANCEL.
    EXPECT_EQ(Run(saleEscape, [&](CDialog& d) { Key(d, VK_ESCAPE); }), IDCANCEL);
}

}  // namespace

}  // namespace sale_bid_dialog_test
