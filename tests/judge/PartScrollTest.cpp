// The parts of a page scrolled a whole part at a time: which parts show at
// which place for a room, where the bar's positions end, and the lead parts
// that scroll along once the room beside them holds no whole part.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "judge/PartScroll.h"

namespace {

using judge::CPartScroll;

// The parts shown whole, as their start or -1.
std::vector<int> Starts(const CPartScroll& scroll) {
    std::vector<int> starts;
    for (int part = 0; part < scroll.Count(); ++part)
        starts.push_back(scroll.Shows(part) ? scroll.Start(part) : -1);
    return starts;
}

TEST(PartScrollTest, PartsShowWholeOrNotAtAll) {
    struct Case {
        const char* name;
        std::vector<int> lead, parts;
        int room;
        int64_t first;
        bool needed, leadScrolls;
        int positions, page, shownFirst;
        std::vector<int> starts;
    };
    const std::vector<Case> cases = {
        {"everything fits", {30}, {20, 20}, 70, 0, false, false, 2, 2, 0, {0, 30, 50}},
        {"two of four columns beside the labels",
         {30},
         {20, 20, 20, 20},
         75,
         0,
         true,
         false,
         4,
         2,
         0,
         {0, 30, 50, -1, -1}},
        {"scrolled: the labels stay",
         {30},
         {20, 20, 20, 20},
         75,
         1,
         true,
         false,
         4,
         2,
         1,
         {0, -1, 30, 50, -1}},
        {"past the end: the last page",
         {30},
         {20, 20, 20, 20},
         75,
         9,
         true,
         false,
         4,
         2,
         2,
         {0, -1, -1, 30, 50}},
        {"no whole column beside the labels: they scroll too",
         {30},
         {40, 40},
         65,
         0,
         true,
         true,
         3,
         1,
         0,
         {0, -1, -1}},
        {"...the first column then at the left edge",
         {30},
         {40, 40},
         65,
         1,
         true,
         true,
         3,
         1,
         1,
         {-1, 0, -1}},
        {"a label and a strip scroll one at a time",
         {30, 25},
         {40, 40},
         50,
         1,
         true,
         true,
         4,
         1,
         1,
         {-1, 0, -1, -1}},
        {"widths of their own: the last position is the first whose rest fits",
         {10},
         {50, 10, 10, 30},
         60,
         9,
         true,
         false,
         4,
         3,
         1,
         {0, -1, 10, 20, 30}},
        {"a part wider than the room still shows at the edge",
         {},
         {100, 20},
         60,
         0,
         true,
         false,
         2,
         1,
         0,
         {0, -1}},
        {"nothing to show", {}, {}, 60, 3, false, false, 0, 1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPartScroll scroll;
        scroll.Set(c.lead, c.parts, c.room);
        scroll.SetFirst(c.first);
        EXPECT_EQ(scroll.IsNeeded(), c.needed);
        EXPECT_EQ(scroll.LeadScrolls(), c.leadScrolls);
        EXPECT_EQ(scroll.Positions(), c.positions);
        EXPECT_EQ(scroll.Page(), c.page);
        EXPECT_EQ(scroll.First(), c.shownFirst);
        EXPECT_EQ(Starts(scroll), c.starts);
    }
}

// The room changes while a column is in view: it stays in view when the
// labels start to scroll and when they stop.
TEST(PartScrollTest, TheFirstColumnInViewStaysWhenTheLabelsStartOrStopScrolling) {
    CPartScroll scroll;
    const std::vector<int> lead = {30}, parts = {20, 20, 20, 20};
    scroll.Set(lead, parts, 75);
    ASSERT_TRUE(scroll.SetFirst(2));
    scroll.Set(lead, parts, 45);
    ASSERT_TRUE(scroll.LeadScrolls());
    EXPECT_EQ(scroll.First(), 3) << "the label first, then column 2";
    EXPECT_EQ(scroll.Start(3), 0);
    scroll.Set(lead, parts, 75);
    EXPECT_FALSE(scroll.LeadScrolls());
    EXPECT_EQ(scroll.First(), 2);
    // From the start the start stays in view.
    scroll.SetFirst(0);
    scroll.Set(lead, parts, 45);
    EXPECT_EQ(scroll.First(), 0);
    EXPECT_TRUE(scroll.Shows(0));
    EXPECT_FALSE(scroll.SetFirst(-4)) << "already at the start";
}

}  // namespace
