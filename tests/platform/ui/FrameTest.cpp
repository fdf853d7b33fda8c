// The frame: menu bar, update rules, accelerators, tool bar, status bar,
// pop-up menus, the recent-file list and the saved window placement.

#include <filesystem>
#include <map>
#include <set>

#include "UiTestSupport.h"
#include "platform/core/Profile.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/RecentFileList.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/StringTable.h"
#include "platform/testing/SyntheticInput.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/ToolTipCtrl.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/detail/MenuBarWnd.h"
#include "platform/ui/detail/MenuPopupWnd.h"
#include "platform/ui/detail/MenuTracker.h"

namespace {

constexpr UINT kOpen = 57601;
constexpr UINT kAcquire = 40022;
constexpr UINT kToolbar = 32772;
constexpr UINT kEndTurn = 40200;
constexpr UINT kAbout = 57664;
constexpr UINT kStatusBar = 32773;
constexpr UINT kZoom50 = 32791;
constexpr UINT kZoom100 = 32793;
constexpr int kHelpMenu = 3;
constexpr int kViewMenu = 4;
constexpr int kMapScaleItem = 1;

const MENUTEMPLATE kMenu = {
    100,
    {
        {"&File",
         0,
         MF_POPUP,
         {{"&Open...\tCtrl+O", kOpen},
          {nullptr, 0, MF_SEPARATOR},
          {"Recent Files", ID_FILE_MRU_FILE1},
          {"E&xit", 57665}}},
        {"&Orders", 0, MF_POPUP, {{"&Acquire Land\tF5", kAcquire}, {"&Toolbar", kToolbar}}},
        {"&End Operations ", kEndTurn},
        {"&Help", 0, MF_POPUP, {{"&About MERCAVO...\tF1", kAbout}}},
        {"&View",
         0,
         MF_POPUP,
         {{"&Status Bar", kStatusBar},
          {"&Map Scale", 0, MF_POPUP, {{"&50%", kZoom50}, {"&100%", kZoom100}}}}},
    }};

const CAcceleratorTable kAccel({{FVIRTKEY | FCONTROL, 'O', static_cast<WORD>(kOpen)},
                                {FVIRTKEY, VK_F1 + 4, static_cast<WORD>(kAcquire)},
                                {FVIRTKEY, VK_F1, static_cast<WORD>(kAbout)}});

class CTestFrame : public CFrameWnd {
public:
    std::vector<UINT> commands;
    bool inputEnabled = true;
    bool freeDirector = true;
    bool toolbarShown = true;
    std::function<void(CMenu*)> onInitMenuPopup;
    // How often each command's rule ran.
    std::map<UINT, int> ruleRuns;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        const LRESULT result = CFrameWnd::WindowProc(message, wParam, lParam);
        if (message == WM_INITMENUPOPUP && onInitMenuPopup)
            onInitMenuPopup(reinterpret_cast<CMenu*>(wParam));
        return result;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        commands.push_back(LOWORD(wParam));
        return TRUE;
    }
    void OnUpdateCommand(CCmdUI* ui) override {
        ++ruleRuns[ui->m_nID];
        switch (ui->m_nID) {
            case kAcquire:
                ui->Enable(inputEnabled && freeDirector);
                break;
            case kEndTurn:
                ui->Enable(inputEnabled);
                break;
            case kToolbar:
                ui->SetCheck(toolbarShown ? 1 : 0);
                break;
            default:
                break;
        }
    }
};

// A key pressed by the person, in its order with the rest of the input.
void PressKey(CWnd& target, int vk) {
    CSyntheticInput::Then(target, WM_KEYDOWN, static_cast<WPARAM>(vk), 1);
}

// Escape closes a bar's menu and leaves its title lit; a second Escape
// leaves the bar.
void LeaveMenuBar(CWnd& target) {
    PressKey(target, VK_ESCAPE);
    PressKey(target, VK_ESCAPE);
}

