// The window layer's rules for input, as one table. Each row queues its
// input together, as a busy program gets it, lets the program handle it,
// and says what each window got. A row's input comes in stages: a stage is
// delivered once the program has handled the one before it (inside
// whatever loop runs then, a menu's or a box's), so a row can click on a
// menu it opened. Only input messages are compared: mouse, wheel, key
// presses, characters, and the loss of the capture; and the steps a held
// control reports to its parent.

#include <map>
#include <optional>
#include <sstream>

#include "UiTestSupport.h"
#include "platform/testing/SyntheticInput.h"
#include "platform/ui/AutoAnswer.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WndClassRegistry.h"
#include "platform/ui/detail/MenuBarWnd.h"
#include "platform/ui/detail/MenuPopupWnd.h"
#include "platform/ui/detail/MenuTracker.h"

// Named, as the sources of a batch share their file scope.
namespace input_rules {
namespace {

constexpr UINT kEndTurn = 40200;
constexpr int kFile = 0;
constexpr int kOrders = 1;
constexpr int kHelp = 3;
constexpr int kView = 4;

const MENUTEMPLATE kRulesMenu = {
    310,
    {
        {"&File", 0, MF_POPUP, {{"&Open...", 57601}, {"E&xit", 57665}}},
        {"&Orders", 0, MF_POPUP, {{"&Acquire Land", 40022}}},
        {"&End Operations ", kEndTurn},
        {"&Help", 0, MF_POPUP, {{"&About MERCAVO...", 57664}}},
        {"&View", 0, MF_POPUP, {{"&Status Bar", 32773}, {"&Tool Bar", 32772}}},
    }};

// The short names of the input messages a row expects.
const std::map<UINT, const char*>& InputNames() {
    static const std::map<UINT, const char*> names = {
        {WM_MOUSEMOVE, "move"},        {WM_LBUTTONDOWN, "down"},   {WM_LBUTTONUP, "up"},
        {WM_LBUTTONDBLCLK, "dbl"},     {WM_RBUTTONDOWN, "rdown"},  {WM_RBUTTONUP, "rup"},
        {WM_NCMOUSEMOVE, "ncmove"},    {WM_NCLBUTTONDOWN, "ncdown"}, {WM_NCLBUTTONUP, "ncup"},
        {WM_MOUSEWHEEL, "wheel"},      {WM_KEYDOWN, "key"},        {WM_CHAR, "char"},
        {WM_CAPTURECHANGED, "lost"},   {WM_NOTIFY, "step"},        {WM_VSCROLL, "scroll"},
        {WM_NCRBUTTONDOWN, "ncrdown"}, {WM_NCRBUTTONUP, "ncrup"},
    };
    return names;
}

class CRulesFrame : public CFrameWnd {
public:
    std::vector<UINT> commands;
    std::vector<int> opened;
    std::function<void(UINT)> onCommand;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        const LRESULT result = CFrameWnd::WindowProc(message, wParam, lParam);
        if (message == WM_INITMENUPOPUP) {
            for (int i = 0; i < GetMenu()->GetMenuItemCount(); ++i)
                if (GetMenu()->GetSubMenu(i) == reinterpret_cast<CMenu*>(wParam)) opened.push_back(i);
        }
        return result;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        commands.push_back(LOWORD(wParam));
        if (onCommand) onCommand(LOWORD(wParam));
        return TRUE;
    }
};

// The windows every row starts with: a frame with a menu bar whose view
// holds `a` (its class takes double clicks) and `b` (its class takes
// none); `pop`, a pop-up over `a` that goes at its first button-up, as a
// dropped list or a menu does; `cover`, a window hidden over `a`; `other`,
// a window of its own beside the frame; `over`, a window of its own that
// covers the left part of `other` (hidden); `spin`, a spin button in the
// view, which tells the view of each step; `pane`, a window in the view
// with its own vertical bar. `a` has the keyboard.
struct SScene {
    static constexpr UINT kStage = WM_USER + 77;
    static constexpr UINT_PTR kBound = 0x5242;
    static constexpr UINT kBoundMs = 20000;
    // Escapes sent to end what a row left open: a few suffice for any menu.
    static constexpr int kMaxEnds = 100;

    CRulesFrame frame;
    CRecorderWnd view, a, b, pop, cover, other, over, pane;
    CSpinButtonCtrl spin;
    std::vector<int> answers;  // the boxes' answers
    std::vector<std::string> faults;
    std::string openAtEnd;  // what the menu bar showed once the row was done
    bool pastBound = false;
    int ends = 0;  // Escapes sent to end what the row left open
    int beepsAtStart = GetMessageBeepCount();

