#pragma once
// The company pane: the scrolling rows and, at the right, an edge strip the
// user drags to resize the pane (while the view shows a lower-right pane).

#include "judge/EdgeDragWnd.h"
#include "judge/EpDrawFrameWnd.h"

namespace judge {

class CArboDoc;
class CArboView;

class CEpFrameWnd : public CEdgeDragWnd {
public:
    CEpFrameWnd(CArboDoc* doc, CArboView* view)
        : CEdgeDragWnd(EEdge::Right), m_rows(doc), m_view(view) {}

    // The pane and its rows; false when a window cannot be made.
    bool CreatePane(CWnd* parent);
    CEpDrawFrameWnd& GetRows() { return m_rows; }

protected:
    void OnSize(UINT type, int cx, int cy) override;
    bool IsEdgeActive() const override;
    void OnEdgeDragged(int position, int pressed, int edgeStart) override;

private:
    CEpDrawFrameWnd m_rows;
    CArboView* m_view;
};

}  // namespace judge
