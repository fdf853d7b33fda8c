#pragma once
// The hostile peer as a player: it logs in through the lobby like a client
// of the game program, names itself and its company, sends its founding
// schedule when prompted and answers every question to its company, so
// that the host plays a company for it. While an input phase is open (the
// host answers at once then; in its month it may compute longer than a
// player waits for an acknowledgement) it sends hostile records of a
// running game in ring order, reports its input done, and ends with a
// queued record for a ring slot the host still holds, which breaks its
// stream.

#include <chrono>
#include <string>

#include "network/LobbyFrame.h"
#include "network/NetFrameService.h"
#include "network/NetLobby.h"
#include "network/NetSession.h"

class CHostileFrames;
struct SHostileFrame;

class CPlayingPeer : private INetFrameService, private ILobbyFrame {
public:
    struct SEntry {
        std::string name;
        std::string company;
        int colour = 0;
        // The check numbers of the data files the host's must equal.
        int characterCheck = 0;
        int mapCheck = 0;
    };

    explicit CPlayingPeer(const SEntry& entry);
    CPlayingPeer(const CPlayingPeer&) = delete;
    CPlayingPeer& operator=(const CPlayingPeer&) = delete;

    // Joins, sends frames hostile frames (the last breaks the stream) and
    // waits to be dropped: 0 when dropped, 1 on a failure before, 2 when
    // the game never ran, the frames stopped before the breaking one (a
    // line says why) or the host never dropped it. The frames sent are
    // noted every kProgressNoteMs while they go.
    int Run(int frames, CHostileFrames& generator);

private:
    // ---- INetFrameService
    void AddLogLine(const std::string& line) override;
    void StepTransferIndicator(int) override {}
    bool IsCloseRequested() override { return false; }
    int GetSessionState() override { return m_sessionState; }
    void ShowMessageBox(const std::string& text) override;
    void PostNetworkFailure() override { m_ended = true; }
    void CloseProgram(bool) override { m_ended = true; }
    void OnAllChannelsConnected() override { m_lobby.SendLogin(); }
    void OnServerLost() override { m_ended = true; }
    void ReleaseCompany(int) override {}
    void OnParticipantRemoved(int, bool) override {}
    void OnParticipantAbsent(int, bool) override {}
    void OnJoinerLost(int) override {}

    // ---- ILobbyFrame
    int PlayerSeats() override { return 0; }
    int ObserverSeats() override { return 0; }
    int CharacterCheck() override { return m_entry.characterCheck; }
    int MapCheck() override { return m_entry.mapCheck; }
    bool IsLoadedGame() override { return false; }
    SNetParticipantEntry HostEntry() override { return {}; }
    bool IsObserving() override { return false; }
    void SetObserving(bool) override {}
    bool IsResuming() override { return false; }
    std::string GetPassword() override { return m_password; }
    void SetPassword(const std::string& password) override { m_password = password; }
    void SetOwnName(const std::string&) override {}
    void ShowEntryDialog(bool colourTaken) override;
    void CloseEntryDialog() override {}
    void SessionDisplayOn() override {}
    void OnLobbyChanged() override {}
    void SendJoinerRefresh(int) override {}
    void OnParticipantReturned(int) override {}
    void AddChatLine(const std::string&, int) override {}
    void Beep() override {}

    // ---- the game as a player sees it
    void OnSetupRecord(const SNetIncoming& in);
    void OnSessionRecord(const SNetIncoming& in);
    void OnTurnRecord(const SNetIncoming& in);
    void OnActionRecord(const SNetIncoming& in);
    void Answer(int value, bool integer);
    void ReportInputDone();
    bool SendFrame(const SHostileFrame& frame);
    void NoteSent(int sent);
    // Why the breaking frame did not go: the input phase did not open
    // again, or every frame before went but not every one was taken.
    std::string StopReason(bool inputOpen, bool allSent) const;
    // Raw bytes on one channel of this program's connection.
    void SendBytes(int channel, const std::string& bytes);
    bool WaitFor(bool (CPlayingPeer::*condition)() const, int limitMs);
    bool GameRuns() const { return m_inputPhases > 0 || m_ended; }
    bool InputOpen() const { return m_inputOpen || m_ended; }
    bool Ended() const { return m_ended; }
    bool AllChannelsFree() const;

    SEntry m_entry;
    CNetSession m_session;
    CNetLobby m_lobby;
    std::string m_password;
    int m_sessionState = 0;
    int m_company = -1;
    int m_inputPhases = 0;
    bool m_inputReported = true;
    // From the host's opening of an input phase until every input is in.
    bool m_inputOpen = false;
    bool m_ended = false;
    // The session ended for a record the host left unacknowledged.
    bool m_hostSilent = false;
    std::chrono::steady_clock::time_point m_lastNote;
};
