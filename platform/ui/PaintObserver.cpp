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

CPaintObserver::Scope::Scope() : m_reported(static_cast<bool>(Current())) {
    if (m_reported) Current()(true);
}

CPaintObserver::Scope::~Scope() {
    if (m_reported && Current()) Current()(false);
}
