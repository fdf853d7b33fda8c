// The map view's geometry: turning, projection, zoom rule, scroll sizes,
// redraw ranges and reach, and the hit test as a table over whole maps.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ViewMapFixture.h"
#include "fakes/FakeMapWorld.h"
#include "fakes/MapFileFixture.h"
#include "model/MapData.h"
#include "model/MapDoc.h"
#include "model/MapDrawOrder.h"
#include "model/MapGeometry.h"
#include "model/Saturate.h"

namespace {

// Returns null when MERCAVO_HOME is unset, so the caller's ASSERT reports the missing file instead
// of dereferencing it.
std::unique_ptr<CMapDoc> LoadAuthoredMap() {
    const char* home = std::getenv("MERCAVO_HOME");
    return home ? CFakeMapWorld::LoadMapFile(std::string(home) + "/ORIGINAL.MQM") : nullptr;
}

TEST(MapGeometryTest, OriginOfTheFirstViewCell) {
    auto map = MakeViewMap({.width = 6, .height = 5, .metrics = {30, 14, 26, 12, 9, 2, 3}});
    const CMapGeometry g(*map, 0, 2, 1.0);
    // In direction 2 on a 6 x 5 grid, view cell (0,0) lies one column step of 30 in, plus (5 - 0 -
    // 1) = 4 row steps of 26: 134.
    EXPECT_EQ(g.GetCellScreenX(0, 0), 30 + 4 * 26);
    // At level 0 the point sits 6 x 9 = 54 below one column and one row y step; at level 2 it is 2
    // x 9 higher (4 x 9).
    EXPECT_EQ(g.GetCellScreenY(0, 0, 0), 14 + 12 + 2 * 3 * 9);
    // A level lifts the point; a scroll moves it back.
    EXPECT_EQ(g.GetCellScreenY(0, 0, 2), 14 + 12 + 4 * 9);
    CMapGeometry scrolled = g;
    scrolled.SetScroll(7, 11);
    // The scroll (7, 11) is subtracted from each coordinate.
    EXPECT_EQ(scrolled.GetCellScreenX(0, 0), 30 + 4 * 26 - 7);
    EXPECT_EQ(scrolled.GetCellScreenY(0, 0, 0), 14 + 12 + 54 - 11);
}

TEST(MapGeometryTest, ZoomRuleScalesLengths) {
    struct SCase {
        double zoom;
        int64_t value;
        int scaled;
    };
    // Below zoom 1 the traced values fit (v + 1) x zoom, truncated: 0.5 x 10 = 5, 0.75 x 10 = 7.5
    // gives 7, 0.5 x (-2) = -1. From zoom 1 up, v x zoom is truncated (11.25 gives 11, 13.5 gives
    // 13), and 2^41 saturates to INT32_MAX.
    const std::vector<SCase> cases = {
        {0.5, 9, 5},   {0.75, 9, 7},  {1.0, 9, 9},       {1.25, 9, 11},
        {1.5, 9, 13},  {2.0, 9, 18},  {0.5, 0, 0},       {0.5, -3, -1},
        {2.0, int64_t{1} << 40, INT32_MAX},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.zoom) + " x " + std::to_string(c.value));
        EXPECT_EQ(CMapGeometry::Scale(c.value, c.zoom), c.scaled);
    }
}

TEST(MapGeometryTest, ScrollBarsCascade) {
    struct SCase {
        const char* name;
        int tw, th, cx, cy;
        bool horizontal, vertical;
    };
    // Bars 16 wide and 16 high.
    const std::vector<SCase> cases = {
        {"fits", 500, 300, 500, 300, false, false},
        {"too wide only", 501, 280, 500, 300, true, false},
        {"too wide, and then too high for the lower height", 501, 290, 500, 300, true, true},
        {"too high only", 480, 400, 500, 300, false, true},
        {"too high, which narrows the width too far", 490, 400, 500, 300, true, true},
        {"both", 900, 900, 500, 300, true, true},
    };
    // Traced: 501 > 500 needs a horizontal bar, leaving 300 - 16 = 284, so a height of 280 fits
    // but 290 also needs a vertical one. Likewise 400 > 300 leaves 500 - 16 = 484, so 480 fits but
    // 490 needs both bars.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool h = false, v = false;
        CMapGeometry::FitScrollBars(c.tw, c.th, c.cx, c.cy, 16, 16, h, v);
        EXPECT_EQ(h, c.horizontal);
        EXPECT_EQ(v, c.vertical);
    }
}

