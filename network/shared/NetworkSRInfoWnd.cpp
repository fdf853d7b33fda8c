/*
 * Keeps the send and receive positions and paints the lamp as a shadow-coloured field with one lit
 * cell in each half.
 */
#include "network/shared/NetworkSRInfoWnd.h"

#include "platform/gfx/SystemColors.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/PaintDC.h"

namespace {

constexpr COLORREF kSendColour = RGB(0, 255, 128);
constexpr COLORREF kReceiveColour = RGB(255, 128, 0);

}  // namespace

void CNetworkSRInfoWnd::Step(int direction) {
    int& position = direction == 0 ? m_send : m_receive;
    // After cell 7 the position wraps to 0.
    position = (position + 1) % kCells;
    if (IsWindow()) Invalidate(FALSE);
}

void CNetworkSRInfoWnd::CellSpan(int width, int j, int& left, int& right) {
    // Example: width 100 gives w 101, cell 0 columns 0..11, cell 7 columns 88..100; below eight
    // pixels some cells come out empty (right < left).
    const int w = width + 1;
    left = w * j / kCells;
    right = w * (j + 1) / kCells - 1;
}

BOOL CNetworkSRInfoWnd::OnEraseBkgnd(CDC*) {
    // The paint fills the whole lamp.
    return TRUE;
}

void CNetworkSRInfoWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, GetSysColor(COLOR_BTNSHADOW));
    const int half = client.Height() / 2;
    auto light = [&](int j, int top, int bottom, COLORREF colour) {
        int left = 0, right = 0;
        CellSpan(client.Width(), j, left, right);
        // Empty cells of a narrow lamp are skipped.
        if (right >= left) dc.FillSolidRect(CRect(left, top, right + 1, bottom), colour);
    };
    light(m_send, 0, half, kSendColour);
    light(m_receive, half, client.Height(), kReceiveColour);
}
