// The company history files: a golden file with a record of every kind and
// records whose parameters lead nowhere, and the file of a company without
// history.

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "JudgeFixture.h"
#include "game/OrderService.h"
#include "judge/JudgeReport.h"
#include "model/CellPoint.h"
#include "model/History.h"
#include "model/League.h"
#include "model/ProTeam.h"
#include "platform/core/Archive.h"
#include "platform/core/ArchiveStream.h"

namespace {

CHistory Stored(int monthIndex, int kind, const std::vector<int>& params) {
    CMemoryStream out;
    CArchive store(out, CArchive::store);
    store.WriteInt(monthIndex);
    store.WriteInt(kind);
    store.WriteInt(static_cast<int>(params.size()));
    for (int p : params) store.WriteInt(p);
    CMemoryStream in(out.Bytes());
    CArchive load(in, CArchive::load);
    CHistory entry;
    entry.Serialize(load);
    return entry;
}

std::vector<int> Codes(const std::string& text) {
    std::vector<int> codes;
    for (char c : text) codes.push_back(static_cast<signed char>(c));
    return codes;
}

std::vector<int> Merger(const std::string& a, const std::string& b) {
    std::vector<int> params{static_cast<int>(a.size()), static_cast<int>(b.size())};
    for (int c : Codes(a + b)) params.push_back(c);
    return params;
}

class HistoryFileTest : public JudgeTest {
protected:
    std::string Judged(int company) {
        EXPECT_TRUE(LoadAndPrepare());
        JudgeAll();
        return doc.GetCompany(company)->BuildHistoryText(
            judge::CJudgeReport::ComputeJudgmentCheck(doc), kFixedClock);
    }
};

TEST_F(HistoryFileTest, EveryKindAndParametersThatLeadNowhere) {
    MakeGame();
    int structure = game->Doc().GetMap().GetStructureTypeCount() - 1;
    std::vector<CHistory>& h = game->Company(1).GetHistory();
    h = {Stored(0, 1, {0}), Stored(0, 2, {1}), Stored(2, 5, {1, 0}), Stored(13, 3, {4}),
         Stored(13, 4, {0}), Stored(14, 6, {2}), Stored(14, 7, {0, structure}),
         Stored(14, 8, {1, structure, 1}), Stored(20, 9, {0, 0}), Stored(20, 9, {1, 1}),
         Stored(25, 10, {0, 0}), Stored(25, 11, {0, 1, 0}), Stored(25, 11, {1, 0, 1}),
         Stored(26, 12, {0, 1, 2}), Stored(30, 13, Codes("Gone Ltd")),
         Stored(33, 14, Codes("New Ltd")), Stored(35, 15, Merger("Gone Ltd", "New Ltd")),
         Stored(35, 5, {1, 1}),
         // A kind without text gets no line and leaves the columns alone.
         Stored(35, 0, {}),
         // Indexes and lengths that lead nowhere.
         Stored(36, 1, {99}), Stored(36, 5, {-1, 0}), Stored(36, 15, {50, 2, 'A', 'B'}),
         Stored(36, 12, {7, 0, 0}), Stored(36, 8, {0, 10000, 5}), Stored(36, 3, {})};
    ExpectGolden(Judged(1), "HIST_2.TXT");
}

TEST_F(HistoryFileTest, ACompanyWithoutHistory) {
    MakeGame();
    game->Company(2).GetHistory().clear();
    std::vector<std::string> lines = SplitLines(Judged(2));
    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ(lines[0],
              "MERCAVO Company's history data\x81\x40"
              "created 2021.3.7  9: 5: 3");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[4].substr(0, 9), "Judge  :0");
    EXPECT_EQ(lines[5].substr(0, 10), "Company:01");
    EXPECT_EQ(lines[7], doc.GetCompany(2)->GetName() + "(COM)");
    EXPECT_EQ(std::vector<std::string>(lines.end() - 5, lines.end()),
              (std::vector<std::string>{"", "Year / Month", "", "End.", ""}));
}

