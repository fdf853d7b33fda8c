// Owned windows in front of their owners, with real game programs on a
// virtual display of the test's own with a window manager: the network
// window of a resumed game's lobby is in front of the main frame, also
// after clicks on the frame, and the box of a refused login ("Incorrect
// password.") is in front, the set-up page coming back only once it is
// answered. The stacking order is the window manager's own.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "network/DisplaySeatTest.h"

namespace net_window_stacking_process_test {

namespace {

namespace fs = std::filesystem;

// Real milliseconds: under the sanitizers, on two loaded cores, a founding
// takes up to a minute.
constexpr int kStepMs = 120000;
// Windows appear and restack within this.
constexpr int kWindowMs = 20000;

const std::string kRefusal = "Incorrect password.";

using SSeat = SProgramSeat;

class NetWindowStackingProcessTest : public DisplaySeatTest {};

TEST_F(NetWindowStackingProcessTest, TheResumedLobbyAndARefusedLoginsBoxAreInFrontOfTheirOwners) {
    if (!display.IsInstalled()) GTEST_SKIP() << display.Missing();
    ASSERT_TRUE(display.Start(root.Path().string())) << display.Failure();

    // A network game of the host alone, founded and saved (offscreen).
    SSeat founder;
    const fs::path saved = root.Path() / "host.mqd";
    Prepare(founder, "founder",
            "mode host\nplayers 1\nobservers 0\nyears 1\ncompany Harbour Works\nplayer Hana\n"
            "colour 2\nstart 1\nschedule complete\nsave " + saved.string() + "\n");
    ASSERT_TRUE(Start(founder));
    ASSERT_NO_FATAL_FAILURE(AwaitEnd({&founder}, 2 * kStepMs, true));
    ASSERT_TRUE(fs::exists(saved)) << founder.program.Log();

    // Resumed on the display: its lobby's network window belongs to the
    // main frame and stands in front of it.
    SSeat host;
    Prepare(host, "host", "mode host\naddress 127.0.0.1\n");
    OnDisplay(host);
    ASSERT_TRUE(Start(host, {saved.string()}));
    ASSERT_TRUE(host.program.WaitForLog("[test-script] listening", kStepMs)) << host.program.Log();
    unsigned long network = 0, frame = 0;
    const bool lobbyInFront = Await([&] {
        network = display.FindWindow("MERCAVO-NETWORK", true);
        frame = network ? display.TransientFor(network) : 0;
        return frame != 0 && display.StackingIndex(frame) >= 0 &&
               display.StackingIndex(network) > display.StackingIndex(frame);
    }, kWindowMs);
    ASSERT_TRUE(lobbyInFront) << Windows() << host.program.Log();

    // The host clicks the frame while he waits, on the map and on its title
    // bar, again and again: the frame keeps the keyboard and the network
    // window, with its Start, stays in front of it. The network window was
    // shown before the frame, so the window manager did not know whose it
    // was, and raised the frame over it.
    const CXDisplay::SArea area = display.ClientArea(frame);
    for (int round = 0; round < 3; ++round) {
        for (const auto& [where, x, y] : {std::tuple{"the map", area.x + 150, area.y + 300},
                                          std::tuple{"the title bar", area.x + area.width / 4,
                                                     area.y - 8}}) {
            SCOPED_TRACE(std::string(where) + ", round " + std::to_string(round));
            display.ClickOnScreen(x, y);
            ASSERT_TRUE(display.AwaitManager()) << Windows();
            EXPECT_TRUE(Await([&] {
                return display.StackingIndex(network) > display.StackingIndex(frame) &&
                       display.ActiveWindow() == frame;
            }, kWindowMs)) << Windows() << "active: " << display.ActiveWindow();
        }
    }

    // A client with a code nobody has: its set-up page has closed when it
    // logs in, and the refusal's box is in front; the host closes the
    // connection meanwhile, but the page comes back only once the box is
    // answered.
    SSeat stranger;
    Prepare(stranger, "stranger",
            "mode continued\naddress 127.0.0.1\ncode 424242\nshow " + kRefusal + "\n");
    OnDisplay(stranger);
    ASSERT_TRUE(Start(stranger));
    ASSERT_TRUE(stranger.program.WaitForLog("[test-script] box shown: " + kRefusal, kStepMs))
        << stranger.program.Log() << host.program.Log();
    unsigned long box = 0;
    const bool boxInFront = Await([&] {
        // The main frames are named so too; a box belongs to a window.
        for (unsigned long window : display.OwnedWindows("MERCAVO"))
            if (display.TransientFor(window) != frame) box = window;
        const std::vector<unsigned long> stacking = display.Stacking();
        return box != 0 && !stacking.empty() && stacking.back() == box;
    }, kWindowMs);
    ASSERT_TRUE(boxInFront) << Windows() << stranger.program.Log();
    // The host closes the refused connection (its channel 0) while the box
    // is open, which stays open until the test answers it: the close shows
    // nothing more.
    ASSERT_TRUE(Await([&] { return ClosedByHost(stranger) > 0; }, kStepMs))
        << stranger.program.Log() << host.program.Log();
    EXPECT_EQ(display.Stacking().size(), 3u) << "no second set-up page under the box\n"
                                              << Windows();
    EXPECT_EQ(display.Stacking().back(), box) << Windows();
    EXPECT_EQ(stranger.program.Log().find("set-up after a refusal"), std::string::npos)
        << stranger.program.Log();

    // Answered with Enter, the box goes; the set-up comes back after it and
    // the stranger leaves.
    display.Run("xdotool windowactivate --sync " + std::to_string(box) + " key Return");
    EXPECT_TRUE(stranger.program.WaitForLog("[test-script] box answered: " + kRefusal, kWindowMs))
        << stranger.program.Log();
    int code = -1;
    const bool ended = stranger.program.Wait(kStepMs, &code);
    host.program.Kill();
    if (!ended) stranger.program.Kill();
    EXPECT_TRUE(ended) << stranger.program.Log();
    const std::string log = stranger.program.Log();
    const size_t answered = log.find("[test-script] box answered: " + kRefusal);
    const size_t again = log.find("[test-script] set-up after a refusal: cancelled");
    ASSERT_NE(again, std::string::npos) << log;
    EXPECT_LT(answered, again) << log;
    EXPECT_EQ(Occurrences(log, "[test-script] box shown: "), 1) << log;
    EXPECT_EQ(Occurrences(log, "[auto-answer] "), 1) << "no box but the refusal's\n" << log;
}

}  // namespace

}  // namespace net_window_stacking_process_test
