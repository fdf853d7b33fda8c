// The game actions between a host session and a client session in this
// process on 127.0.0.1: each sender of the catalogue, at the host's game
// document, reaches the client's local effect with the same fields (and
// runs the same effect at the host); codes outside the catalogue, records
// held back, notices on an observer's machine and actions from a
// participant are acknowledged and change nothing; questions go to their
// own handler.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SessionFixture.h"
#include "TurnSeat.h"
#include "fakes/NetActionSamples.h"
#include "fakes/OrderGameFixture.h"
#include "network/ActionFrame.h"
#include "network/NetActions.h"

namespace net_actions_test {

namespace {

constexpr int kHostCompany = 0;
constexpr int kClientCompany = 1;

// The host's document: where its actions ran, instead of running them.
class CRecordingHostDoc : public CNetworkSeatDoc {
public:
    using CNetworkSeatDoc::CNetworkSeatDoc;
    void RunGameAction(const SNetAction& action) override { ran.push_back(action); }
    std::vector<SNetAction> ran;
};

// The client's frame: its own company and tables, and the actions it ran.
class CRecordingActionFrame : public IActionFrame {
public:
    struct SRun {
        SNetAction action;
        int closeMs;
    };
    int OwnCompany() override { return own; }
    SNetActionLimits ActionLimits() override { return limits; }
    void RunGameAction(const SNetAction& action, int closeMs) override {
        ran.push_back({action, closeMs});
    }
    void OnBuildingBroke(const NetRecordBytes&) override { ++broke; }

    int own = kClientCompany;
    SNetActionLimits limits;
    std::vector<SRun> ran;
    int broke = 0;
};

const std::vector<uint8_t>& FixtureGame() {
    static const std::vector<uint8_t> bytes = MakeOrderGameBytes(
        (std::filesystem::temp_directory_path() /
         ("mercavo_actions_" + std::to_string(getpid())))
            .string() +
        "/");
    return bytes;
}

class NetActionsTest : public CSessionFixture {
protected:
    void SetUp() override {
        ASSERT_FALSE(FixtureGame().empty());
        ASSERT_EQ(hostDoc.LoadBytes(FixtureGame()), -1);
        seat.networkGame = true;
        seat.networkHost = true;
        seat.localCompanies = {kHostCompany};
        CEnterprise& remote = *hostDoc.GetEnterprise(kClientCompany);
        remote.SetPresident(0);
        remote.SetNetworkPlayerId(kRemotePlayer);
        clientFrame.limits = hostDoc.GetActionLimits();
    }
    void Start() {
        hostFrame.sessionState = 4;
        netClientFrame.sessionState = 4;
        OpenHost();
        ConnectClient(client, kRemotePlayer);
    }
    void TearDown() override {
        client.CloseNetwork();
        host.CloseNetwork();
    }
    // Every channel to the client is free again: each record it got was
    // acknowledged.
    bool AllAcknowledged() {
        return WaitFor([&] {
            const CNetworkData* remote = Remote();
            return remote && std::all_of(remote->channels.freeFlags.begin(),
                                         remote->channels.freeFlags.end(),
                                         [](int flag) { return flag == 1; });
        });
    }
    bool ClientRan(size_t count) {
        return WaitFor([&] { return clientFrame.ran.size() >= count; });
    }
    void SendRaw(const std::string& text) { ASSERT_TRUE(host.SendToPlayer(kRemotePlayer, text)); }

    CFakeDocService seat;
    CRecordingHostDoc hostDoc{seat};
    CScopedService<IDocService> scopedDoc = ScopedDoc(&hostDoc);
    CScopedService<INetService> scopedNet = ScopedNet(&host);

