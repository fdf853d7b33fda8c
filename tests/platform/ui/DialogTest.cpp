// Dialogs made from our templates: dialog units, the modal loop and how it
// ends, keys, data exchange, custom controls attached to the dialog's own
// objects, and message boxes.

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "UiTestSupport.h"
#include "platform/testing/SyntheticInput.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplateRegistry.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Font.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/TitleBar.h"
#include "platform/ui/WndClassRegistry.h"
#include "platform/ui/detail/ControlSupport.h"
#include "platform/ui/detail/OwnedStacking.h"
#include "platform/ui/detail/WindowList.h"
#include "platform/ui/detail/WndImpl.h"

namespace {

constexpr int kEnded = 99;     // a script's own end code
constexpr int kTimedOut = -2;  // the guard timer ended the dialog
constexpr UINT kGuardTimer = 77;
constexpr UINT kScript = WM_USER + 50;

const DIALOGTEMPLATE kSample = {
    500,
    "Sample",
    "MS Sans Serif",
    8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    0,
    0,
    200,
    100,
    {
        {1, DialogItemKind::Button, nullptr, "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 140,
         6, 50, 14},
        {2, DialogItemKind::Button, nullptr, "Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 140,
         24, 50, 14},
        {1000, DialogItemKind::Edit, nullptr, "", WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_NUMBER,
         7, 7, 60, 12},
        {1001, DialogItemKind::Button, nullptr, "Check", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
         7, 24, 60, 10},
        {1002, DialogItemKind::Button, nullptr, "One",
         WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 7, 38, 40, 10},
        {1003, DialogItemKind::Button, nullptr, "Two", WS_VISIBLE | BS_AUTORADIOBUTTON, 7, 50, 40,
         10},
        {1004, DialogItemKind::Static, nullptr, "Label", WS_VISIBLE | WS_GROUP, 70, 7, 60, 8},
        {1005, DialogItemKind::Custom, "TestCustomWindow", "", WS_VISIBLE | WS_BORDER, 70, 40, 60,
         50},
    },
};

// A dialog whose opening runs a script of posted messages; a guard timer
// ends it if the script leaves it open.
class CScriptDialog : public CDialog {
public:
    explicit CScriptDialog(const DIALOGTEMPLATE* t = &kSample) : CDialog(t) {}
    std::function<void(CScriptDialog&)> onInit;
    std::function<void(CScriptDialog&)> onOK;
    int okCount = 0;
    int cancelCount = 0;
    int number = 0;
    int check = 0;
    int radio = -1;
    bool refuseCancel = false;
    BOOL initResult = TRUE;  // FALSE: the script placed the focus itself

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SetTimer(kGuardTimer, 2000);
        if (onInit) onInit(*this);
        return initResult;
    }
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, 1000, number);
        DDX_Check(dx, 1001, check);
        DDX_Radio(dx, 1002, radio);
    }
    void OnOK() override {
        ++okCount;
        if (onOK) onOK(*this);
        CDialog::OnOK();
    }
    void OnCancel() override {
        ++cancelCount;
        if (!refuseCancel) CDialog::OnCancel();
    }
    void OnTimer(UINT_PTR id) override {
        if (id == kGuardTimer) EndDialog(kTimedOut);
        // The time-out of the game's dialogs: post IDOK to ourselves, so
        // that the dialog ends through OnOK.
        if (id == 10) {
            KillTimer(10);
            PostMessage(WM_COMMAND, IDOK, 0);
        }
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == kEnded) {
            EndDialog(kEnded);
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }
};

void PostKey(CWnd* target, int vk) {
    MSG msg;
    msg.hwnd = target;
    msg.message = WM_KEYDOWN;
    msg.wParam = static_cast<WPARAM>(vk);
    msg.lParam = 1;
    CMessageLoop::PostPrepared(msg);
}

// A custom window that keeps lines given before its window exists.
class CLinesWnd : public CWnd {
public:
    std::vector<std::string> lines;
    int paints = 0;

protected:
    void OnPaint() override {
        CPaintDC dc(this);
        ++paints;
    }
};

class DialogTest : public UiTest {
protected:
    static void SetUpTestSuite() {
        CWndClassRegistry::Register({"TestCustomWindow", 0, nullptr, COLOR_WINDOW + 1});
    }
    void SetUp() override {
        UiTest::SetUp();
        CAutoAnswer::Set(false);
        CClock::SetTimeScale(1);
    }
    void TearDown() override {
        CAutoAnswer::Reset();
        UiTest::TearDown();
    }
};

TEST_F(DialogTest, DialogUnitsConvertWithTheFontsBaseUnits) {
    const CDialogUnits units(6, 13);
    // x 317 * 6 / 4 = 475.5 -> 476; y 3 * 13 / 8 = 4.9 -> 5; sizes on their own.
    EXPECT_EQ(units.Map(317, 3, 40, 14), CRect(476, 5, 536, 28));
    EXPECT_EQ(units.Map(3, 3, 313, 136), CRect(5, 5, 475, 226));
    CRect r(4, 8, 8, 16);
    units.MapRect(&r);
    EXPECT_EQ(r, CRect(6, 13, 12, 26));

    CFont font;
    ASSERT_TRUE(font.CreatePointFont(80, "MS Sans Serif"));
    const CDialogUnits measured = CDialogUnits::ForFont(&font);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&font);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    EXPECT_EQ(measured.BaseY(), tm.tmHeight);
    const int letters = dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz").cx;
    EXPECT_EQ(measured.BaseX(), (letters / 26 + 1) / 2);
    EXPECT_GE(measured.BaseX(), 4);
    EXPECT_LE(measured.BaseX(), 9);
}

TEST_F(DialogTest, ControlsSitWhereTheTemplateSays) {
    CScriptDialog dlg;
    std::vector<std::pair<CRect, CRect>> placed;
    CSize client;
    dlg.onInit = [&](CScriptDialog& d) {
        for (const DIALOGITEM& item : kSample.items) {
            CWnd* control = d.GetDlgItem(item.id);
            ASSERT_NE(control, nullptr) << item.id;
            CRect r;
            control->GetWindowRect(&r);
            d.ScreenToClient(&r);
            placed.emplace_back(r, d.GetDialogUnits().Map(item.x, item.y, item.cx, item.cy));
        }
        CRect c;
        d.GetClientRect(&c);
        client = c.Size();
        d.PostMessage(WM_COMMAND, kEnded);
    };
    EXPECT_EQ(dlg.DoModal(), kEnded);
    for (const auto& [got, expected] : placed) EXPECT_EQ(got, expected);
    EXPECT_EQ(client, dlg.GetDialogUnits().Map(0, 0, 200, 100).Size());
    EXPECT_FALSE(dlg.IsWindow());
}

TEST_F(DialogTest, TheWaysAModalDialogEnds) {
    struct Case {
        const char* name;
        std::function<void(CScriptDialog&)> script;
        int result;
        int oks;
        int cancels;
    };
    const std::vector<Case> cases = {
        {"posted IDOK from a timer", [](CScriptDialog& d) { d.SetTimer(10, 30); }, IDOK, 1, 0},
        {"Escape", [](CScriptDialog& d) { PostKey(d.GetDlgItem(1000), VK_ESCAPE); }, IDCANCEL, 0,
         1},
        {"close box", [](CScriptDialog& d) { d.PostMessage(WM_SYSCOMMAND, SC_CLOSE); }, IDCANCEL, 0,
         1},
        {"posted WM_CLOSE", [](CScriptDialog& d) { d.PostMessage(WM_CLOSE); }, IDCANCEL, 0, 1},
        {"Enter takes the default button",
         [](CScriptDialog& d) { PostKey(d.GetDlgItem(1000), VK_RETURN); }, IDOK, 1, 0},
        {"Enter on a focused push button clicks it",
         [](CScriptDialog& d) {
             d.GotoDlgCtrl(d.GetDlgItem(IDCANCEL));
             d.initResult = FALSE;
             PostKey(d.GetDlgItem(IDCANCEL), VK_RETURN);
         },
         IDCANCEL, 0, 1},
        {"a click on Cancel",
         [](CScriptDialog& d) {
             CWnd* cancel = d.GetDlgItem(IDCANCEL);
             cancel->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
             cancel->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
         },
         IDCANCEL, 0, 1},
        {"any code given to EndDialog", [](CScriptDialog& d) { d.EndDialog(42); }, 42, 0, 0},
    };
    for (const Case& c : cases) {
        CScriptDialog dlg;
        dlg.onInit = c.script;
        EXPECT_EQ(dlg.DoModal(), c.result) << c.name;
        EXPECT_EQ(dlg.okCount, c.oks) << c.name;
        EXPECT_EQ(dlg.cancelCount, c.cancels) << c.name;
    }
}

