/*
 * Tests how CVView lays out and drives its three panes (information, map drawing and map
 * selection) against a fixture document and fake frame, reading back pane rectangles, profile
 * values and the map window's recorded calls. Most tests first build a view with MakeView or
 * MakeViewWithPanes, act on it, and then call view.reset() so that destruction writes the layout
 * ratios to the profile. Ratios are kept in thousandths of the view's size. Loops name each case
 * with SCOPED_TRACE, and the cases that build views give each one its own profile so that written
 * ratios do not carry over.
 */
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "fakes/FakeBlockHost.h"
#include "views/InfoBtn.h"
#include "views/InfoDrawFrameWnd.h"
#include "views/SelectInfoWnd.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SystemMetrics.h"

namespace {

using SCall = CMapDrawWnd::SCall;

// Creation gives the panes control ids 1000 to 1002, puts the sunken edge on the map pane rather
// than the view, and shows the document's saved area, which the map receives through the recorded
// call sequence below.
TEST_F(ViewTest, CreatePanesPlacesThePanesAndShowsTheSavedArea) {
    doc.SetSavedArea(2);
    CVView& v = MakeViewWithPanes();
    EXPECT_EQ(v.GetInfoWnd().GetDlgCtrlID(), 1000u);
    EXPECT_EQ(v.GetMapDrawWnd().GetDlgCtrlID(), 1001u);
    EXPECT_EQ(v.GetMapSelectWnd().GetDlgCtrlID(), 1002u);
    EXPECT_TRUE(v.GetStyle() & WS_CLIPCHILDREN);
    EXPECT_FALSE(v.GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_TRUE(v.GetMapDrawWnd().GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_EQ(v.GetMapDrawWnd().GetDocument(), &doc);
    EXPECT_EQ(v.GetShownArea(), 2);
    EXPECT_EQ(v.GetMapDrawWnd().GetCurrentArea(), 2);
    // Each SCall is a call name followed by its integer arguments, and the whole sequence must
    // match in order.
    const std::vector<SCall> expected = {{"ResetCellTables"},
                                         {"FlushChangedCells", 0},
                                         {"SetCursorCell", -1, -1, 0},
                                         {"RebuildMap"},
                                         {"HideBalloon"}};
    EXPECT_EQ(v.GetMapDrawWnd().GetCalls(), expected);
}

TEST_F(ViewTest, CreatePanesReportsAPaneThatCannotBeCreated) {
    struct SCase {
        const char* missingClass;
        int result;
        int beeps;
    };
    // A missing "VELMO_3DFaceWindow" class makes CreatePanes return 0 after one beep; a missing
    // "VELM_NormalWindow" class makes it return -1 without beeping.
    for (const SCase& c : {SCase{"VELMO_3DFaceWindow", 0, 1}, SCase{"VELM_NormalWindow", -1, 0}}) {
        SCOPED_TRACE(c.missingClass);
        frame.beepCount = 0;
        CVView& v = MakeView();
        // Unregistering comes after MakeView, so the view itself exists and only the pane creation
        // inside CreatePanes can fail.
        CWndClassRegistry::Unregister(c.missingClass);
        EXPECT_EQ(v.CreatePanes(), c.result);
        EXPECT_EQ(frame.beepCount, c.beeps);
        // Registering the classes again and destroying the view leave the next case the same
        // starting state.
        RegisterClasses();
        view.reset();
    }
}

TEST_F(ViewTest, PanesFollowTheProfileRatios) {
    struct SCase {
        const char* name;
        int infoRatio;    // in the profile; -1 absent
        int selectRatio;  // in the profile; -1 absent
        int infoHeight;
        int selectWidth;
    };
    // The view is 1000 by 600 (the "whole view" row gives 600 and 1000), so the default ratios are
    // 300 for the information pane (180 pixels high) and 400 for the selection pane (400 wide),
    // and "half" gives 600*500/1000 = 300 and 1000*250/1000 = 250.
    const std::vector<SCase> cases = {
        {"defaults", -1, -1, 180, 400},
        {"ratio 0 leaves an empty pane", 0, 0, 0, 0},
        {"whole view", 1000, 1000, 600, 1000},
        {"beyond 1000 is taken as 1000", 5000000, 2000000000, 600, 1000},
        {"below 0 is taken as 0", -20, -300, 0, 0},
        {"half", 500, 250, 300, 250},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        UseProfile(c.name);
        if (c.infoRatio != -1)
            viewFrame->profile.WriteProfileInt("Window Layout", "InfomationWindow", c.infoRatio);
        if (c.selectRatio != -1)
            viewFrame->profile.WriteProfileInt("Window Layout", "MapSelectWindow", c.selectRatio);
        CVView& v = MakeViewWithPanes();
        // The information pane spans the full width along the bottom; the selection pane sits at
        // the right of the space above it, and the map pane takes what is left.
        const int rest = kHeight - c.infoHeight;
        EXPECT_EQ(PaneRect(v.GetInfoWnd()), CRect(0, rest, kWidth, kHeight));
        EXPECT_EQ(PaneRect(v.GetMapSelectWnd()),
                  CRect(kWidth - c.selectWidth, 0, kWidth, rest));
        EXPECT_EQ(PaneRect(v.GetMapDrawWnd()), CRect(0, 0, kWidth - c.selectWidth, rest));
        view.reset();
    }
}

TEST_F(ViewTest, DraggingTheInformationTitle) {
    struct SCase {
        int y;
        int ratio;
        int written;
    };
    // The drag position y becomes the top of the information pane, so y=450 leaves 150 of 600,
    // ratio 250. Positions outside the view clamp to 1000 or 0, yet the ratio written on
    // destruction stays between 10 and 990.
    for (const SCase& c : {SCase{-50, 1000, 990}, SCase{0, 1000, 990}, SCase{450, 250, 250},
                           SCase{kHeight, 0, 10}, SCase{kHeight + 80, 0, 10}}) {
        SCOPED_TRACE(c.y);
        UseProfile("drag" + std::to_string(c.y));
        CVView& v = MakeViewWithPanes();
        v.DragInfoWindow(c.y);
        EXPECT_EQ(v.GetInfoRatio(), c.ratio);
        EXPECT_EQ(PaneRect(v.GetInfoWnd()).Height(), kHeight * c.ratio / 1000);
        view.reset();
        // The unchanged selection ratio is written too, with its default of 400.
        EXPECT_EQ(ProfileValue("InfomationWindow"), c.written);
        EXPECT_EQ(ProfileValue("MapSelectWindow"), 400);
    }
}

TEST_F(ViewTest, SplitterKeepsBothPanesAtLeastADialogFrameWide) {
    const int frameWidth = GetSystemMetrics(SM_CXDLGFRAME);
    ASSERT_GT(frameWidth, 0);
    struct SCase {
        int dx;
        int selectWidth;
    };
    // dx is added to the selection pane's default 400-pixel width, so 100 gives 300 and -100 gives
    // 500; large moves stop with a dialog frame's width left for the narrower pane.
    for (const SCase& c : {SCase{100, 300}, SCase{-100, 500}, SCase{5000, frameWidth},
                           SCase{-5000, kWidth - frameWidth}}) {
        SCOPED_TRACE(c.dx);
        UseProfile("splitter" + std::to_string(c.dx));
        CVView& v = MakeViewWithPanes();
        v.SetSelectPaneWidth(c.dx);
        // The height 420 is 600 minus the default 180-pixel information pane.
        EXPECT_EQ(PaneRect(v.GetMapSelectWnd()), CRect(kWidth - c.selectWidth, 0, kWidth, 420));
        EXPECT_EQ(PaneRect(v.GetMapDrawWnd()), CRect(0, 0, kWidth - c.selectWidth, 420));
        // The ratio follows the new width: 300 pixels of 1000 gives 300.
        EXPECT_EQ(v.GetSelectRatio(), c.selectWidth * 1000 / kWidth);
        view.reset();
    }
}

// Dragging to 300 leaves 300 of 600 pixels, ratio 500; once the view has zero size, neither a drag
// nor a splitter move changes the stored ratios.
TEST_F(ViewTest, AViewWithoutSizeKeepsTheRatios) {
    CVView& v = MakeViewWithPanes();
    v.DragInfoWindow(300);
    ASSERT_EQ(v.GetInfoRatio(), 500);
    v.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOMOVE);
    v.DragInfoWindow(10);
    v.SetSelectPaneWidth(40);
    EXPECT_EQ(v.GetInfoRatio(), 500);
    EXPECT_EQ(v.GetSelectRatio(), 400);
    // Destroyed while minimised: the ratios it had are written.
    view.reset();
    EXPECT_EQ(ProfileValue("InfomationWindow"), 500);
    EXPECT_EQ(ProfileValue("MapSelectWindow"), 400);
}

// While the frame's founding value is 1, destroying the view writes neither ratio, even after a
// drag changed one.
TEST_F(ViewTest, ClosingDuringTheFoundingPhaseWritesNoRatios) {
    viewFrame->founding = 1;
    MakeViewWithPanes().DragInfoWindow(100);
    view.reset();
    // -9999 is the value these expectations read for an entry that nothing wrote.
    EXPECT_EQ(ProfileValue("InfomationWindow"), -9999);
    EXPECT_EQ(ProfileValue("MapSelectWindow"), -9999);
}

TEST_F(ViewTest, DirectionChangesAnimateTheTurn) {
    struct SCase {
        const char* name;
        int from;
        int to;
        int result;
        std::vector<SCall> animations;  // step, mode, direction it starts from
    };
    // Directions run 0 to 3 and wrap around. A quarter turn gives one AnimateTurn with step +1 or
    // -1 and mode 2; a half turn gives two mode 1 steps of -1, the second starting where the first
    // ended (3 then 0 for west to east).
    const std::vector<SCase> cases = {
        {"north to south", 0, 2, 1, {{"AnimateTurn", -1, 1, 0}, {"AnimateTurn", -1, 1, 1}}},
        {"north to west", 0, 3, 1, {{"AnimateTurn", -1, 2, 0}}},
        {"north to east", 0, 1, 1, {{"AnimateTurn", 1, 2, 0}}},
        {"west to north", 3, 0, 1, {{"AnimateTurn", 1, 2, 3}}},
        {"west to east", 3, 1, 1, {{"AnimateTurn", -1, 1, 3}, {"AnimateTurn", -1, 1, 0}}},
        {"the current direction", 0, 0, 0, {}},
        {"no such direction", 0, 4, 0, {}},
        {"no such direction either", 0, -1, 0, {}},
    };
    CVView& v = MakeViewWithPanes();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        doc.SetViewDirection(c.from);
        // Clearing the modified flag lets the check below tell whether SetDirection marked the
        // document.
        doc.SetModifiedFlag(false);
        v.GetMapDrawWnd().ClearCalls();
        EXPECT_EQ(v.SetDirection(c.to), c.result);
        std::vector<SCall> animations;
        for (const SCall& call : v.GetMapDrawWnd().GetCalls())
            if (call.name == "AnimateTurn") animations.push_back(call);
        EXPECT_EQ(animations, c.animations);
        // A refused change (the same direction, 4 or -1) returns 0 and leaves the direction, the
        // modified flag and the map's calls alone.
        EXPECT_EQ(doc.GetViewDirection(), c.result ? c.to : c.from);
        EXPECT_EQ(doc.IsModified(), c.result == 1);
        // An accepted turn ends with the map being rebuilt.
        const bool rebuilt = !v.GetMapDrawWnd().GetCalls().empty() &&
                             v.GetMapDrawWnd().GetCalls().back() == SCall{"RebuildMap"};
        EXPECT_EQ(rebuilt, c.result == 1);
    }
}

TEST_F(ViewTest, ShowingAnArea) {
    CVView& v = MakeViewWithPanes();
    const int shown = v.GetShownArea();
    v.GetMapDrawWnd().ClearCalls();
    // Showing the area already shown returns 0 without calling the map.
    EXPECT_EQ(v.ShowArea(shown), 0);
    EXPECT_TRUE(v.GetMapDrawWnd().GetCalls().empty());

    // A new area returns 1 and makes four map calls, with no pick ended in map mode 0.
    EXPECT_EQ(v.ShowArea(shown + 1), 1);
    EXPECT_EQ(v.GetShownArea(), shown + 1);
    EXPECT_EQ(v.GetMapDrawWnd().GetCalls().size(), 4u);
    EXPECT_TRUE(viewFrame->endPicks.empty());

    // Showing the own plots ends with the area.
    viewFrame->mapMode = 1;
    // In map mode 1, changing the area ends the pick with 1; mode 3 ends none.
    EXPECT_EQ(v.ShowArea(shown), 1);
    EXPECT_EQ(viewFrame->endPicks, std::vector<int>{1});
    viewFrame->mapMode = 3;
    EXPECT_EQ(v.ShowArea(shown + 1), 1);
    EXPECT_EQ(viewFrame->endPicks.size(), 1u);
}

TEST_F(ViewTest, Keys) {
    CVView& v = MakeViewWithPanes();
    const std::vector<SCall> callsBefore = v.GetMapDrawWnd().GetCalls();
    const int shown = v.GetShownArea();

    // Escape in map mode 0 changes nothing: no pick ends, the map gets no calls, and the area and
    // modified flag stay.
    v.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(viewFrame->endPicks.empty());
    EXPECT_EQ(v.GetMapDrawWnd().GetCalls(), callsBefore);
    EXPECT_EQ(v.GetShownArea(), shown);
    EXPECT_FALSE(doc.IsModified());

    // In map mode 5, Escape ends the pick with 0.
    viewFrame->mapMode = 5;
    v.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(viewFrame->endPicks, std::vector<int>{0});

    // The key after F1 asks the frame once for its network window.
    v.SendMessage(WM_KEYDOWN, VK_F1 + 1, 0);
    EXPECT_EQ(viewFrame->networkWindowCalls, 1);

    // Tab on the view enters the panes' keyboard walk at the area buttons'
    // tab strip, which the area selection window names when it is made.
    CWnd* tabs = &v.GetMapSelectWnd().GetButtonFrame().GetTabs();
    EXPECT_EQ(v.GetTabTarget(), tabs);
    v.SetFocus();
    v.SendMessage(WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(CWnd::GetFocus(), tabs);
}

// The view has the keyboard while the map's balloon holds the mouse: a key
// closes the balloon and lets the mouse go, so that the next click on the
// menu bar is the menu's.
TEST_F(ViewTest, AKeyOnTheViewClosesTheMapsBalloon) {
    NewGame(2, 1);
    CVView& v = MakeViewWithPanes();
    CMapDrawWnd& map = v.GetMapDrawWnd();
    // The mouse rests on a cell of the map.
    CRect client;
    map.GetClientRect(&client);
    CPoint rest(-1, -1);
    // The map's client area is scanned in 4-pixel steps for a point that is both over a cell and
    // not covered by another window at its screen position.
    for (int y = client.top; y < client.bottom && rest.x < 0; y += 4) {
        for (int x = client.left; x < client.right && rest.x < 0; x += 4) {
            CPoint screen(x, y);
            map.ClientToScreen(&screen);
            if (map.CellFromPoint(x, y).x >= 0 && CWnd::WindowFromPoint(screen) == &map)
                rest = CPoint(x, y);
        }
    }
    ASSERT_GE(rest.x, 0);
    // The map reads the cursor from this source, so it sees the mouse resting on the chosen cell
    // without the real cursor being moved.
    map.SetCursorPosSource([&map, rest] {
        CPoint screen = rest;
        map.ClientToScreen(&screen);
        return screen;
    });
    // Map mode 5 with the pick flag set lets the balloon take mouse capture.
    viewFrame->mapMode = 5;
    viewFrame->pickFlag = 1;
    map.ShowBalloon(rest.x, rest.y);
    ASSERT_EQ(map.IsBalloonShown(), 1);
    ASSERT_EQ(CWnd::GetCapture(), &map);

    v.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(map.IsBalloonShown(), 0);
    EXPECT_FALSE(map.GetBalloonWnd().IsWindowVisible());
    EXPECT_NE(CWnd::GetCapture(), &map);
    EXPECT_EQ(viewFrame->endPicks, std::vector<int>{0});
}

// Each test starts a three-company game with six free directors and no company remembered for the
// director line.
class DirectorLineTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        NewGame(3, 1);
        // Two directors for each company, all free.
        for (int company = 0; company < 3; ++company) {
            // company * 2 + d gives each director its own number, 0 to 5.
            for (int d = 0; d < 2; ++d) doc.GetEnterprise(company)->AddDirector(company * 2 + d);
        }
        // The remembered company is static, so it is reset here because each test's views share
        // it.
        CVView::SetDirectorLineCompany(-1);
    }
    // Gives every director of the company a task.
    void OccupyDirectors(int company) {
        CEnterprise* c = doc.GetEnterprise(company);
        ASSERT_EQ(c->GetDirectorCount(), 2);
        for (int d = 0; d < c->GetDirectorCount(); ++d)
            c->GetDirector(d)->AssignTask(CPersonData::eTASK_LAND_PURCHASE, 1);
        ASSERT_EQ(c->CountFreeDirectors(), 0);
    }
};

