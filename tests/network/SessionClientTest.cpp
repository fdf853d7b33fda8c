// Host and client sessions in one process: the exchange both ways, a
// client's one-at-a-time hand-over, a send cut short by the system, the
// loss of the server and the connection time-out.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "fakes/NullScreenFrame.h"
#include "model/NetRecordBuilder.h"
#include "network/NetSessionControl.h"
#include "network/SessionFixture.h"

namespace session_client_test {

namespace {

constexpr int kActionClass = 400;


std::string ActionText(int code, int value = 0) {
    return CNetRecordBuilder(kActionClass, 0, code).Int(value, 6).Text();
}

// Sends only part of a record when told to, then takes nothing until it is
// resumed, like a system whose send buffer is full.
class CShortSendSocket : public CVClientSocket {
public:
    using CVClientSocket::CVClientSocket;
    void CutNextSend(int bytes) { m_cut = bytes; }
    void Resume() {
        m_stalled = false;
        OnSend(0);
    }
    // Takes nothing from now on.
    void Stall() { m_stalled = true; }
    // A stall ends by itself after this many more refused attempts, as the
    // peer reads again (-1: it never does).
    void EndStallAfter(int attempts) { m_attemptsLeft = attempts; }

protected:
    int Transmit(const char* data, int length) override {
        if (m_stalled && m_attemptsLeft == 0) m_stalled = false;
        if (m_stalled) {
            if (m_attemptsLeft > 0) --m_attemptsLeft;
            CAsyncSocket::SetLastError(WSAEWOULDBLOCK);
            return SOCKET_ERROR;
        }
        if (m_cut > 0) {
            const int count = CVClientSocket::Transmit(data, std::min(length, m_cut));
            m_cut = 0;
            m_stalled = true;
            return count;
        }
        return CVClientSocket::Transmit(data, length);
    }

private:
    int m_cut = 0;
    bool m_stalled = false;
    int m_attemptsLeft = -1;
};

// Counts the closes its peer reports, before the session hears of them.
class CCountingSocket : public CVClientSocket {
public:
    CCountingSocket(int channel, ISocketEvents& events, int& closes)
        : CVClientSocket(channel, events), m_closes(closes) {}

protected:
    void OnClose(int error) override {
        ++m_closes;
        CVClientSocket::OnClose(error);
    }

private:
    int& m_closes;
};

class SessionClient : public CSessionFixture {
protected:
    // The host's sockets hold back what the test tells them to; the wire
    // peer is connected.
    void OpenHostWithShortSends() {
        host.SetSocketMaker([](int channel, ISocketEvents& events) {
            return std::unique_ptr<CVClientSocket>(
                std::make_unique<CShortSendSocket>(channel, events));
        });
        OpenHost();
        ConnectWirePeer();
    }
    CShortSendSocket* RemoteSocket(int channel) {
        return dynamic_cast<CShortSendSocket*>(Remote()->channels.sockets[channel]);
    }

