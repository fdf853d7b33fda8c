#pragma once
// Turns Qt's input into queued messages: mouse to the window under it (or
// the one holding the capture), keys to the focus window, the window
// manager's close button to SC_CLOSE, application activation to
// WM_ACTIVATEAPP. Nothing of the program runs inside Qt's event delivery:
// everything is posted and dispatched by our loop.

#include <QPointer>
#include <QWidget>

#include "platform/ui/Messages.h"

class CWindowWidget;
class QMouseEvent;
class QWheelEvent;
class QKeyEvent;

class CInputRouter {
public:
    enum class MouseKind { Press, Release, DoubleClick, Move };

    static void Install();
    static bool IsFromInput(const MSG& msg) { return (msg.lPrivate & 1u) != 0; }
    // The mouse over a window's frame (screen coordinates, the part of the
    // frame in wParam).
    static bool IsNonClientMouse(UINT message) {
        return message >= WM_NCMOUSEMOVE && message <= WM_NCLBUTTONUP;
    }
    static void Mouse(CWindowWidget* widget, QMouseEvent* event, MouseKind kind);
    // A mouse message (press, release, double click, move) is placed when
    // Qt delivers it but aimed when the program takes it, as the system
    // settles a mouse message's window when it leaves the queue: to the
    // window holding the capture then, else to the window under the
    // pointer. So a press handled before the moves and the release queued
    // behind it (a drag that came in while the program was busy) captures
    // them as a slow drag's press does, and a click whose first window has
    // gone meanwhile (a menu closed by a key taken before it) goes where
    // the mouse is.
    static void AimWhenTaken(MSG& msg);
    static void Wheel(CWindowWidget* widget, QWheelEvent* event);
    // The mouse has left the widget: its window is told with WM_MOUSELEAVE.
    static void Leave(CWindowWidget* widget);
    static void Key(CWindowWidget* widget, QKeyEvent* event, bool press);
    static void Close(CWindowWidget* widget);
    // Qt key code to virtual key (0 = none).
    static int VirtualKey(int qtKey);
    // The widget whose cursor SetCursor changes.
    static QWidget* CursorWidget();

private:
    static CWnd* UnderThePointer(const MSG& msg);
};
