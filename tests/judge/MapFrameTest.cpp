// The judgment's map frame and its two small windows: the dial's targets
// and turns, the name strip kept inside the map, both sized by their frame
// and given back their default size, docking on resize, the
// background of a frame one pixel high, the area menu of a right click, the
// drag frame and scrolling by the keys and the bars.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "JudgeWindowFixture.h"
#include "fakes/FrameSizing.h"
#include "judge/ArboDoc.h"
#include "judge/MapChildDrag.h"
#include "judge/MapFrameWnd.h"
#include "model/MapBackground.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DC.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageLoop.h"
#include "input/DragHeldByABox.h"
#include "platform/testing/SyntheticInput.h"
#include "platform/ui/SystemMetrics.h"

namespace {

using judge::CMapChildDrag;
using judge::CMapDirectWnd;
using judge::CMapFrameWnd;

std::vector<CPoint> Points(const CMapDirectWnd::STriangle& t) {
    return {CPoint(t[0].x, t[0].y), CPoint(t[1].x, t[1].y), CPoint(t[2].x, t[2].y)};
}

CPoint Centroid(const CMapDirectWnd::STriangle& t) {
    return CPoint((t[0].x + t[1].x + t[2].x) / 3, (t[0].y + t[1].y + t[2].y) / 3);
}

TEST(MapDialTest, EachTargetIsHitAtItsScreenAngle) {
    const CSize client(70, 70);
    // Projection angles of an isometric map and of a lopsided one.
    for (auto [a0, a1] : {std::pair{0.4636476, 2.6779450}, std::pair{0.2, 2.1}}) {
        for (int direction = 0; direction < 4; ++direction) {
            SCOPED_TRACE(std::to_string(a0) + " direction " + std::to_string(direction));
            for (int target = 0; target <= CMapDirectWnd::kCentre; ++target) {
                const CPoint at = Centroid(CMapDirectWnd::Target(target, direction, a0, a1, client));
                EXPECT_EQ(CMapDirectWnd::HitTestAt(at, direction, a0, a1, client), target) << target;
            }
            // The current direction's arrow stands where direction 2's does.
            EXPECT_EQ(Points(CMapDirectWnd::Target(direction, direction, a0, a1, client)),
                      Points(CMapDirectWnd::Target(2, 2, a0, a1, client)));
            EXPECT_EQ(CMapDirectWnd::HitTestAt(CPoint(0, 0), direction, a0, a1, client), -1);
        }
    }
    EXPECT_EQ(CMapDirectWnd::ChosenDirection(1, 3), 1);
    EXPECT_EQ(CMapDirectWnd::ChosenDirection(CMapDirectWnd::kCentre, 3), 0);
}

TEST(MapDialTest, ChildrenAreKeptInsideAndDockedOnResize) {
    struct Case {
        const char* name;
        CRect rect;
        CSize parent;
        CRect kept;
    };
    const std::vector<Case> kept = {
        {"inside", CRect(10, 10, 60, 30), CSize(200, 100), CRect(10, 10, 60, 30)},
        {"past the right and bottom", CRect(180, 90, 230, 110), CSize(200, 100),
         CRect(150, 80, 200, 100)},
        {"past the left and top", CRect(-20, -5, 30, 15), CSize(200, 100), CRect(0, 0, 50, 20)},
        {"larger than the parent", CRect(50, 50, 350, 90), CSize(200, 100), CRect(0, 50, 300, 90)},
    };
    for (const Case& c : kept) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CMapChildDrag::KeptInside(c.rect, c.parent), c.kept);
    }
    struct Dock {
        const char* name;
        CRect child;
        CSize from, to;
        CRect docked;
    };
    const std::vector<Dock> docks = {
        {"on the right and bottom edges", CRect(130, 80, 200, 100), CSize(200, 100),
         CSize(300, 150), CRect(230, 130, 300, 150)},
        {"in the middle, the frame grows", CRect(50, 20, 100, 40), CSize(200, 100),
         CSize(300, 150), CRect(50, 20, 100, 40)},
        {"in the middle, the frame shrinks past it", CRect(150, 60, 190, 80), CSize(200, 100),
         CSize(160, 70), CRect(120, 50, 160, 70)},
        {"no size before", CRect(0, 0, 70, 70), CSize(0, 0), CSize(300, 200),
         CRect(0, 0, 70, 70)},
        {"a frame smaller than the child", CRect(0, 0, 70, 70), CSize(200, 100), CSize(40, 30),
         CRect(0, 0, 70, 70)},
    };
    for (const Dock& d : docks) {
        SCOPED_TRACE(d.name);
        EXPECT_EQ(CMapFrameWnd::DockChild(d.child, d.from, d.to), d.docked);
    }
}

