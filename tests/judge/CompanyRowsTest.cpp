// The company rows of the judgment screen: the bar's count-up, the texts of
// every page, the two-colour bar and the scrolling pane.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "JudgeWindowFixture.h"
#include "judge/ArboDoc.h"
#include "judge/EpDataWnd.h"
#include "judge/EpDrawFrameWnd.h"
#include "judge/GraphBarWnd.h"
#include "judge/ArboView.h"
#include "judge/EpFrameWnd.h"
#include "judge/JudgeTextFrameWnd.h"
#include "judge/MainFrame.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SystemMetrics.h"

namespace company_rows_test {

namespace {

using namespace judge;

// The cases fit a value equal to the smaller of the company's share of the full bar (g * 1000 / m)
// and p per cent of the full bar. For example, g 100, m 100 at 50 % gives a share of 1000 and a
// count-up of 500, so the value is 500. Negative scales mirror the range to -1000..0.
TEST(CompanyRowsTest, BarCountsUpToTheCompanysShare) {
    struct Case {
        const char* name;
        int64_t g, m;
        int p;
        CEpDataWnd::SBar bar;
    };
    // An all-zero scale still gets the range 0..1, so the bar's range is never empty. The cases
    // from 3000000 up check that g * 1000 is worked out without overflow at and past the 32-bit
    // range.
    const std::vector<Case> cases = {
        {"half the largest at 50 %", 50, 100, 50, {0, 1000, 500}},
        {"the largest at 50 %", 100, 100, 50, {0, 1000, 500}},
        {"half the largest at 100 %", 50, 100, 100, {0, 1000, 500}},
        {"the largest at 100 %", 100, 100, 100, {0, 1000, 1000}},
        {"a bar starts empty", 100, 100, 0, {0, 1000, 0}},
        {"debt: half the largest at 50 %", -50, -100, 50, {-1000, 0, -500}},
        {"debt: the largest at 100 %", -100, -100, 100, {-1000, 0, -1000}},
        {"debt: half the largest at 100 %", -50, -100, 100, {-1000, 0, -500}},
        {"all values 0", 0, 0, 100, {0, 1, 0}},
        {"a large value keeps its share", 3000000, 3000000, 100, {0, 1000, 1000}},
        {"the largest int", INT_MAX, INT_MAX, 100, {0, 1000, 1000}},
        {"a large negative value", -3000000, -3000000, 100, {-1000, 0, -1000}},
    };
    for (const Case& c : cases) {
        // Names the failing case, because several cases share the same expected bar.
        SCOPED_TRACE(c.name);
        // ComputeBar is static, so no window or document is needed to test the arithmetic.
        const CEpDataWnd::SBar bar = CEpDataWnd::ComputeBar(c.g, c.m, c.p);
        EXPECT_EQ(bar.minimum, c.bar.minimum);
        EXPECT_EQ(bar.maximum, c.bar.maximum);
        EXPECT_EQ(bar.value, c.bar.value);
    }
}

// The texts have page-dependent padding and units. Page 3 is in hundredths (7512 gives 75.12, 5
// gives 0.05). Pages 13 to 15 are multiplied by 10000 and grouped by thousands (12 gives 120,000).
// A zero on the counting pages reads None, and a count of 1 takes the singular.
TEST(CompanyRowsTest, PageValueTexts) {
    struct Case {
        int page;
        int value;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0, 1234, "  1234"},
        {1, -56, "   -56"},
        {2, 321, "   321 people"},
        {3, 7512, "  75.12"},
        {3, 5, "   0.05"},
        {4, 3, "  3 area"},
        {5, 77, "  77"},
        {6, 123456, "  123456"},
        {7, 2, "  2"},
        {8, 10, "    10"},
        {9, 420, "   420"},
        {10, 0, "  None"},
        {10, 1, "  1 time"},
        {11, 4, "  4 times"},
        {12, 0, "  None"},
        {13, 0, "  None"},
        {13, 12, "  120,000 people"},
        {14, 345, "  3,450,000 people"},
        // Ten thousand times a large attendance passes the 32-bit range.
        {15, 3000000, "  30,000,000,000 people"},
        {16, 2, "  2 times"},
        {17, 0, "  None"},
        {18, 9, "       9"},
    };
    for (const Case& c : cases) {
        // The page and the value together name the case, since pages 3, 10 and 13 each appear
        // twice.
        SCOPED_TRACE(std::to_string(c.page) + ": " + std::to_string(c.value));
        EXPECT_EQ(CEpDataWnd::FormatPageValue(c.page, c.value), c.text);
    }
}

TEST(CompanyRowsTest, TwoColourBar) {
    // Two distinct colours, so each sampled pixel tells bar from background.
    constexpr COLORREF kBar = 0x0000FF;
    constexpr COLORREF kBack = 0xC0C0C0;
    struct Case {
        const char* name;
        int minimum, maximum, value;
        int split;
        COLORREF left, right;
    };
    const std::vector<Case> cases = {
        {"0..1000 at 0 is all background", 0, 1000, 0, 0, kBack, kBack},
        {"0..1000 at 1000 is all bar", 0, 1000, 1000, 100, kBar, kBar},
        {"0..1000 at 500 is half", 0, 1000, 500, 50, kBar, kBack},
        {"-1000..0 at -1000 is all bar", -1000, 0, -1000, 0, kBar, kBar},
        {"-1000..0 at 0 is all background", -1000, 0, 0, 100, kBack, kBack},
        {"-1000..0 at -250 grows from the right", -1000, 0, -250, 75, kBack, kBar},
        {"an empty range draws no bar", 0, 0, 5, 0, kBack, kBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The split is checked on its own and then through a real drawing of the same width.
        EXPECT_EQ(CGraphBarWnd::SplitX(c.minimum, c.maximum, c.value, 100), c.split);
        CGraphBarWnd bar;
        bar.SetRange(c.minimum, c.maximum);
        bar.SetValue(c.value);
        bar.SetColors(kBar, kBack);
        CBitmap bitmap;
        // The bitmap is 100 wide to match the width given to SplitX. It is 4 high, so row 1 lies
        // inside it.
        ASSERT_TRUE(bitmap.CreateBitmap(100, 4));
        CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        // The DC's earlier bitmap is kept and put back below, so the DC no longer holds this
        // case's bitmap when both go out of scope.
        CBitmap* old = dc.SelectObject(&bitmap);
        bar.Draw(dc, 100, 4);
        // Sampling the first and the last column shows on which side the bar lies, or whether it
        // is drawn at all.
        EXPECT_EQ(dc.GetPixel(0, 1), c.left);
        EXPECT_EQ(dc.GetPixel(99, 1), c.right);
        dc.SelectObject(old);
    }
}

// Twelve companies give the pane more rows than the eight-row heights used below, so it can be
// made to scroll.
class CompanyPaneTest : public CJudgeWindowFixture {
protected:
    SJudgmentFileOptions FileOptions() const override {
        SJudgmentFileOptions options;
        options.companies = 12;
        // The map's company limit is raised together with the company count; the tests assert that
        // the pane gets twelve rows.
        options.map.maxCompanies = 12;
        return options;
    }
    // Debts of 0, 100, 200 ... 1100.
    void PrepareGame(CJudgmentFileFixture& fixture) override {
        // Company 11 carries the largest debt, 1100, which sets the bar scale of -1100 checked in
        // BarsFollowTheJudgedPage.
        for (int c = 0; c < 12; ++c) fixture.Company(c).SetDebt(100 * c);
    }
};

TEST_F(CompanyPaneTest, RowsShareThePaneOrScroll) {
    ASSERT_TRUE(Start());
    CEpDrawFrameWnd& rows = view->GetCompanyPane().GetRows();
    ASSERT_EQ(rows.GetRowCount(), 12);
    // All heights below are whole multiples of this row height, so the visible counts are exact.
    const int d = rows.GetRowHeight();
    ASSERT_GT(d, 0);
    // Twelve rows in a pane for eight: the scroll bar pages by eight.
    rows.MoveWindow(0, 0, 600, 8 * d, TRUE);
    EXPECT_EQ(rows.GetFirstRow(), 0);
    EXPECT_EQ(rows.GetVisibleRows(), 8);
    SCROLLINFO info;
    ASSERT_TRUE(rows.GetScrollInfo(SB_VERT, &info));
    EXPECT_EQ(info.nMin, 0);
    // The range covers every row, from 0 to the count less one, and the page is the number of rows
    // that fit.
    EXPECT_EQ(info.nMax, 11);
    EXPECT_EQ(info.nPage, 8u);
    EXPECT_TRUE(rows.GetRow(7).IsWindowVisible());
    EXPECT_FALSE(rows.GetRow(8).IsWindowVisible());
    // The scroll bar takes its width from the rows.
    CRect row;
    rows.GetRow(0).GetWindowRect(&row);
    EXPECT_EQ(row.Width(), 600 - GetSystemMetrics(SM_CXVSCROLL));
    // Rows 3 to 10 make up the eight now shown.
    rows.ScrollRows(3);
    EXPECT_EQ(rows.GetFirstRow(), 3);
    EXPECT_FALSE(rows.GetRow(2).IsWindowVisible());
    EXPECT_TRUE(rows.GetRow(10).IsWindowVisible());
    // The first row stops at 11, the last row, rather than at 12 - 8 = 4.
    rows.ScrollRows(100);
    EXPECT_EQ(rows.GetFirstRow(), 11);
    // Room for all: the rows share the height and the bar goes.
    rows.MoveWindow(0, 0, 600, 12 * d + 30, TRUE);
    // A first row of -1 marks that the pane is not scrolling.
    EXPECT_EQ(rows.GetFirstRow(), -1);
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(rows.GetRow(i).IsWindowVisible()) << i;
}

TEST_F(CompanyPaneTest, OverlayTakesThePaneOver) {
    ASSERT_TRUE(Start());
    CEpDrawFrameWnd& rows = view->GetCompanyPane().GetRows();
    const int d = rows.GetRowHeight();
    rows.MoveWindow(0, 0, 600, 8 * d, TRUE);
    // The pane is scrolled first, so the overlay is shown over a scrolled pane and not only over
    // the first rows.
    rows.ScrollRows(2);
    ASSERT_EQ(rows.GetFirstRow(), 2);
    EXPECT_FALSE(rows.GetOverlay().IsWindowVisible());

    rows.ShowOverlay();
    EXPECT_TRUE(rows.IsOverlayShown());
    EXPECT_EQ(rows.GetStyle() & WS_VSCROLL, 0u) << "the scroll bar goes with the rows";
    for (int i = 0; i < rows.GetRowCount(); ++i) {
        EXPECT_FALSE(rows.GetRow(i).IsWindowVisible()) << i;
    }
    // Converts the overlay's screen rectangle to the pane's client coordinates and expects it to
    // cover exactly the client area at the given size.
    const auto expectOverlayFills = [&](int width, int height) {
        CRect client;
        rows.GetClientRect(&client);
        EXPECT_EQ(client.Size(), CSize(width, height));
        CRect overlay;
        rows.GetOverlay().GetWindowRect(&overlay);
        rows.ScreenToClient(&overlay);
        EXPECT_EQ(overlay, client);
    };
    EXPECT_TRUE(rows.GetOverlay().IsWindowVisible());
    expectOverlayFills(600, 8 * d);
    // Resizing with the overlay up must resize the overlay and must not lay the rows out visibly
    // again.
    rows.MoveWindow(0, 0, 500, 5 * d, TRUE);
    expectOverlayFills(500, 5 * d);
    for (int i = 0; i < rows.GetRowCount(); ++i) {
        EXPECT_FALSE(rows.GetRow(i).IsWindowVisible()) << i;
    }

    // The wheel goes to the overlay; one that the overlay passes back up
    // ends there instead of circling, and the hidden rows do not move.
    rows.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)),
                     MAKELPARAM(10, 10));
    // After the wheel, the scroll bar has not come back and no row has been shown.
    EXPECT_EQ(rows.GetStyle() & WS_VSCROLL, 0u);
    for (int i = 0; i < rows.GetRowCount(); ++i) {
        EXPECT_FALSE(rows.GetRow(i).IsWindowVisible()) << i;
    }
}

