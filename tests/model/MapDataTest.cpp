// Map areas: cell layers, figures with their ranges, project and stadium
// lists, the stored form with its checks, the checks against the map, and
// the conversion of the map data file's area record.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

#include "fakes/FakeServices.h"
#include "model/AreaLimits.h"
#include "model/BD.h"
#include "model/BaseMapData.h"
#include "model/FixedFieldFormat.h"
#include "model/MapData.h"
#include "model/MercavoError.h"
#include "model/StructureCodes.h"
#include "platform/core/Archive.h"
#include "platform/core/ArchiveException.h"
#include "platform/core/RuntimeRandom.h"

namespace map_data_test {

namespace {

// Serializes a copy rather than the area itself, so callers can hand in a const area; the result
// is every byte the archive wrote to the memory stream.
std::vector<uint8_t> Store(const CMapData& area) {
    CMemoryStream stream;
    CArchive ar(stream, CArchive::store);
    CMapData copy = area;
    copy.Serialize(ar);
    return stream.Bytes();
}

// Reads into a default-constructed area. Any exception from Serialize, whether eMERCAVO_ERROR or
// CArchiveException, reaches the caller, and the damage tests tell the two apart by this.
CMapData Load(const std::vector<uint8_t>& bytes) {
    CMemoryStream stream(bytes);
    CArchive ar(stream, CArchive::load);
    CMapData area;
    area.Serialize(ar);
    return area;
}

// Writes v least significant byte first into the four bytes at offset at, so 6 becomes 06 00 00 00
// and -1 becomes four FF bytes. at() throws std::out_of_range for an offset past the end instead
// of writing outside the buffer.
void SetInt(std::vector<uint8_t>& bytes, size_t at, int32_t v) {
    for (int k = 0; k < 4; ++k) bytes.at(at + size_t(k)) = uint8_t(uint32_t(v) >> (8 * k));
}

// Structure type indexes of the fixture map and their codes.
enum { kHouse, kField, kBallpark, kFire, kPavilion, kTypeCount };
// Indexed by the enum above, so kField maps to 80 and kBallpark to 85. These are the two codes
// that StadiumKindOfCode later turns into stadium kinds 0 and 1.
const int kCodes[kTypeCount] = {30, 80, 85, 40, 70};

// A map of three land types (values 10, 20, 30) and five structure types
// (values 100 ... 500), registered as the game's document.
class MapFixture : public testing::Test {
protected:
    // The fake document's tables hold raw pointers into m_land and m_structures, so the types stay
    // valid only while the fixture lives. structureCodes mirrors kCodes index by index.
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            m_land[i].SetTypeCode(0);
            m_land[i].SetLandValue(10 * (i + 1));
            m_doc.landTypes.push_back(&m_land[i]);
        }
        for (int i = 0; i < kTypeCount; ++i) {
            m_structures[i].SetTypeCode(kCodes[i]);
            m_structures[i].SetLandValue(100 * (i + 1));
            m_doc.structureTypes.push_back(&m_structures[i]);
            m_doc.structureCodes[i] = kCodes[i];
        }
    }

    // A 6 x 5 area: a 2 x 2 field (code 80) anchored at (1, 1), a ballpark
    // (code 85) at (4, 0), a pavilion at (5, 4) owned by company 2, and a
    // two-site project.
    static CMapData MakeArea() {
        CMapData area;
        area.SetName("Harbor");
        area.SetExplanation("Docks and cranes");
        area.SetGridSize(6, 5);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) {
                area.SetLandType(x, y, (x + y) % 3);
                area.SetLandValue(x, y, 10 + x + y);
            }
        // Structure numbers are the type index plus one (kField + 1 = 2), which leaves 0 for a
        // cell with no structure; the validation cases refuse 6 = kTypeCount + 1.
        area.SetStructureNo(1, 1, kField + 1);
        // SetCovered(x, y, ax, ay) points a cell at its anchor (ax, ay). These three calls and the
        // number on (1, 1) make a 2 x 2 footprint whose anchor is its bottom-right cell.
        area.SetCovered(0, 0, 1, 1);
        area.SetCovered(1, 0, 1, 1);
        area.SetCovered(0, 1, 1, 1);
        area.SetStructureNo(4, 0, kBallpark + 1);
        area.SetStructureNo(5, 4, kPavilion + 1);
        // The stored owner 3 stands for company 2: CountListCellsOwnedBy(0, 2) later counts a cell
        // stored with owner 3.
        area.SetCellOwner(5, 4, 3);
        // SetCellLayer7 reports a change: calling it again with 40 returns 0, while 39 returns 1.
        area.SetCellLayer7(5, 4, 40);
        // An under-way construction carries the plain type index (kHouse = 0). A burning one
        // carries kFire + 1; the checks refuse the burning state with 0 or with a house's kHouse +
        // 1.
        area.SetConstruction(2, 3, CMapData::kConstructionUnderWay, kHouse);
        area.SetConstruction(3, 3, CMapData::kConstructionBurning, kFire + 1);
        // The project is open for months 30 to 33 (four months from the start), as
        // ProjectOpensForFourMonths shows.
        area.SetProjectStart(30);
        area.SetProjectFund(250);
        // Each rectangle adds its cells in row order, plus one site whose point is the rectangle's
        // far corner: (4, 3)-(5, 4) gives site point (5, 4) and four cells, and (0, 4) gives one.
        area.AddProjectArea(4, 3, 5, 4, kPavilion);
        area.AddProjectArea(0, 4, 0, 4, kHouse);
        area.SetProjectSiteFlag(0, 1);
        area.SetGovernor(7);
        area.SetTrend(-4);
        area.AddEffect3(-250);
        return area;
    }

    // Matches MakeArea: a 6 x 5 grid, 3 land types, 5 structure types, 8 companies and heights up
    // to 3.
    static CAreaLimits Limits() {
        CAreaLimits limits;
        limits.gridWidth = 6;
        limits.gridHeight = 5;
        limits.landTypeCount = 3;
        limits.structureTypeCount = kTypeCount;
        limits.maxCompanies = 8;
        limits.maxLevel = 3;
        // Maps a structure type index to its code; any index outside 0..4 gives 0.
        limits.structureTypeCode = [](int i) { return i >= 0 && i < kTypeCount ? kCodes[i] : 0; };
        return limits;
    }

    CBD m_land[3];
    CBD m_structures[kTypeCount];
    CFakeDocService m_doc;
    // Declared after m_doc, so it is destroyed first and unregisters the document before the fake
    // and its tables go away.
    CScopedService<IDocService> m_scoped = ScopedDoc(&m_doc);
};

}  // namespace