TEST(MapTurnTest, OutlineCornersRunOnTheirEllipsesFromStartToEnd) {
    // A rhombus turned by a quarter: each corner takes its neighbour's place.
    const std::array<POINT, 4> from = {{{40, 0}, {0, 20}, {-40, 0}, {0, -20}}};
    const std::array<POINT, 4> to = {{{0, 20}, {-40, 0}, {0, -20}, {40, 0}}};
    auto same = [](const std::array<POINT, 4>& a, const std::array<POINT, 4>& b) {
        for (size_t i = 0; i < 4; ++i)
            if (std::abs(a[i].x - b[i].x) > 1 || std::abs(a[i].y - b[i].y) > 1) return false;
        return true;
    };
    for (int turns : {1, -1}) {
        SCOPED_TRACE(turns);
        EXPECT_TRUE(same(CMapFrameWnd::TurnOutline(from, to, turns, 0.0), from));
        EXPECT_TRUE(same(CMapFrameWnd::TurnOutline(from, to, turns, 1.0), to));
        // Half way every corner is on its ellipse (x/40)^2 + (y/20)^2 = 1.
        for (const POINT& p : CMapFrameWnd::TurnOutline(from, to, turns, 0.5)) {
            const double r = (p.x / 40.0) * (p.x / 40.0) + (p.y / 20.0) * (p.y / 20.0);
            EXPECT_NEAR(r, 1.0, 0.1) << p.x << "," << p.y;
        }
    }
    // The two senses of a turn run the corners opposite ways round.
    const auto forward = CMapFrameWnd::TurnOutline(from, to, 1, 0.5);
    const auto backward = CMapFrameWnd::TurnOutline(from, to, -1, 0.5);
    EXPECT_FALSE(same(forward, backward));
}

class MapFrameTest : public CJudgeWindowFixture {
protected:
    CMapFrameWnd& ShowMap() {
        view->ShowAreaMap(0);
        view->SetDisplayMode(judge::CArboView::kModeMap, TRUE);
        CMapFrameWnd& map = view->GetMapFrame();
        map.MoveWindow(0, 0, 400, 300, TRUE);
        return map;
    }
    // The map with the dial where it starts and the name strip at its
    // default size, both painted; mapClient is the map's client area.
    CMapFrameWnd& ShowMapWithBoth() {
        CMapFrameWnd& map = ShowMap();
        map.GetNameStrip().ComputeDefaultSize();
        CMessageLoop::PumpPending();
        map.GetClientRect(&mapClient);
        return map;
    }
    static LPARAM At(CPoint p) { return MAKELPARAM(p.x, p.y); }
    CRect mapClient;
};

TEST_F(MapFrameTest, PressingTheCentreFourTimesTurnsOnceRound) {
    ASSERT_TRUE(Start());
    CMapFrameWnd& map = ShowMap();
    CMapDirectWnd& dial = map.GetDial();
    judge::CArboDoc* doc = app->GetDocument();
    const int first = doc->GetViewDirection();
    std::vector<int> directions;
    for (int i = 0; i < 4; ++i) {
        CRect client;
        dial.GetClientRect(&client);
        const ::CMapDoc& m = doc->GetMap().Map();
        const CPoint centre = Centroid(CMapDirectWnd::Target(
            CMapDirectWnd::kCentre, doc->GetViewDirection(), m.GetViewAngle1(),
            m.GetViewAngle2(), client.Size()));
        ASSERT_EQ(dial.HitTest(centre), CMapDirectWnd::kCentre);
        dial.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(centre));
        dial.SendMessage(WM_LBUTTONUP, 0, At(centre));
        directions.push_back(doc->GetViewDirection());
    }
    EXPECT_EQ(directions, (std::vector<int>{(first + 1) % 4, (first + 2) % 4, (first + 3) % 4,
                                            first}));
    // A release away from the pressed target chooses nothing.
    dial.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(CPoint(1, 1)));
    dial.SendMessage(WM_LBUTTONUP, 0, At(CPoint(1, 1)));
    EXPECT_EQ(doc->GetViewDirection(), first);
}

