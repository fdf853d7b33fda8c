// The main frame's commands on a loaded game: what each does, the guard of
// a player's turn, the commands that act at any time, the help and web
// pages, and the rules as the frame reads them from the game.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "dialogs/HelpPage.h"
#include "model/Enterprise.h"
#include "model/MapDoc.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/RecentFileList.h"
#include "resources/MercavoIds.h"
#include "shell/CommandRules.h"
#include "shell/MenuCommandsFixture.h"
#include "fakes/TempFolder.h"

namespace menu_commands_test {

namespace {

using namespace mercavo_ids;

TEST_F(MenuCommandsTest, ThePlayersCommandsDoNothingWhileNoHumanTurnIsOpen) {
    StartWithGame();
    ASSERT_EQ(frame->IsHumanTurnOpen(), 0);
    // A mode that any command of a player would end first.
    Command(kProsperityDisplay);
    ASSERT_EQ(frame->GetMapMode(), CCommandRules::kMapProsperity);
    answerOrder = [](CBaseDialog&) { return IDOK; };
    const UINT guarded[] = {kShowAcquired, kPortfolio, kPartialMap, kPurchaseDesignated,
                            kAcquireLand, kSellRealEstate, kPurchaseStock, kSellStock,
                            kPurchaseTeam, kSellTeam, kConstruction, kDemolition, kReinforce,
                            kSalary, kRecruitEmployees, kRecruitManagement, kHeadhunting,
                            kAbandonProject, kLayoff, kAdvertising, kAdvertisingCost, kLoan,
                            kRepayLoan, kAdvice, kInvestment, kScore, kFinancialSupport,
                            kChangeHomeField, kOptions};
    const int funds = Own().GetFunds();
    for (UINT id : guarded) {
        Command(id);
        EXPECT_EQ(frame->GetMapMode(), CCommandRules::kMapProsperity) << id;
    }
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(Own().GetFunds(), funds);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(MenuCommandsTest, ZoomEntriesStoreTheirRateAndAChosenRateAgainDoesNothing) {
    StartWithGame();
    for (UINT id : {kZoom50, kZoom75, kZoom100, kZoom125, kZoom150, kZoom200}) {
        Command(id);
        EXPECT_EQ(frame->GetMapDrawRate(), CCommandRules::ZoomRate(id)) << id;
        CCmdUI ui;
        ui.m_nID = id;
        frame->UpdateCommand(&ui);
        EXPECT_EQ(ui.check, 1) << id;
    }
    // At 200 % the map scrolls; choosing 200 % again keeps the position,
    // another rate starts again from the top left.
    Map().SendMessage(WM_HSCROLL, SB_PAGEDOWN, 0);
    Map().SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    const int x = Map().GetScrollX(), y = Map().GetScrollY();
    ASSERT_GT(x + y, 0);
    Command(kZoom200);
    EXPECT_EQ(Map().GetScrollX(), x);
    EXPECT_EQ(Map().GetScrollY(), y);
    Command(kZoom150);
    EXPECT_EQ(Map().GetScrollX() + Map().GetScrollY(), 0);
}

TEST_F(MenuCommandsTest, ViewDirectionsTurnTheMapThroughTheView) {
    StartWithGame();
    struct SCase {
        UINT id;
        int direction;
        int turns;
    };
    // From south: to west a quarter, to east a half (two steps), to east
    // again nothing, to north a half.
    doc->SetViewDirection(2);
    const SCase cases[] = {{kViewWest, 3, 1}, {kViewEast, 1, 2}, {kViewEast, 1, 0},
                           {kViewNorth, 0, 1}};
    for (const SCase& c : cases) {
        Map().ClearCalls();
        Command(c.id);
        EXPECT_EQ(doc->GetViewDirection(), c.direction) << c.id;
        EXPECT_EQ(CallsNamed("AnimateTurn"), c.turns) << c.id;
    }
}

TEST_F(MenuCommandsTest, TheProsperityDisplayTogglesAlsoWhileInputIsOff) {
    StartWithGame();
    for (int input : {1, 0}) {
        frame->EnableInput(input);
        Command(kProsperityDisplay);
        EXPECT_EQ(frame->GetMapMode(), CCommandRules::kMapProsperity) << input;
        Command(kProsperityDisplay);
        EXPECT_EQ(frame->GetMapMode(), 0) << input;
    }
}

TEST_F(MenuCommandsTest, TheCursorGoesToTheMapsCentreOnlyDuringAPick) {
    StartWithGame();
    const CMapDoc& map = doc->GetMap();
    Map().ClearCalls();
    Command(kCursorToCentre);
    EXPECT_EQ(CallsNamed("SetCursorCell"), 0);
    frame->SetMapPickMode(1, 1, 1);
    Map().ClearCalls();
    Command(kCursorToCentre);
    const CMapDrawWnd::SCall centre{"SetCursorCell", (map.GetGridWidth() - 1) / 2,
                                    (map.GetGridHeight() - 1) / 2, 1};
    ASSERT_FALSE(Map().GetCalls().empty());
    EXPECT_EQ(Map().GetCalls().front(), centre);
}

TEST_F(MenuCommandsTest, HistoryTextsAreWrittenForEveryCompanyAtAnyTime) {
    StartWithGame();
    frame->EnableInput(0);
    // The program folder of this test: company 1's file cannot be written
    // (a folder has its name), which costs only that company's text.
    CTempFolder home;
    const char* before = std::getenv("MERCAVO_HOME");
    const std::string kept = before ? before : "";
    std::filesystem::create_directories(home.Folder() + "HIST_1.TXT");
    setenv("MERCAVO_HOME", home.Folder().c_str(), 1);
    Command(kHistoryTexts);
    setenv("MERCAVO_HOME", kept.c_str(), 1);
    EXPECT_TRUE(std::filesystem::is_directory(home.Folder() + "HIST_1.TXT"));
    for (const char* name : {"HIST_2.TXT", "HIST_3.TXT"}) {
        EXPECT_GT(std::filesystem::file_size(home.Folder() + name), 0u) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(home.Folder() + "HIST_4.TXT"));
}

TEST_F(MenuCommandsTest, TheNewDocumentAndEditKeysDoNothing) {
    StartWithGame();
    const std::vector<uint8_t> before = doc->SaveBytes();
    // Ctrl+N, Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Z, F6, Shift+F6.
    EXPECT_TRUE(Key('N', true));
    EXPECT_TRUE(Key('C', true));
    EXPECT_TRUE(Key('X', true));
    EXPECT_TRUE(Key('V', true));
    EXPECT_TRUE(Key('Z', true));
    EXPECT_TRUE(Key(VK_F1 + 5));
    EXPECT_TRUE(Key(VK_F1 + 5, false, true));
    for (UINT id : {kFileNew, kEditCopy, kEditCut, kEditPaste, kEditUndo, kNextPane, kPrevPane}) {
        Command(id);
        EXPECT_EQ(app->GetDocument(), doc) << id;
        EXPECT_EQ(doc->CompanyCount(), 3) << id;
        EXPECT_FALSE(doc->IsModified()) << id;
    }
    EXPECT_EQ(doc->SaveBytes(), before);
    EXPECT_TRUE(frame->IsWindow());
}

TEST_F(MenuCommandsTest, HelpAndWebPagesOpenInTheBrowser) {
    StartWithGame();
    const std::string about = "file://" + app->GetProgramDirectory() + "hlp/about_mercavo.html";
    const std::string start = "file://" + app->GetProgramDirectory() + "hlp/how_to_play.html";
    struct SCase {
        UINT id;
        std::string page;
    };
    const SCase cases[] = {{kHelpTopics, about}, {kHelpContext, about}, {kHelpF1, about},
                           {kHelpIndex, about},  {kGettingStarted, start}};
    for (const SCase& c : cases) {
        opened.clear();
        Command(c.id);
        EXPECT_EQ(opened, std::vector<std::string>{"xdg-open " + c.page}) << c.id;
    }
    // The chat room lives in the web folder given at build time, the home
    // page at its own address; without them the entries are greyed and
    // nothing opens.
    CMainFrame::SetWebFolder("");
    CMainFrame::SetHomepage("");
    for (UINT id : {kChatRoom, kHomepage}) {
        opened.clear();
        EXPECT_FALSE(frame->IsCommandEnabled(id)) << id;
        Command(id);
        EXPECT_TRUE(opened.empty()) << id;
    }
    for (const char* folder : {"https://players.example.org/mercavo", "https://players.example.org/mercavo/"}) {
        opened.clear();
        CMainFrame::SetWebFolder(folder);
        EXPECT_TRUE(frame->IsCommandEnabled(kChatRoom));
        Command(kChatRoom);
        EXPECT_EQ(opened, std::vector<std::string>{
                              "xdg-open https://players.example.org/mercavo/mnetchat.cgi"});
    }
    opened.clear();
    CMainFrame::SetHomepage("https://example.org/mercavo/");
    EXPECT_TRUE(frame->IsCommandEnabled(kHomepage));
    Command(kHomepage);
    EXPECT_EQ(opened, std::vector<std::string>{"xdg-open https://example.org/mercavo/"});
    CMainFrame::SetHomepage("");
}

// Where no browser takes a help page (the desktop refuses it), or the page
// is missing, a message box names the page's file; nothing else changes.
TEST_F(MenuCommandsTest, AHelpPageThatDoesNotOpenIsNamedInAMessageBox) {
    StartWithGame();
    std::vector<std::string> boxes;
    CAutoAnswer::SetScript([&](const std::string& text, int answer) {
        boxes.push_back(text);
        return answer;
    });
    CDesktop::SetLaunchHook([](const std::string&, const std::vector<std::string>&,
                               const std::string&) { return false; });
    const std::string folder = app->GetProgramDirectory();
    const struct {
        UINT id;
        std::string file;
    } cases[] = {{kHelpTopics, folder + "hlp/about_mercavo.html"},
                 {kGettingStarted, folder + "hlp/how_to_play.html"}};
    for (const auto& c : cases) {
        boxes.clear();
        Command(c.id);
        EXPECT_EQ(boxes, std::vector<std::string>{std::string(CHelpPage::kNotOpenedText) + c.file})
            << c.id;
    }
    // A page missing from the program folder is named the same way, without
    // asking the desktop.
    bool asked = false;
    CDesktop::SetLaunchHook([&](const std::string&, const std::vector<std::string>&,
                                const std::string&) { return asked = true; });
    boxes.clear();
    CHelpPage::Open("hlp/no_such_page.html");
    EXPECT_EQ(boxes, std::vector<std::string>{std::string(CHelpPage::kNotOpenedText) + folder +
                                              "hlp/no_such_page.html"});
    EXPECT_FALSE(asked);
    CAutoAnswer::SetScript(nullptr);
}

TEST_F(MenuCommandsTest, SaveIsTheHostsWhileSavingIsAllowed) {
    StartWithGame();
    struct SCase {
        const char* seat;
        int network, host, blocked;
        bool enabled;
    };
    const SCase cases[] = {{"local", 0, 0, 0, true},
                           {"local, flag left set", 0, 0, 1, true},
                           {"client", 1, 0, 0, false},
                           {"host", 1, 1, 0, true},
                           {"host while blocked", 1, 1, 1, false}};
    for (const SCase& c : cases) {
        frame->GetFrameState().SetNetworkRoles(c.network, c.host, 0);
        frame->SetSaveBlocked(c.blocked);
        for (UINT id : {kFileSave, kFileSaveAs}) {
            EXPECT_EQ(frame->IsCommandEnabled(id), c.enabled) << c.seat << " " << id;
        }
        EXPECT_EQ(frame->IsCommandEnabled(kFileOpen), c.network == 0) << c.seat;
    }
}

// After "Save As" the game goes on under its new name: "Save" writes that
// file without asking for a name, and the file it was opened from is left
// alone.
TEST_F(MenuCommandsTest, SaveWritesTheFileTheGameWasLastSavedAs) {
    StartWithGame();
    const std::string savedAs = config.Folder() + "saved-as.mqd";
    ASSERT_EQ(doc->DoSave(savedAs, 1), 1);
    std::filesystem::remove(savedAs);
    std::filesystem::remove(gamePath);
    Command(kFileSave);
    EXPECT_TRUE(std::filesystem::exists(savedAs));
    EXPECT_FALSE(std::filesystem::exists(gamePath));
}

// Another game opened over a played one with changes asks first; the
// box's default answer, Yes, saves those changes before the other game
// comes in.
TEST_F(MenuCommandsTest, OpeningAnotherGameOffersToSaveTheChangesFirst) {
    StartWithGame();
    const std::string other = config.Folder() + "other.mqd";
    std::filesystem::copy_file(gamePath, other);
    std::filesystem::remove(gamePath);
    app->GetRecentFiles().Add(other);
    doc->SetModifiedFlag(true);
    testing::internal::CaptureStderr();
    Command(kRecentFile1);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Save changes to game.mqd?"), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::exists(gamePath));
    EXPECT_EQ(doc->GetPathName(), other);
}

// The items of the recent files in the File menu, as it opens.
std::vector<std::string> RecentItems(CMainFrame& frame) {
    CMenu* file = frame.GetMenu()->GetSubMenu(0);
    frame.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    std::vector<std::string> items;
    for (int i = 0; i < file->GetMenuItemCount(); ++i) {
        const UINT id = file->GetMenuItemID(i);
        if (id >= kRecentFile1 && id < kRecentFile1 + 8)
            items.push_back(file->GetMenuString(static_cast<UINT>(i), MF_BYPOSITION));
    }
    return items;
}

// A game saved under a name the person chose goes first in the recent
// files, in the File menu and in the profile: "Save As", and the first
// "Save" of a new game, which asks for the name.
TEST_F(MenuCommandsTest, SavingUnderANewNameAddsTheFileToTheRecentFiles) {
    struct SCase {
        const char* name;
        bool newGame;
        UINT command;
    };
    const SCase cases[] = {{"Save As", false, kFileSaveAs}, {"first Save", true, kFileSave}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTempFolder folder;
        if (c.newGame) {
            StartWithNewGame();
        } else {
            StartWithGame();
        }
        const std::string chosen = folder.Folder() + "chosen.mqd";
        CAutoAnswer::Set(false);
        CDialog::SetInitHook([&](CDialog& dialog, int) {
            dialog.SetDlgItemText(1152, chosen);
            dialog.PostMessage(WM_COMMAND, IDOK, 0);
        });
        Command(c.command);
        CDialog::SetInitHook(nullptr);
        CAutoAnswer::Set(true);
        ASSERT_TRUE(std::filesystem::exists(chosen));
        EXPECT_EQ(doc->GetPathName(), chosen);
        ASSERT_GE(app->GetRecentFiles().GetCount(), 1);
        EXPECT_EQ(app->GetRecentFiles()[0], chosen);
        ASSERT_FALSE(RecentItems(*frame).empty());
        EXPECT_EQ(RecentItems(*frame).front(), "&1 chosen.mqd");
        CRecentFileList stored(&app->GetProfile());
        stored.ReadList();
        EXPECT_EQ(stored[0], chosen);
        app.reset();
    }
}

// The judgment's copy of the finished game is the program's own file, not
// one the person chose: it stays out of the recent files.
TEST_F(MenuCommandsTest, TheJudgmentDataStaysOutOfTheRecentFiles) {
    StartWithGame();
    CTempFolder home;
    const char* before = std::getenv("MERCAVO_HOME");
    const std::string kept = before ? before : "";
    setenv("MERCAVO_HOME", home.Folder().c_str(), 1);
    const bool saved = frame->SaveJudgmentData();
    setenv("MERCAVO_HOME", kept.c_str(), 1);
    ASSERT_TRUE(saved);
    EXPECT_EQ(RecentItems(*frame), std::vector<std::string>{"&1 game.mqd"});
}

// A game opened once by its name in the current folder (as from the
// command line) and once by its full path is one file: listed once, and
// nothing but it stands between the menu's other items and "Exit".
TEST_F(MenuCommandsTest, AFileOpenedByARelativeAndAFullPathIsListedOnce) {
    StartWithGame();
    const std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::create_directories(config.Folder() + "sub");
    const struct SCase {
        const char* folder;
        const char* name;
    } cases[] = {{"sub", "../game.mqd"}, {"", "./game.mqd"}, {"", "game.mqd"}};
    for (const SCase& c : cases) {
        std::filesystem::current_path(config.Folder() + c.folder);
        const bool opened = app->OpenDocumentFile(c.name);
        std::filesystem::current_path(was);
        ASSERT_TRUE(opened) << c.name;
    }
    ASSERT_TRUE(app->OpenDocumentFile(gamePath));
    EXPECT_EQ(app->GetRecentFiles().GetCount(), 1);
    EXPECT_EQ(app->GetRecentFiles()[0], gamePath);
    EXPECT_EQ(RecentItems(*frame), std::vector<std::string>{"&1 game.mqd"});
}

TEST_F(MenuCommandsTest, WithoutInputTheMenusButHelpAreGreyed) {
    StartWithGame();
    CMenu& menu = *frame->GetMenu();
    const int last = menu.GetMenuItemCount() - 1;
    for (int input : {0, 1, 0}) {
        frame->EnableInput(input);
        for (int i = 0; i <= last; ++i) {
            const bool grey = (menu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) != 0;
            EXPECT_EQ(grey, input == 0 && i < last) << "item " << i << " input " << input;
        }
        EXPECT_EQ(frame->GetToolBar().IsWindowEnabled() != FALSE, input == 1);
    }
    // The keys of greyed menus do not run; the help and the keys of no
    // menu do.
    opened.clear();
    EXPECT_TRUE(Key(VK_F1));
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(frame->IsCommandEnabled(kFileSave));
    EXPECT_TRUE(Key('A', true));
    EXPECT_EQ(frame->GetMapMode(), CCommandRules::kMapProsperity);
}

TEST_F(MenuCommandsTest, EndOperationsNeedsInput) {
    StartWithGame();
    frame->EnableInput(0);
    Command(kEndOperations);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(MenuCommandsTest, TheRulesReadTheCompanyAtThisSeat) {
    StartWithGame();
    SCommandState s = frame->CollectCommandState();
    EXPECT_TRUE(s.company);
    EXPECT_EQ(s.freeDirectors, Own().CountFreeDirectors());
    EXPECT_EQ(s.busyDirectors, Own().GetDirectorCount() - Own().CountFreeDirectors());
    EXPECT_EQ(s.funds, SOrderGame::kFunds);
    EXPECT_EQ(s.debt, SOrderGame::kDebt);
    EXPECT_EQ(s.employeesAtWork, SOrderGame::kEmployeesAtWork);
    EXPECT_EQ(s.teams, 1);
    EXPECT_TRUE(s.input);
    // Company 1 holds shares of company 0.
    doc->SetTurnOrderEntry(0, 1);
    EXPECT_TRUE(frame->CollectCommandState().sharesHeld);
    // An observer of a network game has no company; a player has his own
    // entry's.
    frame->GetFrameState().SetNetworkRoles(1, 0, 1);
    EXPECT_FALSE(frame->CollectCommandState().company);
    EXPECT_EQ(frame->GetSeatCompany(), -1);
    frame->GetFrameState().SetNetworkRoles(1, 0, 0);
    CFrameState::SPeer self;
    self.company = 2;
    self.localFlag = 1;
    frame->GetFrameState().GetPeers().push_back(self);
    EXPECT_EQ(frame->GetSeatCompany(), 2);
}

TEST_F(MenuCommandsTest, AMapClickReachesAnOrderOnlyDuringAPick) {
    StartWithGame();
    // Without a pick a click is no order: nothing asks or reports.
    frame->BeginMapMode(CCommandRules::kMapPurchase);
    frame->OnMapPick(CCellPoint(1, 1));
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(dialogs.empty());
}

}  // namespace

}  // namespace menu_commands_test
