#include "network/shared/NetworkWindowWidth.h"

#include <algorithm>

#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Wnd.h"

void CNetworkWindowWidth::Fit(CWnd& wnd, int clientWidth) {
    if (!wnd.IsWindow() || clientWidth <= m_needed) return;
    m_needed = clientWidth;
    CRect client;
    wnd.GetClientRect(&client);
    const int missing = clientWidth - client.Width();
    if (missing <= 0) return;
    CRect place;
    wnd.GetWindowRect(&place);
    CWnd* parent = wnd.GetParent();
    if (parent) parent->ScreenToClient(&place);
    int width = place.Width() + missing;
    int left = place.left - missing / 2;
    if (!parent) {
        const int desktop = GetSystemMetrics(SM_CXSCREEN);
        width = std::min(width, desktop);
        left = std::clamp(left, 0, std::max(0, desktop - width));
    } else {
        left = std::max(0, left);
    }
    wnd.SetWindowPos(nullptr, left, place.top, width, place.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
}
