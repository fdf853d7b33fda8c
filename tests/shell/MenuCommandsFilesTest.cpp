// The File menu's saves and opens that fail, as a person gives them: by the
// keys, the menu and the file dialog. Each is told in one box naming the
// file and the reason, and the game the person plays stays as it was. And
// the menu's list of recent files as it is shown.

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "fakes/TemporaryFiles.h"
#include "gallery/InMenuTask.h"
#include "platform/core/FileReplace.h"
#include "platform/testing/SyntheticInput.h"
#include "platform/ui/RecentFileList.h"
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

// Counts the saves of one file as its folder sees them: a save ends in a
// rename of its temporary file onto the file's name. The kernel merges an
// event into the same one queued just before it, so the temporary file's
// leaving (a name of its own each time) is watched too.
class CSaveCounter {
public:
    explicit CSaveCounter(const fs::path& file)
        : m_name(file.filename().string()), m_watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(
            inotify_add_watch(m_watch, file.parent_path().c_str(), IN_MOVED_FROM | IN_MOVED_TO), 0);
    }
    ~CSaveCounter() { close(m_watch); }
    // The saves since the last call (the kernel queues each at its rename).
    int Take() {
        int saves = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = read(m_watch, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                const bool onto = (event->mask & IN_MOVED_TO) && event->len > 0;
                saves += onto && m_name == event->name ? 1 : 0;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return saves;
    }

private:
    std::string m_name;
    int m_watch;
};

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
    // Save As or Open through the file dialog, the name typed into it.
    void ThroughFileDialog(UINT command, const std::string& name) {
        CAutoAnswer::Set(false);
        CDialog::SetInitHook([name](CDialog& dialog, int) {
            dialog.SetDlgItemText(kFileNameEdit, name);
            dialog.PostMessage(WM_COMMAND, IDOK, 0);
            // The boxes after the dialog answer themselves again.
            CAutoAnswer::Set(true);
        });
        Command(command);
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
         [this](const std::string& target) { ThroughFileDialog(kFileSaveAs, target); },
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
        EXPECT_EQ(TemporaryFilesIn(fs::path(target).parent_path()), std::vector<std::string>{});
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(doc->GetPathName(), gamePath);
        app.reset();
        fs::permissions(gamePath, fs::perms::owner_read | fs::perms::owner_write);
    }
}