// The judgment of a game of three companies where an earlier game of eight
// (and one of the most companies a game can have) left its history files:
// only this game's three are there after it. A name that is a folder's
// cannot go; it is told with its reason, and every other file goes.
TEST_F(HistoryFileTest, TheJudgmentLeavesNoHistoryOfAnEarlierLargerGame) {
    MakeGame();
    ASSERT_TRUE(LoadAndPrepare());
    JudgeAll();
    ASSERT_EQ(doc.GetCompanyCount(), 3);
    const std::string earlier = "an earlier game's history";
    const auto file = [this](int n) { return folder + "HIST_" + std::to_string(n) + ".TXT"; };
    for (const int inTheWay : {0, 6}) {
        SCOPED_TRACE(inTheWay);
        for (const int n : {1, 2, 3, 4, 5, 6, 7, 8, 32}) {
            std::filesystem::remove_all(file(n));
            if (n != inTheWay) ASSERT_TRUE(WriteTextFileForTest(file(n), earlier));
        }
        if (inTheWay) std::filesystem::create_directories(file(inTheWay) + "/notes");
        const std::string told =
            inTheWay ? "Could not remove " + file(inTheWay) + ": it is a folder." : "";
        EXPECT_EQ(judge::CJudgeReport::Write(doc, folder, kFixedClock), told);
        const int check = judge::CJudgeReport::ComputeJudgmentCheck(doc);
        for (const int n : {1, 2, 3}) {
            EXPECT_EQ(ReadWholeFile(file(n)),
                      doc.GetCompany(n - 1)->BuildHistoryText(check, kFixedClock));
        }
        for (const int n : {4, 5, 6, 7, 8, 32})
            EXPECT_EQ(std::filesystem::exists(file(n)), n == inTheWay) << n;
    }
}

// A team that a company bought in one month and sold in another, through
// the orders of play: both trades are lines of the company's history text
// that the game writes, and of the history file that the judgment writes
// from the game's judgment data file.
TEST_F(HistoryFileTest, ATeamBoughtAndSoldInPlayIsInBothHistoryFiles) {
    MakeGame();
    CVDoc& game = this->game->Doc();
    const std::string team = game.GetMap().GetLeague(0).GetTeam(1).GetName();
    std::string played;
    {
        auto scoped = ScopedDoc(&game);
        game.SetYear(1);
        game.SetMonth(4);
        game.GetOrders().IssueAcquireProTeam(1, 0, 1, 0, CCellPoint(2, 2), -1, 1);
        ASSERT_EQ(game.GetEnterprise(1)->GetLeagueTeam(0), 1);
        game.SetMonth(9);
        game.GetOrders().IssueSellProTeam(1, 0, 1);
        ASSERT_EQ(game.GetEnterprise(1)->GetLeagueTeam(0), -1);
        ASSERT_EQ(game.GetEnterprise(1)->WriteHistoryText(), "");
        played = ReadWholeFile(folder + "HIST_2.TXT");
        game.SetYear(game.GetGameYears());
        game.SetMonth(0);
    }
    const std::vector<std::string> lines = SplitLines(played);
    const std::vector<std::string> trades = {
        "2nd   year       May  Purchased " + team + " from league 1.",
        "            October  Sold " + team + " from league 1."};
    EXPECT_NE(std::search(lines.begin(), lines.end(), trades.begin(), trades.end()), lines.end())
        << played;

    ASSERT_TRUE(LoadAndPrepare());
    JudgeAll();
    ASSERT_EQ(judge::CJudgeReport::Write(doc, folder, kFixedClock), "");
    const std::string judged = ReadWholeFile(folder + "HIST_2.TXT");
    const std::vector<std::string> judgedLines = SplitLines(judged);
    const std::vector<std::string> judgedTrades = {
        "   2 /   5  They purchase " + team + " of the league1.",
        "        10  They sell " + team + " of the league1."};
    EXPECT_NE(std::search(judgedLines.begin(), judgedLines.end(), judgedTrades.begin(),
                          judgedTrades.end()),
              judgedLines.end())
        << judged;
}

}  // namespace
