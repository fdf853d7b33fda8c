// The help page that Help > Getting Started opens teaches a first building:
// it has its section of steps, and every refusal it quotes stands there as
// the game shows it (a box's lines joined by a space, names and figures
// as the page writes them), so that a changed game text shows here.

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "ReportFixture.h"
#include "dialogs/DlgInputStructure.h"
#include "platform/core/ProgramFolder.h"
#include "resources/OrderDialogIds.h"
#include "views/DrawTextWnd.h"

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

}  // namespace

}  // namespace first_building_help_test
