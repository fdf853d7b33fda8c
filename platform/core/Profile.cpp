/*
 * Keeps a settings file in memory as sections of keys and values, read on construction and
 * rewritten whole through CFileReplace on each change. Load unescapes the values and Text escapes
 * them again. While a batch is open (m_batch above zero), writes only mark the data unsaved, and
 * the outermost EndBatch saves once.
 */
#include "platform/core/Profile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/core/FileReplace.h"

namespace {

std::string Trim(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Names may not break the file's line structure.
std::string Clean(std::string text) {
    // A key "a=b" is stored as "a_b", and lookups clean the same way, so the two still meet.
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '[' || c == ']' || c == '=') c = '_';
    return text;
}

// Values are kept on one line: newlines and backslashes are escaped.
std::string Escape(const std::string& value) {
    std::string out;
    for (char c : value) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

std::string Unescape(const std::string& value) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        // A trailing lone backslash is kept as it is. After a backslash, n and r become line
        // breaks, and any other character, a backslash included, stands for itself.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        char next = value[++i];
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

}  // namespace

std::string CProfile::ConfigFolder() {
    // An empty XDG_CONFIG_HOME or HOME counts as unset; with neither, the current folder is used.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return xdg;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.config";
    return ".";
}

CProfile::CProfile(const std::string& company, const std::string& product) {
    std::string file = product;
    // Slashes in the product would make subfolders, so they become '-': "a/b" gives a-b.ini.
    for (char& c : file)
        if (c == '\\' || c == '/') c = '-';
    m_path = ConfigFolder() + "/" + company + "/" + file + ".ini";
    Load();
}

CProfile::CProfile(const std::string& path) : m_path(path) {
    Load();
}

void CProfile::Load() {
    std::ifstream in(m_path);
    std::string line, section;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#') continue;
        // Section names are trimmed, so "[ A ]" opens section A.
        if (trimmed.front() == '[' && trimmed.back() == ']') {
            section = Trim(trimmed.substr(1, trimmed.size() - 2));
            continue;
        }
        // The key ends at the first '=', so any later '=' belongs to the value. Lines before any
        // header go to a section with no name.
        size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        // The value is kept exactly as written: leading and trailing blanks are data.
        m_sections[section][Trim(line.substr(0, equals))] = Unescape(line.substr(equals + 1));
    }
}

std::string CProfile::Text() const {
    std::string text;
    for (const auto& [section, keys] : m_sections) {
        text += '[' + section + "]\n";
        for (const auto& [key, value] : keys) text += key + '=' + Escape(value) + '\n';
        text += '\n';
    }
    return text;
}

bool CProfile::Save() {
    std::error_code ignored;
    const auto target = std::filesystem::path(m_path);
    // A folder that cannot be made is told by the save as no such folder.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ignored);
    const std::string failure = CFileReplace::WriteOrExplain(m_path, Text());
    if (failure.empty()) {
        m_failureTold = false;
        return true;
    }
    // Only the first failure in a row reaches the handler; a success rearms it, so a disk that
    // stays full is told once.
    if (!std::exchange(m_failureTold, true) && m_failureHandler) m_failureHandler(failure);
    return false;
}

int CProfile::GetProfileInt(const std::string& section, const std::string& key,
                            int defaultValue) const {
    std::string text = GetProfileString(section, key, std::string());
    if (text.empty()) return defaultValue;
    // errno is cleared so that an ERANGE left from earlier is not read as an overflow here.
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // No digits, an overflow, or a value outside int gives the default; trailing text is ignored,
    // so "12px" reads 12.
    if (end == text.c_str() || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return defaultValue;
    return static_cast<int>(value);
}

std::string CProfile::GetProfileString(const std::string& section, const std::string& key,
                                       const std::string& defaultValue) const {
    auto s = m_sections.find(Clean(section));
    if (s == m_sections.end()) return defaultValue;
    auto k = s->second.find(Clean(key));
    return k == s->second.end() ? defaultValue : k->second;
}

bool CProfile::WriteProfileInt(const std::string& section, const std::string& key, int value) {
    return WriteProfileString(section, key, std::to_string(value));
}

bool CProfile::WriteProfileString(const std::string& section, const std::string& key,
                                  const std::string& value) {
    m_sections[Clean(section)][Clean(key)] = value;
    // Inside a batch the change is only marked; the file is written at EndBatch.
    if (m_batch > 0) {
        m_unsaved = true;
        return true;
    }
    return Save();
}

bool CProfile::EndBatch() {
    // Extra EndBatch calls leave the count at zero. The flag is cleared before Save, so a failed
    // save is not tried again by a later EndBatch.
    if (m_batch > 0) --m_batch;
    if (m_batch > 0 || !m_unsaved) return true;
    m_unsaved = false;
    return Save();
}
