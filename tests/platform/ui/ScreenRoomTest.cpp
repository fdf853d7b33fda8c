// Everything a person must reach stays on his screen: a drop-down list or a
// menu that opens near the screen's foot opens upwards or scrolls, the
// keys' choice in it stays in sight, and a window whose stored placement or
// remembered position does not fit the screen opens within it.

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/testing/SimulatedScreen.h"
#include "platform/testing/SyntheticInput.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplateRegistry.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/detail/MenuBarWnd.h"
#include "platform/ui/detail/MenuPopupWnd.h"
#include "platform/ui/detail/MenuTracker.h"

namespace screen_room_test {

namespace {

const CRect kScreen(0, 0, 800, 600);
constexpr UINT kLook = WM_USER + 70;

CRect WindowRect(const CWnd& wnd) {
    CRect r;
    wnd.GetWindowRect(&r);
    return r;
}

bool Within(const CRect& inner, const CRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

void Click(CPoint screen) {
    CSyntheticInput::Press(screen);
    CSyntheticInput::Release(screen);
}

// The middle of a window's own scroll bar's arrow at its top or foot, on
// the screen.
CPoint BarArrow(const CWnd& wnd, bool down) {
    CRect client;
    wnd.GetClientRect(&client);
    wnd.ClientToScreen(&client);
    const int half = GetSystemMetrics(SM_CXVSCROLL) / 2;
    return CPoint(client.right + half, down ? client.bottom - half : client.top + half);
}

class ScreenRoomTest : public UiTest {
protected:
    void TearDown() override {
        for (CWnd* wnd : made)
            if (wnd->IsWindow()) wnd->DestroyWindow();
        UiTest::TearDown();
    }
    // Steps run by the loop that is running (a list's, a menu's, a
    // dialog's) once it has taken the input queued before them.
    void Later(std::function<void()> step) {
        steps.push_back(std::move(step));
        CSyntheticInput::Then(looker, kLook);
    }
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(looker.CreatePopup(CRect(0, 0, 1, 1), nullptr, WS_POPUP));
        made.push_back(&looker);
        looker.hooks[kLook] = [this](WPARAM, LPARAM) {
            if (steps.empty()) return 0;
            std::function<void()> step = std::move(steps.front());
            steps.erase(steps.begin());
            step();
            return 0;
        };
    }

    CSimulatedScreen screen{kScreen};
    CRecorderWnd looker;
    std::vector<CWnd*> made;
    std::vector<std::function<void()>> steps;
};

// ---------------------------------------------------------------- lists

// A combo box whose box stands `top` pixels down the screen, with `count`
// entries and room in its rectangle for every one of them: only the screen
// limits its list.
class CComboOnScreen {
public:
    CComboOnScreen(int top, int count) {
        host.CreatePopup(CRect(100, top, 400, top + 40));
        combo.Create(WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(10, 5, 250, 2005), &host,
                     1501);
        for (int i = 0; i < count; ++i) combo.AddString("Entry " + std::to_string(i + 1));
        combo.SetCurSel(0);
    }
    ~CComboOnScreen() {
        if (host.IsWindow()) host.DestroyWindow();
    }
    CRect Box() const { return WindowRect(combo); }
    CWnd* List() const { return combo.GetDroppedState() ? CWnd::GetCapture() : nullptr; }

