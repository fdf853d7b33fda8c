/*
 * Receives and sends the short records that keep the participants' ready flags, music, sound
 * effects and screens in step, and runs the host's waits for answers. The constructor registers
 * one receiver per record class with the session. The receivers read fields with CNetRecordReader,
 * report a malformed field through the session and pass valid values to the screen frame. The
 * host's senders write the same fields, in the same order and widths, with CNetRecordBuilder, and
 * Broadcast sends them only when this program is the host. Each wait first takes a snapshot of the
 * awaited player's loss count, so a loss during the wait ends it the same way an answer does.
 */
#include "network/NetSessionControl.h"

#include <algorithm>
#include <chrono>

#include "model/NetRecordBuilder.h"
#include "model/NetRecordReader.h"
#include "model/NetSessionRecords.h"
#include "network/ScreenSyncFrame.h"
#include "platform/core/TextFormat.h"

namespace {

constexpr int kScreenClass = 600;
constexpr int kSoundGroup = 20;
constexpr int kMusicCode = 0;
constexpr int kEffectCode = 1;
// Codes of class 600 group 0. OnScreenSyncRecord and the Send methods must use the same values.
enum { kRefreshInfo = 1, kMapRect = 2, kAreaButton = 3, kPanel = 4, kShowArea = 5 };

int64_t RealNowMs() {
    using namespace std::chrono;
    // A steady clock, so a wait's deadline does not move when the wall clock is changed.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string Text(const NetRecordBytes& record) {
    // Takes the bytes up to the first zero byte, or all of them if there is none, as the text that
    // Broadcast sends.
    size_t length = 0;
    while (length < record.size() && record[length] != 0) ++length;
    return std::string(record.data(), length);
}

}  // namespace

CNetSessionControl::CNetSessionControl(CNetSession& session, IScreenSyncFrame& frame)
    : m_session(session), m_frame(frame) {
    m_session.SetClassHandler(CNetSessionRecords::kSessionClass,
                              [this](const SNetIncoming& in) { OnSessionRecord(in); });
    m_session.SetClassHandler(kScreenClass,
                              [this](const SNetIncoming& in) { OnScreenSyncRecord(in); });
}

void CNetSessionControl::Report(const SNetIncoming& in, const std::string& failed) {
    // Example: class 600, group 0, code 2 from player 3 with a bad x1 field gives "600 00/002 from
    // player 3: x1".
    m_session.ReportReceiveError(FormatText("%03d %02d/%03d from player %d: %s", in.recordClass,
                                            in.group, in.code, in.player, failed.c_str()));
}

void CNetSessionControl::Broadcast(const std::string& text, bool includeLocal) {
    // On a client, the records of the Send methods, MarkPlayerBusy and SetPlayerReady go nowhere,
    // though the local flag changes still happen.
    if (m_session.IsHost()) m_session.BroadcastRecord(text, true, includeLocal);
}

// ---- class 000

void CNetSessionControl::OnSessionRecord(const SNetIncoming& in) {
    switch (in.group) {
        case 0:
            // The refusal at the start (000 00/000); the acknowledgement
            // never reaches a handler. The host closes the connection once
            // the refusal is written: that close is this same end.
            if (in.code == 0)
                m_session.EndClientSession(kGameStartedText, CNetSession::EClientEnd::Cut);
            return;
        case CNetSessionRecords::kClearGroup:
            return OnFlags(in, 0);
        case CNetSessionRecords::kSetGroup:
            return OnFlags(in, 1);
        case kSoundGroup:
            return OnSound(in);
        default:
            // Other groups go to the handler given by SetPhaseGroups. Until it is set, they are
            // dropped.
            if (m_phases) m_phases(in);
            return;
    }
}

