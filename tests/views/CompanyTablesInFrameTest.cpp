// The company list and staff pages inside the pages frame: the wheel over
// a page scrolls it, a page shown anew starts at its first row, and
// switching the viewing company brings its own arrangement.

#include "InfoWindowFixture.h"
#include "views/EpListInfo.h"
#include "views/EpSubordinate.h"
#include "views/SortedTableBody.h"
#include "model/AppFonts.h"
#include "model/PersonData.h"
#include "platform/ui/ClientDC.h"
#include "views/BlockHost.h"

namespace {

class CompanyTablesInFrameTest : public InfoWindowTest {
protected:
    void SetUp() override {
        InfoWindowTest::SetUp();
        if (HasFatalFailure()) return;
        NewGame(5);
        for (int i = 0; i < 6; ++i) HireDirector(0);
        MakePages(4);
        pages.SetCompany(0);
    }
    // The wheel at the centre of a window.
    void WheelOver(CWnd& wnd, int delta) {
        CRect rect;
        wnd.GetWindowRect(&rect);
        pages.ForwardMouseWheel(delta, rect.CenterPoint().x, rect.CenterPoint().y);
    }
    // What picking a tab does.
    void PickTab(int tab) {
        pages.GetTabCtrl().SetCurSel(tab);
        pages.ShowPages(FALSE);
    }
};

TEST_F(CompanyTablesInFrameTest, TheWheelScrollsThePageUnderItAndAPageShownAnewStartsAtTheTop) {
    CEpListInfo& list = pages.GetListPage();
    pages.ShowCompany(-1, TRUE);
    ASSERT_TRUE(list.IsWindowVisible());
    ASSERT_TRUE(list.GetScrollBar().IsWindowVisible());
    WheelOver(list, -120);
    EXPECT_EQ(list.GetBody().GetTopRow(), 1);
    pages.ForwardMouseWheel(-120, -50, -50);
    EXPECT_EQ(list.GetBody().GetTopRow(), 1);
    // Company 0's pages, then the list again.
    pages.ShowCompany(0, TRUE);
    pages.ShowCompany(-1, TRUE);
    EXPECT_EQ(list.GetBody().GetTopRow(), 0);
    EXPECT_EQ(list.GetScrollBar().GetScrollPos(), 0);

    CEpSubordinate& staff = pages.GetDirectorPage();
    pages.ShowCompany(0, TRUE);
    PickTab(CInfoDrawFrameWnd::kTabDirector);
    ASSERT_TRUE(staff.IsWindowVisible());
    ASSERT_TRUE(staff.GetScrollBar().IsWindowVisible());
    WheelOver(staff, -240);
    EXPECT_EQ(staff.GetBody().GetTopRow(), 2);
    // The hidden list takes no wheel turns.
    WheelOver(list, -120);
    EXPECT_EQ(list.GetBody().GetTopRow(), 0);
    PickTab(CInfoDrawFrameWnd::kTabStatus);
    PickTab(CInfoDrawFrameWnd::kTabDirector);
    EXPECT_EQ(staff.GetBody().GetTopRow(), 0);
}

// A staff table wider than its pane: Shift with the wheel moves its columns
// (forwards to the right, not beyond either end, the rows staying), and
// every company shown, the same one again too, starts at the left edge.
TEST_F(CompanyTablesInFrameTest, ShiftWheelMovesTheStaffColumnsAndEachCompanyStartsAtTheLeft) {
    SizeForRows(4, 500);
    CEpSubordinate& staff = pages.GetDirectorPage();
    pages.ShowCompany(0, TRUE);
    PickTab(CInfoDrawFrameWnd::kTabDirector);
    ASSERT_TRUE(staff.GetColumnBar().IsWindowVisible());
    CRect rect;
    staff.GetWindowRect(&rect);
    auto shiftWheel = [&](int delta) {
        pages.ForwardMouseWheel(delta, rect.CenterPoint().x, rect.CenterPoint().y, true);
    };
    const int notch = CSortedTablePage::kWheelColumnCells * CSortedTablePage::CaptionWidth();
    shiftWheel(-120);
    EXPECT_EQ(staff.GetColumnOffset(), notch);
    EXPECT_EQ(staff.GetBody().GetTopRow(), 0);
    shiftWheel(120);
    shiftWheel(120);
    EXPECT_EQ(staff.GetColumnOffset(), 0);
    for (int i = 0; i < 40; ++i) shiftWheel(-120);
    const int rightEnd = staff.GetColumnOffset();
    EXPECT_GT(rightEnd, notch);
    EXPECT_EQ(staff.GetColumnBar().GetScrollPos(), rightEnd);
    struct SCase {
        const char* name;
        int company;
    };
    for (const SCase& c : {SCase{"another company", 1}, SCase{"back again", 0}}) {
        SCOPED_TRACE(c.name);
        shiftWheel(-120 * 40);
        ASSERT_GT(staff.GetColumnOffset(), notch);
        pages.ShowCompany(c.company, TRUE);
        ASSERT_TRUE(staff.IsWindowVisible());
        EXPECT_EQ(staff.GetColumnOffset(), 0);
        EXPECT_EQ(staff.GetColumnBar().GetScrollPos(), 0);
        CRect header;
        staff.GetHeader().GetWindowRect(&header);
        staff.ScreenToClient(&header);
        EXPECT_EQ(header.left, 0);
    }
}

TEST_F(CompanyTablesInFrameTest, SwitchingTheViewingCompanyBringsItsOwnWidths) {
    doc.GetEnterprise(2)->SetListColumnWidth(0, 123);
    doc.GetEnterprise(2)->SetStaffColumnWidth(1, 45);
    pages.SetCompany(2);
    EXPECT_EQ(pages.GetListPage().GetColumnWidths()[0], 123);
    EXPECT_EQ(pages.GetDirectorPage().GetColumnWidths()[1], 45);
    pages.SetCompany(0);
    EXPECT_EQ(pages.GetListPage().GetColumnWidths()[0],
              pages.GetListPage().GetDefaultWidths()[0]);
    EXPECT_EQ(pages.GetDirectorPage().GetColumnWidths()[1],
              pages.GetDirectorPage().GetDefaultWidths()[1]);
}

// Another company shown brings its own rows at once, also when its table
// takes the same room as the one before (the rows window then neither moves
// nor changes its size).
TEST_F(CompanyTablesInFrameTest, AnotherCompanyShownPaintsItsOwnStaffRows) {
    // One director each (the rows never need the bar, whose layout would
    // repaint them): one of company 0's goes to company 1.
    CEnterprise& first = *doc.GetEnterprise(0);
    CEnterprise& second = *doc.GetEnterprise(1);
    ASSERT_EQ(second.GetDirectorCount(), 0);
    ASSERT_GE(first.GetDirectorCount(), 2);
    const int person = first.GetDirectorIndex(0);
    first.RemoveDirector(person);
    doc.GetDirector(person)->SetEmployer(2);
    second.AddDirector(person);
    while (first.GetDirectorCount() > 1) first.RemoveDirector(first.GetDirectorIndex(0));
    CEpSubordinate& staff = pages.GetDirectorPage();
    pages.ShowCompany(0, TRUE);
    PickTab(CInfoDrawFrameWnd::kTabDirector);
    CMessageLoop::PumpPending();
    CRect dirty;
    ASSERT_FALSE(staff.GetBody().GetUpdateRect(&dirty));
    CRect before;
    staff.GetBody().GetWindowRect(&before);
    pages.ShowCompany(1, TRUE);
    CRect after;
    staff.GetBody().GetWindowRect(&after);
    ASSERT_EQ(after, before);
    EXPECT_EQ(staff.GetListBody().GetShownCompany(), 1);
    EXPECT_TRUE(staff.GetBody().GetUpdateRect(&dirty));
}

// Our fonts are wider than the character counts of the columns assumed:
// the default widths grow to every title and to the game's longest names,
// so that nothing is cut.
TEST_F(CompanyTablesInFrameTest, DefaultWidthsHoldTheTitlesAndTheLongestNames) {
    doc.GetEnterprise(1)->SetName("Fenwright Development Holdings");
    pages.SetCompany(1);
    pages.SetCompany(0);
    CClientDC dc(&pages);
    IBlockHost* host = IBlockHost::Get();
    ASSERT_NE(host, nullptr);
    auto width = [&](CFont* font, const std::string& text) {
        CFont* previous = dc.SelectObject(font);
        const int cx = dc.GetTextExtent(text).cx;
        dc.SelectObject(previous);
        return cx;
    };
    CFont* ui = host->GetAppFonts()->GetUIFont();
    CFont* body = host->GetAppFonts()->GetMessageFont();
    const std::vector<int> staff = pages.GetDirectorPage().GetDefaultWidths();
    for (auto [column, title] : std::vector<std::pair<int, const char*>>{
             {1, "Directing"}, {2, "Analysis"}, {3, "Negotiation"}, {5, "Construction"}}) {
        SCOPED_TRACE(title);
        EXPECT_GE(staff.at(static_cast<size_t>(column)), width(ui, title) + 8);
    }
    for (int p = 0; p < doc.GetDirectorTableSize(); ++p)
        EXPECT_GE(staff.at(0), width(body, doc.GetDirector(p)->GetName()) + 4) << p;
    EXPECT_GE(staff.at(8), width(body, "Recruit Upper Management") + 4);
    const std::vector<int> list = pages.GetListPage().GetDefaultWidths();
    EXPECT_GE(list.at(0), width(body, "Fenwright Development Holdings"));
    EXPECT_GE(list.at(3), width(ui, "Inactive Employees") + 8);
}

}  // namespace
