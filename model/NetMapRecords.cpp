/*
 * Sends the map document's leagues and areas as record texts and applies received ones. BuildUnits
 * groups the texts into keyed units: one per league, then, for each area, its state, each layer
 * and its lists. BuildAll flattens these units back into texts. Apply sorts a code into data-file
 * codes (accepted unread), league codes and area codes. It then reads and checks the league or
 * area number and hands the rest of the record to that league or area's own reader. Any other
 * code, and any failed read, is refused.
 */
#include "model/NetMapRecords.h"

#include <algorithm>

#include "model/AreaLimits.h"
#include "model/FixedField.h"
#include "model/League.h"
#include "model/MapData.h"
#include "model/MapDoc.h"
#include "model/NetRecordReader.h"

namespace {

bool IsLeagueCode(int code) {
    // League codes form one range, from the header to the teams.
    return code >= CLeague::kCodeHeader && code <= CLeague::kCodeTeams;
}

bool IsAreaCode(int code) {
    // Area codes are the range from the area state to the second stadium list, one code per layer
    // counted from kCodeLayer0, and the cell values code.
    return (code >= CMapData::kCodeAreaState && code <= CMapData::kCodeStadiumList1) ||
           (code >= CMapData::kCodeLayer0 && code < CMapData::kCodeLayer0 + CMapData::kLayerCount) ||
           code == CMapData::kCodeCellValues;
}

// Codes of the data file's own tables and texts: never sent, taken and
// ignored.
bool IsDataFileCode(int code) {
    return (code >= 40 && code <= 61) || code == CMapData::kCodeTexts;
}

}  // namespace

std::vector<std::string> CNetMapRecords::BuildLeagues(const CMapDoc& map, int league) {
    std::vector<std::string> texts;
    for (int l = 0; l < CMapDoc::kLeagueCount; ++l) {
        // A negative league builds every league; any other value builds only that one.
        if (league >= 0 && l != league) continue;
        for (std::string& text : map.GetLeague(l).BuildRecords(l)) texts.push_back(std::move(text));
    }
    return texts;
}

std::vector<std::string> CNetMapRecords::BuildAreas(const CMapDoc& map) {
    std::vector<std::string> texts;
    for (int a = 0; a < map.GetAreaCount(); ++a)
        for (std::string& text : map.GetArea(a).BuildAll(a, false)) texts.push_back(std::move(text));
    return texts;
}

std::vector<std::string> CNetMapRecords::BuildAll(const CMapDoc& map) {
    std::vector<std::string> texts;
    // The texts come from the units, so BuildAll carries the same records in the same order as
    // BuildUnits.
    for (const CNetRecordBuilder& b : FlattenUnits(BuildUnits(map))) texts.push_back(b.Text());
    return texts;
}

namespace {

std::vector<CNetRecordBuilder> Builders(const std::vector<std::string>& texts) {
    std::vector<CNetRecordBuilder> records;
    // FromText wraps each finished text back into a builder, so the league and area texts can sit
    // in units beside other builders.
    for (const std::string& text : texts) records.push_back(CNetRecordBuilder::FromText(text));
    return records;
}

}  // namespace

std::string CNetMapRecords::LayerKey(int area, int layer) {
    // For example, LayerKey(3, 7) is "area3/layer7", beside the same area's "area3/state" and
    // "area3/lists".
    return "area" + std::to_string(area) + "/layer" + std::to_string(layer);
}

NetRecordUnits CNetMapRecords::BuildUnits(const CMapDoc& map, bool withLayers) {
    NetRecordUnits units;
    for (int l = 0; l < CMapDoc::kLeagueCount; ++l)
        units.push_back({"league" + std::to_string(l), Builders(BuildLeagues(map, l)), false});
    for (int a = 0; a < map.GetAreaCount(); ++a) {
        const CMapData& area = map.GetArea(a);
        const std::string prefix = "area" + std::to_string(a) + "/";
        units.push_back({prefix + "state", Builders({area.BuildAreaState(a)}), false});
        // A layer's chunks each write their own bytes.
        for (int layer = 0; withLayers && layer < CMapData::kLayerCount; ++layer)
            units.push_back({LayerKey(a, layer), Builders(area.BuildLayer(a, layer)), true});
        // Project lists and pair lists share one unit, the project lists first.
        std::vector<std::string> lists = area.BuildProjectLists(a);
        for (std::string& text : area.BuildPairLists(a)) lists.push_back(std::move(text));
        units.push_back({prefix + "lists", Builders(lists), false});
    }
    return units;
}

std::vector<std::string> CNetMapRecords::BuildAreaRefresh(const CMapDoc& map, int area) {
    const CMapData& record = map.GetArea(area);
    std::vector<std::string> texts{record.BuildAreaState(area)};
    // A refresh carries the state and only layers 7 and 9, not the area's other layers.
    for (int layer : {7, 9})
        for (std::string& text : record.BuildLayer(area, layer)) texts.push_back(std::move(text));
    return texts;
}

