#pragma once
// Compares two saved games as games: both are loaded, the fields that
// belong to the seat rather than the game (the frame's block, the map view
// direction, the wait time, the activity-report byte, the current area, and
// the sort order and column widths of each company's staff and list views)
// and what only the host keeps (the computer companies' plans, the leagues'
// played pairs) are set to fixed values, and both are saved again. Every network test that
// compares a client's copy with the host's uses it.

#include <cstdint>
#include <string>
#include <vector>

class CEnterprise;
class CVDoc;
struct SLayout;

class CSeatNeutralSave {
public:
    // The saved bytes with the seat's fields fixed; empty when they do not
    // load.
    static std::vector<uint8_t> Bytes(const std::vector<uint8_t>& saved);
    // "" when both are the same game, else where they first differ.
    static std::string Difference(const std::vector<uint8_t>& host,
                                  const std::vector<uint8_t>& client);
    // The part of a saved game that holds byte at: a company's, an area's
    // layer and cell, a person's, a structure type's or the tail.
    static std::string Place(const SLayout& layout, size_t at);

private:
    static void FixListSettings(CEnterprise& company);
    static void FixHostOnlyState(CVDoc& doc);
    static std::string MapPlace(const SLayout& layout, size_t at);
};
