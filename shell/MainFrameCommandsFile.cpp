// The frame's file commands: save, the end of a player's operations and the
// companies' history texts.

#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/HistoryTextFolder.h"
#include "model/services/Services.h"
#include "resources/MercavoIds.h"
#include "shell/MainFrame.h"

using namespace mercavo_ids;

bool CMainFrame::RunFileCommand(UINT id) {
    switch (id) {
        case kFileSave:
            SaveGame(false);
            return true;
        case kFileSaveAs:
            SaveGame(true);
            return true;
        case kEndOperations:
            EndOperations();
            return true;
        case kHistoryTexts:
            WriteHistoryTexts();
            return true;
        default:
            return false;
    }
}

void CMainFrame::SaveGame(bool askForName) {
    if (!m_doc) return;
    // The document refuses (with a beep) whenever the game may not be saved
    // now; an empty path asks for one. Save goes to the file the game was
    // last opened from or saved as, which only the document keeps.
    const std::string path = askForName ? "" : m_doc->GetPathName();
    m_doc->DoSave(path, 1);
}

void CMainFrame::EndOperations() {
    if (!m_inputEnabled) return;
    EndMapPick(0);
    if (m_doc) m_doc->SetModifiedFlag(true);
    EndTurn();
}

void CMainFrame::WriteHistoryTexts() {
    if (!m_doc) return;
    // A file that cannot be written costs only that company's text; the
    // command tells once, naming the first file it could not write, else
    // the first of an earlier game's further texts it could not remove.
    // Those go first: the folder's flush after each text written keeps
    // their removal on the disk too.
    const std::vector<std::string> stale = CHistoryTextFolder::RemoveBeyond(
        Services::App().GetProgramDirectory(), m_doc->CompanyCount());
    std::string firstFailure;
    for (int c = 0; c < m_doc->CompanyCount(); ++c) {
        const CEnterprise* company = m_doc->GetEnterprise(c);
        if (!company) continue;
        const std::string failure = company->WriteHistoryText();
        if (firstFailure.empty()) firstFailure = failure;
    }
    if (firstFailure.empty() && !stale.empty()) firstFailure = stale.front();
    if (!firstFailure.empty()) ShowMessageBox(firstFailure, MB_OK | MB_ICONEXCLAMATION);
}