class FrameTest : public UiTest {
protected:
    static constexpr UINT kStep = WM_USER + 40;
    // Runs `step` inside the menu's loop, after the input queued now.
    void Later(std::function<void()> step) {
        steps.push_back(std::move(step));
        CSyntheticInput::Then(view, kStep);
    }
    // The middle of a menu bar's title, on the screen.
    CPoint TitleCentre(int index) {
        CMenuBarWnd* bar = frame.GetMenuBarWnd();
        CRect r = bar->ItemRect(index);
        bar->ClientToScreen(&r);
        return r.CenterPoint();
    }
    // The menu bar's menus opened from now on, by their place on the bar;
    // `onOpen` is run inside the menu's loop once it is open.
    void RecordOpenedMenus(std::vector<int>& opened, std::function<void(int)> onOpen) {
        frame.onInitMenuPopup = [this, &opened, onOpen](CMenu* menu) {
            for (int i = 0; i < frame.GetMenu()->GetMenuItemCount(); ++i) {
                if (frame.GetMenu()->GetSubMenu(i) != menu) continue;
                opened.push_back(i);
                Later([onOpen, i] { onOpen(i); });
            }
        };
    }
    static void Click(CPoint screen) {
        CSyntheticInput::Press(screen);
        CSyntheticInput::Release(screen);
    }
    static CMenuPopupWnd* OpenPopup() {
        return dynamic_cast<CMenuPopupWnd*>(CMenuTracker::ActivePopup());
    }
    // Runs a menu's loop under a real-time bound. When what should end the
    // loop never comes (a submenu that does not open, so that the key its
    // opening presses is never pressed), the bound fails the test and
    // closes the menu as a click beside it does, instead of leaving the
    // test waiting for ever.
    template <typename Track>
    auto Bounded(Track track) {
        view.SetDisplayTimer(kMenuBound, kMenuBoundMs);
        struct Disarm {
            CRecorderWnd& view;
            ~Disarm() { view.KillTimer(kMenuBound); }
        } disarm{view};
        return track();
    }
    void TrackMenuBar(int index) {
        Bounded([&] { frame.TrackMenuBar(index); });
    }
    void EndMenuAtBound() {
        view.KillTimer(kMenuBound);
        ADD_FAILURE() << "the menu was still open after " << kMenuBoundMs << " ms";
        if (CWnd* popup = CMenuTracker::ActivePopup()) {
            popup->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-5, -5));
        } else {
            // A title lit with no menu: Escape leaves the bar.
            frame.PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
        }
        view.SetDisplayTimer(kMenuBound, 50);
    }
    static constexpr UINT_PTR kMenuBound = 0x4D42;
    static constexpr UINT kMenuBoundMs = 20000;
    std::vector<std::function<void()>> steps;

    void SetUp() override {
        UiTest::SetUp();
        CMenu::RegisterTemplate(&kMenu);
        CStringTable::Register(kAcquire, "Buy land\nAcquire Land");
        CStringTable::Register(kOpen, "Open a saved game\nOpen");
        CStringTable::Register(AFX_IDS_IDLEMESSAGE, "For Help, press F1");
        ASSERT_TRUE(frame.FrameMenu().LoadMenu(100));
        frame.SetMenu(&frame.FrameMenu());
        frame.SetAccelerators(&kAccel);
        ASSERT_TRUE(frame.Create(nullptr, "MERCAVO", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(10, 10, 610, 410)));
        ASSERT_TRUE(view.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10),
                                  &frame, AFX_IDW_PANE_FIRST));
        ASSERT_TRUE(
            toolbar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY));
        toolbar.SetSizes(CSize(40, 38), CSize(32, 30));
        const UINT buttons[] = {kOpen, ID_SEPARATOR, kAcquire, kEndTurn};
        toolbar.SetButtons(buttons, 4);
        ASSERT_TRUE(status.Create(&frame));
        frame.RecalcLayout();
        view.hooks[kStep] = [this](WPARAM, LPARAM) {
            if (steps.empty()) return 0;
            std::function<void()> step = std::move(steps.front());
            steps.erase(steps.begin());
            step();
            return 0;
        };
        view.hooks[WM_TIMER] = [this](WPARAM id, LPARAM) {
            if (id == kMenuBound) EndMenuAtBound();
            return 0;
        };
    }
    void TearDown() override {
        frame.DestroyWindow();
        UiTest::TearDown();
    }
    // Runs the clock, gives tips a short delay and moves the mouse onto
    // the command's button; returns the button's rectangle.
    CRect PointAtButton(UINT command) {
        CClock::SetTimeScale(1);
        toolbar.GetToolTips()->SetDelayTime(10);
        CRect r;
        toolbar.GetItemRect(toolbar.CommandToIndex(command), &r);
        toolbar.PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(r.left + 3, r.top + 3));
        return r;
    }
    CTestFrame frame;
    CRecorderWnd view;
    CToolBar toolbar;
    CStatusBar status;
};

TEST_F(FrameTest, BarsAndViewShareTheClientAreaBelowTheMenuBar) {
    CRect client, window, tb, sb, v;
    frame.GetClientRect(&client);
    frame.GetWindowRect(&window);
    toolbar.GetWindowRect(&tb);
    status.GetWindowRect(&sb);
    view.GetWindowRect(&v);
    frame.ScreenToClient(&tb);
    frame.ScreenToClient(&sb);
    frame.ScreenToClient(&v);
    EXPECT_EQ(tb.top, 0);
    EXPECT_EQ(tb.Height(), toolbar.CalcFixedLayout(client.Width()).cy);
    EXPECT_EQ(sb.bottom, client.bottom);
    EXPECT_EQ(v, CRect(0, tb.bottom, client.Width(), sb.top));
    EXPECT_LT(client.Height(), 400) << "the menu bar takes room above the client area";

    frame.ShowControlBar(&toolbar, FALSE);
    view.GetWindowRect(&v);
    frame.ScreenToClient(&v);
    EXPECT_EQ(v.top, 0);

    frame.SetMenu(nullptr);
    CRect bare;
    frame.GetClientRect(&bare);
    EXPECT_GT(bare.Height(), client.Height());
    frame.SetMenu(&frame.FrameMenu());
}

