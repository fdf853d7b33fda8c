/*
 * Keeps one process-wide observer; each Scope reports begin when built and end when destroyed, but
 * only when an observer was set at its start.
 */
#include "platform/ui/PaintObserver.h"

namespace {

CPaintObserver::Observer& Current() {
    static CPaintObserver::Observer observer;
    return observer;
}

}  // namespace

void CPaintObserver::Set(Observer observer) {
    Current() = std::move(observer);
}

CPaintObserver::Scope::Scope(const CWnd* window)
    : m_window(window), m_reported(static_cast<bool>(Current())) {
    if (m_reported) Current()(m_window, true);
}

CPaintObserver::Scope::~Scope() {
    if (m_reported && Current()) Current()(m_window, false);
}
