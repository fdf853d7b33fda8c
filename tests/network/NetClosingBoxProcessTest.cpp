// The box that ends a client's network session holds every window of its
// program, with real game programs and a window manager on a display of the
// test's own: a person who clicks into the company detail entry, types,
// presses its OK and Cancel, or presses the start strip's Cancel in the
// lobby while the box is up changes nothing. Once the program has handled
// all of it the box is in front, alone and active, and what follows the
// end of the session comes once, after the answer.

#include <gtest/gtest.h>

#include <string>

#include "network/NetSession.h"
#include "network/DisplaySeatTest.h"

namespace net_closing_box_process_test {

namespace {

// Real milliseconds: under the sanitizers, on two loaded cores, a program's
// start takes up to a minute.
constexpr int kStepMs = 120000;
// Windows appear and restack within this.
constexpr int kWindowMs = 20000;

const std::string kLost = CNetSession::kServerLostText;
const std::string kShown = "[test-script] box shown: " + kLost;
const std::string kAnswered = "[test-script] box answered: " + kLost;
const std::string kSetUpAgain = "[test-script] set-up after a refusal: cancelled";

using SSeat = SProgramSeat;

class NetClosingBoxProcessTest : public DisplaySeatTest {
protected:
    // A point of a dialog given in its template's units (the dialog's size
    // in them maps onto its client area).
    void ClickInDialog(unsigned long dialog, double x, double y, double width,
                       double height) const {
        const CXDisplay::SArea area = display.ClientArea(dialog);
        display.ClickAt(dialog, static_cast<int>(area.width * x / width),
                        static_cast<int>(area.height * y / height));
    }

    // The seat's box that ends its session, once it is on the screen in
    // front of everything; 0 when it does not come.
    unsigned long AwaitBoxInFront(SSeat& seat) {
        if (!seat.program.WaitForLog(kShown, kStepMs)) return 0;
        unsigned long box = 0;
        Await([&] {
            const std::vector<unsigned long> boxes = display.OwnedWindows("MERCAVO");
            box = boxes.size() == 1 ? boxes.front() : 0;
            return box != 0 && display.Stacking().back() == box;
        }, kWindowMs);
        return box;
    }

    // The box is the one box on the screen, in front and active (the window
    // clicked behind it handed the activation back).
    void ExpectBoxAloneInFront(unsigned long box) {
        unsigned long active = 0;
        const bool front = Await([&] {
            const std::vector<unsigned long> stacking = display.Stacking();
            active = display.ActiveWindow();
            return !stacking.empty() && stacking.back() == box && active == box;
        }, kWindowMs);
        EXPECT_TRUE(front) << Windows() << "active: " << active;
        EXPECT_EQ(display.OwnedWindows("MERCAVO").size(), 1u) << "a second box\n" << Windows();
    }

    // Return typed into the box.
    void AnswerBox(unsigned long box) const {
        display.Run("xdotool windowactivate --sync " + std::to_string(box) + " key Return");
    }

    // The seat's script, with the file it answers once the program has
    // handled what it was sent.
    void PrepareSeat(SSeat& seat, const std::string& name, const std::string& script) {
        Prepare(seat, name, script + "ping " + PingFile(name).string() + "\n");
    }

