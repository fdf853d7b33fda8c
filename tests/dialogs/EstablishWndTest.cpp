// The founding window: the whole phase of a computer game from 0x501 to
// 0x504, the hot-seat schedules, the network host's sends and a client's
// display, the pause and the end-of-game question, the layout and the
// progress column.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DialogBench.h"
#include "dialogs/EstablishWnd.h"
#include "dialogs/ScheduleDataFrm.h"
#include "dialogs/ScheduleItem.h"
#include "model/Enterprise.h"
#include "model/PersonData.h"
#include "platform/core/Profile.h"
#include "platform/ui/Styles.h"
#include "views/OwnerRow.h"

namespace {

class EstablishWndTest : public DialogBench {
protected:
    void SetUp() override {
        DialogBench::SetUp();
        CMyMessageDlg::SetModalHook([this](CMyMessageDlg& box) {
            std::string text;
            for (const CDrawTextWnd::SRun& run : box.GetTextWnd().GetRuns()) text += run.text;
            reports.push_back(box.GetCaption() + ": " + text);
            return IDOK;
        });
    }
    void TearDown() override {
        window.reset();
        if (parent.IsWindow()) parent.DestroyWindow();
        DialogBench::TearDown();
    }
    // The founding window over a frame of the size, enabled as the frame
    // enables it after the introduction.
    void Open(int width = 1000, int height = 720) {
        ASSERT_TRUE(parent.CreateEx(0, "VELMO_3DFaceWindow", "frame", WS_POPUP | WS_VISIBLE,
                                    CRect(0, 0, width, height), nullptr, 0));
        window = std::make_unique<CEstablishWnd>(doc);
        ASSERT_EQ(window->BuildCandidateList(), 1);
        ASSERT_TRUE(window->Open(&parent, CRect(0, 0, width, height)));
        window->EnableWindow(TRUE);
    }
    // Dispatches until the frame was told that the founding ended.
    bool RunToEnd() {
        return CMessageLoop::WaitDispatching(60000, [&] {
            return std::count(host.postedMessages.begin(), host.postedMessages.end(),
                              CEstablishWnd::WM_FOUNDING_ENDED) > 0;
        });
    }
    bool RunUntil(const std::function<bool()>& done) {
        return CMessageLoop::WaitDispatching(20000, done);
    }
    bool FoundingMessageQueued() {
        MSG msg;
        return CMessageLoop::Peek(msg, window.get(), 0x501, 0x504, PM_NOREMOVE);
    }
    void ExpectFounded() {
        for (int c = 0; c < doc.CompanyCount(); ++c) {
            const CEnterprise& company = *doc.GetEnterprise(c);
            EXPECT_GE(company.GetDirectorCount(), 1) << c;
            // The shares issued are the founding funds, within what a stock
            // row can carry.
            EXPECT_EQ(doc.GetStockHolding(c, -1), CVDoc::BoundShares(company.GetFunds())) << c;
        }
    }
    CEnterprise& Company(int c) { return *doc.GetEnterprise(c); }
    static std::string Name(const std::string& call) { return call.substr(0, call.find('(')); }

