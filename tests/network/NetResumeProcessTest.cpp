// Participants who come back, with real game programs on 127.0.0.1: a host
// that opens a saved network game takes its participants back by their
// personal codes and refuses codes it cannot take; a client lost in the
// running game comes back with its code and plays from the next month,
// while a newcomer without a code is refused, and from then on holds the
// others' game.
// Each program has its own folder and profile and answers through a test
// script; the records each program traced tell what reached whom.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "network/ProgramSeatTest.h"
#include "network/RecordTrace.h"
#include "network/SeatNeutralSave.h"

namespace net_resume_process_test {

namespace {

namespace fs = std::filesystem;

// Real milliseconds: under the sanitizers a founding or a network month
// takes tens of seconds.
constexpr int kRunLimitMs = 150000;
// One step of the lobby: a program starts, logs in and is answered.
constexpr int kStepMs = 60000;

using SSeat = SProgramSeat;

using STraced = STracedRecord;

std::vector<STraced> Trace(const fs::path& path) {
    return CRecordTrace::Read(path);
}

int Find(const std::vector<STraced>& trace, const std::string& direction, int player,
         const std::string& kind, int from = 0) {
    return CRecordTrace::Find(trace, direction, player, kind, from);
}

int Count(const std::vector<STraced>& trace, const std::string& direction, int player,
          const std::string& kind, int from = 0, int to = -1) {
    return CRecordTrace::Count(trace, direction, player, kind, from, to);
}

// The player number a personal code ends with.
int PlayerOfCode(const std::string& code) {
    return code.size() == 6 ? std::atoi(code.substr(2).c_str()) : -1;
}

std::string Continued(const std::string& code) {
    return "mode continued\naddress 127.0.0.1\ncode " + code + "\n";
}

// The month of a seat's first input ("orders of month N"); -1 without one.
int FirstPlayedMonth(const SSeat& seat) {
    const std::string log = seat.program.Log();
    const std::string mark = "[test-script] orders of month ";
    const size_t at = log.find(mark);
    return at == std::string::npos ? -1 : std::atoi(log.substr(at + mark.size()).c_str());
}

// The host's last note of its table ("peers N sockets M").
std::string LastPeersNote(const SSeat& host) {
    const std::string log = host.program.Log();
    const std::string mark = "[test-script] peers ";
    const size_t at = log.rfind(mark);
    return at == std::string::npos ? std::string() : log.substr(at, log.find('\n', at) - at);
}

// The host's last count line ("]Players:...") after the line `mark`, ""
// without one.
std::string LastCountAfter(const SSeat& host, const std::string& mark) {
    const std::string log = host.program.Log();
    const size_t from = log.find(mark);
    const size_t at = from == std::string::npos ? from : log.rfind("]Players:");
    if (at == std::string::npos || at < from) return std::string();
    return log.substr(at, log.find('\n', at) - at);
}

bool AwaitPeersNote(const SSeat& host, const std::string& note, int limitMs) {
    return Await([&] { return LastPeersNote(host) == "[test-script] " + note; }, limitMs);
}

const std::string kHostSeats =
    "mode host\nplayers 3\nobservers 0\nyears 1\ncompany Harbour Works\nplayer Hana\n"
    "colour 2\nstart 3\nschedule complete\n";
const std::string kFirstEntry =
    "mode client\naddress 127.0.0.1\ncompany Alder Trading\nplayer Abel\ncolour 5\n"
    "schedule complete\n";
const std::string kSecondEntry =
    "mode client\naddress 127.0.0.1\ncompany Birch Estates\nplayer Bea\ncolour 9\n"
    "schedule complete\n";

enum class ELoss;

class NetResumeProcessTest : public ProgramSeatTest {
protected:
    void LoseAndComeBack(ELoss loss);

