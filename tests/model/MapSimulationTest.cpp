// The area's monthly step: its single passes on small maps, what a month
// sends as network host and asks of the frame, an empty grid, and a soak of
// twenty years on the fixture map (and on the authored map when the program
// folder has one) that checks the area's invariants after every month.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <sstream>
#include <string>

#include "fakes/FakeMapWorld.h"
#include "fakes/Golden.h"
#include "fakes/MapFileFixture.h"
#include "fakes/MapWorldFixtures.h"
#include "model/MapCheck.h"
#include "model/MapDoc.h"
#include "model/Random.h"
#include "platform/core/Archive.h"
#include "platform/core/RuntimeRandom.h"

namespace map_simulation_test {

namespace {

constexpr int kCottages = 4, kFlats = 3, kKiosk = 5, kBallpark = 9;

// Scans every row and column and counts the cells whose structure layer equals number. Callers
// pass a type index plus one, the form that SetStructureAt writes, so passing 0 would count empty
// cells instead.
int CountStructures(const CMapData& a, int number) {
    int n = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (a.GetLayer(CMapData::layerStructure, x, y) == number) ++n;
    return n;
}

// ---- Single passes ----

TEST(AreaPasses, ALandValueAtItsTypesValueIsNeverADiffusionSource) {
    CFakeMapWorld world(MakeBlankMap(10, 10));
    CRuntimeRandom::Seed(3);
    CMapData& a = world.Map().GetArea(0);
    // On a blank map every cell already sits at its plain type's value of 30. Fifty diffusion
    // passes must leave each cell exactly there, so such a cell never gives value away.
    for (int month = 0; month < 50; ++month) world.Map().DiffuseLandValue(0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(a.GetLandValue(x, y), 30);
    // One raised cell gives value to its neighbours and keeps the total.
    a.SetLandValue(5, 5, 130);
    // Twenty passes after the single raise, with the random stream seeded at 3 above.
    for (int month = 0; month < 20; ++month) world.Map().DiffuseLandValue(0);
    int total = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) total += a.GetLandValue(x, y);
    // Worked: 100 cells at 30 make 3000, and the raised cell adds 100 over its 30. However the
    // value spreads, the sum must stay 3100.
    EXPECT_EQ(total, 100 * 30 + 100);
    // The raised cell must have passed some of its value on.
    EXPECT_LT(a.GetLandValue(5, 5), 130);
}

TEST(AreaPasses, LandClimbsToTheNextPlainTypeWhenItsValueReachesIt) {
    CFakeMapWorld world(MakeBlankMap(10, 10));
    CRuntimeRandom::Seed(4);
    CMapData& a = world.Map().GetArea(0);
    // Plain types by value: scrub 10, field 20, meadow 30.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // Each cell is a field holding 35, above meadow's 30, so every sampled cell may climb
            // one plain type.
            a.SetLandType(x, y, fixtureField);
            a.SetLandValue(x, y, 35);
        }
    // One pass: five samples of 100 cells, and one decay that may set a
    // cell back to the next lower value.
    CMapDoc::CCellSet changed;
    // StepLandTypes adds each cell it retypes to changed.
    world.Map().StepLandTypes(0, changed);
    ASSERT_FALSE(changed.empty());
    size_t stepped = 0;
    for (const auto& [key, cell] : changed) {
        EXPECT_EQ(a.GetLandType(cell.x, cell.y), fixtureMeadow);
        // A climbing cell loses the gap between the two types. Worked: 35 - (30 - 20) = 25.
        if (a.GetLandValue(cell.x, cell.y) == 35 - (30 - 20)) ++stepped;
        // The set is keyed by the row-major index y * width + x, with a width of 10 here.
        EXPECT_EQ(key, cell.y * 10 + cell.x);
    }
    // At most one changed cell may lack the 25: the one the decay step set back.
    EXPECT_GE(stepped + 1, changed.size());
}

TEST(AreaPasses, AnAreaWithoutCellsHasNoLandTypesToStep) {
    CFakeMapWorld world(MakeBlankMap(10, 10));
    // A zero-by-zero grid leaves StepLandTypes no cell to sample, so changed must stay empty.
    world.Map().GetArea(0).SetGridSize(0, 0);
    CMapDoc::CCellSet changed;
    world.Map().StepLandTypes(0, changed);
    EXPECT_TRUE(changed.empty());
}

TEST(AreaPasses, WithTrendZeroApplyTrendChangesNothing) {
    CFakeMapWorld world(MakeBlankMap(10, 10));
    CRuntimeRandom::Seed(5);
    CMapData& a = world.Map().GetArea(0);
    a.SetTrend(0);
    int population = a.GetPopulation();
    CMapDoc::CCellSet changed;
    // With trend 0, none of fifty seeded calls may report a change. Changed must stay empty and
    // population must stay as it was.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(world.Map().ApplyTrend(0, changed));
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(a.GetPopulation(), population);
}

TEST(AreaPasses, ApplyTrendDrawsItsStopRollBeforeLookingAtTheTrend) {
    CFakeMapWorld world(MakeBlankMap(10, 10));
    world.Map().GetArea(0).SetTrend(0);
    CMapDoc::CCellSet changed;
    CRuntimeRandom::Seed(12);
    world.Map().ApplyTrend(0, changed);
    // This is the draw that follows ApplyTrend in the stream seeded with 12.
    const int after = Random(1 << 30);
    CRuntimeRandom::Seed(12);
    // One hand-made draw replaces the call. If the next draw matches, ApplyTrend took exactly one
    // draw even at trend 0. A call that returned before drawing would shift every later draw.
    Random(1);
    EXPECT_EQ(Random(1 << 30), after);
}

// The house types of the fixture (Cottages 100, Flats 300) and two of
// value 200, in table order after them.
TEST(AreaPasses, TheHouseTypeForATargetIsAnEqualOneOrElseTheFirstAbove) {
    auto map = MakeBlankMap(4, 4);
    for (const char* name : {"Villas", "Mews"}) {
        // Each added type copies Cottages and changes only its name and its value, to 200.
        CBD type = *map->GetStructureType(kCottages);
        type.SetName(name);
        type.SetLandValue(200);
        map->AddStructureType(type);
    }
    // The table is finished after the two types are added, before any pick.
    map->FinishLoad();
    // The two added types are the last two in the table.
    const int villas = map->GetStructureTypeCount() - 2, mews = villas + 1;
    CRuntimeRandom::Seed(13);
    struct SCase {
        int target;
        std::vector<int> allowed;
    };
    // Worked: 50 and 100 give Cottages, the equal one or the first above. 150 gives Villas, the
    // first of the two 200s in table order. 200 gives either equal type. 250 gives Flats at 300.
    // 900 lies above every type and still gives Flats.
    const SCase cases[] = {{50, {kCottages}},     {100, {kCottages}}, {150, {villas}},
                           {200, {villas, mews}}, {250, {kFlats}},    {900, {kFlats}}};
    for (const SCase& c : cases) {
        std::vector<int> seen;
        // Forty seeded draws per target collect each distinct result. A random choice among equal
        // types therefore shows up as both.
        for (int i = 0; i < 40; ++i) {
            int type = map->PickCode55Type(c.target);
            if (std::find(seen.begin(), seen.end(), type) == seen.end()) seen.push_back(type);
        }
        // Sorted so that it compares with the ascending allowed list.
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, c.allowed) << "target " << c.target;
    }
}

