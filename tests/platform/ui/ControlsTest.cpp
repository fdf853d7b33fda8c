// The standard controls on their own: what they send their parent, owner
// drawing, and the reflection of notifications to the control itself.

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DC.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/HeaderCtrl.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/testing/SyntheticInput.h"
#include "platform/ui/Static.h"
#include "platform/ui/TabCtrl.h"

namespace {

// One record per notification the parent receives. For WM_COMMAND and WM_NOTIFY, id is the
// sender's control id; for scroll messages it is the sending bar's GetDlgCtrlID. code is the
// notification code or the scroll action. value is filled only for header track codes (the item
// width), HDN_ITEMCLICK (the column), TCN_KEYDOWN (the virtual key) and scroll messages (the
// position word). In every other case it stays 0.
struct Notice {
    UINT message;
    UINT id;
    UINT code;
    int value;  // item, width or position, by kind
};

// A parent that writes down every notification it receives.
class CParentWnd : public CWnd {
public:
    // Kept in arrival order. Tests index into it, such as notices[3], so the order of codes is
    // part of what they check.
    std::vector<Notice> notices;
    // Stored by value, so a record stays readable after WM_DRAWITEM has returned.
    std::vector<DRAWITEMSTRUCT> draws;
    // Zero leaves each item's height as the control chose it. Any other value is written into
    // itemHeight on WM_MEASUREITEM.
    int measureHeight = 0;

    // A visible 400x300 popup at the screen origin with id 0. Every control in these tests is made
    // as its child and placed inside it.
    BOOL CreateParent() {
        return CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr,
                        0);
    }
    // Keeps only the codes of one message kind, in arrival order. For example, after a WM_COMMAND
    // LBN_SELCHANGE and a WM_NOTIFY HDN_TRACK, Codes(WM_COMMAND) is {LBN_SELCHANGE}.
    std::vector<UINT> Codes(UINT message) const {
        std::vector<UINT> out;
        for (const Notice& n : notices) {
            if (n.message == message) out.push_back(n.code);
        }
        return out;
    }

protected:
    // Records what it recognises. WM_NOTIFY, control scroll messages, WM_DRAWITEM and
    // WM_MEASUREITEM are answered here and never reach CWnd::WindowProc. WM_COMMAND is recorded
    // and then still passed on to the base.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case WM_COMMAND:
                // A zero lParam is a command that did not come from a control, so it is passed on
                // unrecorded. For a control, the low word of wParam is its id and the high word is
                // the notification code.
                if (lParam) notices.push_back({message, LOWORD(wParam), HIWORD(wParam), 0});
                break;
            case WM_NOTIFY: {
                // Every notification structure begins with an NMHDR, so the code is read first.
                // The wider structure is read only for the codes known to carry it.
                const auto* head = reinterpret_cast<const NMHDR*>(lParam);
                int value = 0;
                // The three track codes carry the dragged column's width in pitem->cxy. This is
                // what lets a test check the width at HDN_ENDTRACK.
                if (head->code == HDN_ENDTRACK || head->code == HDN_TRACK ||
                    head->code == HDN_BEGINTRACK) {
                    value = reinterpret_cast<const NMHEADER*>(lParam)->pitem->cxy;
                }
                if (head->code == HDN_ITEMCLICK) {
                    value = reinterpret_cast<const NMHEADER*>(lParam)->iItem;
                }
                if (head->code == TCN_KEYDOWN) {
                    value = reinterpret_cast<const NMTCKEYDOWN*>(lParam)->wVKey;
                }
                notices.push_back({message, static_cast<UINT>(head->idFrom), head->code, value});
                // Returning 0 answers every notification. For TCN_SELCHANGING, 0 lets the tab
                // change go ahead.
                return 0;
            }
            case WM_HSCROLL:
            case WM_VSCROLL:
                // A zero lParam is the window's own scroll bar rather than a scroll bar control.
                // It is not recorded and goes to the base.
                if (lParam) {
                    const auto* from = reinterpret_cast<CWnd*>(lParam);
                    notices.push_back({message, from->GetDlgCtrlID(), LOWORD(wParam),
                                       static_cast<int16_t>(HIWORD(wParam))});
                    return 0;
                }
                break;
            case WM_DRAWITEM:
                // Returning TRUE reports the item as drawn. The parent paints nothing, and tests
                // look only at the copied structure.
                draws.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
                return TRUE;
            case WM_MEASUREITEM:
                // With measureHeight 20, every measured item becomes 20 pixels tall.
                if (measureHeight) {
                    reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight =
                        static_cast<UINT>(measureHeight);
                }
                return TRUE;
            default:
                break;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Posts a press and a release at one client point. Nothing happens until the queue is pumped, so
// several posted clicks and keys are handled in posting order.
void Click(CWnd& w, int x, int y) {
    w.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    w.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

// Only a WM_KEYDOWN with a repeat count of 1 is posted: no WM_CHAR and no WM_KEYUP. PostPress
// sends the full sequence.
void Key(CWnd& w, int vk) {
    w.PostMessage(WM_KEYDOWN, static_cast<WPARAM>(vk), 1);
}

class ControlsTest : public UiTest {
protected:
    // The base set-up runs first. A new parent is then created for each test, so notices never
    // carry over between tests. ASSERT_TRUE stops the test if creation fails.
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateParent());
    }
    CParentWnd parent;
};

