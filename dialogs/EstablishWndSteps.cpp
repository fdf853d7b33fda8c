// The founding window's steps: the start of the activities, the weeks with
// their timer, the end with the hiring, and the hand-over to the frame. A
// network host sends each step to the clients, whose receivers call the
// display steps; nothing here waits for a network in a local game.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "dialogs/DialogHost.h"
#include "dialogs/EstablishWnd.h"
#include "dialogs/MyMessageDlg.h"
#include "dialogs/ScheduleItem.h"
#include "game/VDoc.h"
#include "model/AppFonts.h"
#include "model/Enterprise.h"
#include "model/OptionData.h"
#include "model/PersonData.h"
#include "model/Wait.h"
#include "model/services/Services.h"
#include "platform/core/Clock.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/SystemMetrics.h"
#include "views/BlockHost.h"

namespace {

// The effect of the end texts and of every hire.
constexpr int kResultEffect = 4;
// The music of the weeks.
constexpr int kActivityMusic = 2;
// The funds and popularity a week's end record carries: six digits each.
constexpr int kMostSentFigure = 999999;

// The presentation pauses of the end: they hold everything, as the time
// scale allows, without dispatching any message.
void PauseWithoutMessages(int ms) {
    CClock::SleepReal(CClock::Scale(ms));
}

INetService* Net() {
    return Services::HasNet() ? &Services::Net() : nullptr;
}

IDialogHost* Host() {
    return IDialogHost::Get();
}

}  // namespace

LRESULT CEstablishWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_RUN_FOUNDING:
            OnStartActivities();
            return 0;
        case WM_START_WEEK:
            OnStartWeek();
            return 0;
        case WM_END_PHASE:
            OnEndPhase();
            return 0;
        case WM_ENABLE: {
            if (wParam) CompleteUnattended();
            const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
            // The person edits his schedule from the keyboard at once.
            if (wParam && !m_running) m_editor.FocusFirstWeek();
            return result;
        }
        default:
            return CWnd::WindowProc(message, wParam, lParam);
    }
}

// An unattended local game has nobody to plan the players' weeks: each
// schedule is completed with the editor's defaults once the window is
// enabled, as the host's time limit completes a silent seat's.
void CEstablishWnd::CompleteUnattended() {
    if (!CAutoAnswer::IsAutoAnswer() || m_running || IsNetworkGame()) return;
    while (m_editingPlayer < m_doc.GetPlayState()) {
        const CEnterprise* company = m_doc.GetEnterprise(m_editingPlayer);
        CAutoAnswer::Log("Founding schedule", company ? company->GetName() : std::string(),
                         "Schedule Completion");
        CompleteSchedule(0);
    }
}

// ---------------------------------------------------------------- 0x501

void CEstablishWnd::OnStartActivities() {
    // Posted once; a second post (the frame and the last schedule) is idle.
    if (m_running || IsClient()) return;
    const std::vector<int> planned = m_phase.PlanComputerSchedules();
    if (IsHost() && Net())
        for (int c : planned) Net()->SendFoundingSchedule(c, m_phase.GetRow(c));
    if (IsHost() && Net()) Net()->SendFoundingStart();
    StartActivities();
}

void CEstablishWnd::ShowReport(const char* text, bool reshowNetworkWindow) {
    CMyMessageDlg box(this);
    box.SetCaption("MERCAVO");
    box.SetDocument(&m_doc);
    IBlockHost* blocks = IBlockHost::Get();
    CAppFonts* fonts = blocks ? blocks->GetAppFonts() : nullptr;
    box.GetTextWnd().AddText(CPoint(0, 0), text, GetSysColor(COLOR_BTNTEXT),
                             fonts ? fonts->GetMessageFont() : nullptr, CDrawTextWnd::kNoMark, 0);
    if (IsNetworkGame()) box.SetAutoClose(kNetworkReportMs);
    if (reshowNetworkWindow) box.SetReshowNetworkWindow();
    box.DoModal();
}

