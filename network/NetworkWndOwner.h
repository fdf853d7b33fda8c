#pragma once
// What the network window asks of the program that shows it: the
// participants, whether this program hosts, and the commands its controls
// give (a chat line, the removal of an absent participant, the F2 toggle).

#include <string>
#include <vector>

#include "model/NetworkData.h"

class INetworkWndOwner {
public:
    virtual ~INetworkWndOwner() = default;

    virtual const std::vector<CNetworkData>& Participants() const = 0;
    virtual bool IsHost() const = 0;
    // A chat line for the host to relay: the addressees' player numbers,
    // none for everybody.
    virtual void SendChat(const std::vector<int>& recipients, const std::string& line) = 0;
    // Asks "Delete %s's list?" and removes the participant on Yes.
    virtual void ConfirmDeletePlayer(int playerNumber) = 0;
    // F2: the window is shown or hidden (while a network game runs).
    virtual void ToggleNetworkWindow() = 0;
};
