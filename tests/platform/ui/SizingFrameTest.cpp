// A child window with a sizing frame: which part of the frame a point is,
// the cursor there, and the player sizing the window by an edge or a
// corner, through the same input path as a real mouse.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WndClassRegistry.h"
#include "platform/ui/detail/SizeTracker.h"
#include "platform/ui/detail/WndImpl.h"

namespace {

constexpr DWORD kSizingChild = WS_CHILD | WS_VISIBLE | WS_THICKFRAME;
// The child's place in its parent: 100 x 60 at (50, 50).
const CRect kChildRect(50, 50, 150, 110);

class SizingFrameTest : public UiTest {
protected:
    static void SetUpTestSuite() {
        CWndClassRegistry::Register(
            {"SizingTestWindow", 0, CCursor::LoadStandard(IDC_ARROW), COLOR_BTNFACE + 1});
    }

    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateEx(0, "SizingTestWindow", "", WS_POPUP | WS_VISIBLE,
                                    CRect(0, 0, 300, 200), nullptr, 0));
        PumpPendingMessages();
    }

    void MakeChild(CRecorderWnd& child, DWORD style = kSizingChild, CRect rect = kChildRect) {
        ASSERT_TRUE(child.CreateEx(0, "SizingTestWindow", "", style, rect, &parent, 1));
        PumpPendingMessages();
        child.log.clear();
    }

    static CPoint ScreenAt(CWnd& wnd, CPoint inWindow) {
        CRect r;
        wnd.GetWindowRect(&r);
        return CPoint(r.left + inWindow.x, r.top + inWindow.y);
    }

    CRect InParent(CWnd& wnd) {
        CRect r;
        wnd.GetWindowRect(&r);
        parent.ScreenToClient(&r);
        return r;
    }

    // A mouse event as the window system delivers it: to the widget that
    // was pressed, at a point on the screen.
    static void Mouse(CWnd& wnd, QEvent::Type type, CPoint screen, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
        QWidget* widget = wnd.PlatformImpl().widget.data();
        const QPoint global(screen.x, screen.y);
        QMouseEvent event(type, QPointF(widget->mapFromGlobal(global)), QPointF(global), button,
                          buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }

    // Press at a point of the window (its own coordinates, frame included),
    // move by each step, release; then let the loop take it all.
    static void Drag(CWnd& wnd, CPoint grip, const std::vector<CSize>& steps) {
        CPoint at = ScreenAt(wnd, grip);
        Mouse(wnd, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        for (const CSize& step : steps) {
            at.Offset(step.cx, step.cy);
            Mouse(wnd, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        }
        Mouse(wnd, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        PumpPendingMessages();
    }

    CRecorderWnd parent;
};

int LastSize(const CRecorderWnd& wnd, bool height) {
    for (auto it = wnd.log.rbegin(); it != wnd.log.rend(); ++it) {
        if (it->message == WM_SIZE) return height ? HIWORD(it->lParam) : LOWORD(it->lParam);
    }
    return -1;
}

// ---------------------------------------------------------------- hit test

TEST_F(SizingFrameTest, TheFrameTellsItsEdgesAndCornersApart) {
    CRecorderWnd child, small, plain;
    MakeChild(child);
    MakeChild(small, kSizingChild, CRect(200, 20, 210, 30));
    MakeChild(plain, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(200, 100, 260, 150));
    const int frame = GetSystemMetrics(SM_CXFRAME);
    ASSERT_EQ(frame, 4);
    struct Case {
        CRecorderWnd* wnd;
        CPoint at;  // in the window, frame included
        int hit;
        int cursor;
    };
    const Case cases[] = {
        {&child, {50, 30}, HTCLIENT, IDC_ARROW},
        {&child, {frame, 30}, HTCLIENT, IDC_ARROW},
        {&child, {0, 30}, HTLEFT, IDC_SIZEWE},
        {&child, {frame - 1, 30}, HTLEFT, IDC_SIZEWE},
        {&child, {99, 30}, HTRIGHT, IDC_SIZEWE},
        {&child, {50, 0}, HTTOP, IDC_SIZENS},
        {&child, {50, 59}, HTBOTTOM, IDC_SIZENS},
        {&child, {0, 0}, HTTOPLEFT, IDC_SIZENWSE},
        {&child, {99, 59}, HTBOTTOMRIGHT, IDC_SIZENWSE},
        {&child, {99, 0}, HTTOPRIGHT, IDC_SIZENESW},
        {&child, {0, 59}, HTBOTTOMLEFT, IDC_SIZENESW},
        // A corner reaches a scroll bar's width past the frame along each
        // side, at most a third of the side.
        {&child, {19, 0}, HTTOPLEFT, IDC_SIZENWSE},
        {&child, {20, 0}, HTTOP, IDC_SIZENS},
        {&child, {99, 40}, HTBOTTOMRIGHT, IDC_SIZENWSE},
        {&child, {99, 39}, HTRIGHT, IDC_SIZEWE},
        // A window of 10 x 10 keeps the middle of its edges.
        {&small, {5, 0}, HTTOP, IDC_SIZENS},
        {&small, {0, 5}, HTLEFT, IDC_SIZEWE},
        {&small, {9, 9}, HTBOTTOMRIGHT, IDC_SIZENWSE},
        // A plain border is no sizing frame.
        {&plain, {0, 20}, HTBORDER, IDC_ARROW},
        {&plain, {59, 49}, HTBORDER, IDC_ARROW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y << " of a "
                                        << InParent(*c.wnd).Width() << " wide window");
        const CPoint screen = ScreenAt(*c.wnd, c.at);
        const LRESULT hit = c.wnd->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
        EXPECT_EQ(hit, c.hit);
        SetCursor(nullptr);
        c.wnd->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(c.wnd),
                           MAKELPARAM(static_cast<int>(hit), WM_MOUSEMOVE));
        EXPECT_EQ(GetCursor(), CCursor::LoadStandard(c.cursor));
    }
}

// The mouse over the frame reaches the window as non-client moves that
// carry the window's own answer, and the cursor follows.
TEST_F(SizingFrameTest, MovesOverTheFrameArriveWithTheirPartAndSetTheCursor) {
    CRecorderWnd child;
    MakeChild(child);
    Mouse(child, QEvent::MouseMove, ScreenAt(child, CPoint(99, 59)), Qt::NoButton, Qt::NoButton);
    PumpPendingMessages();
    EXPECT_EQ(GetCursor(), CCursor::LoadStandard(IDC_SIZENWSE));
    ASSERT_EQ(child.Count(WM_NCMOUSEMOVE), 1);
    const auto move = std::find_if(child.log.begin(), child.log.end(),
                                   [](const auto& e) { return e.message == WM_NCMOUSEMOVE; });
    EXPECT_EQ(move->wParam, static_cast<WPARAM>(HTBOTTOMRIGHT));
    EXPECT_EQ(CPoint(move->lParam), ScreenAt(child, CPoint(99, 59)));
    EXPECT_EQ(child.Count(WM_MOUSEMOVE), 0);

    // The window's own hit test decides: one that calls its frame a plain
    // border keeps the arrow and is not sized.
    child.hooks[WM_NCHITTEST] = [](WPARAM, LPARAM) { return LRESULT{HTBORDER}; };
    Drag(child, CPoint(99, 30), {{30, 0}});
    EXPECT_EQ(GetCursor(), CCursor::LoadStandard(IDC_ARROW));
    EXPECT_EQ(InParent(child), kChildRect);
    EXPECT_EQ(child.Count(WM_NCLBUTTONDOWN), 1);
    EXPECT_EQ(child.Count(WM_SIZE), 0);
}

// ---------------------------------------------------------------- sizing

TEST_F(SizingFrameTest, DraggingAnEdgeOrCornerSizesTheWindowByIt) {
    struct Case {
        const char* name;
        CPoint grip;
        CSize step;
        CRect expected;
    };
    const Case cases[] = {
        {"left", {1, 30}, {-20, 7}, {30, 50, 150, 110}},
        {"right", {98, 30}, {25, -3}, {50, 50, 175, 110}},
        {"top", {50, 2}, {9, -15}, {50, 35, 150, 110}},
        {"bottom", {50, 58}, {0, 30}, {50, 50, 150, 140}},
        {"top left", {0, 0}, {-10, -10}, {40, 40, 150, 110}},
        {"bottom right", {99, 59}, {40, 20}, {50, 50, 190, 130}},
        {"bottom left, inwards", {2, 57}, {30, -20}, {80, 50, 150, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRecorderWnd child;
        MakeChild(child);
        // The step is taken in two moves: each measures from the press.
        Drag(child, c.grip,
             {CSize(c.step.cx / 2, c.step.cy / 2),
              CSize(c.step.cx - c.step.cx / 2, c.step.cy - c.step.cy / 2)});
        EXPECT_EQ(InParent(child), c.expected);
        const int frame = 2 * GetSystemMetrics(SM_CXFRAME);
        EXPECT_EQ(LastSize(child, false), c.expected.Width() - frame) << "WM_SIZE, client width";
        EXPECT_EQ(LastSize(child, true), c.expected.Height() - frame);
        EXPECT_EQ(child.Count(WM_GETMINMAXINFO), 1) << "asked once, at the start";
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
        child.DestroyWindow();
    }
}

TEST_F(SizingFrameTest, SizingKeepsTheMinimumTrackingSizeAndStaysInsideTheParent) {
    CRecorderWnd child;
    MakeChild(child);
    child.hooks[WM_GETMINMAXINFO] = [](WPARAM, LPARAM lParam) {
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {30, 20};
        return LRESULT{0};
    };
    Drag(child, CPoint(99, 30), {{-500, 0}});
    EXPECT_EQ(InParent(child), CRect(50, 50, 80, 110)) << "narrowed to the minimum";
    Drag(child, CPoint(1, 30), {{500, 0}});
    EXPECT_EQ(InParent(child), CRect(50, 50, 80, 110)) << "the right edge stays";
    Drag(child, CPoint(15, 0), {{0, 500}});
    EXPECT_EQ(InParent(child), CRect(50, 90, 80, 110)) << "the bottom edge stays";
    Drag(child, CPoint(29, 19), {{1000, 1000}});
    EXPECT_EQ(InParent(child), CRect(50, 90, 300, 200)) << "up to the parent's client edges";
    Drag(child, CPoint(0, 0), {{-1000, -1000}});
    EXPECT_EQ(InParent(child), CRect(0, 0, 300, 200));
}

TEST_F(SizingFrameTest, EscapePutsTheWindowBack) {
    CRecorderWnd child;
    MakeChild(child);
    const CPoint at = ScreenAt(child, CPoint(99, 59));
    Mouse(child, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    // Inwards first, then out over the parent: runs of moves to one window
    // are merged.
    Mouse(child, QEvent::MouseMove, at - CPoint(30, 30), Qt::NoButton, Qt::LeftButton);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(parent.PlatformImpl().widget.data(), &escape);
    Mouse(child, QEvent::MouseMove, at + CPoint(60, 60), Qt::NoButton, Qt::LeftButton);
    Mouse(child, QEvent::MouseButtonRelease, at + CPoint(60, 60), Qt::LeftButton, Qt::NoButton);
    PumpPendingMessages();
    EXPECT_EQ(InParent(child), kChildRect);
    EXPECT_GE(child.Count(WM_SIZE), 2) << "it was sized, then put back";
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

// A press whose release nobody heard of (the button already up, no mouse
// message queued) sizes nothing and leaves no capture behind.
TEST_F(SizingFrameTest, APressWithTheButtonAlreadyUpEndsAtOnce) {
    CRecorderWnd child;
    MakeChild(child);
    const CPoint at = ScreenAt(child, CPoint(99, 30));
    child.SendMessage(WM_NCLBUTTONDOWN, HTRIGHT, MAKELPARAM(at.x, at.y));
    EXPECT_EQ(InParent(child), kChildRect);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

// Other messages are handled meanwhile; the program's posted mouse
// messages speak in their window's client coordinates.
TEST_F(SizingFrameTest, TheLoopDispatchesOtherMessagesAndTakesPostedMouseMessages) {
    CRecorderWnd child;
    MakeChild(child);
    const CPoint press = ScreenAt(child, CPoint(99, 30));
    parent.PostMessage(WM_USER + 1);
    parent.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(170, 40));
    parent.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(180, 40));
    child.SendMessage(WM_SYSCOMMAND, SC_SIZE + (HTRIGHT - HTLEFT + 1),
                      MAKELPARAM(press.x, press.y));
    EXPECT_EQ(parent.Count(WM_USER + 1), 1);
    EXPECT_EQ(parent.Count(WM_MOUSEMOVE) + parent.Count(WM_LBUTTONUP), 0)
        << "the mouse belongs to the sizing";
    EXPECT_EQ(InParent(child), CRect(50, 50, 150 + (180 - 149), 110))
        << "the right edge follows the mouse";
}

// Only frames we draw are sized by us: the window manager sizes its own.
TEST_F(SizingFrameTest, WindowsWithTheWindowManagersFrameAreNotSizedHere) {
    CRecorderWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, "SizingTestWindow", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(400, 300, 600, 450), nullptr, 0));
    PumpPendingMessages();
    CRect before, client;
    frame.GetWindowRect(&before);
    frame.GetClientRect(&client);
    CPoint corner(client.right - 1, client.bottom - 1);
    frame.ClientToScreen(&corner);
    EXPECT_EQ(frame.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y)), HTCLIENT);
    frame.SendMessage(WM_SYSCOMMAND, SC_SIZE + (HTBOTTOMRIGHT - HTLEFT + 1),
                      MAKELPARAM(corner.x, corner.y));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    CRect after;
    frame.GetWindowRect(&after);
    EXPECT_EQ(after, before);
}

// A framed window without a sizing border has the size the program gives
// it, and no other: the window manager is told the size is fixed, so that
// it offers no handle to drag (a dialog, the start window). A window with
// one stays free to size.
TEST_F(SizingFrameTest, OnlyAWindowWithASizingBorderLetsTheWindowManagerSizeIt) {
    const struct {
        const char* what;
        DWORD style;
        bool fixed;
    } cases[] = {
        {"a dialog's frame", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, true},
        {"a caption with a sizing border", WS_POPUP | WS_CAPTION | WS_THICKFRAME, false},
        {"an overlapped window", WS_OVERLAPPEDWINDOW, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRecorderWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, "SizingTestWindow", "w", c.style | WS_VISIBLE,
                                 CRect(400, 300, 600, 450), nullptr, 0));
        PumpPendingMessages();
        // The program sizes it however it is framed.
        wnd.SetWindowPos(nullptr, 0, 0, 260, 190, SWP_NOMOVE | SWP_NOZORDER);
        PumpPendingMessages();
        const QWidget* widget = wnd.PlatformImpl().widget.data();
        CRect window;
        wnd.GetWindowRect(&window);
        EXPECT_EQ(window.Size(), CSize(260, 190));
        EXPECT_EQ(widget->minimumSize() == widget->maximumSize(), c.fixed);
        if (c.fixed) {
            EXPECT_EQ(widget->maximumSize(), widget->size());
        }
        wnd.DestroyWindow();
    }
}

