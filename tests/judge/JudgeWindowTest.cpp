// The judgment window in process: the application started on a judgment
// data file of the fixture game, with a profile of the test's own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "JudgeWindowFixture.h"
#include "input/DragHeldByABox.h"
#include "dialogs/author/CreatorDlg.h"
#include "fakes/WholeFile.h"
#include "judge/ArboApp.h"
#include "judge/ArboDoc.h"
#include "judge/ArboView.h"
#include "judge/JudgeFonts.h"
#include "judge/EdgeDragWnd.h"
#include "judge/MainFrame.h"
#include "judge/NetworkWnd.h"
#include "model/DibHeader.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/testing/SimulatedScreen.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/MessageLoop.h"
#include "resources/NoticeIds.h"
#include "platform/ui/SystemMetrics.h"
#include "resources/JudgeIds.h"

namespace judge_window_test {

namespace {

using namespace judge;

class JudgeWindowTest : public CJudgeWindowFixture {};

TEST_F(JudgeWindowTest, OpensOnTheItemList) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(frame->GetWindowText(), "MERCAVO Judgment");
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_EQ(view->GetDisplayMode(), CArboView::kModeItemList);
    EXPECT_TRUE(view->GetItemPane().IsWindowVisible());
    EXPECT_FALSE(view->GetMapFrame().IsWindowVisible());
    EXPECT_TRUE(view->GetTopFrame().IsWindowVisible());
    EXPECT_TRUE(view->GetCompanyPane().IsWindowVisible());
    // The start posts the announcement's first message; until the
    // announcement exists it changes nothing.
    CMessageLoop::WaitDispatching(20, [] { return false; });
    EXPECT_EQ(view->GetDisplayMode(), CArboView::kModeItemList);
    struct Command {
        UINT id;
        bool enabled;
    };
    const std::vector<Command> commands = {
        {judge_ids::kAppAbout, true},          {judge_ids::kAppExit, true},
        {judge_ids::kDataAuthor, true},        {judge_ids::kHomepage, false},
        {judge_ids::kContributionResults, false}, {judge_ids::kNetworkWindow, false},
        {judge_ids::kMap, false},              {judge_ids::kHideMap, false},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(frame->IsCommandEnabled(c.id), c.enabled);
    }
    frame->SetResultsShown(true);
    EXPECT_TRUE(frame->IsCommandEnabled(judge_ids::kMap));
}

TEST_F(JudgeWindowTest, TheDataAuthorsShowTheJudgedGamesAuthorsAsLandData) {
    ASSERT_TRUE(Start());
    std::vector<std::string> shown;
    bool marked = false;
    CDialog::SetInitHook([&](CDialog& dialog, int id) {
        if (id != static_cast<int>(notice_ids::kCreatorDialog)) return;
        for (int slot = 0; slot < notice_ids::kAuthorSlots; ++slot)
            shown.push_back(dialog.GetDlgItemText(notice_ids::kAuthorNames[slot]));
        shown.push_back(dialog.GetDlgItemText(notice_ids::kAuthorLabels[2]));
        marked = dynamic_cast<CCreatorDlg&>(dialog).GetMarkWnd(0).HasMark();
        dialog.PostMessage(WM_COMMAND, IDOK);
    });
    frame->SendMessage(WM_COMMAND, judge_ids::kDataAuthor, 0);
    CDialog::SetInitHook(nullptr);
    ASSERT_EQ(shown.size(), 5u);
    for (int slot = 0; slot < notice_ids::kAuthorSlots; ++slot)
        EXPECT_EQ(shown[static_cast<size_t>(slot)], frame->GetDocument()->GetAuthorName(slot));
    EXPECT_EQ(shown[4], "Land data");
    // The mark shows when it is a whole picture.
    const CMemBlock* mark = frame->GetDocument()->GetDataFileInfo(0);
    const auto header = mark ? CDibHeader::Read(mark->Lock(), mark->Size()) : std::nullopt;
    EXPECT_EQ(marked, header && header->IsUsable(mark->Size()));
}

// The file named on the command line is the person's (or the game's own
// QORDIN.mqd): closing the window leaves it as it was.
TEST_F(JudgeWindowTest, TheCommandLineFileStaysWhenTheWindowCloses) {
    ASSERT_TRUE(Start());
    const std::vector<uint8_t> before = WholeFile(File());
    ASSERT_FALSE(before.empty());
    frame->SendMessage(WM_CLOSE, 0, 0);
    EXPECT_FALSE(frame->IsWindow());
    EXPECT_TRUE(WholeFile(File()) == before);
}

// Settings that cannot be written (a folder has their name) when the
// window closes and keeps its placement: one box names the file and the
// reason.
TEST_F(JudgeWindowTest, SettingsThatCannotBeWrittenAreToldOnce) {
    ASSERT_TRUE(Start());
    const std::string settings = Profile().Path();
    std::filesystem::create_directories(settings);
    std::vector<std::string> told;
    CAutoAnswer::Set(true);
    CAutoAnswer::SetScript([&](const std::string& text, int answer) {
        if (text.rfind("Could not save", 0) == 0) told.push_back(text);
        return answer;
    });
    frame->SendMessage(WM_CLOSE, 0, 0);
    CAutoAnswer::SetScript(nullptr);
    CAutoAnswer::Reset();
    EXPECT_FALSE(frame->IsWindow());
    EXPECT_EQ(told, std::vector<std::string>{"Could not save " + settings + ": it is a folder."});
}

// A picture strip of the map that could not be made when it was first
// drawn, as two strips failing in one paint: after the paint, the box a
// file whose strips could not be made was refused with, once, and the
// window closes.
// Closed on a larger screen, the window opens within the 800 x 600 screen
// of the next start, with its title bar and buttons on it.
TEST_F(JudgeWindowTest, AStoredPlacementLargerThanTheScreenOpensWithinIt) {
    const CSimulatedScreen screen(CRect(0, 0, 800, 600));
    Profile().WriteProfileString(CArboApp::kLayoutSection, CArboApp::kPlacementKey,
                                 "0,1,-1,-1,-1,-1,0,0,1100,900");
    ASSERT_TRUE(Start());
    CRect window;
    frame->GetWindowRect(&window);
    EXPECT_EQ(window, CRect(0, 0, 800, 600));
}

TEST_F(JudgeWindowTest, AMapWhosePicturesCannotBeMadeSaysSoOnceAndTheWindowCloses) {
    ASSERT_TRUE(Start());
    testing::internal::CaptureStderr();
    app->ReportMapPicturesFailed();
    app->ReportMapPicturesFailed();
    const std::string inPaint = testing::internal::GetCapturedStderr();
    EXPECT_EQ(inPaint.find(": Error ->"), std::string::npos) << inPaint;
    EXPECT_NE(inPaint.find("the map's pictures cannot be drawn"), std::string::npos) << inPaint;
    testing::internal::CaptureStderr();
    for (int i = 0; i < 10 && frame->IsWindow(); ++i) CMessageLoop::PumpPending();
    const std::string after = testing::internal::GetCapturedStderr();
    const size_t box = after.find(": Error ->");
    EXPECT_NE(box, std::string::npos) << after;
    EXPECT_EQ(after.find(": Error ->", box + 1), std::string::npos) << "one box: " << after;
    EXPECT_FALSE(frame->IsWindow()) << "the window closed";
}

TEST_F(JudgeWindowTest, OptionsFromTheGameProfile) {
    struct Case {
        const char* key;
        const char* stored;
        std::function<double(const COptionData&)> read;
        double expected;
    };
    const std::vector<Case> cases = {
        {nullptr, nullptr, [](auto& o) { return o.mapDrawRate; }, 1.0},
        {nullptr, nullptr, [](auto& o) { return o.judgeMusic; }, 1},
        {nullptr, nullptr, [](auto& o) { return o.sound.musicIndex[18]; }, 18},
        {nullptr, nullptr, [](auto& o) { return o.sound.musicIndex[21]; }, 21},
        {nullptr, nullptr, [](auto& o) { return o.sound.musicFiles[18] == "MERC_7.MID"; }, 1},
        {nullptr, nullptr, [](auto& o) { return o.sound.effectIndex[4]; }, -1},
        {nullptr, nullptr, [](auto& o) { return o.mapBkColor2; }, 4144959},
        {"MapDrawRate", "3.0", [](auto& o) { return o.mapDrawRate; }, 1.0},
        {"MapDrawRate", "0.5", [](auto& o) { return o.mapDrawRate; }, 0.5},
        {"MapDrawRate", "abc", [](auto& o) { return o.mapDrawRate; }, 1.0},
        {"MIDI_Index19", "40", [](auto& o) { return o.sound.musicIndex[18]; }, -1},
        {"MIDI_Index19", "-5", [](auto& o) { return o.sound.musicIndex[18]; }, -1},
        {"MIDI_Index19", "29", [](auto& o) { return o.sound.musicIndex[18]; }, 29},
        {"Wave_Index5", "10", [](auto& o) { return o.sound.effectIndex[4]; }, -1},
        {"Judge_BGM(MIDI)", "0", [](auto& o) { return o.judgeMusic; }, 0},
        {"Judge_BGM(MIDI)", "7", [](auto& o) { return o.judgeMusic; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key ? std::string(c.key) + "=" + c.stored : "fresh profile");
        std::filesystem::remove_all(folder.Path() / "config");
        if (c.key) Profile().WriteProfileString(COptionData::kSection, c.key, c.stored);
        app.reset();
        // The last window took its command-line file with it.
        std::filesystem::copy_file(folder.Folder() + "kept.mqd", File(),
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(Start());
        EXPECT_EQ(c.read(frame->GetOptions()), c.expected);
    }
}

TEST_F(JudgeWindowTest, FontsFromTheMarkHeight) {
    struct Case {
        int h;
        int heights[CJudgeFonts::kFontCount];
    };
    const std::vector<Case> cases = {{40, {20, 26, 30, 45}}, {33, {16, 21, 24, 36}},
                                     {21, {10, 13, 15, 22}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        for (int font = 0; font < CJudgeFonts::kFontCount; ++font) {
            EXPECT_EQ(CJudgeFonts::FontHeight(font, c.h), c.heights[font]) << font;
            EXPECT_EQ(CJudgeFonts::FontWeight(font), font >= 2 ? FW_BOLD : FW_NORMAL);
        }
    }
    ASSERT_TRUE(Start());
    for (int font = 0; font < CJudgeFonts::kFontCount; ++font) {
        const CSize size = app->GetFonts().GetSize(font);
        EXPECT_GT(size.cx, 0) << font;
        EXPECT_GT(size.cy, 2) << font;
    }
    // Font 1 is the application's text size; font 3 is the tallest.
    EXPECT_EQ(app->GetCharSize().cy, app->GetFonts().GetSize(1).cy);
    EXPECT_GT(app->GetFonts().GetSize(3).cy, app->GetFonts().GetSize(2).cy);
}

TEST_F(JudgeWindowTest, Waits) {
    ASSERT_TRUE(Start());
    CActorWnd actor;
    ASSERT_TRUE(actor.Create(nullptr, "actor", 0, CRect(0, 0, 1, 1), nullptr, 0));
    CClock::SetTimeScale(1);
    const int waitTime = app->GetDocument()->GetWaitTime();
    ASSERT_GT(waitTime, 0);
    // 30 units: wait time x 3 milliseconds.
    uint32_t start = CClock::GetTickCount();
    EXPECT_EQ(frame->JudgeWaitLoop(30, 0, 1), 0);
    uint32_t lasted = CClock::GetTickCount() - start;
    EXPECT_GE(lasted, static_cast<uint32_t>(waitTime * 3));
    EXPECT_LT(lasted, static_cast<uint32_t>(waitTime * 3 + 1000));
    EXPECT_FALSE(frame->IsInWait());
    // WaitMilliseconds lasts its milliseconds whatever the wait time.
    start = CClock::GetTickCount();
    EXPECT_EQ(frame->WaitMilliseconds(120, 0, 1), 0);
    EXPECT_GE(CClock::GetTickCount() - start, 119u);

    struct Case {
        const char* name;
        int key;
        int skippable;
        int result;
        bool early;
    };
    const std::vector<Case> cases = {
        {"Space skips", VK_SPACE, 1, 1, true},
        {"Return ends the wait", VK_RETURN, 1, 0, true},
        {"a wait that cannot be skipped ignores Space", VK_SPACE, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A press before the wait does not count.
        CKeyState::Press(c.key);
        CKeyState::Release(c.key);
        actor.action = [&] {
            CKeyState::Press(c.key);
            CKeyState::Release(c.key);
        };
        actor.PostMessage(CActorWnd::kAct, 0, 0);
        start = CClock::GetTickCount();
        // Long enough to tell an early end from a full wait: 400 ms.
        EXPECT_EQ(frame->JudgeWaitLoop(4000 / waitTime, 0, c.skippable), c.result);
        EXPECT_EQ(CClock::GetTickCount() - start < 300u, c.early);
    }

    // A close asked during a wait closes the window after it.
    actor.action = [&] { frame->SendMessage(WM_CLOSE, 0, 0); };
    actor.PostMessage(CActorWnd::kAct, 0, 0);
    EXPECT_EQ(frame->JudgeWaitLoop(10, 0, 1), 0);
    EXPECT_FALSE(frame->IsWindow());
    actor.DestroyWindow();
}

TEST_F(JudgeWindowTest, PaneLayout) {
    ASSERT_TRUE(Start());
    const int fx = GetSystemMetrics(SM_CXDLGFRAME);
    const int fy = GetSystemMetrics(SM_CYDLGFRAME);
    struct Case {
        const char* name;
        int mode;
        int horizontal;
        int vertical;
        CRect top, company, item;
    };
    const std::vector<Case> cases = {
        {"defaults", 2, 500, 200, CRect(0, 0, 1000, 100), CRect(0, 100, 500, 500),
         CRect(500, 100, 1000, 500)},
        {"mode 0: the company pane takes the whole width", 0, 500, 200, CRect(0, 0, 1000, 100),
         CRect(0, 100, 1000, 500), CRect()},
        {"ratios of 0 keep the dialog-frame minimum", 2, 0, 0, CRect(0, 0, 1000, fy),
         CRect(0, fy, fx, 500), CRect(fx, fy, 1000, 500)},
        {"ratios of 1000", 3, 1000, 1000, CRect(0, 0, 1000, 500), CRect(0, 500, 1000, 500),
         CRect(1000, 500, 1000, 500)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->SetDisplayMode(c.mode, FALSE);
        view->SetRatios(c.horizontal, c.vertical);
        view->LayoutPanes(1000, 500);
        EXPECT_EQ(PaneRect(view->GetTopFrame()), c.top);
        EXPECT_EQ(PaneRect(view->GetCompanyPane()), c.company);
        if (c.mode != 0) {
            EXPECT_EQ(PaneRect(view->GetItemPane()), c.item);
        }
        EXPECT_EQ(view->GetItemPane().IsWindowVisible() != FALSE, c.mode >= 2);
        EXPECT_FALSE(view->GetMapFrame().IsWindowVisible());
    }
    view->SetDisplayMode(1, FALSE);
    EXPECT_TRUE(view->GetMapFrame().IsWindowVisible());
    EXPECT_FALSE(view->GetItemPane().IsWindowVisible());
    EXPECT_TRUE(frame->IsCommandEnabled(judge_ids::kHideMap));
}

TEST_F(JudgeWindowTest, DraggedSplitLines) {
    ASSERT_TRUE(Start());
    view->SetRatios(500, 200);
    view->MoveWindow(0, 0, 800, 600, FALSE);
    view->SetTopHeight(300);
    view->SetLeftWidth(200);
    EXPECT_EQ(view->GetVerticalRatio(), 500);
    EXPECT_EQ(view->GetHorizontalRatio(), 250);
    // Beyond the window the ratio stops at the whole.
    view->SetTopHeight(900);
    EXPECT_EQ(view->GetVerticalRatio(), 1000);
    view->SetTopHeight(-5);
    EXPECT_EQ(view->GetVerticalRatio(), 0);
    // A minimised window has no client to share: nothing changes.
    view->SetRatios(400, 300);
    view->MoveWindow(0, 0, 0, 0, FALSE);
    view->SetTopHeight(50);
    view->SetLeftWidth(50);
    EXPECT_EQ(view->GetVerticalRatio(), 300);
    EXPECT_EQ(view->GetHorizontalRatio(), 400);
}

// The person drags the top frame's bottom edge and the company pane's right
// edge with the mouse; a press beside the strip drags nothing, and so does
// the company pane's strip while no lower-right pane is shown.
TEST_F(JudgeWindowTest, TheEdgeStripsAreDraggedWithTheMouse) {
    ASSERT_TRUE(Start());
    view->SetDisplayMode(2, FALSE);
    view->SetRatios(500, 200);
    view->MoveWindow(0, 0, 1000, 500, FALSE);
    view->LayoutPanes(1000, 500);
    CWnd& top = view->GetTopFrame();
    CWnd& company = view->GetCompanyPane();
    ASSERT_EQ(PaneRect(top), CRect(0, 0, 1000, 100));
    ASSERT_EQ(PaneRect(company), CRect(0, 100, 500, 500));
    auto drag = [](CWnd& pane, CPoint from, CPoint to) {
        pane.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(from.x, from.y));
        pane.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        const CPoint half((from.x + to.x) / 2, (from.y + to.y) / 2);
        pane.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(half.x, half.y));
        pane.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        pane.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    };

    // Beside the strips nothing moves.
    drag(top, CPoint(10, 50), CPoint(10, 90));
    drag(company, CPoint(300, 10), CPoint(200, 10));
    EXPECT_EQ(PaneRect(top), CRect(0, 0, 1000, 100));
    EXPECT_EQ(PaneRect(company), CRect(0, 100, 500, 500));

    // On the strips the edge follows the pointer.
    drag(top, CPoint(10, 99), CPoint(10, 149));
    EXPECT_EQ(PaneRect(top), CRect(0, 0, 1000, 150));
    EXPECT_EQ(view->GetVerticalRatio(), 300);
    drag(company, CPoint(499, 10), CPoint(399, 10));
    EXPECT_EQ(PaneRect(company), CRect(0, 150, 400, 500));
    EXPECT_EQ(view->GetHorizontalRatio(), 400);
    // Dragged past the window the edge stops at its side.
    drag(top, CPoint(10, 149), CPoint(10, 2000));
    EXPECT_EQ(view->GetVerticalRatio(), 1000);
    drag(top, CPoint(10, 499), CPoint(10, 149));
    EXPECT_EQ(PaneRect(top), CRect(0, 0, 1000, 150));

    // Without a lower-right pane the company pane's strip takes no drag.
    view->SetDisplayMode(0, FALSE);
    view->LayoutPanes(1000, 500);
    drag(company, CPoint(999, 10), CPoint(600, 10));
    EXPECT_EQ(view->GetHorizontalRatio(), 400);
}

// A box that holds the judgment window comes up in the middle of a drag of
// an edge strip or of the network window's bar (a network box, say). A
// strip follows the pointer live and stays where the drag had put it; the
// bar shows a line until the release, and stays where it was while the
// line goes. The rest of the drag and the moves after the box move nothing.
TEST_F(JudgeWindowTest, ABoxThatComesUpInTheMiddleOfADragEndsIt) {
    ASSERT_TRUE(Start());
    view->SetDisplayMode(2, FALSE);
    view->SetRatios(500, 200);
    CMessageLoop::PumpPending();
    CEdgeDragWnd& top = view->GetTopFrame();
    CEdgeDragWnd& company = view->GetCompanyPane();
    CNetworkWnd& network = frame->GetNetworkWindow();
    // Each press in the middle of the strip or the bar, where it stands now.
    const auto client = [](CWnd& wnd) {
        CRect rect;
        wnd.GetClientRect(&rect);
        return rect;
    };
    const SHeldDrag cases[] = {
        {"the top frame's edge", &top,
         [&] { return CPoint(10, client(top).bottom - top.GetEdgeSize() / 2 - 1); }, CSize(0, 40)},
        {"the company pane's edge", &company,
         [&] { return CPoint(client(company).right - company.GetEdgeSize() / 2 - 1, 10); },
         CSize(-40, 0)},
        {"the network window's bar", &network,
         [&] { return CPoint(client(network).Width() / 2, network.GetSplit() + 1); },
         CSize(0, 40)},
    };
    for (const SHeldDrag& c : cases) {
        for (const EHeldInput held : kHeldInputs) {
            SCOPED_TRACE(std::string(c.what) + ", " + HeldInputName(held));
            // The network window comes up over the frame for its own case.
            network.ShowWindow(c.wnd == &network ? SW_SHOWNA : SW_HIDE);
            CMessageLoop::PumpPending();
            CRect topHeld, companyHeld;
            double ratio = 0;
            const auto atTheHold = [&] {
                topHeld = PaneRect(top);
                companyHeld = PaneRect(company);
                ratio = network.GetRatio();
                EXPECT_FALSE(network.IsDragging());
            };
            ASSERT_TRUE(DragHeldByABox(c, held, atTheHold));
            EXPECT_EQ(PaneRect(top), topHeld);
            EXPECT_EQ(PaneRect(company), companyHeld);
            EXPECT_EQ(network.GetRatio(), ratio);
            EXPECT_FALSE(network.IsDragging());
            EXPECT_EQ(CWnd::GetCapture(), nullptr);
        }
    }
}

TEST_F(JudgeWindowTest, MapDirection) {
    struct Case {
        int from;
        int to;
        std::vector<int> turns;
    };
    const std::vector<Case> cases = {
        {0, 3, {-1}}, {3, 1, {-1, -1}}, {1, 3, {-1, -1}}, {0, 1, {1}},
        {3, 0, {1}},  {2, 2, {}},       {1, 0, {-1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        EXPECT_EQ(CArboView::TurnSteps(c.from, c.to), c.turns);
    }
    ASSERT_TRUE(Start());
    CArboDoc* doc = app->GetDocument();
    doc->SetViewDirection(0);
    EXPECT_EQ(view->SetMapDirection(3), 1);
    EXPECT_EQ(doc->GetViewDirection(), 3);
    EXPECT_EQ(view->SetMapDirection(3), 0);
}

}  // namespace

}  // namespace judge_window_test