TEST(AreaPasses, GrowingBuildsHousesWithDurabilityOfAtLeastTen) {
    CFakeMapWorld world(MakeBlankMap(10, 10));
    CRuntimeRandom::Seed(6);
    CMapData& a = world.Map().GetArea(0);
    a.SetPopulation(100);
    CMapDoc::CCellSet changed;
    // Grows area 0 with a figure of 40 from a population of 100.
    world.Map().GrowArea(0, 40, changed);
    ASSERT_FALSE(changed.empty());
    int grown = 0;
    for (const auto& [key, cell] : changed) {
        ASSERT_TRUE(world.Map().IsCode55At(0, cell.x, cell.y));
        // Layer 7 of a new house starts at 10 or more.
        EXPECT_GE(a.GetCellLayer7(cell.x, cell.y), 10);
        // Each new house adds its type's land value divided by ten to the population. Worked: a
        // Cottages house at 100 adds 10.
        grown += world.Map().GetCellStructureType(0, cell.x, cell.y, 0)->GetLandValue() / 10;
    }
    EXPECT_EQ(a.GetPopulation(), 100 + grown);
}

TEST(AreaPasses, OwnedHousesSurviveShrinkingAndNuisances) {
    auto map = MakeBlankMap(10, 10);
    CBD works;
    works.SetName("Works");
    works.SetTypeCode(75);
    works.SetBonuses(0, 0, 0, 300);  // removal odds 1 in 10
    map->AddStructureType(works);
    // Index of the works type, the last one added to the table.
    const int worksType = map->GetStructureTypeCount() - 1;
    map->FinishLoad();
    CFakeMapWorld world(std::move(map));
    CRuntimeRandom::Seed(8);
    CMapDoc& m = world.Map();
    CMapData& a = m.GetArea(0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // Flats fill every cell, with owners 1 and 2 in a checkerboard.
            m.SetStructureAt(0, x, y, kFlats + 1);
            a.SetCellOwner(x, y, 1 + (x + y) % 2);
        }
    // The works replaces the centre house, which leaves 99 Flats.
    m.SetStructureAt(0, 5, 5, worksType + 1);
    CMapDoc::CCellSet changed;
    // A hundred nuisance passes and a shrink of 1000 must remove no owned house.
    for (int i = 0; i < 100; ++i) m.RemoveHousesNearNuisance(0, changed);
    m.ShrinkArea(0, 1000, changed);
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(CountStructures(a, kFlats + 1), 99);
    // Unowned, they go.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) a.SetCellOwner(x, y, 0);
    for (int i = 0; i < 100; ++i) m.RemoveHousesNearNuisance(0, changed);
    // Eight houses go once the owners are cleared, as many as the cells around the works at (5,5).
    EXPECT_EQ(changed.size(), 8u);
    m.ShrinkArea(0, 100000, changed);
    // A shrink of 100000 clears every house. The population still stays at 5 or more.
    EXPECT_EQ(CountStructures(a, kFlats + 1), 0);
    EXPECT_GE(a.GetPopulation(), 5);
}

