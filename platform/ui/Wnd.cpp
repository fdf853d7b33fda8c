/*
 * Builds the program's window object on a toolkit widget. Each CWnd owns an Impl that holds its
 * styles, its parent or owner, its children, its invalid region, its paint state and its widget.
 * Messages travel SendMessage, then WindowProc, then DispatchToHandler or DispatchInput, then the
 * On handlers. The base handlers call Default(), which runs DefWindowProc on the message that
 * CurrentMessage saved. Focus and capture are file-wide pointers that are checked against
 * CWindowList before use, because any send may destroy a window. Client coordinates are the
 * widget's own, less the non-client margins that the program draws itself.
 */
#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QPainter>
#include <QWindow>

#include "platform/core/Clock.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/PaintObserver.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/TaskModalScope.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/WndClassRegistry.h"
#include "platform/ui/detail/ActivationFocus.h"
#include "platform/ui/detail/MenuTracker.h"
#include "platform/ui/detail/NonClientPainter.h"
#include "platform/ui/detail/OwnedStacking.h"
#include "platform/ui/detail/ScrollBars.h"
#include "platform/ui/detail/ScrollTracker.h"
#include "platform/ui/detail/SizeTracker.h"
#include "platform/ui/detail/UiSystem.h"
#include "platform/ui/detail/WindowList.h"
#include "platform/ui/detail/WndImpl.h"

namespace {

// The window with the keyboard focus, as this code tracks it; GetFocus returns null once the
// window has left CWindowList.
CWnd* g_focus = nullptr;
// The window that holds the mouse capture; GetCapture checks it the same way as the focus.
CWnd* g_capture = nullptr;

// Hands the capture to `next` (nullptr: nobody); the window that held it is
// told, after the change, as a desktop tells it.
void MoveCapture(CWnd* next) {
    // Reading through GetCapture makes a holder that is already gone count as none, so it is not
    // told.
    CWnd* old = CWnd::GetCapture();
    g_capture = next;
    // Giving the capture to the window that already holds it sends nothing.
    if (!old || old == next) return;
    // A hold of the window's own scroll bar ends with the capture, whatever
    // the window's handlers make of its loss.
    CScrollTracker::CaptureLost(old);
    // CaptureLost may have destroyed the old holder, so it is looked up again before it is told.
    // lParam carries the new holder, or 0 when nobody takes the capture.
    if (CWindowList::IsAlive(old))
        old->SendMessage(WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(next));
}

// A window is destroyed: a capture that it holds, or a window that goes
// with it (a child, an owned window), ends as any capture ends. Its holder
// is told before anything that goes hears WM_DESTROY, so that a drag it
// follows ends while the windows it reports to are whole. True when what
// the drag's end did destroyed the window meanwhile.
bool EndCaptureGoingWith(CWnd* going) {
    // The walk goes through GetParent, which gives the owner for a top-level window, so a capture
    // held by a child or by an owned window of `going` also counts.
    const CWnd* w = CWnd::GetCapture();
    while (w && w != going) w = w->GetParent();
    if (!w) return false;
    MoveCapture(nullptr);
    // A true result tells DestroyWindow to stop, because the window already went while the drag
    // ended.
    return !CWindowList::IsAlive(going) || !going->IsWindow();
}

// Restores the message being handled when a handler returns, so that
// Default() inside nested sends sees its own message.
class CurrentMessage {
public:
    // The previous values are saved so that nesting unwinds. For example, OnPaint sends
    // WM_ERASEBKGND, and after that send returns, Default() inside OnPaint sees WM_PAINT again.
    CurrentMessage(CWnd::Impl& impl, UINT m, WPARAM w, LPARAM l)
        : m_impl(impl), m_m(impl.curMessage), m_w(impl.curWParam), m_l(impl.curLParam) {
        impl.curMessage = m;
        impl.curWParam = w;
        impl.curLParam = l;
    }
    ~CurrentMessage() {
        m_impl.curMessage = m_m;
        m_impl.curWParam = m_w;
        m_impl.curLParam = m_l;
    }

private:
    CWnd::Impl& m_impl;
    UINT m_m;
    WPARAM m_w;
    LPARAM m_l;
};

QRgb BackgroundPixel(const CWnd::Impl& impl) {
    // classBackground holds a system colour index plus one, with 0 meaning none, so 0 falls back
    // to COLOR_WINDOW.
    int index = impl.classBackground > 0 ? impl.classBackground - 1 : COLOR_WINDOW;
    return CUiSystem::ToPixel(GetSysColor(index));
}

// The buttons the window manager draws in a window's frame: the close
// button, and a minimise or maximise button only where the style has one, as
// a desktop draws them (a box or a dialog has the close button alone). Left
// to itself the toolkit asks for both for every window it takes as a main
// window.
Qt::WindowFlags FrameButtonHints(DWORD style) {
    // CustomizeWindowHint switches off the toolkit's default set of buttons, so only the hints
    // added here show; the close button is always among them.
    Qt::WindowFlags hints =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (style & WS_SYSMENU) hints |= Qt::WindowSystemMenuHint;
    if (style & WS_MINIMIZEBOX) hints |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX) hints |= Qt::WindowMaximizeButtonHint;
    return hints;
}

Qt::WindowFlags TopLevelFlags(const CWnd::Impl& impl) {
    // An owned window must be of a transient kind: only then does the toolkit
    // tell the window manager whose window it belongs to, and a manager that
    // prevents focus stealing would otherwise open it beneath its owner.
    Qt::WindowFlags flags;
    // An owned window is a Dialog when the manager frames it and a Tool when it is frameless; an
    // unowned window is a plain Window either way.
    if (impl.NativeFrame())
        flags = (impl.owner ? Qt::Dialog : Qt::Window) | FrameButtonHints(impl.style);
    else
        flags = Qt::FramelessWindowHint | (impl.owner ? Qt::Tool : Qt::Window);
    if (impl.exStyle & WS_EX_TOPMOST) flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

// A top-level window shown with activation comes above the others; one with
// the window manager's frame also asks for the focus, as a dialog opened by
// the program is where the person types next.
void RaiseShownWindow(CWnd::Impl& impl) {
    // Raising only applies where the system keeps a stacking order of windows.
    if (CUiSystem::HasWindowStacking()) impl.widget->raise();
    if (impl.NativeFrame()) impl.widget->activateWindow();
}

// The arguments are the outer rectangle. For a child they are in the parent's client coordinates,
// so the parent's client origin in its widget is added.
void PlaceWidget(CWnd::Impl& impl, int x, int y, int width, int height) {
    impl.placing = true;
    // Placed anew: an outer rectangle still waiting for the frame is gone.
    impl.pendingFrame = QRect();
    // Negative sizes become empty ones.
    width = std::max(0, width);
    height = std::max(0, height);
    if (impl.parent) {
        const QPoint origin = impl.parent->PlatformImpl().ClientInWidget().topLeft();
        impl.widget->setGeometry(x + origin.x(), y + origin.y(), width, height);
    } else if (impl.NativeFrame() && impl.widget->isVisible()) {
        const QSize extra = impl.widget->frameGeometry().size() - impl.widget->size();
        const QSize size(std::max(0, width - extra.width()), std::max(0, height - extra.height()));
        impl.PinSize(size);
        impl.widget->move(x, y);
        impl.widget->resize(size);
    } else {
        impl.PinSize(QSize(width, height));
        impl.widget->setGeometry(x, y, width, height);
    }
    impl.placing = false;
}

}  // namespace

