/*
 * Keeps two process-wide lists of window pointers: every live window in the order added, and the
 * top-level (non-WS_CHILD) ones front first. Add stamps each window with a rising serial, which
 * CWindowRef records so that a later window at a reused address is not taken for the earlier one.
 */
#include "platform/ui/detail/WindowList.h"

#include <algorithm>

#include "platform/ui/Wnd.h"
#include "platform/ui/detail/WndImpl.h"

namespace {

std::vector<CWnd*>& Live() {
    static std::vector<CWnd*> windows;
    return windows;
}

std::vector<CWnd*>& Stack() {
    static std::vector<CWnd*> windows;
    return windows;
}

void Erase(std::vector<CWnd*>& list, const CWnd* wnd) {
    list.erase(std::remove(list.begin(), list.end(), wnd), list.end());
}

}  // namespace

void CWindowList::Add(CWnd* wnd) {
    // Serials start at 1, so a CWindowRef holding 0 names no window.
    static uint64_t serial = 0;
    wnd->PlatformImpl().serial = ++serial;
    Live().push_back(wnd);
    // A new top-level window starts in front.
    if (!(wnd->GetStyle() & WS_CHILD)) Stack().insert(Stack().begin(), wnd);
}

void CWindowList::Remove(CWnd* wnd) {
    Erase(Live(), wnd);
    Erase(Stack(), wnd);
}

bool CWindowList::IsAlive(const CWnd* wnd) {
    return wnd && std::find(Live().begin(), Live().end(), wnd) != Live().end();
}

const std::vector<CWnd*>& CWindowList::All() {
    return Live();
}

const std::vector<CWnd*>& CWindowList::TopLevelsFrontFirst() {
    return Stack();
}

void CWindowList::BringToFront(CWnd* topLevel) {
    auto& stack = Stack();
    auto it = std::find(stack.begin(), stack.end(), topLevel);
    // A child or removed window is not in the stack and stays out.
    if (it == stack.end()) return;
    stack.erase(it);
    stack.insert(stack.begin(), topLevel);
}

void CWindowList::Replace(CWnd* from, CWnd* to) {
    // A CWindowRef made for `from` yields nullptr afterwards, since `from` is no longer listed.
    std::replace(Live().begin(), Live().end(), from, to);
    std::replace(Stack().begin(), Stack().end(), from, to);
}

CWindowRef::CWindowRef(CWnd* wnd)
    : m_wnd(wnd), m_serial(CWindowList::IsAlive(wnd) ? wnd->PlatformImpl().serial : 0) {}

CWnd* CWindowRef::Get() const {
    if (m_serial == 0 || !CWindowList::IsAlive(m_wnd)) return nullptr;
    // Alive at that address with another serial means a later window took the address.
    return m_wnd->PlatformImpl().serial == m_serial ? m_wnd : nullptr;
}
