// The announcement: the texts of its explanations and of the final message,
// its steps in order with their music and sounds, run in process, and
// closing the window while it runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "JudgeFixture.h"
#include "JudgeWindowFixture.h"
#include "judge/AnnouncementTexts.h"
#include "judge/ArboDoc.h"
#include "judge/JudgeReport.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/MessageBox.h"

namespace announcement_test {

namespace {

using namespace judge;
using announcement::SCompanyEntry;
using announcement::STextRun;

// The runs as the text pane shows them: one string per line.
std::vector<std::string> Lines(const std::vector<STextRun>& runs) {
    std::vector<std::string> lines;
    for (const STextRun& run : runs) {
        if (run.newLine || lines.empty()) lines.emplace_back();
        lines.back() += run.text;
    }
    return lines;
}

// The runs of all parts are joined before splitting, so a part whose first run has no newLine
// continues the last line of the part before it. That is how "Final assessment awards # 1 to A."
// and "Congratulations." below end up on one line.
std::vector<std::string> MessageLines(const std::vector<announcement::SMessagePart>& parts) {
    std::vector<STextRun> runs;
    for (const auto& part : parts) runs.insert(runs.end(), part.runs.begin(), part.runs.end());
    return Lines(runs);
}

// The second field is always 0 here. rank is the company's place, with 0 as first, and human marks
// a human player's company.
SCompanyEntry Entry(const char* name, int rank, int value, bool human = false) {
    return {name, 0, rank, value, human};
}

// order lists the company indices from the best place down, matching the ranks in companies.
// bonusLines are the three lines that follow the heading and the description.
struct SBonusCase {
    const char* name;
    std::vector<int> order;
    std::vector<SCompanyEntry> companies;
    std::vector<std::string> bonusLines;
};

// Names are put at the place their rank gives. Two companies tied at rank 0 leave 2nd empty
// because the next rank is 2. A value of 0 leaves its company unnamed.
TEST(AnnouncementTextTest, BonusLinesNameTheCompaniesOfTheirPlace) {
    const std::vector<SBonusCase> cases = {
        {"one company each",
         {2, 0, 1},
         {Entry("A", 1, 50), Entry("B", 2, 10), Entry("C", 0, 90)},
         {"  Bonus points  1st 10points  C  ", "                     2nd  5points  A  ",
          "                     3rd  2points  B  "}},
        {"two share the first place, none is second",
         {0, 1, 2},
         {Entry("A", 0, 90), Entry("B", 0, 90), Entry("C", 2, 10)},
         {"  Bonus points  1st 10points  A  B  ", "                     2nd  5points  ",
          "                     3rd  2points  C  "}},
        {"a value of 0 is not named, even at place 0",
         {0, 1, 2},
         {Entry("A", 0, 0), Entry("B", 0, 0), Entry("C", 0, 0)},
         {"  Bonus points  1st 10points  ", "                     2nd  5points  ",
          "                     3rd  2points  "}},
        {"a negative value is named",
         {1, 0},
         {Entry("A", 1, -30), Entry("B", 0, -10)},
         {"  Bonus points  1st 10points  B  ", "                     2nd  5points  A  ",
          "                     3rd  2points  "}},
    };
    // Page 0 is the Funds page; it takes no area name.
    const announcement::SExplanation page0 = announcement::Explanation(0, "");
    for (const SBonusCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> lines =
            Lines(announcement::ExplanationRuns(page0, c.order, c.companies, true));
        // The five lines are the heading, the description and the three bonus lines.
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[0], "1st judgement  Funds");
        EXPECT_EQ(lines[1], "  \"Funds\"/100 points");
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), c.bonusLines);
        // Without names the bonus lines stand alone.
        const std::vector<std::string> plain =
            Lines(announcement::ExplanationRuns(page0, c.order, c.companies, false));
        // With names off, the first bonus line carries the points alone.
        EXPECT_EQ(plain[2], "  Bonus points  1st 10points  ");
    }
}

