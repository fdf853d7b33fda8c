/*
 * Tests the message loop of the UI layer through recorder windows, covering posted and sent
 * messages, nested drains, timers, waiting, modal loops, closing, painting, the idle loop,
 * quitting, message filtering, destroyed windows and key state. Each test creates CRecorderWnd
 * popups and puts hooks, keyed by message id, that run when that message is dispatched. It then
 * posts messages or sets timers, drains the queue with PumpPendingMessages, and checks what the
 * window recorded through Count or Timers(). Tests that call CClock::SetTimeScale(1) run on real
 * time, and they use deadlines or retries so that a loaded machine does not fail them.
 */
#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "UiTestSupport.h"
#include "platform/ui/Styles.h"

namespace {

using Clock = std::chrono::steady_clock;

// Truncates to whole milliseconds on the steady clock, so a span of 199.9 ms reads as 199.
int64_t MsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

class MessageLoopTest : public UiTest {};

// The hooks are installed after the posts. That still works because nothing is dispatched until
// PumpPendingMessages, and the expected 1, 2, 3 shows that both windows share one queue kept in
// post order.
TEST_F(MessageLoopTest, PostedMessagesArriveInOrderAcrossWindows) {
    CRecorderWnd a, b;
    ASSERT_TRUE(a.CreatePopup());
    ASSERT_TRUE(b.CreatePopup());
    a.PostMessage(WM_USER + 1);
    b.PostMessage(WM_USER + 2);
    a.PostMessage(WM_USER + 3);
    std::vector<UINT> order;
    a.hooks[WM_USER + 1] = [&](WPARAM, LPARAM) {
        order.push_back(1);
        return 0;
    };
    b.hooks[WM_USER + 2] = [&](WPARAM, LPARAM) {
        order.push_back(2);
        return 0;
    };
    a.hooks[WM_USER + 3] = [&](WPARAM, LPARAM) {
        order.push_back(3);
        return 0;
    };
    PumpPendingMessages();
    EXPECT_EQ(order, (std::vector<UINT>{1, 2, 3}));
}

TEST_F(MessageLoopTest, SendMessageRunsAtOnceAndReturnsTheResult) {
    CRecorderWnd w;
    ASSERT_TRUE(w.CreatePopup());
    w.PostMessage(WM_USER + 1);
    w.hooks[WM_USER + 7] = [](WPARAM wp, LPARAM lp) { return static_cast<LRESULT>(wp + lp); };
    // The hook returns wp + lp, so 2 + 3 gives 5 straight from the send, while the earlier post
    // stays queued.
    EXPECT_EQ(w.SendMessage(WM_USER + 7, 2, 3), 5);
    EXPECT_EQ(w.Count(WM_USER + 1), 0) << "a send does not dispatch queued messages";
}

TEST_F(MessageLoopTest, DrainDispatchesWhatIsPostedDuringItAndEnds) {
    CRecorderWnd w;
    ASSERT_TRUE(w.CreatePopup());
    int chain = 0;
    // The handler posts again while chain is 1 through 4, so there are five dispatches in one
    // drain. The drain must pick up posts made during it and still stop once the queue is empty.
    w.hooks[WM_USER + 1] = [&](WPARAM, LPARAM) {
        if (++chain < 5) w.PostMessage(WM_USER + 1);
        return 0;
    };
    w.PostMessage(WM_USER + 1);
    PumpPendingMessages();
    EXPECT_EQ(chain, 5);
    EXPECT_FALSE(CMessageLoop::HasPending());
}

TEST_F(MessageLoopTest, DrainInsideAHandlerDispatchesTheRestOfTheQueue) {
    CRecorderWnd w;
    ASSERT_TRUE(w.CreatePopup());
    std::vector<int> order;
    // The nested drain dispatches WM_USER + 2 before this handler resumes, which puts 2 before 10.
    // The WM_USER + 3 posted afterwards is taken by the outer drain, giving 1, 2, 10, 3.
    w.hooks[WM_USER + 1] = [&](WPARAM, LPARAM) {
        order.push_back(1);
        PumpPendingMessages();
        order.push_back(10);
        w.PostMessage(WM_USER + 3);
        return 0;
    };
    w.hooks[WM_USER + 2] = [&](WPARAM, LPARAM) {
        order.push_back(2);
        return 0;
    };
    w.hooks[WM_USER + 3] = [&](WPARAM, LPARAM) {
        order.push_back(3);
        return 0;
    };
    w.PostMessage(WM_USER + 1);
    w.PostMessage(WM_USER + 2);
    PumpPendingMessages();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 10, 3}));
}

