// A person's first game on our map, played through the frame's menus and
// clicks on the map window: a new game with one human company; lots bought
// by designated purchase until the head office's footprint is the
// company's; refusals on the way (a click on an own lot names the owner and
// points at the lot, a head office over land not all ours beeps); the head
// office ordered, built and on the map; the game saved, loaded from the
// recent-file list, and the map scrolled with its bar, the wheel and the
// keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "fakes/SavedGameLayout.h"
#include "fakes/ScriptedDialogs.h"
#include "fakes/WholeFile.h"
#include "game/MonthChain.h"
#include "model/BD.h"
#include "model/Enterprise.h"
#include "model/MapData.h"
#include "model/MapDoc.h"
#include "model/StructureCodes.h"
#include "model/services/Services.h"
#include "platform/sound/BeepSound.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/RecentFileList.h"
#include "resources/MercavoIds.h"
#include "shell/CommandRules.h"
#include "shell/MenuCommandsFixture.h"

namespace first_game_end_to_end_test {

namespace {

using namespace mercavo_ids;

// The person dialogs take the first director who is free.
class CFirstFreeDirector : public CScriptedDialogService {
public:
    SPersonAnswer SelectPerson(const SPersonDialog& dialog) override {
        CScriptedDialogService::SelectPerson(dialog);
        for (const SPersonDialog::SEntry& entry : dialog.entries)
            if (!entry.outside && entry.selectable) return {true, entry.id, false};
        return {false, -1, false};
    }
};

class FirstGameTest : public MenuCommandsTest {
protected:
    void SetUp() override {
        MenuCommandsTest::SetUp();
        gameSeed = kSeed;
        // Every box is answered OK; what the map highlighted while it was
        // open is kept with its text.
        CMyMessageDlg::SetModalHook([this](CMyMessageDlg& box) {
            std::string text;
            for (int line = 0; line < box.GetTextWnd().GetLineCount(); ++line)
                text += box.GetTextWnd().GetLineText(line) + "\n";
            reports.push_back(text);
            marksWhileOpen.push_back(CallsNamed("MarkCellRect"));
            return IDOK;
        });
    }
    void TearDown() override {
        Services::SetDialogs(nullptr);
        MenuCommandsTest::TearDown();
    }

