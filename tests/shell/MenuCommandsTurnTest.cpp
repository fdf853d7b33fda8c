// The main frame's commands during a player's turn: the picks they start,
// toggle and switch, the funds that demolition and reinforcement need, the
// display of the company's real estate, the construction choice, and the
// dialogs of salary, advertising cost, options, the partial map, the map
// explanation and the data authors.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/DlgInputStructure.h"
#include "dialogs/InputPublicityDlg.h"
#include "dialogs/OptionDlg.h"
#include "dialogs/SetWageDlg.h"
#include "fakes/DialogScript.h"
#include "fakes/ScriptedDialogs.h"
#include "gallery/InMenuTask.h"
#include "model/BD.h"
#include "model/MapData.h"
#include "model/MapDoc.h"
#include "model/PersonData.h"
#include "model/services/Services.h"
#include "platform/core/ProgramFolder.h"
#include "platform/testing/SyntheticInput.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PaintObserver.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/detail/MenuBarWnd.h"
#include "platform/ui/detail/MenuTracker.h"
#include "resources/MercavoIds.h"
#include "resources/NoticeIds.h"
#include "shell/CommandRules.h"
#include "shell/FrameSound.h"
#include "shell/MenuCommandsFixture.h"
#include "shell/TestScriptMenuOrders.h"
#include "views/MapBtn.h"
#include "views/MapBtnFrame.h"
#include "views/MapSelectWnd.h"

