// The recent-file list keeps one entry per file, under its full path,
// whatever name the file was given by; the names older lists stored as they
// were given still load.

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "UiTestSupport.h"
#include "platform/core/Profile.h"
#include "platform/ui/Menu.h"
#include "platform/ui/RecentFileList.h"

namespace {

namespace fs = std::filesystem;

class RecentFileListTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root = fs::temp_directory_path() / ("mru-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "games" / "old");
        std::ofstream(root / "games" / "mygame.mqd") << "x";
        was = fs::current_path();
        fs::current_path(root / "games");
    }
    void TearDown() override {
        fs::current_path(was);
        fs::remove_all(root);
        UiTest::TearDown();
    }
    std::string Full(const std::string& name) const { return (root / "games" / name).string(); }
    // The menu items the list puts in a File menu, with Exit after them.
    static std::vector<std::string> MenuItems(const CRecentFileList& list) {
        CMenu file;
        file.CreatePopupMenu();
        file.AppendMenu(MF_STRING, 1, "&Open...");
        file.AppendMenu(MF_STRING, ID_FILE_MRU_FILE1, "Recent Files");
        file.AppendMenu(MF_STRING, 2, "E&xit");
        list.UpdateMenu(&file);
        std::vector<std::string> items;
        for (int i = 0; i < file.GetMenuItemCount(); ++i)
            items.push_back(file.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION));
        return items;
    }

    fs::path root;
    fs::path was;
};

// However a file is named when it is added, it is listed once, under its
// full path.
TEST_F(RecentFileListTest, EveryNameOfAFileIsOneEntryUnderItsFullPath) {
    CProfile profile((root / "mru.ini").string());
    CRecentFileList list(&profile);
    for (const std::string& name :
         {std::string("mygame.mqd"), std::string("./mygame.mqd"), std::string("old/../mygame.mqd"),
          Full("mygame.mqd"), (root / "games" / "." / "mygame.mqd").string()}) {
        SCOPED_TRACE(name);
        list.Add(name);
        EXPECT_EQ(list.GetCount(), 1);
        EXPECT_EQ(list[0], Full("mygame.mqd"));
    }
    // A file not saved yet is named the same way.
    list.Add("old/new.mqd");
    EXPECT_EQ(list[0], Full("old/new.mqd"));
    EXPECT_EQ(MenuItems(list),
              (std::vector<std::string>{"&Open...", "&1 new.mqd", "&2 mygame.mqd", "E&xit"}));
}

// An older profile holds a name as it was given and the full path of the
// same file: one entry once the name is found in the current folder; a name
// that is not found stays as it was stored, and the list still loads.
TEST_F(RecentFileListTest, RelativeNamesOfOlderProfilesLoadAndMergeWhereTheyAreFound) {
    CProfile profile((root / "mru.ini").string());
    profile.WriteProfileString("Recent File List", "File1", "mygame.mqd");
    profile.WriteProfileString("Recent File List", "File2", Full("mygame.mqd"));
    profile.WriteProfileString("Recent File List", "File3", "elsewhere.mqd");
    profile.WriteProfileString("Recent File List", "File4", Full("old/../other.mqd"));
    CRecentFileList list(&profile);
    list.ReadList();
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list[0], Full("mygame.mqd"));
    EXPECT_EQ(list[1], "elsewhere.mqd");
    EXPECT_EQ(list[2], Full("other.mqd"));
    EXPECT_EQ(MenuItems(list), (std::vector<std::string>{"&Open...", "&1 mygame.mqd",
                                                         "&2 elsewhere.mqd", "&3 other.mqd",
                                                         "E&xit"}));
    // Written back merged.
    list.WriteList();
    CRecentFileList again(&profile);
    again.ReadList();
    EXPECT_EQ(again.GetCount(), 3);
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File1", ""), Full("mygame.mqd"));
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File4", "-"), "");
}

// The menu shows a file by its name; a name longer than the menu's room
// is shortened in its middle, its start and end kept and the cut marked,
// never inside a character; an '&' of the name shows as one.
TEST_F(RecentFileListTest, ALongNameIsShortenedInItsMiddle) {
    const std::string ellipsis = "\u2026";
    const std::string wide(248, 'W');
    const std::string accents = "\u00e9t\u00e9-" + std::string(60, 'x') + "-\u00e9t\u00e9.mqd";
    const std::string ampersands = "Bell & Co " + std::string(60, 'y') + " & Sons.mqd";
    const struct {
        const char* name;
        std::string path;
        std::string shown;
    } cases[] = {
        {"a short name", "/games/mygame.mqd", "mygame.mqd"},
        {"a name of the room's length", "/g/" + std::string(36, 'a') + ".mqd",
         std::string(36, 'a') + ".mqd"},
        {"a whole path's name", "/g/" + wide + ".mqd",
         std::string(20, 'W') + ellipsis + std::string(15, 'W') + ".mqd"},
        {"two-byte characters at both ends", "/g/" + accents,
         "\u00e9t\u00e9-" + std::string(16, 'x') + ellipsis + std::string(11, 'x') +
             "-\u00e9t\u00e9.mqd"},
        {"ampersands", "/g/" + ampersands,
         "Bell && Co " + std::string(10, 'y') + ellipsis + std::string(8, 'y') + " && Sons.mqd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRecentFileList list(nullptr);
        list.Add(c.path);
        EXPECT_EQ(MenuItems(list),
                  (std::vector<std::string>{"&Open...", "&1 " + c.shown, "E&xit"}));
        EXPECT_EQ(list[0], c.path);
    }
}

}  // namespace
