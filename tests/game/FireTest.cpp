// A fire spreading over an area pass after pass until it dies out.

#include <algorithm>
#include <iostream>
#include <vector>

#include "fakes/SteeredDraws.h"
#include "game/EventsFixture.h"
#include "model/Random.h"
#include "platform/core/TextFormat.h"

namespace {

class FireTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        Start(2, 1);
        WidenArea(0, 12, 12);
        frame.shownArea = 0;
    }

    CMapData& Area() { return doc.GetMap().GetArea(0); }

    void SetLand(int x, int y, int landType) { Area().SetLandType(x, y, landType); }

    bool WasDrawn(int x, int y) const {
        return std::find(frame.drawnCells.begin(), frame.drawnCells.end(), CCellPoint(x, y)) !=
               frame.drawnCells.end();
    }

    void SetFireSafety(int rating) {
        for (int c = 0; c < doc.CompanyCount(); ++c)
            doc.GetEnterprise(c)->SetAreaRating(1, 0, rating, 0);
    }
};

}  // namespace

TEST_F(FireTest, StartCellWithoutBurnableNeighbourGoesOutAfterOnePass) {
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) SetLand(x, y, fixtureTrackBed);
    SetLand(5, 5, fixtureMeadow);
    SetFireSafety(0);
    {
        // The cell itself is not marked again: Random(150) = 100.
        CScriptedDraws draws({{doc.GetMap().GetCode40TypeCount(), 0}, {150, 100}});
        draws.ThenGenerator();
        doc.SpreadFire(0, 5, 5);
    }
    EXPECT_EQ(doc.GetLastFirePasses(), 1);
    EXPECT_EQ(Area().GetConstructionState(5, 5), CMapData::kConstructionNone);
    EXPECT_EQ(frame.infoLines.back(), "  Extinguished fire.");
}

