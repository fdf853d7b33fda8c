// Three processes of the real game program on 127.0.0.1 play network months
// after their founding: a host and two clients, each with its own program
// folder and profile, answering through a test script. The host and the
// first client give their orders and end their input; the second client
// gives its orders and stays idle, so that the host's time limit ends its
// input every month. The records each program traced, and the orders each
// noted as they took effect, tell what reached whom; the games each seat
// saved as every input phase began tell that all hold the same game.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fakes/FreePorts.h"
#include "fakes/WholeFile.h"
#include "game/VDoc.h"
#include "model/CmdSet.h"
#include "model/Enterprise.h"
#include "model/FrameState.h"
#include "model/PersonData.h"
#include "model/services/Services.h"
#include "model/NetworkInfoFile.h"
#include "model/OrderType.h"
#include "network/LoadedGame.h"
#include "network/ProgramSeatTest.h"
#include "network/RecordTrace.h"
#include "network/SeatNeutralSave.h"

namespace net_month_process_test {

namespace {

namespace fs = std::filesystem;

// Real milliseconds: under the sanitizers a network month takes seconds, and
// on two cores shared with busy processes about a minute (every program of
// a three-seat game then gets a third of a core). The bound of one step: a
// founding, a month; a run of months has it for each.
constexpr int kRunLimitMs = 300000;
// The turn limit at time scale 0, real ms: on a loaded machine a client
// that ends its input gives its orders within it, and a seat that idles
// waits for it.
constexpr int kTurnLimitMs = 20000;
constexpr int kMonths = 3;

using SSeat = SProgramSeat;

using STraced = STracedRecord;

// The record lines of each month, from its input phase's first 500 00/000
// up to the next month's. The host sends one to each of its clients
// (perMonth 2), a client receives one.
std::vector<std::vector<STraced>> Months(const fs::path& path, int perMonth) {
    std::vector<std::vector<STraced>> months;
    int opened = 0;
    for (const STraced& t : CRecordTrace::Read(path)) {
        if (t.direction == "order") continue;
        if (t.kind == "500 00 000" && opened++ % perMonth == 0) months.emplace_back();
        if (opened > 0) months.back().push_back(t);
    }
    return months;
}

std::vector<STraced> FirstMonth(const fs::path& path, int perMonth) {
    const auto months = Months(path, perMonth);
    return months.empty() ? std::vector<STraced>{} : months.front();
}

int Count(const std::vector<STraced>& trace, const std::string& direction, int player,
          const std::string& kind) {
    return CRecordTrace::Count(trace, direction, player, kind);
}

// Where the input phase of month index `month` starts in a trace (its
// 500 00/000 to or from the player), -1 when it does not.
int PhaseStart(const std::vector<STraced>& trace, const std::string& direction, int player,
               int month) {
    int at = -1;
    for (int m = 0; m <= month; ++m) {
        at = CRecordTrace::Find(trace, direction, player, "500 00 000", at + 1);
        if (at < 0) return -1;
    }
    return at;
}

// Where the first (or last) line of the kind to or from the player stands;
// -1 when there is none.
int Find(const std::vector<STraced>& trace, const std::string& direction, int player,
         const std::string& kind, bool last = false) {
    return last ? CRecordTrace::FindLast(trace, direction, player, kind)
                : CRecordTrace::Find(trace, direction, player, kind);
}

// Every construction finished on the host reaches a client in its month:
// the finished task (02/011), the site's cells (the area's state, the
// cells' structure layers) and the redraw of the site's rectangle with the
// map rebuilt (600 00/002); every lot that changes hands (03/001) its
// owner's cells and the redraw of the lot. The count of constructions.
int ExpectSitesShownInTheirMonth(const CRecordTrace::Lines& atClient) {
    auto find = [&](const std::string& kind, int from) {
        return CRecordTrace::Find(atClient, "recv", -1, kind, from);
    };
    auto inItsMonth = [&](int at, int redraw) {
        const int nextMonth = find("500 00 000", at);
        EXPECT_GT(redraw, at);
        if (nextMonth >= 0) {
            EXPECT_LT(redraw, nextMonth);
        }
    };
    int built = 0;
    for (int at = find("400 02 011", 0); at >= 0; at = find("400 02 011", at + 1)) {
        SCOPED_TRACE(at);
        ++built;
        const int state = find("300 03 070", at);
        const int cells = find("300 03 110", state);
        EXPECT_GT(state, at);
        EXPECT_GT(cells, state);
        inItsMonth(at, find("600 00 002", cells));
    }
    for (int at = find("400 03 001", 0); at >= 0; at = find("400 03 001", at + 1)) {
        SCOPED_TRACE(at);
        const int owners = find("300 03 110", at);
        EXPECT_GT(owners, at);
        inItsMonth(at, find("600 00 002", owners));
    }
    return built;
}

// The companies whose staff are on strike in the kept game of an input
// phase: their input ends as it opens, without orders, and their script
// gives the orders it meant for it in the next phase. A strike is a draw
// of the month (low pay and morale); empty when the game does not load.
std::set<int> StrikingCompanies(const fs::path& kept) {
    CLoadedGame game(WholeFile(kept));
    std::set<int> striking;
    if (!game.loaded) return striking;
    for (int c = 0; c < game.doc.CompanyCount(); ++c)
        if (game.doc.GetEnterprise(c)->IsOnStrike()) striking.insert(c);
    return striking;
}

class NetMonthProcessTest : public ProgramSeatTest {
protected:
    // A client's player number: the last four digits of its password.
    static int PlayerOf(const SSeat& seat) {
        const std::string log = seat.program.Log();
        const std::string mark = "]Your password is ";
        const size_t at = log.find(mark);
        return at == std::string::npos ? -1 : std::atoi(log.substr(at + mark.size() + 2, 4).c_str());
    }

