// A saved game opened again, and the files the program saves by itself: an
// opened game is not changed until it is played, a game that cannot be
// opened leaves the start choice, and a monthly backup that cannot be
// written is told once while the game goes on.

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "TurnDriverFixture.h"
#include "fakes/TemporaryFiles.h"

namespace opened_game_test {

namespace {

namespace fs = std::filesystem;

class OpenedGameTest : public TurnDriverTest {
protected:
    // A game of one person and the computer, saved as he saves it in his
    // first input phase (Ctrl+S); the program has closed again.
    fs::path SavedInInputPhase() {
        PlayAtThisMachine(1);
        Start();
        Run();
        EXPECT_TRUE(frame->IsHumanTurnOpen());
        const fs::path path = root.Path() / "g2.mqd";
        EXPECT_EQ(doc->DoSave(path.string(), 1), 1);
        TearDown();
        SetUp();
        trace.clear();
        asked.clear();
        opened.clear();
        return path;
    }
    int Asked(const std::string& text) const {
        return static_cast<int>(std::count(asked.begin(), asked.end(), text));
    }
};

// Opened and left alone, the game is as its file holds it: not marked
// changed after the load, nor once the program has been idle, and its close
// asks nothing. Once the computer companies have moved it has changed.
TEST_F(OpenedGameTest, AnOpenedGameIsUnchangedUntilItIsPlayed) {
    const fs::path saved = SavedInInputPhase();
    Start({saved.string()});
    EXPECT_FALSE(doc->IsModified());
    Run();
    ASSERT_TRUE(frame->IsHumanTurnOpen());
    EXPECT_FALSE(doc->IsModified());
    app->OnIdle(0);
    Run();
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(doc->CanCloseFrame());
    EXPECT_TRUE(asked.empty());

    const int month = doc->GetMonthIndex();
    frame->EndTurn();
    Run();
    ASSERT_TRUE(frame->IsHumanTurnOpen());
    ASSERT_GT(doc->GetMonthIndex(), month);
    EXPECT_TRUE(doc->IsModified());
}

// A saved game named on the command line that cannot be opened: its box
// names it and the reason, and the start choice follows as without one.
TEST_F(OpenedGameTest, AGameThatCannotBeOpenedLeavesTheStartChoice) {
    const fs::path saved = SavedInInputPhase();
    const fs::path cut = root.Path() / "cut.mqd";
    fs::copy_file(saved, cut);
    fs::resize_file(cut, fs::file_size(saved) / 2);
    CancelSetUp();
    Start({cut.string()});
    Run();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0], "Could not open " + cut.string() + ": the file is cut short.");
    EXPECT_EQ(std::count(opened.begin(), opened.end(), static_cast<int>(setup_ids::kStartDialog)),
              1);
    EXPECT_FALSE(doc->IsLoadedGame());
}

// The backup of every month cannot be written: the program folder's
// BACKUP.MQD is a named pipe, and later a file marked read-only. The person
// is told once each time, the game goes on to its end, and the pipe stays
// a pipe; written in between, the backup refused again is told again.
TEST_F(OpenedGameTest, AMonthlyBackupThatCannotBeWrittenIsToldOnce) {
    const fs::path backup = home / CMainFrame::kBackupFile;
    ASSERT_EQ(::mkfifo(backup.c_str(), 0644), 0);
    bool stayedAPipe = false;
    // Months 0 to 3 refused, 4 and 5 written, then refused again.
    onMessage = [&](UINT message) {
        if (message != ePHASE_MONTH_START) return;
        if (doc->GetMonthIndex() == 4) {
            stayedAPipe = fs::is_fifo(backup);
            fs::remove(backup);
        }
        if (doc->GetMonthIndex() == 6) fs::permissions(backup, fs::perms::owner_read);
    };
    Start();
    PlayToEnd();
    const std::string refused = "Could not save " + backup.string() + ": ";
    EXPECT_TRUE(stayedAPipe);
    EXPECT_EQ(Asked(refused + "it is not a regular file."), 1);
    EXPECT_EQ(Asked(refused + "read-only file."), 1);
    // The pipe, then months 4 and 5.
    EXPECT_EQ(backups, 3);
    EXPECT_EQ(Count(ePHASE_GAME_END), 1);
    EXPECT_EQ(launches.size(), 1u);
    EXPECT_EQ(TemporaryFilesIn(home), std::vector<std::string>{});
}

}  // namespace

}  // namespace opened_game_test
