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
    // A button message is aimed when Qt delivers it, but taken later: one
    // that went to the window then holding the mouse goes, if that window
    // has let go by the time it is taken, where the mouse is (as the system
    // settles a click's window when the click is taken from the queue). A
    // move taken just before it may have ended the capture.
    static void Retarget(MSG& msg);
    static void Wheel(CWindowWidget* widget, QWheelEvent* event);
    // The mouse has left the widget: its window is told with WM_MOUSELEAVE.
    static void Leave(CWindowWidget* widget);
    static void Key(CWindowWidget* widget, QKeyEvent* event, bool press);
    static void Close(CWindowWidget* widget);
    // Qt key code to virtual key (0 = none).
    static int VirtualKey(int qtKey);
    // The widget whose cursor SetCursor changes.
    static QWidget* CursorWidget();
};
