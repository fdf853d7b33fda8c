// Three processes of the real game program on 127.0.0.1 play a network month
// after their founding: a host and two clients, each with its own program
// folder and profile, answering through a test script. The host and the
// first client give their orders and end their input; the second client
// stays idle, so that the host's time limit ends its input every month.
// The records each program traced tell what reached whom.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "model/NetworkInfoFile.h"
#include "network/ProgramSeatTest.h"

namespace {

namespace fs = std::filesystem;

// Real milliseconds: under the sanitizers a network month takes seconds.
constexpr int kRunLimitMs = 150000;

using SSeat = SProgramSeat;

std::vector<std::string> Lines(const fs::path& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

std::vector<uint8_t> Bytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
}

struct STraced {
    std::string direction;
    int player = 0;
    std::string kind;  // "CLASS GROUP CODE"
};

// The trace lines "send|recv PLAYER CHANNEL I|Q CLASS GROUP CODE" of the
// first month: from its input phase's first 500 00/000 up to the next
// month's. The host sends one to each of its clients (perMonth 2), a client
// receives one.
std::vector<STraced> FirstMonth(const fs::path& path, int perMonth) {
    std::vector<STraced> month;
    int opened = 0;
    for (const std::string& line : Lines(path)) {
        std::istringstream fields(line);
        STraced t;
        std::string mark, cls, group, code;
        int channel = 0;
        fields >> t.direction >> t.player >> channel >> mark >> cls >> group >> code;
        t.kind = cls + " " + group + " " + code;
        if (t.kind == "500 00 000" && ++opened > perMonth) break;
        if (opened > 0) month.push_back(t);
    }
    return month;
}

int Count(const std::vector<STraced>& trace, const std::string& direction, int player,
          const std::string& kind) {
    int count = 0;
    for (const STraced& t : trace)
        count += t.direction == direction && (player == -2 || t.player == player) && t.kind == kind;
    return count;
}

class NetMonthProcessTest : public ProgramSeatTest {
protected:
    NetMonthProcessTest() { portBase = 27700; }

