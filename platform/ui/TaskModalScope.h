#pragma once
// While a task-modal box is open, no other window of the program acts:
// every top-level window that is enabled when the scope begins is
// disabled (as a modal loop disables its owner, only for all of them), and
// so is every top-level window made while it lasts (one a network event
// opens), except the box and the windows it owns. When the scope ends the
// windows it disabled are enabled again, those that still exist; a window
// that was disabled before stays as it was. Windows are known by identity,
// so a window made later at the address of one destroyed meanwhile is not
// taken for it.
//
// Scopes nest: a window made while an inner box is up is held until the
// outermost box that it does not belong to ends. A window that runs a
// modal loop of its own while a box is up (a dialog or another box opened
// inside the box's loop) is let go, with the windows it owns: the box's
// loop cannot end before that one does.

#include <vector>

#include "platform/ui/detail/WindowList.h"

class CWnd;

class CTaskModalScope {
public:
    // `box`: the box's window, which the scope does not hold once made.
    explicit CTaskModalScope(const CWnd* box);
    ~CTaskModalScope();
    CTaskModalScope(const CTaskModalScope&) = delete;
    CTaskModalScope& operator=(const CTaskModalScope&) = delete;

    // A top-level window has just been made: the open scopes hold it.
    static void HoldMade(CWnd* wnd);
    // A window starts a modal loop: the open scopes let go of it.
    static void LetGoModal(CWnd* wnd);

private:
    // Whether `wnd` is the box or a window let go, or one they own.
    bool Frees(const CWnd* wnd) const;
    void Hold(CWnd* wnd);

    const CWnd* m_box;
    std::vector<CWindowRef> m_held;
    std::vector<CWindowRef> m_letGo;
};
