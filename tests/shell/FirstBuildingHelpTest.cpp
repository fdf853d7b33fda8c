// The help page that Help > Getting Started opens teaches a first building:
// it has its section of steps, and every refusal it quotes stands there as
// the game shows it (a box's lines joined by a space, names and figures
// as the page writes them), so that a changed game text shows here. So do
// the words it names from the screen: the lands and labels of the map's
// tip, the construction choice's labels, the buildings, the menus and
// their letters.

#include <cctype>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

#include "ReportFixture.h"
#include "dialogs/DlgInputStructure.h"
#include "model/StructureCodes.h"
#include "platform/core/Archive.h"
#include "platform/core/ArchiveStream.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ui/DialogTemplateRegistry.h"
#include "platform/ui/detail/ControlSupport.h"
#include "resources/CommandTable.h"
#include "resources/MercavoIds.h"
#include "resources/MercavoResources.h"
#include "resources/OrderDialogIds.h"
#include "shell/VView.h"
#include "views/BalonWnd.h"
#include "views/DrawTextWnd.h"
#include "views/EpBaseInfo.h"
#include "views/InfoMesWnd.h"
#include "views/InfoWnd.h"

namespace first_building_help_test {

namespace {

// The page's text as a reader sees it: no tags, entities decoded, white
// space run together.
std::string PageText(const std::string& html) {
    std::string text = std::regex_replace(html, std::regex("<[^>]*>"), "");
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        text = std::regex_replace(text, std::regex(entity), character);
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

// Every match of the pattern's first group in the text, in order.
std::vector<std::string> AllOf(const std::string& text, const std::string& pattern) {
    std::vector<std::string> found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
         ++it)
        found.push_back((*it)[1].str());
    return found;
}

// The key of an entry's letter, as the page writes it ("N").
std::string Letter(const char* menuText) {
    return std::string(1, static_cast<char>(std::toupper(
                              static_cast<unsigned char>(CControlSupport::MnemonicKey(menuText)))));
}

// The map data file the program folder's game is played on, as loaded.
std::unique_ptr<CMapDoc> AuthoredMap() {
    auto map = std::make_unique<CMapDoc>();
    CFileStream file;
    if (!file.Open(CProgramFolder::File("ORIGINAL.MQM"), CFileStream::modeRead)) return nullptr;
    CArchive ar(file, CArchive::load);
    map->SetMapFileMode(1);
    map->Serialize(ar);
    return map;
}

class FirstBuildingHelpTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        std::ifstream file(CProgramFolder::File("hlp/how_to_play.html"));
        ASSERT_TRUE(file) << "the data tool writes the page into the program folder";
        std::stringstream html;
        html << file.rdbuf();
        page = html.str();
        text = PageText(page);
    }
    // The one box a builder shows, its lines joined by a space; a run that
    // is one of `names` stands as the page writes it.
    std::string Shown(const std::function<void(CSetDrawMes&)>& build,
                      const std::map<std::string, std::string>& names) {
        shown.clear();
        CSetDrawMes mes(frame);
        build(mes);
        EXPECT_EQ(shown.size(), 1u);
        if (shown.size() != 1) return "";
        std::string joined;
        int line = -1;
        for (const CDrawTextWnd::SRun& run : shown[0].runs) {
            if (run.pos.y != line && line != -1) joined += " ";
            line = run.pos.y;
            const auto name = names.find(run.text);
            joined += name == names.end() ? run.text : name->second;
        }
        return joined;
    }
    // The construction choice's reason below "Select building." for one
    // type it cannot build.
    std::string ChoiceRefusal(int type) {
        std::string reason;
        CDialog::SetInitHook([&](CDialog& d, int) {
            auto* status = dynamic_cast<CDrawTextWnd*>(d.GetDlgItem(order_ids::kText));
            for (int l = 1; status && l < status->GetLineCount(); ++l)
                reason += (l > 1 ? " " : "") + status->GetLineText(l);
            d.EndDialog(IDCANCEL);
        });
        CDlgInputStructure dialog(frame, doc);
        dialog.AddStructure(type, 0);
        dialog.SetFunds(doc->GetEnterprise(0)->GetFunds());
        dialog.SetEmployees(doc->GetEnterprise(0)->GetEmployeesAtWork());
        dialog.DoModal();
        CDialog::SetInitHook(nullptr);
        return reason;
    }

