// The company pages frame and its selector: which entries the buttons
// show, scrolling by keys, wheel and selection, the pages each choice
// shows and where the keyboard focus goes.

#include <string>

#include "InfoWindowFixture.h"
#include "platform/gfx/DC.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/SystemMetrics.h"
#include "views/InfoBtn.h"
#include "views/OwnerRow.h"

namespace {

class SelectorTest : public InfoWindowTest {
protected:
    CSelectInfoWnd& Selector() { return pages.GetSelector(); }
    // IsWindowVisible returns a BOOL, so it is compared with FALSE to give a plain bool.
    bool BarShown() { return Selector().GetScrollBar().IsWindowVisible() != FALSE; }
    // The entries the buttons on screen show, top to bottom.
    std::vector<int> ShownEntries() {
        // Only the first GetVisibleRows buttons are read. A missing or hidden button is skipped,
        // so a column that is only partly filled gives a shorter list.
        std::vector<int> shown;
        for (int i = 0; i < Selector().GetVisibleRows(); ++i) {
            CInfoBtn* button = Selector().GetButton(i);
            if (button && button->IsWindowVisible()) shown.push_back(button->GetIndex());
        }
        return shown;
    }
    // The entry of the button that has the keyboard focus; -1 none.
    int FocusedEntry() {
        // Walks every button, not just the visible rows, so focus on any of them is found. Gives
        // -1 when the focus is elsewhere, such as on the tab strip.
        for (int i = 0; i < Selector().GetButtonCount(); ++i)
            if (CWnd::GetFocus() == Selector().GetButton(i)) return Selector().GetButton(i)->GetIndex();
        return -1;
    }
    // SendMessage runs the handler before returning, so the next assertion sees its effect. No
    // WM_KEYUP follows.
    void Key(CWnd& wnd, int key) { wnd.SendMessage(WM_KEYDOWN, static_cast<WPARAM>(key), 0); }
    // What the tab strip tells its parent when the user picks a tab.
    void PickTab(int tab) {
        // The selection is set before the notice goes out, so it is already in place when the
        // frame handles it. The notice carries the strip's own handle and control id.
        pages.GetTabCtrl().SetCurSel(tab);
        NMHDR head;
        head.hwndFrom = &pages.GetTabCtrl();
        head.idFrom = CInfoDrawFrameWnd::kTabCtrlId;
        head.code = TCN_SELCHANGE;
        // head lives on the stack. That is enough because SendMessage returns only after the frame
        // has handled the notice.
        pages.SendMessage(WM_NOTIFY, head.idFrom, reinterpret_cast<LPARAM>(&head));
    }
    bool Visible(CWnd& wnd) { return wnd.IsWindowVisible() != FALSE; }
};

TEST_F(SelectorTest, TheFrameCreatesItsTabsAndPages) {
    NewGame(3);
    MakePages(6);
    CInfoTabCtrl& tabs = pages.GetTabCtrl();
    // The pages take consecutive ids from 2350, in the order of inOrder. So the company list page
    // is 2350 and the stock page 2355.
    EXPECT_EQ(tabs.GetDlgCtrlID(), 2340u);
    ASSERT_EQ(tabs.GetItemCount(), 5);
    const char* names[] = {"Status", "Director", "Achievement", "Team", "Stock"};
    for (int t = 0; t < 5; ++t) {
        TCITEM item;
        item.mask = TCIF_TEXT;
        ASSERT_TRUE(tabs.GetItem(t, &item));
        EXPECT_EQ(item.text, names[t]);
    }
    CWnd* inOrder[] = {&pages.GetListPage(), &pages.GetStatusPage(), &pages.GetDirectorPage(),
                       &pages.GetAchievementPage(), &pages.GetTeamPage(), &pages.GetStockPage()};
    for (int p = 0; p < 6; ++p) EXPECT_EQ(inOrder[p]->GetDlgCtrlID(), 2350u + p);
    // A new frame opens on the Status page with the company list hidden.
    EXPECT_TRUE(Visible(pages.GetStatusPage()));
    EXPECT_FALSE(Visible(pages.GetListPage()));
    EXPECT_EQ(Selector().GetButton(0)->GetDlgCtrlID(), 2300u);
    // One button more than whole rows fit in the screen height. With a 768-pixel screen and
    // 20-pixel rows that is 768 / 20 + 1 = 39.
    EXPECT_EQ(Selector().GetButtonCount(),
              GetSystemMetrics(SM_CYSCREEN) / Selector().GetRowHeight() + 1);
}

TEST_F(SelectorTest, ThreeCompaniesThatFitShowNoBarAndNeverScroll) {
    NewGame(3);
    MakePages(4);
    // Entry 0 is the company list and entries 1 to 3 are the companies. Four rows hold all four
    // entries, so there is no bar.
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(Selector().GetVisibleRows(), 4);
    EXPECT_EQ(ShownEntries(), (std::vector<int>{0, 1, 2, 3}));
    Selector().Select(3, TRUE);
    // Neither Select nor SelectAndShow moves the first row when everything fits.
    EXPECT_EQ(Selector().GetFirst(), 0);
    Selector().SelectAndShow(3);
    EXPECT_EQ(Selector().GetFirst(), 0);
    // Entry 3 shows company 2: the company is always the entry minus one.
    EXPECT_EQ(pages.GetShownCompany(), 2);
}

TEST_F(SelectorTest, UpAndDownScrollAndWrapAroundTheColumn) {
    NewGame(5);
    MakePages(3);
    // Five companies give six entries in three rows, so the first row ranges from 0 to 6 - 3 = 3.
    ASSERT_TRUE(BarShown());
    ASSERT_EQ(Selector().GetVisibleRows(), 3);
    Selector().GetButton(2)->SetFocus();
    // Down on the bottom row scrolls one row and moves the focus to the next entry: rows 1 to 3
    // show, and 3 has the focus.
    Key(*Selector().GetButton(2), VK_DOWN);
    EXPECT_EQ(Selector().GetFirst(), 1);
    EXPECT_EQ(ShownEntries(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(FocusedEntry(), 3);
    // Up on "Company list" goes round to the last company.
    Selector().SetFirst(0, TRUE);
    Selector().GetButton(0)->SetFocus();
    Key(*Selector().GetButton(0), VK_UP);
    // Up on entry 0 wraps to entry 5 and scrolls it to the bottom row, so the first row is 6 - 3 =
    // 3.
    EXPECT_EQ(Selector().GetFirst(), 3);
    EXPECT_EQ(ShownEntries(), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(FocusedEntry(), 5);
    // And Down on the last one back to the top; moving selects nothing.
    Key(*Selector().GetButton(2), VK_DOWN);
    EXPECT_EQ(Selector().GetFirst(), 0);
    EXPECT_EQ(FocusedEntry(), 0);
    EXPECT_EQ(Selector().GetSelected(), 0);
    // Tab goes on to the tab strip.
    Key(*Selector().GetButton(0), VK_TAB);
    EXPECT_EQ(CWnd::GetFocus(), &pages.GetTabCtrl());
}

TEST_F(SelectorTest, TheWheelMovesOneRowANotchUpToTheLastPage) {
    NewGame(5);
    MakePages(3);
    CRect rect;
    Selector().GetWindowRect(&rect);
    struct SCase {
        int delta;
        bool inside;
        int first;
    };
    // The cases run in order, each starting from the row the last one left. -120 gives 1. Outside
    // the selector the wheel is ignored, so it stays 1. -360 would give 4 and stops at 3. Another
    // -120 stays at 3. +120 gives 2. +1200 would give -8 and stops at 0.
    const SCase cases[] = {{-120, true, 1}, {-120, false, 1}, {-360, true, 3},
                           {-120, true, 3}, {120, true, 2},   {1200, true, 0}};
    for (const SCase& c : cases) {
        // Inside is two pixels in from the selector's top-left corner. Outside is 20 pixels past
        // its right edge.
        const CPoint at = c.inside ? CPoint(rect.left + 2, rect.top + 2)
                                   : CPoint(rect.right + 20, rect.top + 2);
        pages.ForwardMouseWheel(c.delta, at.x, at.y);
        EXPECT_EQ(Selector().GetFirst(), c.first) << c.delta << (c.inside ? " inside" : " outside");
    }
    // Companies that all fit do not scroll.
    SizeForRows(6);
    // The first row is 0 here, so a scrolling selector would move to 1. With six rows for six
    // entries it must stay at 0.
    pages.ForwardMouseWheel(-120, rect.left + 2, rect.top + 2);
    EXPECT_EQ(Selector().GetFirst(), 0);
}

TEST_F(SelectorTest, TheCompanyListHidesTheTabsAndACompanyBringsBackItsTab) {
    NewGame(3);
    MakePages(6);
    // Company 1 with the Achievement tab is the state the company list has to hide and then give
    // back.
    pages.SetCompany(1);
    PickTab(CInfoDrawFrameWnd::kTabAchievement);
    EXPECT_TRUE(Visible(pages.GetAchievementPage()));
    EXPECT_FALSE(Visible(pages.GetStatusPage()));

    // Button 0 holds entry 0, the company list.
    Selector().GetButton(0)->Click();
    EXPECT_EQ(Selector().GetSelected(), 0);
    EXPECT_FALSE(Visible(pages.GetTabCtrl()));
    EXPECT_TRUE(Visible(pages.GetListPage()));
    for (int t = 0; t < CInfoDrawFrameWnd::kTabCount; ++t)
        EXPECT_FALSE(Visible(*pages.GetTabPage(t))) << t;
    CRect client, list;
    pages.GetClientRect(&client);
    pages.GetListPage().GetWindowRect(&list);
    // The page's screen rectangle is turned into frame client coordinates so its top can be
    // compared with 0.
    pages.ScreenToClient(&list);
    EXPECT_EQ(list.top, 0);
    EXPECT_EQ(list.Height(), client.Height());

    // Button 3 holds entry 3, which is company 2. The Achievement tab picked before the list comes
    // back with it.
    Selector().GetButton(3)->Click();
    EXPECT_EQ(pages.GetShownCompany(), 2);
    EXPECT_TRUE(Visible(pages.GetTabCtrl()));
    EXPECT_FALSE(Visible(pages.GetListPage()));
    EXPECT_TRUE(Visible(pages.GetAchievementPage()));
    EXPECT_EQ(pages.GetTabCtrl().GetCurSel(), CInfoDrawFrameWnd::kTabAchievement);
}

TEST_F(SelectorTest, SwitchingToTheSameCompanyChangesNothing) {
    NewGame(3);
    MakePages(6);
    pages.SetCompany(1);
    // Company 1 selects entry 2.
    EXPECT_EQ(Selector().GetSelected(), 2);
    PickTab(CInfoDrawFrameWnd::kTabTeam);
    // The refresh count taken now shows whether the second SetCompany(1) redraws anything.
    const int refreshes = pages.GetRefreshCount();
    pages.SetCompany(1);
    EXPECT_EQ(pages.GetTabCtrl().GetCurSel(), CInfoDrawFrameWnd::kTabTeam);
    EXPECT_TRUE(Visible(pages.GetTeamPage()));
    EXPECT_EQ(pages.GetRefreshCount(), refreshes);
    // Another company starts on "Status".
    pages.SetCompany(2);
    EXPECT_EQ(pages.GetTabCtrl().GetCurSel(), CInfoDrawFrameWnd::kTabStatus);
    EXPECT_TRUE(Visible(pages.GetStatusPage()));
    EXPECT_EQ(Selector().GetSelected(), 3);
    EXPECT_EQ(pages.GetShownCompany(), 2);
}

TEST_F(SelectorTest, ShiftTabOnTheTabsFocusesTheSelectedCompany) {
    NewGame(5);
    MakePages(3);
    // Entry 5 is brought to the bottom row, so the first row becomes 6 - 3 = 3.
    Selector().SelectAndShow(5);
    ASSERT_EQ(Selector().GetFirst(), 3);
    CInfoTabCtrl& tabs = pages.GetTabCtrl();
    tabs.SetFocus();
    Key(tabs, VK_TAB);
    EXPECT_EQ(CWnd::GetFocus(), &tabs) << "Tab leads to the area buttons";
    // CKeyState fakes the Shift key the handler reads. It is released straight after so no later
    // key sees Shift held.
    CKeyState::SetDown(VK_SHIFT, true);
    Key(tabs, VK_TAB);
    CKeyState::SetDown(VK_SHIFT, false);
    EXPECT_EQ(FocusedEntry(), 5);
}

TEST_F(SelectorTest, SelectingTheOwnCompanyFallsBackToTheTurnCompany) {
    NewGame(4);
    MakePages(6);
    // With no network roles set, -1 resolves to the turn company, and its entry is one more.
    pages.SelectCompany(-1);
    EXPECT_EQ(pages.GetShownCompany(), doc.GetTurnEnterprise(-1));
    EXPECT_EQ(Selector().GetSelected(), doc.GetTurnEnterprise(-1) + 1);
    CFrameState& state = doc.GetFrameState();
    // With roles set and a local peer that owns company 3, -1 resolves to company 3 instead, which
    // is entry 4.
    state.SetNetworkRoles(1, 1, 0);
    CFrameState::SPeer self;
    self.company = 3;
    self.localFlag = 1;
    state.GetPeers().push_back(self);
    pages.SelectCompany(-1);
    EXPECT_EQ(pages.GetShownCompany(), 3);
    EXPECT_EQ(Selector().GetSelected(), 4);
}

// Company names of our data and of the set-up, which takes 24 letters, can
// be wider than the selector's 28 cells: the selector widens to the widest
// name of the game opened, and the pages move right with it.
TEST_F(SelectorTest, TheSelectorWidensToTheWidestCompanyNameOfTheGame) {
    NewGame(3);
    MakePages(4);
    // The selector's starting width is kSelectorCells row cells.
    const int cells = CInfoDrawFrameWnd::kSelectorCells * OwnerRow::LayoutSize().cx;
    auto selectorWidth = [&] {
        CRect selector;
        Selector().GetWindowRect(&selector);
        return selector.Width();
    };
    auto pagesLeft = [&] {
        CRect page;
        pages.GetStatusPage().GetWindowRect(&page);
        pages.ScreenToClient(&page);
        return page.left;
    };
    ASSERT_EQ(selectorWidth(), cells);
    const std::string longest = "Wexworth Mammoth Holding";
    doc.GetEnterprise(1)->SetName(longest);
    pages.SelectCompany(1);
    // The name is measured in the message font on a memory DC. The old font goes back before the
    // DC is released.
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CFont* old = dc.SelectObject(host.fonts.GetMessageFont());
    const int name = dc.GetTextExtent(longest).cx;
    dc.SelectObject(old);
    const int button = CInfoBtn::WidthForName(name);
    // The renamed company's button must need more than the starting width, or nothing would be
    // tested.
    ASSERT_GT(button, cells);
    EXPECT_GE(Selector().GetButton(1)->GetIndex(), 0);
    CRect shown;
    Selector().GetButton(1)->GetWindowRect(&shown);
    // Room for the name beside a scroll bar, whether or not one shows.
    EXPECT_GE(shown.Width() - (BarShown() ? 0 : GetSystemMetrics(SM_CXVSCROLL)), button);
    // The pages begin where the selector ends.
    EXPECT_EQ(pagesLeft(), selectorWidth());
}

// However tall the window, no more rows show than there are buttons, and
// every entry stays within reach.
TEST_F(SelectorTest, AWindowTallerThanTheScreen) {
    constexpr int kScreen = 100;
    // The fake screen height must be set before MakePages, because the button count is fixed when
    // the selector is created. It is set back to 0 once the pages exist.
    CSelectInfoWnd::SetScreenHeight(kScreen);
    SMapFixtureOptions map;
    map.maxCompanies = 12;
    NewGame(12, 0, map);
    MakePages(1);
    CSelectInfoWnd::SetScreenHeight(0);
    const int buttons = Selector().GetButtonCount();
    ASSERT_EQ(buttons, kScreen / Selector().GetRowHeight() + 1);
    // 12 companies plus the company list entry.
    ASSERT_EQ(CSelectInfoWnd::EntryCount(), 13);
    // 300 pixels is three times the fake screen. The next assertion makes sure that more rows
    // would fit than there are buttons, so the cap on visible rows is exercised.
    pages.MoveWindow(0, 0, 900, 3 * kScreen);
    ASSERT_GT(300 / Selector().GetRowHeight(), buttons);
    EXPECT_EQ(Selector().GetVisibleRows(), buttons);
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(Selector().GetScrollBar().GetScrollPos(), 0);
    // Focusing the last entry scrolls it to the bottom row, so the first row is 13 minus the
    // button count.
    Selector().MoveFocus(12);
    EXPECT_EQ(FocusedEntry(), 12);
    EXPECT_EQ(Selector().GetFirst(), 13 - buttons);
    // One past the last entry wraps round to entry 0.
    Selector().MoveFocus(13);
    EXPECT_EQ(FocusedEntry(), 0);
    // A hundred notches down stop at the last page, so entry 12 is the bottom row shown.
    Selector().OnWheel(-120 * 100);
    EXPECT_EQ(ShownEntries().back(), 12);
    Selector().SetFirst(0, TRUE);
    // From the top, SelectAndShow(12) scrolls the entry back into view and shows company 11.
    Selector().SelectAndShow(12);
    EXPECT_EQ(ShownEntries().back(), 12);
    EXPECT_EQ(pages.GetShownCompany(), 11);
}

}  // namespace
