/*
 * Makes the company pane and its rows child, keeps the rows left of the edge strip, and hands each
 * drag of that strip to the view as its new left width.
 */
#include "judge/EpFrameWnd.h"

#include "judge/ArboApp.h"
#include "judge/ArboView.h"
#include "platform/ui/SystemMetrics.h"

namespace judge {

bool CEpFrameWnd::CreatePane(CWnd* parent) {
    SetEdgeSize(GetSystemMetrics(SM_CXDLGFRAME));
    return CreateEx(WS_EX_WINDOWEDGE, CArboApp::kFaceClass, "", WS_CHILD | WS_VISIBLE,
                    CRect(0, 0, 0, 0), parent, 0) &&
           m_rows.CreatePane(this);
}

void CEpFrameWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    // std::max keeps the rows at zero width, not negative, when the pane is narrower than the
    // strip.
    if (m_rows.IsWindow()) m_rows.MoveWindow(0, 0, std::max(0, cx - GetEdgeSize()), cy, TRUE);
}

bool CEpFrameWnd::IsEdgeActive() const {
    return m_view && m_view->GetDisplayMode() != CArboView::kModeNone;
}

void CEpFrameWnd::OnEdgeDragged(int position, int pressed, int edgeStart) {
    if (!m_view) return;
    CRect parent;
    m_view->GetClientRect(&parent);
    m_view->SetLeftWidth(
        CArboView::DraggedEdge(position, edgeStart, pressed, parent.Width(), GetEdgeSize()));
}

}  // namespace judge
