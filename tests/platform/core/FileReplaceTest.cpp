// A whole file replaced as a desktop program saves it: what is left beside
// it, and what the new file takes over from the old one.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "FileReplaceTestSupport.h"
#include "SystemFlush.h"
#include "fakes/TempFolder.h"
#include "platform/core/FileReplace.h"

namespace file_replace_test {

namespace {

namespace fs = std::filesystem;

using file_replace_support::Entries;
using file_replace_support::ReadText;

// What lies in the folder before a save stays as it was, whatever its name:
// a save creates its own temporary file and removes only that one.
TEST(FileReplace, NothingElseInTheFolderIsTouched) {
    CTempFolder temp;
    const fs::path path = temp.Path() / "feb.mqd";
    const fs::path elsewhere = temp.Path() / "elsewhere.txt";
    std::ofstream(elsewhere) << "another file";
    // Names an earlier program may have used for its temporary files.
    std::ofstream(temp.Path() / "feb.mqd.saving") << "half a game";
    std::ofstream(temp.Path() / ".saving-feb") << "half a game";
    fs::create_symlink(elsewhere, temp.Path() / "feb.mqd.tmp");
    const std::vector<std::string> before = Entries(temp.Path());

    for (const char* bytes : {"the game", "a new game"}) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(CFileReplace::Write(path.string(), std::string(bytes)), "");
        EXPECT_EQ(ReadText(path), bytes);
        std::vector<std::string> expected = before;
        expected.push_back("feb.mqd");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Entries(temp.Path()), expected);
        EXPECT_EQ(ReadText(temp.Path() / "feb.mqd.saving"), "half a game");
        EXPECT_EQ(ReadText(elsewhere), "another file");
    }
}

// The new file takes the old one's mode, and its owner and group where the
// user may give them (root may).
TEST(FileReplace, TheReplacedFileKeepsItsModeOwnerAndGroup) {
    CTempFolder temp;
    const fs::path path = temp.Path() / "feb.mqd";
    std::ofstream(path) << "the old game";
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 1234, 5678), 0);
    }

    EXPECT_EQ(CFileReplace::Write(path.string(), std::string("the new game")), "");
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(ReadText(path), "the new game");
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    EXPECT_EQ(after.st_uid, root ? 1234u : before.st_uid);
    EXPECT_EQ(after.st_gid, root ? 5678u : before.st_gid);
}

// A save through a symbolic link writes the file the link names (through
// every link of a chain, to a file not there yet as well); the link stays
// a link to it, and nothing is left in either folder.
TEST(FileReplace, ASaveThroughALinkWritesTheFileItNames) {
    CTempFolder temp;
    const fs::path games = temp.Path() / "games";
    const fs::path links = temp.Path() / "links";
    fs::create_directories(games);
    fs::create_directories(links);
    struct SCase {
        const char* name;
        // The link's text, and what it leads to from the links' folder.
        std::string linkText;
        fs::path file;
        bool fileThere;
        bool chain;
    };
    const SCase cases[] = {
        {"an absolute link", (games / "a.mqd").string(), games / "a.mqd", true, false},
        {"a relative link", "../games/b.mqd", games / "b.mqd", true, false},
        {"a link to a link", "c-step.mqd", games / "c.mqd", true, true},
        {"a link to a file not there yet", "../games/d.mqd", games / "d.mqd", false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fileThere) std::ofstream(c.file) << "the old game";
        if (c.chain) fs::create_symlink(c.file, links / c.linkText);
        const fs::path link = links / (std::string("link-") + c.file.filename().string());
        fs::create_symlink(c.linkText, link);
        const std::vector<std::string> gamesBefore = Entries(games);

        EXPECT_EQ(CFileReplace::Write(link.string(), std::string("the new game")), "");
        ASSERT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link).string(), c.linkText);
        EXPECT_EQ(ReadText(c.file), "the new game");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.file)));
        std::vector<std::string> gamesAfter = gamesBefore;
        if (!c.fileThere) gamesAfter.push_back(c.file.filename().string());
        std::sort(gamesAfter.begin(), gamesAfter.end());
        EXPECT_EQ(Entries(games), gamesAfter);
    }
    EXPECT_EQ(Entries(links), (std::vector<std::string>{"c-step.mqd", "link-a.mqd", "link-b.mqd",
                                                        "link-c.mqd", "link-d.mqd"}));
}

