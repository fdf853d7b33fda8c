// The seat of a network game's observer, who has no company and never has
// the input: F2 still shows and hides the network window, and the tool
// bar is greyed where the menus are (for a player too, whose menus the
// month greys and opens).

#include "shell/NetPhaseFixture.h"

#include "platform/ui/KeyState.h"
#include "shell/MainBar.h"

namespace observer_seat_test {

namespace {

constexpr UINT kF2 = VK_F1 + 1;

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
    // The tool bar after the idle update; every button as the menus have
    // its command.
    void ExpectBarFollowsMenus(const char* when) {
        SCOPED_TRACE(when);
        frame->OnIdleUpdateCmdUI();
        CMainBar& bar = frame->GetToolBar();
        for (int i = 0; i < bar.GetCount(); ++i) {
            const UINT id = bar.GetItemID(i);
            if (id == 0) continue;
            const bool shownEnabled = bar.IsWindowEnabled() && bar.IsButtonEnabled(id);
            EXPECT_EQ(shownEnabled, frame->IsCommandEnabled(id)) << id;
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

TEST_F(ObserverSeatTest, TheToolBarIsGreyedWhereTheMenusAre) {
    Seat(false, true);
    frame->EnableInput(0);
    ExpectBarFollowsMenus("observer");
    CMainBar& bar = frame->GetToolBar();
    for (int i = 0; i < bar.GetCount(); ++i) {
        const UINT id = bar.GetItemID(i);
        if (id != 0) EXPECT_FALSE(bar.IsWindowEnabled() && bar.IsButtonEnabled(id)) << id;
    }
    // A player's input opens the menus; his company's commands open on the
    // bar as in the menus, and close with them at the input's end.
    frame->GetFrameState().SetNetworkRoles(1, 0, 0);
    frame->EnableInput(1);
    ExpectBarFollowsMenus("input open");
    frame->EnableInput(0);
    ExpectBarFollowsMenus("input closed");
}

}  // namespace

}  // namespace observer_seat_test
