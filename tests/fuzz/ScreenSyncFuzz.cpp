// Arbitrary records for the screen synchronisation receiver of class 600 on a client (see LobbyFuzzHarness.h).

#include "LobbyFuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return lobbyfuzz::RunLobbyFuzz(600, false, -1, data, size);
}
