/*
 * Runs the turn of a networked month over a CNetSession: orders, the input phase, the progress
 * texts and the move to judgment at game end. The constructor routes the action class, the step
 * class and the control's phase groups to OnOrderRecord, OnMonthStepRecord and OnPhaseRecord, and
 * registers a send refusal and a loss handler. The host opens input with a month-start record and
 * files each client's orders under that client's peer. When every player is ready, the host sends
 * input completion and posts the applying of orders, once per phase. At game end the host tells
 * each remote peer to go to judgment and closes the program once each of them has answered or
 * left.
 */
#include "network/NetTurn.h"

#include <algorithm>

#include "model/CmdSet.h"
#include "model/NetOrderRecord.h"
#include "model/NetRecordBuilder.h"
#include "model/NetRecordReader.h"
#include "model/NetSessionRecords.h"
#include "model/OrderType.h"
#include "network/NetSessionControl.h"
#include "network/TurnFrame.h"
#include "platform/core/TextFormat.h"

namespace {

// These are codes of group 0 in kStepClass. Month start goes from the host to clients, and input
// done goes from a client to the host.
constexpr int kMonthStartCode = 0;
constexpr int kInputDoneCode = 1;
// These are codes of kPhaseGroup in the session class. Each code but input complete carries one
// number.
enum {
    kInputCompleteCode = 0,
    kAreaStepCode = 1,
    kPhaseCode = 2,
    kDirectorStepCode = 3,
    kCompanyStepCode = 4,
    kStartNoticeCode = 6
};
// These are codes of kJudgmentGroup. The host sends "go to judgment"; a client answers "ready".
constexpr int kGoToJudgmentCode = 0;
constexpr int kJudgmentReadyCode = 1;

constexpr const char* kInputCompleteText = "Player input completion";
constexpr const char* kStartGameText = "]Start Game.";

// A record of kind alone, with no payload.
std::string Record(int recordClass, int group, int code) {
    return CNetRecordBuilder(recordClass, group, code).Text();
}

// A session-class record with one number of kNumberWidth digits, read back by ReadNumber.
std::string NumberRecord(int group, int code, int value) {
    return CNetRecordBuilder(CNetSessionRecords::kSessionClass, group, code)
        .Int(value, CNetSessionRecords::kNumberWidth)
        .Text();
}

// Step numbers travel in four digits.
int ToWire(int step) {
    // For example, -3 goes out as 0 and 12345 as 9999.
    return std::clamp(step, 0, 9999);
}

}  // namespace

CNetTurn::CNetTurn(CNetSession& session, CNetSessionControl& control, ITurnFrame& frame)
    : m_session(session), m_control(control), m_frame(frame) {
    m_session.SetClassHandler(kActionClass, [this](const SNetIncoming& in) { OnOrderRecord(in); });
    m_session.SetClassHandler(kStepClass, [this](const SNetIncoming& in) { OnMonthStepRecord(in); });
    m_control.SetPhaseGroups([this](const SNetIncoming& in) { OnPhaseRecord(in); });
    // A player who has answered judgment is barred, so nothing more is sent to him.
    m_session.SetSendRefusal([this](int player) { return IsAnswered(player); });
    m_session.SetLossHandler([this](int player) { OnParticipantLost(player); });
}

void CNetTurn::Report(const SNetIncoming& in, const std::string& failed) {
    m_session.ReportReceiveError(FormatText("%03d %02d/%03d from player %d: %s", in.recordClass,
                                            in.group, in.code, in.player, failed.c_str()));
}

// Only the host broadcasts, to non-local peers with channels marked busy. On a client the announce
// methods below only update the local status.
void CNetTurn::SendToAll(const std::string& text) {
    if (m_session.IsHost()) m_session.BroadcastRecord(text, true, false);
}

// ---------------------------------------------------------------- orders

bool CNetTurn::SendOrder(const CCmdSet& order, int company, const std::vector<int>& skip) {
    const bool host = m_session.IsHost();
    std::string text, error;
    // A client's order carries company -1; the host files it under the sending peer. The host's
    // order names the company for its clients.
    if (!CNetOrderRecord::Build(order, host ? company : -1, text, error)) {
        m_session.ReportSendError(error);
        return false;
    }
    if (!host) return m_session.SendRecordToHost(text, true);
    // A snapshot: sending waits for channels and may change the table.
    std::vector<int> players;
    for (const CNetworkData& peer : m_session.Peers()) {
        // A peer without a company is never skipped. The snapshot keeps only remote peers whose
        // company is not in skip.
        const bool skipped = peer.company >= 0 &&
                             std::find(skip.begin(), skip.end(), peer.company) != skip.end();
        if (!peer.localFlag && !skipped) players.push_back(peer.playerNumber);
    }
    // Failed sends are not counted: true means the order was framed.
    for (int player : players) m_session.SendToPlayer(player, text, true);
    return true;
}

