#pragma once
// Waiting in real time for something another process or the window system
// does (test infrastructure).

#include <chrono>
#include <thread>

// Waits until `holds` is true, at most limitMs real milliseconds, calling
// `pause` between its looks.
template <typename Pause, typename Check>
bool AwaitPausing(Pause pause, Check holds, int limitMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        pause();
    }
    return true;
}

// The same, sleeping stepMs between looks.
template <typename Check>
bool Await(Check holds, int limitMs, int stepMs = 100) {
    return AwaitPausing(
        [stepMs] { std::this_thread::sleep_for(std::chrono::milliseconds(stepMs)); }, holds,
        limitMs);
}

// Waits until `done` is true for as long as the work it waits for goes on:
// `progress` tells how far the work has come (any value that changes as it
// goes), and the wait fails only once it stood still for stallMs. A slow
// machine makes a long run of work take longer in all, not each step of it
// beyond such a bound. `wait(limitMs, condition)` waits in real time until
// the condition holds or the limit passed, and returns its last answer.
template <typename Wait, typename Check, typename Progress>
bool AwaitProgress(Wait wait, Check done, Progress progress, int stallMs) {
    for (;;) {
        const auto seen = progress();
        const bool moved = wait(stallMs, [&] { return done() || progress() != seen; });
        if (done()) return true;
        if (!moved) return false;
    }
}

// The same, looking every 100 ms.
template <typename Check, typename Progress>
bool AwaitProgress(Check done, Progress progress, int stallMs) {
    return AwaitProgress([](int limitMs, const auto& holds) { return Await(holds, limitMs); }, done,
                         progress, stallMs);
}
