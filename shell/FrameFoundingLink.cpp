/*
 * Connects the networked founding phase to the main frame. Set-up values and company assignments
 * are written into the document's enterprises. Schedules are kept per company in m_schedules and
 * copied into the founding window's phase table. The host's step records are replayed on this
 * seat's founding window. Display steps pass through a queue, so a step that arrives while a
 * report box is open runs after the current one.
 */
#include "shell/FrameFoundingLink.h"

#include <algorithm>

#include "dialogs/EstablishWnd.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/MapDoc.h"
#include "model/PersonData.h"
#include "network/NetFounding.h"
#include "platform/core/TextFormat.h"
#include "shell/MainFrame.h"

namespace {

using R = CNetFoundingRecords;

}  // namespace

CEstablishWnd* CFrameFoundingLink::Window() {
    return m_frame.GetEstablishWnd();
}

std::vector<int> CFrameFoundingLink::GetCandidates() {
    // The host draws the candidates with its founding window; a client
    // keeps the host's list.
    CEstablishWnd* window = Window();
    // A client, or a host whose founding window is not open, returns the list that SetCandidates
    // stored; only the host with its window open reads the draw from the window's phase.
    if (!window || !m_frame.GetFrameState().IsNetworkHost()) return m_candidates;
    std::vector<int> persons;
    CFoundingPhase& phase = window->GetPhase();
    for (int j = 0; j < phase.GetCandidateCount(); ++j) persons.push_back(phase.GetCandidate(j));
    return persons;
}

int CFrameFoundingLink::CandidateCount() {
    return static_cast<int>(GetCandidates().size());
}

int CFrameFoundingLink::CompanyCount() {
    CVDoc* doc = m_frame.GetDocument();
    return doc ? doc->CompanyCount() : 0;
}

int CFrameFoundingLink::AreaCount() {
    CVDoc* doc = m_frame.GetDocument();
    CMapDoc* map = doc ? doc->GetMapDoc() : nullptr;
    return map ? map->GetAreaCount() : 0;
}

int CFrameFoundingLink::PersonCount() {
    CVDoc* doc = m_frame.GetDocument();
    return doc ? doc->GetPersonCount() : 0;
}

int CFrameFoundingLink::OwnCompany() {
    return m_frame.GetSeatCompany();
}

NetSchedule CFrameFoundingLink::GetSchedule(int company) {
    // A negative or out-of-range company gets an empty default schedule instead of failing.
    if (company < 0 || company >= static_cast<int>(m_schedules.size())) return NetSchedule{};
    return m_schedules[static_cast<size_t>(company)];
}

SNetComputerCompany CFrameFoundingLink::GetComputerCompany(int slot) {
    // The slot stays as given; area, president and colour stay zero when the company is missing.
    SNetComputerCompany result{slot, 0, 0, 0};
    CVDoc* doc = m_frame.GetDocument();
    const CEnterprise* company = doc ? doc->GetEnterprise(slot) : nullptr;
    if (!company) return result;
    // The first area where the company has a level above zero counts as its area; if there is
    // none, area 0 remains.
    for (int area = 0; area < AreaCount(); ++area) {
        if (company->GetAreaLevel(area) > 0) {
            result.area = area;
            break;
        }
    }
    // The president number is sent one lower and never below 0; SetComputerCompany adds the one
    // back, so president 4 is sent as 3.
    result.president = std::max(0, company->GetPresidentNumber() - 1);
    result.colour = company->GetColor();
    return result;
}

int CFrameFoundingLink::GetGameYears() {
    CVDoc* doc = m_frame.GetDocument();
    return doc ? doc->GetGameYears() : 0;
}

void CFrameFoundingLink::SetGameSetup(const SNetGameSetup& setup) {
    CVDoc* doc = m_frame.GetDocument();
    if (!doc) return;
    doc->SetGameYears(setup.years);
    doc->SetPlayerCount(setup.players, 1);
    doc->SetEnterpriseCount(setup.companies);
    // Every company's schedule is reset to empty and the table is sized to the set-up's company
    // count, which drops schedules from an earlier set-up.
    m_schedules.assign(static_cast<size_t>(setup.companies), NetSchedule{});
}

void CFrameFoundingLink::AssignCompany(int slot, const CNetworkData& participant) {
    CVDoc* doc = m_frame.GetDocument();
    CEnterprise* company = doc ? doc->GetEnterprise(slot) : nullptr;
    if (!company) return;
    company->SetName(participant.companyName);
    // A computer company's president is numbered from 1 by SetComputerCompany, but a participant's
    // company gets president 0 and the participant's own name.
    company->SetPresident(0);
    company->SetPresidentName(participant.name);
    company->SetColor(participant.colour);
    company->SetNetworkPlayerId(participant.playerNumber);
}

void CFrameFoundingLink::SetComputerCompany(const SNetComputerCompany& c) {
    CVDoc* doc = m_frame.GetDocument();
    CEnterprise* company = doc ? doc->GetEnterprise(c.slot) : nullptr;
    if (!company) return;
    // Level 1 in the sent area is what GetComputerCompany reads back as this company's area.
    company->SetAreaLevel(c.area, 1);
    company->SetPresident(c.president + 1);
    company->SetColor(c.colour);
}

void CFrameFoundingLink::PostGameStart() {
    m_frame.PostMessage(CMainFrame::WM_GAME_WINDOW, 0, 0);
}

// The host's prompt: the schedule as it stands is this seat's, without
// the confirmation. A seat that has sent its schedule waits already.
void CFrameFoundingLink::OpenScheduleInput() {
    CEstablishWnd* window = Window();
    // Nothing opens while the founding run is under way, after this seat's schedule has gone out,
    // or when the seat has no company.
    if (!window || window->IsRunning() || m_ownScheduleSent || OwnCompany() < 0) return;
    window->CompleteSchedule(0);
}

