/*
 * Builds a complete map in memory from fixed tables: land and structure types with generated
 * pictures, leagues, company names and areas. One seed counter runs over all types in table order,
 * so each type added gets its own pictures and effect. Areas are made last because placing
 * structures looks up the types already added. The writer then turns the map into file bytes, and
 * FirstAreaCountOffset finds a known place inside those bytes.
 */
#include "fakes/MapFileFixture.h"

#include <algorithm>
#include <string>

#include "fakes/TestPictures.h"
#include "model/BD.h"
#include "model/BaseMapData.h"
#include "model/BM.h"
#include "model/League.h"
#include "model/MapData.h"
#include "model/MapDoc.h"
#include "model/MapFileWriter.h"

namespace {

// The options' default grid, with which FirstAreaCountOffset counts cells.
constexpr int kGridWidth = 6;
constexpr int kGridHeight = 5;

// A row of the type tables. value feeds the land value, ten times it the base price and a tenth of
// it the value figure.
struct SType {
    const char* name;
    int code;
    int value;
    int width;
    int height;
};

// In the order of eFixtureLand. Code 0 marks the plain land types.
const SType kLandTypes[] = {
    {"Meadow", 0, 30, 1, 1}, {"Scrub", 0, 10, 1, 1},     {"Foundation", 17, 50, 1, 1},
    {"Field", 0, 20, 1, 1},  {"Track bed", 20, 5, 1, 1},
};

const SType kStructureTypes[] = {
    {"Rubble", 35, 0, 1, 1},         {"Fire", 40, 0, 1, 1},
    {"Radio Mast", 45, 0, 1, 1},     {"Flats", 55, 300, 1, 1},
    {"Cottages", 55, 100, 1, 1},     {"Kiosk", 30, 50, 1, 1},
    {"Head Office", 60, 900, 2, 2},  {"Branch Office", 61, 600, 1, 1},
    {"Pavilion", 70, 400, 1, 1},     {"Ballpark", 80, 800, 2, 2},
    {"Arena", 85, 700, 3, 2},        {"Crossing", 26, 20, 1, 1},
    {"Crossing Gate", 27, 20, 1, 1}, {"Level Crossing", 25, 20, 1, 1},
};

const char* const kCompanyNames[] = {
    "Aster Holdings",   "Brightwater Co.", "Cobalt Works",     "Dunmore Group",
    "Elmstead Trading", "Fairhaven Ltd.",  "Granite Partners", "Hollis & Vane",
    "Ironbridge Inc.",  "Juniper Estates", "Kestrel Corp.",    "Larkspur Realty",
};

// Picture sizes follow seed and direction: seed 3 gives 8 x 6 in direction 0 and 9 x 7 in
// direction 1. The view anchor is set at half the width and two rows above the bottom.
void AddPictures(CBD& type, int seed) {
    for (int d = 0; d < CBD::kDirections; ++d) {
        int w = 8 + (seed + d) % 3;
        int h = 6 + d % 2;
        type.GetFirstPicture(d) = CBM(MakeTestImageBlock(w, h, 4, 0, seed + d));
        // Second pictures (the masks) in two directions only.
        if (d % 2 == 0) type.GetSecondPicture(d) = CBM(MakeTestImageBlock(w, h, 4, 0, seed + 9));
        type.SetView(d, d, 1, {w / 2, h - 2}, {w, h});
    }
}

// Flats, with value 300, gets base price 3000 and value figure 30. The single effect is also
// seed-derived.
CBD MakeType(const SType& def, int seed, bool pictures) {
    CBD type;
    type.SetName(def.name);
    type.SetTypeCode(def.code);
    type.SetLandValue(def.value);
    type.SetBasePrice(def.value * 10);
    type.SetValueFigure(def.value / 10);
    type.SetSize(def.width, def.height);
    type.SetEffects({CEfct(seed % 5, 0.25 * seed)});
    if (pictures) AddPictures(type, seed);
    return type;
}

// League 1 is the only one ranked by rate. Each league gets two teams whose home field names the
// team and league numbers.
void AddLeagues(CMapDoc& map) {
    const char* teams[3][2] = {{"Harbor Gulls", "Upland Rams"},
                               {"Copper Hawks", "Mill Street Foxes"},
                               {"Quay Pilots", "Ridge Owls"}};
    for (int l = 0; l < CMapDoc::kLeagueCount; ++l) {
        CLeague& league = map.GetLeague(l);
        league.SetRankedByRate(l == 1);
        league.SetSchedule(20, 2, {3, 9});
        for (int t = 0; t < 2; ++t) {
            CProTeam team;
            team.SetName(teams[l][t]);
            team.SetHomeField(0, t, l);
            league.AddTeam(team);
        }
    }
}

// (x, y) is the footprint's bottom-right cell, and the other cells lie to its left and above. A 2
// x 2 head office at (1, 1) stores its type one-based in (1, 1) and marks (0, 1), (1, 0) and (0,
// 0) as covered by it. An omitted code places nothing.
void PlaceStructure(CMapDoc& map, CMapData& area, int code, int x, int y, int owner) {
    int type = FindStructureOfCode(map, code);
    if (type < 0) return;
    int w = 0, h = 0;
    map.GetStructureType(type)->GetSize(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            int cx = x - i, cy = y - j;
            if (i == 0 && j == 0)
                area.SetStructureNo(cx, cy, type + 1);
            else
                area.SetCovered(cx, cy, x, y);
            area.SetCellOwner(cx, cy, owner);
        }
}

CMapData MakeArea(CMapDoc& map, int index, const SMapFixtureOptions& options) {
    const char* names[] = {"Harbor", "Uplands"};
    CMapData area;
    // Areas past the second are named by their index.
    area.SetName(index < 2 ? names[index] : "Outskirts " + std::to_string(index));
    area.SetExplanation(index == 0 ? "Docks, cranes and warehouses" : "");
    area.SetGridSize(options.gridWidth, options.gridHeight);
    const int land[] = {fixtureMeadow, fixtureScrub, fixtureField, fixtureFoundation};
    for (int y = 0; y < options.gridHeight; ++y)
        for (int x = 0; x < options.gridWidth; ++x) {
            // Land cycles diagonally, shifted per area: area 0, cell (1, 2) takes entry 3,
            // foundation.
            area.SetLandType(x, y, land[(x + y + index) % 4]);
            area.SetLayer(CMapData::layerHeight, x, y, (x * y) % 3);
        }
    // Placed structures, a pavilion being built and a burning fire go only into the first two
    // areas.
    area.SetPopulation(1200 + 100 * index);
    if (index == 0) {
        PlaceStructure(map, area, 60, 1, 1, 2);
        PlaceStructure(map, area, 55, 4, 0, 1);
        PlaceStructure(map, area, 85, 5, 4, 0);
        int pavilion = FindStructureOfCode(map, 70);
        if (pavilion >= 0) area.SetConstruction(2, 3, CMapData::kConstructionUnderWay, pavilion);
    } else if (index == 1) {
        PlaceStructure(map, area, 80, 5, 4, 3);
        PlaceStructure(map, area, 30, 0, 0, 0);
        int fire = FindStructureOfCode(map, 40);
        if (fire >= 0) area.SetConstruction(2, 2, CMapData::kConstructionBurning, fire + 1);
    }
    return area;
}

}  // namespace