void CNetTurn::StoreOrder(const CCmdSet& order, int player, bool notOwn) {
    for (CNetworkData& peer : m_session.Peers()) {
        // Player -1 picks the first local peer; any other value picks the peer with that number.
        // Only the first match gets the order, and with no match it is dropped.
        const bool chosen = player == -1 ? peer.localFlag != 0 : peer.playerNumber == player;
        if (!chosen) continue;
        peer.turnOrders.push_back(order);
        if (player == -1 && !notOwn) m_ownOrdersGiven = true;
        return;
    }
}

void CNetTurn::ClearTurnOrders() {
    for (CNetworkData& peer : m_session.Peers()) peer.turnOrders.clear();
    m_ownOrdersGiven = false;
}

void CNetTurn::OnOrderRecord(const SNetIncoming& in) {
    if (in.group != CNetOrderRecord::kGroup || in.code != CNetOrderRecord::kCode) {
        // Action records of any other group or code go to m_otherActions if one is set.
        if (m_otherActions) m_otherActions(in);
        return;
    }
    if (m_session.IsHost()) return OnOrderAtHost(in);
    int company = -1;
    CCmdSet order;
    std::string failed;
    if (!CNetOrderRecord::Read(in.record, true, company, order, failed)) return Report(in, failed);
    const int type = order.GetOrderType();
    if (type < eORDER_FIRST || type > eORDER_LAST)
        return Report(in, FormatText("order of unknown type %d", type));
    // A refused order is only logged; nothing is sent back.
    if (!m_frame.ApplyReceivedOrder(company, order)) {
        Report(in, FormatText("order of type %d for company %d refused", order.GetOrderType(),
                              company));
    }
}

void CNetTurn::OnOrderAtHost(const SNetIncoming& in) {
    // An order on a socket of no participant has no queue to go to.
    const int index = m_session.FindPeer(in.player);
    if (in.player < 0 || index < 0) return;
    int company = -1;
    CCmdSet order;
    std::string failed;
    if (!CNetOrderRecord::Read(in.record, false, company, order, failed)) return Report(in, failed);
    const int type = order.GetOrderType();
    // No routine takes it; a peer that sends it is told of in the log.
    if (type < eORDER_FIRST || type > eORDER_LAST)
        return Report(in, FormatText("order of unknown type %d", type));
    const CNetworkData& peer = m_session.Peers()[static_cast<size_t>(index)];
    // An order is filed only from a participant playing a company, while input is open and before
    // his input done. For example, an order that arrives after his input done finds readyFlag set
    // and is reported.
    if (peer.company < 0 || peer.state != CNetworkData::kPlayer)
        return Report(in, FormatText("order of type %d from a participant without a company", type));
    if (!m_inputOpen || peer.readyFlag != 0)
        return Report(in, FormatText("order of type %d outside the input phase", type));
    // notOwn leaves m_ownOrdersGiven as it was.
    StoreOrder(order, in.player, true);
}

// ---------------------------------------------------------------- input phase

void CNetTurn::OpenInputPhase() {
    // This resets the once-per-phase guard of CheckAllInputDone.
    m_applyPosted = false;
    m_inputOpen = true;
    SendToAll(Record(kStepClass, 0, kMonthStartCode));
}

void CNetTurn::SendInputDone() {
    // Only a client sends this; the host marks its own company through CompanyInputDone.
    if (!m_session.IsHost()) m_session.SendRecordToHost(Record(kStepClass, 0, kInputDoneCode), true);
}

void CNetTurn::CompanyInputDone(int company) {
    if (!m_session.IsHost()) return;
    // -1: the host's own company; an observing host has none whose player
    // could be marked, and its end only checks the others.
    if (company == -1) company = m_frame.OwnCompany();
    int player = -1;
    for (const CNetworkData& peer : m_session.Peers())
        if (company >= 0 && peer.company == company) player = peer.playerNumber;
    if (player != -1) m_control.SetPlayerReady(player);
    if (m_frame.IsForcedEnd()) m_frame.StopTurnLimit();
    CheckAllInputDone();
}

int CNetTurn::CheckAllInputDone() {
    // The result is 0 until the host has every player ready, then 1.
    if (!m_session.IsHost() || !m_control.AreAllPlayersReady()) return 0;
    // Once per input phase: a second run (a participant lost while the
    // host waits) must not apply the orders again.
    if (m_applyPosted) return 1;
    m_applyPosted = true;
    // Input closes before anything else, so orders arriving from here on are refused. Then clients
    // are told, and the applying is posted, not run.
    m_inputOpen = false;
    m_frame.StopTurnLimit();
    ShowInputComplete();
    SendToAll(Record(CNetSessionRecords::kSessionClass, kPhaseGroup, kInputCompleteCode));
    m_frame.PostApplyOrders();
    return 1;
}

