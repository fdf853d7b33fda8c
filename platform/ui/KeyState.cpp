/*
 * Keeps one record for each of 256 virtual keys in a function-local table with two views. down and
 * pressedSinceQuery follow events as they arrive. taken holds, for the five keys in kTakenKeys,
 * the state stored with the message taken last. The input code calls Arrived or ArrivedModifier
 * for each event, DownMask when a message is queued and Taken when it is taken from the queue.
 * Codes outside 0..255 are ignored, and queries on them return 0.
 */
#include "platform/ui/KeyState.h"

#include <array>
#include <cstddef>

#include "platform/ui/Messages.h"

namespace {

struct Key {
    bool down = false;
    bool pressedSinceQuery = false;
    // Down as the input taken last saw it (the keys of kTakenKeys).
    bool taken = false;
};

// The keys whose state goes with the queued input, one bit each.
constexpr std::array<int, 5> kTakenKeys = {VK_SHIFT, VK_CONTROL, VK_MENU, VK_LBUTTON,
                                           VK_RBUTTON};

std::array<Key, 256>& Keys() {
    static std::array<Key, 256> keys;
    return keys;
}

bool g_keyTakenLast = false;

bool Valid(int vk) {
    return vk >= 0 && vk < 256;
}

bool IsTakenKey(int vk) {
    for (const int key : kTakenKeys)
        if (key == vk) return true;
    return false;
}

Key& At(int vk) {
    return Keys()[static_cast<size_t>(vk)];
}

}  // namespace

short CKeyState::GetAsyncKeyState(int vk) {
    if (!Valid(vk)) return 0;
    Key& key = At(vk);
    // A key that is down and was pressed since the last query gives 0x8001 (a negative short). The
    // query then clears the low bit.
    int result = (key.down ? 0x8000 : 0) | (key.pressedSinceQuery ? 1 : 0);
    key.pressedSinceQuery = false;
    return static_cast<short>(result);
}

short CKeyState::GetKeyState(int vk) {
    if (!Valid(vk)) return 0;
    const Key& key = At(vk);
    // For keys outside kTakenKeys, GetKeyState reads the same down state as GetAsyncKeyState.
    const bool down = IsTakenKey(vk) ? key.taken : key.down;
    return static_cast<short>(down ? 0x8000 : 0);
}

void CKeyState::Press(int vk) {
    if (!Valid(vk)) return;
    // Sets all three flags at once, as if the press had been queued and taken immediately.
    At(vk) = Key{true, true, true};
}

void CKeyState::Release(int vk) {
    SetDown(vk, false);
}

void CKeyState::SetDown(int vk, bool down) {
    if (!Valid(vk)) return;
    At(vk).down = down;
    At(vk).taken = down;
}

void CKeyState::Clear() {
    Keys().fill(Key{});
    g_keyTakenLast = false;
}

void CKeyState::Arrived(int vk, bool down) {
    if (!Valid(vk)) return;
    At(vk).down = down;
    if (down) At(vk).pressedSinceQuery = true;
}

void CKeyState::ArrivedModifier(int vk, bool down) {
    if (Valid(vk)) At(vk).down = down;
}

uint32_t CKeyState::DownMask() {
    uint32_t mask = 0;
    // Bit i stands for kTakenKeys[i]; Shift with the right button down gives 1 | 16 = 17. Taken
    // reads the mask in the same order.
    for (size_t i = 0; i < kTakenKeys.size(); ++i)
        if (At(kTakenKeys[i]).down) mask |= 1u << i;
    return mask;
}

void CKeyState::Taken(uint32_t mask) {
    for (size_t i = 0; i < kTakenKeys.size(); ++i) At(kTakenKeys[i]).taken = (mask >> i) & 1u;
}

bool CKeyState::IsKeyTakenLast() {
    return g_keyTakenLast;
}

void CKeyState::TakenInput(bool key) {
    g_keyTakenLast = key;
}
