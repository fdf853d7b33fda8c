#include "platform/ui/detail/ActivationFocus.h"

#include <QWidget>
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

// For each modal window: where the focus was when it opened.
std::map<const CWnd*, CWnd*>& ModalReturns() {
    static std::map<const CWnd*, CWnd*> returns;
    return returns;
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
    for (auto* windows : {&LastFocus(), &ModalReturns()}) {
        for (auto it = windows->begin(); it != windows->end();)
            it = it->first == wnd || it->second == wnd ? windows->erase(it) : std::next(it);
    }
}

// Where a modal window going away gives the focus back, if that window is
// still there to take it.
CWnd* ModalReturn(const CWnd* modal) {
    auto it = ModalReturns().find(modal);
    if (it == ModalReturns().end()) return nullptr;
    CWnd* back = it->second;
    const bool usable = CWindowList::IsAlive(back) && back->IsWindowVisible() &&
                        back->GetTopLevelParent() != modal;
    return usable ? back : nullptr;
}

// A window without a frame of its own that belongs to another (a menu, a
// dropped list) takes no activation on a desktop; where the window system
// gave it one all the same (one that activates every window shown), it
// hands it back to its owner as it goes, as a window manager gives it back
// to the owner of a transient window. The owner keeps hearing of its own
// loss of the activation then.
void HandBackActivation(CWnd* wnd) {
    const CWnd::Impl& impl = wnd->PlatformImpl();
    CWnd* owner = wnd->GetOwner();
    if (impl.IsChild() || impl.NativeFrame() || !owner || !impl.widget ||
        !impl.widget->isActiveWindow())
        return;
    CWnd* top = owner->GetTopLevelParent();
    QWidget* widget = top->PlatformImpl().widget.data();
    if (widget && top->IsWindowVisible()) widget->activateWindow();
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

void CActivationFocus::ReturnAfter(const CWnd* modal, CWnd* focus) {
    if (modal && focus) ModalReturns()[modal] = focus;
}

void CActivationFocus::GiveBack(CWnd* wnd) {
    HandBackActivation(wnd);
    const bool topLevel = wnd->GetTopLevelParent() == wnd;
    const bool hadFocus = topLevel && IsInside(wnd);
    CWnd* modalReturn = ModalReturn(wnd);
    Forget(wnd);
    if (hadFocus && modalReturn) {
        modalReturn->SetFocus();
        return;
    }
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
