// The judgment network's window, drawn in this process with the build's
// program folder: the server's window with its participants, the chat and
// START, a client's window, and the bar between list and chat dragged.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "fakes/GalleryFolder.h"
#include "fakes/JudgmentFileFixture.h"
#include "fakes/RecordingNetHost.h"
#include "fakes/TempFolder.h"
#include "judge/ArboApp.h"
#include "judge/JudgeNetwork.h"
#include "judge/MainFrame.h"
#include "judge/NetworkWnd.h"
#include "model/FrameState.h"
#include "model/PictureCatalog.h"
#include "model/NetRecordBuilder.h"
#include "model/NetSessionRecords.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SystemMetrics.h"

namespace judge_network_gallery_test {

namespace {

using namespace judge;
namespace fs = std::filesystem;

constexpr DWORD kNetworkStyle = WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE;

class JudgeNetworkGalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        CMessageLoop::Reset();
        CClock::SetTimeScale(0);
        // Keeps the caller's XDG_CONFIG_HOME so TearDown can put it back, then points it into the
        // temporary folder so any profile this test writes lands there.
        if (const char* config = std::getenv("XDG_CONFIG_HOME")) savedConfig = config;
        setenv("XDG_CONFIG_HOME", (folder.Path() / "config").c_str(), 1);
        fs::create_directories(folder.Path() / "game");
        // The fixture is given the game/ folder created just above and must report ok before it
        // writes the judged.mqd file that InitInstance opens; InitInstance returns 1 when it has
        // opened that file.
        CJudgmentFileFixture fixture(folder.Folder() + "game/");
        ASSERT_TRUE(fixture.ok());
        const std::string file = folder.Folder() + "judged.mqd";
        ASSERT_TRUE(fixture.Write(file));
        app = std::make_unique<CArboApp>();
        ASSERT_EQ(app->InitInstance({file}), 1);
        // Drops any queued start-announcement message for the main frame, so the pump that follows
        // handles everything else queued but not that one.
        CMessageLoop::RemoveMessages(app->GetMainFrame(), CMainFrame::WM_START_ANNOUNCEMENT,
                                     CMainFrame::WM_START_ANNOUNCEMENT);
        CMessageLoop::PumpPending();
    }
    void TearDown() override {
        // Torn down in dependency order: the window holds a raw pointer to the network and is a
        // child of the app's main frame, so it goes first and the app last.
        wnd.reset();
        network.reset();
        app.reset();
        CMessageLoop::Reset();
        CAutoAnswer::Reset();
        setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    }

    // A window over a network of these participants (role 1: logged in, 3:
    // absent), this program's own being `local`; Alice's company may be
    // named otherwise.
    void Open(bool host, int local, const std::string& aliceCompany = "",
              const CRect& place = CRect(0, 0, 560, 360)) {
        CFrameState frame;
        struct SPeer {
            const char* name;
            int role;
            int colour;
        };
        // Each entry is name, state and colour; index 2 has an empty name, and Bob (index 3) is
        // absent.
        const SPeer peers[] = {{"Hana", 1, 16}, {"Alice", 1, 17}, {"", 1, 18}, {"Bob", 3, 19}};
        for (int i = 0; i < 4; ++i) {
            CFrameState::SPeer peer;
            peer.playerNumber = i;
            peer.company = i;
            peer.name = peers[i].name;
            // A named peer gets "<name> Estates", e.g. "Alice Estates"; the nameless peer's
            // company name stays empty.
            peer.companyName = *peers[i].name ? std::string(peers[i].name) + " Estates" : "";
            if (i == 1 && !aliceCompany.empty()) peer.companyName = aliceCompany;
            peer.colour = peers[i].colour;
            peer.state = peers[i].role;
            peer.localFlag = i == local ? 1 : 0;
            peer.personalCode = "00000" + std::to_string(i);
            frame.GetPeers().push_back(peer);
        }
        frame.SetNetworkRoles(1, host ? 1 : 0, 0);
        network = std::make_unique<CJudgeNetwork>(netHost);
        network->Load(frame, 0, 0);
        // The second argument is what a client's title shows as its password: "123456", as
        // AClientsWindowNamesItsPasswordAndServer expects, while the server's title names only the
        // connection.
        network->SetServer("127.0.0.1", host ? "000000" : "123456");
        wnd = std::make_unique<CNetworkWnd>();
        wnd->SetNetwork(network.get());
        // Parented to the main frame and placed at 560 x 360 unless the caller gives a place.
        ASSERT_TRUE(
            wnd->CreateEx(0, CArboApp::kFaceClass, "", kNetworkStyle, place, app->GetMainFrame(), 0));
        wnd->ResetWindow();
    }
    void Save(CWnd& window, const std::string& name) {
        // Pending messages are handled first, so the window has painted before it is saved; a PNG
        // of 1000 bytes or less counts as nothing drawn.
        CMessageLoop::PumpPending();
        const fs::path png = GalleryFolder() / name;
        ASSERT_TRUE(window.SaveToPng(png.string())) << name;
        EXPECT_GT(fs::file_size(png), 1000u) << name;
    }