TEST_F(FrameTest, AcceleratorsRunOnlyEnabledCommands) {
    CKeyState::SetDown(VK_CONTROL, true);
    PressKey(view, 'O');
    PumpPendingMessages();
    CKeyState::SetDown(VK_CONTROL, false);
    // PumpPending does not translate; the main loop and modal loops do.
    EXPECT_TRUE(frame.commands.empty());

    struct Case {
        const char* name;
        std::function<void()> prepare;
        int key;
        bool runs;
    };
    const std::vector<Case> cases = {
        {"enabled by its rule", [&] {}, VK_F1 + 4, true},
        {"disabled by its rule", [&] { frame.freeDirector = false; }, VK_F1 + 4, false},
        {"its pop-up greyed by position",
         [&] { frame.GetMenu()->EnableMenuItem(1, MF_BYPOSITION | MF_GRAYED); }, VK_F1 + 4, false},
        {"a greyed item without a rule",
         [&] { frame.GetMenu()->EnableMenuItem(kAbout, MF_GRAYED); }, VK_F1, false},
        {"an item without a rule", [&] {}, VK_F1, true},
    };
    for (const Case& c : cases) {
        frame.commands.clear();
        view.log.clear();
        frame.freeDirector = true;
        frame.GetMenu()->EnableMenuItem(1, MF_BYPOSITION | MF_ENABLED);
        frame.GetMenu()->EnableMenuItem(kAbout, MF_ENABLED);
        c.prepare();
        PressKey(view, c.key);
        view.PostMessage(WM_USER + 9);
        view.hooks[WM_USER + 9] = [](WPARAM, LPARAM) {
            PostQuitMessage(0);
            return 0;
        };
        CMessageLoop::Run();
        EXPECT_EQ(frame.commands.size(), c.runs ? 1u : 0u) << c.name;
        EXPECT_EQ(view.Count(WM_KEYDOWN), 0) << "the frame took the key: " << c.name;
    }
}

TEST_F(FrameTest, OpeningAMenuAppliesTheRulesAndChoosesWithKeys) {
    frame.inputEnabled = false;
    // Down to "Toolbar", past the greyed "Acquire Land", and Enter.
    PressKey(frame, VK_DOWN);
    PressKey(frame, VK_RETURN);  // greyed: nothing happens
    PressKey(frame, VK_DOWN);
    PressKey(frame, VK_RETURN);
    TrackMenuBar(1);
    PumpPendingMessages();
    EXPECT_EQ(frame.commands, (std::vector<UINT>{kToolbar}));
    CMenu* orders = frame.GetMenu()->GetSubMenu(1);
    EXPECT_NE(orders->GetMenuState(kAcquire, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_NE(orders->GetMenuState(kToolbar, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_EQ(status.GetPaneText(0), "For Help, press F1") << "the idle text is back";

    // Escape closes without a command. Right lights the plain command's
    // title, greyed by its rule: Return there runs nothing and leaves it lit
    // for the keys, whose Right lights the next title (Help, then View)
    // and Down opens it.
    frame.commands.clear();
    LeaveMenuBar(frame);
    TrackMenuBar(0);
    for (int key : {VK_RIGHT, VK_RETURN, VK_RIGHT, VK_RIGHT, VK_DOWN, VK_RETURN})
        PressKey(frame, key);
    TrackMenuBar(1);
    PumpPendingMessages();
    EXPECT_EQ(frame.commands, (std::vector<UINT>{kStatusBar}));
}

TEST_F(FrameTest, PointingAtAnItemShowsItsPrompt) {
    std::string seen;
    view.hooks[WM_USER + 3] = [&](WPARAM, LPARAM) {
        CWnd* popup = CMenuTracker::ActivePopup();
        EXPECT_NE(popup, nullptr);
        if (popup) popup->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(20, 5));
        seen = status.GetPaneText(0);
        LeaveMenuBar(frame);
        return 0;
    };
    view.PostMessage(WM_USER + 3);
    TrackMenuBar(0);
    EXPECT_EQ(seen, "Open a saved game");
    EXPECT_EQ(status.GetPaneText(0), "For Help, press F1");
}

// The pointer resting on a submenu's item opens it after a short delay,
// beside the item, the menu staying open behind it; Escape closes it back
// to its item, a second Escape the menu and a third leaves the bar.
TEST_F(FrameTest, ASubmenuOpensWhenThePointerRestsOnItsItem) {
    CClock::SetTimeScale(1);
    CMenu* mapScale = frame.GetMenu()->GetSubMenu(kViewMenu)->GetSubMenu(kMapScaleItem);
    CMenuPopupWnd* viewMenu = nullptr;
    bool openAtOnce = true, openedBeside = false, viewStayed = false, backOnItem = false;
    Later([&] {
        viewMenu = OpenPopup();
        ASSERT_NE(viewMenu, nullptr);
        const CRect item = viewMenu->ItemRect(kMapScaleItem);
        viewMenu->PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(item.left + 10, item.CenterPoint().y));
        Later([&] { openAtOnce = OpenPopup() != viewMenu; });
    });
    frame.onInitMenuPopup = [&](CMenu* menu) {
        if (menu != mapScale) return;
        Later([&] {
            CMenuPopupWnd* sub = OpenPopup();
            ASSERT_NE(sub, nullptr);
            CRect subRect;
            sub->GetWindowRect(&subRect);
            CRect item = viewMenu->ItemRect(kMapScaleItem);
            viewMenu->ClientToScreen(&item);
            openedBeside = sub->Menu() == mapScale && subRect.left >= item.right &&
                           subRect.top <= item.top;
            viewStayed = viewMenu->IsWindowVisible() && viewMenu->Hot() == kMapScaleItem;
        });
        PressKey(frame, VK_ESCAPE);
        Later([&] { backOnItem = OpenPopup() == viewMenu && viewMenu->Hot() == kMapScaleItem; });
        LeaveMenuBar(frame);
    };
    TrackMenuBar(kViewMenu);
    EXPECT_FALSE(openAtOnce) << "the submenu waits for the pointer to rest";
    EXPECT_TRUE(openedBeside);
    EXPECT_TRUE(viewStayed);
    EXPECT_TRUE(backOnItem) << "Escape closes only the submenu";
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_TRUE(frame.commands.empty());
}

// Right and Enter open a submenu on its first item, Left and Escape close it
// back to its item, Right on a plain item goes on to the next menu of the
// bar and Left in a bar's menu to the one before, each opened on its first
// item.
TEST_F(FrameTest, TheArrowKeysOpenAndCloseSubmenus) {
    struct SCase {
        const char* name;
        std::vector<int> keys;
        UINT command;
    };
    const std::vector<SCase> cases = {
        {"Right opens", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_RETURN}, kZoom50},
        {"Enter opens", {VK_DOWN, VK_DOWN, VK_RETURN, VK_DOWN, VK_RETURN}, kZoom100},
        {"Left comes back", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_LEFT, VK_UP, VK_RETURN}, kStatusBar},
        {"Escape comes back", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_ESCAPE, VK_UP, VK_RETURN},
         kStatusBar},
        // The next menu opens on its first item.
        {"Right on a plain item", {VK_DOWN, VK_RIGHT, VK_RETURN}, kOpen},
        {"Right on a submenu's item", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_RIGHT, VK_RETURN}, kOpen},
        {"Left in the menu", {VK_LEFT, VK_DOWN, VK_RETURN}, kAbout},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        frame.commands.clear();
        for (int key : c.keys) PressKey(frame, key);
        TrackMenuBar(kViewMenu);
        PumpPendingMessages();
        EXPECT_EQ(frame.commands, (std::vector<UINT>{c.command}));
        EXPECT_EQ(OpenPopup(), nullptr);
    }
}