    // The company the seat's script gave orders for.
    static int CompanyOf(const SSeat& seat) {
        const std::string log = seat.program.Log();
        const std::string mark = " for company ";
        const size_t at = log.find(mark);
        return at == std::string::npos ? -1 : std::atoi(log.substr(at + mark.size()).c_str());
    }
};

// One order of a seat's player, followed from its giver to every machine.
struct SOrderRow {
    std::string giver;
    int company = -1;
    std::string text;
    CCmdSet order;
    // The giver's input phase in which it was given, from 1.
    int phase = 0;
    int given = 0;      // "order given" at its giver
    int atHost = 0;     // received by the host from the giver
    int otherHosts = 0; // received by the host from anyone else
    std::map<std::string, int> sent;     // sent by the host to each client
    std::map<std::string, int> arrived;  // received by each client
    std::map<std::string, int> applied;  // "order applied" on each machine
};

// An order text read back into its order; type 0 when it does not read.
CCmdSet ReadOrder(const std::string& text) {
    CCmdSet order;
    try {
        order.ReadText(text);
    } catch (...) {
        order = CCmdSet();
    }
    return order;
}

// Every order a seat's player gave for the seat's company, followed from
// its giver to every machine: the seats by name ("host" and the clients'),
// the clients by player number, each seat's company.
std::vector<SOrderRow> FollowOrders(const std::map<std::string, const SSeat*>& seats,
                                    const std::map<int, const SSeat*>& clients,
                                    std::map<std::string, int> companyOf) {
    std::vector<SOrderRow> rows;
    // Each seat's trace read once: every order row looks through all of them.
    std::map<std::string, std::vector<STraced>> traces;
    for (const auto& [name, seat] : seats) traces[name] = CRecordTrace::Read(seat->trace);
    for (const auto& [name, seat] : seats) {
        // The host opens each input phase with one record to each client.
        const int perPhase = name == "host" ? static_cast<int>(clients.size()) : 1;
        int opened = 0;
        for (const STraced& t : traces[name]) {
            if (t.kind == "500 00 000") ++opened;
            if (t.direction != "order" || t.kind != "given" || t.player != companyOf[name]) continue;
            SOrderRow row;
            row.phase = (opened + perPhase - 1) / perPhase;
            row.giver = name;
            row.company = t.player;
            row.text = t.text;
            row.order = ReadOrder(t.text);
            rows.push_back(row);
        }
    }
    // A record from the host carries the company number first.
    auto fromHost = [](const std::string& text, int& company) {
        company = std::atoi(text.substr(0, 4).c_str());
        return text.size() >= 4 ? text.substr(4) : std::string();
    };
    for (SOrderRow& row : rows) {
        for (const auto& [name, seat] : seats) {
            for (const STraced& t : traces[name]) {
                if (t.direction == "order") {
                    if (t.player != row.company || t.text != row.text) continue;
                    if (t.kind == "given" && name == row.giver) ++row.given;
                    if (t.kind == "applied") ++row.applied[name];
                    continue;
                }
                if (t.kind != "400 00 100") continue;
                if (name == "host") {
                    int company = -1;
                    const auto client = clients.find(t.player);
                    // A client's record names no company: its seat's.
                    if (t.direction == "recv" && t.text == row.text && client != clients.end() &&
                        companyOf[client->second->name] == row.company) {
                        ++(client->second->name == row.giver ? row.atHost : row.otherHosts);
                    } else if (t.direction == "send" && fromHost(t.text, company) == row.text &&
                               company == row.company && clients.count(t.player)) {
                        ++row.sent[clients.at(t.player)->name];
                    }
                } else {
                    int company = -1;
                    if (t.direction == "recv" && fromHost(t.text, company) == row.text &&
                        company == row.company)
                        ++row.arrived[name];
                }
            }
        }
    }
    return rows;
}

// The order was given once, reached the host from its giver alone, and was
// handed on to every other machine and applied there once.
void ExpectReachedEveryMachine(SOrderRow& row) {
    const int type = row.order.GetOrderType();
    // Announced at its giver and completed on every machine when the host
    // hands it on: a team purchase and a change of home field.
    const bool returns = type == eORDER_ACQUIRE_TEAM || type == eORDER_HOME_FIELD;
    EXPECT_EQ(row.given, 1);
    EXPECT_EQ(row.atHost, row.giver == "host" ? 0 : 1);
    EXPECT_EQ(row.otherHosts, 0);
    for (const std::string name : {"host", "first", "second"}) {
        SCOPED_TRACE(name);
        const bool giver = name == row.giver;
        EXPECT_EQ(row.applied[name], giver && !returns ? 0 : 1);
        if (name == "host") continue;
        EXPECT_EQ(row.sent[name], giver && !returns ? 0 : 1);
        EXPECT_EQ(row.arrived[name], giver && !returns ? 0 : 1);
    }
}

std::string TableText(const std::vector<SOrderRow>& rows, const std::vector<std::string>& clients) {
    std::ostringstream out;
    // The host receives, the clients get what the host sends on; every
    // machine notes what it applied.
    out << "type company giver given recv-host applied-host";
    for (const std::string& s : clients) out << " sent-" << s << " recv-" << s << " applied-" << s;
    out << "\n";
    for (const SOrderRow& r : rows) {
        auto at = [](const std::map<std::string, int>& m, const std::string& s) {
            const auto f = m.find(s);
            return f == m.end() ? 0 : f->second;
        };
        out << r.order.GetOrderType() << " " << r.company << " " << r.giver << " " << r.given
            << " " << r.atHost + r.otherHosts << " " << at(r.applied, "host");
        for (const std::string& s : clients)
            out << " " << at(r.sent, s) << " " << at(r.arrived, s) << " " << at(r.applied, s);
        out << "\n";
    }
    return out.str();
}

TEST_F(NetMonthProcessTest, AHostAndTwoClientsPlayThreeMonthsWithEveryOrderAndAForcedEnd) {
    timeoutFloorMs = kTurnLimitMs;
    SSeat host, first, second;
    // Between them the seats give every order type. A salary of 25,000 and
    // an advertising budget of 50,000 would ruin a young company: each is
    // put back later in the same input phase, both orders travelling. No
    // young company can pay for a team: the first client's purchase runs it
    // into debt, and its director raises a loan in the same month, so that
    // the bank's recall finds funds and does not end the company.
    Prepare(host, "host",
            "mode host\nplayers 3\nobservers 0\nyears 1\ncompany Harbour Works\n"
            "player Hana\ncolour 2\nstart 3\nschedule complete\nturn end\n"
            "direct1 salary=25000 designated construction reinforce land salary\n"
            "direct2 stock layoff=1 loan\n"
            "direct3 investment employees\n");
    Prepare(first, "first",
            "mode client\naddress 127.0.0.1\ncompany Alder Trading\nplayer Abel\n"
            "colour 5\nschedule complete\nturn end\n"
            "direct1 salary=25000 advertising-cost=50000 advertising stock-sale "
            "sale=2000000000 contract headhunting salary advertising-cost team loan\n"
            "direct2 support home-field management abandon repay\n"
            "direct3 team-sale investment\n");
    Prepare(second, "second",
            "mode client\naddress 127.0.0.1\ncompany Birch Estates\nplayer Bea\n"
            "colour 9\nschedule complete\nturn end\nturn1 idle\n"
            "direct1 land\ndirect2 employees\ndirect3 loan designated\n");
    // The second client's connection passes a watch that holds every record
    // of the host, from the lobby on, against the wire's layouts.
    int watchPorts = FindFreePortBase();
    while (watchPorts == portBase) watchPorts = FindFreePortBase();
    ASSERT_GT(watchPorts, 0);
    CProgramRun watch;
    ASSERT_TRUE(Start(host));
    ASSERT_TRUE(host.program.WaitForLog("[test-script] set-up", kProgramStartMs)) << host.program.Log();
    ASSERT_TRUE(StartPeer(watch, {"watch", std::to_string(watchPorts), std::to_string(portBase)},
                          host.home, portBase));
    ASSERT_TRUE(watch.WaitForLog("relay listening", kProgramStartMs)) << watch.Log();
    ASSERT_TRUE(Start(first));
    const int hostPorts = portBase;
    portBase = watchPorts;
    ASSERT_TRUE(Start(second));
    portBase = hostPorts;
    // The third month is over when the host opens the fourth.
    const bool played =
        WaitForLogStepwise(host, "[test-script] orders of month " + std::to_string(kMonths),
                           "[test-script] orders of month ", kRunLimitMs + kTurnLimitMs);
    for (SSeat* seat : {&host, &first, &second}) seat->program.Kill();
    watch.Kill();
    ASSERT_TRUE(played) << host.program.Log() << first.program.Log() << second.program.Log();
    const std::string watchLog = watch.Log();
    EXPECT_EQ(watchLog.find("wire deviation"), std::string::npos) << watchLog;
    EXPECT_NE(watchLog.find("wire checked"), std::string::npos) << watchLog;

    const int a = PlayerOf(first), b = PlayerOf(second);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    // A company that leaves the game renumbers the rest, which the network
    // does not follow yet: a failure after it says so.
    const std::string hostLog = host.program.Log();
    const bool companyLeft = hostLog.find(" bankrupt.") != std::string::npos ||
                             hostLog.find("merging our companies.") != std::string::npos;
    SCOPED_TRACE(companyLeft ? "a company left the game" : "every company stayed");
    const std::map<int, const SSeat*> clients = {{a, &first}, {b, &second}};
    const std::map<std::string, const SSeat*> seats = {
        {"host", &host}, {"first", &first}, {"second", &second}};
    // Each seat's company, by the seat's name, by the client's player
    // number, and all of them.
    std::map<std::string, int> companyOf;
    for (const auto& [name, seat] : seats) companyOf[name] = CompanyOf(*seat);
    const std::map<int, int> companyOfPlayer = {{a, companyOf.at("first")},
                                                {b, companyOf.at("second")}};
    std::set<int> seatCompanies;
    for (const auto& [name, company] : companyOf) seatCompanies.insert(company);
    for (const SSeat* seat : {&host, &first, &second}) {
        SCOPED_TRACE(seat->name);
        const std::string log = seat->program.Log();
        EXPECT_EQ(log.find("]Send error:"), std::string::npos) << log;
        EXPECT_EQ(log.find("no arguments for order"), std::string::npos) << log;
        // No record of the turn is refused. A computer's order that a
        // client's copy cannot follow yet (a stock sale of shares whose
        // purchase has not reached it) is no order of a person.
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);) {
            if (line.find("]Receive error:") == std::string::npos) continue;
            int type = 0, company = -1;
            const bool computers = std::sscanf(line.c_str(),
                                               "]Receive error:400 00/100 from player -1: order of "
                                               "type %d for company %d refused",
                                               &type, &company) == 2 &&
                                   !seatCompanies.count(company);
            EXPECT_TRUE(computers) << line;
        }
        if (seat != &host) {
            EXPECT_NE(log.find("]Start Game."), std::string::npos) << log;
        }
    }

