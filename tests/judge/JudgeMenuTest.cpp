// The judgment window's menu in process: the map pop-up and the area maps
// once the results are out, the results request (also the text pane's next
// button), the home page with the test's own addresses, and the menu bar
// by the keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JudgeWindowFixture.h"
#include "LaunchRecorder.h"
#include "gallery/InMenuTask.h"
#include "judge/ArboDoc.h"
#include "judge/ArboView.h"
#include "judge/DrawJudgeTextWnd.h"
#include "judge/JudgeReport.h"
#include "judge/MainFrame.h"
#include "judge/TopFrameWnd.h"
#include "platform/testing/SyntheticInput.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/detail/MenuBarWnd.h"
#include "platform/ui/detail/MenuPopupWnd.h"
#include "platform/ui/detail/MenuTracker.h"
#include "resources/JudgeIds.h"

namespace judge_menu_test {

namespace {

using namespace judge;

constexpr const char* kResultsPage = "http://results.test/entry";
constexpr const char* kHomepage = "http://home.test/mercavo/";

class JudgeMenuTest : public CJudgeWindowFixture {
protected:
    // A game the results page takes: one human player, ten years.
    SJudgmentFileOptions FileOptions() const override {
        SJudgmentFileOptions options;
        options.playYears = 10;
        return options;
    }
    void TearDown() override {
        CMainFrame::SetWebAddresses("", "");
        CJudgeWindowFixture::TearDown();
    }
    void Command(UINT id) { frame->SendMessage(WM_COMMAND, id, 0); }
    // Opens the map pop-up and chooses its n-th entry (from 1, separators
    // not counted) with the keys.
    void ChooseFromMapMenu(int n) {
        for (int i = 0; i < n; ++i) frame->PostMessage(WM_KEYDOWN, VK_DOWN, 1);
        frame->PostMessage(WM_KEYDOWN, VK_RETURN, 1);
        Command(judge_ids::kMap);
        // The choice comes as a command the menu posted before it returned.
        CMessageLoop::PumpPending();
    }