TEST(MapData, DefaultAreaRoundTrip) {
    CMapData area;
    // The 4 x 25 = 100 bytes are: two text lengths, width, height, spare, 16 figures and four list
    // counts. With a 0 x 0 grid no cell layers come between them.
    std::vector<uint8_t> bytes = Store(area);
    // Two empty texts, the size, 16 figures and four empty lists.
    ASSERT_EQ(bytes.size(), 4u * (2 + 3 + 16 + 4));
    // Word 5 is the population (100), word 6 the level (50), word 11 the governor (-1), word 12
    // the fire and word 20 the project start (-1). Words 21 to 24 are the four empty list counts.
    // Later tests patch these same offsets.
    const int32_t expected[] = {0, 0, 0, 0, 0, 100, 50, 10, 10, 10, 0, -1, 0,
                                0, 0, 0, 0, 0, 0,   0,  -1, 0,  0,  0, 0};
    for (size_t i = 0; i < std::size(expected); ++i) {
        int32_t v = 0;
        std::memcpy(&v, &bytes[4 * i], 4);
        EXPECT_EQ(v, expected[i]) << "value " << i;
    }
    // The loaded area must equal the default one, so no field's default depends on having been
    // read from the stream.
    CMapData loaded = Load(bytes);
    EXPECT_TRUE(loaded == area);
    EXPECT_EQ(loaded.GetName(), "");
    EXPECT_EQ(loaded.GetGovernor(), -1);
    EXPECT_FALSE(loaded.HasProject());
}

TEST_F(MapFixture, AreaRoundTripKeepsCellsFiguresAndLists) {
    CMapData area = MakeArea();
    std::vector<uint8_t> bytes = Store(area);
    CMapData loaded = Load(bytes);
    EXPECT_TRUE(loaded == area);
    // Storing the loaded area again must give the same bytes, which catches fields that load into
    // an equal state but store differently.
    EXPECT_EQ(Store(loaded), bytes);
    EXPECT_EQ(loaded.GetProjectSiteFlag(0), 1);
    EXPECT_EQ(loaded.GetStadiumCount(0) + loaded.GetStadiumCount(1), 0) << "never stored";
    // A stored-and-loaded area still passes the map checks, so storing adds nothing that Validate
    // refuses.
    EXPECT_NO_THROW(loaded.Validate(Limits()));
}

TEST_F(MapFixture, DamagedStoredFormsAreRefused) {
    const CMapData area = MakeArea();
    const std::vector<uint8_t> good = Store(area);
    // Each text takes a 4-byte length plus one byte more than its characters: 6 + 1 for the name
    // and 16 + 1 for the explanation.
    const size_t size = 4 + 7 + 4 + 17;  // after the two texts: width, height, spare
    // Layers begin after the three 12 bytes of width, height and spare; the 6 x 5 grid has 30
    // cells.
    const size_t layers = size + 12, cells = 30;
    // Ten layers of 30 four-byte values take 1200 bytes, and the 16 figures follow them.
    const size_t figures = layers + 4 * 10 * cells;
    // Layers are stored one after another, each row by row. For example cell(9, 3, 2) = layers + 4
    // * (9 * 30 + 2 * 6 + 3) = layers + 1140.
    auto cell = [&](int layer, int x, int y) {
        return layers + 4 * (size_t(layer) * cells + size_t(y) * 6 + size_t(x));
    };
    // The lists start with the count of site values, after the 16 four-byte figures.
    const size_t lists = figures + 16 * 4;
    // The site points come after that count and the two four-byte site values; their own count
    // comes first, so sitePoints + 4 is the first point's x.
    const size_t sitePoints = lists + 4 + 2 * 4;
    // After the two 8-byte site points come a count and one byte per site (2), and then the
    // project cells; projectCells + 8 lands inside the first cell entry.
    const size_t projectCells = sitePoints + 4 + 2 * 8 + 4 + 2;
    struct Case {
        const char* what;
        size_t at;
        int32_t value;
    };
    const Case cases[] = {
        {"width -1", size, -1},
        {"height -1", size + 4, -1},
        {"spare -1", size + 8, -1},
        {"population -1", figures, -1},
        {"price level -1", figures + 4, -1},
        {"governor -2", figures + 24, -2},
        {"fire -1", figures + 28, -1},
        {"effect 10000", figures + 32, 10000},
        {"effect -10000", figures + 52, -10000},
        {"project start -2", figures + 60, -2},
        {"site value count -1", lists, -1},
        {"site point outside", sitePoints + 4, 6},
        {"project cell outside", projectCells + 8, -1},
        {"structure number -2", cell(1, 2, 2), -2},
        {"anchor outside the grid", cell(3, 0, 0), 6},
        {"anchor on a plain cell", cell(4, 0, 0), 4},
        {"construction state 3", cell(5, 2, 2), 3},
        {"land value 301", cell(9, 3, 2), 301},
        {"land value -1", cell(9, 3, 2), -1},
        {"land value at the int limit", cell(9, 0, 4), INT32_MAX},
    };
    // Each case patches one word of a fresh copy of the good bytes. Loading must fail with
    // eMERCAVO_ERROR_CONTENTS. A CArchiveException would mean the value was read past rather than
    // checked, or that the offset missed its field.
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        SetInt(bytes, c.at, c.value);
        try {
            Load(bytes);
            ADD_FAILURE() << c.what << " loaded";
        } catch (eMERCAVO_ERROR e) {
            EXPECT_EQ(e, eMERCAVO_ERROR_CONTENTS) << c.what;
        } catch (const CArchiveException&) {
            ADD_FAILURE() << c.what << " ran out of data";
        }
    }
    // Site lists of unequal length: one site value dropped.
    std::vector<uint8_t> unequal = good;
    // With the count set to 1 and the second site value cut out, the two site points no longer
    // match one value list entry each. All later bytes still line up, so only the length check can
    // refuse the load.
    SetInt(unequal, lists, 1);
    unequal.erase(unequal.begin() + long(lists + 8), unequal.begin() + long(lists + 12));
    EXPECT_THROW(Load(unequal), eMERCAVO_ERROR);
    // The edges of the ranges load; fire above 100 is held at 100.
    const Case accepted[] = {{"governor -1", figures + 24, -1},
                             {"effect 9999", figures + 32, 9999},
                             {"fire 150", figures + 28, 150},
                             {"land value 300", cell(9, 3, 2), 300},
                             {"land value 0 (never plain land)", cell(9, 3, 2), 0}};
    // The values just inside each range must load; governor -1 and land value 0 sit one step from
    // cases refused above.
    for (const Case& c : accepted) {
        std::vector<uint8_t> bytes = good;
        SetInt(bytes, c.at, c.value);
        EXPECT_NO_THROW(Load(bytes)) << c.what;
    }
    std::vector<uint8_t> hot = good;
    // The fire word is not refused above 100 but held there, so the loaded figure stays within
    // 0..100.
    SetInt(hot, figures + 28, 150);
    EXPECT_EQ(Load(hot).GetFire(), 100);
    // A grid larger than the data is refused before anything is allocated.
    std::vector<uint8_t> huge = good;
    // 9999 x 9999 cells times ten layers of four bytes is far more than the stream holds, and the
    // load must end with CArchiveException rather than a content error.
    SetInt(huge, size, 9999);
    SetInt(huge, size + 4, 9999);
    EXPECT_THROW(Load(huge), CArchiveException);
    // Cuts at 0, 37, 74 and so on up to the full size. Every truncated stream must throw
    // CArchiveException, never load and never report a content error.
    for (size_t cut = 0; cut < good.size(); cut += 37)
        EXPECT_THROW(Load(std::vector<uint8_t>(good.begin(), good.begin() + long(cut))),
                     CArchiveException);
}

