// The dialogs that start a game as a person sees them: the start choice
// with one button held down, the map file choice previewing the authored
// map, the set-up wizard's game page in each play mode and a player page
// with its colour list open, the start choice and the game page with their
// letters shown, the company detail entry of a player and of
// an observer, the address prompt, the host's and the client's start
// buttons, and the box shown while a new game reads its data files.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "CaptionShot.h"
#include "dialogs/DialogBench.h"
#include "dialogs/DlgInputEnterprise.h"
#include "dialogs/DlgInputNetworkIP.h"
#include "dialogs/DlgInputSetting.h"
#include "dialogs/DlgSelectMapFile.h"
#include "dialogs/HelpPage.h"
#include "dialogs/InputStartDlg.h"
#include "dialogs/StartNetworkBtnWnd.h"
#include "fakes/GalleryFolder.h"
#include "gallery/LettersShot.h"
#include "model/MercavoError.h"
#include "platform/core/FileReplace.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageLoop.h"
#include "resources/SetUpIds.h"

namespace set_up_dialogs_gallery_test {

namespace {

namespace fs = std::filesystem;
using namespace setup_ids;

class SetUpDialogsGalleryTest : public DialogBench {
protected:
    // Opens the dialog, lets the script set it up, saves what it shows and
    // ends it.
    void Render(CDialog& dialog, const char* name, const std::function<void(CDialog&)>& script) {
        const fs::path png = GalleryFolder() / name;
        bool saved = false;
        OnOpen([&](CDialog& d) {
            d.ShowWindow(SW_SHOW);
            script(d);
            CMessageLoop::PumpPending();
            saved = d.SaveToPng(png.string());
            d.EndDialog(IDCANCEL);
        });
        dialog.DoModal();
        EXPECT_TRUE(saved) << name;
    }
};

TEST_F(SetUpDialogsGalleryTest, StartChoice) {
    CInputStartDlg start([] { return false; });
    Render(start, "setup_start_choice.png",
           [&](CDialog&) { start.GetButton(0).SetState(TRUE); });
}

// The start choice and the wizard's game page once Alt is pressed: each
// control's letter underlined, the pictures' captions too.
TEST_F(SetUpDialogsGalleryTest, LettersShownOnceAltIsPressed) {
    CInputStartDlg start([] { return false; });
    CDlgInputSetting setting;
    setting.InitFromDocument(7, {10, 20, 30});
    const std::pair<CDialog*, const char*> shots[] = {{&start, "setup_start_choice_letters.png"},
                                                      {&setting, "setup_wizard_letters.png"}};
    for (const auto& [dialog, name] : shots) {
        const fs::path png = GalleryFolder() / name;
        CLettersShot shot([&](CDialog& d) { return d.SaveToPng(png.string()); });
        OnOpen([&](CDialog& d) { shot.Start(d); });
        dialog->DoModal();
        EXPECT_TRUE(shot.Saved()) << name;
    }
}

TEST_F(SetUpDialogsGalleryTest, MapFileChoice) {
    if (!fs::exists(fs::path(CProgramFolder::Get()) / "ORIGINAL.MQM"))
        GTEST_SKIP() << "no authored map";
    CDlgSelectMapFile select;
    select.SetFileNames({"ORIGINAL.MQM", "Second.mqm"});
    Render(select, "setup_map_file.png", [](CDialog& d) {
        dialog_script::PickListItem(*static_cast<CListBox*>(d.GetDlgItem(kFileList)), 0);
    });
}

// The modeless box while a new game reads its data files, under its
// caption.
TEST_F(SetUpDialogsGalleryTest, WaitBox) {
    CDialog box;
    ASSERT_TRUE(box.Create(kWaitDialog));
    box.ShowWindow(SW_SHOW);
    EXPECT_EQ(box.GetWindowText(), "Please wait for a while.");
    EXPECT_TRUE(SaveUnderCaption(box, blocks.fonts.GetMessageFont2(),
                                 (GalleryFolder() / "setup_wait_box.png").string()));
}

// The message boxes of a saved game that cannot be loaded, of a help page
// that no browser opens, and of saves that failed (under a long name, with
// its old bytes kept aside, its folder not flushed), under their caption:
// title and text whole.
TEST_F(SetUpDialogsGalleryTest, LoadErrorAndHelpBoxes) {
    struct SBox {
        std::string text;
        const char* name;
    };
    const SBox boxes[] = {
        {GetMercavoErrorText(0), "box_load_error.png"},
        {GetMercavoErrorText(eMERCAVO_ERROR_VERSION), "box_load_version.png"},
        {GetMercavoErrorText(eMERCAVO_ERROR_MEMORY), "box_load_memory.png"},
        {CHelpPage::NotOpenedText(CProgramFolder::Get() + "hlp/how_to_play.html"),
         "box_help_not_opened.png"},
        {CFileReplace::FailureText("/home/player/games/mercavo/saved/" +
                                       std::string(246, 'n') + ".mqd",
                                   "read-only file"),
         "box_save_long_name.png"},
        // A file written where it is whose old bytes could not be put back,
        // and a file replaced whose folder did not reach the disk.
        {CFileReplace::FailureText("/home/player/games/mercavo/saved/" +
                                       std::string(246, 'n') + ".mqd",
                                   "file too large; its old bytes are kept in "
                                   "/home/player/games/mercavo/saved/.old-Ab12Cd-" +
                                       std::string(239, 'n') + ".mqd"),
         "box_save_old_bytes_kept.png"},
        {CFileReplace::FailureText("/home/player/games/mercavo/saved/february.mqd",
                                   "replaced, but its flush to the disk failed: disk error"),
         "box_save_not_flushed.png"},
    };
    for (const SBox& b : boxes) {
        SCOPED_TRACE(b.name);
        bool saved = false;
        OnOpen([&](CDialog& d) {
            d.ShowWindow(SW_SHOW);
            CMessageLoop::PumpPending();
            saved = SaveUnderCaption(d, blocks.fonts.GetMessageFont2(),
                                     (GalleryFolder() / b.name).string());
            d.EndDialog(IDOK);
        });
        MessageBox(nullptr, b.text, "MERCAVO", MB_OK | MB_ICONEXCLAMATION);
        EXPECT_TRUE(saved);
    }
}

TEST_F(SetUpDialogsGalleryTest, GamePageOfEachMode) {
    const char* names[] = {"setup_wizard_normal.png", "setup_wizard_host.png",
                           "setup_wizard_client.png", "setup_wizard_resume.png"};
    for (int mode = 0; mode < CDlgInputSetting::kModeCount; ++mode) {
        CDlgInputSetting setting;
        setting.InitFromDocument(7, {10, 20, 30});
        Render(setting, names[mode], [mode](CDialog& d) {
            static_cast<CComboBox*>(d.GetDlgItem(kMode))->SetCurSel(mode);
            d.SendMessage(WM_COMMAND, MAKEWPARAM(kMode, CBN_SELCHANGE), 0);
            if (mode != 1) d.SetDlgItemText(kAddress, "192.168.1.20");
            else d.SetDlgItemText(kAddress, "192.168.1.5");
        });
    }
}

// The page, and the list as it drops below the box (a window of its own):
// the colour of the first page is crossed out.
TEST_F(SetUpDialogsGalleryTest, PlayerPageWithTheColourListOpen) {
    CDlgInputSetting setting;
    setting.InitFromDocument(7, {10, 20, 30});
    bool listSaved = false;
    Render(setting, "setup_wizard_player.png", [&](CDialog& d) {
        d.SetDlgItemText(kPlayers, "2");
        d.SendMessage(WM_COMMAND, IDOK, 0);
        d.SetDlgItemText(kCompanyName, "Harbour Trading");
        d.SetDlgItemText(kPlayerName, "Ann Lee");
        d.SendMessage(WM_COMMAND, IDOK, 0);
        d.SetDlgItemText(kCompanyName, "Riverside Works");
        d.SetDlgItemText(kPlayerName, "Bo Park");
        setting.GetColourList().ShowDropDown(TRUE);
        CWnd* list = CWnd::GetCapture();
        ASSERT_NE(list, nullptr);
        CMessageLoop::PumpPending();
        listSaved = list->SaveToPng((GalleryFolder() / "setup_wizard_colour_list.png").string());
        setting.GetColourList().ShowDropDown(FALSE);
    });
    EXPECT_TRUE(listSaved);
}

TEST_F(SetUpDialogsGalleryTest, CompanyDetailEntry) {
    for (int observing : {0, 1}) {
        host.observing = observing;
        CDlgInputEnterprise entry;
        ASSERT_TRUE(entry.Create(nullptr));
        entry.SetColourTaken(0, 1);
        entry.SetColourTaken(2, 1);
        entry.Restart();
        entry.SetDlgItemText(kEntryCompany, "Harbour Trading");
        entry.SetDlgItemText(kEntryPlayer, "Ann Lee");
        entry.GetColourList().SetCurrentColour(1);
        entry.ShowWindow(SW_SHOW);
        CMessageLoop::PumpPending();
        const fs::path png =
            GalleryFolder() / (observing ? "setup_entry_observer.png" : "setup_entry_player.png");
        EXPECT_TRUE(entry.SaveToPng(png.string()));
        entry.DestroyWindow();
    }
}

TEST_F(SetUpDialogsGalleryTest, AddressPrompt) {
    CDlgInputNetworkIP prompt;
    prompt.SetAddress("192.168.1.20");
    Render(prompt, "setup_address.png", [](CDialog&) {});
}

TEST_F(SetUpDialogsGalleryTest, StartButtons) {
    for (int hosting : {1, 0}) {
        CWnd parent;
        ASSERT_TRUE(parent.CreateEx(0, "VELMO_3DFaceWindow", "Network", WS_POPUP | WS_VISIBLE,
                                    CRect(0, 0, 320, 40), nullptr, 0));
        CStartNetworkBtnWnd strip;
        strip.SetStartShown(hosting);
        ASSERT_TRUE(strip.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(4, 6, 316, 34), &parent,
                                 1010));
        strip.Layout(-1, -1);
        CMessageLoop::PumpPending();
        const fs::path png =
            GalleryFolder() / (hosting ? "setup_start_strip_host.png" : "setup_start_strip_client.png");
        EXPECT_TRUE(parent.SaveToPng(png.string()));
        strip.DestroyWindow();
        parent.DestroyWindow();
    }
}

}  // namespace

}  // namespace set_up_dialogs_gallery_test