// A file known by more names than one is written where it is: every name
// shows the new bytes.
TEST(FileReplace, AFileWithOtherNamesKeepsThemAll) {
    CTempFolder temp;
    const fs::path path = temp.Path() / "feb.mqd";
    const fs::path other = temp.Path() / "other name.mqd";
    std::ofstream(path) << "the old game, somewhat longer than the new one";
    fs::create_hard_link(path, other);
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    EXPECT_EQ(CFileReplace::Write(path.string(), std::string("the new game")), "");
    struct stat after {};
    ASSERT_EQ(::stat(other.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(ReadText(path), "the new game");
    EXPECT_EQ(ReadText(other), "the new game");
    EXPECT_EQ(Entries(temp.Path()), (std::vector<std::string>{"feb.mqd", "other name.mqd"}));
}

// Every name the system takes is saved, however long, a new file as an old
// one.
TEST(FileReplace, EveryNameTheSystemTakesIsSaved) {
    CTempFolder temp;
    const long longest = ::pathconf(temp.Path().c_str(), _PC_NAME_MAX);
    ASSERT_GE(longest, 255);
    for (size_t length : {size_t{249}, size_t{250}, size_t{255}}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'n') + ".mqd";
        const fs::path path = temp.Path() / name;
        EXPECT_EQ(CFileReplace::Write(path.string(), std::string("a new game")), "");
        EXPECT_EQ(CFileReplace::Write(path.string(), std::string("the game again")), "");
        EXPECT_EQ(ReadText(path), "the game again");
    }
    EXPECT_EQ(Entries(temp.Path()).size(), 3u);
}

// The seams of the disk are given back whatever a test did with them.
class FileReplaceSeams : public ::testing::Test {
protected:
    void TearDown() override {
        CFileReplace::SetRenameErrorForTests(0);
        CFileReplace::SetSpaceLeftForTests(-1);
    }
    CTempFolder temp;
    const fs::path path = temp.Path() / "feb.mqd";
};

// The system flushes the written file before it takes the name, and the
// folder after the rename; a file written where it is, after its old bytes
// were kept beside it (the copy and its folder flushed first); a save whose
// rename fails flushes no folder.
TEST_F(FileReplaceSeams, EverySaveReachesTheDisk) {
    struct SCase {
        const char* name;
        std::function<void()> prepare;
        int renameError;
        system_flush::SCounts added;
    };
    const SCase cases[] = {
        {"a new file", [] {}, 0, {1, 1}},
        {"a file replaced", [&] { std::ofstream(path) << "the old game"; }, 0, {1, 1}},
        {"a file with two names",
         [&] {
             std::ofstream(path) << "the old game";
             fs::create_hard_link(path, temp.Path() / "other.mqd");
         },
         0,
         {2, 1}},
        {"a rename that fails", [&] { std::ofstream(path) << "the old game"; }, EIO, {1, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path);
        fs::remove(temp.Path() / "other.mqd");
        c.prepare();
        CFileReplace::SetRenameErrorForTests(c.renameError);
        const system_flush::SCounts before = system_flush::Counts();
        CFileReplace::Write(path.string(), std::string("the new game"));
        const system_flush::SCounts after = system_flush::Counts();
        CFileReplace::SetRenameErrorForTests(0);
        EXPECT_EQ(after.files - before.files, c.added.files);
        EXPECT_EQ(after.folders - before.folders, c.added.folders);
    }
}

// The folder's flush after the rename fails: the file holds the new bytes,
// and the person is told that it was replaced and what failed after.
TEST_F(FileReplaceSeams, AFolderFlushThatFailsIsToldAfterTheReplace) {
    std::ofstream(path) << "the old game";
    system_flush::FailNextFlushOf(temp.Path().string(), EIO);
    const std::string reason = CFileReplace::Write(path.string(), std::string("the new game"));
    EXPECT_EQ(CFileReplace::FailureText(path.string(), reason),
              path.string() + " was replaced, but its flush to the disk failed: disk error.");
    EXPECT_EQ(ReadText(path), "the new game");
    EXPECT_EQ(Entries(temp.Path()), std::vector<std::string>{"feb.mqd"});
}

// A rename that fails: the save is told and the old file stays with its
// bytes and mode, and no temporary file; one the folder refuses is written
// where the file is, as the saver may write the file.
TEST_F(FileReplaceSeams, ARenameThatFailsIsToldOrWrittenInPlace) {
    struct SCase {
        int error;
        const char* reason;
        const char* bytes;
    };
    const SCase cases[] = {
        {EIO, "disk error", "the old game"},
        {EXDEV, ::strerror(EXDEV), "the old game"},
        {ENOSPC, "disk full", "the old game"},
        {EACCES, "", "the new game"},
        {EPERM, "", "the new game"},
    };
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.error);
        std::ofstream(path, std::ios::trunc) << "the old game";
        fs::permissions(path, mode);
        CFileReplace::SetRenameErrorForTests(c.error);
        std::string expected = c.reason;
        if (!expected.empty()) expected[0] = static_cast<char>(std::tolower(expected[0]));
        EXPECT_EQ(CFileReplace::Write(path.string(), std::string("the new game")), expected);
        EXPECT_EQ(ReadText(path), c.bytes);
        EXPECT_EQ(fs::status(path).permissions(), mode);
        EXPECT_EQ(Entries(temp.Path()), std::vector<std::string>{"feb.mqd"});
    }
}

