/*
 * Keeps shown owned top-level windows stacked above their owners, and running modal windows in
 * front of them. The public entry points are called when a window is raised, shown or brought to
 * the front. They work through RaiseOwnedOf, which walks the ownership tree depth first, and
 * RaiseModals, which raises each running modal window, outermost first, together with its owned
 * windows. Each raise restacks the widget where the system supports stacking, and also moves the
 * window to the front of CWindowList, so later front-first walks see the new order.
 */
#include "platform/ui/detail/OwnedStacking.h"

#include <algorithm>
#include <vector>

#include "platform/ui/Wnd.h"
#include "platform/ui/detail/TransientHint.h"
#include "platform/ui/detail/UiSystem.h"
#include "platform/ui/detail/WindowList.h"
#include "platform/ui/detail/WindowWidget.h"
#include "platform/ui/detail/WndImpl.h"

namespace {

// How many owners stand above a window: a nested modal window has more.
int OwnerDepth(const CWnd* wnd) {
    int depth = 0;
    // Counts each link of the owner chain; a window without an owner has depth 0.
    for (const CWnd* w = wnd->GetOwner(); w; w = w->GetOwner()) ++depth;
    return depth;
}

void Raise(CWnd* wnd) {
    QWidget* widget = wnd->PlatformImpl().widget.data();
    if (!widget) return;
    // Widget restacking depends on the platform; the list order is updated either way.
    if (CUiSystem::HasWindowStacking()) widget->raise();
    CWindowList::BringToFront(wnd);
}

bool IsShownTopLevel(const CWnd* wnd) {
    return !wnd->PlatformImpl().parent && wnd->IsWindowVisible();
}

// The running modal windows, outermost first.
std::vector<CWnd*> RunningModals() {
    std::vector<CWnd*> modals;
    for (CWnd* wnd : CWindowList::All())
        if (wnd->IsModalLoopRunning() && IsShownTopLevel(wnd)) modals.push_back(wnd);
    // The stable sort keeps modals of equal depth in list order, and the deepest chain ends last,
    // so raising in this order leaves the innermost modal on top.
    std::stable_sort(modals.begin(), modals.end(),
                     [](const CWnd* a, const CWnd* b) { return OwnerDepth(a) < OwnerDepth(b); });
    return modals;
}

// Raises the shown windows `owner` owns directly, in their present order
// (the back one first, so the front one stays in front), and theirs above
// each of them.
void RaiseOwnedOf(CWnd* owner) {
    std::vector<CWnd*> owned;
    const std::vector<CWnd*>& frontFirst = CWindowList::TopLevelsFrontFirst();
    // Walking back to front and raising in that order keeps the windows' relative order: with
    // owned A in front of B, B is raised first, then A above it.
    for (auto it = frontFirst.rbegin(); it != frontFirst.rend(); ++it)
        if (*it != owner && (*it)->GetOwner() == owner && IsShownTopLevel(*it)) owned.push_back(*it);
    for (CWnd* wnd : owned) {
        // Raising can run code that destroys a window collected earlier, so each one is checked
        // again before use.
        if (!CWindowList::IsAlive(wnd)) continue;
        Raise(wnd);
        RaiseOwnedOf(wnd);
    }
}

void RaiseModals(const CWnd* except) {
    for (CWnd* modal : RunningModals()) {
        if (modal == except || !CWindowList::IsAlive(modal)) continue;
        Raise(modal);
        RaiseOwnedOf(modal);
    }
}

}  // namespace

bool COwnedStacking::Owns(const CWnd* owner, const CWnd* wnd) {
    if (!owner || !wnd) return false;
    for (const CWnd* w = wnd->GetOwner(); w; w = w->GetOwner())
        if (w == owner) return true;
    return false;
}

CWnd* COwnedStacking::InnermostModal() {
    const std::vector<CWnd*> modals = RunningModals();
    return modals.empty() ? nullptr : modals.back();
}

CWnd* COwnedStacking::ModalOwner(CWnd* requested) {
    if (!requested) return nullptr;
    const std::vector<CWnd*> modals = RunningModals();
    for (auto it = modals.rbegin(); it != modals.rend(); ++it)
        if (*it == requested || Owns(requested, *it)) return *it;
    return requested;
}

void COwnedStacking::KeepOwnedAbove(CWnd* raised) {
    if (!raised || raised->PlatformImpl().parent) return;
    RaiseOwnedOf(raised);
    // A window raised while a modal one runs does not cover it.
    if (!raised->IsModalLoopRunning()) RaiseModals(raised);
}

void COwnedStacking::PlaceShownOwned(CWnd* shown) {
    if (!shown || shown->PlatformImpl().parent) return;
    if (shown->GetOwner()) Raise(shown);
    RaiseOwnedOf(shown);
    RaiseModals(shown);
}

void COwnedStacking::CameToFront(CWnd* top) {
    if (!top || top->PlatformImpl().parent) return;
    CWindowList::BringToFront(top);
    KeepOwnedAbove(top);
}

void COwnedStacking::RenewOwnership(const CWnd* shown) {
    for (CWnd* wnd : CWindowList::TopLevelsFrontFirst())
        if (wnd != shown && wnd->GetOwner() == shown && IsShownTopLevel(wnd))
            CTransientHint::Renew(wnd);
}
