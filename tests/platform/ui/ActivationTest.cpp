// A window shown active takes the keyboard at once and gives it back to its
// owner as it goes.

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "UiTestSupport.h"
#include "platform/testing/SyntheticInput.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/Button.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/detail/WndImpl.h"

namespace {

constexpr UINT kTypeAsItOpens = WM_USER + 60;

const DIALOGTEMPLATE kReportBox = {
    700,
    "Report",
    "MS Sans Serif",
    8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    0,
    0,
    160,
    60,
    {
        {IDOK, DialogItemKind::Button, nullptr, "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
         100, 40, 50, 14},
    }};

// A Return typed on the keyboard: Qt hands it to its active window, else
// (nothing active yet) to the window behind.
void TypeReturn(CWnd& behind) {
    QWidget* widget = QApplication::activeWindow();
    if (!widget || !widget->isEnabled()) widget = behind.PlatformImpl().widget.data();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

// A left click at a point of the window, as Qt delivers it to the window
// under the pointer.
void ClickInto(CWnd& wnd, CPoint client) {
    QWidget* widget = wnd.PlatformImpl().widget.data();
    const QPoint local = wnd.PlatformImpl().ClientInWidget().topLeft() + QPoint(client.x, client.y);
    const QPointF global(widget->mapToGlobal(local));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local), global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

// The window manager's close box of the window.
void CloseBoxOf(CWnd& wnd) {
    QCloseEvent close;
    QCoreApplication::sendEvent(wnd.PlatformImpl().widget.data(), &close);
}

int ClicksTo(const CRecorderWnd& wnd) {
    return wnd.Count(WM_LBUTTONDOWN) + wnd.Count(WM_LBUTTONUP);
}

int ReturnsTo(const CRecorderWnd& wnd) {
    int n = 0;
    for (const auto& e : wnd.log) n += e.message == WM_KEYDOWN && e.wParam == VK_RETURN ? 1 : 0;
    return n;
}

class ActivationTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        CAutoAnswer::Set(false);
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                   CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(view.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200),
                                  &frame, 1));
        CMainWindow::Set(&frame);
        view.SetFocus();
        PumpPendingMessages();
    }
    void TearDown() override {
        CMainWindow::Set(nullptr);
        frame.DestroyWindow();
        CAutoAnswer::Reset();
        UiTest::TearDown();
    }
    CRecorderWnd frame;
    CRecorderWnd view;
};

// The frame's pop-ups (start texts, company list, network window): shown,
// they have the keyboard, on their first control if they have one; hidden,
// it is back on the frame's view.
TEST_F(ActivationTest, AShownPopUpTakesTheKeyboardAndGivesItBack) {
    struct SCase {
        const char* name;
        DWORD style;
        bool withControl;
    };
    const DWORD captioned = WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN;
    for (const SCase& c : {SCase{"captioned pop-up", captioned, false},
                           SCase{"pop-up with a control", captioned, true},
                           SCase{"pop-up with a system menu", WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                 false}}) {
        SCOPED_TRACE(c.name);
        CRecorderWnd popup;
        CRecorderWnd control;
        ASSERT_TRUE(popup.CreatePopup(CRect(50, 50, 250, 150), &frame, c.style));
        if (c.withControl) {
            ASSERT_TRUE(control.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                                         CRect(5, 5, 50, 25), &popup, 7));
        }
        CRecorderWnd& keyboard = c.withControl ? control : popup;
        popup.ShowWindow(SW_SHOW);
        EXPECT_EQ(CWnd::GetFocus(), &keyboard);
        TypeReturn(frame);
        PumpPendingMessages();
        EXPECT_EQ(ReturnsTo(keyboard), 1);
        EXPECT_EQ(ReturnsTo(view), 0);
        popup.ShowWindow(SW_HIDE);
        EXPECT_EQ(CWnd::GetFocus(), &view);
        popup.DestroyWindow();
    }
}

// A window shown without activation leaves the keyboard where it is.
TEST_F(ActivationTest, AWindowShownWithoutActivationLeavesTheKeyboard) {
    for (const int show : {SW_SHOWNA, SW_SHOWNOACTIVATE}) {
        CRecorderWnd popup;
        ASSERT_TRUE(popup.CreatePopup(CRect(50, 50, 250, 150), &frame,
                                      WS_POPUP | WS_CAPTION | WS_THICKFRAME));
        popup.ShowWindow(show);
        EXPECT_EQ(CWnd::GetFocus(), &view);
        popup.DestroyWindow();
        EXPECT_EQ(CWnd::GetFocus(), &view);
    }
}

