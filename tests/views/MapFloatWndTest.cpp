// The windows that float over the map: the name window (its size for the
// longest area name, dragging inside the map, the initial size and the
// minimum) and the direction dial (its regions in every direction, clicks
// that turn the view, a press that is taken back, its colours and its
// smallest size).

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fakes/FakeBlockHost.h"
#include "fakes/FrameSizing.h"
#include "model/AppFonts.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/SystemMetrics.h"
#include "resources/MercavoResources.h"
#include "views/MapWindowFixture.h"

namespace {

// A view that turns the document as asked and remembers each request.
class CTurningViewHost : public CFakeViewHost {
public:
    explicit CTurningViewHost(CVDoc& doc) : m_doc(doc) {}
    int SetDirection(int direction) override {
        directions.push_back(direction);
        if (direction == m_doc.GetViewDirection()) return 0;
        m_doc.SetViewDirection(direction);
        return 1;
    }
    std::vector<int> directions;

private:
    CVDoc& m_doc;
};

// Returns the window's rectangle in its parent's client coordinates, as the frame-sizing helper
// measures it, so placement checks compare against the map's client rectangle.
CRect WindowInParent(CWnd& wnd) {
    return frame_sizing::InParent(wnd);
}

// Mouse messages as the loop delivers them: in the window's client
// coordinates of the moment.
void SendMouse(CWnd& wnd, UINT message, CPoint screen) {
    // The screen point is turned into client coordinates at the moment of sending, so once a drag
    // has moved the window the same screen point gives a different client point, just as the loop
    // would deliver it.
    CPoint client = screen;
    wnd.ScreenToClient(&client);
    wnd.SendMessage(message, MK_LBUTTON, MAKELPARAM(client.x, client.y));
}

// Uses the window's position at the time of the call, so a point taken before a drag names a
// different screen spot afterwards.
CPoint ScreenOf(CWnd& wnd, CPoint client) {
    wnd.ClientToScreen(&client);
    return client;
}

// Integer mean of the three corners, truncated toward zero; for the triangle (0,0), (10,0), (0,10)
// it gives (3,3), which lies inside, so tests use it as a point that is surely in the region.
CPoint Centroid(const CMapDirectWnd::STriangle& t) {
    return CPoint((t[0].x + t[1].x + t[2].x) / 3, (t[0].y + t[1].y + t[2].y) / 3);
}

// The application's hand cursor, played by a standard one.
class CHandCursorHost : public CFakeBlockHost {
public:
    // A standard west-east sizing cursor stands in for the hand, so tests recognise the hand by
    // comparing against the same standard cursor.
    const CCursor* GetHandCursor() override { return CCursor::LoadStandard(IDC_SIZEWE); }
};

class MapFloatWndTest : public MapWindowTest {
protected:
    // The base setup runs first; the ASSERT then stops the test if the host failed to load its
    // files, before the resources are registered and a game is created.
    void SetUp() override {
        MapWindowTest::SetUp();
        ASSERT_TRUE(blocks.loaded) << "the program folder's palette, strips and fonts";
        mercavo_resources::Register();
        NewAuthoredGame(1, 3);
    }

    // Attaching the document with the turning host routes every direction the dial asks for
    // through CTurningViewHost, where the tests read it.
    void Open(int width, int height) {
        OpenWindow(width, height, 0);
        map.AttachDocument(&doc, &turning);
    }

    // The widest and tallest area name in the second message font.
    CSize LongestName() {
        // A screen device context is used because no window is needed for measuring; the font is
        // swapped in and the old one put back. Width and height are maximised separately, so they
        // may come from different names, and with no areas the result is 0 x 0.
        CClientDC dc(nullptr);
        CFont* old = dc.SelectObject(blocks.fonts.GetMessageFont2());
        CSize most(0, 0);
        for (int a = 0; a < doc.GetMap().GetAreaCount(); ++a) {
            const CSize s = dc.GetTextExtent(doc.GetMap().GetAreaName(a));
            most.cx = std::max(most.cx, s.cx);
            most.cy = std::max(most.cy, s.cy);
        }
        dc.SelectObject(old);
        return most;
    }