    SScene() {
        EXPECT_TRUE(frame.FrameMenu().LoadMenu(310));
        frame.SetMenu(&frame.FrameMenu());
        EXPECT_TRUE(frame.Create(nullptr, "MERCAVO", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(10, 10, 610, 410)));
        EXPECT_TRUE(view.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10),
                                  &frame, AFX_IDW_PANE_FIRST));
        frame.RecalcLayout();
        EXPECT_TRUE(a.CreateEx(0, nullptr, "a", WS_CHILD | WS_VISIBLE, CRect(20, 20, 120, 80),
                               &view, 1));
        EXPECT_TRUE(b.CreateEx(0, "RulesNoDouble", "b", WS_CHILD | WS_VISIBLE,
                               CRect(140, 20, 240, 80), &view, 2));
        EXPECT_TRUE(spin.Create(WS_VISIBLE, CRect(260, 20, 272, 40), &view, 3));
        spin.SetRange(0, 1000);
        spin.SetPos(500);
        const CRect overA = ScreenRect(a);
        EXPECT_TRUE(pop.CreateEx(0, nullptr, "pop", WS_POPUP, overA, &frame, 0));
        pop.hooks[WM_LBUTTONUP] = [this](WPARAM, LPARAM) {
            pop.DestroyWindow();
            return 0;
        };
        EXPECT_TRUE(cover.CreateEx(0, nullptr, "cover", WS_POPUP, overA, nullptr, 0));
        EXPECT_TRUE(other.CreateEx(0, nullptr, "other", WS_POPUP | WS_VISIBLE,
                                   CRect(650, 40, 770, 120), nullptr, 0));
        EXPECT_TRUE(over.CreateEx(0, nullptr, "over", WS_POPUP, CRect(600, 50, 700, 110),
                                  nullptr, 0));
        EXPECT_TRUE(pane.CreateEx(0, nullptr, "pane", WS_CHILD | WS_VISIBLE | WS_VSCROLL,
                                  CRect(300, 20, 400, 220), &view, 4));
        SCROLLINFO info{};
        info.fMask = SIF_RANGE | SIF_PAGE;
        info.nMax = 500;
        info.nPage = 100;
        pane.SetScrollInfo(SB_VERT, &info);
        frame.BringWindowToTop();
        // The person works in the frame: the window manager gave it the
        // activation last.
        CSyntheticInput::Activate(frame);
        a.SetFocus();
        // Its activation is taken before any row's input.
        PumpPendingMessages();
    }
    ~SScene() {
        for (CWnd* w : {static_cast<CWnd*>(&over), static_cast<CWnd*>(&other),
                        static_cast<CWnd*>(&cover), static_cast<CWnd*>(&pop),
                        static_cast<CWnd*>(&frame)})
            if (w->IsWindow()) w->DestroyWindow();
    }
    static CRect ScreenRect(const CWnd& wnd) {
        CRect r;
        wnd.GetWindowRect(&r);
        return r;
    }
    std::map<std::string, CRecorderWnd*> Windows() {
        return {{"view", &view},   {"a", &a},   {"b", &b},       {"pop", &pop},
                {"cover", &cover}, {"over", &over}, {"other", &other}, {"pane", &pane}};
    }
    CRecorderWnd* Named(const std::string& name) {
        const auto windows = Windows();
        auto it = windows.find(name);
        return it == windows.end() ? nullptr : it->second;
    }
    // "menu 4": the fifth title's menu is open; "title 2": the third title
    // is lit with no menu; "": neither.
    std::string MenuBarState() {
        const int lit = frame.GetMenuBarWnd()->OpenItem();
        if (lit < 0) return "";
        return (CMenuTracker::ActivePopup() ? "menu " : "title ") + std::to_string(lit);
    }
    // Where a name points on the screen: the middle of a window, of a title
    // of the menu bar ("title:2"), of an item of the open menu ("item:0"),
    // the spin's up arrow ("spin"), the down arrow and the channel of the
    // pane's bar ("arrow", "channel"), or a point off every window ("off").
    CPoint At(const std::string& where) {
        if (where == "off") return CPoint(900, 700);
        if (where == "rest") {
            CRect r;
            frame.GetMenuBarWnd()->GetWindowRect(&r);
            return CPoint(r.right - 10, r.CenterPoint().y);
        }
        if (where == "spin") return ScreenRect(spin).TopLeft() + CPoint(4, 3);
        const CRect bar = PaneBar();
        if (where == "arrow") return CPoint(bar.CenterPoint().x, bar.bottom - 4);
        if (where == "channel") return CPoint(bar.CenterPoint().x, bar.bottom - 40);
        if (where.rfind("title:", 0) == 0) {
            CMenuBarWnd* bar = frame.GetMenuBarWnd();
            CRect r = bar->ItemRect(std::stoi(where.substr(6)));
            bar->ClientToScreen(&r);
            return r.CenterPoint();
        }
        if (where.rfind("item:", 0) == 0) {
            auto* menu = dynamic_cast<CMenuPopupWnd*>(CMenuTracker::ActivePopup());
            if (!menu) {
                faults.push_back("no menu open to point into");
                return At("off");
            }
            CRect r = menu->ItemRect(std::stoi(where.substr(5)));
            menu->ClientToScreen(&r);
            return r.CenterPoint();
        }
        // "b+30": thirty pixels right of b's middle.
        const size_t plus = where.find('+');
        const std::string name = where.substr(0, plus);
        CRecorderWnd* wnd = Named(name);
        if (!wnd) {
            faults.push_back("no window " + name);
            return At("off");
        }
        CPoint p = ScreenRect(*wnd).CenterPoint();
        if (plus != std::string::npos) p.x += std::stoi(where.substr(plus + 1));
        return p;
    }
    // The pane's own bar on the screen, along its right edge.
    CRect PaneBar() const {
        const CRect r = ScreenRect(pane);
        return CRect(r.right - GetSystemMetrics(SM_CXVSCROLL), r.top, r.right, r.bottom);
    }
    // The input messages a window got, by their short names.
    static std::string Got(const CRecorderWnd& wnd) {
        std::ostringstream out;
        for (const CRecorderWnd::Entry& e : wnd.log) {
            auto it = InputNames().find(e.message);
            if (it == InputNames().end()) continue;
            if (out.tellp() > 0) out << ' ';
            out << it->second;
        }
        return out.str();
    }
};

