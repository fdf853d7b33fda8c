#include "platform/ui/detail/WindowWidget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include "platform/ui/MessageLoop.h"
#include "platform/ui/PaintObserver.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/detail/InputRouter.h"
#include "platform/ui/detail/NonClientPainter.h"
#include "platform/ui/detail/OwnedStacking.h"
#include "platform/ui/detail/ScrollBars.h"
#include "platform/ui/detail/UiSystem.h"
#include "platform/ui/detail/WindowList.h"
#include "platform/ui/detail/WndImpl.h"

CWindowWidget::CWindowWidget(CWnd* wnd, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_wnd(wnd) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

namespace {

// A surface has a pixel even when its widget has none.
QSize SurfaceSizeFor(const QSize& widget) {
    return {std::max(1, widget.width()), std::max(1, widget.height())};
}

}  // namespace

QImage& CWindowWidget::Surface() {
    if (m_surfaceDue) RealizeSurface();
    return m_surface;
}

bool CWindowWidget::SyncSurface(QRgb fill) {
    const QSize next = SurfaceSizeFor(size());
    if (m_surfaceSize == next) return false;
    m_surfaceSize = next;
    m_surfaceFill = fill;
    m_surfaceDue = true;
    return true;
}

void CWindowWidget::ClearSurface(QRgb fill) {
    m_surfaceSize = SurfaceSizeFor(size());
    m_surfaceFill = fill;
    m_surfaceDue = true;
    m_keepPixels = false;
}

void CWindowWidget::RealizeSurface() {
    m_surfaceDue = false;
    if (!m_keepPixels || m_surface.size() != m_surfaceSize) {
        QImage next(m_surfaceSize, QImage::Format_RGB32);
        next.fill(m_surfaceFill);
        if (m_keepPixels && !m_surface.isNull()) {
            QPainter p(&next);
            p.drawImage(0, 0, m_surface);
        }
        m_surface = std::move(next);
        m_keepPixels = true;
    }
    // The frame was not painted while the surface waited for its size.
    if (m_wnd) CNonClientPainter::Paint(m_wnd);
}

void CWindowWidget::paintEvent(QPaintEvent* event) {
    CPaintObserver::Scope paint(m_wnd);
    const QImage& surface = Surface();
    QPainter p(this);
    p.drawImage(event->rect(), surface, event->rect());
}

// Sizes we set ourselves are handled where we set them; this catches the
// window manager's (a user dragging the frame) and reports it the same way.
void CWindowWidget::resizeEvent(QResizeEvent*) {
    FitPendingFrame();
    if (!m_wnd || m_wnd->PlatformImpl().placing || m_surfaceSize == SurfaceSizeFor(size())) return;
    const QMargins nc = m_wnd->PlatformImpl().NonClient();
    const CSize old(m_surfaceSize.width() - nc.left() - nc.right(),
                    m_surfaceSize.height() - nc.top() - nc.bottom());
    CScrollBars::AfterGeometryChange(m_wnd, old, pos());
}

void CWindowWidget::moveEvent(QMoveEvent*) {
    FitPendingFrame();
}

void CWindowWidget::FitPendingFrame() {
    if (!m_wnd || !isWindow() || !isVisible() || isMaximized() || isMinimized()) return;
    CWnd::Impl& impl = m_wnd->PlatformImpl();
    const QWindow* handle = windowHandle();
    if (impl.pendingFrame.isEmpty() || !handle) return;
    const QMargins frame = handle->frameMargins();
    // Not framed yet: a later move or resize brings the frame.
    if (frame.isNull()) return;
    const QRect outer = impl.pendingFrame;
    impl.pendingFrame = QRect();
    const QRect client = outer.marginsRemoved(frame);
    impl.PinSize(client.size());
    setGeometry(client);
}

namespace {

// The front-most shown, enabled window with a frame of its own that the
// window owns: the dialog whose modal loop disabled it.
CWnd* FrontOwnedWindow(const CWnd* owner) {
    for (CWnd* top : CWindowList::TopLevelsFrontFirst()) {
        if (top == owner || top->GetOwner() != owner) continue;
        if (top->IsWindowVisible() && top->IsWindowEnabled() && top->PlatformImpl().NativeFrame())
            return top;
    }
    return nullptr;
}

}  // namespace

// An activated window is in front: the window manager raises what it
// activates, and the layer's stacking follows when the program takes the
// activation, in its order with the input. A window disabled by a
// dialog's modal loop hands its
// activation on to the dialog, as a person who clicks the blocked frame (or
// a window manager that activates it after the dialog opened) expects to
// type into the dialog. A window that a task-modal box disabled owns no
// dialog: the box, the innermost modal window, takes the activation back.
void CWindowWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !m_wnd || !isWindow()) return;
    if (!isActiveWindow()) {
        CInputRouter::Deactivated(this);
        return;
    }
    CInputRouter::Activated(this);
    if (m_wnd->IsWindowEnabled()) return;
    CWnd* dialog = FrontOwnedWindow(m_wnd);
    if (!dialog) dialog = COwnedStacking::InnermostModal();
    if (dialog && dialog != m_wnd) {
        QWidget* widget = dialog->PlatformImpl().widget.data();
        if (widget) {
            if (CUiSystem::HasWindowStacking()) widget->raise();
            widget->activateWindow();
        }
    }
}