// A file written where it is (it has other names) and a disk without room
// for it: it is told, and every name keeps the old bytes.
TEST_F(FileReplaceSeams, AFullDiskLeavesAFileWrittenInPlaceAsItWas) {
    const fs::path other = temp.Path() / "other.mqd";
    std::ofstream(path) << "the old game";
    fs::create_hard_link(path, other);
    CFileReplace::SetSpaceLeftForTests(5);
    EXPECT_EQ(CFileReplace::Write(path.string(), std::string("the new game")), "disk full");
    EXPECT_EQ(ReadText(path), "the old game");
    EXPECT_EQ(ReadText(other), "the old game");
}

// The bytes one writer saves: a header naming it, then its letter.
std::string WriterBytes(char letter, size_t size) {
    std::string bytes = std::string("writer ") + letter + "\n";
    bytes.resize(size, letter);
    return bytes;
}

// The temporary files of the saves in a folder.
std::vector<fs::path> SavingFilesIn(const fs::path& folder, const char* prefix) {
    std::vector<fs::path> found;
    for (const std::string& name : Entries(folder))
        if (name.rfind(prefix, 0) == 0) found.push_back(folder / name);
    return found;
}

// A save run in a child process whose files may not grow beyond `limit`
// bytes: the write that would is refused ("file too large"), or, where
// the program leaves that signal alone, it ends the program there.
file_replace_support::SChildRun SaveUnderSizeLimit(const fs::path& path, const std::string& bytes,
                                                   rlim_t limit, bool limitEndsProgram,
                                                   const std::function<void()>& prepare = {}) {
    return file_replace_support::RunInChild([&] {
        ::umask(022);
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        const rlimit size{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &size);
        ::signal(SIGXFSZ, limitEndsProgram ? SIG_DFL : SIG_IGN);
        if (prepare) prepare();
        return CFileReplace::Write(path.string(), bytes);
    });
}

bool EndedBySizeLimit(const file_replace_support::SChildRun& run) {
    return WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGXFSZ;
}

