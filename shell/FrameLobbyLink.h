#pragma once
// The main frame's side of the lobby and the network window: the seats and
// check numbers of the game being set up, this seat's role, password and
// name, the company detail entry and the network window that follow the
// participant list. It also stands for the network behind the records and
// dialogs (INetService): records go through the session, the gathering's
// operations through the lobby.

#include <string>
#include <vector>

#include "model/services/NetService.h"
#include "network/LobbyFrame.h"
#include "network/NetworkWndOwner.h"

class CFrameFoundingLink;
class CMainFrame;
class CNetLobby;
class CNetSession;

class CFrameLobbyLink : public ILobbyFrame, public INetworkWndOwner, public INetService {
public:
    CFrameLobbyLink(CMainFrame& frame, CNetSession& session) : m_frame(frame), m_session(session) {}
    void SetLobby(CNetLobby* lobby) { m_lobby = lobby; }
    void SetFoundingLink(CFrameFoundingLink* founding) { m_founding = founding; }

    // ---- ILobbyFrame
    int PlayerSeats() override;
    int ObserverSeats() override;
    int CharacterCheck() override;
    int MapCheck() override;
    bool IsLoadedGame() override;
    SNetParticipantEntry HostEntry() override;
    bool IsObserving() override;
    void SetObserving(bool observing) override;
    bool IsResuming() override;
    std::string GetPassword() override;
    void SetPassword(const std::string& password) override;
    void SetOwnName(const std::string& name) override;
    void ShowEntryDialog(bool colourTaken) override;
    void CloseEntryDialog() override;
    void SessionDisplayOn() override;
    void OnLobbyChanged() override;
    void SendJoinerRefresh(int player) override;
    void OnParticipantReturned(int player) override;
    void AddChatLine(const std::string& text, int colour) override;
    void Beep() override;

    // ---- INetworkWndOwner
    const std::vector<CNetworkData>& Participants() const override;
    bool IsHost() const override;
    void SendChat(const std::vector<int>& recipients, const std::string& line) override;
    void ConfirmDeletePlayer(int playerNumber) override;
    void ToggleNetworkWindow() override;

    // ---- INetService
    void SendRecord(int player, const std::string& record) override;
    bool SendToPlayer(int player, const std::string& record) override;
    bool SendToAll(const std::string& record) override;
    void ReportSendError(const std::string& what) override;
    void SendEntryData(const std::string& company, const std::string& player, int colour) override;
    void CloseNetwork() override;
    bool ClaimEndSteps() override;
    void SetSessionState(int state) override;
    int IsSessionStarted() override;
    int IsGathering() override;
    int CountNetPlayersByRole(int role) override;
    void DropUnconnectedPlayers() override;
    void SendParticipantEntry(int entry, int target) override;
    // The host of a resumed game sends the whole state to everyone, then
    // starts the game (15/000, message 0x574).
    void TransmitDataToJoiners() override;
    // The turn's records: the start notice (30/006) and the orders.
    void SendGameStartNotice(int code) override;
    void StorePlayerCmdSet(const CCmdSet& order) override;
    void SendCmdSet(const CCmdSet& order, int company) override;
    // ---- INetService: the founding window's records (FrameLobbyLinkFounding.cpp)
    void SendFoundingSchedule(int company, const std::array<int, 7>& codes) override;
    void SendFoundingStart() override;
    void SendFoundingWeekStart() override;
    void SendFoundingEndTexts() override;
    void SendFoundingStartCompany() override;
    void SendFoundingPause() override;
    void SendFoundingWeekEnd(const std::vector<int>& funds, const std::vector<int>& grades) override;
    void SendFoundingResult(int candidate, int company, int joined) override;
    bool WaitChannelsFree() override;

private:
    // A participant's company goes back to the computer and the others
    // learn that he is gone.
    void RemoveParticipant(int playerNumber);

    CMainFrame& m_frame;
    CNetSession& m_session;
    // A founding step from the host to every participant.
    void SendFoundingStep(int group, int code);

    CNetLobby* m_lobby = nullptr;
    CFrameFoundingLink* m_founding = nullptr;
};
