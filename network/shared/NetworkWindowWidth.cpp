/*
 * Measures the header's last title, adds the column and scroll bar widths, and widens the window,
 * remembering the largest width asked for so far.
 */
#include "network/shared/NetworkWindowWidth.h"

#include <algorithm>

#include "network/shared/NetworkColumns.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Wnd.h"

void CNetworkWindowWidth::Fit(CWnd& wnd, const CNetworkColumns& columns, int u, CWnd& header,
                              CFont* font, const char* lastTitle, int headerButtons) {
    // Without a font or a header window the title counts as zero pixels wide.
    int title = 0;
    if (font && header.IsWindow()) {
        CClientDC dc(&header);
        CFont* old = dc.SelectObject(font);
        title = dc.GetTextExtent(lastTitle).cx;
        dc.SelectObject(old);
    }
    FitClient(wnd, columns.ContentWidth(u, title, headerButtons, GetSystemMetrics(SM_CXVSCROLL)));
}

void CNetworkWindowWidth::FitClient(CWnd& wnd, int clientWidth) {
    if (!wnd.IsWindow() || clientWidth <= m_needed) return;
    // Recorded even when the window is already wide enough, so a later call with no greater need
    // changes nothing.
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
        // Example: desktop 1024, width 1000, left 50: the left clamps to 24 so the right edge
        // stays on screen.
        left = std::clamp(left, 0, std::max(0, desktop - width));
    } else {
        left = std::max(0, left);
    }
    wnd.SetWindowPos(nullptr, left, place.top, width, place.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
}