// A private game ended in the middle of its save: the copy it left is no
// more open than the game's own file, and has its owner and group (root
// gives them), from before its first byte.
TEST(FileReplace, ACopyIsNeverMoreOpenThanItsFile) {
    const bool root = ::geteuid() == 0;
    for (mode_t mode : {mode_t{0600}, mode_t{0640}}) {
        SCOPED_TRACE(mode);
        CTempFolder temp;
        const fs::path path = temp.Path() / "M_NINFO.DAT";
        std::ofstream(path) << "the old code";
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        if (root) {
            ASSERT_EQ(::chown(path.c_str(), 1234, 5678), 0);
        }

        const auto run = SaveUnderSizeLimit(path, std::string(65536, 'n'), 4096, true);
        ASSERT_TRUE(EndedBySizeLimit(run)) << "status " << run.status;
        const std::vector<fs::path> left =
            SavingFilesIn(temp.Path(), CFileReplace::kTemporaryPrefix);
        ASSERT_EQ(left.size(), 1u);
        struct stat copy {};
        ASSERT_EQ(::stat(left[0].c_str(), &copy), 0);
        EXPECT_EQ(copy.st_size, 4096);
        EXPECT_EQ(copy.st_mode & 07777 & ~mode, 0u) << std::oct << (copy.st_mode & 07777);
        if (root) {
            EXPECT_EQ(copy.st_uid, 1234u);
            EXPECT_EQ(copy.st_gid, 5678u);
        }
        EXPECT_EQ(ReadText(path), "the old code");
    }
}

// A file written where it is (it has two names) whose write stops part-way:
// refused by a limit on the file's size, or its flush failed, it holds its
// old bytes again under both names and nothing is left beside it; with the
// program ended there, its old bytes wait beside it, no more open than it.
TEST(FileReplace, AnInPlaceWriteThatStopsLeavesTheOldBytes) {
    struct SCase {
        const char* name;
        rlim_t sizeLimit;
        bool limitEndsProgram;
        bool flushFails;
        const char* reason;
    };
    const SCase cases[] = {
        {"the size limit refuses a write", 8192, false, false, "file too large"},
        {"the file's flush fails", RLIM_INFINITY, false, true, "disk error"},
        {"the size limit ends the program", 8192, true, false, nullptr},
    };
    const std::string oldBytes = WriterBytes('o', 3000);
    const std::string newBytes = WriterBytes('n', 65536);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTempFolder temp;
        const fs::path path = temp.Path() / "feb.mqd";
        const fs::path other = temp.Path() / "other.mqd";
        std::ofstream(path) << oldBytes;
        ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
        fs::create_hard_link(path, other);
        const auto flushFails = [&] {
            if (c.flushFails) system_flush::FailNextFlushOf(path.string(), EIO);
        };

        const auto run =
            SaveUnderSizeLimit(path, newBytes, c.sizeLimit, c.limitEndsProgram, flushFails);
        if (c.reason) {
            EXPECT_TRUE(WIFEXITED(run.status)) << "status " << run.status;
            EXPECT_EQ(run.told, c.reason);
            for (const fs::path& name : {path, other}) {
                const std::string now = ReadText(name);
                EXPECT_TRUE(now == oldBytes)
                    << name << " holds " << now.size() << " bytes, from " << now.substr(0, 9);
            }
            EXPECT_EQ(Entries(temp.Path()), (std::vector<std::string>{"feb.mqd", "other.mqd"}));
            continue;
        }
        ASSERT_TRUE(EndedBySizeLimit(run)) << "status " << run.status;
        const std::vector<fs::path> kept = SavingFilesIn(temp.Path(), CFileReplace::kKeptPrefix);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(ReadText(kept[0]) == oldBytes);
        EXPECT_EQ(fs::status(kept[0]).permissions() & ~fs::perms(0640), fs::perms::none);
    }
}

