#include "dialogs/HelpPage.h"

#include "model/services/Services.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/MessageBox.h"

void CHelpPage::Open(const std::string& page) {
    const std::string path = Services::App().GetProgramDirectory() + page;
    // The box may come after the command, when the desktop's opener has
    // found no browser: it names the file, not a window that may be gone.
    CDesktop::OpenPage(path, [path] {
        AfxMessageBox(NotOpenedText(path), MB_OK | MB_ICONEXCLAMATION);
    });
}

std::string CHelpPage::NotOpenedText(const std::string& path) {
    return kNotOpenedText + path;
}
