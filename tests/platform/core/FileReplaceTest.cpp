// A whole file replaced as a desktop program saves it: what is left beside
// it, and what the new file takes over from the old one.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fakes/TempFolder.h"
#include "platform/core/FileReplace.h"

namespace file_replace_test {

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What a save finds at the temporary name: one left by a program ended
// during its save is taken over; a link is never written through.
TEST(FileReplace, WhatLiesAtTheTemporaryName) {
    CTempFolder temp;
    const fs::path path = temp.Path() / "feb.mqd";
    const fs::path temporary = CFileReplace::TemporaryName(path.string());
    const fs::path elsewhere = temp.Path() / "elsewhere.txt";

    std::ofstream(temporary) << "half a game";
    EXPECT_EQ(CFileReplace::Write(path.string(), std::string("the game")), "");
    EXPECT_EQ(ReadText(path), "the game");
    EXPECT_FALSE(fs::exists(temporary));

    std::ofstream(elsewhere) << "another file";
    fs::create_symlink(elsewhere, temporary);
    EXPECT_NE(CFileReplace::Write(path.string(), std::string("a new game")), "");
    EXPECT_EQ(ReadText(elsewhere), "another file");
    EXPECT_EQ(ReadText(path), "the game");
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

}  // namespace

}  // namespace file_replace_test
