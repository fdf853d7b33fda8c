/*
 * Runs the class 200 set-up and founding records on both sides. The host assigns company slots,
 * refuses peers that are not ready, broadcasts the set-up, each slot's owner, the candidates and a
 * completion record, and then collects the schedules. Each schedule from a participant is stored,
 * rebroadcast and marks its sender ready until CheckSchedulesComplete lets the frame go on. A
 * client dispatches the host's records by group and range-checks every field against the frame's
 * counts. A record that fails to read or check is reported through the session and not applied.
 */
#include "network/NetFounding.h"

#include <algorithm>

#include "model/NetRecordBuilder.h"
#include "network/FoundingFrame.h"
#include "network/NetSessionControl.h"
#include "platform/core/TextFormat.h"

namespace {

using R = CNetFoundingRecords;
constexpr int kColourLimit = 31;
constexpr int kYearLimit = 100;

}  // namespace

CNetFounding::CNetFounding(CNetSession& session, CNetSessionControl& control,
                           IFoundingFrame& frame)
    : m_session(session), m_control(control), m_frame(frame) {}

void CNetFounding::Report(const SNetIncoming& in, const std::string& failed) {
    m_session.ReportReceiveError(FormatText("%03d %02d/%03d from player %d: %s", in.recordClass,
                                            in.group, in.code, in.player, failed.c_str()));
}

void CNetFounding::Send(int player, const std::string& text) {
    // An empty built text is taken as a field too wide for its record and reported; nothing is
    // sent.
    if (text.empty()) {
        m_session.ReportSendError("200: a founding field beyond its width");
        return;
    }
    if (player < 0)
        m_session.BroadcastRecord(text, true, false);
    else
        m_session.SendToPlayer(player, text, true);
}

// ---- host

int CNetFounding::StartNetworkGame() {
    // Player numbers are copied first and each peer is looked up again, as refusing one may change
    // the peer list.
    std::vector<int> numbers;
    for (const CNetworkData& peer : m_session.Peers()) numbers.push_back(peer.playerNumber);
    int slot = 0;
    for (int number : numbers) {
        const int index = m_session.FindPeer(number);
        if (index < 0) continue;
        CNetworkData& peer = m_session.Peers()[index];
        // Slots go out in table order while they last. With three ready players and two companies,
        // the first two get slots 0 and 1 and the result is 2. The third is not an observer, so it
        // is refused unless it is the host's own.
        if (peer.state == CNetworkData::kPlayer && slot < m_frame.CompanyCount()) {
            peer.company = slot;
            m_frame.AssignCompany(slot++, peer);
        } else if (peer.state == CNetworkData::kObserver) {
            peer.company = -1;
        } else if (!peer.localFlag && !m_session.IsRefused(number)) {
            // Not ready at the start: refused, and gone once that is written.
            // One refused already (at his login) has had his answer.
            m_session.SendDirectToPlayer(number, CNetRecordBuilder(0, 0, 0).Text());
            m_session.RefusePeer(number);
        }
    }
    return slot;
}

void CNetFounding::SendGameSetup() {
    // The player count is the number of peers in the player state, not the number of slots
    // assigned.
    int players = 0;
    for (const CNetworkData& peer : m_session.Peers())
        players += peer.state == CNetworkData::kPlayer ? 1 : 0;
    const int companies = m_frame.CompanyCount();
    Send(-1, R::BuildSetup(SNetGameSetup{m_frame.GetGameYears(), players, companies}));
    // For each slot the record names the player whose company it is; a slot without one is
    // described as a computer company.
    for (int slot = 0; slot < companies; ++slot) {
        const auto& peers = m_session.Peers();
        auto played = std::find_if(peers.begin(), peers.end(), [&](const CNetworkData& peer) {
            return peer.state == CNetworkData::kPlayer && peer.company == slot;
        });
        if (played != peers.end())
            Send(-1, R::BuildPlayed(slot, played->playerNumber));
        else
            Send(-1, R::BuildComputer(m_frame.GetComputerCompany(slot)));
    }
    Send(-1, R::BuildCandidates(m_frame.GetCandidates()));
    // The completion record goes last; a client starts the game on it, so every earlier record
    // must already be applied.
    Send(-1, R::Plain(R::kSetupGroup, R::kCompleteCode));
}

