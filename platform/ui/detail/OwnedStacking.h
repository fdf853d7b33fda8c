#pragma once
// Owned windows in front of their owners. A pop-up, a modeless dialog or a
// message box that a window owns stays above it, whatever raised the owner
// (the program showing it maximised, or bringing it to the top); a modal
// window opened without an owner of its own belongs to the window that
// takes the input now, the innermost modal one, which waits for it.

class CWnd;

class COwnedStacking {
public:
    // The window a modal window asked to belong to `requested` (a top-level
    // window) really belongs to: the innermost running modal window that
    // `requested` owns, directly or through others, else `requested`.
    static CWnd* ModalOwner(CWnd* requested);
    // `raised` (a top-level window) has come to the front: its shown owned
    // windows come above it, theirs above them, and the running modal
    // windows, innermost last, stay in front of all.
    static void KeepOwnedAbove(CWnd* raised);
    // A top-level window shown without activation: an owned one goes above
    // its owner (and below the running modal windows), and the shown
    // windows it owns above it.
    static void PlaceShownOwned(CWnd* shown);
    // `top` (a top-level window) is in front as the window system has put
    // it: it took a mouse press, or it was activated. The layer's stacking
    // follows, and its owned windows come back above it, raised, not
    // activated, for the window manager may have raised it over them.
    static void CameToFront(CWnd* top);
    // `shown` (a top-level window) has just been shown: the window manager
    // hears again whose windows its shown owned windows are, since it did
    // not know `shown` when they were mapped.
    static void RenewOwnership(const CWnd* shown);
    // The innermost running modal window shown on the screen, or nullptr.
    static CWnd* InnermostModal();
    // Whether `owner` owns `wnd`, directly or through other owned windows.
    static bool Owns(const CWnd* owner, const CWnd* wnd);
};
