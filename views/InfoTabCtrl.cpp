#include "views/InfoTabCtrl.h"

#include "platform/ui/KeyState.h"
#include "views/AreaFocus.h"
#include "views/InfoDrawFrameWnd.h"

BOOL CInfoTabCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* head = reinterpret_cast<const NMHDR*>(lParam);
    if (message != WM_NOTIFY || !head || head->code != TCN_KEYDOWN)
        return CTabCtrl::OnChildNotify(message, wParam, lParam, result);
    const auto* key = reinterpret_cast<const NMTCKEYDOWN*>(lParam);
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    if (key->wVKey == VK_TAB) {
        if (shift) {
            m_frame.GetSelector().FocusSelected();
        } else {
            AreaFocus::FocusAreaTabs(*this);
        }
    } else if (key->wVKey != VK_LEFT && key->wVKey != VK_RIGHT) {
        // Left and Right go from tab to tab; the other arrows and the page
        // keys move the page on show.
        m_frame.GetPageScroller().ScrollByKey(key->wVKey, shift);
    }
    if (result) *result = 0;
    return TRUE;
}