    // ---- the turn of every month, in the order the host traced it
    const auto atHost = Months(host.trace, 2);
    const auto atFirst = Months(first.trace, 1);
    const auto atSecond = Months(second.trace, 1);
    // Months missing from a trace: the logs tell which seat fell out and why.
    const std::string seatLogs = hostLog + first.program.Log() + second.program.Log();
    ASSERT_GE(atHost.size(), static_cast<size_t>(kMonths)) << seatLogs;
    ASSERT_GE(atSecond.size(), static_cast<size_t>(kMonths)) << seatLogs;
    // The companies on strike in each month; a seat's among them puts its
    // script's phases off by one.
    std::vector<std::set<int>> strikes;
    bool struck = false;
    int idleMonth = -1;
    for (int m = 0; m < kMonths; ++m) {
        strikes.push_back(StrikingCompanies(host.saves / ("input-000" + std::to_string(m) + ".mqd")));
        for (int company : strikes.back()) struck |= seatCompanies.count(company) != 0;
        // The idle client holds the first input phase he plays.
        if (idleMonth < 0 && !strikes.back().count(companyOfPlayer.at(b))) idleMonth = m;
    }
    for (int m = 0; m < kMonths; ++m) {
        SCOPED_TRACE("month " + std::to_string(m));
        const std::vector<STraced>& month = atHost[static_cast<size_t>(m)];
        const std::set<int>& striking = strikes[static_cast<size_t>(m)];
        const bool forced = m == idleMonth;
        const int complete = Find(month, "send", -2, "000 30 000");
        ASSERT_GE(complete, 0);
        for (int player : {a, b}) {
            SCOPED_TRACE(player);
            EXPECT_EQ(Count(month, "send", player, "500 00 000"), 1);
            EXPECT_EQ(Count(month, "recv", player, "500 00 001"), 1);
            EXPECT_EQ(Count(month, "send", player, "000 30 000"), 1);
            // One ready flag per report before the turn completes (the
            // host's own and the two clients'); every later one ends a
            // question or an event of the month that marked a player busy.
            const std::vector<STraced> input(month.begin(), month.begin() + complete);
            EXPECT_EQ(Count(input, "send", player, "000 11 000"), 3);
            EXPECT_EQ(Count(month, "send", player, "000 11 000"),
                      3 + Count(month, "send", player, "000 10 001"));
            // In the first month the idle client holds the turn until the
            // time limit ends every input: each player gets 40/000 twice.
            // Later every seat ends its own input, and nobody gets it.
            // (A strike of his staff puts his idle month off.)
            EXPECT_EQ(Count(month, "send", player, "000 40 000"), forced ? 2 : 0);
            const int opened = Find(month, "send", player, "500 00 000");
            const int reported = Find(month, "recv", player, "500 00 001");
            const int firstOrder = Find(month, "recv", player, "400 00 100");
            const int lastOrder = Find(month, "recv", player, "400 00 100", true);
            EXPECT_LT(opened, reported);
            EXPECT_LT(reported, complete);
            if (striking.count(companyOfPlayer.at(player))) {
                // His staff strike: his input ends unplayed.
                EXPECT_EQ(firstOrder, -1) << "a striking company's orders";
                continue;
            }
            // His orders come between the opening and his report.
            EXPECT_GE(firstOrder, 0);
            EXPECT_LT(opened, firstOrder);
            EXPECT_LT(lastOrder, reported);
        }
        // Then the execution: every order the host hands on comes after
        // 30/000, under the phase text "Manage Company" (30/002).
        const int managing = Find(month, "send", -2, "000 30 002");
        EXPECT_GT(managing, complete);
        EXPECT_GT(Find(month, "send", -2, "400 00 100"), managing);
        for (size_t i = 0; i < static_cast<size_t>(complete); ++i)
            EXPECT_FALSE(month[i].direction == "send" && month[i].kind == "400 00 100") << i;
        const std::vector<STraced>& idle = atSecond[static_cast<size_t>(m)];
        EXPECT_EQ(Count(idle, "recv", -1, "000 40 000"), forced ? 2 : 0);
        EXPECT_EQ(Count(idle, "send", -2, "500 00 001"), 1);
    }

