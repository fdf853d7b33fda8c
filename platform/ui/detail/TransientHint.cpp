#include "platform/ui/detail/TransientHint.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include "platform/ui/detail/WndImpl.h"

void CTransientHint::Renew(const CWnd* owned) {
    // The interface is there whenever the toolkit can speak X11; only on an
    // X11 display does it have a connection.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    const QWidget* widget = owned->PlatformImpl().widget.data();
    if (!connection || !widget || !widget->isVisible()) return;
    const QWindow* handle = widget->windowHandle();
    const QWindow* owner = handle ? handle->transientParent() : nullptr;
    if (!owner) return;
    // The same value as the toolkit's: the change itself is what the
    // manager reads again. It follows the owner's map on the toolkit's own
    // connection, so the manager has taken the owner on by then.
    const xcb_window_t ownerWindow = static_cast<xcb_window_t>(owner->winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(handle->winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &ownerWindow);
}
