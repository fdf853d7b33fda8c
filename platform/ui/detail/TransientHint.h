#pragma once
// Whose window an owned top-level window is, told to the window manager
// again. The toolkit tells it once, as the owned window is mapped; a
// manager that did not manage the owner then (the owner was still hidden,
// or has been hidden and shown since) does not know it, and raises the
// owner over the owned window at the next click on it.

class CWnd;

class CTransientHint {
public:
    // `owned` is shown: the manager hears again which window it belongs to.
    // Nothing without an X11 display.
    static void Renew(const CWnd* owned);
};
