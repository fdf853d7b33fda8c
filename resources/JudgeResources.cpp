// Menu 128 and dialog 100 of the judgment program.

#include "resources/JudgeResources.h"

#include "platform/ui/DialogTemplateRegistry.h"
#include "resources/JudgeIds.h"
#include "resources/MercavoResources.h"

namespace judge_resources {

namespace {

using namespace judge_ids;

// A command entry with flags 0 and no sub-items. The text is passed as written, with its '&' mark.
MENUITEMDEF Item(const char* text, UINT id) {
    return {text, id, 0, {}};
}

MENUITEMDEF Separator() {
    return {nullptr, 0, MF_SEPARATOR, {}};
}

// Pop-ups carry id 0. Their entries are in the moved vector, so a pop-up may hold further pop-ups.
MENUITEMDEF Popup(const char* text, std::vector<MENUITEMDEF> items) {
    return {text, 0, MF_POPUP, std::move(items)};
}

// Three pop-ups. The id is judge_ids' kMainResource; the namespace keeps it apart from the game's
// constant of the same name.
MENUTEMPLATE BuildMainMenu() {
    MENUTEMPLATE menu;
    menu.id = kMainResource;
    menu.items = {
        Popup("&File", {Item("&Contribution Results", kContributionResults), Separator(),
                        Item("E&xit MERCAVO Judge", kAppExit)}),
        Popup("&View", {Item("&Map", kMap), Item("&Network Window", kNetworkWindow)}),
        Popup("&Help", {Item("&About", kAppAbout), Item("A&uthor of the data", kDataAuthor),
                        Separator(), Item("&Homepage", kHomepage)}),
    };
    return menu;
}

}  // namespace

// Built once, on the first call. Register keeps its address, which stays valid because the menu is
// a function-local static.
const MENUTEMPLATE& MainMenu() {
    static const MENUTEMPLATE menu = BuildMainMenu();
    return menu;
}

const DIALOGTEMPLATE& AboutDialog() {
    static const DIALOGTEMPLATE dialog = {
        static_cast<int>(kAboutDialog),
        "About",
        "MS Sans Serif",
        8,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
        0,
        0,
        180,
        62,
        {{kAboutVersionText, DialogItemKind::Static, nullptr, "MERCAVO JUDGMENT Ver5.03",
          WS_VISIBLE | SS_CENTER, 10, 14, 160, 10},
         {IDOK, DialogItemKind::Button, nullptr, "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
          65, 38, 50, 14}}};
    return dialog;
}

// Passes the addresses of the three templates, not copies. The third comes from the game's
// resources and is the same object that any caller of CreatorDialog gets.
void Register() {
    CMenu::RegisterTemplate(&MainMenu());
    CDialogTemplateRegistry::Register(&AboutDialog());
    CDialogTemplateRegistry::Register(&mercavo_resources::CreatorDialog());
}

}  // namespace judge_resources
