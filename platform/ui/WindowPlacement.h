#pragma once
// Where a top-level window sits: its show state and its normal rectangle,
// as stored in the profile ("flags,show,minX,minY,maxX,maxY,left,top,
// right,bottom").

#include <string>

#include "platform/ui/Rect.h"

class CProfile;
class CWnd;

constexpr UINT WPF_RESTORETOMAXIMIZED = 0x0002;

struct WINDOWPLACEMENT {
    UINT length = sizeof(WINDOWPLACEMENT);
    UINT flags = 0;
    UINT showCmd = 1;  // SW_SHOWNORMAL
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};

class CWindowPlacement {
public:
    // The normal rectangle is the window's outer one, the window manager's
    // frame included, also while the window is maximised or minimised.
    static bool Get(const CWnd* wnd, WINDOWPLACEMENT* placement);
    // Moves the window to the normal rectangle and shows it with showCmd.
    // A hidden top-level window with the window manager's frame is placed
    // by its frame's corner, so that its title bar comes where it was; its
    // outer size is set once the manager has framed it.
    static bool Set(CWnd* wnd, const WINDOWPLACEMENT* placement);
    // Places and shows a top-level window by `stored` when its title bar
    // lies on a screen, else by Default(): maximised or normal (a minimised
    // window is shown normally). The normal rectangle is made to fit the
    // free area of the screen it lies on.
    static void Restore(CWnd* wnd, const WINDOWPLACEMENT* stored);
    // Whether a person can take a window at `frame` (its outer rectangle)
    // by its title bar: the top strip, a caption high, lies within the free
    // area of one screen over a grip's width at least.
    static bool IsTitleBarOnScreen(const RECT& frame);
    // A window without a placement of its own: maximised on the primary
    // screen, restoring to the screen's free area.
    static WINDOWPLACEMENT Default();

    static std::string Format(const WINDOWPLACEMENT& placement);
    // Exactly ten numbers; anything else is refused and leaves *placement.
    static bool Parse(const std::string& text, WINDOWPLACEMENT* placement);
    // A hidden window's placement (one never shown has only the toolkit's
    // default rectangle) is not written: the stored one stays.
    static bool Save(CProfile& profile, const std::string& section, const std::string& key,
                     const WINDOWPLACEMENT& placement);
    static bool Load(const CProfile& profile, const std::string& section, const std::string& key,
                     WINDOWPLACEMENT* placement);
};
