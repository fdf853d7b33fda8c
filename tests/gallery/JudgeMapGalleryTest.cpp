// The judgment's map (also with its menu of the areas open, and with its
// dial and name strip made larger by their frames), results and
// ranking table on a game played by the simulator with the authored data,
// drawn in this process and left as PNG files in the gallery folder for a
// reviewer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fakes/FrameSizing.h"
#include "fakes/GalleryFolder.h"
#include "fakes/SimulatedGame.h"
#include "gallery/InMenuTask.h"
#include "gallery/JudgeGalleryFixture.h"
#include "gallery/RankingTableShot.h"
#include "judge/ArboApp.h"
#include "judge/ArboDoc.h"
#include "judge/ArboView.h"
#include "judge/EpDrawFrameWnd.h"
#include "judge/MainFrame.h"
#include "model/MapData.h"
#include "model/MapDoc.h"
#include "model/OptionData.h"
#include "platform/core/Profile.h"
#include "platform/core/ProgramFolder.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DC.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/detail/MenuTracker.h"
#include "resources/JudgeIds.h"

namespace judge_map_gallery_test {

namespace {

using namespace judge;
namespace fs = std::filesystem;

// The pixels of windows laid over each other as on the screen, cut to a
// screen rectangle.
class CScreenPicture {
public:
    explicit CScreenPicture(const CRect& screen) : m_screen(screen) {
        m_dc.CreateCompatibleDC(nullptr);
        m_bitmap.CreateBitmap(screen.Width(), screen.Height());
        m_dc.SelectObject(&m_bitmap);
    }
    void Add(CWnd& wnd) {
        std::vector<COLORREF> pixels;
        int w = 0, h = 0;
        if (!wnd.GrabPixels(pixels, w, h)) return;
        CRect at;
        wnd.GetWindowRect(&at);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                m_dc.SetPixel(at.left + x - m_screen.left, at.top + y - m_screen.top,
                              pixels[static_cast<size_t>(y * w + x)]);
    }
    bool Save(const std::string& path) const { return m_bitmap.SaveToPng(path); }

private:
    CRect m_screen;
    CDC m_dc;
    CBitmap m_bitmap;
};

// The judgment's window as in the gallery's other pictures, started on a
// game the simulator played.
class JudgeMapGalleryTest : public judge_gallery::CJudgeGalleryFixture {
protected:
    void SetUp() override {
        CJudgeGalleryFixture::SetUp();
        const char* home = std::getenv("MERCAVO_HOME");
        if (!home || !fs::exists(fs::path(home) / "simulate"))
            GTEST_SKIP() << "simulate is not built";
        bin = fs::path(home);
    }
    void TearDown() override {
        CJudgeGalleryFixture::TearDown();
        CProgramFolder::Override("");
    }
    // A game of `companies` computer companies played for two years with the
    // authored map and characters.
    bool Simulate(int companies) {
        return CopySimulatedGame(bin.string(),
                                 "--companies " + std::to_string(companies) + " --years 2 --seed 5",
                                 (folder.Path() / "played.mqd").string());
    }
    bool Start(const std::string& drawRate = "1.0") {
        // The application in use takes its file with it as it goes.
        app.reset();
        CMessageLoop::Reset();
        CProfile profile(CArboApp::kRegistryKey, CArboApp::kProfileName);
        profile.WriteProfileString(COptionData::kSection, "MapDrawRate", drawRate);
        // Each start gets a copy.
        const fs::path copy = folder.Path() / "judged.mqd";
        fs::copy_file(folder.Path() / "played.mqd", copy, fs::copy_options::overwrite_existing);
        app = std::make_unique<CArboApp>();
        if (app->InitInstance({copy.string()}) != 1) return false;
        frame = app->GetMainFrame();
        view = app->GetView();
        doc = app->GetDocument();
        CMessageLoop::RemoveMessages(frame, CMainFrame::WM_START_ANNOUNCEMENT,
                                     CMainFrame::WM_START_ANNOUNCEMENT);
        CMessageLoop::PumpPending();
        return true;
    }
    // The first companies own a few blocks of cells of the first area.
    void PlaceOwners() {
        CMapData& area = doc->GetMap().Map().GetArea(0);
        for (int c = 0; c < std::min(4, doc->GetCompanyCount()); ++c)
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 4; ++x) area.SetCellOwner(6 + 5 * c + x, 8 + 3 * c + y, c + 1);
    }
    // The picture scrolled to its middle.
    void ScrollToMiddle() {
        CMapFrameWnd& map = view->GetMapFrame();
        for (int bar : {SB_HORZ, SB_VERT}) {
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            if (!map.GetScrollInfo(bar, &info, SIF_ALL)) continue;
            const int middle = (info.nMax - static_cast<int>(info.nPage)) / 2;
            map.SendMessage(bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL,
                            MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(std::max(0, middle))),
                            0);
            map.SendMessage(bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, SB_ENDSCROLL, 0);
        }
    }
    void ShowArea(int area, int direction) {
        doc->SetViewDirection(direction);
        view->ShowAreaMap(area);
        view->SetDisplayMode(CArboView::kModeMap, TRUE);
        view->GetMapFrame().ViewChanged();
    }
    fs::path bin;
};