TEST_F(DialogTest, OtherWindowsKeepWorkingAndTheOwnerIsDisabledMeanwhile) {
    CRecorderWnd owner;
    ASSERT_TRUE(owner.CreatePopup());
    CRecorderWnd other;
    ASSERT_TRUE(other.CreatePopup());
    bool ownerEnabled = true;
    int nestedResult = 0;
    CScriptDialog outer;
    other.hooks[kScript] = [&](WPARAM, LPARAM) {
        ownerEnabled = owner.IsWindowEnabled() != FALSE;
        // A dialog opened from inside the first one's loop.
        CScriptDialog nested;
        nested.onInit = [&](CScriptDialog&) { other.SetTimer(5, 5); };
        other.hooks[WM_TIMER] = [&](WPARAM, LPARAM) {
            other.KillTimer(5);
            nested.PostMessage(WM_COMMAND, kEnded);
            return 0;
        };
        nestedResult = nested.DoModal();
        outer.PostMessage(WM_COMMAND, kEnded);
        return 0;
    };
    outer.onInit = [&](CScriptDialog&) { other.PostMessage(kScript); };
    CMainWindow::Set(&owner);
    EXPECT_EQ(outer.DoModal(), kEnded);
    CMainWindow::Set(nullptr);
    EXPECT_FALSE(ownerEnabled) << "the main window is the owner of a dialog without a parent";
    EXPECT_EQ(nestedResult, kEnded);
    EXPECT_GE(other.Count(WM_TIMER), 1) << "timers of other windows fire inside the loop";
    EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST_F(DialogTest, DataExchangeFillsAndReadsTheControls) {
    CScriptDialog dlg;
    dlg.number = 250;
    dlg.check = 1;
    dlg.radio = 1;
    std::string shown;
    int checkShown = -1, twoChecked = -1;
    dlg.onInit = [&](CScriptDialog& d) {
        shown = d.GetDlgItemText(1000);
        checkShown = static_cast<int>(d.IsDlgButtonChecked(1001));
        twoChecked = static_cast<int>(d.IsDlgButtonChecked(1003));
        d.SetDlgItemText(1000, "77");
        d.CheckDlgButton(1001, 0);
        d.CheckRadioButton(1002, 1003, 1002);
        d.PostMessage(WM_COMMAND, IDOK);
    };
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(shown, "250");
    EXPECT_EQ(checkShown, 1);
    EXPECT_EQ(twoChecked, 1);
    EXPECT_EQ(dlg.number, 77);
    EXPECT_EQ(dlg.check, 0);
    EXPECT_EQ(dlg.radio, 0);
}

TEST_F(DialogTest, ARefusedValueKeepsTheDialogOpen) {
    CAutoAnswer::Set(true);  // the complaint answers itself
    CScriptDialog dlg;
    CRecorderWnd helper;
    ASSERT_TRUE(helper.CreatePopup());
    helper.hooks[kScript] = [&](WPARAM, LPARAM) {
        EXPECT_TRUE(dlg.IsWindowVisible());
        dlg.SetDlgItemText(1000, "12");
        dlg.PostMessage(WM_COMMAND, IDOK);
        return 0;
    };
    dlg.onInit = [&](CScriptDialog& d) {
        // An ES_NUMBER field takes no letters from the keyboard, but a
        // program can put them there.
        d.SetDlgItemText(1000, "12x");
        d.PostMessage(WM_COMMAND, IDOK);
        helper.PostMessage(kScript);
    };
    testing::internal::CaptureStderr();
    EXPECT_EQ(dlg.DoModal(), IDOK);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(dlg.okCount, 2);
    EXPECT_EQ(dlg.number, 12);
    EXPECT_NE(err.find("Please enter an integer."), std::string::npos);
}

TEST_F(DialogTest, GetDlgItemIntReadsWholeNumbersOnly) {
    struct Case {
        const char* text;
        BOOL isSigned;
        BOOL ok;
        int value;
    };
    const Case cases[] = {
        {"42", TRUE, TRUE, 42},         {" -17 ", TRUE, TRUE, -17},
        {"-17", FALSE, FALSE, 0},       {"", TRUE, FALSE, 0},
        {"12x", TRUE, FALSE, 0},        {"2147483647", TRUE, TRUE, 2147483647},
        {"2147483648", TRUE, FALSE, 0}, {"99999999999999999999", TRUE, FALSE, 0},
    };
    CScriptDialog dlg;
    dlg.onInit = [&](CScriptDialog& d) {
        for (const Case& c : cases) {
            d.SetDlgItemText(1004, c.text);
            BOOL ok = -1;
            const int value = d.GetDlgItemInt(1004, &ok, c.isSigned);
            EXPECT_EQ(ok, c.ok) << c.text;
            EXPECT_EQ(value, c.value) << c.text;
        }
        d.PostMessage(WM_COMMAND, kEnded);
    };
    EXPECT_EQ(dlg.DoModal(), kEnded);
}

// A dialog that attaches its own window object to the custom control.
class CHostDialog : public CScriptDialog {
public:
    CLinesWnd text;
    bool attached = false;

protected:
    BOOL OnInitDialog() override {
        attached = text.SubclassDlgItem(1005, this) != FALSE;
        return CScriptDialog::OnInitDialog();
    }
};

TEST_F(DialogTest, ACustomControlFilledBeforeDoModalKeepsItsContent) {
    CHostDialog dlg;
    dlg.text.lines = {"first", "second"};
    CRect where, expected;
    CWnd* found = nullptr;
    dlg.onInit = [&](CScriptDialog& d) {
        found = d.GetDlgItem(1005);
        dlg.text.GetWindowRect(&where);
        d.ScreenToClient(&where);
        expected = d.GetDialogUnits().Map(70, 40, 60, 50);
        dlg.text.Invalidate();
        dlg.text.UpdateWindow();
        d.PostMessage(WM_COMMAND, kEnded);
    };
    EXPECT_EQ(dlg.DoModal(), kEnded);
    EXPECT_TRUE(dlg.attached);
    EXPECT_EQ(found, &dlg.text);
    EXPECT_EQ(where, expected);
    EXPECT_EQ(dlg.text.lines, (std::vector<std::string>{"first", "second"}));
    EXPECT_GE(dlg.text.paints, 1) << "the attached object paints the control";
    EXPECT_FALSE(dlg.text.IsWindow()) << "destroyed with the dialog";
}

TEST_F(DialogTest, TabMovesBetweenTabStopsAndIntoTheCheckedRadio) {
    CScriptDialog dlg;
    std::vector<UINT> order;
    dlg.onInit = [&](CScriptDialog& d) {
        d.CheckRadioButton(1002, 1003, 1003);
        d.GotoDlgCtrl(d.GetDlgItem(1));
        for (int i = 0; i < 5; ++i) {
            CWnd* next = d.GetNextDlgTabItem(CWnd::GetFocus());
            d.GotoDlgCtrl(next);
            order.push_back(next ? next->GetDlgCtrlID() : 0);
        }
        d.PostMessage(WM_COMMAND, kEnded);
    };
    EXPECT_EQ(dlg.DoModal(), kEnded);
    EXPECT_EQ(order, (std::vector<UINT>{2, 1000, 1001, 1003, 1}));
}

// Alt with a label's underlined letter: a label gives the focus to the
// control after it, a check box or radio button is focused and clicked, a
// push button pressed; a letter no shown label has does nothing, and no key
// typed with Alt lands in an edit.
TEST_F(DialogTest, AltAndAMnemonicReachTheControlItNames) {
    const DIALOGTEMPLATE mnemonics = {
        0,
        "Mnemonics",
        "MS Sans Serif",
        8,
        WS_POPUP | WS_CAPTION | DS_MODALFRAME,
        0,
        0,
        200,
        100,
        {
            {1, DialogItemKind::Button, nullptr, "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
             140, 6, 50, 14},
            {1004, DialogItemKind::Static, nullptr, "&Number:", WS_VISIBLE, 7, 9, 40, 8},
            {1000, DialogItemKind::Edit, nullptr, "", WS_VISIBLE | WS_TABSTOP | WS_BORDER, 50, 7,
             60, 12},
            {1001, DialogItemKind::Button, nullptr, "&Check", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
             7, 24, 60, 10},
            {1006, DialogItemKind::Static, nullptr, "&Hidden:", 0, 7, 40, 40, 8},
            {kEnded, DialogItemKind::Button, nullptr, "&Go", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
             140, 24, 50, 14},
        },
    };
    CScriptDialog dlg(&mnemonics);
    std::vector<std::string> steps;
    const auto alt = [&](int vk) {
        CKeyState::SetDown(VK_MENU, true);
        MSG key{};
        key.hwnd = CWnd::GetFocus();
        key.message = WM_KEYDOWN;
        key.wParam = static_cast<WPARAM>(vk);
        const bool taken = dlg.PreTranslateMessage(&key) != FALSE;
        MSG typed = key;
        typed.hwnd = CWnd::GetFocus();
        typed.message = WM_CHAR;
        typed.wParam = static_cast<WPARAM>(std::tolower(vk));
        const bool swallowed = dlg.PreTranslateMessage(&typed) != FALSE;
        CKeyState::SetDown(VK_MENU, false);
        CWnd* focus = CWnd::GetFocus();
        steps.push_back(std::string(taken ? "taken " : "left ") + (swallowed ? "swallowed " : "typed ") +
                        std::to_string(focus ? focus->GetDlgCtrlID() : 0));
    };
    // The keys come once the dialog is on the screen, as a person's do.
    CRecorderWnd helper;
    ASSERT_TRUE(helper.CreatePopup());
    helper.hooks[kScript] = [&](WPARAM, LPARAM) {
        EXPECT_TRUE(dlg.IsWindowVisible());
        alt('N');
        EXPECT_EQ(dlg.IsDlgButtonChecked(1001), 0u);
        alt('C');
        EXPECT_EQ(dlg.IsDlgButtonChecked(1001), BST_CHECKED);
        alt('H');
        alt('Q');
        alt('G');
        steps.pop_back();  // the dialog has ended
        return 0;
    };
    dlg.onInit = [&](CScriptDialog& d) {
        d.GotoDlgCtrl(d.GetDlgItem(1));
        helper.PostMessage(kScript);
    };
    EXPECT_EQ(dlg.DoModal(), kEnded) << "\"&Go\" pressed";
    EXPECT_EQ(steps, (std::vector<std::string>{"taken swallowed 1000", "taken swallowed 1001",
                                               "left swallowed 1001", "left swallowed 1001"}));
}

// A control's letter alone, where the focus is on a control that takes no
// characters (a button, a check box, a radio button), acts as with Alt: a
// push button is pressed, a check box or radio button clicked, a label's
// field gets the focus; in a field the letter is typed. A letter two
// controls share moves the focus from one to the next (a label's: to its
// field) and presses nothing, with Alt too. Each case's keys are handed
// over together once the dialog is on the screen.
TEST_F(DialogTest, AControlsLetterAloneActsWhereTheFocusTakesNoCharacters) {
    constexpr int kLeft = 98;  // the case ended the dialog
    const DWORD check = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
    const DWORD field = WS_VISIBLE | WS_TABSTOP | WS_BORDER;
    const DIALOGTEMPLATE letters = {
        0,
        "Letters",
        "MS Sans Serif",
        8,
        WS_POPUP | WS_CAPTION | DS_MODALFRAME,
        0,
        0,
        200,
        120,
        {
            {IDOK, DialogItemKind::Button, nullptr, "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
             140, 6, 50, 14},
            {1004, DialogItemKind::Static, nullptr, "&Name:", WS_VISIBLE, 7, 9, 40, 8},
            {1000, DialogItemKind::Edit, nullptr, "", field, 50, 7, 60, 12},
            {1001, DialogItemKind::Button, nullptr, "&Observer", check, 7, 24, 60, 10},
            {1005, DialogItemKind::Button, nullptr, "&Checked", check, 70, 24, 60, 10},
            {1007, DialogItemKind::Static, nullptr, "&Observers:", WS_VISIBLE, 7, 40, 40, 8},
            {1008, DialogItemKind::Edit, nullptr, "", field, 50, 38, 30, 12},
            {1002, DialogItemKind::Button, nullptr, "One",
             WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 7, 58, 40, 10},
            {1003, DialogItemKind::Button, nullptr, "&Two", WS_VISIBLE | BS_AUTORADIOBUTTON, 7, 70,
             40, 10},
            {IDCANCEL, DialogItemKind::Button, nullptr, "&End",
             WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 140, 24, 50, 14},
        },
    };
    struct SCase {
        const char* name;
        int focus;
        std::vector<int> keys;  // -vk: with Alt
        int result;
        // Once the keys are handled: the focus, the check boxes, the
        // second radio button and the fields' texts.
        int focusAfter = 0;
        UINT observer = 0, checked = 0, two = 0;
        std::string name1000 = "", observers1008 = "";
    };
    const std::vector<SCase> cases = {
        {"a push button's letter presses it", IDOK, {'E'}, IDCANCEL},
        {"a check box's letter ticks it", IDOK, {'C'}, kLeft, 1005, 0, BST_CHECKED},
        {"a radio button's letter checks it", 1002, {'T'}, kLeft, 1003, 0, 0, BST_CHECKED},
        {"a label's letter gives its field the focus, where the next letter is typed", 1001,
         {'N', 'X'}, kLeft, 1000, 0, 0, 0, "x"},
        {"a letter a check box and a label share goes from one to the other, ticking nothing, "
         "and is typed in the field",
         IDOK, {'O', 'O', 'O'}, kLeft, 1008, 0, 0, 0, "", "o"},
        {"with Alt, a shared letter moves the focus from a field and ticks nothing", 1000,
         {-'O'}, kLeft, 1001},
        {"in a field the letters are typed", 1000, {'E', 'C'}, kLeft, 1000, 0, 0, 0, "ec"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CDialog dlg(&letters);
        CRecorderWnd driver;
        ASSERT_TRUE(driver.CreatePopup());
        SCase seen{c.name, c.focus, {}, 0};
        driver.hooks[kScript] = [&](WPARAM, LPARAM) {
            for (int key : c.keys) {
                if (key < 0) {
                    CSyntheticInput::AltKey(-key);
                } else {
                    CSyntheticInput::Key(key);
                }
            }
            CSyntheticInput::Then(driver, kScript + 1);
            return 0;
        };
        driver.hooks[kScript + 1] = [&](WPARAM, LPARAM) {
            CWnd* focus = CWnd::GetFocus();
            seen.focusAfter = focus ? static_cast<int>(focus->GetDlgCtrlID()) : 0;
            seen.observer = dlg.IsDlgButtonChecked(1001);
            seen.checked = dlg.IsDlgButtonChecked(1005);
            seen.two = dlg.IsDlgButtonChecked(1003);
            seen.name1000 = dlg.GetDlgItemText(1000);
            seen.observers1008 = dlg.GetDlgItemText(1008);
            if (dlg.IsWindow()) dlg.EndDialog(kLeft);
            return 0;
        };
        CDialog::SetInitHook([&](CDialog& d, int) {
            d.GotoDlgCtrl(d.GetDlgItem(c.focus));
            driver.PostMessage(kScript);
        });
        const int result = dlg.DoModal();
        CDialog::SetInitHook(nullptr);
        EXPECT_EQ(result, c.result);
        if (result != kLeft) continue;
        EXPECT_EQ(seen.focusAfter, c.focusAfter);
        EXPECT_EQ(seen.observer, c.observer);
        EXPECT_EQ(seen.checked, c.checked);
        EXPECT_EQ(seen.two, c.two);
        EXPECT_EQ(seen.name1000, c.name1000);
        EXPECT_EQ(seen.observers1008, c.observers1008);
    }
}

// A dialog that asks for a name (its field 1000): what the field held at
// its OK.
class CNameDialog : public CDialog {
public:
    CNameDialog(const DIALOGTEMPLATE* t, CWnd* parent) : CDialog(t, parent) {}
    std::string text;

protected:
    void OnOK() override {
        text = GetDlgItemText(1000);
        CDialog::OnOK();
    }
};

// A key a person presses as a busy program gets it: down, its character
// and up, with Shift or Alt held around it, or none.
struct SPressed {
    int vk;
    enum EHeld { kNone, kShift, kAlt } held = kNone;
};

void PressAll(const std::vector<SPressed>& keys) {
    for (const SPressed& k : keys) {
        if (k.held == SPressed::kAlt) {
            CSyntheticInput::AltKey(k.vk);
        } else {
            CSyntheticInput::Key(k.vk, k.held == SPressed::kShift);
        }
    }
}

std::string KeyName(const SPressed& k) {
    std::string name = k.held == SPressed::kShift ? "Shift+"
                       : k.held == SPressed::kAlt ? "Alt+"
                                                  : "";
    if (k.vk >= VK_F1 && k.vk < VK_F1 + 12) return name + "F" + std::to_string(k.vk - VK_F1 + 1);
    if (k.vk >= VK_NUMPAD0 && k.vk < VK_NUMPAD0 + 10)
        return name + "keypad " + std::to_string(k.vk - VK_NUMPAD0);
    switch (k.vk) {
        case VK_LEFT:
            return name + "Left";
        case VK_RIGHT:
            return name + "Right";
        case VK_UP:
            return name + "Up";
        case VK_DOWN:
            return name + "Down";
        default:
            return name + static_cast<char>(k.vk);
    }
}

// Only a key whose code is a letter or a digit names a control. A key code
// is no character: F10 is 0x79, a "y" as a number, and the replace
// question of Save As (No its default) took it as Yes and replaced the
// file. Each key, alone and with Shift and Alt, comes as a busy program
// gets it, and the box is looked at once the program has handled it:
// y and n answer, every other key leaves the box as it was.
TEST_F(DialogTest, OnlyALetterOrDigitKeyAnswersAYesNoBox) {
    constexpr int kLeft = 98;  // still open once the key was handled
    struct SCase {
        SPressed key;
        int answer;
    };
    std::vector<SCase> cases;
    for (int f = 0; f < 12; ++f)
        for (SPressed::EHeld held : {SPressed::kNone, SPressed::kShift, SPressed::kAlt})
            cases.push_back({{VK_F1 + f, held}, kLeft});
    for (int digit = 0; digit < 10; ++digit) cases.push_back({{VK_NUMPAD0 + digit}, kLeft});
    for (int arrow : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) cases.push_back({{arrow}, kLeft});
    for (SPressed::EHeld held : {SPressed::kNone, SPressed::kShift, SPressed::kAlt}) {
        cases.push_back({{'Y', held}, IDYES});
        cases.push_back({{'N', held}, IDNO});
    }
    for (int letter : {'A', 'I', 'P', 'R', 'S', 'Z'}) cases.push_back({{letter}, kLeft});
    for (int digit : {'0', '1', '9'}) cases.push_back({{digit}, kLeft});
    for (const SCase& c : cases) {
        SCOPED_TRACE(KeyName(c.key));
        CMessageBox box(nullptr, "game.mqd already exists.\nDo you want to replace it?", "Save As",
                        MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
        CRecorderWnd driver;
        ASSERT_TRUE(driver.CreatePopup());
        int focusAfter = 0;
        driver.hooks[kScript] = [&](WPARAM, LPARAM) {
            PressAll({c.key});
            CSyntheticInput::Then(driver, kScript + 1);
            return 0;
        };
        driver.hooks[kScript + 1] = [&](WPARAM, LPARAM) {
            CWnd* focus = CWnd::GetFocus();
            focusAfter = focus ? static_cast<int>(focus->GetDlgCtrlID()) : 0;
            if (box.IsWindow() && !box.IsEnding()) box.EndDialog(kLeft);
            return 0;
        };
        int focusBefore = 0;
        CDialog::SetInitHook([&](CDialog&, int) {
            CWnd* focus = CWnd::GetFocus();
            focusBefore = focus ? static_cast<int>(focus->GetDlgCtrlID()) : 0;
            driver.PostMessage(kScript);
        });
        const int answer = box.DoModal();
        CDialog::SetInitHook(nullptr);
        EXPECT_EQ(focusBefore, IDNO) << "No is the default";
        EXPECT_EQ(answer, c.answer);
        if (answer == kLeft) {
            EXPECT_EQ(focusAfter, IDNO) << "the focus stays on No";
        }
    }
}

// The keypad's digits are keys of their own, which type their digit: none
// names a control, with Alt neither; the digit's own key does.
TEST_F(DialogTest, AKeypadDigitNamesNoControl) {
    constexpr int kLeft = 98;
    constexpr int kFive = 1005;
    const DIALOGTEMPLATE digits = {
        0,
        "Zoom",
        "MS Sans Serif",
        8,
        WS_POPUP | WS_CAPTION | DS_MODALFRAME,
        0,
        0,
        200,
        60,
        {
            {IDOK, DialogItemKind::Button, nullptr, "OK",
             WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 140, 6, 50, 14},
            {kFive, DialogItemKind::Button, nullptr, "150% (&5)", WS_VISIBLE | WS_TABSTOP, 140, 24,
             50, 14},
            {1000, DialogItemKind::Edit, nullptr, "", WS_VISIBLE | WS_TABSTOP | WS_BORDER, 7, 7, 60,
             12},
        },
    };
    struct SCase {
        SPressed key;
        int focus;
        int result;
        std::string typed;
    };
    const SCase cases[] = {
        {{VK_NUMPAD0 + 5}, IDOK, kLeft, ""},
        {{VK_NUMPAD0 + 5, SPressed::kAlt}, IDOK, kLeft, ""},
        {{VK_NUMPAD0 + 5, SPressed::kAlt}, 1000, kLeft, ""},
        {{VK_NUMPAD0 + 5}, 1000, kLeft, "5"},
        {{'5'}, IDOK, kFive, ""},
        {{'5', SPressed::kAlt}, 1000, kFive, ""},
    };
    class CZoomDialog : public CDialog {
    public:
        explicit CZoomDialog(const DIALOGTEMPLATE* t) : CDialog(t) {}

    protected:
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
            if (LOWORD(wParam) == kFive) {
                EndDialog(kFive);
                return TRUE;
            }
            return CDialog::OnCommand(wParam, lParam);
        }
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(KeyName(c.key) + " on " + std::to_string(c.focus));
        CZoomDialog dlg(&digits);
        CRecorderWnd driver;
        ASSERT_TRUE(driver.CreatePopup());
        std::string typed;
        driver.hooks[kScript] = [&](WPARAM, LPARAM) {
            PressAll({c.key});
            CSyntheticInput::Then(driver, kScript + 1);
            return 0;
        };
        driver.hooks[kScript + 1] = [&](WPARAM, LPARAM) {
            typed = dlg.GetDlgItemText(1000);
            if (dlg.IsWindow() && !dlg.IsEnding()) dlg.EndDialog(kLeft);
            return 0;
        };
        CDialog::SetInitHook([&](CDialog& d, int) {
            d.GotoDlgCtrl(d.GetDlgItem(c.focus));
            driver.PostMessage(kScript);
        });
        const int result = dlg.DoModal();
        CDialog::SetInitHook(nullptr);
        EXPECT_EQ(result, c.result);
        if (result == kLeft) {
            EXPECT_EQ(typed, c.typed);
        }
    }
}

// A label's or a group box's letter moves the focus to the control right
// after it and presses nothing, whatever that control is; where that
// control cannot take the focus (greyed, hidden), the letter does nothing
// and nothing after it stands in (a probe once ended this dialog with
// IDOK: "&Name:", its field greyed, then "Start"). Each row's keys come
// together once the dialog is on the screen.
TEST_F(DialogTest, ALabelsLetterOnlyMovesTheFocusToTheControlItNames) {
    constexpr int kLeft = 98;
    const DWORD push = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
    const DWORD field = WS_VISIBLE | WS_TABSTOP | WS_BORDER;
    const DIALOGTEMPLATE labels = {
        0,
        "Labels",
        "MS Sans Serif",
        8,
        WS_POPUP | WS_CAPTION | DS_MODALFRAME,
        0,
        0,
        260,
        150,
        {
            {IDCANCEL, DialogItemKind::Button, nullptr, "Cancel", push, 200, 6, 50, 14},
            {1010, DialogItemKind::Static, nullptr, "&Name:", WS_VISIBLE, 7, 9, 40, 8},
            {1011, DialogItemKind::Edit, nullptr, "", field | WS_DISABLED, 50, 7, 60, 12},
            {IDOK, DialogItemKind::Button, nullptr, "Start", push | BS_DEFPUSHBUTTON, 200, 24, 50,
             14},
            {1012, DialogItemKind::Static, nullptr, "&Hidden:", WS_VISIBLE, 7, 25, 40, 8},
            {1013, DialogItemKind::Edit, nullptr, "", WS_TABSTOP | WS_BORDER, 50, 23, 60, 12},
            {1014, DialogItemKind::Button, nullptr, "Apply", push, 200, 42, 50, 14},
            {1020, DialogItemKind::Static, nullptr, "&Go to:", WS_VISIBLE, 7, 41, 40, 8},
            {1021, DialogItemKind::Button, nullptr, "Pick", push, 50, 39, 50, 14},
            {1030, DialogItemKind::Button, nullptr, "&Options", WS_VISIBLE | BS_GROUPBOX, 7, 56,
             120, 24},
            {1031, DialogItemKind::Button, nullptr, "Fast",
             WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 14, 66, 60, 10},
            {1040, DialogItemKind::Static, nullptr, "&Length:", WS_VISIBLE | WS_GROUP, 7, 86, 40,
             8},
            {1041, DialogItemKind::Button, nullptr, "Short",
             WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 50, 86, 40, 10},
            {1042, DialogItemKind::Button, nullptr, "Long", WS_VISIBLE | BS_AUTORADIOBUTTON, 95, 86,
             40, 10},
            {1050, DialogItemKind::Static, nullptr, "&Field:", WS_VISIBLE | WS_GROUP, 7, 102, 40,
             8},
            {1051, DialogItemKind::Edit, nullptr, "", field, 50, 100, 60, 12},
            {1060, DialogItemKind::Static, nullptr, "&Tick:", WS_VISIBLE, 7, 118, 40, 8},
            {1061, DialogItemKind::Button, nullptr, "Ticked",
             WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 50, 118, 60, 10},
        },
    };
    // Every click a control reports, as the dialog gets it.
    class CLabelsDialog : public CDialog {
    public:
        explicit CLabelsDialog(const DIALOGTEMPLATE* t) : CDialog(t) {}
        std::vector<int> clicked;

    protected:
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
            if (HIWORD(wParam) == BN_CLICKED) clicked.push_back(LOWORD(wParam));
            return CDialog::OnCommand(wParam, lParam);
        }
    };
    struct SCase {
        const char* name;
        std::vector<SPressed> keys;
        int focusAfter;  // the focus at the start: Cancel
        std::string typed = "";
        UINT fast = 0, ticked = 0;
    };
    const std::vector<SCase> cases = {
        {"a label over a greyed field, before a push button", {{'N'}}, IDCANCEL},
        {"the same with Alt", {{'N', SPressed::kAlt}}, IDCANCEL},
        {"a label over a hidden field", {{'H'}, {'H', SPressed::kAlt}}, IDCANCEL},
        {"a label before a push button", {{'G'}}, 1021},
        {"a group box before a check box", {{'O', SPressed::kAlt}}, 1031},
        {"a label before a radio group: its checked button", {{'L'}}, 1042},
        {"a label before a check box", {{'T'}, {'T', SPressed::kAlt}}, 1061},
        {"a label before a field, where the next letter is typed", {{'F'}, {'X'}}, 1051, "x"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CLabelsDialog dlg(&labels);
        CRecorderWnd driver;
        ASSERT_TRUE(driver.CreatePopup());
        int focusAfter = 0;
        std::string typed;
        UINT fast = 0, ticked = 0, longChecked = 0;
        std::vector<int> clicked;
        driver.hooks[kScript] = [&](WPARAM, LPARAM) {
            PressAll(c.keys);
            CSyntheticInput::Then(driver, kScript + 1);
            return 0;
        };
        driver.hooks[kScript + 1] = [&](WPARAM, LPARAM) {
            CWnd* focus = CWnd::GetFocus();
            focusAfter = focus ? static_cast<int>(focus->GetDlgCtrlID()) : 0;
            typed = dlg.GetDlgItemText(1051);
            fast = dlg.IsDlgButtonChecked(1031);
            ticked = dlg.IsDlgButtonChecked(1061);
            longChecked = dlg.IsDlgButtonChecked(1042);
            if (dlg.IsWindow() && !dlg.IsEnding()) dlg.EndDialog(kLeft);
            return 0;
        };
        CDialog::SetInitHook([&](CDialog& d, int) {
            d.CheckRadioButton(1041, 1042, 1042);
            d.GotoDlgCtrl(d.GetDlgItem(IDCANCEL));
            driver.PostMessage(kScript);
        });
        const int result = dlg.DoModal();
        CDialog::SetInitHook(nullptr);
        EXPECT_EQ(result, kLeft) << "nothing ended the dialog";
        EXPECT_EQ(dlg.clicked, std::vector<int>{}) << "nothing pressed";
        EXPECT_EQ(focusAfter, c.focusAfter);
        EXPECT_EQ(typed, c.typed);
        EXPECT_EQ(fast, c.fast);
        EXPECT_EQ(ticked, c.ticked);
        EXPECT_EQ(longChecked, static_cast<UINT>(BST_CHECKED));
    }
}

// A key taken by a control's letter is spent: the dialog its button opens
// gets none of its characters, only what is typed after it (the start
// window's "l" once opened the Open dialog with "l" in its name field).
// With Alt as alone; the keys come together, as a busy program gets them.
TEST_F(DialogTest, ALetterThatOpensADialogIsNotTypedIntoIt) {
    constexpr int kLeft = 98;
    constexpr int kOpen = 1001;
    const DIALOGTEMPLATE outer = {
        0,
        "Start",
        "MS Sans Serif",
        8,
        WS_POPUP | WS_CAPTION | DS_MODALFRAME,
        0,
        0,
        200,
        60,
        {
            {IDCANCEL, DialogItemKind::Button, nullptr, "Cancel",
             WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 140, 24, 50, 14},
            {kOpen, DialogItemKind::Button, nullptr, "&Load Game",
             WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 7, 24, 60, 14},
        },
    };
    const DIALOGTEMPLATE inner = {
        0,
        "Open",
        "MS Sans Serif",
        8,
        WS_POPUP | WS_CAPTION | DS_MODALFRAME,
        0,
        0,
        200,
        60,
        {
            {1000, DialogItemKind::Edit, nullptr, "", WS_VISIBLE | WS_TABSTOP | WS_BORDER, 7, 7,
             120, 12},
            {IDOK, DialogItemKind::Button, nullptr, "OK",
             WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 140, 6, 50, 14},
        },
    };
    class COuterDialog : public CDialog {
    public:
        COuterDialog(const DIALOGTEMPLATE* t, const DIALOGTEMPLATE* opens)
            : CDialog(t), m_opens(opens) {}
        std::string named;  // what the opened dialog's field held at its OK

    protected:
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
            if (LOWORD(wParam) != kOpen) return CDialog::OnCommand(wParam, lParam);
            CNameDialog open(m_opens, this);
            if (open.DoModal() == IDOK) {
                named = open.text;
                EndDialog(IDOK);
            }
            return TRUE;
        }

    private:
        const DIALOGTEMPLATE* m_opens;
    };
    for (const SPressed::EHeld held : {SPressed::kNone, SPressed::kAlt}) {
        SCOPED_TRACE(held == SPressed::kAlt ? "Alt+L" : "L");
        COuterDialog dlg(&outer, &inner);
        CRecorderWnd driver;
        ASSERT_TRUE(driver.CreatePopup());
        std::string left;  // the field, were the dialog still open
        driver.hooks[kScript] = [&](WPARAM, LPARAM) {
            PressAll({{'L', held}});
            CSyntheticInput::Type("game");
            CSyntheticInput::Key(VK_RETURN);
            CSyntheticInput::Then(driver, kScript + 1);
            return 0;
        };
        driver.hooks[kScript + 1] = [&](WPARAM, LPARAM) {
            // Still open: the name was refused; end both.
            for (CWnd* top : CWindowList::TopLevelsFrontFirst()) {
                auto* open = dynamic_cast<CDialog*>(top);
                if (!open || open == &dlg || !open->IsWindow() || open->IsEnding()) continue;
                left = open->GetDlgItemText(1000);
                open->EndDialog(IDCANCEL);
            }
            if (dlg.IsWindow() && !dlg.IsEnding()) dlg.EndDialog(kLeft);
            return 0;
        };
        CDialog::SetInitHook([&](CDialog& d, int) {
            if (&d != &dlg) return;
            d.GotoDlgCtrl(d.GetDlgItem(kOpen));
            driver.PostMessage(kScript);
        });
        const int result = dlg.DoModal();
        CDialog::SetInitHook(nullptr);
        EXPECT_EQ(result, IDOK) << "left open with \"" << left << "\"";
        EXPECT_EQ(dlg.named, "game");
    }
}

// A key an accelerator takes is spent too: the dialog its command opens
// (inside the frame's handling of the key) gets only what is typed after
// it. The keys come together, as a busy program gets them.
TEST_F(DialogTest, AKeyAnAcceleratorTookIsNotTypedIntoTheDialogItOpens) {
    static const DIALOGTEMPLATE named = {
        0,
        "Name",
        "MS Sans Serif",
        8,
        WS_POPUP | WS_CAPTION | DS_MODALFRAME,
        0,
        0,
        200,
        40,
        {
            {1000, DialogItemKind::Edit, nullptr, "", WS_VISIBLE | WS_TABSTOP | WS_BORDER, 7, 7,
             120, 12},
            {IDOK, DialogItemKind::Button, nullptr, "OK",
             WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 140, 6, 50, 14},
        },
    };
    static constexpr UINT kName = 40300;
    const CAcceleratorTable accel({{FVIRTKEY, 'K', static_cast<WORD>(kName)}});
    class CKeysFrame : public CFrameWnd {
    public:
        std::string typed;  // the field at the dialog's OK
        int opened = 0;

    protected:
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
            if (LOWORD(wParam) != kName) return CFrameWnd::OnCommand(wParam, lParam);
            ++opened;
            CNameDialog dialog(&named, this);
            if (dialog.DoModal() == IDOK) typed = dialog.text;
            PostQuitMessage(0);
            return TRUE;
        }
    };
    CKeysFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "Keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             CRect(10, 10, 400, 300)));
    frame.SetAccelerators(&accel);
    CMainWindow::Set(&frame);
    frame.SetFocus();
    CRecorderWnd driver;
    ASSERT_TRUE(driver.CreatePopup());
    driver.hooks[kScript] = [&](WPARAM, LPARAM) {
        CSyntheticInput::Key('K');
        CSyntheticInput::Type("ab");
        CSyntheticInput::Key(VK_RETURN);
        return 0;
    };
    // A guard, should the keys go elsewhere.
    driver.hooks[WM_TIMER] = [&](WPARAM, LPARAM) {
        driver.KillTimer(1);
        PostQuitMessage(0);
        return 0;
    };
    driver.SetTimer(1, 5000);
    driver.PostMessage(kScript);
    CMessageLoop::Run();
    CMainWindow::Set(nullptr);
    EXPECT_EQ(frame.opened, 1);
    EXPECT_EQ(frame.typed, "ab");
    frame.DestroyWindow();
}

