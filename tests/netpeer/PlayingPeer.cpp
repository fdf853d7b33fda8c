#include "PlayingPeer.h"

#include <chrono>
#include <cstdio>

#include "HostileFrames.h"
#include "model/NetQuestionRecords.h"
#include "model/NetRecordBuilder.h"
#include "model/NetRecordReader.h"
#include "network/NetRecordKinds.h"
#include "network/VClientSocket.h"
#include "platform/core/TextFormat.h"
#include "platform/ui/MessageLoop.h"

namespace {

using R = CNetQuestionRecords;

constexpr int kSessionClass = 0;
constexpr int kLobbyClass = 200;
constexpr int kActionClass = 400;
constexpr int kTurnClass = 500;
constexpr int kEndInputGroup = 40;
constexpr int kPhaseGroup = 30;
constexpr int kInputCompleteCode = 0;
constexpr int kElectionGroup = 0;
constexpr int kVoteCountCode = 1;
// The lobby's set-up and founding records this player answers.
constexpr int kSlotGroup = 3;
constexpr int kSlotCode = 1;
constexpr int kScheduleGroup = 4;
constexpr int kSchedulePrompt = 0;
constexpr int kScheduleCode = 1;
constexpr int kFoundingWeeks = 7;
// Session state 4: the game runs.
constexpr int kRunningState = 4;

constexpr int kJoinLimitMs = 150000;
constexpr int kDropLimitMs = 30000;
// How often the frames sent are noted, at most: a reader of the log can
// tell a slow run from a stuck one.
constexpr int kProgressNoteMs = 10000;

}  // namespace

CPlayingPeer::CPlayingPeer(const SEntry& entry)
    : m_entry(entry), m_session(*this), m_lobby(m_session, *this, *this) {
    m_lobby.SetLaterGroups([this](const SNetIncoming& in) { OnSetupRecord(in); });
    m_session.SetClassHandler(kSessionClass,
                              [this](const SNetIncoming& in) { OnSessionRecord(in); });
    m_session.SetClassHandler(kTurnClass, [this](const SNetIncoming& in) { OnTurnRecord(in); });
    m_session.SetClassHandler(kActionClass, [this](const SNetIncoming& in) { OnActionRecord(in); });
}

void CPlayingPeer::AddLogLine(const std::string& line) {
    // The session ends itself when the host leaves a record unacknowledged
    // too long: then the host took nothing more, rather than closed.
    if (line.rfind("]No acknowledgement", 0) == 0) m_hostSilent = true;
    std::fprintf(stderr, "%s\n", line.c_str());
}

void CPlayingPeer::ShowMessageBox(const std::string& text) {
    std::fprintf(stderr, "box: %s\n", text.c_str());
}

void CPlayingPeer::ShowEntryDialog(bool) {
    m_lobby.SendEntryData(m_entry.name, m_entry.company, m_entry.colour);
}

// ---------------------------------------------------------------- receiving

void CPlayingPeer::OnSetupRecord(const SNetIncoming& in) {
    CNetRecordReader reader(in.record);
    if (in.group == kSlotGroup && in.code == kSlotCode) {
        int slot = -1, player = -1;
        if (reader.ReadInt(2, slot, "slot") && reader.ReadInt(4, player, "player") &&
            player == m_session.GetOwnPlayerNumber())
            m_company = slot;
        return;
    }
    if (in.group != kScheduleGroup || in.code != kSchedulePrompt || m_company < 0) return;
    // Seven weeks of raising funds.
    CNetRecordBuilder schedule(kLobbyClass, kScheduleGroup, kScheduleCode);
    schedule.Int(m_company, 2);
    for (int week = 0; week < kFoundingWeeks; ++week) schedule.Int(0, 3);
    m_session.SendRecordToHost(schedule.Text(), true);
}

void CPlayingPeer::OnSessionRecord(const SNetIncoming& in) {
    if (in.group == kEndInputGroup && in.code == 0) ReportInputDone();
    if (in.group == kPhaseGroup && in.code == kInputCompleteCode) m_inputOpen = false;
}

void CPlayingPeer::OnTurnRecord(const SNetIncoming& in) {
    if (in.group != 0 || in.code != 0) return;
    m_sessionState = kRunningState;
    ++m_inputPhases;
    m_inputReported = false;
    m_inputOpen = true;
}

void CPlayingPeer::ReportInputDone() {
    if (m_inputReported) return;
    m_inputReported = true;
    m_session.SendRecordToHost(CNetRecordBuilder(kTurnClass, 0, 1).Text(), true);
}

