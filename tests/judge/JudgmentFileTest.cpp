// Loading the judgment data file: a whole file, and damaged files that each
// change one stored field and are refused with their error value.

#include <functional>

#include "JudgeFixture.h"
#include "judge/MapDoc.h"
#include "model/LoadFailure.h"
#include "model/MapData.h"
#include "model/MercavoError.h"

namespace judgment_file_test {

namespace {

// Each test builds the fixture game with MakeGame, may change the game or its bytes, and loads it
// into doc. A load result of -1 is the success that every test asserts before it reads any field.
class JudgmentFileTest : public JudgeTest {};

TEST_F(JudgmentFileTest, LoadsTheGameAtItsEnd) {
    CJudgmentFileFixture& g = MakeGame();
    // The funds are set on the fixture's company before the load, so reading 4321 back shows the
    // value came from the file and not from a default.
    g.Company(1).SetFunds(4321);
    ASSERT_EQ(LoadGame(), -1);
    EXPECT_EQ(doc.GetCompanyCount(), 3);
    EXPECT_EQ(doc.GetPlayYears(), 3);
    EXPECT_EQ(doc.GetFinalYear(), 3);
    // 36 is the three play years times twelve months: the month index of a game read at its end.
    EXPECT_EQ(doc.GetMonthIndex(), 36);
    EXPECT_EQ(doc.GetLoadCount(), 1);
    EXPECT_EQ(doc.GetStartingPlayers(), 1);
    EXPECT_EQ(doc.GetHumanPlayers(), 1);
    EXPECT_EQ(doc.GetCompany(1)->Record().GetFunds(), 4321);
    EXPECT_EQ(doc.GetCompany(1)->GetName(), g.Company(1).GetName());
    EXPECT_EQ(doc.GetMap().GetAreaCount(), 2);
    EXPECT_EQ(doc.GetPersonCount(), g.Doc().GetDirectorTableSize());
    // The map has two areas, so -1 gives the name for all of them and index 2 is already one past
    // the last area, which gives an empty name.
    EXPECT_EQ(doc.GetAreaName(-1), "All");
    EXPECT_EQ(doc.GetAreaName(2), "");
    EXPECT_EQ(doc.GetDataFileInfo(0)->Size(), g.Doc().GetAuthorMark(0)->Size());
    EXPECT_EQ(doc.GetAuthorName(2), g.Doc().GetAuthorName(2));
    // Index 4 holds no data file info, so the call gives null instead of a block.
    EXPECT_EQ(doc.GetDataFileInfo(4), nullptr);
    // With the default options, company 0 is active at the end and company 1 is not. The next test
    // shows that company 0 loses this when no human is left.
    EXPECT_TRUE(doc.GetCompany(0)->IsActive());
    EXPECT_FALSE(doc.GetCompany(1)->IsActive());
}

TEST_F(JudgmentFileTest, AGameWithoutHumansAtItsEndHasNoActiveCompany) {
    SJudgmentFileOptions options;
    // No human remains at the game's end, while the other options keep their defaults.
    options.endingHumans = 0;
    MakeGame(options);
    ASSERT_EQ(LoadGame(), -1);
    EXPECT_FALSE(doc.GetCompany(0)->IsActive());
}

TEST_F(JudgmentFileTest, ANetworkGameIsJudgedAsALocalOneAndKeepsItsPeers) {
    MakeGame();
    CFrameState& frame = game->Doc().GetFrameState();
    // The peer is added to the fixture's frame state before the file is written, so it goes
    // through the byte round trip.
    frame.SetNetworkRoles(1, 0, 0);
    CFrameState::SPeer peer;
    peer.playerNumber = 6;
    peer.company = 0;
    peer.state = 2;
    frame.GetPeers().push_back(peer);
    ASSERT_TRUE(LoadAndPrepare());
    EXPECT_EQ(doc.GetFrameState().IsNetworkGame(), 1);
    ASSERT_EQ(doc.GetFrameState().GetPeers().size(), 1u);
    // The loaded peer reads back with state 4, not the stored 2, and the next player id is 7, one
    // past the peer's number 6.
    EXPECT_EQ(doc.GetFrameState().GetPeers()[0].state, 4);
    EXPECT_EQ(doc.GetFrameState().GetNextPlayerId(), 7);
    EXPECT_EQ(doc.GetFrameState().GetRole4Count(), 1);
    // Even as a network game, the loaded file can be judged through to a final ranking.
    JudgeAll();
    EXPECT_TRUE(doc.IsFinalRanked());
}

TEST_F(JudgmentFileTest, TheWaitIsHeldToTheGamesRange) {
    MakeGame();
    std::vector<uint8_t> bytes = game->Bytes();
    // A wait far above the range is clamped to kMaxWaitTime and the load still succeeds; only a
    // negative wait is refused, as the damaged case NegativeWait shows.
    Put(bytes, game->Layout().wait, 2000000000);
    ASSERT_EQ(doc.LoadBytes(bytes), -1);
    EXPECT_EQ(doc.GetWaitTime(), judge::CArboDoc::kMaxWaitTime);
}

TEST_F(JudgmentFileTest, AFileCutShortCannotBeOpened) {
    MakeGame();
    std::vector<uint8_t> bytes = game->Bytes();
    // Dropping three bytes from the end is enough to refuse the file, and the result is the same
    // kOpenFailed that a missing file gives.
    bytes.resize(bytes.size() - 3);
    EXPECT_EQ(doc.LoadBytes(bytes), judge::CArboDoc::kOpenFailed);
    EXPECT_EQ(doc.LoadFile(folder + "missing.mqd"), judge::CArboDoc::kOpenFailed);
}

// The name becomes the test's name suffix, damage rewrites the good bytes at offsets taken from
// the layout, and error is the load result that the damaged bytes must give.
struct SDamage {
    const char* name;
    std::function<void(std::vector<uint8_t>&, const SLayout&)> damage;
    int error;
};

// The member pointer chooses which offset of the layout to write to. The lambda copies both field
// and value, so it stays valid after Set returns.
auto Set(size_t SLayout::*field, int32_t value) {
    return [=](std::vector<uint8_t>& bytes, const SLayout& layout) {
        Put(bytes, layout.*field, value);
    };
}

// Like Set, but the offset is the field inside company c, as layout.Company places it.
auto SetCompany(int c, size_t SCompanyLayout::*field, int32_t value) {
    return [=](std::vector<uint8_t>& bytes, const SLayout& layout) {
        Put(bytes, layout.Company(c, field), value);
    };
}

// Play years and final year together, so that only the years are wrong.
auto SetYears(int32_t years) {
    // A value of 0 gives no years, and CEnterprise::kMaxYears + 1 gives one year more than a
    // record keeps; because the final year always matches, the year check does not fire instead.
    return [=](std::vector<uint8_t>& bytes, const SLayout& layout) {
        Put(bytes, layout.playYears, years);
        Put(bytes, layout.year, years);
    };
}

// One test runs for each SDamage value in the instantiation below.
class DamagedJudgmentFileTest : public JudgeTest, public ::testing::WithParamInterface<SDamage> {};

TEST_P(DamagedJudgmentFileTest, IsRefusedWithItsError) {
    MakeGame();
    std::vector<uint8_t> bytes = game->Bytes();
    // The undamaged bytes must load first, so each refusal comes from the one change and not from
    // a fixture that was already bad.
    ASSERT_EQ(doc.LoadBytes(bytes), -1);
    // The report is empty after a good load, so the non-empty report after the damaged load
    // belongs to that refusal.
    EXPECT_EQ(CLoadFailure::Report(), "");
    GetParam().damage(bytes, game->Layout());
    // A fresh document loads the damaged bytes, so nothing left over from the good load in doc can
    // hide the failure.
    judge::CArboDoc damaged;
    EXPECT_EQ(damaged.LoadBytes(bytes), GetParam().error);
    // The reason that the refusal's line on the error stream gives.
    EXPECT_NE(CLoadFailure::Report(), "");
}

// Bad header fields (version, the reserved integer, the load count) give the version error; every
// other damaged field gives the contents error.
constexpr int kWrongFile = eMERCAVO_ERROR_VERSION;
constexpr int kBad = eMERCAVO_ERROR_CONTENTS;

// The name lambda turns each param.name into the test's name, so the names must be unique and
// usable as identifiers.
INSTANTIATE_TEST_SUITE_P(
    Judgment, DamagedJudgmentFileTest,
    ::testing::Values(SDamage{"Version2", Set(&SLayout::version, 2), kWrongFile},
                      SDamage{"Version4", Set(&SLayout::version, 4), kWrongFile},
                      SDamage{"SecondInteger1", Set(&SLayout::reserved, 1), kWrongFile},
                      SDamage{"NegativeLoadCount", Set(&SLayout::loadCount, -1), kWrongFile},
                      SDamage{"NegativePeerCount", Set(&SLayout::frame, -1), kBad},
                      SDamage{"NoPlayYears", SetYears(0), kBad},
                      SDamage{"MorePlayYearsThanARecordKeeps", SetYears(CEnterprise::kMaxYears + 1),
                              kBad},
                      SDamage{"GameNotAtItsEnd", Set(&SLayout::year, 2), kBad},
                      SDamage{"Month12", Set(&SLayout::month, 12), kBad},
                      SDamage{"NoAreas", Set(&SLayout::mapAreaCount, 0), kBad},
                      SDamage{"Areas65", Set(&SLayout::mapAreaCount, 65), kBad},
                      SDamage{"NegativeStartingHumans", Set(&SLayout::starting, -1), kBad},
                      SDamage{"MoreHumansThanCompanies", Set(&SLayout::humans, 4), kBad},
                      SDamage{"NoCompanies",
                              [](std::vector<uint8_t>& bytes, const SLayout& layout) {
                                  // Humans go to 0 together with the company count, so the file
                                  // does not fail instead on more humans than companies.
                                  Put(bytes, layout.humans, 0);
                                  Put(bytes, layout.count, 0);
                              },
                              kBad},
                      SDamage{"CompanyOfAnotherAreaCount",
                              SetCompany(1, &SCompanyLayout::areaCount, 3), kBad},
                      SDamage{"ColourBeyondTheTable", SetCompany(1, &SCompanyLayout::colour, 32),
                              kBad},
                      SDamage{"MoreAtWorkThanEmployees",
                              [](std::vector<uint8_t>& bytes, const SLayout& layout) {
                                  // The stored employee count is read first, so at work becomes
                                  // exactly one more than whatever the fixture wrote.
                                  int employees =
                                      Get(bytes, layout.Company(0, &SCompanyLayout::employees));
                                  Put(bytes, layout.Company(0, &SCompanyLayout::atWork),
                                      employees + 1);
                              },
                              kBad},
                      SDamage{"SignOf0", SetCompany(0, &SCompanyLayout::sign1, 0), kBad},
                      SDamage{"SecondSignOf0", SetCompany(2, &SCompanyLayout::sign2, 0), kBad},
                      SDamage{"PresidentBeyondThePersons",
                              SetCompany(1, &SCompanyLayout::president, 100000), kBad},
                      SDamage{"AdviserBeyondThePersons",
                              SetCompany(1, &SCompanyLayout::adviser, 100000), kBad},
                      SDamage{"TeamBeyondTheLeague", SetCompany(1, &SCompanyLayout::teams, 1000),
                              kBad},
                      SDamage{"NegativeStrikeCount",
                              SetCompany(1, &SCompanyLayout::strikeCount, -1), kBad},
                      SDamage{"PersonOfKind3",
                              [](std::vector<uint8_t>& bytes, const SLayout& layout) {
                                  // The upper 16 bits of the first person's word are kept, and
                                  // only the low 16 bits are replaced with 3.
                                  int word = Get(bytes, layout.persons.at(0));
                                  Put(bytes, layout.persons.at(0), (word & ~0xFFFF) | 3);
                              },
                              kBad},
                      SDamage{"NoFirstPersons", Set(&SLayout::d, 0), kBad},
                      SDamage{"NegativeTurnPosition", Set(&SLayout::turnPosition, -1), kBad},
                      SDamage{"NegativeTurnEntry", Set(&SLayout::turnOrder, -1), kBad},
                      SDamage{"NegativeInterest", Set(&SLayout::interest, -1), kBad},
                      SDamage{"NegativeStockEntry", Set(&SLayout::stock, -1), kBad},
                      SDamage{"ViewDirection4", Set(&SLayout::view, 4), kBad},
                      SDamage{"NegativeWait", Set(&SLayout::wait, -1), kBad},
                      SDamage{
                          "FlagOf2",
                          [](std::vector<uint8_t>& bytes,
                             const SLayout& layout) { bytes[layout.flag] = 2; },
                          kBad},
                      SDamage{"NoStructureTypeOfCode45",
                              [](std::vector<uint8_t>& bytes, const SLayout& layout) {
                                  // Every structure type whose code is 45 becomes 44, so no entry
                                  // with code 45 is left, however many there were.
                                  for (size_t i = 0; i < layout.structureTypes.size(); ++i)
                                      if (Get(bytes,
                                              layout.StructureTypeCode(static_cast<int>(i))) == 45)
                                          Put(bytes, layout.StructureTypeCode(static_cast<int>(i)),
                                              44);
                              },
                              kBad},
                      SDamage{"MoreThan256StructureTypes",
                              [](std::vector<uint8_t>& bytes, const SLayout& layout) {
                                  // The word four bytes before the first structure type entry is
                                  // set to 257, one more than 256.
                                  Put(bytes, layout.structureTypes.at(0) - 4, 257);
                              },
                              kBad},
                      SDamage{"StructureTypeWiderThan3",
                              [](std::vector<uint8_t>& bytes, const SLayout& layout) {
                                  // The check confirms that the fixture's first size is 1 before
                                  // it is changed. If the fixture changes, the test fails here
                                  // instead of testing a value that was already there.
                                  EXPECT_EQ(Get(bytes, layout.structureTypeSizes.at(0)), 1);
                                  Put(bytes, layout.structureTypeSizes.at(0), 4);
                              },
                              kBad},
                      SDamage{"StructureTypeOfNoSize",
                              [](std::vector<uint8_t>& bytes, const SLayout& layout) {
                                  // The same guard applies to the word four bytes after the second
                                  // type's size offset, which must be 1 before it is set to 0.
                                  EXPECT_EQ(Get(bytes, layout.structureTypeSizes.at(1) + 4), 1);
                                  Put(bytes, layout.structureTypeSizes.at(1) + 4, 0);
                              },
                              kBad},
                      SDamage{"OwnerBeyondTheCompanies",
                              [](std::vector<uint8_t>& bytes, const SLayout& layout) {
                                  // The owner layer cell chosen by Cell(0, layerOwner, 0, 0) is
                                  // given owner 4 in a game of three companies.
                                  Put(bytes, layout.Cell(0, CMapData::layerOwner, 0, 0), 4);
                              },
                              kBad},
                      SDamage{"LandTypeBeyondTheTable",
                              [](std::vector<uint8_t>& bytes, const SLayout& layout) {
                                  // Land type 256 is written into the land type layer cell at
                                  // Cell(1, layerLandType, 2, 1).
                                  Put(bytes, layout.Cell(1, CMapData::layerLandType, 2, 1), 256);
                              },
                              kBad}),
    [](const ::testing::TestParamInfo<SDamage>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace judgment_file_test
