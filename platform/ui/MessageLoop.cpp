#include "platform/ui/MessageLoop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <deque>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/ui/CloseSignals.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/detail/AutoRepeat.h"
#include "platform/ui/detail/InputRouter.h"
#include "platform/ui/detail/MenuTracker.h"
#include "platform/ui/detail/ScrollTracker.h"
#include "platform/ui/detail/UiSystem.h"
#include "platform/ui/detail/WindowList.h"
#include "platform/ui/detail/WndImpl.h"

namespace {

struct TimerEntry {
    CWnd* wnd = nullptr;
    UINT_PTR id = 0;
    int64_t period = 0;
    int64_t due = 0;
    uint64_t firedEpoch = 0;
};

struct LoopState {
    // The program's posted messages, and the input: a take looks at the
    // posted ones first, as a desktop's queue does, so that a command a
    // menu posted runs before the keys and clicks that came after it.
    std::deque<MSG> posted;
    std::deque<MSG> input;
    std::vector<TimerEntry> timers;
    bool quitPending = false;
    int quitCode = 0;
    // Every drain starts a new epoch; timers and paints remember the epoch
    // they last fired in, so a drain can tell what it already produced
    // (including inside drains nested in it).
    uint64_t epoch = 1;
    std::function<bool(long)> onIdle;
    std::function<bool(MSG&)> preTranslate;
    // The key presses being offered to the windows that may take them for
    // themselves (their arrival numbers): the characters they typed wait
    // in the queue, seen by no look, until the offer is over.
    std::vector<uint64_t> heldPresses;
};

LoopState& State() {
    static LoopState state;
    return state;
}

int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool InRange(UINT message, UINT first, UINT last) {
    if (first == 0 && last == 0) return true;
    return message >= first && message <= last;
}

// Whether a queued message, as it would be dispatched now, passes a look's
// window and range.
bool Matches(const MSG& aimed, CWnd* wnd, UINT first, UINT last) {
    if (aimed.message == WM_NULL && CInputRouter::IsFromInput(aimed)) return false;
    return (!wnd || aimed.hwnd == wnd) && InRange(aimed.message, first, last);
}

// A character typed by a key press that is being offered (CHeldKeyPress).
bool IsHeldCharacter(const MSG& queued) {
    const std::vector<uint64_t>& held = State().heldPresses;
    return !held.empty() && CInputRouter::IsUnaimed(queued) && queued.inputMessage == WM_CHAR &&
           queued.inputFlags != 0 &&
           std::find(held.begin(), held.end(), queued.inputFlags) != held.end();
}

// While a key press is offered to whatever may take it for itself (a
// frame's menu bar, a dialog's letters and keys, an accelerator), the
// characters it typed wait: the handler acts at once (a button pressed,
// a menu or a box opened, with a loop of its own), and a loop run meanwhile
// must not give them to a window (the field of the dialog the key
// opened). Once the offer is over they are dropped if the press was taken,
// else they go on in their place.
class CHeldKeyPress {
public:
    explicit CHeldKeyPress(const MSG& msg)
        : m_serial(msg.message == WM_KEYDOWN && CInputRouter::IsFromInput(msg) ? msg.inputSerial
                                                                               : 0) {
        if (m_serial) State().heldPresses.push_back(m_serial);
    }
    ~CHeldKeyPress() {
        std::vector<uint64_t>& held = State().heldPresses;
        if (auto it = std::find(held.begin(), held.end(), m_serial); m_serial && it != held.end())
            held.erase(it);
    }
    CHeldKeyPress(const CHeldKeyPress&) = delete;
    CHeldKeyPress& operator=(const CHeldKeyPress&) = delete;

private:
    uint64_t m_serial;
};

// The queue a message goes to.
std::deque<MSG>& QueueOf(const MSG& msg) {
    return CInputRouter::IsFromInput(msg) ? State().input : State().posted;
}

// The first message of one queue that a look takes, input aimed as it
// would be now. Input that would go nowhere is dropped by a take that asks
// for anything and passed over by any other look. `handled`: the message
// taken is the one the program handles next (not dropped by a removal).
bool TakeFrom(std::deque<MSG>& queue, MSG& msg, CWnd* wnd, UINT first, UINT last, bool remove,
              bool handled) {
    const bool any = !wnd && first == 0 && last == 0;
    for (auto it = queue.begin(); it != queue.end();) {
        if (IsHeldCharacter(*it)) {
            ++it;
            continue;
        }
        const MSG aimed = CInputRouter::Aimed(*it);
        if (!Matches(aimed, wnd, first, last)) {
            const bool lost = any && remove && aimed.message == WM_NULL &&
                              CInputRouter::IsFromInput(aimed);
            if (lost) CInputRouter::Taken(aimed);
            it = lost ? queue.erase(it) : std::next(it);
            continue;
        }
        msg = aimed;
        if (remove) {
            queue.erase(it);
            if (handled) {
                CInputRouter::Taken(msg);
            } else {
                CInputRouter::Dropped(msg);
            }
        }
        return true;
    }
    return false;
}

// Posted messages first, then the input (`withInput`).
bool TakePosted(MSG& msg, CWnd* wnd, UINT first, UINT last, bool remove, bool handled = true,
                bool withInput = true) {
    return TakeFrom(State().posted, msg, wnd, first, last, remove, handled) ||
           (withInput && TakeFrom(State().input, msg, wnd, first, last, remove, handled));
}

// Whether a drain or a wait takes input now. While a menu follows the keys
// and the mouse in its loop, the input is the menu's: a drain that runs
// inside that loop (a step of the program posted meanwhile) leaves it
// queued for the menu, so that the same input gives the same result
// however busy the program is.
bool DrainTakesInput() {
    return !CMenuTracker::IsTracking();
}

bool TakeQuit(MSG& msg, CWnd* wnd, UINT first, UINT last, bool remove) {
    LoopState& s = State();
    if (!s.quitPending || wnd || !InRange(WM_QUIT, first, last)) return false;
    msg = MSG{};
    msg.message = WM_QUIT;
    msg.wParam = static_cast<WPARAM>(s.quitCode);
    if (remove) s.quitPending = false;
    return true;
}

bool NeedsPaint(CWnd* w, uint64_t drainStart) {
    CWnd::Impl& impl = w->PlatformImpl();
    if (impl.invalid.isEmpty() || !w->IsWindowVisible()) return false;
    return drainStart == 0 || impl.paintEpoch < drainStart;
}

bool TakePaint(MSG& msg, CWnd* wnd, UINT first, UINT last, bool remove, uint64_t drainStart) {
    if (!InRange(WM_PAINT, first, last)) return false;
    for (CWnd* w : CWindowList::All()) {
        if ((wnd && w != wnd) || !NeedsPaint(w, drainStart)) continue;
        msg = MSG{};
        msg.hwnd = w;
        msg.message = WM_PAINT;
        if (remove) w->PlatformImpl().paintEpoch = State().epoch;
        return true;
    }
    return false;
}

TimerEntry* DueTimer(CWnd* wnd, uint64_t drainStart) {
    const int64_t now = NowMs();
    TimerEntry* best = nullptr;
    for (TimerEntry& t : State().timers) {
        if ((wnd && t.wnd != wnd) || t.due > now) continue;
        if (drainStart != 0 && t.firedEpoch >= drainStart) continue;
        if (!best || t.due < best->due) best = &t;
    }
    return best;
}

bool TakeTimer(MSG& msg, CWnd* wnd, UINT first, UINT last, bool remove, uint64_t drainStart) {
    if (!InRange(WM_TIMER, first, last)) return false;
    TimerEntry* t = DueTimer(wnd, drainStart);
    if (!t) return false;
    msg = MSG{};
    msg.hwnd = t->wnd;
    msg.message = WM_TIMER;
    msg.wParam = t->id;
    if (remove) {
        // Not accumulated: the next one is a whole period after this one is
        // taken, however late it was.
        t->due = NowMs() + t->period;
        t->firedEpoch = State().epoch;
    }
    return true;
}

bool PeekInternal(MSG& msg, CWnd* wnd, UINT first, UINT last, bool remove, uint64_t drainStart,
                  bool withInput = true) {
    CMessageLoop::ProcessSystemEvents();
    if (TakePosted(msg, wnd, first, last, remove, true, withInput)) return true;
    if (TakeQuit(msg, wnd, first, last, remove)) return true;
    if (TakePaint(msg, wnd, first, last, remove, drainStart)) return true;
    return TakeTimer(msg, wnd, first, last, remove, drainStart);
}

// Sleeps in the window system until one of its events arrives or `ms`
// passes (-1 = no limit).
void BlockInSystem(int64_t ms) {
    CUiSystem::Ensure();
    static QTimer* wake = [] {
        auto* timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        return timer;
    }();
    if (ms >= 0) wake->start(static_cast<int>(std::min<int64_t>(ms, 1 << 30)));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    wake->stop();
}

int64_t MsUntilNextTimer() {
    int64_t next = -1;
    const int64_t now = NowMs();
    for (const TimerEntry& t : State().timers) {
        int64_t left = std::max<int64_t>(0, t.due - now);
        if (next < 0 || left < next) next = left;
    }
    return next;
}

// The input a top-level window's menu bar looks at: the keys, and the
// presses that end an Alt pressed alone.
bool OffersToMenuBar(UINT message) {
    switch (message) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
            return true;
        default:
            return false;
    }
}