void CWnd::Impl::PinSize(const QSize& size) {
    // Only a fixed-size window has its size pinned; any other stays free to resize.
    if (widget && FixedSize()) widget->setFixedSize(size);
}

int CWnd::Impl::BorderWidth() const {
    int b = 0;
    // When the window manager draws the frame, the style's border bits add nothing; only the
    // client and static edges are drawn by the program.
    if (!NativeFrame()) {
        if (style & WS_THICKFRAME) {
            b = GetSystemMetrics(SM_CXFRAME);
        } else if (style & WS_DLGFRAME) {
            b = GetSystemMetrics(SM_CXDLGFRAME);
        } else if (style & WS_BORDER) {
            b = GetSystemMetrics(SM_CXBORDER);
        }
    }
    if (exStyle & WS_EX_CLIENTEDGE) b += GetSystemMetrics(SM_CXEDGE);
    if (exStyle & WS_EX_STATICEDGE) b += GetSystemMetrics(SM_CXBORDER);
    return b;
}

int CWnd::Impl::CaptionHeight() const {
    if (NativeFrame() || (style & WS_CAPTION) != WS_CAPTION) return 0;
    return GetSystemMetrics(SM_CYCAPTION);
}

QMargins CWnd::Impl::NonClient() const {
    const int b = BorderWidth();
    // The top margin holds the caption and the menu bar as well as the border. If SM_CXFRAME were
    // 4, a caption 18 and a menu bar 20, the margins would be 4, 42, 4, 4.
    QMargins m(b, b + CaptionHeight() + menuBarHeight, b, b);
    // The window's own scroll bars take space from the client area on the right and at the bottom.
    if (bars[SB_VERT].shown) m.setRight(m.right() + GetSystemMetrics(SM_CXVSCROLL));
    if (bars[SB_HORZ].shown) m.setBottom(m.bottom() + GetSystemMetrics(SM_CYHSCROLL));
    return m;
}

QRect CWnd::Impl::ClientInWidget() const {
    if (!widget) return QRect();
    QRect r = QRect(QPoint(0, 0), widget->size()).marginsRemoved(NonClient());
    // A widget smaller than its margins gives an empty client area rather than a negative one.
    if (r.width() < 0) r.setWidth(0);
    if (r.height() < 0) r.setHeight(0);
    return r;
}

CWnd::CWnd() : m_impl(std::make_unique<Impl>()) {}

CWnd::~CWnd() {
    // The qualified call runs the base DestroyWindow; a derived class's overrides are already gone
    // at this point.
    if (m_impl->created) CWnd::DestroyWindow();
}

