/*
 * Tests what applying a received order record does to the game. After replays some steps on a
 * fresh CVDoc loaded from the start bytes, with the random generator seeded at 11, and returns the
 * saved bytes, so separate runs can be compared byte for byte. SentRecord produces the record a
 * network client would send for an order row. The tests check that every received order type has
 * the same effect as the order given locally, how lot sales are read in both field orders and from
 * saved games, that types outside the catalogue are ignored, and that invalid records are refused
 * without any change.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "OrderFixture.h"
#include "OrderRows.h"
#include "model/BD.h"
#include "model/MapData.h"
#include "model/MercavoError.h"
#include "model/NetOrderRecord.h"
#include "model/NetRecordBuilder.h"
#include "platform/core/RuntimeRandom.h"
#include "platform/core/TextFormat.h"

namespace {

class OrderReceiveTest : public OrderTest {
protected:
    void SetUp() override {
        OrderTest::SetUp();
        // Start bytes shared by every replay and by the unchanged-game checks.
        start = doc.SaveBytes();
    }
    // The game after the steps, from the start, with the same draws.
    std::vector<uint8_t> After(const std::function<void(CVDoc&)>& steps) {
        // A separate document scoped as the doc service during the steps, so the fixture's own doc
        // stays untouched.
        CVDoc target;
        auto scoped = ScopedDoc(&target);
        EXPECT_EQ(target.LoadBytes(start), -1);
        // Seeding before the steps makes every replay draw the same random numbers, so differences
        // in bytes come only from the orders.
        CRuntimeRandom::Seed(11);
        steps(target);
        return target.SaveBytes();
    }
    // The record as a client of a network game sends it.
    CCmdSet SentRecord(const SOrderRow& row) {
        // A client seat of a network game, on which issuing with send set to 1 records exactly the
        // record that goes out.
        CFakeDocService seat;
        seat.networkGame = true;
        CNetworkSeatDoc client(seat);
        auto scoped = ScopedDoc(&client);
        EXPECT_EQ(client.LoadBytes(start), -1);
        if (row.prepare) row.prepare(client, game);
        row.issue(client, game, 1);
        EXPECT_EQ(seat.orders.size(), 1u);
        // An empty record is returned when nothing was sent, so the caller's comparisons fail
        // instead of reading out of range.
        return seat.orders.empty() ? CCmdSet() : seat.orders[0];
    }

    std::vector<uint8_t> start;
};

TEST_F(OrderReceiveTest, EveryReceivedTypeHasTheEffectOfTheOrderGivenHere) {
    for (const SOrderRow& row : AllOrderRows()) {
        SCOPED_TRACE(row.name);
        // The game with the setup alone, used to prove that the order changes something.
        std::vector<uint8_t> untouched = After([&](CVDoc& d) {
            if (row.prepare) row.prepare(d, game);
        });
        CCmdSet record = SentRecord(row);
        std::vector<uint8_t> given = After([&](CVDoc& d) {
            if (row.prepare) row.prepare(d, game);
            // Send 0 applies the order locally without recording it.
            row.issue(d, game, 0);
        });
        std::vector<uint8_t> received = After([&](CVDoc& d) {
            if (row.prepare) row.prepare(d, game);
            // The client's record is applied as coming from the row's company.
            EXPECT_TRUE(d.GetOrders().OnCmdSetRecord(row.company, record));
        });
        // The order must have an effect, and receiving it must match giving it, byte for byte.
        EXPECT_TRUE(given != untouched);
        EXPECT_TRUE(given == received);
    }
}

// A lot put up for sale goes out with its buyer first, -2 at auction, and
// its price after it, as the record of a client reads on the wire. What a
// peer writes in that form, what a program of the earlier version wrote
// (the price first, -1 at auction) and a sale kept in a saved game leave
// the same sale pending (buyer -1 at auction), which month end carries out.
TEST_F(OrderReceiveTest, ALotSaleTravelsBuyerFirstAndEarlierFormsStillApply) {
    // Company 0's meadow at (0, 4) of Harbor, which may be traded.
    const CCellPoint lot(0, 4);
    constexpr int kPrice = 500;
    CMapData& harbor = doc.GetMap().GetArea(0);
    // Makes the cell at (0,4) of Harbor a meadow with cell owner value 1.
    harbor.SetLandType(lot.x, lot.y, fixtureMeadow);
    harbor.SetCellOwner(lot.x, lot.y, 1);
    CBD& meadow = *doc.GetMap().GetLandTypeEntry(fixtureMeadow);
    // Sets the meadow's first flag and keeps its other two flags.
    meadow.SetFlags(1, meadow.GetSecondFlag(), meadow.GetThirdFlag());
    // Snapshot reloaded before each case below, so every sale starts from the owned lot.
    const std::vector<uint8_t> owned = doc.SaveBytes();
    const std::string closed = doc.GetAreaName(0) + " realestate auction closed.";
    // The pending sale, and at month end an auction or the lot offered to
    // its buyer.
    auto expectSale = [&](int buyer, int price) {
        // The pending bid holds the price, area 0, the cell and the buyer.
        EXPECT_EQ(Company(0).GetAuctionBid(),
                  (CEnterprise::SLotSale{price, 0, lot.x, lot.y, buyer}));
        frame.infoLines.clear();
        // Settling company 0's sale logs the auction-closed line exactly once when the buyer is
        // -1, and never for a direct sale; either way the bid is cleared.
        doc.SettleSaleOrder(0);
        const auto& log = frame.infoLines;
        EXPECT_EQ(std::count(log.begin(), log.end(), closed), buyer == -1 ? 1 : 0);
        EXPECT_EQ(Company(0).GetAuctionBid(), CEnterprise::SLotSale());
    };
    // The record read from the wire as the host takes it.
    auto receive = [&](const std::string& text) {
        NetRecordBytes bytes{};
        // Frames the text into raw record bytes, failing if it cannot be framed.
        ASSERT_TRUE(CNetRecordBuilder::Frame(text, bytes));
        int company = -1;
        CCmdSet record;
        std::string failed;
        ASSERT_TRUE(CNetOrderRecord::Read(bytes, false, company, record, failed)) << failed;
        // Applies the record read from the wire as company 0's.
        EXPECT_TRUE(Orders().OnCmdSetRecord(0, record));
    };

    struct SGiven {
        const char* name;
        int buyer;
        // The client's record behind its header.
        const char* sent;
    };
    for (const SGiven& c :
         {SGiven{"an auction", -1, "00030000000001000000100000004002-0020500"},
          SGiven{"a direct sale", 1, "0003000000000100000010000000400200010500"}}) {
        SCOPED_TRACE(std::string("given at a client: ") + c.name);
        ASSERT_EQ(doc.LoadBytes(owned), -1);
        // The order row issues the bid with the case's buyer and price.
        auto give = [&](CVDoc& d, const SOrderGame&, int send) {
            d.GetEnterprise(0)->PlaceAuctionBid(kPrice, 0, lot.x, lot.y, c.buyer, send);
        };
        SOrderRow row{c.name, 3, 0, give};
        std::string text, error;
        // The payload after kNetPayloadStart is compared with the expected field text.
        ASSERT_TRUE(CNetOrderRecord::Build(SentRecord(row), -1, text, error)) << error;
        EXPECT_EQ(text.substr(kNetPayloadStart), c.sent);
        receive(text);
        expectSale(c.buyer, kPrice);
    }

    struct SReceived {
        const char* name;
        // The two values a peer wrote; the buyer and price they stand for.
        int first, second;
        int buyer, price;
    };
    const SReceived received[] = {
        {"an auction in today's form", -2, kPrice, -1, kPrice},
        {"a direct sale in today's form", 1, kPrice, 1, kPrice},
        {"an earlier version's auction", kPrice, -1, -1, kPrice},
        {"an earlier version's direct sale", kPrice, 1, 1, kPrice},
        {"the price first, then the auction's mark", kPrice, -2, -1, kPrice},
        {"a pair both forms could have written", 2, 1, 2, 1},
    };
    for (const SReceived& c : received) {
        SCOPED_TRACE(c.name);
        // Each case reloads the owned lot, so no earlier bid remains.
        ASSERT_EQ(doc.LoadBytes(owned), -1);
        // The record of 400 00/100 a client writes, field by field.
        const char* format =
            "40000100"
            "00030000"
            "000"
            "001%04d"
            "001%04d%04d"
            "002%04d%04d";
        // The placeholders take, in order, area 0, the lot's x and y, and the two values the peer
        // wrote; the last case shows that when both readings fit, 2 then 1 is read buyer first, as
        // buyer 2 at price 1.
        receive(kNetRecordHeader + FormatText(format, 0, lot.x, lot.y, c.first, c.second));
        expectSale(c.buyer, c.price);
    }

    for (int buyer : {-1, 1}) {
        SCOPED_TRACE("kept in a saved game for buyer " + std::to_string(buyer));
        ASSERT_EQ(doc.LoadBytes(owned), -1);
        // A pending sale survives a save and load round trip and settles the same way.
        Company(0).SetAuctionBid(kPrice, 0, lot.x, lot.y, buyer);
        ASSERT_EQ(doc.LoadBytes(doc.SaveBytes()), -1);
        expectSale(buyer, kPrice);
    }
}

// Types 0, 24, negative and very large are accepted but change nothing, so the saved game still
// equals the start.
TEST_F(OrderReceiveTest, TypesOutsideTheCatalogueAreIgnored) {
    for (int type : {0, 24, -5, 9999}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(Orders().OnCmdSetRecord(0, OrderRecord(type, {game.Director(0)}, {}, {}, {})));
    }
    EXPECT_TRUE(doc.SaveBytes() == start);
}

// Every malformed record is refused, leaves the game equal to the start and makes no frame calls.
TEST_F(OrderReceiveTest, AnInvalidRecordChangesNothingAndIsRefused) {
    struct SCase {
        const char* name;
        int company;
        CCmdSet record;
    };
    // A director of company 0 and one of company 1, which company 0 may not use.
    const int d = game.Director(0), foreign = game.Director(1);
    // Cell (6,0) lies outside the grid.
    const CCellPoint bare(2, 2), outside(6, 0);
    // Structure type of code 60, which the footprint case places at (0,0).
    const int office = FindStructureOfCode(doc.GetMap(), 60);
    const std::vector<SCase> cases = {
        // list lengths
        {"designated purchase without its director", 0, OrderRecord(1, {}, {0}, {bare}, {-1})},
        {"headhunting without its target", 0, OrderRecord(14, {d}, {}, {}, {})},
        {"team purchase without its price", 1, OrderRecord(6, {}, {1}, {CCellPoint(5, 4)}, {2, 1})},
        {"stock sale without its quantity", 1, OrderRecord(5, {}, {}, {}, {0})},
        {"loan with an extra list", 0, OrderRecord(19, {d}, {0}, {}, {})},
        // persons
        {"director outside the table", 0, OrderRecord(12, {9999}, {}, {}, {})},
        {"negative director", 0, OrderRecord(13, {-1}, {}, {}, {})},
        {"director of another company", 0, OrderRecord(19, {foreign}, {}, {}, {})},
        {"hunted person outside the table", 0, OrderRecord(14, {d, 9999}, {}, {}, {})},
        // areas and cells
        {"area outside the map", 0, OrderRecord(10, {d}, {2}, {bare}, {})},
        {"advertising area below -1", 0, OrderRecord(17, {d}, {-2}, {}, {100})},
        {"investment area outside", 0, OrderRecord(21, {d}, {5}, {}, {0, 100})},
        {"cell outside the grid", 0, OrderRecord(10, {d}, {0}, {outside}, {})},
        {"footprint outside the grid", 0, OrderRecord(8, {d}, {0}, {CCellPoint(0, 0)}, {office})},
        {"structure type outside the table", 0, OrderRecord(8, {d}, {0}, {bare}, {999})},
        {"investment kind outside", 0, OrderRecord(21, {d}, {0}, {}, {4, 100})},
        // leagues and teams
        {"team sale in league 3", 0, OrderRecord(7, {}, {}, {}, {3})},
        {"support in league -1", 0, OrderRecord(22, {d}, {}, {}, {-1, 0})},
        {"home field in league 3", 0, OrderRecord(23, {}, {1}, {CCellPoint(5, 4)}, {3})},
        {"team outside the league", 1, OrderRecord(6, {}, {1}, {CCellPoint(5, 4)}, {2, 2, 10})},
        {"team owned by another company", 1,
         OrderRecord(6, {}, {1}, {CCellPoint(5, 4)}, {0, 0, 10})},
        {"second team in a league", 0, OrderRecord(6, {}, {1}, {CCellPoint(5, 4)}, {0, 1, 10})},
        // companies
        {"stock of a company outside", 0, OrderRecord(4, {d}, {}, {}, {3})},
        {"stock sale of company -1", 1, OrderRecord(5, {}, {}, {}, {-1, 1})},
        {"contractor outside", 0, OrderRecord(9, {}, {0}, {bare}, {3, 0, 100})},
        {"buyer outside", 0, OrderRecord(3, {}, {0}, {CCellPoint(4, 0)}, {100, 3})},
        {"buyer outside either way", 0, OrderRecord(3, {}, {0}, {CCellPoint(4, 0)}, {5, 100})},
        {"lot sale without a buyer", 0, OrderRecord(3, {}, {0}, {CCellPoint(4, 0)}, {-1, 100})},
        {"lot sale at a price below 0", 0, OrderRecord(3, {}, {0}, {CCellPoint(4, 0)}, {-2, -1})},
        {"sending company outside", 3, OrderRecord(12, {d}, {}, {}, {})},
        // lay-off positions and amounts
        {"lay-off beyond the staff", 0, OrderRecord(16, {}, {}, {}, {3, 0})},
        {"lay-off position -1", 0, OrderRecord(16, {}, {}, {}, {-1, 0})},
        {"salary beyond the staff", 0, OrderRecord(11, {}, {}, {}, {3, 10, 0})},
        {"negative lay-off", 0, OrderRecord(16, {}, {}, {}, {0, -50})},
        {"more shares than held", 1, OrderRecord(5, {}, {}, {}, {0, 11})},
        {"repayment beyond the debt", 0, OrderRecord(20, {}, {}, {}, {SOrderGame::kDebt + 1})},
        {"negative budget", 0, OrderRecord(17, {d}, {-1}, {}, {-100})},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Only this case's frame calls are checked.
        frame.calls.clear();
        EXPECT_FALSE(Orders().OnCmdSetRecord(c.company, c.record));
        // The game is not reloaded between cases, so each refusal must leave it unchanged for the
        // next case to start from the same state.
        EXPECT_TRUE(doc.SaveBytes() == start);
        EXPECT_TRUE(frame.calls.empty());
    }
}

}  // namespace
