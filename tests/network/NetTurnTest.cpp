// The turn records between a host session and a client session in this
// process on 127.0.0.1: the input phase, the orders with the host's
// acceptance rules and relay, the phase texts and the hand-over to the
// judgment.

#include <gtest/gtest.h>

#include <string>

#include "SessionFixture.h"
#include "TurnSeat.h"
#include "model/NetOrderRecord.h"
#include "model/NetRecordBuilder.h"
#include "model/OrderType.h"
#include "network/NetTurn.h"

namespace {

constexpr int kOwnCompany = 0;
constexpr int kRemoteCompany = 1;

CCmdSet Salary(int amount) {
    CCmdSet order;
    order.Init(eORDER_SALARY, 3);
    order.AddValue(1);
    order.AddValue(amount);
    order.AddValue(1);
    return order;
}

class NetTurnTest : public CSessionFixture {
protected:
    void Start() {
        hostFrame.sessionState = 4;
        clientFrame.sessionState = 4;
        OpenHost();
        ConnectClient(client, kRemotePlayer);
        Peer(kHostPlayer).company = kOwnCompany;
        Peer(kRemotePlayer).company = kRemoteCompany;
    }
    void TearDown() override {
        client.CloseNetwork();
        host.CloseNetwork();
    }
    CNetworkData& Peer(int player) { return host.Peers()[static_cast<size_t>(host.FindPeer(player))]; }
    // The host opens the input phase as its 0x574 does.
    void OpenInput() {
        hostSeat.control.MarkPlayerBusy(-1);
        hostSeat.turn.OpenInputPhase();
        ASSERT_TRUE(WaitFor([&] { return clientSeat.turnFrame.monthStarts == 1; }));
    }
    bool ReceiveErrorAtHost(const std::string& part) {
        for (const std::string& line : hostFrame.log)
            if (line.rfind("]Receive error:", 0) == 0 && line.find(part) != std::string::npos)
                return true;
        return false;
    }