// With the time scale at 0 every timer is always due: a drain must still end,
// taking each timer once.
TEST_F(MessageLoopTest, AlwaysDueTimerFiresOncePerDrain) {
    CRecorderWnd w;
    ASSERT_TRUE(w.CreatePopup());
    // Both timers are always due, yet each drain adds exactly one tick per timer: 2 after the
    // first drain, 4 after the second.
    w.SetTimer(1, 1000);
    w.SetTimer(2, 1000);
    PumpPendingMessages();
    EXPECT_EQ(w.Timers().size(), 2u);
    PumpPendingMessages();
    EXPECT_EQ(w.Timers().size(), 4u);
}

TEST_F(MessageLoopTest, TimerSetAgainByItsOwnTickFiresOncePerDrain) {
    CRecorderWnd w;
    ASSERT_TRUE(w.CreatePopup());
    int ticks = 0;
    // Killing and setting the timer again inside its own tick makes a new timer that is at once
    // due again. The drain must still not dispatch it a second time.
    w.hooks[WM_TIMER] = [&](WPARAM id, LPARAM) {
        ++ticks;
        w.KillTimer(id);
        w.SetTimer(id, 10);
        return 0;
    };
    w.SetTimer(3, 10);
    PumpPendingMessages();
    EXPECT_EQ(ticks, 1);
    PumpPendingMessages();
    EXPECT_EQ(ticks, 2);
}

TEST_F(MessageLoopTest, TimerFiredInANestedDrainIsNotRepeatedByTheOuterOne) {
    CRecorderWnd w;
    ASSERT_TRUE(w.CreatePopup());
    // Whichever drain reaches timer 5 first, the outer and nested drains together must record it
    // only once.
    w.hooks[WM_USER + 1] = [&](WPARAM, LPARAM) {
        PumpPendingMessages();
        return 0;
    };
    w.SetTimer(5, 10);
    w.PostMessage(WM_USER + 1);
    PumpPendingMessages();
    EXPECT_EQ(w.Timers().size(), 1u);
}

TEST_F(MessageLoopTest, LateTimerIsNotAccumulated) {
    CClock::SetTimeScale(1);
    CRecorderWnd w;
    ASSERT_TRUE(w.CreatePopup());
    // Sleeping 200 ms over a 30 ms period lets about six periods pass. The first drain reports one
    // tick, and the second drain, run at once, reports none because the next period counts from
    // that tick.
    w.SetTimer(1, 30);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    PumpPendingMessages();
    EXPECT_EQ(w.Timers().size(), 1u) << "six periods passed, one WM_TIMER";
    PumpPendingMessages();
    EXPECT_EQ(w.Timers().size(), 1u) << "the next one is a whole period later";
}

TEST_F(MessageLoopTest, TimerFiresOncePerPeriod) {
    CClock::SetTimeScale(1);
    CRecorderWnd w;
    ASSERT_TRUE(w.CreatePopup());
    // The periods count from the setting of the timer: the clock starts
    // before it, or a tick that comes on time would look early by the
    // moment between the two.
    constexpr int64_t kPeriod = 40;
    const auto start = Clock::now();
    w.SetTimer(1, kPeriod);
    // A loaded machine may oversleep a period: wait for three ticks however
    // long they take, and count that no tick came early.
    EXPECT_TRUE(CMessageLoop::WaitDispatching(5000, [&] { return w.Timers().size() >= 3; }));
    const int64_t elapsed = MsSince(start);
    const auto fired = static_cast<int64_t>(w.Timers().size());
    EXPECT_GE(fired, 3);
    // The loop's clock counts whole milliseconds, so a period may end up
    // to a millisecond before its time; the measured span is whole
    // milliseconds too.
    EXPECT_GE(elapsed + 1, fired * (kPeriod - 1)) << "a tick came more than a millisecond early";
}