void CFrameFoundingLink::SendOwnSchedule(const NetSchedule& schedule) {
    StoreSchedule(OwnCompany(), schedule);
    // The row is stored before it is sent, and the flag stops OpenScheduleInput from prompting
    // again.
    m_ownScheduleSent = true;
    m_frame.GetNetFounding().SendFoundingSchedule(-1);
}

void CFrameFoundingLink::StoreSchedule(int company, const NetSchedule& schedule) {
    if (company < 0) return;
    // A company beyond the table's end grows it with empty schedules: company 5 on a 3-row table
    // leaves rows 3 and 4 empty.
    if (company >= static_cast<int>(m_schedules.size()))
        m_schedules.resize(static_cast<size_t>(company) + 1, NetSchedule{});
    m_schedules[static_cast<size_t>(company)] = schedule;
    // The founding window's table is the one its weeks run on.
    if (CEstablishWnd* window = Window(); window && company < CompanyCount())
        window->GetPhase().SetRow(company, schedule);
}

void CFrameFoundingLink::OnSchedulesComplete() {
    // The founding timer stops, and the run starts through a posted message, so it begins after
    // this call returns rather than inside it.
    m_frame.SetSessionState(2);
    m_frame.KillTimer(CMainFrame::kFoundingTimerId);
    if (CEstablishWnd* founding = Window())
        founding->PostMessage(CEstablishWnd::WM_RUN_FOUNDING, 0, 0);
}

// A step's report box lets the next records in while it is open: a step
// that arrives then waits for the running one, so that the window's steps
// never nest and the window is not closed under one of them.
void CFrameFoundingLink::RunStep(std::function<void()> step) {
    m_pendingSteps.push_back(std::move(step));
    // A call made while a step is running, from inside next(), only queues its step; the outer
    // loop picks it up, so steps run one at a time in the order they arrived.
    if (m_stepRunning) return;
    m_stepRunning = true;
    while (!m_pendingSteps.empty()) {
        // The step is moved out and popped before it runs, so a step queued during it goes behind
        // it in the deque.
        std::function<void()> next = std::move(m_pendingSteps.front());
        m_pendingSteps.pop_front();
        next();
    }
    m_stepRunning = false;
}

void CFrameFoundingLink::FoundingStep(int group, int code) {
    RunStep([this, group, code] { ShowStep(group, code); });
}

// The host's founding steps, shown by this seat's founding window.
void CFrameFoundingLink::ShowStep(int group, int code) {
    CEstablishWnd* window = Window();
    if (!window) return;
    // Group and code combine into one key, so group 3 with code 5 gives 3005; code 0 matches a
    // bare group case, and unknown keys are ignored.
    const int step = group * 1000 + code;
    switch (step) {
        case R::kScheduleGroup * 1000 + R::kStepCode:
            return window->StartActivities();
        case R::kWeekStartGroup * 1000:
            return window->BeginWeek();
        case R::kWeekEndGroup * 1000:
            window->UpdateProgressBars();
            return window->AdvanceWeek();
        case R::kActivityEndGroup * 1000:
            return window->ShowEndTexts();
        case R::kActivityEndGroup * 1000 + R::kStartCompanyCode:
            return window->ShowStartCompanyMessage();
        case R::kActivityEndGroup * 1000 + R::kPauseCode:
            return window->PauseAndScroll();
        default:
            return;
    }
}

void CFrameFoundingLink::SetWeekFigures(const std::vector<SNetWeekFigures>& figures) {
    CVDoc* doc = m_frame.GetDocument();
    // With no document the loop does nothing; figures match companies by index, and a missing
    // company is skipped.
    for (size_t c = 0; doc && c < figures.size(); ++c) {
        CEnterprise* company = doc->GetEnterprise(static_cast<int>(c));
        if (!company) continue;
        company->SetFunds(figures[c].funds);
        // The popularity stands for every area, as the host's advertising
        // set it.
        company->SetAreaGrade(-1, figures[c].popularity, 0);
        // The average is recomputed after the grade changes so that it includes the new
        // popularity.
        company->UpdateAverageGrade();
    }
}

void CFrameFoundingLink::Recruit(int index, int company, bool joined) {
    CVDoc* doc = m_frame.GetDocument();
    const std::vector<int> candidates = GetCandidates();
    // The index points into the candidate list, not at a person number: index 2 in the list {14,
    // 7, 30} recruits person 30.
    if (!doc || index < 0 || index >= static_cast<int>(candidates.size())) return;
    CPersonData* person = doc->GetDirector(candidates[static_cast<size_t>(index)]);
    if (!person) return;
    person->SetEmployer(company + 1);
    // The employer changes at once, but the message waits in the step queue like any other display
    // step.
    RunStep([this, index, joined] {
        if (CEstablishWnd* window = Window()) window->ShowRecruitMessage(index, joined ? 1 : 0);
    });
}

void CFrameFoundingLink::EndFounding() {
    RunStep([this] { m_frame.EndFoundingByNetwork(); });
}

void CFrameFoundingLink::ReturnStart(int running) {
    if (CVDoc* doc = m_frame.GetDocument()) doc->SetLoadedGame(true);
    m_frame.SetSessionState(3);
    if (running) {
        m_frame.AddNetworkLine("]You participate from the next month.", -1);
        m_frame.AddNetworkLine("]Please wait for a while.", -1);
    } else {
        m_frame.AddNetworkLine("]Downloading data to start game.", -1);
    }
}