void CNetTurn::ForceEndOfInput() {
    if (!m_session.IsHost()) {
        m_frame.OnEndOfInput();
        return;
    }
    const std::string record = Record(CNetSessionRecords::kSessionClass, kEndInputGroup, 0);
    SendToAll(record);
    std::vector<int> players;
    for (const CNetworkData& peer : m_session.Peers()) players.push_back(peer.playerNumber);
    bool anyPlayer = false;
    for (int player : players) {
        const int index = m_session.FindPeer(player);
        if (index < 0) continue;
        const CNetworkData& peer = m_session.Peers()[static_cast<size_t>(index)];
        // Local peers, peers awaiting game data and peers without a company are not sent a second
        // copy.
        if (peer.localFlag || m_frame.IsAwaitingGameData(player) || peer.company == -1) continue;
        anyPlayer = true;
        // The second copy finds the player's turn already reported: it is
        // answered by no second 500 00/001.
        m_session.SendToPlayer(player, record, true);
    }
    m_frame.OnEndOfInput();
    // If no remote player was sent that copy, none will answer it, so the host checks readiness
    // itself.
    if (!anyPlayer) CheckAllInputDone();
}

void CNetTurn::OnMonthStepRecord(const SNetIncoming& in) {
    if (in.group != 0) return;
    // Month start acts only on a client and input done only at the host; any other code is
    // ignored.
    if (in.code == kMonthStartCode && !m_session.IsHost()) return m_frame.OnMonthStart();
    if (in.code == kInputDoneCode && m_session.IsHost()) return OnInputDone(in);
}

void CNetTurn::OnInputDone(const SNetIncoming& in) {
    const int index = m_session.FindPeer(in.player);
    if (in.player < 0 || index < 0) return;
    const CNetworkData& peer = m_session.Peers()[static_cast<size_t>(index)];
    if (peer.company < 0 || peer.state != CNetworkData::kPlayer)
        return Report(in, "input done from a participant without a company");
    // The same checks as for orders apply, so a second input done from a peer already ready is
    // reported, not counted.
    if (!m_inputOpen || peer.readyFlag != 0) return Report(in, "input done outside the input phase");
    CompanyInputDone(peer.company);
}

// ---------------------------------------------------------------- texts

std::string CNetTurn::ProgressText(const char* prefix, int step) {
    // The text has n+1 marks: step 2 gives prefix + ">>>", and a negative step gives one. The step
    // is capped at kMaxProgressStep.
    const int n = std::clamp(step, 0, kMaxProgressStep);
    return std::string(prefix) + std::string(static_cast<size_t>(n) + 1, '>');
}

bool CNetTurn::PhaseText(int phase, std::string& text) {
    // Phase 0 shows an empty status; a phase out of range leaves the status as it was.
    static const char* const kTexts[] = {"", "Calculate Proceeds", "Process Event", "Manage Company"};
    if (phase < 0 || phase > 3) return false;
    text = kTexts[phase];
    return true;
}

void CNetTurn::ShowPhaseText(int phase) {
    std::string text;
    if (PhaseText(phase, text)) m_frame.SetStatusText(text);
}

void CNetTurn::ShowInputComplete() {
    if (m_frame.HumanCompanyCount() != 0) m_frame.AddInfoMessage(kInputCompleteText);
}

void CNetTurn::AnnouncePhase(int phase) {
    // Clients receive the phase clamped to four digits, while the host shows the value as given.
    SendToAll(NumberRecord(kPhaseGroup, kPhaseCode, ToWire(phase)));
    ShowPhaseText(phase);
}

void CNetTurn::SendAreaProgress(int step) {
    SendToAll(NumberRecord(kPhaseGroup, kAreaStepCode, ToWire(step)));
    m_frame.SetStatusText(ProgressText(kAreaStepText, step));
}

void CNetTurn::SendCompanyProgress(int step) {
    SendToAll(NumberRecord(kPhaseGroup, kCompanyStepCode, ToWire(step)));
    m_frame.SetStatusText(ProgressText(kCompanyStepText, step));
}

void CNetTurn::SendDirectorProgress(int step) {
    const std::string record = NumberRecord(kPhaseGroup, kDirectorStepCode, ToWire(step));
    // Director progress also goes from a client to the host; the other progress records go only
    // from the host.
    if (m_session.IsHost())
        SendToAll(record);
    else
        m_session.SendRecordToHost(record, true);
    m_frame.SetStatusText(ProgressText(kDirectorStepText, step));
}

