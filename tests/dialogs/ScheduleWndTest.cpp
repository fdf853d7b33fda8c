// The founding schedule windows on a small test owner in the game in
// progress: the entry panel's layout and scrolling, the editor's layout,
// defaults and reset, dragging cards and week rows onto week rows, the
// buttons, the keyboard, and the confirmation dialog 512.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dialogs/ConfirmScheduleDlg.h"
#include "dialogs/DialogBench.h"
#include "dialogs/ScheduleDataFrm.h"
#include "dialogs/ScheduleItem.h"
#include "dialogs/ScheduleTestOwner.h"
#include "dialogs/TranslatedPump.h"
#include "gallery/InMenuTask.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Static.h"
#include "input/DragHeldByABox.h"
#include "platform/testing/SyntheticInput.h"
#include "resources/MercavoIds.h"

namespace {

using Schedule = std::array<int, CScheduleWnd::kWeeks>;

class ScheduleWndTest : public DialogBench {
protected:
    void SetUp() override {
        DialogBench::SetUp();
        GameInProgress();
        if (IsSkipped()) return;
        u = blocks.fonts.GetLayoutSize();
        owner = std::make_unique<CScheduleTestOwner>(&doc);
        owner->DrawCandidates(5);
        ASSERT_EQ(owner->GetCandidateCount(), 5);
    }
    void TearDown() override {
        owner.reset();
        CDesktop::SetLaunchHook(nullptr);
        DialogBench::TearDown();
    }
    void Open(int panelWidth, int height, int editorHeight = 0) {
        ASSERT_TRUE(owner->Open(panelWidth, height, 45 * u.cx, editorHeight));
    }
    CScheduleWnd& Editor() { return *owner->editor; }
    CScheduleItemWnd& Panel() { return *owner->panel; }
    Schedule Read() {
        Schedule s{};
        Editor().ReadSchedule(s);
        return s;
    }
    // The middle of a week row's client area, on the screen.
    CPoint RowCentre(int week) {
        CRect rect;
        Editor().GetWeekRow(week)->GetClientRect(&rect);
        CPoint centre = rect.CenterPoint();
        Editor().GetWeekRow(week)->ClientToScreen(&centre);
        return centre;
    }
    // A press on the window and a release at the screen point.
    static void Drag(CWnd& from, CPoint screenPoint) {
        from.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        from.ScreenToClient(&screenPoint);
        from.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(screenPoint.x, screenPoint.y));
    }

    CSize u;
    std::unique_ptr<CScheduleTestOwner> owner;
};

// ---------------------------------------------------------------- the panel

