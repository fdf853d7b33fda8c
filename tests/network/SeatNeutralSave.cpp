/*
 * Loads a saved game into a CVDoc, overwrites the values that belong to one seat or only to the
 * host with fixed ones, and saves it again, so that a host's copy and a client's copy of the same
 * game give equal bytes. Bytes does the loading, the fixing (through FixListSettings and
 * FixHostOnlyState) and the saving. Difference runs Bytes on both games and, when they differ,
 * names where the first differing byte lies. Place and MapPlace turn that byte offset into a part
 * of the file, using the offsets an SLayout holds for the host's game.
 */
#include "SeatNeutralSave.h"

#include <algorithm>

#include "fakes/SavedGameLayout.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/FrameState.h"
#include "model/League.h"
#include "model/MapDoc.h"
#include "platform/core/TextFormat.h"

// The sort order and column widths of a company's staff and list views are
// its player's, set where the views show: they never travel.
void CSeatNeutralSave::FixListSettings(CEnterprise& company) {
    company.SetStaffSortColumn(1);
    if (company.GetStaffSortDirection() < 0) company.ReverseStaffSortDirection();
    for (int column = 0; column < CEnterprise::kStaffColumns; ++column)
        company.SetStaffColumnWidth(column, -1);
    company.SetListSortColumn(1);
    if (company.GetListSortDirection() < 0) company.ReverseListSortDirection();
    for (int column = 0; column < CEnterprise::kListColumns; ++column)
        company.SetListColumnWidth(column, -1);
}

// What the host keeps for itself, since only it plays the month: the
// computer companies' plans and which pairs of teams have played this round.
void CSeatNeutralSave::FixHostOnlyState(CVDoc& doc) {
    for (int c = 0; c < doc.CompanyCount(); ++c) doc.GetEnterprise(c)->GetPlans().clear();
    for (int l = 0; l < CMapDoc::kLeagueCount; ++l)
        if (doc.GetMap().GetLeague(l).GetPairCount() > 0) doc.GetMap().GetLeague(l).NewRound();
}

std::vector<uint8_t> CSeatNeutralSave::Bytes(const std::vector<uint8_t>& saved) {
    CVDoc doc;
    CFrameState frame;
    doc.SetFrameState(&frame);
    // LoadBytes gives -1 when the game loads; any other value returns empty bytes here, which
    // Difference reports as a game that does not load.
    if (doc.LoadBytes(saved) != -1) return {};
    // A fresh frame state replaces the one the load filled, so the frame's block is saved with the
    // same values on every seat.
    CFrameState fixed;
    doc.SetFrameState(&fixed);
    doc.SetViewDirection(0);
    doc.SetWaitTime(0);
    doc.SetActivityReport(0);
    doc.SetSavedArea(-1);
    for (int c = 0; c < doc.CompanyCount(); ++c) FixListSettings(*doc.GetEnterprise(c));
    FixHostOnlyState(doc);
    return doc.SaveBytes();
}

// Each later check overrides the earlier ones: a company whose start the byte has passed, then the
// map before layout.starting, then a person's part before reservedWord, then the tail. With
// companies at 100 and 300 and at 350, the result is "company 1 +50". A byte that no check covers
// gives "".
std::string CSeatNeutralSave::Place(const SLayout& layout, size_t at) {
    std::string where;
    for (size_t c = 0; c < layout.companies.size(); ++c)
        if (at >= layout.companies[c])
            where = FormatText("company %d +%d", static_cast<int>(c),
                               static_cast<int>(at - layout.companies[c]));
    if (at < layout.starting) where = MapPlace(layout, at);
    for (size_t p = 0; p < layout.persons.size(); ++p)
        if (at >= layout.persons[p] && at < layout.reservedWord)
            where = FormatText("person %d +%d", static_cast<int>(p),
                               static_cast<int>(at - layout.persons[p]));
    if (at >= layout.reservedWord)
        where = FormatText("document tail +%d", static_cast<int>(at - layout.reservedWord));
    return where;
}

// In an area's layers: the layer and the cell; elsewhere the structure type
// or the map's offset.
std::string CSeatNeutralSave::MapPlace(const SLayout& layout, size_t at) {
    // Areas are scanned from the last, so the first one whose start the byte has passed is the one
    // that holds it.
    for (size_t a = layout.areas.size(); a-- > 0;) {
        if (at < layout.areas[a]) continue;
        const size_t width = static_cast<size_t>(layout.areaSizes[a].first);
        const size_t height = static_cast<size_t>(layout.areaSizes[a].second);
        if (at < layout.areaLayers[a] || width == 0 || height == 0)
            return FormatText("area %d header +%d", static_cast<int>(a),
                              static_cast<int>(at - layout.areas[a]));
        // Each cell takes 4 bytes and the layers follow one another. With width 10, height 5 and
        // at 492 bytes past areaLayers, cell 123 is layer 2, cell (3, 2).
        const size_t cell = (at - layout.areaLayers[a]) / 4;
        return FormatText("area %d layer %d cell (%d, %d)", static_cast<int>(a),
                          static_cast<int>(cell / (width * height)), static_cast<int>(cell % width),
                          static_cast<int>(cell % (width * height) / width));
    }
    // Outside every area, the byte belongs to the last structure type whose start it has passed;
    // otherwise it is reported as an offset from the map's start.
    for (size_t i = layout.structureTypes.size(); i-- > 0;)
        if (at >= layout.structureTypes[i])
            return FormatText("structure type %d +%d", static_cast<int>(i),
                              static_cast<int>(at - layout.structureTypes[i]));
    return FormatText("map +%d", static_cast<int>(at - layout.map));
}

std::string CSeatNeutralSave::Difference(const std::vector<uint8_t>& host,
                                         const std::vector<uint8_t>& client) {
    const std::vector<uint8_t> a = Bytes(host);
    const std::vector<uint8_t> b = Bytes(client);
    // When both games fail to load, the host's failure is the one named.
    if (a.empty() || b.empty()) return a.empty() ? "the host's game does not load" : "the client's game does not load";
    if (a == b) return "";
    // When one game is a prefix of the other, the mismatch lies at the shorter one's end, and the
    // missing byte is shown as -1.
    const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    const size_t at = static_cast<size_t>(mismatch.first - a.begin());
    // Name the part of the file where they differ.
    CVDoc doc;
    CFrameState frame;
    doc.SetFrameState(&frame);
    // The offsets come from reloading the host's game as it was sent; when it does not load, the
    // place is left empty.
    const std::string where = doc.LoadBytes(host) == -1 ? Place(SLayout(doc), at) : std::string();
    return FormatText("sizes %d and %d, first difference at %d (%s): %d vs %d",
                      static_cast<int>(a.size()), static_cast<int>(b.size()), static_cast<int>(at),
                      where.c_str(), at < a.size() ? a[at] : -1, at < b.size() ? b[at] : -1);
}
