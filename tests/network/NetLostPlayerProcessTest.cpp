// Players whose companies the computer takes over, with real game programs
// on 127.0.0.1: a client lost while its new game is being founded, and, in
// the lobby of a resumed game, a player whose list the host deletes and one
// the host starts without. From the first month on each such company has a
// president of the computer's on every machine, the host plans its months,
// and it buys land within the game's year; the seats that stay hold the
// host's game at every input phase.
// Each program has its own folder and profile and answers through a test
// script; every machine keeps its game as each input phase begins.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/FileBytes.h"
#include "model/FrameState.h"
#include "model/MapData.h"
#include "model/MapDoc.h"
#include "model/NetworkData.h"
#include "model/services/Services.h"
#include "network/LoadedGame.h"
#include "network/ProgramSeatTest.h"
#include "network/RecordTrace.h"
#include "network/SeatNeutralSave.h"

namespace net_lost_player_process_test {

namespace {

namespace fs = std::filesystem;

// Real milliseconds. One step: a program starts, logs in, is answered, or a
// month passes (under the sanitizers, on two cores shared with busy
// processes, a network month takes up to a minute).
constexpr int kStepMs = 90000;
// The turn limit at time scale 0: the players end their input at once, so
// it never runs out; long enough that a silent seat's founding schedule is
// not completed for it before the test has lost it.
constexpr int kTurnLimitMs = 30000;
// The months a company of the computer has to buy land: the game's year.
constexpr int kMonthsToAct = 12;

using SSeat = SProgramSeat;

// What a seat's game at an input phase holds of one company.
struct SCompanyState {
    std::string name;
    int president = 0;
    bool personsCompany = false;
    int networkPlayer = 0;
    // The computer's planned command lists (kept by the host alone).
    size_t plans = 0;
    // Map cells of its own.
    int lots = 0;
};

// What a seat's saved game holds: its companies, the document's count of
// companies played by persons and the participants it lists.
struct SGameState {
    bool loaded = false;
    std::vector<SCompanyState> companies;
    int players = 0;
    std::vector<std::string> participants;
    const SCompanyState& Company(int c) const {
        static const SCompanyState none;
        return c >= 0 && c < static_cast<int>(companies.size()) ? companies[static_cast<size_t>(c)]
                                                                 : none;
    }
};

SGameState Read(const fs::path& save) {
    SGameState state;
    std::vector<uint8_t> bytes;
    if (CFileBytes::Read(save.string(), size_t{1} << 30, bytes) != CFileBytes::EResult::Ok)
        return state;
    CLoadedGame game(bytes);
    if (!game.loaded) return state;
    CVDoc& doc = game.doc;
    state.loaded = true;
    state.players = doc.GetPlayState();
    for (int c = 0; c < doc.CompanyCount(); ++c) {
        const CEnterprise& company = *doc.GetEnterprise(c);
        SCompanyState& s = state.companies.emplace_back();
        s.name = company.GetName();
        s.president = company.GetPresidentNumber();
        s.personsCompany = doc.IsHumanPlayed(c);
        s.networkPlayer = company.GetNetworkPlayerId();
        s.plans = company.GetPlans().size();
    }
    const CMapDoc& map = doc.GetMap();
    for (int a = 0; a < map.GetAreaCount(); ++a) {
        const CMapData& area = map.GetArea(a);
        for (int y = 0; y < area.GetHeight(); ++y)
            for (int x = 0; x < area.GetWidth(); ++x) {
                const int owner = area.GetCellOwner(x, y) - 1;
                if (owner >= 0 && owner < doc.CompanyCount())
                    ++state.companies[static_cast<size_t>(owner)].lots;
            }
    }
    for (const CNetworkData& peer : game.frame.GetPeers())
        state.participants.push_back(peer.name);
    return state;
}

fs::path InputSave(const SSeat& seat, int month) {
    char name[32];
    std::snprintf(name, sizeof name, "input-%04d.mqd", month);
    return seat.saves / name;
}

// The orders that took effect on a machine for a company ("order given" at
// the machine that gave them, "order applied" where they were received).
int OrdersNoted(const SSeat& seat, const std::string& how, int company) {
    int count = 0;
    for (const STracedRecord& t : CRecordTrace::Read(seat.trace))
        count += t.direction == "order" && t.kind == how && t.player == company ? 1 : 0;
    return count;
}

const std::string kHostSeats =
    "mode host\nobservers 0\ncompany Harbour Works\nplayer Hana\ncolour 2\n"
    "schedule complete\n";
// The game's year, and a second one for a company the computer takes over
// later.
const std::string kOneYear = "years 1\n";
const std::string kTwoYears = "years 2\n";
const std::string kFirstEntry =
    "mode client\naddress 127.0.0.1\ncompany Alder Trading\nplayer Abel\ncolour 5\n";
const std::string kSecondEntry =
    "mode client\naddress 127.0.0.1\ncompany Birch Estates\nplayer Bea\ncolour 9\n";
const std::string kThirdEntry =
    "mode client\naddress 127.0.0.1\ncompany Cedar Holdings\nplayer Cy\ncolour 13\n";

class NetLostPlayerProcessTest : public ProgramSeatTest {
protected:
    // A saved game is read once: each read of a game this size takes
    // seconds under the sanitizers.
    const SGameState& Game(const fs::path& save) {
        auto found = m_games.find(save.string());
        if (found == m_games.end()) found = m_games.emplace(save.string(), Read(save)).first;
        return found->second;
    }

