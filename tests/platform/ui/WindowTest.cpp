#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/PresentWindowNow.h"
#include "platform/testing/SyntheticInput.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/WndClassRegistry.h"
#include "platform/ui/detail/WndImpl.h"

namespace {

class WindowTest : public UiTest {
protected:
    static void SetUpTestSuite() {
        CWndClassRegistry::Register(
            {"TestFaceWindow", CS_DBLCLKS, CCursor::LoadStandard(IDC_ARROW), COLOR_BTNFACE + 1});
        CWndClassRegistry::Register({"TestPlainWindow", 0, CCursor::LoadStandard(IDC_ARROW), 0});
    }
    // A 100 x 100 pop-up with a 50 x 50 child in its corner, both shown.
    static void MakeParentAndChild(CRecorderWnd& parent, CRecorderWnd& child) {
        ASSERT_TRUE(parent.CreatePopup(CRect(0, 0, 100, 100)));
        ASSERT_TRUE(child.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50),
                                   &parent, 1));
        PumpPendingMessages();
    }
};

QWidget* WidgetOf(CWnd& w) {
    return w.PlatformImpl().widget.data();
}

void SendMouse(CWnd& w, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QWidget* widget = WidgetOf(w);
    QMouseEvent event(type, QPointF(local), QPointF(widget->mapToGlobal(local)), button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

TEST_F(WindowTest, ClassesAreRegisteredOnce) {
    EXPECT_TRUE(CWndClassRegistry::IsRegistered("TestFaceWindow"));
    EXPECT_FALSE(CWndClassRegistry::Register({"TestFaceWindow", 0, nullptr, 0}));
    CWnd w;
    EXPECT_FALSE(w.CreateEx(0, "NoSuchClass", "", WS_POPUP, CRect(0, 0, 5, 5), nullptr, 0));
}

TEST_F(WindowTest, CreationSendsCreateSizeMoveInOrder) {
    CRecorderWnd w;
    ASSERT_TRUE(w.CreateEx(0, "TestFaceWindow", "t", WS_POPUP, CRect(30, 40, 130, 90), nullptr, 0));
    const auto m = w.Messages(WM_CREATE, WM_SIZE);
    ASSERT_GE(m.size(), 3u);
    EXPECT_EQ(m[0], WM_CREATE);
    EXPECT_EQ(w.Count(WM_SIZE), 1);
    EXPECT_EQ(w.Count(WM_MOVE), 1);
    CRect r;
    w.GetWindowRect(&r);
    EXPECT_EQ(r, CRect(30, 40, 130, 90));
}

TEST_F(WindowTest, FailedCreateLeavesNoWindow) {
    CRecorderWnd w;
    w.hooks[WM_CREATE] = [](WPARAM, LPARAM) { return -1; };
    EXPECT_FALSE(w.CreatePopup());
    EXPECT_FALSE(w.IsWindow());
}

// A child with a client edge inside a pop-up: client rectangles, mapping and
// the window under a point.
TEST_F(WindowTest, ChildGeometryAndMapping) {
    CRecorderWnd parent, child;
    ASSERT_TRUE(parent.CreatePopup(CRect(100, 100, 300, 250)));
    ASSERT_TRUE(child.CreateEx(WS_EX_CLIENTEDGE, "TestFaceWindow", "", WS_CHILD | WS_VISIBLE,
                               CRect(10, 20, 110, 70), &parent, 7));
    CRect client;
    child.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 96, 46));
    CPoint p(0, 0);
    child.ClientToScreen(&p);
    EXPECT_EQ(p, CPoint(112, 122));
    CPoint inParent(0, 0);
    child.MapWindowPoints(&parent, &inParent, 1);
    EXPECT_EQ(inParent, CPoint(12, 22));
    CRect window;
    child.GetWindowRect(&window);
    EXPECT_EQ(window, CRect(110, 120, 210, 170));
    EXPECT_EQ(CWnd::WindowFromPoint(CPoint(150, 150)), &child);
    EXPECT_EQ(CWnd::WindowFromPoint(CPoint(105, 105)), &parent);
    EXPECT_EQ(CWnd::WindowFromPoint(CPoint(5, 5)), nullptr);
    EXPECT_EQ(parent.GetDlgItem(7), &child);
    child.EnableWindow(FALSE);
    EXPECT_EQ(CWnd::WindowFromPoint(CPoint(150, 150)), &parent)
        << "disabled windows are passed over";
}

