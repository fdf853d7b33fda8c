#pragma once
// A window's own scroll bar, in its non-client area. It does not move by
// itself: like the system's, it reports the user's actions to its window
// (WM_VSCROLL / WM_HSCROLL, posted, lParam 0) and waits for the window to
// set the position. The toolkit draws it and follows a thumb drag; a press
// on an arrow or on the channel beside the thumb is ours, so that it
// repeats as the window layer's other controls do (CAutoRepeat): the step
// is posted at the press and again at every tick while the button is held
// and the pointer stays on that part (for the channel: until the thumb has
// come under the pointer), and SB_ENDSCROLL ends the hold at the release,
// or when the bar is disabled (a box that holds the window) or hidden.

#include <QScrollBar>

class CWnd;

class CNonClientScrollBar : public QScrollBar {
public:
    // `bar` is SB_VERT or SB_HORZ; `parent` the window's widget.
    CNonClientScrollBar(int bar, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void initStyleOption(QStyleOptionSlider* option) const override;

private:
    // The window that owns the bar now (a window taken over by another
    // object keeps its bars).
    CWnd* Owner() const;
    void Post(int code, int pos) const;
    // The scroll code a press at the point sends when it is an arrow or
    // the channel; -1 elsewhere (the thumb, off the bar).
    int StepAt(QPoint point) const;
    void Tick();
    void EndHold();

    int m_bar;
    int m_held = -1;  // the scroll code of the part held down, -1: none
    QPoint m_pointer;
};