    // Members are destroyed in reverse order, so netHost, declared before network, outlives the
    // CJudgeNetwork constructed over it, and the temporary folder goes last.
    CTempFolder folder;
    std::string savedConfig;
    std::unique_ptr<CArboApp> app;
    CRecordingNetHost netHost;
    std::unique_ptr<CJudgeNetwork> network;
    std::unique_ptr<CNetworkWnd> wnd;
};

TEST_F(JudgeNetworkGalleryTest, TheServersWindowWithItsParticipants) {
    // The server's window, with Hana (index 0) as this program's own participant.
    Open(true, 0);
    // Alice and the nameless one have not finished the page.
    NetRecordBytes record{};
    ASSERT_TRUE(CNetSessionRecords::BuildClearFlags({1, 2}, record));
    network->Dispatch(record, nullptr);
    wnd->RefreshList();
    ASSERT_EQ(wnd->GetList().GetRowCount(), 4) << "the empty name keeps its row";
    // Alice's row is left out of the next chat line.
    wnd->GetList().SelectRow(1, true);
    // Chat lines are "name:text" with the speaker's colour (17 for Alice, 16 for Hana, as set in
    // Open); the "]" line is passed with -1 instead.
    wnd->AddMessage("]Lost connection with Bob.", -1);
    wnd->AddMessage("Alice:Good luck, everyone!", 17);
    wnd->AddMessage("Hana:Thank you, same to you.", 16);
    for (int i = 0; i < 3; ++i) wnd->GetLamp().Step(0);
    wnd->GetLamp().Step(1);
    EXPECT_TRUE(wnd->GetStart().IsWindowVisible());
    // The server's title carries no password.
    EXPECT_EQ(wnd->GetWindowText(), "MERCAVO-NETWORK <Connection 127.0.0.1>");
    Save(*wnd, "network-host.png");
}

// The marks stay in their row and left of the number, the titles stand over
// the columns, and the longest company name widens its column: nothing is
// drawn over anything else, and nothing is cut.
TEST_F(JudgeNetworkGalleryTest, TheRowsKeepTheirMarksTextsAndTitlesApart) {
    // Twenty-four of the widest letter, given to Alice (index 1) as her company name.
    const std::string longest(24, 'W');
    Open(true, 0, longest);
    NetRecordBytes record{};
    ASSERT_TRUE(CNetSessionRecords::BuildClearFlags({1}, record));
    network->Dispatch(record, nullptr);
    wnd->GetList().SelectRow(1, true);
    wnd->RefreshList();
    CNetworkListBox& list = wnd->GetList();
    const int u = CNetworkListBox::Unit();
    const CSize marks = app->GetCellSize(CPictureCatalog::kRowMarks);
    EXPECT_GE(list.GetItemHeight(0), marks.cy) << "a row holds its marks";
    const CNetworkColumns& c = list.GetColumns();
    CClientDC dc(&list);
    dc.SelectObject(app->GetFont(1));
    // The busy mark, centred at 4.5 units, ends before a two-digit number.
    EXPECT_LE(u * 9 / 2 + marks.cx / 2, c.numberRight - dc.GetTextExtent("99").cx);
    EXPECT_GE(c.companyRight - c.companyLeft, dc.GetTextExtent(longest).cx) << "nothing is cut";
    const auto& runs = wnd->GetHeader().GetRuns();
    // One header title per column, each starting at the left edge of its column.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].x, c.numberLeft);
    EXPECT_EQ(runs[1].x, c.nameLeft);
    EXPECT_EQ(runs[2].x, c.companyLeft);
    EXPECT_EQ(runs[2].text, "Company name");
    // Widened to 760 before saving, so the picture has room for the long column.
    wnd->MoveWindow(0, 0, 760, 360, TRUE);
    Save(*wnd, "network-longest-names.png");
}