    // Each step is an offset from the previous point, not from the grip, and the release happens
    // at the last point reached; the steps {10,-10}, {10,-10}, {5,0} end 25 right and 20 up.
    void Drag(CWnd& wnd, CPoint grip, const std::vector<CSize>& steps) {
        CPoint at = ScreenOf(wnd, grip);
        SendMouse(wnd, WM_LBUTTONDOWN, at);
        for (const CSize& step : steps) {
            at.Offset(step.cx, step.cy);
            SendMouse(wnd, WM_MOUSEMOVE, at);
        }
        SendMouse(wnd, WM_LBUTTONUP, at);
    }

    // Fills only the direction and the map's two view angles; every other field keeps the SLook
    // default, which tests such as the colour test then change.
    CMapDirectWnd::SLook Look(int direction) {
        CMapDirectWnd::SLook look;
        look.direction = direction;
        look.angles = {doc.GetMap().GetViewAngle1(), doc.GetMap().GetViewAngle2()};
        return look;
    }

    CHandCursorHost blocks;
    // Built from the document in the member initialiser, so every test's dial requests turn the
    // same document the fixture uses.
    CTurningViewHost turning{doc};
};

// ---------------------------------------------------------------- name window

TEST_F(MapFloatWndTest, NameWindowFitsTheLongestNameInTheBottomLeftCorner) {
    Open(900, 600);
    CMapNameWnd& name = map.GetNameWnd();
    // The name window is sized only once it is fitted, so each name-window test fits it before
    // measuring.
    name.FitToNames();
    const CSize longest = LongestName();
    CRect client;
    map.GetClientRect(&client);
    const CRect r = WindowInParent(name);
    // Inside its sizing frame the window holds the longest name with ten
    // pixels to spare, so that no name is cut.
    CRect inside;
    name.GetClientRect(&inside);
    // The client area, not the outer rectangle, carries the ten pixels, so the frame comes on top
    // of longest + 10.
    EXPECT_EQ(inside.Width(), longest.cx + 10);
    EXPECT_EQ(inside.Height(), longest.cy + 10);
    // Fitted again, it keeps its size.
    name.FitToNames();
    EXPECT_EQ(WindowInParent(name), r);
    // The fitted window is anchored at the map's bottom-left corner, and its default size is the
    // whole outer rectangle, frame included.
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.bottom, client.bottom);
    EXPECT_EQ(name.GetDefaultWidth(), r.Width());
    EXPECT_EQ(name.GetDefaultHeight(), r.Height());
}

TEST_F(MapFloatWndTest, NameWiderThanTheMapGetsTheMapsClientWidth) {
    Open(60, 300);
    CRect client;
    map.GetClientRect(&client);
    // The precondition is asserted so that the test really checks the clamping of the width, not a
    // name that happens to fit.
    ASSERT_LT(client.Width(), LongestName().cx);
    map.GetNameWnd().FitToNames();
    const CRect r = WindowInParent(map.GetNameWnd());
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.Width(), client.Width());
    EXPECT_EQ(r.bottom, client.bottom);
}

TEST_F(MapFloatWndTest, NameWindowFollowsTheMouseAndStaysInsideTheMap) {
    Open(900, 600);
    CMapNameWnd& name = map.GetNameWnd();
    name.FitToNames();
    const CRect start = WindowInParent(name);
    // Each step is measured from the last, though the window moved under
    // the mouse in between.
    Drag(name, CPoint(4, 4), {{10, -10}, {10, -10}, {5, 0}});
    CRect r = WindowInParent(name);
    EXPECT_EQ(r.left, start.left + 25);
    EXPECT_EQ(r.top, start.top - 20);
    EXPECT_EQ(r.Size(), start.Size());
    // The release must let go of the mouse capture, or later mouse input would keep going to this
    // window.
    EXPECT_EQ(CWnd::GetCapture(), nullptr);

    CRect client;
    map.GetClientRect(&client);
    // A step of 3000 overshoots the right edge; the window is stopped flush with it while its top
    // stays where the first drag left it.
    Drag(name, CPoint(4, 4), {{3000, 0}});
    r = WindowInParent(name);
    EXPECT_EQ(r.right, client.right) << "flush with the right edge";
    EXPECT_EQ(r.top, start.top - 20);
    // The clamp works on both axes at once, leaving the window at the map's origin.
    Drag(name, CPoint(4, 4), {{-5000, -5000}});
    EXPECT_EQ(WindowInParent(name).TopLeft(), CPoint(0, 0));

    // Moves without the button down do nothing.
    SendMouse(name, WM_MOUSEMOVE, ScreenOf(name, CPoint(40, 40)));
    EXPECT_EQ(WindowInParent(name).TopLeft(), CPoint(0, 0));
}