    // A client's player number: the last four digits of its password.
    static int PlayerOf(const SSeat& seat) {
        const std::string log = seat.program.Log();
        const std::string mark = "]Your password is ";
        const size_t at = log.find(mark);
        return at == std::string::npos ? -1 : std::atoi(log.substr(at + mark.size() + 2, 4).c_str());
    }

};

TEST_F(NetMonthProcessTest, AHostAndTwoClientsPlayAMonthWithOrdersAndAForcedEnd) {
    SSeat host, first, second;
    Prepare(host, "host",
            "mode host\nplayers 3\nobservers 0\nyears 1\ncompany Harbour Works\n"
            "player Hana\ncolour 2\nstart 3\nschedule complete\nturn end\nsalary 25000\n");
    Prepare(first, "first",
            "mode client\naddress 127.0.0.1\ncompany Alder Trading\nplayer Abel\n"
            "colour 5\nschedule complete\nturn end\nsalary 25000\nadvertising 50000\n");
    Prepare(second, "second",
            "mode client\naddress 127.0.0.1\ncompany Birch Estates\nplayer Bea\n"
            "colour 9\nschedule complete\nturn idle\n");
    ASSERT_NO_FATAL_FAILURE(StartHostThenClients(host, first, second, "set-up"));
    // The first month is over when the host opens the second (or the game
    // ended, all companies of persons gone).
    const bool played = host.program.WaitForLog("[test-script] orders of month 1", kRunLimitMs);
    for (SSeat* seat : {&host, &first, &second}) seat->program.Kill();
    ASSERT_TRUE(played) << host.program.Log() << first.program.Log() << second.program.Log();

    const int a = PlayerOf(first), b = PlayerOf(second);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    const std::vector<STraced> atHost = FirstMonth(host.trace, 2);
    const std::vector<STraced> atFirst = FirstMonth(first.trace, 1);
    const std::vector<STraced> atSecond = FirstMonth(second.trace, 1);
    for (int player : {a, b}) {
        SCOPED_TRACE(player);
        EXPECT_EQ(Count(atHost, "send", player, "500 00 000"), 1);
        EXPECT_EQ(Count(atHost, "recv", player, "500 00 001"), 1);
        EXPECT_EQ(Count(atHost, "send", player, "000 30 000"), 1);
        // One ready flag per report: the host's own and the two clients'.
        EXPECT_EQ(Count(atHost, "send", player, "000 11 000"), 3);
        // The idle client holds the turn until the time limit ends every
        // input: each player gets 40/000 twice.
        EXPECT_EQ(Count(atHost, "send", player, "000 40 000"), 2);
    }
    EXPECT_EQ(Count(atSecond, "recv", -1, "000 40 000"), 2);
    EXPECT_EQ(Count(atSecond, "send", -2, "500 00 001"), 1);
    // The first client's budget of 50,000 and its first director's salary of
    // 25,000 (when the founding gave it a director) reach the host once and
    // the second client once, and never come back to it; every other order
    // (the host's, the computer's) reaches both clients alike.
    const int given = Count(atFirst, "send", -2, "400 00 100");
    EXPECT_GE(given, 1);
    EXPECT_LE(given, 2);
    EXPECT_EQ(Count(atHost, "recv", a, "400 00 100"), given);
    EXPECT_EQ(Count(atHost, "recv", b, "400 00 100"), 0);
    const int toFirst = Count(atHost, "send", a, "400 00 100");
    const int toSecond = Count(atHost, "send", b, "400 00 100");
    EXPECT_EQ(toSecond - toFirst, given);
    EXPECT_EQ(Count(atFirst, "recv", -1, "400 00 100"), toFirst);
    EXPECT_EQ(Count(atSecond, "recv", -1, "400 00 100"), toSecond);
    // Every seat kept its game as the first input phase began.
    for (SSeat* seat : {&host, &first, &second}) {
        SCOPED_TRACE(seat->name);
        EXPECT_FALSE(Bytes(seat->saves / "input-0000.mqd").empty());
    }
}

// Wages no company can pay end every company of a person in the first
// month's settlement, and with them the game: every machine goes to the
// judgment.
TEST_F(NetMonthProcessTest, AGameThatEndsTakesEveryMachineToTheJudgment) {
    portBase = 27720;
    SSeat host, first, second;
    const std::string ruin = "schedule complete\nturn end\nwages 25000\n";
    Prepare(host, "host",
            "mode host\nplayers 3\nobservers 0\nyears 1\ncompany Harbour Works\n"
            "player Hana\ncolour 2\nstart 3\n" + ruin);
    Prepare(first, "first",
            "mode client\naddress 127.0.0.1\ncompany Alder Trading\nplayer Abel\ncolour 5\n" + ruin);
    Prepare(second, "second",
            "mode client\naddress 127.0.0.1\ncompany Birch Estates\nplayer Bea\ncolour 9\n" + ruin);
    ASSERT_NO_FATAL_FAILURE(StartHostThenClients(host, first, second, "set-up"));
    // The host closes once both clients have answered; they close after
    // their pause.
    ASSERT_NO_FATAL_FAILURE(AwaitEnd({&host, &first, &second}, kRunLimitMs, false));
    const int a = PlayerOf(first), b = PlayerOf(second);
    const std::vector<std::string> atHost = Lines(host.trace);
    auto has = [&](const std::vector<std::string>& trace, const std::string& start,
                   const std::string& kind) {
        for (const std::string& line : trace)
            if (line.rfind(start, 0) == 0 && line.size() >= kind.size() &&
                line.compare(line.size() - kind.size(), kind.size(), kind) == 0)
                return true;
        return false;
    };
    for (int player : {a, b}) {
        SCOPED_TRACE(player);
        const std::string to = "send " + std::to_string(player) + " ";
        const std::string from = "recv " + std::to_string(player) + " ";
        EXPECT_TRUE(has(atHost, to, "000 50 000"));
        EXPECT_TRUE(has(atHost, from, "000 50 001"));
        // Before it, the team holdings (300 01/008) and the histories (300
        // 01/024) of the companies left.
        auto last = [&](const std::string& kind) {
            int at = -1;
            for (size_t i = 0; i < atHost.size(); ++i)
                if (atHost[i].rfind(to, 0) == 0 && atHost[i].find(kind) != std::string::npos)
                    at = static_cast<int>(i);
            return at;
        };
        const int told = last("000 50 000");
        EXPECT_GT(last("300 01 008"), -1);
        EXPECT_LT(last("300 01 008"), told);
        EXPECT_GT(last("300 01 024"), -1);
        EXPECT_LT(last("300 01 024"), told);
    }
    for (SSeat* seat : {&host, &first, &second}) {
        SCOPED_TRACE(seat->name);
        // The network information file: the address this machine connected
        // to (a client the host's 127.0.0.1, the host its own address) and
        // this machine's own code, 512 bytes, zeros after the text.
        std::vector<char> bytes;
        {
            std::ifstream file(seat->home / "M_NINFO.DAT", std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(file), {});
        }
        ASSERT_EQ(bytes.size(), 512u);
        SNetworkInfo info;
        ASSERT_EQ(CNetworkInfoFile::Parse(bytes, info), CNetworkInfoFile::EResult::Ok);
        if (seat != &host) {
            EXPECT_EQ(info.serverAddress, "127.0.0.1");
        }
        EXPECT_EQ(info.password.size(), 6u);
        const size_t end = 6 + info.serverAddress.size() + info.password.size();
        EXPECT_TRUE(std::all_of(bytes.begin() + static_cast<long>(end), bytes.end(),
                                [](char c) { return c == 0; }));
        if (seat != &host) {
            const std::string log = seat->program.Log();
            EXPECT_NE(log.find("]Your password is " + info.password + "."), std::string::npos)
                << log;
        }
        EXPECT_TRUE(fs::exists(seat->home / "QORDIN.mqd"));
        // The judgment program was started (this folder holds none).
        EXPECT_NE(seat->program.Log().find("The judgment program could not be started."),
                  std::string::npos)
            << seat->program.Log();
    }
}

// A client killed during its input: the host takes it as lost, and the
// month completes without its report.
TEST_F(NetMonthProcessTest, AClientLostDuringItsInputDoesNotHoldUpTheMonth) {
    portBase = 27740;
    SSeat host, first, second;
    Prepare(host, "host",
            "mode host\nplayers 3\nobservers 0\nyears 1\ncompany Harbour Works\n"
            "player Hana\ncolour 2\nstart 3\nschedule complete\nturn end\n");
    Prepare(first, "first",
            "mode client\naddress 127.0.0.1\ncompany Alder Trading\nplayer Abel\n"
            "colour 5\nschedule complete\nturn end\n");
    Prepare(second, "second",
            "mode client\naddress 127.0.0.1\ncompany Birch Estates\nplayer Bea\n"
            "colour 9\nschedule complete\nturn idle\n");
    ASSERT_NO_FATAL_FAILURE(StartHostThenClients(host, first, second, "set-up"));
    const bool inInput = second.program.WaitForLog("[test-script] orders of month 0", kRunLimitMs);
    const int b = PlayerOf(second);
    second.program.Kill();
    const bool nextMonth =
        inInput && host.program.WaitForLog("[test-script] orders of month 1", kRunLimitMs);
    host.program.Kill();
    first.program.Kill();
    ASSERT_TRUE(inInput) << second.program.Log();
    ASSERT_TRUE(nextMonth) << host.program.Log();
    const std::vector<STraced> atHost = FirstMonth(host.trace, 2);
    EXPECT_EQ(Count(atHost, "recv", b, "500 00 001"), 0);
    EXPECT_EQ(Count(atHost, "send", PlayerOf(first), "000 30 000"), 1);
    EXPECT_EQ(Count(atHost, "send", b, "000 30 000"), 0);
}

}  // namespace