    bool RunToHumanTurn() {
        return CMessageLoop::WaitDispatching(kMostMs,
                                             [this] { return frame->IsHumanTurnOpen() != 0; });
    }
    void EndTurnAndRunToNext() {
        ASSERT_TRUE(Key('Q', true));
        ASSERT_TRUE(RunToHumanTurn());
    }
    int HeadOfficeType() {
        const CMapDoc& map = doc->GetMap();
        for (int t = 0; t < map.GetStructureTypeCount(); ++t)
            if (map.GetStructureType(t)->GetTypeCode() == StructureCode::kHeadOffice) return t;
        return -1;
    }
    // A 2 x 2 block of free lots in the area on which the company could build
    // its head office once it owns them; its bottom-right cell.
    std::optional<CCellPoint> FindFootprint(int area) {
        CMapDoc& map = doc->GetMap();
        CMapData& data = map.GetArea(area);
        // Away from the area's edges, where the lots are easy to see.
        for (int y = 3; y < data.GetHeight() - 2; ++y) {
            for (int x = 3; x < data.GetWidth() - 2; ++x) {
                const std::vector<CCellPoint> cells = Footprint({x, y});
                const bool free = std::all_of(cells.begin(), cells.end(), [&](CCellPoint c) {
                    return map.IsCellFreeForSale(area, c.x, c.y) && !data.IsProjectCell(c.x, c.y);
                });
                if (!free) continue;
                for (CCellPoint c : cells) data.SetCellOwner(c.x, c.y, 1);
                const bool buildable = map.IsRectBuildable(area, x - 1, y - 1, x, y, 0, 0);
                for (CCellPoint c : cells) data.SetCellOwner(c.x, c.y, 0);
                if (buildable) return CCellPoint(x, y);
            }
        }
        return std::nullopt;
    }
    static std::vector<CCellPoint> Footprint(CCellPoint corner) {
        return {{corner.x - 1, corner.y - 1},
                {corner.x, corner.y - 1},
                {corner.x - 1, corner.y},
                corner};
    }
    bool Owned(CCellPoint cell) {
        return doc->GetMap().GetArea(area).GetCellOwner(cell.x, cell.y) == 1;
    }
    // A client pixel of the map window over the cell, scrolling the view
    // from its top left down and right with its bars until the cell is in
    // sight.
    std::optional<CPoint> PixelOf(CCellPoint cell) {
        auto scroll = [this](UINT bar, UINT code) {
            Map().SendMessage(bar, code, 0);
            Map().SendMessage(bar, SB_ENDSCROLL, 0);
        };
        scroll(WM_VSCROLL, SB_TOP);
        for (int row = 0; row < kMostPages; ++row) {
            scroll(WM_HSCROLL, SB_TOP);
            for (int column = 0; column < kMostPages; ++column) {
                if (std::optional<CPoint> at = PixelInSight(cell)) return at;
                const int x = Map().GetScrollX();
                scroll(WM_HSCROLL, SB_PAGEDOWN);
                if (Map().GetScrollX() == x) break;
            }
            const int y = Map().GetScrollY();
            scroll(WM_VSCROLL, SB_PAGEDOWN);
            if (Map().GetScrollY() == y) break;
        }
        return std::nullopt;
    }
    std::optional<CPoint> PixelInSight(CCellPoint cell) {
        CRect client;
        Map().GetClientRect(&client);
        for (int y = 2; y < client.Height(); y += 2)
            for (int x = 2; x < client.Width(); x += 2)
                if (Map().CellFromPoint(x, y) == cell) return CPoint(x, y);
        return std::nullopt;
    }
    // The player moves the mouse onto the cell and clicks it.
    void Click(CCellPoint cell) {
        const std::optional<CPoint> at = PixelOf(cell);
        CRect client;
        Map().GetClientRect(&client);
        ASSERT_TRUE(at) << cell.x << "," << cell.y << " in a map of " << client.Width() << "x"
                        << client.Height() << " showing area " << doc->GetMap().GetAreaCount()
                        << "/" << app->GetMainView()->GetShownArea();
        const LPARAM point = MAKELPARAM(at->x, at->y);
        Map().SendMessage(WM_MOUSEMOVE, 0, point);
        Map().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
        Map().SendMessage(WM_LBUTTONUP, 0, point);
    }
    // The designated purchase of the lot: the menu starts the pick, the
    // click orders it.
    void OrderPurchase(CCellPoint cell) {
        ASSERT_TRUE(frame->IsCommandEnabled(kPurchaseDesignated));
        Command(kPurchaseDesignated);
        ASSERT_EQ(frame->GetMapMode(), CCommandRules::kMapPurchase);
        Click(cell);
    }
    // The construction menu with the head office chosen in its list.
    void ChooseHeadOffice() {
        const int office = HeadOfficeType();
        std::string offered;
        answerOrder = [office, &offered](CBaseDialog& dialog) {
            auto& list = dynamic_cast<CDlgInputStructure&>(dialog);
            for (int i = 0; i < list.GetEntryCount(); ++i) {
                offered += " " + std::to_string(list.GetEntry(i).structureType) + "/" +
                           std::to_string(list.GetEntry(i).buildable);
                if (list.GetEntry(i).structureType == office) list.SelectEntry(i);
            }
            return list.GetSelectedStructure() == office ? IDOK : IDCANCEL;
        };
        ASSERT_TRUE(frame->IsCommandEnabled(kConstruction));
        Command(kConstruction);
        ASSERT_EQ(frame->GetMapMode(), CCommandRules::kMapConstruction)
            << "head office " << office << " among" << offered << "; level "
            << Own().GetAreaLevel(area) << ", free " << Own().CountFreeDirectors() << "/"
            << Own().GetDirectorCount() << ", shown " << app->GetMainView()->GetShownArea()
            << ", area " << area << ", any " << Own().HasAnyArea();
    }
    bool AllFree() { return Own().CountFreeDirectors() == Own().GetDirectorCount(); }
    bool ReportSays(const std::string& text) {
        return std::any_of(reports.begin(), reports.end(),
                           [&](const std::string& r) { return r.find(text) != std::string::npos; });
    }