TEST_F(MapFloatWndTest, InitialSizeRestoresTheSizeAndKeepsThePosition) {
    // The menu item's text comes from the string table under the command id.
    EXPECT_EQ(CStringTable::Get(CMapFloatWnd::kInitialSizeCommand), "Initial size");
    Open(900, 600);
    CMapNameWnd& name = map.GetNameWnd();
    name.FitToNames();
    const CSize fitted = WindowInParent(name).Size();
    // The window is moved to (100,50) and sized to 300 x 90 so that the reset can be seen to
    // change only the size.
    name.SetWindowPos(nullptr, 100, 50, 300, 90, SWP_NOZORDER);
    // The context menu's one item, chosen with the keys.
    name.PostMessage(WM_KEYDOWN, VK_DOWN, 1);
    name.PostMessage(WM_KEYDOWN, VK_RETURN, 1);
    name.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
    CMessageLoop::PumpPending();
    const CRect r = WindowInParent(name);
    EXPECT_EQ(r.TopLeft(), CPoint(100, 50));
    EXPECT_EQ(r.Size(), fitted);

    // The dial goes back to its 70 x 70 the same way.
    CMapDirectWnd& dial = map.GetDirectWnd();
    dial.SetWindowPos(nullptr, 30, 40, 150, 20, SWP_NOZORDER);
    // The command sent directly does the same as the menu item; from (30,40) the dial becomes 70 x
    // 70, ending at (100,110).
    dial.SendMessage(WM_COMMAND, CMapFloatWnd::kInitialSizeCommand, 0);
    EXPECT_EQ(WindowInParent(dial), CRect(30, 40, 100, 110));
}

TEST_F(MapFloatWndTest, FloatingWindowsHaveTheirMinimumTrackingSizes) {
    Open(400, 300);
    for (auto [wnd, minimum] : {std::pair<CWnd*, CPoint>{&map.GetNameWnd(), CPoint(20, 5)},
                                {&map.GetDirectWnd(), CPoint(10, 10)}}) {
        // Zero-initialised so that only what the window's handler writes shows up in
        // ptMinTrackSize.
        MINMAXINFO info{};
        wnd->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(CPoint(info.ptMinTrackSize), minimum);
    }
}

// ---------------------------------------------------------------- sizing

