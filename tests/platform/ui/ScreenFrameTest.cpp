// The drag rectangle on the screen: inverted in the halftone pattern over a
// window and the child under it alike, and gone when drawn again.

#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/ScreenFrame.h"
#include "platform/ui/WndClassRegistry.h"

namespace {

constexpr COLORREF kParentColour = RGB(10, 120, 200);
constexpr COLORREF kChildColour = RGB(250, 40, 90);

COLORREF Inverted(COLORREF c) {
    return RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c));
}

// A window painted in one colour.
class CPlainWnd : public CWnd {
public:
    explicit CPlainWnd(COLORREF colour) : m_colour(colour) {}

protected:
    void OnPaint() override {
        PAINTSTRUCT paint;
        CDC* dc = BeginPaint(&paint);
        CRect client;
        GetClientRect(&client);
        dc->FillSolidRect(client, m_colour);
        EndPaint(&paint);
    }

private:
    COLORREF m_colour;
};

class ScreenFrameTest : public UiTest {
protected:
    static void SetUpTestSuite() {
        CWndClassRegistry::Register({"ScreenFrameWindow", 0, CCursor::LoadStandard(IDC_ARROW), 0});
    }
    // What the parent shows, children included, row by row.
    std::vector<COLORREF> Shown() {
        std::vector<COLORREF> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(parent.GrabPixels(pixels, w, h));
        EXPECT_EQ(w, kWidth);
        EXPECT_EQ(h, kHeight);
        return pixels;
    }

    static constexpr int kWidth = 120;
    static constexpr int kHeight = 90;
    CPlainWnd parent{kParentColour};
    CPlainWnd child{kChildColour};
};

TEST_F(ScreenFrameTest, TheFrameCrossesIntoChildrenAndGoesWhenDrawnAgain) {
    ASSERT_TRUE(parent.CreateEx(0, "ScreenFrameWindow", "", WS_POPUP | WS_VISIBLE,
                                CRect(41, 30, 41 + kWidth, 30 + kHeight), nullptr, 0));
    ASSERT_TRUE(child.CreateEx(0, "ScreenFrameWindow", "", WS_CHILD | WS_VISIBLE,
                               CRect(31, 20, 91, 70), &parent, 1));
    PumpPendingMessages();
    const std::vector<COLORREF> before = Shown();

    // A frame 3 pixels wide from (10, 10) to (60, 50) of the parent: its
    // right and bottom bands run across the child. The parent's first pixel
    // lies at an odd place on the screen, the child's at an even one.
    CRect frame(10, 10, 60, 50);
    parent.ClientToScreen(&frame);
    InvertScreenFrame(frame, CSize(3, 3));
    const std::vector<COLORREF> during = Shown();
    CRect outer(10, 10, 60, 50), inner(13, 13, 57, 47);
    const CRect childRect(31, 20, 91, 70);
    int invertedOnChild = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const size_t i = static_cast<size_t>(y * kWidth + x);
            const bool band = outer.PtInRect(CPoint(x, y)) && !inner.PtInRect(CPoint(x, y));
            // Every other pixel of the band, counted on the screen, is
            // inverted; nothing else changes.
            CPoint screen(x, y);
            parent.ClientToScreen(&screen);
            const bool odd = ((screen.x + screen.y) & 1) != 0;
            const COLORREF expected = band && odd ? Inverted(before[i]) : before[i];
            ASSERT_EQ(during[i], expected) << x << "," << y;
            if (band && odd && childRect.PtInRect(CPoint(x, y))) ++invertedOnChild;
        }
    }
    EXPECT_GT(invertedOnChild, 0);

    InvertScreenFrame(frame, CSize(3, 3));
    EXPECT_EQ(Shown(), before);
}

TEST_F(ScreenFrameTest, ARectangleTooSmallForTheFrameIsInvertedWhole) {
    ASSERT_TRUE(parent.CreateEx(0, "ScreenFrameWindow", "", WS_POPUP | WS_VISIBLE,
                                CRect(0, 0, kWidth, kHeight), nullptr, 0));
    PumpPendingMessages();
    const std::vector<COLORREF> before = Shown();
    CRect small(20, 20, 25, 40);
    parent.ClientToScreen(&small);
    InvertScreenFrame(small, CSize(4, 4));
    const std::vector<COLORREF> during = Shown();
    int inverted = 0;
    for (size_t i = 0; i < during.size(); ++i) inverted += during[i] != before[i] ? 1 : 0;
    EXPECT_EQ(inverted, 5 * 20 / 2);
    InvertScreenFrame(small, CSize(4, 4));
    EXPECT_EQ(Shown(), before);
}

}  // namespace
