// Refused connections with real game programs on 127.0.0.1: a player whose
// list the host deleted comes back with his personal code, and a client
// that has not sent its entry when the host starts the game. Each is told
// by one box, which it reads a while as a person would; the host closes
// its connections while the box is open, and the set-up page comes back
// (and the run ends) only once the box is answered. The cases whose box
// waits for the host's closes run a second time with the closes told
// late, as a loaded machine may tell them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "network/NetSession.h"
#include "network/ProgramSeatTest.h"

namespace net_refusal_process_test {

namespace {

namespace fs = std::filesystem;

// Real milliseconds. One step: a program starts, logs in, is answered, or a
// month passes (under the sanitizers, on two cores shared with busy
// processes, a network month takes up to a minute, a program's start more
// than one).
constexpr int kStepMs = 180000;
// How long the refused client reads its box (real ms).
constexpr int kReadMs = 15000;

using SSeat = SProgramSeat;

class NetRefusalProcessTest : public ProgramSeatTest {
protected:
    // The texts of the script's notes "[test-script] WHAT..." in the log
    // between two places.
    static std::vector<std::string> Notes(const std::string& log, const std::string& what,
                                          size_t from, size_t to) {
        const std::string mark = "[test-script] " + what;
        std::vector<std::string> texts;
        for (size_t at = log.find(mark, from); at != std::string::npos && at < to;
             at = log.find(mark, at + 1)) {
            const size_t start = at + mark.size();
            texts.push_back(log.substr(start, log.find('\n', start) - start));
        }
        return texts;
    }

    // The client's script: it reads the box `text` for kReadMs.
    static std::string Holding(const std::string& text) {
        return "hold " + std::to_string(kReadMs) + " " + text + "\n";
    }

    // The refused client opens its box: the host closes `closes` of
    // its connections while the box stays open; then the box is answered,
    // the set-up comes back after it (and is cancelled), and the program
    // ends. It showed no other box. Call under ASSERT_NO_FATAL_FAILURE.
    void ExpectOneBoxThenSetUp(SSeat& client, const SSeat& host, const std::string& text,
                               int closes) {
        const std::string opened = "[test-script] box open: " + text;
        const std::string answered = "[test-script] box answered: " + text;
        ASSERT_TRUE(client.program.WaitForLog(opened, kStepMs))
            << client.program.Log() << host.program.Log();
        // Each close comes while the box is open and is the end it tells.
        ASSERT_TRUE(Await([&] { return ClosedByHost(client) >= closes; }, kStepMs))
            << ClosedByHost(client) << " closes\n" << client.program.Log();
        EXPECT_EQ(client.program.Log().find(answered), std::string::npos)
            << "the closes came after the box\n" << client.program.Log();
        int code = -1;
        const bool ended = client.program.Wait(kStepMs, &code);
        if (!ended) client.program.Kill();
        const std::string log = client.program.Log();
        ASSERT_TRUE(ended) << log;
        EXPECT_EQ(code, 0) << log;
        EXPECT_EQ(Occurrences(log, "[auto-answer] "), 1) << "one box, no other\n" << log;
        EXPECT_EQ(Occurrences(log, opened), 1) << log;
        const size_t read = log.find(answered);
        const size_t again = log.find("[test-script] set-up after a refusal: cancelled");
        ASSERT_NE(read, std::string::npos) << log;
        ASSERT_NE(again, std::string::npos) << log;
        EXPECT_LT(read, again) << "the set-up came before the box was answered\n" << log;
        EXPECT_EQ(log.find("box closed under its loop"), std::string::npos) << log;
    }
};

// Closes told as they come, or late (MERCAVO_TEST_CLOSE_DELAY_MS, real ms
// between two): the refused client's box waits for them either way.
class NetRefusalClosesProcessTest : public NetRefusalProcessTest,
                                    public ::testing::WithParamInterface<bool> {
protected:
    void TellClosesLate(SSeat& seat) {
        if (GetParam()) seat.env["MERCAVO_TEST_CLOSE_DELAY_MS"] = "400";
    }
};

}  // namespace

// Bea is lost in the game's first month and the host deletes her list at
// its next input phase. She comes back with her personal code: nobody is
// absent any more, so the host closes every connection of hers at once.
TEST_P(NetRefusalClosesProcessTest, APlayerWhoseListWasDeletedIsToldOnceThatTheConnectionIsCut) {
    SSeat host, bea;
    Prepare(host, "host",
            "mode host\nplayers 2\nobservers 0\nyears 2\ncompany Harbour Works\nplayer Hana\n"
            "colour 2\nstart 2\nschedule complete\nturn end\ndelete Bea\n");
    Prepare(bea, "bea",
            "mode client\naddress 127.0.0.1\ncompany Birch Estates\nplayer Bea\ncolour 9\n"
            "schedule complete\nturn end\n");
    ASSERT_TRUE(Start(host));
    ASSERT_TRUE(host.program.WaitForLog("[test-script] listening", kStepMs)) << host.program.Log();
    ASSERT_TRUE(Start(bea));
    const fs::path firstInput = bea.saves / "input-0000.mqd";
    const bool playing = Await([&] { return fs::exists(firstInput); }, 3 * kStepMs);
    const std::string code = PersonalCode(bea);
    bea.program.Kill();
    ASSERT_TRUE(playing) << bea.program.Log() << host.program.Log();
    ASSERT_EQ(code.size(), 6u) << bea.program.Log();
    ASSERT_TRUE(host.program.WaitForLog("Delete Bea's list? -> Yes", 3 * kStepMs))
        << host.program.Log();

    SSeat back;
    Prepare(back, "back",
            "mode continued\naddress 127.0.0.1\ncode " + code + "\n" +
                Holding(CNetSession::kServerLostText));
    // Her login waits for an answer as long as the game's own time-out
    // (12 s, inside the time she reads her box): a loaded host refuses the
    // connection before it ends.
    back.env = {{"MERCAVO_TIMEOUT_FLOOR_MS", "12000"}};
    TellClosesLate(back);
    ASSERT_TRUE(Start(back));
    ASSERT_NO_FATAL_FAILURE(
        ExpectOneBoxThenSetUp(back, host, CNetSession::kServerLostText, kChannelCount));
    host.program.Kill();
}

// Cy has logged in but not sent his entry when the host presses Start: the
// host drops him and closes every connection of his.
TEST_P(NetRefusalClosesProcessTest, AClientNotReadyAtTheStartIsToldOnceThatTheConnectionIsCut) {
    SSeat host, cy;
    Prepare(host, "host",
            "mode host\nplayers 2\nobservers 0\nyears 1\ncompany Harbour Works\nplayer Hana\n"
            "colour 2\nstart 1\nlisted 2\nschedule complete\n");
    // No player name: the entry dialog stays open.
    Prepare(cy, "cy", "mode client\naddress 127.0.0.1\n" + Holding(CNetSession::kServerLostText));
    TellClosesLate(cy);
    ASSERT_TRUE(Start(host));
    ASSERT_TRUE(host.program.WaitForLog("[test-script] listening", kStepMs)) << host.program.Log();
    ASSERT_TRUE(Start(cy));
    ASSERT_NO_FATAL_FAILURE(
        ExpectOneBoxThenSetUp(cy, host, CNetSession::kServerLostText, kChannelCount));
    host.program.Kill();
    EXPECT_NE(host.program.Log().find("Start game without all players. -> Yes"), std::string::npos)
        << host.program.Log();
}

INSTANTIATE_TEST_SUITE_P(Closes, NetRefusalClosesProcessTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "ToldLate" : "ToldAtOnce";
                         });

