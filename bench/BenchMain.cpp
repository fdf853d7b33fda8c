// The benchmark programs' entry: every wait and timer runs as fast as
// possible, whatever the environment says, so that the times measure the
// work and not the presentation's pauses (child programs inherit the
// setting).

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/core/Clock.h"

int main(int argc, char** argv) {
    setenv("MERCAVO_TIME_SCALE", "0", 1);
    CClock::SetTimeScale(0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
