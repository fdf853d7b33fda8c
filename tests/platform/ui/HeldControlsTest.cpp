// Controls held down with the mouse. A part that steps (a spin arrow, a
// scroll bar's arrow or channel, a slider's channel) steps again at every
// tick of the repeat while it is held and the pointer is on it; and every
// control that holds the mouse ends what it follows when it loses the
// mouse (a box that holds every window opens in the middle of a hold).
//
// Time runs as fast as possible here, so every tick is due at once; a
// drain of the loop takes at most one tick of a timer, so the number of
// drains while a part is held counts its repeats.

#include <QScrollBar>
#include <functional>
#include <memory>

#include "UiTestSupport.h"
#include "platform/testing/SyntheticInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/HeaderCtrl.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/TaskModalScope.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/detail/AutoRepeat.h"
#include "platform/ui/detail/WndImpl.h"

namespace held_controls_test {

namespace {

constexpr UINT kControlId = 1120;
// Opens the box that holds every window.
constexpr UINT kOpenBox = WM_USER + 1;

// A notification as its hearer took it: the message and its code (the
// command's notification code, WM_NOTIFY's code, the scroll code).
struct SHeard {
    UINT message;
    UINT code;
    bool operator==(const SHeard&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SHeard& h) {
    return out << "{" << h.message << ", " << h.code << "}";
}

// A window that writes down the notifications of its controls and the
// scroll messages of its own bars; a test may answer a scroll (a window
// that moves its bar).
class CHearerWnd : public CWnd {
public:
    std::vector<SHeard> heard;
    std::function<void(UINT code)> onScroll;

    int Count(UINT message, UINT code) const {
        int n = 0;
        for (const SHeard& h : heard) n += h.message == message && h.code == code;
        return n;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case WM_COMMAND:
                heard.push_back({message, HIWORD(wParam)});
                break;
            case WM_NOTIFY:
                heard.push_back({message, reinterpret_cast<NMHDR*>(lParam)->code});
                break;
            case WM_HSCROLL:
            case WM_VSCROLL:
                heard.push_back({message, LOWORD(wParam)});
                if (onScroll) onScroll(LOWORD(wParam));
                break;
            default:
                break;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// A control made on the parent and how it is held: where the pointer
// presses (and, for a drag, where it has gone when a box opens), on the
// screen; who hears it; the step it reports and the end of its action.
struct SHeld {
    std::unique_ptr<CWnd> control;
    CPoint press;
    CPoint drag;
    CHearerWnd* hearer;
    SHeard step;
    SHeard end;
};

CPoint Screen(const CWnd& wnd, CPoint client) {
    wnd.ClientToScreen(&client);
    return client;
}

class HeldControlsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200),
                                    nullptr, 0));
        PumpPendingMessages();
    }

