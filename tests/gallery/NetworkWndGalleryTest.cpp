// The network window of a host before the start: four participants (one
// selected, one still busy, one absent and greyed with the delete mark),
// the whole header over them, the start buttons at the foot, chat lines in
// the speakers' colours and the lamp.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fakes/GalleryFolder.h"
#include "network/NetworkWndFixture.h"
#include "platform/ui/ClientDC.h"
#include "views/BlockHost.h"

TEST_F(NetworkWndTest, GalleryHostWindow) {
    owner.Add(0, "Hana", 5, 1, 1);
    owner.Add(1, "Alice", 7);
    owner.Add(2, "Bruno", 9).readyFlag = 0;
    owner.Add(3, "Carla", 12, 3);
    Open(560, 400);
    wnd.SelectPlayer(1, 1);
    wnd.AddMessage("]Players:3/4(1) Watcher:0/0(0)", -1);
    wnd.AddMessage("]Lost connection with Carla.", -1);
    wnd.AddMessage("Alice:Good luck everyone", 7);
    wnd.AddMessage("Bruno:Ready when you are", 9);
    wnd.AddMessage("Hana:Starting in a minute", 5);
    wnd.AddMessage("]Welcome.", -1);
    for (int i = 0; i < 3; ++i) wnd.StepLamp(0);
    for (int i = 0; i < 6; ++i) wnd.StepLamp(1);
    wnd.GetEdit().SetWindowText("See you in the city");
    CMessageLoop::PumpPending();
    const std::filesystem::path png = GalleryFolder() / "network_window_host.png";
    ASSERT_TRUE(wnd.SaveToPng(png.string())) << png;
}

// The host's gathering with the longest names a participant can enter:
// a 16-letter and a 24-letter player name and 24 letters of wide "W" as a
// company. The columns widen so that every name stands whole, and the
// titles stay over them.
TEST_F(NetworkWndTest, GalleryHostWindowWithTheLongestNames) {
    owner.Add(0, "Wilhelmina Worth", 5, 1, 1).companyName = std::string(24, 'W');
    owner.Add(1, "Maximiliane Wetherington", 7).companyName = "Fenwright Development";
    owner.Add(2, "Bruno", 9).companyName = "Harbour Works Internatio";
    Open(720, 400);
    wnd.AddMessage("]Players:3/4(1) Watcher:0/0(0)", -1);
    CMessageLoop::PumpPending();
    const std::filesystem::path png = GalleryFolder() / "network_window_longest_names.png";
    ASSERT_TRUE(wnd.SaveToPng(png.string())) << png;
}

// At the size the program makes it, the window grows for the longest
// names: the last title stands clear of "Select All", and every name and
// company shows whole.
TEST_F(NetworkWndTest, GalleryHostWindowAtItsFirstSizeWithTheLongestNames) {
    const std::string company(24, 'W'), name = "Maximiliane Wetherington";
    owner.Add(0, "Wilhelmina Worth", 5, 1, 1).companyName = company;
    owner.Add(1, name, 7).companyName = "Fenwright Development";
    Open(400, 300);
    CClientDC dc(&wnd.GetList());
    dc.SelectObject(IBlockHost::MessageFont());
    CRect header, list;
    wnd.GetHeader().GetClientRect(&header);
    const auto& runs = wnd.GetHeader().GetRuns();
    ASSERT_EQ(runs.size(), 3u);
    for (const auto& run : runs)
        EXPECT_LE(run.pos.x + dc.GetTextExtent(run.text).cx, header.right) << run.text;
    wnd.GetList().GetClientRect(&list);
    const CNetworkColumns& c = wnd.GetList().GetColumns();
    EXPECT_LE(c.nameLeft + dc.GetTextExtent(name).cx, c.companyLeft);
    EXPECT_LE(c.companyLeft + dc.GetTextExtent(company).cx, list.right);
    CMessageLoop::PumpPending();
    const std::filesystem::path png = GalleryFolder() / "network_window_first_size.png";
    ASSERT_TRUE(wnd.SaveToPng(png.string())) << png;
}

// A client's network window in the gathering: its entry sent, it waits for
// the host's start with "Cancel" alone in the strip.
TEST_F(NetworkWndTest, GalleryClientWindowInTheGathering) {
    owner.host = false;
    owner.Add(0, "Hana", 5);
    owner.Add(1, "Alice", 7, 1, 1);
    owner.Add(2, "Bruno", 9).readyFlag = 0;
    Open(560, 400);
    wnd.AddMessage("]Your password is 420002.", -1);
    wnd.AddMessage("]Please wait to get started.", -1);
    wnd.AddMessage("Hana:Welcome to the city", 5);
    CMessageLoop::PumpPending();
    const std::filesystem::path png = GalleryFolder() / "network_window_client.png";
    ASSERT_TRUE(wnd.SaveToPng(png.string())) << png;
}
