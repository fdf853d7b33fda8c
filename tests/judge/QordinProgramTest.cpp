// The real `qordin` program, started with a program folder and a profile
// of its own, offscreen, answering its message boxes by itself.

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "fakes/JudgmentFileFixture.h"
#include "fakes/ProgramRun.h"
#include "fakes/TempFolder.h"
#include "fakes/WholeFile.h"
#include "platform/core/ProgramFolder.h"

namespace {

namespace fs = std::filesystem;

fs::path BuildBin() {
    return fs::path(CProgramFolder::Get());
}

// The palette and the pictures of the build's program folder.
void CopyDataFiles(const fs::path& to) {
    fs::copy(BuildBin() / "res", to / "res", fs::copy_options::recursive);
    fs::copy_file(BuildBin() / "MERCAVO.PAL", to / "MERCAVO.PAL");
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class QordinProgramTest : public ::testing::Test {
public:
    void SetUp() override {
        home = root.Path() / "home";
        config = root.Path() / "config";
        fs::create_directories(home);
        fs::create_directories(config);
        fs::create_directories(root.Path() / "game");
        CopyDataFiles(home);
    }

    std::map<std::string, std::string> Environment() const {
        return {{"MERCAVO_HOME", home.string()},      {"XDG_CONFIG_HOME", config.string()},
                {"QT_QPA_PLATFORM", "offscreen"},     {"MERCAVO_TIME_SCALE", "0"},
                {"MERCAVO_AUTO_ANSWER", "1"},         {"SDL_AUDIODRIVER", "dummy"}};
    }

    // A judgment data file of the fixture game, outside the program folder.
    fs::path JudgmentFile() {
        const fs::path path = root.Path() / "judged.mqd";
        CJudgmentFileFixture fixture((root.Path() / "game").string() + "/");
        EXPECT_TRUE(fixture.ok());
        EXPECT_TRUE(fixture.Write(path.string()));
        return path;
    }

    CTempFolder root;
    fs::path home;
    fs::path config;
};

struct SRun {
    const char* name;
    std::function<void(QordinProgramTest&, std::vector<std::string>&)> prepare;
    // The text the run must log; "" = no message box at all.
    const char* logged;
    // Whether it judges: unattended, it announces and ends by itself.
    bool runs;
    // The start of the one line on standard error that refuses the judgment
    // data file or names a file not written ({file} stands for the judgment
    // data file's name, {home} for the program folder); "" = no such line.
    const char* refusal = "";
    // The exit status of a run that judges.
    int exitCode = 0;
};

// The lines of the log that a refusal of the judgment data file writes.
std::vector<std::string> RefusalLines(const std::string& log) {
    std::vector<std::string> lines;
    std::istringstream text(log);
    for (std::string line; std::getline(text, line);)
        if (line.rfind("qordin: ", 0) == 0) lines.push_back(line);
    return lines;
}

// The message boxes answered: the lines of the unattended answers other
// than the prompt's presses.
int QuestionsAsked(const std::string& log) {
    int questions = 0;
    for (size_t at = log.find("[auto-answer]"); at != std::string::npos;
         at = log.find("[auto-answer]", at + 1)) {
        if (log.compare(at, 20, "[auto-answer] Prompt") != 0) ++questions;
    }
    return questions;
}

std::string ColourLines(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "10 20 30\n";
    return text;
}

TEST_F(QordinProgramTest, StartsOfTheProgram) {
    const std::vector<SRun> runs = {
        {"good file", [](auto& t, auto& args) { args.push_back(t.JudgmentFile().string()); }, "",
         true},
        // The report is told in a box once the results are out and on
        // standard error; the announcement ends as without it, and the
        // program's exit status says that a file was not written.
        {"a read-only report",
         [](auto& t, auto& args) {
             WriteText(t.home / "JUDGE.TXT", "an earlier report");
             fs::permissions(t.home / "JUDGE.TXT", fs::perms::owner_read);
             args.push_back(t.JudgmentFile().string());
         },
         "JUDGE.TXT: read-only file. -> OK", true,
         "qordin: Could not save {home}/JUDGE.TXT: read-only file.", 1},
        {"no palette",
         [](auto& t, auto& args) {
             fs::remove(t.home / "MERCAVO.PAL");
             args.push_back(t.JudgmentFile().string());
         },
         "The files shown below could not be readed. MERCAVO.PAL", false},
        {"colour line without three numbers",
         [](auto& t, auto& args) {
             WriteText(t.home / "MERCAVO.PAL", "3\n1 2 3\n4 5\n7 8 9\n");
             args.push_back(t.JudgmentFile().string());
         },
         "MERCAVO.PAL is not a MERCAVO paleete data file.", false},
        {"negative count",
         [](auto& t, auto& args) {
             WriteText(t.home / "MERCAVO.PAL", "-5\n" + ColourLines(5));
             args.push_back(t.JudgmentFile().string());
         },
         "MERCAVO.PAL is not a MERCAVO paleete data file.", false},
        {"count above 256",
         [](auto& t, auto& args) {
             WriteText(t.home / "MERCAVO.PAL", "300\n" + ColourLines(256));
             args.push_back(t.JudgmentFile().string());
         },
         "", true},
        {"no colour marks",
         [](auto& t, auto& args) {
             fs::remove(t.home / "res" / "420.bmp");
             args.push_back(t.JudgmentFile().string());
         },
         "The program (qordin.exe) cannot start.", false},
        {"damaged file",
         [](auto& t, auto& args) {
             const fs::path file = t.JudgmentFile();
             // The peer count of the frame's block (after the 64-byte header
             // and two version ints) made negative.
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             bytes.seekp(72);
             bytes.write("\xFF\xFF\xFF\xFF", 4);
             args.push_back(file.string());
         },
         "its contents are damaged. The file(QORDIN.MQD) contents are incorrect.", false,
         "qordin: the judgment data file {file} cannot be judged (Could not open {file}: its "
         "contents are damaged. The file(QORDIN.MQD) contents are incorrect.): players and "
         "network roles: value -1 outside 0.."},
        {"truncated file",
         [](auto& t, auto& args) {
             const fs::path file = t.JudgmentFile();
             fs::resize_file(file, 100);
             args.push_back(file.string());
         },
         "the file is cut short. -> OK", false,
         "qordin: the judgment data file {file} cannot be judged (Could not open {file}: the "
         "file is cut short.): calendar: unexpected end of data, after byte "},
        {"no file", [](auto&, auto&) {}, "QORDIN.mqd: no such file. -> OK", false,
         "qordin: the judgment data file {file} cannot be judged (Could not open {file}: no "
         "such file.): the file cannot be opened: No such file or directory"},
        {"not a judgment data file",
         [](auto& t, auto& args) {
             WriteText(t.home / "notes.mqd", "Notes, not a game.\n");
             args.push_back((t.home / "notes.mqd").string());
         },
         "notes.mqd: it is not a saved game of MERCAVO. -> OK", false,
         "qordin: the judgment data file {file} cannot be judged (Could not open {file}: it is "
         "not a saved game of MERCAVO.): header: unexpected end of data, after byte 19 of 19"},
    };
    for (const SRun& run : runs) {
        SCOPED_TRACE(run.name);
        fs::remove_all(root.Path());
        SetUp();
        std::vector<std::string> args;
        run.prepare(*this, args);
        CProgramRun program;
        ASSERT_TRUE(program.Start((BuildBin() / "qordin").string(), args, Environment(),
                                  (root.Path() / "qordin.log").string()));
        int code = -1;
        if (run.runs) {
            ASSERT_TRUE(program.Wait(60000, &code)) << program.Log();
            EXPECT_EQ(code, run.exitCode) << program.Log();
            EXPECT_NE(program.Log().find("[auto-answer] Prompt"), std::string::npos);
        } else {
            ASSERT_TRUE(program.Wait(30000, &code)) << program.Log();
            EXPECT_NE(code, 0);
        }
        if (*run.logged) {
            EXPECT_NE(program.Log().find(run.logged), std::string::npos) << program.Log();
        } else {
            EXPECT_EQ(QuestionsAsked(program.Log()), 0) << program.Log();
        }
        const std::vector<std::string> refusals = RefusalLines(program.Log());
        if (*run.refusal) {
            const std::string file = args.empty() ? (home / "QORDIN.mqd").string() : args[0];
            std::string expected = run.refusal;
            for (size_t at; (at = expected.find("{file}")) != std::string::npos;)
                expected.replace(at, 6, file);
            for (size_t at; (at = expected.find("{home}")) != std::string::npos;)
                expected.replace(at, 6, home.string());
            ASSERT_EQ(refusals.size(), 1u) << program.Log();
            EXPECT_EQ(refusals[0].rfind(expected, 0), 0u) << refusals[0];
        } else {
            EXPECT_TRUE(refusals.empty()) << program.Log();
        }
        // Judged or refused, the file named stays.
        if (!args.empty()) {
            EXPECT_TRUE(fs::exists(args[0]));
        }
    }
}

// The game starts the judgment with its own judgment data file, the program
// folder's QORDIN.mqd, by its full path: that file stays for the judgment
// to be shown again. A file a person names, anywhere and by any name, is
// his: judged and closed, every one stays as it was.
TEST_F(QordinProgramTest, EveryJudgmentFileNamedStaysAsItWas) {
    struct SCase {
        const char* name;
        std::function<fs::path(QordinProgramTest&)> file;
    };
    auto inHome = [](const char* name) {
        return [name](QordinProgramTest& t) {
            fs::copy_file(t.JudgmentFile(), t.home / name);
            return t.home / name;
        };
    };
    const std::vector<SCase> cases = {
        {"the game's own, as the game names it", inHome("QORDIN.mqd")},
        {"in another case", inHome("qordin.MQD")},
        {"another name in the program folder", inHome("QORDIN2.mqd")},
        {"a person's copy elsewhere", [](QordinProgramTest& t) { return t.JudgmentFile(); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root.Path());
        SetUp();
        const fs::path file = c.file(*this);
        const std::vector<uint8_t> before = WholeFile(file);
        CProgramRun program;
        ASSERT_TRUE(program.Start((BuildBin() / "qordin").string(), {file.string()}, Environment(),
                                  (root.Path() / "qordin.log").string()));
        int code = -1;
        ASSERT_TRUE(program.Wait(60000, &code)) << program.Log();
        EXPECT_EQ(code, 0) << program.Log();
        EXPECT_NE(program.Log().find("[auto-answer] Prompt"), std::string::npos);
        ASSERT_TRUE(fs::exists(file));
        EXPECT_TRUE(WholeFile(file) == before);
    }
}

}  // namespace