namespace menu_commands_turn_test {

namespace {

using namespace mercavo_ids;

class MenuCommandsTurnTest : public MenuCommandsTest {
protected:
    void SetUp() override {
        MenuCommandsTest::SetUp();
        StartWithGame();
        OpenHumanTurn();
        ASSERT_EQ(frame->IsHumanTurnOpen(), 1);
    }
    void TearDown() override {
        TearDownHooks();
        Services::SetDialogs(nullptr);
        MenuCommandsTest::TearDown();
    }
    void TearDownHooks() { CDialog::SetInitHook(nullptr); }
    int Mode() { return frame->GetMapMode(); }
    // Scripts the options dialog once it has opened.
    void OnOptions(std::function<void(COptionDlg&)> script) {
        CDialog::SetInitHook([script](CDialog& dialog, int id) {
            if (id == static_cast<int>(notice_ids::kOptionDialog))
                script(dynamic_cast<COptionDlg&>(dialog));
        });
    }
    bool SawReport(const std::string& text) {
        for (const std::string& r : reports)
            if (r.find(text) != std::string::npos) return true;
        return false;
    }
};

constexpr const char* kShortFunds = "Inadequate funds.  Not possible.";

TEST_F(MenuCommandsTurnTest, TheGuardEndsTheCurrentModeFirst) {
    Command(kProsperityDisplay);
    ASSERT_EQ(Mode(), CCommandRules::kMapProsperity);
    Command(kPurchaseDesignated);
    EXPECT_EQ(Mode(), CCommandRules::kMapPurchase);
    EXPECT_EQ(frame->GetPickFlag(), 1);
}

TEST_F(MenuCommandsTurnTest, PicksToggleAndSwitch) {
    Own().SetFunds(100000);
    // Construction's choice takes the first type the company can build.
    answerOrder = [](CBaseDialog&) { return IDOK; };
    struct SCase {
        const char* what;
        std::vector<UINT> commands;
        int mode;
        int pick;
    };
    const SCase cases[] = {
        {"purchase", {kPurchaseDesignated}, CCommandRules::kMapPurchase, 1},
        {"purchase twice", {kPurchaseDesignated, kPurchaseDesignated}, 0, 0},
        {"sale", {kSellRealEstate}, CCommandRules::kMapSale, 1},
        {"sale twice", {kSellRealEstate, kSellRealEstate}, 0, 0},
        {"sale then purchase", {kSellRealEstate, kPurchaseDesignated},
         CCommandRules::kMapPurchase, 1},
        {"construction", {kConstruction}, CCommandRules::kMapConstruction, 1},
        {"construction twice", {kConstruction, kConstruction}, 0, 0},
        {"reinforcement twice", {kReinforce, kReinforce}, 0, 0},
        {"demolition then construction", {kDemolition, kConstruction}, 0, 0},
        {"construction then demolition", {kConstruction, kDemolition},
         CCommandRules::kMapConstruction, 1},
    };
    for (const SCase& c : cases) {
        frame->EndMapPick(1);
        for (UINT id : c.commands) Command(id);
        EXPECT_EQ(Mode(), c.mode) << c.what;
        EXPECT_EQ(frame->GetPickFlag(), c.pick) << c.what;
    }
}

// Escape ends a pick and a click opens a menu, both come before the program
// takes either: the menu's loop runs no idle time, and yet the pick's
// button on the tool bar is up while the menu is open.
TEST_F(MenuCommandsTurnTest, APicksButtonIsUpInAMenuOpenedRightAfterEscapeEndedThePick) {
    CToolBar& bar = frame->GetToolBar();
    const int button = bar.CommandToIndex(kPurchaseDesignated);
    ASSERT_GE(button, 0);
    Command(kPurchaseDesignated);
    ASSERT_EQ(Mode(), CCommandRules::kMapPurchase);
    // The idle time after the pick began shows its button down.
    frame->OnIdleUpdateCmdUI();
    ASSERT_NE(bar.GetButtonStyle(button) & TBBS_CHECKED, 0u);

    Map().SetFocus();
    dialog_script::PressKey(Map(), VK_ESCAPE);
    CRect client;
    frame->GetClientRect(&client);
    frame->ClientToScreen(&client);
    CWnd* strip = CWnd::WindowFromPoint(
        CPoint(client.left + 4, client.top - CMenuBarWnd::Height() / 2));
    auto* menuBar = dynamic_cast<CMenuBarWnd*>(strip);
    ASSERT_NE(menuBar, nullptr);
    const CPoint item = menuBar->ItemRect(0).CenterPoint();
    dialog_script::ClickAt(*menuBar, item.x, item.y);
    bool menuOpen = false;
    UINT style = 0;
    CInMenuTask look([&] {
        menuOpen = CMenuTracker::ActivePopup() != nullptr;
        style = bar.GetButtonStyle(button);
        // Escape closes the menu and leaves its title lit; a second Escape
        // leaves the bar.
        dialog_script::PressKey(*frame, VK_ESCAPE);
        dialog_script::PressKey(*frame, VK_ESCAPE);
    });
    CMessageLoop::PumpPending();
    EXPECT_EQ(Mode(), 0);
    EXPECT_TRUE(menuOpen);
    EXPECT_EQ(style & TBBS_CHECKED, 0u) << "the ended pick's button looks pressed";
    EXPECT_EQ(CMenuTracker::ActivePopup(), nullptr);
}

// The game's menu bar by the keys alone, each sequence handed over
// together as a busy program gets it. Every title has a letter of its own:
// Alt and N open Finance at once, and an entry's letter runs it; so do
// Alt and H with Help and Getting Started. Without input only Help is not
// greyed: Alt lights it, and Return opens it.
TEST_F(MenuCommandsTurnTest, TheMenuBarIsReachedByTheKeysAlone) {
    answerOrder = [](CBaseDialog&) { return IDCANCEL; };
    CSyntheticInput::AltKey('N');
    CSyntheticInput::Key('C');
    CMessageLoop::PumpPending();
    EXPECT_EQ(dialogs, (std::vector<std::string>{"Adjust Advertising Cost"}));
    EXPECT_EQ(frame->GetMenuBarWnd()->OpenItem(), -1);

    CSyntheticInput::AltKey('H');
    CSyntheticInput::Key('G');
    CMessageLoop::PumpPending();
    const std::string start = "file://" + app->GetProgramDirectory() + "hlp/how_to_play.html";
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find(start), std::string::npos) << opened[0];

