// The two sortable table pages: the company list and the staff page, their
// sorting, the arrangement kept in the viewing company's record, scrolling
// and layout.

#include <gtest/gtest.h>

#include <climits>
#include <numeric>
#include <string>
#include <vector>

#include "model/AppFonts.h"
#include "model/BasePerson.h"
#include "model/Enterprise.h"
#include "model/MercavoError.h"
#include "model/PersonData.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/ControlMessages.h"
#include "views/BlockHost.h"
#include "views/BlockMessages.h"
#include "views/EpListInfo.h"
#include "views/EpSubordinate.h"
#include "views/InfoPagesFixture.h"

namespace {

// The pages with their title drawing open to the tests.
class CTestListPage : public CEpListInfo {
public:
    using CEpListInfo::DrawTitle;
};
// Like the list page's subclass, this only makes DrawTitle callable so a test can draw the staff
// page's title into a canvas.
class CTestStaffPage : public CEpSubordinate {
public:
    using CEpSubordinate::DrawTitle;
};

// The identity order 0 to count - 1, which the body shows while no column is sorted; a count of 0
// gives an empty vector.
std::vector<int> Iota(int count) {
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// The mouse on a header: a click in a column, a drag of a column's right
// divider; then the messages the header posted reach the page.
void ClickColumn(CHeaderCtrl& header, int column) {
    // Press and release at the item's centre, away from both dividers, so the header reads a click
    // rather than a drag.
    CRect item;
    ASSERT_TRUE(header.GetItemRect(column, &item));
    const LPARAM at = MAKELPARAM(item.CenterPoint().x, item.CenterPoint().y);
    header.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    header.SendMessage(WM_LBUTTONUP, 0, at);
    // The header's notification is posted, so it must be pumped before the test reads the page's
    // order or the company record.
    CMessageLoop::PumpPending();
}
void DragDivider(CHeaderCtrl& header, int column, int dx) {
    CRect item;
    ASSERT_TRUE(header.GetItemRect(column, &item));
    const int y = item.CenterPoint().y;
    // item.right - 1 is the item's last pixel, on its right divider; moving and releasing dx
    // further makes the column dx wider, 25 in the width test.
    header.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(item.right - 1, y));
    header.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(item.right - 1 + dx, y));
    header.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(item.right - 1 + dx, y));
    CMessageLoop::PumpPending();
}

// Whether anything but the button face was drawn in the rectangle, and the
// right edge of what was.
int InkRight(const CBlockCanvas& canvas, const CRect& area) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Starts at area.left, so an area holding only face returns area.left; ink in columns 10 to 40
    // returns 41.
    int right = area.left;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (canvas.At(x, y) != face) right = std::max(right, x + 1);
    return right;
}

// ---------------------------------------------------------------- the order

