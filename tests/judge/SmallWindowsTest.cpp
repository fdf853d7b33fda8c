// The small windows and the text pane of the judgment screen, inside the
// judgment window of the fixture game.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "JudgeWindowFixture.h"
#include "fakes/DialogScript.h"
#include "judge/ArboDoc.h"
#include "judge/DrawJudgeTextWnd.h"
#include "judge/InfoMesWnd.h"
#include "judge/LogoMarkWnd.h"
#include "judge/MapFrameWnd.h"
#include "judge/PopupEpNameWnd.h"
#include "judge/TopFrameWnd.h"
#include "platform/gfx/DC.h"
#include "platform/testing/SyntheticInput.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TaskModalScope.h"

namespace small_windows_test {

namespace {

using namespace judge;

class SmallWindowsTest : public CJudgeWindowFixture {
protected:
    void TearDown() override {
        CAutoAnswer::Reset();
        CJudgeWindowFixture::TearDown();
    }
    CDrawJudgeTextWnd& Text() { return view->GetTopFrame().GetTextPane(); }
    // The text height of a font of the application.
    int FontHeight(int font, const std::string& text) {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CFont* old = dc.SelectObject(app->GetFont(font));
        const int h = dc.GetTextExtent(text).cy;
        dc.SelectObject(old);
        return h;
    }
};

TEST_F(SmallWindowsTest, MessageLogKeepsTheNewestHundredLines) {
    ASSERT_TRUE(Start());
    CInfoMesWnd log;
    ASSERT_TRUE(log.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 100), frame, 0));
    for (int i = 1; i <= 101; ++i) log.AddMessage("line " + std::to_string(i), false, i % 3 - 1);
    EXPECT_EQ(log.GetHeldLines(), 100);
    EXPECT_EQ(log.GetLine(0), "line 101");
    EXPECT_EQ(log.GetLineColour(0), 101 % 3 - 1);
    EXPECT_EQ(log.GetLine(99), "line 2");
    SCROLLINFO info;
    ASSERT_TRUE(log.GetScrollInfo(SB_VERT, &info));
    EXPECT_EQ(info.nMax, 99);
    EXPECT_EQ(static_cast<int>(info.nPage), 100 / app->GetCharSize().cy);
    log.ScrollUp(2, true);
    EXPECT_EQ(log.GetLine(0), "");
    EXPECT_EQ(log.GetLineColour(1), -1);
    EXPECT_EQ(log.GetLine(2), "line 101");
    log.Clear();
    EXPECT_EQ(log.GetHeldLines(), 0);
    EXPECT_EQ(log.GetLine(2), "");
}

TEST_F(SmallWindowsTest, LogoCyclesSevenFrames) {
    ASSERT_TRUE(Start());
    CLogoMarkWnd& logo = view->GetTopFrame().GetLogo();
    logo.SetInterval(500);
    EXPECT_EQ(logo.GetFrame(), 0);
    std::vector<int> frames;
    for (int i = 0; i < 8; ++i) {
        logo.SendMessage(WM_TIMER, CLogoMarkWnd::kTimer, 0);
        frames.push_back(logo.GetFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 0, 1}));
    logo.SetInterval(250);
    EXPECT_EQ(logo.GetFrame(), 0);
}