    std::string page;
    std::string text;
};

TEST_F(FirstBuildingHelpTest, ThePageHasTheStepsToAFirstBuilding) {
    EXPECT_NE(page.find("<h2 id=\"first-building\">Your first building, step by step</h2>"),
              std::string::npos);
    EXPECT_NE(page.find("<h3 id=\"refusals\">What the refusals mean</h3>"), std::string::npos);
    for (const char* step : {"Choose an area.", "Have directors.", "Buy the lots.",
                             "Hire employees.", "Keep the money.", "Build the Head Office."})
        EXPECT_NE(text.find(step), std::string::npos) << step;
}

TEST_F(FirstBuildingHelpTest, EveryQuotedBoxStandsAsTheGameShowsIt) {
    const int office = TypeOfCode(60);
    ASSERT_GE(office, 0);
    // A lot of the player's company.
    doc->GetMap().GetArea(0).SetCellOwner(1, 2, 1);
    const CCellPoint own(1, 2);
    const std::string company = doc->GetEnterprise(0)->GetName();
    const std::string owner = doc->GetEnterprise(1)->GetName();
    const std::string director = Role(0)->GetName();
    const std::string months = std::to_string(CSetDrawMes::ConstructionMonths(
        Role(0)->GetTaskAptitude(CPersonData::eTASK_CONSTRUCTION, false),
        doc->GetStructureType(office)->GetPriceStep()));
    const CBD* land = doc->GetMap().GetCellStructureType(0, 0, 0, 1);
    ASSERT_NE(land, nullptr);
    CBD* landType = const_cast<CBD*>(land);
    struct SQuote {
        const char* name;
        std::function<void(CSetDrawMes&)> build;
        std::map<std::string, std::string> names;
    };
    const std::vector<SQuote> quotes = {
        {"a built lot where the company has no office",
         [&](CSetDrawMes& m) { m.ShowPlotUnavailable(0, 0, own, 2); }},
        {"land that is never sold",
         [&](CSetDrawMes& m) {
             landType->SetFlags(0, landType->GetSecondFlag(), landType->GetThirdFlag());
             m.ShowPlotUnavailable(0, 0, CCellPoint(0, 0), 0);
         }},
        {"a building that is never sold",
         [&](CSetDrawMes& m) {
             landType->SetFlags(1, landType->GetSecondFlag(), landType->GetThirdFlag());
             m.ShowPlotUnavailable(0, 0, CCellPoint(0, 0), 0);
         }},
        {"the company's own lot",
         [&](CSetDrawMes& m) { m.ShowPlotUnavailable(0, 0, own, 1); },
         {{company, "your company"}}},
        {"the EXPO site", [](CSetDrawMes& m) { m.ShowPlannedExpoSite(); }},
        {"a lot under negotiation",
         [&](CSetDrawMes& m) { m.ShowPlotUnderNegotiation(0, own, Role(0)); },
         {{director, "Director"}}},
        {"a purchase approved",
         [&](CSetDrawMes& m) { answers.push_back(m.AskDesignatedPurchase(Role(0), 37, 0, TRUE)); },
         {{"37", "price"}}},
        {"a purchase beyond the funds",
         [&](CSetDrawMes& m) { answers.push_back(m.AskDesignatedPurchase(Role(0), 37, 0, FALSE)); },
         {{"37", "price"}}},
        {"an owner who would not sell",
         [&](CSetDrawMes& m) { m.ShowDesignatedPurchaseRefused(Role(0), 1); },
         {{owner, "owner"}}},
        {"a building before the office", [](CSetDrawMes& m) { m.ShowCannotBuildOffice(0, FALSE); }},
        {"a second office", [](CSetDrawMes& m) { m.ShowCannotBuildOffice(0, TRUE); }},
        {"a lot of a construction contract",
         [](CSetDrawMes& m) { m.ShowLandUseConflict(1, FALSE); }},
        {"a lot for sale", [](CSetDrawMes& m) { m.ShowLandUseConflict(2, FALSE); }},
        {"the construction ordered",
         [&](CSetDrawMes& m) { answers.push_back(m.AskConstruction(Role(0), office)); },
         {{doc->GetStructureType(office)->GetName(), "Head Office"}, {months, "months"}}},
    };
    for (const SQuote& q : quotes) {
        SCOPED_TRACE(q.name);
        const std::string quoted = Shown(q.build, q.names);
        ASSERT_FALSE(quoted.empty());
        EXPECT_NE(text.find(quoted), std::string::npos) << quoted;
    }

    // The message log's line of employees who left.
    doc->LogEmployeesLeft(0, 13);
    const std::vector<CInfoMesWnd::SLine> log =
        app->GetMainView()->GetInfoWnd().GetLog().GetLines();
    ASSERT_FALSE(log.empty());
    std::string left = log.back().text;
    left.replace(left.find("13"), 2, "number");
    left.replace(left.find(company), company.size(), "company");
    EXPECT_NE(text.find(left), std::string::npos) << left;

    // The construction choice: a price above the funds, then staff above
    // the free employees.
    CEnterprise& player = *doc->GetEnterprise(0);
    CBD& type = *doc->GetMap().GetStructureType(office);
    type.SetBasePrice(player.GetFunds() + 1);
    const std::string funds = ChoiceRefusal(office);
    type.SetBasePrice(player.GetFunds());
    type.SetValueFigure(player.GetEmployeesAtWork() + 1);
    const std::string staff = ChoiceRefusal(office);
    for (const std::string& quoted : {funds, staff}) {
        ASSERT_FALSE(quoted.empty());
        EXPECT_NE(text.find(quoted), std::string::npos) << quoted;
    }
}

