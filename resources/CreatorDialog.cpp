// Dialog 363: the four authors of the data side by side, each in a group
// with the author's mark centred above the name. The game and the judgment
// program share it (the mark squares are plain statics, so that it needs
// no window class of either program); the caller names the third group.

#include "resources/MercavoResources.h"
#include "resources/NoticeIds.h"

namespace mercavo_resources {

namespace {

using namespace notice_ids;

constexpr const char* kGroupTexts[kAuthorSlots] = {"Person data", "Map data", "Topography data",
                                                   "Building data"};

DIALOGTEMPLATE BuildCreator() {
    DIALOGTEMPLATE d;
    d.id = static_cast<int>(kCreatorDialog);
    d.caption = "Author of the data";
    d.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
    d.cx = 292;
    d.cy = 100;
    for (int i = 0; i < kAuthorSlots; ++i) {
        const int x = 4 + i * 71;
        d.items.push_back({kAuthorLabels[i], DialogItemKind::Button, nullptr, kGroupTexts[i],
                           WS_VISIBLE | BS_GROUPBOX, x, 3, 67, 74});
        d.items.push_back(
            {kAuthorMarks[i], DialogItemKind::Static, nullptr, "", WS_VISIBLE, x + 18, 14, 31, 28});
        d.items.push_back({kAuthorNames[i], DialogItemKind::Static, nullptr, "",
                           WS_VISIBLE | SS_CENTER | SS_NOPREFIX, x + 3, 46, 61, 27});
    }
    d.items.push_back({IDOK, DialogItemKind::Button, nullptr, "OK",
                       WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 121, 82, 50, 14});
    return d;
}

}  // namespace

const DIALOGTEMPLATE& CreatorDialog() {
    static const DIALOGTEMPLATE dialog = BuildCreator();
    return dialog;
}

}  // namespace mercavo_resources