// A report box and a message box answer the Return typed as they open, and
// the keyboard is back on the view after them.
TEST_F(ActivationTest, AModalBoxAnswersTheReturnTypedAsItOpens) {
    struct SCase {
        const char* name;
        std::function<int()> run;
        int answer;
    };
    const std::vector<SCase> cases = {
        {"report box",
         [] {
             CDialog report(&kReportBox);
             return static_cast<int>(report.DoModal());
         },
         IDOK},
        {"message box", [] { return AfxMessageBox("Let's start a company.", MB_OKCANCEL); }, IDOK},
        {"message box, second default",
         [] { return AfxMessageBox("Save?", MB_YESNO | MB_DEFBUTTON2); },
         IDNO},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool focusInBox = false;
        frame.hooks[kTypeAsItOpens] = [&](WPARAM, LPARAM) {
            CWnd* focus = CWnd::GetFocus();
            CWnd* top = focus ? focus->GetTopLevelParent() : nullptr;
            focusInBox = top && top != &frame && top->IsWindowVisible();
            TypeReturn(frame);
            return 0;
        };
        frame.PostMessage(kTypeAsItOpens);
        EXPECT_EQ(c.run(), c.answer);
        EXPECT_TRUE(focusInBox);
        EXPECT_EQ(ReturnsTo(view), 0);
        EXPECT_EQ(CWnd::GetFocus(), &view);
    }
}

// The view behind held the mouse (a button pressed on it, a balloon shown)
// when the window came up: the click into the window reaches the window,
// not the view.
TEST_F(ActivationTest, TheClickIntoAWindowThatCameUpIsNotDeliveredBehindIt) {
    struct SCase {
        const char* name;
        DWORD style;
    };
    for (const SCase& c :
         {SCase{"captioned pop-up", WS_POPUP | WS_CAPTION | WS_THICKFRAME},
          SCase{"dialog frame", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME},
          SCase{"overlapped window", WS_OVERLAPPEDWINDOW}}) {
        SCOPED_TRACE(c.name);
        view.log.clear();
        view.SetCapture();
        CRecorderWnd popup;
        ASSERT_TRUE(popup.CreatePopup(CRect(50, 50, 250, 150), &frame, c.style));
        popup.ShowWindow(SW_SHOW);
        ClickInto(popup, CPoint(20, 20));
        PumpPendingMessages();
        EXPECT_EQ(ClicksTo(view), 0);
        EXPECT_EQ(ClicksTo(popup), 2);
        popup.DestroyWindow();
    }
}

// The same for a message box: the click into its text reaches neither the
// view nor an answer, and the Return after it still answers.
TEST_F(ActivationTest, TheClickIntoAMessageBoxIsNotDeliveredBehindIt) {
    view.SetCapture();
    frame.hooks[kTypeAsItOpens] = [&](WPARAM, LPARAM) {
        if (CMessageBox* box = CMessageBox::GetOpen()) ClickInto(*box, CPoint(8, 8));
        PumpPendingMessages();
        TypeReturn(frame);
        return 0;
    };
    frame.PostMessage(kTypeAsItOpens);
    EXPECT_EQ(AfxMessageBox("Commence company establishment activities."), IDOK);
    EXPECT_EQ(ClicksTo(view), 0);
}

// A task-modal box (one that ends a network session) holds every other
// window of the program, not only its owner: a click or the close box of
// another window does nothing while it is open, and that window,
// activated by the window manager, hands the activation back to the box.
// Afterwards the windows are as they were. A plain box holds its owner
// alone.
TEST_F(ActivationTest, ATaskModalBoxHoldsEveryWindowOfTheProgram) {
    struct SCase {
        const char* name;
        UINT type;
        bool holdsAll;
    };
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    for (const SCase& c : {SCase{"task-modal box", MB_OK | MB_TASKMODAL, true},
                           SCase{"plain box", MB_OK, false}}) {
        SCOPED_TRACE(c.name);
        // A modeless dialog of the program (the company detail entry), and
        // one the program has disabled itself.
        CRecorderWnd other;
        CRecorderWnd disabled;
        other.refuseClose = true;
        ASSERT_TRUE(other.CreatePopup(CRect(420, 50, 620, 150), &frame, style));
        ASSERT_TRUE(disabled.CreatePopup(CRect(420, 200, 620, 300), &frame, style));
        other.ShowWindow(SW_SHOWNA);
        disabled.ShowWindow(SW_SHOWNA);
        disabled.EnableWindow(FALSE);
        PumpPendingMessages();
        other.log.clear();
        bool boxTookActivation = false;
        frame.hooks[kTypeAsItOpens] = [&](WPARAM, LPARAM) {
            CMessageBox* box = CMessageBox::GetOpen();
            ClickInto(other, CPoint(20, 20));
            CloseBoxOf(other);
            other.PlatformImpl().widget->activateWindow();
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            PumpPendingMessages();
            boxTookActivation =
                box && QApplication::activeWindow() == box->PlatformImpl().widget.data();
            if (box) box->PostMessage(WM_COMMAND, IDOK, 0);
            return 0;
        };
        frame.PostMessage(kTypeAsItOpens);
        EXPECT_EQ(AfxMessageBox("The connection with the server cut.", c.type), IDOK);
        PumpPendingMessages();
        EXPECT_EQ(ClicksTo(other), c.holdsAll ? 0 : 2);
        EXPECT_EQ(other.Count(WM_CLOSE), c.holdsAll ? 0 : 1);
        if (c.holdsAll) {
            EXPECT_TRUE(boxTookActivation);
        }
        EXPECT_TRUE(other.IsWindowEnabled());
        EXPECT_TRUE(frame.IsWindowEnabled());
        EXPECT_FALSE(disabled.IsWindowEnabled());
        frame.hooks.erase(kTypeAsItOpens);
        other.DestroyWindow();
        disabled.DestroyWindow();
    }
}