    frame->EnableInput(0);
    const int help = frame->GetMenu()->GetMenuItemCount() - 1;
    std::vector<int> lit;
    CInMenuTask look([&] { lit.push_back(frame->GetMenuBarWnd()->OpenItem()); }, false);
    CSyntheticInput::Key(VK_MENU);
    CSyntheticInput::Then(look, CInMenuTask::kRun);
    CSyntheticInput::Key(VK_RETURN);
    CSyntheticInput::Then(look, CInMenuTask::kRun);
    for (int i = 0; i < 2; ++i) CSyntheticInput::Key(VK_ESCAPE);
    CMessageLoop::PumpPending();
    EXPECT_EQ(lit, (std::vector<int>{help, help}));
    EXPECT_EQ(frame->GetMenuBarWnd()->OpenItem(), -1);
    EXPECT_EQ(opened.size(), 1u);
}

// Alt and F, then S, the first keys a person tries: File opens at once and
// its Save runs, nothing else (no other menu opens, no dialog); Alt and F,
// then X, ends the program. Each pair is handed over together, as a busy
// program gets it, with two Escapes behind it that close whatever a wrong
// letter left open.
TEST_F(MenuCommandsTurnTest, AltFThenSSavesAndAltFThenXExits) {
    answerOrder = [](CBaseDialog&) { return IDCANCEL; };
    doc->SetModifiedFlag(true);
    const auto written = std::filesystem::last_write_time(gamePath);
    std::vector<bool> fileOpen;
    CInMenuTask look([&] {
        fileOpen.push_back(frame->GetMenuBarWnd()->OpenItem() == 0 &&
                           CMenuTracker::ActivePopup() != nullptr);
    }, false);
    const auto altFThen = [&](int letter) {
        CSyntheticInput::AltKey('F');
        CSyntheticInput::Then(look, CInMenuTask::kRun);
        CSyntheticInput::Key(letter);
        for (int i = 0; i < 2; ++i) CSyntheticInput::Key(VK_ESCAPE);
        CMessageLoop::PumpPending();
    };
    altFThen('S');
    EXPECT_EQ(fileOpen, std::vector<bool>{true}) << "Alt+F opens File";
    EXPECT_FALSE(doc->IsModified()) << "File > Save did not run";
    EXPECT_NE(std::filesystem::last_write_time(gamePath), written);
    EXPECT_EQ(dialogs, std::vector<std::string>{});
    EXPECT_EQ(frame->GetMenuBarWnd()->OpenItem(), -1);
    ASSERT_TRUE(frame->IsWindow());

    altFThen('X');
    EXPECT_EQ(fileOpen, (std::vector<bool>{true, true}));
    EXPECT_FALSE(frame->IsWindow()) << "File > Exit MERCAVO did not run";
}

TEST_F(MenuCommandsTurnTest, DemolitionAndReinforcementNeedTheirFunds) {
    struct SCase {
        UINT id;
        int funds;
        int mode;
        bool reported;
    };
    const SCase cases[] = {{kDemolition, 10, CCommandRules::kMapConstruction, false},
                           {kDemolition, 9, 0, true},
                           {kReinforce, 5, CCommandRules::kMapReinforce, false},
                           {kReinforce, 4, 0, true}};
    for (const SCase& c : cases) {
        frame->EndMapPick(1);
        frame->SetChangeFlag(0, 7);
        reports.clear();
        Own().SetFunds(c.funds);
        Command(c.id);
        EXPECT_EQ(Mode(), c.mode) << c.id << " with " << c.funds;
        EXPECT_EQ(SawReport(kShortFunds), c.reported) << c.id << " with " << c.funds;
        EXPECT_EQ(frame->GetPickFlag(), c.reported ? 0 : 1);
        // A demolition is choice -1 of the construction pick.
        if (c.id == kDemolition && !c.reported) {
            EXPECT_EQ(frame->GetChangeFlag(0), -1);
        }
    }
}

TEST_F(MenuCommandsTurnTest, AcquiredRealEstateIsMarkedTogglesAndBeepsWithNothing) {
    CMapData& area = doc->GetMap().GetArea(app->GetMainView()->GetShownArea());
    // Nothing of the company's in the shown area: a beep, no mode.
    for (int y = 0; y < area.GetHeight(); ++y)
        for (int x = 0; x < area.GetWidth(); ++x)
            if (area.GetCellOwner(x, y) == 1) area.SetCellOwner(x, y, 0);
    const int beeps = GetMessageBeepCount();
    Command(kShowAcquired);
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(GetMessageBeepCount(), beeps + 1);
    // A lot of its own: marked, mode 1; chosen again it ends.
    area.SetCellOwner(1, 1, 1);
    Command(kShowAcquired);
    EXPECT_EQ(Mode(), CCommandRules::kMapAcquired);
    Command(kShowAcquired);
    EXPECT_EQ(Mode(), 0);
    // With Shift held it is the portfolio list.
    Own().AddAreaBuildings(app->GetMainView()->GetShownArea(), 1);
    CScriptedDialogService dialogService;
    Services::SetDialogs(&dialogService);
    CKeyState::SetDown(VK_SHIFT, true);
    Map().ClearCalls();
    Command(kShowAcquired);
    CKeyState::SetDown(VK_SHIFT, false);
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(CallsNamed("MarkCompanyCells"), 0);
    ASSERT_FALSE(dialogService.calls.empty());
    EXPECT_EQ(dialogService.calls.front().rfind("ShowProperties", 0), 0u)
        << dialogService.calls.front();
}

TEST_F(MenuCommandsTurnTest, TheChosenStructureGoesToSlotZeroAndSizesThePick) {
    Own().SetFunds(100000);
    // The player steps to the last entry the company can build.
    int chosen = -1;
    answerOrder = [&chosen](CBaseDialog& dialog) {
        auto& list = dynamic_cast<CDlgInputStructure&>(dialog);
        for (int i = 0; i < list.GetEntryCount(); ++i)
            if (list.GetEntry(i).buildable) list.SelectEntry(i);
        chosen = list.GetSelectedStructure();
        return IDOK;
    };
    Map().ClearCalls();
    Command(kConstruction);
    ASSERT_GE(chosen, 0);
    const CBD& type = *doc->GetMap().GetStructureType(chosen);
    int w = 0, h = 0;
    type.GetSize(w, h);
    EXPECT_EQ(frame->GetChangeFlag(0), chosen);
    EXPECT_EQ(Mode(), CCommandRules::kMapConstruction);
    const CMapDrawWnd::SCall size{"SetCursorSize", w, h};
    EXPECT_NE(std::find(Map().GetCalls().begin(), Map().GetCalls().end(), size),
              Map().GetCalls().end());
    // An entry the company cannot build is not taken.
    frame->EndMapPick(1);
    Own().SetFunds(0);
    answerOrder = [](CBaseDialog& dialog) {
        auto& list = dynamic_cast<CDlgInputStructure&>(dialog);
        if (list.GetEntryCount() > 0) list.SelectEntry(0);
        return IDOK;
    };
    Command(kConstruction);
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(dialogs.back(), "Construction - Building Selection");
}

TEST_F(MenuCommandsTurnTest, SalaryAndAdvertisingCostAreIssuedOnOk) {
    const int director = Own().GetDirectorIndex(0);
    answerOrder = [](CBaseDialog& dialog) {
        if (auto* wage = dynamic_cast<CSetWageDlg*>(&dialog)) {
            EXPECT_EQ(wage->GetFrameNotify(), 0);
            wage->SetSalary(1, 77);
        }
        if (auto* cost = dynamic_cast<CInputPublicityDlg*>(&dialog)) cost->SetCost(123);
        return IDOK;
    };
    Command(kSalary);
    EXPECT_EQ(doc->GetDirector(director)->GetSalary(), 77);
    Command(kAdvertisingCost);
    EXPECT_EQ(Own().GetAdvertisingCost(), 123);
    // Cancel changes nothing.
    answerOrder = [](CBaseDialog& dialog) {
        if (auto* cost = dynamic_cast<CInputPublicityDlg*>(&dialog)) cost->SetCost(5);
        return IDCANCEL;
    };
    Command(kAdvertisingCost);
    EXPECT_EQ(Own().GetAdvertisingCost(), 123);
}

TEST_F(MenuCommandsTurnTest, OptionsOnOkWriteTheWaitTimeAndStartTheOperationsMusic) {
    CProfile profile("QUELF", "MERCAVO\\1.0");
    const int wait = doc->GetWaitTime();
    OnOptions([](COptionDlg& options) { options.PostMessage(WM_COMMAND, IDCANCEL); });
    Command(kOptions);
    EXPECT_EQ(profile.GetProfileInt("OptionData", "WaitTime", -1), -1);
    EXPECT_EQ(doc->GetWaitTime(), wait);
    EXPECT_FALSE(doc->IsModified());

    frame->StopMusic(1);
    OnOptions([](COptionDlg& options) {
        options.SetDlgItemText(notice_ids::kWaitEdit, "42");
        options.CheckDlgButton(notice_ids::kGameMusic, BST_CHECKED);
        options.SendMessage(WM_COMMAND, MAKEWPARAM(notice_ids::kGameMusic, BN_CLICKED));
        // Scene 3 plays file 7, listed as "8".
        auto& combo = dynamic_cast<CComboBox&>(*options.GetDlgItem(notice_ids::kSceneCombo + 3));
        combo.SetCurSel(combo.FindString(0, "8"));
        options.SendMessage(WM_COMMAND, MAKEWPARAM(notice_ids::kSceneCombo + 3, CBN_SELCHANGE));
        options.PostMessage(WM_COMMAND, IDOK);
    });
    Command(kOptions);
    EXPECT_EQ(CProfile("QUELF", "MERCAVO\\1.0").GetProfileInt("OptionData", "WaitTime", -1), 42);
    EXPECT_EQ(doc->GetWaitTime(), 42);
    EXPECT_EQ(frame->GetSound()->Options().musicIndex[3], 7);
    // Playing, or waiting for the device.
    const CFrameSound& sound = *frame->GetSound();
    EXPECT_TRUE(sound.GetPlayingFile() == 7 || sound.GetPendingFile() == 7)
        << sound.GetPlayingFile() << " " << sound.GetPendingFile();
    EXPECT_TRUE(doc->IsModified());
    // Music off stops it.
    OnOptions([](COptionDlg& options) {
        options.CheckDlgButton(notice_ids::kGameMusic, BST_UNCHECKED);
        options.PostMessage(WM_COMMAND, IDOK);
    });
    Command(kOptions);
    EXPECT_EQ(sound.GetPlayingFile(), -1);
    EXPECT_EQ(sound.GetPendingFile(), -1);
}

TEST_F(MenuCommandsTurnTest, OptionsTakeTheMapColoursIntoTheMapBackground) {
    OnOptions([](COptionDlg& options) {
        options.GetSwatch(0).SetColour(RGB(10, 20, 30));
        options.GetSwatch(1).SetColour(RGB(40, 50, 60));
        options.PostMessage(WM_COMMAND, IDOK);
    });
    Command(kOptions);
    COLORREF top = 0, bottom = 0;
    frame->GetMapColors(top, bottom);
    EXPECT_EQ(top, RGB(10, 20, 30));
    EXPECT_EQ(bottom, RGB(40, 50, 60));
}

TEST_F(MenuCommandsTurnTest, ThePartialMapReturnsToTheFullMapWhenClosed) {
    bool opened = false;
    CDialog::SetInitHook([&](CDialog& dialog, int id) {
        if (id != static_cast<int>(notice_ids::kMapPartDialog)) return;
        opened = true;
        // The map is painted at once, before any message is drained.
        int mapPaints = 0;
        const CWnd* map = &Map();
        CPaintObserver::Set([&](const CWnd* window, bool begin) {
            if (begin && window == map) ++mapPaints;
        });
        dialog.CheckDlgButton(notice_ids::kTopographyOnly, BST_CHECKED);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(notice_ids::kTopographyOnly, BN_CLICKED));
        EXPECT_GT(mapPaints, 0) << "topography only";
        auto& slider = dynamic_cast<CSliderCtrl&>(*dialog.GetDlgItem(notice_ids::kRowSlider));
        slider.SetPos(3);
        dialog.SendMessage(WM_VSCROLL, TB_THUMBPOSITION, reinterpret_cast<LPARAM>(&slider));
        mapPaints = 0;
        dialog.SendMessage(WM_VSCROLL, TB_ENDTRACK, reinterpret_cast<LPARAM>(&slider));
        EXPECT_GT(mapPaints, 0) << "the end of the track";
        CPaintObserver::Set(nullptr);
        // Both took effect while the dialog is open (setting them again
        // changes nothing).
        EXPECT_EQ(Map().SetTopographyOnly(1), 0);
        EXPECT_EQ(Map().SetPartView(3), 0);
        dialog.PostMessage(WM_COMMAND, IDOK);
    });
    Command(kPartialMap);
    EXPECT_TRUE(opened);
    EXPECT_EQ(Map().SetTopographyOnly(0), 0);
    EXPECT_EQ(Map().SetPartView(-1), 0);
}