void CNetTurn::SendGameStartNotice(int value) {
    if (!m_session.IsHost()) return;
    SendToAll(NumberRecord(kPhaseGroup, kStartNoticeCode, ToWire(value)));
    // Value 0 logs the start of the game here and, on receipt, at each client.
    if (value == 0) m_frame.AddNetworkLog(kStartGameText);
}

bool CNetTurn::ReadNumber(const SNetIncoming& in, int& value) {
    CNetRecordReader reader(in.record);
    // On failure the name of the field that failed to read is reported.
    if (reader.ReadInt(CNetSessionRecords::kNumberWidth, value, "number")) return true;
    Report(in, reader.FailedField());
    return false;
}

void CNetTurn::OnPhaseRecord(const SNetIncoming& in) {
    if (in.group == kPhaseGroup) return OnProgress(in);
    if (in.group == kEndInputGroup) {
        // The end of input is acted on only by a client; the host's own end runs in
        // ForceEndOfInput.
        if (in.code == 0 && !m_session.IsHost()) m_frame.OnEndOfInput();
        return;
    }
    if (in.group != kJudgmentGroup) return;
    if (in.code == kGoToJudgmentCode && !m_session.IsHost()) {
        // After this record's acknowledgement: the client's steps wait.
        m_session.Defer([this] { m_frame.GoToJudgment(); });
    } else if (in.code == kJudgmentReadyCode && m_session.IsHost()) {
        OnJudgmentReady(in);
    }
}

void CNetTurn::OnProgress(const SNetIncoming& in) {
    // Input complete carries no number; every other code reads one, and an unreadable number shows
    // nothing.
    if (in.code == kInputCompleteCode) return ShowInputComplete();
    int value = 0;
    switch (in.code) {
        case kAreaStepCode:
            if (ReadNumber(in, value)) m_frame.SetStatusText(ProgressText(kAreaStepText, value));
            return;
        case kPhaseCode:
            if (ReadNumber(in, value)) ShowPhaseText(value);
            return;
        case kDirectorStepCode:
            if (ReadNumber(in, value)) m_frame.SetStatusText(ProgressText(kDirectorStepText, value));
            return;
        case kCompanyStepCode:
            if (ReadNumber(in, value)) m_frame.SetStatusText(ProgressText(kCompanyStepText, value));
            return;
        case kStartNoticeCode:
            if (ReadNumber(in, value) && value == 0) m_frame.AddNetworkLog(kStartGameText);
            return;
        default:
            return;
    }
}

// ---------------------------------------------------------------- game end

int CNetTurn::SendGoToJudgment() {
    if (!m_session.IsHost()) return 0;
    const std::string record =
        Record(CNetSessionRecords::kSessionClass, kJudgmentGroup, kGoToJudgmentCode);
    std::vector<int> players;
    for (const CNetworkData& peer : m_session.Peers())
        if (!peer.localFlag) players.push_back(peer.playerNumber);
    for (int player : players) {
        // The loss count is taken before the send, so a loss during the send's wait counts as
        // leaving after being told.
        const unsigned losses = m_session.LossCount(player);
        // Only peers sent the record successfully are entered, and emplace keeps an earlier entry.
        // The count covers every player told so far.
        if (m_session.SendToPlayer(player, record, true)) m_told.emplace(player, losses);
    }
    return static_cast<int>(m_told.size());
}

bool CNetTurn::SendJudgmentReady() {
    // False at the host or when the send fails.
    return !m_session.IsHost() &&
           m_session.SendRecordToHost(
               Record(CNetSessionRecords::kSessionClass, kJudgmentGroup, kJudgmentReadyCode), true);
}

void CNetTurn::OnJudgmentReady(const SNetIncoming& in) {
    // A ready answer from a player never told, or a second one, is ignored.
    if (!IsTold(in.player) || IsAnswered(in.player)) return;
    m_answered.insert(in.player);
    CloseWhenAllAnswered();
}

void CNetTurn::OnParticipantLost(int player) {
    // The host may have waited for him alone; it looks once his loss has
    // been handled.
    if (IsTold(player) && !IsAnswered(player)) m_session.Defer([this] { CloseWhenAllAnswered(); });
}

void CNetTurn::CloseWhenAllAnswered() {
    // A later call after closing has started does nothing.
    if (m_closing) return;
    for (const auto& [player, losses] : m_told) {
        // One that left after it was told answers no more.
        if (!IsAnswered(player) && !m_control.HasLeftSince(player, losses)) return;
    }
    // Each of a lost participant's channels tells its loss: the program is
    // closed once.
    m_closing = true;
    m_frame.CloseProgram();
}
