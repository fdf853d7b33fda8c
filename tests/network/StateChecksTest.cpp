// A hostile or broken peer changes nothing: every record that fails one of
// the receivers' checks is refused whole, the client's game saves the same
// bytes as before, and the network log says so.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "StateGameFixture.h"
#include "model/Enterprise.h"
#include "model/FixedFieldFormat.h"
#include "model/League.h"
#include "model/MapData.h"
#include "model/MapDoc.h"
#include "model/NetCompanyRecords.h"
#include "model/ProTeam.h"
#include "netpeer/HostileFrames.h"

namespace state_checks_test {

namespace {

std::string H(int recordClass, int group, int code) {
    return FormatRecordHeader(recordClass, group, code);
}
std::string F(int value, int width) {
    return FormatFixedInt(value, width);
}
std::string Repeat(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

class StateChecksTest : public CStateGameFixture {
public:
    // A document header with the client's own values but those given.
    std::string Header(int recreate, int count, int personFlag = 0, int directors = -1,
                       int governors = -1, int flag = 1) {
        const CMapDoc& map = client.GetMap();
        std::string text = H(300, 0, 100) + F(0, 4) + F(0, 10) + F(10, 4) + F(0, 4) + F(0, 4) +
                           F(recreate, 1) + F(count, 4) + F(personFlag, 1) +
                           F(directors < 0 ? client.GetDirectorTableSize() : directors, 4) +
                           F(governors < 0 ? client.GetGovernorTableSize() : governors, 4) +
                           F(flag, 1) + F(12, 4) + F(map.GetCompanyNameCount(), 3);
        for (int i = 0; i < map.GetCompanyNameCount(); ++i) text += F(-1, 3);
        return text;
    }
    // Person-record head: table flag and person number.
    std::string Person(int code, int table, int person) {
        return H(300, 2, code) + F(table, 1) + F(person, 4);
    }
    std::string Area(int code, int area) { return H(300, 3, code) + F(area, 4); }
    std::string Company(int code, int company) { return H(300, 1, code) + F(company, 4); }
    // One layer's value of a cell of area 0: its four raw bytes.
    std::string LayerChunk(int layer, CCellPoint cell, int32_t value) {
        const int byte = (cell.y * client.GetMap().GetArea(0).GetWidth() + cell.x) * 4;
        std::string bytes(4, '\0');
        for (int b = 0; b < 4; ++b)
            bytes[static_cast<size_t>(b)] = static_cast<char>((value >> (8 * b)) & 0xff);
        return Area(CMapData::kCodeLayer0 + layer, 0) + F(byte, 8) + F(byte + 3, 8) + bytes;
    }
    // The record is taken or refused as expected; a refused one leaves the
    // game as it was, and either way the client's game loads again.
    void ExpectTakenAndLoadable(const std::string& record, bool taken) {
        const std::vector<uint8_t> before = client.SaveBytes();
        EXPECT_EQ(ApplyText(client, record), taken);
        if (!taken) {
            EXPECT_TRUE(client.SaveBytes() == before);
        }
        CVDoc check;
        CFrameState checkFrame;
        check.SetFrameState(&checkFrame);
        EXPECT_EQ(check.LoadBytes(client.SaveBytes()), -1);
    }
};

struct SCase {
    const char* check;
    std::function<std::string(StateChecksTest&)> text;
};

TEST_F(StateChecksTest, EveryCheckRefusesItsRecordAndChangesNothing) {
    NewGame(4);
    const int directors = client.GetDirectorTableSize();
    const std::string rowOk = Repeat(F(0, 10), 5);
    const std::vector<SCase> cases = {
        // ---- the document (00)
        {"company count below 0", [](StateChecksTest& t) { return t.Header(1, -1); }},
        {"company count beyond the map's", [](StateChecksTest& t) { return t.Header(1, 999); }},
        {"person counts of other data", [](StateChecksTest& t) { return t.Header(1, 4, 0, 3); }},
        {"governor count of other data", [](StateChecksTest& t) { return t.Header(1, 4, 0, -1, 99); }},
        {"person flag set", [](StateChecksTest& t) { return t.Header(1, 4, 1); }},
        {"document flag of another game", [](StateChecksTest& t) { return t.Header(1, 4, 0, -1, -1, 0); }},
        {"other count without re-creating", [](StateChecksTest& t) { return t.Header(0, 5); }},
        {"stock row -1", [&](StateChecksTest&) { return H(300, 0, 0) + F(-1, 4) + F(5, 3) + rowOk; }},
        {"stock row beyond", [&](StateChecksTest&) { return H(300, 0, 0) + F(4, 4) + F(5, 3) + rowOk; }},
        {"stock row of another size", [&](StateChecksTest&) { return H(300, 0, 0) + F(1, 4) + F(9, 3) + rowOk; }},
        {"negative shares", [](StateChecksTest&) { return H(300, 0, 0) + F(1, 4) + F(5, 3) + F(-5, 10) + Repeat(F(0, 10), 4); }},
        {"a share count below 0", [](StateChecksTest&) { return H(300, 0, 0) + F(1, 4) + F(5, 3) + F(0, 5) + F(-1, 5) + Repeat(F(0, 5), 3); }},
        {"turn order of another count", [](StateChecksTest&) { return H(300, 0, 1) + F(3, 3) + F(0, 3) + F(1, 3) + F(2, 3); }},
        {"turn order beyond the companies", [](StateChecksTest&) { return H(300, 0, 1) + F(4, 3) + F(0, 3) + F(1, 3) + F(2, 3) + F(7, 3); }},
        {"turn order twice the same", [](StateChecksTest&) { return H(300, 0, 1) + F(4, 3) + F(0, 3) + F(1, 3) + F(1, 3) + F(2, 3); }},
        {"turn position beyond", [](StateChecksTest&) { return H(300, 0, 5) + F(4, 3) + F(0, 3) + F(1, 3) + F(2, 3) + F(3, 3); }},
        {"turn state twice the same", [](StateChecksTest&) { return H(300, 0, 5) + F(0, 3) + F(0, 3) + F(0, 3) + F(2, 3) + F(3, 3); }},
        {"land value of no area", [](StateChecksTest&) { return H(300, 0, 2) + F(2, 3) + F(1, 1) + F(5, 4); }},
        {"land value rise flag 2", [](StateChecksTest&) { return H(300, 0, 2) + F(0, 3) + F(2, 1) + F(5, 4); }},
        {"month 12", [](StateChecksTest&) { return H(300, 0, 3) + F(0, 4) + F(12, 4); }},
        {"year beyond the game", [](StateChecksTest&) { return H(300, 0, 3) + F(99, 4) + F(0, 4); }},
        {"interest rate 99", [](StateChecksTest&) { return H(300, 0, 4) + F(99, 4); }},
        {"amounts of more areas than the map's", [](StateChecksTest&) { return H(300, 0, 7) + F(3, 3) + Repeat(F(1, 10), 3); }},
        {"amounts beyond the record", [](StateChecksTest&) { return H(300, 0, 7) + F(2, 3) + F(1, 10); }},
        {"unknown document code", [](StateChecksTest&) { return H(300, 0, 9); }},
        // ---- companies (01)
        {"company -1", [](StateChecksTest& t) { return t.Company(3, -1) + F(1, 10) + F(0, 10); }},
        {"company beyond", [](StateChecksTest& t) { return t.Company(3, 4) + F(1, 10) + F(0, 10); }},
        {"negative funds", [](StateChecksTest& t) { return t.Company(3, 0) + F(-1, 10) + F(0, 10); }},
        {"full record of another area count", [](StateChecksTest& t) { return t.Company(100, 0) + F(-1, 4) + F(-1, 4) + F(5, 4); }},
        {"name longer than the record", [](StateChecksTest& t) { return t.Company(100, 0) + F(-1, 4) + F(-1, 4) + F(2, 4) + F(1, 2) + F(490, 3) + "ab"; }},
        {"staff count beyond the record", [](StateChecksTest& t) {
             return t.Company(100, 0) + F(-1, 4) + F(-1, 4) + F(2, 4) + F(1, 2) + F(0, 3) + F(0, 3) + F(0, 3) +
                    F(1, 10) + F(0, 10) + F(1, 8) + F(0, 10) + F(0, 1) + F(0, 6) + F(0, 8) + F(0, 8) + F(0, 6) + F(0, 8) + F(400, 4);
         }},
        {"staff index beyond the directors", [&](StateChecksTest& t) {
             return t.Company(7, 0) + F(1, 4) + F(directors, 3);
         }},
        {"advice of 17 items", [](StateChecksTest& t) { return t.Company(9, 0) + F(-1, 4) + F(0, 4) + F(0, 8) + F(17, 2) + Repeat("0", 26 * 17); }},
        {"negative past years", [](StateChecksTest& t) { return t.Company(10, 0) + F(-3, 4) + F(0, 4); }},
        {"more years than n", [](StateChecksTest& t) { return t.Company(10, 0) + F(1, 4) + F(2, 4) + Repeat(F(0, 10), 4); }},
        {"years from beyond", [](StateChecksTest& t) { return t.Company(11, 0) + F(5, 4) + F(6, 4) + Repeat(F(0, 10), 2); }},
        {"element beyond the areas", [](StateChecksTest& t) { return t.Company(21, 0) + F(3, 4) + Repeat("0", 200); }},
        {"negative history count", [](StateChecksTest& t) { return t.Company(24, 0) + F(-1, 4); }},
        {"history entries beyond the array", [](StateChecksTest& t) { return t.Company(25, 0) + F(0, 6) + F(5, 6) + "00000008" + F(0, 4); }},
        {"history parameters beyond the record", [](StateChecksTest& t) {
             // One entry to read, whose parameters run beyond the record.
             EXPECT_TRUE(t.ApplyText(t.client, t.Company(24, 0) + F(1, 4)));
             return t.Company(25, 0) + F(0, 6) + F(1, 6) + F(0, 5) + F(8, 3) + F(999, 4);
         }},
        {"relations of more directors than the staff", [](StateChecksTest& t) { return t.Company(26, 3) + F(5, 4) + Repeat(F(1, 4), 5); }},
        {"plan index beyond", [](StateChecksTest& t) { return t.Company(23, 0) + F(3, 4) + F(0, 3) + F(0, 4) + F(0, 3); }},
        {"unknown company code", [](StateChecksTest& t) { return t.Company(99, 0); }},
        // ---- persons (02)
        {"person beyond the directors", [&](StateChecksTest& t) { return t.Person(2, 0, directors) + F(5, 6); }},
        {"governor beyond the governors", [](StateChecksTest& t) { return t.Person(2, 1, 6) + F(5, 6); }},
        {"table flag 2", [](StateChecksTest& t) { return t.Person(2, 2, 0) + F(5, 6); }},
        {"relations of more companies than the map's", [](StateChecksTest& t) { return t.Person(0, 0, 0) + F(40, 4) + Repeat(F(1, 4), 40); }},
        {"relations beyond the record", [](StateChecksTest& t) { return t.Person(0, 0, 0) + F(8, 4) + F(1, 4); }},
        {"employer beyond the companies", [](StateChecksTest& t) { return t.Person(1, 0, 0) + F(9, 3) + F(0, 5) + F(0, 1); }},
        {"task kind 15", [](StateChecksTest& t) { return t.Person(3, 0, 0) + F(0, 5) + F(15, 3) + F(0, 3) + F(0, 4) + F(0, 4); }},
        {"employment block backwards", [](StateChecksTest&) { return H(300, 2, 200) + F(2, 4) + F(1, 4); }},
        {"employment block of four", [](StateChecksTest&) { return H(300, 2, 200) + F(0, 4) + F(3, 4); }},
        {"employment block beyond the directors", [&](StateChecksTest&) { return H(300, 2, 200) + F(directors - 1, 4) + F(directors, 4); }},
        {"task progress of 51", [](StateChecksTest&) { return H(300, 2, 201) + F(51, 4) + Repeat(F(0, 4), 51); }},
        {"task progress of a director without work", [](StateChecksTest&) { return H(300, 2, 201) + F(1, 4) + F(0, 4); }},
        {"funds beyond the companies", [](StateChecksTest&) { return H(300, 2, 202) + F(3, 4) + F(4, 4) + Repeat(F(0, 10), 4); }},
        {"status beyond the governors", [](StateChecksTest&) { return H(300, 2, 203) + F(1, 1) + F(5, 4) + F(6, 4) + Repeat("000000000", 2); }},
        // ---- the map (03)
        {"area beyond the map", [](StateChecksTest& t) { return t.Area(70, 2); }},
        {"league 3", [](StateChecksTest&) { return H(300, 3, 20) + F(3, 2) + F(4, 4); }},
        {"league of 99 teams", [](StateChecksTest&) { return H(300, 3, 20) + F(0, 2) + F(99, 4) + "0005000000000000000000000000000000"; }},
        {"teams beyond the league", [](StateChecksTest&) { return H(300, 3, 22) + F(0, 2) + F(40, 4) + F(41, 4); }},
        {"area state of another size", [](StateChecksTest& t) { return t.Area(70, 0) + F(99, 4) + F(99, 4) + Repeat("0", 90); }},
        {"area effect beyond a saved game's", [](StateChecksTest& t) {
             CMapData sent = t.client.GetMap().GetArea(0);
             std::string state = sent.BuildAreaState(0);
             return state.replace(state.size() - 5, 5, "10000");
         }},
        {"layer chunk beyond the layer", [](StateChecksTest& t) { return t.Area(88, 0) + F(100000, 8) + F(100399, 8) + Repeat("\x01", 400); }},
        {"layer value out of its range", [](StateChecksTest& t) { return t.Area(88, 0) + F(0, 8) + F(3, 8) + std::string("\x63\x00\x00\x00", 4); }},
        {"land value beyond the loader's", [](StateChecksTest& t) { return t.Area(89, 0) + F(0, 8) + F(3, 8) + "0000"; }},
        {"cell outside the grid", [](StateChecksTest& t) { return t.Area(110, 0) + "0000000010" + F(1, 4) + F(99, 4) + F(0, 4) + std::string(4, '\0'); }},
        {"negative project sizes", [](StateChecksTest& t) { return t.Area(72, 0) + F(0, 8) + F(-1, 4) + F(-5, 3) + F(0, 4); }},
        {"project sites beyond", [](StateChecksTest& t) { return t.Area(73, 0) + F(0, 4) + F(3, 4); }},
        {"pair list chunk beyond", [](StateChecksTest& t) { return t.Area(76, 0) + F(0, 4) + F(60, 4); }},
        {"unknown map code", [](StateChecksTest& t) { return t.Area(99, 0); }},
        // ---- broken buildings (400 02/053-054)
        {"broken cells without a report", [](StateChecksTest&) { return H(400, 2, 54) + F(0, 4) + F(1, 4) + F(1, 4) + F(1, 4); }},
        {"broken building of no area", [](StateChecksTest&) { return H(400, 2, 53) + F(2, 4) + F(1, 4); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.check);
        const std::string text = c.text(*this);
        const std::vector<uint8_t> before = client.SaveBytes();
        log.clear();
        EXPECT_FALSE(ApplyText(client, text));
        EXPECT_TRUE(client.SaveBytes() == before);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].rfind("]Receive error:", 0), 0u) << log[0];
    }
}

// The broken-building report checks each block against the report: the
// cells come in order, within the count, inside the grid.
TEST_F(StateChecksTest, BrokenBuildingBlocksFollowTheirReport) {
    NewGame(2);
    const std::string head = H(400, 2, 53) + F(0, 4) + F(2, 4);
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"a block that does not start at the cells received", H(400, 2, 54) + F(1, 4) + F(2, 4) + F(1, 4) + F(1, 4)},
        {"a block beyond the count", H(400, 2, 54) + F(0, 4) + F(3, 4) + Repeat(F(1, 4), 6)},
        {"a cell outside the grid", H(400, 2, 54) + F(0, 4) + F(1, 4) + F(1, 4) + F(99, 4)},
        {"an empty block", H(400, 2, 54) + F(0, 4) + F(0, 4)},
    };
    for (const auto& [check, text] : cases) {
        SCOPED_TRACE(check);
        ASSERT_TRUE(ApplyText(client, head));
        const std::vector<uint8_t> before = client.SaveBytes();
        EXPECT_FALSE(ApplyText(client, text));
        EXPECT_TRUE(client.SaveBytes() == before);
    }
    // A report of no cells is shown at once.
    frame.infoLines.clear();
    EXPECT_TRUE(ApplyText(client, H(400, 2, 53) + F(1, 4) + F(0, 4)));
    ASSERT_EQ(frame.infoLines.size(), 1u);
    EXPECT_EQ(frame.infoLines[0].rfind("The building broke in ", 0), 0u);
}

