#pragma once
// A window's own scroll bar, in its non-client area. The toolkit draws it;
// the mouse passes through it to the window, so that a press on the bar
// reaches the window as any other input does, aimed when the program takes
// it (WM_NCLBUTTONDOWN with HTVSCROLL or HTHSCROLL), and the window's
// default handling holds the mouse and reports the steps
// (CScrollTracker). Like the system's bar it does not move by itself: it
// shows what the window sets, and while a part is held it shows that part
// pressed and the thumb where it is dragged.

#include <QScrollBar>
#include <QStyle>

class CNonClientScrollBar : public QScrollBar {
public:
    // `bar` is SB_VERT or SB_HORZ; `parent` the window's widget.
    CNonClientScrollBar(int bar, QWidget* parent);

    // The scroll code of the part at a point of the bar (its own
    // coordinates): SB_LINEUP and SB_LINEDOWN for the arrows, SB_PAGEUP and
    // SB_PAGEDOWN for the channel, SB_THUMBTRACK for the thumb; -1 off the
    // bar, or when it cannot move.
    int PartAt(QPoint point) const;
    // The position the thumb stands for when its leading edge is at `edge`
    // along the bar (pixels, the bar's own coordinates).
    int PositionAt(int edge) const;
    // The thumb's leading edge along the bar now, and its length.
    int ThumbEdge() const;
    int ThumbLength() const;
    // The part held down (its scroll code, -1 for none) and where the
    // pointer is: a held arrow or channel is drawn pressed while the
    // pointer is on it, a held thumb always.
    void Hold(int code, QPoint pointer);

protected:
    void initStyleOption(QStyleOptionSlider* option) const override;
    // A bar hidden or disabled (a box that holds its window) while a part
    // of it is held ends the hold.
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QStyle::SubControl SubControlAt(QPoint point) const;
    QRect SubControlRect(QStyle::SubControl part) const;

    int m_held = -1;
    QPoint m_pointer;
};
