// A lot's environment rating from the cell's listed neighbourhood with a
// placed rectangle laid in must be the map's rating once the structure is
// placed there, to the last bit: rectangles before, around and after the
// cell in the neighbours' order, partly or wholly out of reach, at the
// grid's edge, and the placed structure's own cells.

#include <gtest/gtest.h>

#include <string>

#include "fakes/FakeMapWorld.h"
#include "fakes/MapWorldFixtures.h"
#include "game/LotNeighbourhood.h"
#include "model/BD.h"
#include "model/MapDoc.h"

namespace lot_neighbourhood_test {

namespace {

// Structure type indexes of the fixture map.
constexpr int kMast = 2, kFlats = 3, kCottages = 4, kKiosk = 5;

struct SRateCase {
    const char* name;
    CCellPoint cell;
    CCellPoint first, site;  // the placed rectangle
    int radius;              // of the rated structure's type
};

class LotNeighbourhoodTest : public ::testing::TestWithParam<SRateCase> {
protected:
    LotNeighbourhoodTest() : world(MakeBlankMap(14, 12)) {
        // A 3 x 2 kiosk placed among flats, cottages and masts; the factors
        // have many bits so that a sum in another order would show.
        CBD& kiosk = *map().GetStructureType(kKiosk);
        kiosk.SetSize(3, 2);
        kiosk.SetEffects({CEfct(kKiosk, 7.3), CEfct(kFlats, 1.1), CEfct(kCottages, -2.9)});
        map().GetStructureType(kCottages)->SetEffects(
            {CEfct(kKiosk, 13.7), CEfct(kFlats, -4.1), CEfct(kMast, 2.3), CEfct(kCottages, 0.9)});
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 14; ++x) {
                const int type = (x * 7 + y * 3) % 5 == 0   ? kFlats
                                 : (x + 2 * y) % 7 == 0     ? kCottages
                                 : (x * y) % 11 == 3        ? kMast
                                                            : -1;
                if (type >= 0) map().SetStructureAt(0, x, y, type + 1);
            }
    }
    CMapDoc& map() { return world.Map(); }

    CFakeMapWorld world;
};

TEST_P(LotNeighbourhoodTest, RatingWithThePlacedRectangleIsTheMapsOnceItIsPlaced) {
    const SRateCase& c = GetParam();
    for (int y = c.first.y; y <= c.site.y; ++y)
        for (int x = c.first.x; x <= c.site.x; ++x) map().SetStructureAt(0, x, y, 0);
    const bool placedCell = c.cell.x >= c.first.x && c.cell.x <= c.site.x &&
                            c.cell.y >= c.first.y && c.cell.y <= c.site.y;
    if (!placedCell) map().SetStructureAt(0, c.cell.x, c.cell.y, kCottages + 1);
    CBD& rated = *map().GetStructureType(placedCell ? kKiosk : kCottages);
    rated.SetEffectRadius(c.radius);

    CLotNeighbourhood around(map().GetArea(0), c.cell, c.first, c.site);
    const double unplaced = around.Rate(rated);
    const double got = around.RateWith(rated, c.first, c.site, kKiosk + 1);
    map().SetStructureAt(0, c.site.x, c.site.y, kKiosk + 1);
    EXPECT_EQ(got, map().RateStructureEnvironment(0, c.cell.x, c.cell.y));
    // A list that reaches just as far as the radius rates the same.
    if (c.radius <= CLotNeighbourhood::kReach) {
        map().SetStructureAt(0, c.site.x, c.site.y, 0);
        CLotNeighbourhood narrow(map().GetArea(0), c.cell, c.first, c.site, c.radius);
        EXPECT_EQ(narrow.RateWith(rated, c.first, c.site, kKiosk + 1), got);
    }
    // The rectangle counts only where the radius reaches it.
    const bool reached = c.first.x - c.cell.x <= c.radius && c.cell.x - c.site.x <= c.radius &&
                         c.first.y - c.cell.y <= c.radius && c.cell.y - c.site.y <= c.radius;
    if (!reached) EXPECT_EQ(got, unplaced);
    else EXPECT_NE(got, unplaced);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, LotNeighbourhoodTest,
    ::testing::Values(SRateCase{"before_the_cell", {7, 6}, {3, 4}, {5, 5}, 3},
                      SRateCase{"across_the_cells_row", {7, 6}, {8, 5}, {10, 6}, 4},
                      SRateCase{"after_the_cell", {7, 6}, {6, 8}, {8, 9}, 8},
                      SRateCase{"partly_in_reach", {7, 6}, {11, 10}, {13, 11}, 5},
                      SRateCase{"out_of_reach", {2, 2}, {11, 10}, {13, 11}, 3},
                      SRateCase{"at_the_grids_corner", {0, 0}, {1, 1}, {3, 2}, 8},
                      SRateCase{"radius_past_the_weights", {7, 6}, {3, 4}, {5, 5}, 30},
                      SRateCase{"placed_covered_cell", {3, 4}, {3, 4}, {5, 5}, 6},
                      SRateCase{"placed_anchor", {5, 5}, {3, 4}, {5, 5}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace lot_neighbourhood_test
