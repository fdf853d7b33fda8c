// A hostile peer in a running network game of the real game program: as a
// logged-in player that the host plays a company for, sending the host
// 10,000 records of a running game; and between the host and a client,
// adding 10,000 records to the host's stream. Each hostile run ends with a
// frame that breaks the stream. No program crashes or hangs, every faulty
// record is reported and not applied (the honest machines' games, and the
// attacked client's while its stream held, equal the host's at the next
// input phase), and the broken stream drops the peer.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "network/ProgramSeatTest.h"
#include "network/SeatNeutralSave.h"

namespace net_hostile_process_test {

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 10000;
// Real milliseconds: under the sanitizers a network month takes seconds,
// more now that the computer companies build.
constexpr int kRunLimitMs = 300000;
// The longest a peer may log nothing while it works: it notes its frames
// every few seconds as they go, and waits without a line for one step of
// the game at most (the game's start, an input phase's opening) or for a
// minute without a frame taken. Ten thousand frames take longer on a slow
// machine, and the wait with them.
constexpr int kPeerQuietMs = 200000;

int CountLines(const std::string& log, const std::string& start) {
    std::istringstream lines(log);
    int count = 0;
    for (std::string line; std::getline(lines, line);) count += line.rfind(start, 0) == 0;
    return count;
}

std::string LinesWith(const std::string& log, const std::string& text) {
    std::istringstream lines(log);
    std::string found;
    for (std::string line; std::getline(lines, line);)
        if (line.find(text) != std::string::npos) found += line + "\n";
    return found;
}

// The refusals a log holds, apart from a computer company's order that a
// client's copy cannot follow yet (as in the month test): a company of
// none of the seats.
std::string Refusals(const std::string& log, const std::set<int>& seats) {
    std::istringstream lines(log);
    std::string found;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("]Receive error:") == std::string::npos) continue;
        int type = 0, company = -1;
        const bool computers =
            std::sscanf(line.c_str(),
                        "]Receive error:400 00/100 from player -1: order of type %d for company %d "
                        "refused",
                        &type, &company) == 2 &&
            !seats.count(company);
        if (!computers) found += line + "\n";
    }
    return found;
}

// The orders of a company a client refused.
int RefusedOrders(const std::string& log, int company) {
    std::istringstream lines(log);
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        int type = 0, refused = -1;
        count += std::sscanf(line.c_str(),
                             "]Receive error:400 00/100 from player -1: order of type %d for "
                             "company %d refused",
                             &type, &refused) == 2 &&
                 refused == company;
    }
    return count;
}

// What the sanitizers print when a program goes wrong.
void ExpectClean(const std::string& name, const std::string& log) {
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
        EXPECT_EQ(log.find(mark), std::string::npos) << name << "\n" << LinesWith(log, mark);
}

class NetHostileProcessTest : public ProgramSeatTest {
protected:
    // A seat's saved game of the input phase of a month, once it is whole:
    // the seat noted the phase's orders after it saved.
    static bool WaitForSave(SProgramSeat& seat, int month) {
        return seat.program.WaitForLog("[test-script] orders of month " + std::to_string(month),
                                       kRunLimitMs) &&
               fs::exists(SavePath(seat, month));
    }

    static fs::path SavePath(const SProgramSeat& seat, int month) {
        char name[32];
        std::snprintf(name, sizeof name, "input-%04d.mqd", month);
        return seat.saves / name;
    }

    // "" when the seat's game of that input phase equals the host's.
    static std::string DifferenceFromHost(const SProgramSeat& host, const SProgramSeat& seat,
                                          int month) {
        const std::vector<uint8_t> hosts = SavedBytes(SavePath(host, month));
        const std::vector<uint8_t> seats = SavedBytes(SavePath(seat, month));
        if (hosts.empty() || seats.empty())
            return "no saved game of month " + std::to_string(month);
        return CSeatNeutralSave::Difference(hosts, seats);
    }