    CWnd parent;
    std::unique_ptr<CEstablishWnd> window;
    std::vector<std::string> reports;
};

const std::string kStartReport = "MERCAVO: Commence company establishment activities.";
const std::string kCompanyReport = "MERCAVO: Let's start a company.";

// A computer game runs from 0x501 to 0x504 without input: the two
// reports confirm themselves after their time-out.
TEST_F(EstablishWndTest, AComputerGameFoundsItselfWithoutInput) {
    CMyMessageDlg::SetModalHook(nullptr);
    SmallGame(0);
    Open();
    window->PostMessage(CEstablishWnd::WM_RUN_FOUNDING, 0, 0);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(host.postedMessages, std::vector<unsigned>{CEstablishWnd::WM_FOUNDING_ENDED});
    EXPECT_EQ(host.GetOpenDialog(), nullptr);
    EXPECT_TRUE(window->HasEnded());
    EXPECT_EQ(window->GetWeek(), 6);
    EXPECT_FALSE(window->GetPauseButton().IsWindowVisible());
    ExpectFounded();
    EXPECT_EQ(doc.GetWaitTime(), 20);
    // Every hired candidate's card shows its employer.
    for (int j = 0; j < window->GetPhase().GetCandidateCount(); ++j) {
        const bool employed = window->GetPhase().GetCandidatePerson(j)->GetEmployerNo() > 0;
        EXPECT_EQ(window->GetCandidatePanel().GetEntry(j + 2)->IsHired(), employed ? 1 : 0);
    }
    EXPECT_TRUE(parent.IsSystemCloseEnabled());
}

// The two reports, and the wait time of the profile (7 here).
TEST_F(EstablishWndTest, TheReportsAndTheProfilesWaitTime) {
    SmallGame(0);
    CProfile profile(folder + "profile.ini");
    profile.WriteProfileInt("OptionData", "WaitTime", 7);
    Open();
    window->SetProfile(&profile);
    window->PostMessage(CEstablishWnd::WM_RUN_FOUNDING, 0, 0);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(reports, (std::vector<std::string>{kStartReport, kCompanyReport}));
    EXPECT_EQ(doc.GetWaitTime(), 7);
}

// Two players at one machine: the first completion stores the row, resets
// the editor for the second company and flashes the frame; the second
// posts 0x501. Cancel in the confirmation changes nothing.
TEST_F(EstablishWndTest, HotSeatPlayersCompleteInTurn) {
    SmallGame(2);
    Open();
    CScheduleWnd& editor = window->GetEditor();
    editor.GetWeekRow(1)->SetSelection(2);
    editor.GetWeekRow(3)->SetSelection(1);
    OnOpen([](CDialog& dialog) { dialog_script::PressKey(dialog, VK_ESCAPE); });
    window->CompleteSchedule(1);
    EXPECT_EQ(window->GetEditingPlayer(), 0);
    EXPECT_EQ(window->GetPhase().GetRow(0), (CFoundingPhase::Row{}));
    EXPECT_EQ(editor.GetWeekRow(1)->GetSelection(), 2);

    const int flashes = CWnd::GetFlashCount();
    std::vector<std::string> confirmed;
    OnOpen([&](CDialog& dialog) {
        confirmed.push_back(
            dialog.GetDlgItem(mercavo_ids::kScheduleFirstWeek + 1)->GetWindowText());
        dialog_script::PressKey(dialog, VK_RETURN);
    });
    dialog_script::Click(editor.GetCompleteButton());
    ASSERT_TRUE(RunUntil([&] { return window->GetEditingPlayer() == 1; }));
    const std::string candidate = window->GetPhase().GetCandidatePerson(0)->GetName();
    EXPECT_EQ(confirmed, std::vector<std::string>{" 3:Employ " + candidate});
    EXPECT_EQ(window->GetPhase().GetRow(0), (CFoundingPhase::Row{0, 2, 0, 1, 0, 1, 1}));
    // The editor starts again from the defaults for the second company.
    for (int w = 0; w < 7; ++w) EXPECT_EQ(editor.GetWeekRow(w)->GetSelection(), w >= 5 ? 1 : 0);
    EXPECT_GT(CWnd::GetFlashCount(), flashes);
    EXPECT_FALSE(FoundingMessageQueued());

    window->CompleteSchedule(1);
    EXPECT_TRUE(FoundingMessageQueued());
    ASSERT_TRUE(RunUntil([&] { return window->IsRunning() == 1; }));
    EXPECT_FALSE(editor.IsWindowVisible());
    EXPECT_EQ(window->GetPhase().GetRow(1), (CFoundingPhase::Row{0, 0, 0, 0, 0, 1, 1}));
}

// A list without a selection reads -1 and stores raising funds.
TEST_F(EstablishWndTest, AnEmptySelectionRaisesFunds) {
    SmallGame(1);
    Open();
    window->GetEditor().GetWeekRow(5)->GetList().SetCurSel(-1);
    window->CompleteSchedule(0);
    EXPECT_EQ(window->GetPhase().GetRow(0), (CFoundingPhase::Row{0, 0, 0, 0, 0, 0, 1}));
}

// The host sends every step: the computer companies' schedules, the start,
// each week's channel wait, start and figures (funds held to six digits),
// the end texts, the recruits, the pause, the pairings and the start of
// the companies; and every hire's director list.
TEST_F(EstablishWndTest, TheHostSendsEveryStep) {
    SmallGame(0);
    doc.GetFrameState().SetNetworkRoles(1, 1, 0);
    Open();
    Company(0).SetFunds(1500000);
    window->PostMessage(CEstablishWnd::WM_RUN_FOUNDING, 0, 0);
    ASSERT_TRUE(RunToEnd());
    std::vector<std::string> expected;
    for (int c = 0; c < 4; ++c) {
        std::string call = "SendFoundingSchedule(" + std::to_string(c);
        for (int code : window->GetPhase().GetRow(c)) call += "," + std::to_string(code);
        expected.push_back(call + ")");
    }
    expected.push_back("SendFoundingStart()");
    std::vector<std::string> calls = net.calls;
    ASSERT_GE(calls.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 5), expected);
    std::vector<std::string> names;
    for (size_t i = 5; i < calls.size(); ++i) names.push_back(Name(calls[i]));
    std::vector<std::string> weeks;
    for (int w = 0; w < 7; ++w)
        for (const char* step :
             {"WaitChannelsFree", "SendFoundingWeekStart", "SendFoundingWeekEnd"})
            weeks.push_back(step);
    weeks.push_back("WaitChannelsFree");
    weeks.push_back("SendFoundingEndTexts");
    ASSERT_GE(names.size(), weeks.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + weeks.size()), weeks);
    // Then the recruits, the pause, the pairings and the start.
    std::vector<std::string> results(calls.begin() + 5 + weeks.size(), calls.end());
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results.back(), "SendFoundingStartCompany()");
    const auto pause = std::find(results.begin(), results.end(), "SendFoundingPause()");
    ASSERT_NE(pause, results.end());
    int hires = 0;
    for (auto it = results.begin(); it != results.end() - 1; ++it) {
        if (it == pause) continue;
        const std::string joined = it < pause ? ",0)" : ",1)";
        EXPECT_EQ(Name(*it), "SendFoundingResult");
        EXPECT_EQ(it->substr(it->size() - 3), joined) << *it;
        ++hires;
    }
    int employed = 0;
    for (int j = 0; j < window->GetPhase().GetCandidateCount(); ++j)
        employed += window->GetPhase().GetCandidatePerson(j)->GetEmployerNo() > 0;
    EXPECT_EQ(hires, employed);
    // The first week's figures: company 0's funds as six digits.
    const auto weekEnd = std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
        return Name(call) == "SendFoundingWeekEnd";
    });
    ASSERT_NE(weekEnd, calls.end());
    EXPECT_EQ(weekEnd->rfind("SendFoundingWeekEnd(999999/", 0), 0u) << *weekEnd;
    // Every hire sent its company's director list.
    const int directorLists = static_cast<int>(std::count_if(
        net.sent.begin(), net.sent.end(),
        [](const CFakeNetService::Sent& s) { return s.record.rfind("_MERCAVO30001007", 0) == 0; }));
    EXPECT_GE(directorLists, hires);
    // And every hire's person records: status, value and relations.
    for (const char* person : {"_MERCAVO30002001", "_MERCAVO30002002", "_MERCAVO30002000"}) {
        const int records = static_cast<int>(
            std::count_if(net.sent.begin(), net.sent.end(), [&](const CFakeNetService::Sent& s) {
                return s.record.rfind(person, 0) == 0;
            }));
        EXPECT_GE(records, hires) << person;
    }
    ExpectFounded();
}