TEST_F(ControlsTest, ListBoxChoicesNotifyWithTheirIdAndProgramChoicesDoNot) {
    CListBox list;
    ASSERT_TRUE(
        list.Create(WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY, CRect(10, 10, 150, 100), &parent, 1201));
    for (const char* t : {"alpha", "beta", "gamma", "delta"}) list.AddString(t);
    // The list has fixed item heights, so row n spans n*h to (n+1)*h. Click coordinates are
    // computed from h.
    const int h = list.GetItemHeight(0);
    ASSERT_GT(h, 0);
    // A selection made by the program sends nothing. The parent's notices must still be empty
    // after pumping.
    list.SetCurSel(1);
    PumpPendingMessages();
    EXPECT_TRUE(parent.notices.empty());

    // With h = 16, y = 33 falls in row 33/16 = 2, "gamma". The down key then moves to 3. The
    // second down key finds no item below, so only two LBN_SELCHANGE are expected.
    Click(list, 5, h * 2 + 1);  // gamma
    Key(list, VK_DOWN);         // delta
    Key(list, VK_DOWN);         // stays on delta: no change, no notice
    PumpPendingMessages();
    EXPECT_EQ(parent.Codes(WM_COMMAND), (std::vector<UINT>{LBN_SELCHANGE, LBN_SELCHANGE}));
    // Every notice must carry the list's id 1201.
    for (const Notice& n : parent.notices) EXPECT_EQ(n.id, 1201u);
    EXPECT_EQ(list.GetCurSel(), 3);
    EXPECT_EQ(list.GetText(3), "delta");

    // A double click at y = 1 lands on item 0. The list reports LBN_DBLCLK because LBS_NOTIFY is
    // set.
    list.PostMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 1));
    PumpPendingMessages();
    EXPECT_EQ(parent.notices.back().code, LBN_DBLCLK);
}

TEST_F(ControlsTest, ListBoxItemsKeepTheirDataThroughInsertAndDelete) {
    CListBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE, CRect(0, 0, 100, 100), &parent, 1));
    EXPECT_EQ(list.AddString("a"), 0);
    EXPECT_EQ(list.AddString("c"), 1);
    // Inserting at 1 gives a, b, c. Inserting at 9, beyond the count of 3, is refused with LB_ERR.
    EXPECT_EQ(list.InsertString(1, "b"), 1);
    EXPECT_EQ(list.InsertString(9, "x"), LB_ERR);
    list.SetItemData(0, 10);
    list.SetItemData(1, 11);
    list.SetItemData(2, 12);
    // The selection is on "c", whose data is 12.
    list.SetCurSel(2);
    // DeleteString returns the new count, 2. "b" moves to index 0 and "c" moves to index 1, taking
    // the selection and the data with them.
    EXPECT_EQ(list.DeleteString(0), 2);
    EXPECT_EQ(list.GetCurSel(), 1) << "the selection follows its item";
    EXPECT_EQ(list.GetItemData(0), 11u);
    EXPECT_EQ(list.DeleteString(5), LB_ERR);
    // An index out of range both fails and clears the selection, which is why GetCurSel is -1
    // next.
    EXPECT_EQ(list.SetCurSel(7), LB_ERR);
    EXPECT_EQ(list.GetCurSel(), -1);
    std::string text;
    // Here LB_GETTEXT fills the std::string that lParam points to and returns its length, 1.
    EXPECT_EQ(list.SendMessage(LB_GETTEXT, 1, reinterpret_cast<LPARAM>(&text)), 1);
    EXPECT_EQ(text, "c");
    // Starting at -1 searches from the top. "C" finds "c" at index 1, so the match ignores case.
    EXPECT_EQ(list.FindString(-1, "C"), 1);
    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);

    CListBox sorted;
    ASSERT_TRUE(sorted.Create(WS_VISIBLE | LBS_SORT, CRect(0, 0, 100, 100), &parent, 2));
    // With LBS_SORT, items take sorted places whatever the order of adding: "Apple", "fig",
    // "pear".
    for (const char* t : {"pear", "Apple", "fig"}) sorted.AddString(t);
    EXPECT_EQ(sorted.GetText(0), "Apple");
    EXPECT_EQ(sorted.GetText(2), "pear");
}

// An owner-drawn list that draws its own items (reflected WM_DRAWITEM).
class COwnList : public CListBox {
public:
    // The item ids passed to DrawItem, in the order they were drawn.
    std::vector<UINT> drawn;

    // Receives the WM_DRAWITEM that the parent would otherwise get. It fills the item's rectangle
    // with RGB(1, 2, 3) so a pixel read can find the item's area.
    void DrawItem(LPDRAWITEMSTRUCT dis) override {
        drawn.push_back(dis->itemID);
        dis->hDC->FillSolidRect(dis->rcItem, RGB(1, 2, 3));
    }
};

