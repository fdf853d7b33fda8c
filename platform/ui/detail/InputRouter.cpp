#include "platform/ui/detail/InputRouter.h"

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
#include "platform/ui/detail/WindowList.h"
#include "platform/ui/detail/WndImpl.h"

namespace {

QPointer<QWidget> g_cursorWidget;
bool g_appActive = false;

// lPrivate: the message came from the input; a mouse message went to the
// window that held the capture when Qt delivered it.
constexpr DWORD kFromInput = 1;
constexpr DWORD kByCapture = 2;

MSG InputMessage(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, QPoint global) {
    MSG msg;
    msg.hwnd = wnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = CClock::GetTickCount();
    msg.pt = POINT{global.x(), global.y()};
    msg.lPrivate = kFromInput;
    return msg;
}

void PostInput(const MSG& msg) {
    // Like the system's queue, only the latest of a run of mouse moves is
    // kept. Nothing here may take Qt's events: a click read meanwhile would
    // be queued ahead of the move that came before it.
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE)
        CMessageLoop::PostMove(msg);
    else
        CMessageLoop::PostPrepared(msg);
}

void PostInput(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, QPoint global) {
    PostInput(InputMessage(wnd, message, wParam, lParam, global));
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
    CKeyState::SetDown(VK_SHIFT, (mods & Qt::ShiftModifier) != 0);
    CKeyState::SetDown(VK_CONTROL, (mods & Qt::ControlModifier) != 0);
    CKeyState::SetDown(VK_MENU, (mods & Qt::AltModifier) != 0);
}

CWnd* DeepestUnder(CWnd* top, QPoint global) {
    CWnd* found = top;
    for (bool descended = true; descended;) {
        descended = false;
        const auto& children = found->PlatformImpl().children;
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            CWnd* child = *it;
            if (!child->IsWindowVisible() || !child->IsWindowEnabled()) continue;
            CRect r;
            child->GetWindowRect(&r);
            if (r.PtInRect(CPoint(global.x(), global.y()))) {
                found = child;
                descended = true;
                break;
            }
        }
    }
    return found;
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

// The left button and moves over a window's frame, in screen coordinates;
// the loop asks the window which part of the frame it is. 0 for the other
// buttons, which the frame ignores.
UINT NonClientMessage(UINT clientMessage) {
    switch (clientMessage) {
        case WM_MOUSEMOVE: return WM_NCMOUSEMOVE;
        case WM_LBUTTONUP: return WM_NCLBUTTONUP;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: return WM_NCLBUTTONDOWN;
        default: return 0;
    }
}

// A double click for a window whose class takes none is a press.
UINT ForClass(UINT message, const CWnd* wnd) {
    if ((wnd->PlatformImpl().classStyle & CS_DBLCLKS) != 0) return message;
    if (message == WM_LBUTTONDBLCLK) return WM_LBUTTONDOWN;
    if (message == WM_RBUTTONDBLCLK) return WM_RBUTTONDOWN;
    return message;
}

// Where a mouse message for a window lands: its client area (client
// coordinates, the class's kind of click) or, for a window that does not
// hold the capture, its frame (screen coordinates). Message 0: nowhere.
struct SAimed {
    UINT message;
    LPARAM lParam;
    bool frame;
};

