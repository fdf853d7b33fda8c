// A client's founding window follows the host's records: the schedules,
// the start of the activities, each week's itinerary and figures, the end
// texts and the hires show as the host's window showed them, and the
// window itself never moves the phase on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/EstablishWnd.h"
#include "dialogs/ScheduleItem.h"
#include "model/NetFoundingRecords.h"
#include "model/NetRecordBuilder.h"
#include "model/NetRecordReader.h"
#include "model/PersonData.h"
#include "network/NetFounding.h"
#include "shell/NetPhaseFixture.h"

namespace {

using R = CNetFoundingRecords;

// Repeats the base fixture's setup without calling it and without CreatePanes, so the view's panes
// come only from the WM_GAME_WINDOW message the test sends; the base TearDown still runs.
class NetFoundingFrameTest : public NetPhaseTest {
protected:
    // The fixture's frame, with the view's panes left to the game window's
    // message.
    void SetUp() override {
        CMessageLoop::Reset();
        CClock::SetTimeScale(0);
        // Points the settings folder at the temporary folder so this run's settings stay there.
        setenv("XDG_CONFIG_HOME", config.Folder().c_str(), 1);
        const std::vector<uint8_t> game = MakeOrderGameBytes(config.Folder() + "game/");
        ASSERT_FALSE(game.empty());
        app = std::make_unique<CTarvoApp>();
        ASSERT_EQ(app->InitInstance({}), 1);
        frame = app->GetMainFrame();
        ASSERT_NE(frame, nullptr);
        // Drops the queued start sequence so it cannot run while the test pumps messages.
        CMessageLoop::RemoveMessages(frame, CMainFrame::WM_START_GAME, CMainFrame::WM_START_GAME);
        doc = app->GetDocument();
        // A successful load returns -1 here.
        ASSERT_EQ(doc->LoadBytes(game), -1);
    }
    // A record from the host, as the session hands it on.
    void Feed(const std::string& text) {
        NetRecordBytes record;
        // A record that fails to frame stops the test and prints its text.
        ASSERT_TRUE(CNetRecordBuilder::Frame(text, record)) << text;
        int cls = 0, group = 0, code = 0;
        ASSERT_TRUE(CNetRecordReader::ReadKind(record, cls, group, code));
        frame->GetNetFounding().OnRecord(SNetIncoming{record, cls, group, code, nullptr, 0, -1, true});
    }
    void Pump() { CMessageLoop::PumpPending(); }
    // Unemployed persons, as a host would draw them.
    std::vector<int> FreePersons(int count) {
        std::vector<int> persons;
        // Stops at count or at the last person, so fewer may come back; callers check the size.
        for (int p = 0; p < doc->GetPersonCount() && static_cast<int>(persons.size()) < count; ++p)
            if (doc->GetDirector(p) && !doc->GetDirector(p)->IsEmployed(true)) persons.push_back(p);
        return persons;
    }
    bool PhaseMessageQueued(CWnd* window) {
        MSG msg{};
        // Looks at every message from WM_RUN_FOUNDING through WM_END_PHASE; PM_NOREMOVE leaves the
        // queue as it was, so later checks see the same messages.
        return CMessageLoop::Peek(msg, window, CEstablishWnd::WM_RUN_FOUNDING,
                                  CEstablishWnd::WM_END_PHASE, PM_NOREMOVE);
    }
    bool GameOpenedQueued() {
        MSG msg{};
        return CMessageLoop::Peek(msg, frame, CMainFrame::WM_GAME_OPENED,
                                  CMainFrame::WM_GAME_OPENED, PM_NOREMOVE);
    }
};

TEST_F(NetFoundingFrameTest, AClientsFoundingWindowShowsTheHostsSteps) {
    Seat(false);
    // Marks the game as not loaded before the founding window opens.
    doc->SetLoadedGame(false);
    const std::vector<int> candidates = FreePersons(2);
    ASSERT_EQ(candidates.size(), 2u);
    // The candidates arrive before the window opens, so it starts with both.
    Feed(R::BuildCandidates(candidates));
    std::vector<std::string> boxes;
    // Keeps the first line of each modal box and answers OK, so no box blocks the test.
    CMyMessageDlg::SetModalHook([&](CMyMessageDlg& box) {
        boxes.push_back(box.GetTextWnd().GetLineText(0));
        return IDOK;
    });
    frame->SendMessage(CMainFrame::WM_GAME_WINDOW, 0, 0);
    Pump();
    CEstablishWnd* window = frame->GetEstablishWnd();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->GetCandidateCount(), 2);
    const int companies = doc->CompanyCount();