TEST_F(ControlsTest, OwnerDrawnListsAskForEachVisibleItem) {
    // Every item measured after this point is 20 pixels tall. This covers both lists below.
    parent.measureHeight = 20;
    CListBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LBS_OWNERDRAWFIXED, CRect(0, 0, 100, 50), &parent, 1300));
    for (int i = 0; i < 5; ++i) list.AddString("");
    EXPECT_EQ(list.GetItemHeight(0), 20) << "measured by the parent";
    list.SetCurSel(1);
    list.SetFocus();
    // UpdateWindow paints at once, so the draw requests are already recorded when the next line
    // checks them.
    list.UpdateWindow();
    // Items 0..2 span y 0-20, 20-40 and 40-60. Item 2 is partly in view, and items 3 and 4 are not
    // drawn.
    ASSERT_EQ(parent.draws.size(), 3u) << "50 pixels show items 0..2";
    for (size_t i = 0; i < 3; ++i) {
        const DRAWITEMSTRUCT& d = parent.draws[i];
        EXPECT_EQ(d.CtlType, ODT_LISTBOX);
        EXPECT_EQ(d.CtlID, 1300u);
        EXPECT_EQ(d.itemID, i);
        EXPECT_EQ(CRect(d.rcItem),
                  CRect(0, 20 * static_cast<int>(i), 100, 20 * static_cast<int>(i) + 20));
        // Only item 1 is both selected and focused, because the selection was set before the
        // focus.
        EXPECT_EQ((d.itemState & ODS_SELECTED) != 0, i == 1);
        EXPECT_EQ((d.itemState & ODS_FOCUS) != 0, i == 1);
    }

    parent.draws.clear();
    COwnList own;
    ASSERT_TRUE(
        own.Create(WS_VISIBLE | LBS_OWNERDRAWVARIABLE, CRect(0, 100, 100, 200), &parent, 1301));
    own.AddString("");
    own.AddString("");
    // Item 0 keeps the 20 pixels the parent measured. Item 1 becomes 33 pixels tall, spanning y 20
    // to 53.
    own.SetItemHeight(1, 33);
    own.UpdateWindow();
    EXPECT_EQ(own.drawn, (std::vector<UINT>{0, 1}));
    // COwnList's DrawItem handled the reflected message, so the parent's WM_DRAWITEM never ran.
    EXPECT_TRUE(parent.draws.empty()) << "the list drew its items itself";
    EXPECT_EQ(own.GetItemHeight(0), 20);
    EXPECT_EQ(own.GetItemHeight(1), 33);
    CDC* dc = own.GetDC();
    // y = 25 lies inside item 1 (20..53), which DrawItem filled with RGB(1, 2, 3).
    EXPECT_EQ(dc->GetPixel(5, 25), RGB(1, 2, 3));
    // Each GetDC is paired with a ReleaseDC.
    own.ReleaseDC(dc);
}

TEST_F(ControlsTest, ComboChoicesNotifyFromKeysAndFromTheDroppedList) {
    CComboBox combo;
    ASSERT_TRUE(
        combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 150, 200), &parent, 1401));
    CRect box;
    combo.GetWindowRect(&box);
    // The 190-pixel height given at creation does not set the closed box's height. The box itself
    // must stay under 40 pixels.
    EXPECT_LT(box.Height(), 40) << "the box is one item tall";
    for (const char* t : {"-", "1", "2", "3"}) combo.AddString(t);
    combo.SetCurSel(0);
    // A down key on the closed box moves the choice from 0 to 1. This sends the first
    // CBN_SELCHANGE in the expected codes.
    Key(combo, VK_DOWN);
    PumpPendingMessages();
    EXPECT_EQ(combo.GetCurSel(), 1);

    combo.ShowDropDown(TRUE);
    ASSERT_TRUE(combo.GetDroppedState());
    // The dropped list holds the mouse capture, which is how the test reaches it to click.
    CWnd* list = CWnd::GetCapture();
    ASSERT_NE(list, nullptr);
    const int h = combo.GetItemHeight(0);
    // Row 3 starts at 3*h, so y = 3h + 2 falls on item "3".
    Click(*list, 5, h * 3 + 2);  // "3"
    PumpPendingMessages();
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(combo.GetCurSel(), 3);
    EXPECT_EQ(parent.Codes(WM_COMMAND),
              (std::vector<UINT>{CBN_SELCHANGE, CBN_DROPDOWN, CBN_CLOSEUP, CBN_SELCHANGE}));
    for (const Notice& n : parent.notices) EXPECT_EQ(n.id, 1401u);

    // A click outside the dropped list closes it without a choice.
    parent.notices.clear();
    combo.ShowDropDown(TRUE);
    list = CWnd::GetCapture();
    ASSERT_NE(list, nullptr);
    // A point outside the list closes it with CBN_CLOSEUP but chooses nothing, so no CBN_SELCHANGE
    // follows.
    Click(*list, -50, -50);
    PumpPendingMessages();
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(parent.Codes(WM_COMMAND), (std::vector<UINT>{CBN_DROPDOWN, CBN_CLOSEUP}));
}

// The company-colour combo's way: refuse a choice in CBN_SELCHANGE.
class CPickyCombo : public CComboBox {
public:
    // The last accepted choice. A refused choice is set back to this value.
    int current = 0;
    std::vector<UINT> drawnStates;

    // Handles the reflected CBN_SELCHANGE. Choosing 2 is undone by restoring current, and any
    // other choice becomes current. Returning TRUE keeps the notification from the parent; other
    // messages go to the base.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE) {
            if (GetCurSel() == 2) {
                SetCurSel(current);
            } else {
                current = GetCurSel();
            }
            return TRUE;
        }
        return CComboBox::OnChildNotify(message, wParam, lParam, result);
    }
    // Records only itemState, so a test can see which part of the combo was drawn.
    void DrawItem(LPDRAWITEMSTRUCT dis) override { drawnStates.push_back(dis->itemState); }
};

