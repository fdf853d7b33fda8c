/*
 * Holds the table of class-400 game actions, built once on first use and then kept for the
 * program's life. Short helper functions stand for the common field kinds, and Site and Rect put
 * an area before the cells that must lie in it. Find looks a group and code up in that table, and
 * MaxListEntries gives the cap for the codes that carry a list. The writer and the reader of
 * action records both walk a layout's fields in this order, so the table fixes the record format
 * on both sides.
 */
#include "model/NetActionCatalogue.h"

namespace {

using F = ENetActionField;

// Every index helper uses width 4 and only Flag uses 1; low and high keep their INT_MIN and
// INT_MAX defaults, so only Choice and explicit Value entries narrow the accepted range.
SNetActionField Co() { return {F::Company, 4}; }
SNetActionField CoOrNone() { return {F::CompanyOrNone, 4}; }
SNetActionField Person() { return {F::Person, 4}; }
SNetActionField PersonOrNone() { return {F::PersonOrNone, 4}; }
SNetActionField Area() { return {F::Area, 4}; }
SNetActionField X() { return {F::X, 4}; }
SNetActionField Y() { return {F::Y, 4}; }
SNetActionField League() { return {F::League, 4}; }
SNetActionField Team() { return {F::Team, 4}; }
SNetActionField Structure() { return {F::Structure, 4}; }
SNetActionField StructureOrNone() { return {F::StructureOrNone, 4}; }
SNetActionField Flag() { return {F::Flag, 1}; }
// Any number its width holds.
SNetActionField Number(int width) { return {F::Value, width}; }
// A number that picks an entry of a table of texts.
SNetActionField Choice(int width, int high) { return {F::Value, width, 0, high}; }
SNetActionField Cells() { return {F::Cells, 4}; }

// Short names for the close times, so that each row of the table stays on one line.
constexpr int kBox = CNetActionCatalogue::kReportCloseMs;
constexpr int kLong = CNetActionCatalogue::kLongCloseMs;

// Area, the cell, as most site actions carry it.
std::vector<SNetActionField> Site(std::vector<SNetActionField> before = {},
                                  std::vector<SNetActionField> after = {}) {
    // The area must come before its cells because the reader checks each X and Y against the last
    // area read; for example, Site({Person()}) gives Person, Area, X, Y.
    std::vector<SNetActionField> fields = std::move(before);
    fields.insert(fields.end(), {Area(), X(), Y()});
    fields.insert(fields.end(), after.begin(), after.end());
    return fields;
}

// Area, then a rectangle of its cells.
std::vector<SNetActionField> Rect(std::vector<SNetActionField> before = {},
                                  std::vector<SNetActionField> after = {}) {
    std::vector<SNetActionField> fields = std::move(before);
    // Both corners are checked against the same area, and nothing requires the first corner to be
    // the smaller one.
    fields.insert(fields.end(), {Area(), X(), Y(), X(), Y()});
    fields.insert(fields.end(), after.begin(), after.end());
    return fields;
}

// Each row is group, code, who gets it, fields and close time; a row without a close time gets 0,
// meaning no box. A code missing from the table, such as 2/31, has no layout, so Find returns
// nullptr and both building and reading refuse it.
std::vector<SNetActionLayout> MakeCatalogue() {
    // Named flags that make the third column of each row readable.
    const bool player = true, all = false;
    return {
        // ---- group 00
        {0, 2, player, {League(), Team(), Number(2), Number(10)}, kBox},
        {0, 3, all, {}},
        // ---- group 02: directors' tasks
        {2, 1, player, Site({Person()}), kBox},
        {2, 2, player, {Person(), Area()}, kBox},
        {2, 3, player, {Person(), Number(10)}, kBox},
        {2, 4, all, {Person(), Person()}},
        {2, 5, player, {Person()}, kBox},
        {2, 6, player, {Person()}, kBox},
        {2, 7, player, {Person()}, kBox},
        {2, 8, player, {Person()}, kBox},
        {2, 9, player, {Person(), Co()}, kBox},
        {2, 10, all, {Person(), Person()}},
        {2, 11, all, Site({Co(), Person()}, {Number(4), Number(4), StructureOrNone()}), kBox},
        {2, 12, all, Site({Co(), Person()}, {Structure(), Number(10)})},
        {2, 13, player, {Person(), Number(8)}, kBox},
        {2, 14, all, {Person(), Number(8)}},
        {2, 15, player, {Person()}, kBox},
        {2, 16, all, {Person(), {F::AreaOrAll, 4}}},
        {2, 17, player, {Person()}, kBox},
        {2, 18, all, {Person(), Area(), Choice(4, 3), Number(10)}},
        {2, 19, player, {Person(), Co()}, kBox},
        {2, 20, all, Rect({Person()}, {Flag()}), kBox},
        {2, 21, player, {Person(), League(), Flag(), Number(4)}, kBox},
        {2, 22, all, {Person(), League(), Flag(), Number(4)}},
        {2, 23, all, {Person(), Number(10)}},
        {2, 24, all, {Co(), Person()}},
        {2, 25, player, Site({Person()}, {Choice(4, 2)}), kBox},
        // ---- events
        {2, 26, all, {League(), Flag()}},
        {2, 27, all, {Co()}, kBox},
        {2, 28, all, {Co(), Co(), Number(6), PersonOrNone(), Flag()}},
        {2, 29, all, {Co()}, kBox},
        {2, 30, all, {Co()}},
        {2, 32, all, {Area(), Cells()}},
        {2, 33, all, {Area(), Number(4)}},
        {2, 34, all, {Number(4)}},
        {2, 35, all, {Area()}},
        {2, 36, all, {Flag()}},
        // ---- auctions, tenders and contracts
        {2, 37, player, Site({}, {Number(4)}), kBox},
        {2, 38, all, Site({}, {CoOrNone(), Number(10), Flag()}), kBox},
        {2, 39, player, {Area(), Structure()}, kBox},
        {2, 40, player, {Area(), Structure()}, kBox},
        {2, 41, player, {Area(), Structure()}, kBox},
        {2, 42, all, Site({Co()}, {Structure(), Number(10)}), kBox},
        {2, 43, all, Site({}, {Structure()}), kBox},
        {2, 44, all, Rect({}, {CoOrNone(), Co(), Structure(), Number(10), Number(10)})},
        {2, 45, all, {Area()}},
        {2, 46, player, {Choice(4, 1)}, kBox},
        {2, 47, player, Rect({}, {CoOrNone(), Structure()}), kBox},
        {2, 48, player, Rect({Co()}, {Structure(), Flag(), Flag()}), kBox},
        {2, 49, all, {Area()}, kBox},
        {2, 50, player, Rect({}, {CoOrNone(), Structure()}), kBox},
        {2, 51, all, {Area(), {F::Companies, 4}}, kBox},
        {2, 52, player, Site({}, {Co(), Flag()}), kLong},
        // ---- companies: staff, mergers, removals, yearly figures
        {2, 55, all, {Co(), Number(8)}},
        {2, 56, all, {Co(), Person()}, kBox},
        {2, 58, all, {Co(), Co()}},
        {2, 59, all, {Co(), Co()}},
        // Sent after the company left: its number may equal the count now.
        {2, 60, all, {{F::RemovedCompany, 4}}},
        {2, 61, all, {League(), Team()}, kLong},
        {2, 62, all, {{F::CompanyCount, 4}}},
        {2, 63, all, {{F::ExpressRows, 4}}, kLong},
        // The new interest rate in percent.
        {2, 64, all, {{F::Value, 4, 8, 30}}, CNetActionCatalogue::kInterestCloseMs},
        {2, 65, all, {}},
        {2, 67, all, {Co()}, kBox},
        {2, 68, all, {Co()}},
        {2, 69, all, Site({}, {Structure(), Co()}), kBox},
        {2, 70, all, {Co()}},
        {2, 71, player, {Co(), League()}, kBox},
        {2, 72, all, {Co(), League()}},
        {2, 74, all, {Co(), League(), Area(), X(), Y()}},
        // No buyer travels: every machine finds him in the seller's sale
        // order, which reached it with the turn's orders.
        {2, 75, all, Site({}, {Number(10)})},
        {2, 76, all, Rect({Co(), Person()})},
        {2, 77, all, {Area(), Flag(), Cells()}, kBox},
        // ---- group 03
        {3, 1, all, {Person(), Area(), Cells(), Number(10)}},
    };
}

}  // namespace

const std::vector<SNetActionLayout>& CNetActionCatalogue::All() {
    // A function-local static is built on the first call, and C++ makes that first initialisation
    // happen once even when several threads call.
    static const std::vector<SNetActionLayout> catalogue = MakeCatalogue();
    return catalogue;
}

const SNetActionLayout* CNetActionCatalogue::Find(int group, int code) {
    // A linear search over the rows; if a group and code were listed twice, the first row would
    // win.
    for (const SNetActionLayout& layout : All())
        if (layout.group == group && layout.code == code) return &layout;
    return nullptr;
}

int CNetActionCatalogue::MaxListEntries(int group, int code) {
    // These are the only codes whose layouts carry a Cells or Companies field, so 0 is never the
    // cap for a real list. The writer caps 2/51 at 9999, but the reader bounds that company list
    // by the receiver's company count. The express rows of 2/63 have their own cap,
    // kMaxExpressRows.
    if (group == 3 && code == 1) return kMaxPurchaseCells;
    if (group != 2) return 0;
    switch (code) {
        case 32: return kMaxQuakeCells;
        case 77: return kMaxExpoCells;
        case 51: return 9999;
        default: return 0;
    }
}