// A click on a submenu's item opens it at once; a click on the submenu's
// item chooses it, the pointer going to whichever menu lies under it.
TEST_F(FrameTest, ClicksOpenASubmenuAndChooseInIt) {
    Later([&] {
        CMenuPopupWnd* viewMenu = OpenPopup();
        ASSERT_NE(viewMenu, nullptr);
        const CPoint at = viewMenu->ItemRect(kMapScaleItem).CenterPoint();
        viewMenu->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        viewMenu->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        Later([viewMenu] {
            CMenuPopupWnd* sub = OpenPopup();
            ASSERT_NE(sub, viewMenu);
            // The second item of the submenu, in the coordinates of the
            // menu that still holds the mouse.
            CPoint target = sub->ItemRect(1).CenterPoint();
            sub->ClientToScreen(&target);
            viewMenu->ScreenToClient(&target);
            viewMenu->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(target.x, target.y));
            viewMenu->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(target.x, target.y));
        });
    });
    TrackMenuBar(kViewMenu);
    PumpPendingMessages();
    EXPECT_EQ(frame.commands, (std::vector<UINT>{kZoom100}));
}

// A click on another title, queued while a menu was open behind the key
// that closes it, is taken once the menu has gone: it goes where the mouse
// is and opens the menu clicked.
TEST_F(FrameTest, AClickQueuedBehindTheKeyThatClosesAMenuOpensTheMenuClicked) {
    std::vector<int> opened;
    RecordOpenedMenus(opened, [this](int menu) {
        if (menu == 0) {
            CSyntheticInput::Key(VK_ESCAPE);
            Click(TitleCentre(kHelpMenu));
        } else {
            LeaveMenuBar(frame);
        }
    });
    TrackMenuBar(0);
    Bounded([] { PumpPendingMessages(); });
    EXPECT_EQ(opened, (std::vector<int>{0, kHelpMenu}));
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_TRUE(frame.commands.empty());
}

