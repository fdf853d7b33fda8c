// Network seats ended from outside, with real game programs on 127.0.0.1: a
// termination signal ends a seat at once, without a question and with
// status 0, and the others see its connection lost.

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <string>
#include <thread>

#include "network/ProgramSeatTest.h"

namespace net_signal_process_test {

namespace {

// Real milliseconds: under the sanitizers a start takes a while.
constexpr int kStepMs = 60000;
// The signal must end a seat within this.
constexpr int kEndMs = 2000;

const std::string kHostSeats =
    "mode host\nplayers 3\nobservers 0\nyears 1\ncompany Harbour Works\nplayer Hana\n"
    "colour 2\nstart 3\nschedule complete\n";
const std::string kClientEntry =
    "mode client\naddress 127.0.0.1\ncompany Alder Trading\nplayer Abel\ncolour 5\n"
    "schedule complete\n";

// The host's last note of its table ("peers N sockets M").
std::string LastPeersNote(const SProgramSeat& host) {
    const std::string log = host.program.Log();
    const std::string mark = "[test-script] peers ";
    const size_t at = log.rfind(mark);
    return at == std::string::npos ? std::string() : log.substr(at, log.find('\n', at) - at);
}

class NetSignalProcessTest : public ProgramSeatTest {
protected:
    // Sends the signal and expects the seat to end at once with status 0,
    // having asked nothing.
    void ExpectEndedBy(SProgramSeat& seat, int signal) {
        SCOPED_TRACE(seat.name);
        seat.program.Signal(signal);
        int code = -1;
        ASSERT_TRUE(seat.program.Wait(kEndMs, &code)) << seat.program.Log();
        EXPECT_EQ(code, 0) << seat.program.Log();
        const std::string log = seat.program.Log();
        EXPECT_EQ(log.find("Do you want to end the game?"), std::string::npos) << log;
        EXPECT_EQ(log.find("Save changes"), std::string::npos) << log;
    }
};

// In the lobby: the client goes first, and the host's table loses its
// record as on any lost connection; then the host itself.
TEST_F(NetSignalProcessTest, ASignalEndsASeatAndTheOthersSeeItLeave) {
    SProgramSeat host, client;
    Prepare(host, "host", kHostSeats);
    Prepare(client, "client", kClientEntry);
    ASSERT_TRUE(Start(host));
    ASSERT_TRUE(host.program.WaitForLog("[test-script] listening", kStepMs)) << host.program.Log();
    ASSERT_TRUE(Start(client));
    ASSERT_TRUE(host.program.WaitForLog("[test-script] peers 2 sockets 24", kStepMs))
        << host.program.Log() << client.program.Log();
    ASSERT_TRUE(client.program.WaitForLog("]Your password is ", kStepMs)) << client.program.Log();

    ASSERT_NO_FATAL_FAILURE(ExpectEndedBy(client, SIGTERM));
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStepMs);
    while (LastPeersNote(host) != "[test-script] peers 1 sockets 12" &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(LastPeersNote(host), "[test-script] peers 1 sockets 12") << host.program.Log();
    ASSERT_NO_FATAL_FAILURE(ExpectEndedBy(host, SIGHUP));
}

}  // namespace

}  // namespace net_signal_process_test
