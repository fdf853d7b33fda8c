#pragma once
// Both programs' network windows are made smaller than our fonts and the
// longest names need: each grows until nothing of its header or rows is
// cut. It grows when what it shows needs more room than before, so that a
// window the user made narrower stays so until a longer name comes in.

class CFont;
class CNetworkColumns;
class CWnd;

class CNetworkWindowWidth {
public:
    // Widens `wnd` about its middle until its list's columns show whole and
    // its header (`header`, whose titles are in `font`, the last of them
    // `lastTitle`) stands clear of the `headerButtons` pixels of buttons
    // right of it; u is the layout unit's width. A window of its own stays
    // on the desktop. Never narrows it.
    void Fit(CWnd& wnd, const CNetworkColumns& columns, int u, CWnd& header, CFont* font,
             const char* lastTitle, int headerButtons);

private:
    // Widens `wnd` until its client area is `clientWidth` wide, if that is
    // more than it needed before.
    void FitClient(CWnd& wnd, int clientWidth);

    int m_needed = 0;
};