TEST_F(MapFrameTest, ANameStripDraggedPartlyOutsideStaysInside) {
    ASSERT_TRUE(Start());
    CMapFrameWnd& map = ShowMap();
    judge::CMapNameWnd& name = map.GetNameStrip();
    name.ComputeDefaultSize();
    CRect client;
    map.GetClientRect(&client);
    for (CPoint travel : {CPoint(1000, 1000), CPoint(-1000, -500), CPoint(30, -10)}) {
        SCOPED_TRACE(std::to_string(travel.x) + "," + std::to_string(travel.y));
        name.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(CPoint(5, 5)));
        name.SendMessage(WM_LBUTTONUP, 0, At(CPoint(5 + travel.x, 5 + travel.y)));
        CRect rect;
        name.GetWindowRect(&rect);
        map.ScreenToClient(&rect);
        EXPECT_GE(rect.left, 0);
        EXPECT_GE(rect.top, 0);
        EXPECT_LE(rect.right, client.right);
        EXPECT_LE(rect.bottom, client.bottom);
        EXPECT_EQ(rect.Size(), name.GetDefaultSize());
    }
    // Its menu's command puts it back at the bottom-left corner.
    name.SendMessage(WM_COMMAND, CMapChildDrag::kDefaultSizeCommand, 0);
    CRect rect;
    name.GetWindowRect(&rect);
    map.ScreenToClient(&rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.bottom, client.bottom);
}

// A right click in the middle of a drag opens no menu (it would end the
// drag): the release still places the window, and the mouse is free after.
TEST_F(MapFrameTest, ARightClickInTheMiddleOfADragLeavesTheDragAlone) {
    ASSERT_TRUE(Start());
    CMapFrameWnd& map = ShowMap();
    map.GetNameStrip().ComputeDefaultSize();
    CMessageLoop::PumpPending();
    // The dial starts in the map's top left, the name strip in its bottom
    // left.
    const std::pair<CWnd*, CSize> drags[] = {{&map.GetDial(), CSize(20, 10)},
                                             {&map.GetNameStrip(), CSize(20, -10)}};
    for (const auto& [wnd, travel] : drags) {
        CRect start;
        wnd->GetWindowRect(&start);
        const CPoint press(1, 1), to(press.x + travel.cx, press.y + travel.cy);
        wnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(press));
        wnd->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(to));
        // Closes the menu, were one to open.
        wnd->PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
        wnd->SendMessage(WM_RBUTTONUP, MK_LBUTTON, At(to));
        wnd->SendMessage(WM_LBUTTONUP, 0, At(to));
        CMessageLoop::PumpPending();
        CRect moved;
        wnd->GetWindowRect(&moved);
        start.OffsetRect(travel.cx, travel.cy);
        EXPECT_EQ(moved, start);
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
    }
}

