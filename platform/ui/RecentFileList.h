#pragma once
// The recent-file list: up to eight paths, the latest first, kept in the
// profile ("Recent File List", "File1".."File8") and shown in a menu in
// place of the item of the first command (ID_FILE_MRU_FILE1), as "&1 name"
// and so on; an empty list shows that item greyed, as "Recent Files". A
// name longer than kShownNameLength characters is shown shortened in its
// middle, its start and its end kept, so that the menu stays on the screen.
//
// A file is listed once, under its full path (absolute, without "." and
// ".." steps): a name relative to the current folder and the full path of
// the same file are one entry. A relative name read from the profile is
// taken as the full path of the file of that name in the current folder
// when there is one, and kept as it stands otherwise.

#include <string>
#include <vector>

#include "platform/ui/WinDefs.h"

class CMenu;
class CProfile;

constexpr UINT ID_FILE_MRU_FILE1 = 57616;

class CRecentFileList {
public:
    static constexpr size_t kShownNameLength = 40;

    CRecentFileList(CProfile* profile, std::string section = "Recent File List",
                    std::string entryFormat = "File%d", int size = 8,
                    UINT firstCommand = ID_FILE_MRU_FILE1);

    // Puts the file first (moving it up when it is already there).
    void Add(const std::string& path);
    void Remove(int index);
    int GetSize() const { return m_size; }
    int GetCount() const { return static_cast<int>(m_paths.size()); }
    // "" for an index without a file.
    std::string operator[](int index) const;
    UINT FirstCommand() const { return m_first; }

    void ReadList();
    // The whole list, saved in one write of the profile.
    void WriteList() const;
    // Rewrites the items of the list in a pop-up that holds them.
    void UpdateMenu(CMenu* popup) const;

private:
    std::string Key(int index) const;
    // The item's text for a path: its file name, shortened when long, with
    // each '&' doubled.
    static std::string ShownName(const std::string& path);
    // The path a file is listed under: its full path, "" for none.
    static std::string FullPath(const std::string& path);
    // A stored entry as it is listed.
    static std::string Resolve(const std::string& stored);

    CProfile* m_profile;
    std::string m_section;
    std::string m_format;
    int m_size;
    UINT m_first;
    std::vector<std::string> m_paths;
};
