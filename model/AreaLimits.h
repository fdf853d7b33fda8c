#pragma once
// What the cells of an area are checked against after it was loaded or
// converted: the map it belongs to.

#include <climits>
#include <functional>

class CAreaLimits {
public:
    int gridWidth = 0;
    int gridHeight = 0;
    int landTypeCount = 0;
    int structureTypeCount = 0;
    // Owners 0..this: the map's largest company count, or once a game runs
    // its company count (CVDoc::GetCellLimits).
    int maxCompanies = 0;
    // The type code of structure type index i (0..structureTypeCount - 1).
    std::function<int(int)> structureTypeCode;
    // Heights 0..this: the map's highest height level. The map view's hit
    // test tries every level up to it.
    int maxLevel = 0;
    // Area governors -1..this: once a game runs, its governor table
    // (CVDoc::GetCellLimits); any while only the map is known.
    int maxGovernor = INT_MAX;
};
