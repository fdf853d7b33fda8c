/*
 * Carries the question exchange between host and players: the host sends a question or notice to
 * one player or to a group and waits for answer records, and each player's machine reads the
 * record, asks its frame and answers. Incoming records pass through OnRecord, which hands answers
 * to OnAnswerRecord and, at a client, sends elections, questions and notices to their handlers. A
 * single-player wait goes through AskPlayer, which keeps the whole answer in m_answer for
 * GetNetAnswer and GetNetQueryAnswer to read. A group wait goes through AskTogether, and the
 * session control keeps one value per player.
 */
#include "network/NetQuestions.h"

#include <string_view>

#include "model/NetRecordReader.h"
#include "network/NetSessionControl.h"
#include "network/QuestionFrame.h"
#include "platform/core/TextFormat.h"

namespace {

using Questions = CNetQuestionRecords;

// What a question is answered with when its record was refused: no, no bid,
// no director. The host's wait ends all the same.
int RefusedAnswer(int code) {
    return code == Questions::kDirectorChoice ? -1 : 0;
}

// The text after the record's code, up to its zero byte.
std::string_view Payload(const NetRecordBytes& record) {
    // Starts at kNetPayloadStart and stops at the first zero byte, or at the record's end when
    // there is none.
    std::string_view text(record.data() + kNetPayloadStart,
                          record.size() - static_cast<size_t>(kNetPayloadStart));
    const size_t zero = text.find('\0');
    return zero == std::string_view::npos ? text : text.substr(0, zero);
}

}  // namespace

CNetQuestions::CNetQuestions(CNetSession& session, CNetSessionControl& control,
                             IQuestionFrame& frame)
    : m_session(session), m_control(control), m_frame(frame) {}

bool CNetQuestions::Handles(int group, int code) {
    // The election group is taken only for its two codes, the question group for every code, and
    // the event group only for codes that Find knows.
    if (group == kElectionGroup) return code == kElectionCode || code == kVoteCountCode;
    if (group == Questions::kQuestionGroup) return true;
    return group == Questions::kEventGroup && Questions::Find(group, code) != nullptr;
}

void CNetQuestions::Report(const SNetIncoming& in, const std::string& failed) {
    // Class, group and code are printed as three, two and three digits: class 200, group 1, code 5
    // from player 3 reads 200 01/005 from player 3.
    m_session.ReportReceiveError(FormatText("%03d %02d/%03d from player %d: %s", in.recordClass,
                                            in.group, in.code, in.player, failed.c_str()));
}

void CNetQuestions::OnRecord(const SNetIncoming& in) {
    if (!Handles(in.group, in.code)) return;
    // Answers are let through on both sides; OnAnswerRecord itself refuses them at a client.
    if (in.group == Questions::kQuestionGroup && in.code == Questions::kAnswerCode)
        return OnAnswerRecord(in);
    // Everything else flows from the host only.
    if (m_session.IsHost()) return Report(in, "not taken at the host");
    if (in.group == kElectionGroup) return OnElectionRecord(in);
    if (in.group == Questions::kQuestionGroup) return OnQuestion(in);
    OnWaitingNotice(in);
}

// ---------------------------------------------------------------- the player's machine

bool CNetQuestions::SendAnswer(const SNetAnswer& answer) {
    std::string text, error;
    if (!Questions::BuildAnswer(answer, text, error)) {
        m_session.ReportSendError(error);
        return false;
    }
    return m_session.SendRecordToHost(text, true);
}

void CNetQuestions::Answer(int code, int value) {
    SNetAnswer answer;
    // An integer answer carries the value as it is; any other carries a flag, so a value of 5 is
    // sent as 1.
    if (Questions::IsIntegerAnswer(code))
        answer.values.push_back(value);
    else
        answer.flags.push_back(value != 0 ? 1 : 0);
    SendAnswer(answer);
}