// While a menu of the bar is open the bar follows the mouse: the pointer
// on another title opens that menu (a plain command's title opens nothing),
// a click on another title opens it at once or runs its command, a click on
// the open menu's title closes it, but for the click the pointer was on its
// way to when it opened the menu. Each step's input is queued together.
TEST_F(FrameTest, TheMenuBarFollowsTheMouseWhileAMenuIsOpen) {
    struct SCase {
        const char* name;
        std::function<void(int)> onOpen;  // the input queued in each menu
        std::vector<int> opened;
        std::vector<UINT> commands;
    };
    const auto escape = [this] { LeaveMenuBar(frame); };
    const std::vector<SCase> cases = {
        {"pointing along the bar",
         [&](int menu) {
             if (menu == 0) CSyntheticInput::Move(TitleCentre(1));
             if (menu == 1) {
                 CSyntheticInput::Move(TitleCentre(2));  // End Operations: no menu
                 Later([this] { CSyntheticInput::Move(TitleCentre(kHelpMenu)); });
             }
             if (menu == kHelpMenu) escape();
         },
         {0, 1, kHelpMenu},
         {}},
        {"a click on another title",
         [&](int menu) {
             if (menu == 0) Click(TitleCentre(kViewMenu));
             if (menu == kViewMenu) escape();
         },
         {0, kViewMenu},
         {}},
        {"pointing at a title and clicking it",
         [&](int menu) {
             if (menu == 0) {
                 CSyntheticInput::Move(TitleCentre(kViewMenu));
                 Click(TitleCentre(kViewMenu));
             }
             if (menu == kViewMenu) {
                 EXPECT_NE(OpenPopup(), nullptr) << "the click closed the menu it came to open";
                 escape();
             }
         },
         {0, kViewMenu},
         {}},
        {"a click on a command's title",
         [&](int menu) {
             if (menu == 0) Click(TitleCentre(2));
         },
         {0},
         {kEndTurn}},
        {"a click on the open title",
         [&](int menu) {
             if (menu == 0) Click(TitleCentre(0));
         },
         {0},
         {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> opened;
        frame.commands.clear();
        RecordOpenedMenus(opened, c.onOpen);
        TrackMenuBar(0);
        Bounded([] { PumpPendingMessages(); });
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(frame.commands, c.commands);
        EXPECT_EQ(OpenPopup(), nullptr);
    }
}

TEST_F(FrameTest, ToolBarButtonsFollowTheRulesAndTheWholeBar) {
    CRect r;
    toolbar.GetItemRect(toolbar.CommandToIndex(kAcquire), &r);
    const CPoint centre = r.CenterPoint();
    const auto click = [&] {
        toolbar.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
        toolbar.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
        PumpPendingMessages();
    };
    click();
    EXPECT_EQ(frame.commands, (std::vector<UINT>{kAcquire}));

    frame.freeDirector = false;
    frame.OnIdleUpdateCmdUI();
    EXPECT_FALSE(toolbar.IsButtonEnabled(kAcquire));
    EXPECT_TRUE(toolbar.IsButtonEnabled(kOpen));
    click();
    EXPECT_EQ(frame.commands.size(), 1u);

    // Enabled by its rule, but the whole bar is off.
    frame.freeDirector = true;
    frame.OnIdleUpdateCmdUI();
    toolbar.EnableWindow(FALSE);
    click();
    EXPECT_EQ(frame.commands.size(), 1u);
    toolbar.EnableWindow(TRUE);
    EXPECT_EQ(toolbar.HitTest(CPoint(r.left - 4, centre.y)), -1) << "a separator";
}

// The bar is enabled and disabled with the menus: a command whose pop-up
// the menu bar greys is greyed on the bar, and comes back with it.
TEST_F(FrameTest, ToolBarButtonsAreGreyedWithTheirMenu) {
    CRect r;
    toolbar.GetItemRect(toolbar.CommandToIndex(kAcquire), &r);
    const CPoint centre = r.CenterPoint();
    frame.GetMenu()->EnableMenuItem(1, MF_BYPOSITION | MF_GRAYED);
    frame.OnIdleUpdateCmdUI();
    EXPECT_FALSE(toolbar.IsButtonEnabled(kAcquire));
    EXPECT_TRUE(toolbar.IsButtonEnabled(kOpen));
    toolbar.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    toolbar.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
    PumpPendingMessages();
    EXPECT_TRUE(frame.commands.empty());
    frame.GetMenu()->EnableMenuItem(1, MF_BYPOSITION | MF_ENABLED);
    frame.OnIdleUpdateCmdUI();
    EXPECT_TRUE(toolbar.IsButtonEnabled(kAcquire));
}

// The idle pass follows every message: it runs each button's rule once,
// and only a button whose state changed is painted again. "Acquire Land"
// stays greyed in its greyed menu although its rule enables it.
TEST_F(FrameTest, AnIdlePassRunsEachRuleOnceAndPaintsOnlyWhatChanged) {
    const auto buttonRect = [&](UINT id) {
        CRect r;
        toolbar.GetItemRect(toolbar.CommandToIndex(id), &r);
        return r;
    };
    const std::map<UINT, int> once = {{kOpen, 1}, {kAcquire, 1}, {kEndTurn, 1}};
    for (const bool ordersGreyed : {false, true}) {
        SCOPED_TRACE(ordersGreyed ? "orders greyed" : "orders open");
        frame.GetMenu()->EnableMenuItem(1, MF_BYPOSITION | (ordersGreyed ? MF_GRAYED : MF_ENABLED));
        frame.OnIdleUpdateCmdUI();
        PumpPendingMessages();
        ASSERT_EQ(toolbar.IsButtonEnabled(kAcquire) == FALSE, ordersGreyed);

        frame.ruleRuns.clear();
        frame.OnIdleUpdateCmdUI();
        EXPECT_EQ(frame.ruleRuns, once);
        CRect update;
        EXPECT_FALSE(toolbar.GetUpdateRect(&update))
            << "painted again: " << update.left << "," << update.top << " " << update.Width() << "x"
            << update.Height();

        // A rule that changes its answer paints its button alone.
        frame.inputEnabled = false;
        frame.ruleRuns.clear();
        frame.OnIdleUpdateCmdUI();
        EXPECT_EQ(frame.ruleRuns, once);
        EXPECT_FALSE(toolbar.IsButtonEnabled(kEndTurn));
        CRect changed = buttonRect(kEndTurn);
        if (!ordersGreyed) changed.UnionRect(changed, buttonRect(kAcquire));
        toolbar.GetUpdateRect(&update);
        EXPECT_EQ(update, changed);
        PumpPendingMessages();
        frame.inputEnabled = true;
        frame.OnIdleUpdateCmdUI();
        PumpPendingMessages();
    }
}

TEST_F(FrameTest, ToolTipsAndFlyByTextOfAButton) {
    PointAtButton(kAcquire);
    PumpPendingMessages();
    EXPECT_EQ(status.GetPaneText(0), "Buy land");
    CMessageLoop::WaitDispatching(2000,
                                  [&] { return !toolbar.GetToolTips()->GetShownText().empty(); });
    EXPECT_EQ(toolbar.GetToolTips()->GetShownText(), "Acquire Land");
    toolbar.PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2000, 3));
    PumpPendingMessages();
    EXPECT_EQ(toolbar.GetToolTips()->GetShownText(), "");
    EXPECT_EQ(status.GetPaneText(0), "For Help, press F1");
}

