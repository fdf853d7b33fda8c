#include "platform/ui/PresentWindowNow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include "platform/ui/Styles.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/detail/WindowWidget.h"
#include "platform/ui/detail/WndImpl.h"

namespace {

// How long one look at the window system's events may take, and the pause
// between two looks while the window is not yet mapped.
constexpr int kEventSliceMs = 10;
constexpr int kPauseMs = 2;

}  // namespace

bool PresentWindowNow(CWnd& wnd, int maxMs) {
    if (!wnd.IsWindow() || !wnd.PlatformImpl().widget) return false;
    wnd.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    QWidget* top = wnd.PlatformImpl().widget->window();
    // A new top-level window is mapped by the window system (and its
    // window manager) in its own time; its pictures reach the screen once
    // it is exposed. Only the system's events are taken meanwhile: our
    // own queue waits.
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, kEventSliceMs);
        const QWindow* handle = top->windowHandle();
        if (handle && handle->isExposed()) break;
        if (clock.elapsed() >= maxMs) return false;
        QThread::msleep(kPauseMs);
    }
    top->repaint();
    QCoreApplication::processEvents(QEventLoop::AllEvents, kEventSliceMs);
    return true;
}
