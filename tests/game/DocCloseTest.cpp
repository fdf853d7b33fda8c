// The document's close and save handlers against the frame's flags: what a
// close asks, when it is refused, when the month resumes, and what a save
// leaves on disk.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "GameFixture.h"
#include "fakes/TemporaryFiles.h"
#include "platform/core/FileReplace.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class DocCloseTest : public GameTest {
protected:
    void Game(int humans) {
        NewGame(2, humans);
        path = folder + "game.mqd";
        doc.SetPathName(path);
    }
    std::string path;
};

struct SCloseCase {
    const char* name;
    int pumping, closing, humans, modified, canSave, answer;
    bool closes;
    const char* asked;  // "" = nothing asked
    bool resumes;
    bool requested;  // the close was recorded for the end of the wait
    bool saved;
};

TEST_F(DocCloseTest, CloseTable) {
    const std::string saveQuestion = "Save changes to game.mqd?";
    const SCloseCase cases[] = {
        {"inside a wait", 1, 0, 1, 1, 0, kAnswerYes, false, "", false, true, false},
        {"inside a wait, nobody plays", 1, 0, 0, 1, 1, kAnswerYes, false, "", false, true, false},
        {"the game closes itself", 0, 1, 1, 1, 0, kAnswerNo, true, "", false, false, false},
        {"closes itself, nobody plays", 0, 1, 0, 1, 1, kAnswerNo, true, "", false, false, false},
        {"nobody plays, yes", 0, 0, 0, 1, 1, kAnswerYes, true, "Do you want to end the game?",
         false, false, false},
        {"nobody plays, no", 0, 0, 0, 1, 1, kAnswerNo, false, "Do you want to end the game?", true,
         false, false},
        {"not modified", 0, 0, 1, 0, 0, kAnswerNo, true, "", false, false, false},
        {"cannot save, yes", 0, 0, 1, 1, 0, kAnswerYes, true, "Close MERCAVO without saving data.",
         false, false, false},
        {"cannot save, no", 0, 0, 1, 1, 0, kAnswerNo, false, "Close MERCAVO without saving data.",
         true, false, false},
        {"can save, no", 0, 0, 1, 1, 1, kAnswerNo, true, saveQuestion.c_str(), false, false, false},
        {"can save, yes", 0, 0, 1, 1, 1, kAnswerYes, true, saveQuestion.c_str(), false, false, true},
        {"can save, cancel", 0, 0, 1, 1, 1, kAnswerCancel, false, saveQuestion.c_str(), true, false,
         false},
    };
    Game(1);
    for (const SCloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        frame = CFakeFrameService();
        fs::remove(path);
        ASSERT_EQ(doc.SetPlayerCount(c.humans, 1), 1);
        doc.SetModifiedFlag(c.modified != 0);
        frame.pumping = c.pumping;
        frame.closing = c.closing;
        frame.canSaveNow = c.canSave;
        frame.messageBoxAnswer = c.answer;

        EXPECT_EQ(doc.CanCloseFrame(), c.closes);
        if (*c.asked) {
            ASSERT_EQ(frame.messages.size(), 1u);
            EXPECT_EQ(frame.messages[0], c.asked);
        } else {
            EXPECT_TRUE(frame.messages.empty());
        }
        const bool resumed = std::count(frame.calls.begin(), frame.calls.end(),
                                        "ResumeAfterDeclinedClose") > 0;
        EXPECT_EQ(resumed, c.resumes);
        EXPECT_EQ(frame.closeRequested, c.requested);
        EXPECT_EQ(fs::exists(path), c.saved);
        if (c.saved) {
            EXPECT_FALSE(doc.IsModified());
        }
    }
}

TEST_F(DocCloseTest, TheEndQuestionDefaultsToNo) {
    Game(0);
    // What the new game's set-up asked of the frame is no concern here.
    frame.calls.clear();
    frame.messageBoxAnswer = kAnswerNo;
    EXPECT_FALSE(doc.CanCloseFrame());
    ASSERT_FALSE(frame.calls.empty());
    EXPECT_EQ(frame.calls[0], "ShowMessageBox(" +
                                  std::to_string(kMessageBoxYesNo | kMessageIconExclamation |
                                                 kMessageDefaultButton2) +
                                  ")");
}

TEST_F(DocCloseTest, ACopyKeepsTheGamesPathAndItsModifiedFlag) {
    Game(1);
    doc.SetModifiedFlag(true);
    const std::string copy = folder + "BACKUP.MQD";
    ASSERT_EQ(doc.DoSave(copy, 0), 1);
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_TRUE(doc.IsModified());

    const std::string judged = folder + "QORDIN.mqd";
    ASSERT_EQ(doc.DoSave(judged, 1), 1);
    EXPECT_EQ(doc.GetPathName(), judged);
    EXPECT_FALSE(doc.IsModified());
    // What was saved loads.
    CVDoc loaded;
    EXPECT_EQ(loaded.LoadFile(copy), -1);
}

