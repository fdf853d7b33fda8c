// The checking mode of the computer player's kept results: with a check
// installed, every gain, lot list, lot value and buildable cell the planner
// takes from what it kept is worked out again the slow way, and every
// type's fit, cost, varied gain and rating too; none may differ by a bit.
// The game itself must come out of the checked turns as it does without.

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <vector>

#include "ComCommandFixture.h"
#include "fakes/MidGame.h"
#include "game/ComCommand.h"
#include "game/ReuseCheck.h"
#include "platform/core/RuntimeRandom.h"

namespace {

// No difference, and each of the kinds was compared at least once.
void ExpectNoDifference(const CReuseCheck& check, std::vector<CReuseCheck::EKind> kinds) {
    std::cout << check.Summary() << "\n";
    EXPECT_EQ(check.Differences(), 0) << check.Summary();
    for (CReuseCheck::EKind kind : kinds)
        EXPECT_GT(check.Count(kind).compared, 0) << "kind " << kind << ": " << check.Summary();
}

class ComReuseCheckTest : public ComCommandTest {
protected:
    // Twelve months of both builders' turns from the start, the game's bytes
    // after each month.
    std::vector<std::vector<uint8_t>> PlayYear(const std::vector<uint8_t>& start) {
        std::vector<std::vector<uint8_t>> months;
        EXPECT_TRUE(doc.LoadBytes(start));
        CRuntimeRandom::Seed(21);
        for (int month = 0; month < 12; ++month) {
            doc.AdvancePlans();
            for (int c = 1; c <= 2; ++c) {
                AdvanceTasks(c);
                CComCommand(doc, c).RunMonth();
            }
            months.push_back(doc.SaveBytes());
        }
        return months;
    }
};

TEST_F(ComReuseCheckTest, FixtureYearReusesOnlyWhatTheSlowWayGivesAndPlaysTheSame) {
    MakeKiosksProfitable();
    MakeBothBuilders();
    const std::vector<uint8_t> start = doc.SaveBytes();
    const auto unchecked = PlayYear(start);
    CReuseCheck check;
    std::vector<std::vector<uint8_t>> checked;
    {
        CReuseCheck::CScope scope(check);
        checked = PlayYear(start);
    }
    // The fixture's structures keep no lot value for a later trial.
    ExpectNoDifference(check, {CReuseCheck::eGAIN, CReuseCheck::eRATING, CReuseCheck::eLOT_LIST,
                               CReuseCheck::eBUILDABLE});
    ASSERT_EQ(checked.size(), unchecked.size());
    for (size_t m = 0; m < checked.size(); ++m)
        EXPECT_TRUE(checked[m] == unchecked[m]) << "the game differs after month " << m;
}

class ComReuseCheckAuthoredTest : public GameTest {};

TEST_F(ComReuseCheckAuthoredTest, MidGameMonthReusesOnlyWhatTheSlowWayGives) {
    if (!HasAuthoredData()) GTEST_SKIP() << "no authored data files in the program folder";
    ASSERT_TRUE(MakeAuthoredMidGame(doc));
    ASSERT_TRUE(doc.LoadBytes(doc.SaveBytes()));
    CReuseCheck check;
    CReuseCheck::CScope scope(check);
    CRuntimeRandom::Seed(5);
    // The first two companies' turns: the whole month of ten takes long
    // under the sanitizers (SimulateReuseCheck plays two years of ten
    // companies in this mode).
    for (int c = 0; c < 2; ++c) CComCommand(doc, c).RunMonth();
    ExpectNoDifference(check, {CReuseCheck::eGAIN, CReuseCheck::eRATING, CReuseCheck::eLOT_LIST,
                               CReuseCheck::eLOT_VALUE, CReuseCheck::eBUILDABLE});
}

// The adviser works out its construction advice by the same planning: the
// advice of two computer companies in the checked month.
TEST_F(ComReuseCheckAuthoredTest, MidGameAdviceReusesOnlyWhatTheSlowWayGives) {
    if (!HasAuthoredData()) GTEST_SKIP() << "no authored data files in the program folder";
    ASSERT_TRUE(MakeAuthoredMidGame(doc));
    CRuntimeRandom::Seed(8);
    CReuseCheck check;
    CReuseCheck::CScope scope(check);
    for (int c = 3; c < 5; ++c) CComCommand(doc, c).BuildAdvice();
    ExpectNoDifference(check, {CReuseCheck::eGAIN, CReuseCheck::eRATING, CReuseCheck::eLOT_LIST,
                               CReuseCheck::eBUILDABLE});
}

}  // namespace
