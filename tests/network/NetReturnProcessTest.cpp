// A client killed and started again at moments spread over the host's
// month, with real game programs on 127.0.0.1 (a host, the client and an
// observer, each with its own folder and profile, answering through a test
// script): as the host processes the month, as the host sends him the game
// after his return, as his input phase opens, and while the host waits for
// every participant to have seen an earthquake (the observer held, so that
// its answer comes only once the client is back). Each time the host's
// month goes on, and the client, told that he participates from the next
// month, is sent the game once and plays the first month that opens after
// it; at the end every seat holds the host's game.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "network/ProgramSeatTest.h"
#include "network/RecordTrace.h"
#include "network/SeatNeutralSave.h"

namespace net_return_process_test {

namespace {

namespace fs = std::filesystem;

// Real milliseconds: one step of the run (a program starts and logs in, a
// month passes, a seat comes back) under the sanitizers on two cores shared
// with busy processes.
constexpr int kStepMs = 120000;
// The turn limit at time scale 0, real ms.
constexpr int kTurnLimitMs = 30000;

using SSeat = SProgramSeat;
using STraced = STracedRecord;
using Lines = CRecordTrace::Lines;

int Find(const Lines& trace, const std::string& direction, int player, const std::string& kind,
         int from = 0) {
    return CRecordTrace::Find(trace, direction, player, kind, from);
}

int Count(const Lines& trace, const std::string& direction, int player, const std::string& kind,
          int from = 0, int to = -1) {
    return CRecordTrace::Count(trace, direction, player, kind, from, to);
}

// The n-th matching line (from 0), -1 when there are fewer.
int FindNth(const Lines& trace, const std::string& direction, int player, const std::string& kind,
            int n) {
    int at = -1;
    for (int i = 0; i <= n; ++i) {
        at = Find(trace, direction, player, kind, at + 1);
        if (at < 0) return -1;
    }
    return at;
}

// The month indexes a seat's script gave its orders in, in order.
std::vector<int> PlayedMonths(const SSeat& seat) {
    std::vector<int> months;
    const std::string log = seat.program.Log();
    const std::string mark = "[test-script] orders of month ";
    for (size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1))
        months.push_back(std::atoi(log.c_str() + at + mark.size()));
    return months;
}

void Touch(const fs::path& file) {
    std::ofstream(file) << "go\n";
}

const std::string kHostScript =
    "mode host\nplayers 2\nobservers 1\nyears 2\ncompany Harbour Works\nplayer Hana\n"
    "colour 2\nstart 2\nschedule complete\nturn end\n";
const std::string kClientScript =
    "mode client\naddress 127.0.0.1\ncompany Alder Trading\nplayer Abel\ncolour 5\n"
    "schedule complete\nturn end\n";
const std::string kWatcherScript = "mode client\naddress 127.0.0.1\nobserve 1\nplayer Wendy\n";
constexpr const char* kLostText = "]Lost connection with Abel.";

// Where the client is killed.
enum class EMoment { kProcessing, kTransfer, kOpening, kQuestionToAll };

const char* MomentName(EMoment moment) {
    switch (moment) {
        case EMoment::kProcessing: return "as the host processes the month";
        case EMoment::kTransfer: return "as the host sends him the game";
        case EMoment::kOpening: return "as his input phase opens";
        case EMoment::kQuestionToAll: return "while the host waits for everyone's answer";
    }
    return "";
}

class NetReturnProcessTest : public ProgramSeatTest {
protected:
    // The client program now in the game, and the ones it replaced.
    SSeat& Client() { return *clients.back(); }

    // The next client program, started at once and held before its set-up
    // until the moment to come back: under load a program takes long to
    // start.
    std::unique_ptr<SSeat> StartWaitingClient(const fs::path& gate) {
        const int n = static_cast<int>(clients.size());
        auto seat = std::make_unique<SSeat>();
        // Each program its own budget, well within the company's funds: its
        // first order reaches the host.
        Prepare(*seat, "client" + std::to_string(n),
                "mode continued\naddress 127.0.0.1\ncode " + code + "\ngate " + gate.string() +
                    "\nturn end\nadvertising " + std::to_string(10 + n) + "\n");
        EXPECT_TRUE(Start(*seat));
        return seat;
    }

    // The host's trace and the current client's, read afresh.
    Lines HostTrace() const { return CRecordTrace::Read(host.trace); }
    Lines ClientTrace() { return CRecordTrace::Read(Client().trace); }

    // Starts the next client program, which waits at its gate. Call under
    // ASSERT_NO_FATAL_FAILURE.
    void PrepareReturn() {
        gate = root.Path() / ("gate" + std::to_string(clients.size()));
        next = StartWaitingClient(gate);
        ASSERT_TRUE(next->program.WaitForLog("[test-script] at the gate", kStepMs))
            << next->program.Log();
    }

