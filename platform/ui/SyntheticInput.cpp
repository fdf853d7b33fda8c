/*
 * Synthesises mouse and key events and delivers each one with QCoreApplication::sendEvent to a
 * top-level widget found through the window list. The mouse calls share two globals. One is the
 * set of buttons held down, which every mouse event carries. The other is the window that took the
 * first press, which gets every event until the last button is up. Press and DoubleClick both go
 * through Down, and Release drops the button and ends the grab. Key sends a press and then a
 * release to the focus window, or to the front window if none has focus.
 */
#include "platform/ui/SyntheticInput.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "platform/ui/Wnd.h"
#include "platform/ui/detail/WindowList.h"
#include "platform/ui/detail/WndImpl.h"

namespace {

// The buttons still down after the last call: Down adds one, Release removes one, and every mouse
// event reports this set.
Qt::MouseButtons g_buttons;
// The top-level window that took the press: the window system sends it the
// moves and the release until every button is up.
QPointer<QWidget> g_grab;

// Windows are tried front to back, so where visible windows overlap, the frontmost one containing
// the point wins; while a grab is set it wins whatever the point.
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

void SendMouse(QEvent::Type type, CPoint screen, Qt::MouseButton button) {
    QWidget* widget = TopLevelAt(screen);
    if (!widget) return;
    const QPointF global(screen.x, screen.y);
    // The local position comes from mapping the screen point, so the same point gives different
    // local coordinates in each window.
    QMouseEvent event(type, widget->mapFromGlobal(global), global, button, g_buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

Qt::MouseButton ButtonOf(bool right) {
    return right ? Qt::RightButton : Qt::LeftButton;
}

void Down(QEvent::Type type, CPoint screen, bool right) {
    // Only the first button down picks the grab window, and a second button pressed while one is
    // held keeps it. Example: left down over A, then right down over B, sends both presses to A.
    if (!g_buttons) g_grab = TopLevelAt(screen);
    g_buttons |= ButtonOf(right);
    SendMouse(type, screen, ButtonOf(right));
}

struct SKey {
    int vk;
    Qt::Key key;
    const char* text;
};

SKey KeyOf(int vk) {
    // Letters and digits map by offset, e.g. 'C' gives Key_A + 2. Their text stays null so that
    // Key uses the code itself as the character.
    if (vk >= 'A' && vk <= 'Z') return {vk, static_cast<Qt::Key>(Qt::Key_A + (vk - 'A')), nullptr};
    if (vk >= '0' && vk <= '9') return {vk, static_cast<Qt::Key>(Qt::Key_0 + (vk - '0')), nullptr};
    switch (vk) {
        case VK_RETURN: return {vk, Qt::Key_Return, "\r"};
        case VK_ESCAPE: return {vk, Qt::Key_Escape, "\x1b"};
        case VK_SPACE: return {vk, Qt::Key_Space, " "};
        case VK_TAB: return {vk, Qt::Key_Tab, "\t"};
        case VK_LEFT: return {vk, Qt::Key_Left, ""};
        case VK_RIGHT: return {vk, Qt::Key_Right, ""};
        case VK_UP: return {vk, Qt::Key_Up, ""};
        case VK_DOWN: return {vk, Qt::Key_Down, ""};
        default: return {vk, Qt::Key_unknown, ""};
    }
}

// Keys go to the window with the keyboard, else to the front window.
QWidget* KeyWidget() {
    if (CWnd* focus = CWnd::GetFocus()) return focus->PlatformImpl().widget.data();
    const auto& tops = CWindowList::TopLevelsFrontFirst();
    return tops.empty() ? nullptr : tops.front()->PlatformImpl().widget.data();
}

}  // namespace

void CSyntheticInput::Press(CPoint screen, bool right) {
    Down(QEvent::MouseButtonPress, screen, right);
}

void CSyntheticInput::DoubleClick(CPoint screen, bool right) {
    Down(QEvent::MouseButtonDblClick, screen, right);
}

void CSyntheticInput::Release(CPoint screen, bool right) {
    // The button leaves the set before the event is built, so the release reports the buttons
    // still down after it. The grab is cleared only afterwards, so the release itself still
    // reaches the grabbed window.
    g_buttons &= ~ButtonOf(right);
    SendMouse(QEvent::MouseButtonRelease, screen, ButtonOf(right));
    if (!g_buttons) g_grab = nullptr;
}

void CSyntheticInput::Move(CPoint screen) {
    SendMouse(QEvent::MouseMove, screen, Qt::NoButton);
}

void CSyntheticInput::Key(int vk) {
    QWidget* widget = KeyWidget();
    if (!widget) return;
    const SKey k = KeyOf(vk);
    // A null text means the character is the code itself; the other keys carry their fixed text,
    // which is empty for the arrows and for unknown codes.
    const QString text = k.text ? QString::fromLatin1(k.text) : QString(QChar(vk));
    QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, k.key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &release);
}
