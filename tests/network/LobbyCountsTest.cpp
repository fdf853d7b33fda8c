// The host's count line ("]Players:... Watcher:...") as participants come
// back by their codes: into the lobby of a resumed game in either order, and
// into a running game. Each return is counted once the participant is back,
// and only then: his login, while he is still away, writes no count.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "network/LobbyFixture.h"

namespace {

constexpr int kPlayer = CNetworkData::kPlayer;
constexpr int kPlayerAbsent = CNetworkData::kPlayerAbsent;
constexpr int kObserverAbsent = CNetworkData::kObserverAbsent;

struct SAbsent {
    int number;
    std::string name;
    int state;
};

// A saved game of two player seats and one observer seat: the host plays,
// Alice played and Wendy watched; both are away until they log in again.
const std::vector<SAbsent> kAway = {{1, "Alice", kPlayerAbsent}, {2, "Wendy", kObserverAbsent}};

std::string CodeOf(int number) {
    return "42000" + std::to_string(number);
}

class LobbyCounts : public CLobbyFixture {
protected:
    // The host opens the saved game in the lobby of a resumed game.
    void OpenSavedGame() {
        host.frame.sessionState = 3;
        host.frame.loadedGame = true;
        AddRecord(0, "Hostname", kPlayerAbsent, true);
        for (const SAbsent& away : kAway) AddRecord(away.number, away.name, away.state, false);
        ASSERT_NO_FATAL_FAILURE(OpenHost(2, 1));
        ASSERT_EQ(host.session.Peers()[0].state, kPlayer) << "the host is back";
    }

    // The participant logs in with his code; waits until the host has taken
    // him back.
    void ComeBack(const SAbsent& away) {
        SLobbySeat& seat = AddClient(away.name, "", -1);
        seat.frame.resuming = true;
        seat.frame.observing = away.state == kObserverAbsent;
        seat.frame.password = CodeOf(away.number);
        const size_t before = host.frame.returned.size();
        ASSERT_TRUE(Connect(seat));
        ASSERT_TRUE(WaitFor([&] { return host.frame.returned.size() == before + 1; }, 30000))
            << away.name;
    }

    // The count lines the host writes from the log line `from` on.
    std::vector<std::string> CountsFrom(size_t from) const {
        std::vector<std::string> counts;
        for (size_t i = from; i < host.frame.log.size(); ++i)
            if (host.frame.log[i].rfind("]Players:", 0) == 0) counts.push_back(host.frame.log[i]);
        return counts;
    }

    // The host's last count line, before the log line `before` when given.
    std::string LastCount(const std::string& before = "") const {
        std::string last;
        for (const std::string& line : host.frame.log) {
            if (!before.empty() && line == before) break;
            if (line.rfind("]Players:", 0) == 0) last = line;
        }
        return last;
    }

private:
    void AddRecord(int number, const std::string& name, int state, bool local) {
        CNetworkData record;
        record.playerNumber = number;
        record.name = name;
        record.state = state;
        record.localFlag = local ? 1 : 0;
        record.personalCode = local ? "110000" : CodeOf(number);
        if (state == kPlayerAbsent) {
            record.companyName = name + " Trading";
            record.company = number;
            record.colour = 5 + number;
        }
        host.session.AddNetPlayer(record);
    }
};

struct SOrder {
    std::vector<int> order;           // indexes into kAway
    std::vector<std::string> counts;  // the last count after each return
};

void PrintTo(const SOrder& order, std::ostream* out) {
    for (int index : order.order) *out << kAway[index].name << " ";
}

class LobbyCountsInOrder : public LobbyCounts, public ::testing::WithParamInterface<SOrder> {};

TEST_P(LobbyCountsInOrder, EachReturnToTheResumedLobbyIsCounted) {
    const SOrder& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenSavedGame());
    for (size_t step = 0; step < c.order.size(); ++step) {
        const size_t before = host.frame.log.size();
        ASSERT_NO_FATAL_FAILURE(ComeBack(kAway[c.order[step]]));
        EXPECT_EQ(CountsFrom(before), std::vector<std::string>{c.counts[step]})
            << kAway[c.order[step]].name;
    }
    EXPECT_EQ(host.frame.CountLines("]All participants present."), 1);
    EXPECT_EQ(LastCount("]All participants present."), c.counts.back());
}

INSTANTIATE_TEST_SUITE_P(
    BothOrders, LobbyCountsInOrder,
    ::testing::Values(
        SOrder{{0, 1}, {"]Players:2/2(0) Watcher:0/1(1)", "]Players:2/2(0) Watcher:1/1(0)"}},
        SOrder{{1, 0}, {"]Players:1/2(1) Watcher:1/1(0)", "]Players:2/2(0) Watcher:1/1(0)"}}),
    [](const ::testing::TestParamInfo<SOrder>& info) {
        return kAway[info.param.order[0]].name + "First";
    });

// A player who comes back into the running game is counted as present; the
// lobby's announcement is not made there.
TEST_F(LobbyCounts, AReturnIntoTheRunningGameIsCounted) {
    ASSERT_NO_FATAL_FAILURE(OpenSavedGame());
    ASSERT_NO_FATAL_FAILURE(ComeBack(kAway[1]));
    host.frame.sessionState = 4;
    const size_t before = host.frame.log.size();
    ASSERT_NO_FATAL_FAILURE(ComeBack(kAway[0]));
    EXPECT_EQ(CountsFrom(before), std::vector<std::string>{"]Players:2/2(0) Watcher:1/1(0)"});
    EXPECT_EQ(host.frame.CountLines("]All participants present."), 0);
}

}  // namespace