TEST(SortedTableOrderTest, IsStableKeepsItemOrderForColumnZeroAndComparesWithoutOverflow) {
    // Duplicates show stability, and the two limits show the comparison holds where INT_MAX -
    // INT_MIN would overflow an int.
    const std::vector<int> values = {5, INT_MIN, INT_MAX, 5, -1, INT_MAX, 0};
    // The column argument is ignored; every item is ranked by its value alone.
    auto byValue = [&](int, int a, int b) {
        return CSortedTableBody::CompareNumbers(values[static_cast<size_t>(a)],
                                                values[static_cast<size_t>(b)]);
    };
    struct Case {
        int column, direction;
        std::vector<int> order;
    };
    // Direction 1 ranks INT_MAX first, items 2 and 5 in item order, then the fives 0 and 3, then
    // 6, 4 and 1. Direction -1 keeps equal items in item order too, so it is not the reverse list.
    // Only column 1 sorts here; 0, 2 and -3 give item order.
    const Case cases[] = {
        {1, 1, {2, 5, 0, 3, 6, 4, 1}},   // largest first, equal values in item order
        {1, -1, {1, 4, 6, 0, 3, 2, 5}},  // smallest first, equal values still in item order
        {0, 1, Iota(7)},                 // no column: item order
        {0, -1, Iota(7)},
        {2, 1, Iota(7)},                 // a column beyond the table: item order
        {-3, 1, Iota(7)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSortedTableBody::SortedOrder(7, c.column, 1, c.direction, byValue), c.order)
            << "column " << c.column << " direction " << c.direction;
    // No items give an empty order whatever the column.
    EXPECT_TRUE(CSortedTableBody::SortedOrder(0, 1, 1, 1, byValue).empty());
}

TEST(SortedTableOrderTest, NamesCompareTheirBytesAsUnsignedValues) {
    EXPECT_LT(CSortedTableBody::CompareNames("Alpha", "Bravo"), 0);
    EXPECT_EQ(CSortedTableBody::CompareNames("Alpha", "Alpha"), 0);
    // A name that is a prefix of another sorts before it.
    EXPECT_LT(CSortedTableBody::CompareNames("Alpha", "Alphabet"), 0);
    // A byte above 127 comes after every letter.
    EXPECT_GT(CSortedTableBody::CompareNames("\xC4gir", "Zeta"), 0);
}

// ---------------------------------------------------------------- company list

class CompanyListPageTest : public InfoPagesTest {
protected:
    // The company whose record holds the sort column, direction and widths the page shows; company
    // 1 is Alpha.
    static constexpr int kViewing = 1;

    void SetUp() override {
        InfoPagesTest::SetUp();
        // Without the base fixture's document and frame the page cannot be created.
        if (HasFatalFailure()) return;
        const char* names[] = {"Delta", "Alpha", "Foxtrot", "Bravo", "Echo", "Charlie"};
        // By funds, largest first, the order is Alpha 9000, Charlie 8000, Bravo 7000, Delta 5000,
        // Echo 3000, Foxtrot 1000: items 1, 5, 3, 0, 4, 2.
        const int funds[] = {5000, 9000, 1000, 7000, 3000, 8000};
        for (int c = 0; c < doc.GetCompanyCount(); ++c) {
            Company(c).SetName(names[c]);
            Company(c).SetFunds(funds[c]);
        }
        CreatePage(page, 100 * cell.cx, 30 * cell.cy);
        // The viewing company is set before the refresh so the page reads its arrangement.
        frame.SetCompany(kViewing);
        page.Refresh();
    }
    void Resize(int width, int height) {
        page.SetWindowPos(nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOMOVE);
    }
    // A page wide enough for every column beside the vertical bar.
    int WideEnough() const { return 110 * cell.cx; }
    // The height of the title strip and the header: two strips of 1.5 lines.
    int TableTop() const { return 2 * (3 * cell.cy / 2); }
    std::vector<int> Order() { return page.GetBody().GetOrder(); }
    void ResetOrder() {
        // The click's work may post messages, so they are pumped before the order is read.
        page.GetResetButton().SendMessage(BM_CLICK);
        CMessageLoop::PumpPending();
    }
    CEnterprise& Viewing() { return Company(kViewing); }

    CTestListPage page;
};

// The stored column is the header column plus one, 0 meaning none. A click on the sorted column
// flips the direction; a click on another keeps it, and Reset Order clears only the column,
// leaving -1. Name Z to A is Foxtrot, Echo, Delta, Charlie, Bravo, Alpha: 2, 4, 0, 5, 3, 1.
TEST_F(CompanyListPageTest, ColumnClicksSortAndResetOrderKeepsTheSharedDirection) {
    struct Step {
        const char* what;
        int column;  // -1: "Reset Order"
        std::vector<int> order;
        int sortColumn, direction;
    };
    const Step steps[] = {
        {"Funds", 1, {1, 5, 3, 0, 4, 2}, 2, 1},
        {"Funds again: the poorest first", 1, {2, 4, 0, 3, 5, 1}, 2, -1},
        {"Company Name keeps the direction: Z to A", 0, {2, 4, 0, 5, 3, 1}, 1, -1},
        {"Reset Order", -1, Iota(6), 0, -1},
        {"Company Name: still Z to A", 0, {2, 4, 0, 5, 3, 1}, 1, -1},
        {"Company Name again: A to Z", 0, {1, 3, 5, 0, 4, 2}, 1, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.column < 0)
            ResetOrder();
        else
            ClickColumn(page.GetHeader(), step.column);
        EXPECT_EQ(Order(), step.order);
        EXPECT_EQ(Viewing().GetListSortColumn(), step.sortColumn);
        EXPECT_EQ(Viewing().GetListSortDirection(), step.direction);
    }
}

TEST_F(CompanyListPageTest, EqualFundsKeepCompanyOrderAndTheIntLimitsSortCorrectly) {
    // Largest first gives the INT_MAX items 0 and 5, the forties 1 and 3, then 4 and 2; smallest
    // first gives 2, 4, 1, 3, 0, 5, equal funds keeping company order both ways.
    const int funds[] = {INT_MAX, 40, INT_MIN, 40, -1, INT_MAX};
    for (int c = 0; c < 6; ++c) Company(c).SetFunds(funds[c]);
    // Stored column 2 is the Funds header column 1.
    Viewing().SetListSortColumn(2);
    for (const auto& [direction, order] :
         {std::pair{1, std::vector<int>{0, 5, 1, 3, 4, 2}},
          std::pair{-1, std::vector<int>{2, 4, 1, 3, 0, 5}}}) {
        // ReverseListSortDirection toggles, so it is called only when the direction differs; the
        // refresh then sorts again.
        if (Viewing().GetListSortDirection() != direction) Viewing().ReverseListSortDirection();
        page.Refresh();
        EXPECT_EQ(Order(), order) << "direction " << direction;
    }
}

TEST_F(CompanyListPageTest, CellsShowTheFiguresAndNoneForNoHeadOffice) {
    CEnterprise& company = Company(3);
    company.SetDebt(420);
    company.SetEmployeesAtWork(1234);
    company.SetHomeArea(-1);
    // Columns 0 to 4 are name, funds, debt, employees at work and payroll, the payroll being
    // computed with arguments 1 and 0.
    EXPECT_EQ(CEpListInfoWnd::CellText(company, 0), "Bravo");
    EXPECT_EQ(CEpListInfoWnd::CellText(company, 1), "7000");
    EXPECT_EQ(CEpListInfoWnd::CellText(company, 2), "420");
    EXPECT_EQ(CEpListInfoWnd::CellText(company, 3), "1234");
    EXPECT_EQ(CEpListInfoWnd::CellText(company, 4),
              std::to_string(company.GetMonthlyPayroll(1, 0)));
    // A home area of -1 shows "None"; a real area shows the document's name for it.
    EXPECT_EQ(CEpListInfoWnd::CellText(company, 6), "None");
    company.SetHomeArea(1);
    EXPECT_EQ(CEpListInfoWnd::CellText(company, 6), doc.GetAreaName(1));
}

// Dragging one divider writes all seven widths into the viewing company, not just the dragged one.
TEST_F(CompanyListPageTest, EndOfAColumnDragStoresAllSevenWidthsInTheViewingCompany) {
    const std::vector<int> defaults = page.GetDefaultWidths();
    ASSERT_EQ(defaults.size(), 7u);
    // At least the character counts; more where a title or the longest
    // company name needs it.
    EXPECT_GE(defaults[0], 10 + 14 * cell.cx);
    EXPECT_GE(defaults[1], 10 + 6 * cell.cx);
    DragDivider(page.GetHeader(), 1, 25);

    const std::vector<int> widths = page.GetColumnWidths();
    EXPECT_EQ(widths[1], defaults[1] + 25);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Viewing().GetListColumnWidth(i), widths[i]) << i;
    // The rows are painted in the new widths; other companies keep theirs.
    EXPECT_EQ(page.GetBody().GetColumnWidths(), widths);
    // -1 marks a width never set; the next company's record stays untouched.
    EXPECT_EQ(Company(kViewing + 1).GetListColumnWidth(1), -1);
}