// The first pass around a start cell whose only burnable neighbour is the
// one above: the resistance c is 150, ten times that on a slow-burning
// structure (code 51), a third on an exploding one (code 76), plus the
// fire safety of the area; the neighbour catches fire when Random(c) < 30,
// the cell burns on when Random(c) < 100.
TEST_F(FireTest, FirstPassSpreadsBelowThirtyAndBurnsOnBelowAHundred) {
    struct SCase {
        const char* name;
        int code, safetyRating, c, neighbour, self;
        bool spreads, burnsOn;
    };
    // A rating of 100 counts 100^0.6 = 15 for each of the two companies.
    const SCase cases[] = {
        {"a neighbour on 29", 0, 0, 150, 29, 149, true, true},
        {"a neighbour on 30", 0, 0, 150, 30, 149, false, false},
        {"the cell itself on 99", 0, 0, 150, 30, 99, false, true},
        {"the cell itself on 100", 0, 0, 150, 30, 100, false, false},
        {"slow burning, a neighbour on 29", 51, 0, 1500, 29, 1499, true, true},
        {"slow burning, a neighbour on 30", 51, 0, 1500, 30, 1499, false, false},
        {"exploding, a neighbour on 29", 76, 0, 50, 29, 49, true, true},
        // Below 100 whatever it draws: an exploding structure always burns on.
        {"exploding, a neighbour on 30", 76, 0, 50, 30, 49, false, true},
        {"fire safety, a neighbour on 29", 0, 100, 180, 29, 179, true, true},
        {"fire safety, a neighbour on 30", 0, 100, 180, 30, 179, false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game each time: nothing left of the last fire.
        Start(2, 1);
        WidenArea(0, 12, 12);
        const int slow = AddStructureType(51, 1, 1);
        const int exploding = AddStructureType(76, 1, 1);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                if ((x != 5 || y != 5) && (x != 5 || y != 4)) SetLand(x, y, fixtureTrackBed);
        if (c.code) Place(0, c.code == 51 ? slow : exploding, 5, 5, 0, 100000);
        SetFireSafety(c.safetyRating);
        frame.infoLines.clear();
        {
            CScriptedDraws draws({{doc.GetMap().GetCode40TypeCount(), 0},
                                  {c.c, c.neighbour},
                                  {c.c, c.self}});
            draws.ThenGenerator();
            doc.SpreadFire(0, 5, 5);
        }
        EXPECT_EQ(doc.GetLastFirePasses() > 1, c.spreads || c.burnsOn);
        // Later passes draw freely: only a first pass that marks nothing
        // settles how the fire ends.
        if (c.spreads || !c.burnsOn) {
            EXPECT_EQ(frame.infoLines.back(), c.spreads ? "  Finally extinguished the fire."
                                                        : "  Extinguished fire.");
        }
    }
}

TEST_F(FireTest, OnlyPlainLandThatIsNotFireproofCatchesFire) {
    const int office = FindStructureOfCode(doc.GetMap(), 60);
    ASSERT_GE(office, 0);
    // Around the start cell (5, 5): road land above, foundation to the left,
    // a head office (on plain land) to the right, meadow below.
    SetLand(5, 4, fixtureTrackBed);
    SetLand(4, 5, fixtureFoundation);
    Place(0, office, 7, 6, 1, 100000);
    int below = 0;
    for (int seed = 0; seed < 40; ++seed) {
        CRuntimeRandom::Seed(seed);
        frame.drawnCells.clear();
        doc.SpreadFire(0, 5, 5);
        EXPECT_FALSE(WasDrawn(5, 4));
        EXPECT_FALSE(WasDrawn(4, 5));
        EXPECT_FALSE(WasDrawn(6, 5));
        EXPECT_FALSE(WasDrawn(7, 6));
        below += WasDrawn(5, 6);
    }
    EXPECT_GT(below, 0);
}

TEST_F(FireTest, ExplodingStructureSetsItsSurroundingsAlightUnlessFireproof) {
    const int depot = AddStructureType(76, 2, 2);
    const int office = FindStructureOfCode(doc.GetMap(), 61);
    ASSERT_GE(office, 0);
    // A fuel depot over (4..5, 4..5) ringed by foundation, which plain fire
    // never enters, and a branch office at (6, 6).
    for (int y = 3; y <= 6; ++y)
        for (int x = 3; x <= 6; ++x)
            if (x < 4 || x > 5 || y < 4 || y > 5) SetLand(x, y, fixtureFoundation);
    Place(0, depot, 5, 5, 2, 1);
    Place(0, office, 6, 6, 1, 100000);
    doc.SpreadFire(0, 5, 5);
    EXPECT_FALSE(doc.GetMap().HasStructureAt(0, 5, 5) &&
                 doc.GetMap().GetCellTypeCode(0, 5, 5, 0) == 76);
    EXPECT_EQ(CountHistory(1, CHistory::kindDisaster), 1);
    for (CCellPoint ring : {CCellPoint(3, 3), CCellPoint(6, 3), CCellPoint(3, 6), CCellPoint(4, 6)}) {
        SCOPED_TRACE(std::to_string(ring.x) + "," + std::to_string(ring.y));
        EXPECT_TRUE(WasDrawn(ring.x, ring.y));
    }
    EXPECT_FALSE(WasDrawn(6, 6));
    EXPECT_EQ(doc.GetMap().GetCellTypeCode(0, 6, 6, 0), 61);
}

TEST_F(FireTest, StructureThatSurvivesStaysAndItsCellBurns) {
    const int depot = AddStructureType(76, 1, 1);
    Place(0, depot, 5, 5, 1, 100000);
    doc.SpreadFire(0, 5, 5);
    EXPECT_EQ(doc.GetMap().GetCellTypeCode(0, 5, 5, 0), 76);
    EXPECT_LT(doc.GetMap().GetStructureLayer7(0, 5, 5), 100000);
    EXPECT_TRUE(WasDrawn(5, 5));
    EXPECT_EQ(CountHistory(0, CHistory::kindDisaster), 0);
}

TEST_F(FireTest, HigherFireSafetyBurnsFewerCells) {
    auto burned = [this](int rating) {
        SetFireSafety(rating);
        size_t cells = 0;
        for (int seed = 0; seed < 40; ++seed) {
            CRuntimeRandom::Seed(seed);
            frame.drawnCells.clear();
            doc.SpreadFire(0, 6, 6);
            cells += frame.drawnCells.size();
        }
        return cells;
    };
    const size_t unsafe = burned(0);
    const size_t safe = burned(2000);
    EXPECT_LT(safe, unsafe);
}

// The host has every machine show the fire's area from its start on, play
// each pass's sound and show the area after the pass; a client leaves that
// to the host.
TEST_F(FireTest, AHostSendsEachPassesSoundAndTheAreaToEveryMachine) {
    CFakeNetService net;
    CScopedService<INetService> scopedNet = ScopedNet(&net);
    SetFireSafety(0);
    for (const bool host : {true, false}) {
        SCOPED_TRACE(host ? "host" : "client");
        doc.GetFrameState().SetNetworkRoles(1, host ? 1 : 0, 0);
        CRuntimeRandom::Seed(3);
        frame.calls.clear();
        doc.SpreadFire(0, 6, 6);
        const int passes = doc.GetLastFirePasses();
        ASSERT_GT(passes, 0);
        int effects = 0, shows = 0;
        for (const std::string& call : frame.calls) {
            effects += call.rfind("SendPlayEffect(", 0) == 0;
            // The start is shown before the first pass; each pass's effect
            // goes out before the area is shown again.
            if (call == "SendShowArea(0)") {
                EXPECT_EQ(effects, shows++);
            }
        }
        EXPECT_EQ(effects, host ? passes : 0);
        EXPECT_EQ(shows, host ? passes + 1 : 0);
    }
}

// Once the fire is out the host sends every company's staff figures and its
// record for the burnt area (with its totals, element 0), no other area's,
// then the area's lists and state, and has the area's button repainted.
TEST_F(FireTest, AHostSendsTheAreasFiguresWhenTheFireIsOut) {
    CFakeNetService net;
    CScopedService<INetService> scopedNet = ScopedNet(&net);
    SetFireSafety(0);
    doc.GetFrameState().SetNetworkRoles(1, 1, 0);
    CRuntimeRandom::Seed(3);
    doc.SpreadFire(0, 6, 6);
    std::vector<std::string> kinds;
    bool out = false;
    for (const CFakeNetService::Sent& sent : net.sent) {
        // class group code, and for a company record its company number
        // and, for an area record, the element.
        const std::string kind = sent.record.substr(8, 8);
        out = out || kind == "40002036";
        if (!out) continue;
        EXPECT_EQ(sent.player, -1);
        const std::string what =
            kind.substr(0, 5) == "30001" ? kind + " " + sent.record.substr(16, 4) : kind;
        kinds.push_back(what + (kind == "30001021" ? " " + sent.record.substr(20, 4) : ""));
    }
    std::vector<std::string> expected = {"40002036"};
    for (int c = 0; c < doc.CompanyCount(); ++c) {
        const std::string company = FormatText("%04d", c);
        expected.push_back("30001006 " + company);
        expected.push_back("30001021 " + company + " 0000");
        expected.push_back("30001021 " + company + " 0001");
    }
    ASSERT_GT(kinds.size(), expected.size());
    EXPECT_EQ(
        std::vector<std::string>(kinds.begin(), kinds.begin() + static_cast<long>(expected.size())),
        expected);
    // Then the map's records of the area: its lists and its state.
    for (size_t i = expected.size(); i < kinds.size(); ++i)
        EXPECT_EQ(kinds[i].substr(0, 5), "30003") << i;
    EXPECT_EQ(frame.calls.back(), "SendRedrawListItem(0)");
}

TEST_F(FireTest, EveryFireEndsOnTheWorstArea) {
    WidenArea(0, 16, 16);
    frame.shownArea = -1;
    SetFireSafety(0);
    const int fixed = AddStructureType(51, 1, 1);
    for (int i = 0; i < 16; ++i) Place(0, fixed, (i * 5) % 16, (i * 7) % 16, 0, 100);
    int longest = 0;
    for (int seed = 0; seed < 200; ++seed) {
        CRuntimeRandom::Seed(seed);
        int x = 0, y = 0;
        do {
            x = Random(16), y = Random(16);
        } while (doc.GetMap().GetCellTypeCode(0, x, y, 0) == 51);
        doc.SpreadFire(0, x, y);
        longest = std::max(longest, doc.GetLastFirePasses());
        for (int cy = 0; cy < 16; ++cy)
            for (int cx = 0; cx < 16; ++cx)
                ASSERT_NE(Area().GetConstructionState(cx, cy), CMapData::kConstructionBurning);
    }
    RecordProperty("longest_fire_passes", longest);
    std::cout << "longest fire: " << longest << " passes\n";
    EXPECT_GT(longest, 1);
}

// The cells' resistance starts at 150 and grows by 3 with every pass: a lone
// cell that burns on draws against 150, 153, 156, ... in its passes.
TEST_F(FireTest, TheResistanceGrowsByThreeEveryPass) {
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) SetLand(x, y, fixtureTrackBed);
    SetLand(5, 5, fixtureMeadow);
    SetFireSafety(0);
    struct SCase {
        int passes;
        std::vector<int> ranges;
    };
    const SCase cases[] = {{1, {150}}, {2, {150, 153}}, {4, {150, 153, 156, 159}}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.passes);
        // The cell's own draw (the only range of 150 or more here) gives 0
        // for the passes that keep it alight and the top of its range after.
        std::vector<int> ranges;
        CSteeredDraws draws([&](int range) {
            if (range < 150) return -1;
            ranges.push_back(range);
            return static_cast<int>(ranges.size()) < c.passes ? 0 : range - 1;
        });
        doc.SpreadFire(0, 5, 5);
        EXPECT_EQ(doc.GetLastFirePasses(), c.passes);
        EXPECT_EQ(ranges, c.ranges);
        EXPECT_EQ(Area().GetConstructionState(5, 5), CMapData::kConstructionNone);
    }
}