TEST(AreaPasses, WornOutStructuresAreLostOnceWithTheirOwnersPenalty) {
    CFakeMapWorld world(MakeBlankMap(10, 10));
    CRuntimeRandom::Seed(9);
    CMapDoc& m = world.Map();
    // The ballpark's first bonus of 7 becomes its owner's penalty below.
    m.GetStructureType(kBallpark)->SetBonuses(7, 0, 0, 0);
    m.SetStructureAt(0, 5, 5, kBallpark + 1);
    // The structure owner here is 2, and the penalty lands on Company(1).
    m.SetStructureOwner(0, 5, 5, 2);
    world.Company(1).SetAreaGrade(0, 300, 0);
    // Durability 1, so the collapse test with 3 takes it down.
    m.SetStructureLayer7(0, 5, 5, 1);
    CMapDoc::CCellSet lostAnchors, lostCells;
    // A call at (4,4) finds the ballpark anchored at (5,5). One anchor and four cells are lost.
    EXPECT_TRUE(m.CollapseStructure(0, 4, 4, 3, lostAnchors, lostCells));
    // The same structure is lost only once, so a second call at its anchor finds nothing.
    EXPECT_FALSE(m.CollapseStructure(0, 5, 5, 3, lostAnchors, lostCells));
    EXPECT_EQ(lostAnchors.size(), 1u);
    EXPECT_EQ(lostCells.size(), 4u);
    // Worked: 300 - 14 = 286, where 14 is twice the bonus of 7.
    EXPECT_EQ(world.Company(1).GetAreaGrade(0), 300 - 14);
    EXPECT_FALSE(m.CollapseStructure(0, 1, 1, 3, lostAnchors, lostCells));  // nothing there
}