// Company 4 sets columns 0 and 2 only, so the others take the defaults.
TEST_F(CompanyListPageTest, EachViewingCompanyShowsItsOwnWidthsAndUnsetOnesFallBack) {
    CEnterprise& other = Company(4);
    other.SetListColumnWidth(0, 150);
    other.SetListColumnWidth(2, 33);
    const std::vector<int> defaults = page.GetDefaultWidths();
    frame.SetCompany(4);
    page.Refresh();
    std::vector<int> widths = page.GetColumnWidths();
    EXPECT_EQ(widths[0], 150);
    EXPECT_EQ(widths[1], defaults[1]);
    EXPECT_EQ(widths[2], 33);
    // The last column takes the rest of the width.
    const int others = std::accumulate(widths.begin(), widths.end() - 1, 0);
    EXPECT_EQ(widths[6], 100 * cell.cx - others);

    frame.SetCompany(kViewing);
    page.Refresh();
    widths = page.GetColumnWidths();
    // Company 1 stores no widths, so going back to it restores the defaults instead of keeping
    // company 4's.
    EXPECT_EQ(widths[0], defaults[0]);
    EXPECT_EQ(widths[2], defaults[2]);
}

TEST_F(CompanyListPageTest, ArrangementSurvivesSavingAndLoadingAndABadSortColumnIsRefused) {
    // Two clicks on Debt, header column 2, store column 3 and flip the direction to -1.
    ClickColumn(page.GetHeader(), 2);
    ClickColumn(page.GetHeader(), 2);
    DragDivider(page.GetHeader(), 0, -12);
    // The staff fields are set directly, showing the saved record carries the staff arrangement as
    // well as the list's.
    Viewing().SetStaffSortColumn(8);
    Viewing().SetStaffColumnWidth(8, 77);
    const std::vector<int> widths = page.GetColumnWidths();
    {
        CVDoc loaded;
        // LoadBytes returns -1 on success.
        ASSERT_EQ(loaded.LoadBytes(doc.SaveBytes()), -1);
        const CEnterprise& again = *loaded.GetEnterprise(kViewing);
        EXPECT_EQ(again.GetListSortColumn(), 3);
        EXPECT_EQ(again.GetListSortDirection(), -1);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(again.GetListColumnWidth(i), widths[i]) << i;
        EXPECT_EQ(again.GetStaffSortColumn(), 8);
        EXPECT_EQ(again.GetStaffColumnWidth(8), 77);
    }
    struct Case {
        int list, staff, result;
    };
    // Stored list columns run up to 7 and staff columns up to 10; 8 or 11 makes the load fail with
    // eMERCAVO_ERROR_CONTENTS.
    for (const Case c : {Case{7, 10, -1}, Case{8, 1, eMERCAVO_ERROR_CONTENTS},
                         Case{1, 11, eMERCAVO_ERROR_CONTENTS}}) {
        Viewing().SetListSortColumn(c.list);
        Viewing().SetStaffSortColumn(c.staff);
        CVDoc loaded;
        EXPECT_EQ(loaded.LoadBytes(doc.SaveBytes()), c.result) << c.list << " " << c.staff;
    }
}