// A name that holds a named pipe, a socket or a device (also behind a
// link) is never replaced and nothing waits on it: the save is refused,
// and each stays what it was.
TEST(FileReplace, WhatIsNotARegularFileIsNeverReplaced) {
    CTempFolder temp;
    const fs::path& folder = temp.Path();
    struct SCase {
        const char* name;
        // The name saved, and what lies at the end of it.
        fs::path saved;
        fs::path target;
        mode_t type;
    };
    std::vector<SCase> cases = {
        {"a named pipe", folder / "HIST_2.TXT", folder / "HIST_2.TXT", S_IFIFO},
        {"a socket", folder / "s", folder / "s", S_IFSOCK},
        {"a named pipe behind a link", folder / "BACKUP.MQD", folder / "pipe", S_IFIFO},
    };
    ASSERT_EQ(::mkfifo(cases[0].target.c_str(), 0644), 0);
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(cases[1].target.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, cases[1].target.c_str());
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::mkfifo(cases[2].target.c_str(), 0644), 0);
    fs::create_symlink("pipe", cases[2].saved);
    // The null device's numbers, as a file linked to discard it would be.
    const dev_t nullDevice = ::makedev(1, 3);
    const fs::path device = folder / "HIST_1.TXT";
    if (::mknod(device.c_str(), S_IFCHR | 0666, nullDevice) == 0)
        cases.push_back({"a device", device, device, S_IFCHR});
    else
        std::cout << "no device node made as uid " << ::geteuid() << ": that case is left out\n";
    const std::vector<std::string> before = Entries(folder);

    const auto run = file_replace_support::RunInChild(
        [&] {
            std::string told;
            for (const SCase& c : cases)
                told += CFileReplace::Write(c.saved.string(), std::string("the new game")) + "\n";
            return told;
        },
        std::chrono::seconds(30));
    ::close(listening);
    ASSERT_FALSE(run.overran) << "a save waited on what it writes";
    std::string expected;
    for (size_t i = 0; i < cases.size(); ++i) expected += "it is not a regular file\n";
    EXPECT_EQ(run.told, expected);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        struct stat after {};
        ASSERT_EQ(::lstat(c.target.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & S_IFMT, c.type);
        if (c.type == S_IFCHR) EXPECT_EQ(after.st_rdev, nullDevice);
    }
    EXPECT_TRUE(fs::is_symlink(folder / "BACKUP.MQD"));
    EXPECT_EQ(Entries(folder), before);
}

// Two programs save one name at once, 300 times each (two copies of the
// game ending their months on one program folder), while a third reads it:
// every save is whole under the name, none fails, and the reader only ever
// finds one writer's whole file.
TEST(FileReplaceTogether, TwoWritersOfOneNameEachSaveWhole) {
    CTempFolder temp;
    const fs::path path = temp.Path() / "BACKUP.MQD";
    constexpr int kRounds = 300;
    const std::string bytes[2] = {WriterBytes('A', 200000), WriterBytes('B', 204800)};
    int reasons[2] = {-1, -1};
    pid_t writers[2] = {-1, -1};
    for (int w = 0; w < 2; ++w) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        writers[w] = ::fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            // The writer tells every failure's reason, one a line.
            ::close(pipeEnds[0]);
            for (int round = 0; round < kRounds; ++round) {
                const std::string reason = CFileReplace::Write(path.string(), bytes[w]);
                if (!reason.empty()) {
                    const std::string line = reason + "\n";
                    [[maybe_unused]] ssize_t told = ::write(pipeEnds[1], line.data(), line.size());
                }
            }
            ::_exit(0);
        }
        ::close(pipeEnds[1]);
        reasons[w] = pipeEnds[0];
    }
    int looks = 0;
    std::vector<std::string> torn;
    int running = 2;
    while (running > 0) {
        const std::string seen = ReadText(path);
        ++looks;
        if (!seen.empty() && seen != bytes[0] && seen != bytes[1] && torn.size() < 3)
            torn.push_back(seen.substr(0, 9) + "... of " + std::to_string(seen.size()) + " bytes");
        running = 0;
        for (pid_t& writer : writers) {
            if (writer <= 0) continue;
            int status = 0;
            if (::waitpid(writer, &status, WNOHANG) == writer) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                writer = 0;
            } else {
                ++running;
            }
        }
    }
    for (int w = 0; w < 2; ++w) {
        EXPECT_EQ(file_replace_support::ReadToEnd(reasons[w]), "") << "writer " << w;
    }
    EXPECT_EQ(torn, std::vector<std::string>{}) << "in " << looks << " looks";
    const std::string last = ReadText(path);
    EXPECT_TRUE(last == bytes[0] || last == bytes[1]);
    EXPECT_EQ(Entries(temp.Path()), std::vector<std::string>{"BACKUP.MQD"});
}

}  // namespace

}  // namespace file_replace_test