void CEstablishWnd::StartActivities() {
    ShowReport(kStartText, false);
    if (IDialogHost* host = Host()) host->ShowNetworkWindow(0, 0, 0);
    if (Drives()) PostMessage(WM_START_WEEK, 0, 0);
    Services::Frame().PlayMusic(kActivityMusic, 0);
    m_running = 1;
    // The weeks run from here; "PAUSE" stops them.
    m_paused = 0;
    m_pause.SetWindowText(kPauseText);
    m_progress.CreatePanels(m_doc.CompanyCount());
    CRect client;
    GetClientRect(&client);
    LayOut(client.Width(), client.Height());
    m_editor.ShowWindow(SW_HIDE);
    m_items.Layout(0, 0, 1);
    m_items.PlaceEntries(1);
    if (CWnd* frame = GetParent()) frame->EnableSystemClose(FALSE);
    Invalidate(TRUE);
    UpdateWindow();
}

// ---------------------------------------------------------------- 0x502

void CEstablishWnd::OnStartWeek() {
    if (IsClient() || m_ended) return;
    if (IsHost() && Net()) Net()->WaitChannelsFree();
    Wait(1500, 1, 0);
    BeginWeek();
    if (IsHost() && Net()) Net()->SendFoundingWeekStart();
}

// Every card forgets the companies of the last week.
void CEstablishWnd::ClearEntries() {
    for (int e = 0; e < m_items.GetEntryCount(); ++e) {
        CScheduleItem* entry = m_items.GetEntry(e);
        entry->ClearCompanies();
        entry->Redraw();
    }
}

void CEstablishWnd::BeginWeek() {
    ClearEntries();
    for (int c = 0; c < m_doc.CompanyCount(); ++c)
        if (CScheduleItem* entry =
                m_items.GetEntry(m_phase.CheckedCode(m_phase.GetCode(c, m_week))))
            entry->AddCompany(c);
    m_messages.AddMessage(Ordinal(m_week + 1) + " week itinerary.");
    KillTimer(kWeekTimer);
    // A paused week starts with "RESTART".
    if (!m_paused) SetTimer(kWeekTimer, kTickMs);
}

void CEstablishWnd::AdvanceWeek() {
    m_week = std::min(m_week + 1, CFoundingPhase::kWeeks - 1);
    Invalidate(TRUE);
}

// ---------------------------------------------------------------- timer 1

void CEstablishWnd::RedrawCourtedEntries() {
    for (int e = 0; e < m_items.GetEntryCount(); ++e) {
        CScheduleItem* entry = m_items.GetEntry(e);
        if (entry->HasCompanies()) entry->Redraw();
    }
}

void CEstablishWnd::OnTimer(UINT_PTR id) {
    if (id != kWeekTimer) {
        CWnd::OnTimer(id);
        return;
    }
    ++m_tick;
    // The companies' marks blink.
    if (m_tick % 5 == 0 || m_tick % 5 == 1) RedrawCourtedEntries();
    if (IsClient()) return;
    m_phase.RunActivityTick(m_week);
    // A local game shows every tick; a network game the week's end only.
    if (!IsNetworkGame()) UpdateProgressBars();
    if (m_tick >= CFoundingPhase::kTicksPerWeek) EndWeek();
}

void CEstablishWnd::EndWeek() {
    KillTimer(kWeekTimer);
    m_tick = 0;
    if (m_week >= CFoundingPhase::kWeeks - 1) {
        m_phase.AddFinalFunds();
        m_pause.ShowWindow(SW_HIDE);
        m_ended = 1;
        PostMessage(WM_END_PHASE, 0, 0);
    } else {
        AdvanceWeek();
        PostMessage(WM_START_WEEK, 0, 0);
    }
    if (IsHost() && Net()) {
        std::vector<int> funds, grades;
        for (int c = 0; c < m_doc.CompanyCount(); ++c) {
            const CEnterprise& company = *m_doc.GetEnterprise(c);
            funds.push_back(std::clamp(company.GetFunds(), 0, kMostSentFigure));
            grades.push_back(std::clamp(company.GetAreaGrade(-1), 0, kMostSentFigure));
        }
        Net()->SendFoundingWeekEnd(funds, grades);
    }
    UpdateProgressBars();
}