    // The company a seat's script gave orders for, -1 before any.
    static int CompanyOf(const SProgramSeat& seat) {
        return Told(seat.program.Log(), " for company ");
    }

    // The number a peer's summary line tells after `mark`.
    static int Told(const std::string& log, const std::string& mark) {
        const size_t at = log.find(mark);
        return at == std::string::npos ? -1 : std::atoi(log.c_str() + at + mark.size());
    }

    static std::string HostScript() {
        return "mode host\nplayers 3\nobservers 0\nyears 2\ncompany Harbour Works\n"
               "player Hana\ncolour 2\nstart 3\nschedule complete\nturn end\n";
    }
    static std::string ClientScript(const std::string& company, const std::string& player,
                                    int colour) {
        return "mode client\naddress 127.0.0.1\ncompany " + company + "\nplayer " + player +
               "\ncolour " + std::to_string(colour) + "\nschedule complete\nturn end\n";
    }
};

}  // namespace

// The peer plays a company: the host sets its company up from its entry,
// asks it the questions of its company and takes its input, while every
// record of the peer's that only the host may send, that nobody awaits or
// that does not read is refused and reported.
TEST_F(NetHostileProcessTest, APlayingPeerSendsTheHostTenThousandRecordsDuringTheGame) {
    SProgramSeat host, honest;
    Prepare(host, "host", HostScript());
    Prepare(honest, "honest", ClientScript("Alder Trading", "Abel", 5));
    CProgramRun peer;
    ASSERT_TRUE(Start(host));
    ASSERT_TRUE(host.program.WaitForLog("[test-script] set-up", kProgramStartMs)) << host.program.Log();
    ASSERT_TRUE(Start(honest));
    ASSERT_TRUE(
        StartPeer(peer, {"player", std::to_string(kFrames), "Mallory"}, host.home, portBase));

    int peerCode = -1;
    const bool peerEnded = peer.WaitWhileLogging(kPeerQuietMs, &peerCode);
    // The next input phase: the game went on after the attack.
    const bool nextPhase = peerEnded && WaitForSave(host, 1) && WaitForSave(honest, 1);
    for (SProgramSeat* seat : {&host, &honest}) seat->program.Kill();
    peer.Kill();
    const std::string hostLog = host.program.Log(), peerLog = peer.Log();
    ASSERT_TRUE(peerEnded) << "the peer hangs: no line for " << kPeerQuietMs / 1000 << " s\n"
                           << peerLog;
    EXPECT_EQ(peerCode, 0) << peerLog;
    ASSERT_TRUE(nextPhase) << hostLog << honest.program.Log();
    ExpectClean("host", hostLog);
    ExpectClean("honest", honest.program.Log());

    // Every record that no player may send was refused with a line.
    const int reported = Told(peerLog, "frames, ");
    ASSERT_GT(reported, kFrames / 2) << peerLog;
    EXPECT_GE(CountLines(hostLog, "]Receive error:"), reported);
    // The queued record for a full ring slot broke the stream.
    EXPECT_NE(hostLog.find("]Receive error:A queued record for the full slot"), std::string::npos);
    EXPECT_NE(hostLog.find("]Lost connection with Mallory."), std::string::npos) << hostLog;
    // Nothing else of it reached the honest client as a record it refused.
    // The host checks each order it kept for the peer's company as it
    // executes it, and hands on only those it took: the client refuses none
    // of them.
    const std::string honestLog = honest.program.Log();
    EXPECT_EQ(Refusals(honestLog, {CompanyOf(host), CompanyOf(honest)}), "");
    EXPECT_EQ(RefusedOrders(honestLog, Told(peerLog, "in company ")), 0)
        << LinesWith(hostLog, "]An invalid order") << LinesWith(honestLog, "order of type");
    EXPECT_EQ(DifferenceFromHost(host, honest, 1), "");
}