TEST_F(CompanyListPageTest, TheBarShowsWhenTheRowsDoNotFitAndTheTopRowStaysWithinThem) {
    const int rowHeight = page.GetBody().GetRowHeight();
    ASSERT_EQ(page.GetHeaderTop(), 3 * cell.cy / 2);
    struct Case {
        int height;
        bool bar;
        int rowsPerPage;
    };
    // Six rows fitting exactly leave the bar hidden; one pixel less shows it with 5 whole rows per
    // page, and a partial row does not count, so 2 rows plus 3 pixels give 2.
    const Case cases[] = {
        {TableTop() + 6 * rowHeight, false, 0},
        {TableTop() + 6 * rowHeight - 1, true, 5},
        {TableTop() + 2 * rowHeight + 3, true, 2},
    };
    for (const Case& c : cases) {
        Resize(WideEnough(), c.height);
        EXPECT_EQ(page.GetScrollBar().IsWindowVisible() != FALSE, c.bar) << c.height;
        if (c.bar) {
            EXPECT_EQ(page.GetRowsPerPage(), c.rowsPerPage) << c.height;
        }
        CRect body;
        page.GetBody().GetWindowRect(&body);
        EXPECT_LE(body.Height(), c.height - TableTop()) << c.height;
    }
    // Scrolled to the last page, a refresh keeps the row and the bar on it.
    page.SendMessage(WM_BLOCK_SCROLLED, 4);
    EXPECT_EQ(page.GetBody().GetTopRow(), 4);
    page.Refresh();
    EXPECT_EQ(page.GetBody().GetTopRow(), 4);
    EXPECT_EQ(page.GetScrollBar().GetScrollPos(), 4);
    // A position past the last page stops at it.
    page.SendMessage(WM_BLOCK_SCROLLED, 9);
    EXPECT_EQ(page.GetBody().GetTopRow(), 4);
    EXPECT_EQ(page.GetScrollBar().GetScrollPos(), 4);
}

TEST_F(CompanyListPageTest, WheelScrollsARowPer120UnitsOnlyWhileCompanyZeroIsShown) {
    // Sized for exactly two rows of six, the last top row is 4.
    Resize(WideEnough(), TableTop() + 2 * page.GetBody().GetRowHeight());
    ASSERT_TRUE(page.GetScrollBar().IsWindowVisible());
    ASSERT_EQ(page.GetRowsPerPage(), 2);
    Show(0);
    struct Case {
        int delta, topRow;
    };
    const Case cases[] = {
        {-119, 0}, {-120, 1}, {-240, 3}, {-600, 4}, {100, 4}, {120, 3}, {360, 0}, {120, 0},
    };
    for (const Case& c : cases) {
        page.ScrollByWheel(c.delta, 0, 0);
        EXPECT_EQ(page.GetBody().GetTopRow(), c.topRow) << c.delta;
        EXPECT_EQ(page.GetScrollBar().GetScrollPos(), c.topRow) << c.delta;
    }
    // While company 2 is shown the wheel leaves the rows where they are.
    Show(2);
    page.ScrollByWheel(-120, 0, 0);
    EXPECT_EQ(page.GetBody().GetTopRow(), 0);
}