TEST_F(DirectorLineTest, EndOfOrdersOnlyWhenTheCompanyHasNoFreeDirector) {
    OccupyDirectors(1);
    ASSERT_GT(doc.GetEnterprise(0)->CountFreeDirectors(), 0);
    struct SCase {
        const char* name;
        int company;
        int remembered;
        const char* text;
    };
    // Only a remembered company with no free director shows the end-of-orders line. -2 reuses
    // whatever is remembered, -1 clears it, and a number the game does not have is still
    // remembered but shows nothing.
    const std::vector<SCase> cases = {
        {"a company with a free director", 0, 0, ""},
        {"a company without one", 1, 1, "<End director's orders>"},
        {"-2 keeps the remembered company", -2, 1, "<End director's orders>"},
        {"-1 forgets it", -1, -1, ""},
        {"-2 keeps no company", -2, -1, ""},
        {"back to the busy company", 1, 1, "<End director's orders>"},
        {"a company the game does not have", 7, 7, ""},
    };
    CVView& v = MakeViewWithPanes();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        v.ShowDirectorLine(c.company);
        EXPECT_EQ(CVView::GetDirectorLineCompany(), c.remembered);
        EXPECT_EQ(v.GetMapSelectWnd().GetDirectorLine().GetText(), c.text);
    }
    // Refreshing brings the pages up to date and keeps the company.
    v.ShowDirectorLine(1);
    // Refreshing counts as one refresh of the information pages and leaves the remembered company
    // at 1.
    const int refreshes = v.GetInfoWnd().GetPages().GetRefreshCount();
    v.RefreshDirectorLine();
    EXPECT_EQ(v.GetInfoWnd().GetPages().GetRefreshCount(), refreshes + 1);
    EXPECT_EQ(CVView::GetDirectorLineCompany(), 1);
}

