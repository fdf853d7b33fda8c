// The "Company list" of a new game in the game in progress, its timers
// driven by the test: the footer's scrolling, the list's rows and scrolling,
// the short window, the continuation by itself and by the close box, and a
// colour-mark strip without cells.

#include <gtest/gtest.h>

#include "dialogs/DialogBench.h"
#include "dialogs/ShowEPWnd.h"
#include "fakes/DialogScript.h"
#include "platform/gfx/DC.h"
#include "platform/ui/MessageLoop.h"

namespace {

class CompanyListTest : public DialogBench {
protected:
    void SetUp() override {
        DialogBench::SetUp();
        GameInProgress();
        if (IsSkipped()) return;
        c = blocks.fonts.GetLayoutSize();
        lh = blocks.MarkCell().cy;
        count = doc.CompanyCount();
        ASSERT_GE(count, 4);
    }
    void Open() { ASSERT_TRUE(list.Open(nullptr, count)); }
    void Pump() {
        for (int i = 0; i < 3; ++i) CMessageLoop::PumpPending();
    }

    CSize c;
    int lh = 0;
    int count = 0;
    int wentOn = 0;
    CShowEPWnd list{[this] { ++wentOn; }};
};

// The footer's line comes in from above the band a pixel a tick, rests
// whole in the middle of the band long enough to be read, moves on, and
// once it has crossed the band the other message comes: "Hit "OK" to
// continue." too is seen whole, not only cut by the band's edges.
TEST_F(CompanyListTest, EachFooterLineRestsWholeInTheBandBeforeTheOtherComes) {
    Open();
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CFont* old = dc.SelectObject(blocks.fonts.GetMessageFont());
    TEXTMETRIC metrics{};
    ASSERT_TRUE(dc.GetTextMetrics(&metrics));
    dc.SelectObject(old);
    // The line's top stands half a layout height into the band at offset 0.
    const auto whole = [&](int offset) {
        const int top = c.cy / 2 + offset;
        return top >= 0 && top + metrics.tmHeight <= 2 * c.cy;
    };
    EXPECT_EQ(list.GetFooterOffset(), -2 * c.cy);
    for (int message : {0, 1}) {
        SCOPED_TRACE(CShowEPWnd::kMessages[message]);
        ASSERT_EQ(list.GetFooterMessage(), message);
        int restMs = 0;
        while (list.GetFooterMessage() == message) {
            const int before = list.GetFooterOffset();
            list.SendMessage(WM_TIMER, CShowEPWnd::kFooterTimer, 0);
            const int after = list.GetFooterOffset();
            if (after == before) {
                ASSERT_TRUE(whole(after)) << "resting at " << after;
                restMs += static_cast<int>(CShowEPWnd::kFooterMs);
            } else if (list.GetFooterMessage() == message) {
                ASSERT_EQ(after, before + 1);
            } else {
                EXPECT_EQ(before, 2 * c.cy - 1) << "the line left before crossing the band";
                EXPECT_EQ(after, -2 * c.cy);
            }
            ASSERT_LT(restMs, 60000) << "the line never moves on";
        }
        EXPECT_GE(restMs, 2500);
    }
}

TEST_F(CompanyListTest, EveryCompanyFitsAWindowOfItsOwnHeight) {
    Open();
    CRect window;
    list.GetWindowRect(&window);
    // 66 layout widths and the frame.
    EXPECT_GE(window.Width(), std::min(66 * c.cx, GetSystemMetrics(SM_CXSCREEN)));
    CShowEPListWnd& rows = list.GetList();
    EXPECT_TRUE(rows.IsWindowVisible());
    EXPECT_EQ(rows.GetPaintedRowCount(), count);
    EXPECT_EQ(rows.GetFirstRow(), 0);
}

TEST_F(CompanyListTest, LongNamesWidenTheirColumnsAndTheWindow) {
    const CShowEPListWnd::SColumns least = CShowEPListWnd::Columns();
    EXPECT_EQ(least.name, 7 * c.cx);
    EXPECT_GE(least.president, 32 * c.cx);
    // As many letters as the set-up takes, wide ones.
    doc.GetEnterprise(0)->SetName("Wexworth Mammoth Holding");
    doc.GetEnterprise(1)->SetPresidentName("Marguerite Okonkwo-Hawes");
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CFont* old = dc.SelectObject(blocks.fonts.GetMessageFont());
    const int name = dc.GetTextExtent(doc.GetEnterprise(0)->GetName()).cx;
    const int president = dc.GetTextExtent(doc.GetEnterprise(1)->GetPresidentName()).cx;
    dc.SelectObject(old);
    ASSERT_GT(name, 25 * c.cx);
    const CShowEPListWnd::SColumns wide = CShowEPListWnd::Columns();
    // A name starts a pixel into its column and keeps a gap to the next.
    EXPECT_GT(wide.president - wide.name, name + 1);
    EXPECT_GT(wide.end - wide.president, president + 1);
    Open();
    CRect rows;
    list.GetList().GetClientRect(&rows);
    EXPECT_GE(rows.Width(), wide.end);
}

// The window stays whole on the screen, centred on the part of its owner
// there; an owner still sized for a larger screen is one of them.
TEST_F(CompanyListTest, TheWindowStaysWholeOnTheScreen) {
    const CRect screen(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    const struct {
        const char* name;
        CRect owner;
        int companies;
    } cases[] = {
        {"owner on the screen", screen, count},
        {"owner larger than the screen", CRect(0, 0, 2 * screen.right, 2 * screen.bottom), count},
        {"owner at the right edge", CRect(screen.right - 40, 0, screen.right + 400, 300), count},
        {"owner off the screen", CRect(-900, -900, -100, -100), count},
        {"more rows than the screen holds", screen, 500},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        const CRect placed = CShowEPWnd::PlaceOver(t.owner, t.companies);
        EXPECT_GE(placed.left, 0);
        EXPECT_GE(placed.top, 0);
        EXPECT_LE(placed.right, screen.right);
        EXPECT_LE(placed.bottom, screen.bottom);
        EXPECT_GE(placed.Width(), std::min<int>(66 * c.cx, screen.Width()));
        CRect shown;
        shown.IntersectRect(t.owner, screen);
        if (t.companies == count && !shown.IsRectEmpty()) {
            // Centred unless the screen's edge moved it.
            const bool moved = placed.left == 0 || placed.right == screen.right;
            if (!moved) {
                EXPECT_NEAR(placed.CenterPoint().x, shown.CenterPoint().x, 1);
            }
        }
    }
}

TEST_F(CompanyListTest, ScrollsByRowsAndNeverPaintsPastTheLastCompany) {
    Open();
    // Room for two rows and a half.
    list.MoveWindow(0, 0, 66 * c.cx, 4 * c.cy + 5 * lh / 2 + GetSystemMetrics(SM_CYCAPTION));
    CShowEPListWnd& rows = list.GetList();
    CRect client;
    rows.GetClientRect(&client);
    const int shown = client.Height() / lh;
    ASSERT_GE(shown, 1);
    ASSERT_LT(shown, count);
    // At the end the list is taller than the rows left: it stops at the
    // last company.
    rows.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(rows.GetFirstRow(), count - shown);
    EXPECT_EQ(rows.GetPaintedRowCount(), shown);
    EXPECT_TRUE(rows.SaveToPng(folder + "rows.png"));
    rows.SendMessage(WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(rows.GetFirstRow(), 0);
    EXPECT_EQ(rows.GetPaintedRowCount(), shown + 1);
    rows.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(rows.GetFirstRow(), std::min(shown, count - shown));
    rows.SendMessage(WM_VSCROLL, SB_LINEUP, 0);
    EXPECT_EQ(rows.GetFirstRow(), std::min(shown, count - shown) - 1);
    rows.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, count + 5), 0);
    EXPECT_EQ(rows.GetFirstRow(), count - shown);
}

TEST_F(CompanyListTest, AWindowShorterThanFourLinesHidesTheList) {
    Open();
    list.MoveWindow(0, 0, 66 * c.cx, 3 * c.cy + GetSystemMetrics(SM_CYCAPTION));
    CRect client;
    list.GetClientRect(&client);
    ASSERT_LT(client.Height(), 4 * c.cy);
    EXPECT_FALSE(list.GetList().IsWindowVisible());
    EXPECT_TRUE(list.SaveToPng(folder + "short.png"));
    list.MoveWindow(0, 0, 66 * c.cx, 12 * c.cy);
    EXPECT_TRUE(list.GetList().IsWindowVisible());
}

TEST_F(CompanyListTest, GoesOnByItselfOnlyWhenNobodyIsThereToAnswer) {
    struct SCase {
        const char* name;
        int network;
        bool autoAnswer;
        int goesOn;
    };
    const SCase cases[] = {{"local game", 0, false, 0},
                           {"network game", 1, false, 1},
                           {"automatic answers", 0, true, 1}};
    for (const SCase& s : cases) {
        SCOPED_TRACE(s.name);
        host.networkGame = s.network;
        CAutoAnswer::Set(s.autoAnswer);
        int calls = 0;
        CShowEPWnd window([&calls] { ++calls; });
        ASSERT_TRUE(window.Open(nullptr, count));
        Pump();
        EXPECT_EQ(calls, s.goesOn);
        EXPECT_EQ(window.IsWindow(), s.goesOn ? FALSE : TRUE);
    }
}

TEST_F(CompanyListTest, OkGoesOnOnceAndTheCloseBoxNever) {
    Open();
    list.SendMessage(WM_COMMAND, CShowEPWnd::kOkId, 0);
    EXPECT_EQ(wentOn, 1);
    EXPECT_FALSE(list.IsWindow());
    list.SendMessage(WM_COMMAND, CShowEPWnd::kOkId, 0);
    EXPECT_EQ(wentOn, 1);

    host.networkGame = 1;
    int calls = 0;
    CShowEPWnd closed([&calls] { ++calls; });
    ASSERT_TRUE(closed.Open(nullptr, count));
    closed.SendMessage(WM_CLOSE, 0, 0);
    EXPECT_FALSE(closed.IsWindow());
    Pump();
    EXPECT_EQ(calls, 0);
}

// "Hit "OK" to continue.": the focused OK goes on with Return as with Space
// (and a click), once.
TEST_F(CompanyListTest, ReturnOrSpaceOnTheFocusedOkGoesOn) {
    for (const int key : {VK_RETURN, VK_SPACE}) {
        SCOPED_TRACE(key == VK_RETURN ? "Return" : "Space");
        int calls = 0;
        CShowEPWnd window([&calls] { ++calls; });
        ASSERT_TRUE(window.Open(nullptr, count));
        ASSERT_EQ(CWnd::GetFocus(), &window.GetOkButton());
        dialog_script::PressKey(window, key);
        dialog_script::TakeKeys();
        Pump();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(window.IsWindow());
    }
}

// Without colour marks the rows have no height of their own.
class CNoMarksHost : public CFakeBlockHost {
public:
    CPictureStrips* GetMarkStrips() override { return &empty; }
    CPictureStrips empty;
};

TEST_F(CompanyListTest, AStripWithoutCellsLaysOutAndPaints) {
    {
        CNoMarksHost noMarks;
        noMarks.doc = &doc;
        EXPECT_EQ(CShowEPListWnd::RowHeight(), 1);
        Open();
        CShowEPListWnd& rows = list.GetList();
        rows.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
        EXPECT_LE(rows.GetFirstRow() + rows.GetPaintedRowCount(), count);
        EXPECT_TRUE(list.SaveToPng(folder + "nomarks.png"));
        list.DestroyWindow();
    }
    IBlockHost::Set(&blocks);
}

}  // namespace
