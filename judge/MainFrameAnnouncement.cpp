// The announcement: the introduction, one page (or one area of page 18) per
// step with its explanation, reveal and count-up, and the results with the
// final message and the report.

#include <algorithm>
#include <iostream>

#include "judge/AnnouncementTexts.h"
#include "judge/ArboApp.h"
#include "judge/ArboDoc.h"
#include "judge/ArboView.h"
#include "judge/JudgeReport.h"
#include "judge/MainFrame.h"
#include "judge/JudgeNetwork.h"
#include "platform/core/Clock.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageLoop.h"

namespace judge {

namespace {

using announcement::STextRun;

// Music indices for PlayJudgeMusic: 18 plays through the pages, and 19 to 21 are the results
// choices that ResultsMusic picks from.
constexpr int kAnnouncementMusic = 18;
constexpr int kHumanWonMusic = 19;
constexpr int kHumanLostMusic = 20;
constexpr int kHumanLastMusic = 21;
// The sound effect played with each new line and at the start of each page and of the results.
constexpr int kLineSound = 4;
// The colour passed to every AddText call in this file.
constexpr int kButtonTextColour = -1;
// Wait lengths for the wait helpers; kPollStep is also the interval at which a network client
// polls for the server's start.
constexpr int kLineWait = 4000;
constexpr int kPageWait = 1500;
constexpr int kRevealWait = 1000;
constexpr int kPollStep = 50;
// The number of increments in the bar count-up; SetCountUp goes from 0 up to this value.
constexpr int kCountUpSteps = 100;

// Pages whose reveal changes the lower pane, so the item list shows first.
bool ShowsItemListFirst(int page, int area) {
    // Only area 0 of the area page qualifies, so later areas go straight on to their map without
    // the kPageWait pause.
    switch (page) {
        case 9:
        case 10:
        case 13:
        case 16:
        case 17: return true;
        case CEnterprise::kAreaPage: return area == 0;
        default: return false;
    }
}

}  // namespace

// ---------------------------------------------------------------- helpers

void CMainFrame::PostStep(UINT message) {
    // The recorder sees "post" with the message number; the step itself runs only when the posted
    // message is dispatched.
    Record("post", static_cast<int>(message));
    PostMessage(message, 0, 0);
}

int CMainFrame::CurrentStep() const {
    // Pages before the area page are their own step; on the area page each area gets its own step
    // after the fixed ones, e.g. area 2 gives kFixedSteps + 2.
    return m_page < CEnterprise::kAreaPage ? m_page : CArboDoc::kFixedSteps + m_area;
}

int CMainFrame::PumpAndPost(UINT message) {
    // While pending messages are dispatched, m_inWait makes a close request only be noted;
    // EndOnRequest carries it out afterwards. A nonzero return means the window closed and the
    // caller must not post the remembered step.
    m_inWait = true;
    CMessageLoop::PumpPending();
    m_pendingStep = message;
    m_inWait = false;
    return EndOnRequest();
}

void CMainFrame::PollWait(int ms) {
    // The presentation's wait time may be 0; a poll still gives the peers'
    // notifications a real moment to arrive and be dispatched.
    const int64_t real = std::max<int64_t>(CClock::Scale(ms), 1);
    m_inWait = true;
    CMessageLoop::WaitDispatching(real, [] { return false; });
    m_inWait = false;
    // EndOnRequest's result is dropped here; callers check IsRunning after each poll.
    EndOnRequest();
}

void CMainFrame::ClearTextPane() {
    // Does nothing before a view is attached; otherwise it also hides every company bar and its
    // text, so the next page starts blank.
    if (!m_view) return;
    CDrawJudgeTextWnd& text = m_view->GetTopFrame().GetTextPane();
    text.ClearText();
    text.Refresh();
    CEpDrawFrameWnd& rows = m_view->GetCompanyPane().GetRows();
    rows.ShowAllBars(false);
    rows.SetTextShownAll(false);
}

// ---------------------------------------------------------------- 0x501

LRESULT CMainFrame::OnStartAnnouncement() {
    // Nothing happens until AttachDocument has supplied both a document and a view.
    if (!m_doc || !m_view) return 0;
    m_inStep = true;
    ShowIntroduction();
    // Any wait may close the window, so every wait is followed by IsRunning before the window is
    // touched again.
    if (!IsRunning()) return 0;
    m_page = 0;
    m_area = 0;
    m_stepShown = false;
    PlayJudgeMusic(kAnnouncementMusic, 0);
    WaitMilliseconds(kPollStep, 0, 0);
    if (!IsRunning()) return 0;
    // A network client polls until the server's start arrives; the host and single games go on at
    // once.
    if (m_networkGame && !IsNetworkHost()) {
        while (IsJudgmentNotStarted() && IsRunning()) PollWait(kPollStep);
        if (!IsRunning()) return 0;
    }
    m_inStep = false;
    // The first page is posted only when the pump did not close the window; PumpAndPost has
    // already stored it as the pending step.
    if (PumpAndPost(WM_ANNOUNCE_ITEM) == 0) PostStep(WM_ANNOUNCE_ITEM);
    return 0;
}

void CMainFrame::ShowIntroduction() {
    if (!m_view || !m_doc) return;
    CDrawJudgeTextWnd& text = m_view->GetTopFrame().GetTextPane();
    const std::vector<std::string> lines = announcement::IntroductionLines(m_doc->GetPlayYears());
    bool skipped = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        text.AddText(lines[i], 2, kButtonTextColour, true);
        text.Refresh();
        if (lines[i] != " ") PlayJudgeSound(kLineSound);
        if (i == announcement::kItemListAfterLine) m_view->SetDisplayMode(2, FALSE);
        // Once Space ends a wait (JudgeWaitLoop returns 1), the remaining lines are added without
        // waits, though non-blank ones still play the line sound and the item list switch still
        // happens.
        if (skipped) continue;
        Record("wait", kLineWait);
        skipped = JudgeWaitLoop(kLineWait, 0, 1) == 1;
        if (!IsRunning()) return;
    }
}