TEST_F(CompanyListPageTest, ANarrowPageKeepsTheTitleWholeAndTheButtonBesideItWithinReach) {
    // Widths here are counted in caption widths u.
    const int u = CSortedTablePage::CaptionWidth();
    // How far the title reaches drawn in a strip of a width.
    auto titleRight = [&](int width) {
        CBlockCanvas canvas(80 * u, cell.cy);
        InfoPage::PrepareContext(canvas.DC(), 80 * u, cell.cy);
        page.DrawTitle(canvas.DC(), width);
        return InkRight(canvas, CRect(0, 0, 80 * u, cell.cy));
    };
    const int whole = titleRight(80 * u);
    // At a width of 40u the button, 23u wide, would leave only 17u for the title, so every width
    // tested is too narrow for it.
    ASSERT_GT(whole, 17 * u) << "a title wider than the room a narrow page leaves it";
    auto buttonRect = [&] {
        CRect button;
        page.GetResetButton().GetWindowRect(&button);
        page.ScreenToClient(&button);
        return button;
    };
    // Wide, the button stands at the strip's right end.
    Resize(60 * u, 20 * cell.cy);
    // A 60u strip puts the 23u button at 37u, its right edge at the strip's end.
    EXPECT_EQ(buttonRect().left, 37 * u);
    for (const int width : {40 * u, 28 * u, 24 * u}) {
        SCOPED_TRACE(width);
        Resize(width, 20 * cell.cy);
        EXPECT_EQ(titleRight(width), whole) << "the title is never cut";
        ASSERT_TRUE(page.GetResetButton().IsWindowVisible());
        EXPECT_GT(buttonRect().left, whole) << "the button never covers the title";
        EXPECT_EQ(buttonRect().Width(), 23 * u);
        // The columns' bar brings the button whole into sight, the strip
        // moving with the columns.
        CScrollBar& bar = page.GetColumnBar();
        ASSERT_TRUE(bar.IsWindowVisible());
        CRect view;
        bar.GetWindowRect(&view);
        bool seen = false;
        // The bar is stepped right one line at a time, up to 200 steps, until the button lies
        // whole within the bar's visible width.
        for (int step = 0; step < 200 && !seen; ++step) {
            page.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0),
                             reinterpret_cast<LPARAM>(&bar));
            seen = buttonRect().left >= 0 && buttonRect().right <= view.Width();
        }
        EXPECT_TRUE(seen);
        // Back at the start before the next width is tried.
        page.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LEFT, 0), reinterpret_cast<LPARAM>(&bar));
    }
}

class OneCompanyListTest : public InfoPagesTest {
protected:
    // companies is set before the base SetUp creates the document, so only one company exists.
    OneCompanyListTest() { companies = 1; }
};

TEST_F(OneCompanyListTest, OneCompanyNeverShowsTheBar) {
    CTestListPage page;
    // Two lines are less than the table top alone; even so a single row shows no bar.
    CreatePage(page, 100 * cell.cx, 2 * cell.cy);
    frame.SetCompany(0);
    page.Refresh();
    EXPECT_FALSE(page.GetScrollBar().IsWindowVisible());
    EXPECT_EQ(page.GetBody().GetOrder(), Iota(1));
}

// ---------------------------------------------------------------- staff page

class StaffPageTest : public InfoPagesTest {
protected:
    // The page lists the shown company's directors but reads and writes the viewing company's
    // arrangement.
    static constexpr int kShown = 2;
    static constexpr int kViewingCompany = 1;

