// Arbitrary records for the lobby's class 200 receivers on the host, from a participant logged in without entry data (see LobbyFuzzHarness.h).

#include "LobbyFuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return lobbyfuzz::RunLobbyFuzz(200, true, 2, data, size);
}
