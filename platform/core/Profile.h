#pragma once
// The user's settings: sections of keys with integer and string values, kept
// in an INI file under the user's configuration folder ($XDG_CONFIG_HOME or
// ~/.config). It stands in for the system registry key "QUELF" and the
// profile name "MERCAVO\1.0"; each program opens its own profile by name.
// Every write is saved at once, as every file the programs write is saved
// (CFileReplace), so nothing is lost on a crash; a batch of writes (a close
// writes every option) is saved once, at its end. A save that fails is told
// to the program's handler, once until a save goes through again.

#include <functional>
#include <map>
#include <string>

class CProfile {
public:
    // company and product become folder and file: <config>/QUELF/MERCAVO-1.0.ini
    CProfile(const std::string& company, const std::string& product);
    // A profile kept in the given file (tests).
    explicit CProfile(const std::string& path);

    int GetProfileInt(const std::string& section, const std::string& key, int defaultValue) const;
    std::string GetProfileString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const;
    bool WriteProfileInt(const std::string& section, const std::string& key, int value);
    bool WriteProfileString(const std::string& section, const std::string& key,
                            const std::string& value);
    // The writes until the matching EndBatch are saved together by it
    // (false when that save fails). Batches nest.
    void BeginBatch() { ++m_batch; }
    bool EndBatch();

    const std::string& Path() const { return m_path; }
    // The folder the settings file lies in.
    std::string Folder() const { return m_path.substr(0, m_path.find_last_of('/') + 1); }
    static std::string ConfigFolder();
    // Given what the person is told of a failed save ("Could not save PATH:
    // REASON.").
    void SetFailureHandler(std::function<void(const std::string& text)> handler) {
        m_failureHandler = std::move(handler);
    }

private:
    void Load();
    bool Save();
    std::string Text() const;

    std::string m_path;
    std::map<std::string, std::map<std::string, std::string>> m_sections;
    int m_batch = 0;
    bool m_unsaved = false;
    std::function<void(const std::string& text)> m_failureHandler;
    bool m_failureTold = false;
};