    // The seat ends by itself after the answer; its log.
    std::string AwaitEnd(SSeat& seat) {
        int code = -1;
        const bool ended = seat.program.Wait(kStepMs, &code);
        if (!ended) seat.program.Kill();
        const std::string log = seat.program.Log();
        EXPECT_TRUE(ended) << log;
        EXPECT_EQ(code, 0) << log;
        return log;
    }

};

// Template 379, "MERCAVO - Company detail", is 340 x 123 units: the company
// name field, "OK" and "Cancel".
constexpr double kEntryWidth = 340, kEntryHeight = 123;

}  // namespace

// Cy's entry dialog is open when the host starts without him: the host
// closes his connections and his box says so. Everything he does at the
// entry dialog meanwhile goes nowhere; once he answers, the set-up page
// comes back once.
TEST_F(NetClosingBoxProcessTest, TheEntryDialogWaitsForTheBoxThatEndsTheSession) {
    if (!display.IsInstalled()) GTEST_SKIP() << display.Missing();
    ASSERT_TRUE(display.Start(root.Path().string())) << display.Failure();
    SSeat host, cy;
    Prepare(host, "host",
            "mode host\nplayers 2\nobservers 0\nyears 1\ncompany Harbour Works\nplayer Hana\n"
            "colour 2\nstart 1\nlisted 2\nschedule complete\n");
    // No player name: the entry dialog stays open.
    PrepareSeat(cy, "cy", "mode client\naddress 127.0.0.1\nshow " + kLost + "\n");
    OnDisplay(cy);
    ASSERT_TRUE(Start(host));
    ASSERT_TRUE(host.program.WaitForLog("[test-script] listening", kStepMs)) << host.program.Log();
    ASSERT_TRUE(Start(cy));
    const unsigned long box = AwaitBoxInFront(cy);
    host.program.Kill();
    ASSERT_NE(box, 0u) << Windows() << cy.program.Log();
    const unsigned long entry = display.FindWindow("MERCAVO - Company detail");
    ASSERT_NE(entry, 0u) << Windows();

    // Into the company name, a name typed, then "OK" and "Cancel".
    ClickInDialog(entry, 274, 34, kEntryWidth, kEntryHeight);
    display.Run("xdotool type --delay 20 Rowan");
    ClickInDialog(entry, 247, 113, kEntryWidth, kEntryHeight);
    ClickInDialog(entry, 302, 113, kEntryWidth, kEntryHeight);
    ASSERT_TRUE(Handled(cy, kStepMs)) << cy.program.Log();
    ExpectBoxAloneInFront(box);
    const std::string underBox = cy.program.Log();
    EXPECT_EQ(underBox.find(kSetUpAgain), std::string::npos)
        << "the set-up came under the box\n" << underBox;
    // Neither the typed name nor anything else reached the entry's fields.
    EXPECT_NE(underBox.find("[test-script] entry fields: |\n"), std::string::npos) << underBox;

    AnswerBox(box);
    const std::string log = AwaitEnd(cy);
    const size_t answered = log.find(kAnswered);
    const size_t again = log.find(kSetUpAgain);
    ASSERT_NE(answered, std::string::npos) << log;
    ASSERT_NE(again, std::string::npos) << log;
    EXPECT_LT(answered, again) << log;
    EXPECT_EQ(Occurrences(log, kSetUpAgain), 1) << "one start message\n" << log;
    EXPECT_EQ(Occurrences(log, "[test-script] box shown: "), 1) << log;
}

// Abel has sent his entry and waits in the lobby when the host goes: his
// box says so. The start strip's Cancel pressed meanwhile asks nothing;
// once he answers, the program ends.
TEST_F(NetClosingBoxProcessTest, TheStartStripWaitsForTheBoxThatEndsTheSession) {
    if (!display.IsInstalled()) GTEST_SKIP() << display.Missing();
    ASSERT_TRUE(display.Start(root.Path().string())) << display.Failure();
    SSeat host, abel;
    Prepare(host, "host",
            "mode host\nplayers 2\nobservers 0\nyears 1\ncompany Harbour Works\nplayer Hana\n"
            "colour 2\n");
    PrepareSeat(abel, "abel",
                "mode client\naddress 127.0.0.1\ncompany Alder Trading\nplayer Abel\ncolour 5\n"
                "show " + kLost + "\n");
    OnDisplay(abel);
    ASSERT_TRUE(Start(host));
    ASSERT_TRUE(host.program.WaitForLog("[test-script] listening", kStepMs)) << host.program.Log();
    ASSERT_TRUE(Start(abel));
    ASSERT_TRUE(host.program.WaitForLog("]All participants present.", kStepMs))
        << host.program.Log() << abel.program.Log();
    unsigned long network = 0;
    ASSERT_TRUE(Await([&] {
        network = display.FindWindow("MERCAVO-NETWORK", true);
        return network != 0;
    }, kWindowMs)) << Windows();
    host.program.Kill();
    const unsigned long box = AwaitBoxInFront(abel);
    ASSERT_NE(box, 0u) << Windows() << abel.program.Log();

    // The strip's Cancel, alone in the network window's bottom right corner.
    ASSERT_GT(display.ClientArea(network).width, 0) << Windows();
    display.ClickAt(network, -6, -6);
    ASSERT_TRUE(Handled(abel, kStepMs)) << abel.program.Log();
    ExpectBoxAloneInFront(box);
    // The strip asked nothing: no question came besides the box.
    EXPECT_EQ(Occurrences(abel.program.Log(), "[auto-answer] "), 0) << abel.program.Log();

    AnswerBox(box);
    const std::string log = AwaitEnd(abel);
    EXPECT_NE(log.find(kAnswered), std::string::npos) << log;
    EXPECT_EQ(Occurrences(log, "[test-script] box shown: "), 1) << log;
    EXPECT_EQ(log.find("set-up after a refusal"), std::string::npos) << log;
}

}  // namespace net_closing_box_process_test
