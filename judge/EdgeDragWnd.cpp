#include "judge/EdgeDragWnd.h"

#include "platform/ui/Cursor.h"

namespace judge {

int CEdgeDragWnd::EdgeStart() const {
    CRect client;
    GetClientRect(&client);
    return (m_side == EEdge::Right ? client.right : client.bottom) - m_edge;
}

bool CEdgeDragWnd::IsOverEdge(CPoint point) const {
    return IsEdgeActive() && Along(point) >= EdgeStart();
}

BOOL CEdgeDragWnd::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    if (m_overEdge || m_dragging) {
        SetCursor(CCursor::LoadStandard(m_side == EEdge::Right ? IDC_SIZEWE : IDC_SIZENS));
        return TRUE;
    }
    return CWnd::OnSetCursor(wnd, hitTest, message);
}

void CEdgeDragWnd::OnLButtonDown(UINT flags, CPoint point) {
    if (!IsOverEdge(point)) {
        CWnd::OnLButtonDown(flags, point);
        return;
    }
    m_dragging = true;
    m_pressed = Along(point);
    m_edgeStart = EdgeStart();
    SetCapture();
}

void CEdgeDragWnd::OnMouseMove(UINT flags, CPoint point) {
    m_overEdge = IsOverEdge(point);
    if (m_dragging) OnEdgeDragged(Along(point), m_pressed, m_edgeStart);
    CWnd::OnMouseMove(flags, point);
}

void CEdgeDragWnd::OnLButtonUp(UINT flags, CPoint point) {
    if (m_dragging) {
        OnEdgeDragged(Along(point), m_pressed, m_edgeStart);
        m_dragging = false;
        ReleaseCapture();
    }
    CWnd::OnLButtonUp(flags, point);
}

// The edge stays where the last move put it, also when the mouse went
// elsewhere without a release (a box that holds the window came up): the
// moves that follow move it no more.
void CEdgeDragWnd::OnCaptureChanged(CWnd* newCapture) {
    m_dragging = false;
    CWnd::OnCaptureChanged(newCapture);
}

}  // namespace judge