// What opens while a task-modal box is up (a window a network event makes)
// is held as well, unless it belongs to the box; the box lets go of what it
// held by identity: a window made at the address of one destroyed while the
// box was up is not taken for it, and one the program made disabled stays
// so.
TEST_F(ActivationTest, ATaskModalBoxHoldsTheWindowsMadeWhileItIsUp) {
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    const CRect place(420, 50, 620, 150);
    struct SCase {
        const char* name;
        // Makes a window anew in `made` (a window of the program from
        // before the box, so held by it) while `box` is up.
        std::function<void(CRecorderWnd& made, CWnd& box)> make;
        bool enabledWhileUp;
        bool enabledAfter;
    };
    const std::vector<SCase> cases = {
        {"made anew where a held window was",
         [&](CRecorderWnd& made, CWnd&) {
             made.DestroyWindow();
             ASSERT_TRUE(made.CreatePopup(place, &frame, style));
         },
         false, true},
        {"a window of the box",
         [&](CRecorderWnd& made, CWnd& box) {
             made.DestroyWindow();
             ASSERT_TRUE(made.CreatePopup(place, &box, style));
         },
         true, false},
        {"made disabled where a held window was",
         [&](CRecorderWnd& made, CWnd&) {
             made.DestroyWindow();
             ASSERT_TRUE(made.CreatePopup(place, &frame, style | WS_DISABLED));
         },
         false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CRecorderWnd made;
        ASSERT_TRUE(made.CreatePopup(place, &frame, style));
        PumpPendingMessages();
        bool madeEnabled = true;
        int clicksWhileUp = -1;
        frame.hooks[kTypeAsItOpens] = [&](WPARAM, LPARAM) {
            CMessageBox* box = CMessageBox::GetOpen();
            if (!box) return 0;
            c.make(made, *box);
            made.log.clear();
            ClickInto(made, CPoint(20, 20));
            PumpPendingMessages();
            madeEnabled = made.IsWindowEnabled() != FALSE;
            clicksWhileUp = ClicksTo(made);
            box->PostMessage(WM_COMMAND, IDOK, 0);
            return 0;
        };
        frame.PostMessage(kTypeAsItOpens);
        EXPECT_EQ(AfxMessageBox("The connection with the server cut.", MB_OK | MB_TASKMODAL),
                  IDOK);
        PumpPendingMessages();
        EXPECT_EQ(madeEnabled, c.enabledWhileUp);
        EXPECT_EQ(clicksWhileUp, c.enabledWhileUp ? 2 : 0);
        if (made.IsWindow()) {
            EXPECT_EQ(made.IsWindowEnabled() != FALSE, c.enabledAfter);
        } else {
            EXPECT_FALSE(c.enabledAfter) << "a window of the box goes with it";
        }
        EXPECT_TRUE(frame.IsWindowEnabled());
        frame.hooks.erase(kTypeAsItOpens);
        made.DestroyWindow();
    }
}

// A task-modal box opened while another is up: a window made meanwhile is
// held until the outer box ends, one of the outer box only until the inner
// one ends, and the outer box acts again once the inner one is answered.
TEST_F(ActivationTest, NestedTaskModalBoxesHoldWhatOpensUntilTheOuterOneEnds) {
    constexpr UINT kOpenInner = WM_USER + 61;
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    CRecorderWnd ofFrame;
    CRecorderWnd ofOuter;
    struct SSeen {
        bool ofFrame = true, ofOuter = true, outer = true;
    } inInner, afterInner;
    CMessageBox* outer = nullptr;
    frame.hooks[kOpenInner] = [&](WPARAM, LPARAM) {
        CMessageBox* inner = CMessageBox::GetOpen();
        if (!inner || inner == outer) return 0;
        ofFrame.CreatePopup(CRect(420, 50, 620, 150), &frame, style);
        ofOuter.CreatePopup(CRect(420, 200, 620, 300), outer, style);
        inInner = {ofFrame.IsWindowEnabled() != FALSE, ofOuter.IsWindowEnabled() != FALSE,
                   outer->IsWindowEnabled() != FALSE};
        inner->PostMessage(WM_COMMAND, IDOK, 0);
        return 0;
    };
    frame.hooks[kTypeAsItOpens] = [&](WPARAM, LPARAM) {
        outer = CMessageBox::GetOpen();
        if (!outer) return 0;
        frame.PostMessage(kOpenInner);
        AfxMessageBox("Player 2 left.", MB_OK | MB_TASKMODAL);
        afterInner = {ofFrame.IsWindowEnabled() != FALSE, ofOuter.IsWindowEnabled() != FALSE,
                      outer->IsWindowEnabled() != FALSE};
        outer->PostMessage(WM_COMMAND, IDOK, 0);
        return 0;
    };
    frame.PostMessage(kTypeAsItOpens);
    EXPECT_EQ(AfxMessageBox("The connection with the server cut.", MB_OK | MB_TASKMODAL), IDOK);
    PumpPendingMessages();
    EXPECT_FALSE(inInner.ofFrame);
    EXPECT_FALSE(inInner.ofOuter);
    EXPECT_FALSE(inInner.outer);
    EXPECT_FALSE(afterInner.ofFrame);
    EXPECT_TRUE(afterInner.ofOuter);
    EXPECT_TRUE(afterInner.outer);
    EXPECT_TRUE(ofFrame.IsWindowEnabled());
    EXPECT_TRUE(frame.IsWindowEnabled());
    ofFrame.DestroyWindow();
}

// A box or dialog opened inside a task-modal box's loop runs a loop of its
// own, which the task-modal box's cannot end before: it is not held, nor
// what it owns, so a person can answer it and then the task-modal box. Its
// owner is another window of the program (the network window's box).
TEST_F(ActivationTest, AModalWindowOpenedWhileATaskModalBoxIsUpIsNotHeld) {
    constexpr UINT kInPlain = WM_USER + 62;
    CRecorderWnd network;
    ASSERT_TRUE(network.CreatePopup(CRect(420, 200, 620, 300), &frame,
                                    WS_POPUP | WS_CAPTION | WS_VISIBLE));
    PumpPendingMessages();
    CRecorderWnd ofPlain;
    bool plainEnabled = false, ofPlainEnabled = false;
    frame.hooks[kInPlain] = [&](WPARAM, LPARAM) {
        CMessageBox* plain = CMessageBox::GetOpen();
        if (!plain) return 0;
        ofPlain.CreatePopup(CRect(420, 50, 620, 150), plain, WS_POPUP | WS_CAPTION);
        plainEnabled = plain->IsWindowEnabled() != FALSE;
        ofPlainEnabled = ofPlain.IsWindowEnabled() != FALSE;
        // Answered as a person would: the Return goes to the window that
        // is active, if it takes input.
        TypeReturn(frame);
        // Not answered (held): the test ends it rather than waiting.
        CSyntheticInput::Then(*plain, WM_COMMAND, IDCANCEL);
        return 0;
    };
    int plainAnswer = 0;
    frame.hooks[kTypeAsItOpens] = [&](WPARAM, LPARAM) {
        CMessageBox* box = CMessageBox::GetOpen();
        if (!box) return 0;
        frame.PostMessage(kInPlain);
        plainAnswer = MessageBox(&network, "Player 2 has joined.", "MERCAVO", MB_OKCANCEL);
        box->PostMessage(WM_COMMAND, IDOK, 0);
        return 0;
    };
    frame.PostMessage(kTypeAsItOpens);
    EXPECT_EQ(AfxMessageBox("The connection with the server cut.", MB_OK | MB_TASKMODAL), IDOK);
    EXPECT_TRUE(plainEnabled);
    EXPECT_TRUE(ofPlainEnabled);
    EXPECT_EQ(plainAnswer, IDOK);
    EXPECT_TRUE(frame.IsWindowEnabled());
    EXPECT_TRUE(network.IsWindowEnabled());
    network.DestroyWindow();
}

}  // namespace
