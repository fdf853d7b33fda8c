// The small pieces of the platform core: generator, clock, program folder,
// profile, memory blocks and formatting.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "fakes/TempFolder.h"
#include "platform/core/Clock.h"
#include "platform/core/ClonePtr.h"
#include "platform/core/MemBlock.h"
#include "platform/core/Profile.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/RuntimeRandom.h"
#include "platform/core/TextFormat.h"

// Seed(1) must always give these first five draws, so anything built on the generator replays the
// same way from a given seed.
TEST(RuntimeRandom, SeedOneGivesTheKnownSequence) {
    CRuntimeRandom::Seed(1);
    for (int expected : {41, 18467, 6334, 26500, 19169})
        EXPECT_EQ(CRuntimeRandom::Next(), expected);
}

// Draws 100000 times from an arbitrary seed and checks each against 0 and kMax; the ASSERT ends
// the test at the first draw outside.
TEST(RuntimeRandom, DrawsStayWithinFifteenBits) {
    CRuntimeRandom::Seed(0xDEADBEEF);
    for (int i = 0; i < 100000; ++i) {
        int x = CRuntimeRandom::Next();
        ASSERT_GE(x, 0);
        ASSERT_LE(x, CRuntimeRandom::kMax);
    }
}

TEST(Clock, TimeScaleScalesDurations) {
    // The scale is static state every CClock caller sees, so it is saved here and restored at the
    // end.
    double saved = CClock::TimeScale();
    CClock::SetTimeScale(0);
    EXPECT_EQ(CClock::Scale(60000), 0);
    CClock::SetTimeScale(0.5);
    EXPECT_EQ(CClock::Scale(60000), 30000);
    CClock::SetTimeScale(-3);  // nonsense falls back to real time
    EXPECT_EQ(CClock::Scale(1000), 1000);
    // A negative duration comes out as 0 instead of being scaled.
    EXPECT_EQ(CClock::Scale(-5), 0);
    CClock::SetTimeScale(saved);
}

TEST(Clock, TicksAdvance) {
    uint32_t start = CClock::GetTickCount();
    CClock::SleepReal(5);
    // The difference is taken in uint32_t, so it stays correct even if the tick counter wraps in
    // between.
    EXPECT_GE(static_cast<uint32_t>(CClock::GetTickCount() - start), 4u);
}

TEST(ProgramFolder, OverrideAndEnvironment) {
    // An override wins and gains a trailing slash. Clearing it with an empty string hands the
    // choice to MERCAVO_HOME, and with neither set the folder still ends in a slash.
    CProgramFolder::Override("/tmp/somewhere");
    EXPECT_EQ(CProgramFolder::Get(), "/tmp/somewhere/");
    EXPECT_EQ(CProgramFolder::File("ORIGINAL.MQM"), "/tmp/somewhere/ORIGINAL.MQM");
    CProgramFolder::Override("");
    setenv("MERCAVO_HOME", "/tmp/home", 1);
    EXPECT_EQ(CProgramFolder::Get(), "/tmp/home/");
    unsetenv("MERCAVO_HOME");
    EXPECT_EQ(CProgramFolder::Get().back(), '/');
}

TEST(Profile, ValuesSurviveAReopen) {
    auto folder = std::filesystem::temp_directory_path() / "mercavo_profile_test";
    std::filesystem::remove_all(folder);
    // XDG_CONFIG_HOME points the profile's file into a temporary folder. The backslash in the
    // second constructor argument becomes a dash in the file name.
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    {
        CProfile profile("QUELF", "MERCAVO\\1.0");
        EXPECT_EQ(profile.Path(), (folder / "QUELF/MERCAVO-1.0.ini").string());
        EXPECT_EQ(profile.GetProfileInt("OptionData", "WaitTime", 5), 5);
        EXPECT_TRUE(profile.WriteProfileInt("OptionData", "WaitTime", -3));
        // A leading space, a newline, a trailing backslash and an '=' in a value must all survive
        // the save and the reopen unchanged.
        EXPECT_TRUE(profile.WriteProfileString("OptionData", "Music", " two\nlines\\ "));
        EXPECT_TRUE(profile.WriteProfileString("Recent File List", "File1", "a=b.mqd"));
    }
    CProfile profile("QUELF", "MERCAVO\\1.0");
    EXPECT_EQ(profile.GetProfileInt("OptionData", "WaitTime", 5), -3);
    EXPECT_EQ(profile.GetProfileString("OptionData", "Music", ""), " two\nlines\\ ");
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File1", ""), "a=b.mqd");
    EXPECT_EQ(profile.GetProfileString("Nope", "File1", "dflt"), "dflt");
    // A value that is not a number gives the default.
    profile.WriteProfileString("OptionData", "Bad", "12abc");
    // Leading digits are read and the rest ignored, so "12abc" gives 12. Only text with no leading
    // number, or one too large for an int, falls back to the default.
    EXPECT_EQ(profile.GetProfileInt("OptionData", "Bad", 7), 12);
    profile.WriteProfileString("OptionData", "Bad", "abc");
    EXPECT_EQ(profile.GetProfileInt("OptionData", "Bad", 7), 7);
    profile.WriteProfileString("OptionData", "Bad", "99999999999");
    EXPECT_EQ(profile.GetProfileInt("OptionData", "Bad", 7), 7);
    unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(folder);
}

