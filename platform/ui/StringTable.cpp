/*
 * Keeps one process-wide map from ids to strings, each possibly a prompt and a tool tip split at
 * the first newline; unknown ids read as empty.
 */
#include "platform/ui/StringTable.h"

#include <map>

namespace {

std::map<UINT, std::string>& Strings() {
    static std::map<UINT, std::string> table;
    return table;
}

}  // namespace

void CStringTable::Register(UINT id, const std::string& text) {
    Strings()[id] = text;
}

void CStringTable::Unregister(UINT id) {
    Strings().erase(id);
}

std::string CStringTable::Get(UINT id) {
    auto it = Strings().find(id);
    return it == Strings().end() ? std::string() : it->second;
}

std::string CStringTable::Prompt(UINT id) {
    const std::string text = Get(id);
    return text.substr(0, text.find('\n'));
}

std::string CStringTable::ToolTip(UINT id) {
    const std::string text = Get(id);
    const size_t cut = text.find('\n');
    // Without a newline there is no tool tip, while Prompt returns the whole text.
    return cut == std::string::npos ? std::string() : text.substr(cut + 1);
}
