/*
 * Builds judgment networks inside the test process: a server `CJudgeNetwork` on a free base port,
 * client networks that each get their own `CRecordingNetHost`, and a raw socket peer that sends
 * records or loose bytes by itself. `OpenServer` puts the port into `MERCAVO_PORT_BASE` before
 * building the server, loads a frame of participants, opens the server and by default connects it
 * to itself as participant 0. `AddClient` loads the same participants with another one marked
 * local and connects. `WaitFor` and `Settle` pump the message loop so that socket callbacks run.
 * `TearDown` destroys the clients before the server.
 */
#pragma once
// Judgment networks in one process on 127.0.0.1: a server with its own
// participant and clients, each with a recording stand-in for the frame,
// and a raw peer that speaks the wire itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fakes/FreePorts.h"
#include "fakes/RecordingNetHost.h"
#include "judge/JudgeNetwork.h"
#include "model/FrameState.h"
#include "model/NetRecordBuilder.h"
#include "platform/core/Clock.h"
#include "platform/net/QueuedSocket.h"
#include "platform/ui/MessageLoop.h"

// A plain connection to the server: raw bytes out, records back.
class CRawJudgePeer : public CQueuedSocket {
public:
    bool Open(int port) {
        if (!Create()) return false;
        // A nonblocking connect that is still under way reports `WSAEWOULDBLOCK`; `OnConnect`
        // later sets `connected`.
        return Connect("127.0.0.1", static_cast<UINT>(port)) ||
               GetLastError() == WSAEWOULDBLOCK;
    }
    void SendText(const std::string& text) {
        NetRecordBytes record{};
        CNetRecordBuilder::Frame(text, record);
        // Always one fixed record of `kNetRecordSize` bytes, whatever the text's length.
        QueueBytes(record.data(), kNetRecordSize);
    }
    void SendBytes(const std::string& bytes) {
        // Unframed, so a test can send partial or malformed records.
        QueueBytes(bytes.data(), static_cast<int>(bytes.size()));
    }
    // The texts of the records received, up to their zero bytes.
    std::vector<std::string> Records() const {
        std::vector<std::string> texts;
        // Whole records only; a trailing partial record waits for more bytes, and `c_str()` cuts
        // each text at its first zero byte.
        for (size_t at = 0; at + kNetRecordSize <= received.size(); at += kNetRecordSize)
            texts.emplace_back(received.c_str() + at);
        return texts;
    }
    size_t CountRecords(const std::string& text) const {
        const auto texts = Records();
        return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
    }

    std::string received;
    bool connected = false;
    bool peerClosed = false;

protected:
    void OnConnect(int error) override { connected = error == 0; }
    void OnReceive(int) override {
        char buffer[1024];
        const int count = Receive(buffer, sizeof buffer);
        if (count > 0) received.append(buffer, static_cast<size_t>(count));
        // A zero count is the peer's orderly close.
        if (count == 0) peerClosed = true;
    }
    // Flushes queued bytes once the socket can write again.
    void OnSend(int) override { Flush(); }
    void OnClose(int) override {
        // Drains what is still buffered before marking the peer closed.
        OnReceive(0);
        peerClosed = true;
    }
};

class JudgeNetworkFixture : public ::testing::Test {
protected:
    // Defaults for the server and every client, so their check numbers agree unless a test passes
    // others.
    static constexpr int kCharacterCheck = 1234;
    static constexpr int kMapCheck = 5678;
    struct SPeerSetup {
        int number;
        const char* name;
        const char* code;
        int role;
    };

    void SetUp() override {
        // A port of 0 or less means no free base was found.
        ASSERT_GT(port, 0);
        CMessageLoop::Reset();
        CClock::SetTimeScale(0);
    }
    void TearDown() override {
        // Clients go before the server; `clientHosts` outlive the networks that hold references to
        // them.
        clients.clear();
        server.reset();
        CMessageLoop::Reset();
        unsetenv("MERCAVO_PORT_BASE");
    }