// The structure layers arrive one after the other, so a layer chunk may
// leave a covered cell pointing at no structure until the next layer is in.
// Once the host's records before a phase start are in, the client holds its
// areas to hanging together: one that does not is a receive error, and a
// game in that state is never written.
TEST_F(StateChecksTest, ACoveredCellPointingAtNoStructureIsFoundOnceTheLayersAreIn) {
    NewGame(4);
    const CMapData& area = client.GetMap().GetArea(0);
    // A covered cell, and another structure's anchor whose row, with the
    // column of the cell's own anchor, names a cell of no structure.
    CCellPoint covered{-1, -1};
    for (int i = 0; i < area.GetWidth() * area.GetHeight() && covered.x < 0; ++i)
        if (area.GetLayer(CMapData::layerStructure, i % area.GetWidth(), i / area.GetWidth()) == -1)
            covered = {i % area.GetWidth(), i / area.GetWidth()};
    ASSERT_GE(covered.x, 0);
    const CCellPoint anchor = area.GetAnchorCell(covered.x, covered.y);
    CCellPoint other{-1, -1};
    for (int i = 0; i < area.GetWidth() * area.GetHeight() && other.x < 0; ++i) {
        const int x = i % area.GetWidth(), y = i / area.GetWidth();
        if (area.GetLayer(CMapData::layerStructure, x, y) > 0 &&
            area.GetLayer(CMapData::layerStructure, anchor.x, y) <= 0)
            other = {x, y};
    }
    ASSERT_GE(other.x, 0);
    auto chunk = [&](int layer, int32_t value) { return LayerChunk(layer, covered, value); };
    const std::string path = temp.Folder() + "broken.mqd";
    ASSERT_TRUE(ApplyText(client, chunk(CMapData::layerAnchorY, other.y)));
    ASSERT_EQ(log.size(), 0u);
    {
        CNetDocState state(client, [this](const std::string& line) { log.push_back(line); });
        EXPECT_FALSE(state.CheckReceivedAreas());
    }
    EXPECT_EQ(log, std::vector<std::string>{
                       "]Receive error:the structure layers of area 0 do not hang together."});
    EXPECT_FALSE(client.SaveFile(path));
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(frame.messages.size(), 1u);
    EXPECT_EQ(frame.messages[0],
              "The game was not saved: its records do not fit together, and the saved game "
              "would not load again.");
    // The next layer completes the move: the cell now points at the other
    // structure, and the game saves and loads.
    log.clear();
    ASSERT_TRUE(ApplyText(client, chunk(CMapData::layerAnchorX, other.x)));
    EXPECT_TRUE(CNetDocState(client).CheckReceivedAreas());
    EXPECT_TRUE(client.SaveFile(path));
    CVDoc check;
    EXPECT_EQ(check.LoadFile(path), -1);
    EXPECT_EQ(log.size(), 0u);
}