// ---------------------------------------------------------------- 0x502

LRESULT CMainFrame::OnAnnounceItem() {
    if (!m_doc || !m_view) return 0;
    m_inStep = true;
    PlayJudgeMusic(kAnnouncementMusic, 0);
    ClearTextPane();
    PlayJudgeSound(kLineSound);
    CJudgeTextFrameWnd& items = m_view->GetItemPane();
    items.SetItemFromPage(m_page);
    // Pages before the director page only redraw the item pane; the later pages chosen by
    // ShowsItemListFirst switch the lower pane and pause first.
    if (m_page < CEnterprise::kDirectorPage) {
        items.RedrawWindow();
    } else if (ShowsItemListFirst(m_page, m_area)) {
        m_view->SetDisplayMode(2, FALSE);
        WaitMilliseconds(kPageWait, 0, 0);
        if (!IsRunning()) return 0;
    }
    ShowSectionIntroduction();
    if (!IsRunning()) return 0;
    // The explanation is shown twice: first without company names, then, after the animation, with
    // the companies on the bonus lines.
    ShowItemExplanation(0);
    RunItemAnimation();
    if (!IsRunning()) return 0;
    ShowItemExplanation(1);
    // From here a press of the prompt moves on from this page.
    m_stepShown = true;
    m_inStep = false;
    // The last area of the area page leads to the results, e.g. with 5 areas, m_area 4 gives 4 + 1
    // >= 5; otherwise the next item step is remembered and the Next prompt, not a post, moves on.
    const bool lastArea = m_page == CEnterprise::kAreaPage &&
                          m_area + 1 >= m_doc->GetMap().GetAreaCount();
    if (PumpAndPost(lastArea ? WM_ANNOUNCE_RESULTS : WM_ANNOUNCE_ITEM) == 0)
        m_view->ShowPrompt(true, "Next");
    return 0;
}

void CMainFrame::ShowSectionIntroduction() {
    const std::vector<std::string>& lines = announcement::SectionLines(m_page, m_area);
    // Pages without section lines go straight to the explanation; otherwise a further skippable
    // kLineWait pause follows the lines.
    if (lines.empty()) return;
    ShowMessageLines(lines);
    if (!IsRunning()) return;
    WaitMilliseconds(kLineWait, 1, 1);
}

int CMainFrame::ShowMessageLines(const std::vector<std::string>& lines) {
    if (!m_view) return 0;
    CDrawJudgeTextWnd& text = m_view->GetTopFrame().GetTextPane();
    text.ClearText();
    bool skipped = false;
    for (const std::string& line : lines) {
        text.AddText(line, 2, kButtonTextColour, true);
        text.Refresh();
        if (skipped) continue;
        Record("wait", kLineWait);
        skipped = WaitMilliseconds(kLineWait, 0, 1) == 1;
        if (!IsRunning()) break;
    }
    // 1 once Space skipped a wait; after that the later lines were added without waits, and a
    // closed window stops adding them.
    return skipped ? 1 : 0;
}