SAimed Aim(CWnd* target, bool captured, POINT screen, UINT clientMessage) {
    CPoint client(screen.x, screen.y);
    target->ScreenToClient(&client);
    CRect rect;
    target->GetClientRect(&rect);
    if (!captured && !rect.PtInRect(client))
        return {NonClientMessage(clientMessage), MAKELPARAM(screen.x, screen.y), true};
    return {ForClass(clientMessage, target), MAKELPARAM(client.x, client.y), false};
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

void CInputRouter::Mouse(CWindowWidget* widget, QMouseEvent* event, MouseKind kind) {
    FollowModifiers(event->modifiers());
    const int vk = event->button() == Qt::RightButton ? VK_RBUTTON : VK_LBUTTON;
    if (kind == MouseKind::Press || kind == MouseKind::DoubleClick) CKeyState::Press(vk);
    if (kind == MouseKind::Release) CKeyState::Release(vk);
    if (!widget->Wnd()) return;
    const QPoint global = event->globalPosition().toPoint();
    // Where the message would go now. It is aimed again when it is taken
    // (AimWhenTaken); this first aim only places it for a look at the
    // queue by window and for the merging of moves.
    CWnd* target = CWnd::GetCapture();
    const bool byCapture = target != nullptr;
    if (!target) target = DeepestUnder(widget->Wnd()->GetTopLevelParent(), global);
    g_cursorWidget = target->PlatformImpl().widget.data();
    const UINT clientMessage = MouseMessage(event->button(), kind);
    const SAimed aimed = Aim(target, byCapture, POINT{global.x(), global.y()}, clientMessage);
    const WPARAM flags = KeyFlags(event->buttons(), event->modifiers());
    MSG msg = InputMessage(target, aimed.message ? aimed.message : clientMessage,
                           aimed.frame ? 0 : flags, aimed.lParam, global);
    if (byCapture) msg.lPrivate |= kByCapture;
    msg.inputMessage = clientMessage;
    msg.inputFlags = flags;
    PostInput(msg);
}

// The window a mouse message goes to when no window holds the mouse: the
// deepest enabled one under the pointer in the top-level window Qt gave the
// message to, while that window is still shown; otherwise (it is gone, or
// the message went to a capture since ended) the window under the pointer.
// nullptr: over no window of ours, or over a disabled one.
CWnd* CInputRouter::UnderThePointer(const MSG& msg) {
    CWnd* top = nullptr;
    if ((msg.lPrivate & kByCapture) == 0 && CWindowList::IsAlive(msg.hwnd)) {
        top = msg.hwnd->GetTopLevelParent();
        if (!top->IsWindowVisible()) top = nullptr;
    }
    if (!top) return CWnd::WindowFromPoint(msg.pt);
    return top->IsWindowEnabled() ? DeepestUnder(top, QPoint(msg.pt.x, msg.pt.y)) : nullptr;
}

void CInputRouter::AimWhenTaken(MSG& msg) {
    if (!IsFromInput(msg) || msg.inputMessage == 0) return;
    const UINT clientMessage = msg.inputMessage;
    CWnd* capture = CWnd::GetCapture();
    CWnd* target = capture ? capture : UnderThePointer(msg);
    const SAimed aimed =
        target ? Aim(target, capture != nullptr, msg.pt, clientMessage) : SAimed{WM_NULL, 0, false};
    // Aimed once: a copy posted again goes where this one went.
    msg.lPrivate &= ~kByCapture;
    msg.inputMessage = 0;
    if (aimed.message == WM_NULL) {
        // Nobody's: over no window of ours, a disabled one, or a frame
        // that takes no such click.
        msg.hwnd = nullptr;
        msg.message = WM_NULL;
        return;
    }
    g_cursorWidget = target->PlatformImpl().widget.data();
    msg.hwnd = target;
    msg.message = aimed.message;
    msg.wParam = aimed.frame ? 0 : msg.inputFlags;
    msg.lParam = aimed.lParam;
}

void CInputRouter::Wheel(CWindowWidget* widget, QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta == 0 || !widget->Wnd()) return;
    const QPoint global = event->globalPosition().toPoint();
    CWnd* top = widget->Wnd()->GetTopLevelParent();
    if (!top->IsWindowEnabled()) return;
    CWnd* target = DeepestUnder(top, global);
    const WPARAM wParam =
        MAKEWPARAM(static_cast<int>(KeyFlags(event->buttons(), event->modifiers())),
                   std::clamp(delta, -32768, 32767));
    PostInput(target, WM_MOUSEWHEEL, wParam, MAKELPARAM(global.x(), global.y()), global);
}

void CInputRouter::Leave(CWindowWidget* widget) {
    if (!widget->Wnd()) return;
    PostInput(widget->Wnd(), WM_MOUSELEAVE, 0, 0, QCursor::pos());
}

void CInputRouter::Key(CWindowWidget* widget, QKeyEvent* event, bool press) {
    FollowModifiers(event->modifiers());
    const int vk = VirtualKey(event->key());
    if (event->isAutoRepeat() && !press) return;
    if (vk) {
        if (press) {
            CKeyState::Press(vk);
        } else {
            CKeyState::Release(vk);
        }
    }
    CWnd* target = CWnd::GetFocus();
    if (!target && widget->Wnd()) target = widget->Wnd()->GetTopLevelParent();
    if (!target || !target->GetTopLevelParent()->IsWindowEnabled()) return;
    const QPoint global = QCursor::pos();
    if (vk) {
        LPARAM flags = 1;
        if (event->isAutoRepeat()) flags |= LPARAM{1} << 30;
        if (!press) flags |= (LPARAM{1} << 30) | (LPARAM{1} << 31);
        PostInput(target, press ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(vk), flags, global);
    }
    if (!press) return;
    for (const char32_t c : event->text().toUcs4()) {
        if (c >= 32 || c == 8 || c == 9 || c == 13 || c == 27) {
            PostInput(target, WM_CHAR, static_cast<WPARAM>(c), 1, global);
        }
    }
}

void CInputRouter::Close(CWindowWidget* widget) {
    if (widget->Wnd()) CMessageLoop::Post(widget->Wnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
}

int CInputRouter::VirtualKey(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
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
