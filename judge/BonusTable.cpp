/*
 * Answers bonus lookups from one page-by-place table; Points checks both indices before reading
 * it, and Awards tests a page through its first place.
 */
#include "judge/BonusTable.h"

#include <array>

#include "judge/Enterprise.h"

namespace judge {

namespace {

// Points of places 0, 1 and 2 by page.
constexpr std::array<std::array<int, CBonusTable::kPlaces>, CEnterprise::kPageCount> kPoints = {{
    {10, 5, 2}, {0, 0, 0},  {20, 8, 3}, {30, 12, 5}, {30, 12, 5}, {5, 2, 1},  {10, 4, 2},
    {0, 0, 0},  {10, 4, 2}, {10, 4, 2}, {10, 4, 2},  {10, 4, 2},  {10, 4, 2}, {10, 4, 2},
    {10, 4, 2}, {10, 4, 2}, {10, 4, 2}, {10, 4, 2},  {30, 15, 6},
}};

}  // namespace

int CBonusTable::Points(int page, int place, bool headOfficeInArea) {
    if (page < 0 || page >= CEnterprise::kPageCount || place < 0 || place >= kPlaces) return 0;
    // Only the area page's first place depends on the head office; otherwise the table entry
    // stands, as it does for every other page.
    if (page == CEnterprise::kAreaPage && place == 0 && headOfficeInArea) return kHeadOfficeFirst;
    return kPoints[static_cast<size_t>(page)][static_cast<size_t>(place)];
}

bool CBonusTable::Awards(int page) {
    return Points(page, 0, false) > 0;
}

}  // namespace judge