TEST_F(WindowTest, HiddenChildStaysHiddenWhenItsParentIsShownLater) {
    CRecorderWnd parent;
    ASSERT_TRUE(parent.CreatePopup(CRect(0, 0, 120, 80), nullptr, WS_POPUP));
    CWnd hidden, shown;
    ASSERT_TRUE(hidden.CreateEx(0, "TestPlainWindow", "", WS_CHILD, CRect(0, 0, 20, 20), &parent, 1));
    ASSERT_TRUE(shown.CreateEx(0, "TestPlainWindow", "", WS_CHILD | WS_VISIBLE,
                               CRect(30, 0, 50, 20), &parent, 2));
    parent.ShowWindow(SW_SHOW);
    EXPECT_FALSE(WidgetOf(hidden)->isVisible());
    EXPECT_FALSE(hidden.IsWindowVisible());
    EXPECT_TRUE(WidgetOf(shown)->isVisible());
    hidden.ShowWindow(SW_SHOW);
    EXPECT_TRUE(WidgetOf(hidden)->isVisible());
}

TEST_F(WindowTest, MoveAndSizeReportTheNewClientSize) {
    CRecorderWnd w;
    ASSERT_TRUE(w.CreatePopup(CRect(0, 0, 50, 50)));
    w.log.clear();
    w.SetWindowPos(nullptr, 5, 6, 80, 40, SWP_NOZORDER);
    ASSERT_EQ(w.Count(WM_SIZE), 1);
    const auto size = std::find_if(w.log.begin(), w.log.end(),
                                   [](const auto& e) { return e.message == WM_SIZE; });
    EXPECT_EQ(LOWORD(size->lParam), 80);
    EXPECT_EQ(HIWORD(size->lParam), 40);
    EXPECT_EQ(w.Count(WM_MOVE), 1);
    w.log.clear();
    w.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(w.Count(WM_SIZE), 0);
}

TEST_F(WindowTest, ScrollBarsShowOnlyWhenThereIsSomethingToScroll) {
    CRecorderWnd w;
    ASSERT_TRUE(w.CreatePopup(CRect(0, 0, 100, 100)));
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    si.nMax = 99;
    si.nPage = 10;
    si.nPos = 500;
    w.log.clear();
    w.SetScrollInfo(SB_VERT, &si);
    CRect client;
    w.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 100 - GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(w.Count(WM_SIZE), 1) << "the client area shrank";
    EXPECT_EQ(w.GetScrollPos(SB_VERT), 90) << "clamped to the last page";
    EXPECT_NE(w.GetStyle() & WS_VSCROLL, 0u);

    si.nMax = 5;
    w.SetScrollInfo(SB_VERT, &si);
    w.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 100);
    EXPECT_EQ(w.GetScrollPos(SB_VERT), 0);

    si.fMask |= SIF_DISABLENOSCROLL;
    w.SetScrollInfo(SB_VERT, &si);
    w.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 100 - GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_FALSE(w.PlatformImpl().bars[SB_VERT].enabled);
    w.ShowScrollBar(SB_VERT, FALSE);
    w.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 100);
}

// A window made with the bars' styles has their room from the start; the
// bars its first scroll ranges show sit in that room, beside and below the
// client area.
TEST_F(WindowTest, BarsOfAWindowMadeWithTheirStylesSitBesideTheClientArea) {
    CRecorderWnd w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL,
                           CRect(0, 0, 200, 150), nullptr, 0));
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE;
    si.nMax = 99;
    si.nPage = 10;
    w.SetScrollInfo(SB_VERT, &si);
    w.SetScrollInfo(SB_HORZ, &si);
    PumpPendingMessages();
    CRect client;
    w.GetClientRect(&client);
    const QRect vertical = w.PlatformImpl().bars[SB_VERT].bar->geometry();
    const QRect horizontal = w.PlatformImpl().bars[SB_HORZ].bar->geometry();
    EXPECT_EQ(vertical, QRect(client.right, 0, GetSystemMetrics(SM_CXVSCROLL), client.bottom));
    EXPECT_EQ(horizontal, QRect(0, client.bottom, client.right, GetSystemMetrics(SM_CYHSCROLL)));
}

TEST_F(WindowTest, ScrollBarClicksArriveAsScrollMessages) {
    CRecorderWnd w;
    ASSERT_TRUE(w.CreatePopup(CRect(0, 0, 100, 100)));
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMax = 99;
    si.nPage = 10;
    w.SetScrollInfo(SB_VERT, &si);
    QScrollBar* bar = w.PlatformImpl().bars[SB_VERT].bar;
    ASSERT_NE(bar, nullptr);
    // A click on the channel below the thumb.
    const QPoint channel = bar->mapToGlobal(QPoint(bar->width() / 2, bar->height() - 25));
    CSyntheticInput::Press(CPoint(channel.x(), channel.y()));
    CSyntheticInput::Release(CPoint(channel.x(), channel.y()));
    PumpPendingMessages();
    ASSERT_EQ(w.Count(WM_VSCROLL), 2);
    const auto first = std::find_if(w.log.begin(), w.log.end(),
                                    [](const auto& e) { return e.message == WM_VSCROLL; });
    EXPECT_EQ(LOWORD(first->wParam), SB_PAGEDOWN);
    EXPECT_EQ(w.GetScrollPos(SB_VERT), 0) << "the window moves the bar itself";
}