// value 0 handles the clear group, whose list of players is read with the record's code. value 1
// handles the set group, which names one player.
void CNetSessionControl::OnFlags(const SNetIncoming& in, int value) {
    std::vector<int> players;
    std::string failed;
    if (value == 1) {
        int player = -1;
        if (!CNetSessionRecords::ReadSetFlag(in.record, player, &failed)) return Report(in, failed);
        players.push_back(player);
    } else if (!CNetSessionRecords::ReadClearFlags(in.record, in.code, players, &failed)) {
        return Report(in, failed);
    }
    for (CNetworkData& peer : m_session.Peers()) {
        const bool listed = std::find(players.begin(), players.end(), peer.playerNumber) !=
                            players.end();
        // 10/000 names nobody: every participant with a company.
        const bool all = value == 0 && players.empty() && peer.company >= 0;
        if (listed || all) peer.readyFlag = value;
    }
    // The frame is told once per record, even when no peer matched.
    m_frame.OnReadyFlagsChanged();
}

void CNetSessionControl::OnSound(const SNetIncoming& in) {
    CNetRecordReader reader(in.record);
    int number = -1;
    // The read results are checked together through reader.Ok below, not after each read.
    reader.ReadInt(CNetSessionRecords::kNumberWidth, number, "number");
    // Codes other than music and effect are ignored without a report.
    if (in.code == kMusicCode) {
        int restart = 0;
        reader.ReadInt(1, restart, "restart flag");
        if (!reader.Ok()) return Report(in, reader.FailedField());
        // kSceneCount is 22, so scenes 0 to 21 pass and 22 is reported.
        if (number < 0 || number >= kSceneCount) return Report(in, "music scene");
        m_frame.PlayMusic(number, restart);
    } else if (in.code == kEffectCode) {
        if (!reader.Ok()) return Report(in, reader.FailedField());
        // kEffectCount is 5, so effects 0 to 4 pass.
        if (number < 0 || number >= kEffectCount) return Report(in, "sound effect");
        m_frame.PlayEffect(number);
    }
}

// ---- class 600

void CNetSessionControl::OnScreenSyncRecord(const SNetIncoming& in) {
    // Class 600 uses only group 0. Other groups are ignored.
    if (in.group != 0) return;
    switch (in.code) {
        case kRefreshInfo:
            return m_frame.RefreshInfoPanels();
        case kMapRect:
            return OnMapRect(in);
        case kAreaButton: {
            CNetRecordReader reader(in.record);
            int area = -1;
            if (!reader.ReadInt(CNetSessionRecords::kNumberWidth, area, "area"))
                return Report(in, reader.FailedField());
            // -1 passes and goes to the frame as it is. Any other value must be an existing area
            // index.
            if (area < -1 || area >= m_frame.AreaCount()) return Report(in, "area");
            return m_frame.RefreshAreaButton(area);
        }
        case kPanel:
            return m_frame.RefreshPanel();
        case kShowArea:
            return OnShowArea(in);
        default:
            return;
    }
}

void CNetSessionControl::OnMapRect(const SNetIncoming& in) {
    CNetRecordReader reader(in.record);
    int area = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, cellFlag = 0, rebuild = 0;
    // The fields are read in the order SendMapRectRedraw writes them: area, the corners, then the
    // cell flag before the rebuild flag.
    reader.ReadInt(CNetSessionRecords::kNumberWidth, area, "area");
    reader.ReadInt(CNetSessionRecords::kNumberWidth, x1, "x1");
    reader.ReadInt(CNetSessionRecords::kNumberWidth, y1, "y1");
    reader.ReadInt(CNetSessionRecords::kNumberWidth, x2, "x2");
    reader.ReadInt(CNetSessionRecords::kNumberWidth, y2, "y2");
    reader.ReadInt(1, cellFlag, "cell flag");
    reader.ReadInt(1, rebuild, "rebuild flag");
    if (!reader.Ok()) return Report(in, reader.FailedField());
    int width = 0, height = 0;
    // With no map grid there is nothing to draw, and the record is dropped without a report.
    if (!m_frame.GetMapGrid(width, height)) return;
    // The rebuild comes before the cells are drawn, so the drawing lands on the rebuilt map.
    if (rebuild == 1) m_frame.RebuildMap();
    // The rectangle is clipped to the shown area's grid.
    x1 = std::max(x1, 0);
    // Example: on a 10 by 8 grid, corners (-2,-1) and (12,5) become (0,0) and (9,5). If clipping
    // leaves x1 above x2, or y1 above y2, the loops draw nothing.
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width - 1);
    y2 = std::min(y2, height - 1);
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) m_frame.DrawMapCell(x, y, cellFlag);
    }
}