// Templates give drop-down lists WS_VSCROLL for their list: the closed box
// keeps its whole width for the choice and the arrow.
TEST_F(ControlsTest, AComboWithAScrollStyleShowsNoBarOfItsOwn) {
    CComboBox plain;
    CComboBox scrolled;
    ASSERT_TRUE(plain.Create(WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 150, 200), &parent, 1403));
    ASSERT_TRUE(scrolled.Create(WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST,
                                CRect(10, 40, 150, 230), &parent, 1404));
    CRect plainClient;
    CRect scrolledClient;
    plain.GetClientRect(&plainClient);
    scrolled.GetClientRect(&scrolledClient);
    // Equal client widths mean the WS_VSCROLL style reserves no bar in the closed box.
    EXPECT_EQ(scrolledClient.Width(), plainClient.Width());
    // Twenty items are more than the dropped list shows, so its list must carry WS_VSCROLL.
    for (int i = 0; i < 20; ++i) scrolled.AddString(std::to_string(i));
    scrolled.ShowDropDown(TRUE);
    CWnd* list = CWnd::GetCapture();
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list->GetStyle() & WS_VSCROLL, 0u) << "the long list scrolls";
    // Closing the list releases its capture before the test ends.
    scrolled.ShowDropDown(FALSE);
}

TEST_F(ControlsTest, ReflectedComboNotificationsStayWithTheCombo) {
    CPickyCombo combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED,
                             CRect(0, 0, 100, 100), &parent, 1402));
    for (int i = 0; i < 4; ++i) combo.AddString("");
    Key(combo, VK_DOWN);
    Key(combo, VK_DOWN);
    PumpPendingMessages();
    // Two down keys end on 1. Any choice of 2 is put back to current.
    EXPECT_EQ(combo.GetCurSel(), 1) << "colour 2 refused";
    // OnChildNotify returned TRUE, so the parent received no WM_COMMAND.
    EXPECT_TRUE(parent.Codes(WM_COMMAND).empty());
    combo.UpdateWindow();
    ASSERT_FALSE(combo.drawnStates.empty());
    // The last draw was of the closed box's selection area, marked ODS_COMBOBOXEDIT.
    EXPECT_NE(combo.drawnStates.back() & ODS_COMBOBOXEDIT, 0u);
    EXPECT_TRUE(parent.draws.empty());
}

TEST_F(ControlsTest, HeaderDragEndsWithEndTrackAndClicksNameTheColumn) {
    CHeaderCtrl header;
    ASSERT_TRUE(header.Create(WS_VISIBLE | HDS_BUTTONS, CRect(0, 0, 300, 20), &parent, 1500));
    for (int i = 0; i < 3; ++i) {
        HDITEM item;
        // With three columns of 80, the dividers lie at x = 80, 160 and 240.
        item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
        item.cxy = 80;
        item.text = "Col";
        // Column 1 is right-aligned, so a later check can see that the format survives the drag.
        item.fmt = i == 1 ? HDF_RIGHT : HDF_LEFT;
        EXPECT_EQ(header.InsertItem(i, &item), i);
    }
    // Drag the first divider (x = 80) to 100.
    header.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(80, 5));
    // Each move while the button is held sends one HDN_TRACK. The release sends HDN_ENDTRACK and
    // then HDN_ITEMCHANGED.
    header.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(90, 5));
    header.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, 5));
    header.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(100, 5));
    PumpPendingMessages();
    EXPECT_EQ(parent.Codes(WM_NOTIFY), (std::vector<UINT>{HDN_BEGINTRACK, HDN_TRACK, HDN_TRACK,
                                                          HDN_ENDTRACK, HDN_ITEMCHANGED}));
    // notices[3] is the HDN_ENDTRACK. Column 0 starts at 0 and the drag ended at 100, so its width
    // is 100.
    EXPECT_EQ(parent.notices[3].value, 100);
    EXPECT_EQ(parent.notices[3].id, 1500u);
    HDITEM got;
    got.mask = HDI_WIDTH | HDI_FORMAT;
    ASSERT_TRUE(header.GetItem(0, &got));
    EXPECT_EQ(got.cxy, 100);
    ASSERT_TRUE(header.GetItem(1, &got));
    EXPECT_EQ(got.fmt, HDF_RIGHT);

    // A drag that ends where it began still ends.
    parent.notices.clear();
    // Column 0 is now 100 wide, so the dividers are at 100, 180 and 260. x = 180 is the divider
    // after column 1.
    header.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(180, 5));
    header.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(180, 5));
    // Column 1 spans 100..180, so x = 120 clicks it. HDS_BUTTONS makes the titles clickable.
    Click(header, 120, 5);  // the second title
    PumpPendingMessages();
    EXPECT_EQ(parent.Codes(WM_NOTIFY),
              (std::vector<UINT>{HDN_BEGINTRACK, HDN_ENDTRACK, HDN_ITEMCHANGED, HDN_ITEMCLICK}));
    // Column 1 is still 100..180, so HDN_ENDTRACK reports its width as 80.
    EXPECT_EQ(parent.notices[1].value, 80);
    EXPECT_EQ(parent.notices[3].value, 1);
}

// The tab strip of the map buttons handles its keys itself.
class CKeyTabs : public CTabCtrl {
public:
    // The virtual keys from reflected TCN_KEYDOWN notifications, in order.
    std::vector<WORD> keys;
    // Counts reflected TCN_SELCHANGE notifications.
    int changes = 0;

    // Returns TRUE only for TCN_KEYDOWN and TCN_SELCHANGE, so those stop here. TCN_SELCHANGING
    // returns FALSE and still reaches the parent. The result is set to 0 in every case where a
    // result pointer is given.
    BOOL OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) override {
        if (message != WM_NOTIFY) return FALSE;
        const auto* head = reinterpret_cast<const NMHDR*>(lParam);
        if (head->code == TCN_KEYDOWN)
            keys.push_back(reinterpret_cast<const NMTCKEYDOWN*>(lParam)->wVKey);
        if (head->code == TCN_SELCHANGE) ++changes;
        if (result) *result = 0;
        return head->code == TCN_KEYDOWN || head->code == TCN_SELCHANGE;
    }
};