TEST_F(MessageLoopTest, TimerIdsBelongToTheirWindow) {
    CRecorderWnd map, frame;
    ASSERT_TRUE(map.CreatePopup());
    ASSERT_TRUE(frame.CreatePopup());
    // Both windows use id 100. Killing map's timer leaves frame's running, and the second kill
    // returns false without any other effect.
    map.SetTimer(100, 10);
    frame.SetTimer(100, 10);
    EXPECT_TRUE(map.KillTimer(100));
    EXPECT_FALSE(map.KillTimer(100)) << "killing twice is harmless";
    PumpPendingMessages();
    EXPECT_TRUE(map.Timers().empty());
    EXPECT_EQ(frame.Timers(), (std::vector<WPARAM>{100}));
}

// The first period has run out when the loop looks, the restarted one has
// not. A loaded machine can oversleep the second period; such a try proves
// nothing and is made again.
TEST_F(MessageLoopTest, SettingATimerAgainRestartsIt) {
    CClock::SetTimeScale(1);
    constexpr uint32_t kPeriod = 300;
    bool decided = false;
    // Each try builds its own window, which is destroyed at the end of the loop body, so a skipped
    // try leaves no timer behind for the next one.
    for (int attempt = 0; attempt < 5 && !decided; ++attempt) {
        CRecorderWnd w;
        ASSERT_TRUE(w.CreatePopup());
        const uint32_t first = CClock::GetTickCount();
        w.SetTimer(7, kPeriod);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const uint32_t again = CClock::GetTickCount();
        w.SetTimer(7, kPeriod);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const uint32_t look = CClock::GetTickCount();
        PumpPendingMessages();
        // The subtractions are unsigned, so they stay right across a wrap of the tick count. For
        // example, with again at 200 and look at 400 after first at 0, look - first = 400 >= 300
        // means the first period would have run out, and look - again = 200 < 300 means the
        // restarted one has not. Any other outcome leaves the try unproven.
        if (look - again >= kPeriod || look - first < kPeriod) continue;
        decided = true;
        EXPECT_TRUE(w.Timers().empty());
        // After another full period the restarted timer is due, so exactly one tick for id 7 is
        // expected.
        std::this_thread::sleep_for(std::chrono::milliseconds(kPeriod));
        PumpPendingMessages();
        EXPECT_EQ(w.Timers(), (std::vector<WPARAM>{7}));
    }
    if (!decided) GTEST_SKIP() << "the machine overslept every try";
}

// No time scale is set here. The test expects the fixture's setting to make a 60-second timer fire
// within a second.
TEST_F(MessageLoopTest, TimeScaleZeroFiresASixtySecondTimerAtOnce) {
    CRecorderWnd w;
    ASSERT_TRUE(w.CreatePopup());
    w.SetTimer(102, 60000);
    const auto start = Clock::now();
    const bool fired = CMessageLoop::WaitDispatching(5000, [&] { return !w.Timers().empty(); });
    EXPECT_TRUE(fired);
    EXPECT_LT(MsSince(start), 1000);
}

// An endless animation keeps its pace when the waits are skipped: a loop
// that only waits for its ticks sleeps between them instead of repainting
// on every pass.
TEST_F(MessageLoopTest, ADisplayTimerKeepsItsRealPeriodAtTimeScaleZero) {
    CClock::SetTimeScale(0);
    CRecorderWnd w;
    ASSERT_TRUE(w.CreatePopup());
    // A display timer keeps its real 100 ms period even at scale 0, so a drain run at once finds
    // nothing due.
    w.SetDisplayTimer(5, 100);
    PumpPendingMessages();
    EXPECT_TRUE(w.Timers().empty()) << "not due at once";
    const std::clock_t cpu = std::clock();
    const auto start = Clock::now();
    // The first tick is awaited, however late a loaded machine wakes for
    // it; the window then runs to its fixed end, so that ticks coming
    // faster than their period would show.
    ASSERT_TRUE(CMessageLoop::WaitDispatching(5000, [&] { return !w.Timers().empty(); }));
    constexpr int64_t kWindowMs = 350;
    // The max with 0 keeps the wait non-negative when the first tick already used up the 350 ms
    // window. The predicate never succeeds, so the call just dispatches until the time runs out.
    CMessageLoop::WaitDispatching(std::max<int64_t>(0, kWindowMs - MsSince(start)),
                                  [] { return false; });
    const double wallMs = static_cast<double>(MsSince(start));
    const auto fired = static_cast<int64_t>(w.Timers().size());
    // For example, a wall time of 360 ms allows at most 3 ticks. A fourth tick would mean ticks
    // came faster than 100 ms.
    EXPECT_LE(fired, static_cast<int64_t>(wallMs) / 100);
    const double cpuMs = 1000.0 * double(std::clock() - cpu) / CLOCKS_PER_SEC;
    // A loop that repainted on every pass would use about its whole wall time in CPU. Under half
    // of it shows the loop slept between ticks.
    EXPECT_LT(cpuMs, wallMs / 2);
}