// Asks the window what part of it the mouse is over and lets it set the
// cursor; returns the part.
LRESULT SendSetCursor(const MSG& msg) {
    CPoint screen(msg.pt);
    LRESULT hit = msg.hwnd->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
    if (!CWindowList::IsAlive(msg.hwnd)) return hit;
    msg.hwnd->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(msg.hwnd),
                          MAKELPARAM(static_cast<int>(hit), static_cast<int>(msg.message)));
    return hit;
}

}  // namespace

void CMessageLoop::Post(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg;
    msg.hwnd = wnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = CClock::GetTickCount();
    State().posted.push_back(msg);
}

void CMessageLoop::PostPrepared(const MSG& msg) {
    QueueOf(msg).push_back(msg);
}

void CMessageLoop::PostMove(const MSG& msg) {
    auto& queue = State().input;
    // Only the newest of a run of moves still queued is kept.
    if (!queue.empty() && CInputRouter::IsUnaimed(queue.back()) &&
        queue.back().inputMessage == msg.inputMessage)
        queue.pop_back();
    queue.push_back(msg);
}

void CMessageLoop::PostQuit(int exitCode) {
    State().quitPending = true;
    State().quitCode = exitCode;
}

bool CMessageLoop::Peek(MSG& msg, CWnd* wnd, UINT first, UINT last, UINT remove) {
    return PeekInternal(msg, wnd, first, last, (remove & PM_REMOVE) != 0, 0);
}

