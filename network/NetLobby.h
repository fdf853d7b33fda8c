#pragma once
// The lobby of a network game, records of class 200 groups 00 to 02, and
// the chat of class 100.
//
// Host: every accepted connection first gets a record of its own (the
// lowest free player number); the login on channel 0 is checked and
// answered; the binding records of channels 1..11 move each further
// connection into the participant's record; the entry data name the
// participant, and every participant gets every list entry.
// Client: the login once all twelve channels are up, the binding after it
// is accepted, the entry data from the entry dialog, and the list as the
// host sends it.
//
// The host's own connections are those whose peer address and port equal
// the local ones of its own twelve client sockets.

#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/NetLobbyRecords.h"
#include "network/NetSession.h"

class ILobbyFrame;
class INetFrameService;

class CNetLobby {
public:
    static constexpr int kProtocol = 105;
    static constexpr int kLobbyClass = 200;
    static constexpr int kChatClass = 100;
    static constexpr int kPlayerNumberLimit = 9999;
    // The highest colour number of the colour table.
    static constexpr int kColourLimit = 31;
    // The host's session state at the game's end, on the way to the
    // judgment.
    static constexpr int kEndedSessionState = 5;

    CNetLobby(CNetSession& session, INetFrameService& frame, ILobbyFrame& lobbyFrame);
    CNetLobby(const CNetLobby&) = delete;
    CNetLobby& operator=(const CNetLobby&) = delete;

    // The text a client shows for a refused login; empty for other codes.
    static std::string RefusalText(int code);

    // ---- host
    // Admission of an accepted connection (the session's admission): the
    // player number that gets it, or -1 to refuse it.
    int Admit(CVClientSocket& socket, int listeningIndex);
    void SendParticipantEntry(int toPlayer, int aboutPlayer);
    // Only participants the others have been told of are announced.
    void SendParticipantRemoved(int playerNumber);
    void ShowParticipantCounts();
    // Every player and observer seat is taken.
    bool AreSeatsFull() const;
    // A chat line of the host's own (colour -1) to every other participant
    // and to its own log.
    void SendHostMessage(const std::string& text);

    // ---- client
    void SendLogin();
    void SendEntryData(const std::string& name, const std::string& companyName, int colour);
    // Binds channels 1..11 to the own player number (the host binds its
    // own too).
    void BindChannels();

    // ---- both
    // A chat line for the host to relay: recipients (none = everyone) and
    // the line as shown.
    void SendChat(const std::vector<int>& recipients, const std::string& text);
    int CountByState(int state) const;

    // Records of class 200 from group 03 on (set-up, founding, start) go
    // here.
    void SetLaterGroups(CNetSession::RecordHandler handler) { m_later = std::move(handler); }

    // Receivers, registered with the session by the constructor.
    void OnLobbyRecord(const SNetIncoming& in);
    void OnChatRecord(const SNetIncoming& in);

private:
    // ---- host
    bool IsOwnConnection(CVClientSocket& socket) const;
    int AdmitOwn(int listeningIndex);
    int AddTemporaryRecord();
    int LowestFreeNumber() const;
    std::string NewPersonalCode(int playerNumber);
    void OnAdmitted(int player, int channel);
    void CheckLogin(const SNetIncoming& in);
    int LoginResult(const SNetIncoming& in, int& owner, bool& takenOver, bool& observer,
                    std::string& loginText);
    int TakeOver(const SNetIncoming& in, const std::string& password, int& owner);
    void OnChannelBinding(const SNetIncoming& in);
    void OnAllChannelsBound(int targetPlayer);
    void OnEntryData(const SNetIncoming& in);
    void OnParticipantReturned(int player);
    void AnnounceIfAllPresent();
    void RelayChat(const SNetIncoming& in);

    // ---- client
    void OnLoginAnswerRecord(const SNetIncoming& in);
    void OnLoginAccepted();
    void OnParticipantEntry(const SNetIncoming& in);
    void OnOwnEntry(const SNetParticipantEntry& entry);
    // The host's own record's number; -1 before it exists.
    int OwnRecordNumber() const;
    void OnRemoved(const SNetIncoming& in);

    void Report(const SNetIncoming& in, const std::string& failed);
    void Log(const std::string& line);
    std::string PeerName(int player) const;

    CNetSession& m_session;
    INetFrameService& m_frame;
    ILobbyFrame& m_lobbyFrame;
    std::minstd_rand m_random;
    CNetSession::RecordHandler m_later;
    // Player numbers whose entries went out (host).
    std::set<int> m_listed;
};
