#pragma once
// The part of a window on the screen that its parents leave in sight: its
// rectangle cut by the client area of each window around it.

#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

inline CRect WindowInSight(const CWnd& wnd) {
    CRect sight;
    wnd.GetWindowRect(&sight);
    for (const CWnd* parent = wnd.GetParent(); parent; parent = parent->GetParent()) {
        CRect client;
        parent->GetClientRect(&client);
        parent->ClientToScreen(&client);
        sight.IntersectRect(CRect(sight), client);
    }
    return sight;
}