// The lands the page names are the lands of the game's map, as its tip
// names them, those a building may stand on (plain land, what the
// construction's check takes) apart from the others; the last land type
// is no lot's land but the sides of raised lots. The tip's labels the page
// names are the tip's own.
TEST_F(FirstBuildingHelpTest, TheLandsAndTheTipAreNamedAsTheMapShowsThem) {
    const std::unique_ptr<CMapDoc> authored = AuthoredMap();
    ASSERT_NE(authored, nullptr);
    std::vector<std::string> plain, other;
    for (int i = 0; i + 1 < authored->GetLandTypeCount(); ++i) {
        const CBD* land = authored->GetLandTypeEntry(i);
        (land->GetTypeCode() == StructureCode::kPlain ? plain : other).push_back(land->GetName());
    }
    EXPECT_EQ(AllOf(page, "<em class=\"land plain\">([^<]*)</em>"), plain);
    EXPECT_EQ(AllOf(page, "<em class=\"land\">([^<]*)</em>"), other);

    // The tip over an empty lot of nobody's and over a building.
    CBalonWnd& tip = app->GetMainView()->GetMapDrawWnd().GetBalloonWnd();
    tip.SetDrawSource(doc);
    CMapDoc& map = doc->GetMap();
    const CMapData& area = map.GetArea(0);
    CCellPoint empty{-1, -1}, built{-1, -1};
    for (int y = 0; y < area.GetHeight(); ++y)
        for (int x = 0; x < area.GetWidth(); ++x) {
            if (map.HasStructureAt(0, x, y))
                built = {x, y};
            else if (area.GetCellOwner(x, y) == 0 && empty.x < 0)
                empty = {x, y};
        }
    ASSERT_GE(empty.x, 0);
    ASSERT_GE(built.x, 0);
    const auto labelOf = [&](CCellPoint cell, const std::string& value) {
        tip.Prepare(0, cell.x, cell.y);
        for (const CBalonWnd::SRow& row : tip.GetRows())
            if (row.value == value) return row.label;
        return std::string("(no row shows \"" + value + "\")");
    };
    const std::string land = map.GetCellStructureType(0, empty.x, empty.y, 1)->GetName();
    const std::string building = map.GetCellStructureType(0, built.x, built.y, 0)->GetName();
    tip.Prepare(0, empty.x, empty.y);
    const std::string nobody = tip.GetRows().front().value;
    for (const std::string& shown :
         {labelOf(empty, land), tip.GetRows().front().label, nobody, labelOf(built, building)})
        EXPECT_NE(page.find("<em>" + shown + "</em>"), std::string::npos) << shown;
}

