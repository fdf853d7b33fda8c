// The information balloon's table for the kinds of cell it tells about: a
// free plot, a plot under construction, an owned building with its
// figures, a stadium with its home teams and a cell of the expo site; and
// its size, which makes room for every label and value.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "model/AppFonts.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/SystemMetrics.h"
#include "views/BalloonFixture.h"

namespace balon_wnd_test {

namespace {

using SRow = CBalonWnd::SRow;

class BalonWndTest : public BalloonTest {
protected:
    // The base SetUp runs first because it builds the document the balloon then draws from.
    void SetUp() override {
        BalloonTest::SetUp();
        balloon.SetDrawSource(&doc);
    }

    // A row that spans both columns keeps its text in value, so that text is listed in place of
    // the label.
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const SRow& row : balloon.GetRows())
            labels.push_back(row.across ? row.value : row.label);
        return labels;
    }
    // Returns the value of the first row with this label; a missing label is recorded as a
    // non-fatal failure and gives an empty string.
    std::string Value(const std::string& label) {
        for (const SRow& row : balloon.GetRows())
            if (row.label == label) return row.value;
        ADD_FAILURE() << "no row " << label;
        return {};
    }

    // Measures the text in the message font on a screen DC and restores the DC's previous font
    // afterwards.
    int TextWidth(const std::string& text) {
        CClientDC dc(nullptr);
        CFont* old = dc.SelectObject(blocks.fonts.GetMessageFont());
        const int width = static_cast<int>(dc.GetTextExtent(text).cx);
        dc.SelectObject(old);
        return width;
    }

    // Every text fits its column, the size is the table's with the frame
    // around it, and the rows are as high as the size says.
    void ExpectFits(CSize size) {
        // A row with a colour mark needs the mark cell's width beside its value.
        const int mark = static_cast<int>(blocks.MarkCell().cx);
        int height = 0;
        for (const SRow& row : balloon.GetRows()) {
            SCOPED_TRACE(row.label + " " + row.value);
            height += row.height;
            if (row.across) {
                // A spanning row must fit the width of both columns together.
                EXPECT_LE(TextWidth(row.value), balloon.GetLabelWidth() + balloon.GetValueWidth());
                continue;
            }
            EXPECT_LE(TextWidth(row.label), balloon.GetLabelWidth());
            const int markWidth = row.markColour != CBalonWnd::kNoMark ? mark : 0;
            EXPECT_LE(TextWidth(row.value) + markWidth, balloon.GetValueWidth());
        }
        // The width is both columns plus a dialog frame on each side, and the height is the sum of
        // the rows plus the frame above and below.
        EXPECT_EQ(size.cx, balloon.GetLabelWidth() + balloon.GetValueWidth() +
                               2 * GetSystemMetrics(SM_CXDLGFRAME));
        EXPECT_EQ(size.cy, height + 2 * GetSystemMetrics(SM_CYDLGFRAME));
    }

    int LineHeight() const { return static_cast<int>(blocks.fonts.GetLayoutSize().cy); }
    // A row with a mark is as high as the taller of a text line and the mark cell.
    int MarkRowHeight() const {
        return std::max(LineHeight(), static_cast<int>(blocks.MarkCell().cy));
    }

    CBalonWnd balloon;
};

TEST_F(BalonWndTest, FreePlotShowsOwnerLandAndPrice) {
    const CCellPoint c = FreePlot();
    const CSize size = balloon.Prepare(area, c.x, c.y);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Owner:", "Topography:", "Standard price:"}));
    EXPECT_EQ(Value("Owner:"), "None");
    EXPECT_EQ(Value("Topography:"),
              doc.GetMap().GetCellStructureType(area, c.x, c.y, 1)->GetName());
    char price[32];
    // The price is expected right-aligned in four characters, as "%4d" prints it.
    std::snprintf(price, sizeof price, "%4d", doc.GetMap().GetLotPrice(area, c.x, c.y, 0));
    EXPECT_EQ(Value("Standard price:"), price);
    // A free plot has no mark, so every row is exactly one line high.
    for (const SRow& row : balloon.GetRows()) EXPECT_EQ(row.height, LineHeight());
    ExpectFits(size);
    EXPECT_EQ(size.cy, 3 * LineHeight() + 2 * GetSystemMetrics(SM_CYDLGFRAME));
}

TEST_F(BalonWndTest, PlotUnderConstructionNamesTheBuildingInParentheses) {
    // -1 stays only if ConstructionSite does not set the building type, which the assertion below
    // rejects.
    int type = -1;
    const CCellPoint c = ConstructionSite(type);
    ASSERT_GE(type, 0);
    ExpectFits(balloon.Prepare(area, c.x, c.y));
    const std::string land = doc.GetMap().GetCellStructureType(area, c.x, c.y, 1)->GetName();
    EXPECT_EQ(Value("Topography:"),
              land + "(" + doc.GetMap().GetStructureType(type)->GetName() + ")");
}