// The mouse may leave the bar straight from a button, with no move over its
// empty part: the tip and the prompt go all the same.
TEST_F(FrameTest, TheTipAndPromptGoWhenTheMouseLeavesTheBar) {
    const CRect r = PointAtButton(kAcquire);
    CMessageLoop::WaitDispatching(2000,
                                  [&] { return !toolbar.GetToolTips()->GetShownText().empty(); });
    ASSERT_EQ(toolbar.GetToolTips()->GetShownText(), "Acquire Land");
    ASSERT_EQ(status.GetPaneText(0), "Buy land");
    toolbar.PostMessage(WM_MOUSELEAVE, 0, 0);
    PumpPendingMessages();
    EXPECT_EQ(toolbar.GetToolTips()->GetShownText(), "");
    EXPECT_EQ(status.GetPaneText(0), "For Help, press F1");
    // A tip still waiting for its delay does not come either.
    toolbar.PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(r.left + 3, r.top + 3));
    toolbar.PostMessage(WM_MOUSELEAVE, 0, 0);
    PumpPendingMessages();
    CMessageLoop::WaitDispatching(100, [] { return false; });
    EXPECT_EQ(toolbar.GetToolTips()->GetShownText(), "");
}

// The game's status bar keeps its own idle text.
class CKeptStatusBar : public CStatusBar {
public:
    std::string kept = "Please follow operation instructions.";

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SETTEXT && lParam &&
            std::string(reinterpret_cast<const char*>(lParam)) == "For Help, press F1") {
            return CStatusBar::WindowProc(message, wParam, reinterpret_cast<LPARAM>(kept.c_str()));
        }
        return CStatusBar::WindowProc(message, wParam, lParam);
    }
};

TEST_F(FrameTest, StatusBarTextGoesToPaneZeroThroughSetText) {
    status.DestroyWindow();
    CKeptStatusBar kept;
    ASSERT_TRUE(kept.Create(&frame));
    frame.SetMessageText(kAcquire);
    EXPECT_EQ(kept.GetPaneText(0), "Buy land");
    frame.SetMessageText(AFX_IDS_IDLEMESSAGE);
    EXPECT_EQ(kept.GetPaneText(0), "Please follow operation instructions.");
    const UINT panes[] = {ID_SEPARATOR, kOpen};
    kept.SetIndicators(panes, 2);
    EXPECT_EQ(kept.GetPaneText(1), "Open a saved game\nOpen");
    kept.SetPaneText(1, "NUM");
    EXPECT_EQ(kept.GetPaneText(1), "NUM");
}

