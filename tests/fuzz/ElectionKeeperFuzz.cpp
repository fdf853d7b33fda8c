// Arbitrary election records (400 00/000 and 00/001) in any order on a
// client of the fixture game, through the receiver that keeps the election
// between them (see AskFuzzHarness.h).

#include "AskFuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return questionfuzz::RunQuestionFuzz(data, size, {{0, 0}, {0, 1}});
}
