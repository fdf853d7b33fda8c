// The judgment on the small screens of laptops: its pages drawn in this
// process in a main window of 1024 x 768 and 800 x 600 (the cards also in
// 700 x 500), for a game of nine companies with 24-letter names, left as
// PNG files in the gallery folder. Every text a page draws lies whole
// within its window, its cell and its clipping; what a page cannot show at
// once comes into view, whole, by its scroll bar.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "fakes/TextRecorder.h"
#include "fakes/JudgmentFileFixture.h"
#include "gallery/JudgeGalleryFixture.h"
#include "judge/ArboDoc.h"
#include "judge/ArboView.h"
#include "judge/DrawJudgeTextWnd.h"
#include "judge/Enterprise.h"
#include "judge/EpDrawFrameWnd.h"
#include "judge/JudgeTextFrameWnd.h"
#include "judge/MainFrame.h"
#include "judge/ShowTotalPoint.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "resources/JudgeIds.h"

namespace judge_screen_sizes_gallery_test {

namespace {

using namespace judge;

struct SScreen {
    int width;
    int height;
    std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
const SScreen kLaptop = {1024, 768};
const SScreen kSmall = {800, 600};

// Nine names of 24 letters, the widest of our font among them.
const char* const kNames[] = {
    "WWWWWWWWWWWWWWWWWWWWWWWW", "MMMMMMMMMMMMMMMMMMMMMMMM", "WMWMWMWMWMWMWMWMWMWMWMWM",
    "Mmmmmmmmmm Wwwwwwwwww Mw", "MWMWMWMWMWMWMWMWMWMWMWMW", "Wwwwwwwwww Mmmmmmmmmm Ww",
    "Fenwright Development Co", "Abcdefghij Klmnopqrst Uv", "Wmwmwmwmwm Mwmwmwmwmw Wm",
};
constexpr int kCompanies = 9;

// A text a page drew, whole, at one of the places its scroll bar offers.
using SSeen = std::set<std::string>;

class JudgeScreenSizesGalleryTest : public judge_gallery::CJudgeGalleryFixture {
protected:
    // The judgment of the nine companies in a main window of the screen's
    // size. Company 0 has the most funds; the eight others tie behind it.
    bool Start(const SScreen& screen) {
        PlaceWindow(screen.width, screen.height);
        const bool started = CJudgeGalleryFixture::Start(kCompanies, [](CJudgmentFileFixture& f) {
            for (int c = 0; c < kCompanies; ++c) {
                f.Company(c).SetName(kNames[c]);
                f.Company(c).SetPresidentName(kNames[kCompanies - 1 - c]);
                f.Company(c).SetFunds(c == 0 ? 9876543 : 1234567);
                f.Company(c).SetDebt(30000 * c);
            }
        });
        // The prompts wait for the test.
        CAutoAnswer::Set(false);
        return started;
    }
    // A page announced as the announcement does it, up to its explanation
    // with the names and its prompt.
    void AnnouncePage(int page) {
        frame->SetAnnounceStep(page, 0);
        while (doc->GetStepCounter() < page) doc->RunNextStep();
        frame->OnAnnounceItem();
    }
    // The results with the total ranking, then the map of the first area
    // beside it.
    void ShowResultsAndMap() {
        frame->SetAnnounceStep(judge::CEnterprise::kAreaPage, doc->GetMap().GetAreaCount() - 1);
        // The report goes into the test's folder.
        CProgramFolder::Override(folder.Folder());
        frame->OnAnnounceResults();
        CProgramFolder::Override("");
        frame->SendMessage(WM_COMMAND, judge_ids::kFirstArea, 0);
    }
    // The window and its children painted afresh, their texts recorded.
    void Paint(CWnd& wnd) {
        CMessageLoop::PumpPending();
        recorder.Clear();
        wnd.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        CMessageLoop::PumpPending();
    }
    // Painted afresh, saved as a picture, and no text cut: the engraved
    // copies stand up to two pixels right of and below their text.
    void SaveWhole(CWnd& wnd, const std::string& name) {
        recorder.Clear();
        wnd.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        Save(wnd, name);
        EXPECT_EQ(CTextRecorder::Describe(recorder.NotWhole(kEngraving)), "") << name;
    }
    // The whole main window.
    void SaveScreen(const SScreen& screen, const std::string& page) {
        SaveWhole(*frame, "judge-" + screen.Name() + "-" + page + ".png");
    }
    // The texts drawn whole at every position of a window's bar: `step`
    // moves to the next position and says whether there was one.
    SSeen SeenWhileScrolling(CWnd& wnd, const std::function<bool()>& step) {
        SSeen seen;
        for (int guard = 0; guard < 100; ++guard) {
            Paint(wnd);
            EXPECT_EQ(CTextRecorder::Describe(recorder.NotWhole(kEngraving)), "");
            for (const CTextRecorder::SText& t : recorder.Texts())
                if (t.IsWhole(kEngraving)) seen.insert(t.text);
            if (!step()) break;
        }
        return seen;
    }
    static bool Seen(const SSeen& seen, const std::string& part) {
        for (const std::string& text : seen)
            if (text.find(part) != std::string::npos) return true;
        return false;
    }