bool CNetQuestions::ReadFields(const SNetIncoming& in, std::vector<int>& fields) {
    std::string failed;
    // A record must both parse and pass the check against the frame's tables; either failure is
    // reported.
    if (!Questions::Read(in.record, in.group, in.code, fields, failed) ||
        !Questions::Check(in.group, in.code, fields, m_frame.Tables(), failed)) {
        Report(in, failed);
        return false;
    }
    return true;
}

void CNetQuestions::OnQuestion(const SNetIncoming& in) {
    // A question for a company's player: nobody here to ask.
    const int company = m_frame.OwnCompany();
    if (company < 0) return;
    // An unknown question is reported and left unanswered; one that fails to read is answered with
    // the refused value.
    if (!Questions::Find(in.group, in.code)) return Report(in, "unknown question");
    std::vector<int> fields;
    if (!ReadFields(in, fields)) return Answer(in.code, RefusedAnswer(in.code));
    Answer(in.code, m_frame.AnswerQuestion(in.code, company, fields));
}

void CNetQuestions::OnWaitingNotice(const SNetIncoming& in) {
    const int company = m_frame.OwnCompany();
    const bool toPlayer = in.code == Questions::kPaymentNotice || in.code == Questions::kMustSell ||
                          in.code == Questions::kHomeField;
    // Payment, must-sell and home-field notices concern only a company's player; the others reach
    // every machine.
    if (toPlayer && company < 0) return;
    std::vector<int> fields;
    const bool read = ReadFields(in, fields);
    switch (in.code) {
        case Questions::kHomeField:
            // The map click that picks the site answers.
            if (read) m_frame.BeginHomeFieldSelection(company, fields[0]);
            return;
        case Questions::kMerger:
            // Only the absorbed company's player is waited for.
            if (!read) return;
            m_frame.ShowWaitingNotice(in.code, fields);
            // Only the machine whose company equals fields[1] answers.
            if (fields[1] == company) Answer(in.code, 1);
            return;
        default:
            // Seen, even when refused: the host goes on.
            if (read) m_frame.ShowWaitingNotice(in.code, fields);
            Answer(in.code, 1);
            return;
    }
}

void CNetQuestions::OnElectionRecord(const SNetIncoming& in) {
    const std::string_view text = Payload(in.record);
    if (in.code == kElectionCode) {
        // A start is not answered; the vote counts are answered even when they could not be
        // applied.
        if (!m_frame.StartElection(text)) Report(in, "election");
        return;
    }
    if (!m_frame.FinishElection(text)) Report(in, "vote counts");
    // The host waits for every machine to have seen the result.
    Answer(in.code, 1);
}

// ---------------------------------------------------------------- host

void CNetQuestions::OnAnswerRecord(const SNetIncoming& in) {
    if (!m_session.IsHost()) return Report(in, "answer at a client");
    SNetAnswer answer;
    std::string failed;
    if (!Questions::ReadAnswer(in.record, answer, failed)) return Report(in, failed);
    bool taken = false;
    // A single wait set by AskPlayer takes the answer first when the sender is the awaited player;
    // -1 and 0 never match.
    const int awaited = m_control.GetAwaitedPlayer();
    if (awaited != -1 && awaited != 0 && awaited == in.player) {
        m_answer = answer;
        m_control.OnAwaitedAnswer();
        taken = true;
    }
    // A group wait keeps one value: the only flag, else the only number, else 0. Flags [1] give 1,
    // values [250] give 250, and two flags with no numbers give 0.
    const int value = answer.flags.size() == 1    ? answer.flags[0]
                      : answer.values.size() == 1 ? answer.values[0]
                                                  : 0;
    // A group left from an earlier question is not answered by a single
    // wait's answer.
    if (!taken && m_control.SetAnswer(in.player, value)) {
        m_control.SetPlayerReady(in.player);
        taken = true;
    }
    if (!taken) Report(in, "answer nobody awaits");
}