// The player drags the name window's top-right corner (it starts in the
// map's bottom-left corner) and the dial's bottom-right corner (top left).
TEST_F(MapFloatWndTest, TheFloatingWindowsAreSizedByTheirFrameWithinTheMap) {
    Open(900, 600);
    CMapNameWnd& name = map.GetNameWnd();
    name.FitToNames();
    CMapDirectWnd& dial = map.GetDirectWnd();
    CRect client;
    map.GetClientRect(&client);

    const CRect nameStart = WindowInParent(name);
    // Dragging the top-right corner keeps the left and bottom edges: the top rises 40 and the
    // right edge moves 60 further out.
    frame_sizing::Drag(name, frame_sizing::TopRight(name), CSize(60, -40));
    EXPECT_EQ(WindowInParent(name),
              CRect(nameStart.left, nameStart.top - 40, nameStart.right + 60, nameStart.bottom));
    // Shrinking far past the minimum leaves kMinWidth x kMinHeight still anchored at the
    // bottom-left, with left 0 because the window sits at the map's left edge.
    frame_sizing::Drag(name, frame_sizing::TopRight(name), CSize(-2000, 2000));
    EXPECT_EQ(WindowInParent(name), CRect(0, client.bottom - CMapNameWnd::kMinHeight,
                                          CMapNameWnd::kMinWidth, client.bottom))
        << "no smaller than 20 x 5";
    // Growing far past the map stops at its client rectangle on both axes.
    frame_sizing::Drag(name, frame_sizing::TopRight(name), CSize(5000, -5000));
    EXPECT_EQ(WindowInParent(name), CRect(0, 0, client.right, client.bottom))
        << "no further than the map's edges";

    const CRect dialStart = WindowInParent(dial);
    frame_sizing::Drag(dial, frame_sizing::BottomRight(dial), CSize(60, 40));
    EXPECT_EQ(WindowInParent(dial), CRect(dialStart.TopLeft(), dialStart.Size() + CSize(60, 40)));
    // The dial shrinks about its fixed top-left corner to a kMinSize square.
    frame_sizing::Drag(dial, frame_sizing::BottomRight(dial), CSize(-2000, -2000));
    EXPECT_EQ(WindowInParent(dial),
              CRect(dialStart.TopLeft(), CSize(CMapDirectWnd::kMinSize, CMapDirectWnd::kMinSize)));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(MapFloatWndTest, ResizedWindowsRepaintToTheirNewSize) {
    Open(900, 600);
    CMapNameWnd& name = map.GetNameWnd();
    name.FitToNames();
    CMapDirectWnd& dial = map.GetDirectWnd();
    // The dial grows from 70 x 70 to 130 x 100; the client assert below shows 8 pixels of frame on
    // each axis.
    frame_sizing::Drag(dial, frame_sizing::BottomRight(dial), CSize(60, 30));
    frame_sizing::Drag(name, frame_sizing::TopRight(name), CSize(200, -60));
    // Paints that the resizes queued are handled here, before any pixel is read.
    CMessageLoop::PumpPending();

    // The dial is drawn for its new client: the red arrow at its new place.
    CRect client;
    dial.GetClientRect(&client);
    ASSERT_EQ(client.Size(), CSize(130 - 8, 100 - 8));
    const CMapDirectWnd::SLook look = dial.CurrentLook();
    CClientDC dc(&dial);
    // The triangle is computed for the new client size, so red at its centroid shows that the
    // paint used the new size and not the old one.
    EXPECT_EQ(
        dc.GetPixel(Centroid(CMapDirectWnd::RegionTriangle(look.direction, look, client.Size()))),
        RGB(255, 0, 0));
    // The name stays centred in the larger window.
    name.GetClientRect(&client);
    // The drawn area is found by the helper against the face colour; its centre may be off by up
    // to two pixels from rounding.
    const CRect drawn = frame_sizing::DrawnOnClient(name, GetSysColor(COLOR_3DFACE));
    ASSERT_FALSE(drawn.IsRectEmpty());
    EXPECT_NEAR(drawn.CenterPoint().x, client.CenterPoint().x, 2);
    EXPECT_NEAR(drawn.CenterPoint().y, client.CenterPoint().y, 2);
}

TEST_F(MapFloatWndTest, InitialSizeRestoresTheSizeAfterTheFrameWasDragged) {
    Open(900, 600);
    CMapNameWnd& name = map.GetNameWnd();
    name.FitToNames();
    CMapDirectWnd& dial = map.GetDirectWnd();
    for (CMapFloatWnd* wnd :
         {static_cast<CMapFloatWnd*>(&name), static_cast<CMapFloatWnd*>(&dial)}) {
        // For both windows the top-right corner is dragged 80 to the right, which only widens
        // them.
        frame_sizing::Drag(*wnd, frame_sizing::TopRight(*wnd), CSize(80, 0));
        const CRect sized = WindowInParent(*wnd);
        // Asserted so that the reset must visibly change the width.
        ASSERT_NE(sized.Width(), wnd->GetDefaultWidth());
        // The context menu's one item, chosen with the keys.
        wnd->PostMessage(WM_KEYDOWN, VK_DOWN, 1);
        wnd->PostMessage(WM_KEYDOWN, VK_RETURN, 1);
        wnd->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
        CMessageLoop::PumpPending();
        // The reset keeps the top-left corner that the drag left and restores only the default
        // width and height.
        EXPECT_EQ(WindowInParent(*wnd),
                  CRect(sized.TopLeft(), CSize(wnd->GetDefaultWidth(), wnd->GetDefaultHeight())));
    }
}

// ---------------------------------------------------------------- dial

TEST_F(MapFloatWndTest, DialRegionsInEveryDirection) {
    const CSize client(70, 70);
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        const CMapDirectWnd::SLook look = Look(d);
        // Region indices run from 0 up to kCentre; the centroid of each region's triangle must
        // hit-test back to that same region.
        for (int region = 0; region <= CMapDirectWnd::kCentre; ++region) {
            const CPoint inside = Centroid(CMapDirectWnd::RegionTriangle(region, look, client));
            EXPECT_EQ(CMapDirectWnd::HitTestAt(inside, look, client), region);
        }
        EXPECT_EQ(CMapDirectWnd::HitTestAt(CPoint(35, 35), look, client), CMapDirectWnd::kCentre);
        // The four client corners lie outside every triangle and give -1.
        for (CPoint outside : {CPoint(0, 0), CPoint(69, 69), CPoint(69, 0), CPoint(0, 69)})
            EXPECT_EQ(CMapDirectWnd::HitTestAt(outside, look, client), -1);
        // The current direction's arrow always sits below the centre.
        EXPECT_GT(Centroid(CMapDirectWnd::RegionTriangle(d, look, client)).y, 35);
    }
}

