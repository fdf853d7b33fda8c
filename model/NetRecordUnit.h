#pragma once
// A piece of the game state as the host sends it: the records that carry
// it, under a key that names the piece (a company's figures, an area's
// layer). The host keeps what it last sent of each piece and sends again
// only what changed.

#include <string>
#include <vector>

#include "model/NetRecordBuilder.h"

struct SNetRecordUnit {
    std::string key;
    std::vector<CNetRecordBuilder> records;
    // The records stand each for itself (the chunks of a layer, a history's
    // count and its entries): a changed one goes alone. Otherwise they go
    // together, since the first one sets up what the others fill.
    bool independent = false;
};

using NetRecordUnits = std::vector<SNetRecordUnit>;

// Every record of the units, in order.
inline std::vector<CNetRecordBuilder> FlattenUnits(NetRecordUnits units) {
    std::vector<CNetRecordBuilder> records;
    for (SNetRecordUnit& unit : units)
        for (CNetRecordBuilder& b : unit.records) records.push_back(std::move(b));
    return records;
}