TEST_F(MenuCommandsTurnTest, TheMapExplanationShowsTheAreasText) {
    std::string shown;
    CDialog::SetInitHook([&](CDialog& dialog, int id) {
        if (id != static_cast<int>(notice_ids::kMapExplanationDialog)) return;
        shown = dialog.GetDlgItemText(notice_ids::kExplanationText);
        dialog.PostMessage(WM_COMMAND, IDOK);
    });
    frame->ShowAreaExplanation();
    const CMapData* area = doc->GetArea(frame->GetShownArea());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(shown, area->GetExplanation());
}

TEST_F(MenuCommandsTurnTest, TheDataAuthorsShowTheDocumentsAuthors) {
    std::vector<std::string> names;
    CDialog::SetInitHook([&](CDialog& dialog, int id) {
        if (id != static_cast<int>(notice_ids::kCreatorDialog)) return;
        for (int slot = 0; slot < notice_ids::kAuthorSlots; ++slot)
            names.push_back(dialog.GetDlgItemText(notice_ids::kAuthorNames[slot]));
        names.push_back(dialog.GetDlgItemText(notice_ids::kAuthorLabels[2]));
        dialog.PostMessage(WM_COMMAND, IDOK);
    });
    Command(kDataAuthor);
    ASSERT_EQ(names.size(), 5u);
    for (int slot = 0; slot < notice_ids::kAuthorSlots; ++slot)
        EXPECT_EQ(names[static_cast<size_t>(slot)], doc->GetAuthorName(slot)) << slot;
    EXPECT_EQ(names[4], "Topography data");
}