// Each layer's value fits its own range as it arrives; a construction's
// type fits its state only once both layers are in.
TEST_F(StateChecksTest, AConstructionOfNoTypeIsFoundOnceTheLayersAreIn) {
    NewGame(4);
    const int types = client.GetMap().GetStructureTypeCount();
    const CCellPoint cell{0, 0};
    ASSERT_EQ(client.GetMap().GetArea(0).GetLayer(CMapData::layerConstructionState, 0, 0),
              CMapData::kConstructionNone);
    ASSERT_TRUE(ApplyText(client, LayerChunk(CMapData::layerConstructionType, cell, types)));
    ASSERT_TRUE(ApplyText(client, LayerChunk(CMapData::layerConstructionState, cell,
                                             CMapData::kConstructionUnderWay)));
    log.clear();
    {
        CNetDocState state(client, [this](const std::string& line) { log.push_back(line); });
        EXPECT_FALSE(state.CheckReceivedAreas());
    }
    EXPECT_EQ(log, std::vector<std::string>{
                       "]Receive error:the structure layers of area 0 do not hang together."});
    // A type of the table: the game is whole again.
    ASSERT_TRUE(ApplyText(client, LayerChunk(CMapData::layerConstructionType, cell, 0)));
    EXPECT_TRUE(CNetDocState(client).CheckReceivedAreas());
    CVDoc check;
    CFrameState checkFrame;
    check.SetFrameState(&checkFrame);
    EXPECT_EQ(check.LoadBytes(client.SaveBytes()), -1);
}