// The player drags the dial's bottom-right corner (it starts in the map's
// top left) and the name strip's top-right corner (bottom left).
TEST_F(MapFrameTest, TheDialAndTheNameStripAreSizedByTheirFrameInsideTheMap) {
    ASSERT_TRUE(Start());
    CMapFrameWnd& map = ShowMapWithBoth();
    CMapDirectWnd& dial = map.GetDial();
    judge::CMapNameWnd& name = map.GetNameStrip();
    const CRect client = mapClient;
    using frame_sizing::InParent;

    const CRect dialStart = InParent(dial);
    frame_sizing::Drag(dial, frame_sizing::BottomRight(dial), CSize(50, 30));
    EXPECT_EQ(InParent(dial), CRect(dialStart.TopLeft(), dialStart.Size() + CSize(50, 30)));
    frame_sizing::Drag(dial, frame_sizing::BottomRight(dial), CSize(-1000, -1000));
    EXPECT_EQ(InParent(dial), CRect(dialStart.TopLeft(), CSize(10, 10))) << "the dial's minimum";
    frame_sizing::Drag(dial, frame_sizing::BottomRight(dial), CSize(3000, 3000));
    EXPECT_EQ(InParent(dial), CRect(dialStart.TopLeft(), client.BottomRight()))
        << "no further than the map's edges";

    const CRect nameStart = InParent(name);
    frame_sizing::Drag(name, frame_sizing::TopRight(name), CSize(60, -40));
    EXPECT_EQ(InParent(name),
              CRect(nameStart.left, nameStart.top - 40, nameStart.right + 60, nameStart.bottom));
    frame_sizing::Drag(name, frame_sizing::TopRight(name), CSize(-1000, 1000));
    EXPECT_EQ(InParent(name), CRect(0, client.bottom - 5, 20, client.bottom))
        << "the name strip's minimum";
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

// Over a target the dial shows the application's cursor; when the mouse
// goes on from there to the frame, the frame's cursor shows.
TEST_F(MapFrameTest, TheDialsFrameKeepsItsCursorsAfterATarget) {
    ASSERT_TRUE(Start());
    CMapDirectWnd& dial = ShowMap().GetDial();
    ASSERT_NE(app->GetCursor(), nullptr);
    CRect inside;
    dial.GetClientRect(&inside);
    const CPoint centre = inside.CenterPoint();
    ASSERT_EQ(dial.HitTest(centre), CMapDirectWnd::kCentre);
    dial.SendMessage(WM_MOUSEMOVE, 0, At(centre));
    const CPoint corner = frame_sizing::BottomRight(dial);
    for (auto [part, cursor] : {std::pair{LRESULT{HTCLIENT}, app->GetCursor()},
                                {LRESULT{HTBOTTOMRIGHT}, CCursor::LoadStandard(IDC_SIZENWSE)}}) {
        SetCursor(nullptr);
        dial.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(&dial),
                         MAKELPARAM(static_cast<int>(part), WM_MOUSEMOVE));
        EXPECT_EQ(GetCursor(), cursor) << part;
    }
    EXPECT_EQ(dial.SendMessage(WM_NCHITTEST, 0, At(corner)), HTBOTTOMRIGHT);
}

TEST_F(MapFrameTest, SizedWindowsRepaintAndTheirMenuGivesBackTheDefaultSize) {
    ASSERT_TRUE(Start());
    CMapFrameWnd& map = ShowMapWithBoth();
    CMapDirectWnd& dial = map.GetDial();
    judge::CMapNameWnd& name = map.GetNameStrip();
    const CRect client = mapClient;
    frame_sizing::Drag(dial, frame_sizing::BottomRight(dial), CSize(60, 30));
    frame_sizing::Drag(name, frame_sizing::TopRight(name), CSize(150, -50));
    CMessageLoop::PumpPending();

    // The dial is drawn for its new client: the red arrow at its new place.
    CRect inside;
    dial.GetClientRect(&inside);
    const judge::CArboDoc* doc = app->GetDocument();
    const ::CMapDoc& m = doc->GetMap().Map();
    const int direction = doc->GetViewDirection();
    const CPoint red = Centroid(CMapDirectWnd::Target(direction, direction, m.GetViewAngle1(),
                                                      m.GetViewAngle2(), inside.Size()));
    std::vector<COLORREF> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(dial.GrabPixels(pixels, width, height));
    const int frameWidth = (width - inside.Width()) / 2;
    EXPECT_EQ(pixels[static_cast<size_t>((red.y + frameWidth) * width + red.x + frameWidth)],
              RGB(255, 0, 0));
    // The name stays centred in the larger strip.
    name.GetClientRect(&inside);
    const CRect drawn = frame_sizing::DrawnOnClient(name, GetSysColor(COLOR_BTNFACE));
    ASSERT_FALSE(drawn.IsRectEmpty());
    EXPECT_NEAR(drawn.CenterPoint().x, inside.CenterPoint().x, 2);
    EXPECT_NEAR(drawn.CenterPoint().y, inside.CenterPoint().y, 2);

    // "It makes the default size.", chosen from each one's menu with the
    // keys: the dial keeps its place, the strip goes back to the bottom-left
    // corner.
    const CRect dialAt = frame_sizing::InParent(dial);
    for (CWnd* wnd : {static_cast<CWnd*>(&dial), static_cast<CWnd*>(&name)}) {
        wnd->PostMessage(WM_KEYDOWN, VK_DOWN, 1);
        wnd->PostMessage(WM_KEYDOWN, VK_RETURN, 1);
        wnd->SendMessage(WM_RBUTTONUP, 0, At(CPoint(3, 3)));
        CMessageLoop::PumpPending();
    }
    EXPECT_EQ(
        frame_sizing::InParent(dial),
        CRect(dialAt.TopLeft(), CSize(CMapDirectWnd::kDefaultSize, CMapDirectWnd::kDefaultSize)));
    EXPECT_EQ(frame_sizing::InParent(name),
              CRect(CPoint(0, client.bottom - name.GetDefaultSize().cy), name.GetDefaultSize()));
}