    // A pane with its own vertical bar (range 0..500, a page of 100)
    // filling the parent's left part.
    std::unique_ptr<CHearerWnd> MakePane() {
        auto pane = std::make_unique<CHearerWnd>();
        EXPECT_TRUE(pane->CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL,
                                   CRect(0, 0, 200, 150), &parent, kControlId));
        SCROLLINFO info{};
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = 500;
        info.nPage = 100;
        pane->SetScrollInfo(SB_VERT, &info, TRUE);
        return pane;
    }

    static QScrollBar* BarOf(CWnd& pane) { return pane.PlatformImpl().bars[SB_VERT].bar.data(); }

    // A point of a window's own bar, on the screen.
    static CPoint OnBar(CWnd& pane, int x, int y) {
        const QPoint global = BarOf(pane)->mapToGlobal(QPoint(x, y));
        return CPoint(global.x(), global.y());
    }

    SHeld Spin() {
        auto spin = std::make_unique<CSpinButtonCtrl>();
        EXPECT_TRUE(spin->Create(WS_VISIBLE, CRect(250, 0, 262, 20), &parent, kControlId));
        spin->SetRange(0, 1000);
        spin->SetPos(500);
        const CPoint up = Screen(*spin, CPoint(4, 3));
        return {std::move(spin), up, up, &parent, {WM_NOTIFY, UDN_DELTAPOS},
                {0, 0}};
    }

    SHeld BarControl(CPoint at, UINT step) {
        auto bar = std::make_unique<CScrollBar>();
        EXPECT_TRUE(bar->Create(WS_VISIBLE | SBS_VERT, CRect(280, 0, 296, 200), &parent, kControlId));
        SCROLLINFO info{};
        info.fMask = SIF_RANGE | SIF_PAGE;
        info.nMax = 99;
        info.nPage = 10;
        bar->SetScrollInfo(&info);
        const CPoint press = Screen(*bar, at);
        return {std::move(bar), press, press, &parent, {WM_VSCROLL, step},
                {WM_VSCROLL, SB_ENDSCROLL}};
    }

    SHeld OwnBar(int y, UINT step) {
        auto pane = MakePane();
        CHearerWnd* hearer = pane.get();
        QScrollBar* bar = BarOf(*pane);
        const CPoint press = OnBar(*pane, bar->width() / 2, y < 0 ? bar->height() + y : y);
        return {std::move(pane), press, press, hearer, {WM_VSCROLL, step},
                {WM_VSCROLL, SB_ENDSCROLL}};
    }

    SHeld SliderChannel(int x) {
        auto slider = std::make_unique<CSliderCtrl>();
        EXPECT_TRUE(
            slider->Create(WS_VISIBLE | TBS_HORZ, CRect(0, 160, 200, 190), &parent, kControlId));
        slider->SetRange(0, 100);
        slider->SetPageSize(10);
        const CPoint press = Screen(*slider, CPoint(x, 15));
        return {std::move(slider), press, press, &parent, {WM_HSCROLL, TB_PAGEDOWN},
                {WM_HSCROLL, TB_ENDTRACK}};
    }

    // Drains until the hearer has heard `n` steps, failing after a bound.
    static void DrainUntil(const SHeld& held, int n) {
        for (int i = 0; i < 4 * n + 10 && Steps(held) < n; ++i) PumpPendingMessages();
    }
    static void Drain(int times) {
        for (int i = 0; i < times; ++i) PumpPendingMessages();
    }
    static int Steps(const SHeld& held) {
        return held.hearer->Count(held.step.message, held.step.code);
    }

    CHearerWnd parent;
};

// The parts that step, each held down with nothing else queued: the press
// steps, then every tick while the pointer is on the part; off the part
// the ticks step no more, back on it they step again; the release ends it.
TEST_F(HeldControlsTest, AHeldPartStepsAtEveryTickWhileThePointerIsOnIt) {
    using Make = std::function<SHeld()>;
    const struct {
        const char* what;
        Make make;
    } cases[] = {
        {"spin arrow", [this] { return Spin(); }},
        {"scroll bar arrow",
         [this] { return BarControl(CPoint(8, 195), SB_LINEDOWN); }},
        {"scroll bar channel",
         [this] { return BarControl(CPoint(8, 150), SB_PAGEDOWN); }},
        {"window's own bar arrow", [this] { return OwnBar(-3, SB_LINEDOWN); }},
        {"window's own bar channel",
         [this] { return OwnBar(110, SB_PAGEDOWN); }},
        {"slider channel", [this] { return SliderChannel(190); }},
    };
    const CPoint off = Screen(parent, CPoint(240, 120));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SHeld held = c.make();
        PumpPendingMessages();
        held.hearer->heard.clear();

        CSyntheticInput::Press(held.press);
        DrainUntil(held, 3);
        EXPECT_EQ(Steps(held), 3);
        CSyntheticInput::Move(off);
        Drain(3);
        EXPECT_EQ(Steps(held), 3) << "the pointer is off the part";
        CSyntheticInput::Move(held.press);
        Drain(2);
        EXPECT_EQ(Steps(held), 5) << "the pointer is back";
        CSyntheticInput::Release(held.press);
        Drain(3);
        EXPECT_EQ(Steps(held), 5) << "released";
        if (held.end.message) {
            EXPECT_EQ(held.hearer->Count(held.end.message, held.end.code), 1);
        }
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
    }
}

// A press and its release queued together step once, however many ticks
// are due: the release is taken before any tick.
TEST_F(HeldControlsTest, AClickQueuedWithItsReleaseStepsOnce) {
    SHeld held = Spin();
    PumpPendingMessages();
    CSyntheticInput::Press(held.press);
    CSyntheticInput::Release(held.press);
    Drain(3);
    EXPECT_EQ(Steps(held), 1);
}