    CLaunchRecorder recorder;
    std::vector<std::string>& launched = recorder.launched;
};

TEST_F(JudgeMenuTest, TheMapPopupShowsTheChosenAreaAndLeavesTheShownOneOut) {
    ASSERT_TRUE(Start());
    ASSERT_EQ(frame->GetDocument()->GetMap().GetAreaCount(), 2);
    // Before the results the areas are the announcement's.
    Command(judge_ids::kMapPopup);
    EXPECT_EQ(view->GetDisplayMode(), CArboView::kModeItemList);

    frame->SetResultsShown(true);
    ChooseFromMapMenu(2);
    EXPECT_EQ(view->GetDisplayMode(), CArboView::kModeMap);
    EXPECT_EQ(view->GetShownArea(), 1);
    EXPECT_TRUE(view->GetMapFrame().IsWindowVisible());
    EXPECT_TRUE(frame->IsCommandEnabled(judge_ids::kHideMap));
    // The second area (on show) is left out: after the first area come the
    // separator and "Undisplay map", which hides the map.
    ChooseFromMapMenu(2);
    EXPECT_EQ(view->GetDisplayMode(), 0);
    EXPECT_FALSE(view->GetMapFrame().IsWindowVisible());
    ChooseFromMapMenu(1);
    EXPECT_EQ(view->GetDisplayMode(), CArboView::kModeMap);
    EXPECT_EQ(view->GetShownArea(), 0);
}

TEST_F(JudgeMenuTest, AnAreaCommandShowsThatAreasMapWhenTheMapHasIt) {
    ASSERT_TRUE(Start());
    const int areas = frame->GetDocument()->GetMap().GetAreaCount();
    Command(judge_ids::kFirstArea + static_cast<UINT>(areas));
    EXPECT_EQ(view->GetDisplayMode(), CArboView::kModeItemList);
    Command(judge_ids::kFirstArea + static_cast<UINT>(areas - 1));
    EXPECT_EQ(view->GetDisplayMode(), CArboView::kModeMap);
    EXPECT_EQ(view->GetShownArea(), areas - 1);
}

// Without addresses (the build's default) both commands stay greyed and
// open nothing; with them, the results go to the results page, from the
// menu and from the next button, and the home page opens.
TEST_F(JudgeMenuTest, ResultsAndHomepageOpenTheirAddresses) {
    ASSERT_TRUE(Start());
    frame->SetResultsShown(true);
    EXPECT_FALSE(frame->IsCommandEnabled(judge_ids::kContributionResults));
    EXPECT_FALSE(frame->IsCommandEnabled(judge_ids::kHomepage));
    Command(judge_ids::kContributionResults);
    Command(judge_ids::kHomepage);
    EXPECT_TRUE(launched.empty());

    CMainFrame::SetWebAddresses(kResultsPage, kHomepage);
    EXPECT_TRUE(frame->IsCommandEnabled(judge_ids::kContributionResults));
    EXPECT_TRUE(frame->IsCommandEnabled(judge_ids::kHomepage));
    const std::string results =
        "xdg-open " + CJudgeReport::ComposeResultsAddress(
                          kResultsPage, CJudgeReport::GetResults(*frame->GetDocument()));
    Command(judge_ids::kContributionResults);
    CDrawJudgeTextWnd& pane = view->GetTopFrame().GetTextPane();
    pane.SendMessage(WM_COMMAND, CDrawJudgeTextWnd::kNextId, 0);
    Command(judge_ids::kHomepage);
    EXPECT_EQ(launched, (std::vector<std::string>{results, results,
                                                  std::string("xdg-open ") + kHomepage}));

    // Before the results are shown there is nothing to send.
    launched.clear();
    frame->SetResultsShown(false);
    Command(judge_ids::kContributionResults);
    EXPECT_TRUE(launched.empty());
}

// The judgment window's menu bar by the keys alone, the keys handed over
// together as a busy program gets them: F10 lights File, the arrows go to
// Help and open it, Up wraps to its last item, Return runs it; Alt and
// File's letter open File, Escape leaves its title lit and a second Escape
// the bar.
TEST_F(JudgeMenuTest, TheMenuBarIsReachedByTheKeysAlone) {
    ASSERT_TRUE(Start());
    frame->SetResultsShown(true);
    CMainFrame::SetWebAddresses(kResultsPage, kHomepage);
    for (int vk : {VK_F10, VK_RIGHT, VK_RIGHT, VK_RETURN, VK_UP, VK_RETURN})
        CSyntheticInput::Key(vk);
    CMessageLoop::PumpPending();
    EXPECT_EQ(launched, (std::vector<std::string>{std::string("xdg-open ") + kHomepage}));
    EXPECT_EQ(frame->GetMenuBarWnd()->OpenItem(), -1) << "the bar is left after the command";

    // Looked at in the menu's loop, once it has taken the keys before.
    std::vector<bool> fileOpen;
    CInMenuTask look([&] {
        fileOpen.push_back(frame->GetMenuBarWnd()->OpenItem() == 0 &&
                           CMenuTracker::ActivePopup() != nullptr);
    }, false);
    CSyntheticInput::AltKey('F');
    CSyntheticInput::Then(look, CInMenuTask::kRun);
    CSyntheticInput::Key(VK_ESCAPE);
    CSyntheticInput::Then(look, CInMenuTask::kRun);
    CSyntheticInput::Key(VK_ESCAPE);
    CMessageLoop::PumpPending();
    EXPECT_EQ(fileOpen, (std::vector<bool>{true, false}));
    EXPECT_EQ(frame->GetMenuBarWnd()->OpenItem(), -1);
}

// The judgment window's bar lit by F10 is left when another program takes
// the activation; an Alt held for a switch away and let go once back
// lights nothing. Looked at in whatever loop runs once the input before
// has been taken.
TEST_F(JudgeMenuTest, TheMenuBarIsLeftWhenTheWindowLosesTheActivation) {
    ASSERT_TRUE(Start());
    CSyntheticInput::Activate(*frame);
    CMessageLoop::PumpPending();
    std::vector<int> lit;
    CInMenuTask look([&] {
        lit.push_back(frame->GetMenuBarWnd()->OpenItem());
        // Once the switch is over, a bar lit by mistake is left.
        if (lit.size() > 1 && lit.back() >= 0) frame->PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    }, false);
    CSyntheticInput::Key(VK_F10);
    CSyntheticInput::Then(look, CInMenuTask::kRun);
    CSyntheticInput::ActivateElsewhere();
    CSyntheticInput::Then(look, CInMenuTask::kRun);
    CSyntheticInput::Activate(*frame);
    CSyntheticInput::KeyPress(VK_MENU);
    CSyntheticInput::ActivateElsewhere();
    CSyntheticInput::Activate(*frame);
    CSyntheticInput::KeyRelease(VK_MENU);
    CSyntheticInput::Then(look, CInMenuTask::kRun);
    CMessageLoop::PumpPending();
    EXPECT_EQ(lit, (std::vector<int>{0, -1, -1}));
}

// View > Map opens the list of areas where the command came from: chosen
// by the keys (Alt and V, then M, handed over together as a busy program
// gets them) under the View title, wherever the pointer rests; chosen by
// a click on the item, at the pointer, as before. Looked at in the list's
// loop once the input before has been taken.
TEST_F(JudgeMenuTest, TheMapListOpensUnderTheViewTitleByTheKeysAndAtThePointerByTheMouse) {
    ASSERT_TRUE(Start());
    frame->SetResultsShown(true);
    CRect viewTitle;
    ASSERT_TRUE(frame->GetMenuItemRect(1, &viewTitle));
    CPoint pointer;
    GetCursorPos(&pointer);
    const CPoint underView(viewTitle.left, viewTitle.bottom);
    ASSERT_NE(pointer, underView);
    std::vector<CPoint> opened;
    CInMenuTask look(
        [&] {
            CWnd* popup = CMenuTracker::ActivePopup();
            CRect list;
            if (popup) popup->GetWindowRect(&list);
            opened.push_back(popup ? list.TopLeft() : CPoint(-1, -1));
        },
        false);
    CSyntheticInput::AltKey('V');
    CSyntheticInput::Key('M');
    CSyntheticInput::Then(look, CInMenuTask::kRun);
    CSyntheticInput::Key(VK_ESCAPE);
    CMessageLoop::PumpPending();

    // A click on the title, and in its menu a click on the first item.
    CInMenuTask clickMap(
        [&] {
            auto* menu = dynamic_cast<CMenuPopupWnd*>(CMenuTracker::ActivePopup());
            ASSERT_NE(menu, nullptr);
            CRect item = menu->ItemRect(0);
            menu->ClientToScreen(&item);
            CSyntheticInput::Press(item.CenterPoint());
            CSyntheticInput::Release(item.CenterPoint());
            CSyntheticInput::Then(look, CInMenuTask::kRun);
            CSyntheticInput::Key(VK_ESCAPE);
        },
        false);
    CSyntheticInput::Press(viewTitle.CenterPoint());
    CSyntheticInput::Release(viewTitle.CenterPoint());
    CSyntheticInput::Then(clickMap, CInMenuTask::kRun);
    CMessageLoop::PumpPending();
    EXPECT_EQ(opened, (std::vector<CPoint>{underView, pointer}));
    EXPECT_EQ(CMenuTracker::ActivePopup(), nullptr);
}

}  // namespace

}  // namespace judge_menu_test