TEST_F(ControlsTest, TabsNotifySelectionAndKeys) {
    CTabCtrl tabs;
    // TCS_RAGGEDRIGHT sizes each tab to its text rather than stretching the row. The width check
    // below depends on it.
    ASSERT_TRUE(tabs.Create(WS_VISIBLE | TCS_BUTTONS | TCS_RAGGEDRIGHT, CRect(0, 0, 300, 30),
                            &parent, 1600));
    tabs.InsertItem(0, "Land");
    tabs.InsertItem(1, "Buildings");
    tabs.InsertItem(2, "People");
    EXPECT_EQ(tabs.GetCurSel(), 0);
    CRect second;
    ASSERT_TRUE(tabs.GetItemRect(1, &second));
    // Clicking the middle of tab 1 sends TCN_SELCHANGING and then TCN_SELCHANGE. The Tab key then
    // adds TCN_KEYDOWN.
    Click(tabs, second.CenterPoint().x, second.CenterPoint().y);
    Key(tabs, VK_TAB);
    PumpPendingMessages();
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_EQ(parent.Codes(WM_NOTIFY),
              (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE, TCN_KEYDOWN}));
    EXPECT_EQ(parent.notices.back().value, VK_TAB);
    CRect first;
    tabs.GetItemRect(0, &first);
    EXPECT_LT(first.Width(), second.Width()) << "each tab as wide as its text";

    parent.notices.clear();
    CKeyTabs own;
    ASSERT_TRUE(own.Create(WS_VISIBLE, CRect(0, 40, 300, 70), &parent, 1601));
    own.InsertItem(0, "A");
    own.InsertItem(1, "B");
    // Tab only sends TCN_KEYDOWN. Right sends TCN_KEYDOWN and moves the choice from 0 to 1, so one
    // change is counted.
    Key(own, VK_TAB);
    Key(own, VK_RIGHT);
    PumpPendingMessages();
    EXPECT_EQ(own.keys, (std::vector<WORD>{VK_TAB, VK_RIGHT}));
    EXPECT_EQ(own.changes, 1);
    // Of all these notifications, only TCN_SELCHANGING was not kept by CKeyTabs, so it is all the
    // parent saw.
    EXPECT_EQ(parent.Codes(WM_NOTIFY), (std::vector<UINT>{TCN_SELCHANGING}));
}

// In a control narrower than its titles, multi-line tabs go on to further
// rows and none reaches beyond the right edge; one row keeps them in line.
TEST_F(ControlsTest, MultiLineTabsWrapToRowsInsideTheControl) {
    const char* titles[] = {"Land price/Expand", "Population", "Governor", "City Project",
                            "Disaster", "Promoting Expos"};
    struct SCase {
        const char* name;
        DWORD style;
        bool wraps;
    };
    for (const SCase& c : {SCase{"multi-line", TCS_MULTILINE, true}, SCase{"one row", 0, false}}) {
        SCOPED_TRACE(c.name);
        CTabCtrl tabs;
        // The control is 200 wide and only 30 tall. Rows are counted from the tabs' own
        // rectangles, not from the control's height.
        ASSERT_TRUE(tabs.Create(WS_VISIBLE | TCS_BUTTONS | c.style, CRect(0, 0, 200, 30), &parent,
                                1602));
        for (int i = 0; i < 6; ++i) tabs.InsertItem(i, titles[i]);
        CRect first, previous;
        ASSERT_TRUE(tabs.GetItemRect(0, &first));
        previous = first;
        int rows = 1;
        for (int i = 1; i < 6; ++i) {
            CRect r;
            ASSERT_TRUE(tabs.GetItemRect(i, &r));
            // A tab lower than the one before it begins a new row and must start at the first
            // tab's left edge. A tab on the same row must start at or right of its neighbour's
            // right edge.
            if (r.top > previous.top) {
                ++rows;
                EXPECT_EQ(r.left, first.left) << titles[i] << " starts its row";
            } else {
                EXPECT_GE(r.left, previous.right) << titles[i];
            }
            // Only wrapping tabs must stay within the 200 pixels. A single row may run past the
            // edge.
            if (c.wraps) {
                EXPECT_LE(r.right, 200) << titles[i];
            }
            EXPECT_EQ(r.Height(), first.Height());
            previous = r;
        }
        if (c.wraps) {
            EXPECT_GE(rows, 3);
        } else {
            EXPECT_EQ(rows, 1);
        }
        // Each case's control is destroyed before the next case creates another with id 1602.
        tabs.DestroyWindow();
    }
}

// The game's button scroll bar: it moves itself on the reflected message.
class CSelfScrollBar : public CScrollBar {
public:
    // Handles the reflected WM_VSCROLL and moves itself by 1 on SB_LINEDOWN. It returns TRUE for
    // every scroll code, including SB_ENDSCROLL, so the parent receives none. Any other message
    // returns FALSE.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM, LRESULT*) override {
        if (message != WM_VSCROLL) return FALSE;
        if (LOWORD(wParam) == SB_LINEDOWN) SetScrollPos(GetScrollPos() + 1);
        return TRUE;
    }
};

