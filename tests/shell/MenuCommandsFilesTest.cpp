// The File menu's saves that fail, as a person gives them: by the keys, the
// menu and the file dialog. Each is told in one box naming the file and the
// reason, and the game the person plays stays as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/FileReplace.h"
#include "resources/MercavoIds.h"
#include "shell/MenuCommandsFixture.h"

namespace menu_commands_files_test {

namespace {

namespace fs = std::filesystem;
using namespace mercavo_ids;

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class MenuCommandsFilesTest : public MenuCommandsTest {
protected:
    void SetUp() override {
        MenuCommandsTest::SetUp();
        CAutoAnswer::SetScript([this](const std::string& text, int defaultAnswer) {
            boxes.push_back(text);
            return defaultAnswer;
        });
    }
    void TearDown() override {
        CFileReplace::SetSpaceLeftForTests(-1);
        CAutoAnswer::SetScript(nullptr);
        CDialog::SetInitHook(nullptr);
        MenuCommandsTest::TearDown();
    }
    // Save As through the file dialog, the name typed into it.
    void SaveAsTyping(const std::string& name) {
        CAutoAnswer::Set(false);
        CDialog::SetInitHook([name](CDialog& dialog, int) {
            dialog.SetDlgItemText(kFileNameEdit, name);
            dialog.PostMessage(WM_COMMAND, IDOK, 0);
            // The boxes after the dialog answer themselves again.
            CAutoAnswer::Set(true);
        });
        Command(kFileSaveAs);
        CDialog::SetInitHook(nullptr);
    }
    static constexpr int kFileNameEdit = 1152;
    std::vector<std::string> boxes;
};

// Ctrl+S, File > Save and File > Save As (with its dialog), each where the
// save fails.
TEST_F(MenuCommandsFilesTest, AFailedSaveFromTheKeysOrTheMenuIsToldAndChangesNothing) {
    struct SCase {
        const char* name;
        std::function<void(const std::string& target)> give;
        std::function<std::string()> place;
        const char* reason;
    };
    const SCase cases[] = {
        {"Ctrl+S on a read-only file", [this](const std::string&) { EXPECT_TRUE(Key('S', true)); },
         [this] {
             fs::permissions(gamePath, fs::perms::owner_read | fs::perms::group_read);
             return gamePath;
         },
         "read-only file"},
        {"File > Save on a disk that fills",
         [this](const std::string&) {
             CFileReplace::SetSpaceLeftForTests(4096);
             Command(kFileSave);
             CFileReplace::SetSpaceLeftForTests(-1);
         },
         [this] { return gamePath; }, "disk full"},
        {"File > Save As into a folder that does not exist",
         [this](const std::string& target) { SaveAsTyping(target); },
         [this] { return config.Folder() + "nosuchdir/feb.mqd"; }, "no such folder"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithGame();
        const std::string target = c.place();
        const std::vector<uint8_t> oldBytes = ReadBytes(gamePath);
        const fs::perms oldMode = fs::status(gamePath).permissions();
        doc->SetModifiedFlag(true);
        boxes.clear();

        c.give(target);

        const std::string told = "Could not save " + target + ": " + c.reason + ".";
        EXPECT_EQ(boxes, std::vector<std::string>{told});
        EXPECT_EQ(ReadBytes(gamePath), oldBytes);
        EXPECT_EQ(fs::status(gamePath).permissions(), oldMode);
        EXPECT_FALSE(fs::exists(target + ".saving"));
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(doc->GetPathName(), gamePath);
        app.reset();
        fs::permissions(gamePath, fs::perms::owner_read | fs::perms::owner_write);
    }
}

}  // namespace

}  // namespace menu_commands_files_test
