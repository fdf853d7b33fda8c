// The main frame on a loaded game during a player's turn (menus enabled,
// the tool-bar buttons in the states of their rules, a pick's status text)
// and while the player waits (input off: the menu bar greyed but for Help,
// the tool bar disabled).

#include <gtest/gtest.h>

#include <filesystem>

#include "fakes/GalleryFolder.h"
#include "gallery/InMenuTask.h"
#include "platform/testing/SimulatedScreen.h"
#include "platform/ui/RecentFileList.h"
#include "platform/ui/detail/MenuTracker.h"
#include "resources/MercavoIds.h"
#include "shell/MenuCommandsFixture.h"

namespace menu_commands_gallery_test {

namespace {

using namespace mercavo_ids;

class MenuCommandsGalleryTest : public MenuCommandsTest {
protected:
    // A desktop of 1280 x 1024, which the stored placements fit.
    CSimulatedScreen screen{CRect(0, 0, 1280, 1024)};
    void StartSized() {
        {
            CProfile profile("QUELF", "MERCAVO\\1.0");
            profile.WriteProfileString("Window Layout", "MainWindow",
                                       "0,1,-1,-1,-1,-1,0,0,1024,720");
        }
        StartWithNewGame();
        // Towards the middle of the area.
        CRect client;
        Map().GetClientRect(&client);
        int cx = client.Width(), cy = client.Height();
        Map().UpdateScrollBars(cx, cy);
        for (UINT bar : {WM_HSCROLL, WM_VSCROLL}) Map().SendMessage(bar, SB_PAGEDOWN, 0);
    }
    // A new game's turn in a frame at the stored placement.
    void ShowAt(const char* placement, const char* name) {
        {
            CProfile profile("QUELF", "MERCAVO\\1.0");
            profile.WriteProfileString("Window Layout", "MainWindow", placement);
        }
        StartWithNewGame();
        OpenHumanTurn();
        Save(name);
    }
    void Save(const char* name) {
        frame->OnIdleUpdateCmdUI();
        CMessageLoop::PumpPending();
        const std::filesystem::path png = GalleryFolder() / name;
        ASSERT_TRUE(frame->SaveToPng(png.string()));
        EXPECT_GT(std::filesystem::file_size(png), 1000u);
    }
};

// A first start opens the frame maximised: on a desktop of 1280 x 1024
// (the frame's outer rectangle there) every label of the panes, the tool
// bar and the company pages is whole.
TEST_F(MenuCommandsGalleryTest, MainFrameAtTheDefaultSizeOf1280By1024) {
    ShowAt("0,1,-1,-1,-1,-1,0,0,1280,1024", "main_frame_default_1280.png");
}

TEST_F(MenuCommandsGalleryTest, MainFrameDuringATurnAndWhileWaiting) {
    StartSized();
    OpenHumanTurn();
    Command(kPurchaseDesignated);
    Save("main_frame_turn.png");
    frame->EndMapPick(0);
    frame->EnableInput(0);
    Save("main_frame_waiting.png");
}

// The File menu open over a game opened by its name in the current folder
// and by its full path, then saved under another name: each file once, the
// latest first, and "Exit" after them.
TEST_F(MenuCommandsGalleryTest, FileMenuWithTheRecentFiles) {
    StartWithGame();
    const std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::current_path(config.Folder());
    ASSERT_TRUE(app->OpenDocumentFile("game.mqd"));
    std::filesystem::current_path(was);
    ASSERT_EQ(doc->DoSave(config.Folder() + "saved as another.mqd", 1), 1);
    frame->EnableInput(1);
    bool taken = false;
    CInMenuTask take([&] {
        if (CWnd* popup = CMenuTracker::ActivePopup())
            taken = popup->SaveToPng((GalleryFolder() / "file_menu_recent.png").string());
        // Escape closes the menu and leaves its title lit; a second leaves
        // the bar.
        frame->PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
        frame->PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    });
    frame->TrackMenuBar(0);
    EXPECT_TRUE(taken);
}

// The File menu with a recent file of a whole path's length (255 bytes):
// its name shortened in its middle, the menu and its keys' column on a
// screen of 800 x 600.
TEST_F(MenuCommandsGalleryTest, FileMenuWithALongRecentFile) {
    StartWithGame();
    std::string path = "/home/player/games/Harbour Lights, the year the harbour was built";
    while (path.size() < 251) path += ", and again";
    path = path.substr(0, 251) + ".mqd";
    ASSERT_EQ(path.size(), 255u);
    app->GetRecentFiles().Add(path);
    frame->EnableInput(1);
    CRect shown;
    bool taken = false;
    CInMenuTask take([&] {
        if (CWnd* popup = CMenuTracker::ActivePopup()) {
            popup->GetWindowRect(&shown);
            taken = popup->SaveToPng((GalleryFolder() / "file_menu_long_recent.png").string());
        }
        frame->PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
        frame->PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    });
    frame->TrackMenuBar(0);
    EXPECT_TRUE(taken);
    EXPECT_LE(shown.Width(), 800);
}

}  // namespace

}  // namespace menu_commands_gallery_test
