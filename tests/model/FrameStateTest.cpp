/*
 * Checks loading of the frame state's stored block: a peer count, each peer's fields, four flags
 * and the player name, written by Block in the order Serialize reads them. A load recomputes some
 * values instead of taking them from the block. It refuses out-of-range fields and peer counts
 * with a contents error while keeping the state it had before. A stored state reloads to the same
 * peers.
 */
#include "model/FrameState.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "model/MercavoError.h"
#include "platform/core/Archive.h"
#include "platform/core/ArchiveException.h"

namespace frame_state_test {

namespace {

// The defaults form one valid peer; each bad case changes a single field of it.
struct SPeerFields {
    int id = 4, company = 1, ready = 0;
    std::string player = "Rin", companyName = "Aster Holdings";
    int colour = 3;
    std::string login = "login";
    int role = 3, self = 1;
    std::string code = "X7";
};

std::vector<uint8_t> Block(const std::vector<SPeerFields>& peers, std::array<int, 4> flags,
                           const std::string& name = "Host Player") {
    CMemoryStream stream;
    CArchive ar(stream, CArchive::store);
    ar.WriteInt(static_cast<int>(peers.size()));
    for (const SPeerFields& p : peers) {
        for (int v : {p.id, p.company, p.ready}) ar.WriteInt(v);
        ar.WriteString(p.player);
        ar.WriteString(p.companyName);
        ar.WriteInt(p.colour);
        ar.WriteString(p.login);
        ar.WriteInt(p.role);
        ar.WriteInt(p.self);
        ar.WriteString(p.code);
    }
    // Per the check cases, index 0 is the network flag, 1 the host flag, 2 the observer flag and 3
    // the session state.
    for (int v : flags) ar.WriteInt(v);
    ar.WriteString(name);
    return stream.Bytes();
}

CFrameState Load(const std::vector<uint8_t>& bytes) {
    CMemoryStream stream(bytes);
    CArchive ar(stream, CArchive::load);
    CFrameState state;
    state.Serialize(ar);
    return state;
}

TEST(FrameStateTest, LoadRepairsRolesReadinessAndSessionState) {
    SPeerFields second;
    second.id = 9;
    second.role = 2;
    second.self = 0;
    CFrameState state = Load(Block({SPeerFields{}, second}, {1, 1, 0, 7}));
    ASSERT_EQ(state.GetPeers().size(), 2u);
    // The peer state, the role-4 count and the next player id come from the load, not from stored
    // fields. The next id is one past the highest, 9 + 1 = 10. The stored ready 0 and session
    // state 7 come back as 1 and kLoadedSessionState.
    EXPECT_EQ(state.GetPeers()[1].state, 4);
    EXPECT_EQ(state.GetRole4Count(), 1);
    EXPECT_EQ(state.GetNextPlayerId(), 10);
    EXPECT_EQ(state.GetPeers()[0].readyFlag, 1);
    EXPECT_EQ(state.GetPeers()[0].connectionNumber, -1);
    EXPECT_EQ(state.GetPeers()[0].companyName, "Aster Holdings");
    EXPECT_EQ(state.GetSessionState(), CFrameState::kLoadedSessionState);
    EXPECT_EQ(state.IsNetworkHost(), 1);
    EXPECT_EQ(state.GetPlayerName(), "Host Player");

    CMemoryStream stream;
    CArchive ar(stream, CArchive::store);
    state.Serialize(ar);
    EXPECT_EQ(Load(stream.Bytes()).GetPeers(), state.GetPeers());
}

struct SBadBlock {
    const char* name;
    std::function<void(SPeerFields&, std::array<int, 4>&)> damage;
};

class FrameStateCheckTest : public ::testing::TestWithParam<SBadBlock> {};

TEST_P(FrameStateCheckTest, FailsWithContentsErrorAndKeepsTheOldState) {
    SPeerFields peer;
    std::array<int, 4> flags{0, 0, 0, 0};
    GetParam().damage(peer, flags);
    // The state first holds observer flag 1 and the name "Kept". The refused block must change
    // neither.
    CFrameState state = Load(Block({SPeerFields{}}, {1, 0, 1, 3}, "Kept"));
    CMemoryStream stream(Block({peer}, flags));
    CArchive ar(stream, CArchive::load);
    try {
        state.Serialize(ar);
        FAIL() << "loaded";
    } catch (eMERCAVO_ERROR e) {
        EXPECT_EQ(e, eMERCAVO_ERROR_CONTENTS);
    }
    EXPECT_EQ(state.GetPlayerName(), "Kept");
    EXPECT_EQ(state.IsObserver(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    FrameState, FrameStateCheckTest,
    ::testing::Values(SBadBlock{"PlayerId", [](auto& p, auto&) { p.id = -2; }},
                      SBadBlock{"Company", [](auto& p, auto&) { p.company = -2; }},
                      SBadBlock{"Ready", [](auto& p, auto&) { p.ready = 2; }},
                      SBadBlock{"Colour", [](auto& p, auto&) { p.colour = -2; }},
                      SBadBlock{"ColourPastTheTable", [](auto& p, auto&) { p.colour = 32; }},
                      SBadBlock{"Role", [](auto& p, auto&) { p.role = 5; }},
                      SBadBlock{"Self", [](auto& p, auto&) { p.self = 2; }},
                      SBadBlock{"NetworkFlag", [](auto&, auto& f) { f[0] = 2; }},
                      SBadBlock{"HostFlag", [](auto&, auto& f) { f[1] = -1; }},
                      SBadBlock{"ObserverFlag", [](auto&, auto& f) { f[2] = 2; }},
                      SBadBlock{"SessionState", [](auto&, auto& f) { f[3] = -1; }}),
    [](const auto& info) { return info.param.name; });

TEST(FrameStateTest, APeerCountBeyondTheDataIsRefusedBeforeSizing) {
    std::vector<uint8_t> bytes = Block({}, {0, 0, 0, 0});
    bytes[3] = 0x10;  // 268 million peers
    // The count is refused with eMERCAVO_ERROR although the data holds no peers. The next block,
    // missing the last three bytes of its trailing player name, ends in CArchiveException instead.
    EXPECT_THROW(Load(bytes), eMERCAVO_ERROR);
    bytes = Block({SPeerFields{}}, {0, 0, 0, 0});
    bytes.resize(bytes.size() - 3);
    EXPECT_THROW(Load(bytes), CArchiveException);
}

TEST(FrameStateTest, MorePeersThanAnyGameAdmitsAreRefusedWhateverTheDataHolds) {
    // Every entry carries its channels' buffers when loaded.
    const std::vector<SPeerFields> most(CFrameState::kMaxPeers);
    // Exactly kMaxPeers entries load. One more is refused with a contents error even though every
    // byte of it is present.
    EXPECT_EQ(Load(Block(most, {1, 1, 0, 0})).GetPeers().size(),
              static_cast<size_t>(CFrameState::kMaxPeers));
    std::vector<SPeerFields> tooMany = most;
    tooMany.emplace_back();
    try {
        Load(Block(tooMany, {1, 1, 0, 0}));
        FAIL() << "loaded";
    } catch (eMERCAVO_ERROR e) {
        EXPECT_EQ(e, eMERCAVO_ERROR_CONTENTS);
    }
}

}  // namespace

}  // namespace frame_state_test