// The page index is not the printed ordinal: page 11 reads "11th", but page 18 reads "15th" and
// carries the area name in brackets.
TEST(AnnouncementTextTest, ExplanationsOfTheLeagueAndAreaPages) {
    EXPECT_EQ(Lines(announcement::ExplanationRuns(announcement::Explanation(11, ""), {}, {}, false))
                  .front(),
              "11th judgement Times Champion (League 2)");
    const auto area = Lines(
        announcement::ExplanationRuns(announcement::Explanation(18, "Harbour"), {}, {}, false));
    EXPECT_EQ(area.front(), "15th judgement Area Contribution Level (Harbour)");
    EXPECT_EQ(area[2], "  Bonus points  1st 50/30points  ");
    // Pages without a bonus have two lines; pages outside have none.
    EXPECT_EQ(Lines(announcement::ExplanationRuns(announcement::Explanation(7, ""), {}, {}, false))
                  .size(),
              2u);
    // Page 19 lies past the last page and has an empty number. SectionLines of page 18 has lines
    // for 0 but none for 1.
    EXPECT_TRUE(announcement::Explanation(19, "").number.empty());
    EXPECT_FALSE(announcement::SectionLines(18, 0).empty());
    EXPECT_TRUE(announcement::SectionLines(18, 1).empty());
}

// Every page's bonus lines as the player reads them: the points of the
// first three places that the ranking awards, aligned under the first.
TEST(AnnouncementTextTest, EveryPagesBonusLinesStateTheAwardedPoints) {
    const std::string indent = "                     ";
    // Builds the three bonus lines from each place's points text. Callers pass the padding too, so
    // " 4points  " lines up with "10points  " under the first line.
    auto lines = [&](const std::string& first, const std::string& second,
                     const std::string& third) {
        return std::vector<std::string>{"  Bonus points  1st " + first, indent + "2nd " + second,
                                        indent + "3rd " + third};
    };
    // The 10/4/2 set is shared by every page marked common below.
    const std::vector<std::string> common = lines("10points  ", " 4points  ", " 2points  ");
    // The table is indexed by page. An empty entry stands for a page with no bonus lines, and
    // Property's third place reads "1point" with padding in place of the "s".
    const std::vector<std::vector<std::string>> expected = {
        lines("10points  ", " 5points  ", " 2points  "),  // Funds
        {},                                               // Debt
        lines("20points  ", " 8points  ", " 3points  "),  // Employees
        lines("30points  ", "12points  ", " 5points  "),  // Loyalty
        lines("30points  ", "12points  ", " 5points  "),  // Advanced Area
        lines("5points  ", "2points  ", "1point   "),     // Property
        common,
        {},  // Strikes
        common, common, common, common, common, common, common, common, common, common,
        lines("50/30points  ", "   15points  ", "    6points  "),  // Area Contribution
    };
    // Nineteen entries, one per page 0 to 18, so the loop below never indexes past the table.
    ASSERT_EQ(expected.size(), 19u);
    for (int page = 0; page < 19; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(announcement::Explanation(page, "Harbour").bonus,
                  expected[static_cast<size_t>(page)]);
    }
}

// humanPlayers is passed on its own, apart from the human flags. With two human players, nothing
// is said of their places.
struct SFinalCase {
    const char* name;
    std::vector<SCompanyEntry> companies;
    int humanPlayers;
    std::vector<std::string> lines;
};

// The cases cover ties joined with ", and", and human wins: 100 against 89 counts as decisive, 100
// against 90 does not, and a shared first place is never decisive.
TEST(AnnouncementTextTest, FinalMessageNamesTheWinnersAndSpeaksToTheHumanPlayer) {
    const std::string thanks = "Thank you for playing.  See you next time.";
    const std::string credit = announcement::kCreditLine;
    const std::vector<SFinalCase> cases = {
        {"two tied first, no human player",
         {Entry("A", 0, 100), Entry("B", 0, 100), Entry("C", 2, 50)},
         0,
         {"Final assessment awards # 1 to A, and B.", thanks, " ", credit}},
        {"three tied first",
         {Entry("A", 0, 7), Entry("B", 0, 7), Entry("C", 0, 7)},
         0,
         {"Final assessment awards # 1 to A, B, and C.", thanks, " ", credit}},
        {"a decisive human win: 100 and 89",
         {Entry("A", 0, 100, true), Entry("B", 1, 89)},
         1,
         {"Final assessment awards # 1 to A.Congratulations.",
          "You showed remarkable management ability.", thanks, " ", credit}},
        {"a close human win: 100 and 90",
         {Entry("A", 0, 100, true), Entry("B", 1, 90)},
         1,
         {"Final assessment awards # 1 to A.", "Congratulations on a very good game", thanks, " ",
          credit}},
        {"a human win shared: no second place, not decisive",
         {Entry("A", 0, 100, true), Entry("B", 0, 100)},
         1,
         {"Final assessment awards # 1 to A, and B.", "Congratulations on a very good game",
          thanks, " ", credit}},
        {"the one human player third",
         {Entry("A", 0, 300), Entry("B", 1, 200), Entry("C", 2, 100, true)},
         1,
         {"Final assessment awards # 1 to A.", "Unfortunately C took the 3rd place.", thanks, " ",
          credit}},
        {"two human players: nothing said of their places",
         {Entry("A", 0, 300), Entry("B", 1, 200, true), Entry("C", 2, 100, true)},
         2,
         {"Final assessment awards # 1 to A.", thanks, " ", credit}},
    };
    for (const SFinalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each part carries its runs and the wait that follows it.
        const auto parts = announcement::FinalMessage(c.companies, c.humanPlayers);
        EXPECT_EQ(MessageLines(parts), c.lines);
        // The thanks wait longest; the credit line ends without a wait.
        EXPECT_EQ(parts[parts.size() - 2].wait, 8000);
        EXPECT_EQ(parts.back().wait, 0);
    }
}