    static constexpr int kMostMs = 300000;
    static constexpr int kMostMonths = 12;
    // A ten-year game, as a person's first. Its draws start from a fixed
    // seed: from the clock's, about one game in a hundred let the city build
    // on a lot of the footprint before the company had entered the area,
    // and the rules rightly refuse it the purchase of a built lot. Some
    // games need twelve months or more for the steps below (up to
    // kMostMonths each), and a game that ended on the way would close the
    // program, its quit ending every wait after it.
    static constexpr int kSeed = 1;
    static constexpr int kYears = 10;
    static constexpr int kMostPages = 20;
    CFirstFreeDirector dialogService;
    std::vector<int> marksWhileOpen;
    int area = -1;
};

TEST_F(FirstGameTest, APersonsFirstGameFromTheFirstLotToTheMapAfterALoad) {
    StartWithNewGame(3, kYears);
    // Four directors order the footprint's other three lots in one month:
    // every month that a lot stays free, the city may build on it.
    for (int hired = 0; hired < 3; ++hired) HireDirector(0);
    Services::SetDialogs(&dialogService);
    Own().SetFunds(2000000);
    // The staff an office needs.
    Own().SetEmployees(400);
    Own().SetEmployeesAtWork(400);
    area = Own().GetHomeArea() >= 0 ? Own().GetHomeArea() : 0;
    const std::optional<CCellPoint> corner = FindFootprint(area);
    ASSERT_TRUE(corner) << "no free 2 x 2 block in area " << area;
    const std::vector<CCellPoint> footprint = Footprint(*corner);

    CMainFrame::SetChainGate(nullptr);
    frame->PostMessage(ePHASE_MONTH_START, 0, 0);
    ASSERT_TRUE(RunToHumanTurn());
    doc->SelectArea(area);

    // ---- the first lot, the corner of the footprint
    OrderPurchase(*corner);
    for (int month = 0; month < kMostMonths && !(Owned(*corner) && AllFree()); ++month)
        EndTurnAndRunToNext();
    ASSERT_TRUE(Owned(*corner));
    doc->SelectArea(area);

    // A lot that is ours already is refused in the Part's words, the lot
    // blinking while the box is open.
    reports.clear();
    marksWhileOpen.clear();
    Map().ClearCalls();
    OrderPurchase(*corner);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "\nProperty of " + Own().GetName() + " not for sale.\n");
    EXPECT_GE(marksWhileOpen.at(0), 1);
    frame->EndMapPick(0);

    // The head office over land not all ours: the rules refuse it with the
    // beep, which sounds through the sound output.
    const int beeps = GetMessageBeepCount(), sounded = CBeepSound::GetSoundedCount();
    ChooseHeadOffice();
    reports.clear();
    Click(*corner);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(GetMessageBeepCount(), beeps + 1);
    EXPECT_EQ(CBeepSound::GetSoundedCount(), sounded + 1);
    frame->EndMapPick(0);