BOOL CWnd::Create(const char* className, const char* windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id) {
    return CreateEx(0, className, windowName, style, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, void* createParam) {
    Impl& impl = *m_impl;
    // A second create, an unknown class, or a child without a live parent is refused before
    // anything is made.
    if (impl.created) return FALSE;
    const CWndClassInfo* cls = CWndClassRegistry::Find(className);
    if (!cls) return FALSE;
    if ((style & WS_CHILD) && (!parent || !parent->IsWindow())) return FALSE;
    CUiSystem::Ensure();

    impl.classStyle = cls->style;
    impl.classCursor = cls->cursor;
    impl.classBackground = cls->background;
    // The visible and disabled bits are left out here and applied at the end through ShowWindow
    // and EnableWindow. Their full paths, with WM_SHOWWINDOW and WM_ENABLE, then run after
    // WM_CREATE.
    impl.style = style & ~(WS_VISIBLE | WS_DISABLED);
    impl.exStyle = exStyle;
    impl.id = id;
    impl.text = windowName ? windowName : "";
    impl.systemClose = true;
    impl.mnemonicsShown = false;
    // A window has either a parent (a child) or an owner (a top-level window made with a parent);
    // the owner is that parent's top-level window.
    if (style & WS_CHILD) {
        impl.parent = parent;
    } else if (parent && parent->IsWindow()) {
        impl.owner = parent->GetTopLevelParent();
    }

    QWidget* qparent = impl.parent ? impl.parent->m_impl->widget.data() : nullptr;
    Qt::WindowFlags flags = impl.parent ? Qt::Widget : TopLevelFlags(impl);
    impl.widget = new CWindowWidget(this, qparent, flags);
    // A child stays hidden until it is shown, also when its parent is shown
    // after it was made (the toolkit would show it along with the parent).
    if (impl.parent) impl.widget->hide();
    if (!impl.parent) {
        impl.widget->setWindowTitle(QString::fromStdString(impl.text));
        if (impl.owner && impl.owner->m_impl->widget) {
            // winId() gives both widgets native windows, so that windowHandle() exists for setting
            // the transient parent.
            impl.widget->winId();
            impl.owner->m_impl->widget->winId();
            impl.widget->windowHandle()->setTransientParent(
                impl.owner->m_impl->widget->windowHandle());
        }
    }
    // The window is registered before any message, so that IsWindow and CWindowList::IsAlive hold
    // inside WM_CREATE.
    impl.created = true;
    CWindowList::Add(this);
    if (impl.parent) impl.parent->m_impl->children.push_back(this);
    impl.bars[SB_VERT].shown = (style & WS_VSCROLL) != 0;
    impl.bars[SB_HORZ].shown = (style & WS_HSCROLL) != 0;

    // The window is placed before WM_CREATE, so that the handler already sees its size and client
    // area.
    PlaceWidget(impl, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    impl.widget->ClearSurface(BackgroundPixel(impl));
    CScrollBars::Layout(this);
    CNonClientPainter::Paint(this);

    CREATESTRUCT cs;
    cs.lpCreateParams = createParam;
    cs.hwndParent = parent;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.style = style;
    cs.dwExStyle = exStyle;
    cs.lpszName = windowName;
    cs.lpszClass = className;
    // -1 from WM_CREATE aborts the creation. The window is destroyed unless the handler already
    // did it.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        if (IsWindow()) DestroyWindow();
        return FALSE;
    }
    // The handler may have destroyed the window itself.
    if (!IsWindow()) return FALSE;

    CRect client;
    GetClientRect(&client);
    // WM_SIZE carries the client size. WM_MOVE carries the client origin in the parent's client
    // coordinates, or on the screen for a top-level window, since a null target maps to the
    // screen.
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    CPoint origin(0, 0);
    MapWindowPoints(impl.parent, &origin, 1);
    SendMessage(WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
    if (!IsWindow()) return FALSE;
    if (!impl.parent) {
        const MINMAXINFO info = CSizeTracker::TrackLimits(this);
        // The minimum tracking size from the size rules becomes the widget's minimum, only for a
        // resizable top-level window that has one.
        if (!impl.FixedSize() && (info.ptMinTrackSize.x > 0 || info.ptMinTrackSize.y > 0)) {
            impl.widget->setMinimumSize(info.ptMinTrackSize.x, info.ptMinTrackSize.y);
        }
    }
    Invalidate(TRUE);
    if (style & WS_DISABLED) EnableWindow(FALSE);
    if (!impl.parent) CTaskModalScope::HoldMade(this);
    if (style & WS_VISIBLE) ShowWindow(SW_SHOW);
    // The result tells whether the window survived being shown.
    return IsWindow();
}

BOOL CWnd::DestroyWindow() {
    Impl& impl = *m_impl;
    if (!impl.created) return FALSE;
    // Ending a drag can destroy this window; if it did, nothing is left to do.
    if (EndCaptureGoingWith(this)) return TRUE;
    CActivationFocus::GiveBack(this);
    if (g_focus == this) g_focus = nullptr;
    // WM_DESTROY reaches this window before its children and owned windows, which are destroyed
    // after it in that order.
    SendMessage(WM_DESTROY);
    // The loop runs over a copy, because each child's DestroyWindow erases the child from this
    // list.
    for (CWnd* child : std::vector<CWnd*>(impl.children)) {
        if (CWindowList::IsAlive(child)) child->DestroyWindow();
    }
    // Owned windows are found by scanning every window, since an owner keeps no list of them.
    for (CWnd* w : std::vector<CWnd*>(CWindowList::All())) {
        if (CWindowList::IsAlive(w) && w->m_impl->owner == this) w->DestroyWindow();
    }
    CMessageLoop::ForgetWindow(this);
    CWindowList::Remove(this);
    if (impl.parent) {
        auto& siblings = impl.parent->m_impl->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    // These are cleared after the children are gone. From here on IsWindow is false and sends to
    // the window return 0.
    impl.created = false;
    impl.children.clear();
    impl.invalid = QRegion();
    // A RunModalLoop running for this window sees the flag and stops.
    impl.modalEnded = true;
    if (impl.widget) {
        impl.widget->Detach();
        delete impl.widget.data();
    }
    // PostNcDestroy comes last; no member is touched after it.
    PostNcDestroy();
    return TRUE;
}

BOOL CWnd::IsWindow() const {
    return m_impl->created;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow()) return FALSE;
    CMessageLoop::Post(this, message, wParam, lParam);
    return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The send is a direct, synchronous call into WindowProc; a destroyed window gets nothing and
    // yields 0.
    if (!IsWindow()) return 0;
    return WindowProc(message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    CurrentMessage current(*m_impl, message, wParam, lParam);
    bool handled = true;
    // A message with no handler here, or a WM_COMMAND that OnCommand refuses, falls to
    // DefWindowProc.
    LRESULT result = DispatchToHandler(message, wParam, lParam, handled);
    if (!handled) result = DefWindowProc(message, wParam, lParam);
    return result;
}

// The message replayed is the one WindowProc saved for this window, so Default is only meaningful
// inside a handler.
LRESULT CWnd::Default() {
    return DefWindowProc(m_impl->curMessage, m_impl->curWParam, m_impl->curLParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) {
    return FALSE;
}

LRESULT CWnd::DispatchToHandler(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    switch (message) {
        case WM_CREATE:
            return OnCreate(reinterpret_cast<CREATESTRUCT*>(lParam));
        case WM_DESTROY:
            OnDestroy();
            return 0;
        case WM_CLOSE:
            OnClose();
            return 0;
        case WM_SIZE:
            OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_MOVE:
            OnMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            return 0;
        case WM_SHOWWINDOW:
            OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
            return 0;
        case WM_PAINT: {
            CPaintObserver::Scope paint(this);
            OnPaint();
            return 0;
        }
        case WM_ERASEBKGND:
            return OnEraseBkgnd(reinterpret_cast<CDC*>(wParam));
        case WM_TIMER:
            OnTimer(wParam);
            return 0;
        case WM_COMMAND:
            // A refused command goes on to DefWindowProc, which returns 0 for it.
            handled = OnCommand(wParam, lParam) != FALSE;
            return handled ? 1 : 0;
        case WM_SYSCOMMAND:
            OnSysCommand(static_cast<UINT>(wParam), lParam);
            return 0;
        case WM_SETCURSOR:
            return OnSetCursor(reinterpret_cast<CWnd*>(wParam), LOWORD(lParam), HIWORD(lParam));
        case WM_NCHITTEST:
            return OnNcHitTest(CPoint(lParam));
        case WM_GETMINMAXINFO:
            OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
            return 0;
        case WM_HSCROLL:
            OnHScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<CWnd*>(lParam));
            return 0;
        case WM_VSCROLL:
            OnVScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<CWnd*>(lParam));
            return 0;
        case WM_ACTIVATEAPP:
            OnActivateApp(static_cast<BOOL>(wParam), static_cast<DWORD>(lParam));
            return 0;
        case WM_SETFOCUS:
            OnSetFocus(reinterpret_cast<CWnd*>(wParam));
            return 0;
        case WM_KILLFOCUS:
            OnKillFocus(reinterpret_cast<CWnd*>(wParam));
            return 0;
        case WM_CAPTURECHANGED:
            OnCaptureChanged(reinterpret_cast<CWnd*>(lParam));
            return 0;
        default:
            // Input messages go to DispatchInput; a message it does not know marks `handled`
            // false.
            return DispatchInput(message, wParam, lParam, handled);
    }
}

LRESULT CWnd::DispatchInput(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    const UINT flags = static_cast<UINT>(wParam);
    // Mouse messages carry the client point in lParam; for key messages `point` is unused.
    const CPoint point(lParam);
    switch (message) {
        case WM_MOUSEMOVE:
            OnMouseMove(flags, point);
            return 0;
        case WM_LBUTTONDOWN:
            OnLButtonDown(flags, point);
            return 0;
        case WM_LBUTTONUP:
            OnLButtonUp(flags, point);
            return 0;
        case WM_LBUTTONDBLCLK:
            OnLButtonDblClk(flags, point);
            return 0;
        case WM_RBUTTONDOWN:
            OnRButtonDown(flags, point);
            return 0;
        case WM_RBUTTONUP:
            OnRButtonUp(flags, point);
            return 0;
        case WM_RBUTTONDBLCLK:
            OnRButtonDblClk(flags, point);
            return 0;
        case WM_MOUSEWHEEL:
            // The wheel delta is signed: positive rolls away from the person.
            return OnMouseWheel(GET_KEYSTATE_WPARAM(wParam),
                                static_cast<short>(GET_WHEEL_DELTA_WPARAM(wParam)), point);
        case WM_KEYDOWN:
            // For keys, lParam's low half is the repeat count and its high half the flags.
            OnKeyDown(flags, LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_KEYUP:
            OnKeyUp(flags, LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_CHAR:
            OnChar(flags, LOWORD(lParam), HIWORD(lParam));
            return 0;
        default:
            handled = false;
            return 0;
    }
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow()) return 0;
    Impl& impl = *m_impl;
    switch (message) {
        case WM_CLOSE:
            // With no handler of its own, a window asked to close destroys itself.
            DestroyWindow();
            return 0;
        case WM_ACTIVATE:
            // A window that loses the activation closes the menus it runs,
            // whatever loop they are in.
            if (LOWORD(wParam) == WA_INACTIVE) CMenuTracker::EndFor(this);
            return 0;
        case WM_SYSCOMMAND:
            // The low four bits of a system command carry extra data; for SC_SIZE they carry the
            // edge.
            switch (wParam & 0xFFF0) {
                case SC_CLOSE:
                    if (impl.systemClose) SendMessage(WM_CLOSE);
                    break;
                case SC_MINIMIZE:
                    ShowWindow(SW_MINIMIZE);
                    break;
                case SC_MAXIMIZE:
                    ShowWindow(SW_SHOWMAXIMIZED);
                    break;
                case SC_RESTORE:
                    ShowWindow(SW_RESTORE);
                    break;
                case SC_SIZE:
                    // The edge comes back from the low bits. WM_NCLBUTTONDOWN below sends SC_SIZE
                    // + (hit - HTLEFT + 1), so a press on HTLEFT gives low bits 1, and HTLEFT - 1
                    // + 1 is HTLEFT again.
                    CSizeTracker::Track(this, HTLEFT - 1 + static_cast<int>(wParam & 0xF),
                                        CPoint(lParam));
                    break;
                case SC_VSCROLL:
                case SC_HSCROLL:
                    CScrollTracker::Track(this, (wParam & 0xFFF0) == SC_VSCROLL ? SB_VERT : SB_HORZ,
                                          CPoint(lParam));
                    break;
                default:
                    break;
            }
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // The default paint validates through a paint DC without drawing.
            BeginPaint(&ps);
            EndPaint(&ps);
            return 0;
        }
        case WM_ERASEBKGND: {
            auto* dc = reinterpret_cast<CDC*>(wParam);
            // Without a class background, 0 leaves the background unerased.
            if (!dc || impl.classBackground <= 0) return 0;
            CRect client;
            GetClientRect(&client);
            // classBackground is a system colour index plus one.
            dc->FillSolidRect(client, GetSysColor(impl.classBackground - 1));
            return 1;
        }
        case WM_SETCURSOR: {
            // The parent gets the first say, and a TRUE from it stops the search.
            if (impl.parent && impl.parent->SendMessage(WM_SETCURSOR, wParam, lParam)) return TRUE;
            if (LOWORD(lParam) == HTCLIENT && impl.classCursor) {
                SetCursor(impl.classCursor);
                return TRUE;
            }
            // A sizing hit code gets the matching sizing cursor.
            if (const int sizing = CSizeTracker::CursorFor(LOWORD(lParam))) {
                SetCursor(CCursor::LoadStandard(sizing));
                return TRUE;
            }
            SetCursor(CCursor::LoadStandard(IDC_ARROW));
            // FALSE after the arrow lets the caller know no window chose a cursor.
            return FALSE;
        }
        case WM_NCHITTEST:
            return CNonClientPainter::HitTest(this, CPoint(lParam));
        case WM_NCLBUTTONDOWN:
            // A press on a sizing edge or corner sizes the window; one on
            // its own scroll bar holds the bar.
            if (CSizeTracker::IsSizingHit(static_cast<int>(wParam))) {
                SendMessage(WM_SYSCOMMAND, SC_SIZE + (wParam - HTLEFT + 1), lParam);
            } else if (wParam == HTVSCROLL || wParam == HTHSCROLL) {
                SendMessage(WM_SYSCOMMAND, wParam == HTVSCROLL ? SC_VSCROLL : SC_HSCROLL, lParam);
            }
            return 0;
        case WM_NCRBUTTONUP:
            // A right-button release in the non-client area asks for a context menu, with this
            // window and the screen point.
            SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(this), lParam);
            return 0;
        case WM_CONTEXTMENU:
            // The window's own scroll bar has a menu of its own; anywhere
            // else a child leaves the question to its parent.
            if (const int bar = CScrollTracker::BarAt(this, CPoint(lParam)); bar >= 0) {
                CScrollTracker::ShowMenu(this, bar, CPoint(lParam));
            } else if (impl.parent) {
                // The question climbs the parent chain until a window answers it or the top is
                // reached.
                return impl.parent->SendMessage(message, wParam, lParam);
            }
            return 0;
        case WM_SETTEXT:
            // Null text becomes empty. Only a top-level window has a title for the toolkit; the
            // caption that the program draws is repainted in every case.
            impl.text = lParam ? reinterpret_cast<const char*>(lParam) : "";
            if (impl.widget && !impl.parent) {
                impl.widget->setWindowTitle(QString::fromStdString(impl.text));
            }
            CNonClientPainter::Paint(this);
            return TRUE;
        case WM_SETFONT:
            impl.font = reinterpret_cast<CFont*>(wParam);
            // The low half of lParam is the redraw flag.
            if (LOWORD(lParam)) Invalidate(TRUE);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(impl.font);
        case WM_MOUSEWHEEL:
            // The wheel over the window's own scroll bar steps it; anywhere
            // else a child leaves it to its parent.
            if (const int bar = CScrollTracker::BarAt(this, CPoint(lParam)); bar >= 0) {
                CScrollTracker::Wheel(this, bar, GET_WHEEL_DELTA_WPARAM(wParam));
                return 0;
            }
            if (impl.parent) return impl.parent->SendMessage(message, wParam, lParam);
            return 0;
        default:
            return 0;
    }
}

int CWnd::OnCreate(CREATESTRUCT*) {
    // Each base handler replays its message to DefWindowProc through Default.
    return static_cast<int>(Default());
}
void CWnd::OnDestroy() {
    Default();
}
void CWnd::OnClose() {
    Default();
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnMove(int, int) {
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT) {
    Default();
}
void CWnd::OnPaint() {
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC*) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnTimer(UINT_PTR) {
    Default();
}
BOOL CWnd::OnCommand(WPARAM, LPARAM) {
    // FALSE marks the command as unhandled, so WindowProc passes it on.
    return FALSE;
}
void CWnd::OnSysCommand(UINT, LPARAM) {
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDblClk(UINT, CPoint) {
    Default();
}
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
    return static_cast<BOOL>(Default());
}
LRESULT CWnd::OnNcHitTest(CPoint) {
    return Default();
}
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) {
    Default();
}
void CWnd::OnHScroll(UINT, UINT, CWnd*) {
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CWnd*) {
    Default();
}
void CWnd::OnActivateApp(BOOL, DWORD) {
    Default();
}
void CWnd::OnSetFocus(CWnd*) {
    Default();
}
void CWnd::OnCaptureChanged(CWnd*) {
    Default();
}

void CWnd::OnKillFocus(CWnd*) {
    Default();
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs) {
    if (!IsWindow()) return 0;
    // The interval goes through CClock::Scale, while SetDisplayTimer passes the milliseconds as
    // given.
    CMessageLoop::SetTimer(this, id, CClock::Scale(elapseMs));
    // The result is the id, or 0 with no window.
    return id;
}

UINT_PTR CWnd::SetDisplayTimer(UINT_PTR id, UINT elapseMs) {
    if (!IsWindow()) return 0;
    CMessageLoop::SetTimer(this, id, elapseMs);
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    return CMessageLoop::KillTimer(this, id) ? TRUE : FALSE;
}

int CWnd::RunModalLoop() {
    if (!IsWindow()) return -1;
    // A task-modal box's loop lies beneath this one: held, it would hold
    // the box as well.
    CTaskModalScope::LetGoModal(this);
    Impl& impl = *m_impl;
    // modalResult stays -1 unless EndModalLoop is called before the loop ends.
    impl.modalRunning = true;
    impl.modalEnded = false;
    impl.modalResult = -1;
    CWnd* owner = GetOwner() ? GetOwner()->GetTopLevelParent() : nullptr;
    // The owner is disabled only if it was enabled, and it is re-enabled only in that case and
    // only if it still exists. An owner that someone else disabled stays disabled.
    const bool reenable = owner && owner != this && owner->IsWindowEnabled();
    if (reenable) owner->EnableWindow(FALSE);
    // The window may be destroyed (and even freed) by a handler inside the
    // loop: ask the window list before touching it.
    const bool ended = CMessageLoop::RunNested(
        [this] { return !CWindowList::IsAlive(this) || m_impl->modalEnded; });
    if (reenable && CWindowList::IsAlive(owner)) owner->EnableWindow(TRUE);
    // When the window is gone, -1 is returned and `impl` is not touched.
    if (!CWindowList::IsAlive(this)) return -1;
    impl.modalRunning = false;
    // A loop that ended without its condition being met gives -1.
    return ended ? impl.modalResult : -1;
}

void CWnd::EndModalLoop(int result) {
    // The nested loop sees these flags at its next check; the loop itself is not woken here.
    m_impl->modalResult = result;
    m_impl->modalEnded = true;
}

bool CWnd::IsModalLoopRunning() const {
    return m_impl->modalRunning;
}

// ---- Geometry -------------------------------------------------------------

namespace {

QPoint ClientOriginInWidget(const CWnd* wnd) {
    return wnd->PlatformImpl().ClientInWidget().topLeft();
}

}  // namespace

BOOL CWnd::SetScrollInfo(int bar, SCROLLINFO* info, BOOL) {
    return info ? CScrollBars::Set(this, bar, *info) : FALSE;
}

BOOL CWnd::GetScrollInfo(int bar, SCROLLINFO* info, UINT mask) const {
    return info ? CScrollBars::Get(this, bar, *info, mask) : FALSE;
}

int CWnd::SetScrollPos(int bar, int pos, BOOL redraw) {
    // The old position is returned, 0 when the bar cannot be read.
    const int old = GetScrollPos(bar);
    SCROLLINFO si;
    si.fMask = SIF_POS;
    si.nPos = pos;
    SetScrollInfo(bar, &si, redraw);
    return old;
}

int CWnd::GetScrollPos(int bar) const {
    SCROLLINFO si;
    return GetScrollInfo(bar, &si, SIF_POS) ? si.nPos : 0;
}

void CWnd::SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw) {
    SCROLLINFO si;
    si.fMask = SIF_RANGE;
    si.nMin = minPos;
    si.nMax = maxPos;
    SetScrollInfo(bar, &si, redraw);
}

