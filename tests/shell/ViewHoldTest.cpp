// A box that holds the main view comes up while the player drags one of
// its borders or floating windows, or holds the dial's arrow down, or
// while the map's balloon is shown: what the mouse did ends there.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "fakes/FakeBlockHost.h"
#include "input/DragHeldByABox.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/TaskModalScope.h"
#include "views/InfoWnd.h"
#include "views/MapDirectWnd.h"
#include "views/MapDrawWnd.h"

namespace {

class ViewHoldTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        NewGame(2, 1);
        CVView& v = MakeViewWithPanes();
        v.GetMapDrawWnd().GetNameWnd().FitToNames();
        CMessageLoop::PumpPending();
    }
    // Where every pane, border and floating window stands.
    std::vector<CRect> Layout() const {
        CMapDrawWnd& map = view->GetMapDrawWnd();
        std::vector<CRect> rects;
        for (const CWnd* wnd :
             {static_cast<const CWnd*>(&view->GetInfoWnd().GetPages()),
              static_cast<const CWnd*>(&view->GetInfoWnd().GetLog()),
              static_cast<const CWnd*>(&view->GetMapSelectWnd()), static_cast<const CWnd*>(&map),
              static_cast<const CWnd*>(&map.GetDirectWnd()),
              static_cast<const CWnd*>(&map.GetNameWnd())})
            rects.push_back(PaneRect(*wnd));
        return rects;
    }
    // A cell of the map that the map itself shows (no floating window over
    // it), in the map's client coordinates.
    CPoint RestingPoint() {
        CMapDrawWnd& map = view->GetMapDrawWnd();
        CRect client;
        map.GetClientRect(&client);
        for (int y = client.top; y < client.bottom; y += 4) {
            for (int x = client.left; x < client.right; x += 4) {
                CPoint screen(x, y);
                map.ClientToScreen(&screen);
                if (map.CellFromPoint(x, y).x >= 0 && CWnd::WindowFromPoint(screen) == &map)
                    return CPoint(x, y);
            }
        }
        return CPoint(-1, -1);
    }

    CFakeBlockHost host;
};

CPoint Centroid(const CMapDirectWnd::STriangle& t) {
    return CPoint((t[0].x + t[1].x + t[2].x) / 3, (t[0].y + t[1].y + t[2].y) / 3);
}

// The borders and windows stay where the drag had put them when the box
// came up (they follow the pointer live: the drag ends in place), the
// dial's arrow comes up at once and turns nothing, and nothing holds the
// mouse, whatever the rest of the drag and the moves after the box.
TEST_F(ViewHoldTest, ABoxThatComesUpInTheMiddleOfADragEndsItInPlace) {
    CVView& v = *view;
    CMapDrawWnd& map = v.GetMapDrawWnd();
    CInfoWnd& info = v.GetInfoWnd();
    CMapDirectWnd& dial = map.GetDirectWnd();
    CRect dialClient;
    dial.GetClientRect(&dialClient);
    // An arrow other than the current direction's, which never sinks.
    const CMapDirectWnd::SLook look = dial.CurrentLook();
    const CPoint arrow =
        Centroid(CMapDirectWnd::RegionTriangle((look.direction + 1) % 4, look, dialClient.Size()));
    ASSERT_EQ(dial.HitTest(arrow + CPoint(1, 0)), (look.direction + 1) % 4);
    // The information window's own client area is the gap between the
    // pages and the log, which moves with each drag.
    const auto border = [&info] {
        CRect pages;
        info.GetPages().GetWindowRect(&pages);
        info.ScreenToClient(&pages);
        return CPoint(pages.right + info.GetGapWidth() / 2, pages.top + 10);
    };
    const auto at = [](CPoint point) { return [point] { return point; }; };
    const SHeldDrag cases[] = {
        {"the information window's border", &info, border, CSize(-60, 0)},
        {"the information title", &info.GetTitle(), at(CPoint(40, 2)), CSize(0, 60)},
        {"the area pane's border", &v.GetMapSelectWnd(),
         at(CPoint(GetSystemMetrics(SM_CXDLGFRAME) / 2, 100)), CSize(60, 0)},
        {"the name window", &map.GetNameWnd(), at(CPoint(4, 4)), CSize(40, 0)},
        {"the dial", &dial, at(CPoint(1, 1)), CSize(60, 40)},
        {"the dial's arrow", &dial, at(arrow), CSize(1, 0)},
    };
    for (const SHeldDrag& c : cases) {
        for (const EHeldInput held : kHeldInputs) {
            SCOPED_TRACE(std::string(c.what) + ", " + HeldInputName(held));
            const int direction = doc.GetViewDirection();
            std::vector<CRect> layout;
            double split = 0;
            const auto atTheHold = [&] {
                layout = Layout();
                split = info.GetSplitRatio();
                EXPECT_EQ(CWnd::GetCapture(), nullptr);
                EXPECT_EQ(dial.CurrentLook().hot, -1) << "the arrow comes up at once";
            };
            ASSERT_TRUE(DragHeldByABox(c, held, atTheHold));
            EXPECT_EQ(Layout(), layout);
            EXPECT_EQ(info.GetSplitRatio(), split);
            EXPECT_EQ(doc.GetViewDirection(), direction);
            EXPECT_EQ(dial.CurrentLook().hot, -1);
            EXPECT_EQ(CWnd::GetCapture(), nullptr);
        }
    }
}

// The balloon shows while the map holds the mouse: a box that takes the
// mouse away closes it at once, and a pick keeps its cursor for the keys.
TEST_F(ViewHoldTest, ABoxThatComesUpClosesTheMapsBalloon) {
    CMapDrawWnd& map = view->GetMapDrawWnd();
    const CPoint rest = RestingPoint();
    ASSERT_GE(rest.x, 0);
    map.SetCursorPosSource([&map, rest] {
        CPoint screen = rest;
        map.ClientToScreen(&screen);
        return screen;
    });
    for (const int pick : {0, 1}) {
        SCOPED_TRACE(pick ? "during a pick" : "outside a pick");
        viewFrame->mapMode = pick ? 5 : 0;
        viewFrame->pickFlag = pick;
        map.ShowBalloon(rest.x, rest.y);
        ASSERT_EQ(map.IsBalloonShown(), 1);
        ASSERT_EQ(CWnd::GetCapture(), &map);
        // The cursor block on the cell, as the mouse's moves put it there.
        const CCellPoint cell = map.GetHoverCell();
        map.SetCursorCell(cell.x, cell.y, TRUE);

        std::optional<CTaskModalScope> box(std::in_place, nullptr);
        EXPECT_EQ(map.IsBalloonShown(), 0);
        EXPECT_FALSE(map.GetBalloonWnd().IsWindowVisible());
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
        EXPECT_EQ(map.GetCursorCell(), pick ? cell : CCellPoint(-1, -1));
        box.reset();
        CMessageLoop::PumpPending();
        EXPECT_EQ(map.IsBalloonShown(), 0);
    }
}

}  // namespace
