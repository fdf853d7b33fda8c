// Whose file a save may replace goes by the file: an ordinary user writes a
// file he may write wherever it lies, and its owner stays; he does not
// replace one he may not write, whatever the folder lets him do.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "FileReplaceTestSupport.h"
#include "fakes/TempFolder.h"
#include "platform/core/FileReplace.h"

namespace file_replace_owner_test {

namespace {

namespace fs = std::filesystem;

// The ordinary user the saves run as (the system's "nobody").
constexpr uid_t kUser = 65534;
constexpr gid_t kGroup = 65534;
constexpr uid_t kRoot = 0;
constexpr const char* kOldBytes = "the old game";
constexpr const char* kNewBytes = "the new game";
// The folders' time before the saves: a file made in one, even one removed
// again, moves it on.
constexpr time_t kFolderTime = 1000000000;

struct SCase {
    const char* name;
    mode_t folderMode;
    uid_t folderOwner;
    bool fileThere;
    uid_t fileOwner;
    gid_t fileGroup;
    mode_t fileMode;
    // What the save tells: "" when it went through.
    const char* reason;
};

const SCase kCases[] = {
    {"another's file in a folder anyone may write", 0777, kRoot, true, kRoot, 0, 0644,
     "permission denied"},
    {"another's file he may write, in a folder anyone may write", 0777, kRoot, true, kRoot, 0, 0666,
     ""},
    {"his own file in a sticky folder", 01777, kRoot, true, kUser, kGroup, 0644, ""},
    {"another's file he may write, in a sticky folder", 01777, kRoot, true, kRoot, 0, 0666, ""},
    {"his own file in a folder he cannot write", 0755, kRoot, true, kUser, kGroup, 0644, ""},
    {"another's file he may write, in a folder he cannot write", 0755, kRoot, true, kRoot, 0, 0666,
     ""},
    {"his own file marked read-only", 0777, kRoot, true, kUser, kGroup, 0444, "read-only file"},
    {"another's file his group may write, in his folder", 0755, kUser, true, kRoot, kGroup, 0464,
     ""},
    {"another's file his group may not write, in his folder", 0755, kUser, true, kRoot, kGroup,
     0644, "permission denied"},
    {"a new file in a folder he cannot write", 0755, kRoot, false, kRoot, 0, 0,
     "permission denied"},
};

using file_replace_support::Entries;
using file_replace_support::ReadText;

fs::path CaseFolder(const fs::path& root, size_t index) {
    return root / ("case" + std::to_string(index));
}

// His own settings folder, where the old bytes of a file he writes where it
// lies are kept when its folder takes no copy of them.
fs::path SettingsFolder(const fs::path& root) {
    return root / "config";
}

void Prepare(const fs::path& root) {
    ::chmod(root.c_str(), 0755);
    fs::create_directories(SettingsFolder(root));
    ASSERT_EQ(::chown(SettingsFolder(root).c_str(), kUser, kGroup), 0);
    for (size_t i = 0; i < std::size(kCases); ++i) {
        const SCase& c = kCases[i];
        const fs::path folder = CaseFolder(root, i);
        fs::create_directories(folder);
        ASSERT_EQ(::chown(folder.c_str(), c.folderOwner, c.folderOwner == kRoot ? 0 : kGroup), 0);
        ::chmod(folder.c_str(), c.folderMode);
        if (c.fileThere) {
            const fs::path file = folder / "feb.mqd";
            std::ofstream(file) << kOldBytes;
            ASSERT_EQ(::chown(file.c_str(), c.fileOwner, c.fileGroup), 0);
            ::chmod(file.c_str(), c.fileMode);
        }
        const timespec times[2] = {{kFolderTime, 0}, {kFolderTime, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
    }
}

// Runs every case's save as the ordinary user in a child process: what each
// save told, one a line.
std::vector<std::string> SaveAsTheUser(const fs::path& root) {
    const auto run = file_replace_support::RunInChild([&] {
        ::setenv("XDG_CONFIG_HOME", SettingsFolder(root).c_str(), 1);
        if (::setgroups(0, nullptr) != 0 || ::setresgid(kGroup, kGroup, kGroup) != 0 ||
            ::setresuid(kUser, kUser, kUser) != 0)
            ::_exit(2);
        std::string told;
        for (size_t i = 0; i < std::size(kCases); ++i) {
            const std::string path = (CaseFolder(root, i) / "feb.mqd").string();
            told += CFileReplace::Write(path, std::string(kNewBytes)) + "\n";
        }
        return told;
    });
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << "status " << run.status;
    std::vector<std::string> lines;
    std::istringstream in(run.told);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The rule is the system's: he writes a file his group may write, and a
// save refused him made nothing in the folder on its way (the folder's time
// stays). The files keep every part of their owner and mode; a file he
// writes where it lies leaves no copy of its old bytes behind.
TEST(FileReplaceOwner, AnOrdinaryUserWritesWhatHeMayWriteAndNothingElse) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "files of another owner can only be made by root, and this runs as uid "
                     << ::geteuid();
    CTempFolder temp;
    Prepare(temp.Path());
    const std::vector<std::string> told = SaveAsTheUser(temp.Path());
    ASSERT_EQ(told.size(), std::size(kCases));
    for (size_t i = 0; i < std::size(kCases); ++i) {
        const SCase& c = kCases[i];
        SCOPED_TRACE(c.name);
        const fs::path folder = CaseFolder(temp.Path(), i);
        const fs::path file = folder / "feb.mqd";
        EXPECT_EQ(told[i], c.reason);
        if (*c.reason) {
            struct stat after {};
            ASSERT_EQ(::stat(folder.c_str(), &after), 0);
            EXPECT_EQ(after.st_mtim.tv_sec, kFolderTime) << "a file was made in the folder";
        }
        if (!c.fileThere) {
            EXPECT_EQ(Entries(folder), std::vector<std::string>{});
            continue;
        }
        EXPECT_EQ(ReadText(file), *c.reason ? kOldBytes : kNewBytes);
        struct stat after {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_uid, c.fileOwner);
        EXPECT_EQ(after.st_gid, c.fileGroup);
        EXPECT_EQ(after.st_mode & 07777, c.fileMode);
        EXPECT_EQ(Entries(folder), std::vector<std::string>{"feb.mqd"});
    }
    std::vector<std::string> kept;
    for (const auto& entry : fs::recursive_directory_iterator(SettingsFolder(temp.Path())))
        if (entry.is_regular_file()) kept.push_back(entry.path().string());
    EXPECT_EQ(kept, std::vector<std::string>{});
}

}  // namespace

}  // namespace file_replace_owner_test
