// The map document's cell operations: footprints and stadium lists, lot
// prices and purchase work, site and environment ratings (also at radii
// where the weights turn negative), stadium availability, the influence of
// a new structure, demolition and the release of a company's lots; and the
// answers of the queries at every cell of busy areas, held to recorded
// hashes so that a faster way to the same answers cannot drift from them.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "fakes/FakeMapWorld.h"
#include "fakes/Golden.h"
#include "fakes/MapFileFixture.h"
#include "fakes/MapWorldFixtures.h"
#include "model/League.h"
#include "model/MapDoc.h"
#include "model/PersonData.h"
#include "model/StructureCodes.h"
#include "model/services/DocService.h"
#include "platform/core/RuntimeRandom.h"

namespace map_doc_cells_test {

namespace {

// Structure type indexes of the fixture map.
constexpr int kRubble = 0, kMast = 2, kCottages = 4, kKiosk = 5, kHeadOffice = 6, kBranch = 7,
              kBallpark = 9, kArena = 10, kCrossing26 = 11, kCrossing25 = 13;

// Fixture over an 8 by 10 blank map (x runs 0 to 7, y 0 to 9), reached through area 0. The seed is
// fixed so any random roll made by a test comes out the same on every run.
class MapCellsTest : public ::testing::Test {
protected:
    MapCellsTest() : world(MakeBlankMap(8, 10)) { CRuntimeRandom::Seed(7); }
    CMapDoc& map() { return world.Map(); }
    CMapData& area() { return world.Map().GetArea(0); }