void CWindowWidget::mousePressEvent(QMouseEvent* event) {
    CInputRouter::Mouse(this, event, CInputRouter::MouseKind::Press);
}

void CWindowWidget::mouseReleaseEvent(QMouseEvent* event) {
    CInputRouter::Mouse(this, event, CInputRouter::MouseKind::Release);
}

void CWindowWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    CInputRouter::Mouse(this, event, CInputRouter::MouseKind::DoubleClick);
}

void CWindowWidget::mouseMoveEvent(QMouseEvent* event) {
    CInputRouter::Mouse(this, event, CInputRouter::MouseKind::Move);
}

void CWindowWidget::wheelEvent(QWheelEvent* event) {
    CInputRouter::Wheel(this, event);
}

void CWindowWidget::leaveEvent(QEvent*) {
    CInputRouter::Leave(this);
}

// Qt drops input that reaches a disabled widget; ours is queued all the
// same and aimed when it is taken. The window system hands a key to the
// window it last gave the keyboard to, which may be one that a box has just
// held, before the window manager gives the box the keyboard: the key goes,
// when it is taken, to the focus then (the box's button), or nowhere while
// its window is held. A press on a held window goes nowhere too, but it was
// a press: the window system counts it for the double click, and the press
// after it is a first one.
bool CWindowWidget::event(QEvent* event) {
    if (isEnabled()) return QWidget::event(event);
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            CInputRouter::Key(this, static_cast<QKeyEvent*>(event),
                              event->type() == QEvent::KeyPress);
            return true;
        case QEvent::MouseButtonPress:
            CInputRouter::Mouse(this, static_cast<QMouseEvent*>(event),
                                CInputRouter::MouseKind::Press);
            return true;
        case QEvent::MouseButtonDblClick:
            CInputRouter::Mouse(this, static_cast<QMouseEvent*>(event),
                                CInputRouter::MouseKind::DoubleClick);
            return true;
        case QEvent::MouseButtonRelease:
            CInputRouter::Mouse(this, static_cast<QMouseEvent*>(event),
                                CInputRouter::MouseKind::Release);
            return true;
        default:
            return QWidget::event(event);
    }
}

void CWindowWidget::keyPressEvent(QKeyEvent* event) {
    CInputRouter::Key(this, event, true);
}

void CWindowWidget::keyReleaseEvent(QKeyEvent* event) {
    CInputRouter::Key(this, event, false);
}

void CWindowWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    // The close box of a window that a modal window holds does nothing, as
    // any other click on it.
    if (m_wnd && !m_wnd->IsWindowEnabled()) return;
    CInputRouter::Close(this);
}