bool CNetMapRecords::Apply(CMapDoc& map, int code, CNetRecordReader& in,
                           const CAreaLimits& limits) {
    // These codes report success without reading, so a stream that contains them goes on.
    if (IsDataFileCode(code)) return true;
    if (IsLeagueCode(code)) return ApplyLeague(map, code, in, limits.maxCompanies);
    if (IsAreaCode(code)) return ApplyArea(map, code, in, limits);
    // The result of Refuse is returned, so an unknown code fails Apply.
    return in.Refuse("code");
}

bool CNetMapRecords::ApplyLeague(CMapDoc& map, int code, CNetRecordReader& in,
                                 int companyCount) {
    int league = 0;
    if (!in.ReadInt(2, league, "league")) return false;
    // The league is read in two digits and must lie in 0..kLeagueCount-1 before GetLeague is
    // called.
    if (league < 0 || league >= CMapDoc::kLeagueCount) return in.Refuse("league");
    CLeague& target = map.GetLeague(league);
    const std::string_view text = in.Rest();
    // The teams come from the map data file: a game never changes their
    // number, so a header of another count belongs to another map.
    int pos = 0;
    // The header's first four digits are its team count. For example, a map with 18 teams and a
    // header reading 0020 is refused before ReadLeagueHeader changes anything.
    if (code == CLeague::kCodeHeader && ParseFixedInt(text, pos, 4) != target.GetTeamCount())
        return in.Refuse("team count");
    // Every league code other than the header and the pair flags goes to ReadTeams, which also
    // takes the company limit.
    bool ok = code == CLeague::kCodeHeader    ? target.ReadLeagueHeader(text)
              : code == CLeague::kCodePairFlags ? target.ReadPairFlags(text)
                                                : target.ReadTeams(text, companyCount);
    return ok || in.Refuse("league record");
}

bool CNetMapRecords::ApplyArea(CMapDoc& map, int code, CNetRecordReader& in,
                               const CAreaLimits& limits) {
    int area = 0;
    if (!in.ReadInt(4, area, "area")) return false;
    // The area is read in four digits and checked against the document's area count before GetArea
    // is called.
    if (area < 0 || area >= map.GetAreaCount()) return in.Refuse("area");
    CMapData& record = map.GetArea(area);
    const std::string_view text = in.Rest();
    bool ok = false;
    if (code >= CMapData::kCodeLayer0 && code < CMapData::kCodeLayer0 + CMapData::kLayerCount) {
        // The layer index is the code's distance from kCodeLayer0; for example, kCodeLayer0 + 2
        // reads into layer 2.
        ok = record.ReadLayerChunk(text, code - CMapData::kCodeLayer0, limits);
    } else {
        switch (code) {
        case CMapData::kCodeAreaState: ok = record.ReadAreaState(text, limits); break;
        case CMapData::kCodeProjectHeader: ok = record.ReadProjectHeader(text); break;
        case CMapData::kCodeProjectSites: ok = record.ReadProjectSites(text, limits); break;
        case CMapData::kCodeProjectCells: ok = record.ReadProjectCells(text); break;
        case CMapData::kCodeStadiumHeader: ok = record.ReadStadiumHeader(text); break;
        case CMapData::kCodeStadiumList0: ok = record.ReadStadiumCells(text, 0); break;
        case CMapData::kCodeStadiumList1: ok = record.ReadStadiumCells(text, 1); break;
        case CMapData::kCodeCellValues: ok = record.ReadCellValues(text, limits); break;
        // An area code inside the range that has no reader here ends as a refused area record.
        default: ok = false;
        }
    }
    return ok || in.Refuse("area record");
}

std::vector<CNetRecordBuilder> CNetMapRecords::BuildBroke(int area,
                                                         const std::vector<CCellPoint>& cells) {
    std::vector<CNetRecordBuilder> records;
    const int n = static_cast<int>(cells.size());
    CNetRecordBuilder head(kActionClass, kActionGroup, kCodeBroke);
    // The head record carries the area and the total cell count, so the receiver knows how many
    // cells the records behind it hold.
    head.Int(area, 4).Int(n, 4);
    records.push_back(head);
    for (int f = 0; f < n;) {
        // Cells go in chunks of kBrokeCellsPerRecord, each record naming its from and to indices.
        // With 10 per record and 25 cells the chunks are 0-10, 10-20 and 20-25. With no cells only
        // the head is sent.
        const int t = std::min(f + kBrokeCellsPerRecord, n);
        CNetRecordBuilder b(kActionClass, kActionGroup, kCodeBrokeCells);
        b.Int(f, 4).Int(t, 4);
        // Each cell takes 8 bytes: x and y in four digits each.
        for (int i = f; i < t; ++i) b.Int(cells[static_cast<size_t>(i)].x, 4).Int(cells[static_cast<size_t>(i)].y, 4);
        records.push_back(b);
        f = t;
    }
    return records;
}