TEST(MapGeometryTest, ScrollStepsAndEnds) {
    // The traced values match a twentieth of the page with a floor of 1: 400 gives 20, while 15
    // and 0 give 1.
    EXPECT_EQ(CMapGeometry::LineStep(15), 1);
    EXPECT_EQ(CMapGeometry::LineStep(0), 1);
    EXPECT_EQ(CMapGeometry::LineStep(400), 20);
    // Range 0..999 with a page of 300: the end leaves the last page whole.
    EXPECT_EQ(CMapGeometry::ClampScroll(5000, 0, 999, 300), 700);
    EXPECT_EQ(CMapGeometry::ClampScroll(-5, 0, 999, 300), 0);
    EXPECT_EQ(CMapGeometry::ClampScroll(450, 0, 999, 300), 450);
    // A page larger than the range stays at the start.
    EXPECT_EQ(CMapGeometry::ClampScroll(10, 0, 99, 300), 0);
}

TEST(MapGeometryTest, TurningRoundTripsOnSquareAndOblongGrids) {
    for (auto [w, h] : {std::pair{28, 28}, std::pair{6, 5}}) {
        auto map = MakeViewMap({.width = w, .height = h});
        for (int d = 0; d < 4; ++d) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " direction " +
                         std::to_string(d));
            const CMapGeometry g(*map, 0, d, 1.0);
            // Odd directions swap the axes, which the oblong 6 x 5 grid makes visible: 5 columns
            // by 6 rows.
            EXPECT_EQ(g.GetViewColumns(), d % 2 ? h : w);
            EXPECT_EQ(g.GetViewRows(), d % 2 ? w : h);
            // Every map cell must land on a valid view cell and map back to itself, so the turning
            // is one-to-one in each direction.
            for (int my = 0; my < h; ++my)
                for (int mx = 0; mx < w; ++mx) {
                    const CCellPoint v = g.MapToView(mx, my);
                    ASSERT_TRUE(g.IsViewCell(v.x, v.y)) << mx << "," << my;
                    ASSERT_EQ(g.ViewToMap(v.x, v.y), CCellPoint(mx, my));
                }
        }
    }
}

TEST(MapGeometryTest, TableOfATallBuildingReachesTheCellsBehindIt) {
    auto map = MakeViewMap({.width = 8, .height = 8});
    const int arena = FindStructureOfCode(*map, 85);
    // In direction 2 view cells equal map cells (see ExpectedViewCell), so the coordinates below
    // may be read as map cells.
    map->SetStructureAt(0, 5, 5, arena + 1);
    const CMapGeometry g(*map, 0, 2, 1.0);
    CMapDrawOrder order;
    ASSERT_TRUE(order.Rebuild(g));
    // The block runs from (3, 3) to (5, 5); its box reaches up over the
    // cells behind it.
    const SCellRect range = g.GetRedrawRange(5, 5, 0);
    EXPECT_LE(range.x0, 3);
    EXPECT_LE(range.y0, 2);
    EXPECT_EQ(range.x1, 5);
    EXPECT_EQ(range.y1, 5);
    // A cell behind the building is reached by it, so that redrawing the
    // cell repaints the block in front.
    for (CCellPoint behind : {CCellPoint(4, 2), CCellPoint(3, 3), CCellPoint(5, 3)}) {
        SCOPED_TRACE(std::to_string(behind.x) + "," + std::to_string(behind.y));
        // The reach of a cell behind the block must include the block's far corner, so that
        // redrawing that cell also repaints the building.
        EXPECT_GE(order.GetReach(behind.x, behind.y).x, 5);
        EXPECT_GE(order.GetReach(behind.x, behind.y).y, 5);
    }
    // Every cell of the block names the far corner; the anchor is the far
    // corner in direction 2 only.
    EXPECT_EQ(g.FarCornerOf(3, 4), CCellPoint(5, 5));
    const CMapGeometry turned(*map, 0, 0, 1.0);
    // In direction 0 both axes are flipped, so map (3,3), which is the block's near corner in
    // direction 2, becomes the far corner.
    EXPECT_EQ(turned.FarCornerOf(turned.MapToView(5, 5).x, turned.MapToView(5, 5).y),
              turned.MapToView(3, 3));
    // Without the building the same cell is reached by less.
    map->DemolishAt(0, 5, 5);
    ASSERT_TRUE(order.Rebuild(g));
    // The same order is rebuilt after demolition, and the reach of (4,2) falls back short of row
    // 5.
    EXPECT_LT(order.GetReach(4, 2).y, 5);
}