    // ---- every order of a person, from its giver to every machine
    std::vector<SOrderRow> rows = FollowOrders(seats, clients, companyOf);
    const std::string table = TableText(rows, {"first", "second"});
    std::printf("%s", table.c_str());
    std::set<int> types, putOff;
    bool salary = false, budget = false, team = false;
    for (SOrderRow& row : rows) {
        const int type = row.order.GetOrderType();
        SCOPED_TRACE(row.giver + " " + row.text);
        // Orders a strike put off past the months played here are given as
        // the test ends: none is followed, and their type need not show.
        if (row.phase > kMonths) {
            EXPECT_TRUE(struck) << "an order of phase " << row.phase;
            putOff.insert(type);
            continue;
        }
        types.insert(type);
        ExpectReachedEveryMachine(row);
        if (row.giver == "first") {
            const bool hasValues = row.order.GetValueCount() > 1;
            salary |= type == eORDER_SALARY && hasValues && row.order.GetValue(1) == 25000;
            budget |= type == eORDER_ADVERTISING_COST && row.order.GetValue(0) == 50000;
            team |= type == eORDER_ACQUIRE_TEAM;
        }
    }
    EXPECT_TRUE(salary) << table;
    EXPECT_TRUE(budget) << table;
    EXPECT_TRUE(team) << table;
    for (int type = eORDER_FIRST; type <= eORDER_LAST; ++type)
        EXPECT_TRUE(types.count(type) || putOff.count(type)) << "no order of type " << type << "\n" << table;
    // Every seat kept its game as each input phase began, and every
    // client's is the host's but for the seat's own fields.
    for (int m = 0; m < kMonths; ++m) {
        const std::string name = "input-000" + std::to_string(m) + ".mqd";
        SCOPED_TRACE(name);
        const std::vector<uint8_t> atHostSave = SavedBytes(host.saves / name);
        ASSERT_FALSE(atHostSave.empty());
        for (SSeat* seat : {&first, &second}) {
            SCOPED_TRACE(seat->name);
            EXPECT_EQ(CSeatNeutralSave::Difference(atHostSave, SavedBytes(seat->saves / name)), "");
        }
    }
    // The month's changes before each input phase, by record code, go to
    // the output; "!" marks a piece that went only for a field of the
    // blocks 02/200 to 02/202 (changed on the host after its block went,
    // by a step that sends no record of it).
    std::ifstream changes(host.saves / "month-changes.txt");
    int transfers = 0;
    for (std::string line; std::getline(changes, line);) {
        ++transfers;
        std::istringstream fields(line);
        std::string month;
        int count = 0;
        fields >> month >> count;
        std::map<std::string, int> byCode;
        for (std::string code; fields >> code;) ++byCode[code];
        std::printf("month changes %s: %d records:", month.c_str(), count);
        for (const auto& [code, n] : byCode) std::printf(" %s x%d", code.c_str(), n);
        std::printf("\n");
    }
    EXPECT_GE(transfers, kMonths);
}

// ---- orders given as people give them