// Pat comes as a player to a game whose player seat is the host's: he is
// refused, and reads his box longer than the time in which an unanswered
// record counts as lost (his login is never answered with an
// acknowledgement). The session that is ending says nothing meanwhile. He
// comes back as an observer: the network window of that session holds its
// own lines alone.
TEST_F(NetRefusalProcessTest, ARefusalReadLongLeavesNothingForTheNextSession) {
    SSeat host, pat;
    const std::string refusal = "New participant acceptance closed.";
    const int readMs = CNetSession::kAckTimeoutFloorMs + 10000;
    Prepare(host, "host",
            "mode host\nplayers 1\nobservers 1\nyears 1\ncompany Harbour Works\nplayer Hana\n"
            "colour 2\n");
    Prepare(pat, "pat",
            "mode client\naddress 127.0.0.1\ncompany Pine Works\nplayer Pat\ncolour 4\n"
            "hold " + std::to_string(readMs) + " " + refusal +
                "\nretry observer\ncancel end\nnote window\n");
    ASSERT_TRUE(Start(host));
    ASSERT_TRUE(host.program.WaitForLog("[test-script] listening", kStepMs)) << host.program.Log();
    ASSERT_TRUE(Start(pat));
    int code = -1;
    const bool ended = pat.program.Wait(kStepMs + readMs, &code);
    if (!ended) pat.program.Kill();
    host.program.Kill();
    const std::string log = pat.program.Log();
    ASSERT_TRUE(ended) << log;
    EXPECT_EQ(code, 0) << log;
    const size_t answered = log.find("[test-script] box answered: " + refusal);
    const size_t again = log.find("[test-script] set-up after a refusal: again as an observer");
    ASSERT_NE(answered, std::string::npos) << log;
    ASSERT_NE(again, std::string::npos) << log;
    EXPECT_LT(answered, again) << log;
    EXPECT_EQ(log.find("No acknowledgement"), std::string::npos) << log;
    // The lines the window got, told apart by when they came: none while
    // the refused session's box was read, and the second session's strip
    // shows the lines it got since that session began, in their order.
    const size_t opened = log.find("[test-script] box open: " + refusal);
    const size_t strip = log.find("[test-script] strip: ");
    ASSERT_NE(strip, std::string::npos) << log;
    EXPECT_EQ(Notes(log, "window gets: ", opened, answered), std::vector<std::string>{}) << log;
    const std::vector<std::string> shown = Notes(log, "network window line: ", again, strip);
    ASSERT_FALSE(shown.empty()) << log;
    EXPECT_EQ(shown, Notes(log, "window gets: ", again, strip)) << log;
}

}  // namespace net_refusal_process_test
