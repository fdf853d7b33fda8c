/*
 * Shows a scroll bar that never acts on input itself: the mouse passes through it to the window,
 * and the window's handling reports the held part back through Hold. A table maps the style's
 * sub-controls to scroll codes in both directions, so hit tests give codes and a held code gives
 * the part to draw active. PartAt and PositionAt let the tracker turn pointer positions into parts
 * and thumb values, and hiding or disabling the bar ends any hold through CScrollTracker.
 */
#include "platform/ui/detail/NonClientScrollBar.h"

#include <QEvent>
#include <QStyleOptionSlider>
#include <algorithm>

#include "platform/ui/Wnd.h"
#include "platform/ui/detail/ScrollTracker.h"

namespace {

// The parts of the bar a press holds, with the scroll code each sends.
const struct {
    QStyle::SubControl part;
    int code;
} kHeldParts[] = {
    {QStyle::SC_ScrollBarSubLine, SB_LINEUP},   {QStyle::SC_ScrollBarAddLine, SB_LINEDOWN},
    {QStyle::SC_ScrollBarSubPage, SB_PAGEUP},   {QStyle::SC_ScrollBarAddPage, SB_PAGEDOWN},
    {QStyle::SC_ScrollBarSlider, SB_THUMBTRACK},
};

// -1 for a part that holds nothing.
int PartCode(QStyle::SubControl part) {
    // Linear search over five entries, each with its own part and code, so each lookup has at most
    // one match.
    for (const auto& p : kHeldParts) {
        if (p.part == part) return p.code;
    }
    return -1;
}

QStyle::SubControl PartOf(int code) {
    for (const auto& p : kHeldParts) {
        if (p.code == code) return p.part;
    }
    return QStyle::SC_None;
}

}  // namespace

CNonClientScrollBar::CNonClientScrollBar(int bar, QWidget* parent)
    : QScrollBar(bar == SB_VERT ? Qt::Vertical : Qt::Horizontal, parent) {
    // Without this the toolkit's bar would take presses and scroll by itself instead of the window
    // getting a non-client press.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setContextMenuPolicy(Qt::NoContextMenu);
}

QStyle::SubControl CNonClientScrollBar::SubControlAt(QPoint point) const {
    QStyleOptionSlider option;
    QScrollBar::initStyleOption(&option);
    return style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, point, this);
}

int CNonClientScrollBar::PartAt(QPoint point) const {
    // A bar whose range is empty (minimum not below maximum) has no part to hold.
    if (!isVisible() || !isEnabled() || !rect().contains(point) || minimum() >= maximum())
        return -1;
    return PartCode(SubControlAt(point));
}

QRect CNonClientScrollBar::SubControlRect(QStyle::SubControl part) const {
    QStyleOptionSlider option;
    QScrollBar::initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
}

int CNonClientScrollBar::PositionAt(int edge) const {
    const QRect groove = SubControlRect(QStyle::SC_ScrollBarGroove);
    const bool vertical = orientation() == Qt::Vertical;
    const int start = vertical ? groove.top() : groove.left();
    // The thumb's edge can travel the groove minus its own length: a 100-pixel groove and a
    // 20-pixel thumb give a span of 80, so an edge 40 pixels in maps to 50 on a 0–100 range. The
    // clamp keeps a thumb longer than its groove from giving a negative span.
    const int span = (vertical ? groove.height() : groove.width()) - ThumbLength();
    return QStyle::sliderValueFromPosition(minimum(), maximum(), edge - start, std::max(span, 0),
                                           invertedAppearance());
}

int CNonClientScrollBar::ThumbEdge() const {
    const QRect thumb = SubControlRect(QStyle::SC_ScrollBarSlider);
    return orientation() == Qt::Vertical ? thumb.top() : thumb.left();
}

int CNonClientScrollBar::ThumbLength() const {
    const QRect thumb = SubControlRect(QStyle::SC_ScrollBarSlider);
    return orientation() == Qt::Vertical ? thumb.height() : thumb.width();
}

void CNonClientScrollBar::Hold(int code, QPoint pointer) {
    m_held = code;
    m_pointer = pointer;
    update();
}

void CNonClientScrollBar::initStyleOption(QStyleOptionSlider* option) const {
    QScrollBar::initStyleOption(option);
    // With nothing held, the toolkit's own state is drawn unchanged.
    if (m_held < 0) return;
    option->activeSubControls = PartOf(m_held);
    // A held arrow or channel looks raised once the pointer leaves it, and pressed again when it
    // returns.
    const bool pressed = m_held == SB_THUMBTRACK || PartAt(m_pointer) == m_held;
    if (pressed) {
        option->state |= QStyle::State_Sunken;
    } else {
        option->state &= ~QStyle::State_Sunken;
    }
}

void CNonClientScrollBar::changeEvent(QEvent* event) {
    QScrollBar::changeEvent(event);
    // Only the change to disabled ends a hold; enabling leaves things as they are.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) CScrollTracker::BarGone(this);
}

void CNonClientScrollBar::hideEvent(QHideEvent* event) {
    QScrollBar::hideEvent(event);
    CScrollTracker::BarGone(this);
}