TEST_F(DialogTest, TemplatesAreFoundById) {
    CDialogTemplateRegistry::Register(&kSample);
    class CById : public CDialog {
    public:
        CById() : CDialog(500u) {}

    protected:
        BOOL OnInitDialog() override {
            CDialog::OnInitDialog();
            PostMessage(WM_COMMAND, IDCANCEL);
            return TRUE;
        }
    };
    CById byId;
    EXPECT_EQ(byId.DoModal(), IDCANCEL);
    CDialogTemplateRegistry::Unregister(500);
    CById missing;
    EXPECT_EQ(missing.DoModal(), -1);
}

TEST_F(DialogTest, ACentredDialogGoesByTheScreenWhileItsOwnerIsHidden) {
    const int screenW = GetSystemMetrics(SM_CXSCREEN);
    const int screenH = GetSystemMetrics(SM_CYSCREEN);
    DIALOGTEMPLATE centred = kSample;
    centred.style |= DS_CENTER;
    struct SCase {
        const char* name;
        DWORD ownerStyle;
    };
    for (const SCase& c :
         {SCase{"hidden owner", WS_POPUP}, SCase{"small shown owner", WS_POPUP | WS_VISIBLE}}) {
        SCOPED_TRACE(c.name);
        CRecorderWnd owner;
        ASSERT_TRUE(owner.CreatePopup(CRect(0, 0, 40, 30), nullptr, c.ownerStyle));
        CScriptDialog dlg;
        ASSERT_TRUE(dlg.CreateIndirect(&centred, &owner));
        CRect r;
        dlg.GetWindowRect(&r);
        EXPECT_GE(r.left, 0);
        EXPECT_GE(r.top, 0);
        if (!(c.ownerStyle & WS_VISIBLE)) {
            // Centred on the screen, give or take the frame.
            EXPECT_NEAR((r.left + r.right) / 2, screenW / 2, 16);
            EXPECT_NEAR((r.top + r.bottom) / 2, screenH / 2, 32);
        }
        dlg.DestroyWindow();
    }
}

