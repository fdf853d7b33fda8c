// The fixture game that the fuzz targets keep between inputs: an input that
// took a record gets a fresh copy of the game, in checking mode an input
// that changed the game without saying so stops the target, and a game that
// no longer loads stops it with the loader's report.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fakes/OrderGameFixture.h"
#include "fuzz/FuzzGame.h"
#include "game/VDoc.h"

namespace fuzzgame_test {

const std::vector<uint8_t>& FixtureBytes() {
    static const std::vector<uint8_t> bytes = MakeOrderGameBytes(
        (std::filesystem::temp_directory_path() / "mercavo_fuzzgame_test").string() + "/");
    return bytes;
}

class FuzzGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(FixtureBytes().empty());
        setenv("MERCAVO_FUZZ_CHECK", "1", 1);
    }
    void TearDown() override { unsetenv("MERCAVO_FUZZ_CHECK"); }
};

TEST_F(FuzzGameTest, AnInputThatTookARecordGetsAFreshCopyOfTheGame) {
    CFuzzGame game(FixtureBytes());
    int loaded = 0;
    {
        CFuzzGame::CRun run(game);
        loaded = run.Doc().GetWaitTime();
        run.Doc().SetWaitTime(loaded + 7);
        run.MarkChanged();
    }
    CFuzzGame::CRun next(game);
    EXPECT_EQ(next.Doc().GetWaitTime(), loaded);
}

TEST_F(FuzzGameTest, AnInputThatChangedTheGameUnmarkedStopsTheTarget) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            CFuzzGame game(FixtureBytes());
            CFuzzGame::CRun run(game);
            run.Doc().SetWaitTime(run.Doc().GetWaitTime() + 7);
        },
        "The game changed though no record of the input was taken");
    // An input that leaves the game alone passes the check.
    CFuzzGame game(FixtureBytes());
    { CFuzzGame::CRun run(game); }
    CFuzzGame::CRun again(game);
    EXPECT_TRUE(again.Checking());
}

TEST_F(FuzzGameTest, AGameThatNoLongerLoadsStopsTheTarget) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            CFuzzGame game(FixtureBytes());
            CFuzzGame::CRun run(game);
            run.MarkChanged();
            run.Doc().SetYear(run.Doc().GetGameYears() + 1);
            run.CheckSavesAndLoads();
        },
        "The game no longer loads: calendar");
    // References between the records that do not hold are left to the
    // save, which refuses to write such a game.
    CFuzzGame game(FixtureBytes());
    CFuzzGame::CRun run(game);
    run.MarkChanged();
    run.Doc().GetMap().GetLeague(0).GetTeam(0).SetOwner(run.Doc().CompanyCount());
    ASSERT_FALSE(run.Doc().RecordsFitTogether());
    run.CheckSavesAndLoads();
}

}  // namespace fuzzgame_test