TEST_F(ControlsTest, ScrollBarsReportActionsAndMoveOnlyWhenSet) {
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_VISIBLE | SBS_VERT, CRect(0, 0, 16, 200), &parent, 1700));
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    si.nMax = 9;
    si.nPage = 3;
    si.nPos = 8;
    bar.SetScrollInfo(&si);
    // With max 9 and page 3, the highest position is 9 - 3 + 1 = 7, so the requested 8 becomes 7.
    EXPECT_EQ(bar.GetScrollPos(), 7) << "clamped to max - page + 1";
    // y = 195 on a 200-pixel bar is the down arrow. y = 30 lies in the track above the thumb,
    // which sits at the bottom at position 7.
    Click(bar, 8, 195);  // the down arrow
    Click(bar, 8, 30);   // the track above the thumb
    PumpPendingMessages();
    // Each click sends its action followed by SB_ENDSCROLL, so two clicks give four notices.
    ASSERT_EQ(parent.notices.size(), 4u);
    EXPECT_EQ(parent.notices[0].code, static_cast<UINT>(SB_LINEDOWN));
    EXPECT_EQ(parent.notices[1].code, static_cast<UINT>(SB_ENDSCROLL));
    EXPECT_EQ(parent.notices[2].code, static_cast<UINT>(SB_PAGEUP));
    EXPECT_EQ(parent.notices[0].id, 1700u);
    // The plain bar reports actions but never moves itself. The parent does not set a new
    // position, so the bar stays at 7.
    EXPECT_EQ(bar.GetScrollPos(), 7);

    parent.notices.clear();
    CSelfScrollBar own;
    ASSERT_TRUE(own.Create(WS_VISIBLE | SBS_VERT, CRect(20, 0, 36, 200), &parent, 1701));
    // The range is 0..5 and the position starts at 0. One click on the down arrow moves this bar
    // to 1.
    own.SetScrollRange(0, 5);
    Click(own, 8, 195);
    PumpPendingMessages();
    EXPECT_EQ(own.GetScrollPos(), 1);
    EXPECT_TRUE(parent.notices.empty());
}

// A thumb dragged off the bar while the program was busy (press, moves and
// release queued together) tracks and ends as a slow drag does: the bar
// reports the position it was dragged to and lets the mouse go.
TEST_F(ControlsTest, AThumbDragWhoseEventsCameTogetherEndsWhereItWasDropped) {
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_VISIBLE | SBS_VERT, CRect(0, 0, 16, 200), &parent, 1700));
    bar.SetScrollRange(0, 9);
    // Messages from creation are handled before the synthetic input arrives.
    PumpPendingMessages();
    CPoint thumb(8, 24);  // just below the up arrow, where the thumb is at 0
    // Synthetic input takes screen coordinates, so the point is converted from the bar's client
    // area.
    bar.ClientToScreen(&thumb);
    CSyntheticInput::Press(thumb);
    // Both moves leave the bar, to the right and below, while the button is still held.
    CSyntheticInput::Move(CPoint(thumb.x + 60, thumb.y + 60));
    CSyntheticInput::Move(CPoint(thumb.x + 80, thumb.y + 100));
    CSyntheticInput::Release(CPoint(thumb.x + 80, thumb.y + 100));
    PumpPendingMessages();
    std::vector<UINT> codes = parent.Codes(WM_VSCROLL);
    // The two moves must produce a single SB_THUMBTRACK before the drop.
    ASSERT_EQ(codes, (std::vector<UINT>{SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL}));
    EXPECT_GT(parent.notices[0].value, 0);
    // SB_THUMBPOSITION must report the position that the last track reported.
    EXPECT_EQ(parent.notices[1].value, parent.notices[0].value);
    // The release must free the mouse capture.
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(ControlsTest, SlidersMoveThemselvesAndReportTheCode) {
    CSliderCtrl slider;
    ASSERT_TRUE(slider.Create(WS_VISIBLE | TBS_HORZ, CRect(0, 0, 210, 30), &parent, 1093));
    slider.SetRange(1, 100);
    slider.SetLineSize(1);
    slider.SetPageSize(9);
    // 250 is outside the range 1..100, so it is clamped to 100.
    slider.SetPos(250);
    EXPECT_EQ(slider.GetPos(), 100);
    // The left key moves one line, 100 to 99. The click left of the thumb moves one page, 99 - 9 =
    // 90.
    Key(slider, VK_LEFT);
    Click(slider, 2, 15);  // left of the thumb: a page
    PumpPendingMessages();
    EXPECT_EQ(slider.GetPos(), 90);
    // The key gives TB_LINEUP and TB_ENDTRACK, and the click gives TB_PAGEUP and TB_ENDTRACK. Each
    // slider notice arrives as a WM_HSCROLL.
    ASSERT_EQ(parent.notices.size(), 4u);
    EXPECT_EQ(parent.notices[0].code, static_cast<UINT>(TB_LINEUP));
    // The slider sends its new position, 99, in the high word of wParam.
    EXPECT_EQ(parent.notices[0].value, 99);
    EXPECT_EQ(parent.notices[1].code, static_cast<UINT>(TB_ENDTRACK));
    EXPECT_EQ(parent.notices[2].code, static_cast<UINT>(TB_PAGEUP));
    EXPECT_EQ(parent.notices[2].message, static_cast<UINT>(WM_HSCROLL));
}