void CWnd::GetScrollRange(int bar, int* minPos, int* maxPos) const {
    SCROLLINFO si;
    GetScrollInfo(bar, &si, SIF_RANGE);
    if (minPos) *minPos = si.nMin;
    if (maxPos) *maxPos = si.nMax;
}

void CWnd::ShowScrollBar(UINT bar, BOOL show) {
    if (bar == SB_HORZ || bar == SB_BOTH) CScrollBars::Show(this, SB_HORZ, show != FALSE);
    if (bar == SB_VERT || bar == SB_BOTH) CScrollBars::Show(this, SB_VERT, show != FALSE);
}

BOOL CWnd::EnableScrollBar(int bar, UINT arrows) {
    // Any value but ESB_DISABLE_BOTH enables the whole bar; single arrows are not told apart.
    const bool enable = arrows != ESB_DISABLE_BOTH;
    if (bar == SB_HORZ || bar == SB_BOTH) CScrollBars::Enable(this, SB_HORZ, enable);
    if (bar == SB_VERT || bar == SB_BOTH) CScrollBars::Enable(this, SB_VERT, enable);
    return TRUE;
}

void CWnd::MoveWindow(const RECT& rect, BOOL repaint) {
    MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL) {
    Impl& impl = *m_impl;
    if (!impl.widget) return;
    CRect oldClient;
    GetClientRect(&oldClient);
    const QPoint oldPos = impl.widget->pos();
    PlaceWidget(impl, x, y, width, height);
    // The old client size and position let the scroll bars react to the change.
    CScrollBars::AfterGeometryChange(this, oldClient.Size(), oldPos);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    Impl& impl = *m_impl;
    if (!impl.widget) return FALSE;
    // When only a move or only a size is asked for, the missing values come from the current
    // rectangle in the parent's client coordinates.
    if (!(flags & SWP_NOMOVE) || !(flags & SWP_NOSIZE)) {
        CRect r;
        GetWindowRect(&r);
        if (impl.parent) impl.parent->ScreenToClient(&r);
        if (flags & SWP_NOMOVE) {
            x = r.left;
            y = r.top;
        }
        if (flags & SWP_NOSIZE) {
            cx = r.Width();
            cy = r.Height();
        }
        MoveWindow(x, y, cx, cy, !(flags & SWP_NOREDRAW));
    }
    if (!(flags & SWP_NOZORDER)) {
        // wndTopMost is handled like wndTop here; the topmost style is not changed.
        if (insertAfter == wndTop || insertAfter == wndTopMost) {
            BringWindowToTop();
        } else if (insertAfter == wndBottom) {
            impl.widget->lower();
        } else if (insertAfter && insertAfter->IsWindow() && insertAfter->m_impl->widget) {
            impl.widget->stackUnder(insertAfter->m_impl->widget);
        }
    }
    if (flags & SWP_SHOWWINDOW) ShowWindow((flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(SW_HIDE);
    return TRUE;
}

void CWnd::GetWindowRect(RECT* rect) const {
    if (!rect) return;
    const Impl& impl = *m_impl;
    if (!impl.widget) {
        *rect = CRect();
        return;
    }
    // A shown framed top-level window reports its outer rectangle, the manager's frame included;
    // any other window reports its widget's rectangle.
    if (!impl.parent && impl.NativeFrame() && impl.widget->isVisible()) {
        *rect = CUiSystem::FromQRect(impl.widget->frameGeometry());
        return;
    }
    const QPoint topLeft = CUiSystem::WidgetToScreen(impl.widget, QPoint(0, 0));
    *rect =
        CRect(CPoint(topLeft.x(), topLeft.y()), CSize(impl.widget->width(), impl.widget->height()));
}

void CWnd::GetClientRect(RECT* rect) const {
    if (!rect) return;
    // The client rectangle always starts at 0, 0.
    const QRect client = m_impl->ClientInWidget();
    *rect = CRect(0, 0, client.width(), client.height());
}

void CWnd::ClientToScreen(POINT* point) const {
    if (!point || !m_impl->widget) return;
    // This is the screen position of the client origin, the widget's offset plus the non-client
    // margins.
    const QPoint p = CUiSystem::WidgetToScreen(m_impl->widget, ClientOriginInWidget(this));
    point->x += p.x();
    point->y += p.y();
}

void CWnd::ClientToScreen(RECT* rect) const {
    if (!rect) return;
    CPoint p(0, 0);
    ClientToScreen(&p);
    static_cast<CRect*>(rect)->OffsetRect(p);
}

void CWnd::ScreenToClient(POINT* point) const {
    if (!point) return;
    CPoint p(0, 0);
    ClientToScreen(&p);
    // For example, with the client origin at (100, 50) on the screen, the screen point (130, 70)
    // becomes (30, 20).
    point->x -= p.x;
    point->y -= p.y;
}

void CWnd::ScreenToClient(RECT* rect) const {
    if (!rect) return;
    CPoint p(0, 0);
    ClientToScreen(&p);
    static_cast<CRect*>(rect)->OffsetRect(-p.x, -p.y);
}

void CWnd::MapWindowPoints(const CWnd* to, POINT* points, int count) const {
    for (int i = 0; points && i < count; ++i) {
        ClientToScreen(&points[i]);
        // A null `to` leaves the points in screen coordinates.
        if (to) to->ScreenToClient(&points[i]);
    }
}

void CWnd::MapWindowPoints(const CWnd* to, RECT* rect) const {
    if (!rect) return;
    // The rectangle is treated as its two corner points.
    MapWindowPoints(to, reinterpret_cast<POINT*>(rect), 2);
}

namespace {

CWnd* DeepestAt(CWnd* wnd, POINT screen) {
    const auto& children = wnd->PlatformImpl().children;
    // The last child added is taken as the frontmost. Hidden or disabled children let the point
    // through to those beneath.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        CWnd* child = *it;
        if (!child->IsWindowVisible() || !child->IsWindowEnabled()) continue;
        CRect r;
        child->GetWindowRect(&r);
        if (r.PtInRect(screen)) return DeepestAt(child, screen);
    }
    return wnd;
}

}  // namespace

// The window in front at the point: the first shown top-level window of
// the stacking that holds it (nothing when that one is disabled), and in
// it the deepest shown, enabled child. The mouse is aimed by this rule.
CWnd* CWnd::WindowFromPoint(POINT screenPoint) {
    for (CWnd* top : CWindowList::TopLevelsFrontFirst()) {
        // A minimised or hidden top-level window is skipped. A disabled one ends the search with
        // nothing, so the point does not reach windows behind it.
        if (!top->IsWindowVisible() || top->IsIconic()) continue;
        CRect r;
        top->GetWindowRect(&r);
        if (!r.PtInRect(screenPoint)) continue;
        return top->IsWindowEnabled() ? DeepestAt(top, screenPoint) : nullptr;
    }
    return nullptr;
}

CWnd* CWnd::ChildWindowFromPoint(POINT clientPoint) const {
    CPoint screen(clientPoint);
    ClientToScreen(&screen);
    const auto& children = m_impl->children;
    // Unlike DeepestAt, this looks one level down only and counts hidden and disabled children
    // too.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        CRect r;
        (*it)->GetWindowRect(&r);
        if (r.PtInRect(screen)) return *it;
    }
    CRect client;
    GetClientRect(&client);
    // A point outside the client area and outside every child gives null.
    return client.PtInRect(clientPoint) ? const_cast<CWnd*>(this) : nullptr;
}