// Each seat's orders of every input phase, through the menus.
const std::string kMenuOrders = "orders land employees stock advertising loan construction\n";
// Orders no input phase may miss: land, recruiting, stock, advertising and
// a loan.
constexpr int kEveryPhaseOrders[] = {eORDER_ACQUIRE_LAND, eORDER_RECRUIT_EMPLOYEES,
                                     eORDER_PURCHASE_STOCK, eORDER_ADVERTISING, eORDER_LOAN};
// Directors enough for a phase of orders while earlier ones still work, and
// funds for them.
constexpr int kMenuDirectors = 14;
constexpr int kMenuFunds = 60000;
// Months played at most while waiting for a phase that opens at a client's
// company (with only the players' three companies, two of three phases do)
// and for a construction on land a director bought.
constexpr int kMostMenuMonths = 8;

// The founded game made ready for months of every order from the menus: the
// computer companies leave, so that every input phase opens at a player's
// company, and each player's company has the directors and funds a company
// reaches after months of recruiting. "" when done, else what failed.
std::string PrepareMenuGame(const fs::path& founded, const fs::path& prepared) {
    CLoadedGame game(WholeFile(founded));
    if (!game.loaded) return "the founded game does not load";
    CVDoc& doc = game.doc;
    CFrameState& frame = game.frame;
    // Changed as a game of one machine, which sends nothing.
    const int network = frame.IsNetworkGame(), host = frame.IsNetworkHost();
    frame.SetNetworkRoles(0, 0, 0);
    for (int c = doc.CompanyCount(); c-- > 0;)
        if (doc.GetEnterprise(c)->GetNetworkPlayerId() < 0 && !doc.RemoveEnterprise(c))
            return "a computer company stays";
    if (doc.CompanyCount() != 3) return "not three companies of players";
    int person = 0;
    for (int c = 0; c < doc.CompanyCount(); ++c) {
        CEnterprise& company = *doc.GetEnterprise(c);
        company.SetFunds(kMenuFunds);
        while (company.GetDirectorCount() < kMenuDirectors) {
            while (person < doc.GetDirectorTableSize() &&
                   (doc.GetDirector(person)->GetEmployerNo() != 0 ||
                    doc.GetDirector(person)->GetPresidentFlag()))
                ++person;
            if (person >= doc.GetDirectorTableSize()) return "too few persons to hire";
            doc.GetDirector(person)->SetEmployer(c + 1);
            company.AddDirector(person);
        }
    }
    for (const CNetworkData& peer : frame.GetPeers())
        if (peer.company >= doc.CompanyCount()) return "a player's company left";
    frame.SetNetworkRoles(network, host, 0);
    const std::vector<uint8_t> bytes = doc.SaveBytes();
    std::ofstream(prepared, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes.empty() ? "the game does not save" : "";
}

// The games a seat kept as each input phase opened, in the phases' order.
std::vector<fs::path> KeptGames(const SSeat& seat) {
    std::vector<fs::path> kept;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(seat.saves, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("input-", 0) == 0 && entry.path().extension() == ".mqd")
            kept.push_back(entry.path());
    }
    std::sort(kept.begin(), kept.end());
    return kept;
}

// The notes of a seat's script that begin with the mark, each with the rest
// of its line.
std::vector<std::string> Notes(const SSeat& seat, const std::string& mark) {
    std::vector<std::string> notes;
    std::istringstream lines(seat.program.Log());
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("[test-script] " + mark, 0) == 0)
            notes.push_back(line.substr(mark.size() + 14));
    return notes;
}

// Three people play a founded game on three machines: each month each of
// them gives his orders through the menus, the dialogs and the map, as he
// would at his screen. Every order is his own company's, reaches the host
// for it, and is applied for it on every machine; every machine holds the
// host's game at each input phase. The months go on until one of them
// opened at a client's company in the turn order and a construction was
// given on land bought in the game.
// A suite of its own: a founding and three months or more of three seats.
class NetMenuOrdersProcessTest : public NetMonthProcessTest {};