// The peer between the host and client B adds its records to the host's
// stream: B refuses and reports every one, B's game equals the host's while
// its stream holds, and the broken stream ends B's session on both sides
// while A plays on.
TEST_F(NetHostileProcessTest, APeerBetweenHostAndClientAddsTenThousandRecordsToTheHostsStream) {
    const int hostPorts = portBase;
    const int relayPorts = FindFreePortBase();
    ASSERT_GT(relayPorts, 0);
    SProgramSeat host, first, second;
    Prepare(host, "host", HostScript());
    Prepare(first, "first", ClientScript("Alder Trading", "Abel", 5));
    Prepare(second, "second", ClientScript("Birch Estates", "Bea", 9));
    CProgramRun relay;
    ASSERT_TRUE(Start(host));
    ASSERT_TRUE(host.program.WaitForLog("[test-script] set-up", kProgramStartMs)) << host.program.Log();
    ASSERT_TRUE(StartPeer(
        relay,
        {"proxy", std::to_string(relayPorts), std::to_string(portBase), std::to_string(kFrames)},
        host.home, portBase));
    ASSERT_TRUE(relay.WaitForLog("relay listening", kProgramStartMs)) << relay.Log();
    ASSERT_TRUE(Start(first));
    // B connects to the relay's ports.
    portBase = relayPorts;
    ASSERT_TRUE(Start(second));
    portBase = hostPorts;

    int relayCode = -1;
    const bool relayEnded = relay.WaitWhileLogging(kPeerQuietMs, &relayCode);
    int secondCode = -1;
    const bool secondEnded = relayEnded && second.program.Wait(30000, &secondCode);
    const bool nextPhase = relayEnded && WaitForSave(host, 1) && WaitForSave(first, 1);
    const bool lost = host.program.WaitForLog("]Lost connection with Bea.", 10000);
    for (SProgramSeat* seat : {&host, &first, &second}) seat->program.Kill();
    relay.Kill();
    const std::string hostLog = host.program.Log(), secondLog = second.program.Log();
    const std::string relayLog = relay.Log();

    ASSERT_TRUE(relayEnded) << "the relay hangs: no line for " << kPeerQuietMs / 1000 << " s\n"
                            << relayLog;
    // Why a stream ended before the relay broke it, if it did.
    EXPECT_EQ(relayCode, 0) << relayLog << LinesWith(hostLog, "]No acknowledgement")
                            << LinesWith(hostLog, "]Lost connection")
                            << LinesWith(secondLog, "]No acknowledgement")
                            << LinesWith(secondLog, "connection with the server");
    ASSERT_TRUE(nextPhase) << hostLog << first.program.Log();
    for (const SProgramSeat* seat : {&host, &first, &second})
        ExpectClean(seat->name, seat->program.Log());

    // B refused every added record with a line, then lost its server.
    const int reported = Told(relayLog, "frames, ");
    ASSERT_GT(reported, kFrames / 2) << relayLog;
    EXPECT_GE(CountLines(secondLog, "]Receive error:"), reported);
    // The truncated or oversized frame broke the stream.
    EXPECT_NE(secondLog.find("]Receive error:Without the data header of MERCAVO included"),
              std::string::npos);
    EXPECT_TRUE(secondEnded) << secondLog;
    EXPECT_NE(secondLog.find("The connection with the server cut."), std::string::npos)
        << secondLog;
    EXPECT_TRUE(lost) << hostLog;
    // A saw nothing of it; B's games equal the host's while its stream held.
    const std::set<int> seats = {CompanyOf(host), CompanyOf(first), CompanyOf(second)};
    EXPECT_EQ(Refusals(first.program.Log(), seats), "");
    EXPECT_EQ(DifferenceFromHost(host, first, 1), "");
    for (int month = 0; fs::exists(SavePath(second, month)); ++month) {
        SCOPED_TRACE("month " + std::to_string(month));
        EXPECT_EQ(DifferenceFromHost(host, second, month), "");
    }
}

}  // namespace net_hostile_process_test