    CFakeNetFrame clientFrame;
    CNetSession client{clientFrame};
};

}  // namespace

TEST_F(SessionClient, QueuedRecordsGoBothWaysInOrder) {
    OpenHost();
    ConnectClient(client, kRemotePlayer);
    std::vector<int> atClient, atHost;
    client.SetClassHandler(kActionClass, [&](const SNetIncoming& in) {
        EXPECT_EQ(in.player, -1);
        atClient.push_back(in.code);
    });
    host.SetClassHandler(kActionClass, [&](const SNetIncoming& in) {
        EXPECT_EQ(in.player, kRemotePlayer);
        atHost.push_back(in.code);
    });
    std::vector<int> sent;
    for (int code = 0; code < 3 * kChannelCount + 5; ++code) {
        ASSERT_TRUE(host.SendToPlayer(kRemotePlayer, ActionText(code), true));
        ASSERT_TRUE(client.SendRecordToHost(ActionText(code), true));
        sent.push_back(code);
    }
    ASSERT_TRUE(host.WaitChannelsFree());
    ASSERT_TRUE(WaitFor([&] { return atHost.size() == sent.size(); }));
    EXPECT_EQ(atClient, sent);
    EXPECT_EQ(atHost, sent);
    EXPECT_FALSE(hostFrame.HasLine("]Send error:"));
    EXPECT_FALSE(clientFrame.HasLine("]Send error:"));
}

TEST_F(SessionClient, RecordArrivingDuringAHandlerWaitsItsTurn) {
    OpenHost();
    ConnectClient(client, kRemotePlayer);
    std::vector<std::string> order;
    bool secondWaited = false;
    client.SetClassHandler(kActionClass, [&](const SNetIncoming& in) {
        order.push_back("begin " + std::to_string(in.code));
        if (in.code == 1) {
            // The handler pumps messages: the next record arrives meanwhile
            // and stays in its ring slot.
            secondWaited = WaitFor([&] { return client.ClientChannels().ring[1][0] != '\0'; });
        }
        order.push_back("end " + std::to_string(in.code));
    });
    ASSERT_TRUE(host.SendToPlayer(kRemotePlayer, ActionText(1), true));
    ASSERT_TRUE(host.SendToPlayer(kRemotePlayer, ActionText(2), true));
    ASSERT_TRUE(WaitFor([&] { return order.size() == 4; }));
    EXPECT_TRUE(secondWaited);
    EXPECT_EQ(order, (std::vector<std::string>{"begin 1", "end 1", "begin 2", "end 2"}));
}

TEST_F(SessionClient, SendCutShortIsCompletedAndArrivesOnce) {
    ASSERT_NO_FATAL_FAILURE(OpenHostWithShortSends());
    wire.autoAck = true;
    CShortSendSocket* first = RemoteSocket(0);
    ASSERT_NE(first, nullptr);
    first->CutNextSend(100);
    ASSERT_TRUE(host.SendToPlayer(kRemotePlayer, ActionText(0, 123456), true));
    ASSERT_TRUE(WaitFor([&] { return wire.bytesReceived[0] == 100; }));
    Settle(50);
    EXPECT_EQ(wire.bytesReceived[0], 100u);
    first->Resume();
    ASSERT_TRUE(WaitFor([&] { return wire.records.size() == 1; }));
    // Round the channels once more: channel 0 carries the next record too.
    for (int code = 1; code <= kChannelCount; ++code) {
        ASSERT_TRUE(host.SendToPlayer(kRemotePlayer, ActionText(code), true));
    }
    ASSERT_TRUE(host.WaitChannelsFree());
    ASSERT_EQ(wire.records.size(), kChannelCount + 1u);
    EXPECT_EQ(wire.bytesReceived[0], 2u * kNetRecordSize);
    for (size_t i = 0; i < wire.records.size(); ++i) {
        SCOPED_TRACE(i);
        NetRecordBytes expected{};
        CNetRecordBuilder::Frame(ActionText(static_cast<int>(i), i == 0 ? 123456 : 0), expected);
        expected[0] = '+';
        EXPECT_EQ(wire.records[i].record, expected);
    }
}

// A host that closes its session first sends what its sockets still hold
// queued, but waits no longer than its bound for a peer that takes nothing.
TEST_F(SessionClient, AClosingHostSendsWhatIsQueuedWithinItsBound) {
    ASSERT_NO_FATAL_FAILURE(OpenHostWithShortSends());
    CShortSendSocket* slow = RemoteSocket(0);
    CShortSendSocket* stuck = RemoteSocket(1);
    ASSERT_NE(slow, nullptr);
    ASSERT_NE(stuck, nullptr);
    // Channel 0 takes 100 bytes, then nothing for a few attempts; channel 1
    // never takes a byte.
    slow->CutNextSend(100);
    slow->EndStallAfter(5);
    stuck->Stall();
    ASSERT_TRUE(host.SendToPlayer(kRemotePlayer, ActionText(1, 111), false));
    ASSERT_TRUE(host.SendToPlayer(kRemotePlayer, ActionText(2, 222), false));
    ASSERT_EQ(slow->PendingBytes(), static_cast<size_t>(kNetRecordSize - 100));
    ASSERT_EQ(stuck->PendingBytes(), static_cast<size_t>(kNetRecordSize));
    const auto start = std::chrono::steady_clock::now();
    host.CloseNetwork();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(CNetSession::kGracefulCloseMs - 100));
    EXPECT_LT(took, std::chrono::milliseconds(CNetSession::kGracefulCloseMs + 2000));
    // The whole record reaches the peer on channel 0, in one piece.
    ASSERT_TRUE(WaitFor([&] { return wire.records.size() == 1; }));
    EXPECT_EQ(wire.records[0].channel, 0);
    NetRecordBytes expected{};
    CNetRecordBuilder::Frame(ActionText(1, 111), expected);
    expected[0] = '+';
    EXPECT_EQ(wire.records[0].record, expected);
    Settle(50);
    EXPECT_EQ(wire.bytesReceived[1], 0u);
}

TEST_F(SessionClient, LostServerEndsTheClientsSession) {
    OpenHost();
    ConnectClient(client, kRemotePlayer);
    clientFrame.sessionState = 1;
    host.CloseNetwork();
    ASSERT_TRUE(WaitFor([&] { return !client.IsOpen(); }));
    EXPECT_EQ(std::count(clientFrame.calls.begin(), clientFrame.calls.end(),
                         "Box:The connection with the server cut."),
              1);
    EXPECT_TRUE(clientFrame.HasCall("ServerLost"));
    EXPECT_TRUE(clientFrame.HasCall("CloseProgram(clear)"));
    EXPECT_FALSE(clientFrame.HasCall("NetworkFailure"));
}