TEST_F(MessageLoopTest, WaitSleepsOnTheLoopInsteadOfSpinning) {
    CClock::SetTimeScale(1);
    CRecorderWnd w;
    ASSERT_TRUE(w.CreatePopup());
    PumpPendingMessages();
    const std::clock_t cpu = std::clock();
    const auto start = Clock::now();
    // With the queue emptied just before, the wait finds nothing and returns false after its
    // timeout. The bound of 190 ms gives 10 ms of slack for clock granularity.
    EXPECT_FALSE(CMessageLoop::WaitForMessage(200));
    const double wallMs = static_cast<double>(MsSince(start));
    EXPECT_GE(wallMs, 190);
    // A spinning wait burns about its whole wall time; a sleeping one a
    // small part of it, however slow the machine or the sanitizers make it.
    const double cpuMs = 1000.0 * double(std::clock() - cpu) / CLOCKS_PER_SEC;
    EXPECT_LT(cpuMs, wallMs / 2);
}

TEST_F(MessageLoopTest, WaitWakesForADueTimer) {
    CClock::SetTimeScale(1);
    CRecorderWnd w;
    ASSERT_TRUE(w.CreatePopup());
    PumpPendingMessages();
    w.SetTimer(3, 50);
    const auto start = Clock::now();
    // The 50 ms timer coming due must wake the wait and make it return true long before its 2000
    // ms timeout.
    EXPECT_TRUE(CMessageLoop::WaitForMessage(2000));
    EXPECT_LT(MsSince(start), 1000);
}

// A dialog's timer ends a modal loop that was started inside a drain; the
// loop dispatches every message of the thread and disables its owner.
TEST_F(MessageLoopTest, NestedModalLoopInsideADrainEndsByTimer) {
    CRecorderWnd owner, dialog, other;
    ASSERT_TRUE(owner.CreatePopup());
    ASSERT_TRUE(other.CreatePopup());
    int result = 0;
    bool ownerDisabledInside = false;
    // This hook runs inside the outer drain, so the modal loop nests within a dispatch. The dialog
    // is owned by owner, which the loop must keep disabled until it returns.
    owner.hooks[WM_USER + 1] = [&](WPARAM, LPARAM) {
        dialog.CreatePopup(CRect(10, 10, 60, 60), &owner);
        dialog.SetTimer(10, 3000);
        result = dialog.RunModalLoop();
        dialog.DestroyWindow();
        return 0;
    };
    dialog.hooks[WM_TIMER] = [&](WPARAM id, LPARAM) {
        ownerDisabledInside = !owner.IsWindowEnabled();
        // The loop is ended only after other's message has been dispatched, which proves the modal
        // loop also serves windows other than the dialog.
        if (other.Count(WM_USER + 2) == 1) {
            dialog.KillTimer(id);
            dialog.EndModalLoop(IDOK);
        }
        return 0;
    };
    owner.PostMessage(WM_USER + 1);
    other.PostMessage(WM_USER + 2);
    PumpPendingMessages();
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(ownerDisabledInside);
    EXPECT_TRUE(owner.IsWindowEnabled());
    // A count of 1 shows the outer drain does not dispatch again a message the modal loop already
    // took.
    EXPECT_EQ(other.Count(WM_USER + 2), 1);
}

TEST_F(MessageLoopTest, ModalLoopsNest) {
    CRecorderWnd owner, outer, inner;
    ASSERT_TRUE(owner.CreatePopup());
    ASSERT_TRUE(outer.CreatePopup(CRect(0, 0, 50, 50), &owner));
    ASSERT_TRUE(inner.CreatePopup(CRect(0, 0, 40, 40), &outer));
    std::vector<int> order;
    outer.hooks[WM_USER + 1] = [&](WPARAM, LPARAM) {
        inner.PostMessage(WM_USER + 2);
        // The inner loop runs inside a handler of the outer loop and returns 1. Only after that
        // does the handler end the outer loop with 2, so the codes come in the order 1, 2.
        order.push_back(inner.RunModalLoop());
        outer.EndModalLoop(2);
        return 0;
    };
    inner.hooks[WM_USER + 2] = [&](WPARAM, LPARAM) {
        inner.EndModalLoop(1);
        return 0;
    };
    outer.PostMessage(WM_USER + 1);
    order.push_back(outer.RunModalLoop());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // Each finished loop has to enable its owner again, so neither owner is left disabled after
    // the nesting.
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_TRUE(outer.IsWindowEnabled());
}