// ---- Visibility, state, focus ----------------------------------------------

BOOL CWnd::ShowWindow(int command) {
    Impl& impl = *m_impl;
    if (!impl.widget) return FALSE;
    // wasVisible is this window's own bit, whatever its parents show.
    const bool wasVisible = (impl.style & WS_VISIBLE) != 0;
    if (command == SW_HIDE) {
        // Hiding a window that is already hidden sends nothing.
        if (!wasVisible) return FALSE;
        SendMessage(WM_SHOWWINDOW, FALSE, 0);
        // A WM_SHOWWINDOW handler may destroy the window.
        if (!IsWindow()) return TRUE;
        impl.style &= ~WS_VISIBLE;
        impl.widget->hide();
        CActivationFocus::GiveBack(this);
        // The focus is dropped when it sits in this window or in a child of this top-level window.
        if (g_focus && (g_focus == this || g_focus->GetTopLevelParent() == this)) g_focus = nullptr;
        return TRUE;
    }
    if (!wasVisible) {
        SendMessage(WM_SHOWWINDOW, TRUE, 0);
        if (!IsWindow()) return FALSE;
        impl.style |= WS_VISIBLE;
        Invalidate(TRUE);
    }
    const bool quiet = command == SW_SHOWNA || command == SW_SHOWNOACTIVATE;
    // A frameless window never takes the activation when shown, whatever the command.
    impl.widget->setAttribute(Qt::WA_ShowWithoutActivating, quiet || !impl.NativeFrame());
    if (command == SW_SHOWMAXIMIZED) {
        impl.widget->showMaximized();
    } else if (command == SW_MINIMIZE || command == SW_SHOWMINIMIZED) {
        impl.widget->showMinimized();
    } else if (command == SW_RESTORE) {
        impl.widget->showNormal();
    } else {
        impl.widget->show();
    }
    // Ownership in the stacking is renewed only on the way from hidden to shown.
    if (!impl.parent && !wasVisible) COwnedStacking::RenewOwnership(this);
    if (!impl.parent && !quiet) {
        CWindowList::BringToFront(this);
        RaiseShownWindow(impl);
        COwnedStacking::KeepOwnedAbove(this);
        if (impl.NativeFrame()) CActivationFocus::TakeOnShow(this);
    } else if (!impl.parent && !wasVisible) {
        COwnedStacking::PlaceShownOwned(this);
    }
    CScrollBars::Layout(this);
    // Like a desktop's ShowWindow, the result is whether the window was visible before.
    return wasVisible ? TRUE : FALSE;
}

