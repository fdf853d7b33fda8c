#pragma once
// What a window manager's title bar needs to show a title whole: the title
// in a bold face of the desktop's title font, and room for the window's
// icon and its buttons (minimise, maximise, close) beside it. A window at
// least this wide never has its title cut to "...".

#include <string>

class CTitleBar {
public:
    // The buttons and the icon beside the title, each a caption high and
    // wide, and the bar's margins.
    static constexpr int kButtons = 4;
    static constexpr int kMargins = 24;

    // The outer width in pixels a window needs for `title` in its bar.
    static int WidthFor(const std::string& title);
};