// A team's owner is one of the game's companies, which may be fewer than
// the map holds: the loader would refuse any other, so a game that took it
// could not be loaded again.
TEST_F(StateChecksTest, ATeamIsOwnedByOneOfTheGamesCompaniesOrNone) {
    NewGame(4);
    // League 0's teams 0..0: its first team with the owner given.
    auto team = [this](int owner) {
        CProTeam sent = client.GetMap().GetLeague(0).GetTeam(0);
        sent.SetOwner(owner);
        return H(300, 3, 22) + F(0, 2) + F(0, 4) + F(0, 4) + sent.GetText();
    };
    struct SOwner {
        int owner;
        bool taken;
    };
    for (const SOwner c : {SOwner{-1, true}, SOwner{3, true}, SOwner{4, false}, SOwner{50, false}}) {
        SCOPED_TRACE(c.owner);
        ExpectTakenAndLoadable(team(c.owner), c.taken);
        EXPECT_EQ(client.GetMap().GetLeague(0).GetTeam(0).GetOwnerIndex(),
                  c.taken ? c.owner : -1);
        // Back to no owner for the next case.
        ASSERT_TRUE(ApplyText(client, team(-1)));
    }
}

// An area is governed by a person of the game's governor table or by
// nobody: a governor beyond the table would leave a game that no longer
// loads.
TEST_F(StateChecksTest, AnAreaIsGovernedByOneOfTheGamesGovernorsOrNone) {
    NewGame(4);
    const int governors = client.GetGovernorTableSize();
    const int first = client.GetMap().GetArea(0).GetGovernor();
    auto state = [this](int governor) {
        CMapData sent = client.GetMap().GetArea(0);
        sent.SetGovernor(governor);
        return sent.BuildAreaState(0);
    };
    struct SGovernor {
        int governor;
        bool taken;
    };
    for (const SGovernor c : {SGovernor{-1, true}, SGovernor{governors - 1, true},
                              SGovernor{governors, false}, SGovernor{99, false}}) {
        SCOPED_TRACE(c.governor);
        ExpectTakenAndLoadable(state(c.governor), c.taken);
        EXPECT_EQ(client.GetMap().GetArea(0).GetGovernor(), c.taken ? c.governor : first);
        ASSERT_TRUE(ApplyText(client, state(first)));
    }
}