using SStep = std::function<void(SScene&)>;

SStep Press(std::string where) {
    return [where](SScene& s) { CSyntheticInput::Press(s.At(where)); };
}
SStep Release(std::string where) {
    return [where](SScene& s) { CSyntheticInput::Release(s.At(where)); };
}
// A click; a double click is a click and a second press reported as a
// double click, with its release.
SStep Click(std::string where) {
    return [where](SScene& s) {
        CSyntheticInput::Press(s.At(where));
        CSyntheticInput::Release(s.At(where));
    };
}
SStep DoubleClick(std::string where) {
    return [where](SScene& s) {
        Click(where)(s);
        CSyntheticInput::DoubleClick(s.At(where));
        CSyntheticInput::Release(s.At(where));
    };
}
// The second press of a double click alone: the first was a row's click
// on the same spot in an earlier stage.
SStep SecondPress(std::string where) {
    return [where](SScene& s) {
        CSyntheticInput::DoubleClick(s.At(where));
        CSyntheticInput::Release(s.At(where));
    };
}
SStep Move(std::string where) {
    return [where](SScene& s) { CSyntheticInput::Move(s.At(where)); };
}
SStep Wheel(std::string where) {
    return [where](SScene& s) { CSyntheticInput::Wheel(s.At(where)); };
}
SStep Key(int vk) {
    return [vk](SScene&) { CSyntheticInput::Key(vk); };
}
SStep AltKey(int vk) {
    return [vk](SScene&) { CSyntheticInput::AltKey(vk); };
}
// Time passes while the row's input is held: the loop is drained `n`
// times, and each drain takes at most one tick of a timer (time runs as
// fast as it can here, so every tick is due at once).
SStep Ticks(int n) {
    return [n](SScene&) {
        for (int i = 0; i < n; ++i) PumpPendingMessages();
    };
}
// A key the window system hands to a window of the row, not to the layer's
// focus.
SStep KeyTo(std::string to, int vk) {
    return [to, vk](SScene& s) {
        if (CRecorderWnd* wnd = s.Named(to)) CSyntheticInput::KeyTo(*wnd, vk);
    };
}
// Half a key: Alt held for a switch to another window, and let go.
SStep KeyPress(int vk) {
    return [vk](SScene&) { CSyntheticInput::KeyPress(vk); };
}
SStep KeyRelease(int vk) {
    return [vk](SScene&) { CSyntheticInput::KeyRelease(vk); };
}
// The window manager gives the activation to a window of the scene
// ("frame" too), or to another program's.
SStep Activate(std::string to) {
    return [to](SScene& s) {
        if (to == "frame") {
            CSyntheticInput::Activate(s.frame);
        } else if (CRecorderWnd* wnd = s.Named(to)) {
            CSyntheticInput::Activate(*wnd);
        }
    };
}
SStep ActivateElsewhere() {
    return [](SScene&) { CSyntheticInput::ActivateElsewhere(); };
}

// The program's own doing, in its stage: a message posted to a window.
SStep Post(std::string to, UINT message) {
    return [to, message](SScene& s) {
        if (CRecorderWnd* wnd = s.Named(to)) wnd->PostMessage(message);
    };
}
constexpr UINT kOpenBox = WM_USER + 78;
// A step of the program that drains the queue, as the turn driver's do.
constexpr UINT kDrainStep = WM_USER + 79;
// A step of the program that waits, pumping one message at a time as the
// programs' timed waits do between their looks at the clock.
constexpr UINT kWaitStep = WM_USER + 80;
constexpr int kWaitRounds = 8;

// A check, run in its stage as the input is: what the menu bar shows.
SStep MenuBarShows(std::string state) {
    return [state](SScene& s) { EXPECT_EQ(s.MenuBarState(), state); };
}
// A check, run in its stage: the beeps since the row began.
SStep Beeped(int beeps) {
    return [beeps](SScene& s) { EXPECT_EQ(GetMessageBeepCount() - s.beepsAtStart, beeps); };
}
// A check, run in its stage: the standard cursor shown.
SStep CursorIs(int standardId) {
    return [standardId](SScene&) {
        ASSERT_NE(GetCursor(), nullptr);
        EXPECT_EQ(GetCursor()->StandardId(), standardId);
    };
}


struct SRow {
    const char* rule;
    std::function<void(SScene&)> arrange;
    std::vector<std::vector<SStep>> stages;
    std::map<std::string, std::string> got;  // the windows not named get nothing
    std::vector<int> opened = {};
    std::vector<UINT> commands = {};
    std::vector<int> answers = {};
    std::string openAtEnd = "";  // what the menu bar shows once the input is handled
};