// The channel pages towards the pointer until the thumb has come under it
// (well before the end), and pages on when the pointer goes further along.
TEST_F(HeldControlsTest, AHeldChannelStopsWhenTheThumbReachesThePointer) {
    using Make = std::function<SHeld()>;
    const struct {
        const char* what;
        Make make;
        CPoint further;
        std::function<int(const SHeld&)> pos;
    } cases[] = {
        {"scroll bar control",
         [this] {
             SHeld held = BarControl(CPoint(8, 110), SB_PAGEDOWN);
             auto* bar = static_cast<CScrollBar*>(held.control.get());
             parent.onScroll = [bar](UINT code) {
                 if (code == SB_PAGEDOWN) bar->SetScrollPos(bar->GetScrollPos() + 10);
             };
             return held;
         },
         CPoint(0, 70),
         [](const SHeld& h) { return static_cast<CScrollBar*>(h.control.get())->GetScrollPos(); }},
        {"window's own bar",
         [this] {
             SHeld held = OwnBar(60, SB_PAGEDOWN);
             CHearerWnd* pane = held.hearer;
             pane->onScroll = [pane](UINT code) {
                 if (code == SB_PAGEDOWN)
                     pane->SetScrollPos(SB_VERT, pane->GetScrollPos(SB_VERT) + 50, TRUE);
             };
             return held;
         },
         CPoint(0, 60),
         [](const SHeld& h) { return h.control->GetScrollPos(SB_VERT); }},
        {"slider", [this] { return SliderChannel(110); }, CPoint(80, 0),
         [](const SHeld& h) { return static_cast<CSliderCtrl*>(h.control.get())->GetPos(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SHeld held = c.make();
        PumpPendingMessages();
        held.hearer->heard.clear();
        const int start = c.pos(held);

        CSyntheticInput::Press(held.press);
        Drain(30);
        const int stopped = Steps(held);
        const int reached = c.pos(held);
        EXPECT_GT(stopped, 1);
        EXPECT_LT(stopped, 10) << "it stopped at the pointer, not at the end";
        Drain(3);
        EXPECT_EQ(Steps(held), stopped);

        CSyntheticInput::Move(held.press + c.further);
        Drain(3);
        EXPECT_GT(c.pos(held), reached) << "the pointer went further along the channel";
        EXPECT_GT(reached, start);
        CSyntheticInput::Release(held.press + c.further);
        PumpPendingMessages();
        parent.onScroll = nullptr;
    }
}

// At the real pace a held part waits the first delay before it repeats, so
// that a person's click steps once.
TEST_F(HeldControlsTest, TheFirstRepeatWaitsTheFirstDelay) {
    SHeld held = Spin();
    PumpPendingMessages();
    CClock::SetTimeScale(1);
    const uint32_t pressed = CClock::GetTickCount();
    CSyntheticInput::Press(held.press);
    Drain(2);
    EXPECT_EQ(Steps(held), 1);
    CMessageLoop::WaitDispatching(5000, [&] { return Steps(held) >= 2; });
    EXPECT_EQ(Steps(held), 2);
    EXPECT_GE(CClock::GetTickCount() - pressed, CAutoRepeat::kFirstDelayMs - 1);
    CSyntheticInput::Release(held.press);
    PumpPendingMessages();
}

// A hold or a drag is under way when a box that holds every window opens
// (a message taken after the press disables every top-level window, as a
// task-modal box does); the pointer moves on and is released while the box
// is up, and the box is clicked. The control ends what it followed as
// soon as its window is disabled: a held part or a pressed button comes up
// without stepping or clicking again, a drag ends where it had got to and
// says so; nothing of the later input reaches it, and the click on the box
// goes to the box.
TEST_F(HeldControlsTest, ABoxThatHoldsEveryWindowEndsAHoldOrDragInProgress) {
    using Make = std::function<SHeld()>;
    using Check = std::function<void(SHeld&)>;
    const UINT kHeaderId = 1500;
    const auto header = [this](DWORD style) {
        auto made = std::make_unique<CHeaderCtrl>();
        EXPECT_TRUE(made->Create(WS_VISIBLE | style, CRect(0, 0, 300, 20), &parent, kHeaderId));
        for (int i = 0; i < 3; ++i) {
            HDITEM item;
            item.mask = HDI_WIDTH | HDI_TEXT;
            item.cxy = 80;
            item.text = "Col";
            made->InsertItem(i, &item);
        }
        return made;
    };
    const auto made = [](std::unique_ptr<CWnd> control, CHearerWnd* hearer, CPoint press,
                         CPoint drag) {
        return SHeld{std::move(control), press, drag, hearer, {0, 0}, {0, 0}};
    };
    const struct {
        const char* what;
        Make make;
        std::vector<SHeard> before;  // heard from the press until the box opened
        std::vector<SHeard> after;   // heard since
        Check check;
    } cases[] = {
        {"push button",
         [&] {
             auto button = std::make_unique<CButton>();
             EXPECT_TRUE(button->Create("OK", WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 30, 80, 60),
                                        &parent, kControlId));
             const CPoint at = Screen(*button, CPoint(20, 10));
             return made(std::move(button), &parent, at, at);
         },
         {}, {},
         [](SHeld& h) {
             EXPECT_EQ(static_cast<CButton&>(*h.control).GetState() & BST_PUSHED, 0u);
         }},
        {"tool bar button",
         [&] {
             auto bar = std::make_unique<CToolBar>();
             EXPECT_TRUE(bar->Create(&parent));
             bar->MoveWindow(0, 100, 300, 50);
             const UINT ids[] = {101, 102};
             bar->SetButtons(ids, 2);
             const CPoint at = Screen(*bar, CPoint(15, 15));
             return made(std::move(bar), &parent, at, at);
         },
         {}, {},
         [](SHeld& h) {
             EXPECT_EQ(static_cast<CToolBar&>(*h.control).GetButtonStyle(0) & TBBS_PRESSED, 0u);
         }},
        {"header divider",
         [&] {
             auto made_ = header(0);
             const CPoint at = Screen(*made_, CPoint(80, 5));
             return made(std::move(made_), &parent, at, at + CPoint(20, 0));
         },
         {{WM_NOTIFY, HDN_BEGINTRACK}, {WM_NOTIFY, HDN_TRACK}},
         {{WM_NOTIFY, HDN_ENDTRACK}, {WM_NOTIFY, HDN_ITEMCHANGED}},
         [](SHeld& h) {
             HDITEM item;
             item.mask = HDI_WIDTH;
             static_cast<CHeaderCtrl&>(*h.control).GetItem(0, &item);
             EXPECT_EQ(item.cxy, 100) << "the width it was dragged to";
         }},
        {"header title",
         [&] {
             auto made_ = header(HDS_BUTTONS);
             const CPoint at = Screen(*made_, CPoint(40, 5));
             return made(std::move(made_), &parent, at, at);
         },
         {}, {}, nullptr},
        {"scroll bar thumb",
         [&] {
             SHeld held = BarControl(CPoint(8, 20), SB_THUMBTRACK);
             held.drag = held.press + CPoint(0, 60);
             return held;
         },
         {{WM_VSCROLL, SB_THUMBTRACK}},
         {{WM_VSCROLL, SB_THUMBPOSITION}, {WM_VSCROLL, SB_ENDSCROLL}}, nullptr},
        {"scroll bar arrow", [this] { return BarControl(CPoint(8, 195), SB_LINEDOWN); },
         {{WM_VSCROLL, SB_LINEDOWN}}, {{WM_VSCROLL, SB_ENDSCROLL}}, nullptr},
        {"slider thumb",
         [&] {
             SHeld held = SliderChannel(7);
             held.drag = held.press + CPoint(93, 0);
             return held;
         },
         {{WM_HSCROLL, TB_THUMBTRACK}},
         {{WM_HSCROLL, TB_THUMBPOSITION}, {WM_HSCROLL, TB_ENDTRACK}},
         [](SHeld& h) { EXPECT_EQ(static_cast<CSliderCtrl&>(*h.control).GetPos(), 50); }},
        {"slider channel", [this] { return SliderChannel(190); }, {{WM_HSCROLL, TB_PAGEDOWN}},
         {{WM_HSCROLL, TB_ENDTRACK}}, nullptr},
        {"spin arrow", [this] { return Spin(); },
         {{WM_NOTIFY, UDN_DELTAPOS}, {WM_VSCROLL, SB_THUMBPOSITION}}, {},
         nullptr},
        {"dropped combo list",
         [&] {
             auto combo = std::make_unique<CComboBox>();
             EXPECT_TRUE(combo->Create(WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 30, 150, 190),
                                       &parent, kControlId));
             for (const char* text : {"a", "b", "c", "d"}) combo->AddString(text);
             combo->SetCurSel(0);
             const CPoint at = Screen(*combo, CPoint(20, 5));
             // The release comes over the list's third item.
             return made(std::move(combo), &parent, at, at + CPoint(0, 20));
         },
         {{WM_COMMAND, CBN_DROPDOWN}}, {{WM_COMMAND, CBN_CLOSEUP}},
         [](SHeld& h) {
             auto& combo = static_cast<CComboBox&>(*h.control);
             EXPECT_FALSE(combo.GetDroppedState());
             EXPECT_EQ(combo.GetCurSel(), 0);
         }},
        {"window's own bar thumb",
         [this] {
             SHeld held = OwnBar(20, SB_THUMBTRACK);
             held.drag = held.press + CPoint(0, 40);
             return held;
         },
         {{WM_VSCROLL, SB_THUMBTRACK}},
         {{WM_VSCROLL, SB_THUMBPOSITION}, {WM_VSCROLL, SB_ENDSCROLL}}, nullptr},
        {"window's own bar arrow", [this] { return OwnBar(-3, SB_LINEDOWN); },
         {{WM_VSCROLL, SB_LINEDOWN}}, {{WM_VSCROLL, SB_ENDSCROLL}}, nullptr},
        {"sizing frame",
         [&] {
             auto framed = std::make_unique<CWnd>();
             EXPECT_TRUE(framed->CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE | WS_THICKFRAME,
                                          CRect(20, 40, 120, 100), &parent, kControlId));
             CRect r;
             framed->GetWindowRect(&r);
             const CPoint edge(r.right - 1, r.top + 30);
             return made(std::move(framed), &parent, edge, edge + CPoint(20, 0));
         },
         {}, {},
         [](SHeld& h) {
             CRect r;
             h.control->GetWindowRect(&r);
             EXPECT_EQ(r.Width(), 120) << "the size it was dragged to";
         }},
    };
    CRecorderWnd boxer;
    ASSERT_TRUE(boxer.CreatePopup(CRect(0, 0, 10, 10), nullptr, WS_POPUP));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SHeld held = c.make();
        PumpPendingMessages();
        parent.heard.clear();
        held.hearer->heard.clear();
        size_t heardBeforeBox = 0;
        int boxClicks = 0;
        boxer.hooks[kOpenBox] = [&](WPARAM, LPARAM) -> LRESULT {
            heardBeforeBox = held.hearer->heard.size();
            CRecorderWnd box;
            CTaskModalScope holdsEveryWindow(&box);
            EXPECT_EQ(CWnd::GetCapture(), nullptr);
            EXPECT_TRUE(box.CreatePopup(CRect(400, 0, 500, 100)));
            CSyntheticInput::Move(held.drag + CPoint(30, 30));
            CSyntheticInput::Release(held.drag + CPoint(30, 30));
            CSyntheticInput::Press(CPoint(450, 50));
            CSyntheticInput::Release(CPoint(450, 50));
            Drain(3);
            boxClicks = box.Count(WM_LBUTTONDOWN) + box.Count(WM_LBUTTONUP);
            return 0;
        };
        CSyntheticInput::Press(held.press);
        if (held.drag != held.press) CSyntheticInput::Move(held.drag);
        CSyntheticInput::Then(boxer, kOpenBox);
        Drain(3);

        const std::vector<SHeard>& heard = held.hearer->heard;
        ASSERT_LE(heardBeforeBox, heard.size());
        EXPECT_EQ(std::vector<SHeard>(heard.begin(), heard.begin() + heardBeforeBox), c.before);
        EXPECT_EQ(std::vector<SHeard>(heard.begin() + heardBeforeBox, heard.end()), c.after);
        EXPECT_EQ(boxClicks, 2) << "the box took its click";
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
        if (c.check) c.check(held);
    }
}

