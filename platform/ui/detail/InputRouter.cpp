#include "platform/ui/detail/InputRouter.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/detail/OwnedStacking.h"
#include "platform/ui/detail/WindowList.h"
#include "platform/ui/detail/WndImpl.h"

namespace {

QPointer<QWidget> g_cursorWidget;
bool g_appActive = false;
uint64_t g_arrivals = 0;

// The press a double click must follow: the window that took it and the
// button (its down message).
struct SLastPress {
    CWindowRef wnd;
    UINT message = 0;
};
SLastPress g_lastPress;

// lPrivate: the message came from the input; it was a press of a button;
// it is the activation of its window, which goes to no window's handlers.
constexpr DWORD kFromInput = 1;
constexpr DWORD kPress = 2;
constexpr DWORD kActivation = 4;

bool IsKeyMessage(UINT message) {
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR;
}

bool IsDoubleClick(UINT message) {
    return message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK;
}

UINT PressOf(UINT doubleClick) {
    return doubleClick == WM_RBUTTONDBLCLK ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
}

// Input as it arrives: queued at the top-level window that got it (keys
// fall back to it when no window has the focus) and aimed when taken.
MSG InputMessage(CWnd* origin, UINT message, WPARAM wParam, LPARAM lParam, QPoint global) {
    MSG msg;
    msg.hwnd = origin ? origin->GetTopLevelParent() : nullptr;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = CClock::GetTickCount();
    msg.pt = POINT{global.x(), global.y()};
    msg.lPrivate = kFromInput;
    msg.inputMessage = message;
    msg.inputSerial = ++g_arrivals;
    msg.inputKeys = CKeyState::DownMask();
    return msg;
}

void PostInput(const MSG& msg) {
    // Like the system's queue, only the latest of a run of mouse moves is
    // kept. Nothing here may take Qt's events: a click read meanwhile would
    // be queued ahead of the move that came before it.
    if (msg.message == WM_MOUSEMOVE)
        CMessageLoop::PostMove(msg);
    else
        CMessageLoop::PostPrepared(msg);
}

WPARAM KeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    WPARAM flags = 0;
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (mods & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (mods & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

void FollowModifiers(Qt::KeyboardModifiers mods) {
    CKeyState::ArrivedModifier(VK_SHIFT, (mods & Qt::ShiftModifier) != 0);
    CKeyState::ArrivedModifier(VK_CONTROL, (mods & Qt::ControlModifier) != 0);
    CKeyState::ArrivedModifier(VK_MENU, (mods & Qt::AltModifier) != 0);
}

// The client message of a mouse event, as for a class that takes double
// clicks.
UINT MouseMessage(Qt::MouseButton button, CInputRouter::MouseKind kind) {
    const bool right = button == Qt::RightButton;
    switch (kind) {
        case CInputRouter::MouseKind::Press:
            return right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
        case CInputRouter::MouseKind::Release:
            return right ? WM_RBUTTONUP : WM_LBUTTONUP;
        case CInputRouter::MouseKind::DoubleClick:
            return right ? WM_RBUTTONDBLCLK : WM_LBUTTONDBLCLK;
        default:
            return WM_MOUSEMOVE;
    }
}

// The buttons and moves over a window's frame, in screen coordinates; the
// loop asks the window which part of the frame it is.
UINT NonClientMessage(UINT clientMessage) {
    switch (clientMessage) {
        case WM_MOUSEMOVE: return WM_NCMOUSEMOVE;
        case WM_LBUTTONUP: return WM_NCLBUTTONUP;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: return WM_NCLBUTTONDOWN;
        case WM_RBUTTONUP: return WM_NCRBUTTONUP;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK: return WM_NCRBUTTONDOWN;
        default: return 0;
    }
}

// A double click for a window whose class takes none is a press.
UINT ForClass(UINT message, const CWnd* wnd) {
    if ((wnd->PlatformImpl().classStyle & CS_DBLCLKS) != 0 || !IsDoubleClick(message))
        return message;
    return PressOf(message);
}

// The second press of a double click is one only for the window that took
// the first press, with the same button; elsewhere it is a press.
UINT ForFirstPress(UINT message, const CWnd* target) {
    if (!IsDoubleClick(message)) return message;
    const bool same = g_lastPress.wnd.Is(target) && g_lastPress.message == PressOf(message);
    return same ? message : PressOf(message);
}

MSG Nowhere(MSG msg) {
    msg.hwnd = nullptr;
    msg.message = WM_NULL;
    msg.inputMessage = 0;
    return msg;
}

// The window holding the mouse, unless a hold has disabled its top-level
// window since (disabling ends the capture; this covers a capture taken
// afterwards by a held window).
CWnd* LiveCapture() {
    CWnd* capture = CWnd::GetCapture();
    return capture && capture->GetTopLevelParent()->IsWindowEnabled() ? capture : nullptr;
}

// A mouse message lands in a window's client area (client coordinates,
// the class's kind of click) or, for a window that does not hold the
// capture, on its frame (screen coordinates).
MSG AimMouse(MSG msg) {
    CWnd* capture = LiveCapture();
    CWnd* target = capture ? capture : CWnd::WindowFromPoint(msg.pt);
    if (!target) return Nowhere(msg);
    const UINT clientMessage = ForFirstPress(msg.inputMessage, target);
    CPoint client(msg.pt);
    target->ScreenToClient(&client);
    CRect rect;
    target->GetClientRect(&rect);
    msg.hwnd = target;
    msg.inputMessage = 0;
    if (!capture && !rect.PtInRect(client)) {
        msg.message = NonClientMessage(clientMessage);
        msg.wParam = 0;
        msg.lParam = MAKELPARAM(msg.pt.x, msg.pt.y);
        return msg;
    }
    msg.message = ForClass(clientMessage, target);
    msg.wParam = msg.inputFlags;
    msg.lParam = MAKELPARAM(client.x, client.y);
    return msg;
}

MSG AimWheel(MSG msg) {
    CWnd* target = CWnd::WindowFromPoint(msg.pt);
    if (!target) return Nowhere(msg);
    msg.hwnd = target;
    msg.message = WM_MOUSEWHEEL;
    msg.inputMessage = 0;
    return msg;
}

// The focus window, else the top-level window the key came to; nowhere
// while that window's top-level window is held.
MSG AimKey(MSG msg) {
    CWnd* target = CWnd::GetFocus();
    if (!target && CWindowList::IsAlive(msg.hwnd)) target = msg.hwnd;
    if (!target || !target->GetTopLevelParent()->IsWindowEnabled()) return Nowhere(msg);
    msg.hwnd = target;
    msg.message = msg.inputMessage;
    msg.inputMessage = 0;
    return msg;
}

bool IsClientButtonDown(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN;
}

// The press a double click may follow, once a press has been taken: a
// window's client press is one; a double click, a press on a frame and a
// press that went nowhere (over a held window, or at a disabled one) end
// the pairing, so that the press after them is a first one whatever the
// window system made of it.
void FollowPress(const MSG& aimed) {
    if (CWindowList::IsAlive(aimed.hwnd) && IsClientButtonDown(aimed.message)) {
        g_lastPress = {CWindowRef(aimed.hwnd), aimed.message};
    } else {
        g_lastPress = SLastPress();
    }
}

// A window pressed comes to the front of the stacking (the window system
// raised it for the press) when the press is taken: the press after it is
// aimed by the stacking this one left.
void RaisePressed(const MSG& aimed) {
    if (!CWindowList::IsAlive(aimed.hwnd)) return;
    if (IsClientButtonDown(aimed.message) || IsDoubleClick(aimed.message) ||
        aimed.message == WM_NCLBUTTONDOWN || aimed.message == WM_NCRBUTTONDOWN)
        COwnedStacking::CameToFront(aimed.hwnd->GetTopLevelParent());
}

}  // namespace

void CInputRouter::Install() {
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp,
                     [](Qt::ApplicationState state) {
                         const bool active = state == Qt::ApplicationActive;
                         if (active == g_appActive) return;
                         g_appActive = active;
                         for (CWnd* top : CWindowList::TopLevelsFrontFirst()) {
                             CMessageLoop::Post(top, WM_ACTIVATEAPP, active ? TRUE : FALSE, 0);
                         }
                     });
}

QWidget* CInputRouter::CursorWidget() {
    return g_cursorWidget.data();
}

uint64_t CInputRouter::ArrivalCount() {
    return g_arrivals;
}

void CInputRouter::Reset() {
    g_lastPress = SLastPress();
}

void CInputRouter::Mouse(CWindowWidget* widget, QMouseEvent* event, MouseKind kind) {
    FollowModifiers(event->modifiers());
    const int vk = event->button() == Qt::RightButton ? VK_RBUTTON : VK_LBUTTON;
    if (kind == MouseKind::Press || kind == MouseKind::DoubleClick) CKeyState::Arrived(vk, true);
    if (kind == MouseKind::Release) CKeyState::Arrived(vk, false);
    if (!widget->Wnd()) return;
    const QPoint global = event->globalPosition().toPoint();
    const WPARAM flags = KeyFlags(event->buttons(), event->modifiers());
    MSG msg = InputMessage(widget->Wnd(), MouseMessage(event->button(), kind), flags, 0, global);
    msg.inputFlags = flags;
    if (kind == MouseKind::Press || kind == MouseKind::DoubleClick) msg.lPrivate |= kPress;
    PostInput(msg);
}

MSG CInputRouter::Aimed(const MSG& msg) {
    if (!IsUnaimed(msg)) return msg;
    if (IsKeyMessage(msg.inputMessage)) return AimKey(msg);
    if (msg.inputMessage == WM_MOUSEWHEEL) return AimWheel(msg);
    return AimMouse(msg);
}

void CInputRouter::Taken(const MSG& aimed) {
    if (!IsFromInput(aimed)) return;
    // Shift and the buttons as they were when this input came, however late
    // it is taken (or dropped, its window held).
    CKeyState::Taken(aimed.inputKeys);
    if (aimed.lPrivate & kActivation) {
        if (CWindowList::IsAlive(aimed.hwnd)) COwnedStacking::CameToFront(aimed.hwnd);
        return;
    }
    CKeyState::TakenInput(IsKeyMessage(aimed.message));
    if (aimed.lPrivate & kPress) {
        FollowPress(aimed);
        RaisePressed(aimed);
    }
    if (!CWindowList::IsAlive(aimed.hwnd)) return;
    const bool mouse = IsNonClientMouse(aimed.message) ||
                       (aimed.message >= WM_MOUSEFIRST && aimed.message <= WM_MOUSELAST);
    if (mouse) g_cursorWidget = aimed.hwnd->PlatformImpl().widget.data();
}

void CInputRouter::Wheel(CWindowWidget* widget, QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta == 0 || !widget->Wnd()) return;
    const QPoint global = event->globalPosition().toPoint();
    const WPARAM wParam =
        MAKEWPARAM(static_cast<int>(KeyFlags(event->buttons(), event->modifiers())),
                   std::clamp(delta, -32768, 32767));
    PostInput(InputMessage(widget->Wnd(), WM_MOUSEWHEEL, wParam,
                           MAKELPARAM(global.x(), global.y()), global));
}