// A company's full record names its player by a number the saved game can
// keep: -1 (nobody) or a participant's number; a lower one would leave a
// game that no longer loads.
TEST_F(StateChecksTest, ACompanyIsPlayedByAParticipantOrNobody) {
    NewGame(4);
    const int first = client.GetEnterprise(0)->GetNetworkPlayerId();
    auto full = [this](int player) {
        CEnterprise sent = *client.GetEnterprise(0);
        sent.SetNetworkPlayerId(player);
        return CNetCompanyRecords::BuildFull(sent, true).Text();
    };
    struct SPlayer {
        int player;
        bool taken;
    };
    for (const SPlayer c : {SPlayer{-1, true}, SPlayer{7, true}, SPlayer{-2, false},
                            SPlayer{-999, false}}) {
        SCOPED_TRACE(c.player);
        ExpectTakenAndLoadable(full(c.player), c.taken);
        EXPECT_EQ(client.GetEnterprise(0)->GetNetworkPlayerId(), c.taken ? c.player : first);
        ASSERT_TRUE(ApplyText(client, full(first)));
    }
}

// Each company field that may hold less than 0 stops where the saved game
// does: its least value is taken and the game still loads, one below it is
// refused. So are indexes beyond the game's companies and areas, which the
// loader would refuse once the whole game is read.
TEST_F(StateChecksTest, ACompanysFieldsStopWhereTheSavedGameDoes) {
    NewGame(4);
    CScopedService<IDocService> scoped = ScopedDoc(&client);
    const int companies = client.CompanyCount();
    const int areas = client.GetEnterprise(0)->GetAreaCount();
    using Record = std::function<std::string(CEnterprise&, int)>;
    const Record full = [](CEnterprise& c, int) {
        return CNetCompanyRecords::BuildFull(c, true).Text();
    };
    const Record bids = [](CEnterprise& c, int) { return CNetCompanyRecords::BuildBids(c).Text(); };
    auto contract = [bids](int field) {
        return [bids, field](CEnterprise& c, int v) {
            std::array<int, 5> k{-1, -1, -1, -1, -1};
            k[static_cast<size_t>(field)] = v;
            c.SetContractBid(k[0], k[1], k[2], k[3], k[4], 0);
            return bids(c, v);
        };
    };
    auto lot = [bids](int field) {
        return [bids, field](CEnterprise& c, int v) {
            std::array<int, 5> s{-1, -1, -1, -1, -1};
            s[static_cast<size_t>(field)] = v;
            c.SetAuctionBid(s[0], s[1], s[2], s[3], s[4]);
            return bids(c, v);
        };
    };
    // Records without a setter for the field are written out.
    const Record strike = [this](CEnterprise&, int v) {
        return Company(CNetCompanyRecords::eSTRIKE, 0) + F(0, 1) + F(v, 5) + F(-1, 5) + F(0, 4);
    };
    const Record previousStrike = [this](CEnterprise&, int v) {
        return Company(CNetCompanyRecords::eSTRIKE, 0) + F(0, 1) + F(-1, 5) + F(v, 5) + F(0, 4);
    };
    const Record adviser = [this](CEnterprise&, int v) {
        return Company(CNetCompanyRecords::eADVICE, 0) + F(v, 4) + F(0, 4) + F(0, 8) + F(0, 2);
    };
    struct SField {
        const char* name;
        Record record;
        std::function<void(CEnterprise&, int)> set;
        int least;
        // The first value beyond the game's table, 0 when the field has none.
        int beyond;
    };
    const std::vector<SField> fields = {
        {"player", full, [](CEnterprise& c, int v) { c.SetNetworkPlayerId(v); }, -1, 0},
        {"name slot", full, [](CEnterprise& c, int v) { c.SetNameSlot(v); },
         -1, client.GetMap().GetCompanyNameCount()},
        {"strike month", strike, nullptr, -1, 0},
        {"previous strike month", previousStrike, nullptr, -1, 0},
        {"adviser", adviser, nullptr, -1, client.GetDirectorTableSize()},
        {"contractor", contract(0), nullptr, -1, companies},
        {"contract area", contract(1), nullptr, -1, areas},
        {"contract x", contract(2), nullptr, -1, 0},
        {"contract y", contract(3), nullptr, -1, 0},
        {"contract structure", contract(4), nullptr, -1, 0},
        {"lot minimal bid", lot(0), nullptr, -2, 0},
        {"lot area", lot(1), nullptr, -1, areas},
        {"lot x", lot(2), nullptr, -1, 0},
        {"lot y", lot(3), nullptr, -1, 0},
        {"lot buyer", lot(4), nullptr, -1, companies},
    };
    const CEnterprise original = *client.GetEnterprise(0);
    for (const SField& field : fields) {
        SCOPED_TRACE(field.name);
        std::vector<std::pair<int, bool>> values = {{field.least, true},
                                                    {field.least - 1, false}};
        if (field.beyond > 0) {
            values.push_back({field.beyond - 1, true});
            values.push_back({field.beyond, false});
        }
        for (const auto& [value, taken] : values) {
            SCOPED_TRACE(value);
            CEnterprise sent = original;
            if (field.set) field.set(sent, value);
            ExpectTakenAndLoadable(field.record(sent, value), taken);
            // Back to the company as it was for the next case.
            CEnterprise plain = original;
            ASSERT_TRUE(ApplyText(client, full(plain, 0)));
            for (const CNetRecordBuilder& back :
                 {CNetCompanyRecords::BuildBids(plain), CNetCompanyRecords::BuildStrike(plain),
                  CNetCompanyRecords::BuildAdvice(plain)}) {
                ASSERT_TRUE(ApplyText(client, back.Text()));
            }
        }
    }
}

