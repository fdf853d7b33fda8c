#pragma once
// What the computer players' construction planning did since the counters
// were last cleared, for the benchmarks and the checking mode's report:
// the structure types tried at a site, the footprints that fit (each with
// its varied gain), the gains worked out (with the trial laid on the map or
// not) and those taken from a kept result.

#include <cstdint>

struct STurnCounters {
    int64_t typeTries = 0;
    int64_t fittingTrials = 0;
    int64_t gainsComputed = 0;
    int64_t gainsReused = 0;

    // The counters of the program (the rules run on one thread), counted
    // for every structure type tried, so answered inline.
    static STurnCounters& Get() {
        static STurnCounters counters;
        return counters;
    }
    static void Clear() { Get() = STurnCounters{}; }
};