TEST_F(WindowTest, DestroyGoesFromParentToChildrenAndCallsPostNcDestroy) {
    auto parent = std::make_unique<CRecorderWnd>();
    CRecorderWnd child;
    ASSERT_TRUE(parent->CreatePopup());
    ASSERT_TRUE(child.CreateEx(0, nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), parent.get(), 1));
    std::vector<CWnd*> order;
    parent->hooks[WM_DESTROY] = [&](WPARAM, LPARAM) {
        order.push_back(parent.get());
        return 0;
    };
    child.hooks[WM_DESTROY] = [&](WPARAM, LPARAM) {
        order.push_back(&child);
        return 0;
    };
    EXPECT_TRUE(parent->DestroyWindow());
    EXPECT_EQ(order, (std::vector<CWnd*>{parent.get(), &child}));
    EXPECT_FALSE(child.IsWindow());
    EXPECT_TRUE(child.nc_destroyed);
    EXPECT_FALSE(parent->DestroyWindow());
}

// A window destroyed while it holds the mouse, or while a child it takes
// with it does, loses the mouse as it would any other way: the holder is
// told (nobody has the mouse now) before anything of the tree is told it is
// going, so that a drag it follows ends while the windows it reports to
// are whole.
TEST_F(WindowTest, AWindowDestroyedWhileItHoldsTheMouseIsToldItLostItFirst) {
    struct SCase {
        const char* name;
        bool childHolds;
        std::vector<std::string> expected;
    };
    const SCase cases[] = {
        {"the destroyed window holds it", false,
         {"parent lost", "parent destroyed", "child destroyed"}},
        {"a child destroyed with its parent holds it", true,
         {"child lost", "parent destroyed", "child destroyed"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CRecorderWnd parent, child;
        ASSERT_TRUE(parent.CreatePopup());
        ASSERT_TRUE(child.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10),
                                   &parent, 1));
        std::vector<std::string> seen;
        for (auto [wnd, name] : {std::pair{&parent, "parent"}, std::pair{&child, "child"}}) {
            const std::string who = name;
            wnd->hooks[WM_CAPTURECHANGED] = [&seen, who](WPARAM, LPARAM newHolder) {
                seen.push_back(who + (newHolder ? " lost to a window" : " lost"));
                return LRESULT{0};
            };
            wnd->hooks[WM_DESTROY] = [&seen, who](WPARAM, LPARAM) {
                seen.push_back(who + " destroyed");
                return LRESULT{0};
            };
        }
        (c.childHolds ? child : parent).SetCapture();
        EXPECT_TRUE(parent.DestroyWindow());
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
    }
}

TEST_F(WindowTest, PaintErasesWithTheClassBackgroundAndReportsTheInvalidPart) {
    CRecorderWnd w;
    ASSERT_TRUE(w.CreateEx(0, "TestFaceWindow", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 40, 30),
                           nullptr, 0));
    PumpPendingMessages();
    {
        CClientDC dc(&w);
        dc.FillSolidRect(0, 0, 40, 30, RGB(1, 2, 3));
    }
    CRect part(5, 5, 10, 12);
    PAINTSTRUCT seen;
    w.hooks[WM_PAINT] = [&](WPARAM, LPARAM) {
        CDC* dc = w.BeginPaint(&seen);
        (void)dc;
        w.EndPaint(&seen);
        return 0;
    };
    w.InvalidateRect(&part, TRUE);
    PumpPendingMessages();
    EXPECT_EQ(CRect(seen.rcPaint), part);
    CClientDC dc(&w);
    EXPECT_EQ(dc.GetPixel(6, 6), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(dc.GetPixel(20, 20), RGB(1, 2, 3)) << "outside the invalid part nothing changed";
}

// A window shown while the program works without reading its messages
// gets its pending paint at once, and is reported on the screen; nothing
// of our queue is dispatched meanwhile. A hidden one is not reported, once
// the time given has passed.
TEST_F(WindowTest, PresentWindowNowPaintsAShownWindowAtOnce) {
    CRecorderWnd shown;
    ASSERT_TRUE(shown.CreatePopup());
    bool dispatched = false;
    shown.hooks[WM_USER] = [&](WPARAM, LPARAM) {
        dispatched = true;
        return 0;
    };
    shown.PostMessage(WM_USER);
    EXPECT_TRUE(PresentWindowNow(shown, 2000));
    EXPECT_EQ(shown.Count(WM_PAINT), 1);
    EXPECT_FALSE(dispatched);

    CRecorderWnd hidden;
    ASSERT_TRUE(hidden.CreatePopup(CRect(0, 0, 120, 80), nullptr, WS_POPUP));
    EXPECT_FALSE(PresentWindowNow(hidden, 20));
}

