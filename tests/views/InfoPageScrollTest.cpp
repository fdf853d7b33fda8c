// The company pages in the pane that the default layout gives them on an
// 800 x 600 screen, too small for the status page of a company with the
// longest names: the wheel over the page, the keys on the tab strip and
// the bars beside the page each bring its last line into sight. The input
// comes together, as a busy program gets it, the way a person's does.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fakes/TextRecorder.h"
#include "fakes/WindowInSight.h"
#include "platform/testing/SyntheticInput.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"
#include "views/InfoWindowFixture.h"

namespace info_page_scroll_test {

namespace {

// The information pane of an 800 x 600 screen at the default layout: the
// whole width, three tenths of the view's height.
constexpr int kPaneWidth = 800;
constexpr int kPaneHeight = 150;
const std::string kWidest(24, 'W');

class InfoPageScrollTest : public InfoWindowTest {
protected:
    void SetUp() override {
        InfoWindowTest::SetUp();
        NewAuthoredGame(4, 1);
        if (HasFatalFailure()) return;
        doc.GetEnterprise(0)->SetName(kWidest);
        doc.GetEnterprise(0)->SetPresidentName(kWidest);
        MakeInfo(CRect(0, 0, kPaneWidth, kPaneHeight));
        Pages().SetCompany(0);
        Pump();
    }
    CInfoDrawFrameWnd& Pages() { return info.GetPages(); }
    CWnd& Page() { return Pages().GetStatusPage(); }
    static void Pump() { CMessageLoop::PumpPending(); }

    // Where the page draws a text now, on the screen.
    CRect DrawnAt(const std::string& text) {
        CTextRecorder recorder;
        Page().Invalidate(FALSE);
        Page().UpdateWindow();
        const std::vector<CTextRecorder::SText> found = recorder.Find(text);
        if (found.empty()) return CRect(0, 0, 0, 0);
        CRect box = found.front().box;
        Page().ClientToScreen(&box);
        return box;
    }
    bool Whole(const std::string& text) {
        const CRect box = DrawnAt(text);
        CRect both;
        both.IntersectRect(box, WindowInSight(Page()));
        return !box.IsRectEmpty() && both == box;
    }
    // A point of the screen on the page's side, beside what is in sight.
    CPoint Beside(bool foot, int along) {
        const CRect sight = WindowInSight(Page());
        if (foot)
            return CPoint(sight.right - along, sight.bottom + GetSystemMetrics(SM_CYHSCROLL) / 2);
        return CPoint(sight.right + GetSystemMetrics(SM_CXVSCROLL) / 2, sight.bottom - along);
    }
    void Click(CPoint at) {
        CSyntheticInput::Press(at);
        CSyntheticInput::Release(at);
    }
    CPoint OnStatusTab() {
        CRect tab;
        Pages().GetTabCtrl().GetItemRect(CInfoDrawFrameWnd::kTabStatus, &tab);
        Pages().GetTabCtrl().ClientToScreen(&tab);
        return tab.CenterPoint();
    }
};

TEST_F(InfoPageScrollTest, TheWheelTheKeysAndTheBarsBringTheLastLineIntoSight) {
    ASSERT_FALSE(Whole("Buildings:")) << "the last line lies beyond the pane";
    ASSERT_FALSE(Whole("Loyalty:"));
    // The bars' arrows are as long as the bars are wide.
    const int arrow = GetSystemMetrics(SM_CXVSCROLL);
    const struct {
        const char* way;
        const char* line;  // the last line's label that the way reaches
        std::function<void()> queue;
    } ways[] = {
        {"three notches of the wheel over the page",
         "Buildings:", [&] { CSyntheticInput::Wheel(WindowInSight(Page()).CenterPoint(), -3); }},
        {"End and Shift+Down on the tab strip", "Loyalty:",
         [&] {
             Click(OnStatusTab());
             CSyntheticInput::Key(VK_END);
             for (int i = 0; i < 4; ++i) CSyntheticInput::Key(VK_DOWN, true);
         }},
        {"the side bar's channel and the foot bar's arrow", "Loyalty:",
         [&] {
             // Above the side bar's lower arrow a room further each click;
             // on the foot bar's right arrow a line.
             const CPoint side = Beside(false, arrow + 2);
             const CPoint foot = Beside(true, arrow / 2);
             for (int i = 0; i < 4; ++i) Click(side);
             for (int i = 0; i < 4; ++i) Click(foot);
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        // Shown anew, the page starts at its top left corner.
        Pages().SetCompany(1);
        Pages().SetCompany(0);
        Pump();
        ASSERT_FALSE(Whole(w.line));
        w.queue();
        Pump();
        EXPECT_TRUE(Whole(w.line));
    }
}

}  // namespace

}  // namespace info_page_scroll_test