// A client's completion sends its schedule to the host and waits.
TEST_F(EstablishWndTest, AClientCompletionSendsItsScheduleAndWaits) {
    SmallGame(1);
    doc.GetFrameState().SetNetworkRoles(1, 0, 0);
    Open();
    window->GetEditor().GetWeekRow(0)->SetSelection(1);
    window->CompleteSchedule(0);
    EXPECT_EQ(net.calls, std::vector<std::string>{"SendFoundingSchedule(-1,1,0,0,0,0,1,1)"});
    EXPECT_EQ(window->GetEditor().GetCompleteButton().GetWindowText(), "Please wait");
    EXPECT_FALSE(window->IsWindowEnabled());
    window->PostMessage(CEstablishWnd::WM_RUN_FOUNDING, 0, 0);
    CMessageLoop::PumpPending();
    EXPECT_FALSE(window->IsRunning());
}

// The host's time limit completes a client's schedule while the person
// still looks at its confirmation: the box goes at once, unanswered, and
// the schedule as it stands is sent once.
TEST_F(EstablishWndTest, TheTimeLimitEndsAConfirmationLeftOpen) {
    SmallGame(1);
    doc.GetFrameState().SetNetworkRoles(1, 0, 0);
    Open();
    int opened = 0;
    bool ended = false;
    OnOpen([&](CDialog& dialog) {
        ++opened;
        window->CompleteSchedule(0);
        ended = dialog.IsEnding();
        // A box the limit left open would wait for the person forever.
        dialog.PostMessage(WM_COMMAND, IDCANCEL, 0);
    });
    window->CompleteSchedule(1);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(ended);
    EXPECT_EQ(net.calls, std::vector<std::string>{"SendFoundingSchedule(-1,0,0,0,0,0,1,1)"});
    EXPECT_FALSE(window->IsWindowEnabled());
}