void CEstablishWnd::UpdateProgressBars() {
    for (int c = 0; c < m_doc.CompanyCount(); ++c) {
        CEstablishProgressWnd* panel = m_progress.GetPanel(c);
        const CEnterprise* company = m_doc.GetEnterprise(c);
        if (panel && company) panel->ShowFigures(company->GetFunds(), company->GetAreaGrade(-1));
    }
}

// ---------------------------------------------------------------- 0x503

void CEstablishWnd::OnEndPhase() {
    if (IsClient()) return;
    if (IsHost() && Net()) {
        Net()->WaitChannelsFree();
        Net()->SendFoundingEndTexts();
    }
    ShowEndTexts();
    HireAll();
    m_phase.SendAllRelations();
    m_phase.SettlePopularity();
    m_phase.IssueFoundingStock();
    if (IsHost() && Net()) Net()->SendFoundingStartCompany();
    ShowStartCompanyMessage();
    FinishFounding();
}

void CEstablishWnd::ShowEndTexts() {
    KillTimer(kWeekTimer);
    ClearEntries();
    IDialogHost* host = Host();
    m_messages.ScrollLines(5);
    if (host) host->PlayEffect(kResultEffect);
    m_messages.AddMessage("Company establishement preperation");
    m_messages.AddMessage("period ended.");
    PauseWithoutMessages(2000);
    m_messages.ScrollLines(3);
    if (host) host->PlayEffect(kResultEffect);
    m_messages.AddMessage("Results");
    PauseWithoutMessages(1000);
    m_messages.ScrollLines(2);
}

void CEstablishWnd::PauseAndScroll() {
    PauseWithoutMessages(1000);
    m_messages.ScrollLines(2);
}

// Hires by relation, shows each hire, then pairs the rest.
void CEstablishWnd::HireAll() {
    if (!m_phase.RecruitByRelation()) FailForMemory();
    INetService* net = IsHost() ? Net() : nullptr;
    m_phase.ForEachHired([&](int candidate, int company) {
        ShowRecruitMessage(candidate, 0);
        if (net) net->SendFoundingResult(candidate, company, 0);
        WaitMilliseconds(kRecruitPauseMs, 0, 0);
    });
    if (net) net->SendFoundingPause();
    PauseAndScroll();
    PauseAndScroll();
    const bool paired = m_phase.AssignRemainingCandidates([&](int candidate, int company) {
        ShowRecruitMessage(candidate, 1);
        if (net) net->SendFoundingResult(candidate, company, 1);
        WaitMilliseconds(kRecruitPauseMs, 0, 0);
    });
    if (!paired) FailForMemory();
}

void CEstablishWnd::ShowRecruitMessage(int candidate, int joined) {
    const CPersonData* person = m_phase.GetCandidatePerson(candidate);
    const CEnterprise* company = person ? m_doc.GetEnterprise(person->GetEmployer()) : nullptr;
    if (!company) return;
    if (IDialogHost* host = Host()) host->PlayEffect(kResultEffect);
    m_messages.AddMessage(joined ? person->GetName() + " joined " + company->GetName() + "."
                                 : company->GetName() + " recruited " + person->GetName() + ".");
    if (CScheduleItem* entry = m_items.GetEntry(CFoundingPhase::kFirstCandidate + candidate)) {
        entry->SetHired(1);
        entry->Invalidate(TRUE);
        entry->UpdateWindow();
    }
}

void CEstablishWnd::ShowStartCompanyMessage() {
    if (CWnd* frame = GetParent()) frame->EnableSystemClose(TRUE);
    ShowReport(kStartCompanyText, true);
}

void CEstablishWnd::FinishFounding() {
    COptionData options;
    if (m_profile) options.Read(*m_profile);
    m_doc.SetWaitTime(m_profile ? options.waitTime : kDefaultWaitTime);
    if (IDialogHost* host = Host()) host->PostFrameMessage(WM_FOUNDING_ENDED);
}

void CEstablishWnd::FailForMemory() {
    IFrameService& frame = Services::Frame();
    if (frame.ShowMessageBox(kNoMemoryText, kMessageIconExclamation) == 0) frame.Beep();
    // The game cannot go on without its directors: a failure, not a success.
    std::exit(EXIT_FAILURE);
}
