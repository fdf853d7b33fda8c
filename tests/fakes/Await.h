#pragma once
// Waiting in real time for something another process or the window system
// does (test infrastructure).

#include <chrono>
#include <thread>

// Waits until `holds` is true, at most limitMs real milliseconds, looking
// every stepMs.
template <typename Check>
bool Await(Check holds, int limitMs, int stepMs = 100) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(stepMs));
    }
    return true;
}