    // The participants of the file, this program's own one marked local.
    static CFrameState Frame(const std::vector<SPeerSetup>& peers, int local, bool host) {
        CFrameState frame;
        for (const SPeerSetup& setup : peers) {
            CFrameState::SPeer peer;
            peer.playerNumber = setup.number;
            // Only role 3 gets a company: its own number and "Name Corp.", e.g. "Alice Corp.";
            // other roles get -1 and an empty name.
            peer.company = setup.role == 3 ? setup.number : -1;
            peer.name = setup.name;
            peer.companyName = setup.role == 3 ? std::string(setup.name) + " Corp." : "";
            // Colours start at 1, e.g. participant 2 gets colour 3.
            peer.colour = setup.number + 1;
            peer.state = setup.role;
            peer.localFlag = setup.number == local ? 1 : 0;
            peer.personalCode = setup.code;
            frame.GetPeers().push_back(peer);
        }
        frame.SetNetworkRoles(1, host ? 1 : 0, 0);
        return frame;
    }

    std::vector<SPeerSetup> ThreePeers() const {
        return {{0, "Host", "000000", 3}, {1, "Alice", "111111", 3}, {2, "Bob", "222222", 3}};
    }

    // The server of the three participants, connected to itself.
    void OpenServer(int port, const std::vector<SPeerSetup>& peers, bool connectOwn = true,
                    int characterCheck = kCharacterCheck, int mapCheck = kMapCheck) {
        // Overwrites any earlier base so the server built next uses this test's port.
        setenv("MERCAVO_PORT_BASE", std::to_string(port).c_str(), 1);
        server = std::make_unique<judge::CJudgeNetwork>(serverHost);
        server->Load(Frame(peers, 0, true), characterCheck, mapCheck);
        server->SetServer("127.0.0.1", "000000");
        ASSERT_TRUE(server->OpenServer());
        if (connectOwn) ConnectServerItself();
    }
    void ConnectServerItself() {
        ASSERT_TRUE(server->ConnectServer());
        // Participant 0 is the server's own, logged in through its own connection.
        ASSERT_TRUE(WaitFor([&] { return Peer(*server, 0) && Peer(*server, 0)->IsLoggedIn(); }));
    }
    judge::CJudgeNetwork& AddClient(int local, const std::string& code,
                                    const std::vector<SPeerSetup>& peers, int mapCheck = kMapCheck) {
        // The host is created first and kept, because the network holds a reference to it.
        clientHosts.push_back(std::make_unique<CRecordingNetHost>());
        clients.push_back(std::make_unique<judge::CJudgeNetwork>(*clientHosts.back()));
        judge::CJudgeNetwork& client = *clients.back();
        client.Load(Frame(peers, local, false), kCharacterCheck, mapCheck);
        client.SetServer("127.0.0.1", code);
        // The result is not checked; tests wait for the login they expect.
        client.ConnectServer();
        return client;
    }
    // Searches by player number, not by position in the list; returns null when no participant has
    // it.
    static const judge::CNetworkData* Peer(const judge::CJudgeNetwork& network, int number) {
        for (const judge::CNetworkData& peer : network.Peers())
            if (peer.playerNumber == number) return &peer;
        return nullptr;
    }
    static bool WaitFor(const std::function<bool()>& done, int64_t ms = 5000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        // `done` is checked before the deadline, so a condition already met returns true at once;
        // otherwise it polls every 5 ms of dispatching until the wall-clock end.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            CMessageLoop::WaitDispatching(5, [] { return false; });
        }
        return true;
    }
    // Lets whatever is under way arrive.
    static void Settle(int ms = 100) {
        CMessageLoop::WaitDispatching(ms, [] { return false; });
    }

    // The judgment network listens on the base itself: a port of each
    // test's own, free when it starts, as tests run side by side and other
    // programs listen on the machine.
    int port = FindFreePortBase(0);
    CRecordingNetHost serverHost;
    std::unique_ptr<judge::CJudgeNetwork> server;
    std::vector<std::unique_ptr<CRecordingNetHost>> clientHosts;
    std::vector<std::unique_ptr<judge::CJudgeNetwork>> clients;
};