void CNetSessionControl::OnShowArea(const SNetIncoming& in) {
    CNetRecordReader reader(in.record);
    int area = -1;
    if (!reader.ReadInt(CNetSessionRecords::kNumberWidth, area, "area"))
        return Report(in, reader.FailedField());
    // -1, or the area already shown, only repaints. Any other area is checked and then selected
    // instead of repainting.
    if (area != -1 && area != m_frame.ShownArea()) {
        if (area < 0 || area >= m_frame.AreaCount()) return Report(in, "area");
        m_frame.SelectArea(area);
        return;
    }
    m_frame.RepaintMap();
}

// ---- host senders

void CNetSessionControl::MarkPlayerBusy(int player) {
    for (CNetworkData& peer : m_session.Peers()) {
        // -1 chooses each peer in the player state. Observers and absent participants keep their
        // flags.
        const bool chosen = player == -1 ? peer.state == CNetworkData::kPlayer
                                         : peer.playerNumber == player;
        if (chosen) peer.readyFlag = 0;
    }
    m_frame.OnReadyFlagsChanged();
    NetRecordBytes record;
    // The record goes only to the others, because the flag is already cleared here. The empty list
    // stands for -1.
    const std::vector<int> listed = player == -1 ? std::vector<int>{} : std::vector<int>{player};
    if (CNetSessionRecords::BuildClearFlags(listed, record)) Broadcast(Text(record), false);
}

void CNetSessionControl::SetPlayerReady(int player) {
    NetRecordBytes record;
    // The flag is also set directly below, so it is set here even when Broadcast sends nothing.
    if (CNetSessionRecords::BuildSetFlag(player, record)) Broadcast(Text(record), true);
    const int index = m_session.FindPeer(player);
    // A player who is not in the table is skipped, but the frame is still told.
    if (index >= 0) m_session.Peers()[index].readyFlag = 1;
    m_frame.OnReadyFlagsChanged();
}

bool CNetSessionControl::AreAllPlayersReady() const {
    const auto& peers = m_session.Peers();
    // An empty peer table counts as all ready.
    return std::all_of(peers.begin(), peers.end(),
                       [](const CNetworkData& peer) { return peer.readyFlag != 0; });
}

void CNetSessionControl::SendPlayMusic(int scene, int restart) {
    // The widths must match the reads in OnSound: the number width, then one digit for the restart
    // flag.
    Broadcast(CNetRecordBuilder(CNetSessionRecords::kSessionClass, kSoundGroup, kMusicCode)
                  .Int(scene, CNetSessionRecords::kNumberWidth)
                  .Int(restart ? 1 : 0, 1)
                  .Text(),
              false);
}

void CNetSessionControl::SendPlayEffect(int effect) {
    Broadcast(CNetRecordBuilder(CNetSessionRecords::kSessionClass, kSoundGroup, kEffectCode)
                  .Int(effect, CNetSessionRecords::kNumberWidth)
                  .Text(),
              false);
}

void CNetSessionControl::SendRefreshInfo() {
    Broadcast(CNetRecordBuilder(kScreenClass, 0, kRefreshInfo).Text(), false);
}

void CNetSessionControl::SendMapRectRedraw(int area, int x1, int y1, int x2, int y2, int rebuild,
                                           int cellFlag) {
    Broadcast(CNetRecordBuilder(kScreenClass, 0, kMapRect)
                  .Int(area, CNetSessionRecords::kNumberWidth)
                  .Int(x1, CNetSessionRecords::kNumberWidth)
                  .Int(y1, CNetSessionRecords::kNumberWidth)
                  .Int(x2, CNetSessionRecords::kNumberWidth)
                  .Int(y2, CNetSessionRecords::kNumberWidth)
                  .Int(cellFlag ? 1 : 0, 1)
                  .Int(rebuild ? 1 : 0, 1)
                  .Text(),
              false);
}

void CNetSessionControl::SendRefreshAreaButton(int area) {
    Broadcast(CNetRecordBuilder(kScreenClass, 0, kAreaButton)
                  .Int(area, CNetSessionRecords::kNumberWidth)
                  .Text(),
              false);
}