QWindow* NativeOf(CWnd& w) {
    return w.PlatformImpl().widget->windowHandle();
}

// A window manager that prevents focus stealing opens a new window beneath
// the focused one unless it knows whose window it is: every owned window is
// of a transient kind with its owner as transient parent, and a dialog shown
// with activation takes the focus.
TEST_F(DialogTest, OwnedWindowsOpenAboveTheirOwnerAndADialogTakesTheFocus) {
    CRecorderWnd owner;
    ASSERT_TRUE(owner.CreatePopup(CRect(0, 0, 300, 200), nullptr,
                                  WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE));
    CMainWindow::Set(&owner);
    struct SSeen {
        QWindow* transientParent = nullptr;
        bool transientKind = false;
        bool focused = false;
    };
    auto look = [](CWnd& w) {
        SSeen seen;
        QWindow* native = NativeOf(w);
        if (!native) return seen;
        seen.transientParent = native->transientParent();
        const Qt::WindowType kind = w.PlatformImpl().widget->windowType();
        seen.transientKind = kind == Qt::Dialog || kind == Qt::Tool;
        QCoreApplication::processEvents();
        seen.focused = QGuiApplication::focusWindow() == native;
        return seen;
    };
    SSeen modal, modeless, popup;
    // The modal dialog is looked at once it is shown and its loop runs.
    CScriptDialog shownModal;
    shownModal.onInit = [&](CScriptDialog&) { owner.PostMessage(kScript); };
    owner.hooks[kScript] = [&](WPARAM, LPARAM) {
        modal = look(shownModal);
        shownModal.PostMessage(WM_COMMAND, kEnded);
        return 0;
    };
    EXPECT_EQ(shownModal.DoModal(), kEnded);

    CScriptDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(&kSample, nullptr));
    dialog.ShowWindow(SW_SHOW);
    modeless = look(dialog);
    CRecorderWnd frameless;
    ASSERT_TRUE(frameless.CreatePopup(CRect(10, 10, 60, 40), &owner));
    popup = look(frameless);
    CMainWindow::Set(nullptr);

    QWindow* ownerNative = NativeOf(owner);
    struct SCase {
        const char* name;
        SSeen seen;
        bool takesFocus;
    };
    for (const SCase& c : {SCase{"modal dialog", modal, true},
                           SCase{"modeless dialog", modeless, true},
                           SCase{"owned frameless pop-up", popup, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.seen.transientParent, ownerNative);
        EXPECT_TRUE(c.seen.transientKind);
        if (c.takesFocus) {
            EXPECT_TRUE(c.seen.focused);
        }
    }
    dialog.DestroyWindow();
}

