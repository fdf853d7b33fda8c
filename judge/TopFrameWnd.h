#pragma once
// The top frame of the judgment screen: the animated logo on the left, the
// announcement's text pane beside it, and along the bottom an edge strip the
// user drags to change the frame's height.

#include "judge/DrawJudgeTextWnd.h"
#include "judge/EdgeDragWnd.h"
#include "judge/LogoMarkWnd.h"

namespace judge {

class CArboView;

class CTopFrameWnd : public CEdgeDragWnd {
public:
    static constexpr UINT kLogoId = 1000;
    static constexpr UINT kTextId = 1001;
    static constexpr UINT kLogoIntervalMs = 500;

    explicit CTopFrameWnd(CArboView* view) : CEdgeDragWnd(EEdge::Bottom), m_view(view) {}

    // The frame, the logo and the text pane; false when one cannot be made.
    bool CreatePane(CWnd* parent);
    CLogoMarkWnd& GetLogo() { return m_logo; }
    CDrawJudgeTextWnd& GetTextPane() { return m_text; }
    // Draws the frames around the children and the edge's highlight line.
    void DrawFrames(CDC& dc);

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    void OnEdgeDragged(int position, int pressed, int edgeStart) override;

private:
    CArboView* m_view;
    CLogoMarkWnd m_logo;
    CDrawJudgeTextWnd m_text;
};

}  // namespace judge
