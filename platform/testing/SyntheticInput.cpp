#include "platform/testing/SyntheticInput.h"

#include <gtest/gtest.h>

#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cctype>

#include "platform/ui/Wnd.h"
#include "platform/ui/detail/InputRouter.h"
#include "platform/ui/detail/WindowList.h"
#include "platform/ui/detail/WndImpl.h"

namespace {

Qt::MouseButtons g_buttons;
// The top-level window that took the press: the window system sends it the
// moves and the release until every button is up.
QPointer<QWidget> g_grab;

QWidget* TopLevelAt(CPoint screen) {
    if (g_grab) return g_grab.data();
    for (CWnd* top : CWindowList::TopLevelsFrontFirst()) {
        if (!top->IsWindowVisible()) continue;
        CRect r;
        top->GetWindowRect(&r);
        if (r.PtInRect(screen)) return top->PlatformImpl().widget.data();
    }
    return nullptr;
}

// Mouse and keys enter the toolkit where the window system's do: its
// application turns a second press soon after the first into a double
// click, and its top-level window routes each event on to the child widget
// under the point (or to the one that took the press), as it does a
// person's.
QWindow* WindowOf(QWidget* topLevel) {
    return topLevel ? topLevel->windowHandle() : nullptr;
}

// The input's own clock (milliseconds), which the toolkit reads to tell a
// double click. A press comes more than the double-click time after the
// press before it, unless it is meant as the second press of one.
struct SClock {
    ulong now = 1000000;
    ulong lastPress = 0;
    ulong Next() { return ++now; }
    ulong NextPress(bool second) {
        const ulong interval =
            static_cast<ulong>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        if (!second && lastPress != 0) now = std::max(now, lastPress + interval + 1);
        lastPress = Next();
        return lastPress;
    }
};
SClock g_clock;

void SendMouse(QEvent::Type type, CPoint screen, Qt::MouseButton button, ulong time) {
    QWidget* widget = TopLevelAt(screen);
    QWindow* window = WindowOf(widget);
    if (!window) return;
    const QPointF global(screen.x, screen.y);
    qt_handleMouseEvent(window, window->mapFromGlobal(global), global, g_buttons, button, type,
                        Qt::NoModifier, static_cast<int>(time));
}

Qt::MouseButton ButtonOf(bool right) {
    return right ? Qt::RightButton : Qt::LeftButton;
}

void Down(CPoint screen, bool right, bool second) {
    if (!g_buttons) g_grab = TopLevelAt(screen);
    g_buttons |= ButtonOf(right);
    SendMouse(QEvent::MouseButtonPress, screen, ButtonOf(right), g_clock.NextPress(second));
}

struct SKey {
    Qt::Key key;
    QString text;
    // The keypad's keys come with the keypad's mark.
    Qt::KeyboardModifiers mods = Qt::NoModifier;
};

SKey KeyOf(int vk, bool shift) {
    if (vk >= 'A' && vk <= 'Z') {
        const char letter = static_cast<char>(shift ? vk : std::tolower(vk));
        return {static_cast<Qt::Key>(Qt::Key_A + (vk - 'A')), QString(QChar(letter))};
    }
    if (vk >= '0' && vk <= '9')
        return {static_cast<Qt::Key>(Qt::Key_0 + (vk - '0')), QString(QChar(vk))};
    if (vk >= VK_NUMPAD0 && vk < VK_NUMPAD0 + 10) {
        const int digit = vk - VK_NUMPAD0;
        return {static_cast<Qt::Key>(Qt::Key_0 + digit), QString(QChar('0' + digit)),
                Qt::KeypadModifier};
    }
    if (vk >= VK_F1 && vk < VK_F1 + 12) return {static_cast<Qt::Key>(Qt::Key_F1 + (vk - VK_F1)), ""};
    switch (vk) {
        case VK_RETURN: return {Qt::Key_Return, "\r"};
        case VK_ESCAPE: return {Qt::Key_Escape, "\x1b"};
        case VK_SPACE: return {Qt::Key_Space, " "};
        case VK_TAB: return {Qt::Key_Tab, "\t"};
        case VK_BACK: return {Qt::Key_Backspace, "\b"};
        case VK_LEFT: return {Qt::Key_Left, ""};
        case VK_RIGHT: return {Qt::Key_Right, ""};
        case VK_UP: return {Qt::Key_Up, ""};
        case VK_DOWN: return {Qt::Key_Down, ""};
        case VK_PRIOR: return {Qt::Key_PageUp, ""};
        case VK_NEXT: return {Qt::Key_PageDown, ""};
        case VK_HOME: return {Qt::Key_Home, ""};
        case VK_END: return {Qt::Key_End, ""};
        case VK_SHIFT: return {Qt::Key_Shift, ""};
        case VK_MENU: return {Qt::Key_Alt, ""};
        default: return {Qt::Key_unknown, ""};
    }
}

// Keys go to the window with the keyboard, else to the front window shown.
QWidget* KeyWidget() {
    if (CWnd* focus = CWnd::GetFocus()) return focus->PlatformImpl().widget.data();
    for (CWnd* top : CWindowList::TopLevelsFrontFirst())
        if (top->IsWindowVisible()) return top->PlatformImpl().widget.data();
    return nullptr;
}

void SendKey(QWidget* widget, QEvent::Type type, const SKey& k, Qt::KeyboardModifiers mods) {
    QWindow* window = widget ? WindowOf(widget->window()) : nullptr;
    if (!window) return;
    qt_handleKeyEvent(window, type, k.key, mods | k.mods, k.text);
}

// A key with a modifier held around it (Shift or Alt; none: NoModifier),
// as a keyboard gives it.
void KeyToWidget(QWidget* widget, int vk, Qt::KeyboardModifier modifier) {
    const int held = modifier == Qt::ShiftModifier ? VK_SHIFT
                     : modifier == Qt::AltModifier ? VK_MENU
                                                   : 0;
    if (held) SendKey(widget, QEvent::KeyPress, KeyOf(held, false), modifier);
    const SKey k = KeyOf(vk, modifier == Qt::ShiftModifier);
    SendKey(widget, QEvent::KeyPress, k, modifier);
    SendKey(widget, QEvent::KeyRelease, k, modifier);
    if (held) SendKey(widget, QEvent::KeyRelease, KeyOf(held, false), Qt::NoModifier);
}

// Every test of a program that links this starts with no button held.
class CResetBeforeEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { CSyntheticInput::Reset(); }
};

