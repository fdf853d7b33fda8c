// The founding window of a new game of the authored data, as a person sees
// it: while the first player edits his schedule, in the third week with its
// bars, messages and blinking marks, during the hiring and at its end, and
// its two reports.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/DialogBench.h"
#include "dialogs/EstablishWnd.h"
#include "dialogs/ScheduleDataFrm.h"
#include "ScreenShot.h"
#include "dialogs/ScheduleData.h"
#include "dialogs/ScheduleWnd.h"
#include "fakes/GalleryFolder.h"
#include "model/Enterprise.h"
#include "model/PersonDataFile.h"
#include "platform/core/ProgramFolder.h"
#include "platform/testing/SimulatedScreen.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/Styles.h"
#include "views/ProgressMesWnd.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1180;
constexpr int kHeight = 800;

class EstablishGalleryTest : public DialogBench {
protected:
    void SetUp() override {
        DialogBench::SetUp();
        const std::string map = CProgramFolder::File(CVDoc::kDefaultMapFile);
        const std::string persons = CProgramFolder::File(CPersonDataFile::kFileName);
        if (!fs::exists(map) || !fs::exists(persons)) GTEST_SKIP() << "no authored data files";
        doc.SetEnterpriseCount(6);
        ASSERT_EQ(doc.PrepareNewGameFrom(map, persons), 1);
        ASSERT_EQ(doc.SetPlayerCount(1, 1), 1);
        doc.GetEnterprise(0)->SetName("Harbour Lights Trading");
        doc.GetEnterprise(0)->SetPresidentName("Ada Marlow");
        doc.GetEnterprise(0)->SetColor(3);
        ASSERT_EQ(doc.SetupEnterprises(), 1);
    }
    // The founding window over the whole of a frame's client area of the
    // size, as the frame opens it.
    void Open(int width, int height) {
        ASSERT_TRUE(parent.CreateEx(0, "VELMO_3DFaceWindow", "MERCAVO", WS_POPUP | WS_VISIBLE,
                                    CRect(0, 0, width, height), nullptr, 0));
        window = std::make_unique<CEstablishWnd>(doc);
        ASSERT_EQ(window->BuildCandidateList(), 1);
        ASSERT_TRUE(window->Open(&parent, CRect(0, 0, width, height)));
        window->EnableWindow(TRUE);
        window->GetLogo().StartAnimation(CEstablishWnd::kLogoPeriodMs);
    }
    // The frame resized, restored or maximised: the founding window takes
    // its new client area.
    void Resize(int width, int height) {
        parent.MoveWindow(0, 0, width, height);
        window->MoveWindow(0, 0, width, height);
    }
    void TearDown() override {
        window.reset();
        if (parent.IsWindow()) parent.DestroyWindow();
        DialogBench::TearDown();
    }
    void Save(const std::string& name) {
        EXPECT_TRUE(window->SaveToPng((GalleryFolder() / name).string())) << name;
    }
    // The reports are shown, saved under their names in turn, and closed.
    void SaveReports() {
        OnOpen([this](CDialog& dialog) {
            dialog.ShowWindow(SW_SHOW);
            const char* name =
                reportsSaved++ == 0 ? "establish_report_start.png" : "establish_report_company.png";
            EXPECT_TRUE(dialog.SaveToPng((GalleryFolder() / name).string()));
            dialog.PostMessage(WM_COMMAND, IDOK);
        });
    }

