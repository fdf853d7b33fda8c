#include "platform/ui/detail/NonClientScrollBar.h"

#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionSlider>

#include "platform/ui/MessageLoop.h"
#include "platform/ui/detail/AutoRepeat.h"
#include "platform/ui/detail/WndImpl.h"

namespace {

// The scroll code of a toolkit action; -1 for one that sends none.
int ActionCode(int action) {
    switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            return SB_LINEDOWN;
        case QAbstractSlider::SliderSingleStepSub:
            return SB_LINEUP;
        case QAbstractSlider::SliderPageStepAdd:
            return SB_PAGEDOWN;
        case QAbstractSlider::SliderPageStepSub:
            return SB_PAGEUP;
        case QAbstractSlider::SliderToMinimum:
            return SB_TOP;
        case QAbstractSlider::SliderToMaximum:
            return SB_BOTTOM;
        case QAbstractSlider::SliderMove:
            return SB_THUMBTRACK;
        default:
            return -1;
    }
}

// The parts of the bar that step, with the scroll code each sends.
const struct {
    QStyle::SubControl part;
    int code;
} kSteppingParts[] = {
    {QStyle::SC_ScrollBarSubLine, SB_LINEUP},
    {QStyle::SC_ScrollBarAddLine, SB_LINEDOWN},
    {QStyle::SC_ScrollBarSubPage, SB_PAGEUP},
    {QStyle::SC_ScrollBarAddPage, SB_PAGEDOWN},
};

// -1 for a part that does not step.
int PartCode(QStyle::SubControl part) {
    for (const auto& p : kSteppingParts) {
        if (p.part == part) return p.code;
    }
    return -1;
}

QStyle::SubControl PartOf(int code) {
    for (const auto& p : kSteppingParts) {
        if (p.code == code) return p.part;
    }
    return QStyle::SC_None;
}

}  // namespace

CNonClientScrollBar::CNonClientScrollBar(int bar, QWidget* parent)
    : QScrollBar(bar == SB_VERT ? Qt::Vertical : Qt::Horizontal, parent), m_bar(bar) {
    // What the toolkit still does itself (the thumb drag, its context
    // menu's commands) is reported, and the bar put back until the window
    // sets its position.
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        CWnd* wnd = Owner();
        const int code = ActionCode(action);
        if (code < 0 || !wnd) return;
        Post(code, sliderPosition());
        if (code != SB_THUMBTRACK) {
            setSliderPosition(wnd->PlatformImpl().bars[m_bar].info.nPos);
            Post(SB_ENDSCROLL, 0);
        }
    });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] {
        if (!Owner()) return;
        Post(SB_THUMBPOSITION, sliderPosition());
        Post(SB_ENDSCROLL, 0);
    });
}

CWnd* CNonClientScrollBar::Owner() const {
    auto* widget = dynamic_cast<CWindowWidget*>(parentWidget());
    return widget ? widget->Wnd() : nullptr;
}

void CNonClientScrollBar::Post(int code, int pos) const {
    CMessageLoop::Post(Owner(), m_bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, pos),
                       0);
}

int CNonClientScrollBar::StepAt(QPoint point) const {
    if (!rect().contains(point) || minimum() >= maximum()) return -1;
    QStyleOptionSlider option;
    QScrollBar::initStyleOption(&option);
    return PartCode(style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, point, this));
}

void CNonClientScrollBar::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    const int code = event->button() == Qt::LeftButton ? StepAt(point) : -1;
    CWnd* wnd = Owner();
    if (code < 0 || !wnd) {
        QScrollBar::mousePressEvent(event);
        return;
    }
    m_held = code;
    m_pointer = point;
    CAutoRepeat::Start(wnd, [bar = QPointer<CNonClientScrollBar>(this), wnd] {
        if (bar) {
            bar->Tick();
        } else {
            CAutoRepeat::Stop(wnd);
        }
    });
    update();
    Post(code, 0);
}

void CNonClientScrollBar::mouseMoveEvent(QMouseEvent* event) {
    if (m_held < 0) {
        QScrollBar::mouseMoveEvent(event);
        return;
    }
    m_pointer = event->position().toPoint();
    update();
}

void CNonClientScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    if (m_held < 0 || event->button() != Qt::LeftButton) {
        QScrollBar::mouseReleaseEvent(event);
        return;
    }
    EndHold();
}

void CNonClientScrollBar::changeEvent(QEvent* event) {
    QScrollBar::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled()) EndHold();
}

void CNonClientScrollBar::hideEvent(QHideEvent* event) {
    QScrollBar::hideEvent(event);
    EndHold();
}

// The held part is drawn pressed while the pointer is on it.
void CNonClientScrollBar::initStyleOption(QStyleOptionSlider* option) const {
    QScrollBar::initStyleOption(option);
    if (m_held < 0) return;
    option->activeSubControls = PartOf(m_held);
    if (StepAt(m_pointer) == m_held) {
        option->state |= QStyle::State_Sunken;
    } else {
        option->state &= ~QStyle::State_Sunken;
    }
}

void CNonClientScrollBar::Tick() {
    if (m_held >= 0 && StepAt(m_pointer) == m_held) Post(m_held, 0);
}

void CNonClientScrollBar::EndHold() {
    if (m_held < 0) return;
    m_held = -1;
    update();
    CWnd* wnd = Owner();
    if (!wnd) return;
    CAutoRepeat::Stop(wnd);
    Post(SB_ENDSCROLL, 0);
}