TEST_F(DirectorLineTest, AnObserverSeesHisNameInPlaceOfTheCompany) {
    OccupyDirectors(0);
    CVView& v = MakeViewWithPanes();
    CDrawEPWnd& line = v.GetMapSelectWnd().GetDirectorLine();

    // With -1, the line and the pages both take the document's turn company and the line is not
    // text-only.
    v.ShowTurnCompany(-1);
    EXPECT_EQ(line.GetEnterprise(), doc.GetTurnEnterprise(-1));
    EXPECT_EQ(v.GetInfoWnd().GetPages().GetCompany(), doc.GetTurnEnterprise(-1));
    EXPECT_EQ(line.IsTextOnly(), 0);

    // A name far longer than any fixed line would hold.
    const std::string name(2000, 'n');
    // After these role settings, ShowTurnCompany(2) shows the player's full 2000-character name
    // followed by " is observing." as text only, while the pages still move to company 2.
    doc.GetFrameState().SetNetworkRoles(1, 0, 1);
    doc.GetFrameState().SetPlayerName(name);
    v.ShowTurnCompany(2);
    EXPECT_EQ(line.GetText(), name + " is observing.");
    EXPECT_EQ(line.IsTextOnly(), 1);
    EXPECT_EQ(v.GetInfoWnd().GetPages().GetCompany(), 2);
    // The director line reports nothing to an observer.
    v.ShowDirectorLine(0);
    // ShowDirectorLine leaves the observer text in place.
    EXPECT_EQ(line.GetText(), name + " is observing.");
}