// A client fed the host's steps shows them and posts nothing of its own:
// the funds bars stay at 150 until the week's figures arrive.
TEST_F(EstablishWndTest, AClientShowsTheHostsSteps) {
    SmallGame(1);
    doc.GetFrameState().SetNetworkRoles(1, 0, 0);
    Open();
    window->StartActivities();
    EXPECT_EQ(reports, std::vector<std::string>{kStartReport});
    EXPECT_TRUE(window->IsRunning());
    window->BeginWeek();
    EXPECT_EQ(window->GetMessages().GetLine(0), "1st week itinerary.");
    const int funds = Company(1).GetFunds();
    RunUntil([&] { return window->GetWeekTick() >= 12; });
    EXPECT_EQ(Company(1).GetFunds(), funds);
    EXPECT_EQ(window->GetProgress().GetPanel(1)->GetFundsBar().GetBarValue(), 150);
    EXPECT_FALSE(FoundingMessageQueued());
    // The week's end record: figures stored, bars set, the next week.
    Company(1).SetFunds(321);
    window->UpdateProgressBars();
    window->AdvanceWeek();
    EXPECT_EQ(window->GetProgress().GetPanel(1)->GetFundsBar().GetBarValue(), 321);
    EXPECT_EQ(window->GetWeek(), 1);
    CPersonData& person = *window->GetPhase().GetCandidatePerson(0);
    person.SetEmployer(3);
    window->ShowRecruitMessage(0, 0);
    EXPECT_EQ(window->GetMessages().GetLine(1),
              Company(2).GetName() + " recruited " + person.GetName() + ".");
    EXPECT_EQ(window->GetCandidatePanel().GetEntry(2)->IsHired(), 1);
    EXPECT_TRUE(host.postedMessages.empty());
    EXPECT_FALSE(FoundingMessageQueued());
}