TEST_F(JudgeMapGalleryTest, MapInEveryDirectionAndZoom) {
    ASSERT_TRUE(Simulate(4));
    ASSERT_TRUE(Start());
    PlaceOwners();
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        ShowArea(0, d);
        ScrollToMiddle();
        Save(view->GetMapFrame(), "map-d" + std::to_string(d) + ".png");
    }
    for (const auto& [rate, name] : {std::pair{"0.5", "map-z05.png"}, {"2.0", "map-z20.png"}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Start(rate));
        PlaceOwners();
        ShowArea(0, 2);
        ScrollToMiddle();
        Save(view->GetMapFrame(), name);
    }
}

TEST_F(JudgeMapGalleryTest, ScreenOnTheAreaPageAndAtTheResults) {
    ASSERT_TRUE(Simulate(4));
    ASSERT_TRUE(Start());
    CAutoAnswer::Set(false);
    PlaceOwners();
    // Page 18 of the first area, announced.
    frame->SetAnnounceStep(18, 0);
    while (doc->GetStepCounter() < CArboDoc::kFixedSteps) doc->RunNextStep();
    frame->OnAnnounceItem();
    ScrollToMiddle();
    Save(*frame, "judge-area-page.png");
    // The results.
    // The report goes into the test's folder.
    CProgramFolder::Override(folder.Folder());
    frame->SetAnnounceStep(18, doc->GetMap().GetAreaCount() - 1);
    frame->OnAnnounceResults();
    Save(*frame, "judge-results.png");
}

// At the results a right click on the map opens the menu of the areas (the
// main window's, at the pointer): the area on show is left out. Then the
// name strip is dragged.
TEST_F(JudgeMapGalleryTest, MapWithItsAreaMenuOpen) {
    ASSERT_TRUE(Simulate(4));
    ASSERT_TRUE(Start());
    CAutoAnswer::Set(false);
    PlaceOwners();
    CProgramFolder::Override(folder.Folder());
    frame->SetAnnounceStep(18, doc->GetMap().GetAreaCount() - 1);
    frame->OnAnnounceResults();
    frame->SendMessage(WM_COMMAND, judge_ids::kFirstArea, 0);
    ASSERT_EQ(view->GetDisplayMode(), CArboView::kModeMap);
    ScrollToMiddle();
    CMessageLoop::PumpPending();
    CMapFrameWnd& map = view->GetMapFrame();
    CRect mapRect;
    map.GetWindowRect(&mapRect);
    bool taken = false;
    CInMenuTask take([&] {
        CWnd* popup = CMenuTracker::ActivePopup();
        if (popup) {
            CRect popupRect;
            popup->GetWindowRect(&popupRect);
            CRect shot;
            shot.UnionRect(mapRect, popupRect);
            CScreenPicture picture(shot);
            picture.Add(*frame);
            picture.Add(*popup);
            const fs::path png = GalleryFolder() / "judge-map-menu.png";
            taken = picture.Save(png.string());
        }
        frame->PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    });
    frame->BuildMapMenu(CPoint(mapRect.left + 60, mapRect.top + 40));
    EXPECT_TRUE(taken);

    // The name strip dragged up and to the right: its frame shows where it
    // will go.
    CMapNameWnd& name = map.GetNameStrip();
    name.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    name.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(125, 5 - 160));
    Save(map, "judge-map-drag.png");
    name.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(125, 5 - 160));
}

// The player made the dial larger by its bottom-right corner and the name
// strip by its top-right corner.
TEST_F(JudgeMapGalleryTest, MapWithItsDialAndNameStripMadeLarger) {
    ASSERT_TRUE(Simulate(4));
    ASSERT_TRUE(Start());
    PlaceOwners();
    ShowArea(0, 2);
    ScrollToMiddle();
    CMessageLoop::PumpPending();
    CMapFrameWnd& map = view->GetMapFrame();
    CMapDirectWnd& dial = map.GetDial();
    CMapNameWnd& name = map.GetNameStrip();
    frame_sizing::Drag(dial, frame_sizing::BottomRight(dial), CSize(60, 60));
    frame_sizing::Drag(name, frame_sizing::TopRight(name), CSize(160, -40));
    EXPECT_EQ(frame_sizing::InParent(dial).Size(),
              CSize(CMapDirectWnd::kDefaultSize + 60, CMapDirectWnd::kDefaultSize + 60));
    EXPECT_EQ(frame_sizing::InParent(name).Width(), name.GetDefaultSize().cx + 160);
    Save(map, "judge-map-larger.png");
}

// As many companies as the authored map allows: more than the rows show.
TEST_F(JudgeMapGalleryTest, RankingStripWithTheMapsMostCompanies) {
    ASSERT_TRUE(Simulate(8));
    ASSERT_TRUE(Start());
    while (doc->RunNextStep()) {
    }
    Save(ShowRankingStrip(*view, 4, 8, 3, 4), "ranking-strip-played.png");
}

}  // namespace

}  // namespace judge_map_gallery_test
