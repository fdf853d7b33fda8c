#pragma once
// Both programs' network windows are made smaller than our fonts and the
// longest names need: each grows until nothing of its header or rows is
// cut. It grows when what it shows needs more room than before, so that a
// window the user made narrower stays so until a longer name comes in.

class CWnd;

class CNetworkWindowWidth {
public:
    // Widens `wnd` about its middle until its client area is `clientWidth`
    // wide, if that is more than it needed before; a window of its own stays
    // on the desktop. Never narrows it.
    void Fit(CWnd& wnd, int clientWidth);

private:
    int m_needed = 0;
};
