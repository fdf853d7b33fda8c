#pragma once
// The network window in a window of its own over a recorded owner: its
// participants are the test's, and what its controls ask is written down.

#include <string>
#include <vector>

#include "network/NetworkWnd.h"
#include "network/NetworkWndOwner.h"
#include "views/BlockFixture.h"

class CRecordingNetworkOwner : public INetworkWndOwner {
public:
    const std::vector<CNetworkData>& Participants() const override { return peers; }
    bool IsHost() const override { return host; }
    void SendChat(const std::vector<int>& recipients, const std::string& line) override {
        sent.push_back({recipients, line});
    }
    void ConfirmDeletePlayer(int playerNumber) override { deleted.push_back(playerNumber); }
    void ToggleNetworkWindow() override { ++toggles; }

    // A participant of the list: state 1 player, 2 observer, 3 or 4 absent.
    CNetworkData& Add(int number, const std::string& name, int colour, int state = 1,
                      int local = 0) {
        CNetworkData peer;
        peer.playerNumber = number;
        peer.name = name;
        peer.companyName = name.empty() ? "" : name + " Estates";
        peer.colour = colour;
        peer.state = state;
        peer.localFlag = local;
        peer.company = state == 1 || state == 3 ? number : -1;
        peers.push_back(peer);
        return peers.back();
    }

    struct SSent {
        std::vector<int> recipients;
        std::string line;
    };
    std::vector<CNetworkData> peers;
    bool host = true;
    std::vector<SSent> sent;
    std::vector<int> deleted;
    int toggles = 0;
};

class NetworkWndTest : public BlocksTest {
protected:
    // As in the gathering: the start strip shows ("Start" on the host).
    void Open(int width = 640, int height = 420) {
        wnd.SetOwner(&owner);
        ASSERT_TRUE(wnd.CreateEx(0, "VELMO_3DFaceWindow", "MERCAVO-NETWORK",
                                 WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &parent, 1));
        wnd.ResetWindow(owner.host ? 1 : 0);
        wnd.ShowStartStrip(true);
    }

    CRecordingNetworkOwner owner;
    CNetworkWnd wnd;
};
