#include "platform/ui/TaskModalScope.h"

#include "platform/ui/Wnd.h"
#include "platform/ui/detail/WindowList.h"

CTaskModalScope::CTaskModalScope() {
    // A copy: disabling sends WM_ENABLE, whose handlers may create windows.
    const std::vector<CWnd*> tops = CWindowList::TopLevelsFrontFirst();
    for (CWnd* top : tops) {
        if (!CWindowList::IsAlive(top) || !top->IsWindow() || !top->IsWindowEnabled()) continue;
        top->EnableWindow(FALSE);
        m_disabled.push_back(top);
    }
}

CTaskModalScope::~CTaskModalScope() {
    // The back ones first, as they were stacked; a window destroyed while
    // the box was open is not touched.
    for (auto it = m_disabled.rbegin(); it != m_disabled.rend(); ++it) {
        if (CWindowList::IsAlive(*it) && (*it)->IsWindow()) (*it)->EnableWindow(TRUE);
    }
}
