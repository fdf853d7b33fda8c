/*
 * Maps template ids to dialog templates in one process-wide table; registering an id again
 * replaces its entry, and Find gives nullptr for an unknown id.
 */
#include "platform/ui/DialogTemplateRegistry.h"

#include <map>

namespace {

// A function-local static, built on first use.
std::map<int, const DIALOGTEMPLATE*>& DialogTemplates() {
    static std::map<int, const DIALOGTEMPLATE*> table;
    return table;
}

}  // namespace

void CDialogTemplateRegistry::Register(const DIALOGTEMPLATE* dialog) {
    if (dialog) DialogTemplates()[dialog->id] = dialog;
}

const DIALOGTEMPLATE* CDialogTemplateRegistry::Find(int id) {
    auto it = DialogTemplates().find(id);
    return it == DialogTemplates().end() ? nullptr : it->second;
}

void CDialogTemplateRegistry::Unregister(int id) {
    DialogTemplates().erase(id);
}