// A window resized again and again before it is drawn keeps what was drawn
// in it until its paint, shows the class background in the space it gained
// and its frame around its last size.
TEST_F(WindowTest, AResizedWindowKeepsItsPixelsAndFramesItsNewSize) {
    CRecorderWnd w;
    ASSERT_TRUE(w.CreateEx(0, "TestFaceWindow", "", WS_POPUP | WS_VISIBLE | WS_BORDER,
                           CRect(0, 0, 40, 30), nullptr, 0));
    PumpPendingMessages();
    CClientDC(&w).FillSolidRect(0, 0, 38, 28, RGB(1, 2, 3));
    w.SetWindowPos(nullptr, 0, 0, 30, 20, SWP_NOZORDER | SWP_NOMOVE);
    w.SetWindowPos(nullptr, 0, 0, 70, 50, SWP_NOZORDER | SWP_NOMOVE);
    w.SetWindowPos(nullptr, 0, 0, 80, 60, SWP_NOZORDER | SWP_NOMOVE);
    {
        CWindowDC dc(&w);
        EXPECT_EQ(dc.GetPixel(5, 5), RGB(1, 2, 3));
        EXPECT_EQ(dc.GetPixel(60, 40), GetSysColor(COLOR_BTNFACE));
        EXPECT_EQ(dc.GetPixel(79, 30), GetSysColor(COLOR_WINDOWFRAME));
        EXPECT_EQ(dc.GetPixel(40, 59), GetSysColor(COLOR_WINDOWFRAME));
    }
}

TEST_F(WindowTest, ScrollWindowMovesPixelsAndInvalidatesTheUncoveredStrip) {
    CRecorderWnd w;
    ASSERT_TRUE(w.CreatePopup(CRect(0, 0, 10, 10)));
    PumpPendingMessages();
    CClientDC dc(&w);
    for (int y = 0; y < 10; ++y) dc.FillSolidRect(0, y, 10, 1, RGB(y * 20, 0, 0));
    w.ScrollWindow(0, -3);
    EXPECT_EQ(dc.GetPixel(4, 0), RGB(60, 0, 0));
    CRect update;
    EXPECT_TRUE(w.GetUpdateRect(&update));
    EXPECT_EQ(update, CRect(0, 7, 10, 10));
}

