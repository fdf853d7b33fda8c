// The founding window of a new game of the authored data, as a person sees
// it: while the first player edits his schedule, in the third week with its
// bars, messages and blinking marks, after the hiring, and its two reports.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "dialogs/DialogBench.h"
#include "dialogs/EstablishWnd.h"
#include "dialogs/ScheduleDataFrm.h"
#include "fakes/GalleryFolder.h"
#include "model/Enterprise.h"
#include "model/PersonDataFile.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ui/Styles.h"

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
        ASSERT_TRUE(parent.CreateEx(0, "VELMO_3DFaceWindow", "MERCAVO", WS_POPUP | WS_VISIBLE,
                                    CRect(0, 0, kWidth, kHeight), nullptr, 0));
        window = std::make_unique<CEstablishWnd>(doc);
        ASSERT_EQ(window->BuildCandidateList(), 1);
        ASSERT_TRUE(window->Open(&parent, CRect(0, 0, kWidth, kHeight)));
        window->EnableWindow(TRUE);
        window->GetLogo().StartAnimation(CEstablishWnd::kLogoPeriodMs);
    }
    void TearDown() override {
        window.reset();
        if (parent.IsWindow()) parent.DestroyWindow();
        DialogBench::TearDown();
    }
    void Save(const char* name) {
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

    CWnd parent;
    std::unique_ptr<CEstablishWnd> window;
    int reportsSaved = 0;
};

TEST_F(EstablishGalleryTest, EditingTheSchedule) {
    window->GetEditor().GetWeekRow(1)->SetSelection(2);
    window->GetEditor().GetWeekRow(2)->SetSelection(3);
    CMessageLoop::PumpPending();
    Save("establish_editing.png");
}

// The third week a few ticks in (the marks show), then the end with the
// hired cards in their employers' colours and the result lines.
TEST_F(EstablishGalleryTest, TheWeeksAndTheResults) {
    for (int w = 0; w < 7; ++w) window->GetEditor().GetWeekRow(w)->SetSelection(w < 3 ? 2 : 0);
    SaveReports();
    window->CompleteSchedule(0);
    bool third = false;
    CMessageLoop::WaitDispatching(60000, [&] {
        if (!third && window->GetWeek() == 2 && window->GetWeekTick() == 3) {
            Save("establish_third_week.png");
            third = true;
        }
        return !host.postedMessages.empty();
    });
    EXPECT_TRUE(third);
    ASSERT_EQ(host.postedMessages, std::vector<unsigned>{CEstablishWnd::WM_FOUNDING_ENDED});
    CMessageLoop::PumpPending();
    Save("establish_results.png");
    EXPECT_EQ(reportsSaved, 2);
}

}  // namespace