    // Waits until the moment holds, then kills the current client, lets
    // the next one in and waits for the host to tell it that it plays from
    // the next month. Call under ASSERT_NO_FATAL_FAILURE.
    void KillAndLetIn(EMoment moment, const std::function<bool()>& reached) {
        SCOPED_TRACE(MomentName(moment));
        const bool came = Await(reached, kStepMs);
        const int losses = Occurrences(host.program.Log(), kLostText);
        Client().program.Kill();
        clients.push_back(std::move(next));
        ASSERT_TRUE(came) << "the moment never came\n" << host.program.Log();
        // He comes back once the host knows him gone, as a person who starts
        // his program again does: before, his code is still connected.
        ASSERT_TRUE(Await([&] { return Occurrences(host.program.Log(), kLostText) > losses; },
                          kStepMs))
            << host.program.Log();
        Touch(gate);
        ASSERT_TRUE(Client().program.WaitForLog("]You participate from the next month.", kStepMs))
            << Client().program.Log() << host.program.Log();
    }

    void KillAndComeBack(EMoment moment, const std::function<bool()>& reached) {
        PrepareReturn();
        if (!HasFatalFailure()) KillAndLetIn(moment, reached);
    }

    // Waits until the current client has played a month.
    void AwaitPlayed() {
        ASSERT_TRUE(Client().program.WaitForLog("[test-script] orders of month ", kStepMs))
            << Client().program.Log() << host.program.Log();
    }