// A batch's writes reach the file together at its end (the outer end of
// nested batches); until then the file holds what it held.
TEST(Profile, ABatchIsSavedAtItsEnd) {
    auto path = std::filesystem::temp_directory_path() / "mercavo_batch.ini";
    std::filesystem::remove(path);
    CProfile profile(path.string());
    ASSERT_TRUE(profile.WriteProfileInt("S", "before", 1));
    // Two BeginBatch calls nest. The inner EndBatch returns true but saves nothing, so a fresh
    // CProfile on the same path still sees only "before".
    profile.BeginBatch();
    profile.BeginBatch();
    profile.WriteProfileInt("S", "a", 2);
    ASSERT_TRUE(profile.EndBatch());
    profile.WriteProfileInt("S", "b", 3);
    EXPECT_EQ(CProfile(path.string()).GetProfileInt("S", "a", -1), -1);
    EXPECT_EQ(CProfile(path.string()).GetProfileInt("S", "before", -1), 1);
    // The outer EndBatch writes a, and also b, which was written after the inner end.
    ASSERT_TRUE(profile.EndBatch());
    const CProfile saved(path.string());
    EXPECT_EQ(saved.GetProfileInt("S", "a", -1), 2);
    EXPECT_EQ(saved.GetProfileInt("S", "b", -1), 3);
    // Outside a batch every write is saved at once again.
    profile.WriteProfileInt("S", "c", 4);
    EXPECT_EQ(CProfile(path.string()).GetProfileInt("S", "c", -1), 4);
    std::filesystem::remove(path);
}

// The settings are saved as every file is: a link to them stays a link, a
// file marked read-only keeps its bytes, and a save that fails is told with
// the file and the reason, once until a save goes through again.
TEST(Profile, ASettingsSaveFollowsLinksAndTellsItsFailureOnce) {
    CTempFolder temp;
    const std::filesystem::path kept = temp.Path() / "kept.ini";
    const std::filesystem::path link = temp.Path() / "settings.ini";
    std::ofstream(kept) << "[S]\nold=1\n";
    // The link is relative to kept.ini. The save must write through it and leave the link as a
    // link.
    std::filesystem::create_symlink("kept.ini", link);
    CProfile profile(link.string());
    std::vector<std::string> told;
    profile.SetFailureHandler([&told](const std::string& text) { told.push_back(text); });

    EXPECT_TRUE(profile.WriteProfileInt("S", "new", 2));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(CProfile(kept.string()).GetProfileInt("S", "new", -1), 2);
    EXPECT_EQ(CProfile(kept.string()).GetProfileInt("S", "old", -1), 1);

    // With the target read-only both writes fail, yet the handler hears only the first, naming the
    // link's path and the reason.
    std::filesystem::permissions(kept, std::filesystem::perms::owner_read);
    EXPECT_FALSE(profile.WriteProfileInt("S", "new", 3));
    EXPECT_FALSE(profile.WriteProfileInt("S", "new", 4));
    EXPECT_EQ(told, std::vector<std::string>{"Could not save " + link.string() +
                                             ": read-only file."});
    EXPECT_EQ(CProfile(kept.string()).GetProfileInt("S", "new", -1), 2);
    std::filesystem::permissions(kept, std::filesystem::perms::owner_all);
    // A successful save rearms the report, so the next failure is told again and told grows to
    // two.
    EXPECT_TRUE(profile.WriteProfileInt("S", "new", 5));
    std::filesystem::permissions(kept, std::filesystem::perms::owner_read);
    EXPECT_FALSE(profile.WriteProfileInt("S", "new", 6));
    EXPECT_EQ(told.size(), 2u);
    std::filesystem::permissions(kept, std::filesystem::perms::owner_all);
}