TEST_F(MapFixture, ValidationAgainstTheMap) {
    EXPECT_NO_THROW(MakeArea().Validate(Limits()));
    CMapData highest = MakeArea();
    // maxLevel itself (3) is an accepted height; only values above it or below 0 are refused.
    highest.SetLayer(CMapData::layerHeight, 2, 2, Limits().maxLevel);
    EXPECT_NO_THROW(highest.Validate(Limits()));
    struct Case {
        const char* what;
        std::function<void(CMapData&, CAreaLimits&)> damage;
    };
    const Case cases[] = {
        {"grid narrower", [](CMapData&, CAreaLimits& l) { l.gridWidth = 5; }},
        {"grid higher", [](CMapData&, CAreaLimits& l) { l.gridHeight = 6; }},
        {"land type 3", [](CMapData& a, CAreaLimits&) { a.SetLandType(2, 2, 3); }},
        {"land type -1", [](CMapData& a, CAreaLimits&) { a.SetLandType(2, 2, -1); }},
        {"structure 6", [](CMapData& a, CAreaLimits&) { a.SetStructureNo(2, 2, 6); }},
        {"owner 9", [](CMapData& a, CAreaLimits&) { a.SetCellOwner(2, 2, 9); }},
        {"owner -1", [](CMapData& a, CAreaLimits&) { a.SetCellOwner(2, 2, -1); }},
        {"height above the highest level",
         [](CMapData& a, CAreaLimits&) { a.SetLayer(CMapData::layerHeight, 2, 2, 4); }},
        {"height -1",
         [](CMapData& a, CAreaLimits&) { a.SetLayer(CMapData::layerHeight, 2, 2, -1); }},
        {"building type 5", [](CMapData& a, CAreaLimits&) { a.SetConstruction(2, 2, 1, 5); }},
        {"burning a house", [](CMapData& a, CAreaLimits&) { a.SetConstruction(2, 2, 2, 1); }},
        {"burning type 0", [](CMapData& a, CAreaLimits&) { a.SetConstruction(2, 2, 2, 0); }},
        {"site type 5", [](CMapData& a, CAreaLimits&) { a.AddProjectArea(0, 0, 0, 0, 5); }},
        {"anchor on plain cell", [](CMapData& a, CAreaLimits&) { a.SetCovered(2, 2, 3, 2); }},
    };
    // Each case damages a fresh area or its limits, so one case's damage never hides another's.
    // Validate must throw eMERCAVO_ERROR for each.
    for (const Case& c : cases) {
        CMapData area = MakeArea();
        CAreaLimits limits = Limits();
        // Some cases change only the limits: with a width of 5, the 6-wide area no longer fits the
        // map.
        c.damage(area, limits);
        EXPECT_THROW(area.Validate(limits), eMERCAVO_ERROR) << c.what;
    }
}

TEST_F(MapFixture, CellLayers) {
    CMapData area = MakeArea();
    EXPECT_EQ(area.GetStructureAt(0, 0, 0), -1);
    EXPECT_EQ(area.GetStructureAt(0, 0, 1), kField + 1);
    EXPECT_EQ(area.GetCellLayerValue(0, 0, 1), kField + 1);
    EXPECT_EQ(area.GetCellLayerValue(0, 0, 0), 0);
    EXPECT_EQ(area.GetCellLayerValue(0, 0, 7), 0);
    // A covered cell resolves to its anchor, (1, 0) to (1, 1); a cell under no structure, such as
    // (3, 3), resolves to itself.
    EXPECT_EQ(area.GetAnchorCell(1, 0), CCellPoint(1, 1));
    EXPECT_EQ(area.GetAnchorCell(3, 3), CCellPoint(3, 3));
    EXPECT_FALSE(area.IsAnchorOrFree(0, 1));
    EXPECT_TRUE(area.IsAnchorOrFree(1, 1));
    // The setter holds land values in 1..300: 0 becomes 1 and 400 becomes 300, while loading
    // accepts a stored 0.
    area.SetLandValue(2, 2, 0);
    EXPECT_EQ(area.GetLandValue(2, 2), 1);
    area.SetLandValue(2, 2, 400);
    EXPECT_EQ(area.GetLandValue(2, 2), 300);
    EXPECT_EQ(area.SetCellLayer7(5, 4, 40), 0);
    EXPECT_EQ(area.SetCellLayer7(5, 4, 39), 1);
    // Types and values from the game's tables: land type (0 + 1) % 3 = 1.
    EXPECT_EQ(area.GetCellType(0, 1, 1), &m_land[1]);
    // With the last argument 0 the type comes from the structure over the cell: (0, 1) is covered
    // by the field, and (3, 0) has none, giving nullptr.
    EXPECT_EQ(area.GetCellType(0, 1, 0), &m_structures[kField]);
    EXPECT_EQ(area.GetCellType(3, 0, 0), nullptr);
    // Land type 1's value 20 plus the field type's 200.
    EXPECT_EQ(area.GetCellBaseValue(0, 1, 0), 20 + 200);
    // The sum is 211 rather than 220, so with the last argument 1 the cell's own land value (10 +
    // 0 + 1 = 11) enters the sum.
    EXPECT_EQ(area.GetCellBaseValue(0, 1, 1), 11 - 20 + 20 + 200);
    // x = 6 equals the width, one past the last column, and must throw rather than read outside
    // the grid.
    EXPECT_THROW(area.GetLandType(6, 0), std::out_of_range);
    // Type values from a map data file may be any int: the sums hold at the
    // int limits instead of wrapping.
    m_land[1].SetLandValue(std::numeric_limits<int>::min());
    m_structures[kField].SetLandValue(std::numeric_limits<int>::min());
    EXPECT_EQ(area.GetCellBaseValue(0, 1, 0), std::numeric_limits<int>::min());
    m_land[1].SetLandValue(std::numeric_limits<int>::max());
    m_structures[kField].SetLandValue(std::numeric_limits<int>::max());
    EXPECT_EQ(area.GetCellBaseValue(0, 1, 0), std::numeric_limits<int>::max());
    EXPECT_EQ(area.GetCellBaseValue(0, 1, 1), std::numeric_limits<int>::max());
}