    void SetUp() override {
        InfoPagesTest::SetUp();
        if (HasFatalFailure()) return;
        while (Shown().GetDirectorCount() < 5) HireDirector(kShown);
        const int salaries[] = {300, 900, 100, 500, 700};
        const char* names[] = {"Mora", "Ilse", "Bjorn", "Yann", "Cato"};
        const int directing[] = {4, 5, 3, 5, 2};
        for (int i = 0; i < 5; ++i) {
            // The person record the character data would give.
            CBasePerson base;
            base.SetName(names[i]);
            // Ability 0 is the one shown in the page's column 1.
            base.SetBaseAbility(0, directing[i]);
            base.SetGrowth(0, 5);
            Director(i).TakeBaseRecord(base);
            Director(i).SetSalary(salaries[i]);
        }
        CreatePage(page, 120 * cell.cx, 30 * cell.cy);
        frame.SetCompany(kViewingCompany);
        Show(kShown);
        page.Refresh();
    }
    CEnterprise& Shown() { return Company(kShown); }
    CPersonData& Director(int i) { return *Shown().GetDirector(i); }
    std::vector<int> Order() { return page.GetBody().GetOrder(); }

    CTestStaffPage page;
};

TEST_F(StaffPageTest, SalaryAndNameClicksSortAndResetOrderRestoresStaffOrder) {
    CEnterprise& viewing = Company(kViewingCompany);
    struct Step {
        const char* what;
        int column;  // -1: "Reset Order"
        std::vector<int> order;
    };
    // Salary largest first is 900, 700, 500, 300, 100: directors 1, 4, 3, 0, 2. Reset keeps the
    // flipped direction, so Name next sorts Z to A: Yann, Mora, Ilse, Cato, Bjorn.
    const Step steps[] = {
        {"Salary: the best-paid first", 6, {1, 4, 3, 0, 2}},
        {"Salary again: the lowest-paid first", 6, {2, 0, 3, 4, 1}},
        {"Reset Order", -1, Iota(5)},
        {"Name after the flip: Z to A", 0, {3, 0, 1, 4, 2}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.column < 0) {
            page.GetResetButton().SendMessage(BM_CLICK);
            CMessageLoop::PumpPending();
        } else {
            ClickColumn(page.GetHeader(), step.column);
        }
        EXPECT_EQ(Order(), step.order);
    }
    // The arrangement is the viewing company's, not the shown one's.
    EXPECT_EQ(viewing.GetStaffSortColumn(), 1);
    EXPECT_EQ(viewing.GetStaffSortDirection(), -1);
    EXPECT_EQ(Shown().GetStaffSortColumn(), 1);
    EXPECT_EQ(Shown().GetStaffSortDirection(), 1);
}

TEST_F(StaffPageTest, AbilitiesShowTenthsButSortByTheFullValue) {
    // Directors 1 and 3 both show 5; experience adds to 3's full value
    // below the tenth that shows.
    CPersonData& learner = Director(3);
    CPersonData& peer = Director(1);
    learner.AssignTask(CPersonData::eTASK_TEAM_SUPPORT, 100);
    // Experience is gained month by month, up to 500, until the learner passes the peer.
    for (int month = 0; month < 500 && learner.GetAbility(0, false) <= peer.GetAbility(0, false);
         ++month)
        learner.GainExperience();
    const int full = learner.GetAbility(0, false);
    ASSERT_GT(full, peer.GetAbility(0, false));
    ASSERT_LT(full, 60);
    EXPECT_EQ(CSubordinateListWnd::CellText(learner, 1, kShown), "5");
    EXPECT_EQ(CSubordinateListWnd::CellText(peer, 1, kShown), "5");
    EXPECT_EQ(CSubordinateListWnd::Value(learner, 1, kShown), full);

    ClickColumn(page.GetHeader(), 1);
    // Sorting on the full value puts the learner above the peer it ties with on screen, then
    // directing 4, 3 and 2.
    EXPECT_EQ(Order(), (std::vector<int>{3, 1, 0, 2, 4}));
}

TEST_F(StaffPageTest, AreaShowsOnlyATasksOwnAreaAndActiveCountsTheBusy) {
    struct Case {
        int director, task, area;
        bool named;
    };
    // The area column names an area only for construction with area 2; no task, a task with no
    // area, one for all areas, or an area of -1 all show blank.
    const Case cases[] = {
        {0, CPersonData::eTASK_NONE, 2, false},
        {1, CPersonData::eTASK_RECRUIT_MANAGEMENT, 2, false},  // no area: -2
        {2, CPersonData::eTASK_RECRUIT_EMPLOYEES, 2, false},   // all areas: -1
        {3, CPersonData::eTASK_ADVERTISING, -1, false},
        {4, CPersonData::eTASK_CONSTRUCTION, 2, true},
    };
    for (const Case& c : cases) {
        CPersonData& director = Director(c.director);
        director.AssignTask(c.task, 100);
        director.SetTaskArea(c.area);
        EXPECT_EQ(CSubordinateListWnd::CellText(director, 9, kShown),
                  c.named ? doc.GetAreaName(c.area) : std::string())
            << c.director;
        EXPECT_EQ(CSubordinateListWnd::CellText(director, 8, kShown),
                  CPersonData::GetTaskName(c.task));
    }
    // Area 2 has a name, so the blank cells are not blank merely for lack of one.
    EXPECT_FALSE(doc.GetAreaName(2).empty());
    // Four of the five have a task; only director 0 has none.
    EXPECT_EQ(CEpSubordinate::ActiveCount(Shown()), 4);
}