// Hooks for the rows' windows.
void CapturesWhilePressed(CRecorderWnd& wnd) {
    wnd.hooks[WM_LBUTTONDOWN] = [&wnd](WPARAM, LPARAM) {
        wnd.SetCapture();
        return 0;
    };
    wnd.hooks[WM_LBUTTONUP] = [](WPARAM, LPARAM) {
        CWnd::ReleaseCapture();
        return 0;
    };
}

void OnKey(CRecorderWnd& wnd, int vk, std::function<void()> act) {
    wnd.hooks[WM_KEYDOWN] = [vk, act](WPARAM key, LPARAM) {
        if (static_cast<int>(key) == vk) act();
        return 0;
    };
}

// A press on `wnd` holds the mouse and shows a cursor of a drag; the
// release ends the drag and shows the arrow.
void DragsWithCursor(CRecorderWnd& wnd) {
    wnd.hooks[WM_LBUTTONDOWN] = [&wnd](WPARAM, LPARAM) {
        wnd.SetCapture();
        SetCursor(CCursor::LoadStandard(IDC_SIZEWE));
        return 0;
    };
    wnd.hooks[WM_LBUTTONUP] = [](WPARAM, LPARAM) {
        CWnd::ReleaseCapture();
        SetCursor(CCursor::LoadStandard(IDC_ARROW));
        return 0;
    };
}

// Return on `wnd` asks the lobby's question in a box that holds every
// window, as the start strip does; the answers are noted.
void AsksOnReturn(SScene& s, CRecorderWnd& wnd) {
    OnKey(wnd, VK_RETURN, [&s] {
        s.answers.push_back(
            MessageBox(&s.frame, "Start Game?", "MERCAVO", MB_YESNO | MB_TASKMODAL));
    });
}

class InputRulesTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        CAutoAnswer::Set(false);
        CMenu::RegisterTemplate(&kRulesMenu);
        if (!CWndClassRegistry::IsRegistered("RulesNoDouble"))
            CWndClassRegistry::Register({"RulesNoDouble", 0, nullptr, COLOR_WINDOW + 1});
    }
    void TearDown() override {
        CAutoAnswer::Set(true);
        UiTest::TearDown();
    }

    // Delivers the row's stages, each once the program has handled the one
    // before, under a bound that fails the row and ends a menu or a box
    // left open instead of waiting for ever.
    static void Run(const SRow& row, SScene& s) {
        size_t next = 0;
        s.view.hooks[SScene::kStage] = [&](WPARAM, LPARAM) {
            if (next < row.stages.size()) {
                for (const SStep& step : row.stages[next++]) step(s);
            } else if (!CMenuTracker::ActivePopup() && s.frame.GetMenuBarWnd()->OpenItem() < 0) {
                return 0;
            } else {
                // Done: what a row leaves open is noted, then closed.
                if (s.openAtEnd.empty()) s.openAtEnd = s.MenuBarState();
                // A menu whose loop is held up (by a drain that never gives
                // it the Escapes) fails the row rather than spinning here.
                if (++s.ends > SScene::kMaxEnds) {
                    ADD_FAILURE() << "what the row left open did not end after " << SScene::kMaxEnds
                                  << " Escapes";
                    return 0;
                }
                s.view.PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
            }
            CSyntheticInput::Then(s.view, SScene::kStage);
            return 0;
        };
        s.view.hooks[WM_TIMER] = [&](WPARAM id, LPARAM) {
            if (id == SScene::kBound) EndAtBound(s);
            return 0;
        };
        s.view.SetDisplayTimer(SScene::kBound, SScene::kBoundMs);
        // What the window system still owes the scene's making (its
        // windows' activations) comes before the row's input.
        CMessageLoop::ProcessSystemEvents();
        // Every row's pointer comes from the same place, on the menu bar
        // past its titles, so that a press moves it as a person's does.
        CSyntheticInput::Move(s.At("rest"));
        s.view.SendMessage(SScene::kStage);
        PumpPendingMessages();
        s.view.KillTimer(SScene::kBound);
    }
    // Fails the row once, then ends the innermost box or menu every 50 ms
    // until the row is done.
    static void EndAtBound(SScene& s) {
        if (!s.pastBound) ADD_FAILURE() << "the row was still running after " << SScene::kBoundMs << " ms";
        s.pastBound = true;
        if (CMessageBox* box = CMessageBox::GetOpen()) box->EndDialog(IDNO);
        s.view.PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
        s.view.SetDisplayTimer(SScene::kBound, 50);
    }
};

