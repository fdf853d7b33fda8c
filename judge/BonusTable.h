#pragma once
// The bonus points of the first three places of every judgment page: what
// the scoring awards and what the announcement's bonus lines state, kept in
// one table so that the lines never promise other points than the ranking
// gives.

namespace judge {

class CBonusTable {
public:
    // Places 0, 1 and 2 earn a bonus.
    static constexpr int kPlaces = 3;
    // The first place of an area earns this instead when the company's head
    // office stands in the area.
    static constexpr int kHeadOfficeFirst = 50;

    // The points of place `place` on `page`; 0 for a place or a page
    // outside the table.
    static int Points(int page, int place, bool headOfficeInArea);
    // Whether the page awards any bonus at all.
    static bool Awards(int page);
};

}  // namespace judge