    CFakeNetFrame netClientFrame;
    CNetSession client{netClientFrame};
    STurnSeat hostSeat{host};
    STurnSeat clientSeat{client};
    CRecordingActionFrame hostFrameActions, clientFrame;
    CNetActions hostActions{host, hostSeat.turn, hostFrameActions};
    CNetActions clientActions{client, clientSeat.turn, clientFrame};
};

TEST_F(NetActionsTest, EverySenderReachesTheSameLocalEffectOnEveryMachine) {
    Start();
    const SNetActionLimits limits = hostDoc.GetActionLimits();
    for (const SNetActionLayout& layout : CNetActionCatalogue::All()) {
        SCOPED_TRACE(ActionName(layout.group, layout.code));
        const SNetAction action = SampleAction(layout, limits);
        hostDoc.ran.clear();
        clientFrame.ran.clear();
        SNetAction expected = action;
        if (layout.toPlayer) {
            // Played at the client: sent there, run for its own company.
            ASSERT_TRUE(hostDoc.NoticeToPlayer(kClientCompany, action));
            expected.company = kClientCompany;
            EXPECT_TRUE(hostDoc.ran.empty());
            // Played here: run here, nothing sent.
            ASSERT_TRUE(hostDoc.NoticeToPlayer(kHostCompany, action));
            SNetAction here = action;
            here.company = kHostCompany;
            ASSERT_EQ(hostDoc.ran.size(), 1u);
            EXPECT_EQ(hostDoc.ran[0], here);
        } else {
            hostDoc.BroadcastAction(action);
            ASSERT_EQ(hostDoc.ran.size(), 1u);
            EXPECT_EQ(hostDoc.ran[0], action);
        }
        ASSERT_TRUE(ClientRan(1));
        ASSERT_TRUE(AllAcknowledged());
        ASSERT_EQ(clientFrame.ran.size(), 1u);
        EXPECT_EQ(clientFrame.ran[0].action, expected);
        EXPECT_EQ(clientFrame.ran[0].closeMs, layout.closeMs);
    }
    EXPECT_FALSE(netClientFrame.HasLine("]Receive error:"));
}

TEST_F(NetActionsTest, WhatIsNoActionOfThisMachineIsAcknowledgedAndChangesNothing) {
    Start();
    const std::string head = "_MERCAVO400";
    // Codes outside the catalogue: group 02 from 079 on, group 04.
    for (const char* kind : {"02079", "02080", "02999", "04000", "04001"}) SendRaw(head + kind);
    ASSERT_TRUE(AllAcknowledged());
    // The questions and the waiting actions, while nobody takes them.
    for (const char* kind : {"01001", "00000", "02031", "02057", "02066", "02073", "02078"})
        SendRaw(head + kind);
    ASSERT_TRUE(AllAcknowledged());
    // A record that does not fit this machine's tables: reported.
    SendRaw(head + "02029" "0009");
    ASSERT_TRUE(AllAcknowledged());
    EXPECT_TRUE(netClientFrame.HasLine("]Receive error:400 02/029"));
    // Held back while the hold flag is set.
    client.SetHold(true);
    hostDoc.BroadcastAction({2, 14, -1, {0, 500}});
    ASSERT_TRUE(AllAcknowledged());
    client.SetHold(false);
    // A notice on a machine without a company of its own; a broadcast is
    // still shown there.
    clientFrame.own = -1;
    ASSERT_TRUE(hostDoc.NoticeToPlayer(kClientCompany, {2, 13, -1, {0, 800}}));
    ASSERT_TRUE(AllAcknowledged());
    EXPECT_TRUE(clientFrame.ran.empty());
    hostDoc.BroadcastAction({2, 14, -1, {0, 800}});
    ASSERT_TRUE(ClientRan(1));
    EXPECT_EQ(clientFrame.ran[0].action, SNetAction(2, 14, -1, {0, 800}));
    // Only the host sends game actions.
    ASSERT_TRUE(client.SendRecordToHost(head + "02014" "0000" "00000800", true));
    ASSERT_TRUE(WaitFor([&] { return hostFrame.HasLine("]Receive error:400 02/014"); }));
    EXPECT_TRUE(hostFrameActions.ran.empty());
    EXPECT_EQ(clientFrame.ran.size(), 1u);
}

TEST_F(NetActionsTest, QuestionsAndTheBrokenBuildingGoToTheirOwnReaders) {
    Start();
    std::vector<std::string> questions;
    clientActions.SetQuestionRecords([&](const SNetIncoming& in) {
        questions.push_back(ActionName(in.group, in.code));
    });
    const std::string head = "_MERCAVO400";
    for (const char* kind : {"01001", "01012", "00000", "00001", "02031", "02057", "02066",
                             "02073", "02078", "02053", "02054"})
        SendRaw(head + kind);
    ASSERT_TRUE(AllAcknowledged());
    EXPECT_EQ(questions, (std::vector<std::string>{"01/001", "01/012", "00/000", "00/001",
                                                   "02/031", "02/057", "02/066", "02/073",
                                                   "02/078"}));
    EXPECT_EQ(clientFrame.broke, 2);
    EXPECT_TRUE(clientFrame.ran.empty());
}

}  // namespace

}  // namespace net_actions_test