TEST_F(CompanyPaneTest, FrameSendsTheWheelToThePaneUnderThePointer) {
    ASSERT_TRUE(Start());
    CEpDrawFrameWnd& rows = view->GetCompanyPane().GetRows();
    // Eight rows high with twelve rows, so the company pane scrolls.
    rows.MoveWindow(0, 0, 600, 8 * rows.GetRowHeight(), TRUE);
    // Mode 5 shows one chart per row. Each chart is 3 * cy + 8 high, so the height below leaves
    // room for three of the twelve and the item pane scrolls too.
    view->SetDisplayMode(5, TRUE);
    CJudgeTextFrameWnd& items = view->GetItemPane();
    items.MoveWindow(0, 600, 640, 3 * (3 * app->GetCharSize().cy + 8) + 4, TRUE);
    ASSERT_EQ(rows.GetFirstRow(), 0);
    ASSERT_TRUE(items.IsScrollBarShown());
    // Gives a window's centre in screen coordinates, the same coordinates the wheel message
    // carries.
    const auto centre = [](CWnd& w) {
        CRect r;
        w.GetWindowRect(&r);
        return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    };
    struct Case {
        const char* name;
        CPoint point;
        int rowsFirst, itemsFirst;
    };
    CRect frameRect;
    frame->GetWindowRect(&frameRect);
    // The cases run in order and their effects carry over. Each notch down moves only the pane
    // under the pointer by one row, and a point outside the frame moves neither pane.
    const std::vector<Case> cases = {
        {"over the rows", centre(rows), 1, 0},
        {"over the item pane", centre(items), 1, 1},
        {"over neither", CPoint(frameRect.right + 50, frameRect.bottom + 50), 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wheel goes to the frame, not to a pane, so the frame has to route it by the
        // pointer's position.
        frame->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)),
                           MAKELPARAM(c.point.x, c.point.y));
        EXPECT_EQ(rows.GetFirstRow(), c.rowsFirst);
        EXPECT_EQ(items.GetFirstRow(), c.itemsFirst);
    }
}