BOOL CWnd::IsWindowVisible() const {
    if (!m_impl->created || !(m_impl->style & WS_VISIBLE)) return FALSE;
    // A window is visible only while it and all of its parents have WS_VISIBLE.
    return m_impl->parent ? m_impl->parent->IsWindowVisible() : TRUE;
}

BOOL CWnd::IsIconic() const {
    return m_impl->widget && m_impl->widget->isMinimized();
}

BOOL CWnd::IsZoomed() const {
    return m_impl->widget && m_impl->widget->isMaximized();
}

BOOL CWnd::EnableWindow(BOOL enable) {
    Impl& impl = *m_impl;
    const bool wasDisabled = (impl.style & WS_DISABLED) != 0;
    // No change means no WM_ENABLE. The result is always whether the window was disabled before.
    if (!impl.widget || wasDisabled == !enable) return wasDisabled ? TRUE : FALSE;
    if (enable) {
        impl.style &= ~WS_DISABLED;
    } else {
        impl.style |= WS_DISABLED;
        // A disabled window takes no mouse: a drag that it or one of its
        // children follows ends (a box that holds the window came up in
        // the middle of it), and the button's release goes elsewhere.
        CWnd* capture = GetCapture();
        if (capture && (capture == this || IsChild(capture))) {
            ReleaseCapture();
            // What the capture followed may have closed this window (a
            // dropped list closes when it loses the mouse).
            if (!CWindowList::IsAlive(this) || !impl.widget) return wasDisabled ? TRUE : FALSE;
        }
    }
    impl.widget->setEnabled(enable != FALSE);
    // WM_ENABLE comes after the widget has changed, so a handler sees the new state.
    SendMessage(WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled ? TRUE : FALSE;
}

BOOL CWnd::IsWindowEnabled() const {
    return m_impl->created && !(m_impl->style & WS_DISABLED);
}

void CWnd::BringWindowToTop() {
    if (!m_impl->widget) return;
    if (CUiSystem::HasWindowStacking()) m_impl->widget->raise();
    // For a child the raise is all; only top-level windows have an order in the window list.
    if (m_impl->parent) return;
    CWindowList::BringToFront(this);
    COwnedStacking::KeepOwnedAbove(this);
}

namespace {
int g_flashCount = 0;
}  // namespace

BOOL CWnd::FlashWindow(BOOL /*invert*/) {
    // Every call counts, with or without a widget; GetFlashCount returns the total.
    ++g_flashCount;
    if (!m_impl->widget) return FALSE;
    QApplication::alert(m_impl->widget->window());
    return TRUE;
}

int CWnd::GetFlashCount() {
    return g_flashCount;
}

CWnd* CWnd::SetFocus() {
    CWnd* old = GetFocus();
    if (!IsWindow() || old == this) return old;
    CActivationFocus::Moving(old, this);
    // The focus moves before WM_KILLFOCUS is sent, so the old window's handler already sees its
    // successor as the focus.
    g_focus = this;
    if (old) old->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(this));
    if (m_impl->widget) m_impl->widget->setFocus(Qt::OtherFocusReason);
    // If a handler moved the focus elsewhere meanwhile, this window gets no WM_SETFOCUS.
    if (g_focus == this) SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(old));
    return old;
}