const bool g_listening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new CResetBeforeEachTest);
    return true;
}();

}  // namespace

void CSyntheticInput::Press(CPoint screen, bool right) {
    Down(screen, right, false);
}

void CSyntheticInput::DoubleClick(CPoint screen, bool right) {
    Down(screen, right, true);
}

void CSyntheticInput::Release(CPoint screen, bool right) {
    g_buttons &= ~ButtonOf(right);
    SendMouse(QEvent::MouseButtonRelease, screen, ButtonOf(right), g_clock.Next());
    if (!g_buttons) g_grab = nullptr;
}

void CSyntheticInput::Move(CPoint screen) {
    SendMouse(QEvent::MouseMove, screen, Qt::NoButton, g_clock.Next());
}

void CSyntheticInput::Wheel(CPoint screen, int notches) {
    QWindow* window = WindowOf(TopLevelAt(screen));
    if (!window) return;
    const QPointF global(screen.x, screen.y);
    QWheelEvent event(window->mapFromGlobal(global), global, QPoint(), QPoint(0, 120 * notches),
                      g_buttons, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &event);
}

void CSyntheticInput::Key(int vk, bool shift) {
    KeyToWidget(KeyWidget(), vk, shift ? Qt::ShiftModifier : Qt::NoModifier);
}

void CSyntheticInput::AltKey(int vk) {
    KeyToWidget(KeyWidget(), vk, Qt::AltModifier);
}

void CSyntheticInput::KeyTo(const CWnd& window, int vk) {
    KeyToWidget(window.PlatformImpl().widget.data(), vk, Qt::NoModifier);
}

void CSyntheticInput::KeyPress(int vk) {
    const Qt::KeyboardModifiers held = vk == VK_MENU ? Qt::AltModifier : Qt::NoModifier;
    SendKey(KeyWidget(), QEvent::KeyPress, KeyOf(vk, false), held);
}

void CSyntheticInput::KeyRelease(int vk) {
    SendKey(KeyWidget(), QEvent::KeyRelease, KeyOf(vk, false), Qt::NoModifier);
}

void CSyntheticInput::Activate(const CWnd& window) {
    QWidget* widget = window.PlatformImpl().widget.data();
    if (!widget) return;
    widget->activateWindow();
    QCoreApplication::processEvents();
}

void CSyntheticInput::ActivateElsewhere() {
    // Another program's window: one of the toolkit's own, none of ours,
    // off the screen.
    static QPointer<QWidget> elsewhere;
    if (!elsewhere) {
        elsewhere = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
        elsewhere->setGeometry(-10, -10, 1, 1);
    }
    elsewhere->show();
    elsewhere->activateWindow();
    QCoreApplication::processEvents();
}

void CSyntheticInput::Type(const std::string& text) {
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalpha(u)) {
            Key(std::toupper(u), std::isupper(u) != 0);
        } else if (std::isdigit(u) || c == ' ') {
            Key(c == ' ' ? VK_SPACE : c);
        } else {
            ADD_FAILURE() << "no key types '" << c << "'";
        }
    }
}

void CSyntheticInput::Then(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CInputRouter::PostBehindInput(&wnd, message, wParam, lParam);
}

void CSyntheticInput::Reset() {
    g_buttons = Qt::NoButton;
    g_grab = nullptr;
}
