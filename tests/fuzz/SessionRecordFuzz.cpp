// Arbitrary records for the session control's class 000 receiver (ready flags, music and sound) (see LobbyFuzzHarness.h).

#include "LobbyFuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return lobbyfuzz::RunLobbyFuzz(0, false, -1, data, size);
}