TEST_F(DirectorLineTest, TheSeatsOwnCompanyComesFirstInANetworkGame) {
    CVView& v = MakeViewWithPanes();
    CFrameState& state = doc.GetFrameState();
    state.SetNetworkRoles(1, 1, 0);
    CFrameState::SPeer self;
    self.company = 2;
    self.localFlag = 1;
    state.GetPeers().push_back(self);
    // With a local peer seated at company 2, the turn company shown for -1 is that peer's company.
    v.ShowTurnCompany(-1);
    EXPECT_EQ(v.GetMapSelectWnd().GetDirectorLine().GetEnterprise(), 2);

    // Company 1 is shown while the selector marks index 2, so the selector's index is not the
    // company number here.
    v.SelectInfoCompany(1);
    EXPECT_EQ(v.GetInfoWnd().GetPages().GetShownCompany(), 1);
    EXPECT_EQ(v.GetInfoWnd().GetPages().GetSelector().GetSelected(), 2);
}

// A company left: pages showing it or one after it show the one before
// (the first when none is before); pages before it stay.
TEST_F(DirectorLineTest, TheCompanyPagesStepBackWhenTheirCompanyOrOneBeforeItLeaves) {
    CVView& v = MakeViewWithPanes();
    CInfoDrawFrameWnd& pages = v.GetInfoWnd().GetPages();
    struct SCase {
        int shown, removed, after;
    };
    // Rows are {shown, removed, after}: removing 1 while 3 is shown gives 2; removing the shown 2
    // gives 1; removing 0 while 0 is shown stays at 0; removing 2 while 1 is shown leaves 1.
    const SCase cases[] = {{3, 1, 2}, {2, 2, 1}, {0, 0, 0}, {1, 2, 1}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.shown) + " shown, " + std::to_string(c.removed) + " left");
        v.SelectInfoCompany(c.shown);
        ASSERT_EQ(pages.GetShownCompany(), c.shown);
        v.StepBackInfoCompany(c.removed);
        EXPECT_EQ(pages.GetShownCompany(), c.after);
        // The pages' company is checked only when the removed company is at or before the shown
        // one.
        if (c.removed <= c.shown) {
            EXPECT_EQ(pages.GetCompany(), c.after);
        }
    }
}