// Layers 7 and 9 come from the saved game as they were stored.
TEST(AreaPasses, StoredLandValuesAndDurabilitiesAtTheIntLimitsDoNotOverflow) {
    CFakeMapWorld world(MakeBusyMap(8, 8, 1, 14));
    CMapDoc& m = world.Map();
    CMapData& a = m.GetArea(0);
    const int limits[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // The land value and durability layers hold INT_MIN and INT_MAX in a checkerboard.
            a.SetLayer(CMapData::layerLandValue, x, y, limits[(x + y) % 2]);
            a.SetLayer(CMapData::layerDurability, x, y, limits[(x + y) % 2]);
        }
    CRuntimeRandom::Seed(14);
    for (int month = 0; month < 24; ++month) m.RunAreaMonth(0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // After two years the site rating must stay at 0 or more. Collapse is then tried on
            // each plain cell as well.
            EXPECT_GE(m.RateSite(0, x, y, 3, 0, 1), 0);
            if (!m.IsPlainLand(0, x, y)) continue;
            CMapDoc::CCellSet lostAnchors, lostCells;
            m.CollapseStructure(0, x, y, 4, lostAnchors, lostCells);
        }
}

// The area as stored, with population and trend replaced: a saved game
// holds them as they were written.
CMapData WithStoredFigures(CMapData area, int population, int trend) {
    // WithStoredFigures stores the area, patches two figures in the bytes, and loads a fresh area
    // from them.
    CMemoryStream out;
    CArchive store(out, CArchive::store);
    area.Serialize(store);
    std::vector<uint8_t> bytes = out.Bytes();
    // The 16 figures come before the four (empty) list counts.
    const size_t figures = bytes.size() - 4 * 4 - 16 * 4;
    auto set = [&](size_t at, int32_t v) {
        // Writes v lowest byte first. bytes.at throws rather than write past the end.
        for (int k = 0; k < 4; ++k) bytes.at(at + size_t(k)) = uint8_t(uint32_t(v) >> (8 * k));
    };
    set(figures, population);
    set(figures + 5 * 4, trend);
    CMemoryStream in(bytes);
    CArchive load(in, CArchive::load);
    CMapData loaded;
    loaded.Serialize(load);
    return loaded;
}

// Every figure of the type tables comes from the map data file, and the
// population and trend from the saved game, as any int.
TEST(AreaPasses, TypeAndAreaFiguresAtTheIntLimitsDoNotOverflow) {
    // Runs the whole case once with each int limit.
    for (int limit : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        auto map = MakeBusyMap(8, 8, 1, 15);
        for (int i = 0; i < map->GetLandTypeCount(); ++i)
            map->GetLandTypeEntry(i)->SetLandValue(limit);
        for (int i = 0; i < map->GetStructureTypeCount(); ++i) {
            CBD* type = map->GetStructureType(i);
            // Opposite signs for neighbouring types make the differences
            // between them as wide as they go.
            const int value = i % 2 ? limit : -(limit + 1);
            type->SetLandValue(value);
            type->SetDurability(value);
            type->SetBonuses(value, value, value, value);
            type->SetValueFigure(value);
            type->SetEffectRadius(value);
        }
        map->FinishLoad();
        CMapData& a = map->GetArea(0);
        // Loaded with the largest population and the limit as trend, as a saved game could hold
        // them.
        a = WithStoredFigures(a, std::numeric_limits<int>::max(), limit);
        CFakeMapWorld world(std::move(map));
        CRuntimeRandom::Seed(15);
        for (int month = 0; month < 24; ++month) {
            world.Map().RunAreaMonth(0);
            // A population floor of 5 must hold after every month.
            ASSERT_GE(a.GetPopulation(), 5) << "month " << month;
        }
        // From any stored trend, two years bring it within -10 to 10.
        EXPECT_GE(a.GetTrend(), -10);
        EXPECT_LE(a.GetTrend(), 10);
    }
}