// The box runs the loop while every other connection reports its close:
// the loss is shown once, and the session and the program close only after
// the box is answered.
TEST_F(SessionClient, LostServerClosesOnlyOnceItsBoxIsAnswered) {
    int closes = 0;
    client.SetSocketMaker([&closes](int channel, ISocketEvents& events) {
        return std::unique_ptr<CVClientSocket>(
            std::make_unique<CCountingSocket>(channel, events, closes));
    });
    OpenHost();
    ConnectClient(client, kRemotePlayer);
    clientFrame.sessionState = 1;
    bool openDuringBox = false;
    bool allClosedDuringBox = false;
    clientFrame.whileBoxOpen = [&] {
        // The box stays open until every connection has reported its close.
        allClosedDuringBox = WaitFor([&] { return closes == kChannelCount; }, 20000);
        openDuringBox = client.IsOpen();
    };
    host.CloseNetwork();
    ASSERT_TRUE(WaitFor([&] { return !client.IsOpen(); }));
    Settle(200);
    EXPECT_TRUE(allClosedDuringBox) << closes;
    EXPECT_TRUE(openDuringBox);
    const std::vector<std::string> expected = {"Box:The connection with the server cut.",
                                               "Answered:The connection with the server cut.",
                                               "ServerLost", "CloseProgram(clear)"};
    EXPECT_EQ(clientFrame.calls, expected);
}

// The refusal at the game's start and the host's close of the connection
// that follows are one end: one box, then the session closes, the network
// input goes and the set-up comes back.
TEST_F(SessionClient, RefusalAtTheStartAndTheCloseAfterItShowOneBox) {
    int closes = 0;
    client.SetSocketMaker([&closes](int channel, ISocketEvents& events) {
        return std::unique_ptr<CVClientSocket>(
            std::make_unique<CCountingSocket>(channel, events, closes));
    });
    CNullScreenFrame screen;
    CNetSessionControl control(client, screen);
    OpenHost();
    ConnectClient(client, kRemotePlayer);
    bool allClosedDuringBox = false;
    // The host closes the refused connection while the box is read.
    clientFrame.whileBoxOpen = [&] {
        host.RemoveNetPlayer(kRemotePlayer, true);
        allClosedDuringBox = WaitFor([&] { return closes == kChannelCount; }, 20000);
    };
    ASSERT_TRUE(host.SendDirectToPlayer(kRemotePlayer, CNetRecordBuilder(0, 0, 0).Text()));
    ASSERT_TRUE(WaitFor([&] { return !client.IsOpen(); }, 30000));
    EXPECT_TRUE(allClosedDuringBox) << closes;
    const std::string text = CNetSessionControl::kGameStartedText;
    const std::vector<std::string> expected = {"Box:" + text, "Answered:" + text, "ServerLost",
                                               "NetworkFailure"};
    EXPECT_EQ(clientFrame.calls, expected);
}

TEST_F(SessionClient, ConnectionTimeOutRefusesAfterItsFloor) {
    // Free ports: nothing listens there.
    setenv("MERCAVO_PORT_BASE", std::to_string(FindFreePortBase()).c_str(), 1);
    client.SetHostAddress("127.0.0.1");
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(client.OpenNetwork());
    ASSERT_TRUE(WaitFor([&] { return clientFrame.HasCall("NetworkFailure"); }, 20000));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(4900));
    EXPECT_TRUE(clientFrame.HasCall("Box:Connection refused."));
    EXPECT_FALSE(client.IsOpen());
    EXPECT_EQ(clientFrame.connected, 0);
}

// A session whose channels cannot open (here: no address to connect to)
// says "Connection error"; a client then reports the network failure and
// goes on with the start, a host closes the program.
TEST_F(SessionClient, ChannelsThatCannotOpenAreAConnectionError) {
    setenv("MERCAVO_PORT_BASE", std::to_string(FindFreePortBase()).c_str(), 1);
    struct SCase {
        bool host;
        const char* then;
    };
    for (const SCase& c : {SCase{false, "NetworkFailure"}, SCase{true, "CloseProgram"}}) {
        SCOPED_TRACE(c.host ? "host" : "client");
        CFakeNetFrame frame;
        CNetSession session(frame);
        session.SetHost(c.host);
        session.SetHostAddress("");
        EXPECT_FALSE(session.OpenNetwork());
        EXPECT_EQ(frame.calls, (std::vector<std::string>{"Box:Connection error", c.then}));
        EXPECT_TRUE(session.ClientChannels().sockets[0] == nullptr);
        EXPECT_EQ(frame.connected, 0);
    }
}

}  // namespace session_client_test
