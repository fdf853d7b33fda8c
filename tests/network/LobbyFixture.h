#pragma once
// A host and its clients in one process, each a session with its lobby and
// a recording frame, on 127.0.0.1 under the test's own port base. Clients
// log in when their twelve channels are up and answer the entry dialog with
// their scripted names.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fakes/FakeLobbyFrame.h"
#include "fakes/FreePorts.h"
#include "network/NetLobby.h"
#include "network/NetSession.h"
#include "platform/ui/MessageLoop.h"

// One program of the test: its frame, session and lobby.
struct SLobbySeat {
    CLobbyTestFrame frame;
    CNetSession session{frame};
    CNetLobby lobby{session, frame, frame};
};

class CLobbyFixture : public ::testing::Test {
protected:
    void TearDown() override {
        for (auto& client : clients) client->session.CloseNetwork();
        host.session.CloseNetwork();
    }

    // Free ports of its own for each test (see CSessionFixtureT::OpenHost).
    void OpenHost(int playerSeats = 3, int observerSeats = 0) {
        const int portBase = FindFreePortBase();
        ASSERT_GT(portBase, 0);
        setenv("MERCAVO_PORT_BASE", std::to_string(portBase).c_str(), 1);
        m_portBase = portBase;
        host.frame.playerSeats = playerSeats;
        host.frame.observerSeats = observerSeats;
        host.session.SetHost(true);
        // As the frame does: the others learn that a participant left.
        host.frame.onRemoved = [this](int player) { host.lobby.SendParticipantRemoved(player); };
        host.session.SetHostAddress("127.0.0.1");
        ASSERT_TRUE(host.session.OpenNetwork());
        ASSERT_TRUE(WaitFor([&] {
            const int own = host.session.FindPeer(0);
            return own >= 0 && host.session.Peers()[own].channels.HasAllSockets();
        }));
    }

    // A client that logs in at once and, when asked, enters its name,
    // company and colour (an observer enters its name only).
    SLobbySeat& AddClient(const std::string& name, const std::string& company, int colour) {
        clients.push_back(std::make_unique<SLobbySeat>());
        SLobbySeat& seat = *clients.back();
        seat.frame.characterCheck = host.frame.characterCheck;
        seat.frame.mapCheck = host.frame.mapCheck;
        seat.frame.onConnected = [&seat] { seat.lobby.SendLogin(); };
        seat.frame.onEntryDialog = [&seat, name, company, colour](bool) {
            if (seat.frame.observing)
                seat.lobby.SendEntryData(name, "", -1);
            else
                seat.lobby.SendEntryData(name, company, colour);
        };
        return seat;
    }

    static bool Connect(SLobbySeat& seat) {
        seat.session.SetHost(false);
        seat.session.SetHostAddress("127.0.0.1");
        return seat.session.OpenNetwork();
    }

    // The client is listed on the host with its entry data.
    bool Listed(const std::string& name) {
        return WaitFor([&] {
            for (const CNetworkData& peer : host.session.Peers()) {
                if (peer.name == name && (peer.state == 1 || peer.state == 2)) return true;
            }
            return false;
        });
    }

    // The limit only fails a test: each wait ends with its event.
    static bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 60000) {
        return CMessageLoop::WaitDispatching(timeoutMs, condition);
    }
    static void Settle(int ms = 100) { WaitFor([] { return false; }, ms); }

    SLobbySeat host;
    std::vector<std::unique_ptr<SLobbySeat>> clients;
    // The test's port base, once the host is open.
    int m_portBase = 0;
};