// Qt's input reaches the program as queued messages with client
// coordinates; the cursor is asked for first.
TEST_F(WindowTest, MouseInputIsQueuedForTheWindowUnderIt) {
    CRecorderWnd parent, child;
    ASSERT_TRUE(parent.CreateEx(0, "TestPlainWindow", "", WS_POPUP | WS_VISIBLE,
                                CRect(0, 0, 200, 200), nullptr, 0));
    ASSERT_TRUE(child.CreateEx(0, "TestFaceWindow", "", WS_CHILD | WS_VISIBLE,
                               CRect(50, 50, 150, 150), &parent, 1));
    PumpPendingMessages();
    SendMouse(child, QEvent::MouseButtonPress, QPoint(7, 9), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(child.Count(WM_LBUTTONDOWN), 0) << "nothing runs inside Qt's delivery";
    PumpPendingMessages();
    std::vector<UINT> m;
    for (const auto& e : child.log) {
        if (e.message == WM_SETCURSOR || e.message == WM_LBUTTONDOWN) m.push_back(e.message);
    }
    EXPECT_EQ(m, (std::vector<UINT>{WM_SETCURSOR, WM_LBUTTONDOWN}));
    const auto down = std::find_if(child.log.begin(), child.log.end(),
                                   [](const auto& e) { return e.message == WM_LBUTTONDOWN; });
    EXPECT_EQ(GET_X_LPARAM(down->lParam), 7);
    EXPECT_EQ(GET_Y_LPARAM(down->lParam), 9);
    EXPECT_EQ(down->wParam & MK_LBUTTON, MK_LBUTTON);
    EXPECT_EQ(parent.Count(WM_LBUTTONDOWN), 0);

    SendMouse(child, QEvent::MouseButtonDblClick, QPoint(7, 9), Qt::LeftButton, Qt::LeftButton);
    SendMouse(parent, QEvent::MouseButtonDblClick, QPoint(3, 3), Qt::LeftButton, Qt::LeftButton);
    PumpPendingMessages();
    EXPECT_EQ(child.Count(WM_LBUTTONDBLCLK), 1);
    EXPECT_EQ(parent.Count(WM_LBUTTONDBLCLK), 0) << "its class takes no double clicks";
    EXPECT_EQ(parent.Count(WM_LBUTTONDOWN), 1);
}

TEST_F(WindowTest, MouseMovesAreMergedAndCaptureRedirects) {
    CRecorderWnd a, b;
    ASSERT_TRUE(a.CreatePopup(CRect(0, 0, 50, 50)));
    ASSERT_TRUE(b.CreatePopup(CRect(300, 300, 350, 350)));
    PumpPendingMessages();
    SendMouse(a, QEvent::MouseMove, QPoint(1, 1), Qt::NoButton, Qt::NoButton);
    SendMouse(a, QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);
    PumpPendingMessages();
    EXPECT_EQ(a.Count(WM_MOUSEMOVE), 1);
    b.SetCapture();
    SendMouse(a, QEvent::MouseMove, QPoint(4, 4), Qt::NoButton, Qt::NoButton);
    PumpPendingMessages();
    ASSERT_EQ(b.Count(WM_MOUSEMOVE), 1);
    const auto move = std::find_if(b.log.begin(), b.log.end(),
                                   [](const auto& e) { return e.message == WM_MOUSEMOVE; });
    EXPECT_EQ(GET_X_LPARAM(move->lParam), -296) << "relative to the capturing window";
    CWnd::ReleaseCapture();
}

// A click that came in while a window held the mouse goes where the mouse
// is when a move taken before it ended the capture (a map's balloon goes
// with the move): the target is settled when the message is taken from the
// queue, not when Qt delivered the press, so a busy program that reads a
// move and a click together does not hand the click to the old holder.
TEST_F(WindowTest, AClickAfterAMoveThatEndedTheCaptureGoesWhereTheMouseIs) {
    CRecorderWnd top, holder, framed;
    ASSERT_TRUE(top.CreatePopup(CRect(0, 0, 300, 200)));
    ASSERT_TRUE(holder.CreateEx(0, "TestPlainWindow", "", WS_CHILD | WS_VISIBLE,
                                CRect(10, 10, 100, 100), &top, 1));
    ASSERT_TRUE(framed.CreateEx(0, "TestPlainWindow", "",
                                WS_CHILD | WS_VISIBLE | WS_THICKFRAME, CRect(150, 50, 250, 150),
                                &top, 2));
    PumpPendingMessages();
    holder.hooks[WM_MOUSEMOVE] = [](WPARAM, LPARAM) {
        CWnd::ReleaseCapture();
        return LRESULT{0};
    };
    CRect client;
    framed.GetClientRect(&client);
    framed.ClientToScreen(&client);
    CRect window;
    framed.GetWindowRect(&window);
    ASSERT_GT(client.left, window.left) << "the frame has a border";
    struct SCase {
        const char* name;
        CPoint screen;
        UINT message;
    };
    const SCase cases[] = {
        {"on the client area", client.CenterPoint(), WM_LBUTTONDOWN},
        {"on the frame", CPoint(window.left, client.CenterPoint().y), WM_NCLBUTTONDOWN},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        holder.SetCapture();
        holder.log.clear();
        framed.log.clear();
        SendMouse(holder, QEvent::MouseMove, QPoint(20, 20), Qt::NoButton, Qt::NoButton);
        const QPoint at(c.screen.x - window.left, c.screen.y - window.top);
        SendMouse(framed, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        SendMouse(framed, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        PumpPendingMessages();
        EXPECT_EQ(holder.Count(WM_MOUSEMOVE), 1);
        EXPECT_EQ(holder.Count(WM_LBUTTONDOWN), 0) << "the click is not the old holder's";
        EXPECT_EQ(holder.Count(WM_LBUTTONUP), 0);
        EXPECT_EQ(framed.Count(c.message), 1);
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
    }
    // A window that still holds the mouse when the click is taken gets it.
    holder.hooks.clear();
    holder.SetCapture();
    holder.log.clear();
    SendMouse(framed, QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton, Qt::LeftButton);
    PumpPendingMessages();
    EXPECT_EQ(holder.Count(WM_LBUTTONDOWN), 1);
    CWnd::ReleaseCapture();
    SendMouse(framed, QEvent::MouseButtonRelease, QPoint(50, 50), Qt::LeftButton, Qt::NoButton);
    PumpPendingMessages();
}

// Input comes out in the order it came in: queuing a move takes none of the
// events Qt still holds, so a click waiting there is not queued ahead of the
// move before it (a move that ends a capture must come first). A run of
// moves is one move, whatever the program posted meanwhile.
TEST_F(WindowTest, AMoveIsQueuedBeforeTheClickAfterIt) {
    CRecorderWnd w;
    ASSERT_TRUE(w.CreatePopup(CRect(0, 0, 100, 100)));
    PumpPendingMessages();
    w.log.clear();
    SendMouse(w, QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton);
    // The program's own message does not end the run of moves.
    w.PostMessage(WM_USER + 7, 0, 0);
    // The click waits in Qt's queue while the next move is delivered.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&w] {
            SendMouse(w, QEvent::MouseButtonPress, QPoint(6, 6), Qt::LeftButton, Qt::LeftButton);
            SendMouse(w, QEvent::MouseButtonRelease, QPoint(6, 6), Qt::LeftButton, Qt::NoButton);
        },
        Qt::QueuedConnection);
    SendMouse(w, QEvent::MouseMove, QPoint(6, 6), Qt::NoButton, Qt::NoButton);
    PumpPendingMessages();
    std::vector<std::pair<UINT, int>> seen;
    for (const auto& e : w.log)
        if (e.message == WM_MOUSEMOVE || e.message == WM_LBUTTONDOWN || e.message == WM_LBUTTONUP)
            seen.emplace_back(e.message, GET_X_LPARAM(e.lParam));
    EXPECT_EQ(seen, (std::vector<std::pair<UINT, int>>{
                        {WM_MOUSEMOVE, 6}, {WM_LBUTTONDOWN, 6}, {WM_LBUTTONUP, 6}}));
}

// A drag that came in while the program was busy: the press, the moves and
// the release were all queued before the press was handled. Each message
// goes where the mouse goes when it is taken, so the capture the press takes
// holds the rest, as in a slow drag, and the window under the release gets
// nothing.
TEST_F(WindowTest, ADragWhoseEventsCameTogetherStaysWithThePressedWindow) {
    CRecorderWnd top, card, week;
    ASSERT_TRUE(top.CreatePopup(CRect(0, 0, 300, 200)));
    ASSERT_TRUE(card.CreateEx(0, "TestPlainWindow", "", WS_CHILD | WS_VISIBLE,
                              CRect(10, 10, 60, 60), &top, 1));
    ASSERT_TRUE(week.CreateEx(0, "TestPlainWindow", "", WS_CHILD | WS_VISIBLE,
                              CRect(150, 10, 250, 100), &top, 2));
    card.hooks[WM_LBUTTONDOWN] = [&card](WPARAM, LPARAM) {
        card.SetCapture();
        return LRESULT{0};
    };
    card.hooks[WM_LBUTTONUP] = [&card](WPARAM, LPARAM) {
        if (CWnd::GetCapture() == &card) CWnd::ReleaseCapture();
        return LRESULT{0};
    };
    PumpPendingMessages();
    const auto centre = [](CWnd& w) {
        CRect r;
        w.GetWindowRect(&r);
        return r.CenterPoint();
    };
    const CPoint from = centre(card), to = centre(week);
    CSyntheticInput::Press(from);
    CSyntheticInput::Move(CPoint(to.x - 10, to.y));
    CSyntheticInput::Move(to);
    CSyntheticInput::Release(to);
    PumpPendingMessages();

    // The pointer comes to the card before the press.
    EXPECT_EQ(card.Messages(WM_MOUSEMOVE, WM_LBUTTONUP),
              (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP}));
    EXPECT_EQ(week.Messages(WM_MOUSEMOVE, WM_MOUSELAST), std::vector<UINT>{});
    const auto up = std::find_if(card.log.begin(), card.log.end(),
                                 [](const auto& e) { return e.message == WM_LBUTTONUP; });
    ASSERT_NE(up, card.log.end());
    CPoint released(GET_X_LPARAM(up->lParam), GET_Y_LPARAM(up->lParam));
    card.ClientToScreen(&released);
    EXPECT_EQ(released, to) << "in the pressed window's coordinates";
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

// A click aimed at a window that is destroyed before the click is taken
// (a menu closed by the key queued before the click) goes where the mouse
// is, not with the window.
TEST_F(WindowTest, AClickWhoseWindowWentBeforeItWasTakenGoesWhereTheMouseIs) {
    CRecorderWnd under, holder;
    ASSERT_TRUE(under.CreatePopup(CRect(0, 0, 200, 200)));
    ASSERT_TRUE(holder.CreatePopup(CRect(300, 0, 400, 100)));
    PumpPendingMessages();
    holder.SetCapture();
    holder.hooks[WM_KEYDOWN] = [&holder](WPARAM, LPARAM) {
        holder.DestroyWindow();
        return LRESULT{0};
    };
    holder.SetFocus();
    CSyntheticInput::Key(VK_ESCAPE);
    CSyntheticInput::Press(CPoint(50, 60));
    CSyntheticInput::Release(CPoint(50, 60));
    PumpPendingMessages();
    EXPECT_FALSE(holder.IsWindow());
    EXPECT_EQ(under.Messages(WM_LBUTTONDOWN, WM_LBUTTONUP),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

TEST_F(WindowTest, TheMouseLeavingAWindowIsQueuedForIt) {
    CRecorderWnd parent, child;
    MakeParentAndChild(parent, child);
    if (HasFatalFailure()) return;
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(WidgetOf(child), &leave);
    EXPECT_EQ(child.Count(WM_MOUSELEAVE), 0) << "nothing runs inside Qt's delivery";
    PumpPendingMessages();
    EXPECT_EQ(child.Count(WM_MOUSELEAVE), 1);
    EXPECT_EQ(parent.Count(WM_MOUSELEAVE), 0);
}

TEST_F(WindowTest, WheelGoesUpToTheParentWithASignedDelta) {
    CRecorderWnd parent, child;
    MakeParentAndChild(parent, child);
    if (HasFatalFailure()) return;
    QWidget* widget = WidgetOf(child);
    QWheelEvent event(QPointF(5, 5), QPointF(widget->mapToGlobal(QPoint(5, 5))), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
    PumpPendingMessages();
    ASSERT_EQ(parent.Count(WM_MOUSEWHEEL), 1);
    const auto wheel = std::find_if(parent.log.begin(), parent.log.end(),
                                    [](const auto& e) { return e.message == WM_MOUSEWHEEL; });
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheel->wParam), -120);
}

TEST_F(WindowTest, KeysGoToTheFocusWindowAndFeedTheKeyState) {
    CRecorderWnd top, child;
    ASSERT_TRUE(top.CreatePopup());
    ASSERT_TRUE(
        child.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), &top, 1));
    child.SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), &child);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QCoreApplication::sendEvent(WidgetOf(top), &space);
    EXPECT_EQ(GetAsyncKeyState(VK_SPACE) & 1, 1) << "seen before anything is dispatched";
    QKeyEvent shiftA(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, "A");
    QCoreApplication::sendEvent(WidgetOf(top), &shiftA);
    EXPECT_NE(GetAsyncKeyState(VK_SHIFT) & 0x8000, 0) << "Shift is down on the keyboard";
    EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0) << "but for no input the program has taken";
    PumpPendingMessages();
    EXPECT_NE(GetKeyState(VK_SHIFT) & 0x8000, 0) << "it was down for the A taken last";
    EXPECT_EQ(child.Messages(WM_KEYDOWN, WM_CHAR),
              (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYDOWN, WM_CHAR}));
    const auto lastChar = std::find_if(child.log.rbegin(), child.log.rend(),
                                       [](const auto& e) { return e.message == WM_CHAR; });
    EXPECT_EQ(lastChar->wParam, static_cast<WPARAM>('A'));
    EXPECT_EQ(top.Count(WM_KEYDOWN), 0);
}

