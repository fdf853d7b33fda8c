// The frame's help commands: the help pages in the desktop's browser, the
// players' web pages, and the authors of the data.

#include "dialogs/HelpPage.h"
#include "dialogs/author/CreatorDlg.h"
#include "game/VDoc.h"
#include "platform/ui/Desktop.h"
#include "resources/MercavoIds.h"
#include "shell/MainFrame.h"
#include "shell/TarvoApp.h"

using namespace mercavo_ids;

#ifndef MERCAVO_WEB_FOLDER
// A build that defines no web folder starts with an empty one, so the chat room command opens
// nothing and CollectCommandState reports no chat room until SetWebFolder gives a folder.
#define MERCAVO_WEB_FOLDER ""
#endif
#ifndef MERCAVO_HOMEPAGE
#define MERCAVO_HOMEPAGE ""
#endif

namespace {

// The help pages are given to CHelpPage::Open as relative paths, while the chat page name is only
// appended to the web folder by OpenChatRoom.
constexpr const char* kAboutPage = "hlp/about_mercavo.html";
constexpr const char* kHowToPlayPage = "hlp/how_to_play.html";
constexpr const char* kChatRoomPage = "mnetchat.cgi";

// A function-local static is set from the macro on first use and keeps whatever SetWebFolder
// stores later; it is not a member, so every frame shares one folder.
std::string& WebFolder() {
    static std::string folder = MERCAVO_WEB_FOLDER;
    return folder;
}

// Same scheme as WebFolder: the stored address starts as the build's value and lasts until
// SetHomepage replaces it.
std::string& HomepageAddress() {
    static std::string address = MERCAVO_HOMEPAGE;
    return address;
}

}  // namespace

void CMainFrame::SetWebFolder(const std::string& folder) {
    WebFolder() = folder;
}

const std::string& CMainFrame::GetWebFolder() {
    return WebFolder();
}

void CMainFrame::SetHomepage(const std::string& address) {
    HomepageAddress() = address;
}

const std::string& CMainFrame::GetHomepage() {
    return HomepageAddress();
}

// Each of the four help ids opens the same about page; every case returns true, so OnMenuCommand
// stops looking for a handler.
bool CMainFrame::RunHelpCommand(UINT id) {
    switch (id) {
        case kHelpTopics:
        case kHelpContext:
        case kHelpF1:
        case kHelpIndex:
            CHelpPage::Open(kAboutPage);
            return true;
        case kGettingStarted:
            CHelpPage::Open(kHowToPlayPage);
            return true;
        case kHomepage:
            // Greyed without an address.
            if (!HomepageAddress().empty()) CDesktop::OpenPage(HomepageAddress());
            return true;
        case kChatRoom:
            OpenChatRoom();
            return true;
        case kDataAuthor:
            ShowDataAuthors();
            return true;
        default:
            return false;
    }
}

// The folder is copied so that the added slash never changes the stored one: a folder "f" gives
// "f/mnetchat.cgi", and "f/" gets no second slash.
void CMainFrame::OpenChatRoom() {
    std::string folder = WebFolder();
    if (folder.empty()) return;
    if (folder.back() != '/') folder += '/';
    CDesktop::OpenPage(folder + kChatRoomPage);
}

void CMainFrame::ShowDataAuthors() {
    // A running pick is ended before the modal dialog opens, but only while input is on, since
    // EndMapPick is not forced.
    EndMapPick(0);
    CCreatorDlg dialog(this);
    // Slot 0 is the person data's author, 1 to 3 the map data's.
    for (int slot = 0; slot < CCreatorDlg::kSlots && m_doc; ++slot)
        dialog.SetAuthor(slot, m_doc->GetAuthorMark(slot), m_doc->GetAuthorName(slot));
    // Set after the authors, whose loop sets nothing when there is no document.
    dialog.SetThirdLabel("Topography data");
    dialog.DoModal();
}