// "PAUSE" stops the ticks, "RESTART" resumes them.
TEST_F(EstablishWndTest, PauseStopsAndRestartResumesTheWeek) {
    SmallGame(0);
    Open();
    window->PostMessage(CEstablishWnd::WM_RUN_FOUNDING, 0, 0);
    ASSERT_TRUE(RunUntil([&] { return window->GetWeekTick() >= 3; }));
    EXPECT_TRUE(window->GetPauseButton().IsWindowVisible());
    dialog_script::Click(window->GetPauseButton());
    RunUntil([&] { return window->IsPaused() == 1; });
    EXPECT_EQ(window->GetPauseButton().GetWindowText(), "RESTART");
    const int tick = window->GetWeekTick();
    const int week = window->GetWeek();
    CMessageLoop::PumpPending();
    CMessageLoop::PumpPending();
    EXPECT_EQ(window->GetWeekTick(), tick);
    EXPECT_EQ(window->GetWeek(), week);
    window->TogglePause();
    EXPECT_EQ(window->GetPauseButton().GetWindowText(), "PAUSE");
    ASSERT_TRUE(
        RunUntil([&] { return window->GetWeekTick() != tick || window->GetWeek() != week; }));
}

// The end-game question: Yes 1, No 0, a box that cannot be shown 1 after a
// beep. While editing it starts no timer; during the weeks the week
// stands still for it and goes on afterwards.
TEST_F(EstablishWndTest, TheEndGameQuestion) {
    SmallGame(0);
    Open();
    struct SCase {
        int answer;
        int result;
        int beeps;
    };
    for (const SCase& c : {SCase{kAnswerYes, 1, 0}, SCase{kAnswerNo, 0, 0}, SCase{0, 1, 1}}) {
        frame.messageBoxAnswer = c.answer;
        frame.beepCount = 0;
        EXPECT_EQ(window->ConfirmEndGame(), c.result);
        EXPECT_EQ(frame.beepCount, c.beeps);
        EXPECT_EQ(frame.messages.back(), "Do you want to end the game?");
        EXPECT_TRUE(window->IsPaused());
    }
    CMessageLoop::PumpPending();
    EXPECT_EQ(window->GetWeekTick(), 0);
    window->PostMessage(CEstablishWnd::WM_RUN_FOUNDING, 0, 0);
    ASSERT_TRUE(RunUntil([&] { return window->GetWeekTick() >= 2; }));
    frame.messageBoxAnswer = kAnswerNo;
    EXPECT_EQ(window->ConfirmEndGame(), 0);
    EXPECT_FALSE(window->IsPaused());
    EXPECT_EQ(window->GetPauseButton().GetWindowText(), "PAUSE");
    const int tick = window->GetWeekTick();
    ASSERT_TRUE(RunUntil([&] { return window->GetWeekTick() != tick; }));
}

// The right column is 45 layout widths; the pause button shows only while
// a local game's weeks run; a low window hides the editor, a narrow one
// the candidate panel.
TEST_F(EstablishWndTest, Layout) {
    SmallGame(1);
    const CSize u = OwnerRow::LayoutSize();
    Open(1000, 720);
    CRect logo;
    window->GetLogo().GetWindowRect(&logo);
    EXPECT_EQ(logo.Width(), 45 * u.cx);
    EXPECT_EQ(logo.right, 1000);
    EXPECT_TRUE(window->GetEditor().IsWindowVisible());
    EXPECT_TRUE(window->GetCandidatePanel().IsWindowVisible());
    EXPECT_FALSE(window->GetPauseButton().IsWindowVisible());
    EXPECT_FALSE(window->GetProgress().IsWindowVisible());
    window->MoveWindow(0, 0, 1000, 8 * u.cy - 1);
    EXPECT_FALSE(window->GetEditor().IsWindowVisible());
    window->MoveWindow(0, 0, 45 * u.cx - 1, 720);
    EXPECT_FALSE(window->GetCandidatePanel().IsWindowVisible());
    window->MoveWindow(0, 0, 1000, 720);
    EXPECT_TRUE(window->GetCandidatePanel().IsWindowVisible());
    window->StartActivities();
    EXPECT_TRUE(window->GetPauseButton().IsWindowVisible());
    CRect pause;
    window->GetPauseButton().GetWindowRect(&pause);
    EXPECT_EQ(pause.left, 1000 - 16 * u.cx);
    EXPECT_EQ(pause.Width(), 14 * u.cx);
    CRect progress;
    window->GetProgress().GetWindowRect(&progress);
    EXPECT_EQ(progress.bottom, 720);
    EXPECT_TRUE(window->GetProgress().IsWindowVisible());
    EXPECT_TRUE(window->GetMessages().IsWindowVisible());
    EXPECT_EQ(progress.Width(), 45 * u.cx);
}

