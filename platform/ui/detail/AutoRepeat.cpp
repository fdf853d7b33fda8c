#include "platform/ui/detail/AutoRepeat.h"

#include "platform/ui/detail/WndImpl.h"

namespace {

// A timer id no program code uses: the window's own timers keep theirs.
constexpr UINT_PTR kRepeatTimer = 0xFFFF'FF01u;

}  // namespace

void CAutoRepeat::Start(CWnd* wnd, std::function<void()> tick) {
    if (!wnd || !wnd->IsWindow()) return;
    CWnd::Impl& impl = wnd->PlatformImpl();
    impl.repeatTick = std::move(tick);
    impl.repeatAtRate = false;
    wnd->SetTimer(kRepeatTimer, kFirstDelayMs);
}

void CAutoRepeat::Stop(CWnd* wnd) {
    if (!wnd || !wnd->IsWindow()) return;
    wnd->KillTimer(kRepeatTimer);
    wnd->PlatformImpl().repeatTick = nullptr;
}

bool CAutoRepeat::TakeTimer(CWnd* wnd, UINT_PTR id) {
    if (id != kRepeatTimer) return false;
    CWnd::Impl& impl = wnd->PlatformImpl();
    if (!impl.repeatTick) {
        wnd->KillTimer(kRepeatTimer);
        return true;
    }
    if (!impl.repeatAtRate) {
        impl.repeatAtRate = true;
        wnd->SetTimer(kRepeatTimer, kRateMs);
    }
    // A copy: the tick may end the repeat (or the window) while it runs.
    const std::function<void()> tick = impl.repeatTick;
    tick();
    return true;
}
