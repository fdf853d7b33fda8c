// The reader of the game action records of group 03 (class 400) and their
// local effects, fed arbitrary records (see ActionFuzzHarness.h).

#include "ActionFuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return RunActionFuzz(data, size, 3);
}