TEST(SizeTrackerTest, ResizedKeepsTheLimitsAndTheReach) {
    MINMAXINFO limits;
    limits.ptMinTrackSize = {20, 5};
    limits.ptMaxTrackSize = {120, 80};
    const CRect start(50, 50, 150, 110);
    const CRect reach(0, 0, 300, 200);
    struct Case {
        int hit;
        CSize delta;
        CRect expected;
    };
    const Case cases[] = {
        {HTRIGHT, {50, 50}, {50, 50, 170, 110}},   // the maximum width
        {HTBOTTOM, {0, 100}, {50, 50, 150, 130}},  // the maximum height
        {HTLEFT, {-100, 0}, {30, 50, 150, 110}},   // the maximum, by the left edge
        {HTTOP, {0, 58}, {50, 105, 150, 110}},     // the minimum height
        {HTTOPRIGHT, {200, -100}, {50, 30, 170, 110}},
        {HTCLIENT, {40, 40}, start},  // not an edge: nothing moves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit);
        EXPECT_EQ(CSizeTracker::Resized(start, c.hit, c.delta, reach, limits), c.expected);
    }
    // A window already partly outside its parent goes no further out.
    const CRect outside(-30, 150, 70, 210);
    EXPECT_EQ(
        CSizeTracker::Resized(outside, HTBOTTOMLEFT, {-10, 10}, CRect(-30, 0, 300, 210), limits),
        outside);
}

}  // namespace