// The help page's command table names what Management > Score shows: the
// dialog the command opens, by its caption.
TEST_F(MenuCommandsTurnTest, TheHelpNamesWhatTheScoreCommandShows) {
    std::string caption;
    CDialog::SetInitHook([&](CDialog& dialog, int) {
        caption = dialog.GetWindowText();
        dialog.PostMessage(WM_COMMAND, IDOK);
    });
    Command(kScore);
    ASSERT_FALSE(caption.empty()) << "Score opened no dialog";
    std::ifstream file(CProgramFolder::File("hlp/how_to_play.html"));
    ASSERT_TRUE(file) << "the data tool writes the page into the program folder";
    std::stringstream html;
    html << file.rdbuf();
    const std::string page = html.str();
    const size_t at = page.find("<tr><td>Management &gt; Score</td>");
    ASSERT_NE(at, std::string::npos);
    const std::string row = page.substr(at, page.find("</tr>", at) - at);
    const auto lower = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    EXPECT_NE(lower(row).find(lower(caption)), std::string::npos) << row;
}

// End Operations ends the turn at once, without a question, from the menu
// bar and by Alt and its letter (the keys with two Escapes behind them, as
// a busy program gets them).
TEST_F(MenuCommandsTurnTest, EndOperationsEndsTheTurn) {
    const struct {
        const char* name;
        std::function<void()> give;
    } ways[] = {
        {"the bar's item", [this] { Command(kEndOperations); }},
        {"Alt+E",
         [] {
             CSyntheticInput::AltKey('E');
             for (int i = 0; i < 2; ++i) CSyntheticInput::Key(VK_ESCAPE);
             CMessageLoop::PumpPending();
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        OpenHumanTurn();
        ASSERT_EQ(frame->IsHumanTurnOpen(), 1);
        doc->SetModifiedFlag(false);
        Command(kPurchaseDesignated);
        way.give();
        EXPECT_EQ(Mode(), 0);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(frame->IsHumanTurnOpen(), 0);
        EXPECT_EQ(frame->GetMenuBarWnd()->OpenItem(), -1);
    }
}

// A person builds on his own lot: Building > Construction, a structure
// chosen in its dialog, the site reached with the arrow keys on the map and
// taken with Return, a director chosen, the order confirmed.
TEST_F(MenuCommandsTurnTest, AConstructionIsOrderedWithTheMenuItsDialogsAndTheArrowKeys) {
    Own().SetFunds(100000);
    const int area = frame->GetShownArea();
    ASSERT_GE(area, 0);
    Own().SetAreaLevel(area, 3);
    CMapDoc& map = doc->GetMap();
    CMapData& data = map.GetArea(area);
    // The first bare cell that becomes buildable once the company owns it.
    bool owned = false;
    for (int y = 0; y < data.GetHeight() && !owned; ++y)
        for (int x = 0; x < data.GetWidth() && !owned; ++x) {
            if (map.HasStructureAt(area, x, y) || data.GetCellOwner(x, y) != 0) continue;
            data.SetCellOwner(x, y, 1);
            owned = map.IsRectBuildable(area, x, y, x, y, 0, 0);
            if (!owned) data.SetCellOwner(x, y, 0);
        }
    ASSERT_TRUE(owned);
    // The dialogs open as windows, answered in them.
    order_input::SetModalHook(nullptr);
    CDialog::SetInitHook([](CDialog& dialog, int) { CTestScriptMenuOrders::AnswerDialog(dialog); });
    std::vector<std::string> notes;
    CTestScriptMenuOrders(*frame, *doc, 0, [&](const std::string& note) {
        notes.push_back(note);
    }).Give("construction");
    EXPECT_EQ(notes, std::vector<std::string>{"menu order construction"});
    bool building = false;
    for (int i = 0; i < Own().GetDirectorCount(); ++i)
        building |= Own().GetDirector(i)->GetTaskKind() == CPersonData::eTASK_CONSTRUCTION;
    EXPECT_TRUE(building);
    EXPECT_EQ(Mode(), 0);
}

// A purchase pick that outlives the company's last free director (its
// staff changed while the pick ran) ends at the next click on a free lot
// with a beep, instead of taking clicks that do nothing.
TEST_F(MenuCommandsTest, APurchasePickWithoutAFreeDirectorEndsAtTheClick) {
    // The program folder's map: its lots can be bought.
    StartWithNewGame();
    OpenHumanTurn();
    ASSERT_EQ(frame->IsHumanTurnOpen(), 1);
    const auto Mode = [this] { return frame->GetMapMode(); };
    const int area = frame->GetShownArea();
    ASSERT_GE(area, 0);
    CMapDoc& map = doc->GetMap();
    const CMapData& data = map.GetArea(area);
    // A lot the purchase would take: usable, not the company's, no project
    // (the company has entered the area, so a built lot will do).
    Own().SetAreaLevel(area, 3);
    CCellPoint lot(-1, -1);
    for (int y = 0; y < data.GetHeight() && lot.x < 0; ++y)
        for (int x = 0; x < data.GetWidth() && lot.x < 0; ++x)
            if (map.IsCellUsable(area, x, y) && data.GetCellOwner(x, y) != 1 &&
                !data.IsProjectCell(x, y))
                lot = CCellPoint(x, y);
    ASSERT_GE(lot.x, 0);
    while (Own().GetDirectorCount() < 2) HireDirector(0);
    const auto busy = [this] {
        for (int i = 0; i < Own().GetDirectorCount(); ++i)
            Own().GetDirector(i)->AssignTask(CPersonData::eTASK_LAND_PURCHASE, 1);
    };
    const auto noneLeft = [this] {
        while (Own().GetDirectorCount() > 0) Own().RemoveDirector(Own().GetDirectorIndex(0));
    };
    const struct {
        const char* staff;
        std::function<void()> change;
    } cases[] = {{"every director busy", busy}, {"no director left", noneLeft}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.staff);
        ASSERT_TRUE(frame->IsCommandEnabled(kPurchaseDesignated));
        Command(kPurchaseDesignated);
        ASSERT_EQ(Mode(), CCommandRules::kMapPurchase);
        c.change();
        const int beeps = GetMessageBeepCount();
        reports.clear();
        dialogs.clear();
        Map().SetCursorCell(lot.x, lot.y, FALSE);
        Map().SendMessage(WM_KEYDOWN, VK_RETURN, 0);
        EXPECT_EQ(GetMessageBeepCount(), beeps + 1);
        EXPECT_EQ(Mode(), 0);
        EXPECT_EQ(frame->GetPickFlag(), 0);
        EXPECT_TRUE(reports.empty() && dialogs.empty());
        EXPECT_FALSE(frame->IsCommandEnabled(kPurchaseDesignated));
        // The next case starts with directors free again.
        while (Own().GetDirectorCount() > 0) Own().RemoveDirector(Own().GetDirectorIndex(0));
        HireDirector(0);
        HireDirector(0);
    }
}

// The help's keys for a pick, handed over together as a busy program gets
// them, from wherever the player was: an area just chosen in the list, or
// the map itself. Alt and R, then P, begin the designated purchase; the
// first arrow puts the cursor on the map, the arrows move it through the
// view grid with the view following, and Return picks the cell under it as
// a click does.
TEST_F(MenuCommandsTest, APickAnswersTheArrowsAndReturnAsTheHelpSays) {
    StartWithNewGame();
    OpenHumanTurn();
    ASSERT_EQ(frame->IsHumanTurnOpen(), 1);
    CMapBtnFrame& areas = app->GetMainView()->GetMapSelectWnd().GetButtonFrame();
    CMapBtn* area = areas.GetButton(2);
    ASSERT_NE(area, nullptr);
    const struct {
        const char* before;
        std::function<void()> focus;
        std::function<CWnd*()> focused;
    } cases[] = {
        {"an area clicked in the list",
         [&] {
             CRect button;
             area->GetWindowRect(&button);
             CSyntheticInput::Press(button.CenterPoint());
             CSyntheticInput::Release(button.CenterPoint());
         },
         [&] { return static_cast<CWnd*>(area); }},
        {"the map", [&] { Map().SetFocus(); }, [&] { return static_cast<CWnd*>(&Map()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        frame->EndMapPick(1);
        reports.clear();
        dialogs.clear();
        std::vector<CCellPoint> cursor;
        std::vector<bool> inWindow;
        CWnd* focusBefore = nullptr;
        CInMenuTask before([&] { focusBefore = CWnd::GetFocus(); }, false);
        CInMenuTask look(
            [&] {
                const CMapGeometry geometry = Map().GetGeometry();
                const CCellPoint cell = Map().GetCursorCell();
                cursor.push_back(cell);
                const CCellPoint v = geometry.MapToView(cell.x, cell.y);
                CRect client;
                Map().GetClientRect(&client);
                inWindow.push_back(client.PtInRect(
                    CPoint(geometry.GetCellScreenX(v.x, v.y),
                           geometry.GetCellScreenY(v.x, v.y, geometry.HeightAt(cell.x, cell.y)))));
            },
            false);
        c.focus();
        CSyntheticInput::Then(before, CInMenuTask::kRun);
        CSyntheticInput::AltKey('R');
        CSyntheticInput::Key('P');
        CSyntheticInput::Key(VK_RIGHT);
        CSyntheticInput::Then(look, CInMenuTask::kRun);
        for (int vk : {VK_RIGHT, VK_RIGHT, VK_DOWN}) CSyntheticInput::Key(vk);
        CSyntheticInput::Then(look, CInMenuTask::kRun);
        CSyntheticInput::Key(VK_RETURN);
        CMessageLoop::PumpPending();

        EXPECT_EQ(focusBefore, c.focused());
        ASSERT_EQ(cursor.size(), 2u);
        const CMapGeometry geometry = Map().GetGeometry();
        ASSERT_TRUE(geometry.IsMapCell(cursor[0].x, cursor[0].y))
            << "the first arrow shows no cursor";
        CCellPoint moved = geometry.MapToView(cursor[0].x, cursor[0].y);
        moved.x = (moved.x + 2) % geometry.GetViewColumns();
        moved.y = (moved.y + 1) % geometry.GetViewRows();
        EXPECT_EQ(cursor[1], geometry.ViewToMap(moved.x, moved.y));
        EXPECT_EQ(inWindow, (std::vector<bool>{true, true}));
        // Return picked: the purchase answered with its one box.
        EXPECT_EQ(reports.size(), 1u);
    }
}

// The game's bar by the arrows with a menu open, and on losing the
// activation, each sequence handed over together as a busy program gets
// it: from Help (its letter is its own), Left lights End Operations with no
// menu and runs nothing, the next Left opens Management, Right lights End
// Operations again; another program taking the activation then leaves the
// bar. Looked at in whatever loop runs once the input before is taken.
TEST_F(MenuCommandsTurnTest, EndOperationsIsLitByTheArrowsAndLeftWithTheActivation) {
    CSyntheticInput::Activate(*frame);
    CMessageLoop::PumpPending();
    const int endOperations = frame->GetMenu()->GetMenuItemCount() - 2;
    const auto state = [&] {
        const int lit = frame->GetMenuBarWnd()->OpenItem();
        if (lit < 0) return std::string();
        return (CMenuTracker::ActivePopup() ? "menu " : "title ") + std::to_string(lit);
    };
    std::vector<std::string> seen;
    CInMenuTask look([&] {
        seen.push_back(state());
        // A bar still lit at the end is left, so that the test ends.
        if (seen.size() == 4 && !seen.back().empty())
            frame->PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    }, false);
    CSyntheticInput::AltKey('H');
    for (int vk : {VK_LEFT, VK_LEFT, VK_RIGHT}) {
        CSyntheticInput::Key(vk);
        CSyntheticInput::Then(look, CInMenuTask::kRun);
    }
    CSyntheticInput::ActivateElsewhere();
    CSyntheticInput::Then(look, CInMenuTask::kRun);
    CMessageLoop::PumpPending();
    const std::string lit = "title " + std::to_string(endOperations);
    EXPECT_EQ(seen, (std::vector<std::string>{lit, "menu " + std::to_string(endOperations - 1),
                                              lit, ""}));
    EXPECT_EQ(frame->IsHumanTurnOpen(), 1) << "the turn goes on";
}

}  // namespace

}  // namespace menu_commands_turn_test