// A person's employer number stops where the saved game's does, in each of
// the three records that carry it: a director's names a company of the
// game (below 0 a former one), a governor's an area.
TEST_F(StateChecksTest, APersonsEmployerStopsWhereTheSavedGameDoes) {
    NewGame(4);
    const int n = client.CompanyCount();
    const int areas = client.GetMap().GetAreaCount();
    using Record = std::function<std::string(int table, int employer)>;
    const std::vector<std::pair<const char*, Record>> records = {
        {"person status", [this](int table, int employer) {
             return Person(1, table, 0) + F(employer, 3) + F(0, 5) + F(0, 1);
         }},
        {"employment block", [n](int, int employer) {
             return H(300, 2, 200) + F(0, 4) + F(0, 4) + F(employer, 3) + F(0, 5) +
                    Repeat(F(0, 4), n);
         }},
        {"status block", [](int table, int employer) {
             return H(300, 2, 203) + F(table, 1) + F(0, 4) + F(0, 4) + F(employer, 3) + F(0, 1) +
                    F(0, 5);
         }},
    };
    struct STable {
        int table;
        int low, high;
    };
    for (const STable t : {STable{0, -n, n}, STable{1, 0, areas}}) {
        for (const auto& [name, record] : records) {
            // The employment block carries directors only.
            if (t.table == 1 && std::string(name) == "employment block") continue;
            SCOPED_TRACE(std::string(name) + (t.table == 1 ? ", governor" : ", director"));
            for (const auto& [employer, taken] : {std::pair{t.low, true}, std::pair{t.high, true},
                                                  std::pair{t.low - 1, false},
                                                  std::pair{t.high + 1, false}}) {
                SCOPED_TRACE(employer);
                ExpectTakenAndLoadable(record(t.table, employer), taken);
                ASSERT_TRUE(ApplyText(client, record(t.table, 0)));
            }
        }
    }
}