TEST_F(CompanyPaneTest, BarsFollowTheJudgedPage) {
    ASSERT_TRUE(Start());
    CArboDoc* doc = app->GetDocument();
    CEpDrawFrameWnd& rows = view->GetCompanyPane().GetRows();
    // Page 0 (funds), then page 1 (debt, counted down: a negative scale).
    for (int page = 0; page < 2; ++page) {
        // Each step moves the judgment on to the next page, first page 0 and then page 1.
        ASSERT_TRUE(doc->RunNextStep());
        // Count-up 100 puts the bars at their full share, so each should equal ComputeBar at 100.
        doc->SetCountUp(100);
        rows.UpdateAllBars();
        const int64_t m = doc->GetBarScale();
        for (int i = 0; i < rows.GetRowCount(); ++i) {
            SCOPED_TRACE(std::to_string(page) + "/" + std::to_string(i));
            const CGraphBarWnd& bar = rows.GetRow(i).GetData().GetBar();
            const auto expected = CEpDataWnd::ComputeBar(
                doc->GetCompany(i)->GetJudgeValue(doc->GetPage(), 1), m, 100);
            EXPECT_EQ(bar.GetValue(), expected.value);
            EXPECT_EQ(bar.GetMinimum(), expected.minimum);
        }
    }
    ASSERT_EQ(doc->GetPage(), 1);
    // The scale is the largest debt, negated.
    EXPECT_EQ(doc->GetBarScale(), -1100);
    // The largest debt fills its bar from the right, half of it half.
    EXPECT_EQ(rows.GetRow(11).GetData().GetBar().GetValue(), -1000);
    EXPECT_EQ(rows.GetRow(0).GetData().GetBar().GetValue(), 0);
    EXPECT_EQ(rows.GetRow(11).GetData().GetBar().GetMinimum(), -1000);
    doc->SetCountUp(50);
    rows.UpdateAllBars();
    EXPECT_EQ(rows.GetRow(11).GetData().GetBar().GetValue(), -500);
    // Company 3's debt of 300 gives 300 * 1000 / 1100 = 272.7. The value is truncated to -272,
    // which stays below the -500 reached by the count-up at 50 %.
    EXPECT_EQ(rows.GetRow(3).GetData().GetBar().GetValue(), -272);
}

}  // namespace

}  // namespace company_rows_test