TEST_F(NetMenuOrdersProcessTest, ThreePlayersGiveTheirOrdersThroughTheMenusForTheirOwnCompanies) {
    timeoutFloorMs = kTurnLimitMs;
    SSeat host, first, second;
    const fs::path founded = root.Path() / "founded.mqd";
    const std::string seats = "schedule complete\n";
    Prepare(host, "found-host",
            "mode host\nplayers 3\nobservers 0\nyears 1\ncompany Harbour Works\nplayer Hana\n"
            "colour 2\nstart 3\n" + seats + "save " + founded.string() + "\n");
    Prepare(first, "found-first",
            "mode client\naddress 127.0.0.1\ncompany Alder Trading\nplayer Abel\ncolour 5\n" +
                seats + "save " + (root.Path() / "first.mqd").string() + "\n");
    Prepare(second, "found-second",
            "mode client\naddress 127.0.0.1\ncompany Birch Estates\nplayer Bea\ncolour 9\n" +
                seats + "save " + (root.Path() / "second.mqd").string() + "\n");
    ASSERT_NO_FATAL_FAILURE(StartHostThenClients(host, first, second, "listening"));
    ASSERT_NO_FATAL_FAILURE(AwaitEnd({&first, &second, &host}, kRunLimitMs, true));
    const std::string codeA = PersonalCode(first), codeB = PersonalCode(second);
    ASSERT_EQ(codeA.size(), 6u) << first.program.Log();
    ASSERT_EQ(codeB.size(), 6u) << second.program.Log();
    const fs::path prepared = root.Path() / "prepared.mqd";
    ASSERT_EQ(PrepareMenuGame(founded, prepared), "");

    SSeat resumed, backFirst, backSecond;
    Prepare(resumed, "host",
            "mode host\naddress 127.0.0.1\nstart 3\nturn end\ncompany Harbour Works\n" + kMenuOrders);
    Prepare(backFirst, "first",
            "mode continued\naddress 127.0.0.1\ncode " + codeA +
                "\nturn end\ncompany Alder Trading\n" + kMenuOrders);
    Prepare(backSecond, "second",
            "mode continued\naddress 127.0.0.1\ncode " + codeB +
                "\nturn end\ncompany Birch Estates\n" + kMenuOrders);
    ASSERT_TRUE(Start(resumed, {prepared.string()}));
    ASSERT_TRUE(resumed.program.WaitForLog("[test-script] listening", kRunLimitMs))
        << resumed.program.Log();
    ASSERT_TRUE(Start(backFirst));
    ASSERT_TRUE(Start(backSecond));
    // A phase is complete when the host opens the next one; the months go
    // on until three are complete and one of them opened at a client's
    // company.
    const std::vector<SSeat*> all = {&resumed, &backFirst, &backSecond};
    std::map<std::string, int> companyOf;
    auto openedAtClient = [&](size_t phases) {
        const std::vector<std::string> opened = Notes(resumed, "input opens at company ");
        for (size_t p = 0; p < std::min(phases, opened.size()); ++p) {
            const int company = std::atoi(opened[p].c_str());
            if (company == CompanyOf(backFirst) || company == CompanyOf(backSecond)) return true;
        }
        return false;
    };
    // A construction waits for land of the company's own, which a director
    // entrusted with the purchase finds in his own time: the phases go on
    // until one was given too, and its phase is complete.
    auto constructed = [&] {
        for (const SSeat* seat : all)
            for (const std::string& note : Notes(*seat, "menu order construction"))
                if (note.empty()) return true;
        return false;
    };
    // The phases opened, by the games the host kept as each opened: its
    // script notes no phase in which its company was on strike.
    size_t complete = 0, builtBy = 0;
    const bool played = AwaitProgress(
        [&] {
            const size_t opened = KeptGames(resumed).size();
            complete = opened > 0 ? opened - 1 : 0;
            if (builtBy == 0 && constructed()) builtBy = opened;
            const bool enough = complete >= static_cast<size_t>(kMonths) &&
                                openedAtClient(complete) && builtBy > 0 && complete >= builtBy;
            return enough || complete >= static_cast<size_t>(kMostMenuMonths);
        },
        [&] { return KeptGames(resumed).size(); }, kRunLimitMs + kTurnLimitMs);
    for (SSeat* seat : all) seat->program.Kill();
    const std::string logs =
        resumed.program.Log() + backFirst.program.Log() + backSecond.program.Log();
    ASSERT_TRUE(played) << logs;
    EXPECT_TRUE(openedAtClient(complete)) << "no phase opened at a client's company\n" << logs;
    std::printf("%zu input phases complete\n", complete);

    // ---- each seat's menus offered its own company's commands
    const std::map<std::string, const SSeat*> seatsByName = {
        {"host", &resumed}, {"first", &backFirst}, {"second", &backSecond}};
    for (const auto& [name, seat] : seatsByName) {
        SCOPED_TRACE(name);
        companyOf[name] = CompanyOf(*seat);
        const std::string log = seat->program.Log();
        for (const char* problem :
             {"the frame's company", "a director of another company offered", "menu entry greyed",
              "unknown menu order", "the cursor did not reach", "no construction pick"})
            EXPECT_EQ(log.find(problem), std::string::npos) << problem << "\n" << log;
        // Only a construction waits for land of the company's own.
        for (const std::string& note : Notes(*seat, "menu order "))
            if (note.find(" not given") != std::string::npos) {
                EXPECT_EQ(note, "construction not given") << log;
            }
        EXPECT_EQ(log.find("]Receive error:"), std::string::npos) << log;
    }
    EXPECT_EQ(resumed.program.Log().find("An invalid order"), std::string::npos)
        << resumed.program.Log();
    std::set<int> companies;
    for (const auto& [name, company] : companyOf) companies.insert(company);
    ASSERT_EQ(companies.size(), 3u);

    // ---- every order given at a seat was its company's, and reached every
    // machine for it. A client gives only its player's orders; the host
    // also gives the month's own (a bank's recall repays a loan for any
    // company), and its player's went through the menus checked above.
    for (const auto& [name, seat] : seatsByName) {
        if (name == "host") continue;
        SCOPED_TRACE(name);
        for (const STraced& t : CRecordTrace::Read(seat->trace))
            EXPECT_FALSE(t.direction == "order" && t.kind == "given" && t.player != companyOf[name])
                << t.player << " " << t.text;
    }
    // A player number is the last four digits of the player's code.
    const std::map<int, const SSeat*> clients = {{std::atoi(codeA.substr(2).c_str()), &backFirst},
                                                 {std::atoi(codeB.substr(2).c_str()), &backSecond}};
    std::vector<SOrderRow> rows = FollowOrders(seatsByName, clients, companyOf);
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](const SOrderRow& r) { return r.phase > static_cast<int>(complete); }),
               rows.end());
    std::printf("%s", TableText(rows, {"first", "second"}).c_str());
    std::map<std::pair<std::string, int>, std::set<int>> typesOf;
    for (SOrderRow& row : rows) {
        SCOPED_TRACE(row.giver + " " + row.text);
        ExpectReachedEveryMachine(row);
        typesOf[{row.giver, row.phase}].insert(row.order.GetOrderType());
    }
    // A company on strike as its phase opens ends its input there, without
    // orders; its script gives them in the next phase it plays.
    const std::vector<fs::path> kept = KeptGames(resumed);
    int constructions = 0;
    for (int phase = 1; phase <= static_cast<int>(complete); ++phase) {
        const std::set<int> striking = StrikingCompanies(kept[static_cast<size_t>(phase) - 1]);
        for (const auto& [name, seat] : seatsByName) {
            SCOPED_TRACE(name + " phase " + std::to_string(phase));
            const std::set<int>& types = typesOf[{name, phase}];
            if (striking.count(companyOf[name])) {
                EXPECT_TRUE(types.empty()) << "orders of a company on strike";
                continue;
            }
            for (int type : kEveryPhaseOrders) EXPECT_TRUE(types.count(type)) << type;
            constructions += static_cast<int>(types.count(eORDER_CONSTRUCTION));
        }
    }
    EXPECT_GT(constructions, 0);
    // ---- every machine held the host's game at each complete phase
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(resumed.saves)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("input-", 0) != 0) continue;
        for (const SSeat* seat : {&backFirst, &backSecond}) {
            SCOPED_TRACE(seat->name + " " + name);
            const std::vector<uint8_t> atClient = SavedBytes(seat->saves / name);
            if (atClient.empty()) continue;
            ++compared;
            EXPECT_EQ(CSeatNeutralSave::Difference(SavedBytes(entry.path()), atClient), "");
        }
    }
    EXPECT_GE(compared, 2 * kMonths);
}