// The hostile peer's state records: each is applied or refused with its
// line, and after every one the client's game still saves and loads.
TEST_F(StateChecksTest, HostileStateRecordsLeaveAGameThatSavesAndLoads) {
    NewGame(4);
    CScopedService<IDocService> scoped = ScopedDoc(&client);
    CHostileFrames frames(7, CHostileFrames::EKinds::StateTransfer);
    int applied = 0, refused = 0;
    for (int i = 0; i < 1200; ++i) {
        const SHostileFrame frame = frames.Next();
        ASSERT_EQ(frame.bytes.size(), static_cast<size_t>(kNetRecordSize));
        NetRecordBytes record{};
        std::copy(frame.bytes.begin(), frame.bytes.end(), record.begin());
        log.clear();
        CNetDocState state(client, [this](const std::string& line) { log.push_back(line); });
        const bool ok = frame.bytes.compare(8, 3, "400") == 0 ? state.OnBuildingBrokeRecord(record)
                                                              : state.OnTransferRecord(record);
        ok ? ++applied : ++refused;
        EXPECT_EQ(log.size(), ok ? 0u : 1u) << frame.bytes.substr(0, 40);
        CVDoc check;
        CFrameState checkFrame;
        check.SetFrameState(&checkFrame);
        ASSERT_EQ(check.LoadBytes(client.SaveBytes()), -1) << frame.bytes.substr(0, 40);
    }
    // The frames reach both ends of the checks.
    EXPECT_GT(applied, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace

}  // namespace state_checks_test
