/*
 * Sends Enter to the parent as its Send command and passes the window toggle key up to it; other
 * keys edit normally.
 */
#include "network/NetworkMessageEdit.h"

#include "network/NetworkWnd.h"
#include "platform/ui/Messages.h"

void CNetworkMessageEdit::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    CWnd* parent = GetParent();
    if (parent && key == VK_RETURN) {
        parent->SendMessage(WM_COMMAND, CNetworkWnd::kSendId, 0);
        return;
    }
    if (parent && key == CNetworkWnd::kToggleKey) {
        parent->SendMessage(WM_KEYDOWN, key, 0);
        return;
    }
    CEdit::OnKeyDown(key, repeat, flags);
}