// The frame a modal dialog disabled, activated by the window manager or a
// click, hands the activation on to the dialog.
TEST_F(DialogTest, ActivatingTheBlockedOwnerActivatesItsModalDialog) {
    CRecorderWnd owner;
    ASSERT_TRUE(owner.CreatePopup(CRect(0, 0, 300, 200), nullptr,
                                  WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE));
    CMainWindow::Set(&owner);
    QWindow* focused = nullptr;
    QWindow* dialogWindow = nullptr;
    CScriptDialog dlg;
    dlg.onInit = [&](CScriptDialog&) { owner.PostMessage(kScript); };
    owner.hooks[kScript] = [&](WPARAM, LPARAM) {
        owner.PlatformImpl().widget->activateWindow();
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        focused = QGuiApplication::focusWindow();
        dialogWindow = NativeOf(dlg);
        dlg.PostMessage(WM_COMMAND, kEnded);
        return 0;
    };
    EXPECT_EQ(dlg.DoModal(), kEnded);
    CMainWindow::Set(nullptr);
    EXPECT_NE(dialogWindow, nullptr);
    EXPECT_EQ(focused, dialogWindow) << "the blocked owner kept the activation";
}

TEST_F(DialogTest, AModelessDialogStaysUntilDestroyed) {
    CScriptDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(&kSample, nullptr));
    dlg.ShowWindow(SW_SHOW);
    EXPECT_FALSE(dlg.IsModal());
    dlg.PostMessage(WM_COMMAND, IDCANCEL);
    PumpPendingMessages();
    EXPECT_TRUE(dlg.IsWindow());
    EXPECT_FALSE(dlg.IsWindowVisible());
    dlg.DestroyWindow();
}