// ---- Hit test

struct SHitRow {
    int direction;
    double zoom;
    bool midScroll;
    // Points that fell inside the window and were tested.
    int cells = 0;
    // Hits that returned the target cell's anchor.
    int exact = 0;
    // Misses explained by a higher cell standing in front.
    int covered = 0;
    // Every other miss, written as "(mx,my) -> (hx,hy)" for the failure message.
    std::vector<std::string> failures;
};

// Every cell's top-face centre in an 800 x 600 window, turned into a
// client point and back.
SHitRow HitRow(const CMapDoc& map, int areaIndex, int direction, double zoom, bool midScroll) {
    // Aggregate initialisation sets only the first three fields; the counters start at zero.
    SHitRow row{direction, zoom, midScroll};
    CMapGeometry g(map, areaIndex, direction, zoom);
    if (midScroll) {
        int tw = 0, th = 0;
        g.GetTotalSize(tw, th);
        // Scrolls to the middle of any excess over the 800 x 600 window; content that fits stays
        // at 0.
        g.SetScroll(std::max(tw - 800, 0) / 2, std::max(th - 600, 0) / 2);
    }
    const CMapData& area = map.GetArea(areaIndex);
    // Each metric is scaled by the zoom and truncated before use in the offsets below.
    auto t = [&](CMapDoc::eCellMetric m) { return TruncToInt(map.GetCellMetric(m) * zoom); };
    for (int vy = 0; vy < g.GetViewRows(); ++vy)
        for (int vx = 0; vx < g.GetViewColumns(); ++vx) {
            const CCellPoint m = g.ViewToMap(vx, vy);
            const int level = area.GetGroundHeight(m.x, m.y);
            // The screen corner of the cell is shifted by half the difference between the row and
            // column x steps, and raised by the face offset and half of the two y steps, to aim at
            // the middle of the top face.
            const int x = g.GetCellScreenX(vx, vy) +
                          (t(CMapDoc::metricRowStepX) - t(CMapDoc::metricColumnStepX)) / 2;
            const int y = g.GetCellScreenY(vx, vy, level) - t(CMapDoc::metricFaceOffset) -
                          (t(CMapDoc::metricColumnStepY) + t(CMapDoc::metricRowStepY)) / 2;
            // Points outside the window are neither counted nor tested.
            if (x < 0 || y < 0 || x >= 800 || y >= 600) continue;
            ++row.cells;
            const CCellPoint hit = g.CellFromPoint(x, y);
            // The expected answer is the anchor of the cell, not the cell itself.
            if (hit == g.AnchorOf(m.x, m.y)) {
                ++row.exact;
                continue;
            }
            // A higher cell in front may hide the centre.
            const CCellPoint hv = g.IsMapCell(hit.x, hit.y) ? g.MapToView(hit.x, hit.y)
                                                             : CCellPoint(-1, -1);
            // A cell can cover only from in front, meaning its view coordinates are at or past the
            // target's on both axes; off-map hits are never in front.
            const bool inFront = g.IsMapCell(hit.x, hit.y) && hv.x >= vx && hv.y >= vy;
            if (inFront && area.GetGroundHeight(hit.x, hit.y) > level) {
                ++row.covered;
                continue;
            }
            row.failures.push_back("(" + std::to_string(m.x) + "," + std::to_string(m.y) + ") -> (" +
                                   std::to_string(hit.x) + "," + std::to_string(hit.y) + ")");
        }
    return row;
}