CWnd* CWnd::GetFocus() {
    return CWindowList::IsAlive(g_focus) ? g_focus : nullptr;
}

CWnd* CWnd::SetCapture() {
    CWnd* old = GetCapture();
    // Only a live window takes the capture; the previous holder is returned either way.
    if (IsWindow()) MoveCapture(this);
    return old;
}

BOOL CWnd::ReleaseCapture() {
    MoveCapture(nullptr);
    return TRUE;
}

CWnd* CWnd::GetCapture() {
    return CWindowList::IsAlive(g_capture) ? g_capture : nullptr;
}

CWnd* CWnd::GetParent() const {
    return m_impl->parent ? m_impl->parent : m_impl->owner;
}

CWnd* CWnd::GetOwner() const {
    return m_impl->owner ? m_impl->owner : m_impl->parent;
}

CWnd* CWnd::GetTopLevelParent() const {
    const CWnd* w = this;
    while (w->m_impl->parent) w = w->m_impl->parent;
    return const_cast<CWnd*>(w);
}

BOOL CWnd::IsChild(const CWnd* wnd) const {
    // Only descendants through parents count, and a window is not its own child.
    for (const CWnd* w = wnd ? wnd->m_impl->parent : nullptr; w; w = w->m_impl->parent)
        if (w == this) return TRUE;
    return FALSE;
}

UINT CWnd::GetDlgCtrlID() const {
    return m_impl->id;
}

// Only direct children are searched; the first with the id wins.
CWnd* CWnd::GetDlgItem(int id) const {
    for (CWnd* child : m_impl->children) {
        if (static_cast<int>(child->m_impl->id) == id) return child;
    }
    return nullptr;
}

DWORD CWnd::GetStyle() const {
    return m_impl->style;
}

DWORD CWnd::GetExStyle() const {
    return m_impl->exStyle;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
    CRect before;
    GetClientRect(&before);
    const DWORD frame = WS_BORDER | WS_DLGFRAME | WS_THICKFRAME | WS_CAPTION;
    const DWORD kept = WS_VISIBLE | WS_DISABLED;
    const DWORD old = m_impl->style;
    // The visible and disabled bits are never changed directly here. Lines below route them
    // through ShowWindow and EnableWindow, and adding a bit wins over removing it.
    m_impl->style = ((old & ~remove) | add) & ~kept;
    m_impl->style |= old & kept;
    if ((add | remove) & WS_VISIBLE) ShowWindow((add & WS_VISIBLE) ? SW_SHOWNA : SW_HIDE);
    if ((add | remove) & WS_DISABLED) EnableWindow((add & WS_DISABLED) ? FALSE : TRUE);
    // A change in the frame bits changes the non-client margins, and with them the client size.
    if ((old ^ m_impl->style) & frame && m_impl->widget) {
        CScrollBars::AfterGeometryChange(this, before.Size(), m_impl->widget->pos());
    }
    return old != m_impl->style;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) {
    CRect before;
    GetClientRect(&before);
    const DWORD old = m_impl->exStyle;
    m_impl->exStyle = (old & ~remove) | add;
    if (old != m_impl->exStyle && m_impl->widget) {
        CScrollBars::AfterGeometryChange(this, before.Size(), m_impl->widget->pos());
    }
    return old != m_impl->exStyle;
}

void CWnd::SetWindowText(const std::string& text) {
    // Without a window, no WM_SETTEXT is sent; the text is only stored.
    if (!IsWindow()) {
        m_impl->text = text;
        return;
    }
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw ? 1 : 0);
}

CFont* CWnd::GetFont() const {
    return m_impl->created ? m_impl->font : nullptr;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    return parent ? SubclassWindow(parent->GetDlgItem(static_cast<int>(id))) : FALSE;
}

BOOL CWnd::SubclassWindow(CWnd* existing) {
    if (!existing || existing == this || m_impl->created || !existing->IsWindow()) return FALSE;
    // The two objects swap state: this object takes over the live window, and `existing` is left
    // with this object's uncreated state. Every pointer to `existing` is then turned to this
    // object: the window list, the message loop, the parent's children, the children's parent,
    // owned windows, focus and capture.
    std::swap(m_impl, existing->m_impl);
    Impl& impl = *m_impl;
    if (impl.widget) impl.widget->Reattach(this);
    CWindowList::Replace(existing, this);
    CMessageLoop::ReplaceWindow(existing, this);
    if (impl.parent) {
        auto& siblings = impl.parent->m_impl->children;
        std::replace(siblings.begin(), siblings.end(), existing, this);
    }
    for (CWnd* child : impl.children) child->m_impl->parent = this;
    for (CWnd* w : CWindowList::All()) {
        if (w->m_impl->owner == existing) w->m_impl->owner = this;
    }
    if (g_focus == existing) g_focus = this;
    if (g_capture == existing) g_capture = this;
    PreSubclassWindow();
    return TRUE;
}