TEST_F(DialogTest, MessageBoxesUnderAutoAnswerTakeTheDefaultAndLogIt) {
    CAutoAnswer::Set(true);
    struct Case {
        UINT type;
        int answer;
    };
    const Case cases[] = {{MB_OK, IDOK},
                          {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
                          {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, IDNO},
                          {MB_YESNO, IDYES},
                          {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL}};
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(MessageBox(nullptr, "End Game\nreally?", "MERCAVO", c.type), c.answer);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("MERCAVO"), std::string::npos);
        EXPECT_NE(err.find("End Game really?"), std::string::npos) << err;
    }
}

TEST_F(DialogTest, MessageBoxesAnswerWithTheirButtonsAndEscape) {
    struct Case {
        UINT type;
        int key;  // 0 = a click on `button`
        int button;
        int answer;
    };
    const Case cases[] = {
        {MB_OKCANCEL, VK_ESCAPE, 0, IDCANCEL},
        {MB_OK | MB_ICONEXCLAMATION, VK_ESCAPE, 0, IDOK},
        {MB_YESNO | MB_DEFBUTTON2, VK_RETURN, 0, IDNO},
        {MB_YESNO, 0, IDYES, IDYES},
        // Escape means nothing in a Yes/No box; the guard ends it.
        {MB_YESNO, VK_ESCAPE, 0, -2},
    };
    for (const Case& c : cases) {
        CMessageBox box(nullptr, "Reset Default Value.", "MERCAVO", c.type);
        CRecorderWnd driver;
        ASSERT_TRUE(driver.CreatePopup());
        driver.hooks[kScript] = [&](WPARAM, LPARAM) {
            CMessageBox* open = CMessageBox::GetOpen();
            EXPECT_EQ(open, &box);
            if (!open) return 0;
            if (c.key) {
                PostKey(CWnd::GetFocus() ? CWnd::GetFocus() : open, c.key);
            } else {
                open->GetDlgItem(c.button)->SendMessage(BM_CLICK);
            }
            driver.SetTimer(1, 300);
            return 0;
        };
        driver.hooks[WM_TIMER] = [&](WPARAM, LPARAM) {
            driver.KillTimer(1);
            if (CMessageBox* open = CMessageBox::GetOpen()) open->EndDialog(-2);
            return 0;
        };
        driver.PostMessage(kScript);
        EXPECT_EQ(box.DoModal(), c.answer) << c.type << " " << c.key;
        EXPECT_EQ(CMessageBox::GetOpen(), nullptr);
    }
}