// Linear search returning the first match, so duplicate codes resolve to the lower index.
int FindStructureOfCode(const CMapDoc& map, int code) {
    for (int i = 0; i < map.GetStructureTypeCount(); ++i)
        if (map.GetStructureType(i)->GetTypeCode() == code) return i;
    return -1;
}

std::unique_ptr<CMapDoc> MakeFixtureMap(const SMapFixtureOptions& options) {
    auto map = std::make_unique<CMapDoc>();
    map->SetGridSize(options.gridWidth, options.gridHeight);
    const int metrics[CMapDoc::kCellMetricCount] = {32, 16, 32, 16, 8, 4, 6, 4, 8, 6, 4};
    for (int m = 0; m < CMapDoc::kCellMetricCount; ++m)
        map->SetCellMetric(static_cast<CMapDoc::eCellMetric>(m), metrics[m]);
    // Overrides whatever the metric table put in this slot.
    map->SetCellMetric(CMapDoc::metricMaxCompanies, options.maxCompanies);
    for (int i = 0; i < 3; ++i) map->SetMapValue(i, i + 1);
    map->SetMapValues12(5, 6);
    for (const char* name : kCompanyNames) map->AddCompanyName(name);
    AddLeagues(*map);
    int seed = 1;
    // Counts are read before each add, so the index is that of the type being added, with land and
    // structure types counted separately.
    auto pictured = [&](int index) {
        return options.pictures && (options.picturedTypes < 0 || index < options.picturedTypes);
    };
    for (const SType& def : kLandTypes) {
        SType s = def;
        // Only codes of 0 are remapped, so foundation and track bed keep 17 and 20.
        if (!options.plainLand && s.code == 0) s.code = 31;
        map->AddLandType(MakeType(s, seed, pictured(map->GetLandTypeCount())));
        ++seed;
    }
    for (const SType& def : kStructureTypes) {
        const auto& omit = options.omitStructureCodes;
        // Omitted types do not advance the seed, so later types take the seeds the skipped ones
        // would have had.
        if (std::find(omit.begin(), omit.end(), def.code) != omit.end()) continue;
        map->AddStructureType(MakeType(def, seed, pictured(map->GetStructureTypeCount())));
        ++seed;
    }
    map->SetMapTitle("Second Author");
    map->SetMapText("Third Author");
    map->SetAreaText("First Author");
    const uint8_t mark1[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const uint8_t mark3[] = {200, 150, 100, 50, 25, 12, 6};
    map->SetRawBlock(1, mark1, sizeof mark1);
    map->SetRawBlock(3, mark3, sizeof mark3);
    // Last, since MakeArea looks up structure types in the finished type list.
    for (int a = 0; a < options.areaCount; ++a) map->AddArea(MakeArea(*map, a, options));
    return map;
}

std::vector<uint8_t> WriteFixtureMapFile(const SMapFixtureOptions& options) {
    return CMapFileWriter::Write(*MakeFixtureMap(options));
}

size_t FirstAreaCountOffset(const std::vector<uint8_t>& file) {
    // The first area's population (1200) follows its interleaved cells.
    const uint8_t population[] = {0xB0, 0x04, 0, 0};
    auto at = std::search(file.begin(), file.end(), std::begin(population), std::end(population));
    const size_t cells = size_t(kGridWidth) * size_t(kGridHeight);
    // Steps back from the population over kGridCount grids of 4 bytes per cell, 120 bytes each for
    // 6 x 5, and then the 4-byte count.
    return size_t(at - file.begin()) - 4 * CBaseMapData::kGridCount * cells - 4;
}