TEST(AreaPasses, NewGameValuesStayWithinThePlainRangeAndDurabilitiesAtTen) {
    auto map = MakeFixtureMap();
    MakeTypesUsable(*map);
    CFakeMapWorld world(std::move(map));
    CRuntimeRandom::Seed(10);
    // New-game setup alone sets the values checked below.
    world.Map().InitAreaValues();
    for (int area = 0; area < world.Map().GetAreaCount(); ++area) {
        const CMapData& a = world.Map().GetArea(area);
        EXPECT_LT(a.GetFire(), 40);
        for (int y = 0; y < a.GetHeight(); ++y)
            for (int x = 0; x < a.GetWidth(); ++x) {
                if (world.Map().IsPlainLand(area, x, y)) {
                    // Plain land starts between scrub's 10 and meadow's 30.
                    EXPECT_GE(a.GetLandValue(x, y), 10);
                    EXPECT_LE(a.GetLandValue(x, y), 30);
                }
                if (a.GetLayer(CMapData::layerStructure, x, y) > 0) {
                    EXPECT_GE(a.GetCellLayer7(x, y), 10);
                }
            }
    }
}

// ---- The month ----

TEST(AreaMonth, AnEmptyGridIsAnnouncedAndLeftAlone) {
    auto map = MakeBlankMap(3, 3);
    CMapData empty;
    // The added area has no cells and becomes area 1.
    map->AddArea(empty);
    CFakeMapWorld world(std::move(map));
    world.Map().RunAreaMonth(1);
    // A month on it makes only the announcement and no other frame call.
    EXPECT_EQ(world.frame.calls, std::vector<std::string>{"AnnounceAreaStep(1)"});
}

TEST(AreaMonth, TheHostSendsTheAreaAndTheViewRedrawsChangedCells) {
    CFakeMapWorld world(MakeBlankMap(10, 10));
    CFakeNetService net;
    auto scopedNet = ScopedNet(&net);
    world.doc.networkHost = true;
    world.frame.shownArea = 0;
    CRuntimeRandom::Seed(11);
    CMapData& a = world.Map().GetArea(0);
    bool sawChanges = false;
    for (int month = 0; month < 24 && !sawChanges; ++month) {
        // Each month resets the trend to 10 and adds potential, pushing the area to change cells.
        a.SetTrend(10);
        a.AddPotential(100);
        net.sent.clear();
        world.frame.drawnCells.clear();
        world.Map().RunAreaMonth(0);
        // Every month the host sends at least one record. Its code is the eight characters after
        // the header.
        ASSERT_FALSE(net.sent.empty());
        EXPECT_EQ(net.sent.front().record.substr(8, 8), "30003070");
        // The first record goes with player -1.
        EXPECT_EQ(net.sent.front().player, -1);
        sawChanges = !world.frame.drawnCells.empty();
        if (!sawChanges) continue;
        // In a month that redrew cells, some record must carry the cell-value code.
        bool cellValues = std::any_of(net.sent.begin(), net.sent.end(), [](const auto& s) {
            return s.record.substr(8, 8) == "30003110";
        });
        EXPECT_TRUE(cellValues);
    }
    EXPECT_TRUE(sawChanges);
    EXPECT_NE(std::find(world.doc.calls.begin(), world.doc.calls.end(), "SendRefreshInfo"),
              world.doc.calls.end());
}

// ---- Soak ----

