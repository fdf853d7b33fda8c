#pragma once
// Everything a kept gain of the computer player's construction trials at
// one area's sites reads, as one list of numbers: the area's cells (every
// layer), its stadium lists, project cells, population and price level; the
// company's pending steps in the area (the trials lay its constructions,
// and a planned cell is not buildable); every company's annual income
// (the weights), grades and salary terms (its lots' values); every league's
// teams, homes and seasons (a stadium lot's draw); and the month. Two lists
// are compared whole, so a change of any of it is seen exactly; nothing is
// hashed.

#include <cstdint>
#include <vector>

class CEnterprise;
class CVDoc;

class CSiteGainInputs {
public:
    // The inputs of the company's gains in the area as the game stands.
    static std::vector<int64_t> Take(const CVDoc& doc, const CEnterprise& company, int area);
};