    // Month after month from `first`, the host's game at each input phase:
    // the month by which every one of the companies owns more land than at
    // `first` and has shown a plan at an input phase from `planFrom` on; -1
    // when the game's year passes (or a month does not come) before that.
    // A month may show no plan: the computer draws its plans, and one
    // carried out in its month is gone at the next input phase.
    int AwaitLandAndPlansOf(const SSeat& host, const std::vector<int>& companies, int first,
                            int planFrom) {
        std::map<int, int> before;
        std::map<int, bool> planned;
        for (int month = first; month < first + kMonthsToAct; ++month) {
            const fs::path save = InputSave(host, month);
            if (!Await([&] { return fs::exists(save); }, kStepMs)) return -1;
            bool all = true;
            for (int c : companies) {
                const SCompanyState& state = Game(save).Company(c);
                if (month == first) before[c] = state.lots;
                if (month >= planFrom && state.plans > 0) planned[c] = true;
                all = all && state.lots > before[c] && planned[c];
            }
            if (all) return month;
        }
        return -1;
    }

    // The client's game equals the host's at every input phase of the
    // months, seat fields and the host's own state apart.
    void ExpectSeatsEqual(const SSeat& host, const SSeat& client, int first, int last) {
        for (int month = first; month <= last; ++month) {
            SCOPED_TRACE("month " + std::to_string(month));
            const fs::path atClient = InputSave(client, month);
            ASSERT_TRUE(Await([&] { return fs::exists(atClient); }, kStepMs)) << client.name;
            EXPECT_EQ(CSeatNeutralSave::Difference(SavedBytes(InputSave(host, month)),
                                                   SavedBytes(atClient)),
                      "")
                << client.name;
        }
    }

    // A company the computer took over, as every seat's game holds it at
    // the first input phase, and as the host plans it in the months up to
    // `last` (a plan carried out in its month is gone at the next input).
    void ExpectTakenOver(const std::vector<const SSeat*>& seats, int company, int players,
                         int first, int last) {
        SCOPED_TRACE("company " + std::to_string(company));
        for (const SSeat* seat : seats) {
            SCOPED_TRACE(seat->name);
            const SGameState& game = Game(InputSave(*seat, first));
            ASSERT_TRUE(game.loaded);
            const SCompanyState& state = game.Company(company);
            EXPECT_GT(state.president, 0);
            EXPECT_FALSE(state.personsCompany);
            EXPECT_EQ(state.networkPlayer, -1);
            EXPECT_EQ(game.players, players);
        }
        bool planned = false;
        for (int month = first + 1; month <= last; ++month)
            planned = planned || Game(InputSave(*seats.front(), month)).Company(company).plans > 0;
        EXPECT_TRUE(planned);
    }