TEST_F(ControlsTest, EditFieldsFilterAndLimitWhatIsTyped) {
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | ES_NUMBER, CRect(0, 0, 100, 20), &parent, 1141));
    // The limit and the ES_NUMBER style both apply to typed characters.
    edit.LimitText(3);
    edit.SetFocus();
    // '1', '2' and '3' are taken and both letters are refused. '4' exceeds the 3-character limit
    // and raises EN_MAXTEXT.
    for (char c : std::string("1a2b34")) edit.PostMessage(WM_CHAR, static_cast<WPARAM>(c), 1);
    PumpPendingMessages();
    EXPECT_EQ(edit.GetWindowText(), "123");
    edit.PostMessage(WM_CHAR, VK_BACK, 1);
    PumpPendingMessages();
    EXPECT_EQ(edit.GetWindowText(), "12");
    const std::vector<UINT> codes = parent.Codes(WM_COMMAND);
    // Three accepted digits and one backspace give four EN_CHANGE notifications.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), EN_CHANGE), 4);
    EXPECT_NE(std::find(codes.begin(), codes.end(), EN_MAXTEXT), codes.end());
    for (const Notice& n : parent.notices) EXPECT_EQ(n.id, 1141u);

    parent.notices.clear();
    edit.SetWindowText("250");
    // Setting the text from the program sends exactly one notification, EN_CHANGE.
    EXPECT_EQ(parent.Codes(WM_COMMAND), (std::vector<UINT>{EN_CHANGE}));

    CEdit text;
    ASSERT_TRUE(text.Create(WS_VISIBLE | ES_MULTILINE | ES_READONLY | WS_VSCROLL,
                            CRect(0, 30, 120, 60), &parent, 1142));
    std::string many;
    // Twenty lines, each ending in "\n", leave an empty 21st line after the last newline.
    for (int i = 0; i < 20; ++i) many += "line " + std::to_string(i) + "\n";
    text.SetWindowText(many);
    // ES_READONLY refuses the typed 'x', so the text stays as it was set.
    text.PostMessage(WM_CHAR, 'x', 1);
    PumpPendingMessages();
    EXPECT_EQ(text.GetWindowText(), many) << "read-only";
    EXPECT_EQ(text.GetLineCount(), 21);
    text.LineScroll(5);
    EXPECT_EQ(text.GetFirstVisibleLine(), 5);
    // The vertical bar's position follows the first visible line.
    EXPECT_EQ(text.GetScrollPos(SB_VERT), 5);
    EXPECT_TRUE(text.GetStyle() & WS_VSCROLL) << "the bar shows when the text is longer";

    // A list shows its bar only while its items do not fit.
    CListBox list;
    // A 40-pixel-tall list fits "one" but not eleven items. WS_VSCROLL in the style depends on
    // that fit, not only on the style given at creation.
    ASSERT_TRUE(list.Create(WS_VISIBLE | WS_VSCROLL, CRect(200, 0, 300, 40), &parent, 1143));
    list.AddString("one");
    EXPECT_FALSE(list.GetStyle() & WS_VSCROLL);
    for (int i = 0; i < 10; ++i) list.AddString("more");
    EXPECT_TRUE(list.GetStyle() & WS_VSCROLL);
    list.SetCurSel(10);
    // Selecting item 10 scrolls it into view, and the bar's position equals the new top index.
    EXPECT_GT(list.GetTopIndex(), 0) << "the selection is scrolled into view";
    EXPECT_EQ(list.GetScrollPos(SB_VERT), list.GetTopIndex());
}

TEST_F(ControlsTest, AutoRadioButtonsClearTheirGroupOnly) {
    CButton a, b, c, other;
    ASSERT_TRUE(
        a.Create("A", WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, CRect(0, 0, 80, 16), &parent, 1));
    ASSERT_TRUE(b.Create("B", WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(0, 20, 80, 36), &parent, 2));
    ASSERT_TRUE(other.Create("X", WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, CRect(0, 40, 80, 56),
                             &parent, 3));
    ASSERT_TRUE(c.Create("Check", WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 60, 80, 76), &parent, 4));
    // Checks set by the program send no BN_CLICKED.
    a.SetCheck(BST_CHECKED);
    other.SetCheck(BST_CHECKED);
    // Clicking b clears a, its group neighbour, but not other. The three clicks on c go unchecked,
    // checked, unchecked, checked.
    Click(b, 3, 3);
    Click(c, 3, 3);
    Click(c, 3, 3);
    Click(c, 3, 3);
    PumpPendingMessages();
    EXPECT_EQ(a.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(b.GetCheck(), BST_CHECKED);
    EXPECT_EQ(other.GetCheck(), BST_CHECKED);
    EXPECT_EQ(c.GetCheck(), BST_CHECKED);
    // One BN_CLICKED comes from b and three come from c.
    EXPECT_EQ(parent.Codes(WM_COMMAND), (std::vector<UINT>(4, BN_CLICKED)));
    // A disabled button takes no clicks.
    c.EnableWindow(FALSE);
    c.Click();
    // The count must stay at four: the disabled check box sends no BN_CLICKED.
    EXPECT_EQ(parent.notices.size(), 4u);
}

// The focused window takes the queued keys as the main loop does: the
// windows' PreTranslateMessage first.
void TakeKeysAsTheMainLoop() {
    MSG msg;
    // Drains the queue completely. A message that PreTranslate reports as handled is never
    // dispatched.
    while (CMessageLoop::Peek(msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!CMessageLoop::PreTranslate(msg)) CMessageLoop::Dispatch(msg);
    }
}