// One line per area: the hash of the area's stored form, which holds every
// layer and every figure.
std::string AreaHashes(const CMapDoc& map, int areas) {
    std::string text;
    for (int area = 0; area < areas; ++area) {
        // Works on a copy, so the const map is left as it is.
        CMapData copy = map.GetArea(area);
        CMemoryStream out;
        CArchive store(out, CArchive::store);
        copy.Serialize(store);
        // One line per area, with a newline between lines and none at the end.
        text += (area ? "\n" : "") + std::string("area ") + std::to_string(area) + " " +
                HashText(out.Bytes());
    }
    return text;
}

void Soak(CFakeMapWorld& world, int areas, int months) {
    CMapDoc& map = world.Map();
    // Values are set once before the first month, as for a new game.
    map.InitAreaValues();
    for (int month = 0; month < months; ++month) {
        // The month index is set before the areas run.
        world.doc.currentMonthIndex = month;
        for (int area = 0; area < areas; ++area) {
            map.RunAreaMonth(area);
            // Invariants are checked after each area of each month. A fault names both.
            std::string fault = CheckAreaInvariants(map, area);
            ASSERT_EQ(fault, "") << "area " << area << ", month " << month;
        }
    }
}

TEST(AreaSoak, TwentyYearsOnTheFixtureMap) {
    auto map = MakeFixtureMap();
    MakeTypesUsable(*map);
    // The works type is appended after the types are made usable.
    AddWorksType(*map);
    // Low durabilities let wear show within twenty years.
    map->GetStructureType(kKiosk)->SetDurability(3);
    map->GetStructureType(kCottages)->SetDurability(2);
    map->FinishLoad();
    CFakeMapWorld world(std::move(map));
    CMapDoc& m = world.Map();
    // A code equal to the type count places the last type in the table, at (3,3) of area 1.
    m.SetStructureAt(1, 3, 3, m.GetStructureTypeCount());
    m.GetArea(0).SetGovernor(1);
    m.GetArea(0).InitPotential(60);
    m.GetArea(1).InitPotential(-60);
    // The golden hashes below hold only for this seed and this order of calls.
    CRuntimeRandom::Seed(20260);
    Soak(world, m.GetAreaCount(), 240);
    ExpectGolden("area-soak-fixture", AreaHashes(m, m.GetAreaCount()));
    // Twenty years of wear take the company structures down.
    EXPECT_FALSE(world.frame.lostStructures.empty());
}

TEST(AreaSoak, TwentyYearsOnBusyAreas) {
    CFakeMapWorld world(MakeBusyMap(24, 20, 3, 77));
    world.Map().GetArea(1).SetGovernor(2);
    CRuntimeRandom::Seed(20262);
    Soak(world, 3, 240);
    ExpectGolden("area-soak-busy", AreaHashes(world.Map(), 3));
    EXPECT_FALSE(world.frame.lostStructures.empty());
}

TEST(AreaSoak, TwentyYearsOnTheAuthoredMap) {
    auto map = CFakeMapWorld::LoadOriginalMap();
    if (!map) GTEST_SKIP() << "no ORIGINAL.MQM in the program folder";
    const int companies = map->GetMaxCompanyCount();
    CFakeMapWorld world(std::move(map), companies);
    // Under the sanitizers the areas of a large map would take minutes:
    // the soak keeps to about 30 000 cells.
    int areas = 0, cells = 0;
    // Whole areas are taken until 30000 cells are reached, so the last one may pass that mark.
    // Worked: areas of 20000 cells give two areas and 40000 cells.
    while (areas < world.Map().GetAreaCount() && cells < 30000) {
        const CMapData& a = world.Map().GetArea(areas++);
        cells += a.GetWidth() * a.GetHeight();
    }
    CRuntimeRandom::Seed(20261);
    Soak(world, areas, 240);
    ExpectGolden("area-soak-authored", AreaHashes(world.Map(), areas));
}

}  // namespace

}  // namespace map_simulation_test