TEST_F(MessageLoopTest, QuitEndsAModalLoopAndStaysQueued) {
    CRecorderWnd owner, dialog;
    ASSERT_TRUE(owner.CreatePopup());
    ASSERT_TRUE(dialog.CreatePopup(CRect(0, 0, 40, 40), &owner));
    dialog.hooks[WM_USER + 1] = [](WPARAM, LPARAM) {
        PostQuitMessage(4);
        return 0;
    };
    dialog.PostMessage(WM_USER + 1);
    // A quit posted inside the modal loop ends it with -1, and the quit stays queued: GetMessage
    // then returns false with the quit code 4 in wParam.
    EXPECT_EQ(dialog.RunModalLoop(), -1);
    MSG msg;
    EXPECT_FALSE(GetMessage(&msg));
    EXPECT_EQ(msg.wParam, 4u);
}

TEST_F(MessageLoopTest, RefusedCloseLeavesTheWindowOpen) {
    CRecorderWnd frame;
    ASSERT_TRUE(frame.CreatePopup());
    // With refuseClose set, SC_CLOSE leads to a WM_CLOSE whose handler keeps the window alive.
    frame.refuseClose = true;
    frame.PostMessage(WM_SYSCOMMAND, SC_CLOSE);
    PumpPendingMessages();
    EXPECT_EQ(frame.Count(WM_CLOSE), 1);
    EXPECT_TRUE(frame.IsWindow());

    frame.refuseClose = false;
    // Once the system close is disabled, SC_CLOSE sends no WM_CLOSE at all, so the count stays at
    // 1.
    frame.EnableSystemClose(FALSE);
    frame.PostMessage(WM_SYSCOMMAND, SC_CLOSE);
    PumpPendingMessages();
    EXPECT_EQ(frame.Count(WM_CLOSE), 1) << "a greyed close is not even asked";
    EXPECT_TRUE(frame.IsWindow());

    frame.EnableSystemClose(TRUE);
    frame.PostMessage(WM_SYSCOMMAND, SC_CLOSE);
    PumpPendingMessages();
    EXPECT_FALSE(frame.IsWindow());
    // Closing for real destroys the window, and nc_destroyed shows the final destroy message
    // arrived.
    EXPECT_TRUE(frame.nc_destroyed);
}

TEST_F(MessageLoopTest, PaintComesOnlyWhileSomethingIsInvalid) {
    CRecorderWnd w;
    ASSERT_TRUE(w.CreatePopup());
    PumpPendingMessages();
    // Creation leaves the window invalid once, so exactly one paint arrives. After that, paints
    // come only from fresh invalidation.
    const int first = w.Count(WM_PAINT);
    EXPECT_EQ(first, 1);
    PumpPendingMessages();
    EXPECT_EQ(w.Count(WM_PAINT), first);
    CRect part(0, 0, 5, 5);
    w.InvalidateRect(&part, FALSE);
    PumpPendingMessages();
    EXPECT_EQ(w.Count(WM_PAINT), first + 1);
}

TEST_F(MessageLoopTest, PaintHandlerThatInvalidatesItselfDoesNotHangADrain) {
    CRecorderWnd w;
    ASSERT_TRUE(w.CreatePopup());
    w.hooks[WM_PAINT] = [&](WPARAM, LPARAM) {
        // The invalidation made while painting is left for a later drain. Without that, each paint
        // would call for the next one and the drain would never end.
        w.Invalidate(FALSE);
        return 0;
    };
    PumpPendingMessages();
    EXPECT_EQ(w.Count(WM_PAINT), 1);
}

TEST_F(MessageLoopTest, HiddenWindowIsNotPainted) {
    CRecorderWnd w;
    // Passing only WS_POPUP creates the window hidden. No paint is sent until ShowWindow, and then
    // exactly one follows.
    ASSERT_TRUE(w.CreatePopup(CRect(0, 0, 20, 20), nullptr, WS_POPUP));
    PumpPendingMessages();
    EXPECT_EQ(w.Count(WM_PAINT), 0);
    w.ShowWindow(SW_SHOW);
    PumpPendingMessages();
    EXPECT_EQ(w.Count(WM_PAINT), 1);
}