TEST_F(EstablishWndTest, NoPauseButtonInANetworkGame) {
    SmallGame(1);
    doc.GetFrameState().SetNetworkRoles(1, 0, 0);
    Open();
    window->StartActivities();
    EXPECT_FALSE(window->GetPauseButton().IsWindowVisible());
}

// An observer has no company: its founding window shows the candidates
// and later the weeks, but no schedule editor whose buttons could act.
TEST_F(EstablishWndTest, AnObserverGetsNoScheduleEditor) {
    SmallGame(1);
    doc.GetFrameState().SetNetworkRoles(1, 0, 1);
    Open();
    EXPECT_FALSE(window->GetEditor().IsWindowVisible());
    EXPECT_FALSE(window->GetEditor().GetCompleteButton().IsWindowVisible());
    EXPECT_TRUE(window->GetCandidatePanel().IsWindowVisible());
    window->MoveWindow(0, 0, 900, 700);
    EXPECT_FALSE(window->GetEditor().IsWindowVisible());
    window->StartActivities();
    EXPECT_TRUE(window->GetProgress().IsWindowVisible());
    EXPECT_TRUE(net.calls.empty());
}

TEST_F(EstablishWndTest, OrdinalsOfTheWeeks) {
    EXPECT_EQ(CEstablishWnd::Ordinal(1), "1st");
    EXPECT_EQ(CEstablishWnd::Ordinal(2), "2nd");
    EXPECT_EQ(CEstablishWnd::Ordinal(3), "3rd");
    EXPECT_EQ(CEstablishWnd::Ordinal(4), "4th");
    EXPECT_EQ(CEstablishWnd::Ordinal(7), "7th");
}

// ---------------------------------------------------------------- progress

