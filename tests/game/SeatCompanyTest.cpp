// The company played at this seat, as the document reads it for every
// reader (the commands, the frame, the network records): a local game's is
// the company whose turn it is, a network player's the company of his own
// player entry at any turn position, an observer's none. What an
// observer's machine then shows of a lot pays nobody's staff.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "model/BD.h"
#include "model/Enterprise.h"
#include "model/FrameState.h"
#include "model/MapDoc.h"
#include "model/NetworkData.h"
#include "model/PropertyData.h"

namespace seat_company_test {

namespace {

constexpr int kNone = -1;
constexpr int kPlayed = 1;
// The seat's own entry names no company (an observer's).
constexpr int kNoCompany = -1;

struct SSeatKind {
    const char* name;
    int network, host, observer;
    // The company of the seat's own player entry.
    int ownEntryCompany;
    // What the reading gives: kTurn for the company whose turn it is.
    int expected;
};
constexpr int kTurn = -2;

class SeatCompanyTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        NewGame(3, 2);
    }
    // The seat's roles, its own player entry and another player's.
    void Seat(const SSeatKind& kind) {
        CFrameState& state = doc.GetFrameState();
        state.SetNetworkRoles(kind.network, kind.host, kind.observer);
        state.GetPeers().clear();
        if (!kind.network) return;
        CNetworkData own;
        own.playerNumber = 1;
        own.company = kind.ownEntryCompany;
        own.state = kind.ownEntryCompany < 0 ? CNetworkData::kObserver : CNetworkData::kPlayer;
        own.localFlag = 1;
        CNetworkData other;
        other.playerNumber = 2;
        other.company = kind.ownEntryCompany == 0 ? 1 : 0;
        other.state = CNetworkData::kPlayer;
        state.GetPeers() = {own, other};
    }
    void PutTurnAt(int position) {
        doc.ResetTurnPosition();
        for (int p = 0; p < position; ++p) ASSERT_EQ(doc.NextTurn(), 1);
    }
};

TEST_F(SeatCompanyTest, EachSeatKindReadsItsCompanyAtEveryTurnPosition) {
    const std::vector<SSeatKind> kinds = {
        {"local game (hot-seat)", 0, 0, 0, kNoCompany, kTurn},
        {"host that plays", 1, 1, 0, kPlayed, kPlayed},
        {"client that plays", 1, 0, 0, kPlayed, kPlayed},
        {"observer on a host's game", 1, 0, 1, kNoCompany, kNone},
        {"observing host", 1, 1, 1, kNoCompany, kNone},
        // The entry still names the company the participant played before
        // he came back to watch: he watches all the same.
        {"observer whose entry names a company", 1, 0, 1, kPlayed, kNone},
        {"network seat without a company", 1, 0, 0, kNoCompany, kNone},
    };
    ASSERT_EQ(doc.GetTurnOrderSize(), 3);
    for (const SSeatKind& kind : kinds) {
        Seat(kind);
        for (int position = 0; position < doc.GetTurnOrderSize(); ++position) {
            SCOPED_TRACE(std::string(kind.name) + ", turn position " + std::to_string(position));
            PutTurnAt(position);
            const int turn = doc.GetTurnEnterprise(-1);
            const int expected = kind.expected == kTurn ? turn : kind.expected;
            EXPECT_EQ(doc.GetOwnCompanyIndex(), expected);
            EXPECT_EQ(doc.GetOwnCompany(), doc.GetEnterprise(expected));
            // The company whose turn it is stays at hand by its own name.
            EXPECT_EQ(doc.GetTurnEnterprise(-1), turn);
        }
    }
}

// The lot's profit counts the seat's company's staff pay for the building;
// on an observer's machine nobody's staff is paid there.
TEST_F(SeatCompanyTest, AnObserversMachinePaysNobodysStaffOnALot) {
    PlaceOfficeAndLot(0);
    const CBD* office = doc.GetMap().GetCellStructureType(0, 4, 4, 0);
    ASSERT_NE(office, nullptr);
    const int pay = doc.GetEnterprise(0)->CalcSalaryCost(office->GetValueFigure(), 12);
    ASSERT_GT(pay, 0);
    const auto profit = [&] {
        CPropertyData lot;
        lot.SetFromLot(0, 4, 4);
        return lot.GetProfit();
    };
    Seat({"observer", 1, 0, 1, kNoCompany, kNone});
    const int unpaid = profit();
    Seat({"client of company 0", 1, 0, 0, 0, 0});
    EXPECT_EQ(profit(), unpaid - pay);
}

}  // namespace

}  // namespace seat_company_test