std::vector<announcement::SCompanyEntry> CMainFrame::CompanyEntries(int page) const {
    std::vector<announcement::SCompanyEntry> entries;
    for (int c = 0; c < m_doc->GetCompanyCount(); ++c) {
        const CEnterprise* company = m_doc->GetCompany(c);
        // Page -1 gives each company's total for the final message, any other page its judged
        // value there; entries follow the document's company order.
        const int value = page < 0 ? m_doc->GetTotal(c) : company->GetJudgeValue(page, 1);
        entries.push_back({company->GetName(), company->Record().GetColor(), company->GetRank(),
                           value, company->IsActive()});
    }
    return entries;
}

void CMainFrame::ShowItemExplanation(int names) {
    const announcement::SExplanation lines =
        announcement::Explanation(m_page, m_doc->GetAreaName(m_area));
    ShowExplanationText(announcement::ExplanationRuns(lines, m_doc->GetRankingOrder(),
                                                      CompanyEntries(m_page), names != 0));
}

void CMainFrame::ShowExplanationText(const std::vector<STextRun>& runs) {
    if (!m_view) return;
    CDrawJudgeTextWnd& text = m_view->GetTopFrame().GetTextPane();
    text.ClearText();
    for (const STextRun& run : runs)
        text.AddText(run.text, run.font, kButtonTextColour, run.newLine, run.mark);
    text.Refresh();
}

void CMainFrame::RunItemAnimation() {
    // The step is judged once: a page posted again shows its ranking as it
    // stands.
    if (m_doc->GetStepCounter() == CurrentStep()) m_doc->RunNextStep();
    if (m_page == CEnterprise::kDirectorPage) {
        RevealDirectors();
    } else if (m_page >= 10 && m_page <= 15) {
        // Pages 10 to 15 are league pages: league (page - 10) % 3, kind 1 for pages 10 to 12 and 2
        // for 13 to 15; e.g. page 14 gives league 1, kind 2.
        ShowLeaguePage((m_page - 10) % 3, m_page <= 12 ? 1 : 2);
    } else if (m_page == 16 || m_page == 17) {
        // Page 16 gives kind 0 and page 17 kind 1; pages not matched here only count up their
        // bars.
        RevealYears(m_page - 16);
    } else if (m_page == CEnterprise::kAreaPage) {
        ShowAreaPage(m_area);
    }
    if (!IsRunning()) return;
    CountUpBars();
}

void CMainFrame::CountUpBars() {
    CEpDrawFrameWnd& rows = m_view->GetCompanyPane().GetRows();
    m_doc->SetCountUp(0);
    rows.UpdateAllBars();
    rows.ShowAllBars(true);
    // n runs from 99 down to 0 while the count-up goes from 1 to 100, and each wait is n / 5, so
    // it speeds up: 19 at first, 0 in the last five steps. A skip ends only the current wait.
    for (int n = kCountUpSteps - 1; n >= 0; --n) {
        m_doc->SetCountUp(kCountUpSteps - n);
        rows.UpdateAllBars();
        WaitMilliseconds(n / 5, 0, 1);
        if (!IsRunning()) return;
    }
    rows.SetTextShownAll(true);
}

void CMainFrame::RevealDirectors() {
    CJudgeTextFrameWnd& items = m_view->GetItemPane();
    // Starts with no director revealed, then reveals one more after each kRevealWait, up to the
    // number of top directors.
    items.SetRevealedDirectors(0);
    m_view->SetDisplayMode(3, FALSE);
    const int count = static_cast<int>(m_doc->GetTopDirectors().size());
    for (int i = 0; i < count; ++i) {
        WaitMilliseconds(kRevealWait, 1, 1);
        if (!IsRunning()) return;
        items.SetRevealedDirectors(i + 1);
        items.RedrawWindow();
    }
}

void CMainFrame::ShowLeaguePage(int league, int kind) {
    m_view->GetItemPane().SetLeaguePage(league, kind);
    m_view->SetDisplayMode(4, TRUE);
}

void CMainFrame::RevealYears(int kind) {
    CJudgeTextFrameWnd& items = m_view->GetItemPane();
    // Starts with one year shown and adds one after each wait, e.g. 3 play years show 1, then 2,
    // then 3.
    items.SetYearsKind(kind, 1);
    m_view->SetDisplayMode(5, TRUE);
    for (int year = 1; year < m_doc->GetPlayYears(); ++year) {
        WaitMilliseconds(kRevealWait, 0, 1);
        if (!IsRunning()) return;
        items.SetYearsKind(kind, year + 1);
        items.RedrawWindow();
    }
}