// humanRanks holds the ranks of the human companies, companies is the company count, and music is
// the expected music number.
struct SMusicCase {
    const char* name;
    std::vector<int> humanRanks;
    int companies;
    int music;
};

// The best human company first gives 19, and last of several (rank 3 of 4) gives 21. Anything else
// gives 20, including no human company. A single human company is both first and last and gets 19,
// so first wins.
TEST(AnnouncementTextTest, ResultsMusicFollowsTheBestHumanCompany) {
    const std::vector<SMusicCase> cases = {
        {"no human company", {}, 4, 20},
        {"a human company first", {0}, 4, 19},
        {"the best human company second", {3, 1}, 4, 20},
        {"the best human company last of several", {3, 3}, 4, 21},
        {"a single company, human", {0}, 1, 19},
    };
    for (const SMusicCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CMainFrame::ResultsMusic(c.humanRanks, c.companies), c.music);
    }
}

// ---------------------------------------------------------------- in process

class AnnouncementRunTest : public CJudgeWindowFixture {
protected:
    // The text pane writes its transcript to the file named by this environment variable. With
    // auto-answer set, message boxes take their default answer.
    void SetUp() override {
        CJudgeWindowFixture::SetUp();
        transcript = folder.Folder() + "transcript.txt";
        setenv(CDrawJudgeTextWnd::kTranscriptVariable, transcript.c_str(), 1);
        CAutoAnswer::Set(true);
    }
    // The pre-translate handler is cleared first because the handlers set in tests capture test
    // locals by reference, and those locals are gone by now.
    void TearDown() override {
        unsetenv(CDrawJudgeTextWnd::kTranscriptVariable);
        CMessageLoop::SetPreTranslateHandler(nullptr);
        CJudgeWindowFixture::TearDown();
        // Undoes the folder override made in StartRecording, after the base fixture has torn down.
        CProgramFolder::Override("");
        CAutoAnswer::Reset();
        CKeyState::Clear();
        CMessageLoop::Reset();
    }
    // Starts the window (with the announcement queued, or not); the report
    // goes into the test's folder.
    bool StartRecording(bool announce = true) {
        // Each recorded event is kept as "what value", for example "post 1282" or "music 18".
        if (!Start(announce)) return false;
        CProgramFolder::Override(folder.Folder());
        frame->SetRecorder([this](const char* what, int value) {
            events.push_back(std::string(what) + " " + std::to_string(value));
        });
        return true;
    }
    // Dispatches until the window closed (or the time-out).
    bool RunToTheEnd() {
        // Waits up to 120000 ms, dispatching messages, until the frame's window has been
        // destroyed.
        return CMessageLoop::WaitDispatching(120000, [this] { return !frame->IsWindow(); });
    }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    // rfind with position 0 is a prefix test, so only events starting with "post" are kept, in
    // order.
    std::vector<std::string> Posts() const {
        std::vector<std::string> posts;
        for (const std::string& e : events)
            if (e.rfind("post", 0) == 0) posts.push_back(e);
        return posts;
    }
    // Scans backward so that the last music played is found; it returns "" when none was recorded.
    std::string LastMusic() const {
        for (auto e = events.rbegin(); e != events.rend(); ++e)
            if (e->rfind("music", 0) == 0) return *e;
        return "";
    }
    // The totals of the same file judged without windows.
    std::vector<int> HeadlessTotals() {
        // Judges the file the fixture kept, with no windows. LoadFile is expected to return -1 and
        // PrepareJudgment 1. RunNextStep is then called until it returns false, and the totals are
        // read per company.
        CArboDoc headless;
        EXPECT_EQ(headless.LoadFile(folder.Folder() + "kept.mqd"), -1);
        EXPECT_EQ(headless.PrepareJudgment(), 1);
        while (headless.RunNextStep()) {
        }
        std::vector<int> totals;
        for (int c = 0; c < headless.GetCompanyCount(); ++c) totals.push_back(headless.GetTotal(c));
        return totals;
    }
    std::vector<int> Totals() {
        CArboDoc* doc = app->GetDocument();
        std::vector<int> totals;
        for (int c = 0; c < doc->GetCompanyCount(); ++c) totals.push_back(doc->GetTotal(c));
        return totals;
    }
    // Expected(2) gives {"post 1282", "post 1282", "post 1283"}: one 1282 per item, then a single
    // 1283.
    static std::vector<std::string> Expected(int items) {
        std::vector<std::string> posts(static_cast<size_t>(items), "post 1282");
        posts.push_back("post 1283");
        return posts;
    }

