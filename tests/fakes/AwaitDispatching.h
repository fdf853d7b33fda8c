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