// Every question to this player's company is answered as a cautious player
// would: no, no bid, no director; every event that waits is seen. The home
// field's answer would come from a map click: none comes.
void CPlayingPeer::OnActionRecord(const SNetIncoming& in) {
    if (in.group == kElectionGroup && in.code == kVoteCountCode) return Answer(1, false);
    if (in.group == R::kQuestionGroup && in.code != R::kAnswerCode) {
        const bool integer = R::IsIntegerAnswer(in.code);
        return Answer(in.code == R::kDirectorChoice ? -1 : 0, integer);
    }
    if (in.group != R::kEventGroup) return;
    switch (in.code) {
        case R::kEarthquake:
        case R::kPaymentNotice:
        case R::kMustSell:
            return Answer(1, false);
        case R::kMerger: {
            CNetRecordReader reader(in.record);
            int absorbing = -1, absorbed = -1;
            if (reader.ReadInt(4, absorbing, "absorbing") &&
                reader.ReadInt(4, absorbed, "absorbed") && absorbed == m_company)
                Answer(1, false);
            return;
        }
        default:
            return;
    }
}

void CPlayingPeer::Answer(int value, bool integer) {
    SNetAnswer answer;
    if (integer)
        answer.values.push_back(value);
    else
        answer.flags.push_back(value);
    std::string text, error;
    if (R::BuildAnswer(answer, text, error)) m_session.SendRecordToHost(text, true);
}

// ---------------------------------------------------------------- sending

bool CPlayingPeer::AllChannelsFree() const {
    for (int flag : m_session.ClientChannels().freeFlags)
        if (flag != 1) return false;
    return true;
}

void CPlayingPeer::SendBytes(int channel, const std::string& bytes) {
    CVClientSocket* socket = m_session.ClientChannels().sockets[static_cast<size_t>(channel)];
    if (socket) socket->QueueBytes(bytes.data(), static_cast<int>(bytes.size()));
}

bool CPlayingPeer::SendFrame(const SHostileFrame& frame) {
    using EHow = SHostileFrame::EHow;
    if (frame.how == EHow::InTurn) {
        // The record text: what the frame holds before its zero padding.
        const size_t end = frame.bytes.find_last_not_of('\0');
        const std::string text = frame.bytes.substr(0, end == std::string::npos ? 0 : end + 1);
        return m_session.SendRecordToHost(text, true);
    }
    // The stream breaks on the channel whose turn it is, once every record
    // before has been taken.
    if (!WaitFor(&CPlayingPeer::AllChannelsFree, kDropLimitMs)) return false;
    const int channel = m_session.ClientChannels().currentChannel;
    for (const auto& [to, bytes] : CHostileFrames::BreakingSends(frame, channel))
        SendBytes(to, bytes);
    return true;
}

bool CPlayingPeer::WaitFor(bool (CPlayingPeer::*condition)() const, int limitMs) {
    return CMessageLoop::WaitDispatching(limitMs, [&] { return (this->*condition)(); });
}

void CPlayingPeer::NoteSent(int sent) {
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastNote < std::chrono::milliseconds(kProgressNoteMs)) return;
    m_lastNote = now;
    std::fprintf(stderr, "player: frames sent: %d\n", sent);
}

// Each frame waits for its channel, which the host frees once it took the
// record before there: the frames go on as long as the host takes them, and
// the session ends when it takes none within the acknowledgement time-out.
int CPlayingPeer::Run(int frames, CHostileFrames& generator) {
    m_session.SetHostAddress("127.0.0.1");
    if (!m_session.OpenNetwork()) return 1;
    if (!WaitFor(&CPlayingPeer::GameRuns, kJoinLimitMs) || m_ended) {
        std::fprintf(stderr, "player: the game never ran\n");
        return 2;
    }
    std::fprintf(stderr, "player: the game runs\n");
    int sent = 0, reported = 0;
    bool inputOpen = true;
    for (; sent + 1 < frames && !m_ended; ++sent) {
        // While the month runs this player's turn is over until the next.
        inputOpen = m_inputOpen || (WaitFor(&CPlayingPeer::InputOpen, kJoinLimitMs) && !m_ended);
        if (!inputOpen) break;
        const SHostileFrame frame = generator.Next();
        if (!SendFrame(frame)) break;
        if (frame.reported) ++reported;
        NoteSent(sent + 1);
    }
    ReportInputDone();
    const bool allSent = sent + 1 >= frames && !m_ended;
    const bool breaking = allSent && frames > 0 && SendFrame(generator.StreamBreak(true));
    if (breaking) ++sent;
    const bool dropped = WaitFor(&CPlayingPeer::Ended, kDropLimitMs);
    if (frames > 0 && !breaking)
        std::fprintf(stderr, "player: %s\n", StopReason(inputOpen, allSent).c_str());
    std::fprintf(stderr, "player sent %d frames, %d to be reported, in company %d; %s\n", sent,
                 reported, m_company, dropped ? "dropped" : "not dropped");

    return dropped && sent == frames ? 0 : 2;
}

std::string CPlayingPeer::StopReason(bool inputOpen, bool allSent) const {
    if (m_hostSilent)
        return "no progress, the host took no record within the acknowledgement time-out";
    if (m_ended) return "the host's stream closed before the breaking frame";
    if (!inputOpen)
        return "no input phase opened for " + std::to_string(kJoinLimitMs / 1000) + " s";
    if (allSent)
        return "the records before the breaking frame were not all taken within " +
               std::to_string(kDropLimitMs / 1000) + " s";
    return "the session took no more frames";
}
