#pragma once
// Mouse and keys handed to the window layer as the window system hands
// them over, for tests and scripted checks: each call delivers one event to
// the window under the point (after a press, to the window pressed, until
// the release) and the router queues it. Nothing is dispatched, so calls
// made one after another arrive together, as a busy program gets them.

#include "platform/ui/Point.h"

class CSyntheticInput {
public:
    static void Press(CPoint screen, bool right = false);
    // The second press of a double click, as the window system reports it.
    static void DoubleClick(CPoint screen, bool right = false);
    static void Release(CPoint screen, bool right = false);
    static void Move(CPoint screen);
    // A press and a release of a key with its character, if it has one
    // (Return, Escape, Space, Tab, the arrows, letters and digits).
    static void Key(int vk);
};