    CFakeNetFrame clientFrame;
    CNetSession client{clientFrame};
    STurnSeat hostSeat{host};
    STurnSeat clientSeat{client};
};

// ---- orders

TEST_F(NetTurnTest, AClientsOrderIsQueuedOnlyWhileItsInputPhaseIsOpen) {
    Start();
    // Before the phase opens.
    ASSERT_TRUE(clientSeat.turn.SendOrder(Salary(25000), kRemoteCompany));
    ASSERT_TRUE(WaitFor([&] { return ReceiveErrorAtHost("outside the input phase"); }));
    EXPECT_TRUE(Peer(kRemotePlayer).turnOrders.empty());

    OpenInput();
    ASSERT_TRUE(clientSeat.turn.SendOrder(Salary(25000), kRemoteCompany));
    ASSERT_TRUE(WaitFor([&] { return Peer(kRemotePlayer).turnOrders.size() == 1; }));
    EXPECT_TRUE(Peer(kRemotePlayer).turnOrders[0] == Salary(25000));
    // A type outside the catalogue is not kept, and its line tells of it.
    CCmdSet unknown;
    unknown.Init(24, 3);
    ASSERT_TRUE(clientSeat.turn.SendOrder(unknown, kRemoteCompany));
    clientSeat.turn.SendInputDone();
    ASSERT_TRUE(WaitFor([&] { return Peer(kRemotePlayer).readyFlag == 1; }));
    EXPECT_TRUE(ReceiveErrorAtHost("order of unknown type 24"));
    const size_t lines = hostFrame.log.size();
    // After his input is done, nothing more is taken.
    ASSERT_TRUE(clientSeat.turn.SendOrder(Salary(1), kRemoteCompany));
    ASSERT_TRUE(WaitFor([&] { return hostFrame.log.size() > lines; }));
    EXPECT_TRUE(ReceiveErrorAtHost("outside the input phase"));
    EXPECT_EQ(Peer(kRemotePlayer).turnOrders.size(), 1u);
}

TEST_F(NetTurnTest, AnOrderFromAParticipantWithoutACompanyIsDropped) {
    Start();
    OpenInput();
    Peer(kRemotePlayer).company = -1;
    Peer(kRemotePlayer).state = CNetworkData::kObserver;
    ASSERT_TRUE(clientSeat.turn.SendOrder(Salary(10), kRemoteCompany));
    clientSeat.turn.SendInputDone();
    ASSERT_TRUE(WaitFor([&] { return ReceiveErrorAtHost("input done from a participant"); }));
    EXPECT_TRUE(ReceiveErrorAtHost("without a company"));
    EXPECT_TRUE(Peer(kRemotePlayer).turnOrders.empty());
    EXPECT_EQ(hostSeat.turnFrame.applyPosts, 0);
}

TEST_F(NetTurnTest, TheHostRelaysAnOrderToEveryoneButTheGiversCompany) {
    Start();
    // Handed on for the giver's company: the giver gets nothing back.
    ASSERT_TRUE(hostSeat.turn.SendOrder(Salary(25000), kRemoteCompany, {kRemoteCompany}));
    // Sent for another company: the client applies it once, for that company.
    ASSERT_TRUE(hostSeat.turn.SendOrder(Salary(50000), kOwnCompany));
    ASSERT_TRUE(WaitFor([&] { return !clientSeat.turnFrame.applied.empty(); }));
    Settle();
    ASSERT_EQ(clientSeat.turnFrame.applied.size(), 1u);
    EXPECT_EQ(clientSeat.turnFrame.applied[0].company, kOwnCompany);
    EXPECT_TRUE(clientSeat.turnFrame.applied[0].order == Salary(50000));
    // The host never queues or applies what it sent.
    EXPECT_TRUE(hostSeat.turnFrame.applied.empty());
}

TEST_F(NetTurnTest, AnOrderTheGameRefusesGetsItsReceiveErrorLine) {
    Start();
    clientSeat.turnFrame.acceptOrders = false;
    ASSERT_TRUE(hostSeat.turn.SendOrder(Salary(-5), kOwnCompany));
    ASSERT_TRUE(WaitFor([&] { return clientFrame.HasLine("]Receive error:"); }));
    EXPECT_TRUE(clientFrame.HasLine("]Receive error:400 00/100"));
}

// The host's stream may carry records no host sent (a peer between them):
// an order no routine takes is told of, not applied.
TEST_F(NetTurnTest, AnOrderOfAnUnknownTypeFromTheHostIsReportedAndNotApplied) {
    Start();
    CCmdSet unknown;
    unknown.Init(24, 3);
    ASSERT_TRUE(hostSeat.turn.SendOrder(unknown, kOwnCompany));
    ASSERT_TRUE(WaitFor([&] { return clientFrame.HasLine("]Receive error:"); }));
    EXPECT_TRUE(clientFrame.HasLine("]Receive error:400 00/100 from player -1: order of unknown type 24"));
    EXPECT_TRUE(clientSeat.turnFrame.applied.empty());
}

TEST_F(NetTurnTest, OwnOrdersGoToTheHostsOwnQueueAndAreClearedWithTheTurn) {
    Start();
    hostSeat.turn.StoreOrder(Salary(7), -1, false);
    hostSeat.turn.StoreOrder(Salary(8), kRemotePlayer, true);
    EXPECT_TRUE(hostSeat.turn.OwnOrdersGiven());
    EXPECT_EQ(Peer(kHostPlayer).turnOrders.size(), 1u);
    EXPECT_EQ(Peer(kRemotePlayer).turnOrders.size(), 1u);
    hostSeat.turn.ClearTurnOrders();
    EXPECT_TRUE(Peer(kHostPlayer).turnOrders.empty());
    EXPECT_TRUE(Peer(kRemotePlayer).turnOrders.empty());
    EXPECT_FALSE(hostSeat.turn.OwnOrdersGiven());
}

TEST_F(NetTurnTest, AHostilePeersRecordsAreReportedOrIgnoredAndTakeNoEffect) {
    hostFrame.sessionState = 4;
    OpenHost();
    ConnectWirePeer();
    wire.autoAck = true;
    Peer(kHostPlayer).company = kOwnCompany;
    Peer(kRemotePlayer).company = kRemoteCompany;
    // Queued records go out one channel after the other, as a program sends
    // them.
    int channel = 0;
    auto send = [&](int recordClass, int group, int code, const std::string& payload) {
        wire.SendRecord(channel++, MakeRecord(recordClass, group, code, payload, kNetQueuedMark));
    };
    auto errors = [&] {
        int count = 0;
        for (const std::string& line : hostFrame.log) count += line.rfind("]Receive error:", 0) == 0;
        return count;
    };
    std::string salary, error;
    ASSERT_TRUE(CNetOrderRecord::Build(Salary(25000), -1, salary, error));
    const std::string order = salary.substr(kNetPayloadStart);

    send(400, 0, 100, order);  // before the input phase
    ASSERT_TRUE(WaitFor([&] { return errors() == 1; }));
    hostSeat.control.MarkPlayerBusy(-1);
    hostSeat.turn.OpenInputPhase();
    send(400, 0, 100, "00x1" + order.substr(4));       // not an order's text
    send(400, 0, 100, "0099" + order.substr(4));       // a type outside 1..23
    send(400, 0, 100, order.substr(0, order.size() - 3));  // its last value cut short
    send(500, 0, 1, "");
    send(500, 0, 1, "");  // the same input done again
    ASSERT_TRUE(WaitFor([&] { return errors() == 5; }));
    Settle();
    EXPECT_EQ(errors(), 5);
    EXPECT_TRUE(ReceiveErrorAtHost("order of unknown type 99"));
    EXPECT_TRUE(ReceiveErrorAtHost("outside the input phase"));
    EXPECT_TRUE(ReceiveErrorAtHost("input done outside the input phase"));
    EXPECT_TRUE(Peer(kRemotePlayer).turnOrders.empty());
    EXPECT_EQ(Peer(kRemotePlayer).readyFlag, 1);
    // The host's own end completes the turn once.
    hostSeat.turn.CompanyInputDone(-1);
    EXPECT_EQ(hostSeat.turnFrame.applyPosts, 1);
    EXPECT_TRUE(hostSeat.turnFrame.applied.empty());
}

// ---- the input phase

TEST_F(NetTurnTest, TheLastReportAppliesTheOrdersOncePerInputPhase) {
    Start();
    OpenInput();
    EXPECT_EQ(Peer(kHostPlayer).readyFlag, 0);
    EXPECT_EQ(Peer(kRemotePlayer).readyFlag, 0);
    hostSeat.turn.CompanyInputDone(-1);
    EXPECT_EQ(hostSeat.turnFrame.applyPosts, 0);
    clientSeat.turn.SendInputDone();
    ASSERT_TRUE(WaitFor([&] { return hostSeat.turnFrame.applyPosts == 1; }));
    EXPECT_EQ(hostSeat.turnFrame.infoLog, std::vector<std::string>{"Player input completion"});
    EXPECT_GE(hostSeat.turnFrame.limitStops, 1);
    // The client learns that every input is in (30/000).
    ASSERT_TRUE(WaitFor([&] { return !clientSeat.turnFrame.infoLog.empty(); }));
    EXPECT_EQ(clientSeat.turnFrame.infoLog.back(), "Player input completion");
    // The check run again (a participant lost meanwhile) posts nothing more.
    EXPECT_EQ(hostSeat.turn.CheckAllInputDone(), 1);
    // A second report of the same input is refused.
    clientSeat.turn.SendInputDone();
    ASSERT_TRUE(WaitFor([&] { return ReceiveErrorAtHost("input done outside the input phase"); }));
    EXPECT_EQ(hostSeat.turnFrame.applyPosts, 1);
    // The next phase opens the latch again.
    OpenInput();
    hostSeat.turn.CompanyInputDone(-1);
    hostSeat.turn.CompanyInputDone(kRemoteCompany);
    EXPECT_EQ(hostSeat.turnFrame.applyPosts, 2);
}

TEST_F(NetTurnTest, AnObserverNeverHoldsUpTheTurn) {
    Start();
    Peer(kRemotePlayer).company = -1;
    Peer(kRemotePlayer).state = CNetworkData::kObserver;
    OpenInput();
    EXPECT_EQ(Peer(kRemotePlayer).readyFlag, 1);
    hostSeat.turnFrame.humanCompanies = 1;
    hostSeat.turn.CompanyInputDone(-1);
    EXPECT_EQ(hostSeat.turnFrame.applyPosts, 1);
}

TEST_F(NetTurnTest, AnObservingHostCompletesTheTurnWithItsOwnEnd) {
    Start();
    Peer(kHostPlayer).company = -1;
    Peer(kHostPlayer).state = CNetworkData::kObserver;
    Peer(kRemotePlayer).company = -1;
    Peer(kRemotePlayer).state = CNetworkData::kObserver;
    hostSeat.turnFrame.ownCompany = -1;
    hostSeat.turnFrame.humanCompanies = 0;
    OpenInput();
    hostSeat.turn.CompanyInputDone(-1);
    EXPECT_EQ(hostSeat.turnFrame.applyPosts, 1);
    // Nobody plays: no completion line.
    EXPECT_TRUE(hostSeat.turnFrame.infoLog.empty());
}

TEST_F(NetTurnTest, APlayerLostDuringTheInputNoLongerHoldsUpTheTurn) {
    Start();
    OpenInput();
    hostSeat.turn.CompanyInputDone(-1);
    EXPECT_EQ(hostSeat.turnFrame.applyPosts, 0);
    client.CloseNetwork();
    ASSERT_TRUE(WaitFor([&] { return hostFrame.HasCall("JoinerLost(1)"); }));
    // The loss path marks him absent and ready; the frame runs the check.
    EXPECT_EQ(Peer(kRemotePlayer).state, CNetworkData::kPlayerAbsent);
    EXPECT_EQ(Peer(kRemotePlayer).readyFlag, 1);
    EXPECT_EQ(hostSeat.turn.CheckAllInputDone(), 1);
    EXPECT_EQ(hostSeat.turnFrame.applyPosts, 1);
}

TEST_F(NetTurnTest, TheForcedEndReachesAPlayerTwiceAndHeReportsOnce) {
    Start();
    OpenInput();
    // The client's End Operations reports only while its turn is open.
    bool turnOpen = true;
    clientSeat.turnFrame.onEndOfInput = [&] {
        if (!turnOpen) return;
        turnOpen = false;
        clientSeat.turn.SendInputDone();
    };
    hostSeat.turnFrame.onEndOfInput = [&] { hostSeat.turn.CompanyInputDone(-1); };
    hostSeat.turn.ForceEndOfInput();
    EXPECT_EQ(hostSeat.turnFrame.endsOfInput, 1);
    ASSERT_TRUE(WaitFor([&] { return clientSeat.turnFrame.endsOfInput == 2; }));
    ASSERT_TRUE(WaitFor([&] { return hostSeat.turnFrame.applyPosts == 1; }));
    Settle();
    EXPECT_EQ(hostSeat.turnFrame.applyPosts, 1);
    EXPECT_FALSE(ReceiveErrorAtHost("input done"));
}

TEST_F(NetTurnTest, APlayerWhoAwaitsTheGameDataGetsTheForcedEndOnce) {
    Start();
    OpenInput();
    hostSeat.turnFrame.awaitingPlayer = kRemotePlayer;
    hostSeat.turn.ForceEndOfInput();
    ASSERT_TRUE(WaitFor([&] { return clientSeat.turnFrame.endsOfInput == 1; }));
    Settle();
    EXPECT_EQ(clientSeat.turnFrame.endsOfInput, 1);
}

// ---- phase and progress texts

TEST_F(NetTurnTest, PhaseAndProgressTextsShowAsTheHostSentThem) {
    Start();
    struct SCase {
        int code, value;
        const char* status;  // nullptr: the status text is left as it was
    };
    const std::string hundred(100, '>');
    const std::vector<SCase> cases = {
        {1, 9999, nullptr},  // checked below: 100 marks
        {1, 0, "Processing Area>"},
        {4, 2, "Processing Company Data>>>"},
        {3, -5, "Activity of the director >"},
        {2, 1, "Calculate Proceeds"},
        {2, 2, "Process Event"},
        {2, 3, "Manage Company"},
        {2, 4, nullptr},
        {2, 9999, nullptr},
        {2, 0, ""},
    };
    std::vector<std::string> expected = {"Processing Area" + hundred};
    for (const SCase& c : cases) {
        host.BroadcastRecord(CNetRecordBuilder(0, 30, c.code).Int(c.value, 4).Text(), true, false);
        if (c.status) expected.push_back(c.status);
    }
    ASSERT_TRUE(WaitFor([&] { return clientSeat.turnFrame.statuses.size() >= expected.size(); }));
    Settle();
    EXPECT_EQ(clientSeat.turnFrame.statuses, expected);
}

TEST_F(NetTurnTest, TheStartNoticeLogsOnlyForValueZero) {
    Start();
    hostSeat.turn.SendGameStartNotice(1);
    hostSeat.turn.SendGameStartNotice(0);
    ASSERT_TRUE(WaitFor([&] { return !clientSeat.turnFrame.networkLog.empty(); }));
    Settle();
    EXPECT_EQ(clientSeat.turnFrame.networkLog, std::vector<std::string>{"]Start Game."});
    EXPECT_EQ(hostSeat.turnFrame.networkLog, std::vector<std::string>{"]Start Game."});
}

TEST(NetTurnTextTest, StepsAreClampedToAHundredMarks) {
    EXPECT_EQ(CNetTurn::ProgressText("A", -1), "A>");
    EXPECT_EQ(CNetTurn::ProgressText("A", 99), "A" + std::string(100, '>'));
    EXPECT_EQ(CNetTurn::ProgressText("A", 2147483647), "A" + std::string(100, '>'));
}

// ---- the hand-over to the judgment

TEST_F(NetTurnTest, TheHostWaitsOnlyForTheParticipantsItTold) {
    Start();
    // A participant who is away at the end is not told.
    CNetworkData away;
    away.playerNumber = 5;
    away.state = CNetworkData::kPlayerAbsent;
    host.AddNetPlayer(away);
    hostFrame.sessionState = 5;
    clientSeat.turnFrame.onGoToJudgment = [&] { clientSeat.turn.SendJudgmentReady(); };
    EXPECT_EQ(hostSeat.turn.SendGoToJudgment(), 1);
    EXPECT_TRUE(hostSeat.turn.IsTold(kRemotePlayer));
    EXPECT_FALSE(hostSeat.turn.IsTold(5));
    ASSERT_TRUE(WaitFor([&] { return hostSeat.turnFrame.closes == 1; }));
    EXPECT_EQ(clientSeat.turnFrame.judgmentCalls, 1);
    EXPECT_TRUE(hostSeat.turn.IsAnswered(kRemotePlayer));
    // Nothing more is sent to him, a chat line relayed during his pause
    // neither.
    EXPECT_FALSE(host.SendToPlayer(kRemotePlayer, CNetRecordBuilder(100, 1, 0).Text(), true));
    // A second answer changes nothing.
    clientSeat.turn.SendJudgmentReady();
    Settle();
    EXPECT_EQ(hostSeat.turnFrame.closes, 1);
}

// A participant told of the end whose program is lost before it answers
// answers no more (a program that comes back with his code is told that the
// game has ended): the host's program closes without his answer.
TEST_F(NetTurnTest, AToldParticipantLostBeforeHisAnswerHoldsNobody) {
    Start();
    hostFrame.sessionState = 5;
    clientSeat.turnFrame.onGoToJudgment = [&] { client.CloseNetwork(); };
    EXPECT_EQ(hostSeat.turn.SendGoToJudgment(), 1);
    ASSERT_TRUE(WaitFor([&] { return hostSeat.turnFrame.closes > 0; }, 10000))
        << "the host waited for the lost participant's answer";
    EXPECT_EQ(clientSeat.turnFrame.judgmentCalls, 1);
    EXPECT_FALSE(hostSeat.turn.IsAnswered(kRemotePlayer));
    Settle();
    EXPECT_EQ(hostSeat.turnFrame.closes, 1);
}

}  // namespace
