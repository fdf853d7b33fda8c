// Arbitrary records for the chat receiver of class 100 on the host (see LobbyFuzzHarness.h).

#include "LobbyFuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return lobbyfuzz::RunLobbyFuzz(100, true, 1, data, size);
}
