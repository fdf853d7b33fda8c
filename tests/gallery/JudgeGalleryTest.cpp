// The judgment screen and its windows, drawn in this process from the
// build's program folder and a fixture game scored step by step, left as
// PNG files in the gallery folder for a reviewer.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "CaptionShot.h"
#include "fakes/GalleryFolder.h"
#include "fakes/JudgmentFileFixture.h"
#include "fakes/WidestNames.h"
#include "gallery/JudgeGalleryFixture.h"
#include "gallery/LettersShot.h"
#include "gallery/RankingTableShot.h"
#include "judge/ArboApp.h"
#include "judge/ArboDoc.h"
#include "judge/ArboView.h"
#include "judge/DrawJudgeTextWnd.h"
#include "judge/Enterprise.h"
#include "judge/EpDrawFrameWnd.h"
#include "judge/GraphBarWnd.h"
#include "judge/InfoMesWnd.h"
#include "judge/JudgeTextFrameWnd.h"
#include "judge/MainFrame.h"
#include "judge/PopupEpNameWnd.h"
#include "judge/TopFrameWnd.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/SystemMetrics.h"
#include "resources/JudgeIds.h"

namespace judge_gallery_test {

namespace {

using namespace judge;
namespace fs = std::filesystem;

class JudgeGalleryTest : public judge_gallery::CJudgeGalleryFixture {};

TEST_F(JudgeGalleryTest, ScreenPages) {
    ASSERT_TRUE(Start(6));
    // The prompt stays for the picture instead of pressing itself.
    CAutoAnswer::Set(false);
    ScorePage(0);
    Announce("The judgment begins.");
    Announce("First item: Funds. The company with the most funds wins.");
    view->ShowPrompt(true, "Next");
    Save(*frame, "screen-page0.png");
    view->ShowPrompt(false, nullptr);
    ScorePage(1);
    Announce("Second item: Debt. The less debt, the better.");
    Save(*frame, "screen-page1.png");
    Save(view->GetTopFrame(), "top-frame.png");
}

// The explanations as the announcement shows them after a page's ranking:
// the bonus lines with the companies of each place beside them. The first
// page's three places and the area page's head-office line.
TEST_F(JudgeGalleryTest, ExplanationsWithTheirBonusLines) {
    ASSERT_TRUE(Start(6));
    CAutoAnswer::Set(false);
    struct Scene {
        const char* file;
        int page;
        int area;
    };
    for (const Scene& s : {Scene{"screen-page0-bonus.png", 0, 0},
                           Scene{"screen-page18-bonus.png", judge::CEnterprise::kAreaPage, 0}}) {
        SCOPED_TRACE(s.file);
        ScorePage(s.page == judge::CEnterprise::kAreaPage ? CArboDoc::kFixedSteps + s.area
                                                          : s.page);
        frame->SetAnnounceStep(s.page, s.area);
        frame->ShowItemExplanation(1);
        view->ShowPrompt(true, "Next");
        Save(*frame, s.file);
        view->ShowPrompt(false, nullptr);
    }
}

TEST_F(JudgeGalleryTest, ItemPages) {
    ASSERT_TRUE(Start(6));
    ScorePage(9);
    CJudgeTextFrameWnd& items = view->GetItemPane();
    struct Scene {
        const char* file;
        int mode;
        std::function<void()> set;
    };
    const std::vector<Scene> scenes = {
        {"items-list.png", 2, [&] { items.SetItemFromPage(5); }},
        {"items-directors.png", 3, [&] { items.SetRevealedDirectors(5); }},
        {"items-league.png", 4, [&] { items.SetLeaguePage(0, 1); }},
        {"items-years.png", 5, [&] { items.SetYearsKind(0, doc->GetPlayYears()); }},
    };
    // Yearly places that cross.
    for (int c = 0; c < doc->GetCompanyCount(); ++c) {
        std::vector<int>& ranks = doc->GetCompany(c)->YearRanks(0);
        for (size_t y = 0; y < ranks.size(); ++y) ranks[y] = static_cast<int>((c + 2 * y) % 6);
    }
    view->SetRatios(350, 200);
    for (const Scene& s : scenes) {
        SCOPED_TRACE(s.file);
        view->SetDisplayMode(s.mode, TRUE);
        s.set();
        items.Invalidate(TRUE);
        Save(items, s.file);
    }
    // Charts for three of the six companies, scrolled down by two.
    view->SetDisplayMode(5, TRUE);
    items.MoveWindow(0, 0, 640, 3 * (3 * app->GetCharSize().cy + 8) + 4, TRUE);
    items.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    items.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    Save(items, "items-years-scrolled.png");
}

// Names as long as the set-up takes, in our font's widest letters and as a
// person would type them, for companies, presidents and teams: the rows'
// plates, the league cards, the yearly charts and the ranking table show
// each whole.
TEST_F(JudgeGalleryTest, WidestNames) {
    ASSERT_TRUE(Start(6, NameWithWidest));
    CAutoAnswer::Set(false);
    ScorePage(10);
    Announce("Eleventh item: Times Champion.");
    CJudgeTextFrameWnd& items = view->GetItemPane();
    view->SetDisplayMode(4, TRUE);
    items.SetLeaguePage(0, 1);
    Save(*frame, "widest-screen.png");
    view->SetRatios(350, 200);
    for (int league = 0; league < 3; ++league) {
        view->SetDisplayMode(4, TRUE);
        items.SetLeaguePage(league, 1 + league % 2);
        items.Invalidate(TRUE);
        Save(items, "widest-league" + std::to_string(league + 1) + ".png");
    }
    for (int c = 0; c < doc->GetCompanyCount(); ++c) {
        std::vector<int>& ranks = doc->GetCompany(c)->YearRanks(0);
        for (size_t y = 0; y < ranks.size(); ++y) ranks[y] = static_cast<int>((c + y) % 6);
    }
    view->SetDisplayMode(5, TRUE);
    items.SetYearsKind(0, doc->GetPlayYears());
    Save(items, "widest-years.png");
    while (doc->RunNextStep()) {
    }
    CEpDrawFrameWnd& rows = view->GetCompanyPane().GetRows();
    rows.ShowOverlay();
    rows.MoveWindow(0, 0, 1200, 600, TRUE);
    Save(rows, "widest-ranking.png");
}

TEST_F(JudgeGalleryTest, SingleCompanyYears) {
    ASSERT_TRUE(Start(1));
    ScorePage(12);
    view->SetRatios(350, 200);
    view->SetDisplayMode(5, TRUE);
    doc->GetCompany(0)->YearRanks(1).assign(static_cast<size_t>(doc->GetPlayYears()), 0);
    view->GetItemPane().SetYearsKind(1, doc->GetPlayYears());
    Save(view->GetItemPane(), "items-years-single.png");
}

TEST_F(JudgeGalleryTest, TextPane) {
    ASSERT_TRUE(Start(3));
    CAutoAnswer::Set(false);
    CDrawJudgeTextWnd& text = view->GetTopFrame().GetTextPane();
    text.ClearText();
    text.AddText("Small print in font 0", 0, -1, true);
    text.AddText("The text font 1 with a mark:", 1, -1, true);
    text.AddText(doc->GetCompany(0)->GetName(), 1, doc->GetCompany(0)->Record().GetColor(), false,
                 doc->GetCompany(0)->Record().GetColor());
    text.AddText("Bold font 2 ", 2, 20, true);
    text.AddText("and bold font 3", 3, 17, false);
    text.AddText("The winner is announced", 3, 16, true);
    text.CenterLastLine();
    text.MoveWindow(0, 0, 700, 220, TRUE);
    text.Refresh();
    text.ShowPrompt(true, "Next");
    Save(text, "text-pane.png");
    text.SendMessage(WM_TIMER, CDrawJudgeTextWnd::kBlinkTimer, 0);
    Save(text, "text-pane-blink.png");
}

// The question of a window closed during the announcement, once Alt is
// pressed: "Yes" and "No" underline their letters.
TEST_F(JudgeGalleryTest, CloseQuestionWithItsLetters) {
    ASSERT_TRUE(Start(3));
    CAutoAnswer::Set(false);
    frame->PostMessage(CMainFrame::WM_START_ANNOUNCEMENT);
    CDrawJudgeTextWnd& text = view->GetTopFrame().GetTextPane();
    ASSERT_TRUE(CMessageLoop::WaitDispatching(60000, [&] { return text.IsPromptShown(); }));
    const fs::path png = GalleryFolder() / "close-question-letters.png";
    CLettersShot shot([&](CDialog& box) { return SaveUnderCaption(box, nullptr, png.string()); },
                      IDNO);
    CDialog::SetInitHook([&](CDialog& box, int) { shot.Start(box); });
    frame->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    CDialog::SetInitHook(nullptr);
    EXPECT_TRUE(shot.Saved());
    EXPECT_TRUE(frame->IsWindow());
}

TEST_F(JudgeGalleryTest, RowsScroll) {
    ASSERT_TRUE(Start(12));
    ScorePage(0);
    CEpDrawFrameWnd& rows = view->GetCompanyPane().GetRows();
    rows.MoveWindow(0, 0, 640, 8 * rows.GetRowHeight(), TRUE);
    Save(rows, "rows-scroll.png");
    rows.ShowOverlay();
    Save(rows, "rows-overlay.png", 200);
}

// Twelve companies (more than the authored map allows, as many as a map of
// the file format may): the table with the strip shown, scrolled right so
// that the last companies are in view.
TEST_F(JudgeGalleryTest, RankingStripWithTwelveCompanies) {
    ASSERT_TRUE(Start(12));
    ASSERT_EQ(doc->GetCompanyCount(), 12);
    while (doc->RunNextStep()) {
    }
    Save(ShowRankingStrip(*view, 5, 10, 7, 0), "ranking-strip.png");
}

TEST_F(JudgeGalleryTest, SmallWindows) {
    ASSERT_TRUE(Start(3));
    struct Bar {
        const char* file;
        int minimum, maximum, value;
    };
    for (const Bar& b : {Bar{"bar-right.png", 0, 1000, 650}, Bar{"bar-left.png", -1000, 0, -650}}) {
        CGraphBarWnd bar;
        ASSERT_TRUE(bar.CreateEx(WS_EX_CLIENTEDGE, CArboApp::kNormalClass, "", WS_CHILD | WS_VISIBLE,
                                 CRect(0, 0, 300, 24), frame, 0));
        bar.SetRange(b.minimum, b.maximum);
        bar.SetValue(b.value);
        bar.SetColors(0x0000C0, GetSysColor(COLOR_BTNFACE));
        Save(bar, b.file, 100);
    }
    CInfoMesWnd log;
    ASSERT_TRUE(log.CreateEx(WS_EX_CLIENTEDGE, CArboApp::kFaceClass, "", WS_CHILD | WS_VISIBLE,
                             CRect(0, 0, 400, 5 * app->GetCharSize().cy), frame, 0));
    for (int i = 0; i < 8; ++i) {
        const int colour = i % 4 == 3 ? -1 : 16 + i;
        log.AddMessage("Message " + std::to_string(i + 1) + " of the log", false, colour);
    }
    Save(log, "message-log.png");
    CPopupEpNameWnd name;
    ASSERT_TRUE(name.CreateEx(0, CArboApp::kFaceClass, "", WS_POPUP | WS_BORDER | WS_VISIBLE,
                              CRect(0, 0, 220, 2 * app->GetCharSize().cy), frame, 0));
    name.SetText(doc->GetCompany(1)->GetName());
    Save(name, "name-popup.png", 200);
    CDialog about(judge_ids::kAboutDialog, frame);
    ASSERT_TRUE(about.Create(judge_ids::kAboutDialog, frame));
    about.ShowWindow(SW_SHOW);
    Save(about, "about-box.png");
    about.DestroyWindow();
}

}  // namespace

}  // namespace judge_gallery_test
