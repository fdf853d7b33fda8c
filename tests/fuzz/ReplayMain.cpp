// Replays every saved input of a fuzz target as an ordinary test: the first
// argument names the target (FuzzTargets.h), and each file in the folders
// named after it goes through that target once. Inputs that once broke a
// reader stay here and keep being checked.
//
// One target a run: the harnesses keep their fixtures and services in
// function statics, made on the first input, and targets compiled in one
// batch share the helpers of a harness header, statics included.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "FuzzTargets.h"

namespace {

FuzzEntry FindFuzzTarget(const char* name) {
    for (const SFuzzTarget& target : FuzzTargets())
        if (std::strcmp(target.name, name) == 0) return target.entry;
    return nullptr;
}

int ReplayUsage(const char* program) {
    std::fprintf(stderr, "usage: %s <target> [corpus folder...]\ntargets:", program);
    for (const SFuzzTarget& target : FuzzTargets()) std::fprintf(stderr, " %s", target.name);
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const FuzzEntry entry = argc > 1 ? FindFuzzTarget(argv[1]) : nullptr;
    if (!entry) return ReplayUsage(argv[0]);
    // Harnesses that keep their fixture between inputs check it after every
    // input here, not only now and then as while fuzzing (FuzzGame.h).
    setenv("MERCAVO_FUZZ_CHECK", "1", 0);
    int replayed = 0;
    for (int i = 2; i < argc; ++i) {
        std::error_code error;
        for (const auto& file : std::filesystem::directory_iterator(argv[i], error)) {
            if (!file.is_regular_file()) continue;
            std::ifstream in(file.path(), std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
            entry(bytes.data(), bytes.size());
            ++replayed;
        }
    }
    // An empty input is always worth one run.
    entry(nullptr, 0);
    std::printf("replayed %s: %d inputs\n", argv[1], replayed);
    return 0;
}