void CNetFounding::PromptFoundingSchedule() {
    std::vector<int> busy;
    for (const CNetworkData& peer : m_session.Peers())
        if (peer.readyFlag == 0 && !peer.localFlag) busy.push_back(peer.playerNumber);
    for (int player : busy) Send(player, R::Plain(R::kScheduleGroup, R::kPromptCode));
}

void CNetFounding::SendFoundingSchedule(int company) {
    // The participant's path: only its own company's schedule goes to the host. It is skipped
    // quietly without a company or when the built text is empty, with no send error.
    if (company < 0) {
        const int own = m_frame.OwnCompany();
        const std::string text = R::BuildSchedule(own, m_frame.GetSchedule(own));
        if (own >= 0 && !text.empty()) m_session.SendRecordToHost(text, true);
        return;
    }
    Send(-1, R::BuildSchedule(company, m_frame.GetSchedule(company)));
}

void CNetFounding::SendFoundingResult(int index, int company, int joined) {
    Send(-1, R::BuildRecruit(index, company, joined != 0));
}

void CNetFounding::SendFoundingStep(int group, int code) {
    Send(-1, R::Plain(group, code));
}

void CNetFounding::SendWeekEnd(const std::vector<SNetWeekFigures>& figures) {
    Send(-1, R::BuildWeekEnd(figures));
}

void CNetFounding::SendReturnStart(int player) {
    Send(player, R::BuildReturnStart(1));
}

void CNetFounding::SendStartGame(int player) {
    Send(player, R::Plain(R::kStartGroup, 0));
}

// ---- receivers

void CNetFounding::OnRecord(const SNetIncoming& in) {
    const bool fromParticipant = m_session.IsHost() && in.player >= 0;
    // Schedule records travel both ways, so they are dispatched before the check on the sender.
    if (in.group == R::kScheduleGroup) return OnSchedule(in);
    // Everything else comes from the host only.
    if (fromParticipant) return Report(in, "not a record for the host");
    switch (in.group) {
        case R::kSetupGroup:
            return OnSetup(in);
        case R::kWeekStartGroup:
            return m_frame.FoundingStep(in.group, in.code);
        case R::kWeekEndGroup: {
            std::vector<SNetWeekFigures> figures;
            std::string failed;
            if (!R::ReadWeekEnd(in.record, m_frame.CompanyCount(), figures, &failed))
                return Report(in, failed);
            m_frame.SetWeekFigures(figures);
            return m_frame.FoundingStep(in.group, in.code);
        }
        case R::kActivityEndGroup:
            return OnActivityEnd(in);
        case R::kPhaseEndGroup:
            return m_frame.EndFounding();
        case R::kReturnGroup: {
            int running = 0;
            std::string failed;
            if (!R::ReadReturnStart(in.record, running, &failed)) return Report(in, failed);
            return m_frame.ReturnStart(running);
        }
        case R::kStartGroup:
            return m_frame.PostGameStart();
        default:
            return;
    }
}

void CNetFounding::OnSetup(const SNetIncoming& in) {
    std::string failed;
    switch (in.code) {
        case R::kSetupCode: {
            SNetGameSetup setup;
            if (!R::ReadSetup(in.record, setup, &failed)) return Report(in, failed);
            // Years must be in 1..100, companies in 1..MaxWeekCompanies, and players in
            // 0..companies. Three players with two companies is reported.
            const bool valid = setup.years >= 1 && setup.years <= kYearLimit &&
                               setup.companies >= 1 &&
                               setup.companies <= R::MaxWeekCompanies() &&
                               setup.players >= 0 && setup.players <= setup.companies;
            if (!valid) return Report(in, "game set-up");
            return m_frame.SetGameSetup(setup);
        }
        case R::kPlayedCode: {
            int slot = -1, player = -1;
            if (!R::ReadPlayed(in.record, slot, player, &failed)) return Report(in, failed);
            const int index = m_session.FindPeer(player);
            if (slot < 0 || slot >= m_frame.CompanyCount() || index < 0)
                return Report(in, "slot or player");
            // The peer record gets its company before the frame is told, so AssignCompany sees it
            // set.
            m_session.Peers()[index].company = slot;
            return m_frame.AssignCompany(slot, m_session.Peers()[index]);
        }
        case R::kComputerCode: {
            SNetComputerCompany company;
            if (!R::ReadComputer(in.record, company, &failed)) return Report(in, failed);
            // Slot, area and president are checked against the frame's tables, and the colour
            // against 0..31.
            const bool valid = company.slot >= 0 && company.slot < m_frame.CompanyCount() &&
                               company.area >= 0 && company.area < m_frame.AreaCount() &&
                               company.president >= 0 && company.president < m_frame.PersonCount() &&
                               company.colour >= 0 && company.colour <= kColourLimit;
            if (!valid) return Report(in, "computer company");
            return m_frame.SetComputerCompany(company);
        }
        case R::kCandidatesCode: {
            std::vector<int> persons;
            if (!R::ReadCandidates(in.record, persons, &failed)) return Report(in, failed);
            const int limit = m_frame.PersonCount();
            if (std::any_of(persons.begin(), persons.end(),
                            [&](int person) { return person < 0 || person >= limit; }))
                return Report(in, "person number");
            return m_frame.SetCandidates(persons);
        }
        case R::kCompleteCode:
            return m_frame.PostGameStart();
        default:
            return;
    }
}