// The File menu as Alt+F opens it: with no game used before, "Recent Files"
// greyed in the list's place; with one, that game by its name.
TEST_F(MenuCommandsFilesTest, TheFileMenuNamesTheRecentFilesOrTheirPlace) {
    StartWithGame();
    CRecentFileList& recent = app->GetRecentFiles();
    std::vector<std::string> shown;
    CInMenuTask look([&] {
        const CMenu* file = frame->GetMenu()->GetSubMenu(0);
        const UINT state = file->GetMenuState(ID_FILE_MRU_FILE1, MF_BYCOMMAND);
        shown.push_back(file->GetMenuString(ID_FILE_MRU_FILE1, MF_BYCOMMAND) +
                        (state & MF_GRAYED ? " (greyed)" : ""));
    }, false);
    for (bool empty : {true, false}) {
        while (empty && recent.GetCount() > 0) recent.Remove(0);
        if (!empty) recent.Add(gamePath);
        CSyntheticInput::AltKey('F');
        CSyntheticInput::Then(look, CInMenuTask::kRun);
        for (int i = 0; i < 2; ++i) CSyntheticInput::Key(VK_ESCAPE);
        CMessageLoop::PumpPending();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Recent Files (greyed)", "&1 game.mqd"}));
}

// A saved game that cannot be opened, from the File menu's list of recent
// files: the box names the file and the reason, and the game played before
// goes on as it was. An entry whose file is gone leaves the list; one that
// is there but cannot be opened stays.
TEST_F(MenuCommandsFilesTest, AFailedOpenIsToldWithItsFileAndKeepsTheRunningGame) {
    StartWithGame();
    const std::vector<uint8_t> game = ReadBytes(gamePath);
    const std::string folder = config.Folder();
    auto write = [](const std::string& path, std::vector<uint8_t> bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    };
    std::vector<uint8_t> half(game.begin(), game.begin() + static_cast<long>(game.size() / 2));
    std::vector<uint8_t> otherVersion = game;
    otherVersion[64] = 4;  // the format version after the 64-byte header
    const std::string notes = "Notes for the next game: buy land in the harbour first.\n";
    fs::create_directories(folder + "folder.mqd");
    struct SCase {
        const char* name;
        std::string path;
        std::string text;
        bool gone = false;
    };
    const std::vector<SCase> cases = {
        {"missing", folder + "gone.mqd", "no such file.", true},
        {"cut short", write(folder + "half.mqd", half), "the file is cut short."},
        {"not a saved game", write(folder + "notes.mqd", {notes.begin(), notes.end()}),
         "it is not a saved game of MERCAVO."},
        {"another version", write(folder + "old.mqd", otherVersion),
         "it was saved by another version of MERCAVO.\nUnavailable file.\nDifferent file "
         "version."},
        {"a folder", folder + "folder.mqd", "it is a folder."},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        doc->SetModifiedFlag(false);
        const std::vector<uint8_t> running = doc->SaveBytes();
        app->GetRecentFiles().Add(c.path);
        app->GetRecentFiles().WriteList();
        boxes.clear();
        Command(kRecentFile1);
        EXPECT_EQ(boxes, std::vector<std::string>{"Could not open " + c.path + ": " + c.text});
        EXPECT_EQ(doc->SaveBytes(), running);
        EXPECT_EQ(doc->GetPathName(), gamePath);
        EXPECT_TRUE(frame->IsWindow());
        const CRecentFileList& recent = app->GetRecentFiles();
        bool listed = false;
        for (int i = 0; i < recent.GetCount(); ++i) listed |= recent[i] == c.path;
        EXPECT_EQ(listed, !c.gone);
        // The list as the next run of the program reads it.
        CRecentFileList stored(&app->GetProfile());
        stored.ReadList();
        EXPECT_EQ(stored[0] == c.path, !c.gone);
    }
}

// An open and a save each put their game first in the recent files, which
// the settings keep: each writes the settings file once, the whole list in
// it.
TEST_F(MenuCommandsFilesTest, AnOpenAndASaveWriteTheSettingsOnceEach) {
    StartWithGame();
    const std::string other = config.Folder() + "other.mqd";
    fs::copy_file(gamePath, other);
    doc->SetModifiedFlag(false);
    CSaveCounter settings(app->GetProfile().Path());

    ThroughFileDialog(kFileOpen, other);
    EXPECT_EQ(app->GetDocument()->GetPathName(), other);
    EXPECT_EQ(settings.Take(), 1) << "File > Open";

    // The opened game's turn, which the held chain does not reach.
    frame->EnableInput(1);
    app->GetDocument()->SetModifiedFlag(true);
    EXPECT_TRUE(Key('S', true));
    EXPECT_FALSE(app->GetDocument()->IsModified());
    EXPECT_EQ(settings.Take(), 1) << "Ctrl+S";

    CProfile written(app->GetProfile().Path());
    CRecentFileList stored(&written);
    stored.ReadList();
    EXPECT_EQ(stored[0], other);
    EXPECT_EQ(stored[1], gamePath);
}

// Ctrl+H where history texts cannot be written: one box names the first
// file that failed; each such file stays as it was (a read-only one
// whoever runs the game), and every other company's text is written.
TEST_F(MenuCommandsFilesTest, HistoryTextsNotWrittenAreToldOnce) {
    StartWithGame();
    CTempFolder home;
    const std::string first = home.Folder() + "HIST_1.TXT";
    const std::string second = home.Folder() + "HIST_2.TXT";
    fs::create_directories(first);
    std::ofstream(second, std::ios::binary) << "an older history";
    fs::permissions(second, fs::perms::owner_read);
    const char* before = std::getenv("MERCAVO_HOME");
    const std::string kept = before ? before : "";
    setenv("MERCAVO_HOME", home.Folder().c_str(), 1);
    boxes.clear();
    EXPECT_TRUE(Key('H', true));
    setenv("MERCAVO_HOME", kept.c_str(), 1);
    EXPECT_EQ(boxes, std::vector<std::string>{"Could not save " + first + ": it is a folder."});
    std::ifstream in(second, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "an older history");
    EXPECT_GT(fs::file_size(home.Folder() + "HIST_3.TXT"), 0u);
    EXPECT_EQ(TemporaryFilesIn(home.Path()), std::vector<std::string>{});
}

// Ctrl+H in a game of three companies where an earlier game of eight (and
// one of the most companies a game can have) left its history texts: only
// this game's three are there after it. A name that is a folder's cannot
// go: the box names it with its reason, and every other text goes.
TEST_F(MenuCommandsFilesTest, HistoryTextsLeaveNoneOfAnEarlierLargerGame) {
    StartWithGame();
    ASSERT_EQ(doc->CompanyCount(), 3);
    const std::string home = config.Folder() + "home/";
    fs::create_directories(home);
    const auto file = [&home](int n) { return home + "HIST_" + std::to_string(n) + ".TXT"; };
    const std::string earlier = "an earlier game's history";
    const char* before = std::getenv("MERCAVO_HOME");
    const std::string kept = before ? before : "";
    setenv("MERCAVO_HOME", home.c_str(), 1);
    for (const int inTheWay : {0, 5}) {
        SCOPED_TRACE(inTheWay);
        for (const int n : {1, 2, 3, 4, 5, 6, 7, 8, 32}) {
            fs::remove_all(file(n));
            if (n != inTheWay) std::ofstream(file(n), std::ios::binary) << earlier;
        }
        if (inTheWay) fs::create_directories(file(inTheWay) + "/notes");
        boxes.clear();
        EXPECT_TRUE(Key('H', true));
        std::vector<std::string> told;
        if (inTheWay) told.push_back("Could not remove " + file(inTheWay) + ": it is a folder.");
        EXPECT_EQ(boxes, told);
        for (const int n : {1, 2, 3}) {
            const std::vector<uint8_t> text = ReadBytes(file(n));
            EXPECT_EQ(std::string(text.begin(), text.end()).rfind("MERCAVO Company's history", 0),
                      0u)
                << n;
        }
        for (const int n : {4, 5, 6, 7, 8, 32}) EXPECT_EQ(fs::exists(file(n)), n == inTheWay) << n;
    }
    setenv("MERCAVO_HOME", kept.c_str(), 1);
}

}  // namespace

}  // namespace menu_commands_files_test