    CRecorderWnd host;
    CComboBox combo;
};

TEST_F(ScreenRoomTest, ADroppedListOpensUpwardsAtTheScreensFootAndScrollsWhereItIsCut) {
    struct Case {
        const char* name;
        int top;
        int count;
        bool below;
        bool scrolls;
    };
    const Case cases[] = {
        {"room below", 100, 14, true, false},
        {"at the screen's foot", 540, 14, false, false},
        {"taller than the room above and below, more of it above", 540, 60, false, true},
        {"taller than the room above and below, more of it below", 200, 60, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CComboOnScreen on(c.top, c.count);
        Click(on.Box().CenterPoint());
        PumpPendingMessages();
        CWnd* list = on.List();
        ASSERT_NE(list, nullptr);
        const CRect rect = WindowRect(*list);
        EXPECT_TRUE(Within(rect, kScreen)) << rect.left << "," << rect.top << " " << rect.right
                                           << "," << rect.bottom;
        if (c.below) {
            EXPECT_EQ(rect.top, on.Box().bottom);
        } else {
            EXPECT_EQ(rect.bottom, on.Box().top);
        }
        EXPECT_EQ((list->GetStyle() & WS_VSCROLL) != 0, c.scrolls);
        CRect client;
        list->GetClientRect(&client);
        EXPECT_EQ(client.Height() % on.combo.GetItemHeight(0), 0) << "whole entries";
        on.combo.ShowDropDown(FALSE);
    }
}

// The list cut to the screen: Down walks to its last entry, which comes
// into sight, Return chooses it; the list's own scroll bar scrolls it and
// the list stays open for the click that chooses.
TEST_F(ScreenRoomTest, TheKeysChoiceStaysInSightAndTheListsBarScrollsIt) {
    constexpr int kCount = 60;
    CComboOnScreen on(540, kCount);
    const int itemHeight = on.combo.GetItemHeight(0);
    Click(on.Box().CenterPoint());
    for (int i = 1; i < kCount; ++i) CSyntheticInput::Key(VK_DOWN);
    bool lastInSight = false;
    Later([&] {
        CWnd* list = on.List();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(Within(WindowRect(*list), kScreen));
        CRect client;
        list->GetClientRect(&client);
        // The chosen entry is drawn in the selection's colour in the last
        // row of the list.
        std::vector<COLORREF> pixels;
        int width = 0, height = 0;
        ASSERT_TRUE(list->GrabPixels(pixels, width, height));
        CPoint inLastRow(client.left + 2, client.bottom - itemHeight / 2);
        list->ClientToScreen(&inLastRow);
        const CRect window = WindowRect(*list);
        const size_t at = static_cast<size_t>(inLastRow.y - window.top) * static_cast<size_t>(width) +
                          static_cast<size_t>(inLastRow.x - window.left);
        lastInSight = at < pixels.size() && pixels[at] == GetSysColor(COLOR_HIGHLIGHT);
    });
    CSyntheticInput::Key(VK_RETURN);
    PumpPendingMessages();
    EXPECT_TRUE(lastInSight);
    EXPECT_EQ(on.combo.GetCurSel(), kCount - 1);
    EXPECT_FALSE(on.combo.GetDroppedState());

    // Open again on the last entry: two clicks on the bar's upper arrow
    // scroll two entries back, and the list is still open.
    Click(on.Box().CenterPoint());
    PumpPendingMessages();
    CWnd* list = on.List();
    ASSERT_NE(list, nullptr);
    const int bottom = list->GetScrollPos(SB_VERT);
    EXPECT_GT(bottom, 0);
    Click(BarArrow(*list, false));
    Click(BarArrow(*list, false));
    PumpPendingMessages();
    ASSERT_EQ(on.List(), list) << "the bar's clicks left the list open";
    EXPECT_EQ(list->GetScrollPos(SB_VERT), bottom - 2);
    // The click on the list's first row chooses the entry shown there.
    CRect client;
    list->GetClientRect(&client);
    CPoint firstRow(client.left + 5, client.top + itemHeight / 2);
    list->ClientToScreen(&firstRow);
    Click(firstRow);
    PumpPendingMessages();
    EXPECT_EQ(on.combo.GetCurSel(), bottom - 2);
}

// ---------------------------------------------------------------- menus

// A context menu of `count` items opened at `at` on the screen.
class CMenuOnScreen {
public:
    explicit CMenuOnScreen(int count) {
        menu.CreatePopupMenu();
        for (int i = 0; i < count; ++i)
            menu.AppendMenu(MF_STRING, 12000 + static_cast<UINT>(i), " " + std::to_string(i + 1) + ":Area");
        owner.CreatePopup(CRect(0, 0, 200, 100));
    }
    ~CMenuOnScreen() {
        if (owner.IsWindow()) owner.DestroyWindow();
    }
    int Track(CPoint at) { return menu.TrackPopupMenu(TPM_RETURNCMD, at.x, at.y, &owner); }
    static CMenuPopupWnd* Open() {
        return dynamic_cast<CMenuPopupWnd*>(CMenuTracker::ActivePopup());
    }

    CMenu menu;
    CRecorderWnd owner;
};

TEST_F(ScreenRoomTest, AMenuAtTheScreensFootOpensAboveThePoint) {
    CMenuOnScreen on(5);
    CRect rect;
    Later([&] {
        if (CMenuPopupWnd* popup = CMenuOnScreen::Open()) rect = WindowRect(*popup);
    });
    CSyntheticInput::Key(VK_ESCAPE);
    on.Track(CPoint(300, 580));
    EXPECT_TRUE(Within(rect, kScreen));
    EXPECT_EQ(rect.bottom, 580);
    EXPECT_EQ(rect.left, 300);
}

// A menu longer than the screen is tall: cut to the screen with a scroll
// bar; Up from nothing selects its last item, which comes into sight;
// the bar scrolls it and the menu stays; Return chooses the item selected.
TEST_F(ScreenRoomTest, AMenuTallerThanTheScreenScrollsToTheKeysChoice) {
    constexpr int kCount = 64;
    CMenuOnScreen on(kCount);
    CRect rect;
    bool scrolls = false, lastInSight = false, firstHidden = false, scrolledBack = false;
    CSyntheticInput::Key(VK_UP);
    Later([&] {
        CMenuPopupWnd* popup = CMenuOnScreen::Open();
        ASSERT_NE(popup, nullptr);
        rect = WindowRect(*popup);
        scrolls = (popup->GetStyle() & WS_VSCROLL) != 0;
        CRect client;
        popup->GetClientRect(&client);
        lastInSight = popup->Hot() == kCount - 1 && Within(popup->ItemRect(popup->Hot()), client);
        firstHidden = popup->ItemRect(0).bottom <= client.top;
        const int atBottom = popup->GetScrollPos(SB_VERT);
        Click(BarArrow(*popup, false));
        Later([popup, atBottom, &scrolledBack] {
            scrolledBack = CMenuOnScreen::Open() == popup &&
                           popup->GetScrollPos(SB_VERT) < atBottom;
            CSyntheticInput::Key(VK_RETURN);
        });
    });
    EXPECT_EQ(on.Track(CPoint(300, 300)), static_cast<int>(12000 + kCount - 1));
    EXPECT_TRUE(Within(rect, kScreen));
    EXPECT_TRUE(scrolls);
    EXPECT_TRUE(lastInSight);
    EXPECT_TRUE(firstHidden);
    EXPECT_TRUE(scrolledBack) << "the bar's arrow scrolled up and the menu stayed";
}

// A frame at the screen's foot: its bar's menu opens above the title.
TEST_F(ScreenRoomTest, ABarsMenuOpensAboveItsTitleAtTheScreensFoot) {
    static const MENUTEMPLATE kBar = {
        1370,
        {{"&Orders",
          0,
          MF_POPUP,
          {{"&Buy Land", 41001}, {"&Sell Land", 41002}, {"&Build", 41003}, {"&Demolish", 41004},
           {"&Hire", 41005}, {"&Advertise", 41006}}}}};
    CMenu::RegisterTemplate(&kBar);
    CFrameWnd frame;
    ASSERT_TRUE(frame.FrameMenu().LoadMenu(1370));
    frame.SetMenu(&frame.FrameMenu());
    ASSERT_TRUE(frame.Create(nullptr, "MERCAVO", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             CRect(10, 520, 410, 590)));
    CRect title = frame.GetMenuBarWnd()->ItemRect(0);
    frame.GetMenuBarWnd()->ClientToScreen(&title);
    CRect rect;
    Later([&] {
        if (CMenuPopupWnd* popup = CMenuOnScreen::Open()) rect = WindowRect(*popup);
    });
    CSyntheticInput::Key(VK_ESCAPE);
    CSyntheticInput::Key(VK_ESCAPE);
    frame.TrackMenuBar(0);
    EXPECT_TRUE(Within(rect, kScreen));
    EXPECT_EQ(rect.bottom, title.top);
    frame.DestroyWindow();
}

// ---------------------------------------------------------------- windows

// A placement stored on a larger screen, or partly off this one, opens
// within the screen; one that fits opens as it was.
TEST_F(ScreenRoomTest, AStoredPlacementOpensWithinTheScreen) {
    struct Case {
        const char* stored;
        CRect opened;
    };
    const Case cases[] = {
        {"0,1,-1,-1,-1,-1,0,0,1100,900", CRect(0, 0, 800, 600)},
        {"0,1,-1,-1,-1,-1,300,200,900,700", CRect(200, 100, 800, 600)},
        {"0,1,-1,-1,-1,-1,40,30,640,480", CRect(40, 30, 640, 480)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        CRecorderWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, nullptr, "MERCAVO", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200),
                                 nullptr, 0));
        WINDOWPLACEMENT stored;
        ASSERT_TRUE(CWindowPlacement::Parse(c.stored, &stored));
        CWindowPlacement::Restore(&wnd, &stored);
        EXPECT_EQ(WindowRect(wnd), c.opened);
        wnd.DestroyWindow();
    }
}

// A dialog placed below the screen's foot (a remembered position, an
// owner partly off the screen) opens within the screen, its size kept.
TEST_F(ScreenRoomTest, ADialogPlacedOffTheScreenOpensWithinIt) {
    static const DIALOGTEMPLATE kDialog = {
        1371,
        "Order",
        "MS Sans Serif",
        8,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        0,
        0,
        160,
        80,
        {{IDOK, DialogItemKind::Button, nullptr, "OK", WS_VISIBLE | WS_TABSTOP, 55, 60, 50, 14}}};
    CDialogTemplateRegistry::Register(&kDialog);
    // The owner, framed as the dialog is, shows how wide the frame is.
    CRecorderWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "MERCAVO", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(100, 100, 700, 500), nullptr, 0));
    struct CPlacedDialog : CDialog {
        explicit CPlacedDialog(CWnd* owner) : CDialog(1371, owner) {}
        BOOL OnInitDialog() override {
            CDialog::OnInitDialog();
            SetWindowPos(nullptr, 700, 560, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            return TRUE;
        }
    } dialog(&owner);
    CRect shown;
    looker.PostMessage(kLook);
    steps.push_back([&] {
        shown = WindowRect(dialog);
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    CDialogTemplateRegistry::Unregister(1371);
    owner.DestroyWindow();
    EXPECT_TRUE(Within(shown, kScreen));
    EXPECT_EQ(shown.right, kScreen.right);
    EXPECT_EQ(shown.bottom, kScreen.bottom);
}

}  // namespace

}  // namespace screen_room_test