// Starting from the default level 50, +500 stops at 200 and -1000 at 10.
TEST(MapData, FiguresStayInTheirRanges) {
    CMapData area;
    area.AddLevel(500);
    EXPECT_EQ(area.GetLevel(), 200);
    area.AddLevel(-1000);
    EXPECT_EQ(area.GetLevel(), 10);
    // At level 50, -100 can lower the level only to 10, so it gives -40, and +300 can raise it
    // only to 200, so it gives +150.
    area.AddLevel(40);
    EXPECT_EQ(area.ClampLevelDelta(-100), -40);
    EXPECT_EQ(area.ClampLevelDelta(300), 150);
    // The population has a floor of 5. SetPopulation returns 1 when it had to hold the value and 0
    // when it was taken as given.
    EXPECT_EQ(area.SetPopulation(2), 1);
    EXPECT_EQ(area.GetPopulation(), 5);
    EXPECT_EQ(area.SetPopulation(5), 0);
    // The trend is held in -10..10; SetTrend also returns 1 when it clamps.
    EXPECT_EQ(area.SetTrend(25), 1);
    EXPECT_EQ(area.GetTrend(), 10);
    area.AddPotential(-500);
    EXPECT_EQ(area.GetPotential(), -100);
    // Effects are held at 9999, the same bound loading checks; the project fund is held at 700.
    area.AddEffect6(20000);
    EXPECT_EQ(area.GetEffect(6), 9999);
    area.SetProjectFund(900);
    EXPECT_EQ(area.GetProjectFund(), 700);
    EXPECT_EQ(area.SetFire(150), 1);
    EXPECT_EQ(area.GetFire(), 100);
    // For each start, 40 seeds of the runtime random source are tried. GrowFire must never lower
    // the fire below its start or raise it past 100, starting at 100 included.
    for (int start : {0, 60, 99, 100}) {
        area.SetFire(start);
        for (uint32_t seed = 0; seed < 40; ++seed) {
            CRuntimeRandom::Seed(seed);
            area.GrowFire();
            EXPECT_GE(area.GetFire(), start);
            EXPECT_LE(area.GetFire(), 100);
        }
    }
    // Each seed mixes the flag (0 or 1) with values from 0 to 273. The trend must stay in -10..10
    // and the potential in -100..100.
    for (uint32_t seed = 0; seed < 40; ++seed) {
        CRuntimeRandom::Seed(seed);
        area.UpdatePotentialAndTrend(seed % 2, int(seed) * 7);
        EXPECT_GE(area.GetTrend(), -10);
        EXPECT_LE(area.GetTrend(), 10);
        EXPECT_GE(area.GetPotential(), -100);
        EXPECT_LE(area.GetPotential(), 100);
    }
}

TEST(MapData, LevelDeltaOnALowLevel) {
    // A stored level below 10 (loading only rejects negatives).
    CMapData area;
    std::vector<uint8_t> bytes = Store(area);
    // Word 6 is the level, at offset 4 * 5 + 4 = 24. Loading takes 5 although it is below the
    // floor of 10.
    SetInt(bytes, 4 * 5 + 4, 5);
    area = Load(bytes);
    EXPECT_EQ(area.GetLevel(), 5);
    // The floor is above the level, so no decrease is possible: the delta is 0, not the +5 that
    // clamping to 10 would give.
    EXPECT_EQ(area.ClampLevelDelta(-100), 0);
}

TEST(MapData, FiguresAtTheEndOfTheIntRange) {
    // Trend and project start are loaded as stored; the monthly arithmetic
    // on them must not overflow.
    CMapData area;
    std::vector<uint8_t> bytes = Store(area);
    // Word 10 is the trend. INT_MAX loads unchanged, and the update must bring it back to 10
    // without overflowing first.
    SetInt(bytes, 4 * 10, std::numeric_limits<int>::max());
    area = Load(bytes);
    area.UpdatePotentialAndTrend(1, 50);
    EXPECT_EQ(area.GetTrend(), 10);
    // This test has no fixture, so a local fake document supplies the month. With start and month
    // both at INT_MAX the project is open, as month 30 is for start 30, and start + 4 must not
    // overflow.
    area.SetProjectStart(std::numeric_limits<int>::max());
    CFakeDocService doc;
    auto scoped = ScopedDoc(&doc);
    doc.currentMonthIndex = std::numeric_limits<int>::max();
    EXPECT_TRUE(area.IsProjectOpen());
}

TEST_F(MapFixture, ProjectOpensForFourMonths) {
    CMapData area = MakeArea();
    std::vector<bool> open;
    // Months 29 to 34 around start 30: 29 is before the start and 34 is four months after it.
    for (int month = 29; month <= 34; ++month) {
        m_doc.currentMonthIndex = month;
        open.push_back(area.IsProjectOpen());
    }
    EXPECT_EQ(open, (std::vector<bool>{false, true, true, true, true, false}));
    // A start of -1 closes the project, and the area then reports no sites.
    area.SetProjectStart(-1);
    EXPECT_FALSE(area.IsProjectOpen());
    EXPECT_EQ(area.GetProjectSiteCount(), 0);
}

TEST_F(MapFixture, ProjectLists) {
    CMapData area = MakeArea();
    ASSERT_EQ(area.GetProjectSiteCount(), 2);
    // Site 0's point is the far corner (5, 4) of its rectangle; site 1 keeps its type value kHouse
    // = 0.
    EXPECT_EQ(area.GetProjectSitePoint(0), CCellPoint(5, 4));
    EXPECT_EQ(area.GetProjectSiteValue(1), kHouse);
    // Each rectangle's cells in row order, then the next rectangle's; (3, 3) holds a fire but is
    // no project cell.
    const std::vector<CCellPoint> cells = {{4, 3}, {5, 3}, {4, 4}, {5, 4}, {0, 4}};
    EXPECT_EQ(area.GetProjectCells(), cells);
    EXPECT_TRUE(area.IsProjectCell(5, 3));
    EXPECT_FALSE(area.IsProjectCell(3, 3));
    // One of five project cells carries the pavilion (code 70).
    EXPECT_EQ(area.GetProjectCompletion(), 20);
    // Covering (4, 4) with the pavilion anchored at (5, 4) puts it on a second project cell: 2 of
    // 5 is 40.
    area.SetCovered(4, 4, 5, 4);
    EXPECT_EQ(area.GetProjectCompletion(), 40);
    // With no project cells left, completion is 0 rather than a division by zero.
    area.ClearProjectLists();
    EXPECT_EQ(area.GetProjectCompletion(), 0);
}