TEST_F(WindowTest, CloseButtonAsksTheWindowThroughTheSystemCommand) {
    CRecorderWnd w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                           CRect(0, 0, 100, 80), nullptr, 0));
    w.refuseClose = true;
    WidgetOf(w)->close();
    PumpPendingMessages();
    EXPECT_EQ(w.Count(WM_SYSCOMMAND), 1);
    EXPECT_EQ(w.Count(WM_CLOSE), 1);
    EXPECT_TRUE(w.IsWindow());
    EXPECT_TRUE(WidgetOf(w)->isVisible());
}

TEST_F(WindowTest, DisabledOwnerGetsNoMouseInput) {
    CRecorderWnd owner;
    ASSERT_TRUE(owner.CreatePopup(CRect(0, 0, 60, 60)));
    PumpPendingMessages();
    owner.EnableWindow(FALSE);
    SendMouse(owner, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    PumpPendingMessages();
    EXPECT_EQ(owner.Count(WM_LBUTTONDOWN), 0);
}

TEST_F(WindowTest, SaveToPngShowsWhatWasPainted) {
    CRecorderWnd w;
    ASSERT_TRUE(w.CreateEx(0, "TestFaceWindow", "", WS_POPUP, CRect(0, 0, 30, 20), nullptr, 0));
    w.hooks[WM_PAINT] = [&](WPARAM, LPARAM) {
        PAINTSTRUCT ps;
        CDC* dc = w.BeginPaint(&ps);
        dc->FillSolidRect(0, 0, 10, 20, RGB(200, 0, 0));
        w.EndPaint(&ps);
        return 0;
    };
    const std::string path =
        (std::filesystem::temp_directory_path() / "mercavo_ui_png_test.png").string();
    ASSERT_TRUE(w.SaveToPng(path));
    QImage image(QString::fromStdString(path));
    std::filesystem::remove(path);
    ASSERT_EQ(image.size(), QSize(30, 20));
    EXPECT_EQ(image.pixel(2, 2) & 0xFFFFFFu, 0xC80000u);
    EXPECT_EQ(image.pixel(20, 2) & 0xFFFFFFu, 0xD4D0C8u);
}

// A child made without WS_VISIBLE while its parent is still hidden stays
// out of the picture once the parent shows, also over a visible sibling.
TEST_F(WindowTest, AChildCreatedHiddenStaysHiddenWhenItsParentShows) {
    CRecorderWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "TestFaceWindow", "", WS_POPUP, CRect(0, 0, 40, 20), nullptr, 0));
    CRecorderWnd shown, hidden;
    ASSERT_TRUE(shown.CreateEx(0, "TestFaceWindow", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20),
                               &parent, 1));
    ASSERT_TRUE(hidden.CreateEx(0, "TestPlainWindow", "", WS_CHILD, CRect(0, 0, 40, 20), &parent, 2));
    parent.ShowWindow(SW_SHOW);
    EXPECT_FALSE(WidgetOf(hidden)->isVisible());
    EXPECT_TRUE(WidgetOf(shown)->isVisible());
    const std::string path =
        (std::filesystem::temp_directory_path() / "mercavo_ui_hidden_child.png").string();
    ASSERT_TRUE(parent.SaveToPng(path));
    QImage image(QString::fromStdString(path));
    std::filesystem::remove(path);
    EXPECT_EQ(image.pixel(20, 10) & 0xFFFFFFu, 0xD4D0C8u);
    hidden.ShowWindow(SW_SHOW);
    EXPECT_TRUE(WidgetOf(hidden)->isVisible());
}

}  // namespace