// A window manager cuts a title wider than its bar to "...": a message box
// and a captioned dialog are at least as wide as their title needs, and a
// message box's text is whole, a long file path on one line too.
TEST_F(DialogTest, MessageBoxesAndDialogsAreWideEnoughForTheirTitleAndText) {
    const std::string path = "/home/player/games/mercavo/hlp/how_to_play_with_a_long_name.html";
    struct SCase {
        std::string text;
        std::string caption;
        bool hasPath;
    };
    const SCase cases[] = {{"Error.", "MERCAVO", false},
                           {"Error.", "MERCAVO Judgment", false},
                           {"The help page could not be opened.\n" + path, "MERCAVO", true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        CRect window, text;
        CDialog::SetInitHook([&](CDialog& d, int) {
            d.GetWindowRect(&window);
            CWnd* label = d.GetDlgItem(0xFFFF);
            ASSERT_NE(label, nullptr);
            label->GetClientRect(&text);
            d.EndDialog(IDOK);
        });
        CMessageBox box(nullptr, c.text, c.caption, MB_OK | MB_ICONEXCLAMATION);
        box.DoModal();
        CDialog::SetInitHook(nullptr);
        EXPECT_GE(window.Width(), CTitleBar::WidthFor(c.caption));
        if (!c.hasPath) continue;
        CClientDC dc(nullptr);
        CFont font;
        font.CreatePointFont(80, "MS Sans Serif");
        CFont* old = dc.SelectObject(&font);
        EXPECT_GE(text.Width(), dc.GetTextExtent(path).cx);
        dc.SelectObject(old);
    }

    DIALOGTEMPLATE narrow;
    narrow.caption = "Partial Map Display";
    narrow.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    narrow.cx = 40;
    narrow.cy = 40;
    CRect window;
    CDialog::SetInitHook([&](CDialog& d, int) {
        d.GetWindowRect(&window);
        d.EndDialog(IDOK);
    });
    CDialog dialog(&narrow, nullptr);
    dialog.DoModal();
    CDialog::SetInitHook(nullptr);
    EXPECT_GE(window.Width(), CTitleBar::WidthFor(narrow.caption));
}

// A path wider than the screen (a file's name of 250 bytes) is wrapped at
// its folders and inside its name: the box stays on the screen, and every
// line of its text, the reason at its end too, lies inside the text.
TEST_F(DialogTest, AMessageBoxWrapsAPathWiderThanTheScreen) {
    const std::string name = std::string(246, 'n') + ".mqd";
    const std::string text = "Could not save /home/player/games/mercavo/saved/" + name +
                             ": read-only file.\nThe game stays as it was.";
    CRect window, label;
    std::string shown;
    CDialog::SetInitHook([&](CDialog& d, int) {
        d.GetWindowRect(&window);
        CWnd* control = d.GetDlgItem(0xFFFF);
        ASSERT_NE(control, nullptr);
        control->GetClientRect(&label);
        shown = control->GetWindowText();
        d.EndDialog(IDOK);
    });
    CMessageBox box(nullptr, text, "MERCAVO", MB_OK | MB_ICONEXCLAMATION);
    box.DoModal();
    CDialog::SetInitHook(nullptr);
    ASSERT_EQ(shown, text);
    EXPECT_GE(window.left, 0);
    EXPECT_LE(window.right, GetSystemMetrics(SM_CXSCREEN));
    CClientDC dc(nullptr);
    CFont font;
    font.CreatePointFont(80, "MS Sans Serif");
    CFont* old = dc.SelectObject(&font);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    const std::vector<std::string> lines =
        CControlSupport::WrapLines(dc, text, label.Width(), true);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(dc.GetTextExtent(line).cx, label.Width()) << line;
        joined += line;
    }
    dc.SelectObject(old);
    EXPECT_LE(static_cast<int>(lines.size()) * tm.tmHeight, label.Height());
    EXPECT_GE(lines.size(), 4u);
    // Nothing is lost at the breaks but the spaces and the line break.
    std::string expected = text;
    expected.erase(std::remove(expected.begin(), expected.end(), '\n'), expected.end());
    joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
    expected.erase(std::remove(expected.begin(), expected.end(), ' '), expected.end());
    EXPECT_EQ(joined, expected);
}

// A box that holds every window stays above the program's own windows, not
// above other programs: the window manager is not asked to keep it on top.
// A plain box opened inside its loop comes above it, and the held frame,
// brought forward by the window manager for a click, has both raised back
// over it.
TEST_F(DialogTest, ATaskModalBoxStaysAboveItsProgramOnly) {
    CRecorderWnd frame;
    ASSERT_TRUE(frame.CreatePopup(CRect(0, 0, 300, 200), nullptr,
                                  WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE));
    CMainWindow::Set(&frame);
    CAutoAnswer::Set(false);
    std::vector<bool> keptOnTop;
    std::vector<CWnd*> frontFirst;
    CMessageBox outer(&frame, "Refused login.", "QORDIN", MB_OK | MB_TASKMODAL);
    CMessageBox inner(&frame, "The connection with the server cut.", "QORDIN", MB_OK);
    CRecorderWnd driver;
    ASSERT_TRUE(driver.CreatePopup(CRect(0, 0, 10, 10), nullptr, WS_POPUP));
    driver.hooks[kScript] = [&](WPARAM step, LPARAM) {
        if (step == 0) {
            inner.DoModal();
            outer.PostMessage(WM_COMMAND, IDOK);
            return 0;
        }
        for (CMessageBox* box : {&outer, &inner}) {
            const QWidget* widget = box->PlatformImpl().widget.data();
            keptOnTop.push_back(widget && (widget->windowFlags() & Qt::WindowStaysOnTopHint));
        }
        COwnedStacking::CameToFront(&frame);
        for (CWnd* w : CWindowList::TopLevelsFrontFirst())
            if (w->IsWindowVisible() && w != &driver) frontFirst.push_back(w);
        inner.PostMessage(WM_COMMAND, IDOK);
        return 0;
    };
    CDialog::SetInitHook([&](CDialog& d, int) {
        driver.PostMessage(kScript, &d == &outer ? 0 : 1);
    });
    EXPECT_EQ(outer.DoModal(), IDOK);
    CDialog::SetInitHook(nullptr);
    CAutoAnswer::Set(true);
    CMainWindow::Set(nullptr);
    EXPECT_EQ(keptOnTop, (std::vector<bool>{false, false}));
    EXPECT_EQ(frontFirst, (std::vector<CWnd*>{&inner, &outer, &frame}));
}

// The window manager draws the buttons of a window's frame from what the
// toolkit tells it: a minimise or maximise button only for a window whose
// style has one (the main frame), as a desktop draws them; a box or a
// dialog has the close button alone, whether it has an owner or not.
TEST_F(DialogTest, TheWindowManagerDrawsOnlyTheFrameButtonsOfTheStyle) {
    // The buttons the toolkit asks the window manager for, by name.
    const auto buttonsOf = [](CWnd& wnd) {
        const Qt::WindowFlags flags = wnd.PlatformImpl().widget->windowFlags();
        std::string buttons;
        if (flags.testFlag(Qt::WindowMinimizeButtonHint)) buttons += "minimise ";
        if (flags.testFlag(Qt::WindowMaximizeButtonHint)) buttons += "maximise ";
        if (flags.testFlag(Qt::WindowCloseButtonHint)) buttons += "close";
        return buttons;
    };
    const auto modal = [&](CDialog& dialog) {
        std::string buttons;
        CDialog::SetInitHook([&](CDialog& d, int) {
            buttons = buttonsOf(d);
            d.EndDialog(IDCANCEL);
        });
        dialog.DoModal();
        CDialog::SetInitHook(nullptr);
        return buttons;
    };
    // The frame is the main window: a box without an owner of its own
    // belongs to it.
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "MERCAVO", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
    const struct {
        const char* what;
        std::function<std::string()> buttons;
        const char* expected;
    } cases[] = {
        {"the main frame", [&] { return buttonsOf(frame); }, "minimise maximise close"},
        {"a box of no window (no main window yet)",
         [&] {
             CMainWindow::Set(nullptr);
             CMessageBox box(nullptr, "Save changes to game1?", "MERCAVO",
                             MB_YESNOCANCEL | MB_ICONQUESTION);
             const std::string buttons = modal(box);
             CMainWindow::Set(&frame);
             return buttons;
         },
         "close"},
        {"a box of the main window",
         [&] {
             CMessageBox box(nullptr, "Save changes to game1?", "MERCAVO",
                             MB_YESNOCANCEL | MB_ICONQUESTION);
             return modal(box);
         },
         "close"},
        {"a dialog",
         [&] {
             CScriptDialog dialog;
             return modal(dialog);
         },
         "close"},
        {"a captioned window with a minimise box",
         [&] {
             CRecorderWnd wnd;
             EXPECT_TRUE(wnd.CreatePopup(CRect(0, 0, 200, 100), nullptr,
                                         WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX));
             return buttonsOf(wnd);
         },
         "minimise close"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.buttons(), c.expected);
    }
    frame.DestroyWindow();
}