    // ---- the other lots, one designated purchase per free director and month
    for (int month = 0; month < kMostMonths; ++month) {
        if (std::all_of(footprint.begin(), footprint.end(), [&](CCellPoint c) { return Owned(c); }))
            break;
        doc->SelectArea(area);
        for (CCellPoint cell : footprint) {
            if (Owned(cell) || Own().CountFreeDirectors() == 0) continue;
            if (Own().FindDesignatedPurchaseDirector(area, cell.x, cell.y)) continue;
            reports.clear();
            OrderPurchase(cell);
            ASSERT_FALSE(reports.empty());
            EXPECT_NE(reports.back().find("Initiate designated realestate purchasing procedures."),
                      std::string::npos)
                << reports.back();
        }
        EndTurnAndRunToNext();
    }
    for (CCellPoint cell : footprint) EXPECT_TRUE(Owned(cell)) << cell.x << "," << cell.y;

    // ---- the head office: ordered on its footprint, built, on the map
    for (int month = 0; month < kMostMonths && !AllFree(); ++month) EndTurnAndRunToNext();
    doc->SelectArea(area);
    reports.clear();
    ChooseHeadOffice();
    Click(*corner);
    ASSERT_FALSE(reports.empty());
    EXPECT_NE(reports.back().find("Commence"), std::string::npos) << reports.back();
    EXPECT_NE(reports.back().find("month finishing time."), std::string::npos) << reports.back();
    const CMapDoc& map = doc->GetMap();
    for (int month = 0; month < 2 * kMostMonths; ++month) {
        const CBD* built = map.GetCellStructureType(area, corner->x, corner->y, 0);
        if (built && built->GetTypeCode() == StructureCode::kHeadOffice &&
            map.GetArea(area).GetConstructionState(corner->x, corner->y) == 0)
            break;
        EndTurnAndRunToNext();
    }
    const CBD* office = map.GetCellStructureType(area, corner->x, corner->y, 0);
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(office->GetTypeCode(), StructureCode::kHeadOffice);
    EXPECT_TRUE(ReportSays("Constuction."));
    // ---- saved, then loaded from the recent-file list
    const std::string saved = config.Folder() + "first.mqd";
    ASSERT_EQ(doc->DoSave(saved, 1), 1);
    app->GetRecentFiles().Add(saved);
    Command(kRecentFile1);
    ASSERT_TRUE(RunToHumanTurn());
    doc = app->GetDocument();
    EXPECT_EQ(doc->GetMap().GetCellStructureType(area, corner->x, corner->y, 0)->GetTypeCode(),
              StructureCode::kHeadOffice);

    // ---- the map scrolls with its bar, the wheel and the keys
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(Map().GetScrollInfo(SB_VERT, &info, SIF_ALL));
    ASSERT_GT(info.nMax, static_cast<int>(info.nPage));
    const int top = Map().GetScrollY();
    Map().SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    Map().SendMessage(WM_VSCROLL, SB_ENDSCROLL, 0);
    EXPECT_GT(Map().GetScrollY(), top);
    const int afterBar = Map().GetScrollY();
    Map().SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -120), 0);
    EXPECT_GT(Map().GetScrollY(), afterBar);
    const int afterWheel = Map().GetScrollY();
    Map().SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 240), 0);
    EXPECT_LT(Map().GetScrollY(), afterWheel);
    const int left = Map().GetScrollX();
    Map().SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_GT(Map().GetScrollX(), left);
    const int beforePage = Map().GetScrollY();
    Map().SendMessage(WM_KEYDOWN, VK_NEXT, 0);
    EXPECT_GT(Map().GetScrollY(), beforePage);
}

