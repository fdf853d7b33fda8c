#pragma once
// A pane with an edge strip the user drags to resize it: its right edge,
// dragged across, or its bottom edge, dragged up and down. Over the strip
// and during a drag the cursor shows the direction; every move of a drag
// tells the pane where the edge now stands.

#include "platform/ui/Wnd.h"

namespace judge {

class CEdgeDragWnd : public CWnd {
public:
    enum class EEdge { Right, Bottom };

    // The strip's thickness across the edge.
    int GetEdgeSize() const { return m_edge; }

protected:
    explicit CEdgeDragWnd(EEdge side) : m_side(side) {}

    void SetEdgeSize(int size) { m_edge = size; }
    // Whether the strip takes a drag now.
    virtual bool IsEdgeActive() const { return true; }
    // A drag moved: the pointer's coordinate along the drag, where it was
    // pressed, and where the strip began at the press (client coordinates).
    virtual void OnEdgeDragged(int position, int pressed, int edgeStart) = 0;

    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnCaptureChanged(CWnd* newCapture) override;

private:
    int Along(CPoint point) const { return m_side == EEdge::Right ? point.x : point.y; }
    // Where the strip begins, in client coordinates along the drag.
    int EdgeStart() const;
    bool IsOverEdge(CPoint point) const;

    const EEdge m_side;
    int m_edge = 0;
    bool m_overEdge = false;
    bool m_dragging = false;
    int m_pressed = 0;
    int m_edgeStart = 0;
};

}  // namespace judge