// A dialog without a parent of its own, opened while the main window's
// modal dialog runs (a message box of the program), belongs to that dialog:
// it opens above it, and the dialog waits for it.
TEST_F(DialogTest, ADialogOpenedDuringAnotherBelongsToTheOneThatTakesTheInput) {
    CRecorderWnd owner;
    ASSERT_TRUE(owner.CreatePopup(CRect(0, 0, 300, 200), nullptr,
                                  WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE));
    CMainWindow::Set(&owner);
    CScriptDialog outer;
    CScriptDialog inner;
    CWnd* innerOwner = nullptr;
    bool outerEnabledMeanwhile = true;
    QWindow* innerParent = nullptr;
    int innerResult = 0;
    owner.hooks[kScript] = [&](WPARAM, LPARAM) {
        innerResult = inner.DoModal();
        outer.PostMessage(WM_COMMAND, kEnded);
        return 0;
    };
    // Looked at once the inner dialog's loop runs.
    CRecorderWnd looker;
    ASSERT_TRUE(looker.CreatePopup());
    looker.hooks[kScript] = [&](WPARAM, LPARAM) {
        innerOwner = inner.GetOwner();
        outerEnabledMeanwhile = outer.IsWindowEnabled() != FALSE;
        innerParent = inner.PlatformImpl().widget->windowHandle()->transientParent();
        inner.PostMessage(WM_COMMAND, kEnded);
        return 0;
    };
    inner.onInit = [&](CScriptDialog&) { looker.PostMessage(kScript); };
    outer.onInit = [&](CScriptDialog&) { owner.PostMessage(kScript); };
    EXPECT_EQ(outer.DoModal(), kEnded);
    CMainWindow::Set(nullptr);
    EXPECT_EQ(innerResult, kEnded);
    EXPECT_EQ(innerOwner, &outer);
    EXPECT_FALSE(outerEnabledMeanwhile);
    EXPECT_NE(innerParent, nullptr);
    EXPECT_TRUE(owner.IsWindowEnabled());
}

// Owned windows stay in front of their owner whatever brings the owner
// forward: shown maximised, brought to the top; a window shown without
// activation comes above its owner too.
TEST_F(DialogTest, OwnedWindowsStayInFrontOfTheirOwnerWhenItComesForward) {
    CRecorderWnd owner;
    ASSERT_TRUE(owner.CreatePopup(CRect(0, 0, 300, 200), nullptr,
                                  WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE));
    CRecorderWnd owned;
    ASSERT_TRUE(owned.CreatePopup(CRect(10, 10, 60, 40), &owner, WS_POPUP));
    CRecorderWnd ownedOfOwned;
    ASSERT_TRUE(ownedOfOwned.CreatePopup(CRect(20, 20, 60, 40), &owned, WS_POPUP));
    auto order = [] {
        std::vector<CWnd*> frontFirst;
        for (CWnd* w : CWindowList::TopLevelsFrontFirst())
            if (w->IsWindowVisible()) frontFirst.push_back(w);
        return frontFirst;
    };
    owned.ShowWindow(SW_SHOWNOACTIVATE);
    ownedOfOwned.ShowWindow(SW_SHOWNOACTIVATE);
    const std::vector<CWnd*> expected = {&ownedOfOwned, &owned, &owner};
    EXPECT_EQ(order(), expected) << "shown without activation";
    owner.BringWindowToTop();
    EXPECT_EQ(order(), expected) << "owner brought to the top";
    owner.ShowWindow(SW_SHOWMAXIMIZED);
    EXPECT_EQ(order(), expected) << "owner shown maximised";
    owner.SetWindowPos(wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(order(), expected) << "owner placed on top";
}

// What the window system puts in front, the layer's stacking follows when
// the program takes the input: a window that takes a press (a click, a
// double click's second press) or that the window manager activates comes
// to the front, and the windows it owns above it, raised and not
// activated: the keyboard stays where it was. Until then the stacking is
// the one the input before it left, by which that input is aimed. A click
// after it is aimed by the new stacking: the owner where it now covers
// another window, the owned window over it.
TEST_F(DialogTest, AWindowBroughtForwardByThePersonHasItsOwnedWindowsAboveIt) {
    const CPoint onOwnerAlone(50, 150);
    CWnd* other = nullptr;
    struct SCase {
        const char* name;
        std::function<void(CWnd& owner)> bring;
    };
    const std::vector<SCase> cases = {
        {"a click",
         [&](CWnd&) {
             CSyntheticInput::Press(onOwnerAlone);
             CSyntheticInput::Release(onOwnerAlone);
         }},
        // The program brings the other window up between the presses.
        {"a double click",
         [&](CWnd&) {
             CSyntheticInput::Press(onOwnerAlone);
             CSyntheticInput::Release(onOwnerAlone);
             PumpPendingMessages();
             other->BringWindowToTop();
             CSyntheticInput::DoubleClick(onOwnerAlone);
             CSyntheticInput::Release(onOwnerAlone);
         }},
        {"an activation by the window manager",
         [](CWnd& owner) {
             owner.PlatformImpl().widget->activateWindow();
             QCoreApplication::processEvents();
             QCoreApplication::processEvents();
         }},
    };
    const DWORD captioned = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CRecorderWnd owner;
        ASSERT_TRUE(owner.CreatePopup(CRect(0, 0, 300, 200), nullptr, captioned));
        CRecorderWnd owned;
        ASSERT_TRUE(owned.CreatePopup(CRect(10, 10, 60, 40), &owner, WS_POPUP));
        CRecorderWnd ownedOfOwned;
        ASSERT_TRUE(ownedOfOwned.CreatePopup(CRect(20, 20, 60, 40), &owned, WS_POPUP));
        owned.ShowWindow(SW_SHOWNOACTIVATE);
        ownedOfOwned.ShowWindow(SW_SHOWNOACTIVATE);
        // Another window of the program over part of the owner, in front
        // and active.
        CRecorderWnd another;
        ASSERT_TRUE(another.CreatePopup(CRect(150, 0, 450, 200), nullptr, captioned));
        other = &another;
        QCoreApplication::processEvents();
        PumpPendingMessages();
        auto order = [] {
            std::vector<CWnd*> frontFirst;
            for (CWnd* w : CWindowList::TopLevelsFrontFirst())
                if (w->IsWindowVisible()) frontFirst.push_back(w);
            return frontFirst;
        };
        ASSERT_EQ(order(), (std::vector<CWnd*>{other, &ownedOfOwned, &owned, &owner}));
        CWnd* const focus = CWnd::GetFocus();

        const std::vector<CWnd*> before = order();
        c.bring(owner);
        if (std::string(c.name) != "a double click") {
            EXPECT_EQ(order(), before) << "as the input arrives";
        }
        const std::vector<CWnd*> expected = {&ownedOfOwned, &owned, &owner, other};
        PumpPendingMessages();
        EXPECT_EQ(order(), expected) << "once it is handled";
        EXPECT_EQ(CWnd::WindowFromPoint(CPoint(200, 100)), &owner);
        EXPECT_EQ(CWnd::WindowFromPoint(CPoint(30, 30)), &ownedOfOwned);
        EXPECT_EQ(CWnd::GetFocus(), focus);
        const QWidget* active = QApplication::activeWindow();
        EXPECT_NE(active, owned.PlatformImpl().widget.data());
        EXPECT_NE(active, ownedOfOwned.PlatformImpl().widget.data());
        another.DestroyWindow();
        owner.DestroyWindow();
    }
}

}  // namespace
