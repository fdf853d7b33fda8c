#pragma once
// What a received game action's indexes are checked against: the receiving
// machine's own tables.

#include <array>
#include <vector>

struct SNetActionLimits {
    struct SArea {
        int width = 0;
        int height = 0;
    };
    int companies = 0;
    // The document's first person table (directors and candidates).
    int persons = 0;
    int structureTypes = 0;
    std::vector<SArea> areas;
    // The teams of leagues 0..2.
    std::array<int, 3> teams{};
};
