/*
 * Keeps up to m_size full paths, the latest first, in m_paths. ReadList fills them from the
 * profile and WriteList stores them back under the keys Key makes, while UpdateMenu replaces the
 * pop-up's items in the command range with numbered, shortened names. FullPath normalises every
 * path, so one file makes one entry.
 */
#include "platform/ui/RecentFileList.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>

#include "platform/core/Profile.h"
#include "platform/core/Utf8Text.h"
#include "platform/gfx/TextFit.h"
#include "platform/ui/Menu.h"

// A size of 0 gives one slot and a size of 20 gives sixteen.
CRecentFileList::CRecentFileList(CProfile* profile, std::string section, std::string entryFormat,
                                 int size, UINT firstCommand)
    : m_profile(profile),
      m_section(std::move(section)),
      m_format(std::move(entryFormat)),
      m_size(std::clamp(size, 1, 16)),
      m_first(firstCommand) {}

// The first "%d" becomes the one-based index: "File%d" with index 0 gives "File1". A format
// without "%d" gets the number appended, so "Entry" gives "Entry1".
std::string CRecentFileList::Key(int index) const {
    std::string key = m_format;
    const size_t at = key.find("%d");
    const std::string number = std::to_string(index + 1);
    if (at == std::string::npos) return key + number;
    return key.replace(at, 2, number);
}

std::string CRecentFileList::FullPath(const std::string& path) {
    if (path.empty()) return "";
    std::error_code error;
    // A relative name is taken against the current folder; on any error the name is listed as it
    // was given.
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    if (error) return path;
    // lexically_normal drops "." and ".." steps from the text alone, without looking at the disk.
    return full.lexically_normal().string();
}

std::string CRecentFileList::Resolve(const std::string& stored) {
    if (std::filesystem::path(stored).is_absolute()) return FullPath(stored);
    // Older lists kept the name as it was given: it named a file in the
    // folder the program ran in then, which may not be this one.
    std::error_code error;
    // When the check fails or no such file exists, the stored text is kept unchanged.
    return std::filesystem::exists(stored, error) ? FullPath(stored) : stored;
}

void CRecentFileList::Add(const std::string& given) {
    const std::string path = FullPath(given);
    if (path.empty()) return;
    // Removing the path before inserting it moves an entry already listed to the front; the resize
    // then drops the oldest entries.
    m_paths.erase(std::remove(m_paths.begin(), m_paths.end(), path), m_paths.end());
    m_paths.insert(m_paths.begin(), path);
    if (static_cast<int>(m_paths.size()) > m_size) m_paths.resize(static_cast<size_t>(m_size));
}

void CRecentFileList::Remove(int index) {
    if (index >= 0 && index < GetCount()) m_paths.erase(m_paths.begin() + index);
}

std::string CRecentFileList::operator[](int index) const {
    return index >= 0 && index < GetCount() ? m_paths[static_cast<size_t>(index)] : std::string();
}

void CRecentFileList::ReadList() {
    m_paths.clear();
    if (!m_profile) return;
    for (int i = 0; i < m_size; ++i) {
        const std::string stored = m_profile->GetProfileString(m_section, Key(i), "");
        // Empty slots are skipped, and a path that resolves to one already read is dropped, so the
        // first occurrence wins.
        const std::string path = stored.empty() ? stored : Resolve(stored);
        if (!path.empty() && std::find(m_paths.begin(), m_paths.end(), path) == m_paths.end()) {
            m_paths.push_back(path);
        }
    }
}

void CRecentFileList::WriteList() const {
    if (!m_profile) return;
    // The list is one change: the settings file is written once, not once
    // an entry.
    m_profile->BeginBatch();
    // All m_size keys are written; slots past the count get "" from operator[], which clears
    // entries left from a longer list.
    for (int i = 0; i < m_size; ++i) m_profile->WriteProfileString(m_section, Key(i), (*this)[i]);
    m_profile->EndBatch();
}

void CRecentFileList::UpdateMenu(CMenu* popup) const {
    if (!popup) return;
    int at = -1;
    // The first matching item's position is where the new items go; no match means the pop-up
    // holds no list and is left alone.
    for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
        const UINT id = popup->GetMenuItemID(i);
        if (id >= m_first && id < m_first + static_cast<UINT>(m_size)) {
            if (at < 0) at = i;
            popup->RemoveMenu(static_cast<UINT>(i), MF_BYPOSITION);
            // Removing an item shifts the following ones down, so the same position is looked at
            // again.
            --i;
        }
    }
    if (at < 0) return;
    if (m_paths.empty()) {
        popup->InsertMenu(static_cast<UINT>(at), MF_BYPOSITION | MF_GRAYED, m_first, "Recent Files");
        return;
    }
    for (int i = 0; i < GetCount(); ++i) {
        popup->InsertMenu(
            static_cast<UINT>(at + i), MF_BYPOSITION, m_first + static_cast<UINT>(i),
            "&" + std::to_string(i + 1) + " " + ShownName(m_paths[static_cast<size_t>(i)]));
    }
}

std::string CRecentFileList::ShownName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The name's characters (UTF-8 sequences), so that a cut never splits
    // one.
    std::vector<std::string> characters;
    // A byte StartsCharacter accepts opens a new entry and other bytes join the previous one; the
    // first byte always opens one.
    for (char c : name) {
        if (characters.empty() || StartsCharacter(c))
            characters.emplace_back();
        characters.back() += c;
    }
    if (characters.size() > kShownNameLength) {
        // The start names the game, the end tells names of a series apart
        // and keeps the extension.
        const size_t tail = (kShownNameLength - 1) / 2;
        const size_t head = kShownNameLength - 1 - tail;
        characters.erase(characters.begin() + static_cast<std::ptrdiff_t>(head),
                         characters.end() - static_cast<std::ptrdiff_t>(tail));
        characters.insert(characters.begin() + static_cast<std::ptrdiff_t>(head), kTextEllipsis);
    }
    std::string shown;
    // A single '&' would be read as a mnemonic marker, so it is doubled to show it as written.
    for (const std::string& character : characters) shown += character == "&" ? "&&" : character;
    return shown;
}