void RunHitTable(const CMapDoc& map, int area, const char* title, bool flat) {
    std::printf("%s\n%-9s %-5s %-6s %6s %6s %8s\n", title, "direction", "zoom", "scroll",
                "cells", "exact", "covered");
    int cells = 0;
    // Four directions by three zooms by two scrolls gives 24 rows per table.
    for (int d = 0; d < 4; ++d)
        for (double zoom : {0.5, 1.0, 2.0})
            for (bool mid : {false, true}) {
                const SHitRow row = HitRow(map, area, d, zoom, mid);
                std::printf("%-9d %-5.2f %-6s %6d %6d %8d\n", d, zoom, mid ? "mid" : "0,0",
                            row.cells, row.exact, row.covered);
                SCOPED_TRACE(std::string(title) + " direction " + std::to_string(d) + " zoom " +
                             std::to_string(zoom) + (mid ? " mid" : " origin"));
                cells += row.cells;
                // The message is built only when the check fails, so front() is reached only when
                // there is a failure to show.
                EXPECT_TRUE(row.failures.empty()) << row.failures.front();
                // A flat map has no raised cell to hide anything, so every tested cell must be
                // exact.
                if (flat) {
                    EXPECT_EQ(row.exact, row.cells);
                }
            }
    // Guards against a table in which no cell ever fell inside the window.
    EXPECT_GT(cells, 0);
}

TEST(MapGeometryTest, HitTestFindsEveryCellOfTheFlatFixture) {
    RunHitTable(*MakeViewMap({.width = 6, .height = 5}), 0, "flat 6 x 5", true);
    RunHitTable(*MakeViewMap({.width = 28, .height = 28}), 0, "flat 28 x 28", true);
}

TEST(MapGeometryTest, HitTestOnTheAuthoredMapMissesOnlyCoveredCells) {
    auto map = LoadAuthoredMap();
    ASSERT_NE(map, nullptr) << "the program folder's ORIGINAL.MQM";
    // The area with the most raised cells.
    int best = 0, bestRaised = -1;
    for (int a = 0; a < map->GetAreaCount(); ++a) {
        int raised = 0;
        // Each comparison adds 1 for every cell above level 0.
        for (int32_t level : map->GetArea(a).Cells(CMapData::layerHeight)) raised += level > 0;
        // The strict comparison keeps the first area on a tie.
        if (raised > bestRaised) {
            best = a;
            bestRaised = raised;
        }
    }
    std::printf("area %d: %d raised cells\n", best, bestRaised);
    EXPECT_GT(bestRaised, 0);
    RunHitTable(*map, best, "authored map", false);
}

TEST(MapGeometryTest, ClickAboveARaisedCellHitsIt) {
    auto map = MakeViewMap({.width = 6, .height = 5});
    // Raising (2,2) to level 3; direction 2 leaves view cells equal to map cells.
    map->GetArea(0).SetLayer(CMapData::layerHeight, 2, 2, 3);
    const CMapGeometry g(*map, 0, 2, 1.0);
    // Just above the raised top face's lower corner: over the ground of
    // the cell behind it, but the raised cell is in front.
    const int x = g.GetCellScreenX(2, 2) - 2;
    // Two pixels left and three up from the raised top face's corner, a spot that the ground of
    // the cell behind would also cover.
    const int y = g.GetCellScreenY(2, 2, 3) - 3;
    EXPECT_EQ(g.CellFromPoint(x, y), CCellPoint(2, 2));
    // A cell's side belongs to it too.
    EXPECT_EQ(g.CellFromPoint(x, g.GetCellScreenY(2, 2, 1) - 3), CCellPoint(2, 2));
    // Nothing: far off the picture.
    EXPECT_EQ(g.CellFromPoint(5000, 5000), CCellPoint(-1, -1));
    EXPECT_EQ(g.CellFromPoint(-3000, 2), CCellPoint(-1, -1));
}

TEST(MapGeometryTest, HitTestAnswersNothingWhereTheProjectionIsUndefined) {
    // Values that the loader refuses, set on a loaded map as damage could.
    struct SCase {
        const char* name;
        std::array<int, 7> metrics;
    };
    const std::vector<SCase> cases = {
        {"column x step 0", {0, 16, 32, 16, 8, 0, 3}},
        {"row x step 0", {32, 16, 0, 16, 8, 0, 3}},
        {"row y step 0 and column y step 0", {32, 0, 32, 0, 8, 0, 3}},
        {"slopes cancel", {32, -16, 32, 16, 8, 0, 3}},
    };
    auto map = MakeViewMap({.width = 6, .height = 5});
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All seven metrics are overwritten in each case, so no damage carries over from the
        // previous one.
        for (int i = 0; i < 7; ++i)
            map->SetCellMetric(static_cast<CMapDoc::eCellMetric>(i), c.metrics[size_t(i)]);
        const CMapGeometry g(*map, 0, 2, 1.0);
        // A grid of points from -50 to 375 in steps of 25 must all answer (-1,-1).
        for (int y = -50; y < 400; y += 25)
            for (int x = -50; x < 400; x += 25) EXPECT_EQ(g.CellFromPoint(x, y), CCellPoint(-1, -1));
    }
}

}  // namespace

