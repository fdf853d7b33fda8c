// The founding window's records as the network sends them: a seat's own
// schedule goes to the host, and the host's steps, schedules, week figures
// and hires go to every participant.

#include <algorithm>

#include "model/NetFoundingRecords.h"
#include "network/NetFounding.h"
#include "network/NetSession.h"
#include "shell/FrameFoundingLink.h"
#include "shell/FrameLobbyLink.h"
#include "shell/MainFrame.h"

namespace {
using R = CNetFoundingRecords;
}  // namespace

void CFrameLobbyLink::SendFoundingSchedule(int company, const std::array<int, 7>& codes) {
    if (!m_founding) return;
    // A negative company means this seat's own schedule, sent through the founding link. Any other
    // company's schedule is stored and sent out by the host only, and it is dropped on other
    // seats.
    if (company < 0) return m_founding->SendOwnSchedule(codes);
    if (!m_session.IsHost()) return;
    // It is stored first because the send that follows takes only the company number.
    m_founding->StoreSchedule(company, codes);
    m_frame.GetNetFounding().SendFoundingSchedule(company);
}

void CFrameLobbyLink::SendFoundingStep(int group, int code) {
    // Every founding step is host-only; on other seats the step methods below do nothing.
    if (m_session.IsHost()) m_frame.GetNetFounding().SendFoundingStep(group, code);
}

void CFrameLobbyLink::SendFoundingStart() {
    SendFoundingStep(R::kScheduleGroup, R::kStepCode);
}

void CFrameLobbyLink::SendFoundingWeekStart() {
    SendFoundingStep(R::kWeekStartGroup, 0);
}

void CFrameLobbyLink::SendFoundingEndTexts() {
    SendFoundingStep(R::kActivityEndGroup, 0);
}

void CFrameLobbyLink::SendFoundingStartCompany() {
    SendFoundingStep(R::kActivityEndGroup, R::kStartCompanyCode);
}

void CFrameLobbyLink::SendFoundingPause() {
    SendFoundingStep(R::kActivityEndGroup, R::kPauseCode);
}

void CFrameLobbyLink::SendFoundingWeekEnd(const std::vector<int>& funds,
                                          const std::vector<int>& grades) {
    if (!m_session.IsHost()) return;
    std::vector<SNetWeekFigures> figures;
    // Figures are paired by index up to the shorter vector: 4 funds and 3 grades give 3 entries,
    // and the fourth fund is dropped.
    const size_t count = std::min(funds.size(), grades.size());
    for (size_t c = 0; c < count; ++c) figures.push_back({funds[c], grades[c]});
    m_frame.GetNetFounding().SendWeekEnd(figures);
}

void CFrameLobbyLink::SendFoundingResult(int candidate, int company, int joined) {
    if (m_session.IsHost()) m_frame.GetNetFounding().SendFoundingResult(candidate, company, joined);
}

bool CFrameLobbyLink::WaitChannelsFree() {
    return m_frame.WaitChannelsFree();
}