TEST_F(MapFrameTest, AFrameOnePixelHighPaintsTheFirstColour) {
    ASSERT_TRUE(Start());
    CMapFrameWnd& map = ShowMap();
    const COLORREF first = static_cast<COLORREF>(frame->GetOptions().mapBkColor);
    EXPECT_EQ(CMapFrameWnd::GradientColour(first, RGB(0, 0, 0), 0, 1), first);
    EXPECT_EQ(CMapFrameWnd::GradientColour(RGB(200, 100, 0), RGB(0, 100, 200), 2, 3),
              RGB(0, 100, 200));
    EXPECT_EQ(CMapFrameWnd::GradientColour(RGB(200, 100, 0), RGB(0, 100, 200), 1, 3),
              RGB(100, 100, 100));
    // No area: only the background is painted.
    view->ShowAreaMap(-1);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(50, 1));
    CBitmap* old = dc.SelectObject(&bitmap);
    map.Paint(dc, 50, 1);
    for (int x : {0, 25, 49}) EXPECT_EQ(dc.GetPixel(x, 0), first) << x;
    dc.SelectObject(old);
}

// ---------------------------------------------------------------- menus, drags and keys

class MapFrameInputTest : public MapFrameTest {
protected:
    // A grid larger than the window.
    SJudgmentFileOptions FileOptions() const override {
        SJudgmentFileOptions options;
        options.map.gridWidth = 40;
        options.map.gridHeight = 30;
        return options;
    }
    // The map in a window small enough for both scroll bars.
    CMapFrameWnd& ShowScrolledMap() {
        CMapFrameWnd& map = ShowMap();
        map.MoveWindow(0, 0, 200, 150, TRUE);
        CMessageLoop::PumpPending();
        return map;
    }
    static SCROLLINFO Bar(CMapFrameWnd& map, int bar) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        map.GetScrollInfo(bar, &info, SIF_ALL);
        return info;
    }
    // A right click on the map; the keys posted before it choose from the
    // menu it opens (the choice comes as a posted command).
    void RightClickChoosing(CMapFrameWnd& map, int downs) {
        for (int i = 0; i < downs; ++i) frame->PostMessage(WM_KEYDOWN, VK_DOWN, 1);
        frame->PostMessage(WM_KEYDOWN, VK_RETURN, 1);
        map.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, At(CPoint(100, 80)));
        map.SendMessage(WM_RBUTTONUP, 0, At(CPoint(100, 80)));
        // The menu posted the choice before it returned; the drain runs it
        // however long the dispatches before it take on a loaded machine.
        CMessageLoop::PumpPending();
    }
    // The player drags the dial's bottom-right corner (it starts in the
    // map's top left) and the name strip's top-right corner (bottom left).
    struct SDrag {
        const char* name;
        CWnd* wnd;
        CPoint press;  // off the dial's targets
        CSize travel;
    };
    static std::vector<SDrag> Drags(CMapFrameWnd& map) {
        return {{"name strip", &map.GetNameStrip(), CPoint(5, 5), CSize(60, -40)},
                {"dial", &map.GetDial(), CPoint(1, 1), CSize(80, 50)}};
    }
    // What the map shows, children included.
    std::vector<COLORREF> Shown(CMapFrameWnd& map) {
        std::vector<COLORREF> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(map.GrabPixels(pixels, w, h));
        shownWidth = w;
        return pixels;
    }
    int shownWidth = 0;
};