TEST_F(MapFixture, StadiumListsFollowTheSportSelector) {
    CMapData area = MakeArea();
    // A second field at (3, 4), stored owner 3, gives kind 0 two entries; the ballpark at (4, 0)
    // is kind 1's only entry, and the pavilion joins no list.
    area.SetStructureNo(3, 4, kField + 1);
    area.SetCellOwner(3, 4, 3);
    area.RebuildStadiumLists();
    ASSERT_EQ(area.GetStadiumCount(0), 2);
    ASSERT_EQ(area.GetStadiumCount(1), 1);
    EXPECT_EQ(area.GetPairListCell(0, 0), CCellPoint(1, 1));
    EXPECT_EQ(area.GetPairListCell(0, 1), CCellPoint(3, 4));
    EXPECT_EQ(area.GetPairListCell(1, 0), CCellPoint(4, 0));
    EXPECT_EQ(StructureCode::StadiumKindOfCode(80), 0);
    EXPECT_EQ(StructureCode::StadiumKindOfCode(85), 1);
    EXPECT_EQ(StructureCode::StadiumKindOfCode(70), -1);
    // Owner -1 counts every entry. Company 2 owns only the new field, and no kind 1 entry.
    EXPECT_EQ(area.CountListCellsOwnedBy(0, -1), 2);
    EXPECT_EQ(area.CountListCellsOwnedBy(0, 2), 1);
    EXPECT_EQ(area.CountListCellsOwnedBy(1, 2), 0);
    // Removing returns 1 for a cell it found and 0 when the cell is no longer there; the remaining
    // entry moves up to index 0.
    EXPECT_EQ(area.RemoveStadiumCell(0, {1, 1}), 1);
    EXPECT_EQ(area.RemoveStadiumCell(0, {1, 1}), 0);
    EXPECT_EQ(area.GetPairListCell(0, 0), CCellPoint(3, 4));
    // AddStadiumCell takes (2, 2) although no ballpark stands there and returns 1.
    EXPECT_EQ(area.AddStadiumCell(1, {2, 2}), 1);
    EXPECT_EQ(area.GetStadiumCount(1), 2);
}

TEST_F(MapFixture, ConversionOfTheAreaRecord) {
    CMemoryStream stream;
    {
        CArchive ar(stream, CArchive::store);
        ar.WriteRecordText("Hills");
        ar.WriteRecordText("");
        // The record stores width 3, height 2 and spare 4, then seven grids per cell, of which
        // only grid 0 (the land type, cell % 3) is nonzero.
        for (int v : {3, 2, 4}) ar.WriteInt(v);
        for (int cell = 0; cell < 6; ++cell)
            for (int grid = 0; grid < 7; ++grid) ar.WriteInt(grid == 0 ? cell % 3 : 0);
        // The record's six figures, in order: population, level, one effect, potential and two
        // more figures.
        for (int v : {250, 400, -30, 12, 13, 14}) ar.WriteInt(v);
    }
    stream.Rewind();
    CArchive in(stream, CArchive::load);
    CBaseMapData record;
    record.Serialize(in);
    CMapData area;
    area.AssignFromBaseRecord(record);
    EXPECT_EQ(area.GetName(), "Hills");
    EXPECT_EQ(area.GetWidth(), 3);
    EXPECT_EQ(area.GetSpare(), 4);
    // Cells are taken row by row: (2, 1) is cell 1 * 3 + 2 = 5, and 5 % 3 = 2.
    EXPECT_EQ(area.GetLandType(2, 1), 5 % 3);
    EXPECT_EQ(area.GetPopulation(), 250);
    // The record's level 400 is held at 200, as AddLevel holds it.
    EXPECT_EQ(area.GetLevel(), 200);
    EXPECT_EQ(area.GetEffect(5), -30);
    EXPECT_EQ(area.GetPotential(), 12);
    EXPECT_EQ(area.GetFigure19(), 13);
    EXPECT_EQ(area.GetFigure20(), 14);
    // The record carries no governor or project, so both stay at -1.
    EXPECT_EQ(area.GetGovernor(), -1);
    EXPECT_EQ(area.GetProjectStart(), -1);
    CAreaLimits limits = Limits();
    limits.gridWidth = 3;
    limits.gridHeight = 2;
    EXPECT_NO_THROW(area.Validate(limits));
}

namespace {
// Hands a record to its reader as the map document's dispatcher does: the
// code after the class and group, the area index, then the fields.
bool Deliver(CMapData& area, const std::string& record, const CAreaLimits& limits) {
    // The code sits in characters 13 to 15, after the 13-character prefix. Characters 16 to 19
    // carry the area index, and the fields start at 20.
    int code = std::stoi(record.substr(13, 3));
    std::string_view fields = std::string_view(record).substr(20);
    switch (code) {
        case CMapData::kCodeAreaState:
            return area.ReadAreaState(fields);
        case CMapData::kCodeTexts:
            return area.ReadTexts(fields);
        case CMapData::kCodeProjectHeader:
            return area.ReadProjectHeader(fields);
        case CMapData::kCodeProjectSites:
            return area.ReadProjectSites(fields, limits);
        case CMapData::kCodeProjectCells:
            return area.ReadProjectCells(fields);
        case CMapData::kCodeStadiumHeader:
            return area.ReadStadiumHeader(fields);
        case CMapData::kCodeStadiumList0:
            return area.ReadStadiumCells(fields, 0);
        case CMapData::kCodeStadiumList1:
            return area.ReadStadiumCells(fields, 1);
        case CMapData::kCodeCellValues:
            return area.ReadCellValues(fields, limits);
        default:
            // Every other code is read as a layer chunk, layer 0 being kCodeLayer0 (layer 4
            // travels as code 084). An unknown code thus gives a layer number outside the ten,
            // which ReadLayerChunk refuses.
            return area.ReadLayerChunk(fields, code - CMapData::kCodeLayer0, limits);
    }
}

// Keeps the records whose three-digit code equals code, in their original order.
std::vector<std::string> WithCode(const std::vector<std::string>& records, int code) {
    std::vector<std::string> found;
    for (const std::string& r : records)
        if (std::stoi(r.substr(13, 3)) == code) found.push_back(r);
    return found;
}
}  // namespace

TEST_F(MapFixture, StateTextsCopyAnArea) {
    CMapData area = MakeArea();
    area.RebuildStadiumLists();
    area.SetFire(37);
    CMapData copy;
    copy.SetGridSize(6, 5);
    // True asks for every record; each one must stay within 511 characters and carry area index 5
    // in four digits.
    std::vector<std::string> records = area.BuildAll(5, true);
    for (const std::string& r : records) {
        EXPECT_LE(r.size(), 511u);
        EXPECT_EQ(r.substr(0, 13), "_MERCAVO30003");
        EXPECT_EQ(r.substr(16, 4), "0005");
        EXPECT_TRUE(Deliver(copy, r, Limits())) << r.substr(0, 40);
    }
    // The copy, given only the grid size, ends equal to the source, stadium lists and fire
    // included, so the records together carry all stored state.
    EXPECT_TRUE(copy == area);

    CFakeNetService net;
    auto scoped = ScopedNet(&net);
    // With false, one record fewer goes to player 2. The second record sent is the third built, so
    // the one left out is among the first two built.
    area.SendAll(2, 5, false);
    ASSERT_EQ(net.sent.size(), records.size() - 1);
    EXPECT_EQ(net.sent[0].player, 2);
    EXPECT_EQ(net.sent[1].record, records[2]);
}