bool CMessageLoop::Get(MSG& msg) {
    while (!PeekInternal(msg, nullptr, 0, 0, true, 0)) BlockInSystem(MsUntilNextTimer());
    return msg.message != WM_QUIT;
}

LRESULT CMessageLoop::Dispatch(const MSG& msg) {
    // A session that ends ends the program once its window has handled it,
    // wherever the loop that took the message runs.
    if (msg.message == WM_ENDSESSION && msg.wParam) {
        CCloseSignals::BeginEnding();
        if (CWindowList::IsAlive(msg.hwnd))
            msg.hwnd->WindowProc(msg.message, msg.wParam, msg.lParam);
        CCloseSignals::EndProcess(0);
    }
    if (!CWindowList::IsAlive(msg.hwnd)) return 0;
    // The ticks of a held part never reach the window's handlers.
    if (msg.message == WM_TIMER && CAutoRepeat::TakeTimer(msg.hwnd, msg.wParam)) return 0;
    // The mouse of a window whose own scroll bar is held belongs to the bar.
    if (CInputRouter::IsFromInput(msg) && CScrollTracker::TakeHeldMouse(msg)) return 0;
    if (CInputRouter::IsFromInput(msg) && OffersToMenuBar(msg.message)) {
        CWnd* top = msg.hwnd->GetTopLevelParent();
        bool taken = false;
        {
            const CHeldKeyPress held(msg);
            taken = top && top->TakeMenuBarInput(msg);
        }
        if (taken) {
            // A key the menu bar took types nothing.
            if (msg.message == WM_KEYDOWN) DropCharactersOf(msg);
            return 0;
        }
        if (!CWindowList::IsAlive(msg.hwnd)) return 0;
    }
    if (CInputRouter::IsFromInput(msg) && CInputRouter::IsNonClientMouse(msg.message)) {
        // The window's own hit test says which part of its frame the mouse
        // is on.
        const LRESULT hit = SendSetCursor(msg);
        if (!CWindowList::IsAlive(msg.hwnd)) return 0;
        return msg.hwnd->WindowProc(msg.message, static_cast<WPARAM>(hit), msg.lParam);
    }
    // A window that holds the mouse is not asked for its cursor: the one
    // its press showed for a drag stays until it lets the mouse go.
    if (CInputRouter::IsFromInput(msg) && msg.message >= WM_MOUSEFIRST &&
        msg.message <= WM_MOUSELAST && msg.message != WM_MOUSEWHEEL && !CWnd::GetCapture()) {
        SendSetCursor(msg);
        if (!CWindowList::IsAlive(msg.hwnd)) return 0;
    }
    LRESULT result = msg.hwnd->WindowProc(msg.message, msg.wParam, msg.lParam);
    // A paint handler that did not validate would be asked again forever.
    if (msg.message == WM_PAINT && CWindowList::IsAlive(msg.hwnd)) msg.hwnd->ValidateRect(nullptr);
    return result;
}