    // Owns the map document and the fake companies around it; map() and area() are views into it.
    CFakeMapWorld world;
};

// ---- Footprints ----

struct SFootprintCase {
    const char* name;
    int type;
    int x, y;
    int firstX, firstY;
};

class FootprintTest : public MapCellsTest, public ::testing::WithParamInterface<SFootprintCase> {};

TEST_P(FootprintTest, AnchorHoldsTheNumberAndTheOtherCellsPointAtIt) {
    const SFootprintCase& c = GetParam();
    // Structure numbers on cells are type index + 1, so 0 can mean no structure.
    map().SetStructureAt(0, c.x, c.y, c.type + 1);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 8; ++x) {
            // Footprints grow left and up from the anchor: the head office anchored at (5, 7)
            // covers x 4..5 and y 6..7.
            bool inside = x >= c.firstX && x <= c.x && y >= c.firstY && y <= c.y;
            // Every cell of the grid is checked, so a footprint that spills past its rectangle
            // fails on the first stray cell.
            int layer = area().GetLayer(CMapData::layerStructure, x, y);
            if (!inside) {
                EXPECT_EQ(layer, 0) << x << "," << y;
                continue;
            }
            EXPECT_EQ(area().GetStructureAt(x, y, 1), c.type + 1);
            if (x == c.x && y == c.y) {
                EXPECT_EQ(layer, c.type + 1);
            } else {
                // Covered cells hold -1 in the structure layer. They name the anchor through the
                // anchor layers, so any cell can find the whole structure.
                EXPECT_EQ(layer, -1);
                EXPECT_EQ(area().GetAnchorCell(x, y), CCellPoint(c.x, c.y));
            }
            CCellPoint anchor, first;
            // Asked from any footprint cell, the extent must give the same anchor and first cell.
            ASSERT_TRUE(map().GetStructureExtent(0, x, y, anchor, first));
            EXPECT_EQ(anchor, CCellPoint(c.x, c.y));
            EXPECT_EQ(first, CCellPoint(c.firstX, c.firstY));
        }
    // Removing it through any of its cells clears the whole footprint.
    map().SetStructureAt(0, c.firstX, c.firstY, 0);
    for (int y = c.firstY; y <= c.y; ++y)
        for (int x = c.firstX; x <= c.x; ++x) {
            EXPECT_FALSE(map().HasStructureAt(0, x, y));
            // The anchor pointers are cleared as well, so no cell keeps pointing at a structure
            // that is gone.
            EXPECT_EQ(area().GetLayer(CMapData::layerAnchorX, x, y), 0);
        }
}

// The cases cover one cell, 2x2 in the middle, 3x2 reaching the origin, and 2x2 against the right
// and bottom edges of the grid.
INSTANTIATE_TEST_SUITE_P(Cells, FootprintTest,
                         ::testing::Values(SFootprintCase{"one_cell", kKiosk, 3, 3, 3, 3},
                                           SFootprintCase{"two_by_two_at_5_7", kHeadOffice, 5, 7, 4,
                                                          6},
                                           SFootprintCase{"three_by_two", kArena, 2, 1, 0, 0},
                                           SFootprintCase{"in_the_corner", kBallpark, 7, 9, 6, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapCellsTest, RubbleOverAStructureFillsItsWholeFootprint) {
    map().SetStructureAt(0, 5, 7, kHeadOffice + 1);
    // Rubble set on the head office's first cell replaces all four cells with rubble. Each becomes
    // an anchor of its own, so no covered cell is left pointing at the old anchor.
    map().SetStructureAt(0, 4, 6, kRubble + 1);
    for (int y = 6; y <= 7; ++y)
        for (int x = 4; x <= 5; ++x) {
            EXPECT_EQ(area().GetLayer(CMapData::layerStructure, x, y), kRubble + 1);
            EXPECT_TRUE(map().IsAnchorCell(0, x, y));
        }
}

TEST_F(MapCellsTest, ACrossingBecomesASiteInsteadOfAStructure) {
    // Both crossing types are tried at the same cell. Each goes into the construction layers as a
    // site under way, and the structure layer stays empty.
    for (int type : {kCrossing25, kCrossing26}) {
        map().SetStructureAt(0, 2, 2, type + 1);
        EXPECT_EQ(area().GetLayer(CMapData::layerStructure, 2, 2), 0);
        EXPECT_EQ(area().GetConstructionState(2, 2), CMapData::kConstructionUnderWay);
        EXPECT_EQ(area().GetConstructionType(2, 2), type);
        EXPECT_TRUE(map().IsSpecialCell(0, 2, 2));
    }
}

TEST_F(MapCellsTest, StadiumListsFollowPlacingReplacingAndRemoving) {
    // The stadium list indexes are looked up through the code table, not written out by hand.
    const int ballparkList = StructureCode::StadiumKindOfCode(80);
    const int arenaList = StructureCode::StadiumKindOfCode(85);
    map().SetStructureAt(0, 1, 1, kBallpark + 1);
    map().SetStructureAt(0, 5, 5, kArena + 1);
    EXPECT_EQ(area().GetStadiumCount(ballparkList), 1);
    EXPECT_EQ(area().GetPairListCell(arenaList, 0), CCellPoint(5, 5));
    // Through a covered cell, replaced by something else.
    map().SetStructureAt(0, 0, 0, kKiosk + 1);
    EXPECT_EQ(area().GetStadiumCount(ballparkList), 0);
    // (4, 4) lies inside the arena's 3x2 footprint (x 3..5, y 4..5), so demolishing it drops the
    // arena from its list.
    map().DemolishAt(0, 4, 4);
    EXPECT_EQ(area().GetStadiumCount(arenaList), 0);
}

// ---- Prices ----

struct SLotPriceCase {
    const char* name;
    int landType;
    int landValue;
    int level;
    // -1 leaves the cell without a structure; otherwise it is a structure type index.
    int structure;  // -1 none
    // Nonzero asks for the price of the land alone, without the structure on it.
    int landOnly;
    int expected;
};

class LotPriceTest : public MapCellsTest, public ::testing::WithParamInterface<SLotPriceCase> {};

TEST_P(LotPriceTest, Price) {
    const SLotPriceCase& c = GetParam();
    // Only the fixed_price_land case uses this land type; there the price is 75 whatever the value
    // and level.
    map().GetLandTypeEntry(fixtureFoundation)->SetFixedLandPrice(75);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 8; ++x) {
            area().SetLandType(x, y, c.landType);
            area().SetLandValue(x, y, c.landValue);
        }
    // AddLevel takes a change, so subtracting the current level sets the area's level to c.level.
    area().AddLevel(c.level - area().GetLevel());
    const CBD* structure = c.structure >= 0 ? map().GetStructureType(c.structure) : nullptr;
    // The land's price under a structure is known before it stands there.
    if (c.landOnly) {
        // Checked before the structure is placed, so the answer cannot come from a structure
        // already standing on the cell.
        EXPECT_EQ(map().GetLandPriceUnder(0, 5, 7, structure), c.expected);
    }
    if (c.structure >= 0) map().SetStructureAt(0, 5, 7, c.structure + 1);
    EXPECT_EQ(map().GetLotPrice(0, 5, 7, c.landOnly), c.expected);
    // Without a director it is the plain price: x 650 / 650.
    if (!c.landOnly) {
        EXPECT_EQ(map().GetLotPriceForDirector(0, 5, 7, nullptr), c.expected);
    }
}

// The plain cases fit value x level / 50 with a floor of 1. For example, 40 at level 200 gives
// 160, and 1 at level 10 gives 1 rather than 0.
INSTANTIATE_TEST_SUITE_P(
    Cells, LotPriceTest,
    ::testing::Values(
        SLotPriceCase{"plain_40_at_50", fixtureMeadow, 40, 50, -1, 0, 40},
        SLotPriceCase{"plain_40_at_200", fixtureMeadow, 40, 200, -1, 0, 160},
        SLotPriceCase{"cheap_land_is_at_least_1", fixtureMeadow, 1, 10, -1, 0, 1},
        SLotPriceCase{"fixed_price_land", fixtureFoundation, 40, 50, -1, 0, 75},
        // 900 x 10 + 4 cells x 40.
        SLotPriceCase{"with_a_2x2_structure", fixtureMeadow, 40, 50, kHeadOffice, 0, 9160},
        SLotPriceCase{"land_only_under_it", fixtureMeadow, 40, 50, kHeadOffice, 1, 40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapCellsTest, AnUnusableCellHasNoPrice) {
    // This flag change makes meadow, the land of every cell, unusable. The price is then -1 and
    // the cell is not for sale, yet the purchase work still comes out at 900.
    map().GetLandTypeEntry(fixtureMeadow)->SetFlags(0, 1, 0);
    EXPECT_EQ(map().GetLotPrice(0, 1, 1, 0), -1);
    EXPECT_FALSE(map().IsCellFreeForSale(0, 1, 1));
    EXPECT_EQ(map().GetPurchaseWork(0, 1, 1), 900);
}

TEST_F(MapCellsTest, AStructureThatCannotBeTradedTakesTheLandsPrice) {
    // The same flag on the kiosk type makes the land price under it -1. Without a structure the
    // same cell has a positive price.
    map().GetStructureType(kKiosk)->SetFlags(0, 1, 0);
    EXPECT_EQ(map().GetLandPriceUnder(0, 2, 2, map().GetStructureType(kKiosk)), -1);
    EXPECT_GT(map().GetLandPriceUnder(0, 2, 2, nullptr), 0);
    map().SetStructureAt(0, 2, 2, kKiosk + 1);
    // Once the kiosk stands there, the land-only price of the lot is -1 as well.
    EXPECT_EQ(map().GetLotPrice(0, 2, 2, 1), -1);
}

TEST_F(MapCellsTest, LargePricesDoNotOverflowOnTheirWayToTheDirectorsPrice) {
    // Half of INT_MAX leaves room for the one cell of land (30) but not for the multiplier of 650
    // in an int. So the director's price must not multiply first and divide later in int.
    map().GetStructureType(kKiosk)->SetBasePrice(INT_MAX / 2);
    map().SetStructureAt(0, 3, 3, kKiosk + 1);
    int price = map().GetLotPrice(0, 3, 3, 0);
    // The base price plus the 30 of the single kiosk cell's land.
    EXPECT_EQ(price, INT_MAX / 2 + 30);
    EXPECT_EQ(map().GetLotPriceForDirector(0, 3, 3, nullptr), price);
    CPersonData sharp;  // abilities 30 each: 650 / 650 again
    // A default person gives the same 650 / 650 as no director, so the price must come back
    // unchanged.
    EXPECT_EQ(map().GetLotPriceForDirector(0, 3, 3, &sharp), price);
    // With this price step the total would pass INT_MAX, and the lot price is held at INT_MAX.
    map().GetStructureType(kKiosk)->SetPriceStep(INT_MAX / 10);
    EXPECT_EQ(map().GetLotPrice(0, 3, 3, 0), INT_MAX);
}

struct SWorkCase {
    int fixedPrice;
    int expected;
};

class PurchaseWorkTest : public MapCellsTest, public ::testing::WithParamInterface<SWorkCase> {};

TEST_P(PurchaseWorkTest, Work) {
    map().GetLandTypeEntry(fixtureFoundation)->SetFixedLandPrice(GetParam().fixedPrice);
    area().SetLandType(2, 2, fixtureFoundation);
    EXPECT_EQ(map().GetPurchaseWork(0, 2, 2), GetParam().expected);
}

// The work grows with the fixed price but far more slowly: 1 gives 1000, 1000 gives 2400, and
// 50000 gives 8400.
INSTANTIATE_TEST_SUITE_P(Cells, PurchaseWorkTest,
                         ::testing::Values(SWorkCase{1, 1000}, SWorkCase{1000, 2400},
                                           SWorkCase{50000, 8400}));

// ---- Ratings ----

struct SSiteCase {
    const char* name;
    int radius;
    // The company the rating is made for; -1 rates the site for nobody.
    int company;  // -1 none
    // The owner layer holds company index + 1, so 2 is company 1 and 3 is company 2.
    int owner;    // owner layer of every cell
    bool human;
    int expected;
};

class SiteRatingTest : public MapCellsTest, public ::testing::WithParamInterface<SSiteCase> {};

TEST_P(SiteRatingTest, Rating) {
    const SSiteCase& c = GetParam();
    // Company 1 is flagged human or computer per case; the own-land cases show this changes the
    // rating (158 against 132).
    world.doc.companies[1].human = c.human;
    map().GetLandTypeEntry(fixtureMeadow)->SetLandValue(50);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 8; ++x) area().SetCellOwner(x, y, c.owner);
    // (4, 5) is away from every edge; the rating uses current 0 throughout.
    EXPECT_EQ(map().RateSite(0, 4, 5, c.radius, c.company, 0), c.expected);
    // A corner cell sees a cut square; the weights still cancel out.
    EXPECT_EQ(map().RateSite(0, 0, 0, c.radius, c.company, 0), c.expected);
}

// Out-of-range radii -3 and 40 give the same 70 as the in-range radii. Land of another company
// (owner 3 for company 1) rates 0.
INSTANTIATE_TEST_SUITE_P(Cells, SiteRatingTest,
                         // Values of 50 everywhere: trunc(sqrt(50 x 100)) = 70.
                         ::testing::Values(SSiteCase{"radius_2", 2, -1, 0, false, 70},
                                           // Corner weights are negative at radius 6.
                                           SSiteCase{"radius_6", 6, -1, 0, false, 70},
                                           SSiteCase{"radius_clamped_low", -3, -1, 0, false, 70},
                                           SSiteCase{"radius_clamped_high", 40, -1, 0, false, 70},
                                           SSiteCase{"own_land_computer", 3, 1, 2, false, 158},
                                           SSiteCase{"own_land_human", 3, 1, 2, true, 132},
                                           SSiteCase{"other_company_land", 3, 1, 3, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// At radius 6 the corners of the square weigh -sqrt(2): flats (330 with
// their meadow) in the four corners lower the mean of meadow 30 (rating
// trunc(sqrt(3000)) = 54) to 50; at radius 5 the corners are outside.
TEST(SiteRatingCorners, TheCornersOfTheWidestSquareCountAgainstTheSum) {
    // Type index 3, not among the fixture constants above; it is set on single corner cells.
    constexpr int kFlats = 3;
    // On a 13 by 13 map, the square of radius 6 around (6, 6) reaches every edge, corners
    // included.
    CFakeMapWorld world(MakeBlankMap(13, 13));
    CMapDoc& m = world.Map();
    EXPECT_EQ(m.RateSite(0, 6, 6, 6, -1, 0), 54);
    for (int y : {0, 12})
        for (int x : {0, 12}) m.SetStructureAt(0, x, y, kFlats + 1);
    EXPECT_EQ(m.RateSite(0, 6, 6, 6, -1, 0), 50);
    // At radius 5 the corners fall outside the square, so the flats no longer count and the rating
    // is back at 54.
    EXPECT_EQ(m.RateSite(0, 6, 6, 5, -1, 0), 54);
}

TEST_F(MapCellsTest, EnvironmentAverageSkipsCellsBeyondTheWeightsReach) {
    CBD& kiosk = *map().GetStructureType(kKiosk);
    // The kiosk raises the rating by 40 for each cottages neighbour and lowers it by 900 for each
    // mast.
    kiosk.SetEffects({CEfct(kCottages, 40.0), CEfct(kMast, -900.0)});
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 8; ++x) map().SetStructureAt(0, x, y, kCottages + 1);
    map().SetStructureAt(0, 4, 5, kKiosk + 1);
    // The mean stays 40 for every radius, up to INT_MAX, because only cells the weights reach are
    // counted. A radius past the grid counts the same cells as one that just covers it.
    for (int radius : {1, 5, 6, 9, 30, INT_MAX}) {
        kiosk.SetEffectRadius(radius);
        EXPECT_DOUBLE_EQ(map().RateStructureEnvironment(0, 4, 5), 40.0) << radius;
    }
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 8; ++x)
            if (!(x == 4 && y == 5)) map().SetStructureAt(0, x, y, kMast + 1);
    // The radius is still INT_MAX here. The result is -100, not the plain effect of -900.
    EXPECT_DOUBLE_EQ(map().RateStructureEnvironment(0, 4, 5), -100.0);
    kiosk.SetEffectRadius(0);
    // A radius of 0 reaches no neighbour, and the rating is 0.
    EXPECT_DOUBLE_EQ(map().RateStructureEnvironment(0, 4, 5), 0.0);
}

TEST(MapCellsSmall, EnvironmentOfALoneCellIsZero) {
    CFakeMapWorld world(MakeBlankMap(1, 1));
    world.Map().GetStructureType(kKiosk)->SetEffectRadius(7);
    world.Map().SetStructureAt(0, 0, 0, kKiosk + 1);
    // A 1 by 1 map has no neighbour at any radius. The result must be exactly 0.0, not a division
    // of zero by zero.
    EXPECT_DOUBLE_EQ(world.Map().RateStructureEnvironment(0, 0, 0), 0.0);
}

// ---- Stadiums ----

struct SStadiumCase {
    const char* name;
    // Ballpark is of the kind the leagues below use; arena is of another kind.
    int stadium;  // structure type at (5, 5)
    int owner;    // owner layer there
    // Teams alternate between leagues 0 and 2; t / 2 picks the team within the league.
    int teams;    // owned teams of kind 0 with their home there
    bool available;
};

class StadiumAvailabilityTest : public MapCellsTest,
                                public ::testing::WithParamInterface<SStadiumCase> {};

TEST_P(StadiumAvailabilityTest, ForCompanyOne) {
    const SStadiumCase& c = GetParam();
    map().SetStructureAt(0, 5, 5, c.stadium + 1);
    area().SetCellOwner(5, 5, c.owner);
    // League 0 is of stadium kind 0 in the fixture, league 2 as well.
    const int leagues[] = {0, 2};
    for (int t = 0; t < c.teams; ++t) {
        CProTeam& team = map().GetProTeam(leagues[t % 2], t / 2);
        // Every team belongs to owner 3, which is not company 1, the company asking.
        team.SetOwner(3);
        team.SetHomeField(0, 5, 5);
    }
    // Asked for company 1: a stadium becomes unavailable once it hosts two teams. On another
    // company's cell one team is enough, and a stadium of the wrong kind with a team is
    // unavailable.
    EXPECT_EQ(map().IsCellAvailableTo(1, 0, 0, 5, 5), c.available);
}

INSTANTIATE_TEST_SUITE_P(Cells, StadiumAvailabilityTest,
                         ::testing::Values(SStadiumCase{"free_empty", kBallpark, 0, 0, true},
                                           SStadiumCase{"free_one_team", kBallpark, 0, 1, true},
                                           SStadiumCase{"free_two_teams", kBallpark, 0, 2, false},
                                           SStadiumCase{"own_one_team", kBallpark, 2, 1, true},
                                           SStadiumCase{"others_empty", kBallpark, 3, 0, true},
                                           SStadiumCase{"others_one_team", kBallpark, 3, 1, false},
                                           SStadiumCase{"other_kind_with_team", kArena, 0, 1,
                                                        false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapCellsTest, StadiumUseCountIsSignedByTheStadiumKind) {
    // The test relies on the fixture giving league 1 stadium kind 1, the arena's kind.
    ASSERT_EQ(map().GetLeague(1).GetStadiumKind(), 1);
    map().SetStructureAt(0, 5, 5, kArena + 1);
    CProTeam& team = map().GetProTeam(1, 0);
    team.SetOwner(0);
    team.SetHomeField(0, 5, 5);
    // League 1 counts its one team; league 0, of another kind, counts none on the same cell.
    EXPECT_EQ(map().StadiumUseCount(1, 0, 5, 5), 1);
    EXPECT_EQ(map().StadiumUseCount(0, 0, 5, 5), 0);
    std::vector<int> leagues, teams;
    // Finds one team and reports its league, 1.
    EXPECT_EQ(map().FindTeamsWithHomeAt(0, 5, 5, leagues, teams), 1);
    EXPECT_EQ(leagues, std::vector<int>{1});
    map().SetStructureAt(0, 5, 5, kKiosk + 1);
    // Once the cell holds a kiosk, which is no stadium, both the use count and the team search
    // return -1.
    EXPECT_EQ(map().StadiumUseCount(1, 0, 5, 5), -1);
    leagues.clear();
    teams.clear();
    EXPECT_EQ(map().FindTeamsWithHomeAt(0, 5, 5, leagues, teams), -1);
}

TEST_F(MapCellsTest, HomeFieldRatingTakesANegativeUseCountAsNone) {
    map().SetStructureAt(0, 5, 5, kArena + 1);
    // The last argument is a use count; 0 gives the rating of an unused stadium.
    int none = map().RateHomeFieldSite(0, 5, 5, 1, 0, 0);
    EXPECT_GT(none, 0);
    // Any negative use count, -5 as well as -1, is read as no teams and rates like 0.
    EXPECT_EQ(map().RateHomeFieldSite(0, 5, 5, 1, 0, -5), none);
    EXPECT_EQ(map().RateHomeFieldSite(0, 5, 5, 1, 0, -1), none);  // counted: no teams
    // One team already using the stadium lowers the rating.
    EXPECT_LT(map().RateHomeFieldSite(0, 5, 5, 1, 0, 1), none);
    // The wrong kind of stadium draws nobody.
    EXPECT_EQ(map().RateHomeFieldSite(0, 5, 5, 0, 0, 0), 0);
}

TEST_F(MapCellsTest, QualifyingListCellsSkipTheGivenCell) {
    map().SetStructureAt(0, 1, 1, kBallpark + 1);
    map().SetStructureAt(0, 6, 6, kBallpark + 1);
    // Two ballparks are listed. Passing (6, 6) leaves it out of the count, and -1, -1 with an
    // empty cell counts both.
    EXPECT_EQ(map().CountQualifyingListCells(0, 0, -1, -1, {}), 2);
    EXPECT_EQ(map().CountQualifyingListCells(0, 0, 0, 0, {6, 6}), 1);
    // The cell becomes owner 3's and the home of a team with owner 2. After this the first count
    // drops to 1.
    area().SetCellOwner(1, 1, 3);
    map().GetProTeam(0, 0).SetOwner(2);
    map().GetProTeam(0, 0).SetHomeField(0, 1, 1);
    EXPECT_EQ(map().CountQualifyingListCells(0, 0, -1, -1, {}), 1);
    // A count over all list cells for the argument 2 finds exactly one.
    EXPECT_EQ(map().CountListCellsAll(0, 2), 1);
}

// ---- Construction effects ----

TEST_F(MapCellsTest, InfluenceSharesTheTotalBetweenFootprintAndRing) {
    CBD& kiosk = *map().GetStructureType(kKiosk);
    // The comment's total of 72 spread over the eight ring cells gives 9 each; the kiosk's own
    // cell gets 144.
    kiosk.SetBonuses(0, 4, 20, 4);  // total (20 + 4) x 3 = 72
    map().SetStructureAt(0, 4, 5, kKiosk + 1);
    int trend = area().GetTrend();
    map().ApplyStructureInfluence(0, 4, 5, kKiosk);
    // Blank land has value 30 before the influence is added.
    EXPECT_EQ(area().GetLandValue(4, 5), 30 + 144);
    // (3, 4) and (5, 6) are diagonal neighbours in the ring; (6, 6), two cells away, keeps 30.
    EXPECT_EQ(area().GetLandValue(3, 4), 30 + 9);
    EXPECT_EQ(area().GetLandValue(5, 6), 30 + 9);
    EXPECT_EQ(area().GetLandValue(6, 6), 30);
    // The area trend moves by 4 along with the land values.
    EXPECT_EQ(area().GetTrend(), trend + 4);
}

TEST(MapCellsSmall, InfluenceOfAStructureFillingTheGridHasNoRing) {
    CFakeMapWorld world(MakeBlankMap(2, 2));
    world.Map().GetStructureType(kHeadOffice)->SetBonuses(0, 0, 100, 0);
    // A 2x2 head office on a 2x2 map covers every cell, so there is no ring cell to take a share.
    world.Map().SetStructureAt(0, 1, 1, kHeadOffice + 1);
    world.Map().ApplyStructureInfluence(0, 1, 1, kHeadOffice);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(world.Map().GetArea(0).GetLandValue(x, y), 30 + 150);
}

TEST_F(MapCellsTest, DurabilityRollOfAConstructionIsAtLeastOne) {
    map().SetStructureAt(0, 2, 2, kKiosk + 1);
    // With no durability set, the roll is held at 1; it writes the value and also returns it.
    EXPECT_EQ(map().RollCellLayer7(0, 2, 2, nullptr), 1);
    EXPECT_EQ(map().GetStructureLayer7(0, 2, 2), 1);
    // With durability 40 the roll falls between 150 and 249; the fixed seed makes it repeatable.
    map().GetStructureType(kKiosk)->SetDurability(40);
    map().RollCellLayer7(0, 2, 2, nullptr);
    EXPECT_GE(map().GetStructureLayer7(0, 2, 2), 150);
    EXPECT_LT(map().GetStructureLayer7(0, 2, 2), 250);
}

TEST_F(MapCellsTest, CrossingsNeedTheirRoadAndNoSiteNearby) {
    CMapData& a = area();
    // Row 3 becomes track bed (type code 20) across the whole grid.
    for (int x = 0; x < 8; ++x) a.SetLandType(x, 3, fixtureTrackBed);  // code 20
    // Scrub gets code 21 and fills column 5, running up the map.
    map().GetLandTypeEntry(fixtureScrub)->SetTypeCode(21);
    for (int y = 0; y < 10; ++y) a.SetLandType(5, y, fixtureScrub);
    // Crossing 26 at (2, 3) is refused while the track bed there runs only sideways along row 3.
    EXPECT_FALSE(map().CanPlaceCrossing(0, 2, 3, kCrossing26));  // road runs sideways
    // With column 2 also track bed the code runs up through (2, 3), and the crossing is allowed.
    for (int y = 0; y < 10; ++y) a.SetLandType(2, y, fixtureTrackBed);
    EXPECT_TRUE(map().CanPlaceCrossing(0, 2, 3, kCrossing26));
    // Crossing 25 at (5, 8) is refused: the code-21 column runs up, which this type does not
    // accept.
    EXPECT_FALSE(map().CanPlaceCrossing(0, 5, 8, kCrossing25));  // the rail runs up
    // A site under way directly below the crossing cell blocks the crossing that was allowed
    // before.
    a.SetConstruction(2, 4, CMapData::kConstructionUnderWay, kKiosk);
    EXPECT_FALSE(map().CanPlaceCrossing(0, 2, 3, kCrossing26));
}

// ---- Demolition and companies leaving ----

TEST_F(MapCellsTest, DemolishingAnOwnedStructureLeavesRubbleAndCountsItsCells) {
    map().SetStructureAt(0, 5, 7, kHeadOffice + 1);
    // Owner 2 is company 1, whose building count is checked after demolition.
    map().SetStructureOwner(0, 5, 7, 2);
    map().SetStructureLayer7(0, 5, 7, 80);
    // Demolished through the first cell, not the anchor, which leaves rubble on all four cells.
    map().DemolishAt(0, 4, 6);
    EXPECT_EQ(world.Company(1).GetAreaBuildings(0), 3);
    for (int y = 6; y <= 7; ++y)
        for (int x = 4; x <= 5; ++x) EXPECT_TRUE(map().IsCellKind35(0, x, y));
    // The layer-7 value of 80 set on the anchor is reset to 0 on the rubble.
    EXPECT_EQ(map().GetStructureLayer7(0, 4, 6), 0);
}

TEST_F(MapCellsTest, DemolishingUnownedCellsRemovesStructuresAndSites) {
    map().SetStructureAt(0, 2, 2, kKiosk + 1);
    map().DemolishAt(0, 2, 2);
    EXPECT_FALSE(map().HasStructureAt(0, 2, 2));
    area().SetConstruction(3, 3, CMapData::kConstructionUnderWay, kKiosk);
    // Demolition also clears a construction site that has no structure on it.
    map().DemolishAt(0, 3, 3);
    EXPECT_FALSE(map().IsSpecialCell(0, 3, 3));
}

TEST_F(MapCellsTest, RemovingACompanyMovesTheHigherOwnersDownAndFreesItsOwn) {
    // Cell (n, 0) gets owner n, for n from 0 to 5.
    for (int owner = 0; owner <= 5; ++owner) area().SetCellOwner(owner, 0, owner);
    map().RemoveCompanyFromMap(2);
    // A cell the leaving company still held never passes to company 1.
    const int expected[] = {0, 1, 2, 0, 3, 4};
    for (int x = 0; x <= 5; ++x) EXPECT_EQ(area().GetCellOwner(x, 0), expected[x]);
}

TEST_F(MapCellsTest, ReleasedLotsWithoutSuccessorLoseTheirOfficesAndSites) {
    // Owner 1 is company 0, the company whose lots are released below.
    map().SetStructureAt(0, 5, 7, kHeadOffice + 1);
    map().SetStructureOwner(0, 5, 7, 1);
    map().SetStructureAt(0, 1, 1, kMast + 1);
    map().SetStructureAt(0, 2, 1, kCottages + 1);
    for (int x = 1; x <= 2; ++x) area().SetCellOwner(x, 1, 1);
    // -1 names no successor. The head office goes, the mast on company 0's land is removed, and
    // the cottages cell turns into code 55.
    map().ReleaseCompanyLots(0, 0, -1);
    EXPECT_FALSE(map().HasStructureAt(0, 4, 6));
    EXPECT_FALSE(map().HasStructureAt(0, 1, 1));
    EXPECT_TRUE(map().IsCode55At(0, 2, 1));
    // No cell counted for company 0 with argument 3 is left after the release.
    EXPECT_EQ(map().CountCompanyCells(0, 0, 3), 0);
}

TEST_F(MapCellsTest, ASuccessorBelowLevelThreeTakesTheOfficeAsABranch) {
    map().SetStructureAt(0, 5, 7, kHeadOffice + 1);
    map().SetStructureOwner(0, 5, 7, 1);
    // Employees set before the release; the number at work ends at 100 + 90 - 60 = 130.
    world.Company(0).SetEmployees(500);
    world.Company(0).SetEmployeesAtWork(100);
    // Company 2 takes over the lots. The head office becomes a one-cell branch at its old anchor,
    // and the other footprint cells lose their structure.
    map().ReleaseCompanyLots(0, 0, 2);
    EXPECT_EQ(area().GetStructureAt(5, 7, 0), kBranch + 1);
    EXPECT_FALSE(map().HasStructureAt(0, 4, 6));
    EXPECT_EQ(world.Company(2).GetAreaLevel(0), 3);
    ASSERT_EQ(world.Company(2).GetHistory().size(), 1u);
    EXPECT_EQ(world.Company(0).GetEmployeesAtWork(), 100 + 90 - 60);
    for (int y = 6; y <= 7; ++y)
        for (int x = 4; x <= 5; ++x) EXPECT_EQ(area().GetCellOwner(x, y), 3);
}

// ---- The director's lot search ----

TEST_F(MapCellsTest, LotSearchFindsAFreeLotWithinThePriceLimit) {
    CPersonData director;
    // A land purchase task with a limit of 1000, searching area 0.
    director.AssignTask(CPersonData::eTASK_LAND_PURCHASE, 1000);
    director.SetTaskArea(0);
    // Twenty searches draw through the seeded random source, and every lot found must really be
    // for sale.
    for (int round = 0; round < 20; ++round) {
        SLotFound found;
        int score = map().FindLotForDirector(director, 0, found);
        ASSERT_GT(score, 0);
        EXPECT_TRUE(map().IsCellFreeForSale(0, found.x, found.y));
    }
    SLotFound found;
    // The same search with 1 as the second argument finds nothing, and 0 means no lot was found.
    EXPECT_EQ(map().FindLotForDirector(director, 1, found), 0);  // every lot costs more
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 8; ++x) area().SetCellOwner(x, y, 1);
    EXPECT_EQ(map().FindLotForDirector(director, 0, found), 0);
}

// ---- Every cell of busy areas ----

// Busy areas after half a year of their monthly step, with a strip of track
// bed under radio masts and a few construction sites, so that every kind of
// cell the queries tell apart is there.
class BusyCellsTest : public ::testing::Test {
protected:
    // Two areas of 24 by 20 cells.
    static constexpr int kW = 24, kH = 20, kAreas = 2;

    BusyCellsTest() : world(MakeBusyMap(kW, kH, kAreas, 31)) {
        world.doc.companies[1].human = true;
        CMapDoc& m = world.Map();
        for (int a = 0; a < kAreas; ++a) {
            CMapData& area = m.GetArea(a);
            for (int y = 0; y < kH; y += 3) {
                // Column 7, every third row, gets track bed with a mast on it. Column kW - 5 gets
                // a cottages site under way on the same rows.
                area.SetLandType(7, y, fixtureTrackBed);
                m.SetStructureAt(a, 7, y, kMast + 1);
                area.SetConstruction(kW - 5, y, CMapData::kConstructionUnderWay, kCottages);
            }
        }
        // Seeded just before the value setup, so the six monthly steps, and with them the recorded
        // hashes, come out the same on every run.
        CRuntimeRandom::Seed(2028);
        m.InitAreaValues();
        for (int month = 0; month < 6; ++month)
            for (int a = 0; a < kAreas; ++a) m.RunAreaMonth(a);
    }

    // Each answer as four bytes, hashed.
    struct SAnswers {
        std::vector<uint8_t> bytes;
        // Stores the low four bytes of each answer, least significant first. The hash is thus the
        // same on hosts of either byte order.
        void Add(int64_t v) {
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        }
    };

    CFakeMapWorld world;
};

// Radii 0 and 7 are clamped; company 0 is played by the computer, 1 by a
// person.
TEST_F(BusyCellsTest, SiteRatingsMatchTheRecordedOnes) {
    const CMapDoc& m = world.Map();
    SAnswers answers;
    // Every cell of both areas with radii 0 to 7, no company, company 0 and company 1, and current
    // 0 and 1 all go into one hash.
    for (int a = 0; a < kAreas; ++a)
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int radius = 0; radius <= 7; ++radius)
                    for (int company : {-1, 0, 1})
                        for (int current : {0, 1})
                            answers.Add(m.RateSite(a, x, y, radius, company, current));
    // The hash is held against the one recorded under this name.
    ExpectGolden("busy-site-ratings", HashText(answers.bytes));
}

// The whole-area rating adds each cell's terms in rows at once; it must
// give RateSite's answer bit for bit, also where the square reaches past
// the grid on every side.
TEST_F(BusyCellsTest, RatingsOfTheWholeAreaAreRateSitesAtEveryCell) {
    // On the 4 by 5 map the square of radius 6 passes every edge of the grid.
    CFakeMapWorld small(MakeBusyMap(4, 5, 1, 9));
    for (CFakeMapWorld* w : {&world, &small}) {
        const CMapDoc& m = w->Map();
        const CMapData& a = m.GetArea(0);
        for (int radius : {0, 2, 3, 6})
            for (int current : {0, 1}) {
                SCOPED_TRACE(testing::Message() << a.GetWidth() << "x" << a.GetHeight()
                                                << " radius " << radius << " current " << current);
                // One value per cell, found by CellIndex. Each is compared with RateSite for no
                // company (-1).
                const std::vector<int> all = m.RateAllSites(0, radius, current);
                ASSERT_EQ(all.size(), static_cast<size_t>(a.GetWidth() * a.GetHeight()));
                for (int y = 0; y < a.GetHeight(); ++y)
                    for (int x = 0; x < a.GetWidth(); ++x)
                        ASSERT_EQ(all[a.CellIndex(x, y)], m.RateSite(0, x, y, radius, -1, current))
                            << x << "," << y;
            }
    }
}

TEST_F(BusyCellsTest, CellQueriesMatchTheRecordedAnswers) {
    const CMapDoc& m = world.Map();
    SAnswers answers;
    for (int a = 0; a < kAreas; ++a)
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Preset to -1, so the hashed corner values are fixed even where the call finds no
                // structure.
                CCellPoint anchor{-1, -1}, first{-1, -1};
                answers.Add(m.GetStructureExtent(a, x, y, anchor, first));
                for (int v : {anchor.x, anchor.y, first.x, first.y}) answers.Add(v);
                for (bool v :
                     {m.HasStructureAt(a, x, y), m.IsAnchorCell(a, x, y), m.IsPlainLand(a, x, y),
                      m.IsLandCode31(a, x, y), m.IsCellKind30(a, x, y), m.IsCellKind35(a, x, y),
                      m.IsCellKind45(a, x, y), m.IsCode55At(a, x, y), m.IsSpecialCell(a, x, y),
                      m.IsCellUsable(a, x, y), m.IsCellFreeForSale(a, x, y)})
                    answers.Add(v);
                // 0 and 1 ask for the answer with and without land only, as GetLotPrice's last
                // argument.
                for (int land : {0, 1}) {
                    answers.Add(m.GetCellStructureNo(a, x, y, land));
                    answers.Add(m.GetCellTypeCode(a, x, y, land));
                    answers.Add(m.GetLotPrice(a, x, y, land));
                }
                answers.Add(m.GetStructureLayer7(a, x, y));
                answers.Add(m.GetLotValueForOwner(a, x, y));
                // The environment rating is a double. Scaling by a million and rounding keeps six
                // decimals in the hash.
                answers.Add(std::llround(m.RateStructureEnvironment(a, x, y) * 1e6));
                answers.Add(
                    m.IsRectFree(a, x, y, std::min(x + 1, kW - 1), std::min(y + 1, kH - 1)));
            }
    ExpectGolden("busy-cell-queries", HashText(answers.bytes));
}

}  // namespace

}  // namespace map_doc_cells_test
