// The seat of a network game's observer, who has no company and never has
// the input: F2 still shows and hides the network window. The tool bar of
// an observer's and a player's seat, button by button, while the input is
// open and closed.

#include "shell/NetPhaseFixture.h"

#include <array>
#include <utility>
#include <vector>

#include "model/EpMapData.h"
#include "model/PersonData.h"
#include "platform/ui/KeyState.h"
#include "resources/MercavoIds.h"
#include "shell/MainBar.h"

namespace observer_seat_test {

namespace {

constexpr UINT kF2 = VK_F1 + 1;

using namespace mercavo_ids;

// The seats whose tool bar is checked: an observer; a player whose company
// has a free director and holdings in the shown area; a player whose
// directors all have tasks and who holds nothing in the shown area.
enum ESeat { kObserver, kPlayer, kPlayerOccupied };

// The tool bar's buttons in their order, and whether each is enabled while
// the seat's input is open. The seat's company opens the orders, a free
// director those that take one, holdings in the shown area their display;
// salary, advice and the end of operations want the input alone. While the
// input is closed (the month, another company's turn) every button is
// greyed, at every seat.
struct SButton {
    UINT id;
    std::array<bool, 3> withInput;  // by ESeat
};
//                                      observer player occupied
const SButton kBar[] = {
    {kShowAcquired, {false, true, false}},     {kPurchaseDesignated, {false, true, false}},
    {kAcquireLand, {false, true, false}},      {kConstruction, {false, true, true}},
    {kReinforce, {false, true, false}},        {kSalary, {true, true, true}},
    {kRecruitEmployees, {false, true, false}}, {kAdvice, {true, true, true}},
    {kEndOperations, {true, true, true}}};

class ObserverSeatTest : public NetPhaseTest {
protected:
    // A key pressed while the map view has the keyboard, through the loop
    // as a person's key goes (the windows' key handling first).
    void PressKey(UINT key) {
        CMessageLoop::Post(app->GetMainView(), WM_KEYDOWN, key, 0);
        MSG msg{};
        while (CMessageLoop::Peek(msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!CMessageLoop::PreTranslate(msg)) CMessageLoop::Dispatch(msg);
        }
    }
    void ExpectF2Toggles() {
        frame->ShowNetworkWindow(0, 0, 0);
        ASSERT_FALSE(frame->IsCommandEnabled(mercavo_ids::kNetworkWindow));
        PressKey(kF2);
        EXPECT_EQ(frame->IsNetworkWindowShown(), 1);
        EXPECT_TRUE(frame->GetNetworkWnd().IsWindowVisible());
        PressKey(kF2);
        EXPECT_EQ(frame->IsNetworkWindowShown(), 0);
        EXPECT_FALSE(frame->GetNetworkWnd().IsWindowVisible());
    }
    // The tool bar after the idle pass, each button as the seat sees it:
    // enabled only where both the bar and the button are.
    std::vector<std::pair<UINT, bool>> ShownBar() {
        frame->OnIdleUpdateCmdUI();
        CMainBar& bar = frame->GetToolBar();
        std::vector<std::pair<UINT, bool>> shown;
        for (int i = 0; i < bar.GetCount(); ++i) {
            const UINT id = bar.GetItemID(i);
            if (id != 0) shown.emplace_back(id, bar.IsWindowEnabled() && bar.IsButtonEnabled(id));
        }
        return shown;
    }
    // The bar as the seat's input closes, opens and closes again.
    void ExpectBarOfSeat(ESeat seat) {
        for (int input : {0, 1, 0}) {
            SCOPED_TRACE(input ? "input open" : "input closed");
            frame->EnableInput(input);
            std::vector<std::pair<UINT, bool>> expected;
            for (const SButton& b : kBar) expected.emplace_back(b.id, input && b.withInput[seat]);
            EXPECT_EQ(ShownBar(), expected);
        }
    }
};

TEST_F(ObserverSeatTest, F2ShowsAndHidesAnObserversNetworkWindow) {
    Seat(false, true);
    frame->EnableInput(0);
    ExpectF2Toggles();
}

TEST_F(ObserverSeatTest, F2ShowsAndHidesTheNetworkWindowOfAPlayerWhoWaits) {
    Seat(false);
    frame->EnableInput(0);
    ExpectF2Toggles();
}

TEST_F(ObserverSeatTest, OutsideANetworkGameF2DoesNothing) {
    frame->EnableInput(1);
    PressKey(kF2);
    EXPECT_EQ(frame->IsNetworkWindowShown(), 0);
}

TEST_F(ObserverSeatTest, AnObserversBarOpensNoOrderOfACompany) {
    Seat(false, true);
    ExpectBarOfSeat(kObserver);
}

TEST_F(ObserverSeatTest, APlayersBarOpensHisCompanysOrdersWithHisInput) {
    Seat(false);
    Company(kOwnCompany).AddAreaBuildings(app->GetMainView()->GetShownArea(), 1);
    ASSERT_GT(Company(kOwnCompany).CountFreeDirectors(), 0);
    ExpectBarOfSeat(kPlayer);
}

TEST_F(ObserverSeatTest, APlayerWithoutAFreeDirectorOrHoldingsShownHasTheirButtonsGreyed) {
    Seat(false);
    CEnterprise& own = Company(kOwnCompany);
    for (int d = 0; d < own.GetDirectorCount(); ++d)
        own.GetDirector(d)->AssignTask(CPersonData::eTASK_RECRUIT_EMPLOYEES, 1);
    ASSERT_EQ(own.CountFreeDirectors(), 0);
    const CEpMapData& shown = own.GetAreaRecord(app->GetMainView()->GetShownArea() + 1);
    ASSERT_EQ(shown.GetLand() + shown.GetBuildings(), 0);
    ExpectBarOfSeat(kPlayerOccupied);
}

}  // namespace

}  // namespace observer_seat_test