TEST_F(ScheduleWndTest, PanelColumnsRowsAndCardsFollowItsWidth) {
    Open(100 * u.cx, 60 * u.cy);
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    struct SCase {
        const char* name;
        int width;
        int columns;
        int rows;  // 7 entries
    };
    const SCase cases[] = {
        {"narrower than a column", 10 * u.cx, 1, 7},
        {"one column less a pixel", bar + 30 * u.cx - 1, 1, 7},
        {"exactly one column", bar + 30 * u.cx, 1, 7},
        {"two columns less a pixel", bar + 61 * u.cx - 1, 1, 7},
        {"exactly two columns", bar + 61 * u.cx, 2, 4},
        {"wide", bar + 300 * u.cx, 9, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Tall enough for every row: no bar, the bar's width is left free.
        Panel().Layout(c.width, 100 * u.cy, 0);
        EXPECT_EQ(Panel().GetColumns(), c.columns);
        EXPECT_EQ(Panel().GetRows(), c.rows);
        EXPECT_EQ(Panel().IsScrollBarShown(), 0);
        const int last = Panel().GetEntryCount() - 1;
        const CRect rect = Panel().EntryRect(last);
        const int column = last % c.columns, row = last / c.columns;
        EXPECT_EQ(rect, CRect(CPoint(u.cx + 31 * u.cx * column, u.cy / 2 + 8 * u.cy * row),
                              CSize(30 * u.cx, 7 * u.cy)));
    }
}

TEST_F(ScheduleWndTest, PanelScrollsByRowsAndRunningCardsAreTaller) {
    Open(40 * u.cx, 20 * u.cy);
    // One column of seven rows, two rows of 8h a page.
    EXPECT_EQ(Panel().GetColumns(), 1);
    EXPECT_EQ(Panel().GetRowsPerPage(), 2);
    ASSERT_EQ(Panel().IsScrollBarShown(), 1);
    int low = -1, high = -1;
    Panel().GetScrollRange(SB_VERT, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 5);
    // The third row would be cut at the panel's bottom: it is left out
    // until the panel scrolls to it.
    EXPECT_FALSE(Panel().EntryRect(1).IsRectEmpty());
    EXPECT_TRUE(Panel().EntryRect(2).IsRectEmpty());
    Panel().SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(Panel().GetFirstRow(), 5);
    EXPECT_TRUE(Panel().EntryRect(4).IsRectEmpty());
    EXPECT_FALSE(Panel().EntryRect(6).IsRectEmpty());
    CRect card;
    Panel().GetEntry(5)->GetWindowRect(&card);
    Panel().ScreenToClient(&card);
    EXPECT_EQ(card.TopLeft(), CPoint(u.cx, u.cy / 2));
    Panel().SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
    EXPECT_EQ(Panel().GetFirstRow(), 3);
    Panel().SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(Panel().GetFirstRow(), 4);
    Panel().SendMessage(WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(Panel().GetFirstRow(), 0);

    // While the weeks run a card is 9h tall in a row of 10h: three rows
    // in 30h.
    owner->running = 1;
    Panel().Layout(0, 0, 1);
    CRect client;
    Panel().GetClientRect(&client);
    EXPECT_EQ(Panel().GetRowsPerPage(), std::max(1, client.Height() / (10 * u.cy)));
    Panel().Layout(40 * u.cx, 30 * u.cy, 0);
    EXPECT_EQ(Panel().GetRowsPerPage(), 3);
    EXPECT_EQ(Panel().EntryRect(1),
              CRect(CPoint(u.cx, u.cy / 2 + 10 * u.cy), CSize(30 * u.cx, 9 * u.cy)));
    EXPECT_TRUE(Panel().EntryRect(3).IsRectEmpty());
}

TEST_F(ScheduleWndTest, CardsKeepTheCompaniesOfTheWeekAndNoMore) {
    Open(40 * u.cx, 40 * u.cy);
    CScheduleItem& card = *Panel().GetEntry(2);
    EXPECT_EQ(card.HasCompanies(), 0);
    for (int c = 0; c < doc.CompanyCount() + 3; ++c) card.AddCompany(c);
    EXPECT_EQ(card.GetCompanyCount(), doc.CompanyCount());
    EXPECT_EQ(card.GetCompany(doc.CompanyCount()), -1);
    card.ClearCompanies();
    EXPECT_EQ(card.HasCompanies(), 0);
    EXPECT_EQ(Panel().GetEntry(7), nullptr);
}

// ---------------------------------------------------------------- the editor

TEST_F(ScheduleWndTest, ShortEditorScrollsByWeeks) {
    Open(40 * u.cx, 40 * u.cy, 20 * u.cy);
    ASSERT_EQ(Editor().IsScrollBarShown(), 1);
    CRect client;
    Editor().GetClientRect(&client);
    const int cy = client.Height();
    int low = -1, high = -1;
    Editor().GetScrollRange(SB_VERT, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, (26 * u.cy - cy) / (3 * u.cy) + 1);
    const int perPage = (cy - 5 * u.cy) / (3 * u.cy);
    EXPECT_EQ(Editor().GetWeeksPerPage(), perPage);
    // The weeks shown are those that fit whole, at the top and at the
    // bottom of the scroll, and beside the bar: a row is as wide as the
    // client leaves it (41 layout widths at most), and its list within it.
    const int rowWidth = std::min(41 * u.cx, client.Width() - u.cx);
    auto expectWholeWeeks = [&] {
        const int first = Editor().GetFirstWeek();
        for (int week = 0; week < 7; ++week) {
            SCOPED_TRACE(week);
            CScheduleDataFrm& row = *Editor().GetWeekRow(week);
            const bool onPage = week >= first && week < first + perPage;
            EXPECT_EQ(row.IsWindowVisible() != FALSE, onPage);
            CRect rect;
            row.GetWindowRect(&rect);
            Editor().ScreenToClient(&rect);
            if (!onPage) continue;
            EXPECT_LE(rect.bottom, cy);
            EXPECT_EQ(rect.Width(), rowWidth);
            CRect rowClient, list;
            row.GetClientRect(&rowClient);
            row.GetList().GetWindowRect(&list);
            row.ScreenToClient(&list);
            EXPECT_LE(list.right, rowClient.right);
            EXPECT_EQ(list.left, 10 * u.cx);
        }
    };
    expectWholeWeeks();
    Editor().SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    expectWholeWeeks();
    EXPECT_TRUE(Editor().GetWeekRow(6)->IsWindowVisible());
    Editor().SendMessage(WM_VSCROLL, SB_TOP, 0);
    Editor().SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(Editor().GetFirstWeek(), 1);
    EXPECT_FALSE(Editor().GetWeekRow(0)->IsWindowVisible());
    CRect row;
    Editor().GetWeekRow(1)->GetWindowRect(&row);
    Editor().ScreenToClient(&row);
    EXPECT_EQ(row, CRect(CPoint(u.cx, 5 * u.cy), CSize(rowWidth, 11 * u.cy / 4)));
    Editor().SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(Editor().GetFirstWeek(), high);
    Editor().SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
    EXPECT_EQ(Editor().GetFirstWeek(), std::max(0, high - perPage));
    // A resize starts at the first week again; tall enough, no bar.
    Editor().SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    Editor().MoveWindow(40 * u.cx, 0, 45 * u.cx, 30 * u.cy);
    EXPECT_EQ(Editor().GetFirstWeek(), 0);
    EXPECT_EQ(Editor().IsScrollBarShown(), 0);
    EXPECT_TRUE(Editor().GetWeekRow(0)->IsWindowVisible());
    CRect wide;
    Editor().GetWeekRow(6)->GetWindowRect(&wide);
    EXPECT_EQ(wide.Width(), 41 * u.cx);
}

TEST_F(ScheduleWndTest, DefaultsComeBackForTheNextPlayer) {
    Open(40 * u.cx, 40 * u.cy, 20 * u.cy);
    EXPECT_EQ(Read(), (Schedule{0, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(Editor().GetWeekRow(0)->GetList().GetLBText(0), " 1.Raising Funds");
    EXPECT_EQ(Editor().GetWeekRow(6)->GetList().GetLBText(1), " 2.Company Advertisement");
    const std::string name = doc.GetDirector(owner->GetCandidate(0))->GetName();
    EXPECT_EQ(Editor().GetWeekRow(3)->GetList().GetLBText(2), " 3:Employ " + name);
    for (int week = 0; week < CScheduleWnd::kWeeks; ++week)
        Editor().GetWeekRow(week)->SetSelection(week % 7);
    EXPECT_EQ(Read(), (Schedule{0, 1, 2, 3, 4, 5, 6}));
    Editor().SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    Editor().GetCompleteButton().SetFocus();
    const int flashes = CWnd::GetFlashCount();
    Editor().ResetForNextPlayer();
    EXPECT_EQ(Read(), (Schedule{0, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(Editor().GetFirstWeek(), 0);
    EXPECT_EQ(CWnd::GetFlashCount(), flashes + 1);
    // The next player begins at the first week by the keyboard too.
    EXPECT_EQ(CWnd::GetFocus(), &Editor().GetWeekRow(0)->GetList());
}

TEST_F(ScheduleWndTest, DraggingCardsAndRowsSetsTheWeekUnderThePointer) {
    Open(40 * u.cx, 40 * u.cy);
    CScheduleItem& card = *Panel().GetEntry(4);
    Drag(card, RowCentre(2));
    EXPECT_EQ(Read(), (Schedule{0, 0, 4, 0, 0, 1, 1}));
    EXPECT_EQ(card.IsPressed(), 0);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);

    // Beside every row: nothing changes.
    CPoint outside(0, 0);
    Editor().ClientToScreen(&outside);
    Drag(*Panel().GetEntry(1), outside);
    EXPECT_EQ(Read(), (Schedule{0, 0, 4, 0, 0, 1, 1}));

    // A week row dragged onto another copies its activity.
    Drag(*Editor().GetWeekRow(2), RowCentre(6));
    EXPECT_EQ(Read(), (Schedule{0, 0, 4, 0, 0, 1, 4}));
    Drag(*Editor().GetWeekRow(5), RowCentre(0));
    EXPECT_EQ(Read(), (Schedule{1, 0, 4, 0, 0, 1, 4}));

    // A release without the press of the same window drops nothing.
    CPoint target = RowCentre(1);
    card.ScreenToClient(&target);
    card.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(target.x, target.y));
    EXPECT_EQ(Read()[1], 0);
}

// Drags that came in while the program was busy: the press, the moves and
// the release of each were queued together before the press was handled.
// Each drops what it dragged, and the next drag drops its own card.
TEST_F(ScheduleWndTest, DragsWhoseEventsCameTogetherDropWhatWasDragged) {
    Open(40 * u.cx, 40 * u.cy);
    PumpPendingMessages();
    const auto drag = [](CWnd& from, CPoint to) {
        CPoint start(5, 5);
        from.ClientToScreen(&start);
        CSyntheticInput::Press(start);
        CSyntheticInput::Move(CPoint((start.x + to.x) / 2, (start.y + to.y) / 2));
        CSyntheticInput::Move(to);
        CSyntheticInput::Release(to);
        PumpPendingMessages();
    };
    // Cards the panel shows whole.
    CRect shown;
    Panel().GetClientRect(&shown);
    Panel().ClientToScreen(&shown);
    for (int entry : {2, 3}) {
        CRect card;
        Panel().GetEntry(entry)->GetWindowRect(&card);
        ASSERT_TRUE(shown.PtInRect(card.TopLeft()) && shown.PtInRect(card.BottomRight()));
    }
    drag(*Panel().GetEntry(3), RowCentre(2));
    EXPECT_EQ(Read(), (Schedule{0, 0, 3, 0, 0, 1, 1}));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    drag(*Panel().GetEntry(2), RowCentre(0));
    EXPECT_EQ(Read(), (Schedule{2, 0, 3, 0, 0, 1, 1}));
    drag(*Editor().GetWeekRow(2), RowCentre(6));
    EXPECT_EQ(Read(), (Schedule{2, 0, 3, 0, 0, 1, 3}));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

// A box that holds the founding window comes up in the middle of a drag (a
// network box, say). The card comes up and the pointer is an arrow again
// at once; the rest of the drag drops nothing, however it comes: the week
// under the pointer is not one the player chose. The next drag drops its
// own card.
TEST_F(ScheduleWndTest, ABoxThatComesUpInTheMiddleOfADragEndsItWithoutADrop) {
    blocks.dragCursor = CCursor::LoadStandard(IDC_SIZEALL);
    Open(40 * u.cx, 40 * u.cy);
    PumpPendingMessages();
    const Schedule before = Read();
    CScheduleItem& card = *Panel().GetEntry(3);
    for (CWnd* from : {static_cast<CWnd*>(&card), static_cast<CWnd*>(Editor().GetWeekRow(2))}) {
        for (const EHeldInput held : kHeldInputs) {
            SCOPED_TRACE(std::string(from == &card ? "a card" : "a week row") + ", " +
                         HeldInputName(held));
            CPoint start(5, 5);
            from->ClientToScreen(&start);
            const CPoint to = RowCentre(5);
            const auto atTheHold = [&] {
                EXPECT_EQ(card.IsPressed(), 0);
                EXPECT_EQ(GetCursor(), CCursor::LoadStandard(IDC_ARROW));
            };
            ASSERT_TRUE(DragHeldByABox(*from, CPoint(5, 5), CSize(to.x - start.x, to.y - start.y),
                                       held, atTheHold));
            EXPECT_EQ(Read(), before);
            EXPECT_EQ(card.IsPressed(), 0);
            EXPECT_EQ(CWnd::GetCapture(), nullptr);
        }
    }
    CPoint start(5, 5);
    card.ClientToScreen(&start);
    CSyntheticInput::Press(start);
    CSyntheticInput::Move(RowCentre(1));
    CSyntheticInput::Release(RowCentre(1));
    PumpPendingMessages();
    EXPECT_EQ(Read()[1], 3);
}

TEST_F(ScheduleWndTest, CardsIgnorePressesWhileTheWeeksRun) {
    Open(40 * u.cx, 40 * u.cy);
    owner->running = 1;
    CScheduleItem& card = *Panel().GetEntry(3);
    card.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(card.IsPressed(), 0);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    Drag(card, RowCentre(0));
    EXPECT_EQ(Read()[0], 0);
}

TEST_F(ScheduleWndTest, ButtonsCompleteTheScheduleAndOpenTheHelpPage) {
    Open(40 * u.cx, 40 * u.cy);
    Editor().GetWeekRow(4)->SetSelection(2);
    Editor().SendMessage(WM_COMMAND, CScheduleWnd::kCompleteId, 0);
    EXPECT_EQ(owner->completions, std::vector<int>{1});
    EXPECT_EQ(owner->lastSchedule, (Schedule{0, 0, 0, 0, 2, 1, 1}));
    EXPECT_EQ(Editor().GetCompleteButton().GetWindowText(), "Schedule Completion");

    std::vector<std::string> launched;
    CDesktop::SetLaunchHook(
        [&](const std::string& program, const std::vector<std::string>& args, const std::string&) {
            launched.push_back(program);
            launched.insert(launched.end(), args.begin(), args.end());
            return true;
        });
    Editor().SendMessage(WM_COMMAND, CScheduleWnd::kHelpId, 0);
    ASSERT_FALSE(launched.empty());
    EXPECT_NE(launched.back().find("hlp/about_mercavo.html"), std::string::npos) << launched.back();
}

// The editor by the keyboard alone, in a short editor that shows five of
// the seven weeks, the keys handed over together as a busy program gets
// them: Tab goes from the first week's list through the others (the week
// it reaches comes into view) to "Schedule Completion" and "Help", and
// round to the first week; Shift+Tab goes back. Down chooses in the list
// that has the keyboard, Space on "Help" opens its page and on "Schedule
// Completion" completes.
TEST_F(ScheduleWndTest, TheKeyboardGoesRoundTheWeeksAndTheButtons) {
    Open(40 * u.cx, 40 * u.cy, 20 * u.cy);
    ASSERT_LT(Editor().GetWeeksPerPage(), CScheduleWnd::kWeeks);
    int helpPages = 0;
    CDesktop::SetLaunchHook([&](const std::string&, const std::vector<std::string>&,
                                const std::string&) { return ++helpPages > 0; });
    Editor().FocusFirstWeek();
    std::vector<std::string> focused;
    CInMenuTask look([&] {
        CWnd* focus = CWnd::GetFocus();
        std::string name = "elsewhere";
        for (int week = 0; week < CScheduleWnd::kWeeks; ++week)
            if (focus == &Editor().GetWeekRow(week)->GetList())
                name = "week " + std::to_string(week + 1) +
                       (Editor().GetWeekRow(week)->IsWindowVisible() ? "" : " (hidden)");
        if (focus == &Editor().GetCompleteButton()) name = "Schedule Completion";
        if (focus == &Editor().GetHelpButton()) name = "Help";
        focused.push_back(name);
    }, false);
    const auto key = [&](int vk, bool shift = false) {
        CSyntheticInput::Key(vk, shift);
        CSyntheticInput::Then(look, CInMenuTask::kRun);
    };
    key(VK_DOWN);
    for (int i = 0; i < 9; ++i) key(VK_TAB);
    for (int i = 0; i < 3; ++i) key(VK_TAB, true);
    key(VK_DOWN);
    for (int i = 0; i < 2; ++i) key(VK_TAB);
    key(VK_SPACE);
    PumpTranslated();
    EXPECT_EQ(focused, (std::vector<std::string>{
                           "week 1", "week 2", "week 3", "week 4", "week 5", "week 6", "week 7",
                           "Schedule Completion", "Help", "week 1", "Help",
                           "Schedule Completion", "week 7", "week 7", "Schedule Completion",
                           "Help", "Help"}));
    EXPECT_EQ(helpPages, 1);
    EXPECT_EQ(owner->completions, std::vector<int>{}) << "Space went to Help";
    key(VK_TAB, true);
    key(VK_SPACE);
    PumpTranslated();
    EXPECT_EQ(owner->completions, std::vector<int>{1});
    EXPECT_EQ(owner->lastSchedule, (Schedule{1, 0, 0, 0, 0, 1, 2}));
}

// ---------------------------------------------------------------- dialog 512

TEST_F(ScheduleWndTest, ConfirmationShowsTheWeeksAndAnswers) {
    const std::string texts[] = {
        " 1.Raising Funds", " 2.Company Advertisement", " 3:Employ A", " 3:Employ A",
        " 1.Raising Funds", " 2.Company Advertisement", " 7:Employ B"};
    struct SCase {
        const char* name;
        int key;  // 0: the OK button, 1: the Cancel button
        int answer;
    };
    const SCase cases[] = {{"OK", 0, IDOK},
                           {"Cancel", 1, IDCANCEL},
                           {"Escape", VK_ESCAPE, IDCANCEL},
                           {"Enter", VK_RETURN, IDOK}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CConfirmScheduleDlg dlg(nullptr);
        for (int i = 0; i < 7; ++i) dlg.SetWeekText(i, texts[i]);
        dlg.SetCompany(1);
        std::vector<std::string> shown;
        std::string caption, question;
        OnOpen([&](CDialog& d) {
            caption = d.GetWindowText();
            for (int i = 0; i < 7; ++i)
                shown.push_back(d.GetDlgItem(mercavo_ids::kScheduleFirstWeek + i)->GetWindowText());
            question = d.GetDlgItem(mercavo_ids::kScheduleQuestion)->GetWindowText();
            if (c.key == 0)
                dialog_script::Click(*d.GetDlgItem(IDOK));
            else if (c.key == 1)
                dialog_script::Click(*d.GetDlgItem(IDCANCEL));
            else
                dialog_script::PressKey(d, c.key);
        });
        EXPECT_EQ(dlg.DoModal(), c.answer);
        EXPECT_EQ(caption, "Schedule");
        EXPECT_EQ(question, "Is the above schedule OK?");
        EXPECT_EQ(shown, std::vector<std::string>(std::begin(texts), std::end(texts)));
    }
}

}  // namespace
