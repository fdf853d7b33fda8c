// Whose file a save may replace goes by the file: an ordinary user writes a
// file he may write wherever it lies, and its owner stays; he does not
// replace one he may not write, whatever the folder lets him do.

#include <gtest/gtest.h>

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

struct SCase {
    const char* name;
    mode_t folderMode;
    bool fileThere;
    uid_t fileOwner;
    mode_t fileMode;
    // What the save tells: "" when it went through.
    const char* reason;
};

const SCase kCases[] = {
    {"another's file in a folder anyone may write", 0777, true, kRoot, 0644, "permission denied"},
    {"another's file he may write, in a folder anyone may write", 0777, true, kRoot, 0666, ""},
    {"his own file in a sticky folder", 01777, true, kUser, 0644, ""},
    {"another's file he may write, in a sticky folder", 01777, true, kRoot, 0666, ""},
    {"his own file in a folder he cannot write", 0755, true, kUser, 0644, ""},
    {"another's file he may write, in a folder he cannot write", 0755, true, kRoot, 0666, ""},
    {"his own file marked read-only", 0777, true, kUser, 0444, "read-only file"},
    {"a new file in a folder he cannot write", 0755, false, kRoot, 0, "permission denied"},
};

using file_replace_support::Entries;
using file_replace_support::ReadText;

fs::path CaseFolder(const fs::path& root, size_t index) {
    return root / ("case" + std::to_string(index));
}

void Prepare(const fs::path& root) {
    ::chmod(root.c_str(), 0755);
    for (size_t i = 0; i < std::size(kCases); ++i) {
        const SCase& c = kCases[i];
        const fs::path folder = CaseFolder(root, i);
        fs::create_directories(folder);
        ::chmod(folder.c_str(), c.folderMode);
        if (!c.fileThere) continue;
        const fs::path file = folder / "feb.mqd";
        std::ofstream(file) << kOldBytes;
        ASSERT_EQ(::chown(file.c_str(), c.fileOwner, c.fileOwner == kRoot ? 0 : kGroup), 0);
        ::chmod(file.c_str(), c.fileMode);
    }
}

// Runs every case's save as the ordinary user in a child process: what each
// save told, one a line.
std::vector<std::string> SaveAsTheUser(const fs::path& root) {
    int ends[2];
    if (::pipe(ends) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(kGroup) != 0 || ::setuid(kUser) != 0)
            ::_exit(2);
        for (size_t i = 0; i < std::size(kCases); ++i) {
            const std::string path = (CaseFolder(root, i) / "feb.mqd").string();
            const std::string line = CFileReplace::Write(path, std::string(kNewBytes)) + "\n";
            if (::write(ends[1], line.data(), line.size()) != static_cast<ssize_t>(line.size()))
                ::_exit(3);
        }
        ::_exit(0);
    }
    ::close(ends[1]);
    const std::string told = file_replace_support::ReadToEnd(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    std::vector<std::string> lines;
    std::istringstream in(told);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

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
        if (!c.fileThere) {
            EXPECT_EQ(Entries(folder), std::vector<std::string>{});
            continue;
        }
        EXPECT_EQ(ReadText(file), *c.reason ? kOldBytes : kNewBytes);
        struct stat after {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_uid, c.fileOwner);
        EXPECT_EQ(after.st_mode & 07777, c.fileMode);
        EXPECT_EQ(Entries(folder), std::vector<std::string>{"feb.mqd"});
    }
}

}  // namespace

}  // namespace file_replace_owner_test