// Another window takes the mouse in the middle of a hold of a window's own
// bar (a message taken after the press captures it, as a drag that starts
// elsewhere does): the hold ends there, with SB_ENDSCROLL (a dragged thumb
// first says where it got to), and no tick steps it after that, though
// the pointer stays on the part; the release goes to the window that took
// the mouse.
TEST_F(HeldControlsTest, AnotherWindowTakingTheMouseEndsAHoldOfAWindowsOwnBar) {
    constexpr UINT kTake = WM_USER + 2;
    const struct {
        const char* what;
        int y;  // where on the bar (from its bottom when negative)
        int dragBy;
        std::vector<SHeard> before;  // heard until the other window took the mouse
        std::vector<SHeard> after;   // heard since
    } cases[] = {
        {"arrow", -3, 0, {{WM_VSCROLL, SB_LINEDOWN}, {WM_VSCROLL, SB_LINEDOWN}},
         {{WM_VSCROLL, SB_ENDSCROLL}}},
        {"channel", 110, 0, {{WM_VSCROLL, SB_PAGEDOWN}, {WM_VSCROLL, SB_PAGEDOWN}},
         {{WM_VSCROLL, SB_ENDSCROLL}}},
        {"thumb", 20, 40, {{WM_VSCROLL, SB_THUMBTRACK}},
         {{WM_VSCROLL, SB_THUMBPOSITION}, {WM_VSCROLL, SB_ENDSCROLL}}},
    };
    CRecorderWnd taker;
    ASSERT_TRUE(taker.CreatePopup(CRect(400, 0, 500, 100)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SHeld held = OwnBar(c.y, c.dragBy ? SB_THUMBTRACK : SB_LINEDOWN);
        PumpPendingMessages();
        held.hearer->heard.clear();
        taker.log.clear();
        size_t heardBeforeTake = 0;
        taker.hooks[kTake] = [&](WPARAM, LPARAM) {
            heardBeforeTake = held.hearer->heard.size();
            taker.SetCapture();
            return 0;
        };
        taker.hooks[WM_LBUTTONUP] = [](WPARAM, LPARAM) {
            CWnd::ReleaseCapture();
            return 0;
        };

        CSyntheticInput::Press(held.press);
        const CPoint at = held.press + CPoint(0, c.dragBy);
        if (c.dragBy) CSyntheticInput::Move(at);
        Drain(2);
        CSyntheticInput::Then(taker, kTake);
        Drain(4);
        CSyntheticInput::Move(at);
        Drain(2);
        CSyntheticInput::Release(at);
        Drain(2);

        const std::vector<SHeard>& heard = held.hearer->heard;
        ASSERT_LE(heardBeforeTake, heard.size());
        EXPECT_EQ(std::vector<SHeard>(heard.begin(), heard.begin() + heardBeforeTake), c.before);
        EXPECT_EQ(std::vector<SHeard>(heard.begin() + heardBeforeTake, heard.end()), c.after);
        EXPECT_EQ(taker.Count(WM_LBUTTONUP), 1) << "the release went to the window holding the mouse";
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
    }
}

// A header destroyed in the middle of a divider drag, alone or with the
// window it reports to: the drag ends where it had got to and says so, and
// that window hears it before it is told that it goes itself.
TEST_F(HeldControlsTest, ADividerDragEndsWhenTheHeaderIsDestroyedInTheMiddleOfIt) {
    class CEndingHearerWnd : public CHearerWnd {
    protected:
        void OnDestroy() override {
            heard.push_back({WM_DESTROY, 0});
            CHearerWnd::OnDestroy();
        }
    };
    for (const bool withParent : {false, true}) {
        SCOPED_TRACE(withParent ? "destroyed with its parent" : "the header alone");
        CEndingHearerWnd owner;
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE,
                                   CRect(400, 0, 700, 200), nullptr, 0));
        CHeaderCtrl header;
        ASSERT_TRUE(header.Create(WS_VISIBLE, CRect(0, 0, 300, 20), &owner, kControlId));
        for (int i = 0; i < 3; ++i) {
            HDITEM item;
            item.mask = HDI_WIDTH | HDI_TEXT;
            item.cxy = 80;
            item.text = "Col";
            header.InsertItem(i, &item);
        }
        PumpPendingMessages();
        const CPoint divider = Screen(header, CPoint(80, 5));
        CSyntheticInput::Press(divider);
        CSyntheticInput::Move(divider + CPoint(20, 0));
        for (int i = 0; i < 10 && owner.Count(WM_NOTIFY, HDN_TRACK) == 0; ++i)
            PumpPendingMessages();
        ASSERT_EQ(CWnd::GetCapture(), &header) << "the drag is under way";
        owner.heard.clear();

        (withParent ? static_cast<CWnd&>(owner) : header).DestroyWindow();
        std::vector<SHeard> expected = {{WM_NOTIFY, HDN_ENDTRACK}, {WM_NOTIFY, HDN_ITEMCHANGED}};
        if (withParent) expected.push_back({WM_DESTROY, 0});
        EXPECT_EQ(owner.heard, expected);
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
        CSyntheticInput::Release(divider + CPoint(20, 0));
        PumpPendingMessages();
        owner.DestroyWindow();
    }
}

}  // namespace

}  // namespace held_controls_test