TEST_F(MapFixture, CellValuesCopySelectedLayers) {
    CMapData area = MakeArea();
    CMapData copy;
    copy.SetGridSize(6, 5);
    const std::vector<CCellPoint> cells = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {5, 4}, {3, 3}};
    // Mask character i selects layer i; "1101111000" selects layers 0, 1, 3, 4, 5 and 6.
    for (const std::string& r : area.BuildCellValues(1, "1101111000", cells))
        EXPECT_TRUE(Deliver(copy, r, Limits()));
    for (const CCellPoint& c : cells)
        for (int layer = 0; layer < CMapData::kLayerCount; ++layer) {
            bool selected = std::string("1101111000")[size_t(layer)] == '1';
            // Unselected layers stay at the copy's default 0 and are never overwritten.
            EXPECT_EQ(copy.GetLayer(layer, c.x, c.y), selected ? area.GetLayer(layer, c.x, c.y) : 0)
                << layer;
        }
    // Records per text: 400 / (4 x selected + 8).
    std::vector<CCellPoint> many;
    // All 30 cells of the 6 x 5 grid, row by row.
    for (int i = 0; i < 30; ++i) many.push_back({i % 6, i / 6});
    struct Case {
        const char* mask;
        std::vector<int> counts;
    };
    // With two layers selected, 400 / (4 * 2 + 8) = 25 cells per record, so 30 cells give 25 and
    // 5. With all ten, 400 / 48 = 8, so 8, 8, 8 and 6; each record's count sits at characters 30
    // to 33.
    for (const Case& c : {Case{"0000000101", {25, 5}}, Case{"1111111111", {8, 8, 8, 6}}}) {
        std::vector<std::string> records = area.BuildCellValues(0, c.mask, many);
        ASSERT_EQ(records.size(), c.counts.size());
        for (size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(std::stoi(records[i].substr(30, 4)), c.counts[i]);
    }
}

// A project site's structure type must be one of the map's types: a host
// that sent another would leave a game that no longer loads.
TEST_F(MapFixture, HostileProjectSitesAreRefusedWithNothingApplied) {
    const CMapData source = MakeArea();
    struct Case {
        int type;
        bool taken;
    };
    // Types 5, 9999 and -1 lie outside the fixture's five types and must be refused; 4 and 0 are
    // the last and first valid types.
    for (const Case& c : {Case{kTypeCount, false}, Case{9999, false}, Case{-1, false},
                          Case{kTypeCount - 1, true}, Case{0, true}}) {
        SCOPED_TRACE(c.type);
        CMapData sent;
        sent.SetGridSize(6, 5);
        // Only the first site's type varies; the second stays kHouse, so a refused record holds
        // one bad site beside a good one.
        sent.AddProjectArea(4, 3, 5, 4, c.type);
        sent.AddProjectArea(0, 4, 0, 4, kHouse);
        const std::vector<std::string> records =
            WithCode(sent.BuildProjectLists(0), CMapData::kCodeProjectSites);
        ASSERT_EQ(records.size(), 1u);
        CMapData target = source;
        // A refused record must leave the target exactly equal to the source, none of its sites
        // applied.
        EXPECT_EQ(Deliver(target, records[0], Limits()), c.taken);
        if (!c.taken) {
            EXPECT_TRUE(target == source);
        }
        // The target's first site carries the sent type when taken, and otherwise keeps the
        // source's kPavilion.
        EXPECT_EQ(target.GetProjectSiteValue(0), c.taken ? c.type : source.GetProjectSiteValue(0));
        // Whatever was taken, the game still loads.
        EXPECT_NO_THROW(Load(Store(target)).Validate(Limits()));
    }
}

// A structure's footprint holds more cells than one record of every layer
// carries, so its change travels in several records; each must leave the
// receiver's structures hanging together, whatever order the cells were
// listed in.
TEST_F(MapFixture, AStructureChangedOverSeveralRecordsIsTakenRecordByRecord) {
    // Covers a size x size square whose anchor is its bottom-right corner (ax, ay), the anchor
    // pointing at itself, and then numbers the anchor.
    auto place = [](CMapData& a, int ax, int ay, int size, int number) {
        for (int y = ay - size + 1; y <= ay; ++y)
            for (int x = ax - size + 1; x <= ax; ++x) a.SetCovered(x, y, ax, ay);
        a.SetStructureNo(ax, ay, number);
    };
    // Zeroes the structure number of each cell in the rectangle; the covered layer is left as it
    // was.
    auto clear = [](CMapData& a, int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) a.SetStructureNo(x, y, 0);
    };
    CMapData empty = MakeArea();
    clear(empty, 0, 0, 5, 4);
    CMapData built = empty;
    // A 3 x 3 ballpark covering (0, 0) to (2, 2); the 2 x 2 field at (3, 3) covers (2, 2) to (3,
    // 3), overlapping the ballpark's anchor.
    place(built, 2, 2, 3, kBallpark + 1);
    CMapData moved = empty;
    place(moved, 3, 3, 2, kField + 1);
    struct Case {
        const char* what;
        const CMapData& from;
        const CMapData& to;
    };
    const Case cases[] = {
        {"built", empty, built},
        {"demolished", built, empty},
        {"replaced by a smaller one over its anchor", built, moved},
        {"replaced by a larger one", moved, built},
    };
    // Anchors first and the rest bottom-right to top-left: the order in
    // which the cells would hang together worst.
    std::vector<CCellPoint> cells;
    // All 30 cells from (5, 4) back to (0, 0). With every layer selected, 8 cells fit one record,
    // so four records carry the change.
    for (int y = 4; y >= 0; --y)
        for (int x = 5; x >= 0; --x) cells.push_back({x, y});
    for (const Case& c : cases) {
        // Each record is delivered on its own and must be accepted, although its cells point at
        // anchors that only a later record supplies or clears.
        const std::vector<std::string> records = c.to.BuildCellValues(0, "1111111111", cells);
        ASSERT_GT(records.size(), 1u) << c.what;
        CMapData target = c.from;
        for (const std::string& record : records)
            EXPECT_TRUE(Deliver(target, record, Limits())) << c.what;
        EXPECT_TRUE(target == c.to) << c.what;
    }
}

