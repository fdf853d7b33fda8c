#pragma once
// Turns Qt's input into queued messages and settles where each goes.
//
// Every message of the input (the mouse's presses, releases, double clicks
// and moves, the wheel, the keys and their characters) is queued in the
// order it came, but its window is settled only when the program takes it,
// as a desktop's queue settles it then: a mouse message goes to the window
// holding the capture then, else to the deepest enabled window under the
// pointer in the window in front at that point (nowhere over a disabled
// one); the wheel to the window under the pointer; a key to the focus
// window (nowhere when its top-level window is disabled). So input that
// came while the program was busy goes where the program's own handling
// of what came before it sent it: a press handled before the moves and the
// release behind it captures them as a slow drag's press does, a key typed
// after a click into a field goes into that field, a key behind the one
// that opened a box that holds every window goes to the box (its focus).
//
// Nothing of the program runs inside Qt's event delivery: everything is
// posted and dispatched by our loop. The window manager's close button
// becomes SC_CLOSE, application activation WM_ACTIVATEAPP.

#include <QPointer>
#include <QWidget>
#include <cstdint>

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
    // Input queued whose window is not settled yet.
    static bool IsUnaimed(const MSG& msg) { return IsFromInput(msg) && msg.inputMessage != 0; }
    // The mouse over a window's frame (screen coordinates, the part of the
    // frame in wParam).
    static bool IsNonClientMouse(UINT message) {
        return message >= WM_NCMOUSEMOVE && message <= WM_NCRBUTTONUP;
    }

    // Qt's events, queued as they arrive.
    static void Mouse(CWindowWidget* widget, QMouseEvent* event, MouseKind kind);
    static void Wheel(CWindowWidget* widget, QWheelEvent* event);
    // The mouse has left the widget: its window is told with WM_MOUSELEAVE.
    static void Leave(CWindowWidget* widget);
    static void Key(CWindowWidget* widget, QKeyEvent* event, bool press);
    static void Close(CWindowWidget* widget);
    // The window manager activated the widget's window (and raised it):
    // the layer's stacking follows when the program takes the input up to
    // here, so that each click before it is aimed by the stacking it came
    // with.
    static void Activated(CWindowWidget* widget);
    // The widget's window has lost the activation: it is sent WM_ACTIVATE
    // (WA_INACTIVE) when the program takes the input up to here, so that
    // the input before the loss is handled as the window had it (an Alt
    // pressed before the switch) and none after it is.
    static void Deactivated(CWindowWidget* widget);

    // The message as it would be dispatched if it were taken now: its
    // window, message and parameters; nullptr and WM_NULL when it would go
    // nowhere. Changes nothing; a message already aimed is returned as it
    // is. Every look at the queue that names a window or a range of
    // messages sees input through this.
    static MSG Aimed(const MSG& msg);
    // An aimed message of the input has been taken from the queue (or
    // dropped, going nowhere): the key state becomes what it was when the
    // message came, the cursor follows the window it went to, and a press
    // is remembered for the double click that may follow it.
    static void Taken(const MSG& aimed);
    // An aimed message of the input was removed unhandled (a window drops
    // its queued moves): the key state stays as it was; a press ends the
    // pairing of a double click.
    static void Dropped(const MSG& aimed);
    // A message of the program queued behind the input that has come so
    // far, and taken in the input's order: for the tests, which act once
    // the program has handled the input they handed over.
    static void PostBehindInput(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam);
    // How many messages of the input have been queued so far; a message
    // of the input carries its place in that count (MSG::inputSerial).
    static uint64_t ArrivalCount();

    // Qt key code to virtual key (0 = none); `keypad`: the key is on the
    // keypad (a digit there is VK_NUMPAD0 + n, not the digit's key).
    static int VirtualKey(int qtKey, bool keypad = false);
    // The widget whose cursor SetCursor changes.
    static QWidget* CursorWidget();
    // Forgets the press a double click would follow (tests start clean).
    static void Reset();
};