// A fire breaks out at the host as the first input phase opens. Its first
// cell reaches every machine with the request to show the area; each of
// its passes as the fire's sound before the pass's cells, and as the
// request to show the area after them; its end with every company's staff
// figures and records of the area before the area's button is repainted.
// The clients take every record, and the next input phase finds every game
// the host's. At the month's change the host has every player repaint all
// area buttons after the new calendar. The host's director builds in the
// same input phase, which takes two months: what is built and sold shows
// on every machine in its month.
TEST_F(NetMonthProcessTest, AFireThatSpreadsIsHeardAndShownOnEveryMachine) {
    timeoutFloorMs = kTurnLimitMs;
    SSeat host, first, second;
    Prepare(host, "host",
            "mode host\nplayers 3\nobservers 0\nyears 1\ncompany Harbour Works\n"
            "player Hana\ncolour 2\nstart 3\nschedule complete\nturn end\nfire 1\n"
            "direct1 construction\n");
    Prepare(first, "first",
            "mode client\naddress 127.0.0.1\ncompany Alder Trading\nplayer Abel\n"
            "colour 5\nschedule complete\nturn end\n");
    Prepare(second, "second",
            "mode client\naddress 127.0.0.1\ncompany Birch Estates\nplayer Bea\n"
            "colour 9\nschedule complete\nturn end\n");
    ASSERT_NO_FATAL_FAILURE(StartHostThenClients(host, first, second, "set-up"));
    bool played = true;
    for (SSeat* seat : {&host, &first, &second})
        played = played && seat->program.WaitForLog("[test-script] orders of month 2",
                                                    kRunLimitMs + kTurnLimitMs);
    for (SSeat* seat : {&host, &first, &second}) seat->program.Kill();
    ASSERT_TRUE(played) << host.program.Log() << first.program.Log() << second.program.Log();
    ASSERT_NE(host.program.Log().find("[test-script] fire spread"), std::string::npos)
        << host.program.Log();
    ASSERT_NE(host.program.Log().find("[test-script] order construction"), std::string::npos)
        << host.program.Log();

    const CRecordTrace::Lines atHost = CRecordTrace::Read(host.trace);
    for (SSeat* seat : {&first, &second}) {
        SCOPED_TRACE(seat->name);
        const int player = PlayerOf(*seat);
        const CRecordTrace::Lines atClient = CRecordTrace::Read(seat->trace);
        // Up to the third input phase, where the seats stopped: the host
        // may have gone on into that month and sent the client more than
        // it read before it was ended.
        const int hostUpTo = PhaseStart(atHost, "send", player, 2);
        const int clientUpTo = PhaseStart(atClient, "recv", -1, 2);
        ASSERT_GE(hostUpTo, 0);
        ASSERT_GE(clientUpTo, 0);
        // A sound and a showing of the area for each pass (an earthquake of
        // the month shows its area too), every one of them received.
        const int passes = CRecordTrace::Count(atHost, "send", player, "000 20 001", 0, hostUpTo);
        const int shown = CRecordTrace::Count(atHost, "send", player, "600 00 005", 0, hostUpTo);
        EXPECT_GE(passes, 2);
        EXPECT_GE(shown, passes + 1);
        EXPECT_EQ(CRecordTrace::Count(atClient, "recv", -1, "000 20 001", 0, clientUpTo), passes);
        EXPECT_EQ(CRecordTrace::Count(atClient, "recv", -1, "600 00 005", 0, clientUpTo), shown);
        // The first fire's first cell (the area's layers 5 and 6), shown
        // before the first pass's sound.
        const int firstPass = CRecordTrace::Find(atClient, "recv", -1, "000 20 001");
        ASSERT_GE(firstPass, 0);
        int layer6 = -1;
        for (int at = 0; at < firstPass; ++at)
            if (CRecordTrace::Matches(atClient[static_cast<size_t>(at)], "recv", -1, "300 03 086"))
                layer6 = at;
        ASSERT_GE(layer6, 0);
        const int firstShown = CRecordTrace::Find(atClient, "recv", -1, "600 00 005", layer6);
        EXPECT_GT(firstShown, layer6);
        EXPECT_LT(firstShown, firstPass);
        // Each pass: the sound, the pass's cells, the showing, before the
        // next pass's sound.
        for (int at = firstPass; at >= 0;) {
            const int cells = CRecordTrace::Find(atClient, "recv", -1, "300 03 110", at);
            const int shown = CRecordTrace::Find(atClient, "recv", -1, "600 00 005", at);
            const int next = CRecordTrace::Find(atClient, "recv", -1, "000 20 001", at + 1);
            EXPECT_GT(cells, at);
            EXPECT_GT(shown, cells);
            if (next >= 0) {
                EXPECT_LT(shown, next);
            }
            at = next;
        }
        // The end: every company's staff figures (01/006) and its records
        // of the area (01/021, the totals and the area), then the area's
        // button.
        const int out = CRecordTrace::Find(atClient, "recv", -1, "400 02 036");
        ASSERT_GT(out, firstPass);
        const int button = CRecordTrace::Find(atClient, "recv", -1, "600 00 003", out);
        ASSERT_GT(button, out);
        const int staff = CRecordTrace::Count(atClient, "recv", -1, "300 01 006", out, button);
        EXPECT_GE(staff, 3);
        EXPECT_EQ(CRecordTrace::Count(atClient, "recv", -1, "300 01 021", out, button), 2 * staff);
        // The new month's calendar comes after every company's cleared
        // figures of the month (01/014) and before the repaint of every area
        // button (the calendar also travels with the game's state).
        int repainted = 0;
        for (int at = CRecordTrace::Find(atHost, "send", player, "300 00 003"); at >= 0;
             at = CRecordTrace::Find(atHost, "send", player, "300 00 003", at + 1)) {
            const int next = CRecordTrace::Find(atHost, "send", player, "", at + 1);
            if (next < 0 || atHost[static_cast<size_t>(next)].kind != "600 00 003") continue;
            ++repainted;
            int phase = at;
            while (phase > 0 && !CRecordTrace::Matches(atHost[static_cast<size_t>(phase)], "send",
                                                       player, "000 30 002"))
                --phase;
            EXPECT_GE(CRecordTrace::Count(atHost, "send", player, "300 01 014", phase, at), 3);
        }
        EXPECT_GE(repainted, 1);
        EXPECT_GE(ExpectSitesShownInTheirMonth(atClient), 1);
        const std::string log = seat->program.Log();
        EXPECT_EQ(log.find("]Receive error:"), std::string::npos) << log;
        for (const std::string name : {"input-0001.mqd", "input-0002.mqd"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(CSeatNeutralSave::Difference(SavedBytes(host.saves / name),
                                                   SavedBytes(seat->saves / name)),
                      "");
        }
    }
}

// Wages no company can pay end every company of a person in the first
// month's settlement, and with them the game: every machine goes to the
// judgment, the observer's too, which gave no input and held up no turn.
TEST_F(NetMonthProcessTest, AGameThatEndsTakesEveryMachineToTheJudgment) {
    SSeat host, first, second, watcher;
    const std::string ruin = "schedule complete\nturn end\nwages 25000\n";
    Prepare(host, "host",
            "mode host\nplayers 3\nobservers 1\nyears 1\ncompany Harbour Works\n"
            "player Hana\ncolour 2\nstart 3\n" + ruin);
    Prepare(first, "first",
            "mode client\naddress 127.0.0.1\ncompany Alder Trading\nplayer Abel\ncolour 5\n" + ruin);
    Prepare(second, "second",
            "mode client\naddress 127.0.0.1\ncompany Birch Estates\nplayer Bea\ncolour 9\n" + ruin);
    Prepare(watcher, "watcher",
            "mode client\naddress 127.0.0.1\nobserve 1\nplayer Wendy\nturn end\n");
    // The observer is in before the players fill the seats and the host
    // starts.
    ASSERT_TRUE(Start(host));
    ASSERT_TRUE(host.program.WaitForLog("[test-script] set-up", kProgramStartMs)) << host.program.Log();
    ASSERT_TRUE(Start(watcher));
    ASSERT_TRUE(host.program.WaitForLog("Watcher:1/1", kProgramStartMs)) << host.program.Log();
    ASSERT_TRUE(Start(first));
    ASSERT_TRUE(Start(second));
    // The host closes once every participant has answered; they close after
    // their pause.
    ASSERT_NO_FATAL_FAILURE(AwaitEnd({&host, &first, &second, &watcher}, kRunLimitMs, false));
    const int a = PlayerOf(first), b = PlayerOf(second), w = PlayerOf(watcher);
    ASSERT_GT(w, 0);
    const CRecordTrace::Lines atHost = CRecordTrace::Read(host.trace);
    // The observer gave no input: the turn went on without a report of his.
    EXPECT_EQ(Count(atHost, "recv", w, "500 00 001"), 0);
    EXPECT_GT(Count(atHost, "recv", a, "500 00 001"), 0);
    for (int player : {a, b, w}) {
        SCOPED_TRACE(player);
        EXPECT_GT(Count(atHost, "send", player, "000 50 000"), 0);
        EXPECT_GT(Count(atHost, "recv", player, "000 50 001"), 0);
        // Before it, the team holdings (300 01/008) and the histories (300
        // 01/024) of the companies left.
        auto last = [&](const std::string& kind) { return Find(atHost, "send", player, kind, true); };
        const int told = last("000 50 000");
        EXPECT_GT(last("300 01 008"), -1);
        EXPECT_LT(last("300 01 008"), told);
        EXPECT_GT(last("300 01 024"), -1);
        EXPECT_LT(last("300 01 024"), told);
    }
    for (SSeat* seat : {&host, &first, &second, &watcher}) {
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
        // Every machine judges the host's game.
        if (seat != &host) {
            EXPECT_EQ(CSeatNeutralSave::Difference(SavedBytes(host.home / "QORDIN.mqd"),
                                                   SavedBytes(seat->home / "QORDIN.mqd")),
                      "");
        }
        // The judgment program is started on the judgment data.
        const std::string start = "[test-script] start " + (seat->home / "qordin").string() +
                                  " " + (seat->home / "QORDIN.mqd").string();
        EXPECT_NE(seat->program.Log().find(start), std::string::npos) << seat->program.Log();
    }
}

// A client killed during its input: the host takes it as lost, tells the
// other client so in its own colour, and the month completes without the
// lost one's report.
TEST_F(NetMonthProcessTest, AClientLostDuringItsInputDoesNotHoldUpTheMonth) {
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
    const bool told = first.program.WaitForLog("]Lost connection with Bea.", 30000);
    host.program.Kill();
    first.program.Kill();
    ASSERT_TRUE(inInput) << second.program.Log();
    ASSERT_TRUE(nextMonth) << host.program.Log();
    EXPECT_TRUE(told) << first.program.Log();
    // The host's line (100 01/000) went to the client that stayed.
    EXPECT_GE(
        CRecordTrace::Find(CRecordTrace::Read(host.trace), "send", PlayerOf(first), "100 01 000"),
        0);
    const std::vector<STraced> atHost = FirstMonth(host.trace, 2);
    EXPECT_EQ(Count(atHost, "recv", b, "500 00 001"), 0);
    EXPECT_EQ(Count(atHost, "send", PlayerOf(first), "000 30 000"), 1);
    EXPECT_EQ(Count(atHost, "send", b, "000 30 000"), 0);
}

}  // namespace

}  // namespace net_month_process_test