TEST_F(MapFixture, HostileCellValuesAreRefusedWithNothingApplied) {
    const CMapData source = MakeArea();
    // The game runs with three companies although the map allows eight.
    CAreaLimits limits = Limits();
    // Stored owners above 3 are refused although the map's limit of 8 would take them; the last
    // block shows 3 is taken.
    limits.maxCompanies = 3;
    struct Case {
        const char* what;
        CCellPoint cell;
        std::function<void(CMapData&)> damage;
    };
    // Each damage touches one cell. Anchor cases point a cell outside the grid or at a plain cell.
    // One removes the structure number from (1, 1) while its three covered cells still point at
    // it.
    const Case cases[] = {
        {"land type 3", {2, 2}, [](CMapData& a) { a.SetLandType(2, 2, 3); }},
        {"land type -1", {2, 2}, [](CMapData& a) { a.SetLandType(2, 2, -1); }},
        {"structure 6", {2, 2}, [](CMapData& a) { a.SetStructureNo(2, 2, 6); }},
        {"structure -2",
         {2, 2},
         [](CMapData& a) { a.SetLayer(CMapData::layerStructure, 2, 2, -2); }},
        {"anchor outside the grid", {2, 2}, [](CMapData& a) { a.SetCovered(2, 2, 9, 0); }},
        {"anchor on a plain cell", {2, 2}, [](CMapData& a) { a.SetCovered(2, 2, 3, 2); }},
        {"anchor taken from its covered cells",
         {1, 1},
         [](CMapData& a) { a.SetStructureNo(1, 1, 0); }},
        {"construction state 3", {2, 2}, [](CMapData& a) { a.SetConstruction(2, 2, 3, 0); }},
        {"building type 5", {2, 2}, [](CMapData& a) { a.SetConstruction(2, 2, 1, 5); }},
        {"burning a house", {2, 2}, [](CMapData& a) { a.SetConstruction(2, 2, 2, kHouse + 1); }},
        {"burning type 0", {2, 2}, [](CMapData& a) { a.SetConstruction(2, 2, 2, 0); }},
        {"owner -1", {2, 2}, [](CMapData& a) { a.SetCellOwner(2, 2, -1); }},
        {"owner past the map's companies", {2, 2}, [](CMapData& a) { a.SetCellOwner(2, 2, 9); }},
        {"owner past the game's companies", {2, 2}, [](CMapData& a) { a.SetCellOwner(2, 2, 4); }},
    };
    for (const Case& c : cases) {
        // A good change to another cell travels in the same record.
        CMapData damaged = source;
        // The good change to (0, 4) travels first in the record, so a target changed at all, even
        // by this one value, would show that cells were applied before the damaged one was
        // checked.
        damaged.SetLandValue(0, 4, 77);
        c.damage(damaged);
        const std::vector<std::string> records =
            damaged.BuildCellValues(0, "1111111111", {{0, 4}, c.cell});
        ASSERT_EQ(records.size(), 1u);
        CMapData target = source;
        EXPECT_FALSE(Deliver(target, records[0], limits)) << c.what;
        EXPECT_TRUE(target == source) << c.what;
    }
    // Whole layers: each value in its layer's range.
    struct LayerCase {
        const char* what;
        int layer;
        int value;
    };
    const LayerCase layerCases[] = {
        {"land type 3", CMapData::layerLandType, 3},
        {"structure -2", CMapData::layerStructure, -2},
        {"structure 6", CMapData::layerStructure, 6},
        {"construction state 3", CMapData::layerConstructionState, 3},
        {"construction type 6", CMapData::layerConstructionType, 6},
        {"owner past the game's companies", CMapData::layerOwner, 4},
        {"owner -1", CMapData::layerOwner, -1},
    };
    // Each layer is sent whole from a copy damaged at (2, 2). Every record of that layer must be
    // refused and the target left unchanged, including records whose cells carry no damage.
    for (const LayerCase& c : layerCases) {
        CMapData damaged = source;
        damaged.SetLayer(c.layer, 2, 2, c.value);
        CMapData target = source;
        for (const std::string& record : damaged.BuildLayer(0, c.layer))
            EXPECT_FALSE(Deliver(target, record, limits)) << c.what;
        EXPECT_TRUE(target == source) << c.what;
    }
    // The last company's cell is taken.
    CMapData owned = source;
    owned.SetCellOwner(2, 2, 3);
    CMapData target = source;
    // The mask selects only the ninth layer, which here carries the owner; stored owner 3 is the
    // highest the game's three companies allow.
    EXPECT_TRUE(Deliver(target, owned.BuildCellValues(0, "0000000010", {{2, 2}})[0], limits));
    EXPECT_EQ(target.GetCellOwner(2, 2), 3);
}

TEST(MapStateTexts, FieldFormsOfTheEdgeCases) {
    CMapData area;
    // A 16 x 16 grid of 256 cells lets the layer and list texts span several records.
    area.SetGridSize(16, 16);
    area.SetTrend(-10);
    std::string state = area.BuildAreaState(0).substr(20);
    // Signed fields are four characters wide with the sign first: trend -10 is "-010" at 42, and
    // the default governor -1 is "-001" at 46.
    EXPECT_EQ(state.substr(42, 4), "-010");
    EXPECT_EQ(state.substr(46, 4), "-001");
    // Two empty texts leave only their two three-digit lengths, "000" each.
    EXPECT_EQ(area.BuildTexts(0).substr(20), "000000");
    CMapData copy;
    copy.SetGridSize(16, 16);
    copy.SetName("Old");
    copy.SetGovernor(3);
    // Reading a state replaces the copy's governor 3 with the sent -1, and reading empty texts
    // clears the name "Old".
    EXPECT_TRUE(copy.ReadAreaState(state));
    EXPECT_EQ(copy.GetGovernor(), -1);
    EXPECT_EQ(copy.GetTrend(), -10);
    EXPECT_TRUE(copy.ReadTexts("000000"));
    EXPECT_EQ(copy.GetName(), "");

    // One layer of 256 four-byte values spans byte offsets 0 to 1023. Each record covers 400 of
    // them as an 8-digit first and last offset, so the chunks are 0-399, 400-799 and 800-1023.
    std::vector<std::string> layer = area.BuildLayer(0, 4);
    ASSERT_EQ(layer.size(), 3u);
    const char* offsets[] = {"0000000000000399", "0000040000000799", "0000080000001023"};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(layer[i].substr(20, 16), offsets[i]);
    // Layer 4's code is 080 + 4.
    EXPECT_EQ(layer[0].substr(13, 3), "084");
    // The last chunk is 36 characters of head (the 20-character prefix and two 8-digit offsets)
    // plus its 224 bytes, 800 to 1023.
    EXPECT_EQ(layer[2].size(), 36u + 224u);

    // 120 entries in list 1 at 52 entries per record give 0-51, 52-103 and 104-119, each as two
    // 4-digit indexes.
    for (int i = 0; i < 120; ++i) area.AddStadiumCell(1, {i % 16, i / 16});
    std::vector<std::string> list1 = WithCode(area.BuildPairLists(0), CMapData::kCodeStadiumList1);
    ASSERT_EQ(list1.size(), 3u);
    const char* ranges[] = {"00000051", "00520103", "01040119"};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(list1[i].substr(20, 8), ranges[i]);
}

