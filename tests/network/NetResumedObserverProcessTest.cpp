// A saved network game with an observer, resumed with real game programs on
// 127.0.0.1: the observer and the player come back by their codes, in
// either order, the host's lobby counts each once he is back, the observer
// in the seat it admitted at the set-up, and with everyone back its "Start"
// asks "Start Game".

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "network/ProgramSeatTest.h"

namespace net_resumed_observer_process_test {

namespace {

namespace fs = std::filesystem;

// Real milliseconds: under the sanitizers, on two loaded cores, a founding
// or a network month takes up to a minute.
constexpr int kStepMs = 120000;

using SSeat = SProgramSeat;

std::string Continued(const std::string& code) {
    return "mode continued\naddress 127.0.0.1\ncode " + code + "\n";
}

// The last count line the host wrote before "]All participants present.",
// "" without one.
std::string CountBeforeAllPresent(const std::string& log) {
    const size_t present = log.find("]All participants present.");
    const size_t at = present == std::string::npos ? present : log.rfind("]Players:", present);
    return at == std::string::npos ? std::string() : log.substr(at, log.find('\n', at) - at);
}

class NetResumedObserverProcessTest : public ProgramSeatTest {};

TEST_F(NetResumedObserverProcessTest, EveryoneBackIsCountedInEitherOrderAndAskedToStartTheGame) {
    // The game is founded by the host and a client, watched by an
    // observer, and saved on every machine.
    SSeat host, client, watcher;
    const fs::path saved = root.Path() / "host.mqd";
    Prepare(host, "host",
            "mode host\nplayers 2\nobservers 1\nyears 1\ncompany Harbour Works\nplayer Hana\n"
            "colour 2\nstart 2\nschedule complete\nsave " + saved.string() + "\n");
    Prepare(client, "client",
            "mode client\naddress 127.0.0.1\ncompany Alder Trading\nplayer Abel\ncolour 5\n"
            "schedule complete\nsave " + (root.Path() / "client.mqd").string() + "\n");
    Prepare(watcher, "watcher",
            "mode client\naddress 127.0.0.1\nobserve 1\nplayer Wendy\nsave " +
                (root.Path() / "watcher.mqd").string() + "\n");
    ASSERT_TRUE(Start(host));
    ASSERT_TRUE(host.program.WaitForLog("[test-script] listening", kStepMs)) << host.program.Log();
    ASSERT_TRUE(Start(watcher));
    ASSERT_TRUE(host.program.WaitForLog("Watcher:1/1", kStepMs)) << host.program.Log();
    ASSERT_TRUE(Start(client));
    ASSERT_NO_FATAL_FAILURE(AwaitEnd({&client, &watcher, &host}, 2 * kStepMs, true));
    const std::string clientCode = PersonalCode(client), watcherCode = PersonalCode(watcher);
    ASSERT_EQ(clientCode.size(), 6u) << client.program.Log();
    ASSERT_EQ(watcherCode.size(), 6u) << watcher.program.Log();

    // The host opens it again and the client comes back first, then the
    // observer: with both back the host counts them and says so.
    {
        SSeat resumed, backClient, backWatcher;
        Prepare(resumed, "client-first", "mode host\naddress 127.0.0.1\n");
        Prepare(backClient, "client-first-client", Continued(clientCode));
        Prepare(backWatcher, "client-first-watcher", Continued(watcherCode));
        ASSERT_TRUE(Start(resumed, {saved.string()}));
        ASSERT_TRUE(resumed.program.WaitForLog("[test-script] listening", kStepMs))
            << resumed.program.Log();
        ASSERT_TRUE(Start(backClient));
        const bool clientBack =
            backClient.program.WaitForLog("]Downloading data to start game.", kStepMs);
        if (clientBack) {
            EXPECT_TRUE(Start(backWatcher));
        }
        const bool allBack =
            clientBack && resumed.program.WaitForLog("]All participants present.", kStepMs);
        for (SSeat* seat : {&resumed, &backClient, &backWatcher}) seat->program.Kill();
        const std::string log = resumed.program.Log();
        ASSERT_TRUE(clientBack) << log << backClient.program.Log();
        ASSERT_TRUE(allBack) << log << backWatcher.program.Log();
        // Counted once he is back, the client takes his seat; the observer's
        // is still to be taken.
        EXPECT_NE(log.find("]Players:2/2(0) Watcher:0/1(1)"), std::string::npos) << log;
        EXPECT_EQ(CountBeforeAllPresent(log), "]Players:2/2(0) Watcher:1/1(0)") << log;
    }

    // Again from the saved game, on ports of its own: the observer comes
    // back first, then the player, and the host presses "Start".
    portBase = FindFreePortBase();
    ASSERT_GT(portBase, 0);
    SSeat resumed, backClient, backWatcher;
    Prepare(resumed, "resumed", "mode host\naddress 127.0.0.1\nstart 2\nturn end\n");
    Prepare(backWatcher, "back-watcher", Continued(watcherCode));
    Prepare(backClient, "back-client", Continued(clientCode) + "turn end\n");
    ASSERT_TRUE(Start(resumed, {saved.string()}));
    ASSERT_TRUE(resumed.program.WaitForLog("[test-script] listening", kStepMs))
        << resumed.program.Log();
    ASSERT_TRUE(Start(backWatcher));
    const bool watcherBack =
        backWatcher.program.WaitForLog("]Downloading data to start game.", kStepMs);
    if (watcherBack) {
        EXPECT_TRUE(Start(backClient));
    }
    const bool played =
        watcherBack && backClient.program.WaitForLog("[test-script] orders of month", 2 * kStepMs);
    for (SSeat* seat : {&resumed, &backClient, &backWatcher}) seat->program.Kill();
    const std::string log = resumed.program.Log();
    ASSERT_TRUE(watcherBack) << log << backWatcher.program.Log();
    ASSERT_TRUE(played) << log << backClient.program.Log();

    // The count line names the observer seat admitted at the set-up: taken
    // once he is back, the client's seat still to be taken.
    EXPECT_NE(log.find("]Players:1/2(1) Watcher:1/1(0)"), std::string::npos) << log;
    EXPECT_EQ(CountBeforeAllPresent(log), "]Players:2/2(0) Watcher:1/1(0)") << log;
    EXPECT_NE(log.find(": Start Game -> Yes"), std::string::npos) << log;
    EXPECT_EQ(log.find("Start game without all players."), std::string::npos) << log;
    EXPECT_EQ(log.find("Watcher:1/0"), std::string::npos) << log;
}

}  // namespace

}  // namespace net_resumed_observer_process_test