TEST_F(FrameTest, ContextMenusReturnOrPostTheChoice) {
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 11001, " 1:North");
    menu.AppendMenu(MF_STRING | MF_GRAYED, 11002, " 2:South");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, 32778, "Undisplay map");
    EXPECT_EQ(menu.GetMenuItemCount(), 4);
    EXPECT_EQ(menu.GetMenuItemID(2), 0u);

    PressKey(view, VK_DOWN);
    PressKey(view, VK_DOWN);
    PressKey(view, VK_DOWN);
    PressKey(view, VK_RETURN);
    EXPECT_EQ(Bounded([&] {
                  return menu.TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, 100, 100, &view);
              }),
              32778);

    PressKey(view, VK_ESCAPE);
    EXPECT_EQ(Bounded([&] { return menu.TrackPopupMenu(TPM_RETURNCMD, 100, 100, &view); }), 0);

    // A right-button release on an item chooses it and posts it to the owner.
    view.hooks[WM_USER + 4] = [&](WPARAM, LPARAM) {
        CWnd* popup = CMenuTracker::ActivePopup();
        if (!popup) return 0;
        popup->PostMessage(WM_RBUTTONUP, 0, MAKELPARAM(20, 5));
        return 0;
    };
    view.PostMessage(WM_USER + 4);
    EXPECT_TRUE(Bounded([&] { return menu.TrackPopupMenu(TPM_RIGHTBUTTON, 100, 100, &view); }));
    PumpPendingMessages();
    const auto& log = view.log;
    const bool posted = std::any_of(log.begin(), log.end(), [](const auto& e) {
        return e.message == WM_COMMAND && LOWORD(e.wParam) == 11001;
    });
    EXPECT_TRUE(posted);
    EXPECT_EQ(view.Count(WM_INITMENUPOPUP), 3);
}

