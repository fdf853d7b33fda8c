#pragma once
// The keyboard and mouse-button state. GetAsyncKeyState is the state as the
// window system saw it last: whether a key is down now and whether it was
// pressed since the last query; fed from the input events as they arrive,
// so it follows keys even while nothing is dispatched (a wait that only
// watches for Space or Enter). GetKeyState is the state that goes with the
// input the program has taken: for the modifier keys and the mouse buttons,
// what was down when the last input message taken from the queue came, so
// that Shift held for a click or a key counts for it however late the
// program takes it, and not for a key typed after Shift was let go.

#include <cstdint>

#include "platform/ui/WinDefs.h"

class CKeyState {
public:
    // High bit (0x8000): down now. Low bit: pressed since the last
    // GetAsyncKeyState of that key; the query clears it.
    static short GetAsyncKeyState(int vk);
    // High bit: down now; the pressed-since flag is left alone.
    static short GetKeyState(int vk);

    // A person presses or lets go with nothing queued (tests that play a
    // user): both states follow.
    static void Press(int vk);
    static void Release(int vk);
    static void SetDown(int vk, bool down);
    static void Clear();

    // Fed by the input code as events arrive: the state seen now (a press
    // counts for GetAsyncKeyState's flag; a modifier seen on an event does
    // not).
    static void Arrived(int vk, bool down);
    static void ArrivedModifier(int vk, bool down);
    // The modifier keys and mouse buttons down now, as a mask to keep with a
    // queued message; Taken makes them the state of the input taken.
    static uint32_t DownMask();
    static void Taken(uint32_t mask);

    // Whether the input message taken last was a key's rather than the
    // mouse's: a command chosen from a menu by the keys runs with this
    // set, so that what it opens can go where the keys were instead of to
    // the pointer. Fed by the input code as it takes a key or mouse message.
    static bool IsKeyTakenLast();
    static void TakenInput(bool key);
};

inline short GetAsyncKeyState(int vk) {
    return CKeyState::GetAsyncKeyState(vk);
}
inline short GetKeyState(int vk) {
    return CKeyState::GetKeyState(vk);
}