TEST_F(InputRulesTest, EveryInputQueuedTogetherGoesWhereTheProgramSendsItWhenItIsTaken) {
    const std::vector<SRow> rows = {
        // The mouse: aimed when taken.
        {"a click goes to the window under it", nullptr, {{Click("a")}}, {{"a", "move down up"}}},
        {"a drag whose events came together stays with the pressed window",
         [](SScene& s) { CapturesWhilePressed(s.a); },
         {{Press("a"), Move("b"), Move("b+20"), Release("b+20")}},
         {{"a", "move down move up lost"}}},
        {"a move that ends the capture frees the click after it",
         [](SScene& s) {
             s.a.SetCapture();
             s.a.hooks[WM_MOUSEMOVE] = [](WPARAM, LPARAM) {
                 CWnd::ReleaseCapture();
                 return 0;
             };
         },
         {{Move("b"), Click("b")}},
         {{"a", "move lost"}, {"b", "move down up"}}},
        {"the mouse and the keys over a window held before they were taken go nowhere",
         [](SScene& s) { OnKey(s.a, VK_SPACE, [&s] { s.frame.EnableWindow(FALSE); }); },
         {{Key(VK_SPACE), Move("b"), Click("a"), Wheel("a"), Key('X')}},
         {{"a", "key"}}},
        {"a click whose window went before it was taken goes where the mouse is",
         [](SScene& s) {
             s.pop.ShowWindow(SW_SHOWNA);
             OnKey(s.a, VK_ESCAPE, [&s] { s.pop.DestroyWindow(); });
         },
         {{Key(VK_ESCAPE), Click("pop")}},
         {{"a", "key char move down up"}}},
        {"a click goes to the window in front when it is taken",
         [](SScene& s) { OnKey(s.a, VK_SPACE, [&s] { s.cover.ShowWindow(SW_SHOW); }); },
         {{Key(VK_SPACE), Click("a")}},
         {{"a", "key char"}, {"cover", "move down up"}}},
        // Keys and the wheel: aimed when taken, in their order with the mouse.
        {"a key typed after a click goes to the window the click gave the keyboard",
         [](SScene& s) {
             s.b.hooks[WM_LBUTTONDOWN] = [&s](WPARAM, LPARAM) {
                 s.b.SetFocus();
                 return 0;
             };
         },
         {{Click("b"), Key('X')}},
         {{"b", "move down up key char"}}},
        {"the wheel goes to the window in front when it is taken",
         [](SScene& s) { OnKey(s.a, VK_SPACE, [&s] { s.cover.ShowWindow(SW_SHOW); }); },
         {{Key(VK_SPACE), Wheel("a")}},
         {{"a", "key char"}, {"cover", "wheel"}}},
        // Double clicks.
        {"a double click on a window that takes them",
         nullptr,
         {{DoubleClick("a")}},
         {{"a", "move down up dbl up"}}},
        {"a double click on a window whose class takes none is two clicks",
         nullptr,
         {{DoubleClick("b")}},
         {{"b", "move down up down up"}}},
        {"a double click only for the window that took its first press",
         [](SScene& s) { s.pop.ShowWindow(SW_SHOWNA); },
         {{DoubleClick("pop")}},
         {{"pop", "move down up"}, {"a", "down up"}}},
        {"a press that went nowhere, over a held window, ends the pairing: the next is a first",
         [](SScene& s) { AsksOnReturn(s, s.a); },
         {{Click("a")}, {Key(VK_RETURN)}, {Click("a"), Key(VK_RETURN)}, {SecondPress("a")}},
         {{"a", "move down up key down up"}},
         {},
         {},
         {IDYES}},
        // Stacking.
        {"each click is aimed by the stacking the input before it left",
         [](SScene& s) { s.over.ShowWindow(SW_SHOW); },
         {{Click("over"), Click("other+40")}},
         {{"over", "move down up"}, {"other", "move down up"}}},
        {"a press raises its window: the click after it inside the overlap goes there too",
         [](SScene& s) { s.over.ShowWindow(SW_SHOW); },
         {{Click("other+40"), Click("over+40")}},
         {{"other", "move down up move down up"}}},
        // Holds.
        {"a key behind the one that opened a box that holds every window answers the box",
         [](SScene& s) { AsksOnReturn(s, s.a); },
         {{Key(VK_RETURN), Click("a"), Key(VK_RETURN)}},
         {{"a", "key"}},
         {},
         {},
         {IDYES}},
        {"a key the window system hands to a window a box holds, before the box has the "
         "keyboard, answers the box",
         [](SScene& s) { AsksOnReturn(s, s.a); },
         {{Key(VK_RETURN)}, {KeyTo("a", VK_RETURN)}},
         {{"a", "key"}},
         {},
         {},
         {IDYES}},
        {"a Yes/No box's letters alone answer it, queued behind the key that opened it",
         [](SScene& s) { AsksOnReturn(s, s.a); },
         {{Key(VK_RETURN), Key('N'), Key(VK_RETURN), Key('Y')}},
         {{"a", "key key"}},
         {},
         {},
         {IDNO, IDYES}},
        {"the keyboard goes back where it was when the box it opened closes",
         [](SScene& s) {
             s.other.SetFocus();
             AsksOnReturn(s, s.other);
         },
         {{Key(VK_RETURN)}, {Key(VK_RETURN)}, {Key('X')}},
         {{"other", "key key char"}},
         {},
         {},
         {IDYES}},
        {"the keyboard goes back before the keys queued behind the box's answer are taken",
         [](SScene& s) {
             s.other.SetFocus();
             AsksOnReturn(s, s.other);
         },
         {{Key(VK_RETURN), Key(VK_RETURN), Key('X')}},
         {{"other", "key key char"}},
         {},
         {},
         {IDYES}},
        {"a hold ends a drag, and the press on a window it leaves free goes there",
         [](SScene& s) {
             CapturesWhilePressed(s.a);
             // The first move of the drag brings the box.
             s.a.hooks[WM_MOUSEMOVE] = [&s](WPARAM, LPARAM) {
                 if (CWnd::GetCapture() == &s.a) s.frame.EnableWindow(FALSE);
                 return 0;
             };
         },
         {{Press("a"), Move("b")}, {Move("b+20"), Release("b+20"), Click("other")}},
         {{"a", "move down move lost"}, {"other", "move down up"}}},
        {"a hold that comes while a menu is open ends the menu",
         [](SScene& s) {
             s.a.hooks[kOpenBox] = [&s](WPARAM, LPARAM) {
                 s.answers.push_back(MessageBox(&s.frame, "The connection with the server cut.",
                                                "MERCAVO", MB_OK | MB_TASKMODAL));
                 return 0;
             };
         },
         {{Click("title:0")}, {Post("a", kOpenBox), Key(VK_RETURN)}},
         {},
         {kFile},
         {},
         {IDOK}},
        {"a hold ends a held spin arrow's steps",
         [](SScene& s) {
             s.a.hooks[kOpenBox] = [&s](WPARAM, LPARAM) {
                 s.frame.EnableWindow(FALSE);
                 return 0;
             };
         },
         {{Press("spin")}, {Ticks(1)}, {Post("a", kOpenBox), Ticks(3), Release("spin")}},
         {{"view", "step scroll step scroll"}}},
        // Repeats.
        {"a spin arrow held steps at every tick while the pointer is on it, not after the release",
         nullptr,
         {{Press("spin")},
          {Ticks(2)},
          {Move("off"), Ticks(2)},
          {Move("spin"), Ticks(1)},
          {Release("spin"), Ticks(2)}},
         {{"view", "step scroll step scroll step scroll step scroll"}}},
        {"a click on a spin arrow queued with its release steps once",
         nullptr,
         {{Press("spin"), Release("spin"), Ticks(3)}},
         {{"view", "step scroll"}}},
        // A window's own scroll bar.
        {"a click on a window's own arrow steps it once and ends",
         nullptr,
         {{Click("arrow")}},
         {{"pane", "ncmove ncdown scroll scroll lost"}}},
        {"clicks on a window's own arrow behind a key that opened a box go nowhere",
         [](SScene& s) { AsksOnReturn(s, s.a); },
         {{Key(VK_RETURN), Click("arrow"), Click("arrow"), Click("arrow"), Key(VK_RETURN)}},
         {{"a", "key"}},
         {},
         {},
         {IDYES}},
        {"a click on a window's own bar where a window then came goes to that window",
         [](SScene& s) {
             s.cover.MoveWindow(s.PaneBar());
             OnKey(s.a, VK_SPACE, [&s] { s.cover.ShowWindow(SW_SHOW); });
         },
         {{Key(VK_SPACE), Click("channel")}},
         {{"a", "key char"}, {"cover", "move down up"}}},
        {"a held channel of a window's own bar steps at every tick until the release",
         nullptr,
         {{Press("channel")}, {Ticks(2)}, {Release("channel"), Ticks(2)}},
         {{"pane", "ncmove ncdown scroll scroll scroll scroll lost"}}},
        {"the wheel over a window's own bar steps it three lines",
         nullptr,
         {{Wheel("channel")}},
         {{"pane", "wheel scroll scroll scroll scroll"}}},
        // Cursors.
        {"the cursor a press shows for its drag stays until the release",
         [](SScene& s) { DragsWithCursor(s.a); },
         {{Press("a"), Move("a+10"), Move("b")}, {CursorIs(IDC_SIZEWE)}, {Release("b")},
          {CursorIs(IDC_ARROW)}},
         {{"a", "move down move up lost"}}},
        // The menu bar.
        {"a click on the open menu's title closes it",
         nullptr,
         {{Click("title:4"), Click("title:4")}},
         {},
         {kView}},
        {"pointing along the bar opens each menu and lights a command's title",
         nullptr,
         {{Click("title:0")},
          {Move("title:1")},
          {Move("title:2")},
          {MenuBarShows("title 2"), Move("title:3")}},
         {},
         {kFile, kOrders, kHelp},
         {},
         {},
         "menu 3"},
        {"a click on a command's title runs it",
         nullptr,
         {{Click("title:0")}, {Click("title:2")}},
         {},
         {kFile},
         {kEndTurn}},
        {"a click on a command's title lit by the pointer runs it",
         nullptr,
         {{Click("title:0")}, {Move("title:2")}, {Click("title:2")}},
         {},
         {kFile},
         {kEndTurn}},
        {"a click on the open title that was on its way when the pointer opened the menu keeps it",
         nullptr,
         {{Click("title:0")}, {Move("title:4"), Click("title:4")}},
         {},
         {kFile, kView},
         {},
         {},
         "menu 4"},
        {"a click on the open title after browsing its menu closes it",
         nullptr,
         {{Click("title:0")}, {Move("title:4")}, {Move("item:1")}, {Move("title:4")},
          {Click("title:4")}},
         {},
         {kFile, kView}},
        {"Escape and a click on another title queued together open the menu clicked",
         nullptr,
         {{Click("title:0")}, {Key(VK_ESCAPE), Click("title:3")}},
         {},
         {kFile, kHelp},
         {},
         {},
         "menu 3"},
        {"a command chosen from a menu runs before the keys typed after it",
         [](SScene& s) {
             s.frame.onCommand = [&s](UINT) {
                 s.answers.push_back(MessageBox(&s.frame, "Save As", "MERCAVO", MB_OKCANCEL));
             };
         },
         {{Click("title:0")}, {Click("item:0"), Key(VK_RETURN)}},
         {},
         {kFile},
         {57601},
         {IDOK}},
        {"a command chosen from a menu runs before the click after it",
         [](SScene& s) { s.frame.onCommand = [&s](UINT) { s.cover.ShowWindow(SW_SHOW); }; },
         {{Click("title:0")}, {Click("item:1"), Click("a")}},
         {{"cover", "move down up"}},
         {kFile},
         {57665}},
        {"Escape and a click on the open title, with a step of the program that drains "
         "inside the menu before them, open its menu again",
         [](SScene& s) {
             s.a.hooks[kDrainStep] = [](WPARAM, LPARAM) {
                 PumpPendingMessages();
                 return 0;
             };
         },
         {{Click("title:3")}, {Post("a", kDrainStep), Key(VK_ESCAPE), Click("title:3")}},
         {},
         {kHelp, kHelp},
         {},
         {},
         "menu 3"},
        {"Escape and a click on the open title, with a step of the program that waits "
         "inside the menu before them, open its menu again",
         [](SScene& s) {
             s.a.hooks[kWaitStep] = [](WPARAM, LPARAM) {
                 for (int i = 0; i < kWaitRounds; ++i) CMessageLoop::PumpOne(1);
                 return 0;
             };
         },
         {{Click("title:3")}, {Post("a", kWaitStep), Key(VK_ESCAPE), Click("title:3")}},
         {},
         {kHelp, kHelp},
         {},
         {},
         "menu 3"},
        {"Escape and a quick second click on the same title open its menu again",
         nullptr,
         {{Click("title:3")}, {Key(VK_ESCAPE), SecondPress("title:3")}},
         {},
         {kHelp, kHelp},
         {},
         {},
         "menu 3"},
        // The menu bar by the keys. The window with the keyboard sees Alt go
        // down, as a desktop's sees it.
        {"Alt alone lights the first title; Down opens its menu, Down and Return run the "
         "second item",
         nullptr,
         {{Key(VK_MENU), Key(VK_DOWN), Key(VK_DOWN), Key(VK_RETURN)}},
         {{"a", "key"}},
         {kFile},
         {57665}},
        {"F10 lights the first title, Right the next, Return opens it; Escape closes the menu "
         "and leaves the title lit, a second Escape leaves the bar",
         nullptr,
         {{Key(VK_F10), Key(VK_RIGHT), Key(VK_RETURN)},
          {MenuBarShows("menu 1"), Key(VK_ESCAPE)},
          {MenuBarShows("title 1"), Key(VK_ESCAPE)},
          {MenuBarShows("")}},
         {},
         {kOrders}},
        {"Left from the first title wraps to the last; Alt leaves the bar",
         nullptr,
         {{Key(VK_MENU), Key(VK_LEFT)},
          {MenuBarShows("title 4"), Key(VK_MENU)},
          {MenuBarShows("")}},
         {{"a", "key"}}},
        {"Alt and a title's letter open its menu at once; an item's letter runs it",
         nullptr,
         {{AltKey('F'), Key('X')}},
         {{"a", "key"}},
         {kFile},
         {57665}},
        {"a title's letter on the lit bar opens its menu; a command title's letter runs it",
         nullptr,
         {{Key(VK_MENU), Key('V')}, {MenuBarShows("menu 4"), Key(VK_ESCAPE), Key('E')}},
         {{"a", "key"}},
         {kView},
         {kEndTurn}},
        {"a letter no title has beeps and leaves the bar lit",
         nullptr,
         {{Key(VK_MENU), Key('Q')}, {Beeped(1), MenuBarShows("title 0"), Key(VK_ESCAPE)}},
         {{"a", "key"}}},
        {"Alt and a letter no title has beeps and types nothing",
         nullptr,
         {{AltKey('Q')}, {Beeped(1), MenuBarShows("")}},
         {{"a", "key"}}},
        {"a menu opened by the keys follows the pointer along the bar",
         nullptr,
         {{AltKey('F')}, {Move("title:4")}},
         {{"a", "key"}},
         {kFile, kView},
         {},
         {},
         "menu 4"},
        {"a click outside the lit bar leaves it",
         nullptr,
         {{Key(VK_MENU)}, {MenuBarShows("title 0"), Click("b")}, {MenuBarShows("")}},
         {{"a", "key"}, {"b", "up"}}},
        {"Right in a menu lights the bar's command title with no menu; the next Right opens "
         "the menu after it",
         nullptr,
         {{AltKey('O')},
          {MenuBarShows("menu 1"), Key(VK_RIGHT)},
          {MenuBarShows("title 2"), Key(VK_RIGHT)}},
         {{"a", "key"}},
         {kOrders, kHelp},
         {},
         {},
         "menu 3"},
        {"Left in a menu lights the bar's command title and the next Left goes on; Left and "
         "Return queued together run it",
         nullptr,
         {{Click("title:3")},
          {Key(VK_LEFT)},
          {MenuBarShows("title 2"), Key(VK_LEFT)},
          {MenuBarShows("menu 1"), Key(VK_ESCAPE), Key(VK_ESCAPE), Click("title:3")},
          {Key(VK_LEFT), Key(VK_RETURN)}},
         {},
         {kHelp, kOrders, kHelp},
         {kEndTurn}},
        // The bar is left when the frame loses the activation.
        {"another window taking the activation leaves the lit bar",
         nullptr,
         {{Key(VK_MENU)}, {MenuBarShows("title 0"), Activate("other")}, {MenuBarShows("")}},
         {{"a", "key"}}},
        {"another program taking the activation closes the open menu",
         nullptr,
         {{AltKey('F')}, {MenuBarShows("menu 0"), ActivateElsewhere()}, {MenuBarShows("")}},
         {{"a", "key"}},
         {kFile}},
        {"another program taking the activation leaves the command title the pointer lit",
         nullptr,
         {{Click("title:0")}, {Move("title:2")}, {MenuBarShows("title 2"), ActivateElsewhere()},
          {MenuBarShows("")}},
         {},
         {kFile}},
        {"an Alt held for a switch to another program and let go after coming back lights "
         "nothing, however late the program takes it",
         nullptr,
         {{KeyPress(VK_MENU), ActivateElsewhere(), Activate("frame"), KeyRelease(VK_MENU),
           Key('X')},
          {MenuBarShows("")}},
         {{"a", "key key char"}}},
        {"a menu opened by the mouse takes the arrows and Return",
         nullptr,
         {{Click("title:0")}, {Key(VK_DOWN), Key(VK_DOWN), Key(VK_RETURN)}},
         {},
         {kFile},
         {57665}},
        {"no menu opens by the keys while a box holds the frame",
         [](SScene& s) { AsksOnReturn(s, s.a); },
         {{Key(VK_RETURN), Key(VK_MENU), Key(VK_DOWN), Key(VK_RETURN)}},
         {{"a", "key"}},
         {},
         {},
         {IDYES}},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.rule);
        SScene s;
        if (row.arrange) row.arrange(s);
        Run(row, s);
        for (const auto& [name, wnd] : s.Windows()) {
            auto it = row.got.find(name);
            EXPECT_EQ(SScene::Got(*wnd), it == row.got.end() ? "" : it->second)
                << "what " << name << " got";
        }
        EXPECT_EQ(s.frame.opened, row.opened);
        EXPECT_EQ(s.frame.commands, row.commands);
        EXPECT_EQ(s.answers, row.answers);
        EXPECT_EQ(s.openAtEnd, row.openAtEnd);
        EXPECT_EQ(s.faults, std::vector<std::string>());
        s.frame.EnableWindow(TRUE);
    }
}

