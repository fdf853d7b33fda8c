#include "shell/FrameFoundingLink.h"

#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/MapDoc.h"
#include "model/PersonData.h"
#include "platform/core/TextFormat.h"
#include <algorithm>
#include <cstdio>
#include "shell/MainFrame.h"

namespace {

constexpr UINT kFoundingStepMessage = 0x501;

}  // namespace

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
    return m_frame.GetNetPlayers().GetOwnCompany();
}

NetSchedule CFrameFoundingLink::GetSchedule(int company) {
    if (company < 0 || company >= static_cast<int>(m_schedules.size())) return NetSchedule{};
    return m_schedules[static_cast<size_t>(company)];
}

SNetComputerCompany CFrameFoundingLink::GetComputerCompany(int slot) {
    SNetComputerCompany result{slot, 0, 0, 0};
    CVDoc* doc = m_frame.GetDocument();
    const CEnterprise* company = doc ? doc->GetEnterprise(slot) : nullptr;
    if (!company) return result;
    for (int area = 0; area < AreaCount(); ++area) {
        if (company->GetAreaLevel(area) > 0) {
            result.area = area;
            break;
        }
    }
    result.president = std::max(0, company->GetPresidentNumber() - 1);
    result.colour = company->GetColor();
    return result;
}

std::vector<SNetWeekFigures> CFrameFoundingLink::GetWeekFigures() {
    std::vector<SNetWeekFigures> figures;
    CVDoc* doc = m_frame.GetDocument();
    for (int c = 0; doc && c < doc->CompanyCount(); ++c) {
        const CEnterprise* company = doc->GetEnterprise(c);
        // The rating stands for the popularity until the founding window keeps
        // its own.
        figures.push_back({company->GetFunds(), company->GetRating()});
    }
    return figures;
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
    m_schedules.assign(static_cast<size_t>(setup.companies), NetSchedule{});
}

void CFrameFoundingLink::AssignCompany(int slot, const CNetworkData& participant) {
    CVDoc* doc = m_frame.GetDocument();
    CEnterprise* company = doc ? doc->GetEnterprise(slot) : nullptr;
    if (!company) return;
    company->SetName(participant.companyName);
    company->SetPresident(0);
    company->SetPresidentName(participant.name);
    company->SetColor(participant.colour);
    company->SetNetworkPlayerId(participant.playerNumber);
}

void CFrameFoundingLink::SetComputerCompany(const SNetComputerCompany& c) {
    CVDoc* doc = m_frame.GetDocument();
    CEnterprise* company = doc ? doc->GetEnterprise(c.slot) : nullptr;
    if (!company) return;
    company->SetAreaLevel(c.area, 1);
    company->SetPresident(c.president + 1);
    company->SetColor(c.colour);
}

void CFrameFoundingLink::PostGameStart() {
    m_frame.PostMessage(CMainFrame::WM_GAME_WINDOW, 0, 0);
}

void CFrameFoundingLink::OpenScheduleInput() {
    m_frame.GetNetworkWnd().AddMessage("]Please enter the founding schedule.", -1);
}

void CFrameFoundingLink::StoreSchedule(int company, const NetSchedule& schedule) {
    if (company < 0) return;
    if (company >= static_cast<int>(m_schedules.size()))
        m_schedules.resize(static_cast<size_t>(company) + 1, NetSchedule{});
    m_schedules[static_cast<size_t>(company)] = schedule;
}

void CFrameFoundingLink::OnSchedulesComplete() {
    m_frame.SetSessionState(2);
    m_frame.KillTimer(CMainFrame::kFoundingTimerId);
    if (CWnd* founding = m_frame.GetEstablishWnd())
        founding->PostMessage(kFoundingStepMessage, 0, 0);
}

void CFrameFoundingLink::FoundingStep(int group, int code) {
    // The founding window's display steps follow it; until then the step
    // shows in the log.
    std::fprintf(stderr, "[founding] step %02d/%03d\n", group, code);
}

void CFrameFoundingLink::SetWeekFigures(const std::vector<SNetWeekFigures>& figures) {
    CVDoc* doc = m_frame.GetDocument();
    for (size_t c = 0; doc && c < figures.size(); ++c) {
        CEnterprise* company = doc->GetEnterprise(static_cast<int>(c));
        if (!company) continue;
        company->SetFunds(figures[c].funds);
    }
}

void CFrameFoundingLink::Recruit(int index, int company, bool) {
    CVDoc* doc = m_frame.GetDocument();
    if (!doc || index < 0 || index >= CandidateCount()) return;
    CPersonData* person = doc->GetDirector(m_candidates[static_cast<size_t>(index)]);
    if (person) person->SetEmployer(company + 1);
}

void CFrameFoundingLink::EndFounding() {
    m_frame.EndFoundingByNetwork();
}

void CFrameFoundingLink::ReturnStart(int running) {
    if (CVDoc* doc = m_frame.GetDocument()) doc->SetLoadedGame(true);
    m_frame.SetSessionState(3);
    CNetworkWnd& wnd = m_frame.GetNetworkWnd();
    if (running) {
        wnd.AddMessage("]You participate from the next month.", -1);
        wnd.AddMessage("]Please wait for a while.", -1);
    } else {
        wnd.AddMessage("]Downloading data to start game.", -1);
    }
}