    // A new game of three players: the host and the first client end each
    // month's input at once, the second plays as its script says.
    void StartThreePlayers(SSeat& host, SSeat& first, SSeat& second,
                           const std::string& hostScript, const std::string& secondScript) {
        timeoutFloorMs = kTurnLimitMs;
        Prepare(host, "host", kHostSeats + hostScript + "players 3\nstart 3\nturn end\n");
        Prepare(first, "first", kFirstEntry + "schedule complete\nturn end\n");
        Prepare(second, "second", kSecondEntry + secondScript);
        ASSERT_NO_FATAL_FAILURE(StartHostThenClients(host, first, second, "listening"));
    }

private:
    std::map<std::string, SGameState> m_games;
};

// The second client leaves its founding schedule open and is killed: the
// host hands its company to the computer, the founding goes on without
// waiting for the schedule, and the game plays its months with the company
// run by the computer on every machine.
TEST_F(NetLostPlayerProcessTest, AClientLostInTheFoundingLeavesItsCompanyToTheComputer) {
    SSeat host, first, second;
    ASSERT_NO_FATAL_FAILURE(StartThreePlayers(host, first, second, kOneYear, "schedule open\n"));
    const bool founding = second.program.WaitForLog("[test-script] schedule open", kStepMs);
    second.program.Kill();
    ASSERT_TRUE(founding) << second.program.Log() << host.program.Log();
    EXPECT_TRUE(host.program.WaitForLog("]Lost connection with Bea.", kStepMs))
        << host.program.Log();

    // The company of the player lost is the one of the three seats' that
    // the computer plays from the first month on.
    ASSERT_TRUE(Await([&] { return fs::exists(InputSave(host, 0)); }, kStepMs))
        << host.program.Log();
    int taken = -1;
    for (int c = 0; c < 3; ++c)
        if (Game(InputSave(host, 0)).Company(c).president > 0) {
            EXPECT_EQ(taken, -1) << "a second company without its player: " << c;
            taken = c;
        }
    ASSERT_GE(taken, 0);
    const int month = AwaitLandAndPlansOf(host, {taken}, 0, 1);
    // The first client has the month's game too before the programs end.
    const bool kept = month >= 0 && Await([&] { return fs::exists(InputSave(first, month)); },
                                          kStepMs);
    for (SSeat* seat : {&host, &first}) seat->program.Kill();
    ASSERT_GE(month, 0) << "no land bought in " << kMonthsToAct << " months\n"
                        << host.program.Log();
    ASSERT_TRUE(kept) << first.program.Log();
    std::printf("company %d bought land by month %d\n", taken, month);

    ASSERT_NO_FATAL_FAILURE(ExpectTakenOver({&host, &first}, taken, 2, 0, month));
    EXPECT_NE(Game(InputSave(host, 0)).Company(taken).name, "Birch Estates");
    ASSERT_NO_FATAL_FAILURE(ExpectSeatsEqual(host, first, 0, month));
    // The computer's orders for it go to the first client, which applies
    // them as the host gave them.
    EXPECT_GT(OrdersNoted(host, "given", taken), 0);
    EXPECT_GT(OrdersNoted(first, "applied", taken), 0);
    EXPECT_EQ(OrdersNoted(first, "given", taken), 0);
}

// A client killed in the game's first month stays listed, absent, and his
// company waits for him. The host deletes his list at an input phase that
// opens with him absent: from then on the computer plays the company on
// every machine, and it buys land within the months that follow; the seat
// that stays holds the host's game at every input phase.
TEST_F(NetLostPlayerProcessTest, AClientLostInTheGameGoesToTheComputerOnceTheHostDeletesHisList) {
    SSeat host, first, second;
    ASSERT_NO_FATAL_FAILURE(StartThreePlayers(host, first, second, kTwoYears + "delete Bea\n",
                                              "schedule complete\nturn end\n"));
    const bool playing = Await([&] { return fs::exists(InputSave(second, 0)); }, 3 * kStepMs);
    const std::string code = PersonalCode(second);
    second.program.Kill();
    ASSERT_TRUE(playing) << second.program.Log() << host.program.Log();
    EXPECT_TRUE(host.program.WaitForLog("]Lost connection with Bea.", kStepMs))
        << host.program.Log();
    const std::string deleted = "[test-script] delete Bea at the input of month ";
    ASSERT_TRUE(host.program.WaitForLog(deleted, 3 * kStepMs)) << host.program.Log();

    // The input phase at which the host deleted the list, one that opened
    // with her absent. Every game the host kept before the deletion has the
    // company still hers, the loss alone handing nothing over; the first
    // one after it has the computer's president.
    const std::string deletionLog = host.program.Log();
    const int deletedAt = std::atoi(
        deletionLog.c_str() + deletionLog.find(deleted) + deleted.size());
    // A game that is missing or does not load has no company at all, whose
    // president reads 0 as well: each of them must be there and load.
    int company = -1;
    for (int c = 0; c < 3; ++c)
        if (Game(InputSave(host, 0)).Company(c).name == "Birch Estates") company = c;
    ASSERT_GE(company, 0);
    for (int month = 0; month <= deletedAt; ++month) {
        const SGameState& kept = Game(InputSave(host, month));
        ASSERT_TRUE(kept.loaded) << "no game kept at month " << month;
        EXPECT_EQ(kept.Company(company).name, "Birch Estates") << "month " << month;
        EXPECT_EQ(kept.Company(company).president, 0)
            << "taken over before the deletion, at month " << month;
    }
    const fs::path next = InputSave(host, deletedAt + 1);
    ASSERT_TRUE(Await([&] { return fs::exists(next); }, kStepMs)) << host.program.Log();
    ASSERT_TRUE(Game(next).loaded) << next;
    ASSERT_GT(Game(next).Company(company).president, 0) << "not taken over at the deletion";
    // Bea comes back with her code, but her list is gone and no seat waits
    // for her: the host closes her connection at once, and she is told so
    // before her set-up page shows again.
    SSeat back;
    Prepare(back, "back", "mode continued\naddress 127.0.0.1\ncode " + code + "\n");
    ASSERT_TRUE(Start(back));
    int ended = -1;
    ASSERT_TRUE(back.program.Wait(kStepMs, &ended)) << back.program.Log();
    const std::string backLog = back.program.Log();
    const size_t told = backLog.find(": The connection with the server cut. -> OK");
    // The host's table tells why a connection was taken (another player
    // absent meanwhile).
    EXPECT_NE(told, std::string::npos) << backLog << host.program.Log();
    EXPECT_GT(backLog.find("[test-script] set-up after a refusal: cancelled"), told) << backLog;
    const int month = AwaitLandAndPlansOf(host, {company}, deletedAt, deletedAt + 2);
    // The plans are looked for from the second month the computer plays
    // the company on: at least one such month is played.
    const int last = std::max(month, deletedAt + 2);
    const bool kept = month >= 0 && Await([&] {
        return fs::exists(InputSave(host, last)) && fs::exists(InputSave(first, last));
    }, 2 * kStepMs);
    for (SSeat* seat : {&host, &first}) seat->program.Kill();
    const std::string hostLog = host.program.Log();
    ASSERT_GE(month, 0) << "no land bought in " << kMonthsToAct << " months\n" << hostLog;
    ASSERT_TRUE(kept) << hostLog << first.program.Log();
    std::printf("company %d taken over at month %d bought land by month %d\n", company,
                deletedAt, month);

    EXPECT_NE(hostLog.find("Delete Bea's list? -> Yes"), std::string::npos) << hostLog;
    ASSERT_NO_FATAL_FAILURE(ExpectTakenOver({&host, &first}, company, 2, deletedAt + 1, last));
    // The participants that stay, on every machine. A client lists them in
    // the order their entries reached it (his own may come before the
    // host's), the host in the order they came.
    for (const SSeat* seat : {&host, &first}) {
        const SGameState& game = Game(InputSave(*seat, deletedAt + 1));
        EXPECT_EQ(game.Company(company).name, "Birch Estates") << seat->name;
        std::vector<std::string> participants = game.participants;
        std::sort(participants.begin(), participants.end());
        EXPECT_EQ(participants, (std::vector<std::string>{"Abel", "Hana"})) << seat->name;
    }
    ASSERT_NO_FATAL_FAILURE(ExpectSeatsEqual(host, first, 0, last));
    EXPECT_GT(OrdersNoted(host, "given", company), 0);
    EXPECT_GT(OrdersNoted(first, "applied", company), 0);
    EXPECT_EQ(OrdersNoted(first, "given", company), 0);
    // The client that stays learns of it at once, in the input phase of
    // the deletion: the document's header, the company's record and its
    // president's come before the list's removal, and so before the
    // computer's first order for the company.
    const CRecordTrace::Lines trace = CRecordTrace::Read(first.trace);
    const int removed = CRecordTrace::Find(trace, "recv", -2, "200 02 000");
    ASSERT_GE(removed, 0);
    int phase = removed;
    while (phase >= 0 && !CRecordTrace::Matches(trace[static_cast<size_t>(phase)], "recv", -2,
                                                "500 00 000"))
        --phase;
    ASSERT_GE(phase, 0);
    for (const char* kind : {"300 00 100", "300 01 100", "300 02 101"})
        EXPECT_GT(CRecordTrace::Count(trace, "recv", -2, kind, phase, removed), 0) << kind;
    for (size_t i = 0; i < static_cast<size_t>(removed); ++i)
        EXPECT_FALSE(trace[i].direction == "order" && trace[i].player == company) << i;
}

// A game of four seats is founded and saved. The host opens it again, the
// first client comes back with its code, the host deletes the absent second
// player's list and starts without the third: both companies go to the
// computer, keep their names and play from the first month on.
TEST_F(NetLostPlayerProcessTest, APlayerDeletedInTheLobbyAndOneLeftOutAtTheStartGoToTheComputer) {
    timeoutFloorMs = kTurnLimitMs;
    SSeat host, first, second, third;
    const fs::path saved = root.Path() / "founded.mqd";
    Prepare(host, "host",
            kHostSeats + kOneYear + "players 4\nstart 4\nsave " + saved.string() + "\n");
    for (auto [seat, name, entry] : {std::tuple{&first, "first", kFirstEntry},
                                     std::tuple{&second, "second", kSecondEntry},
                                     std::tuple{&third, "third", kThirdEntry}}) {
        Prepare(*seat, name,
                entry + "schedule complete\nsave " + (root.Path() / name).string() + ".mqd\n");
    }
    ASSERT_TRUE(Start(host));
    ASSERT_TRUE(host.program.WaitForLog("[test-script] listening", kStepMs)) << host.program.Log();
    for (SSeat* seat : {&first, &second, &third}) ASSERT_TRUE(Start(*seat));
    ASSERT_NO_FATAL_FAILURE(AwaitEnd({&first, &second, &third, &host}, 3 * kStepMs, true));
    const std::string code = PersonalCode(first);
    ASSERT_EQ(code.size(), 6u) << first.program.Log();
    // The players' companies, as the founded game numbers them.
    int deleted = -1, leftOut = -1;
    for (int c = 0; c < 4; ++c) {
        const std::string& name = Game(saved).Company(c).name;
        if (name == "Birch Estates") deleted = c;
        if (name == "Cedar Holdings") leftOut = c;
    }
    ASSERT_GE(deleted, 0);
    ASSERT_GE(leftOut, 0);

    SSeat resumed, back;
    Prepare(resumed, "resumed", "mode host\naddress 127.0.0.1\ndelete Bea\nstart 2\nturn end\n");
    ASSERT_TRUE(Start(resumed, {saved.string()}));
    ASSERT_TRUE(resumed.program.WaitForLog("[test-script] listening", kStepMs))
        << resumed.program.Log();
    Prepare(back, "back", "mode continued\naddress 127.0.0.1\ncode " + code + "\nturn end\n");
    ASSERT_TRUE(Start(back));
    const int month = AwaitLandAndPlansOf(resumed, {deleted, leftOut}, 0, 1);
    const bool kept = month >= 0 && Await([&] { return fs::exists(InputSave(back, month)); },
                                          kStepMs);
    for (SSeat* seat : {&resumed, &back}) seat->program.Kill();
    const std::string hostLog = resumed.program.Log();
    ASSERT_GE(month, 0) << "no land bought by both in " << kMonthsToAct << " months\n" << hostLog;
    ASSERT_TRUE(kept) << back.program.Log();
    std::printf("companies %d and %d bought land by month %d\n", deleted, leftOut, month);

    // The delete was asked and confirmed; the start named the one missing.
    EXPECT_NE(hostLog.find("Delete Bea's list? -> Yes"), std::string::npos) << hostLog;
    EXPECT_NE(hostLog.find("Start game without all players. -> Yes"), std::string::npos)
        << hostLog;
    for (int company : {deleted, leftOut})
        ASSERT_NO_FATAL_FAILURE(ExpectTakenOver({&resumed, &back}, company, 2, 0, month));
    const SGameState& atStart = Game(InputSave(resumed, 0));
    EXPECT_EQ(atStart.Company(deleted).name, "Birch Estates");
    EXPECT_EQ(atStart.Company(leftOut).name, "Cedar Holdings");
    EXPECT_EQ(atStart.participants, (std::vector<std::string>{"Hana", "Abel"}));
    ASSERT_NO_FATAL_FAILURE(ExpectSeatsEqual(resumed, back, 0, month));
    for (int company : {deleted, leftOut}) {
        EXPECT_GT(OrdersNoted(resumed, "given", company), 0) << company;
        EXPECT_GT(OrdersNoted(back, "applied", company), 0) << company;
    }
}

}  // namespace

}  // namespace net_lost_player_process_test