bool CMessageLoop::PreTranslate(MSG& msg) {
    bool taken = false;
    {
        // Taken or not, the press's characters wait until the windows have
        // decided: a letter that presses a button which opens a dialog is
        // not typed into the dialog's field.
        const CHeldKeyPress held(msg);
        for (CWnd* w = msg.hwnd; !taken && w && CWindowList::IsAlive(w); w = w->GetParent())
            taken = w->PreTranslateMessage(&msg) != FALSE;
        if (!taken) taken = State().preTranslate && State().preTranslate(msg);
    }
    // A key press taken before its window saw it (a dialog's Return or
    // letter, an accelerator) types nothing: its characters go nowhere.
    if (taken && msg.message == WM_KEYDOWN) DropCharactersOf(msg);
    return taken;
}

void CMessageLoop::PumpPending() {
    LoopState& s = State();
    const uint64_t start = ++s.epoch;
    MSG msg;
    while (PeekInternal(msg, nullptr, 0, 0, true, start, DrainTakesInput())) {
        if (msg.message == WM_QUIT) {
            PostQuit(static_cast<int>(msg.wParam));
            break;
        }
        Dispatch(msg);
    }
    // Later peeks belong to whatever runs after the drain.
    ++s.epoch;
}

bool CMessageLoop::WaitForMessage(int64_t timeoutMs) {
    const int64_t deadline = NowMs() + std::max<int64_t>(0, timeoutMs);
    for (;;) {
        if (HasPending()) return true;
        const int64_t left = deadline - NowMs();
        if (left <= 0) return false;
        const int64_t timer = MsUntilNextTimer();
        BlockInSystem(timer < 0 ? left : std::min(left, timer));
    }
}

bool CMessageLoop::WaitDispatching(int64_t timeoutMs, const std::function<bool()>& done) {
    const int64_t deadline = NowMs() + std::max<int64_t>(0, timeoutMs);
    for (bool first = true;; first = false) {
        if (done && done()) return true;
        const int64_t left = deadline - NowMs();
        if (left <= 0 && !first) return false;
        MSG msg;
        if (PeekInternal(msg, nullptr, 0, 0, true, 0, DrainTakesInput())) {
            if (msg.message == WM_QUIT) {
                PostQuit(static_cast<int>(msg.wParam));
                return done && done();
            }
            Dispatch(msg);
        } else if (left > 0) {
            WaitForMessage(left);
        }
    }
}

bool CMessageLoop::PumpOne(int64_t maxWaitMs) {
    // A wait inside a menu's loop leaves the input to the menu, as a drain
    // there does.
    const auto take = [](MSG& msg) {
        return PeekInternal(msg, nullptr, 0, 0, true, 0, DrainTakesInput());
    };
    MSG msg;
    if (!take(msg)) {
        if (maxWaitMs <= 0 || !WaitForMessage(maxWaitMs)) return false;
        if (!take(msg)) return false;
    }
    if (msg.message == WM_QUIT) {
        PostQuit(static_cast<int>(msg.wParam));
        return false;
    }
    if (!PreTranslate(msg)) Dispatch(msg);
    return true;
}

int CMessageLoop::Run() {
    LoopState& s = State();
    long idleCount = 0;
    bool idle = true;
    for (;;) {
        while (idle && !HasPending()) {
            if (!s.onIdle || !s.onIdle(idleCount++)) idle = false;
        }
        MSG msg;
        if (!Get(msg)) return static_cast<int>(msg.wParam);
        if (!PreTranslate(msg)) Dispatch(msg);
        if (msg.message != WM_PAINT) {
            idle = true;
            idleCount = 0;
        }
    }
}

