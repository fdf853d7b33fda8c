/*
 * Builds and lays out the top pane of the judgment screen. The logo child sits on the left, sized
 * to the logo picture's cell plus the dialog-frame borders, and the text pane fills the rest. Both
 * children stop above a bottom edge strip whose height is the dialog-frame metric, and dragging
 * that strip asks the owning view for a new top height. Painting draws a 3D frame just outside
 * each visible child and a highlight line along the strip.
 */
#include "judge/TopFrameWnd.h"

#include "judge/ArboApp.h"
#include "judge/ArboView.h"
#include "model/DrawingHelpers.h"
#include "model/PictureCatalog.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/SystemColors.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"

namespace judge {

bool CTopFrameWnd::CreatePane(CWnd* parent) {
    SetEdgeSize(GetSystemMetrics(SM_CYDLGFRAME));
    const CRect none(0, 0, 0, 0);
    if (!CreateEx(WS_EX_WINDOWEDGE, CArboApp::kFaceClass, "",
                  WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, none, parent, 0) ||
        !m_logo.CreateEx(WS_EX_DLGMODALFRAME, CArboApp::kFaceClass, "", WS_CHILD | WS_VISIBLE,
                         none, this, kLogoId)) {
        return false;
    }
    m_logo.SetInterval(kLogoIntervalMs);
    return m_text.CreatePane(this, kTextId);
}

void CTopFrameWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    CArboApp* app = CArboApp::Get();
    // Without the app the logo size is 0 x 0, so the logo column is only its two frame borders
    // wide.
    const CSize logo = app ? app->GetCellSize(CPictureCatalog::kLogo) : CSize(0, 0);
    const int f = GetSystemMetrics(SM_CXDLGFRAME);
    // A tenth of the logo height separates the children and the strip; for example, a 50-pixel
    // logo gives a gap of 5.
    const int gap = logo.cy / 10;
    m_logo.MoveWindow(0, 0, logo.cx + 2 * f, std::max(0, cy - GetEdgeSize() - gap), TRUE);
    const int left = logo.cx + 2 * f + gap;
    const int width = cx - left - gap;
    const int height = cy - GetEdgeSize() - gap;
    // When the pane is too small, the text pane is hidden instead of being moved to a zero or
    // negative size.
    if (width > 0 && height > 0) {
        m_text.MoveWindow(left, 0, width, height, TRUE);
        m_text.ShowWindow(SW_SHOW);
    } else {
        m_text.ShowWindow(SW_HIDE);
    }
}

void CTopFrameWnd::DrawFrames(CDC& dc) {
    for (CWnd* child : {static_cast<CWnd*>(&m_logo), static_cast<CWnd*>(&m_text)}) {
        if (!child->IsWindow() || !child->IsWindowVisible()) continue;
        CRect rect;
        child->GetWindowRect(&rect);
        ScreenToClient(&rect);
        // The rectangle is grown by one pixel so the frame lies outside the child's window, not
        // over it.
        rect.InflateRect(1, 1);
        Draw3DFrame(dc, rect, TRUE);
    }
    CRect client;
    GetClientRect(&client);
    // This fills a single pixel row at the top of the edge strip.
    dc.FillSolidRect(0, client.bottom - GetEdgeSize(), client.Width(), 1,
                     GetSysColor(COLOR_BTNHIGHLIGHT));
}

void CTopFrameWnd::OnPaint() {
    CPaintDC dc(this);
    DrawFrames(dc);
}

void CTopFrameWnd::OnEdgeDragged(int position, int pressed, int edgeStart) {
    // With no view, a drag changes nothing.
    if (!m_view) return;
    CRect parent;
    m_view->GetClientRect(&parent);
    m_view->SetTopHeight(
        CArboView::DraggedEdge(position, edgeStart, pressed, parent.Height(), GetEdgeSize()));
}

}  // namespace judge