void CInputRouter::Leave(CWindowWidget* widget) {
    if (!widget->Wnd()) return;
    MSG msg = InputMessage(widget->Wnd(), WM_MOUSELEAVE, 0, 0, QCursor::pos());
    // Told to the window the pointer left, whatever holds the mouse.
    msg.hwnd = widget->Wnd();
    msg.inputMessage = 0;
    PostInput(msg);
}

void CInputRouter::Key(CWindowWidget* widget, QKeyEvent* event, bool press) {
    FollowModifiers(event->modifiers());
    const int vk = VirtualKey(event->key(), (event->modifiers() & Qt::KeypadModifier) != 0);
    if (event->isAutoRepeat() && !press) return;
    if (vk) CKeyState::Arrived(vk, press);
    CWnd* origin = widget->Wnd();
    const QPoint global = QCursor::pos();
    uint64_t pressSerial = 0;
    if (vk) {
        LPARAM flags = 1;
        if (event->isAutoRepeat()) flags |= LPARAM{1} << 30;
        if (!press) flags |= (LPARAM{1} << 30) | (LPARAM{1} << 31);
        const MSG key = InputMessage(origin, press ? WM_KEYDOWN : WM_KEYUP,
                                     static_cast<WPARAM>(vk), flags, global);
        pressSerial = key.inputSerial;
        PostInput(key);
    }
    if (!press) return;
    for (const char32_t c : event->text().toUcs4()) {
        if (c >= 32 || c == 8 || c == 9 || c == 13 || c == 27) {
            MSG typed = InputMessage(origin, WM_CHAR, static_cast<WPARAM>(c), 1, global);
            // The press it came with: a loop that takes the press for itself
            // (a menu's) drops what it typed.
            typed.inputFlags = pressSerial;
            PostInput(typed);
        }
    }
}