std::string CWnd::GetWindowText() const {
    return m_impl->text;
}

HCURSOR CWnd::GetClassCursor() const {
    return m_impl->classCursor;
}

void CWnd::EnableSystemClose(BOOL enable) {
    m_impl->systemClose = enable != FALSE;
}

BOOL CWnd::IsSystemCloseEnabled() const {
    return m_impl->systemClose ? TRUE : FALSE;
}

// ---- Painting --------------------------------------------------------------

void CWnd::Invalidate(BOOL erase) {
    InvalidateRect(nullptr, erase);
}

void CWnd::InvalidateRect(const RECT* rect, BOOL erase) {
    if (!IsWindow()) return;
    CRect client;
    GetClientRect(&client);
    QRect area = CUiSystem::ToQRect(client);
    if (rect) area = area.intersected(CUiSystem::ToQRect(*rect));
    // An area outside the client does nothing, and the erase flag is not raised for it.
    if (area.isEmpty()) return;
    m_impl->invalid += area;
    if (erase) m_impl->erasePending = true;
}

void CWnd::ValidateRect(const RECT* rect) {
    if (rect) {
        m_impl->invalid -= CUiSystem::ToQRect(*rect);
    } else {
        m_impl->invalid = QRegion();
    }
    // The erase request is dropped only once nothing is left to paint.
    if (m_impl->invalid.isEmpty()) m_impl->erasePending = false;
}

BOOL CWnd::GetUpdateRect(RECT* rect, BOOL) {
    const QRect bounds = m_impl->invalid.boundingRect();
    if (rect) *rect = bounds.isEmpty() ? CRect() : CUiSystem::FromQRect(bounds);
    return bounds.isEmpty() ? FALSE : TRUE;
}

void CWnd::UpdateWindow() {
    // The paint runs at once, and only when something is invalid; whatever OnPaint left invalid is
    // then validated.
    if (!IsWindow() || m_impl->invalid.isEmpty()) return;
    SendMessage(WM_PAINT);
    if (IsWindow()) ValidateRect(nullptr);
}

BOOL CWnd::RedrawWindow(const RECT* rect, UINT flags) {
    if (flags & RDW_INVALIDATE) InvalidateRect(rect, (flags & RDW_ERASE) ? TRUE : FALSE);
    // Children are reached through a copy, since a repaint may destroy one of them.
    if (flags & RDW_ALLCHILDREN) {
        for (CWnd* child : std::vector<CWnd*>(m_impl->children)) {
            if (CWindowList::IsAlive(child)) child->RedrawWindow(nullptr, flags);
        }
    }
    if (flags & RDW_UPDATENOW) UpdateWindow();
    return TRUE;
}

void CWnd::ShowMnemonics() {
    CWnd* top = GetTopLevelParent();
    // The state lives on the top-level window, so its children all share it; a second call does
    // nothing.
    if (!top->IsWindow() || top->m_impl->mnemonicsShown) return;
    top->m_impl->mnemonicsShown = true;
    top->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool CWnd::AreMnemonicsShown() const {
    return GetTopLevelParent()->m_impl->mnemonicsShown;
}

CDC* CWnd::BeginPaint(PAINTSTRUCT* paint) {
    auto dc = std::make_unique<CPaintDC>(this);
    // Paint DCs form a stack: EndPaint pops the latest, whatever it is given, so nested paints
    // must end in reverse order.
    if (paint) *paint = dc->m_ps;
    m_impl->paintDCs.push_back(std::move(dc));
    return m_impl->paintDCs.back().get();
}

void CWnd::EndPaint(const PAINTSTRUCT*) {
    if (!m_impl->paintDCs.empty()) m_impl->paintDCs.pop_back();
}

CDC* CWnd::GetDC() {
    // The caller gives the DC back through ReleaseDC, which deletes it.
    return new CClientDC(this);
}

CDC* CWnd::GetWindowDC() {
    return new CWindowDC(this);
}

int CWnd::ReleaseDC(CDC* dc) {
    delete dc;
    return 1;
}

void CWnd::ScrollWindow(int dx, int dy, const RECT* scroll, const RECT* clip) {
    if (!IsWindow() || !m_impl->widget) return;
    CRect client;
    GetClientRect(&client);
    CRect area = scroll ? CRect(*scroll) : client;
    if (clip) area.IntersectRect(area, *clip);
    area.IntersectRect(area, client);
    {
        CClientDC dc(this);
        // The pixels are copied on screen. For example, an area 0, 0, 100, 100 with dy 10 copies
        // rows 0 to 99 down to 10 to 109.
        dc.BitBlt(area.left + dx, area.top + dy, area.Width(), area.Height(), &dc, area.left,
                  area.top, SRCCOPY);
    }
    // The strip left behind is added to the invalid region after the old invalid region moves with
    // the pixels. In the example above, rows 0 to 9 are added.
    QRegion uncovered(CUiSystem::ToQRect(area));
    uncovered -= CUiSystem::ToQRect(area).translated(dx, dy);
    m_impl->invalid.translate(dx, dy);
    m_impl->invalid += uncovered;
    m_impl->erasePending = true;
    // Children move along only when the whole client area scrolls.
    if (!scroll) {
        for (CWnd* child : m_impl->children) {
            const QPoint p = child->m_impl->widget->pos();
            child->m_impl->widget->move(p.x() + dx, p.y() + dy);
        }
    }
}

void CWnd::UpdateWindowTree() {
    // Each window paints before its children. A child without WS_VISIBLE is skipped with all its
    // subtree, and a window destroyed by a paint is passed over.
    std::vector<CWnd*> pending{this};
    while (!pending.empty()) {
        CWnd* w = pending.back();
        pending.pop_back();
        if (!CWindowList::IsAlive(w)) continue;
        w->UpdateWindow();
        if (!CWindowList::IsAlive(w)) continue;
        for (CWnd* child : w->m_impl->children) {
            if (child->GetStyle() & WS_VISIBLE) pending.push_back(child);
        }
    }
}

bool CWnd::SaveToPng(const std::string& path) {
    if (!IsWindow() || !m_impl->widget) return false;
    // Pending paints of the whole tree run first, so the grab shows them.
    UpdateWindowTree();
    if (!IsWindow()) return false;
    return m_impl->widget->grab().save(QString::fromStdString(path), "PNG");
}

bool CWnd::GrabPixels(std::vector<COLORREF>& pixels, int& width, int& height) {
    if (!IsWindow() || !m_impl->widget) return false;
    UpdateWindowTree();
    if (!IsWindow()) return false;
    const QImage image = m_impl->widget->grab().toImage();
    width = image.width();
    height = image.height();
    pixels.clear();
    pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    // The pixels are stored row by row from the top, each as a COLORREF.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb c = image.pixel(x, y);
            pixels.push_back(RGB(qRed(c), qGreen(c), qBlue(c)));
        }
    return true;
}
