// The company list, staff, stock and team pages as a person sees them, on a
// game of the authored data files (seed 1) with ten companies whose
// figures, directors, shares and teams the test sets.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fakes/GalleryFolder.h"
#include "model/AppFonts.h"
#include "model/BasePerson.h"
#include "model/Enterprise.h"
#include "model/League.h"
#include "model/MapDoc.h"
#include "model/PersonData.h"
#include "platform/ui/ClientDC.h"
#include "views/BlockHost.h"
#include "views/BlockMessages.h"
#include "views/EpListInfo.h"
#include "views/EpStocks.h"
#include "views/EpSubordinate.h"
#include "views/EpTeamInfo.h"
#include "views/InfoPagesFixture.h"

namespace {

// Each test sets figures on the ten companies, creates one page, shows a company and saves the
// frame as a PNG in the gallery folder.
class CompanyPagesGalleryTest : public InfoPagesTest {
protected:
    // The count is set in the constructor so that it is already ten when InfoPagesTest::SetUp
    // runs.
    CompanyPagesGalleryTest() { companies = 10; }

    void SetUp() override {
        InfoPagesTest::SetUp();
        if (HasFatalFailure()) return;
        // Funds follow 4000 + (c * 7919) % 23000: c = 1 gives 11919, c = 3 gives 23757 % 23000 +
        // 4000 = 4757; debt is zero for every third company, and companies 3 and 7 get home area
        // -1.
        for (int c = 0; c < doc.GetCompanyCount(); ++c) {
            CEnterprise& company = Company(c);
            company.SetFunds(4000 + (c * 7919) % 23000);
            company.SetDebt(c % 3 == 0 ? 0 : 500 * c);
            company.SetEmployees(2600 + 170 * c);
            company.SetStandardSalary(18 + c % 5);
            company.SetEmployeesAtWork(1800 + 130 * c);
            company.SetAdvertisingBudget(20 + 15 * (c % 4));
            company.SetHomeArea(c % 4 == 3 ? -1 : c % doc.GetMap().GetAreaCount());
        }
    }
    // The pages' share of an information window of 1280 x 320.
    CSize PageSize() const { return CSize(768 - 28 * cell.cx, 320 - 3 * cell.cy); }
    // A failing ASSERT_TRUE here leaves only Save, not the test that called it.
    void Save(CWnd& window, const std::string& name) {
        const std::filesystem::path png = GalleryFolder() / name;
        ASSERT_TRUE(window.SaveToPng(png.string())) << png;
    }
};

TEST_F(CompanyPagesGalleryTest, CompanyListSortedByFunds) {
    CEpListInfo page;
    const int rows = page.GetBody().GetRowHeight();
    // The height holds three character heights and seven and a half rows, fewer than the ten
    // companies, so the scroll bar must show and the last visible row is cut.
    CreatePage(page, PageSize().cx, 3 * cell.cy + 7 * rows + rows / 2);
    frame.SetCompany(kHuman);
    Show(0);
    page.Refresh();
    page.SendMessage(WM_BLOCK_HEADER_CLICKED, 1);
    ASSERT_TRUE(page.GetScrollBar().IsWindowVisible());
    Save(frame, "info-list-by-funds.png");
}

TEST_F(CompanyPagesGalleryTest, StaffOfTwelveDirectorsScrolled) {
    constexpr int kShown = 2;
    while (Company(kShown).GetDirectorCount() < 12) HireDirector(kShown);
    const int tasks[] = {CPersonData::eTASK_CONSTRUCTION, CPersonData::eTASK_NONE,
                         CPersonData::eTASK_ADVERTISING, CPersonData::eTASK_RECRUIT_EMPLOYEES,
                         CPersonData::eTASK_LAND_PURCHASE, CPersonData::eTASK_HEAD_HUNTING};
    for (int i = 0; i < 12; ++i) {
        CPersonData& director = *Company(kShown).GetDirector(i);
        // Because 5 and 12 share no factor, (i * 5) % 12 takes each value 0 to 11 once, so the
        // twelve salaries differ: i = 1 gives 120 + 37 * 5 = 305.
        director.SetSalary(120 + 37 * ((i * 5) % 12));
        director.AssignTask(tasks[i % 6], 100);
        director.SetTaskArea(i % doc.GetMap().GetAreaCount());
    }
    CEpSubordinate page;
    CreatePage(page, PageSize().cx, PageSize().cy);
    frame.SetCompany(kComputer);
    Show(kShown);
    page.Refresh();
    page.SendMessage(WM_BLOCK_HEADER_CLICKED, 6);
    ASSERT_TRUE(page.GetScrollBar().IsWindowVisible());
    page.SendMessage(WM_BLOCK_SCROLLED, 3);
    Save(frame, "info-staff-scrolled.png");
}

// The staff pane of a 1280 x 1024 screen with our data's longest person
// name, task and area name: at the start, and scrolled to the last column.
TEST_F(CompanyPagesGalleryTest, StaffWithTheLongestNamesInANarrowPane) {
    constexpr int kShown = 3;
    constexpr int kPaneWidth = 570;
    while (Company(kShown).GetDirectorCount() < 6) HireDirector(kShown);
    CEpSubordinate page;
    CreatePage(page, kPaneWidth, PageSize().cy);
    CClientDC dc(&page);
    // The rows' font is selected so the extents below measure what the page draws; it is put back
    // before the page refreshes.
    CFont* previous = dc.SelectObject(IBlockHost::Get()->GetAppFonts()->GetMessageFont());
    // The widest of some texts in the rows' font.
    auto widest = [&dc](int count, auto text) {
        // Returns the index, not the width; with a count of 0 or 1 it returns 0.
        int best = 0;
        for (int i = 1; i < count; ++i)
            if (dc.GetTextExtent(text(i)).cx > dc.GetTextExtent(text(best)).cx) best = i;
        return best;
    };
    const int person = widest(doc.GetDirectorTableSize(),
                              [&](int p) { return doc.GetDirector(p)->GetName(); });
    // Task kinds from 0 up to eTASK_TEAM_SUPPORT are measured.
    const int task = widest(CPersonData::eTASK_TEAM_SUPPORT + 1,
                            [](int kind) { return CPersonData::GetTaskName(kind); });
    const int area =
        widest(doc.GetMap().GetAreaCount(), [&](int a) { return doc.GetAreaName(a); });
    dc.SelectObject(previous);
    CBasePerson longest;
    longest.SetName(doc.GetDirector(person)->GetName());
    longest.SetBaseAbility(2, 7);
    CPersonData& first = *Company(kShown).GetDirector(0);
    first.TakeBaseRecord(longest);
    first.SetSalary(480);
    first.AssignTask(task, 100);
    for (int i = 1; i < Company(kShown).GetDirectorCount(); ++i) {
        CPersonData& director = *Company(kShown).GetDirector(i);
        director.SetSalary(150 + 40 * i);
        director.AssignTask(i % 2 ? CPersonData::eTASK_CONSTRUCTION : CPersonData::eTASK_NONE, 100);
        // Director i gets area (area + i - 1), so director 1 shows the widest area name and the
        // next ones the areas after it, wrapping at the area count.
        director.SetTaskArea((area + i - 1) % doc.GetMap().GetAreaCount());
    }
    frame.SetCompany(kHuman);
    Show(kShown);
    page.Refresh();
    ASSERT_TRUE(page.GetColumnBar().IsWindowVisible());
    Save(frame, "info-staff-longest-names.png");
    // SB_RIGHT with the column bar as the source scrolls the pane to its last column.
    page.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_RIGHT, 0),
                     reinterpret_cast<LPARAM>(&page.GetColumnBar()));
    Save(frame, "info-staff-longest-names-last-column.png");
}