// Panel i at (1, (i - first)(4h + 3) + 1), 41u x 4h, shown only when it
// fits whole; a short column scrolls by whole panels within its range, to
// the last panel whole at its bottom; the bars start at 150 of 1000 and 0
// of 500.
TEST_F(EstablishWndTest, ProgressColumnPlacesAndScrollsPanels) {
    SmallGame(0);
    const CSize u = OwnerRow::LayoutSize();
    const int pitch = 4 * u.cy + 3;
    ASSERT_TRUE(parent.CreateEx(0, "VELMO_3DFaceWindow", "frame", WS_POPUP | WS_VISIBLE,
                                CRect(0, 0, 600, 600), nullptr, 0));
    CEstablishProgressFrm column;
    const int height = 2 * pitch + pitch / 2;
    ASSERT_TRUE(column.CreateEx(0, "VELMO_3DFaceWindow", "", WS_CHILD | WS_VISIBLE,
                                CRect(0, 0, 45 * u.cx, height), &parent, 0));
    ASSERT_EQ(column.CreatePanels(6), 1);
    ASSERT_EQ(column.GetPanelCount(), 6);
    int low = -1, high = -1;
    column.GetScrollRange(SB_VERT, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, (6 * pitch + 1 - height) / pitch + 1);
    EXPECT_EQ(column.GetPanelsPerPage(), 2);
    auto top = [&](int i) {
        CRect rect;
        column.GetPanel(i)->GetWindowRect(&rect);
        CPoint origin(0, 0);
        column.ClientToScreen(&origin);
        return rect.top - origin.y;
    };
    CRect first;
    column.GetPanel(0)->GetWindowRect(&first);
    EXPECT_EQ(first.Width(), 41 * u.cx);
    EXPECT_EQ(first.Height(), 4 * u.cy);
    EXPECT_EQ(top(1), pitch + 1);
    EXPECT_TRUE(column.GetPanel(1)->IsWindowVisible());
    // Half of the third would show: it waits for the scroll bar.
    EXPECT_FALSE(column.GetPanel(2)->IsWindowVisible());
    EXPECT_FALSE(column.GetPanel(3)->IsWindowVisible());
    column.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(column.GetFirstVisible(), 1);
    EXPECT_FALSE(column.GetPanel(0)->IsWindowVisible());
    EXPECT_EQ(top(1), 1);
    column.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(column.GetFirstVisible(), high);
    EXPECT_TRUE(column.GetPanel(5)->IsWindowVisible());
    EXPECT_LE(top(5) + 4 * u.cy, height);
    column.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(column.GetFirstVisible(), high);
    column.SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
    EXPECT_EQ(column.GetFirstVisible(), high - 2);
    column.SendMessage(WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(column.GetFirstVisible(), 0);
    CGraphBarWnd& funds = column.GetPanel(0)->GetFundsBar();
    CGraphBarWnd& popularity = column.GetPanel(0)->GetPopularityBar();
    EXPECT_EQ(funds.GetMaximum(), 1000);
    EXPECT_EQ(funds.GetBarValue(), 150);
    EXPECT_EQ(funds.GetFilledColor(), RGB(255, 255, 0));
    EXPECT_EQ(popularity.GetMaximum(), 500);
    EXPECT_EQ(popularity.GetBarValue(), 0);
    EXPECT_EQ(popularity.GetFilledColor(), RGB(0, 255, 255));
    EXPECT_EQ(column.GetPanel(6), nullptr);
}

// In a local game the bars follow every tick of raising funds or
// advertising, within the week.
TEST_F(EstablishWndTest, LocalBarsFollowEveryTick) {
    SmallGame(0);
    Open();
    window->PostMessage(CEstablishWnd::WM_RUN_FOUNDING, 0, 0);
    ASSERT_TRUE(RunUntil([&] { return window->GetWeekTick() >= 5; }));
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(window->GetProgress().GetPanel(c)->GetFundsBar().GetBarValue(),
                  Company(c).GetFunds())
            << c;
    // The first week in which a company advertises.
    int week = -1, advertiser = -1;
    for (int w = 0; w < 7 && week < 0; ++w)
        for (int c = 0; c < 4 && week < 0; ++c)
            if (window->GetPhase().GetRow(c)[static_cast<size_t>(w)] == CFoundingPhase::kAdvertise) {
                week = w;
                advertiser = c;
            }
    ASSERT_GE(week, 0) << "nobody advertises";
    int gradeAtStart = -1;
    ASSERT_TRUE(RunUntil([&] {
        if (window->GetWeek() == week && window->GetWeekTick() == 0 && gradeAtStart < 0)
            gradeAtStart = Company(advertiser).GetAreaGrade(-1);
        return window->GetWeek() == week && window->GetWeekTick() >= 5;
    }));
    EXPECT_NE(Company(advertiser).GetAreaGrade(-1), gradeAtStart);
    EXPECT_EQ(window->GetProgress().GetPanel(advertiser)->GetPopularityBar().GetBarValue(),
              Company(advertiser).GetAreaGrade(-1));
}

}  // namespace
