// The frame's network window in a client's gathering: the company detail
// entry's OK shows it with the waiting line in its message pane, and the
// participant list follows the frame's peer table.

#include <gtest/gtest.h>

#include "dialogs/DlgInputEnterprise.h"
#include "network/NetLobby.h"
#include "resources/SetUpIds.h"
#include "shell/NetPhaseFixture.h"

TEST_F(NetPhaseTest, TheEntryOkShowsTheNetworkWindowWithItsWaitingLine) {
    Seat(false);
    frame->GetNetLobby();  // the session, its lobby and the window's owner
    CDlgInputEnterprise& entry = frame->GetEnterpriseDlg();
    ASSERT_TRUE(entry.IsWindow());
    entry.Restart();
    entry.ShowWindow(SW_SHOW);
    entry.SetDlgItemText(setup_ids::kEntryCompany, "Ann's");
    entry.SetDlgItemText(setup_ids::kEntryPlayer, "Ann");
    entry.GetColourList().SetCurrentColour(4);
    entry.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_FALSE(entry.IsWindowVisible());
    EXPECT_EQ(frame->IsNetworkWindowShown(), 1);
    CNetworkWnd& wnd = frame->GetNetworkWnd();
    EXPECT_TRUE(wnd.IsWindowVisible());
    const auto lines = wnd.GetMessages().GetLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().text, "]Please wait to get started.");
    // Both seats of the fixture are rows of the list, found by number.
    wnd.RefreshList();
    ASSERT_EQ(wnd.GetList().GetRowCount(), 2);
    EXPECT_EQ(wnd.GetList().PlayerOfRow(0), kOwnId);
    EXPECT_EQ(wnd.GetList().PlayerOfRow(1), kOtherId);
}