    static constexpr int kEngraving = 2;
    CTextRecorder recorder;
};

// The company rows show their rank, value, points and bonus whole beside
// the name plates, below them in a narrow window.
TEST_F(JudgeScreenSizesGalleryTest, CompanyCardsShowTheirPointsWhole) {
    for (const SScreen& screen : {kLaptop, kSmall, SScreen{700, 500}}) {
        SCOPED_TRACE(screen.Name());
        ASSERT_TRUE(Start(screen));
        AnnouncePage(0);
        SaveScreen(screen, "cards");
        CEpDrawFrameWnd& rows = view->GetCompanyPane().GetRows();
        // Every company's points and bonus, the hidden rows scrolled to.
        const SSeen seen = SeenWhileScrolling(rows, [&] {
            const int first = rows.GetFirstRow();
            rows.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
            return rows.GetFirstRow() != first;
        });
        EXPECT_TRUE(Seen(seen, "98765")) << "the first's points";
        EXPECT_TRUE(Seen(seen, "+10")) << "the first's bonus";
        EXPECT_TRUE(Seen(seen, "+5")) << "the second places' bonus";
        EXPECT_TRUE(Seen(seen, "9th") || Seen(seen, "2nd")) << "the ranks";
    }
}

// The Director Ability table: at 1024 x 768 and 800 x 600 its columns
// scroll beside the rank and the name, and the faces below it scroll up.
TEST_F(JudgeScreenSizesGalleryTest, DirectorAbilityTableScrollsToEveryColumnAndFace) {
    for (const SScreen& screen : {kLaptop, kSmall}) {
        SCOPED_TRACE(screen.Name());
        ASSERT_TRUE(Start(screen));
        AnnouncePage(judge::CEnterprise::kDirectorPage);
        SaveScreen(screen, "directors");
        CJudgeTextFrameWnd& items = view->GetItemPane();
        const SSeen across = SeenWhileScrolling(items, [&] {
            const int first = items.GetDirectorColumns().First();
            items.SendMessage(WM_HSCROLL, SB_LINEDOWN, 0);
            return items.GetDirectorColumns().First() != first;
        });
        for (const char* title : {"Rank", "Name", "Directing", "Analysis", "Negotiation",
                                  "Advertising", "Construction", "Average", "Point"}) {
            EXPECT_TRUE(Seen(across, title)) << title;
        }
        SaveWhole(items, "judge-" + screen.Name() + "-directors-right.png");
        const SSeen down = SeenWhileScrolling(items, [&] {
            const int first = items.GetDirectorRows().First();
            items.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
            return items.GetDirectorRows().First() != first;
        });
        SaveWhole(items, "judge-" + screen.Name() + "-directors-down.png");
        // Every listed director's face carries the name below it.
        int faces = 0;
        for (int person : doc->GetTopDirectors()) {
            const std::string& name = doc->GetPerson(person)->Record().GetName();
            faces += static_cast<int>(Seen(down, name));
        }
        EXPECT_EQ(faces, static_cast<int>(doc->GetTopDirectors().size()));
    }
}

// Eight companies tie second: the bonus line's names wrap within the text
// pane, and the pane scrolls to every one of them.
TEST_F(JudgeScreenSizesGalleryTest, EveryTiedBonusWinnerIsNamed) {
    for (const SScreen& screen : {SScreen{1600, 1000}, kLaptop, kSmall}) {
        SCOPED_TRACE(screen.Name());
        ASSERT_TRUE(Start(screen));
        AnnouncePage(0);
        SaveScreen(screen, "tied");
        CDrawJudgeTextWnd& text = view->GetTopFrame().GetTextPane();
        text.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
        const SSeen seen = SeenWhileScrolling(text, [&] {
            const int first = text.GetFirstRow();
            text.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
            return text.GetFirstRow() != first;
        });
        for (const char* name : kNames) EXPECT_TRUE(Seen(seen, name)) << name;
        EXPECT_TRUE(Seen(seen, "st judgement")) << "the title";
    }
}

// View > Map beside the final ranking: the table shows its labels and
// whole columns, and its column bar reaches every company.
TEST_F(JudgeScreenSizesGalleryTest, RankingBesideTheMapScrollsToEveryCompany) {
    for (const SScreen& screen : {kLaptop, kSmall}) {
        SCOPED_TRACE(screen.Name());
        ASSERT_TRUE(Start(screen));
        ShowResultsAndMap();
        ASSERT_EQ(view->GetDisplayMode(), CArboView::kModeMap);
        SaveScreen(screen, "ranking-map");
        CShowTotalPoint& table = view->GetCompanyPane().GetRows().GetOverlay();
        const SSeen seen = SeenWhileScrolling(table, [&] {
            const int first = table.GetFirstColumn();
            table.SendMessage(WM_HSCROLL, SB_LINEDOWN,
                              reinterpret_cast<LPARAM>(&table.GetColumnBar()));
            return table.GetFirstColumn() != first;
        });
        SaveWhole(table, "judge-" + screen.Name() + "-ranking-map-right.png");
        EXPECT_TRUE(Seen(seen, "Total Points"));
        EXPECT_TRUE(Seen(seen, "Employee Average Loyalty"));
        for (int c = 0; c < kCompanies; ++c) {
            EXPECT_TRUE(Seen(seen, kNames[c])) << kNames[c];
            EXPECT_TRUE(Seen(seen, std::to_string(doc->GetTotal(c)))) << kNames[c];
        }
    }
}

}  // namespace

}  // namespace judge_screen_sizes_gallery_test
