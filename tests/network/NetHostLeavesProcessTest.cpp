// A host that goes in the middle of a game, with real game programs on
// 127.0.0.1: killed, or ended by File > Exit. The client and the observer
// each say "The connection with the server cut." once, keep the box open
// until it is answered (the person reads it until each of the twelve
// connections has told its close), and end only then. Each case runs a
// second time with the closes told late, as a loaded machine may tell
// them: the box waits for the closes, not for a time in which they
// usually come.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/ProgramSeatTest.h"

namespace net_host_leaves_process_test {

namespace {

// Real milliseconds: under the sanitizers, on two loaded cores, a founding
// or a network month takes up to a minute. Also the longest a seat keeps
// its box open waiting for its connections' closes.
constexpr int kStepMs = 120000;

const std::string kLost = "The connection with the server cut.";
// Real ms between two closes told late (the first as long after it came).
const std::string kLateCloseMs = "400";

using SSeat = SProgramSeat;

enum class EGoes { Killed, Exits };

struct SCase {
    EGoes goes;
    bool lateCloses;
};

class NetHostLeavesProcessTest : public ProgramSeatTest, public ::testing::WithParamInterface<SCase> {
protected:
    // A game of the host and a client, watched by an observer; every seat
    // ends its input at once.
    void StartGame(SSeat& host, SSeat& client, SSeat& watcher, const std::string& hostExtra) {
        const std::string hold = "holdclosed " + std::to_string(kStepMs) + " " + kLost + "\n";
        Prepare(host, "host",
                "mode host\nplayers 2\nobservers 1\nyears 1\ncompany Harbour Works\n"
                "player Hana\ncolour 2\nstart 2\nschedule complete\nturn end\n" + hostExtra);
        Prepare(client, "client",
                "mode client\naddress 127.0.0.1\ncompany Alder Trading\nplayer Abel\n"
                "colour 5\nschedule complete\nturn end\n" + hold);
        Prepare(watcher, "watcher",
                "mode client\naddress 127.0.0.1\nobserve 1\nplayer Wendy\n" + hold);
        if (GetParam().lateCloses) {
            for (SSeat* seat : {&client, &watcher})
                seat->env = {{"MERCAVO_TEST_CLOSE_DELAY_MS", kLateCloseMs}};
        }
        ASSERT_TRUE(Start(host));
        ASSERT_TRUE(host.program.WaitForLog("[test-script] listening", kStepMs))
            << host.program.Log();
        ASSERT_TRUE(Start(watcher));
        ASSERT_TRUE(host.program.WaitForLog("Watcher:1/1", kStepMs)) << host.program.Log();
        ASSERT_TRUE(Start(client));
    }

    // The seat showed the loss once, held its box until all its connections
    // had told their close (a second box, or a close of the session under
    // it, would show then), and ended after it was answered.
    void ExpectToldThenEnded(SSeat& seat) {
        SCOPED_TRACE(seat.name);
        int code = -1;
        const bool ended = seat.program.Wait(kStepMs, &code);
        if (!ended) seat.program.Kill();
        const std::string log = seat.program.Log();
        ASSERT_TRUE(ended) << log;
        const size_t open = log.find("[test-script] box open: " + kLost);
        const size_t answered = log.find("[test-script] box answered: " + kLost);
        const size_t shown = log.find(": " + kLost + " -> OK");
        ASSERT_NE(open, std::string::npos) << log;
        EXPECT_EQ(log.find("box answered with connections open"), std::string::npos) << log;
        EXPECT_EQ(log.find("connections closed under the box"), std::string::npos) << log;
        ASSERT_NE(answered, std::string::npos) << log;
        ASSERT_NE(shown, std::string::npos) << log;
        EXPECT_LT(open, answered);
        EXPECT_LT(answered, shown);
        EXPECT_EQ(Occurrences(log, "box open: "), 1) << log;
        EXPECT_EQ(Occurrences(log, ": " + kLost + " -> OK"), 1) << log;
        EXPECT_EQ(log.find("box closed under its loop"), std::string::npos) << log;
        EXPECT_EQ(code, 0) << log;
    }
};

TEST_P(NetHostLeavesProcessTest, TheClientAndTheObserverSayTheHostIsGoneBeforeTheyEnd) {
    SSeat host, client, watcher;
    const bool exits = GetParam().goes == EGoes::Exits;
    ASSERT_NO_FATAL_FAILURE(StartGame(host, client, watcher, exits ? "exit 1\n" : ""));
    // In the game's second month: the client has given its first month's
    // orders and the host has opened its next input (and, told so, leaves).
    const bool playing = client.program.WaitForLog("[test-script] orders of month 0", 2 * kStepMs);
    const bool second = playing && host.program.WaitForLog(
        exits ? "[test-script] File > Exit" : "[test-script] orders of month 1", 2 * kStepMs);
    if (!exits) host.program.Kill();
    if (!playing || !second) {
        for (SSeat* seat : {&host, &client, &watcher}) seat->program.Kill();
        FAIL() << host.program.Log() << client.program.Log() << watcher.program.Log();
    }
    if (exits) {
        int code = -1;
        const bool ended = host.program.Wait(kStepMs, &code);
        if (!ended) host.program.Kill();
        EXPECT_TRUE(ended) << host.program.Log();
    }
    ASSERT_NO_FATAL_FAILURE(ExpectToldThenEnded(client));
    ASSERT_NO_FATAL_FAILURE(ExpectToldThenEnded(watcher));
}

INSTANTIATE_TEST_SUITE_P(Goes, NetHostLeavesProcessTest,
                         ::testing::Values(SCase{EGoes::Killed, false}, SCase{EGoes::Exits, false},
                                           SCase{EGoes::Killed, true}, SCase{EGoes::Exits, true}),
                         [](const ::testing::TestParamInfo<SCase>& info) {
                             return std::string(info.param.goes == EGoes::Killed ? "Killed"
                                                                                 : "Exits") +
                                    (info.param.lateCloses ? "ClosesToldLate" : "");
                         });

}  // namespace

}  // namespace net_host_leaves_process_test