// Shift held for a key counts for it however late the program takes it,
// and not for a key typed after Shift was let go, though both came before
// the program looked: the key state goes with the input taken (a busy
// program's Shift+Tab still goes back, a Ctrl shortcut still runs).
TEST_F(InputRulesTest, AModifierCountsForTheInputItWasHeldFor) {
    SScene s;
    std::vector<bool> shiftAt;
    s.a.hooks[WM_KEYDOWN] = [&shiftAt](WPARAM key, LPARAM) {
        if (key != VK_SHIFT) shiftAt.push_back(GetKeyState(VK_SHIFT) < 0);
        return 0;
    };
    CSyntheticInput::Key(VK_TAB, true);
    CSyntheticInput::Key(VK_TAB);
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT) & 0x8000, 0) << "Shift is up on the keyboard";
    PumpPendingMessages();
    EXPECT_EQ(shiftAt, (std::vector<bool>{true, false}));
    EXPECT_GE(GetKeyState(VK_SHIFT), 0) << "up for the key taken last";
}

// A look at the queue that names a window or a range sees input where it
// would go if it were taken now, and changes nothing: the map's dropping of
// its queued moves, a sizing loop asking whether mouse input is coming, the
// idle check.
TEST_F(InputRulesTest, ALookAtTheQueueSeesInputWhereItWillGo) {
    SScene s;
    CSyntheticInput::Move(s.At("a"));
    CSyntheticInput::Press(s.At("a"));
    CSyntheticInput::Release(s.At("a"));
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, &s.a, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE));
    EXPECT_EQ(msg.hwnd, &s.a);
    // The pop-up came over the point after the input: it takes all of it.
    s.cover.ShowWindow(SW_SHOW);
    EXPECT_FALSE(PeekMessage(&msg, &s.a, WM_MOUSEFIRST, WM_MOUSELAST, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessage(&msg, &s.cover, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE));
    CRect cover;
    s.cover.GetClientRect(&cover);
    EXPECT_EQ(CPoint(msg.lParam), cover.CenterPoint()) << "in the client coordinates of its window";
    EXPECT_TRUE(CMessageLoop::HasPending());
    CMessageLoop::RemoveMessages(&s.a, WM_MOUSEMOVE, WM_MOUSEMOVE);
    CMessageLoop::RemoveMessages(&s.cover, WM_MOUSEMOVE, WM_MOUSEMOVE);
    EXPECT_FALSE(PeekMessage(&msg, nullptr, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_NOREMOVE));
    PumpPendingMessages();
    EXPECT_EQ(SScene::Got(s.a), "");
    EXPECT_EQ(SScene::Got(s.cover), "down up");
}

}  // namespace
}  // namespace input_rules
