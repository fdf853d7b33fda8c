// Arbitrary records for the lobby's class 200 receivers on a client (see LobbyFuzzHarness.h).

#include "LobbyFuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return lobbyfuzz::RunLobbyFuzz(200, false, -1, data, size);
}