TEST(Profile, DamagedFileLoadsWhatItCan) {
    auto path = std::filesystem::temp_directory_path() / "mercavo_damaged.ini";
    {
        std::ofstream out(path);
        // The file has a line outside any section, CRLF endings, an unclosed bracket, a line
        // without '=' and an empty key. The CRLF line under [S] must still give k as 1.
        out << "garbage line\n[S]\r\nk=1\r\n[broken\nno equals\n=empty key\n";
    }
    CProfile profile(path.string());
    EXPECT_EQ(profile.GetProfileInt("S", "k", 0), 1);
    std::filesystem::remove(path);
}

TEST(MemBlock, ZeroFilledAndGrowsWithZeros) {
    CMemBlock block;
    // A zero-size allocation fails, and a real one starts zero-filled.
    EXPECT_FALSE(block.Alloc(0));
    ASSERT_TRUE(block.Alloc(4));
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(block.Lock()[i], 0);
    block.Lock()[3] = 9;
    // Growing keeps the first four bytes, including the 9, and zero-fills bytes 4 to 63.
    ASSERT_TRUE(block.ReAlloc(64));
    EXPECT_EQ(block.Lock()[3], 9);
    for (size_t i = 4; i < 64; ++i) EXPECT_EQ(block.Lock()[i], 0);
    CMemBlock moved = std::move(block);
    EXPECT_TRUE(block.IsEmpty());
    EXPECT_EQ(moved.Size(), 64u);
}

// A copy owns its own bytes; an empty block copies as an empty one.
TEST(MemBlock, ACopyHoldsItsOwnBytes) {
    CMemBlock block;
    ASSERT_TRUE(block.Alloc(3));
    block.Lock()[1] = 7;
    CMemBlock copy(block);
    ASSERT_EQ(copy.Size(), 3u);
    // Distinct addresses and an unchanged original show the copy has its own storage.
    EXPECT_NE(copy.Lock(), block.Lock());
    copy.Lock()[1] = 8;
    EXPECT_EQ(block.Lock()[1], 7);
    copy = CMemBlock();
    EXPECT_TRUE(copy.IsEmpty());
    copy = block;
    EXPECT_EQ(copy.Lock()[1], 7);
    CMemBlock empty;
    // Assigning an empty block leaves the target empty with size 0 rather than holding on to its
    // old bytes.
    copy = empty;
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(copy.Size(), 0u);
}

namespace {

// A record whose copy constructor starts a new record from an old one, as
// a type drawn from another does, while its assignment copies it whole.
struct SDrawnRecord {
    SDrawnRecord() = default;
    // The copy constructor ignores its source and sets the name to "new", while the defaulted
    // assignment copies the name.
    SDrawnRecord(const SDrawnRecord&) : name("new") {}
    SDrawnRecord& operator=(const SDrawnRecord&) = default;
    std::string name = "default";
};

}  // namespace

TEST(ClonePtr, CopiesWhatItPointsToWhole) {
    CClonePtr<SDrawnRecord> record = std::make_unique<SDrawnRecord>();
    record->name = "kiosk";
    CClonePtr<SDrawnRecord> copy(record);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), record.get());
    // A copy made through the copy constructor alone would read "new", so reading "kiosk" shows
    // CClonePtr carries the whole object over.
    EXPECT_EQ(copy->name, "kiosk");
    copy->name = "flats";
    EXPECT_EQ(record->name, "kiosk");
    CClonePtr<SDrawnRecord> none;
    copy = none;
    EXPECT_FALSE(copy);
    std::vector<CClonePtr<SDrawnRecord>> table;
    table.push_back(std::make_unique<SDrawnRecord>());
    table.push_back(std::move(record));
    // Copying the vector clones each element, so the copy's second entry has the moved-in record's
    // name but not its address.
    const std::vector<CClonePtr<SDrawnRecord>> tableCopy = table;
    EXPECT_EQ(tableCopy[1]->name, "kiosk");
    EXPECT_NE(tableCopy[1].get(), table[1].get());
}

TEST(TextFormat, GrowsToAnyLength) {
    EXPECT_EQ(FormatText("%d-%s", 7, "x"), "7-x");
    std::string big(5000, 'y');
    // The result is 5001 characters, the whole argument plus '!', with nothing cut off.
    EXPECT_EQ(FormatText("%s!", big.c_str()).size(), 5001u);
    EXPECT_EQ(FormatText("%s", ""), "");
}