TEST_F(MapFloatWndTest, DialStillWorksAtItsSmallestSize) {
    const CSize client(10, 10);
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        const CMapDirectWnd::SLook look = Look(d);
        // One slot for each region index 0 to 4, set to 1 once any pixel hits it.
        std::vector<int> reached(5, 0);
        for (int y = 0; y < client.cy; ++y)
            for (int x = 0; x < client.cx; ++x) {
                const int region = CMapDirectWnd::HitTestAt(CPoint(x, y), look, client);
                // Negative results (-1, outside) are skipped, so they never index the vector.
                if (region >= 0) reached[static_cast<size_t>(region)] = 1;
            }
        EXPECT_EQ(reached, std::vector<int>(5, 1)) << "every region can be clicked";
        EXPECT_EQ(CMapDirectWnd::HitTestAt(CPoint(0, 0), look, client), -1);
    }
}

TEST_F(MapFloatWndTest, ClicksOnTheDialTurnTheView) {
    Open(900, 600);
    CMapDirectWnd& dial = map.GetDirectWnd();
    CRect client;
    dial.GetClientRect(&client);
    auto click = [&](CPoint at) {
        dial.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        dial.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    };
    // Starting from 3 makes the centre's quarter turn wrap: (3 + 1) % 4 = 0.
    doc.SetViewDirection(3);
    click(CPoint(client.Width() / 2, client.Height() / 2));
    EXPECT_EQ(turning.directions, std::vector<int>{0}) << "the centre turns a quarter on";
    // Taken from the look after the first turn, because the arrows' places depend on the current
    // direction.
    const CPoint arrow1 =
        Centroid(CMapDirectWnd::RegionTriangle(1, dial.CurrentLook(), client.Size()));
    click(arrow1);
    // The host records every request, so the list grows by one for each click that reaches the
    // document.
    EXPECT_EQ(turning.directions, (std::vector<int>{0, 1}));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(MapFloatWndTest, APressTakenOffTheArrowChangesNothing) {
    Open(900, 600);
    CMapDirectWnd& dial = map.GetDirectWnd();
    CRect client;
    dial.GetClientRect(&client);
    const CRect before = WindowInParent(dial);
    const CPoint arrow =
        Centroid(CMapDirectWnd::RegionTriangle(0, dial.CurrentLook(), client.Size()));
    // (1,1) is off every region, so a press there drags and a release there turns nothing.
    const CPoint away(1, 1);
    auto send = [&](UINT message, CPoint at) {
        dial.SendMessage(message, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    };
    send(WM_LBUTTONDOWN, arrow);
    send(WM_MOUSEMOVE, away);
    // The release off the arrow cancels the press: no request is made and the dial does not move.
    send(WM_LBUTTONUP, away);
    EXPECT_TRUE(turning.directions.empty());
    EXPECT_EQ(WindowInParent(dial), before) << "a press on an arrow never drags";

    // Back over the arrow before the release, it counts.
    send(WM_LBUTTONDOWN, arrow);
    send(WM_MOUSEMOVE, away);
    send(WM_MOUSEMOVE, arrow);
    // Returning to the arrow before the release makes the press count again; the host records 0
    // even when that is already the direction.
    send(WM_LBUTTONUP, arrow);
    EXPECT_EQ(turning.directions, std::vector<int>{0});

    // A press off the regions drags the dial.
    Drag(dial, away, {{40, 30}});
    EXPECT_EQ(WindowInParent(dial).TopLeft(), before.TopLeft() + CPoint(40, 30));
}

TEST_F(MapFloatWndTest, HoldingTheCentreKeepsTheArrowsInView) {
    Open(900, 600);
    CMapDirectWnd& dial = map.GetDirectWnd();
    // Paints at once, so the pixel reads below see the drawn dial.
    dial.UpdateWindow();
    CRect client;
    dial.GetClientRect(&client);
    const CMapDirectWnd::SLook look = dial.CurrentLook();
    const CPoint centre = Centroid(CMapDirectWnd::RegionTriangle(CMapDirectWnd::kCentre, look, client.Size()));
    const CPoint current = Centroid(CMapDirectWnd::RegionTriangle(look.direction, look, client.Size()));
    CClientDC dc(&dial);
    EXPECT_EQ(dc.GetPixel(current), RGB(255, 0, 0));
    dial.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    EXPECT_EQ(dc.GetPixel(current), RGB(255, 0, 0)) << "the arrows stay while the centre is held";
    // The release lands off the centre at (1,1), so the held centre makes no request.
    dial.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
    EXPECT_TRUE(turning.directions.empty());
    EXPECT_EQ(dc.GetPixel(current), RGB(255, 0, 0));
}

TEST_F(MapFloatWndTest, DialColoursTheCurrentArrowRedAndDisabledOnesDarkGrey) {
    const CSize client(70, 70);
    CBitmap bitmap;
    // A 70 x 70 memory bitmap lets Draw be checked without any window.
    ASSERT_TRUE(bitmap.CreateBitmap(client.cx, client.cy));
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap* old = dc.SelectObject(&bitmap);
    const COLORREF red = RGB(255, 0, 0), black = RGB(0, 0, 0), grey = RGB(64, 64, 64);
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        CMapDirectWnd::SLook look = Look(d);
        // Direction 1 lacks pictures, the current one among them once.
        look.enabled = {1, 0, 1, 1};
        CMapDirectWnd::Draw(dc, client, look);
        for (int i = 0; i < 4; ++i) {
            // The current direction is tested first, so the current arrow is red even when it is
            // disabled (d = 1).
            const COLORREF expected = i == d ? red : i == 1 ? grey : black;
            EXPECT_EQ(dc.GetPixel(Centroid(CMapDirectWnd::RegionTriangle(i, look, client))),
                      expected)
                << "arrow " << i;
        }
        // The centre shows whether the next direction may be chosen.
        EXPECT_EQ(dc.GetPixel(Centroid(
                      CMapDirectWnd::RegionTriangle(CMapDirectWnd::kCentre, look, client))),
                  (d + 1) % 4 == 1 ? grey : black);
    }
    // The old bitmap is selected back before the device context is destroyed.
    dc.SelectObject(old);
}

TEST_F(MapFloatWndTest, TheHandCursorShowsOverTheDialsRegionsOnly) {
    Open(900, 600);
    CMapDirectWnd& dial = map.GetDirectWnd();
    CRect client;
    dial.GetClientRect(&client);
    const CPoint centre(client.Width() / 2, client.Height() / 2);
    for (auto [at, hand] : {std::pair{centre, true}, std::pair{CPoint(1, 1), false}}) {
        const CPoint screen = ScreenOf(dial, at);
        // The dial's own hit test takes screen coordinates; both the centre and (1,1) are client
        // area, so the difference comes from WM_SETCURSOR alone.
        const LRESULT hit = dial.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
        EXPECT_EQ(hit, HTCLIENT);
        // Clearing the cursor first means the comparison below sees only what WM_SETCURSOR set.
        SetCursor(nullptr);
        dial.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(&dial),
                         MAKELPARAM(hit, WM_MOUSEMOVE));
        EXPECT_EQ(GetCursor() == CCursor::LoadStandard(IDC_SIZEWE), hand) << at.x << "," << at.y;
    }
    // On its frame the dial's own hit test names the corner, whose cursor
    // shows.
    const CPoint corner = frame_sizing::BottomRight(dial);
    const LRESULT hit = dial.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y));
    // On the frame the hit test reports the sizing corner rather than client area, and the
    // north-west to south-east sizing cursor shows instead of the hand.
    EXPECT_EQ(hit, HTBOTTOMRIGHT);
    SetCursor(nullptr);
    dial.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(&dial), MAKELPARAM(hit, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), CCursor::LoadStandard(IDC_SIZENWSE));
}

}  // namespace