TEST_F(CompanyPagesGalleryTest, StockWithTreasurySharesAndHolders) {
    constexpr int kShown = 1;
    for (int i = 0; i < doc.GetCompanyCount(); ++i) {
        // Every cross holding is cleared first, so only the holdings set below appear; each
        // company then gets 1000 + 100 * i under holder -1.
        for (int j = 0; j < doc.GetCompanyCount(); ++j) doc.SetStockHolding(i, j, 0);
        doc.SetStockHolding(i, -1, 1000 + 100 * i);
    }
    const int holders[][2] = {{kShown, 150}, {4, 220}, {0, 90}, {7, 90}, {2, 35}};
    // The shown company is among its own holders.
    for (const auto& [holder, amount] : holders) doc.SetStockHolding(kShown, holder, amount);
    const int holdings[][2] = {{3, 400}, {6, 160}, {8, 800}, {9, 25}};
    for (const auto& [issuer, amount] : holdings) doc.SetStockHolding(issuer, kShown, amount);
    // The two tables need 81 character widths side by side.
    CEpStocks page;
    CreatePage(page, 82 * cell.cx, PageSize().cy);
    Show(kShown);
    page.Refresh();
    Save(frame, "info-stock.png");
}

TEST_F(CompanyPagesGalleryTest, TeamPagesWithNoneOneTwoAndThreeTeams) {
    constexpr int kOwner = 5;
    CMapDoc& map = doc.GetMap();
    map.GetLeague(1).SetRankedByRate(1);
    // League l's team l gets 9 + l wins of 3, six losses and one draw, so the three teams' records
    // differ.
    for (int l = 0; l < CEnterprise::kLeagueCount; ++l) {
        CProTeam& team = map.GetLeague(l).GetTeam(l);
        team.ResetSeason();
        for (int g = 0; g < 9 + l; ++g) team.AddWin(3);
        for (int g = 0; g < 6; ++g) team.AddLoss();
        team.AddDraw(1);
        team.SetRank(l);
        team.SetWinPower(18 + l);
        team.SetPopularity(11 + 3 * l);
        team.SetHomeField(l, 3, 3);
        team.ClearSeasonFigures();
        team.AddSeasonFigures(1234 + 977 * l, 5200 + 300 * l, 4100);
    }
    struct Shot {
        int teams[3];
        const char* name;
    };
    // One entry per league; -1 leaves that league without a team for the owner.
    const Shot shots[] = {
        {{-1, -1, -1}, "info-team-none.png"},
        {{-1, 1, -1}, "info-team-one.png"},
        {{0, -1, 2}, "info-team-two.png"},
        {{0, 1, 2}, "info-team-three.png"},
    };
    for (const Shot& shot : shots) {
        for (int l = 0; l < CEnterprise::kLeagueCount; ++l)
            Company(kOwner).SetLeagueTeam(l, shot.teams[l]);
        CEpTeamInfo page;
        // Three team columns end 99 character widths in.
        CreatePage(page, 100 * cell.cx, PageSize().cy);
        Show(kOwner);
        page.Refresh();
        Save(frame, shot.name);
        // The frame is destroyed so the next shot's page is created in a fresh one.
        frame.DestroyWindow();
    }
}

}  // namespace
