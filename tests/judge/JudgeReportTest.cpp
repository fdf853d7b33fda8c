// The report of a simulated game, compared with the golden JUDGE.TXT: once
// through the program as the game's end starts it, once in process with the
// clock fixed; the game's bonus lines against the points awarded. And the
// program refusing damaged files without touching an earlier report.

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include "fakes/SimulatedGame.h"
#include "fakes/TemporaryFiles.h"
#include "JudgeFixture.h"
#include "fakes/ProgramRun.h"
#include "judge/AnnouncementTexts.h"
#include "judge/DrawJudgeTextWnd.h"
#include "judge/ReportOnlyRun.h"
#include "platform/core/ArchiveStream.h"
#include "platform/core/TextFormat.h"

namespace {

namespace fs = std::filesystem;

class JudgeReportTest : public JudgeTest {
protected:
    void SetUp() override {
        JudgeTest::SetUp();
        const char* home = std::getenv("MERCAVO_HOME");
        if (!home) GTEST_SKIP() << "MERCAVO_HOME names no program folder";
        bin = std::string(home) + "/";
        if (!fs::exists(bin + "qordin") || !fs::exists(bin + "simulate"))
            GTEST_SKIP() << "qordin or simulate is not built";
    }
    // The golden game: seven computer companies, three years, seed 1, saved
    // at the end of the last year into the test's program folder.
    void Simulate() {
        for (const char* file : {"ORIGINAL.MQM", "ORIGINAL.MQP"})
            fs::copy_file(bin + file, folder + file, fs::copy_options::overwrite_existing);
        ASSERT_TRUE(CopySimulatedGame(bin, "--companies 7 --years 3 --seed 1", folder + "QORDIN.mqd"));
    }
    // qordin --report-only in the program folder: its exit status.
    int RunQordin(const std::string& file) {
        std::string command = "cd " + folder + " && MERCAVO_HOME=" + folder +
                              " QT_QPA_PLATFORM=offscreen " + bin + "qordin --report-only " + file +
                              " 2>" + folder + "errors.txt";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Errors() { return ReadWholeFile(folder + "errors.txt"); }

    std::string bin;
};

// The number after "label:" on a line of the text.
std::string NumberAfter(const std::string& text, const std::string& label) {
    std::smatch match;
    std::regex pattern(label + " *:([0-9-]+)");
    return std::regex_search(text, match, pattern) ? match[1].str() : "";
}

TEST_F(JudgeReportTest, TheSimulatedGamesReportThroughTheProgram) {
    Simulate();
    ASSERT_EQ(RunQordin("QORDIN.mqd"), 0) << Errors();
    std::string report = ReadWholeFile(folder + "JUDGE.TXT");
    // All but the stamp.
    ExpectGolden(report, "JUDGE.TXT", 1);
    std::string check = NumberAfter(report, "Judgment data");
    ASSERT_FALSE(check.empty());
    // One history per company at the game's end (companies come and go
    // during a game), numbered from 1 without a gap.
    int histories = 0;
    while (fs::exists(folder + FormatText("HIST_%d.TXT", histories + 1))) {
        ++histories;
        std::string history = ReadWholeFile(folder + FormatText("HIST_%d.TXT", histories));
        ASSERT_FALSE(history.empty()) << histories;
        EXPECT_EQ(NumberAfter(history, "Judge"), check) << histories;
    }
    EXPECT_GE(histories, 1);
    // The input stays.
    EXPECT_TRUE(fs::exists(folder + "QORDIN.mqd"));
}

TEST_F(JudgeReportTest, TheWholeReportInProcessWithTheClockFixed) {
    Simulate();
    std::ostringstream errors;
    // No file named: QORDIN.mqd in the program folder.
    ASSERT_EQ(judge::CReportOnlyRun::Run("", errors), 0) << errors.str();
    ExpectGolden(ReadWholeFile(folder + "JUDGE.TXT"), "JUDGE.TXT");
}

// The whole announcement as the game's end starts it, unattended: the
// program runs every step by itself, writes the report and ends.
TEST_F(JudgeReportTest, TheUnattendedAnnouncementEndsByItself) {
    Simulate();
    for (const char* data : {"MERCAVO.PAL", "res"}) {
        fs::copy(bin + data, folder + data, fs::copy_options::recursive);
    }
    // The game names its own file by its full path; the file stays as it
    // was for the judgment to be shown again.
    const std::string handed = folder + "QORDIN.mqd";
    const std::string before = ReadWholeFile(handed);
    const std::string transcript = folder + "transcript.txt";
    const std::map<std::string, std::string> env = {
        {"MERCAVO_HOME", folder},
        {"XDG_CONFIG_HOME", folder + "config"},
        {"QT_QPA_PLATFORM", "offscreen"},
        {"MERCAVO_TIME_SCALE", "0"},
        {"MERCAVO_AUTO_ANSWER", "1"},
        {"SDL_AUDIODRIVER", "dummy"},
        {"TZ", "UTC"},
        {judge::CDrawJudgeTextWnd::kTranscriptVariable, transcript}};
    CProgramRun program;
    ASSERT_TRUE(program.Start(bin + "qordin", {handed}, env, folder + "qordin.log"));
    int code = -1;
    ASSERT_TRUE(program.Wait(120000, &code)) << program.Log();
    EXPECT_EQ(code, 0) << program.Log();
    ExpectGolden(ReadWholeFile(folder + "JUDGE.TXT"), "JUDGE.TXT", 1);
    // The transcript's lines end in LF; the golden file's in CR LF.
    std::string lines = ReadWholeFile(transcript);
    std::string crlf;
    for (char c : lines) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ExpectGolden(crlf, "announcement.txt");
    EXPECT_TRUE(ReadWholeFile(handed) == before);
}

// The points a bonus line states for its place: one number, or on an
// area's first place the head office's and the others' ("50/30").
std::vector<int> StatedPoints(const std::string& line) {
    std::smatch match;
    if (!std::regex_search(line, match, std::regex("([0-9]+)(/([0-9]+))? *points?"))) return {};
    std::vector<int> points = {std::stoi(match[1].str())};
    if (match[3].matched) points.push_back(std::stoi(match[3].str()));
    return points;
}

// Every step of the simulated game: each company that earns a bonus finds
// exactly those points on the bonus line of its place.
TEST_F(JudgeReportTest, EveryBonusLineStatesThePointsItsCompaniesEarn) {
    Simulate();
    ASSERT_EQ(doc.LoadFile(folder + "QORDIN.mqd"), -1);
    ASSERT_EQ(doc.PrepareJudgment(), 1);
    std::set<std::pair<int, int>> checked;
    while (doc.RunNextStep()) {
        const int page = doc.GetPage();
        const std::vector<std::string> lines =
            judge::announcement::Explanation(page, doc.GetAreaName(doc.GetCurrentArea())).bonus;
        for (int c = 0; c < doc.GetCompanyCount(); ++c) {
            const int bonus = doc.GetBonusPoints(c);
            const int place = doc.GetCompany(c)->GetRank();
            SCOPED_TRACE("page " + std::to_string(page) + " company " + std::to_string(c));
            if (bonus == 0) continue;
            ASSERT_LT(place, static_cast<int>(lines.size()));
            const std::vector<int> stated = StatedPoints(lines[static_cast<size_t>(place)]);
            ASSERT_FALSE(stated.empty()) << lines[static_cast<size_t>(place)];
            const bool atHome = doc.GetCompany(c)->Record().GetHomeArea() == doc.GetCurrentArea();
            EXPECT_EQ(bonus, stated.size() == 2 && !atHome ? stated[1] : stated[0]);
            checked.insert({page, place});
        }
    }
    // The first page's three places, whose lines once stated other points.
    for (int place = 0; place < 3; ++place) EXPECT_TRUE(checked.count({0, place})) << place;
}

struct SRefusal {
    const char* name;
    size_t SLayout::*field;
    int value;
    const char* text;
    // The part of the file and the check that refused it.
    const char* reason;
};

// What the program writes on standard error: one whole line naming the
// file, the box's text and the reason.
std::string RefusalLine(const std::string& file, const std::string& text,
                        const std::string& reason) {
    return "qordin: the judgment data file " + file + " cannot be judged (" + text + "): " + reason;
}

class RefusedFileTest : public JudgeReportTest, public ::testing::WithParamInterface<SRefusal> {};

TEST_P(RefusedFileTest, ShowsItsTextExitsWith1AndLeavesTheReport) {
    MakeGame();
    std::vector<uint8_t> bytes = game->Bytes();
    Put(bytes, game->Layout().*GetParam().field, GetParam().value);
    ASSERT_TRUE(CFileStream::WriteWholeFile(folder + "bad.mqd", bytes));
    ASSERT_TRUE(WriteTextFileForTest(folder + "JUDGE.TXT", "earlier report"));
    EXPECT_EQ(RunQordin("bad.mqd"), 1);
    const std::string line = RefusalLine("bad.mqd", GetParam().text, GetParam().reason);
    EXPECT_EQ(Errors().rfind(line, 0), 0u) << Errors();
    // One line, ended.
    EXPECT_EQ(Errors().find('\n'), Errors().size() - 1) << Errors();
    EXPECT_EQ(ReadWholeFile(folder + "JUDGE.TXT"), "earlier report");
    EXPECT_FALSE(fs::exists(folder + "HIST_1.TXT"));
}

INSTANTIATE_TEST_SUITE_P(
    Judgment, RefusedFileTest,
    ::testing::Values(SRefusal{"Version2", &SLayout::version, 2,
                               "Could not open bad.mqd: it was saved by another version of "
                               "MERCAVO. The file (QORDIN.MQD) is not available.",
                               "format version: value 2 outside 3..3, after byte "},
                      SRefusal{"NoPlayYears", &SLayout::playYears, 0,
                               "Could not open bad.mqd: its contents are damaged. The "
                               "file(QORDIN.MQD) contents are incorrect.",
                               "calendar: value 0 outside 1.."},
                      SRefusal{"ViewDirection4", &SLayout::view, 4,
                               "Could not open bad.mqd: its contents are damaged. The "
                               "file(QORDIN.MQD) contents are incorrect.",
                               "settings: value 4 outside 0..3, after byte "}),
    [](const ::testing::TestParamInfo<SRefusal>& info) { return std::string(info.param.name); });

// A file that is not there, and one that ends early: named with the reason.
TEST_F(JudgeReportTest, AMissingOrTruncatedFileIsNamedWithItsReason) {
    MakeGame();
    std::vector<uint8_t> bytes = game->Bytes();
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(CFileStream::WriteWholeFile(folder + "half.mqd", bytes));
    struct SCase {
        std::string file, words, reason;
    };
    const SCase cases[] = {
        {"nothing.mqd", "no such file", "the file cannot be opened: No such file or directory"},
        {"half.mqd", "the file is cut short", "unexpected end of data, after byte "},
    };
    for (const auto& [file, words, reason] : cases) {
        SCOPED_TRACE(file);
        EXPECT_EQ(RunQordin(file), 1);
        const std::string text = "Could not open " + file + ": " + words + ".";
        EXPECT_EQ(Errors().rfind(RefusalLine(file, text, ""), 0), 0u) << Errors();
        EXPECT_NE(Errors().find(reason), std::string::npos) << Errors();
        EXPECT_EQ(Errors().find('\n'), Errors().size() - 1) << Errors();
    }
}

// Files of the report that cannot be written are each named with the
// reason on standard error, and the run fails; a read-only file keeps what
// it held, and every other file of the report, before or after it, is this
// game's: none is left as an earlier game wrote it.
TEST_F(JudgeReportTest, AReportThatCannotBeWrittenFails) {
    MakeGame();
    ASSERT_TRUE(game->Write(folder + "QORDIN.mqd"));
    const std::vector<std::string> reportFiles = {"JUDGE.TXT", "HIST_1.TXT", "HIST_2.TXT",
                                                  "HIST_3.TXT"};
    struct SBlocked {
        std::string file;
        bool folderInTheWay;
        const char* reason;
    };
    struct SCase {
        const char* name;
        std::vector<SBlocked> blocked;
    };
    const SCase cases[] = {
        {"a folder of the report's name", {{"JUDGE.TXT", true, "it is a folder"}}},
        {"a read-only report", {{"JUDGE.TXT", false, "read-only file"}}},
        {"a read-only history", {{"HIST_1.TXT", false, "read-only file"}}},
        {"a read-only report and a read-only history",
         {{"JUDGE.TXT", false, "read-only file"}, {"HIST_2.TXT", false, "read-only file"}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& file : reportFiles)
            ASSERT_TRUE(WriteTextFileForTest(folder + file, "earlier text"));
        std::string expected;
        for (const SBlocked& b : c.blocked) {
            const std::string path = folder + b.file;
            if (b.folderInTheWay) {
                fs::remove(path);
                fs::create_directory(path);
            } else {
                fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
            }
            expected += "qordin: Could not save " + path + ": " + b.reason + ".\n";
        }
        EXPECT_EQ(RunQordin(""), 1);
        EXPECT_EQ(Errors(), expected);
        for (const std::string& file : reportFiles) {
            const std::string path = folder + file;
            bool blocked = false;
            for (const SBlocked& b : c.blocked) blocked |= b.file == file;
            if (fs::is_regular_file(path)) {
                EXPECT_EQ(ReadWholeFile(path) == "earlier text", blocked) << file;
            }
            fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
            fs::remove_all(path);
        }
        EXPECT_EQ(TemporaryFilesIn(folder), std::vector<std::string>{});
    }
}

}  // namespace