TEST_F(DocCloseTest, SavesThatDoNotHappen) {
    Game(1);
    doc.SetPathName("");
    // No name and the prompt cancelled: nothing saved, the prompt started
    // from the title with the game's extension.
    EXPECT_EQ(doc.DoSave("", 1), 0);
    EXPECT_NE(std::find(frame.calls.begin(), frame.calls.end(), "PromptSaveName(Untitled.mqd)"),
              frame.calls.end());
    // The game may not be saved now: a beep, no file.
    frame.canSaveNow = 0;
    EXPECT_EQ(doc.DoSave(path, 1), 0);
    EXPECT_EQ(frame.beepCount, 1);
    EXPECT_FALSE(fs::exists(path));
    // The prompt's answer is saved to once saving is allowed.
    frame.canSaveNow = 1;
    frame.promptedName = folder + "chosen.mqd";
    EXPECT_EQ(doc.DoSave("", 1), 1);
    EXPECT_EQ(doc.GetPathName(), folder + "chosen.mqd");
}

// A save whose written file cannot take the name leaves the file that was
// there, and the game marked changed until a save goes through.
TEST_F(DocCloseTest, AFailedSaveKeepsTheOldFile) {
    Game(1);
    std::ofstream(path, std::ios::binary) << "the old game";
    doc.SetModifiedFlag(true);
    CFileReplace::SetRenameErrorForTests(EIO);
    EXPECT_EQ(doc.DoSave(path, 1), 0);
    CFileReplace::SetRenameErrorForTests(0);
    EXPECT_EQ(ReadAll(path), "the old game");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.DoSave(path, 1), 1);
    EXPECT_NE(ReadAll(path), "the old game");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(TemporaryFilesIn(folder), std::vector<std::string>{});
}

