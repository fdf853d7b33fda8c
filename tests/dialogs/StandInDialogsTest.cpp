// The dialogs whose windows come later: their modal run answers Cancel
// (and says so in an unattended run), the test hook answers instead, and
// the values they carry come back as they were set, safely outside their
// tables.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/CreatorDlg.h"
#include "dialogs/OptionDlg.h"
#include "dialogs/ShowMapPartDlg.h"
#include "game/GameFixture.h"
#include "model/Enterprise.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/Styles.h"

namespace {

class StandInDialogsTest : public GameTest {
protected:
    void TearDown() override {
        CStandInDialog::SetModalHook(nullptr);
        CAutoAnswer::Reset();
        GameTest::TearDown();
    }
};

TEST_F(StandInDialogsTest, WithoutAWindowEveryDialogAnswersCancel) {
    std::vector<std::unique_ptr<CStandInDialog>> dialogs;
    dialogs.push_back(std::make_unique<CShowMapPartDlg>());
    dialogs.push_back(std::make_unique<COptionDlg>());
    dialogs.push_back(std::make_unique<CCreatorDlg>(&doc));
    const char* captions[] = {"Partial Map Display", "Option", "Author of the data"};
    // Each dialog runs once attended and once unattended. Both passes answer IDCANCEL, and the
    // caption appears in the captured stderr only in the unattended pass.
    for (bool unattended : {false, true}) {
        CAutoAnswer::Set(unattended);
        for (size_t i = 0; i < dialogs.size(); ++i) {
            testing::internal::CaptureStderr();
            EXPECT_EQ(dialogs[i]->DoModal(), IDCANCEL) << captions[i];
            const std::string log = testing::internal::GetCapturedStderr();
            EXPECT_EQ(dialogs[i]->GetCaption(), captions[i]);
            EXPECT_EQ(log.find(captions[i]) != std::string::npos, unattended) << log;
        }
    }
}

TEST_F(StandInDialogsTest, TheHookAnswersAndMayChangeTheValues) {
    // The hook runs instead of the default answer and may edit the dialog before returning, so the
    // wait time 5 set below comes back as 7.
    CStandInDialog::SetModalHook([](CStandInDialog& dialog) {
        if (auto* options = dynamic_cast<COptionDlg*>(&dialog)) options->SetWaitTime(7);
        return IDOK;
    });
    COptionDlg dialog;
    dialog.SetWaitTime(5);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetWaitTime(), 7);
}

TEST_F(StandInDialogsTest, OptionTablesIgnoreNumbersOutsideThem) {
    COptionDlg dialog;
    // Accepted indices go up to music 29, scene 21, sound 9 and event 4. Out-of-range sets are
    // ignored, and out-of-range reads return an empty string or -1, including scene -1.
    dialog.SetMusicFile(29, "LAST.MID");
    dialog.SetMusicFile(30, "OUT.MID");
    dialog.SetSceneMusic(21, 4);
    dialog.SetSceneMusic(-1, 4);
    dialog.SetSoundFile(9, "LAST.WAV");
    dialog.SetEventSound(4, 2);
    dialog.SetEventSound(5, 2);
    EXPECT_EQ(dialog.GetMusicFile(29), "LAST.MID");
    EXPECT_EQ(dialog.GetMusicFile(30), "");
    EXPECT_EQ(dialog.GetSceneMusic(21), 4);
    EXPECT_EQ(dialog.GetSceneMusic(-1), -1);
    EXPECT_EQ(dialog.GetSoundFile(9), "LAST.WAV");
    EXPECT_EQ(dialog.GetSoundFile(10), "");
    EXPECT_EQ(dialog.GetEventSound(4), 2);
    EXPECT_EQ(dialog.GetEventSound(5), -1);
}

}  // namespace