    std::string transcript;
    // Every event reported by the frame's recorder, in the order it came.
    std::vector<std::string> events;
};

class OneAreaAnnouncementTest : public AnnouncementRunTest {
protected:
    // With a single area, the area page is shown once, which fixes the page count at nineteen.
    SJudgmentFileOptions FileOptions() const override {
        SJudgmentFileOptions options;
        options.map.areaCount = 1;
        return options;
    }
};

TEST_F(OneAreaAnnouncementTest, EveryPageOnceThenTheResultsAndTheEnd) {
    ASSERT_TRUE(StartRecording());
    ASSERT_TRUE(RunToTheEnd());
    // Page 18 once: nineteen pages, then the results.
    EXPECT_EQ(Posts(), Expected(19));
    EXPECT_TRUE(frame->AreResultsShown());
    EXPECT_EQ(Totals(), HeadlessTotals());
    // The announcement's music, every page's sound, and the results music.
    EXPECT_EQ(events.front().rfind("sound 4", 0), 0u);
    EXPECT_GE(Count("music 18"), 20);
    EXPECT_GE(Count("sound 4"), 19 + 1);
    const std::string music = LastMusic();
    EXPECT_TRUE(music == "music 19" || music == "music 20" || music == "music 21") << music;
    const std::string text = ReadWholeFile(transcript);
    EXPECT_NE(text.find("Announcing judgment results.\n"), std::string::npos);
    EXPECT_NE(text.find("15th judgement Area Contribution Level ("), std::string::npos);
    // The tail taken is the length of the credit line plus one character, so the transcript must
    // end with the credit line and a newline.
    EXPECT_EQ(text.substr(text.size() - std::string(announcement::kCreditLine).size() - 1),
              std::string(announcement::kCreditLine) + "\n");
    EXPECT_TRUE(std::filesystem::exists(folder.Folder() + "JUDGE.TXT"));
}

TEST_F(AnnouncementRunTest, SpaceInTheFirstIntroductionWaitShowsTheRestAtOnce) {
    // The announcement is not queued; the introduction is called directly below.
    ASSERT_TRUE(StartRecording(false));
    // The first message the wait dispatches is met with Space.
    bool pressed = false;
    CMessageLoop::SetPreTranslateHandler([&](MSG&) {
        if (!pressed) CKeyState::Press(VK_SPACE);
        pressed = true;
        return false;
    });
    // The posted WM_NULL ensures the queue holds a message when the first wait starts dispatching,
    // so the handler presses Space inside that wait.
    frame->PostMessage(WM_NULL, 0, 0);
    frame->ShowIntroduction();
    // Space cuts the introduction to a single 4000 ms wait, with all ten lines shown at once.
    EXPECT_EQ(Count("wait 4000"), 1);
    EXPECT_EQ(view->GetTopFrame().GetTextPane().GetLineCount(), 10);
    // The lines other than " " sound.
    EXPECT_EQ(Count("sound 4"), 7);
    EXPECT_EQ(view->GetDisplayMode(), 2);
}

TEST_F(AnnouncementRunTest, PollingWaitsDispatchWhateverTheWaitTime) {
    ASSERT_TRUE(StartRecording(false));
    // A time scale of 0 makes the presentation's waits end at once.
    ASSERT_EQ(CClock::TimeScale(), 0.0);
    // A window standing for the network's notifications.
    class CCountingWnd : public CWnd {
    public:
        // seen counts only WM_USER + 7; every message still goes on to the base window procedure.
        int seen = 0;
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message == WM_USER + 7) ++seen;
            return CWnd::WindowProc(message, wParam, lParam);
        }
    } notify;
    ASSERT_TRUE(notify.CreateEx(0, CArboApp::kFaceClass, "", WS_CHILD, CRect(0, 0, 1, 1), frame,
                                0));
    notify.PostMessage(WM_USER + 7, 0, 0);
    // The presentation's waits end at once without looking at the queue.
    EXPECT_EQ(frame->WaitMilliseconds(50, 1, 0), 0);
    // The plain wait returned without dispatching, so the posted message is still queued.
    EXPECT_EQ(notify.seen, 0);
    // A poll of the network dispatches what came meanwhile.
    frame->PollWait(50);
    EXPECT_EQ(notify.seen, 1);
    // Destroyed here while the object is still in scope.
    notify.DestroyWindow();
}

