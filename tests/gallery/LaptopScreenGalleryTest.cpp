// The game on a laptop's screen: the main frame as a window manager leaves
// it maximised on a screen of 1024 x 768 and of 800 x 600, the panes at
// their default division, the player's company named with 24 of the widest
// letter; and the founding window there while that player edits his
// schedule. No text of the company window at the top of the area pane, of
// the tab strip, of the status page or of the schedule editor is cut at
// the edge of its box or its window, and the status page's last line comes
// into sight at the foot of its pane.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "dialogs/DialogBench.h"
#include "dialogs/EstablishWnd.h"
#include "fakes/GalleryFolder.h"
#include "fakes/TextRecorder.h"
#include "fakes/WindowInSight.h"
#include "model/PersonDataFile.h"
#include "platform/core/ProgramFolder.h"
#include "shell/MenuCommandsFixture.h"
#include "views/InfoDrawFrameWnd.h"
#include "views/InfoWnd.h"
#include "views/MapBtn.h"
#include "views/MapBtnFrame.h"
#include "views/MapSelectWnd.h"

namespace laptop_screen_gallery_test {

namespace {

const std::string kWidest(24, 'W');

// What the window manager leaves a maximised window of the screen (its
// title bar above it), and the frame's client area below the menu bar.
struct SScreen {
    const char* name;
    int width, height, clientHeight;
};
constexpr SScreen kScreens[] = {{"1024x768", 1024, 749, 729}, {"800x600", 800, 581, 561}};

void Repaint(CWnd& wnd) {
    wnd.Invalidate(FALSE);
    wnd.UpdateWindow();
}

// Paints the window again with the recorder listening; the texts it drew.
std::vector<CTextRecorder::SText> Repainted(CWnd& wnd, CTextRecorder& recorder) {
    recorder.Clear();
    Repaint(wnd);
    return recorder.Texts();
}

class LaptopScreenGalleryTest : public MenuCommandsTest {
protected:
    void ShowOn(const SScreen& screen) {
        {
            CProfile profile("QUELF", "MERCAVO\\1.0");
            profile.WriteProfileString("Window Layout", "MainWindow",
                                       "0,1,-1,-1,-1,-1,0,0," + std::to_string(screen.width) + "," +
                                           std::to_string(screen.height));
        }
        StartWithNewGame();
        Own().SetName(kWidest);
        Own().SetPresidentName(kWidest);
        frame->RefreshAfterOpen();
        OpenHumanTurn();
        CMessageLoop::PumpPending();
    }
    void Save(CWnd& wnd, const std::string& name) {
        CMessageLoop::PumpPending();
        ASSERT_TRUE(wnd.SaveToPng((GalleryFolder() / name).string())) << name;
    }
    void Check(const SScreen& screen) {
        SCOPED_TRACE(screen.name);
        ShowOn(screen);
        const std::string prefix = std::string("laptop_") + screen.name;
        Save(*frame, prefix + ".png");
        CTextRecorder recorder;
        CWnd& company = app->GetMainView()->GetMapSelectWnd().GetDirectorLine();
        EXPECT_FALSE(Repainted(company, recorder).empty());
        EXPECT_TRUE(recorder.Cut().empty()) << CTextRecorder::Describe(recorder.Cut());
        CInfoDrawFrameWnd& pages = app->GetMainView()->GetInfoWnd().GetPages();
        Repainted(pages.GetTabCtrl(), recorder);
        EXPECT_GE(recorder.Texts().size(), 5u) << "every tab";
        EXPECT_TRUE(recorder.Cut().empty()) << CTextRecorder::Describe(recorder.Cut());
        // The whole status page, as far as it reaches.
        CWnd& status = pages.GetStatusPage();
        recorder.Clear();
        Save(status, prefix + "_status_page.png");
        EXPECT_TRUE(recorder.Cut().empty()) << CTextRecorder::Describe(recorder.Cut());
        // Its last line at the foot of the pane.
        pages.GetTabCtrl().SendMessage(WM_KEYDOWN, VK_END, 0);
        const std::vector<CTextRecorder::SText> last = [&] {
            Repainted(status, recorder);
            return recorder.Find("Buildings:");
        }();
        ASSERT_FALSE(last.empty());
        // The text and its highlight copy a pixel lower.
        CRect box = last.back().box;
        status.ClientToScreen(&box);
        const CRect sight = WindowInSight(status);
        EXPECT_GE(sight.bottom, box.bottom);
        EXPECT_LE(sight.top, box.top);
        Save(*frame, prefix + "_status_end.png");
        // Every other page of the pane, and the area pane in each mode.
        for (int tab = CInfoDrawFrameWnd::kTabDirector; tab < CInfoDrawFrameWnd::kTabCount; ++tab) {
            SCOPED_TRACE(tab);
            pages.GetTabCtrl().SetCurSel(tab);
            pages.ShowPages(FALSE);
            recorder.Clear();
            Save(*pages.GetTabPage(tab), prefix + "_page" + std::to_string(tab) + ".png");
            // The director's table moves its strip and columns itself: the
            // texts beyond its room come by its bar.
            const bool table = tab == CInfoDrawFrameWnd::kTabDirector;
            const std::vector<CTextRecorder::SText> cut =
                table ? recorder.CutInBox() : recorder.Cut();
            EXPECT_TRUE(cut.empty()) << CTextRecorder::Describe(cut);
        }
        CMapBtnFrame& buttons = app->GetMainView()->GetMapSelectWnd().GetButtonFrame();
        for (int mode = 0; mode < CMapBtnFrame::kModeCount; ++mode) {
            SCOPED_TRACE(CMapBtnFrame::kModeNames[mode]);
            CRect item;
            ASSERT_TRUE(buttons.GetTabs().GetItemRect(mode, &item));
            const LPARAM at = MAKELPARAM(item.CenterPoint().x, item.CenterPoint().y);
            buttons.GetTabs().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
            buttons.GetTabs().SendMessage(WM_LBUTTONUP, 0, at);
            recorder.Clear();
            for (int i = 0; i < buttons.GetCount(); ++i)
                if (buttons.GetButton(i)->IsWindowVisible()) Repaint(*buttons.GetButton(i));
            EXPECT_FALSE(recorder.Texts().empty());
            EXPECT_TRUE(recorder.Cut().empty()) << CTextRecorder::Describe(recorder.Cut());
        }
        Save(app->GetMainView()->GetMapSelectWnd(), prefix + "_area_pane.png");
    }
};

TEST_F(LaptopScreenGalleryTest, MainFrameOn1024x768) {
    Check(kScreens[0]);
}

TEST_F(LaptopScreenGalleryTest, MainFrameOn800x600) {
    Check(kScreens[1]);
}

// The founding window while the player edits his schedule: his company's
// lines in the editor whole.
class LaptopFoundingGalleryTest : public DialogBench {
protected:
    void SetUp() override {
        DialogBench::SetUp();
        const std::string map = CProgramFolder::File(CVDoc::kDefaultMapFile);
        const std::string persons = CProgramFolder::File(CPersonDataFile::kFileName);
        if (!std::filesystem::exists(map) || !std::filesystem::exists(persons))
            GTEST_SKIP() << "no authored data files";
        doc.SetEnterpriseCount(6);
        ASSERT_EQ(doc.PrepareNewGameFrom(map, persons), 1);
        ASSERT_EQ(doc.SetPlayerCount(1, 1), 1);
        doc.GetEnterprise(0)->SetName(kWidest);
        doc.GetEnterprise(0)->SetPresidentName(kWidest);
        doc.GetEnterprise(0)->SetColor(3);
        ASSERT_EQ(doc.SetupEnterprises(), 1);
    }
    void TearDown() override {
        window.reset();
        if (parent.IsWindow()) parent.DestroyWindow();
        DialogBench::TearDown();
    }

