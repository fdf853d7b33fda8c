/*
 * Adds the lobby interface to the recording net frame, so one object serves as both the session's
 * frame and the lobby's. Most lobby calls return or store the public fields, or count and list
 * what they get. The two overridden frame callbacks record through CFakeNetFrame first and call
 * the test's hook after, so the hook already sees that record.
 */
#pragma once
// A recording frame for the lobby: the session's frame service and the
// lobby's frame in one, with seats, check numbers and this program's role
// set by the test, and every call it gets written down. onConnected and
// onEntryDialog let a test answer as a program would.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fakes/FakeNetFrame.h"
#include "network/LobbyFrame.h"

class CLobbyTestFrame : public CFakeNetFrame, public ILobbyFrame {
public:
    // ---- INetFrameService
    void OnAllChannelsConnected() override {
        CFakeNetFrame::OnAllChannelsConnected();
        // The base's connection count rises before onConnected runs, so a hook that checks it sees
        // this call.
        if (onConnected) onConnected();
    }

    void OnParticipantRemoved(int player, bool refreshLists) override {
        CFakeNetFrame::OnParticipantRemoved(player, refreshLists);
        // The Removed(...) call is already in calls when onRemoved runs.
        if (onRemoved) onRemoved(player);
    }

    // ---- ILobbyFrame
    int PlayerSeats() override { return playerSeats; }
    int ObserverSeats() override { return observerSeats; }
    int CharacterCheck() override { return characterCheck; }
    int MapCheck() override { return mapCheck; }
    bool IsLoadedGame() override { return loadedGame; }
    SNetParticipantEntry HostEntry() override { return hostEntry; }
    bool IsObserving() override { return observing; }
    void SetObserving(bool flag) override { observing = flag; }
    bool IsResuming() override { return resuming; }
    std::string GetPassword() override { return password; }
    void SetPassword(const std::string& text) override { password = text; }
    void SetOwnName(const std::string& name) override { ownName = name; }
    void ShowEntryDialog(bool colourTaken) override {
        ++entryShown;
        // The call is counted even with no hook set. The hook gets whether the colour was taken,
        // so it can answer as the dialog would.
        if (onEntryDialog) onEntryDialog(colourTaken);
    }
    void CloseEntryDialog() override { ++entryClosed; }
    void SessionDisplayOn() override { ++displayOn; }
    void OnLobbyChanged() override { ++lobbyChanges; }
    void SendJoinerRefresh(int player) override { joinerRefreshes.push_back(player); }
    void OnParticipantReturned(int player) override { returned.push_back(player); }
    void AddChatLine(const std::string& text, int colour) override {
        chat.push_back({text, colour});
    }
    void Beep() override { ++beeps; }

    int CountLines(const std::string& start) const {
        int count = 0;
        // rfind from position 0 matches only at the start, so this counts log lines beginning with
        // start. An empty start counts every line.
        for (const std::string& line : log) count += line.rfind(start, 0) == 0 ? 1 : 0;
        return count;
    }
    bool HasChat(const std::string& text, int colour) const {
        for (const auto& line : chat) {
            // Text and colour must both match the same line.
            if (line.first == text && line.second == colour) return true;
        }
        return false;
    }

    // Defaults a test may overwrite before the lobby reads them.
    int playerSeats = 3;
    int observerSeats = 0;
    int characterCheck = 1234567;
    int mapCheck = 7654321;
    bool loadedGame = false;
    SNetParticipantEntry hostEntry{-1, 0, "Hostname", "Host Trading", 5, false, "", 1};
    bool observing = false;
    bool resuming = false;
    std::string password;
    std::string ownName;
    int entryShown = 0, entryClosed = 0, displayOn = 0, lobbyChanges = 0, beeps = 0;
    std::vector<int> joinerRefreshes, returned;
    std::vector<std::pair<std::string, int>> chat;
    std::function<void()> onConnected;
    std::function<void(int)> onRemoved;
    std::function<void(bool)> onEntryDialog;
};