// The construction choice's labels, the offices' names, the Status page's
// labels, every menu path and the menus' letters stand in the page as the
// game shows them.
TEST_F(FirstBuildingHelpTest, TheChoicesLabelsTheOfficesAndTheMenusAreNamedAsShown) {
    std::vector<std::string> shown;
    // The construction choice's label left of each figure the page names.
    const DIALOGTEMPLATE* choice = CDialogTemplateRegistry::Find(order_ids::kStructureDialog);
    ASSERT_NE(choice, nullptr);
    for (int figure :
         {order_ids::kPrice, order_ids::kStaff, order_ids::kSize, order_ids::kEmployeesShown})
        for (size_t i = 1; i < choice->items.size(); ++i)
            if (choice->items[i].id == figure) shown.push_back(choice->items[i - 1].text);
    ASSERT_EQ(shown.size(), 4u);
    const std::unique_ptr<CMapDoc> authored = AuthoredMap();
    ASSERT_NE(authored, nullptr);
    for (int code : {StructureCode::kHeadOffice, StructureCode::kBranchOffice})
        shown.push_back(
            authored->GetStructureType(FindStructureOfCode(*authored, code))->GetName());
    // The Status page's labels of the employees' count and of the gauge.
    CEnterprise& own = *doc->GetEnterprise(0);
    own.SetEmployees(4321);
    for (const CEpBaseInfo::SFigure& figure : CEpBaseInfo::Figures(own, *doc))
        if (figure.value == "4321" || figure.value.empty()) shown.push_back(figure.label);
    ASSERT_EQ(shown.size(), 8u);
    for (const std::string& text : shown)
        EXPECT_NE(page.find("<em>" + text + "</em>"), std::string::npos) << text;

    // Every "Menu > Entry" of the page is an entry of that menu.
    const MENUTEMPLATE& menu = mercavo_resources::MainMenu();
    std::set<std::string> paths;
    for (const MENUITEMDEF& title : menu.items)
        for (const MENUITEMDEF& item : title.items)
            if (item.text)
                paths.insert(mercavo_resources::PlainMenuText(title.text) + " &gt; " +
                             mercavo_resources::PlainMenuText(item.text));
    const std::vector<std::string> named = AllOf(page, "<em>([^<]* &gt; [^<]*)</em>");
    EXPECT_GE(named.size(), 4u);
    for (const std::string& path : named) EXPECT_EQ(paths.count(path), 1u) << path;

    // Each menu's letter, File's Save and Exit, and End Operations'.
    std::map<UINT, const char*> fileEntries;
    for (const MENUITEMDEF& title : menu.items) {
        if (!(title.flags & MF_POPUP)) continue;
        const std::string row = "<tr><td>" + mercavo_resources::PlainMenuText(title.text) +
                                "</td><td><kbd>Alt+" + Letter(title.text) + "</kbd></td></tr>";
        EXPECT_NE(page.find(row), std::string::npos) << row;
        if (fileEntries.empty())
            for (const MENUITEMDEF& item : title.items) fileEntries[item.id] = item.text;
    }
    const std::string file = "<kbd>Alt+" + Letter(menu.items.front().text) + "</kbd> then <kbd>";
    for (const std::string& keys :
         {file + Letter(fileEntries[mercavo_ids::kFileSave]) + "</kbd> saves the game",
          file + Letter(fileEntries[mercavo_ids::kAppExit]) + "</kbd> ends MERCAVO"})
        EXPECT_NE(page.find(keys), std::string::npos) << keys;
    for (const MENUITEMDEF& item : menu.items)
        if (item.id == mercavo_ids::kEndOperations) {
            const std::string keys = "<em>" + mercavo_resources::PlainMenuText(item.text) +
                                     "</em> on the menu bar (<kbd>Alt+" + Letter(item.text);
            EXPECT_NE(page.find(keys), std::string::npos) << keys;
        }
}

}  // namespace

}  // namespace first_building_help_test