// The window the program makes is smaller than our fonts and names need:
// it grows until the header's last title stands clear of START and "Select
// all" and the longest company shows whole, and stays on the desktop.
TEST_F(JudgeNetworkGalleryTest, AtItsFirstSizeNothingOfTheHeaderOrTheRowsIsCut) {
    const std::string longest(24, 'W');
    // Each pass reopens the window at the size the main frame gives it, placed at (100, 100),
    // first with the default names, then with Alice's 24-letter company.
    for (const std::string& company : {std::string(), longest}) {
        SCOPED_TRACE(company.empty() ? "short names" : "the longest company");
        Open(true, 0, company, CRect(100, 100, 100 + CMainFrame::kNetworkWidth,
                                     100 + CMainFrame::kNetworkHeight));
        ASSERT_TRUE(wnd->GetStart().IsWindowVisible());
        CClientDC dc(&wnd->GetHeader());
        dc.SelectObject(app->GetFont(1));
        CRect header, start, list, window;
        wnd->GetHeader().GetClientRect(&header);
        wnd->GetStart().GetWindowRect(&start);
        // START's rectangle in the network window's client coordinates, to compare with the
        // header's right edge.
        wnd->ScreenToClient(&start);
        const auto& runs = wnd->GetHeader().GetRuns();
        ASSERT_EQ(runs.size(), 3u);
        for (const auto& run : runs)
            EXPECT_LE(run.x + dc.GetTextExtent(run.text).cx, header.right) << run.text;
        EXPECT_LE(header.right, start.left);
        wnd->GetList().GetClientRect(&list);
        const CNetworkColumns& c = wnd->GetList().GetColumns();
        // With the default names the widest company is "Alice Estates".
        EXPECT_LE(c.companyLeft + dc.GetTextExtent(company.empty() ? "Alice Estates" : company).cx,
                  list.right);
        wnd->GetWindowRect(&window);
        EXPECT_GE(window.left, 0);
        EXPECT_LE(window.right, GetSystemMetrics(SM_CXSCREEN));
        Save(*wnd, company.empty() ? "network-first-size.png" : "network-first-size-longest.png");
    }
}

TEST_F(JudgeNetworkGalleryTest, AClientsWindowNamesItsPasswordAndServer) {
    // A client's window, with Alice (index 1) as the local participant.
    Open(false, 1);
    wnd->RefreshList();
    EXPECT_EQ(wnd->GetWindowText(), "MERCAVO-NETWORK [Password 123456] <Connection 127.0.0.1>");
    // Only the server shows START.
    EXPECT_FALSE(wnd->GetStart().IsWindowVisible());
    wnd->AddMessage("]Please wait to get started.", -1);
    Save(*wnd, "network-client.png");
}

TEST_F(JudgeNetworkGalleryTest, TheListKeepsItsSizeUntilTheBarIsReleased) {
    Open(true, 0);
    CRect before;
    wnd->GetList().GetWindowRect(&before);
    const int split = wnd->GetSplit();
    // Pressed one pixel below the split, on the bar, then moved 40 pixels down.
    wnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, split + 1));
    ASSERT_TRUE(wnd->IsDragging());
    wnd->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, split + 41));
    CRect during;
    wnd->GetList().GetWindowRect(&during);
    // While the button is held, the list keeps its height.
    EXPECT_EQ(during.Height(), before.Height());
    wnd->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(100, split + 41));
    CRect after;
    wnd->GetList().GetWindowRect(&after);
    // On release the list takes the whole 40-pixel move.
    EXPECT_EQ(after.Height(), before.Height() + 40);
    EXPECT_FALSE(wnd->IsDragging());
}

TEST_F(JudgeNetworkGalleryTest, F2TogglesTheNetworkWindowOfANetworkGame) {
    CMainFrame& frame = *app->GetMainFrame();
    MSG key{};
    key.hwnd = &frame;
    key.message = WM_KEYDOWN;
    // F2, as one past F1.
    key.wParam = VK_F1 + 1;
    // A local game has no network window to show.
    EXPECT_FALSE(CMessageLoop::PreTranslate(key));
    EXPECT_FALSE(frame.GetNetworkWindow().IsWindowVisible());
    frame.SetNetworkGame(true);
    frame.SetupNetwork();
    // Once the network is set up, each F2 is handled and flips the window: the first press shows
    // it, the second hides it again.
    for (bool visible : {true, false}) {
        EXPECT_TRUE(CMessageLoop::PreTranslate(key));
        EXPECT_EQ(frame.GetNetworkWindow().IsWindowVisible() != FALSE, visible);
    }
}

}  // namespace

}  // namespace judge_network_gallery_test