    // Whether the message window shows the line, or a line holding the
    // text.
    bool Shows(const std::string& text, bool whole) {
        for (int row = 0; row < CProgressMesWnd::kLines; ++row) {
            const std::string& line = window->GetMessages().GetLine(row);
            if (whole ? line == text : line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Saves the window in each wait of the end (the frame service runs one
    // pending message per pump) while "Results" and a recruit line both
    // show; the last such picture stays.
    void SaveResultsWhileTheyShow(const std::string& name) {
        frame.pendingMessages.push_back([this, name] {
            const bool showing = Shows("Results", true) && Shows(" recruited ", false);
            if (showing) {
                Save(name);
                resultsSaved = true;
            }
            if (!resultsSaved || showing) SaveResultsWhileTheyShow(name);
        });
    }
    // The first three weeks court the first candidate, the others raise
    // funds. The third week a few ticks in (the marks show), or the week
    // given, when the frame is resized to the new size; the hiring by
    // relation with "Results" and the recruit lines, its cards in their
    // employers' colours; and the end, after the pairing, with every hired
    // card. The pictures' names end in the suffix.
    struct SResize {
        int week;
        CSize size;
    };
    void PlayTheWeeks(const std::string& suffix) { PlayTheWeeks(suffix, SResize{-1, CSize()}); }
    void PlayTheWeeks(const std::string& suffix, SResize resize) {
        for (int w = 0; w < 7; ++w) window->GetEditor().GetWeekRow(w)->SetSelection(w < 3 ? 2 : 0);
        SaveReports();
        window->CompleteSchedule(0);
        bool third = false, ending = false, resized = false;
        CMessageLoop::WaitDispatching(60000, [&] {
            if (!resized && window->GetWeek() == resize.week) {
                Resize(resize.size.cx, resize.size.cy);
                resized = true;
            }
            if (!third && window->GetWeek() == 2 && window->GetWeekTick() == 3) {
                Save("establish_third_week" + suffix + ".png");
                third = true;
            }
            // The end is queued: its waits take the pictures of the hiring.
            MSG msg;
            if (!ending && CMessageLoop::Peek(msg, window.get(), CEstablishWnd::WM_END_PHASE,
                                              CEstablishWnd::WM_END_PHASE, PM_NOREMOVE)) {
                ending = true;
                SaveResultsWhileTheyShow("establish_results" + suffix + ".png");
            }
            return !host.postedMessages.empty();
        });
        EXPECT_TRUE(third);
        EXPECT_TRUE(resultsSaved);
        ASSERT_EQ(host.postedMessages, std::vector<unsigned>{CEstablishWnd::WM_FOUNDING_ENDED});
        CMessageLoop::PumpPending();
        Save("establish_end" + suffix + ".png");
        EXPECT_EQ(reportsSaved, 2);
    }

    CWnd parent;
    std::unique_ptr<CEstablishWnd> window;
    int reportsSaved = 0;
    bool resultsSaved = false;
};

TEST_F(EstablishGalleryTest, EditingTheSchedule) {
    Open(kWidth, kHeight);
    window->GetEditor().GetWeekRow(1)->SetSelection(2);
    window->GetEditor().GetWeekRow(2)->SetSelection(3);
    CMessageLoop::PumpPending();
    Save("establish_editing.png");
}

// The editing screen in a frame of 800 x 600 and one of 1280 x 1024, and
// the small one after the frame was maximised to the large size and
// restored to a middle one.
TEST_F(EstablishGalleryTest, EditingAtTheFramesSizes) {
    Open(800, 600);
    CMessageLoop::PumpPending();
    Save("establish_editing_800x600.png");
    Resize(1280, 1024);
    CMessageLoop::PumpPending();
    Save("establish_editing_resized_1280x1024.png");
    Resize(1024, 700);
    CMessageLoop::PumpPending();
    Save("establish_editing_resized_1024x700.png");
    window.reset();
    parent.DestroyWindow();
    Open(1280, 1024);
    CMessageLoop::PumpPending();
    Save("establish_editing_1280x1024.png");
}

// The founding window of a frame maximised on a screen of 1024 x 768 and
// one of 800 x 600, with the list of its lowest week open near the
// screen's foot; then its last entry selected by Down, in sight. The list opens within the screen, upwards where the room below
// is short, and nothing lies off the screen.
TEST_F(EstablishGalleryTest, TheLowestWeeksListOpenAtTheScreensFoot) {
    // The frame's title bar and menu bar above its client area.
    constexpr int kFrameTop = 40;
    for (const CSize size : {CSize(1024, 768), CSize(800, 600)}) {
        const CRect screenRect(0, 0, size.cx, size.cy);
        const CSimulatedScreen screen(screenRect);
        const std::string suffix = std::to_string(size.cx) + "x" + std::to_string(size.cy);
        SCOPED_TRACE(suffix);
        ASSERT_TRUE(parent.CreateEx(0, "VELMO_3DFaceWindow", "MERCAVO", WS_POPUP | WS_VISIBLE,
                                    CRect(0, kFrameTop, size.cx, size.cy), nullptr, 0));
        window = std::make_unique<CEstablishWnd>(doc);
        ASSERT_EQ(window->BuildCandidateList(), 1);
        ASSERT_TRUE(window->Open(&parent, CRect(0, 0, size.cx, size.cy - kFrameTop)));
        window->EnableWindow(TRUE);
        CScheduleWnd& editor = window->GetEditor();
        CScheduleData& list = editor.GetWeekRow(editor.GetFirstWeek() + editor.GetWeeksPerPage() - 1)
                                  ->GetList();
        list.SetFocus();
        list.ShowDropDown(TRUE);
        CMessageLoop::PumpPending();
        ASSERT_TRUE(list.GetDroppedState());
        EXPECT_EQ(SaveScreen(screenRect, (GalleryFolder() / ("establish_week_list_open_" + suffix +
                                                              ".png")).string()),
                  std::vector<std::string>{});
        for (int i = list.GetCurSel(); i + 1 < list.GetCount(); ++i)
            list.PostMessage(WM_KEYDOWN, VK_DOWN, 1);
        CMessageLoop::PumpPending();
        EXPECT_EQ(SaveScreen(screenRect, (GalleryFolder() / ("establish_week_list_last_" + suffix +
                                                              ".png")).string()),
                  std::vector<std::string>{});
        list.PostMessage(WM_KEYDOWN, VK_RETURN, 1);
        CMessageLoop::PumpPending();
        EXPECT_EQ(list.GetCurSel(), list.GetCount() - 1);
        window.reset();
        parent.DestroyWindow();
    }
}

TEST_F(EstablishGalleryTest, TheWeeksAndTheResults) {
    Open(kWidth, kHeight);
    PlayTheWeeks("");
}

TEST_F(EstablishGalleryTest, TheWeeksAndTheResultsAt800x600) {
    Open(800, 600);
    PlayTheWeeks("_800x600");
}

// The frame maximised in the second week: the rest of the phase fills it.
TEST_F(EstablishGalleryTest, TheWeeksAfterAResize) {
    Open(800, 600);
    PlayTheWeeks("_resized_1280x1024", {1, CSize(1280, 1024)});
}

}  // namespace