TEST_F(SmallWindowsTest, NamePopupHidesWhenTheMouseLeavesItOrABoxTakesTheMouse) {
    ASSERT_TRUE(Start());
    struct Case {
        const char* name;
        CPoint point;
        bool staysShown;
    };
    const std::vector<Case> cases = {
        {"inside", CPoint(10, 5), true},
        {"bottom-right corner", CPoint(159, 19), true},
        {"right of it", CPoint(160, 5), false},
        {"below it", CPoint(10, 20), false},
        {"left of it", CPoint(-1, 5), false},
        {"above it", CPoint(10, -3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPopupEpNameWnd popup;
        ASSERT_TRUE(popup.CreateEx(0, CArboApp::kFaceClass, "", WS_POPUP | WS_VISIBLE,
                                   CRect(0, 0, 160, 20), frame, 0));
        popup.SetText("Granite Partners");
        popup.SetCapture();
        popup.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(c.point.x, c.point.y));
        EXPECT_EQ(popup.IsWindowVisible() != FALSE, c.staysShown);
        EXPECT_EQ(CWnd::GetCapture() == &popup, c.staysShown);
        CWnd::ReleaseCapture();
    }
    // A box that holds every window takes the mouse away: the pop-up goes
    // as if the mouse had left it.
    CPopupEpNameWnd popup;
    ASSERT_TRUE(popup.CreateEx(0, CArboApp::kFaceClass, "", WS_POPUP | WS_VISIBLE,
                               CRect(0, 0, 160, 20), frame, 0));
    popup.SetCapture();
    {
        CTaskModalScope box(nullptr);
        EXPECT_FALSE(popup.IsWindowVisible());
    }
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(SmallWindowsTest, TextLineHeights) {
    ASSERT_TRUE(Start());
    CDrawJudgeTextWnd& text = Text();
    text.ClearText();
    const int mark = app->GetMarkSize().cy;
    text.AddText("plain", 1, -1, true);
    text.AddText("Bold title", 3, 4, true);
    text.AddText("Company", 1, 2, true, 5);
    text.AddText("", 1, -1, true);
    text.AddText("small", 0, -1, true);
    text.AddText(" and larger", 2, -1, false);
    ASSERT_EQ(text.GetLineCount(), 5);
    EXPECT_EQ(text.GetLineHeight(0), FontHeight(1, "plain") + 4);
    EXPECT_EQ(text.GetLineHeight(1), FontHeight(3, "Bold title") + 4);
    EXPECT_EQ(text.GetLineHeight(2), std::max(FontHeight(1, "Company") + 4, mark + 2));
    EXPECT_EQ(text.GetLineHeight(3), app->GetCharSize().cy + 2);
    // A taller run later on the line raises it.
    EXPECT_EQ(text.GetLineHeight(4), FontHeight(2, " and larger") + 4);
    // Runs after the first of a line continue where it ends.
    EXPECT_EQ(text.GetRuns()[5].x, -1);
}

TEST_F(SmallWindowsTest, TextPaneKeepsTheLastLines) {
    ASSERT_TRUE(Start());
    CDrawJudgeTextWnd& text = Text();
    text.ClearText();
    for (int i = 0; i < 10; ++i) text.AddText("line " + std::to_string(i), 1, -1, true);
    const int h = text.GetLineHeight(0);
    text.MoveWindow(0, 0, 400, 3 * h + h / 2, TRUE);
    text.Refresh();
    EXPECT_EQ(text.GetFirstRow(), 7);
    text.MoveWindow(0, 0, 400, 20 * h, TRUE);
    EXPECT_EQ(text.GetFirstRow(), 0);
    // A centred last line starts at the middle less half its width.
    text.CenterLastLine();
    text.Refresh();
    EXPECT_TRUE(text.IsLineCentred(9));
    EXPECT_FALSE(text.IsLineCentred(8));
    EXPECT_GT(text.GetRuns()[9].x, 100);
    EXPECT_EQ(text.GetRuns()[8].x, 0);
}

// A line too long for the pane goes on over more rows: a run that would
// pass the right edge starts the next row under the end of the line's
// first run, and a run wider than the pane breaks after a space; runs put
// at an x of their own stay there.
TEST_F(SmallWindowsTest, LongLinesGoOnOverMoreRows) {
    ASSERT_TRUE(Start());
    CDrawJudgeTextWnd& text = Text();
    text.ClearText();
    const int width = 400;
    text.MoveWindow(0, 0, width, 400, TRUE);
    text.AddText("  Bonus points  1st 10points  ", 2, -1, true);
    for (const char* name :
         {"Alpha Holdings  ", "Bravo Partners  ", "Charlie Estates  ", "Delta Company  "})
        text.AddText(name, 2, -1, false, 3);
    const std::string wide =
        "Possessing a highly rated professional football/baseball team and a stadium";
    text.AddText(wide, 2, -1, true);
    text.AddTextAt(380, "column", 1, -1, true);
    text.Refresh();
    CRect client;
    text.GetClientRect(&client);
    ASSERT_EQ(client.Width(), width) << "everything fits the height: no bar";
    const int mark = app->GetMarkSize().cx;
    const auto widthOf = [&](const CDrawTextWnd::SPiece& p) {
        const CDrawTextWnd::SRun& run = text.GetRuns()[p.run];
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CFont* old = dc.SelectObject(app->GetFont(run.font));
        const int w = dc.GetTextExtent(run.text.substr(p.begin, p.end - p.begin)).cx + 2;
        dc.SelectObject(old);
        return w + (p.first && run.style >= CDrawTextWnd::kMarkStyleMin ? mark : 0);
    };
    const int indent = widthOf(text.GetPieces()[0]);
    std::string joined;
    int namesRows = 0;
    for (const CDrawTextWnd::SPiece& p : text.GetPieces()) {
        const CDrawTextWnd::SRun& run = text.GetRuns()[p.run];
        SCOPED_TRACE(run.text.substr(p.begin, p.end - p.begin));
        if (run.line == 0 && p.run > 0 && p.row > 0) {
            ++namesRows;
            if (p.x != indent) EXPECT_EQ(p.x, indent) << "under the first name";
        }
        if (run.line == 1) joined += run.text.substr(p.begin, p.end - p.begin);
        if (run.line == 2) {
            EXPECT_EQ(p.x, 380) << "a run at its own x stays";
            continue;
        }
        EXPECT_LE(p.x + widthOf(p), width);
    }
    EXPECT_GT(namesRows, 0) << "the names went on to the next rows";
    EXPECT_EQ(joined, wide) << "the broken run keeps its text";
    EXPECT_GT(text.GetRowCount(), text.GetLineCount());
}

// Rows that do not fit above the prompt bring the pane's scroll bar: the
// newest rows show, and the keys the prompt takes while it waits and the
// wheel over the pane scroll back, routed as a person's; Return still
// presses the prompt.
TEST_F(SmallWindowsTest, TheKeysAndTheWheelScrollTheRowsAboveThePrompt) {
    ASSERT_TRUE(Start());
    CAutoAnswer::Set(false);
    // The window's own layout done first: the pane keeps the size given.
    CMessageLoop::PumpPending();
    CDrawJudgeTextWnd& text = Text();
    text.ClearText();
    for (int i = 0; i < 10; ++i) text.AddText("line " + std::to_string(i), 1, -1, true);
    const int h = text.GetLineHeight(0);
    text.ShowPrompt(true, "Next");
    CRect prompt;
    text.GetPrompt().GetWindowRect(&prompt);
    text.MoveWindow(0, 0, 400, 3 * h + h / 2 + prompt.Height(), TRUE);
    text.Refresh();
    ASSERT_TRUE(text.IsScrollBarShown());
    ASSERT_EQ(text.GetFirstRow(), 7) << "the newest three rows";
    ASSERT_EQ(CWnd::GetFocus(), &text.GetPrompt());
    std::vector<int> firstRows;
    bool shownAfterReturn = true;
    CActorWnd look;
    ASSERT_TRUE(look.Create(nullptr, "look", 0, CRect(0, 0, 1, 1), nullptr, 0));
    look.action = [&] { firstRows.push_back(text.GetFirstRow()); };
    CRect pane;
    text.GetWindowRect(&pane);
    for (int key : {VK_PRIOR, VK_UP, VK_DOWN, VK_NEXT}) {
        CSyntheticInput::Key(key);
        CSyntheticInput::Then(look, CActorWnd::kAct);
    }
    CSyntheticInput::Wheel(pane.CenterPoint(), 1);
    CSyntheticInput::Then(look, CActorWnd::kAct);
    CSyntheticInput::Key(VK_RETURN);
    CSyntheticInput::Then(look, CActorWnd::kAct);
    ASSERT_TRUE(CMessageLoop::WaitDispatching(10000, [&] { return firstRows.size() == 6; }));
    shownAfterReturn = text.IsPromptShown();
    EXPECT_EQ(firstRows, (std::vector<int>{4, 3, 4, 7, 6, 6}));
    EXPECT_FALSE(shownAfterReturn) << "Return pressed the prompt";
    look.DestroyWindow();
}

TEST_F(SmallWindowsTest, PromptPlacement) {
    struct Case {
        const char* name;
        CRect client;
        CSize text;
        CRect prompt;
    };
    // Character 6 x 14: the prompt is the text plus four characters wide
    // and the text plus one and a half lines high, in the bottom-right
    // corner.
    const std::vector<Case> cases = {
        {"room enough", CRect(0, 0, 400, 100), CSize(30, 12), CRect(346, 67, 400, 100)},
        {"a narrow pane keeps the left edge", CRect(0, 0, 40, 100), CSize(30, 12),
         CRect(0, 67, 40, 100)},
        {"a low pane keeps the top edge", CRect(0, 0, 400, 20), CSize(30, 12),
         CRect(346, 0, 400, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CDrawJudgeTextWnd::PromptRect(c.client, c.text, 6, 14), c.prompt);
    }
}

TEST_F(SmallWindowsTest, PromptBlinksAndHidesOnTheFace) {
    CAutoAnswer::Set(false);
    ASSERT_TRUE(Start());
    CDrawJudgeTextWnd& text = Text();
    text.ShowPrompt(true, "Next");
    EXPECT_TRUE(text.GetPrompt().IsWindowVisible());
    EXPECT_EQ(text.GetPrompt().GetWindowText(), "Next");
    EXPECT_EQ(text.GetPrompt().GetColorIndex(), COLOR_BTNFACE);
    std::vector<int> colours;
    for (int i = 0; i < 4; ++i) {
        text.SendMessage(WM_TIMER, CDrawJudgeTextWnd::kBlinkTimer, 0);
        colours.push_back(text.GetPrompt().GetColorIndex());
    }
    EXPECT_EQ(colours, (std::vector<int>{2, 15, 2, 15}));
    text.SendMessage(WM_TIMER, CDrawJudgeTextWnd::kBlinkTimer, 0);
    text.ShowPrompt(false, nullptr);
    EXPECT_FALSE(text.GetPrompt().IsWindowVisible());
    EXPECT_EQ(text.GetPrompt().GetColorIndex(), COLOR_BTNFACE);
}

TEST_F(SmallWindowsTest, PressingThePromptMovesTheAnnouncementOn) {
    CAutoAnswer::Set(false);
    ASSERT_TRUE(Start());
    CDrawJudgeTextWnd& text = Text();
    const int areas = app->GetDocument()->GetMap().GetAreaCount();
    ASSERT_EQ(areas, 2);
    struct Case {
        int page, area;
        int nextPage, nextArea;
    };
    const std::vector<Case> cases = {{3, 0, 4, 0}, {17, 0, 18, 0}, {18, 0, 18, 1}, {18, 1, 18, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + "/" + std::to_string(c.area));
        frame->SetAnnounceStep(c.page, c.area);
        frame->SetPendingStep(CMainFrame::WM_ANNOUNCE_ITEM);
        text.ShowPrompt(true, "Next");
        text.SendMessage(WM_COMMAND, CDrawJudgeTextWnd::kPromptId, 0);
        EXPECT_FALSE(text.IsPromptShown());
        EXPECT_EQ(frame->GetAnnouncePage(), c.nextPage);
        EXPECT_EQ(frame->GetAnnounceArea(), c.nextArea);
        MSG msg;
        EXPECT_TRUE(CMessageLoop::Peek(msg, frame, CMainFrame::WM_ANNOUNCE_ITEM,
                                       CMainFrame::WM_ANNOUNCE_ITEM, PM_REMOVE));
        // A second press of a hidden prompt does nothing.
        text.SendMessage(WM_COMMAND, CDrawJudgeTextWnd::kPromptId, 0);
        EXPECT_EQ(frame->GetAnnouncePage(), c.nextPage);
    }
    // Unattended, the prompt presses itself.
    CAutoAnswer::Set(true);
    frame->SetAnnounceStep(5, 0);
    text.ShowPrompt(true, "Next");
    CMessageLoop::WaitDispatching(1000, [&] { return !text.IsPromptShown(); });
    EXPECT_EQ(frame->GetAnnouncePage(), 6);
}

// The blinking prompt takes the focus: Return presses it as Space does.
TEST_F(SmallWindowsTest, ReturnOrSpacePressesTheFocusedPrompt) {
    CAutoAnswer::Set(false);
    ASSERT_TRUE(Start());
    CDrawJudgeTextWnd& text = Text();
    for (const int key : {VK_RETURN, VK_SPACE}) {
        SCOPED_TRACE(key == VK_RETURN ? "Return" : "Space");
        frame->SetAnnounceStep(3, 0);
        frame->SetPendingStep(CMainFrame::WM_ANNOUNCE_ITEM);
        text.ShowPrompt(true, "Next");
        ASSERT_EQ(CWnd::GetFocus(), &text.GetPrompt());
        dialog_script::PressKey(text, key);
        dialog_script::TakeKeys();
        EXPECT_FALSE(text.IsPromptShown());
        EXPECT_EQ(frame->GetAnnouncePage(), 4);
        MSG msg;
        EXPECT_TRUE(CMessageLoop::Peek(msg, frame, CMainFrame::WM_ANNOUNCE_ITEM,
                                       CMainFrame::WM_ANNOUNCE_ITEM, PM_REMOVE));
    }
}

// The map and its dial and name strip have no keys to take while the
// prompt waits: after a click or a drag on them, Return and Space still
// press the prompt. Each gesture's messages are queued together and taken;
// the key comes after, to the window that then has the focus.
TEST_F(SmallWindowsTest, ThePromptKeepsTheKeysAfterAClickOrADragOnTheMap) {
    CAutoAnswer::Set(false);
    ASSERT_TRUE(Start());
    CDrawJudgeTextWnd& text = Text();
    view->ShowAreaMap(0);
    view->SetDisplayMode(CArboView::kModeMap, TRUE);
    CMapFrameWnd& map = view->GetMapFrame();
    map.GetNameStrip().ComputeDefaultSize();
    CMessageLoop::PumpPending();
    const auto drag = [](CWnd& wnd, CPoint from, CSize by) {
        const CPoint to(from.x + by.cx, from.y + by.cy);
        wnd.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        wnd.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        wnd.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    };
    struct SGesture {
        const char* what;
        std::function<void()> post;
    };
    const SGesture gestures[] = {
        {"a click on the map", [&] { dialog_script::ClickAt(map, 100, 80); }},
        {"a right click on the map",
         [&] {
             map.PostMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(100, 80));
             map.PostMessage(WM_RBUTTONUP, 0, MAKELPARAM(100, 80));
         }},
        // Off the dial's targets, as a drag starts.
        {"a drag of the dial", [&] { drag(map.GetDial(), CPoint(1, 1), CSize(30, 20)); }},
        {"a drag of the name strip",
         [&] { drag(map.GetNameStrip(), CPoint(5, 5), CSize(20, -10)); }},
    };
    for (const SGesture& g : gestures) {
        for (const int key : {VK_RETURN, VK_SPACE}) {
            SCOPED_TRACE(std::string(g.what) + (key == VK_RETURN ? ", Return" : ", Space"));
            frame->SetAnnounceStep(3, 0);
            frame->SetPendingStep(CMainFrame::WM_ANNOUNCE_ITEM);
            text.ShowPrompt(true, "Next");
            g.post();
            CMessageLoop::PumpPending();
            ASSERT_TRUE(text.IsPromptShown());
            dialog_script::PressKey(text, key);
            dialog_script::TakeKeys();
            EXPECT_FALSE(text.IsPromptShown());
            EXPECT_EQ(frame->GetAnnouncePage(), 4);
            CMessageLoop::RemoveMessages(frame, CMainFrame::WM_ANNOUNCE_ITEM,
                                         CMainFrame::WM_ANNOUNCE_ITEM);
            text.ShowPrompt(false, nullptr);
        }
    }
}

}  // namespace

}  // namespace small_windows_test
