#pragma once
// The judgment window of the gallery's judgment pictures: the application
// started in this process from the build's program folder on a fixture
// game of varied figures, its steps scored by hand, pictures saved into the
// gallery folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "fakes/GalleryFolder.h"
#include "fakes/JudgmentFileFixture.h"
#include "fakes/TempFolder.h"
#include "judge/ArboApp.h"
#include "judge/ArboDoc.h"
#include "judge/ArboView.h"
#include "judge/DrawJudgeTextWnd.h"
#include "judge/EpDrawFrameWnd.h"
#include "judge/JudgeTextFrameWnd.h"
#include "judge/MainFrame.h"
#include "judge/TopFrameWnd.h"
#include "model/services/Services.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "platform/testing/SimulatedScreen.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/MessageLoop.h"

namespace judge_gallery {

using judge::CArboApp;
using judge::CArboDoc;
using judge::CArboView;
using judge::CDrawJudgeTextWnd;
using judge::CEpDrawFrameWnd;
using judge::CMainFrame;

class CJudgeGalleryFixture : public ::testing::Test {
protected:
    // A desktop that every stored window of these pictures fits on (the
    // largest is 1600 x 1000).
    CSimulatedScreen screen{CRect(0, 0, 1920, 1200)};
    void SetUp() override {
        CMessageLoop::Reset();
        CClock::SetTimeScale(0);
        if (const char* config = std::getenv("XDG_CONFIG_HOME")) savedConfig = config;
        setenv("XDG_CONFIG_HOME", (folder.Path() / "config").c_str(), 1);
        // A 1280 x 800 main window.
        PlaceWindow(1280, 800);
    }
    void TearDown() override {
        app.reset();
        CMessageLoop::Reset();
        CAutoAnswer::Reset();
        setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    }

    // The main window of the next start, width x height.
    void PlaceWindow(int width, int height) {
        CProfile profile(judge::CArboApp::kRegistryKey, judge::CArboApp::kProfileName);
        profile.WriteProfileString(
            judge::CArboApp::kLayoutSection, judge::CArboApp::kPlacementKey,
            "0,1,-1,-1,-1,-1,0,0," + std::to_string(width) + "," + std::to_string(height));
    }
    // Starts the judgment on a fixture game of `companies` companies with
    // varied figures (a judgment started before ends first).
    bool Start(int companies) {
        return Start(companies, [](CJudgmentFileFixture&) {});
    }
    // The same, `name` naming the companies (and their teams) before the
    // file is written.
    bool Start(int companies, const std::function<void(CJudgmentFileFixture&)>& name) {
        std::filesystem::create_directories(folder.Path() / "game");
        SJudgmentFileOptions options;
        options.companies = companies;
        options.map.maxCompanies = 12;
        // The longest director names of our character data, so that a cut
        // name shows.
        options.persons.directorNames = {"Ingram Thornbourne", "Brenna Thornbourne",
                                         "Garran Draygate", "Lorcan Bramby", "Petra Elmmere"};
        CJudgmentFileFixture fixture(folder.Folder() + "game/", options);
        if (!fixture.ok()) return false;
        // The longest company names of our map data, so that a cut name shows.
        const char* const longest[] = {"Fenwright Development", "Larchmont Partners"};
        for (int c = 0; c < companies; ++c) {
            fixture.Company(c).SetName(longest[c % 2]);
            fixture.Company(c).SetFunds(250000 + 137000 * ((c * 5) % companies));
            fixture.Company(c).SetDebt(30000 * ((c * 5 + 2) % companies));
        }
        // Teams of the first league for the first companies, champions 0 and 1
        // times.
        for (int c = 0; c < std::min(2, companies); ++c) {
            fixture.Company(c).SetLeagueTeam(0, c);
            fixture.Doc().GetMap().GetProTeam(0, c).SetOwner(c);
            for (int t = 0; t < c; ++t) fixture.Company(c).IncChampionships(0);
        }
        // Five directors at work.
        {
            auto scopedDoc = ScopedDoc(&fixture.Doc());
            int hired = 0;
            for (int i = 0; i < fixture.Doc().GetDirectorTableSize() && hired < 5; ++i) {
                ::CPersonData* person = fixture.Doc().GetDirector(i);
                if (!person || person->GetEmployerNo() != 0) continue;
                person->SetEmployer(hired % companies + 1);
                ++hired;
            }
        }
        name(fixture);
        const std::string file = folder.Folder() + "judged.mqd";
        if (!fixture.Write(file)) return false;
        app.reset();
        CMessageLoop::Reset();
        app = std::make_unique<CArboApp>();
        if (app->InitInstance({file}) != 1) return false;
        frame = app->GetMainFrame();
        view = app->GetView();
        doc = app->GetDocument();
        // The pictures are of steps set up by hand, not of the announcement.
        CMessageLoop::RemoveMessages(frame, CMainFrame::WM_START_ANNOUNCEMENT,
                                     CMainFrame::WM_START_ANNOUNCEMENT);
        CMessageLoop::PumpPending();
        return true;
    }
    // Judges up to `page`, counts the bars up and shows the rows' texts.
    void ScorePage(int page) {
        while (doc->GetStepCounter() <= page && doc->RunNextStep()) {
        }
        doc->SetCountUp(100);
        CEpDrawFrameWnd& rows = view->GetCompanyPane().GetRows();
        rows.UpdateAllBars();
        rows.SetTextShownAll(true);
        view->GetItemPane().SetItemFromPage(doc->GetPage());
        view->GetItemPane().Invalidate(TRUE);
    }
    void Announce(const std::string& line) {
        CDrawJudgeTextWnd& text = view->GetTopFrame().GetTextPane();
        text.AddText(line, 1, -1, true);
        text.Refresh();
    }
    // A picture of a plain bar is small; anything drawn is larger.
    void Save(CWnd& wnd, const std::string& name, uintmax_t leastBytes = 1000) {
        CMessageLoop::PumpPending();
        const std::filesystem::path png = GalleryFolder() / name;
        ASSERT_TRUE(wnd.SaveToPng(png.string())) << name;
        EXPECT_GT(std::filesystem::file_size(png), leastBytes) << name;
    }

    CTempFolder folder;
    std::string savedConfig;
    std::unique_ptr<CArboApp> app;
    CMainFrame* frame = nullptr;
    CArboView* view = nullptr;
    CArboDoc* doc = nullptr;
};

}  // namespace judge_gallery