    CWnd parent;
    std::unique_ptr<CEstablishWnd> window;
};

TEST_F(LaptopFoundingGalleryTest, TheEditorHoldsTheWidestNames) {
    for (const SScreen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        ASSERT_TRUE(parent.CreateEx(0, "VELMO_3DFaceWindow", "MERCAVO", WS_POPUP | WS_VISIBLE,
                                    CRect(0, 0, screen.width, screen.clientHeight), nullptr, 0));
        window = std::make_unique<CEstablishWnd>(doc);
        ASSERT_EQ(window->BuildCandidateList(), 1);
        ASSERT_TRUE(window->Open(&parent, CRect(0, 0, screen.width, screen.clientHeight)));
        window->EnableWindow(TRUE);
        CMessageLoop::PumpPending();
        ASSERT_TRUE(window->SaveToPng(
            (GalleryFolder() / (std::string("laptop_founding_") + screen.name + ".png")).string()));
        CTextRecorder recorder;
        Repainted(window->GetEditor(), recorder);
        EXPECT_FALSE(recorder.Find(kWidest).empty()) << "the lines whole, not shortened";
        EXPECT_TRUE(recorder.Cut().empty()) << CTextRecorder::Describe(recorder.Cut());
        window.reset();
        parent.DestroyWindow();
    }
}

}  // namespace

}  // namespace laptop_screen_gallery_test