// A key as the window system delivers it: down (again with the repeat flag
// while held), the character, up.
void PostPress(CWnd& w, int vk, int repeats = 0) {
    // lParam 1 is a repeat count of 1. Held repeats also set bit 30, which marks the key as
    // already down.
    w.PostMessage(WM_KEYDOWN, static_cast<WPARAM>(vk), 1);
    for (int i = 0; i < repeats; ++i)
        w.PostMessage(WM_KEYDOWN, static_cast<WPARAM>(vk), 1 | (LPARAM{1} << 30));
    // Return is sent as character 13. Other keys send their key code as the character, so VK_SPACE
    // gives a space.
    w.PostMessage(WM_CHAR, vk == VK_RETURN ? 13 : static_cast<WPARAM>(vk), 1);
    // Bits 30 and 31 mark the key as previously down and now released.
    w.PostMessage(WM_KEYUP, static_cast<WPARAM>(vk), 1 | (LPARAM{3} << 30));
}

// Outside a dialog a focused push button goes on with Return as with
// Space: once per press, however long the key is held.
TEST_F(ControlsTest, ReturnAndSpaceClickAFocusedPushButtonOncePerPress) {
    // Each case gives the button style, the key, how many presses, how many held repeats per
    // press, and the BN_CLICKED count expected.
    struct SCase {
        const char* name;
        DWORD style;
        int vk;
        int presses;
        int repeats;
        int clicks;
    };
    // Repeats never add clicks; only separate presses do. A check box and a button without
    // WS_VISIBLE take no click from Return.
    const SCase cases[] = {
        {"Return on a push button", WS_VISIBLE | BS_PUSHBUTTON, VK_RETURN, 1, 0, 1},
        {"Return on an owner-drawn button", WS_VISIBLE | BS_OWNERDRAW, VK_RETURN, 1, 0, 1},
        {"Return held down", WS_VISIBLE | BS_PUSHBUTTON, VK_RETURN, 1, 3, 1},
        {"Return twice", WS_VISIBLE | BS_DEFPUSHBUTTON, VK_RETURN, 2, 0, 2},
        {"Space", WS_VISIBLE | BS_PUSHBUTTON, VK_SPACE, 1, 0, 1},
        {"Space held down", WS_VISIBLE | BS_PUSHBUTTON, VK_SPACE, 1, 3, 1},
        {"Return on a check box", WS_VISIBLE | BS_AUTOCHECKBOX, VK_RETURN, 1, 0, 0},
        {"Return on a hidden push button", BS_PUSHBUTTON, VK_RETURN, 1, 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        parent.notices.clear();
        CButton button;
        // Each case creates its own button with id 7, which is destroyed when the loop body ends.
        ASSERT_TRUE(button.Create("OK", c.style, CRect(10, 10, 90, 34), &parent, 7));
        button.SetFocus();
        for (int i = 0; i < c.presses; ++i) PostPress(button, c.vk, c.repeats);
        TakeKeysAsTheMainLoop();
        EXPECT_EQ(parent.Codes(WM_COMMAND), std::vector<UINT>(static_cast<size_t>(c.clicks), BN_CLICKED));
    }
}

// In a dialog Return is the dialog's: its focused push button is clicked
// once, by the dialog; a Return the dialog did not take presses nothing.
TEST_F(ControlsTest, ADialogsButtonLeavesReturnToTheDialog) {
    // Two buttons in dialog units: OK (IDOK, the default) and "Other" with id 8.
    const DIALOGTEMPLATE kTwoButtons = {
        0, "Two buttons", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 120, 40,
        {{IDOK, DialogItemKind::Button, nullptr, "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
          6, 6, 50, 14},
         {8, DialogItemKind::Button, nullptr, "Other", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 60,
          6, 50, 14}}};
    // Records each command's id. It returns TRUE without calling the base, so CDialog never
    // handles the commands itself.
    class CCountingDialog : public CDialog {
    public:
        std::vector<UINT> commands;

    protected:
        BOOL OnCommand(WPARAM wParam, LPARAM) override {
            commands.push_back(LOWORD(wParam));
            return TRUE;
        }
    };
    CCountingDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(&kTwoButtons, &parent));
    CWnd* other = dialog.GetDlgItem(8);
    ASSERT_NE(other, nullptr);
    // The focus moves to "Other", the button whose press is then expected to reach the dialog as
    // command 8.
    dialog.GotoDlgCtrl(other);
    PostPress(*other, VK_RETURN);
    // The dialog takes Return in PreTranslate and clicks its focused button, so command 8 is
    // recorded exactly once.
    TakeKeysAsTheMainLoop();
    EXPECT_EQ(dialog.commands, std::vector<UINT>{8});
    // Sent straight to the button, bypassing the loop and the dialog. The button itself must not
    // act on Return, so no second command appears.
    other->SendMessage(WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_EQ(dialog.commands, std::vector<UINT>{8});
    dialog.DestroyWindow();
}

TEST_F(ControlsTest, SubclassingKeepsTheControlsContent) {
    // Made with new because this object is deleted partway through, once the window belongs to
    // own.
    CListBox* plain = new CListBox;
    ASSERT_TRUE(plain->Create(WS_VISIBLE | LBS_NOTIFY, CRect(0, 0, 100, 100), &parent, 1800));
    plain->AddString("kept");
    plain->SetCurSel(0);
    COwnList own;
    // own takes over the existing window with id 1800 on the parent. The old object no longer has
    // a window.
    ASSERT_TRUE(own.SubclassDlgItem(1800, &parent));
    EXPECT_FALSE(plain->IsWindow());
    delete plain;  // the old object no longer owns a window
    EXPECT_EQ(parent.GetDlgItem(1800), &own);
    // The item and the selection made through the old object are still there after the takeover.
    EXPECT_EQ(own.GetText(0), "kept");
    EXPECT_EQ(own.GetCurSel(), 0);
    // The window is destroyed before own goes out of scope.
    own.DestroyWindow();
}

}  // namespace