    // A refused client shows the refusal's text and ends its run.
    void ExpectRefused(SSeat& seat, const std::string& text) {
        SCOPED_TRACE(seat.name);
        int code = -1;
        ASSERT_TRUE(seat.program.Wait(kStepMs, &code)) << seat.program.Log();
        const std::string log = seat.program.Log();
        EXPECT_NE(log.find(": " + text + " ->"), std::string::npos) << log;
        EXPECT_NE(log.find("[test-script] set-up after a refusal: cancelled"), std::string::npos)
            << log;
    }
};

TEST_F(NetResumeProcessTest, ASavedNetworkGameTakesBackItsParticipantsAndRefusesOtherCodes) {
    // The first run founds the game and saves it on every machine; in its
    // lobby the host and the first client each send a line to the others.
    SSeat host, first, second;
    const fs::path saved = root.Path() / "host.mqd";
    Prepare(host, "host", kHostSeats + "chat 3 Welcome aboard\nsave " + saved.string() + "\n");
    Prepare(first, "first",
            kFirstEntry + "chat 3 Hello all\nsave " + (root.Path() / "first.mqd").string() + "\n");
    Prepare(second, "second", kSecondEntry + "save " + (root.Path() / "second.mqd").string() + "\n");
    ASSERT_NO_FATAL_FAILURE(StartHostThenClients(host, first, second, "listening"));
    ASSERT_NO_FATAL_FAILURE(AwaitEnd({&first, &second, &host}, kRunLimitMs, true));
    const std::string codeA = PersonalCode(first), codeB = PersonalCode(second);
    const int a = PlayerOfCode(codeA), b = PlayerOfCode(codeB);
    ASSERT_GT(a, 0) << first.program.Log();
    ASSERT_GT(b, 0) << second.program.Log();
    for (SSeat* seat : {&host, &first, &second}) {
        SCOPED_TRACE(seat->name);
        const std::string log = seat->program.Log();
        auto count = [&log](const std::string& line) {
            int n = 0;
            for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
                ++n;
            return n;
        };
        // Each line reaches every other participant once, none its sender.
        EXPECT_EQ(count("\nHana:Welcome aboard\n"), seat == &host ? 0 : 1) << log;
        EXPECT_EQ(count("\nAbel:Hello all\n"), seat == &first ? 0 : 1) << log;
    }

    // The host opens the saved game, and its lobby takes the first client
    // back by its code.
    SSeat resumed, backFirst, backSecond, stranger, impostor;
    Prepare(resumed, "resumed", "mode host\naddress 127.0.0.1\nstart 3\nturn end\n");
    ASSERT_TRUE(Start(resumed, {saved.string()}));
    ASSERT_TRUE(resumed.program.WaitForLog("[test-script] listening", kStepMs))
        << resumed.program.Log();
    Prepare(backFirst, "back-first", Continued(codeA) + "turn end\n");
    ASSERT_TRUE(Start(backFirst));
    ASSERT_TRUE(backFirst.program.WaitForLog("]Downloading data to start game.", kStepMs))
        << backFirst.program.Log() << resumed.program.Log();

    // A code nobody has, and the code of a participant who is there, are
    // refused; the host keeps nothing of them: its own record and the first
    // client's hold their twelve channels each, the second's none.
    Prepare(stranger, "stranger", Continued("424242"));
    Prepare(impostor, "impostor", Continued(codeA));
    for (SSeat* seat : {&stranger, &impostor}) {
        ASSERT_TRUE(Start(*seat));
        ASSERT_NO_FATAL_FAILURE(ExpectRefused(*seat, "Incorrect password."));
    }
    EXPECT_TRUE(AwaitPeersNote(resumed, "peers 3 sockets 24", kStepMs))
        << LastPeersNote(resumed) << "\n" << resumed.program.Log();

    // With the second client back the host starts, and both play the month.
    Prepare(backSecond, "back-second", Continued(codeB) + "turn end\n");
    ASSERT_TRUE(Start(backSecond));
    bool played = true;
    for (SSeat* seat : {&backFirst, &backSecond})
        played = played && seat->program.WaitForLog("[test-script] orders of month", kRunLimitMs);
    for (SSeat* seat : {&resumed, &backFirst, &backSecond}) seat->program.Kill();
    ASSERT_TRUE(played) << resumed.program.Log() << backFirst.program.Log()
                        << backSecond.program.Log();
    EXPECT_NE(resumed.program.Log().find("]Transmitting Data."), std::string::npos);

    const std::vector<STraced> atHost = Trace(resumed.trace);
    // Two refusals, each to a connection of its own.
    EXPECT_EQ(Count(atHost, "send", -2, "200 00 009"), 2);
    int states = -1;
    for (int player : {a, b}) {
        SCOPED_TRACE(player);
        // Taken over in the lobby of a resumed game: answer 1, and 14/000.
        EXPECT_EQ(Count(atHost, "send", player, "200 00 001"), 1);
        EXPECT_EQ(Count(atHost, "send", player, "200 14 000"), 1);
        // The whole state, then 15/000; the same records to both.
        const int start = Find(atHost, "send", player, "200 15 000");
        ASSERT_GT(start, -1);
        EXPECT_EQ(Count(atHost, "send", player, "200 15 000"), 1);
        EXPECT_LT(Find(atHost, "send", player, "300 00 100"), start);
        const int state = Count(atHost, "send", player, "300", 0, start);
        EXPECT_GT(state, 0);
        if (states >= 0) {
            EXPECT_EQ(state, states);
        }
        states = state;
    }
    for (SSeat* seat : {&backFirst, &backSecond}) {
        SCOPED_TRACE(seat->name);
        const std::vector<STraced> atClient = Trace(seat->trace);
        EXPECT_EQ(Count(atClient, "recv", -1, "200 00 001"), 1);
        EXPECT_EQ(Count(atClient, "recv", -1, "200 15 000"), 1);
        // Their codes were theirs already: nobody was told a new one.
        EXPECT_EQ(seat->program.Log().find("]Your password is "), std::string::npos);
    }
}

// How the second client is lost in its second month's input.
enum class ELoss { kKilled, kFrozen };

// The second client is lost in the second month and comes back with its
// code: killed, or frozen (stopped with its connections open, so that only
// the acknowledgements it no longer sends tell the host).
void NetResumeProcessTest::LoseAndComeBack(ELoss loss) {
    SSeat host, first, second, back;
    // Asked whether to go on without the lost client, the host waits for it.
    Prepare(host, "host", kHostSeats + "turn end\ncontinue wait\n");
    Prepare(first, "first", kFirstEntry + "turn end\n");
    // The second client idles through the first month (the host's limit
    // ends its input) and is killed in the second month's input.
    Prepare(second, "second", kSecondEntry + "turn idle\n");
    ASSERT_NO_FATAL_FAILURE(StartHostThenClients(host, first, second, "listening"));
    const bool inInput = second.program.WaitForLog("[test-script] orders of month 1", kRunLimitMs);
    const std::string code = PersonalCode(second);
    const auto lost = std::chrono::steady_clock::now();
    if (loss == ELoss::kFrozen)
        second.program.Freeze();
    else
        second.program.Kill();
    ASSERT_TRUE(inInput) << second.program.Log() << host.program.Log();
    const int b = PlayerOfCode(code);
    ASSERT_GT(b, 0);
    const int a = PlayerOfCode(PersonalCode(first));
    ASSERT_GT(a, 0) << first.program.Log();

    // The host shows the loss and keeps the client's record without a
    // channel, while the month goes on.
    EXPECT_TRUE(host.program.WaitForLog("]Lost connection with Bea.", kStepMs));
    if (loss == ELoss::kFrozen) {
        // Its silence is the loss: at time scale 0 the host takes it after
        // the acknowledgement time-out's floor, not the minute it lasts at
        // time scale 1.
        const auto noticed = std::chrono::steady_clock::now() - lost;
        EXPECT_NE(host.program.Log().find("]No acknowledgement from player " + std::to_string(b)),
                  std::string::npos)
            << host.program.Log();
        EXPECT_LT(noticed, std::chrono::seconds(45));
        second.program.Kill();
    }
    EXPECT_TRUE(AwaitPeersNote(host, "peers 3 sockets 24", kStepMs)) << LastPeersNote(host);

    // A newcomer to the running game has no code the host can take.
    SSeat newcomer;
    Prepare(newcomer, "newcomer", "mode client\naddress 127.0.0.1\ncompany Cedar\nplayer Cy\n");
    ASSERT_TRUE(Start(newcomer));
    ASSERT_NO_FATAL_FAILURE(ExpectRefused(newcomer, "Incorrect password."));
    EXPECT_TRUE(AwaitPeersNote(host, "peers 3 sockets 24", kStepMs)) << LastPeersNote(host);

    // It comes back with its code and is told to wait for the next month.
    Prepare(back, "second-back", Continued(code) + "turn end\nadvertising 50000\n");
    ASSERT_TRUE(Start(back));
    const bool held = back.program.WaitForLog("]You participate from the next month.", kStepMs);
    const bool played = held && back.program.WaitForLog("[test-script] orders of month ", kRunLimitMs);
    // The host has its report of that month.
    const bool reported = played && Await([&] {
        const std::vector<STraced> t = Trace(host.trace);
        return Count(t, "recv", b, "500 00 001", Find(t, "send", b, "200 00 012")) > 0;
    }, kStepMs);
    // The first month it plays: the month after the one it was lost in. A
    // frozen client's loss is noticed only after the acknowledgement
    // time-out, by which the next month may have opened.
    const int firstMonth = played ? FirstPlayedMonth(back) : -1;
    // And it stays in step through the month after, unless the game ends
    // with this one (a one-year game that started late in its year).
    const bool stayed =
        reported &&
        Await(
            [&] {
                const std::string log = back.program.Log();
                return log.find("[test-script] orders of month " +
                                std::to_string(firstMonth + 1)) != std::string::npos ||
                       log.find("[test-script] start ") != std::string::npos;
            },
            kRunLimitMs);
    for (SSeat* seat : {&host, &first, &back}) seat->program.Kill();
    ASSERT_TRUE(held) << back.program.Log() << host.program.Log();
    ASSERT_TRUE(played) << back.program.Log() << host.program.Log();
    EXPECT_TRUE(reported) << host.program.Log();
    EXPECT_NE(host.program.Log().find("]Transmitting Data to Bea."), std::string::npos);
    // The host counts him among the players once he is back.
    EXPECT_EQ(LastCountAfter(host, "]Lost connection with Bea."),
              "]Players:3/3(0) Watcher:0/0(0)")
        << host.program.Log();

    // The lost client had reported only the first month, by the host's limit.
    EXPECT_EQ(Count(Trace(second.trace), "send", -2, "500 00 001"), 1);
    // Login answer 12, 14/000 (running), then at the transfer 00/013, the
    // whole state and 15/000, in that order; then its orders and report.
    // Records the host broadcasts while he is held reach him too, a state
    // header among them when a month's step falls between his login and
    // the transfer: he takes them without acting on them, so the transfer's
    // header is the first one after the hold-off.
    const std::vector<STraced> atHost = Trace(host.trace);
    const int answer = Find(atHost, "send", b, "200 00 012");
    ASSERT_GT(answer, -1);
    const int returned = Find(atHost, "send", b, "200 14 000", answer);
    // It plays from the month after the one in which it came back: the
    // month after the one it was lost in (the second), or a later one when
    // the host's month went on past its loss before it was back (a frozen
    // client's loss is noticed only after the acknowledgement time-out, and
    // on a loaded machine a restarted one logs in late). It is back, and
    // told so, once all its channels are bound (14/000), not at the login
    // answer: a month may open between the two. The months opened before
    // then are those the staying client was told of.
    const int monthsOpened = Count(atHost, "send", a, "500 00 000", 0, returned);
    EXPECT_GE(monthsOpened, 2);
    EXPECT_EQ(firstMonth, monthsOpened) << back.program.Log();
    const int holdOff = Find(atHost, "send", b, "200 00 013", answer);
    const int header = Find(atHost, "send", b, "300 00 100", std::max(answer, holdOff));
    const int start = Find(atHost, "send", b, "200 15 000", answer);
    EXPECT_GT(returned, answer);
    EXPECT_GT(holdOff, returned);
    EXPECT_GT(header, holdOff);
    EXPECT_GT(start, header);
    EXPECT_GT(Count(atHost, "recv", b, "400 00 100", start), 0);
    // One report of the input phase it plays first: up to the next phase's
    // opening (the seats are ended while it may already play that one).
    const int firstOpen = Find(atHost, "send", b, "500 00 000", start);
    const int nextOpen = firstOpen < 0 ? -1 : Find(atHost, "send", b, "500 00 000", firstOpen + 1);
    EXPECT_GT(firstOpen, start);
    EXPECT_EQ(Count(atHost, "recv", b, "500 00 001", start, nextOpen), 1);
    const std::vector<STraced> atBack = Trace(back.trace);
    EXPECT_EQ(Count(atBack, "recv", -1, "200 00 012"), 1);
    EXPECT_EQ(Count(atBack, "recv", -1, "200 15 000"), 1);

    // From its return on, its games are the others' at every input phase.
    ASSERT_TRUE(stayed) << back.program.Log();
    for (int month : {firstMonth, firstMonth + 1}) {
        const std::string name = "input-000" + std::to_string(month) + ".mqd";
        SCOPED_TRACE(name);
        const std::vector<uint8_t> atHostSave = SavedBytes(host.saves / name);
        if (month != firstMonth && atHostSave.empty()) continue;
        ASSERT_FALSE(atHostSave.empty());
        for (SSeat* seat : {&first, &back}) {
            SCOPED_TRACE(seat->name);
            EXPECT_EQ(CSeatNeutralSave::Difference(atHostSave, SavedBytes(seat->saves / name)), "");
        }
    }
}

TEST_F(NetResumeProcessTest, AClientLostInAMonthComesBackWithItsCodeAndPlaysTheNextMonth) {
    LoseAndComeBack(ELoss::kKilled);
}

TEST_F(NetResumeProcessTest, AFrozenClientIsTakenAsLostAndComesBackWithItsCode) {
    LoseAndComeBack(ELoss::kFrozen);
}

}  // namespace

}  // namespace net_resume_process_test
