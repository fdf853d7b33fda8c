#pragma once
// The repeat of a held control part (a spin arrow, a scroll bar's arrow or
// channel, a slider's channel), as a desktop's controls step while the
// mouse button stays down: the press steps at once, the first tick comes
// after a first delay and the next ones at a steady rate, until the hold
// ends. A control decides at each tick whether to step (the pointer still
// on the held part, the thumb not yet under it).
//
// The ticks are a timer of the control's window, so they go through the
// platform clock like every other timer (MERCAVO_TIME_SCALE), one drain of
// the loop takes at most one of them, and a tick is never queued ahead of
// input: a release that came in before it ends the hold first. They never
// reach the window's OnTimer.

#include <functional>

#include "platform/ui/Wnd.h"

class CAutoRepeat {
public:
    // The figures every held control shares (milliseconds, before scaling).
    static constexpr UINT kFirstDelayMs = 400;
    static constexpr UINT kRateMs = 50;

    // Runs `tick` on the window's ticks until Stop or the window's end; a
    // repeat started again starts from the first delay.
    static void Start(CWnd* wnd, std::function<void()> tick);
    static void Stop(CWnd* wnd);
    // For the window's timer messages: true when the timer was the repeat's
    // (and its tick has run).
    static bool TakeTimer(CWnd* wnd, UINT_PTR id);
};