TEST_F(AnnouncementRunTest, NoToTheCloseQuestionShowsThePromptAndJudgesEachStepOnce) {
    // Auto-answer is off at first, so the run stops at the prompt instead of pressing past it.
    CAutoAnswer::Set(false);
    ASSERT_TRUE(StartRecording());
    CDrawJudgeTextWnd& text = view->GetTopFrame().GetTextPane();
    ASSERT_TRUE(CMessageLoop::WaitDispatching(60000, [&] { return text.IsPromptShown(); }));
    // The prompt is hidden before the close is sent; the comment below says what follows.
    text.ShowPrompt(false, nullptr);
    // Unattended, the question takes its default, No; the prompt comes back
    // and presses itself from then on.
    CAutoAnswer::Set(true);
    frame->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(frame->IsWindow());
    ASSERT_TRUE(RunToTheEnd());
    const int steps = app->GetDocument()->GetStepTotal();
    // One "post 1282" per step, then "post 1283": the No answer neither skipped nor repeated a
    // step.
    EXPECT_EQ(Posts(), Expected(steps));
    EXPECT_EQ(Totals(), HeadlessTotals());
    // The report equals that of the run without windows, but for its stamp.
    CArboDoc headless;
    ASSERT_EQ(headless.LoadFile(folder.Folder() + "kept.mqd"), -1);
    ASSERT_EQ(headless.PrepareJudgment(), 1);
    while (headless.RunNextStep()) {
    }
    const auto written = SplitLines(ReadWholeFile(folder.Folder() + "JUDGE.TXT"));
    const auto expected = SplitLines(CJudgeReport::ComposeText(headless, 0));
    // The sizes are checked first, so comparing from the second line on is valid for both. The
    // first line is left out because it holds the stamp.
    ASSERT_EQ(written.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(written.begin() + 1, written.end()),
              std::vector<std::string>(expected.begin() + 1, expected.end()));
}

TEST_F(AnnouncementRunTest, ClosingDuringTheFinalMessageAsksNothingAndKeepsTheReport) {
    ASSERT_TRUE(StartRecording(false));
    // The first wait of the final message meets a close.
    frame->SetRecorder([this](const char* what, int) {
        if (std::string(what) == "wait" && frame->AreResultsShown())
            frame->PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    frame->OnAnnounceResults();
    // OnAnnounceResults returns only after the window is gone.
    EXPECT_FALSE(frame->IsWindow());
    EXPECT_TRUE(std::filesystem::exists(folder.Folder() + "JUDGE.TXT"));
    const std::string text = ReadWholeFile(transcript);
    EXPECT_NE(text.find("Final assessment awards # 1 to "), std::string::npos);
    // The close lands before the thanks part is written, while the award line is already in the
    // transcript.
    EXPECT_EQ(text.find("Thank you for playing."), std::string::npos);
}

TEST_F(AnnouncementRunTest, YesToTheCloseQuestionEndsTheAnnouncement) {
    CAutoAnswer::Set(false);
    ASSERT_TRUE(StartRecording());
    CDrawJudgeTextWnd& text = view->GetTopFrame().GetTextPane();
    ASSERT_TRUE(CMessageLoop::WaitDispatching(60000, [&] { return text.IsPromptShown(); }));
    // The question's box is answered Yes as soon as it is open.
    CMessageLoop::SetPreTranslateHandler([](MSG&) {
        if (CMessageBox* box = CMessageBox::GetOpen()) box->EndDialog(IDYES);
        return false;
    });
    // A 10 ms timer keeps messages coming while the box's loop waits, so the handler gets a chance
    // to answer it.
    CMessageLoop::SetTimer(frame, 77, 10);
    frame->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(frame->IsWindow());
    // Only the first step was judged, and "post 1283" never came.
    EXPECT_EQ(app->GetDocument()->GetStepCounter(), 1);
    EXPECT_EQ(Posts(), std::vector<std::string>{"post 1282"});
}

}  // namespace

}  // namespace announcement_test
