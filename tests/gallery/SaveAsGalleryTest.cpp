// "Save As" on a folder that holds a sub-folder with a long name: the list
// shows the name ending in an ellipsis inside the list (its tip with the
// whole name is the window layer's test).

#include <gtest/gtest.h>

#include <string>

#include "fakes/GalleryFolder.h"
#include "fakes/LongNamedFolder.h"
#include "fakes/TextRecorder.h"
#include "platform/core/Clock.h"
#include "platform/gfx/TextFit.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageLoop.h"

namespace save_as_gallery_test {

namespace {

// Id of the folder list inside the file dialog, looked up with GetDlgItem in the init hook.
constexpr UINT kListId = 1120;

class SaveAsGalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        CMessageLoop::Reset();
        CClock::SetTimeScale(0);
        CAutoAnswer::Set(false);
    }
    // Clears the init hook so that dialogs of later tests do not run this test's lambda.
    void TearDown() override {
        CDialog::SetInitHook(nullptr);
        CAutoAnswer::Reset();
        CMessageLoop::Reset();
    }
    CLongNamedFolder folder;
};

TEST_F(SaveAsGalleryTest, ALongFolderNameEndsVisiblyInTheList) {
    CFileDialog dialog(FALSE, "mqd", "Untitled.mqd", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "MERCAVO Data File(*.mqd)|*.mqd|All files (*.*)|*.*||");
    dialog.m_ofn.lpstrInitialDir = folder.Path();
    const std::string item = CLongNamedFolder::Listed(CLongNamedFolder::kLongName);
    std::vector<CTextRecorder::SText> drawn, cut;
    CDialog::SetInitHook([&](CDialog& shown, int) {
        shown.ShowWindow(SW_SHOW);
        CMessageLoop::PumpPending();
        auto* list = dynamic_cast<CListBox*>(shown.GetDlgItem(kListId));
        // With no list, or the name not listed, the dialog is cancelled at once so that DoModal
        // returns instead of waiting.
        if (!list || list->FindString(-1, item) < 0) {
            ADD_FAILURE() << "the long name is not listed";
            shown.EndDialog(IDCANCEL);
            return;
        }
        {
            // The recorder lives only in this block, so it holds just the text of the repaint
            // forced by Invalidate and UpdateWindow.
            CTextRecorder recorder;
            list->Invalidate(TRUE);
            list->UpdateWindow();
            drawn = recorder.Texts();
            cut = recorder.Cut();
        }
        EXPECT_TRUE(shown.SaveToPng((GalleryFolder() / "save_as_long_name.png").string()));
        shown.EndDialog(IDCANCEL);
    });
    // Every path through the hook ends the dialog with IDCANCEL.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // No text may be cut off at the list's edge.
    EXPECT_TRUE(cut.empty()) << CTextRecorder::Describe(cut);
    bool shortened = false;
    // One drawn text must start with "[Saved games", be longer than the ellipsis and end in it.
    for (const CTextRecorder::SText& t : drawn)
        shortened |= t.text.rfind("[Saved games", 0) == 0 &&
                     t.text.size() > std::string(kTextEllipsis).size() &&
                     t.text.compare(t.text.size() - 3, 3, kTextEllipsis) == 0;
    EXPECT_TRUE(shortened) << CTextRecorder::Describe(drawn);
}

}  // namespace

}  // namespace save_as_gallery_test
