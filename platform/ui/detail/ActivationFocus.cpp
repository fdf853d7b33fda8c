#include "platform/ui/detail/ActivationFocus.h"

#include <map>

#include "platform/ui/Wnd.h"
#include "platform/ui/detail/WindowList.h"
#include "platform/ui/detail/WndImpl.h"

namespace {

// For each top-level window the focus left for another one: where it was.
std::map<const CWnd*, CWnd*>& LastFocus() {
    static std::map<const CWnd*, CWnd*> last;
    return last;
}

CWnd* FirstTabStop(CWnd* top) {
    for (CWnd* child : top->PlatformImpl().children) {
        if ((child->GetStyle() & WS_TABSTOP) && child->IsWindowVisible() &&
            child->IsWindowEnabled()) {
            return child;
        }
    }
    return nullptr;
}

void Forget(const CWnd* wnd) {
    auto& last = LastFocus();
    for (auto it = last.begin(); it != last.end();) {
        it = it->first == wnd || it->second == wnd ? last.erase(it) : std::next(it);
    }
}

}  // namespace

bool CActivationFocus::IsInside(const CWnd* top) {
    const CWnd* focus = CWnd::GetFocus();
    return focus && (focus == top || focus->GetTopLevelParent() == top);
}

void CActivationFocus::TakeOnShow(CWnd* top) {
    // A window behind that held the mouse (a pressed button, a map showing
    // its balloon) lets it go: the click that comes next belongs to the
    // window that came up.
    CWnd* capture = CWnd::GetCapture();
    if (capture && capture->GetTopLevelParent() != top) CWnd::ReleaseCapture();
    if (IsInside(top)) return;
    CWnd* first = FirstTabStop(top);
    (first ? first : top)->SetFocus();
}

void CActivationFocus::Moving(CWnd* from, CWnd* to) {
    if (!from || !to) return;
    const CWnd* fromTop = from->GetTopLevelParent();
    if (fromTop != to->GetTopLevelParent()) LastFocus()[fromTop] = from;
}

void CActivationFocus::GiveBack(CWnd* wnd) {
    const bool topLevel = wnd->GetTopLevelParent() == wnd;
    const bool hadFocus = topLevel && IsInside(wnd);
    Forget(wnd);
    CWnd* owner = wnd->GetOwner();
    if (!hadFocus || !owner) return;
    const CWnd* ownerTop = owner->GetTopLevelParent();
    auto it = LastFocus().find(ownerTop);
    if (it == LastFocus().end()) return;
    CWnd* before = it->second;
    if (CWindowList::IsAlive(before) && before->IsWindowVisible() &&
        before->GetTopLevelParent() == ownerTop) {
        before->SetFocus();
    }
}