// The area shown when the game is saved is the one it opens on. The player
// looks at an area that is not the company's home, saves, looks home again
// and opens the saved game from the recent-file list: the map is back on
// the saved area, and stays there at the first turn. A game saved after
// that turn again keeps the area the player looks at then.
TEST_F(FirstGameTest, AGameSavedShowingAnotherAreaOpensOnThatArea) {
    StartWithNewGame(3, kYears);
    CMainFrame::SetChainGate(nullptr);
    frame->PostMessage(ePHASE_MONTH_START, 0, 0);
    ASSERT_TRUE(RunToHumanTurn());
    CVView& view = *app->GetMainView();
    const int areas = doc->GetMap().GetAreaCount();
    ASSERT_GE(areas, 3);
    const int home = std::max(Own().GetHomeArea(), 0);
    // An area that is neither home nor the one shown: the month's events
    // may have shown any area already.
    auto anotherArea = [&] {
        for (int a = home + 1;; ++a)
            if (a % areas != home && a % areas != view.GetShownArea()) return a % areas;
    };
    const int other = anotherArea();
    ASSERT_EQ(view.SelectArea(other), 1);
    const std::string saved = config.Folder() + "elsewhere.mqd";
    auto storedArea = [&saved] {
        // The area is the file's last word.
        const std::vector<uint8_t> bytes = WholeFile(saved);
        return bytes.size() < 4 ? -2 : Get(bytes, bytes.size() - 4);
    };
    ASSERT_EQ(doc->DoSave(saved, 1), 1);
    EXPECT_EQ(storedArea(), other);

    ASSERT_EQ(view.SelectArea(home), 1);
    app->GetRecentFiles().Add(saved);
    Command(kRecentFile1);
    doc = app->GetDocument();
    EXPECT_EQ(view.GetShownArea(), other);
    EXPECT_EQ(Map().GetCurrentArea(), other);
    ASSERT_TRUE(RunToHumanTurn());
    EXPECT_EQ(view.GetShownArea(), other) << "the first turn keeps it";

    const int third = anotherArea();
    ASSERT_EQ(view.SelectArea(third), 1);
    ASSERT_EQ(doc->DoSave(saved, 1), 1);
    EXPECT_EQ(storedArea(), third);
}

// A game opened before any other was shown, as from the command line: the
// map has its scroll bars at once, and the bar, the wheel and the keys move
// the view; showing another area keeps the scroll position.
TEST_F(FirstGameTest, AGameOpenedAtTheStartScrollsItsMap) {
    StartWithNewGame(3);
    const std::string saved = config.Folder() + "opened.mqd";
    ASSERT_EQ(doc->DoSave(saved, 1), 1);
    app.reset();
    StartApplication();
    ASSERT_TRUE(app->OpenDocumentFile(saved));
    frame->RefreshAfterOpen();
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(Map().GetScrollInfo(SB_VERT, &info, SIF_ALL));
    ASSERT_GT(info.nMax, static_cast<int>(info.nPage));
    EXPECT_EQ(Map().GetScrollY(), 0);
    Map().SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -120), 0);
    EXPECT_GT(Map().GetScrollY(), 0);
    Map().SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    const int scrolled = Map().GetScrollY();
    Map().SendMessage(WM_KEYDOWN, VK_UP, 0);
    EXPECT_LT(Map().GetScrollY(), scrolled);
    const int kept = Map().GetScrollY();
    app->GetMainView()->ShowArea(1);
    EXPECT_EQ(Map().GetScrollY(), kept);
}


// A click on the map, with either button, takes the keyboard from the area
// list the person used before: the arrow keys then scroll the map.
TEST_F(FirstGameTest, AClickOnTheMapTakesTheKeysFromTheAreaList) {
    StartWithNewGame(3);
    CWnd& list = app->GetMainView()->GetMapSelectWnd();
    for (const UINT press : {WM_LBUTTONDOWN, WM_RBUTTONDOWN}) {
        list.SetFocus();
        ASSERT_EQ(CWnd::GetFocus(), &list);
        Map().SendMessage(press, 0, MAKELPARAM(5, 5));
        ASSERT_EQ(CWnd::GetFocus(), &Map()) << press;
        const int left = Map().GetScrollX();
        CWnd::GetFocus()->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
        EXPECT_GT(Map().GetScrollX(), left) << press;
        CWnd::GetFocus()->SendMessage(WM_KEYDOWN, VK_LEFT, 0);
        EXPECT_EQ(Map().GetScrollX(), left) << press;
    }
}

}  // namespace

}  // namespace first_game_end_to_end_test