TEST_F(FrameTest, RecentFilesLiveInTheProfileAndTheFileMenu) {
    const std::filesystem::path ini =
        std::filesystem::temp_directory_path() / ("mru-" + std::to_string(getpid()) + ".ini");
    std::filesystem::remove(ini);
    CProfile profile(ini.string());
    CRecentFileList list(&profile);
    for (int i = 1; i <= 10; ++i) list.Add("/games/save" + std::to_string(i) + ".mqd");
    list.Add("/games/save5.mqd");
    EXPECT_EQ(list.GetCount(), 8);
    EXPECT_EQ(list[0], "/games/save5.mqd");
    EXPECT_EQ(list[1], "/games/save10.mqd");
    list.WriteList();

    CRecentFileList again(&profile);
    again.ReadList();
    EXPECT_EQ(again.GetCount(), 8);
    EXPECT_EQ(again[7], "/games/save3.mqd");

    frame.SetRecentFileList(&again);
    CMenu* file = frame.GetMenu()->GetSubMenu(0);
    frame.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    EXPECT_EQ(file->GetMenuItemCount(), 3 + 8);
    EXPECT_EQ(file->GetMenuString(ID_FILE_MRU_FILE1, MF_BYCOMMAND), "&1 save5.mqd");
    EXPECT_EQ(file->GetMenuItemID(2 + 7), ID_FILE_MRU_FILE1 + 7);

    CRecentFileList empty(&profile, "Nothing here");
    empty.ReadList();
    frame.SetRecentFileList(&empty);
    frame.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    EXPECT_EQ(file->GetMenuItemCount(), 4);
    EXPECT_NE(file->GetMenuState(ID_FILE_MRU_FILE1, MF_BYCOMMAND) & MF_GRAYED, 0u);
    frame.SetRecentFileList(nullptr);

    // The bars' visibility goes the same way.
    frame.ShowControlBar(&toolbar, FALSE);
    frame.SaveBarState(profile, "ToolBars");
    frame.ShowControlBar(&toolbar, TRUE);
    frame.LoadBarState(profile, "ToolBars");
    EXPECT_FALSE(toolbar.GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(status.GetStyle() & WS_VISIBLE);
    std::filesystem::remove(ini);
}

// A recent file whose name fills a whole path (255 bytes, of the widest
// letter) keeps the File menu on the screen with its keys' column: the
// menu opened by Alt and F, as a person opens it, stays within the screen,
// and the entry still opens that file.
TEST_F(FrameTest, ALongRecentFileKeepsTheFileMenuOnTheScreen) {
    const std::filesystem::path ini =
        std::filesystem::temp_directory_path() / ("mru-long-" + std::to_string(getpid()) + ".ini");
    CProfile profile(ini.string());
    CRecentFileList list(&profile);
    const std::string path = "/g/" + std::string(248, 'W') + ".mqd";
    ASSERT_EQ(path.size(), 255u);
    list.Add(path);
    frame.SetRecentFileList(&list);
    CRect shown;
    CSyntheticInput::AltKey('F');
    Later([&] {
        if (CWnd* popup = CMenuTracker::ActivePopup()) popup->GetWindowRect(&shown);
    });
    CSyntheticInput::Key('1');
    PumpPendingMessages();
    frame.SetRecentFileList(nullptr);
    std::filesystem::remove(ini);
    EXPECT_FALSE(shown.IsRectEmpty()) << "File did not open";
    EXPECT_GE(shown.left, 0);
    EXPECT_LE(shown.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(frame.commands, std::vector<UINT>{ID_FILE_MRU_FILE1});
    EXPECT_EQ(list[0], path);
}

TEST_F(FrameTest, WindowPlacementTextsRoundTripAndBadOnesAreIgnored) {
    WINDOWPLACEMENT p;
    p.flags = WPF_RESTORETOMAXIMIZED;
    p.showCmd = SW_SHOWMAXIMIZED;
    p.ptMinPosition = POINT{-1, -1};
    p.ptMaxPosition = POINT{-1, -1};
    p.rcNormalPosition = CRect(22, 33, 822, 633);
    const std::string text = CWindowPlacement::Format(p);
    EXPECT_EQ(text, "2,3,-1,-1,-1,-1,22,33,822,633");
    WINDOWPLACEMENT back;
    ASSERT_TRUE(CWindowPlacement::Parse(text, &back));
    EXPECT_EQ(CRect(back.rcNormalPosition), CRect(22, 33, 822, 633));
    EXPECT_EQ(back.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    for (const char* bad : {"", "1,2,3,4,5,6,7,8,9", "1,2,3,4,5,6,7,8,9,10,11",
                            "1,2,x,4,5,6,7,8,9,10", "1,2,3,4,5,6,7,8,9,99999999999",
                            "-1,2,3,4,5,6,7,8,9,10", "2,-1,-1,-1,0,4,76,4,76,8"}) {
        WINDOWPLACEMENT kept = back;
        EXPECT_FALSE(CWindowPlacement::Parse(bad, &kept)) << bad;
        EXPECT_EQ(kept.showCmd, back.showCmd);
    }

    WINDOWPLACEMENT now;
    ASSERT_TRUE(CWindowPlacement::Get(&frame, &now));
    EXPECT_EQ(now.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    now.rcNormalPosition = CRect(40, 50, 540, 450);
    ASSERT_TRUE(CWindowPlacement::Set(&frame, &now));
    WINDOWPLACEMENT moved;
    CWindowPlacement::Get(&frame, &moved);
    EXPECT_EQ(CRect(moved.rcNormalPosition).Size(), CSize(500, 400));
}

// Where a person can take a window by its title bar: the top strip, a
// caption high, on one screen's free area over a grip's width.
TEST_F(FrameTest, ATitleBarMustLieOnAScreen) {
    const CRect screen(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    struct Case {
        const char* name;
        CRect frame;
        bool onScreen;
    };
    const Case cases[] = {
        {"inside", CRect(40, 30, 640, 480), true},
        {"at the top left", CRect(0, 0, 640, 480), true},
        {"larger than the screen", CRect(0, 0, screen.right + 200, screen.bottom + 200), true},
        {"a grip's width at the right edge", CRect(screen.right - 64, 10, screen.right + 500, 400),
         true},
        {"less than a grip at the right edge", CRect(screen.right - 63, 10, screen.right + 500, 400),
         false},
        {"less than a grip at the left edge", CRect(-600, 10, 63, 400), false},
        {"title above the screen", CRect(-1, -20, 641, 485), false},
        {"title's foot below the screen", CRect(10, screen.bottom - caption + 1, 600, screen.bottom + 300),
         false},
        {"on a screen gone", CRect(screen.right + 100, 0, screen.right + 900, 600), false},
        {"empty", CRect(100, 100, 100, 300), false},
        {"inverted", CRect(500, 100, 100, 300), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CWindowPlacement::IsTitleBarOnScreen(c.frame), c.onScreen) << c.name;
}

// A window never shown writes no placement; one shown by a placement whose
// title bar lies on no screen takes the default: maximised, restoring to
// the screen.
TEST_F(FrameTest, AHiddenWindowKeepsTheStoredPlacementAndABadOneGivesWayToTheDefault) {
    const std::string ini = (std::filesystem::temp_directory_path() /
                             ("placement_" + std::to_string(getpid()) + ".ini"))
                                .string();
    CProfile profile(ini);
    profile.WriteProfileString("Window Layout", "MainWindow", "0,1,-1,-1,-1,-1,40,30,840,630");
    CTestFrame hidden;
    ASSERT_TRUE(hidden.Create(nullptr, "hidden", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480)));
    WINDOWPLACEMENT never;
    ASSERT_TRUE(CWindowPlacement::Get(&hidden, &never));
    EXPECT_EQ(never.showCmd, static_cast<UINT>(SW_HIDE));
    EXPECT_FALSE(CWindowPlacement::Save(profile, "Window Layout", "MainWindow", never));
    EXPECT_EQ(profile.GetProfileString("Window Layout", "MainWindow", ""),
              "0,1,-1,-1,-1,-1,40,30,840,630");

    WINDOWPLACEMENT off;
    ASSERT_TRUE(CWindowPlacement::Parse("0,1,-1,-1,-1,-1,-1,-20,641,485", &off));
    CWindowPlacement::Restore(&hidden, &off);
    EXPECT_TRUE(hidden.IsWindowVisible());
    EXPECT_TRUE(hidden.IsZoomed());
    WINDOWPLACEMENT shown;
    ASSERT_TRUE(CWindowPlacement::Get(&hidden, &shown));
    EXPECT_EQ(shown.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    EXPECT_TRUE(CWindowPlacement::IsTitleBarOnScreen(shown.rcNormalPosition));
    EXPECT_EQ(CRect(shown.rcNormalPosition), CRect(CWindowPlacement::Default().rcNormalPosition));
    hidden.DestroyWindow();
    std::filesystem::remove(ini);
}

}  // namespace