TEST_F(MapFrameInputTest, ARightClickOnTheMapOpensTheAreaMenuOnceTheResultsAreOut) {
    ASSERT_TRUE(Start());
    CMapFrameWnd& map = ShowMap();
    ASSERT_EQ(frame->GetDocument()->GetMap().GetAreaCount(), 2);
    // During the announcement the click opens nothing (no keys wait: they
    // would go to the map).
    map.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, At(CPoint(100, 80)));
    map.SendMessage(WM_RBUTTONUP, 0, At(CPoint(100, 80)));
    EXPECT_EQ(view->GetShownArea(), 0);
    EXPECT_EQ(CWnd::GetFocus(), &map);

    frame->SetResultsShown(true);
    // The area on show is left out: the first entry is the second area.
    RightClickChoosing(map, 1);
    EXPECT_EQ(view->GetDisplayMode(), judge::CArboView::kModeMap);
    EXPECT_EQ(view->GetShownArea(), 1);
    // Then the first area, the separator and "Undisplay map".
    RightClickChoosing(map, 2);
    EXPECT_EQ(view->GetDisplayMode(), 0);
    EXPECT_FALSE(map.IsWindowVisible());
}

// Dragging either small window draws the xor frame where it will go, in
// the halftone pattern over the map and both windows; the release takes
// the frame away and moves the window there.
TEST_F(MapFrameInputTest, ADraggedWindowShowsItsFrameWhileTheMouseMoves) {
    ASSERT_TRUE(Start());
    CMapFrameWnd& map = ShowMap();
    map.GetNameStrip().ComputeDefaultSize();
    const std::vector<SDrag> cases = Drags(map);
    const int thickness = GetSystemMetrics(SM_CXFRAME);
    for (const SDrag& c : cases) {
        SCOPED_TRACE(c.name);
        CMessageLoop::PumpPending();
        const std::vector<COLORREF> before = Shown(map);
        CRect start;
        c.wnd->GetWindowRect(&start);
        CRect mapRect;
        map.GetWindowRect(&mapRect);

        c.wnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(c.press));
        const CPoint to(c.press.x + c.travel.cx, c.press.y + c.travel.cy);
        c.wnd->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(to));
        const std::vector<COLORREF> during = Shown(map);
        ASSERT_EQ(during.size(), before.size());
        CRect outer = start;
        outer.OffsetRect(c.travel.cx, c.travel.cy);
        CRect inner = outer;
        inner.DeflateRect(thickness, thickness);
        int inverted = 0;
        for (size_t i = 0; i < during.size(); ++i) {
            const CPoint screen(mapRect.left + static_cast<int>(i) % shownWidth,
                                mapRect.top + static_cast<int>(i) / shownWidth);
            const bool band = outer.PtInRect(screen) && !inner.PtInRect(screen);
            const bool odd = ((screen.x + screen.y) & 1) != 0;
            const COLORREF b = before[i];
            const COLORREF expected =
                band && odd ? RGB(255 - GetRValue(b), 255 - GetGValue(b), 255 - GetBValue(b)) : b;
            ASSERT_EQ(during[i], expected) << screen.x << "," << screen.y;
            inverted += band && odd ? 1 : 0;
        }
        EXPECT_GT(inverted, thickness * outer.Width());

        c.wnd->SendMessage(WM_LBUTTONUP, 0, At(to));
        CRect moved;
        c.wnd->GetWindowRect(&moved);
        EXPECT_EQ(moved, outer);
        // Nothing of the frame is left: the map looks as freshly painted.
        const std::vector<COLORREF> after = Shown(map);
        map.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        EXPECT_TRUE(after == Shown(map));
    }
}