bool CNetFounding::IsValidSchedule(const NetSchedule& schedule) {
    // Activities 0 and 1 plus 2 + j per candidate j. With three candidates the limit is 5 and
    // values 0..4 pass.
    const int limit = 2 + m_frame.CandidateCount();
    return std::all_of(schedule.begin(), schedule.end(),
                       [&](int activity) { return activity >= 0 && activity < limit; });
}

void CNetFounding::OnSchedule(const SNetIncoming& in) {
    const bool fromParticipant = m_session.IsHost() && in.player >= 0;
    if (in.code == R::kPromptCode) {
        // A prompt or step that a participant sends to the host is ignored without a report.
        if (!fromParticipant) m_frame.OpenScheduleInput();
        return;
    }
    if (in.code == R::kStepCode) {
        if (!fromParticipant) m_frame.FoundingStep(in.group, in.code);
        return;
    }
    if (in.code != R::kScheduleCode) return;
    int slot = -1;
    NetSchedule schedule{};
    std::string failed;
    if (!R::ReadSchedule(in.record, slot, schedule, &failed)) return Report(in, failed);
    // Activities are checked before the branch, so a schedule from either side is refused the same
    // way.
    if (!IsValidSchedule(schedule)) return Report(in, "activity");
    if (fromParticipant) return OnScheduleFromParticipant(in, schedule);
    if (slot < 0 || slot >= m_frame.CompanyCount()) return Report(in, "slot");
    m_frame.StoreSchedule(slot, schedule);
}

void CNetFounding::OnScheduleFromParticipant(const SNetIncoming& in, const NetSchedule& schedule) {
    // The sender's own company, whatever slot the record names.
    const int index = m_session.FindPeer(in.player);
    // An unknown sender, or one without a company (an observer has -1), is reported.
    const int company = index < 0 ? -1 : m_session.Peers()[index].company;
    if (company < 0 || company >= m_frame.CompanyCount()) return Report(in, "sender's company");
    m_frame.StoreSchedule(company, schedule);
    // The host marks the sender ready only after rebroadcasting, then checks, so the last awaited
    // schedule starts the next step.
    Send(-1, R::BuildSchedule(company, schedule));
    m_control.SetPlayerReady(in.player);
    CheckSchedulesComplete();
}

void CNetFounding::CheckSchedulesComplete() {
    // Does nothing on a client.
    if (m_session.IsHost() && m_control.AreAllPlayersReady()) m_frame.OnSchedulesComplete();
}

void CNetFounding::OnActivityEnd(const SNetIncoming& in) {
    // Activity-end codes other than recruited and joined are plain steps with no fields.
    if (in.code != R::kRecruitedCode && in.code != R::kJoinedCode)
        return m_frame.FoundingStep(in.group, in.code);
    int index = -1, company = -1;
    std::string failed;
    if (!R::ReadRecruit(in.record, index, company, &failed)) return Report(in, failed);
    if (index < 0 || index >= m_frame.CandidateCount() || company < 0 ||
        company >= m_frame.CompanyCount())
        return Report(in, "candidate or company");
    // The code tells the frame whether the candidate joined or was recruited.
    m_frame.Recruit(index, company, in.code == R::kJoinedCode);
}