    SSeat host, watcher;
    std::vector<std::unique_ptr<SSeat>> clients;
    // The next client program and its gate.
    std::unique_ptr<SSeat> next;
    fs::path gate;
    std::string code;
    int player = -1;
};

TEST_F(NetReturnProcessTest, AClientKilledAndStartedAgainThroughTheMonthPlaysTheMonthHeIsToldOf) {
    // Every seat ends its input at once; on a loaded machine a restarted
    // program's script needs longer than the floor of the turn limit to
    // give its orders in the first month it plays.
    timeoutFloorMs = kTurnLimitMs;
    const fs::path arm = root.Path() / "quake.arm", fire = root.Path() / "quake.fire";
    Prepare(host, "host", kHostScript + "quake " + arm.string() + " " + fire.string() + "\n");
    Prepare(watcher, "watcher", kWatcherScript);
    clients.push_back(std::make_unique<SSeat>());
    Prepare(Client(), "client0", kClientScript);
    ASSERT_TRUE(Start(host));
    ASSERT_TRUE(host.program.WaitForLog("[test-script] listening", kStepMs)) << host.program.Log();
    ASSERT_TRUE(Start(watcher));
    ASSERT_TRUE(host.program.WaitForLog("Watcher:1/1", kStepMs)) << host.program.Log();
    ASSERT_TRUE(Start(Client()));
    ASSERT_NO_FATAL_FAILURE(AwaitPlayed());
    code = PersonalCode(Client());
    ASSERT_EQ(code.size(), 6u) << Client().program.Log();
    player = std::atoi(code.substr(2).c_str());

    // As the host processes a month: the input of all is complete.
    const int completes = Count(ClientTrace(), "recv", -1, "000 30 000");
    ASSERT_NO_FATAL_FAILURE(KillAndComeBack(EMoment::kProcessing, [&] {
        return Count(ClientTrace(), "recv", -1, "000 30 000") > completes;
    }));
    // As the host sends him the game at the next transfer.
    const int transfers = Count(HostTrace(), "send", player, "200 00 013");
    ASSERT_NO_FATAL_FAILURE(KillAndComeBack(EMoment::kTransfer, [&] {
        return Count(HostTrace(), "send", player, "200 00 013") > transfers;
    }));
    ASSERT_NO_FATAL_FAILURE(AwaitPlayed());
    // As the input phase after the one he played opens.
    ASSERT_NO_FATAL_FAILURE(KillAndComeBack(EMoment::kOpening, [&] {
        const Lines trace = ClientTrace();
        return Count(trace, "recv", -1, "500 00 000", Find(trace, "recv", -1, "200 15 000")) > 1;
    }));
    ASSERT_NO_FATAL_FAILURE(AwaitPlayed());
    // While the host waits for every participant to have seen an
    // earthquake at the next month's events: he has not answered when he
    // is lost, and the observer answers only once he is back.
    ASSERT_NO_FATAL_FAILURE(PrepareReturn());
    Touch(arm);
    ASSERT_TRUE(WaitForLogStepwise(host, "[test-script] quake armed", "orders of month", kStepMs))
        << host.program.Log();
    watcher.program.Freeze();
    Client().program.Freeze();
    Touch(fire);
    ASSERT_NO_FATAL_FAILURE(KillAndLetIn(EMoment::kQuestionToAll, [&] {
        return Find(HostTrace(), "send", player, "400 02 031") >= 0;
    }));
    // His old program's ends of input, before his new one plays.
    const int endsBefore = Count(HostTrace(), "recv", player, "500 00 001");
    watcher.program.Thaw();
    const bool wentOn = host.program.WaitForLog("[test-script] quake over", kStepMs);
    const bool played = wentOn && Client().program.WaitForLog("[test-script] orders of month ", kStepMs);
    // The month he plays after the last return: every seat keeps its game
    // as that month's input opens.
    const int last = played ? PlayedMonths(Client()).front() : -1;
    char name[32];
    std::snprintf(name, sizeof name, "input-%04d.mqd", last);
    const bool kept = played && Await([&] {
        for (const SSeat* seat : std::vector<const SSeat*>{&host, &watcher, &Client()})
            if (!fs::exists(seat->saves / name)) return false;
        return true;
    }, kStepMs);
    // His script gives its orders before it ends his input: the host has
    // his end of that month's input before the programs go.
    const bool ended = kept && Await([&] {
        return Count(HostTrace(), "recv", player, "500 00 001") > endsBefore;
    }, kStepMs);
    for (SSeat* seat : {&host, &watcher}) seat->program.Kill();
    for (auto& seat : clients) seat->program.Kill();
    ASSERT_TRUE(wentOn) << "the host did not go on after the earthquake\n" << host.program.Log();
    ASSERT_TRUE(played) << Client().program.Log() << host.program.Log();
    EXPECT_TRUE(!kept || ended) << "the host never had his end of input\n" << host.program.Log();

    const Lines atHost = HostTrace();
    // The months the host opened, as the observer was told of them: one
    // 500 00/000 each.
    const int watcherNumber = [&] {
        for (const STraced& t : atHost)
            if (t.direction == "send" && t.kind == "500 00 000" && t.player != player) return t.player;
        return -1;
    }();
    ASSERT_GE(watcherNumber, 0);
    auto monthsOpened = [&](int before) {
        return Count(atHost, "send", watcherNumber, "500 00 000", 0, before);
    };
    for (size_t n = 1; n < clients.size(); ++n) {
        SCOPED_TRACE("client program " + std::to_string(n));
        // His login with his code while the game runs, and his return.
        const int answer = FindNth(atHost, "send", player, "200 00 012", static_cast<int>(n) - 1);
        ASSERT_GE(answer, 0);
        const int told = Find(atHost, "send", player, "200 14 000", answer);
        ASSERT_GT(told, answer);
        const int nextAnswer = FindNth(atHost, "send", player, "200 00 012", static_cast<int>(n));
        const int end = nextAnswer < 0 ? static_cast<int>(atHost.size()) : nextAnswer;
        const int start = Find(atHost, "send", player, "200 15 000", told);
        // The first program came back to be lost once his transfer had
        // begun (whether its start reached him before is a matter of time);
        // the next one's checks below tell that no start of that transfer
        // went to him.
        if (n == 1) {
            const int transfer = Find(atHost, "send", player, "200 00 013", told);
            EXPECT_GT(transfer, told);
            EXPECT_GT(Find(atHost, "closed", player, "", transfer), transfer);
            continue;
        }
        // The game once, from a transfer begun after his return, then its
        // start; the first month to open after it is the one he plays, and
        // the host awaits his end of that input.
        ASSERT_GT(start, told);
        ASSERT_LT(start, end);
        EXPECT_EQ(Count(atHost, "send", player, "200 15 000", told, end), 1);
        const int holdOff = Find(atHost, "send", player, "200 00 013", told);
        EXPECT_GT(holdOff, told);
        EXPECT_LT(holdOff, start);
        EXPECT_EQ(Count(atHost, "send", player, "200 00 013", told, start), 1);
        const int opened = Find(atHost, "send", player, "500 00 000", start);
        ASSERT_GT(opened, start);
        const int nextOpen = Find(atHost, "send", player, "500 00 000", opened + 1);
        EXPECT_EQ(Count(atHost, "recv", player, "500 00 001", opened, nextOpen), 1);
        EXPECT_GT(Count(atHost, "recv", player, "400 00 100", opened, nextOpen), 0);
        const std::vector<int> months = PlayedMonths(*clients[n]);
        ASSERT_FALSE(months.empty());
        // Told he participates from the next month: the month after the one
        // in progress as he came back.
        EXPECT_EQ(months.front(), monthsOpened(told));
        EXPECT_EQ(months.front(), monthsOpened(start));
        // His program held back no month's opening: none reached it before
        // the game did.
        const Lines atClient = CRecordTrace::Read(clients[n]->trace);
        EXPECT_EQ(Count(atClient, "recv", -1, "500 00 000", 0, Find(atClient, "recv", -1, "200 15 000")),
                  0);
    }
    const std::string log = host.program.Log();
    EXPECT_EQ(log.find("outside the input phase"), std::string::npos) << log;
    // The host's months went on through every return.
    EXPECT_GE(static_cast<int>(PlayedMonths(host).size()), last);

    // After the last return every seat holds the host's game.
    ASSERT_TRUE(kept) << name;
    for (const SSeat* seat : {static_cast<const SSeat*>(&Client()), static_cast<const SSeat*>(&watcher)}) {
        SCOPED_TRACE(seat->name);
        EXPECT_EQ(CSeatNeutralSave::Difference(SavedBytes(host.saves / name), SavedBytes(seat->saves / name)),
                  "");
    }
}

}  // namespace

}  // namespace net_return_process_test