void CInputRouter::Dropped(const MSG& aimed) {
    if (IsFromInput(aimed) && (aimed.lPrivate & kPress)) g_lastPress = SLastPress();
}

void CInputRouter::PostBehindInput(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg = InputMessage(wnd, message, wParam, lParam, QCursor::pos());
    msg.hwnd = wnd;
    msg.inputMessage = 0;
    CMessageLoop::PostPrepared(msg);
}

void CInputRouter::Activated(CWindowWidget* widget) {
    if (!widget->Wnd()) return;
    // Queued in its order with the input, already aimed at nothing: the
    // take that reaches it drops it and moves the stacking.
    MSG msg = InputMessage(widget->Wnd(), WM_NULL, 0, 0, QCursor::pos());
    msg.inputMessage = 0;
    msg.lPrivate |= kActivation;
    PostInput(msg);
}

namespace {

// The window that has the activation, as a person sees it, while `wnd`
// has it in the window system: a window without a frame of its own that
// belongs to another (a menu, a dropped list) never takes it on a desktop,
// so its owner keeps it.
CWnd* ActivationHolder(CWnd* wnd) {
    while (wnd && !wnd->PlatformImpl().NativeFrame() && wnd->GetOwner())
        wnd = wnd->GetOwner()->GetTopLevelParent();
    return wnd;
}

}  // namespace

void CInputRouter::Deactivated(CWindowWidget* widget) {
    CWnd* lost = ActivationHolder(widget->Wnd());
    auto* now = dynamic_cast<CWindowWidget*>(QApplication::activeWindow());
    // From a window to its own menu, or back: nothing is lost.
    if (!lost || (now && ActivationHolder(now->Wnd()) == lost)) return;
    MSG msg = InputMessage(lost, WM_ACTIVATE, WA_INACTIVE, 0, QCursor::pos());
    msg.hwnd = lost;
    msg.inputMessage = 0;
    PostInput(msg);
}

void CInputRouter::Close(CWindowWidget* widget) {
    if (widget->Wnd()) CMessageLoop::Post(widget->Wnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
}

int CInputRouter::VirtualKey(int key, bool keypad) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (keypad ? VK_NUMPAD0 : '0') + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + (key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return VK_TAB;
        case Qt::Key_Backspace:
            return VK_BACK;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Delete:
            return VK_DELETE;
        case Qt::Key_Shift:
            return VK_SHIFT;
        case Qt::Key_Control:
            return VK_CONTROL;
        case Qt::Key_Alt:
            return VK_MENU;
        default:
            return 0;
    }
}
