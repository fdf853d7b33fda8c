// The lobby between a host and clients in one process: the login with every
// refusal, the channel binding, the entry data, the participant list that
// every machine shows alike, and the chat through the host.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/NetLobbyRecords.h"
#include "model/NetLoginRecord.h"
#include "model/NetRecordBuilder.h"
#include "model/NetSessionRecords.h"
#include "fakes/NullScreenFrame.h"
#include "network/LobbyFixture.h"
#include "network/FoundingFrame.h"
#include "network/NetFounding.h"
#include "network/NetSessionControl.h"
#include "network/VClientSocket.h"
#include "network/WirePeer.h"
#include "platform/core/TextFormat.h"

namespace {


// What a participant list shows of one participant.
std::string Row(const CNetworkData& peer) {
    return std::to_string(peer.playerNumber) + "|" + std::to_string(peer.company) + "|" +
           peer.name + "|" + peer.companyName + "|" + std::to_string(peer.colour) + "|" +
           peer.personalCode + "|" + std::to_string(peer.state);
}

std::vector<std::string> Rows(CNetSession& session) {
    std::vector<std::string> rows;
    for (const CNetworkData& peer : session.Peers()) {
        if (!peer.name.empty()) rows.push_back(Row(peer));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

class Lobby : public CLobbyFixture {
protected:
    // Two clients enter a lobby of three player seats.
    void FillLobby() {
        OpenHost();
        SLobbySeat& first = AddClient("Alice", "Alpha Estates", 7);
        SLobbySeat& second = AddClient("Bruno", "Bravo Homes", 9);
        ASSERT_TRUE(Connect(first));
        ASSERT_TRUE(Listed("Alice"));
        ASSERT_TRUE(Connect(second));
        ASSERT_TRUE(Listed("Bruno"));
        ASSERT_TRUE(WaitFor([&] {
            return Rows(first.session) == Rows(host.session) &&
                   Rows(second.session) == Rows(host.session);
        }));
    }

    int HostSockets(int player) {
        const int index = host.session.FindPeer(player);
        if (index < 0) return 0;
        const auto& sockets = host.session.Peers()[index].channels.sockets;
        return static_cast<int>(std::count_if(sockets.begin(), sockets.end(),
                                               [](CVClientSocket* s) { return s != nullptr; }));
    }
};

}  // namespace

TEST_F(Lobby, TwoClientsEnterAndEveryMachineListsTheSame) {
    FillLobby();
    const std::vector<std::string> rows = Rows(host.session);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(host.session.Peers().size(), 3u) << "no temporary record is left";
    for (auto& client : clients) {
        EXPECT_EQ(Rows(client->session), rows);
        EXPECT_EQ(client->frame.CountLines("]Your password is "), 1);
        EXPECT_GE(client->frame.entryClosed, 1);
        // The password is the personal code the host gave.
        const int own = host.session.FindPeer(client->session.GetOwnPlayerNumber());
        ASSERT_GE(own, 0);
        EXPECT_EQ(client->frame.password, host.session.Peers()[own].personalCode);
        EXPECT_EQ(HostSockets(client->session.GetOwnPlayerNumber()), kChannelCount);
    }
    // Every channel of a login first has a record of its own; the numbers
    // stay small because the lowest free one is taken.
    for (const CNetworkData& peer : host.session.Peers()) EXPECT_LT(peer.playerNumber, 3);
    EXPECT_TRUE(host.frame.HasLine("]Players:2/3(0) Watcher:0/0(0)"));
    EXPECT_TRUE(host.frame.HasLine("]Players:3/3(0) Watcher:0/0(0)"));
    EXPECT_EQ(host.frame.CountLines("]All participants present."), 1);
    EXPECT_EQ(host.frame.joinerRefreshes.size(), 2u);
    // Bruno leaves: Alice's list follows the host's.
    clients[1]->session.CloseNetwork();
    ASSERT_TRUE(WaitFor([&] { return Rows(host.session).size() == 2; }));
    EXPECT_TRUE(WaitFor([&] { return Rows(clients[0]->session) == Rows(host.session); }));
}

TEST_F(Lobby, ChatReachesItsAddressees) {
    FillLobby();
    SLobbySeat& alice = *clients[0];
    SLobbySeat& bruno = *clients[1];
    const int brunoNumber = bruno.session.GetOwnPlayerNumber();
    const int aliceColour = 7;
    // Without recipients: everyone, the host's own log included.
    alice.lobby.SendChat({}, "Alice:hello all");
    ASSERT_TRUE(WaitFor([&] {
        return host.frame.HasChat("Alice:hello all", aliceColour) &&
               alice.frame.HasChat("Alice:hello all", aliceColour) &&
               bruno.frame.HasChat("Alice:hello all", aliceColour);
    }));
    // To one participant only.
    alice.lobby.SendChat({brunoNumber, 999}, "Alice:psst");
    ASSERT_TRUE(WaitFor([&] { return bruno.frame.HasChat("Alice:psst", aliceColour); }));
    Settle();
    EXPECT_FALSE(host.frame.HasChat("Alice:psst", aliceColour));
    // The host's own lines arrive with colour -1.
    host.lobby.SendHostMessage("]Welcome.");
    ASSERT_TRUE(WaitFor([&] {
        return alice.frame.HasChat("]Welcome.", -1) && bruno.frame.HasChat("]Welcome.", -1);
    }));
    EXPECT_TRUE(host.frame.HasChat("]Welcome.", -1));
}

TEST_F(Lobby, ChatForTheHostAtAClientIsReportedAndShown) {
    FillLobby();
    SLobbySeat& alice = *clients[0];
    NetRecordBytes record;
    ASSERT_TRUE(CNetSessionRecords::BuildChatRelay(SNetChatLine{{}, "Stray:line"}, record));
    alice.lobby.OnChatRecord(SNetIncoming{record, 100, 0, 0, nullptr, 0, -1, true});
    EXPECT_TRUE(alice.frame.HasLine("]Receive error:Message type is wrong"));
    EXPECT_TRUE(alice.frame.HasChat("Stray:line", -1));
}

TEST_F(Lobby, ATakenColourIsAskedAgain) {
    OpenHost();
    // The host plays colour 5.
    SLobbySeat& late = AddClient("Carla", "Charlie Lands", 5);
    int asked = 0;
    late.frame.onEntryDialog = [&](bool taken) {
        ++asked;
        late.lobby.SendEntryData("Carla", "Charlie Lands", taken ? 6 : 5);
    };
    ASSERT_TRUE(Connect(late));
    ASSERT_TRUE(Listed("Carla"));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(late.frame.beeps, 1);
    EXPECT_EQ(host.session.Peers()[host.session.FindPeer(late.session.GetOwnPlayerNumber())].colour,
              6);
}

TEST_F(Lobby, AFullNewGameClosesTheConnectionsWithoutARecord) {
    OpenHost(1, 0);
    CWirePeer wire;
    ASSERT_TRUE(wire.Connect("127.0.0.1", m_portBase));
    ASSERT_TRUE(WaitFor([&] { return wire.AnyClosed(); }));
    Settle();
    EXPECT_EQ(host.session.Peers().size(), 1u);
}

namespace {

class LobbyRefusal : public Lobby {
protected:
    // Logs a client in and waits until it has been refused and the host
    // has let go of every record and socket of it. Each record of his goes
    // as any participant's goes: the host's frame is told (its lists
    // follow), and the rows are as they were.
    void ExpectRefused(SLobbySeat& seat, const std::string& text) {
        const std::vector<std::string> rows = Rows(host.session);
        const std::set<int> listed = Numbers();
        std::set<int> his;
        auto noteHis = [&] {
            for (int number : Numbers())
                if (!listed.count(number)) his.insert(number);
        };
        ASSERT_TRUE(Connect(seat));
        ASSERT_TRUE(WaitFor([&] {
            noteHis();
            return seat.frame.HasCall("NetworkFailure");
        })) << text;
        EXPECT_TRUE(seat.frame.HasCall("Box:" + text));
        EXPECT_FALSE(seat.session.IsOpen());
        EXPECT_TRUE(WaitFor([&] {
            const std::set<int> now = Numbers();
            return std::none_of(his.begin(), his.end(), [&](int n) { return now.count(n) != 0; });
        })) << text;
        for (int number : his) {
            const std::string removed = "Removed(" + std::to_string(number);
            EXPECT_TRUE(host.frame.HasCall(removed + ")") || host.frame.HasCall(removed + ",lists)"))
                << text << ": record " << number << " went untold";
        }
        EXPECT_EQ(Rows(host.session), rows) << text;
    }
    std::set<int> Numbers() {
        std::set<int> numbers;
        for (const CNetworkData& peer : host.session.Peers()) numbers.insert(peer.playerNumber);
        return numbers;
    }
};

}  // namespace

TEST_F(LobbyRefusal, EachCheckGivesItsCode) {
    OpenHost(4, 1);
    struct Case {
        const char* text;
        std::function<void(CLobbyTestFrame&)> set;
    };
    const std::vector<Case> cases = {
        // A wrong character check number comes before the password.
        {"Inconsistent character data file(ORIGINAL.MQP) and server.",
         [](CLobbyTestFrame& f) {
             f.characterCheck += 1;
             f.password = "wrong1";
         }},
        {"Inconsistent map data file(ORIGINAL.MQM) and server.",
         [](CLobbyTestFrame& f) { f.mapCheck += 1; }},
    };
    for (const Case& c : cases) {
        SLobbySeat& seat = AddClient("X", "X Co", 3);
        c.set(seat.frame);
        ExpectRefused(seat, c.text);
    }
}

// The longest a box in these tests is read while waiting for a close.
constexpr int kBoxReadMs = 60000;

// The host closes a refused connection while the refusal's box is open:
// the box is answered first; only then does the session close and the
// start-up come back, once.
TEST_F(LobbyRefusal, TheRefusalsBoxIsAnsweredBeforeTheStartUpComesBack) {
    OpenHost(4, 1);
    SLobbySeat& seat = AddClient("X", "X Co", 3);
    const std::string text = "Inconsistent map data file(ORIGINAL.MQM) and server.";
    seat.frame.mapCheck += 1;
    bool openDuringBox = false;
    bool closedDuringBox = false;
    seat.frame.whileBoxOpen = [&] {
        // The box is read until the host's close of the refused connection
        // has been told.
        closedDuringBox = WaitFor([&] {
            const CVClientSocket* socket = seat.session.ClientChannels().sockets[0];
            return socket && socket->IsCloseReported();
        }, kBoxReadMs);
        openDuringBox = seat.session.IsOpen();
    };
    ExpectRefused(seat, text);
    Settle(200);
    EXPECT_TRUE(closedDuringBox);
    EXPECT_TRUE(openDuringBox);
    const std::vector<std::string> expected = {"Box:" + text, "Answered:" + text, "NetworkFailure"};
    EXPECT_EQ(seat.frame.calls, expected);
}

TEST_F(LobbyRefusal, AnOldProtocolGetsTwoEvenWhenAllElseIsRight) {
    OpenHost();
    CWirePeer wire;
    ASSERT_TRUE(wire.Connect("127.0.0.1", m_portBase));
    ASSERT_TRUE(WaitFor([&] { return wire.AllConnected() && host.session.Peers().size() == 13; }));
    // The number the host gave channel 0 is acknowledged, as a client does.
    ASSERT_TRUE(WaitFor([&] { return !wire.records.empty(); }));
    wire.SendAck(0);
    SNetLogin login{104, host.frame.characterCheck, host.frame.mapCheck, "", 0, ""};
    NetRecordBytes record;
    ASSERT_TRUE(CNetLoginRecord::Build(200, login, record));
    wire.autoAck = true;
    wire.SendRecord(0, record);
    ASSERT_TRUE(WaitFor([&] {
        return std::any_of(wire.records.begin(), wire.records.end(), [](const auto& r) {
            return std::string(r.record.data() + 8, 8) == "20000002";
        });
    }));
    // The refused record goes by itself; the other channels' with the peer.
    ASSERT_TRUE(WaitFor([&] { return host.session.Peers().size() == 12; }, 5000));
    wire.CloseAll();
    EXPECT_TRUE(WaitFor([&] { return host.session.Peers().size() == 1; }));
}

namespace {

int CountKind(const CWirePeer& wire, const std::string& kind) {
    return static_cast<int>(std::count_if(wire.records.begin(), wire.records.end(), [&](const auto& r) {
        return std::string(r.record.data() + 8, 8) == kind;
    }));
}

}  // namespace

// A participant that speaks the wire itself joins beside a program's own:
// every record the host sends it has exactly the fields of its kind, each
// in its width, and the zero byte right behind the last.
TEST_F(Lobby, EveryRecordOfTheHostToAJoinerHasItsLayout) {
    OpenHost(3, 1);
    SLobbySeat& alice = AddClient("Alice", "Alpha", 7);
    ASSERT_TRUE(Connect(alice) && Listed("Alice"));
    CWirePeer wire;
    wire.strict = true;
    wire.autoAck = true;
    ASSERT_TRUE(wire.Connect("127.0.0.1", m_portBase));
    ASSERT_TRUE(WaitFor([&] { return wire.AllConnected() && CountKind(wire, "20000011") == 1; }));
    wire.SendAck(0);
    const auto number = std::find_if(wire.records.begin(), wire.records.end(), [](const auto& r) {
        return std::string(r.record.data() + 8, 8) == "20000011";
    });
    const int player = std::stoi(std::string(number->record.data() + kNetPayloadStart, 4));
    SNetLogin login{CNetLobby::kProtocol, host.frame.characterCheck, host.frame.mapCheck,
                    std::string(CNetLoginRecord::kReservedWidth, ' '), 0, ""};
    NetRecordBytes record;
    ASSERT_TRUE(CNetLoginRecord::Build(200, login, record));
    wire.SendRecord(0, record);
    ASSERT_TRUE(WaitFor([&] { return CountKind(wire, "20000001") == 1; }));
    wire.SendAck(0);
    for (int channel = 1; channel < kChannelCount; ++channel) {
        ASSERT_TRUE(CNetLobbyRecords::BuildNumber(CNetLobbyRecords::kBindCode, player, record));
        wire.SendRecord(channel, record);
    }
    ASSERT_TRUE(CNetLobbyRecords::BuildEntryData({"Wiremu", "Wire Works", 9}, record));
    wire.SendRecord(0, record);
    ASSERT_TRUE(Listed("Wiremu"));
    // Both participants' entries reach the joiner, and Alice leaves.
    ASSERT_TRUE(WaitFor([&] { return CountKind(wire, "20001000") >= 3; }));
    alice.session.CloseNetwork();
    ASSERT_TRUE(WaitFor([&] { return CountKind(wire, "20002000") == 1; }));
    Settle();
    std::string deviations;
    for (const std::string& d : wire.deviations) deviations += d + "\n";
    EXPECT_EQ(deviations, "");
    EXPECT_EQ(wire.checked, static_cast<int>(wire.records.size()));
}

TEST_F(LobbyRefusal, FullPlayerSeatsAndTheStartCloseTheLobby) {
    OpenHost(4, 1);
    SLobbySeat& a = AddClient("Alice", "Alpha", 7);
    SLobbySeat& b = AddClient("Bruno", "Bravo", 9);
    ASSERT_TRUE(Connect(a) && Listed("Alice"));
    ASSERT_TRUE(Connect(b) && Listed("Bruno"));
    // Logged in, no entry data yet: the fourth player seat is spoken for.
    SLobbySeat& quiet = AddClient("Quiet", "Q", 11);
    quiet.frame.onEntryDialog = nullptr;
    ASSERT_TRUE(Connect(quiet));
    ASSERT_TRUE(WaitFor([&] { return quiet.frame.entryShown == 1; }));
    ExpectRefused(AddClient("Dora", "Delta", 12), "New participant acceptance closed.");
    // Channels connected in the lobby, the login after the start.
    SLobbySeat& late = AddClient("Late", "L", 13);
    late.frame.onConnected = [&] {
        host.frame.sessionState = 1;
        late.lobby.SendLogin();
    };
    ExpectRefused(late, " Game already in session.");
}

TEST_F(LobbyRefusal, FullObserverSeatsRefuseTheNextObserver) {
    OpenHost(2, 1);
    SLobbySeat& watcher = AddClient("Watcher", "", -1);
    watcher.frame.observing = true;
    ASSERT_TRUE(Connect(watcher) && Listed("Watcher"));
    EXPECT_TRUE(host.frame.HasLine("]Players:1/2(0) Watcher:1/1(0)"));
    SLobbySeat& second = AddClient("Second", "", -1);
    second.frame.observing = true;
    ExpectRefused(second, "New observer acceptance closed.");
}

TEST_F(LobbyRefusal, AResumedGameTakesBackItsParticipantsByTheirCodes) {
    host.frame.sessionState = 3;
    host.frame.loadedGame = true;
    host.frame.playerSeats = 3;
    CNetworkData own;
    own.playerNumber = 0;
    own.name = "Hostname";
    own.companyName = "Host Trading";
    own.company = 0;
    own.colour = 5;
    own.state = 3;
    own.localFlag = 1;
    own.personalCode = "110000";
    host.session.AddNetPlayer(own);
    CNetworkData away;
    away.playerNumber = 1;
    away.name = "Alice";
    away.companyName = "Alpha";
    away.company = 1;
    away.colour = 7;
    away.state = 3;
    away.personalCode = "420001";
    host.session.AddNetPlayer(away);
    away.playerNumber = 2;
    away.name = "Bruno";
    away.companyName = "Bravo";
    away.company = 2;
    away.colour = 9;
    away.personalCode = "420002";
    host.session.AddNetPlayer(away);
    OpenHost(3);
    EXPECT_EQ(host.session.Peers()[0].state, 1) << "the host is back";
    for (const char* code : {"999999", "110000"}) {
        SLobbySeat& wrong = AddClient("Alice", "Alpha", 7);
        wrong.frame.resuming = true;
        wrong.frame.password = code;
        ExpectRefused(wrong, "Incorrect password.");
    }
    SLobbySeat& alice = AddClient("Alice", "Alpha", 7);
    alice.frame.resuming = true;
    alice.frame.password = "420001";
    ASSERT_TRUE(Connect(alice));
    ASSERT_TRUE(Listed("Alice"));
    EXPECT_EQ(HostSockets(1), kChannelCount);
    EXPECT_EQ(host.frame.CountLines("]All participants present."), 0);
    // The second comes back while the first keeps the number he logged in
    // with: his channels bind to his own record.
    SLobbySeat& bruno = AddClient("Bruno", "Bravo", 9);
    bruno.frame.resuming = true;
    bruno.frame.password = "420002";
    ASSERT_TRUE(Connect(bruno));
    ASSERT_TRUE(WaitFor([&] { return HostSockets(2) == kChannelCount; }));
    EXPECT_EQ(host.session.Peers().size(), 3u);
    EXPECT_EQ(HostSockets(1), kChannelCount);
    ASSERT_TRUE(WaitFor([&] { return host.frame.returned.size() == 2u; }));
    EXPECT_EQ(host.frame.returned, (std::vector<int>{1, 2}));
    EXPECT_EQ(host.frame.CountLines("]All participants present."), 1);
    ASSERT_TRUE(WaitFor([&] { return Rows(alice.session) == Rows(host.session); }));
    EXPECT_EQ(alice.frame.entryShown, 0) << "a returning participant enters nothing";

    // Alice's connection is lost while the host waits for her answer: she
    // stays in the table, absent, and the wait ends with the default.
    CNullScreenFrame screen;
    CNetSessionControl control(host.session, screen);
    control.SetAwaitedPlayer(1);
    alice.session.CloseNetwork();
    EXPECT_FALSE(control.WaitForAwaitedPlayer());
    ASSERT_GE(host.session.FindPeer(1), 0);
    EXPECT_EQ(host.session.Peers()[host.session.FindPeer(1)].state, 3);
    // A group wait counts her as answered.
    control.ClearAnswerWaits();
    control.AddAnswerWait(1);
    control.WaitForAnswers();
    EXPECT_TRUE(control.IsGone(1));
}

// A participant who comes back once the game is at its end (the host on
// its way to the judgment) is told so, and its program ends instead of
// asking for another game; the host keeps nothing of it.
TEST_F(LobbyRefusal, AGameAtItsEndTellsWhoeverComesBack) {
    OpenHost(3);
    host.frame.sessionState = CNetLobby::kEndedSessionState;
    const size_t before = host.session.Peers().size();
    SLobbySeat& late = AddClient("Alice", "Alpha", 7);
    late.frame.resuming = true;
    late.frame.password = "420001";
    ASSERT_TRUE(Connect(late));
    ASSERT_TRUE(WaitFor([&] { return late.frame.HasCall("CloseProgram(clear)"); }));
    EXPECT_TRUE(late.frame.HasCall("Box:The game has already ended."));
    EXPECT_FALSE(late.frame.HasCall("NetworkFailure"));
    EXPECT_FALSE(late.session.IsOpen());
    EXPECT_TRUE(WaitFor([&] { return host.session.Peers().size() == before; }));
}

namespace {

// A record of class 200 or 100 with a raw payload, as a hostile peer would
// write it (no zero byte is added beyond the record's own padding).
NetRecordBytes Raw(int recordClass, int group, int code, const std::string& payload) {
    return MakeRecord(recordClass, group, code, payload);
}

bool AnswerArrived(const CWirePeer& wire, int code) {
    const std::string kind = FormatText("200000%02d", code);
    return std::any_of(wire.records.begin(), wire.records.end(), [&](const auto& r) {
        return std::string(r.record.data() + 8, 8) == kind;
    });
}

}  // namespace

TEST_F(Lobby, HostileRecordsAreReportedAndLeaveTheLobbyAsItWas) {
    OpenHost(3, 0);
    SLobbySeat& alice = AddClient("Alice", "Alpha", 7);
    ASSERT_TRUE(Connect(alice) && Listed("Alice"));
    const std::vector<std::string> honest = Rows(host.session);

    // Malformed logins: each gets its refusal and its record goes.
    const std::string good = FormatText("0105%08d%08d", host.frame.characterCheck, host.frame.mapCheck);
    const std::vector<std::pair<std::string, int>> logins = {
        {"01", 2},                                        // short: the protocol breaks off
        {"0105ABCDEFGH", 3},                              // a non-digit check number
        {good + std::string(14, ' ') + "X", 2},           // a non-digit observer flag
    };
    for (const auto& [payload, code] : logins) {
        CWirePeer wire;
        wire.autoAck = true;
        ASSERT_TRUE(wire.Connect("127.0.0.1", m_portBase));
        ASSERT_TRUE(WaitFor([&] { return wire.AllConnected() && !wire.records.empty(); }));
        wire.SendAck(0);
        wire.SendRecord(0, Raw(200, 0, 0, payload));
        EXPECT_TRUE(WaitFor([&, code = code] { return AnswerArrived(wire, code); })) << payload;
        wire.CloseAll();
        EXPECT_TRUE(WaitFor([&] { return host.session.Peers().size() == 2; })) << payload;
    }
    EXPECT_TRUE(host.frame.HasLine("]Receive error:200 00/000 from player"));

    // A peer that logs in properly and then misbehaves.
    CWirePeer wire;
    wire.autoAck = true;
    ASSERT_TRUE(wire.Connect("127.0.0.1", m_portBase));
    ASSERT_TRUE(WaitFor([&] { return wire.AllConnected() && !wire.records.empty(); }));
    wire.SendAck(0);
    wire.SendRecord(0, Raw(200, 0, 0, good + std::string(14, ' ') + "0"));
    ASSERT_TRUE(WaitFor([&] { return AnswerArrived(wire, 1); }));
    const size_t withWire = host.session.Peers().size();
    // Entry data with lengths outside the field or the record.
    for (const char* entry : {"-1Alice05Alpha070", "99Alice05Alpha070", "05Alice05Alpha990"}) {
        wire.SendRecord(0, Raw(200, 1, 1, entry));
    }
    // Chat whose recipients would run past the record.
    wire.SendRecord(0, Raw(100, 0, 999, "0001"));
    // A binding to a number nobody has closes that connection.
    wire.SendRecord(3, Raw(200, 0, 10, "0777"));
    ASSERT_TRUE(WaitFor([&] { return wire.AnyClosed(); }));
    // Channel 0 is read apart from channel 3, a record per notification:
    // its records may still be coming in after channel 3 has closed.
    ASSERT_TRUE(WaitFor([&] {
        return host.frame.CountLines("]Receive error:200 01/001") >= 3 &&
               host.frame.HasLine("]Receive error:100 00/999");
    }));
    Settle(200);
    EXPECT_EQ(Rows(host.session), honest);
    EXPECT_EQ(Rows(alice.session), honest);
    EXPECT_EQ(host.session.Peers().size(), withWire - 1) << "the binding's record went with it";
    EXPECT_GE(host.frame.CountLines("]Receive error:200 01/001"), 3);
    EXPECT_TRUE(host.frame.HasLine("]Receive error:100 00/999"));
    EXPECT_TRUE(host.frame.HasLine("]Receive error:200 00/010"));
    // A record without the header breaks the stream: the peer is dropped.
    wire.SendBytes(5, std::string(512, 'x'));
    EXPECT_TRUE(WaitFor([&] { return host.frame.HasLine("]Receive error:Broken stream on channel 5."); }));
    wire.CloseAll();
    EXPECT_TRUE(WaitFor([&] { return host.session.Peers().size() == 2; }));
    EXPECT_EQ(Rows(host.session), honest);
}

namespace {

// The founding side of the host as far as the start needs it: three
// company slots, the assignments recorded.
class CStartFoundingFrame : public IFoundingFrame {
public:
    int CompanyCount() override { return 3; }
    int AreaCount() override { return 1; }
    int PersonCount() override { return 1; }
    int CandidateCount() override { return 0; }
    int OwnCompany() override { return 0; }
    NetSchedule GetSchedule(int) override { return {}; }
    std::vector<int> GetCandidates() override { return {}; }
    SNetComputerCompany GetComputerCompany(int slot) override { return {slot, 0, 0, 0}; }
    int GetGameYears() override { return 1; }
    void SetGameSetup(const SNetGameSetup&) override {}
    void AssignCompany(int slot, const CNetworkData& p) override { assigned.emplace_back(slot, p.name); }
    void SetComputerCompany(const SNetComputerCompany&) override {}
    void SetCandidates(const std::vector<int>&) override {}
    void PostGameStart() override {}
    void OpenScheduleInput() override {}
    void StoreSchedule(int, const NetSchedule&) override {}
    void OnSchedulesComplete() override {}
    void FoundingStep(int, int) override {}
    void SetWeekFigures(const std::vector<SNetWeekFigures>&) override {}
    void Recruit(int, int, bool) override {}
    void EndFounding() override {}
    void ReturnStart(int) override {}

    std::vector<std::pair<int, std::string>> assigned;
};

}  // namespace

TEST_F(Lobby, TheStartGivesSlotsAndRefusesWhoeverHasNotEntered) {
    OpenHost(4, 0);
    SLobbySeat& a = AddClient("Alice", "Alpha", 7);
    ASSERT_TRUE(Connect(a) && Listed("Alice"));
    SLobbySeat& quiet = AddClient("Quiet", "Q", 11);
    quiet.frame.onEntryDialog = nullptr;
    ASSERT_TRUE(Connect(quiet));
    ASSERT_TRUE(WaitFor([&] { return quiet.frame.entryShown == 1; }));
    const size_t before = host.session.Peers().size();
    CNullScreenFrame screen;
    CNetSessionControl control(host.session, screen);
    CStartFoundingFrame founding;
    CNetFounding start(host.session, control, founding);
    host.frame.sessionState = 1;
    EXPECT_EQ(start.StartNetworkGame(), 2);
    EXPECT_EQ(founding.assigned,
              (std::vector<std::pair<int, std::string>>{{0, "Hostname"}, {1, "Alice"}}));
    // Quiet is refused and his record goes once the refusal is out.
    EXPECT_TRUE(WaitFor([&] { return host.session.Peers().size() == before - 1; }));
    EXPECT_TRUE(WaitFor([&] { return !quiet.session.IsOpen(); }));
    EXPECT_EQ(Rows(host.session).size(), 2u);
}

// Counts what the host's connections hand to the system.
class CCountingSendSocket : public CVClientSocket {
public:
    CCountingSendSocket(int channel, ISocketEvents& events, std::map<const CVClientSocket*, size_t>& sent)
        : CVClientSocket(channel, events), m_sent(sent) {}

protected:
    int Transmit(const char* data, int length) override {
        const int written = CVClientSocket::Transmit(data, length);
        if (written > 0) m_sent[this] += static_cast<size_t>(written);
        return written;
    }

private:
    std::map<const CVClientSocket*, size_t>& m_sent;
};

// A client refused at his login stays listed on the host until his
// connection closes (here: he reads his box through the whole start) or his
// time runs out; the start sends him nothing more and its wait for the
// channels does not wait for his: it ends while he is still listed.
TEST_F(LobbyRefusal, AParticipantRefusedAtHisLoginDoesNotHoldTheStart) {
    std::map<const CVClientSocket*, size_t> sent;
    host.session.SetSocketMaker([&sent](int channel, ISocketEvents& events) {
        return std::unique_ptr<CVClientSocket>(
            std::make_unique<CCountingSendSocket>(channel, events, sent));
    });
    OpenHost(4, 0);
    SLobbySeat& a = AddClient("Alice", "Alpha", 7);
    ASSERT_TRUE(Connect(a) && Listed("Alice"));
    SLobbySeat& refused = AddClient("Rex", "R", 11);
    refused.frame.mapCheck += 1;
    CNullScreenFrame screen;
    CNetSessionControl control(host.session, screen);
    CStartFoundingFrame founding;
    CNetFounding start(host.session, control, founding);
    int rex = -1;
    // His connections, and what they took by his refusal and after the
    // start.
    std::vector<const CVClientSocket*> his;
    size_t atRefusal = 0, afterStart = 0;
    bool listedAfterWait = false;
    auto sentToRex = [&] {
        size_t bytes = 0;
        for (const CVClientSocket* socket : his) bytes += sent[socket];
        return bytes;
    };
    refused.frame.whileBoxOpen = [&] {
        for (const CNetworkData& peer : host.session.Peers())
            if (host.session.IsRefused(peer.playerNumber)) rex = peer.playerNumber;
        if (rex < 0) return;
        for (CVClientSocket* socket : host.session.Peers()[host.session.FindPeer(rex)].channels.sockets)
            if (socket) his.push_back(socket);
        atRefusal = sentToRex();
        host.frame.sessionState = 1;
        EXPECT_EQ(start.StartNetworkGame(), 2);
        start.SendGameSetup();
        EXPECT_TRUE(host.session.WaitChannelsFree());
        listedAfterWait = host.session.FindPeer(rex) >= 0 && host.session.IsRefused(rex);
        afterStart = sentToRex();
    };
    ASSERT_TRUE(Connect(refused));
    ASSERT_TRUE(WaitFor([&] { return refused.frame.HasCall("NetworkFailure"); }));
    ASSERT_GE(rex, 0) << "the refused client was gone before the start";
    EXPECT_GT(atRefusal, 0u);
    EXPECT_EQ(afterStart, atRefusal) << "something was sent to the refused participant";
    EXPECT_TRUE(listedAfterWait) << "the start waited until he was gone";
    EXPECT_TRUE(WaitFor([&] { return Rows(host.session).size() == 2; }));
}