namespace doc_close_failed_saves {

namespace fs = std::filesystem;

constexpr const char* kOldBytes = "the old game";

// Where the save goes and what is there before it.
struct SPlace {
    std::string path;
    bool oldFile = false;
    fs::perms oldMode = fs::perms::none;
    std::string reason;
};

// A folder its user cannot create files in. No folder's mode stops root:
// for root it is the system's /sys, which refuses every new file.
SPlace ReadOnlyFolder(const std::string& folder) {
    if (geteuid() != 0) {
        fs::create_directories(folder + "locked");
        fs::permissions(folder + "locked", fs::perms::owner_read | fs::perms::owner_exec);
        return {folder + "locked/feb.mqd", false, fs::perms::none, "permission denied"};
    }
    const bool readOnlyDisk = ::access("/sys", W_OK) != 0 && errno == EROFS;
    return {"/sys/feb.mqd", false, fs::perms::none,
            readOnlyDisk ? "read-only disk" : "permission denied"};
}

struct SWhere {
    const char* name;
    std::function<SPlace(const std::string& folder)> place;
    // The disk takes this many bytes of the save (-1: as many as it has).
    int64_t space = -1;
    // The written file's rename over the target fails with this (0: no).
    int renameError = 0;
};

const fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
const fs::perms kWritable = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;

const SWhere kWheres[] = {
    {"a folder that does not exist",
     [](const std::string& f) {
         return SPlace{f + "nosuchdir/feb.mqd", false, fs::perms::none, "no such folder"};
     }},
    {"a folder that is a file",
     [](const std::string& f) {
         std::ofstream(f + "notes.txt") << "notes";
         return SPlace{f + "notes.txt/feb.mqd", false, fs::perms::none, "no such folder"};
     }},
    // The mark on the file holds for whoever saves, root as well.
    {"a read-only file",
     [](const std::string& f) {
         return SPlace{f + "feb.mqd", true, kReadOnly, "read-only file"};
     }},
    {"a read-only folder", ReadOnlyFolder},
    // The disk fills after the first kilobyte of the save.
    {"a disk that fills during the write",
     [](const std::string& f) {
         return SPlace{f + "feb.mqd", true, kWritable, "disk full"};
     },
     1024},
    // The whole game is written, and its rename fails.
    {"a rename that fails",
     [](const std::string& f) {
         return SPlace{f + "feb.mqd", true, kWritable, "disk error"};
     },
     -1, EIO},
};

// How the person asked for the save.
enum EHow { kSave, kSaveAs, kCloseQuestion };
struct SHow {
    const char* name;
    EHow how;
};
const SHow kHows[] = {
    {"Save", kSave}, {"Save As", kSaveAs}, {"the question on close", kCloseQuestion}};

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class FailedSaveTest : public DocCloseTest {
protected:
    void TearDown() override {
        CFileReplace::SetSpaceLeftForTests(-1);
        CFileReplace::SetRenameErrorForTests(0);
        // A locked folder of the test is opened again for its removal.
        std::error_code ignored;
        fs::permissions(folder + "locked", fs::perms::owner_all, ignored);
        DocCloseTest::TearDown();
    }
    // The save asked for as the person asks: the result the caller sees.
    bool Ask(EHow how, const std::string& target) {
        frame.canSaveNow = 1;
        switch (how) {
            case kSave:
                doc.SetPathName(target);
                return doc.DoSave(doc.GetPathName(), 1) != 0;
            case kSaveAs:
                frame.promptedName = target;
                return doc.DoSave("", 1) != 0;
            case kCloseQuestion:
                doc.SetPathName(target);
                frame.messageBoxAnswer = kAnswerYes;
                return doc.CanCloseFrame();
        }
        return false;
    }
};

// Every failed save is one box naming the file and the reason; the file
// that was there keeps its bytes and mode, no temporary file is left, the
// game stays marked changed and keeps its name, and a close does not
// happen.
TEST_F(FailedSaveTest, EveryFailedSaveIsToldAndLeavesEverythingAsItWas) {
    Game(1);
    for (const SWhere& where : kWheres) {
        for (const SHow& how : kHows) {
            SCOPED_TRACE(std::string(where.name) + ", " + how.name);
            const SPlace place = where.place(folder);
            if (place.oldFile) {
                std::error_code absent;
                fs::permissions(place.path, fs::perms::owner_all, fs::perm_options::add, absent);
                std::ofstream(place.path, std::ios::binary | std::ios::trunc) << kOldBytes;
                fs::permissions(place.path, place.oldMode);
            }
            const std::string saveFolder = place.path.substr(0, place.path.rfind('/') + 1);
            const bool listable = fs::is_directory(saveFolder) && saveFolder != "/sys/";
            const std::vector<std::string> before =
                listable ? FolderEntries(saveFolder) : std::vector<std::string>{};
            const std::string name = "game.mqd";
            doc.SetPathName(folder + name);
            doc.SetModifiedFlag(true);
            frame = CFakeFrameService();
            CFileReplace::SetSpaceLeftForTests(where.space);
            CFileReplace::SetRenameErrorForTests(where.renameError);

            EXPECT_FALSE(Ask(how.how, place.path));
            CFileReplace::SetSpaceLeftForTests(-1);
            CFileReplace::SetRenameErrorForTests(0);

            const std::string told = "Could not save " + place.path + ": " + place.reason + ".";
            std::vector<std::string> expected{told};
            if (how.how == kCloseQuestion)
                expected.insert(expected.begin(), "Save changes to feb.mqd?");
            EXPECT_EQ(frame.messages, expected);
            EXPECT_TRUE(doc.IsModified());
            if (how.how == kSaveAs) {
                EXPECT_EQ(doc.GetPathName(), folder + name);
            }
            if (how.how == kCloseQuestion) {
                EXPECT_EQ(
                    std::count(frame.calls.begin(), frame.calls.end(), "ResumeAfterDeclinedClose"),
                    1);
            }
            if (place.oldFile) {
                EXPECT_EQ(ReadAll(place.path), kOldBytes);
                EXPECT_EQ(fs::status(place.path).permissions(), place.oldMode);
            } else {
                EXPECT_FALSE(fs::exists(place.path));
            }
            if (listable) {
                EXPECT_EQ(FolderEntries(saveFolder), before);
            }
        }
    }
}

// Once the cause is gone the same save goes through: a file that may be
// written keeps its mode, and its owner and group (which root may give).
TEST_F(FailedSaveTest, TheSameSaveGoesThroughOnceTheCauseIsGone) {
    Game(1);
    const std::string path = folder + "feb.mqd";
    std::ofstream(path, std::ios::binary) << kOldBytes;
    fs::permissions(path, kReadOnly);
    doc.SetPathName(path);
    doc.SetModifiedFlag(true);
    EXPECT_EQ(doc.DoSave(path, 1), 0);
    fs::permissions(path, kWritable);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 1234, 5678), 0);
    }
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    frame.messages.clear();
    EXPECT_EQ(doc.DoSave(path, 1), 1);
    EXPECT_TRUE(frame.messages.empty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(fs::status(path).permissions(), kWritable);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    CVDoc loaded;
    EXPECT_EQ(loaded.LoadFile(path), -1);
}

}  // namespace doc_close_failed_saves

}  // namespace