TEST_F(BalonWndTest, OwnedBuildingShowsItsFiguresWithThePayroll) {
    CMapDoc& m = doc.GetMap();
    const CCellPoint c = OwnedBuilding();
    const CEnterprise& owner = *doc.GetEnterprise(1);
    const CSize size = balloon.Prepare(area, c.x, c.y);
    std::vector<std::string> expected = {"Owner:", "Topography:", "Building:"};
    // The standard price row appears only while the cell can still be used.
    if (m.IsCellUsable(area, c.x, c.y)) expected.push_back("Standard price:");
    for (const char* label : {"Sales:", "Total Expenses(Payroll Costs):", "Profit:", "Life Span:"})
        expected.push_back(label);
    EXPECT_EQ(Labels(), expected);
    EXPECT_EQ(Value("Owner:"), owner.GetName());
    EXPECT_EQ(balloon.GetRows()[0].markColour, owner.GetColor());
    EXPECT_EQ(balloon.GetRows()[0].height, MarkRowHeight());
    EXPECT_EQ(Value("Building:"), m.GetCellStructureType(area, c.x, c.y, 0)->GetName());

    int sales = 0, total = 0, payroll = 0, profit = 0;
    ASSERT_EQ(std::sscanf(Value("Sales:").c_str(), "%d", &sales), 1);
    // The expense value is the total followed by the payroll in parentheses, read as two integers.
    ASSERT_EQ(
        std::sscanf(Value("Total Expenses(Payroll Costs):").c_str(), "%d(%d)", &total, &payroll),
        2);
    ASSERT_EQ(std::sscanf(Value("Profit:").c_str(), "%d", &profit), 1);
    const int staff = m.GetCellStructureType(area, c.x, c.y, 0)->GetValueFigure();
    // The payroll is what the owner pays for the building's staff figure over 12 months.
    EXPECT_EQ(payroll, owner.CalcSalaryCost(staff, 12));
    EXPECT_GT(payroll, 0);
    EXPECT_GE(total, payroll) << "the total holds the payroll";
    // Each figure is truncated on its own.
    EXPECT_NEAR(profit, sales - total, 1);
    ExpectFits(size);
}

// Each home team takes its own row with its company's mark; only the first row is labelled
// "Team:", and the second has an empty label.
TEST_F(BalonWndTest, StadiumAddsATallerRowPerHomeTeam) {
    std::vector<std::string> names;
    const CCellPoint c = Stadium(names);
    ASSERT_EQ(names.size(), 2u);
    const CSize size = balloon.Prepare(area, c.x, c.y);
    const std::vector<SRow> rows = balloon.GetRows();
    ASSERT_GE(rows.size(), 4u);
    const SRow& first = rows[rows.size() - 2];
    const SRow& second = rows.back();
    EXPECT_EQ(first.label, "Team:");
    EXPECT_EQ(second.label, "");
    EXPECT_EQ(first.value, names[0]);
    EXPECT_EQ(second.value, names[1]);
    // The teams' marks take the colours of companies 0 and 1, in that order.
    EXPECT_EQ(first.markColour, doc.GetEnterprise(0)->GetColor());
    EXPECT_EQ(second.markColour, doc.GetEnterprise(1)->GetColor());
    EXPECT_EQ(first.height, MarkRowHeight());
    EXPECT_EQ(second.height, MarkRowHeight());
    ExpectFits(size);
}

// The expo line spans both columns, so the balloon must be at least as wide as that text plus the
// frame on both sides.
TEST_F(BalonWndTest, ExpoSiteCellIsAtLeastAsWideAsTheExpoLine) {
    const CCellPoint c = ExpoSite();
    const CSize size = balloon.Prepare(area, c.x, c.y);
    const std::vector<SRow> rows = balloon.GetRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(rows.back().across);
    EXPECT_EQ(rows.back().value, "Exposition's planned site.");
    EXPECT_GE(size.cx,
              TextWidth("Exposition's planned site.") + 2 * GetSystemMetrics(SM_CXDLGFRAME));
    ExpectFits(size);
}

TEST_F(BalonWndTest, CellsOffTheMapGiveAnEmptyBalloon) {
    // The four cells lie just past each edge of the area; each must give a zero size and no rows.
    for (CCellPoint c : {CCellPoint(-1, 0), CCellPoint(0, -1), CCellPoint(Area().GetWidth(), 0),
                         CCellPoint(0, Area().GetHeight())}) {
        EXPECT_EQ(balloon.Prepare(area, c.x, c.y), CSize(0, 0));
        EXPECT_TRUE(balloon.GetRows().empty());
    }
    // Area numbers past the last area and below zero are rejected in the same way.
    EXPECT_EQ(balloon.Prepare(doc.GetMap().GetAreaCount(), 0, 0), CSize(0, 0));
    EXPECT_EQ(balloon.Prepare(-1, 0, 0), CSize(0, 0));
}

TEST_F(BalonWndTest, AnyKeyClosesTheMapsBalloon) {
    OpenWindow(400, 300, area);
    // Clearing the recorded calls first means only calls caused by the key press are checked.
    map.ClearCalls();
    ASSERT_TRUE(map.GetBalloonWnd().IsWindow());
    // 'A' stands for any key; the balloon must ask the map to hide it.
    map.GetBalloonWnd().SendMessage(WM_KEYDOWN, 'A', 1);
    const auto& calls = map.GetCalls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                            [](const CMapDrawWnd::SCall& c) { return c.name == "HideBalloon"; }));
}

}  // namespace

}  // namespace balon_wnd_test
