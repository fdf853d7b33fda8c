#pragma once
// Waiting on this program's message loop, which dispatches the sockets' and
// timers' messages meanwhile (test infrastructure).

#include <functional>

#include "fakes/Await.h"
#include "platform/ui/MessageLoop.h"

// AwaitProgress (see Await.h) on the message loop.
template <typename Check, typename Progress>
bool AwaitProgressDispatching(Check done, Progress progress, int stallMs) {
    return AwaitProgress(
        [](int limitMs, const std::function<bool()>& holds) {
            return CMessageLoop::WaitDispatching(limitMs, holds);
        },
        done, progress, stallMs);
}

// Dispatches until `holds` is true, at most limitMs real milliseconds,
// looking at least every stepMs: for a change that posts no message the
// loop would wake to (an end that a sound thread or a child process
// reports through the window system, a file another process writes).
template <typename Check>
bool AwaitDispatching(Check holds, int limitMs, int stepMs = 10) {
    return AwaitPausing([&] { CMessageLoop::WaitDispatching(stepMs, holds); }, holds, limitMs);
}