int CNetQuestions::GetNetAnswer(int i) const {
    // Returns -1 for an index beyond the flags of the last single answer.
    return i >= 0 && i < static_cast<int>(m_answer.flags.size())
               ? m_answer.flags[static_cast<size_t>(i)]
               : -1;
}

int CNetQuestions::GetNetQueryAnswer(int i) const {
    return i >= 0 && i < static_cast<int>(m_answer.values.size())
               ? m_answer.values[static_cast<size_t>(i)]
               : -1;
}

bool CNetQuestions::AskPlayer(int player, const std::string& record, SNetAnswer& answer,
                              int64_t timeoutMs) {
    // Host only. The answer is cleared and the player is awaited before sending; a failed send
    // clears the wait and marks the player ready again. A positive timeout is scaled by the
    // session, and answer is filled only when the wait succeeds.
    if (!m_session.IsHost()) return false;
    // A program that waits for the game data takes no game record until
    // its transfer: its player cannot answer, and the default stands.
    if (m_frame.IsAwaitingGameData(player)) return false;
    m_answer = SNetAnswer{};
    m_control.SetAwaitedPlayer(player);
    if (!m_session.SendToPlayer(player, record, true)) {
        m_control.SetAwaitedPlayer(-1);
        m_control.SetPlayerReady(player);
        return false;
    }
    const int64_t waitMs = timeoutMs > 0 ? CNetSession::ScaledTimeout(timeoutMs) : 0;
    if (!m_control.WaitForAwaitedPlayer(waitMs)) return false;
    answer = m_answer;
    return true;
}

std::vector<SGroupAnswer> CNetQuestions::AskTogether(const std::vector<int>& players,
                                                     const std::string& record) {
    // A player still awaiting game data, or one the record cannot reach, is answered 0 at once.
    // Afterwards only positive values from players who still have a record with a company are
    // returned, each paired with that company.
    BeginGroupWait(players);
    // Everybody is asked before anybody is awaited: they decide at once.
    for (int player : players)
        if (m_frame.IsAwaitingGameData(player) || !m_session.SendToPlayer(player, record, true))
            m_control.SetAnswer(player, 0);
    WaitForGroup();
    std::vector<SGroupAnswer> answers;
    const std::vector<int>& listed = m_control.WaitPlayers();
    const std::vector<int>& values = m_control.WaitValues();
    for (size_t i = 0; i < listed.size() && i < values.size(); ++i) {
        const int index = m_session.FindPeer(listed[i]);
        if (values[i] <= 0 || index < 0) continue;
        const int company = m_session.Peers()[static_cast<size_t>(index)].company;
        if (company >= 0) answers.push_back({company, values[i]});
    }
    return answers;
}

void CNetQuestions::BeginGroupWait(const std::vector<int>& players) {
    // Earlier waits are cleared, then each player is marked busy and awaited.
    m_control.ClearAnswerWaits();
    for (int player : players) {
        m_control.MarkPlayerBusy(player);
        m_control.AddAnswerWait(player);
    }
}

void CNetQuestions::WaitForGroup() {
    m_control.WaitForAnswers();
}

std::vector<int> CNetQuestions::ConnectedParticipants() {
    std::vector<int> players;
    for (const CNetworkData& peer : m_session.Peers()) {
        // Returns remote players and observers who are present and not waiting for game data, the
        // ones a question can reach.
        const bool present =
            peer.state == CNetworkData::kPlayer || peer.state == CNetworkData::kObserver;
        if (!peer.localFlag && present && !m_frame.IsAwaitingGameData(peer.playerNumber))
            players.push_back(peer.playerNumber);
    }
    return players;
}

void CNetQuestions::MarkPlayerBusy(int player) {
    m_control.MarkPlayerBusy(player);
}

void CNetQuestions::SetPlayerReady(int player) {
    m_control.SetPlayerReady(player);
}

bool CNetQuestions::SendToAll(const std::string& record) {
    return m_session.SendToAll(record);
}

void CNetQuestions::ReportSendError(const std::string& what) {
    m_session.ReportSendError(what);
}