void CNetSessionControl::SendRefreshPanel() {
    Broadcast(CNetRecordBuilder(kScreenClass, 0, kPanel).Text(), false);
}

void CNetSessionControl::SendShowArea(int area) {
    Broadcast(CNetRecordBuilder(kScreenClass, 0, kShowArea)
                  .Int(area, CNetSessionRecords::kNumberWidth)
                  .Text(),
              false);
}

// ---- waits

bool CNetSessionControl::IsGone(int player) const {
    const int index = m_session.FindPeer(player);
    if (index < 0) return true;
    const CNetworkData& peer = m_session.Peers()[index];
    const bool absent = peer.state == CNetworkData::kPlayerAbsent ||
                        peer.state == CNetworkData::kObserverAbsent;
    // A participant with a channel-0 socket or the local flag is not gone, even in an absent
    // state.
    return absent && !peer.channels.HasSocket(0) && !peer.localFlag;
}

bool CNetSessionControl::HasLeftSince(int player, unsigned losses) const {
    // Comparing the loss count catches a participant who was lost after the snapshot and has come
    // back since, which the state alone would not show.
    return IsGone(player) || m_session.LossCount(player) != losses;
}

void CNetSessionControl::SetAwaitedPlayer(int player) {
    // Clearing the flag also broadcasts the clear. -1 clears no flag and only resets the wait.
    if (player != -1) MarkPlayerBusy(player);
    m_awaited = player;
    m_awaitedPlayer = player;
    // The snapshot lets HasLeftSince see a loss that happens during the wait.
    m_awaitedLosses = m_session.LossCount(player);
}

bool CNetSessionControl::WaitForAwaitedPlayer(int64_t timeoutMs) {
    // Local copies, because SetAwaitedPlayer(-1) below overwrites the members, and SetPlayerReady
    // still needs this player.
    const int player = m_awaitedPlayer;
    const unsigned losses = m_awaitedLosses;
    bool answered = true;
    // A deadline of 0 means no time limit.
    const int64_t deadline = timeoutMs > 0 ? RealNowMs() + timeoutMs : 0;
    // The predicate returns 1 when the answer has come or the player has left, -1 once the
    // deadline has passed, and 0 to keep waiting.
    m_session.WaitUntil([&] {
        if (m_awaited == 0) return 1;
        if (deadline > 0 && RealNowMs() >= deadline) return -1;
        if (HasLeftSince(player, losses)) {
            answered = false;
            return 1;
        }
        return 0;
    });
    // m_awaited is still nonzero here only when the deadline ended the wait, which also counts as
    // no answer.
    if (m_awaited != 0) answered = false;
    SetAwaitedPlayer(-1);
    // The player is marked ready whatever the outcome, so a timed-out or lost player does not
    // block AreAllPlayersReady.
    SetPlayerReady(player);
    return answered;
}

void CNetSessionControl::ClearAnswerWaits() {
    m_waitPlayers.clear();
    m_waitLosses.clear();
    m_waitAnswered.clear();
    m_waitValues.clear();
}

void CNetSessionControl::AddAnswerWait(int player) {
    // The four vectors grow together, so one index names the same entry in each.
    m_waitPlayers.push_back(player);
    m_waitLosses.push_back(m_session.LossCount(player));
    m_waitAnswered.push_back(0);
    m_waitValues.push_back(0);
}

bool CNetSessionControl::SetAnswer(int player, int value) {
    bool listed = false;
    for (size_t i = 0; i < m_waitPlayers.size(); ++i) {
        // Every entry of the player is marked, so a player added twice is answered in both.
        if (m_waitPlayers[i] != player) continue;
        m_waitAnswered[i] = 1;
        m_waitValues[i] = value;
        listed = true;
    }
    return listed;
}

void CNetSessionControl::WaitForAnswers() {
    // There is no deadline. The wait ends only when each entry is answered or its player has left,
    // and an empty group satisfies the predicate at once.
    m_session.WaitUntil([&] {
        for (size_t i = 0; i < m_waitPlayers.size(); ++i) {
            if (!m_waitAnswered[i] && !HasLeftSince(m_waitPlayers[i], m_waitLosses[i])) return 0;
        }
        return 1;
    });
}
