#pragma once
// A dialog's picture with its controls' letters shown, as a person sees it
// after pressing Alt: Alt is handed over once the dialog's own loop runs
// (the dialog is on the screen), and the picture is taken once the dialog
// has handled it; then the dialog ends. Start it from the dialog's init
// hook.

#include <functional>
#include <utility>

#include "gallery/InMenuTask.h"
#include "platform/testing/SyntheticInput.h"
#include "platform/ui/Dialog.h"

class CLettersShot {
public:
    // save: writes the picture, true when written.
    explicit CLettersShot(std::function<bool(CDialog&)> save, int end = IDCANCEL)
        : m_save(std::move(save)), m_end(end) {}

    void Start(CDialog& dialog) {
        m_dialog = &dialog;
        m_press.PostMessage(CInMenuTask::kRun);
    }
    // The picture was written, with the letters shown.
    bool Saved() const { return m_saved; }

private:
    void Press() {
        CSyntheticInput::Key(VK_MENU);
        CSyntheticInput::Then(m_look, CInMenuTask::kRun);
    }
    void Look() {
        m_saved = m_dialog->AreMnemonicsShown() && m_save(*m_dialog);
        m_dialog->EndDialog(m_end);
    }

    std::function<bool(CDialog&)> m_save;
    int m_end;
    CDialog* m_dialog = nullptr;
    bool m_saved = false;
    CInMenuTask m_look{[this] { Look(); }, false};
    CInMenuTask m_press{[this] { Press(); }, false};
};
