#pragma once
// The small records that keep the participants' screens and flags in step:
// class 000 groups 10 and 11 (ready flags) and 20 (music and sound), class
// 600 (the host's screen changes repeated on every machine), and the
// host's waits for one or several remote answers.
//
// A participant who is absent (his connection lost, kept in the table in
// state 3 or 4 without a channel-0 socket) counts as gone for the waits: a
// single wait for him ends with false, a group wait counts him answered. So
// does one who lost his connection after the wait began and is back since
// (logged in again, held until his transfer, or given the game): his new
// program was never asked, and his answer would never come.

#include <cstdint>
#include <string>
#include <vector>

#include "network/NetSession.h"

class IScreenSyncFrame;

class CNetSessionControl {
public:
    static constexpr int kSceneCount = 22;
    static constexpr int kEffectCount = 5;
    // The waits of the group answer, in wait units.
    static constexpr int kGroupWaitStepMs = 200;
    // What a client refused at the game's start shows.
    static constexpr const char* kGameStartedText = "Connection refused.  Game has already started.";

    CNetSessionControl(CNetSession& session, IScreenSyncFrame& frame);
    CNetSessionControl(const CNetSessionControl&) = delete;
    CNetSessionControl& operator=(const CNetSessionControl&) = delete;

    // Groups 30, 40 and 50 of class 000 (the turn phases) go here.
    void SetPhaseGroups(CNetSession::RecordHandler handler) { m_phases = std::move(handler); }

    // ---- host
    // -1: every player (state 1); the others learn it (10/000 or 10/001).
    void MarkPlayerBusy(int player);
    // 11/000 to everyone, this program included, then the flag locally.
    void SetPlayerReady(int player);
    bool AreAllPlayersReady() const;
    void SendPlayMusic(int scene, int restart);
    void SendPlayEffect(int effect);
    void SendRefreshInfo();
    void SendMapRectRedraw(int area, int x1, int y1, int x2, int y2, int rebuild, int cellFlag);
    void SendRefreshAreaButton(int area);
    void SendRefreshPanel();
    void SendShowArea(int area);

    // ---- waits (host)
    void SetAwaitedPlayer(int player);
    int GetAwaitedPlayer() const { return m_awaited; }
    // The answer handler calls it: the awaited answer has arrived.
    void OnAwaitedAnswer() { m_awaited = 0; }
    // timeoutMs above 0: the wait also ends, without answer, after that
    // long (real milliseconds).
    bool WaitForAwaitedPlayer(int64_t timeoutMs = 0);
    void ClearAnswerWaits();
    void AddAnswerWait(int player);
    // The answer handler: that player's answer and value. False when no
    // entry of the group is his.
    bool SetAnswer(int player, int value);
    // The group's entries as they stand.
    const std::vector<int>& WaitPlayers() const { return m_waitPlayers; }
    const std::vector<int>& WaitValues() const { return m_waitValues; }
    void WaitForAnswers();
    // Whether the participant is gone for a wait: not in the table, or
    // absent without a connection.
    bool IsGone(int player) const;
    // Whether he is gone, or lost his connection since his session's loss
    // count was `losses` (CNetSession::LossCount).
    bool HasLeftSince(int player, unsigned losses) const;

    // Receivers, registered with the session by the constructor.
    void OnSessionRecord(const SNetIncoming& in);
    void OnScreenSyncRecord(const SNetIncoming& in);

private:
    void OnFlags(const SNetIncoming& in, int value);
    void OnSound(const SNetIncoming& in);
    void OnMapRect(const SNetIncoming& in);
    void OnShowArea(const SNetIncoming& in);
    void Broadcast(const std::string& text, bool includeLocal);
    void Report(const SNetIncoming& in, const std::string& failed);

    CNetSession& m_session;
    IScreenSyncFrame& m_frame;
    CNetSession::RecordHandler m_phases;
    int m_awaited = -1;
    // The player of the current wait, kept when the answer clears m_awaited,
    // and his loss count as it began.
    int m_awaitedPlayer = -1;
    unsigned m_awaitedLosses = 0;
    std::vector<int> m_waitPlayers;
    std::vector<unsigned> m_waitLosses;
    std::vector<int> m_waitAnswered;
    std::vector<int> m_waitValues;
};
