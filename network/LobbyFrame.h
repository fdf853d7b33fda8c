#pragma once
// What the lobby needs of the main frame besides the session's own frame
// service: the seats and data check numbers, this program's role, its
// password and name, and the windows that follow the participant list.

#include <string>

#include "model/NetLobbyRecords.h"

class ILobbyFrame {
public:
    virtual ~ILobbyFrame() = default;

    // ---- the game being set up
    virtual int PlayerSeats() = 0;
    virtual int ObserverSeats() = 0;
    virtual int CharacterCheck() = 0;
    virtual int MapCheck() = 0;
    // The document was loaded from a saved game.
    virtual bool IsLoadedGame() = 0;
    // The host's own participant entry when it opens a new game: for a
    // playing host company 0's number, name, president and colour.
    virtual SNetParticipantEntry HostEntry() = 0;

    // ---- this program
    virtual bool IsObserving() = 0;
    virtual void SetObserving(bool observing) = 0;
    // A client joining a resumed game (the set-up's resume flag).
    virtual bool IsResuming() = 0;
    virtual std::string GetPassword() = 0;
    virtual void SetPassword(const std::string& password) = 0;
    virtual void SetOwnName(const std::string& name) = 0;

    // ---- what follows the lobby
    // The company detail entry: shown after the login, again (after a beep)
    // when the chosen colour was taken, closed once the host listed us.
    virtual void ShowEntryDialog(bool colourTaken) = 0;
    virtual void CloseEntryDialog() = 0;
    // The title bar and the status line show the session.
    virtual void SessionDisplayOn() = 0;
    // The participant list changed: the network window's list, the colour
    // table and the status line follow.
    virtual void OnLobbyChanged() = 0;
    // The host sends a participant who entered a new game its copy of the
    // game as it stands.
    virtual void SendJoinerRefresh(int player) = 0;
    // A participant returned to a resumed game (host).
    virtual void OnParticipantReturned(int player) = 0;
    // A chat line in the network message log in a participant's colour (-1:
    // the default colour).
    virtual void AddChatLine(const std::string& text, int colour) = 0;
    virtual void Beep() = 0;
};