// A company that entered the game gets its entry in the company selector.
TEST_F(DirectorLineTest, ACompanyThatEnteredGetsItsEntryInTheSelector) {
    // The selector counts the companies of the host's document.
    CFakeBlockHost host;
    // The host is declared before the view, so it outlives the view for the whole test.
    host.doc = &doc;
    CVView& v = MakeViewWithPanes();
    CSelectInfoWnd& selector = v.GetInfoWnd().GetPages().GetSelector();
    // Room for ten rows: "Company list" and three companies show.
    selector.SetWindowPos(nullptr, 0, 0, 200, selector.GetRowHeight() * 10, SWP_NOZORDER);
    // Ten row heights show four rows, the list heading and three companies, so button 4 starts
    // hidden.
    ASSERT_EQ(selector.GetVisibleRows(), 4);
    ASSERT_GT(selector.GetButtonCount(), 4);
    ASSERT_FALSE(selector.GetButton(4)->IsWindowVisible());
    bool entered = false;
    // NewCompanyEvent is called up to 50 times until it returns 1, because a single call is not
    // relied on to add a company.
    for (int i = 0; i < 50 && !entered; ++i) entered = doc.NewCompanyEvent() == 1;
    ASSERT_TRUE(entered);
    EXPECT_FALSE(selector.GetButton(4)->IsWindowVisible());
    // The new entry stays hidden until ShowCompanyEntries is called, which then shows a fifth row.
    v.ShowCompanyEntries();
    EXPECT_EQ(selector.GetVisibleRows(), 5);
    EXPECT_TRUE(selector.GetButton(4)->IsWindowVisible());
}

}  // namespace