namespace {

// The view cell of map cell (x, y) on a W x H grid, as the turning rule
// states it for each direction.
CCellPoint ExpectedViewCell(int d, int x, int y, int w, int h) {
    // Direction 2 is the identity, direction 0 flips both axes, and directions 1 and 3 swap them;
    // on 5 x 3, direction 1 sends (0,0) to (2,0).
    switch (d) {
        case 0: return {w - x - 1, h - y - 1};
        case 1: return {h - y - 1, x};
        case 2: return {x, y};
        default: return {y, w - x - 1};
    }
}

TEST(MapGeometryTest, ViewCellsFollowTheTurningRuleOnSquareAndOblongGrids) {
    for (auto [w, h] : {std::pair{4, 4}, std::pair{5, 3}}) {
        auto map = MakeViewMap({.width = w, .height = h});
        for (int d = 0; d < 4; ++d) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " direction " +
                         std::to_string(d));
            const CMapGeometry g(*map, 0, d, 1.0);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const CCellPoint v = g.MapToView(x, y);
                    EXPECT_EQ(v, ExpectedViewCell(d, x, y, w, h)) << x << "," << y;
                    EXPECT_TRUE(g.IsViewCell(v.x, v.y));
                    EXPECT_EQ(g.ViewToMap(v.x, v.y), CCellPoint(x, y));
                }
        }
    }
}

TEST(MapGeometryTest, ViewAnchorOfATwoByTwoStructureInEachDirection) {
    auto map = MakeViewMap({.width = 6, .height = 6});
    int square = -1;
    // Takes the first type whose GetViewSize(2, ...) reports 2 x 2, and stops searching once one
    // is found.
    for (int t = 0; t < map->GetStructureTypeCount() && square < 0; ++t) {
        int w = 0, h = 0;
        map->GetStructureType(t)->GetViewSize(2, w, h);
        if (w == 2 && h == 2) square = t;
    }
    ASSERT_GE(square, 0);
    // Anchored at (3, 3): the block covers (2..3, 2..3).
    map->SetStructureAt(0, 3, 3, square + 1);
    // The map cell expected as the block's anchor in each direction; for direction 2 this is the
    // placed cell (3,3) itself.
    const CCellPoint anchors[4] = {{2, 2}, {3, 2}, {3, 3}, {2, 3}};
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        const CMapGeometry g(*map, 0, d, 1.0);
        const CCellPoint anchor = g.MapToView(anchors[d].x, anchors[d].y);
        for (int y = 2; y <= 3; ++y)
            for (int x = 2; x <= 3; ++x) {
                const CCellPoint v = g.MapToView(x, y);
                EXPECT_EQ(g.FarCornerOf(v.x, v.y), anchor) << x << "," << y;
                // Only the anchor cell is a far corner; the other three cells of the block just
                // name it.
                EXPECT_EQ(g.IsFarCorner(v.x, v.y), v == anchor);
            }
    }
}

TEST(MapGeometryTest, ProjectionAndContentSizeAtEachZoom) {
    // Column steps (30, 14), row steps (26, 12), level rise 9, 3 levels.
    auto map = MakeViewMap({.width = 6, .height = 5, .metrics = {30, 14, 26, 12, 9, 2, 3}});
    struct SCase {
        double zoom;
        int x, y, width, height;
    };
    // View cell (1, 2) at level 1: X = (5 - 2 - 1) 26 + 2 x 30 = 112,
    // Y = (6 - 1) 9 + 2 x 14 + 3 x 12 = 109; the content 310 x 198. Below
    // zoom 1 the lengths scale as v + 1.
    const std::vector<SCase> cases = {
        {0.5, 56, 55, 155, 99},
        {1.0, 112, 109, 310, 198},
        {2.0, 224, 218, 620, 396},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.zoom);
        const CMapGeometry g(*map, 0, 2, c.zoom);
        EXPECT_EQ(g.GetCellScreenX(1, 2), c.x);
        EXPECT_EQ(g.GetCellScreenY(1, 2, 1), c.y);
        int w = 0, h = 0;
        g.GetTotalSize(w, h);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
    }
}

}  // namespace