    // Company c courts candidate c % 2 in the first week, then raises funds.
    for (int c = 0; c < companies; ++c)
        Feed(R::BuildSchedule(c, {2 + c % 2, 0, 0, 0, 0, 0, 1}));
    // The step record after every company's schedule starts the activities.
    Feed(R::Plain(R::kScheduleGroup, R::kStepCode));
    EXPECT_TRUE(window->IsRunning());
    EXPECT_EQ(window->GetProgress().GetPanelCount(), companies);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), CEstablishWnd::kStartText);

    Feed(R::Plain(R::kWeekStartGroup, 0));
    CScheduleItemWnd& cards = window->GetCandidatePanel();
    // Company c chose entry 2 + c % 2: with three companies, 0 and 2 go to entry 2 and 1 to entry
    // 3, so the counts add up to the number of companies whatever the split.
    EXPECT_EQ(cards.GetEntry(2)->GetCompanyCount() + cards.GetEntry(3)->GetCompanyCount(),
              companies);
    EXPECT_EQ(window->GetMessages().GetLine(0), "1st week itinerary.");

    std::vector<SNetWeekFigures> figures;
    // Each company gets its own figures: company 2, for example, gets funds 202 and grade 152, so
    // a figure shown for the wrong company fails.
    for (int c = 0; c < companies; ++c) figures.push_back({200 + c, 150 + c});
    Feed(R::BuildWeekEnd(figures));
    // The first week's end counts the window's week up to 1.
    EXPECT_EQ(window->GetWeek(), 1);
    for (int c = 0; c < companies; ++c) {
        EXPECT_EQ(Company(c).GetFunds(), 200 + c);
        EXPECT_EQ(Company(c).GetAreaGrade(-1), 150 + c);
        EXPECT_EQ(window->GetProgress().GetPanel(c)->GetFundsBar().GetBarValue(), 200 + c);
        EXPECT_EQ(window->GetProgress().GetPanel(c)->GetPopularityBar().GetBarValue(), 150 + c);
    }

    Feed(R::Plain(R::kActivityEndGroup, 0));
    // Candidate 1 goes to the other company, candidate 0 to this seat's company.
    Feed(R::BuildRecruit(1, kOtherCompany, false));
    Feed(R::BuildRecruit(0, kOwnCompany, true));
    const CPersonData& second = *doc->GetDirector(candidates[1]);
    const CPersonData& first = *doc->GetDirector(candidates[0]);
    // Employer numbers are the company index plus one: company 1 shows as 2.
    EXPECT_EQ(second.GetEmployerNo(), kOtherCompany + 1);
    EXPECT_EQ(first.GetEmployerNo(), kOwnCompany + 1);
    EXPECT_EQ(cards.GetEntry(3)->IsHired(), 1);
    EXPECT_EQ(cards.GetEntry(2)->IsHired(), 1);
    std::vector<std::string> lines;
    // Every row of the message pane is read, because the hire lines can land on any of them.
    for (int row = 0; row < CProgressMesWnd::kLines; ++row)
        lines.push_back(window->GetMessages().GetLine(row));
    const auto shown = [&](const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    EXPECT_TRUE(shown(Company(kOtherCompany).GetName() + " recruited " + second.GetName() + "."));
    EXPECT_TRUE(shown(first.GetName() + " joined " + Company(kOwnCompany).GetName() + "."));

    // Activity end codes 4 and then 3; after the second, the last box shows the company start
    // text.
    Feed(R::Plain(R::kActivityEndGroup, 4));
    Feed(R::Plain(R::kActivityEndGroup, 3));
    EXPECT_EQ(boxes.back(), CEstablishWnd::kStartCompanyText);
    // The window moved nothing on by itself.
    EXPECT_FALSE(PhaseMessageQueued(window));
    // WM_GAME_OPENED is queued only once the phase end record arrives.
    EXPECT_FALSE(GameOpenedQueued());
    Feed(R::Plain(R::kPhaseEndGroup, 0));
    EXPECT_TRUE(GameOpenedQueued());
}

}  // namespace
