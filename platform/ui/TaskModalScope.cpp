#include "platform/ui/TaskModalScope.h"

#include <algorithm>

#include "platform/ui/Wnd.h"

namespace {

// The open scopes, the outermost first.
std::vector<CTaskModalScope*>& Open() {
    static std::vector<CTaskModalScope*> scopes;
    return scopes;
}

}  // namespace

CTaskModalScope::CTaskModalScope(const CWnd* box) : m_box(box) {
    // A copy: disabling sends WM_ENABLE, whose handlers may create windows.
    const std::vector<CWnd*> tops = CWindowList::TopLevelsFrontFirst();
    std::vector<CWindowRef> refs(tops.begin(), tops.end());
    Open().push_back(this);
    for (const CWindowRef& ref : refs)
        if (CWnd* top = ref.Get()) Hold(top);
}

CTaskModalScope::~CTaskModalScope() {
    auto& open = Open();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    // The back ones first, as they were stacked; a window destroyed while
    // the box was open is not touched.
    for (auto it = m_held.rbegin(); it != m_held.rend(); ++it)
        if (CWnd* wnd = it->Get()) wnd->EnableWindow(TRUE);
}

void CTaskModalScope::HoldMade(CWnd* wnd) {
    // From the innermost scope outwards, as far as none frees it: the
    // outermost of those ends last, and lets it go.
    CTaskModalScope* holder = nullptr;
    const auto& open = Open();
    for (auto it = open.rbegin(); it != open.rend() && !(*it)->Frees(wnd); ++it) holder = *it;
    if (holder) holder->Hold(wnd);
}

void CTaskModalScope::LetGoModal(CWnd* wnd) {
    auto& open = Open();
    if (open.empty()) return;
    bool held = false;
    for (CTaskModalScope* scope : open) {
        auto& list = scope->m_held;
        const auto end = std::remove_if(list.begin(), list.end(),
                                        [wnd](const CWindowRef& ref) { return ref.Is(wnd); });
        held = held || end != list.end();
        list.erase(end, list.end());
    }
    open.back()->m_letGo.emplace_back(wnd);
    if (held) wnd->EnableWindow(TRUE);
}

bool CTaskModalScope::Frees(const CWnd* wnd) const {
    for (const CWnd* w = wnd; w; w = w->GetOwner()) {
        if (w == m_box) return true;
        for (const CWindowRef& ref : m_letGo)
            if (ref.Is(w)) return true;
    }
    return false;
}

void CTaskModalScope::Hold(CWnd* wnd) {
    if (!wnd->IsWindow() || !wnd->IsWindowEnabled()) return;
    wnd->EnableWindow(FALSE);
    m_held.emplace_back(wnd);
}