// The same drags coming in while the program is busy: the press, the moves
// and the release queued together before the press is handled. The window
// dragged ends where the mouse let go and holds the mouse no more.
TEST_F(MapFrameInputTest, ADragWhoseEventsCameTogetherMovesTheWindowDragged) {
    ASSERT_TRUE(Start());
    CMapFrameWnd& map = ShowMap();
    map.GetNameStrip().ComputeDefaultSize();
    const std::vector<SDrag> cases = Drags(map);
    for (const SDrag& c : cases) {
        SCOPED_TRACE(c.name);
        CMessageLoop::PumpPending();
        CRect start;
        c.wnd->GetWindowRect(&start);
        CPoint from = c.press;
        c.wnd->ClientToScreen(&from);
        const CPoint to(from.x + c.travel.cx, from.y + c.travel.cy);
        CSyntheticInput::Press(from);
        CSyntheticInput::Move(CPoint(from.x + c.travel.cx / 2, from.y + c.travel.cy / 2));
        CSyntheticInput::Move(to);
        CSyntheticInput::Release(to);
        CMessageLoop::PumpPending();
        CRect moved;
        c.wnd->GetWindowRect(&moved);
        start.OffsetRect(c.travel.cx, c.travel.cy);
        EXPECT_EQ(moved, start);
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
    }
}

// A box that holds the judgment window comes up in the middle of a drag or
// of a press on the dial's centre (a network box, say). The drag frame
// goes, and the rest of the drag and the moves after the box act on
// nothing: the window stays where it was and the view keeps its direction.
// Each drag ends over the window it began on, where a release would place
// the window or turn the view.
TEST_F(MapFrameInputTest, ABoxThatComesUpInTheMiddleOfAPressEndsItWhereItWas) {
    ASSERT_TRUE(Start());
    CMapFrameWnd& map = ShowMap();
    map.GetNameStrip().ComputeDefaultSize();
    CMessageLoop::PumpPending();
    judge::CArboDoc* doc = app->GetDocument();
    CMapDirectWnd& dial = map.GetDial();
    CRect dialClient;
    dial.GetClientRect(&dialClient);
    const ::CMapDoc& m = doc->GetMap().Map();
    const CPoint centre =
        Centroid(CMapDirectWnd::Target(CMapDirectWnd::kCentre, doc->GetViewDirection(),
                                       m.GetViewAngle1(), m.GetViewAngle2(), dialClient.Size()));
    ASSERT_EQ(dial.HitTest(centre + CPoint(1, 0)), CMapDirectWnd::kCentre);
    const std::vector<SDrag> cases = {
        {"name strip", &map.GetNameStrip(), CPoint(5, 5), CSize(12, -2)},
        {"dial", &dial, CPoint(1, 1), CSize(20, 15)},
        {"dial's centre", &dial, centre, CSize(1, 0)}};
    const int direction = doc->GetViewDirection();
    for (const SDrag& c : cases) {
        for (const EHeldInput held : kHeldInputs) {
            SCOPED_TRACE(std::string(c.name) + ", " + HeldInputName(held));
            CMessageLoop::PumpPending();
            CRect start;
            c.wnd->GetWindowRect(&start);
            ASSERT_TRUE(DragHeldByABox(*c.wnd, c.press, c.travel, held));
            CRect now;
            c.wnd->GetWindowRect(&now);
            EXPECT_EQ(now, start);
            EXPECT_EQ(doc->GetViewDirection(), direction);
            EXPECT_EQ(CWnd::GetCapture(), nullptr);
            // No drag frame is left: the map looks as freshly painted.
            const std::vector<COLORREF> after = Shown(map);
            map.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
            EXPECT_TRUE(after == Shown(map));
        }
    }
}