TEST_F(StaffPageTest, ADirectorLeavingBeforeThePaintGivesNoWrongRow) {
    // Salary order first, then the best-paid director leaves without a refresh.
    ClickColumn(page.GetHeader(), 6);
    ASSERT_EQ(Order(), (std::vector<int>{1, 4, 3, 0, 2}));
    const std::string leaving = Director(1).GetName();
    Shown().RemoveDirector(Shown().GetDirectorIndex(1));
    ASSERT_EQ(Shown().GetDirectorCount(), 4);

    const int width = 120 * cell.cx, height = 10 * cell.cy;
    CBlockCanvas canvas(width, height);
    InfoPage::PrepareContext(canvas.DC(), width, height);
    // Drawing the body re-sorts the four left, so no position points past the shortened list or at
    // the wrong person.
    page.GetBody().Draw(canvas.DC(), width, height);
    // The paint sorted the four that are left again, by salary.
    ASSERT_EQ(Order().size(), 4u);
    std::vector<std::string> names;
    for (int position : Order()) names.push_back(Director(position).GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"Cato", "Yann", "Mora", "Bjorn"}));
}

TEST_F(StaffPageTest, DefaultWidthsUseTheCaptionWidthAndOneDirectorShowsNoBar) {
    const int u = CSortedTablePage::CaptionWidth();
    // At least the character counts; more where the longest name or task
    // needs it.
    EXPECT_GE(page.GetDefaultWidths()[0], 10 + 14 * u);
    EXPECT_GE(page.GetDefaultWidths()[8], 10 + 9 * u);
    // The staff header starts 2.5 lines down, where the list's starts at 1.5.
    EXPECT_EQ(page.GetHeaderTop(), 5 * cell.cy / 2);

    // Five lines cannot hold five rows, so the bar shows.
    page.SetWindowPos(nullptr, 0, 0, 120 * cell.cx, 5 * cell.cy, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_TRUE(page.GetScrollBar().IsWindowVisible());
    while (Shown().GetDirectorCount() > 1) Shown().RemoveDirector(Shown().GetDirectorIndex(0));
    page.SetWindowPos(nullptr, 0, 0, 120 * cell.cx, 3 * cell.cy, SWP_NOZORDER | SWP_NOMOVE);
    page.Refresh();
    EXPECT_FALSE(page.GetScrollBar().IsWindowVisible());
    EXPECT_EQ(Order(), Iota(1));
}

// The staff pane of a 1280 x 1024 screen is narrower than the ten columns
// in our fonts. Each column keeps the room of its title and of every value
// it can show (the data's longest person name, task and area included;
// the last column is not squeezed to the rest of the width), and a bar at
// the page's foot moves the header and the rows as one until the last
// column is in sight.
TEST_F(StaffPageTest, ColumnsWiderThanThePageScrollAsOneUntilTheLastIsInSight) {
    constexpr int kPaneWidth = 570;
    for (int i = 0; i < Shown().GetDirectorCount(); ++i) {
        // Each director gets construction in an area, so the area column holds names to measure.
        Director(i).AssignTask(CPersonData::eTASK_CONSTRUCTION, 100);
        Director(i).SetTaskArea(i % doc.GetMap().GetAreaCount());
    }
    page.SetWindowPos(nullptr, 0, 0, kPaneWidth, 6 * cell.cy, SWP_NOZORDER | SWP_NOMOVE);
    page.Refresh();

    CClientDC dc(&page);
    CAppFonts& fonts = *IBlockHost::Get()->GetAppFonts();
    // The font is selected only for the measurement and the previous one restored.
    auto width = [&](CFont* font, const std::string& text) {
        CFont* previous = dc.SelectObject(font);
        const int cx = dc.GetTextExtent(text).cx;
        dc.SelectObject(previous);
        return cx;
    };
    const std::vector<int> widths = page.GetColumnWidths();
    ASSERT_EQ(widths.size(), static_cast<size_t>(CSubordinateListWnd::kColumns));
    std::vector<std::vector<std::string>> values(widths.size());
    for (int i = 0; i < Shown().GetDirectorCount(); ++i)
        for (int column = 0; column < CSubordinateListWnd::kColumns; ++column)
            values[static_cast<size_t>(column)].push_back(
                CSubordinateListWnd::CellText(Director(i), column, kShown));
    // The name, work and area columns must also fit every person in the data, every task up to
    // team support and every area.
    for (int p = 0; p < doc.GetDirectorTableSize(); ++p)
        values[CSubordinateListWnd::kNameColumn].push_back(doc.GetDirector(p)->GetName());
    for (int kind = 0; kind <= CPersonData::eTASK_TEAM_SUPPORT; ++kind)
        values[CSubordinateListWnd::kWorkColumn].push_back(CPersonData::GetTaskName(kind));
    for (int a = 0; a < doc.GetMap().GetAreaCount(); ++a)
        values[CSubordinateListWnd::kAreaColumn].push_back(doc.GetAreaName(a));
    int tableWidth = 0;
    for (size_t column = 0; column < widths.size(); ++column) {
        HDITEM item;
        item.mask = HDI_TEXT;
        ASSERT_TRUE(page.GetHeader().GetItem(static_cast<int>(column), &item));
        // A header title needs its UI-font width plus 8, each value its message-font width plus 4.
        EXPECT_GE(widths[column], width(fonts.GetUIFont(), item.text) + 8) << item.text;
        for (const std::string& value : values[column])
            EXPECT_GE(widths[column], width(fonts.GetMessageFont(), value) + 4)
                << item.text << ": " << value;
        tableWidth += widths[column];
    }
    ASSERT_GT(tableWidth, kPaneWidth);

    // Where the header and the rows start, and how much of the width shows.
    auto left = [this](CWnd& child) {
        CRect rect;
        child.GetWindowRect(&rect);
        page.ScreenToClient(&rect);
        return rect.left;
    };
    CScrollBar& bar = page.GetColumnBar();
    ASSERT_TRUE(bar.IsWindowVisible());
    CRect barRect;
    bar.GetWindowRect(&barRect);
    const int view = barRect.Width();
    // The visible width is the pane less the vertical bar's width when that bar shows.
    EXPECT_EQ(view, kPaneWidth - (page.GetScrollBar().IsWindowVisible()
                                      ? GetSystemMetrics(SM_CXVSCROLL)
                                      : 0));
    auto scroll = [&](UINT code) {
        page.SendMessage(WM_HSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(&bar));
    };
    EXPECT_EQ(left(page.GetHeader()), 0);
    scroll(SB_RIGHT);
    // At the right end the offset is the hidden width, tableWidth - view, and the header and body
    // move left by it together.
    EXPECT_EQ(page.GetColumnOffset(), tableWidth - view);
    EXPECT_EQ(bar.GetScrollPos(), tableWidth - view);
    EXPECT_EQ(left(page.GetHeader()), view - tableWidth);
    EXPECT_EQ(left(page.GetBody()), view - tableWidth);
    // One line left moves back by one caption width.
    scroll(SB_LINELEFT);
    EXPECT_EQ(page.GetColumnOffset(), tableWidth - view - CSortedTablePage::CaptionWidth());
    EXPECT_EQ(left(page.GetBody()), left(page.GetHeader()));
    // A refresh keeps the columns where they were; the bar's start brings
    // the first back.
    page.Refresh();
    EXPECT_EQ(page.GetColumnOffset(), tableWidth - view - CSortedTablePage::CaptionWidth());
    scroll(SB_LEFT);
    EXPECT_EQ(page.GetColumnOffset(), 0);
    EXPECT_EQ(left(page.GetBody()), 0);
    // Wide enough, the bar goes and the columns start at the left again.
    scroll(SB_RIGHT);
    // With room for the whole table and more, the bar hides and an offset left at the right end is
    // dropped, the header returning to 0.
    page.SetWindowPos(nullptr, 0, 0, tableWidth + 2 * GetSystemMetrics(SM_CXVSCROLL), 6 * cell.cy,
                      SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_EQ(left(page.GetHeader()), 0);
}

}  // namespace