namespace {

// Whether the strip of a saved picture where a vertical bar sits shows a
// bar in the system's colours: something other than the plain face colour,
// and not mostly the near-white of the toolkit's own light palette, which
// is hardly visible next to the face.
bool PictureShowsVerticalBar(CWnd& w) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "mercavo_ui_bar_test.png").string();
    if (!w.SaveToPng(path)) return false;
    QImage image(QString::fromStdString(path));
    std::filesystem::remove(path);
    CRect client;
    w.GetClientRect(&client);
    const int x = client.right + GetSystemMetrics(SM_CXVSCROLL) / 2;
    bool drawn = false;
    int nearWhite = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb p = image.pixel(x, y);
        drawn = drawn || (p & 0xFFFFFFu) != 0xD4D0C8u;
        if (qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240) ++nearWhite;
    }
    return drawn && nearWhite * 4 < image.height();
}

TEST_F(WindowTest, ShownScrollBarStandsOutInThePicture) {
    struct Case {
        const char* name;
        bool hiddenParentFirst;  // the bar was first made while the window was hidden
        int children;            // child windows made before the bar is shown again
    };
    const std::vector<Case> cases = {
        {"plain", false, 0},
        {"made while hidden", true, 0},
        {"with children", false, 3},
        {"made while hidden, with children", true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRecorderWnd w;
        ASSERT_TRUE(w.CreateEx(0, "TestFaceWindow", "", WS_POPUP | WS_VSCROLL,
                               CRect(0, 0, 120, 90), nullptr, 0));
        SCROLLINFO si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        si.nMin = 0;
        si.nMax = 11;
        si.nPage = 4;
        si.nPos = 0;
        if (c.hiddenParentFirst) w.SetScrollInfo(SB_VERT, &si);
        w.ShowScrollBar(SB_VERT, FALSE);
        w.ShowWindow(SW_SHOW);
        std::vector<std::unique_ptr<CRecorderWnd>> kids;
        for (int i = 0; i < c.children; ++i) {
            kids.push_back(std::make_unique<CRecorderWnd>());
            ASSERT_TRUE(kids.back()->CreateEx(0, "TestPlainWindow", "", WS_CHILD | WS_VISIBLE,
                                              CRect(0, i * 30, 120, i * 30 + 29), &w, 0));
        }
        w.ShowScrollBar(SB_VERT, TRUE);
        w.SetScrollInfo(SB_VERT, &si);
        CRect client;
        w.GetClientRect(&client);
        for (auto& kid : kids) kid->MoveWindow(0, 0, client.Width(), 29, TRUE);
        PumpPendingMessages();
        EXPECT_TRUE(PictureShowsVerticalBar(w));
    }
}

}  // namespace
