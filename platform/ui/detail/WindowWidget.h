#pragma once
// The Qt widget behind one window. It keeps the window's pixels in a 32-bit
// surface that our device contexts draw on, shows that surface when Qt asks
// for a repaint, and turns Qt's input events into queued messages.

#include <QImage>
#include <QWidget>

class CWnd;

class CWindowWidget : public QWidget {
public:
    CWindowWidget(CWnd* wnd, QWidget* parent, Qt::WindowFlags flags);

    CWnd* Wnd() const { return m_wnd; }
    void Detach() { m_wnd = nullptr; }
    void Reattach(CWnd* wnd) { m_wnd = wnd; }
    // The window's pixels. A surface whose size fell behind the widget's is
    // brought to it here, at its first use after the change: the old pixels
    // kept, the rest in the fill, the frame painted again. A window laid out
    // several times before it is drawn (or never shown) so makes no surface
    // for the sizes it only passed through.
    QImage& Surface();
    // Whether the surface waits for its next use to take its size.
    bool IsSurfaceDue() const { return m_surfaceDue; }
    // Lets the surface follow the widget's size, the space gained in the
    // fill; returns whether the size changed.
    bool SyncSurface(QRgb fill);
    // The whole surface in the fill at the widget's size (a new window's).
    void ClearSurface(QRgb fill);
    // A window placed by its outer rectangle before the window manager
    // framed it (its client area there meanwhile): once the frame is known
    // and the window is shown normally, the client area moves inside, so
    // that the frame's corner and the outer size are the ones placed.
    void FitPendingFrame();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    void RealizeSurface();

    CWnd* m_wnd;
    QImage m_surface;
    QSize m_surfaceSize;
    QRgb m_surfaceFill = 0;
    bool m_surfaceDue = false;
    bool m_keepPixels = true;
};