void CMessageLoop::SetIdleHandler(std::function<bool(long)> onIdle) {
    State().onIdle = std::move(onIdle);
}

void CMessageLoop::SetPreTranslateHandler(std::function<bool(MSG&)> hook) {
    State().preTranslate = std::move(hook);
}

bool CMessageLoop::RunNested(const std::function<bool()>& ended) {
    while (!ended()) {
        MSG msg;
        if (!Get(msg)) {
            PostQuit(static_cast<int>(msg.wParam));
            return false;
        }
        if (!PreTranslate(msg)) Dispatch(msg);
    }
    return true;
}

void CMessageLoop::RemoveMessages(CWnd* wnd, UINT first, UINT last) {
    // Dropped, not handled: the key state stays that of the input the
    // program handles, however much later input is dropped meanwhile.
    MSG msg;
    while (wnd && TakePosted(msg, wnd, first, last, true, false)) {
    }
}

void CMessageLoop::DropCharactersOf(const MSG& keyDown) {
    if (!CInputRouter::IsFromInput(keyDown) || keyDown.inputSerial == 0) return;
    auto& queue = State().input;
    queue.erase(std::remove_if(queue.begin(), queue.end(),
                               [&](const MSG& m) {
                                   return CInputRouter::IsUnaimed(m) &&
                                          m.inputMessage == WM_CHAR &&
                                          m.inputFlags == keyDown.inputSerial;
                               }),
                queue.end());
}

bool CMessageLoop::HasPending() {
    MSG msg;
    return PeekInternal(msg, nullptr, 0, 0, false, 0, DrainTakesInput());
}

void CMessageLoop::ProcessSystemEvents() {
    if (!QCoreApplication::instance()) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void CMessageLoop::Reset() {
    LoopState& s = State();
    s.posted.clear();
    s.input.clear();
    s.heldPresses.clear();
    CInputRouter::Reset();
    s.timers.clear();
    s.quitPending = false;
    s.quitCode = 0;
}

void CMessageLoop::SetTimer(CWnd* wnd, UINT_PTR id, int64_t realPeriodMs) {
    const int64_t due = NowMs() + realPeriodMs;
    for (TimerEntry& t : State().timers) {
        if (t.wnd == wnd && t.id == id) {
            t.period = realPeriodMs;
            t.due = due;
            return;
        }
    }
    // A timer made during a drain counts as fired in it: one that a handler
    // kills and sets again on every tick would otherwise keep a drain going
    // for ever when time runs as fast as possible.
    State().timers.push_back(TimerEntry{wnd, id, realPeriodMs, due, State().epoch});
}

bool CMessageLoop::KillTimer(CWnd* wnd, UINT_PTR id) {
    auto& timers = State().timers;
    auto it = std::find_if(timers.begin(), timers.end(),
                           [&](const TimerEntry& t) { return t.wnd == wnd && t.id == id; });
    if (it == timers.end()) return false;
    timers.erase(it);
    return true;
}

void CMessageLoop::ForgetWindow(CWnd* wnd) {
    // Input queued at the window is not its own yet: it goes where the
    // mouse or the focus is when it is taken (a click queued behind the
    // key that closes a menu opens the menu it was on).
    for (auto* queue : {&State().posted, &State().input}) {
        for (MSG& m : *queue) {
            if (m.hwnd == wnd && CInputRouter::IsUnaimed(m)) m.hwnd = nullptr;
        }
        queue->erase(std::remove_if(queue->begin(), queue->end(),
                                    [&](const MSG& m) { return m.hwnd == wnd; }),
                     queue->end());
    }
    auto& timers = State().timers;
    timers.erase(std::remove_if(timers.begin(), timers.end(),
                                [&](const TimerEntry& t) { return t.wnd == wnd; }),
                 timers.end());
}

void CMessageLoop::ReplaceWindow(CWnd* from, CWnd* to) {
    for (auto* queue : {&State().posted, &State().input}) {
        for (MSG& m : *queue) {
            if (m.hwnd == from) m.hwnd = to;
        }
    }
    for (TimerEntry& t : State().timers) {
        if (t.wnd == from) t.wnd = to;
    }
}
