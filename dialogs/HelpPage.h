#pragma once
// A help page of the program folder in the desktop's browser. A page that
// does not open (no browser takes it, the file is missing) is named to the
// player in a message box, so that he can open the file himself.

#include <string>

class CHelpPage {
public:
    static constexpr const char* kNotOpenedText =
        "The help page could not be opened.\nOpen this file in a web browser:\n";

    // `page`: the page's path inside the program folder ("hlp/...").
    static void Open(const std::string& page);
    // The message box's text for the page's full path.
    static std::string NotOpenedText(const std::string& path);
};