// After a click the arrow keys move the picture as the bars' arrows do: by
// a twentieth of the window, never past the ends; Page Up and Page Down by
// the window's height.
TEST_F(MapFrameInputTest, AfterAClickTheKeysAndTheBarsArrowsScrollTheMap) {
    ASSERT_TRUE(Start());
    CMapFrameWnd& map = ShowScrolledMap();
    ASSERT_TRUE(map.GetStyle() & WS_HSCROLL);
    ASSERT_TRUE(map.GetStyle() & WS_VSCROLL);
    const SCROLLINFO h = Bar(map, SB_HORZ), v = Bar(map, SB_VERT);
    const int stepX = static_cast<int>(h.nPage) / 20, stepY = static_cast<int>(v.nPage) / 20;
    ASSERT_GT(stepX, 1);
    const int lastY = v.nMax - static_cast<int>(v.nPage) + 1;

    map.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(CPoint(50, 50)));
    map.SendMessage(WM_LBUTTONUP, 0, At(CPoint(50, 50)));
    CWnd* focus = CWnd::GetFocus();
    ASSERT_EQ(focus, &map);
    struct Step {
        const char* name;
        UINT message;  // WM_KEYDOWN, WM_HSCROLL or WM_VSCROLL
        WPARAM what;
        int x, y;
    };
    const std::vector<Step> steps = {
        {"left at the start", WM_KEYDOWN, VK_LEFT, 0, 0},
        {"right", WM_KEYDOWN, VK_RIGHT, stepX, 0},
        {"right again", WM_KEYDOWN, VK_RIGHT, 2 * stepX, 0},
        {"left", WM_KEYDOWN, VK_LEFT, stepX, 0},
        {"down", WM_KEYDOWN, VK_DOWN, stepX, stepY},
        {"up", WM_KEYDOWN, VK_UP, stepX, 0},
        {"page down", WM_KEYDOWN, VK_NEXT, stepX, std::min<int>(v.nPage, lastY)},
        {"page up", WM_KEYDOWN, VK_PRIOR, stepX, 0},
        {"the bar's right arrow", WM_HSCROLL, SB_LINEDOWN, 2 * stepX, 0},
        {"the bar's down arrow", WM_VSCROLL, SB_LINEDOWN, 2 * stepX, stepY},
        {"the bar's bottom", WM_VSCROLL, SB_BOTTOM, 2 * stepX, lastY},
        {"down at the bottom", WM_KEYDOWN, VK_DOWN, 2 * stepX, lastY},
        {"the bar's top", WM_VSCROLL, SB_TOP, 2 * stepX, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.message == WM_KEYDOWN) {
            focus->SendMessage(WM_KEYDOWN, s.what, 1);
        } else {
            map.SendMessage(s.message, s.what, 0);
            map.SendMessage(s.message, SB_ENDSCROLL, 0);
        }
        EXPECT_EQ(map.GetScrollX(), s.x);
        EXPECT_EQ(map.GetScrollY(), s.y);
        EXPECT_EQ(map.GetScrollPos(SB_HORZ), s.x);
        EXPECT_EQ(map.GetScrollPos(SB_VERT), s.y);
    }

    // A map that fits its window has no bars, and the keys leave it be.
    map.MoveWindow(0, 0, 4000, 3000, TRUE);
    CMessageLoop::PumpPending();
    ASSERT_FALSE(map.GetStyle() & (WS_HSCROLL | WS_VSCROLL));
    for (WPARAM key : {VK_RIGHT, VK_DOWN, VK_NEXT}) map.SendMessage(WM_KEYDOWN, key, 1);
    EXPECT_EQ(map.GetScrollX(), 0);
    EXPECT_EQ(map.GetScrollY(), 0);
}

// The name strip starts on the map's bottom edge and stays there as the
// map changes size, also when its scroll bars come or go meanwhile (a bar
// takes its room from the client, and the strip keeps to that edge too).
TEST_F(MapFrameInputTest, TheNameStripKeepsToTheBottomAsTheBarsComeAndGo) {
    ASSERT_TRUE(Start());
    CMapFrameWnd& map = ShowScrolledMap();
    judge::CMapNameWnd& name = map.GetNameStrip();
    name.ComputeDefaultSize();
    for (CSize size : {CSize(500, 400), CSize(4000, 3000), CSize(300, 200), CSize(320, 210)}) {
        SCOPED_TRACE(std::to_string(size.cx) + " x " + std::to_string(size.cy));
        map.MoveWindow(0, 0, size.cx, size.cy, TRUE);
        CRect client, strip;
        map.GetClientRect(&client);
        name.GetWindowRect(&strip);
        map.ScreenToClient(&strip);
        EXPECT_EQ(strip.left, 0);
        EXPECT_EQ(strip.bottom, client.bottom);
    }
}

}  // namespace
