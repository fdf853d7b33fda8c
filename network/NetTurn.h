#pragma once
// The turn of a network game on the wire: the input phase (class 500, class
// 000 groups 30 and 40), the players' orders (400 00/100) and the hand-over
// to the judgment (class 000 group 50).
//
// The host opens every input phase, keeps each participant's orders in his
// peer record in arrival order and takes an order only from a participant
// who plays a company while his input phase is open (after the phase opened
// and before his 500 00/001); any other order is reported and dropped. When
// every ready flag is set the orders are applied once: the completion check
// posts its message once per input phase, however often it runs.
//
// At the game end the host tells every remote participant and waits only
// for those it told; an answered participant gets nothing more, and one
// lost before he answered is waited for no longer (a program that comes
// back is told that the game has ended).

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "network/NetSession.h"

class CCmdSet;
class CNetSessionControl;
class ITurnFrame;

class CNetTurn {
public:
    static constexpr int kStepClass = 500;
    static constexpr int kActionClass = 400;
    static constexpr int kPhaseGroup = 30;
    static constexpr int kEndInputGroup = 40;
    static constexpr int kJudgmentGroup = 50;
    static constexpr const char* kAreaStepText = "Processing Area";
    static constexpr const char* kDirectorStepText = "Activity of the director ";
    static constexpr const char* kCompanyStepText = "Processing Company Data";
    // Steps beyond this show as many '>' as this one.
    static constexpr int kMaxProgressStep = 99;

    CNetTurn(CNetSession& session, CNetSessionControl& control, ITurnFrame& frame);
    CNetTurn(const CNetTurn&) = delete;
    CNetTurn& operator=(const CNetTurn&) = delete;

    // The rest of class 400 (every record but 00/100) goes here.
    void SetOtherActions(CNetSession::RecordHandler handler) { m_otherActions = std::move(handler); }

    // ---- orders
    // A client sends its order to the host; the host sends it with the
    // company number to every participant except the players of the
    // companies in skip. False when the order was not sent.
    bool SendOrder(const CCmdSet& order, int company, const std::vector<int>& skip = {});
    // Appends the order to the queue of the player's peer record (-1: this
    // program's own); an own order (notOwn false) sets the own-orders flag.
    void StoreOrder(const CCmdSet& order, int player, bool notOwn);
    bool OwnOrdersGiven() const { return m_ownOrdersGiven; }
    // Every queue emptied.
    void ClearTurnOrders();

    // ---- the input phase (host)
    // The phase opens and 500 00/000 goes to all (the ready flags were
    // cleared just before, CNetSessionControl::MarkPlayerBusy).
    void OpenInputPhase();
    bool IsInputOpen() const { return m_inputOpen; }
    // company -1: the host's own.
    void CompanyInputDone(int company);
    // 0 while some participant is not ready; posts the apply message once
    // per input phase.
    int CheckAllInputDone();
    // The turn limit ran out (message 0x62c).
    void ForceEndOfInput();
    // ---- the input phase (client)
    void SendInputDone();

    // ---- phase and progress texts: each sends (as host) and shows
    void AnnouncePhase(int phase);
    void SendAreaProgress(int step);
    void SendCompanyProgress(int step);
    // Sent by any program of a network game.
    void SendDirectorProgress(int step);
    void SendGameStartNotice(int value);
    // The status texts; step clamped to 0..kMaxProgressStep.
    static std::string ProgressText(const char* prefix, int step);
    // The text of phase 0..3; false for any other phase.
    static bool PhaseText(int phase, std::string& text);

    // ---- the end of the game
    // Host: 50/000 to every remote participant; the number told.
    int SendGoToJudgment();
    // Client: 50/001 to the host.
    bool SendJudgmentReady();
    bool IsTold(int player) const { return m_told.count(player) != 0; }
    bool IsAnswered(int player) const { return m_answered.count(player) != 0; }

    // ---- receivers (registered with the session by the constructor)
    void OnOrderRecord(const SNetIncoming& in);
    void OnMonthStepRecord(const SNetIncoming& in);
    void OnPhaseRecord(const SNetIncoming& in);

private:
    void OnOrderAtHost(const SNetIncoming& in);
    void OnInputDone(const SNetIncoming& in);
    void OnProgress(const SNetIncoming& in);
    void OnJudgmentReady(const SNetIncoming& in);
    void OnParticipantLost(int player);
    void CloseWhenAllAnswered();
    bool ReadNumber(const SNetIncoming& in, int& value);
    void ShowInputComplete();
    void ShowPhaseText(int phase);
    void SendToAll(const std::string& text);
    void Report(const SNetIncoming& in, const std::string& failed);

    CNetSession& m_session;
    CNetSessionControl& m_control;
    ITurnFrame& m_frame;
    CNetSession::RecordHandler m_otherActions;
    bool m_inputOpen = false;
    // Set when this input phase's orders were handed to be applied.
    bool m_applyPosted = false;
    bool m_ownOrdersGiven = false;
    // Those told of the end, with their loss counts as they were told.
    std::map<int, unsigned> m_told;
    std::set<int> m_answered;
    bool m_closing = false;
};
