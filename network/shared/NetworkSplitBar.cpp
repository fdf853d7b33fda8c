/*
 * Measures and paints the split bar from the system's dialog frame size and button colours.
 */
#include "network/shared/NetworkSplitBar.h"

#include "platform/gfx/DC.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"

int CNetworkSplitBar::Thickness() {
    return 2 * GetSystemMetrics(SM_CYDLGFRAME);
}

int CNetworkSplitBar::Position(int clientHeight, double ratio) {
    // Truncates: height 301 at ratio 0.5 gives 150.
    return static_cast<int>(clientHeight * ratio);
}

void CNetworkSplitBar::Paint(CDC& dc, int width, int position) {
    const int t = Thickness();
    dc.FillSolidRect(CRect(0, position, width, position + t), GetSysColor(COLOR_BTNFACE));
    // The one-pixel edges are painted over the face, so they must follow its fill.
    dc.FillSolidRect(CRect(0, position, width, position + 1), GetSysColor(COLOR_3DHILIGHT));
    dc.FillSolidRect(CRect(0, position + t - 1, width, position + t),
                     GetSysColor(COLOR_BTNSHADOW));
}