TEST_F(MessageLoopTest, RunCallsIdleWhenEmptyAndReturnsTheQuitCode) {
    CRecorderWnd w;
    ASSERT_TRUE(w.CreatePopup());
    PumpPendingMessages();
    std::vector<long> idleCounts;
    // The idle count goes up on each idle pass in a row: 0, then 1. The message posted on the
    // second pass is dispatched, after which the count starts again at 0, and the quit posted on
    // that third pass makes Run return 3.
    CMessageLoop::SetIdleHandler([&](long count) {
        idleCounts.push_back(count);
        if (idleCounts.size() == 2) w.PostMessage(WM_USER + 1);
        if (idleCounts.size() == 3) PostQuitMessage(3);
        return true;
    });
    EXPECT_EQ(CMessageLoop::Run(), 3);
    // The handler captures locals of this test, so it is cleared before they go out of scope and
    // before later tests run.
    CMessageLoop::SetIdleHandler(nullptr);
    EXPECT_EQ(idleCounts, (std::vector<long>{0, 1, 0})) << "the count starts again after a message";
    EXPECT_EQ(w.Count(WM_USER + 1), 1);
}

TEST_F(MessageLoopTest, DrainLeavesAQuitForTheMainLoop) {
    CRecorderWnd w;
    ASSERT_TRUE(w.CreatePopup());
    PostQuitMessage(0);
    w.PostMessage(WM_USER + 1);
    // The drain dispatches the message posted after the quit but leaves the quit queued, so
    // GetMessage afterwards returns false with WM_QUIT.
    PumpPendingMessages();
    EXPECT_EQ(w.Count(WM_USER + 1), 1);
    MSG msg;
    EXPECT_FALSE(GetMessage(&msg));
    EXPECT_EQ(msg.message, WM_QUIT);
}

TEST_F(MessageLoopTest, QueuedMessagesOfOneKindCanBeDropped) {
    CRecorderWnd map, other;
    ASSERT_TRUE(map.CreatePopup());
    ASSERT_TRUE(other.CreatePopup());
    map.PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
    map.PostMessage(WM_USER + 1);
    map.PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    other.PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    MSG msg;
    // The filter on map and the single-message range WM_MOUSEMOVE removes both of map's moves. It
    // leaves map's WM_USER + 1 and other's move in the queue.
    while (PeekMessage(&msg, &map, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE)) {
    }
    PumpPendingMessages();
    EXPECT_EQ(map.Count(WM_MOUSEMOVE), 0);
    EXPECT_EQ(map.Count(WM_USER + 1), 1);
    EXPECT_EQ(other.Count(WM_MOUSEMOVE), 1);
}

TEST_F(MessageLoopTest, DestroyedWindowLosesItsTimersAndQueuedMessages) {
    auto w = std::make_unique<CRecorderWnd>();
    ASSERT_TRUE(w->CreatePopup());
    w->SetTimer(1, 10);
    w->PostMessage(WM_USER + 1);
    // Destroying the window must also drop its timer and its queued message, so nothing is left
    // pending that is addressed to the dead window.
    w.reset();
    PumpPendingMessages();
    EXPECT_FALSE(CMessageLoop::HasPending());
}

TEST_F(MessageLoopTest, SpaceAndEnterReportPressesSinceTheLastQuery) {
    CKeyState::Press(VK_SPACE);
    CKeyState::Release(VK_SPACE);
    // The low bit reports a press since the last query, even after the key was released, and
    // reading it clears the bit.
    EXPECT_EQ(GetAsyncKeyState(VK_SPACE) & 1, 1);
    EXPECT_EQ(GetAsyncKeyState(VK_SPACE) & 1, 0) << "the query clears the press";
    EXPECT_EQ(GetAsyncKeyState(VK_RETURN) & 1, 0);
    CKeyState::Press(VK_RETURN);
    // The high bit 0x8000 of GetKeyState shows the key is still held down.
    EXPECT_NE(GetKeyState(VK_RETURN) & 0x8000, 0);
    EXPECT_EQ(GetAsyncKeyState(VK_RETURN) & 1, 1);
    // 300 lies outside the byte range of virtual-key codes and yields 0.
    EXPECT_EQ(GetAsyncKeyState(300), 0);
}

}  // namespace
