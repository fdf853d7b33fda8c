#pragma once
// The keys that move a window that scrolls, each as its scroll bar's
// arrow or page area would: Left and Right along the horizontal bar; Up,
// Down, Page Up and Page Down along the vertical one.

#include "platform/ui/WinDefs.h"

struct SScrollKey {
    UINT key;
    int bar;
    UINT code;
};

// The bar and the action of a key; nullptr for a key that scrolls nothing.
const SScrollKey* FindScrollKey(UINT key);
