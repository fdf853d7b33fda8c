#pragma once
// The Qt side of the window layer: makes sure one QApplication exists before
// any window, font or picture is touched, and converts between our colours
// and rectangles and Qt's.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <cstdint>

#include "platform/ui/Rect.h"

class QWidget;

class CUiSystem {
public:
    // Creates the QApplication on first use. Without a display and without
    // QT_QPA_PLATFORM the offscreen platform is chosen, so that tools and
    // tests never abort for lack of a screen.
    static void Ensure();
    // Whether the platform keeps windows in a stacking order of its own (a
    // real display does; the offscreen platform has none and complains when
    // asked to raise a window).
    static bool HasWindowStacking();
    // A point of the widget on the screen, from the top-level widget's own
    // geometry. Qt's mapping asks the window's native position, which some
    // window managers leave at (0, 0) for a frameless window they placed
    // elsewhere; the widget's geometry follows the position we set and the
    // moves the manager reports.
    static QPoint WidgetToScreen(const QWidget* widget, QPoint local);
    static QPoint ScreenToWidget(const QWidget* widget, QPoint screen);

    // 0x00BBGGRR <-> the 0xFFRRGGBB pixels of our 32-bit surfaces.
    static uint32_t ToPixel(COLORREF c) {
        return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    }
    static COLORREF FromPixel(uint32_t p) {
        return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
    }
    static QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
    static QRect ToQRect(const RECT& r) {
        return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    static CRect FromQRect(const QRect& r) {
        return CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    }
};