TEST(MapStateTexts, LongTextsAreCutToFitTheRecord) {
    CMapData area;
    area.SetName(std::string(300, 'n'));
    // The explanation starts with a two-byte sequence, so the cut must keep these bytes whole.
    area.SetExplanation("\xC3\xA9" + std::string(400, 'e'));
    // The 300-character name and 402-byte explanation together exceed what a 511-character record
    // can hold.
    std::string record = area.BuildTexts(0);
    EXPECT_LE(record.size(), 511u);
    CMapData copy;
    EXPECT_TRUE(copy.ReadTexts(std::string_view(record).substr(20)));
    // The name arrives whole; the explanation is cut to the space left, 511 - 20 - 6 - 300 = 185
    // bytes.
    EXPECT_EQ(copy.GetName(), area.GetName());
    EXPECT_EQ(copy.GetExplanation().substr(0, 2), "\xC3\xA9");
    EXPECT_EQ(copy.GetExplanation().size(), 511u - 20 - 6 - 300);
}

TEST_F(MapFixture, DamagedStateTextsAreDroppedWhole) {
    CMapData source = MakeArea();
    source.RebuildStadiumLists();
    const std::vector<std::string> all = source.BuildAll(0, true);
    // The field text of the first built record with the given code, after its 20-character head.
    auto fields = [&](int code) { return WithCode(all, code).at(0).substr(20); };
    // Overwrites the characters at at with field, keeping the text's length.
    auto with = [](std::string text, size_t at, const std::string& field) {
        return text.replace(at, field.size(), field);
    };
    // The records' codes: 70 state, 71 texts, 72 project head, 73 sites, 74 project cells, 75
    // stadium head, 76 stadium list 0 and 80 layer 0.
    const std::string state = fields(70), texts = fields(71), layer = fields(80), head = fields(72),
                      sites = fields(73), cells = fields(74), stadiumHead = fields(75),
                      list0 = fields(76);
    // A cell value text for layers 0 and 9 at cells (1, 1) and (2, 2), sent under code 110.
    const std::string values =
        source.BuildCellValues(0, "1000000001", {{1, 1}, {2, 2}}).at(0).substr(20);
    struct Case {
        const char* what;
        int code;
        std::string text;
    };
    // Each case changes one fixed-width field or cuts the text short: sizes that disagree with the
    // grid, negative counts or lengths, ranges past their list or text, and points outside the 6 x
    // 5 grid.
    const Case cases[] = {
        {"state for a wider grid", 70, with(state, 0, "0007")},
        {"state for a lower grid", 70, with(state, 4, "0004")},
        {"state cut short", 70, state.substr(0, 80)},
        {"negative spare", 70, with(state, 8, "-001")},
        {"governor -2", 70, with(state, 46, "-002")},
        {"name longer than the text", 71, with(texts, 0, "999")},
        {"explanation longer than the text", 71, with(texts, 9, "050")},
        {"negative name length", 71, with(texts, 0, "-01")},
        {"chunk past the layer", 80, with(layer, 8, "00000120")},
        {"chunk start after end", 80, with(with(layer, 0, "00000050"), 8, "00000010")},
        {"chunk longer than its bytes", 80, layer.substr(0, 100)},
        {"cell outside the grid", 110, with(values, 14, "0006")},
        {"cell y -1", 110, with(values, 18, "-001")},
        {"more cells than sent", 110, with(values, 10, "0003")},
        {"mask cut short", 110, values.substr(0, 8)},
        {"negative project start", 72, with(head, 8, "-002")},
        {"negative site count", 72, with(head, 12, "-01")},
        {"project head cut short", 72, head.substr(0, 15)},
        {"sites past the list", 73, with(sites, 4, "0002")},
        {"site outside the grid", 73, with(sites, 12, "0009")},
        {"site entries cut short", 73, sites.substr(0, sites.size() - 1)},
        {"project cell first > last", 74, with(cells, 0, "0005")},
        {"project cell outside the grid", 74, with(cells, 12, "0005")},
        {"negative stadium count", 75, with(stadiumHead, 0, "-001")},
        {"stadium past the list", 76, with(list0, 4, "0001")},
        {"stadium outside the grid", 76, with(list0, 8, "0006")},
    };
    for (const Case& c : cases) {
        CMapData target = source;
        // Rebuilds a full record: prefix, three-digit code and area index 0000, followed by the
        // damaged fields.
        std::string record = "_MERCAVO30003" + FormatFixedInt(c.code, 3) + "0000" + c.text;
        // Each damaged text must be refused as a whole, the target unchanged in every field.
        EXPECT_FALSE(Deliver(target, record, Limits())) << c.what;
        EXPECT_TRUE(target == source) << c.what;
    }
    // The other layers and a layer number outside the ten.
    CMapData target = source;
    // A layer number of 10, one past the last layer, is refused, and so is stadium list 2, with
    // good field text in both cases.
    EXPECT_FALSE(target.ReadLayerChunk(layer, 10, Limits()));
    EXPECT_FALSE(target.ReadStadiumCells(list0, 2));
}

// A peer's heights above the map's highest level are refused, as the
// loader refuses them: the map view tries no level above it.
TEST_F(MapFixture, ReceivedHeightsAboveTheHighestLevelAreRefused) {
    const CMapData source = MakeArea();
    CMapData raised = source;
    // One level above the highest; both records below carry it, a whole-layer chunk and a cell
    // value whose mask selects only the third layer, the height.
    raised.SetLayer(CMapData::layerHeight, 2, 2, Limits().maxLevel + 1);
    const std::vector<std::string> records = {
        WithCode(raised.BuildAll(0, true), 80 + CMapData::layerHeight).at(0),
        raised.BuildCellValues(0, "0010000000", {{2, 2}}).at(0)};
    for (const std::string& record : records) {
        CMapData target = source;
        EXPECT_FALSE(Deliver(target, record, Limits())) << record.substr(0, 20);
        EXPECT_TRUE(target == source);
    }
    // At maxLevel itself the same cell record is taken and the height arrives unchanged.
    raised.SetLayer(CMapData::layerHeight, 2, 2, Limits().maxLevel);
    CMapData target = source;
    EXPECT_TRUE(Deliver(target, raised.BuildCellValues(0, "0010000000", {{2, 2}}).at(0), Limits()));
    EXPECT_EQ(target.GetGroundHeight(2, 2), Limits().maxLevel);
}

TEST_F(MapFixture, ReceivedFireIsHeld) {
    CMapData area = MakeArea();
    std::string state = area.BuildAreaState(0).substr(20);
    CMapData copy = area;
    // The fire field is characters 50 to 54. A sent 250 is held at 100 and a sent -5 at 0, and
    // both records are still accepted.
    EXPECT_TRUE(copy.ReadAreaState(state.replace(50, 5, "00250")));
    EXPECT_EQ(copy.GetFire(), 100);
    EXPECT_TRUE(copy.ReadAreaState(state.replace(50, 5, "-0005")));
    EXPECT_EQ(copy.GetFire(), 0);
}

}  // namespace map_data_test