void CMainFrame::ShowAreaPage(int area) {
    m_view->ShowAreaMap(area);
    m_view->SetDisplayMode(CArboView::kModeMap, TRUE);
    m_view->LayoutToClient();
}

// ---------------------------------------------------------------- 0x503

int CMainFrame::ResultsMusic(const std::vector<int>& humanRanks, int companies) {
    // The best human is the lowest rank among the given ranks, and an empty list gives -1 and the
    // lost music. Last place counts only with more than one company: 4 companies and best rank 3
    // give 21; rank 0 gives 19.
    const auto best = std::min_element(humanRanks.begin(), humanRanks.end());
    const int b = best == humanRanks.end() ? -1 : *best;
    if (companies > 1 && b == companies - 1) return kHumanLastMusic;
    return b == 0 ? kHumanWonMusic : kHumanLostMusic;
}

LRESULT CMainFrame::OnAnnounceResults() {
    // m_resultsShown keeps a second results message from running the results again.
    if (!m_doc || !m_view || m_resultsShown) return 0;
    if (m_network) m_network->SetFinished();
    m_inStep = true;
    m_view->ShowPrompt(false, nullptr);
    ClearTextPane();
    PlayJudgeSound(kLineSound);
    CDrawJudgeTextWnd& text = m_view->GetTopFrame().GetTextPane();
    text.AddText(announcement::kAnnouncingResults, 3, kButtonTextColour, true);
    text.Refresh();
    // Three kPageWait pauses that Space cannot skip.
    for (int i = 0; i < 3; ++i) {
        WaitMilliseconds(kPageWait, 0, 0);
        if (!IsRunning()) return 0;
    }
    // Every step is judged before the totals are ranked.
    while (m_doc->RunNextStep()) {
    }
    std::vector<int> humanRanks;
    for (int c = 0; c < m_doc->GetCompanyCount(); ++c) {
        const CEnterprise* company = m_doc->GetCompany(c);
        // Only active companies count for the results music.
        if (company->IsActive()) humanRanks.push_back(company->GetRank());
    }
    PlayJudgeMusic(ResultsMusic(humanRanks, m_doc->GetCompanyCount()), 0);
    WaitMilliseconds(kRevealWait, 0, 0);
    if (!IsRunning()) return 0;
    // Set only after the waits, so AreResultsShown stays false while they run.
    m_resultsShown = true;
    m_view->SetDisplayMode(CArboView::kModeNone, FALSE);
    CRect outer;
    m_view->GetWindowRect(&outer);
    m_view->LayoutPanes(outer.Width(), outer.Height());
    m_view->GetCompanyPane().GetRows().ShowOverlay();
    // The report is written before the final message's waits: a window
    // closed during them still leaves it. A file that cannot be written is
    // named with the reason, in a box and on standard error, and the
    // program's exit status tells it.
    CArboApp* app = CArboApp::Get();
    const std::string failure =
        app ? CJudgeReport::Write(*m_doc, app->GetProgramDirectory(), app->GetUtcTime()) : "";
    if (!failure.empty()) {
        m_reportFailed = true;
        CJudgeReport::PrintFailures(std::cerr, failure);
        AfxMessageBox(failure, MB_OK | MB_ICONEXCLAMATION);
        // The box dispatches messages, so the window may have closed by the time it returns.
        if (!IsRunning()) return 0;
    }
    ShowFinalMessage();
    if (!IsRunning()) return 0;
    if (CanSendResults()) text.ShowContributionResults();
    m_inStep = false;
    // An unattended run ends once everything is shown and written.
    if (CAutoAnswer::IsAutoAnswer()) PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    return 0;
}

void CMainFrame::ShowFinalMessage() {
    CDrawJudgeTextWnd& text = m_view->GetTopFrame().GetTextPane();
    text.ClearText();
    for (const announcement::SMessagePart& part :
         announcement::FinalMessage(CompanyEntries(-1), m_doc->GetHumanPlayers())) {
        for (const STextRun& run : part.runs)
            text.AddText(run.text, run.font, kButtonTextColour, run.newLine, run.mark);
        text.Refresh();
        // Parts with wait 0 follow at once; the others wait part.wait units, skippably, but the
        // result is ignored, so later parts still wait.
        if (part.wait == 0) continue;
        Record("wait", part.wait);
        JudgeWaitLoop(part.wait, 0, 1);
        if (!IsRunning()) return;
    }
}

}  // namespace judge
