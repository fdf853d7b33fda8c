// The real `mercavo` program, started with a program folder and a profile
// of its own, offscreen, answering its message boxes by itself.

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "fakes/ProgramHome.h"
#include "fakes/ProgramRun.h"
#include "fakes/SavedGameLayout.h"
#include "fakes/TempFolder.h"
#include "fakes/TemporaryFiles.h"
#include "game/VDoc.h"
#include "model/Enterprise.h"
#include "model/FileBytes.h"
#include "model/FrameState.h"
#include "model/MapData.h"
#include "model/MercavoError.h"
#include "platform/core/Profile.h"
#include "platform/core/ProgramFolder.h"

namespace {

namespace fs = std::filesystem;

fs::path BuildBin() {
    return BuildProgramFolder();
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Nine colour lines under a count of ten.
void ShortPalette(const fs::path& folder) {
    std::string text = "10\n";
    for (int i = 0; i < 9; ++i) text += "1 2 3\n";
    WriteText(folder / "MERCAVO.PAL", text);
}

class MercavoProgramTest : public ::testing::Test {
public:
    // Public: the table of runs prepares the folder through the fixture.
    void SetUp() override {
        home = root.Path() / "home";
        config = root.Path() / "config";
        fs::create_directories(home);
        fs::create_directories(config);
        CopyProgramData(home);
    }

    std::map<std::string, std::string> Environment() const {
        return {{"MERCAVO_HOME", home.string()},      {"XDG_CONFIG_HOME", config.string()},
                {"QT_QPA_PLATFORM", "offscreen"},     {"MERCAVO_TIME_SCALE", "0"},
                {"MERCAVO_AUTO_ANSWER", "1"},         {"SDL_AUDIODRIVER", "dummy"},
                // A new game ends after one year; the chain is logged.
                {"MERCAVO_SETUP_YEARS", "1"},         {"MERCAVO_CHAIN_TRACE", "1"}};
    }

    // A one-year game of computer companies, months played, saved.
    fs::path SimulatedGame(int companies = 3, int months = 1) {
        const fs::path save = root.Path() / "simulated.mqd";
        CProgramRun simulate;
        EXPECT_TRUE(simulate.Start((BuildBin() / "simulate").string(),
                                   {"--companies", std::to_string(companies), "--years", "1",
                                    "--months", std::to_string(months), "--seed", "7", "--save",
                                    save.string()},
                                   Environment(), (root.Path() / "simulate.log").string()));
        int code = -1;
        EXPECT_TRUE(simulate.Wait(120000, &code));
        EXPECT_EQ(code, 0) << simulate.Log();
        return save;
    }

    // Runs the game program on a saved game of one year, unattended: it
    // ends by itself after its twelve months.
    void PlaySavedYear(const fs::path& start, CProgramRun& program);

    CProfile Profile() const { return CProfile((config / "QUELF" / "MERCAVO-1.0.ini").string()); }

    CTempFolder root;
    fs::path home;
    fs::path config;
};

struct SRun {
    const char* name;
    std::function<void(MercavoProgramTest&, std::vector<std::string>&)> prepare;
    // A text the run must log.
    const char* logged;
    // Months the game plays to its end by itself (exit 0); 0: the start
    // fails (exit not 0).
    int months;
    // A second text the run must log; "{file}" stands for its argument.
    const char* alsoLogged = nullptr;
};

// The messages of the turn driver the run logged, in order.
std::vector<std::string> ChainTrace(const std::string& log) {
    std::vector<std::string> trace;
    const std::string mark = "[chain] ";
    for (size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) {
        const size_t end = log.find('\n', at);
        trace.push_back(log.substr(at + mark.size(), end - at - mark.size()));
    }
    return trace;
}

// Each month in the trace starts once, settles once and ends once, and the
// game ends once after the last: a phase run twice shows here.
void ExpectMonths(const std::string& log, int months) {
    int started = 0, ended = 0, judged = 0, open = 0;
    for (const std::string& m : ChainTrace(log)) {
        if (m == "0x564") ++started, ++open;
        if (m == "0x570") ++ended, --open;
        if (m == "0x6f4") ++judged;
        EXPECT_GE(open, -1);
        EXPECT_LE(open, 1);
    }
    EXPECT_EQ(ended, months);
    EXPECT_GE(started, months - 1);
    EXPECT_EQ(judged, 1);
}

void MercavoProgramTest::PlaySavedYear(const fs::path& start, CProgramRun& program) {
    ASSERT_TRUE(program.Start((BuildBin() / "mercavo").string(), {start.string()}, Environment(),
                              (root.Path() / "mercavo.log").string()));
    int code = -1;
    ASSERT_TRUE(program.Wait(300000, &code)) << program.Log();
    EXPECT_EQ(code, 0) << program.Log();
    ExpectMonths(program.Log(), 12);
}

TEST_F(MercavoProgramTest, RunsOfTheProgram) {
    const char* judgeMissing = "The judgment program could not be started.";
    const std::vector<SRun> runs = {
        {"complete", [](auto&, auto&) {}, judgeMissing, 12},
        {"no palette", [](auto& t, auto&) { fs::remove(t.home / "MERCAVO.PAL"); },
         "The files shown below could not be readed. MERCAVO.PAL", 0},
        {"short palette", [](auto& t, auto&) { ShortPalette(t.home); },
         "MERCAVO.PAL is not a MERCAVO paleete data file.", 0},
        {"no colour marks", [](auto& t, auto&) { fs::remove(t.home / "res" / "420.bmp"); },
         "The game cannot start.", 0},
        {"simulated game",
         [](auto& t, auto& args) { args.push_back(t.SimulatedGame().string()); }, judgeMissing,
         11},
        {"damaged game",
         [](auto& t, auto& args) {
             // The peer count of the frame's block (after the 64-byte
             // header and two version ints) made negative.
             const fs::path save = t.SimulatedGame();
             std::fstream file(save, std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(72);
             file.write("\xFF\xFF\xFF\xFF", 4);
             args.push_back(save.string());
         },
         "Incorrect file contents.", 12,
         // Standard error names the file, the part read and the failed check.
         "mercavo: the saved game {file} cannot be loaded (Could not open {file}: its contents "
         "are damaged. Incorrect file contents.): players and network roles: value -1 outside "
         "0.."},
    };
    for (const SRun& run : runs) {
        SCOPED_TRACE(run.name);
        fs::remove_all(root.Path());
        SetUp();
        std::vector<std::string> args;
        run.prepare(*this, args);
        CProgramRun program;
        ASSERT_TRUE(program.Start((BuildBin() / "mercavo").string(), args, Environment(),
                                  (root.Path() / "mercavo.log").string()));
        int code = -1;
        ASSERT_TRUE(program.Wait(run.months ? 300000 : 30000, &code)) << program.Log();
        if (run.months) {
            EXPECT_EQ(code, 0) << program.Log();
            ExpectMonths(program.Log(), run.months);
        } else {
            EXPECT_NE(code, 0);
        }
        EXPECT_NE(program.Log().find(run.logged), std::string::npos) << program.Log();
        if (run.alsoLogged) {
            std::string logged = run.alsoLogged;
            for (size_t at; (at = logged.find("{file}")) != std::string::npos;)
                logged.replace(at, 6, args.at(0));
            EXPECT_NE(program.Log().find(logged), std::string::npos) << program.Log();
        }
    }
}

// A saved game named on the command line plays its months to the judgment:
// the backup of every month loads, and the judgment data holds the game at
// its end. The game loads that file too: it has no month left and goes to
// the judgment again, writing the same judgment data.
TEST_F(MercavoProgramTest, ASavedGameIsPlayedToTheJudgment) {
    const fs::path start = SimulatedGame(7, 0);
    CProgramRun program;
    ASSERT_NO_FATAL_FAILURE(PlaySavedYear(start, program));
    EXPECT_NE(program.Log().find("The judgment program could not be started. " +
                                 (home / "qordin").string()),
              std::string::npos)
        << program.Log();

    CVDoc backup;
    ASSERT_EQ(backup.LoadFile((home / "BACKUP.MQD").string()), -1);
    std::vector<uint8_t> judged;
    ASSERT_EQ(CFileBytes::Read((home / "QORDIN.mqd").string(), size_t{1} << 30, judged),
              CFileBytes::EResult::Ok);
    const SLayout layout(backup);
    EXPECT_EQ(Get(judged, layout.year), Get(judged, layout.playYears));
    EXPECT_EQ(Get(judged, layout.playYears), 1);
    EXPECT_EQ(Get(judged, layout.month), 0);
    CVDoc ended;
    ASSERT_EQ(ended.LoadFile((home / "QORDIN.mqd").string()), -1);
    EXPECT_EQ(ended.GetYear(), ended.GetGameYears());

    const fs::path atItsEnd = root.Path() / "ended.mqd";
    fs::copy_file(home / "QORDIN.mqd", atItsEnd);
    fs::remove(home / "QORDIN.mqd");
    CProgramRun again;
    ASSERT_TRUE(again.Start((BuildBin() / "mercavo").string(), {atItsEnd.string()},
                            Environment(), (root.Path() / "again.log").string()));
    int code = -1;
    ASSERT_TRUE(again.Wait(120000, &code)) << again.Log();
    EXPECT_EQ(code, 0) << again.Log();
    const std::vector<std::string> chain = ChainTrace(again.Log());
    EXPECT_EQ(std::count(chain.begin(), chain.end(), "0x564"), 0) << again.Log();
    EXPECT_EQ(std::count(chain.begin(), chain.end(), "0x6f4"), 1) << again.Log();
    std::vector<uint8_t> rejudged;
    ASSERT_EQ(CFileBytes::Read((home / "QORDIN.mqd").string(), size_t{1} << 30, rejudged),
              CFileBytes::EResult::Ok);
    EXPECT_TRUE(CVDoc::SameApartFromLoadWords(rejudged, judged));

    // The same end as a network host's game: no resumed game's lobby (no
    // host address is asked), the judgment on this machine alone.
    const fs::path networkEnd = root.Path() / "network-ended.mqd";
    {
        CVDoc network;
        ASSERT_EQ(network.LoadFile(atItsEnd.string()), -1);
        network.GetFrameState().SetNetworkRoles(1, 1, 0);
        ASSERT_NE(network.DoSave(networkEnd.string(), 0), 0);
    }
    fs::remove(home / "QORDIN.mqd");
    CProgramRun networkRun;
    ASSERT_TRUE(networkRun.Start((BuildBin() / "mercavo").string(), {networkEnd.string()},
                                 Environment(), (root.Path() / "network.log").string()));
    ASSERT_TRUE(networkRun.Wait(120000, &code)) << networkRun.Log();
    EXPECT_EQ(code, 0) << networkRun.Log();
    const std::vector<std::string> networkChain = ChainTrace(networkRun.Log());
    EXPECT_EQ(std::count(networkChain.begin(), networkChain.end(), "0x575"), 0)
        << "the resumed game's host address: " << networkRun.Log();
    EXPECT_EQ(std::count(networkChain.begin(), networkChain.end(), "0x564"), 0) << networkRun.Log();
    EXPECT_EQ(std::count(networkChain.begin(), networkChain.end(), "0x6f4"), 1) << networkRun.Log();
    CVDoc networkJudged;
    ASSERT_EQ(networkJudged.LoadFile((home / "QORDIN.mqd").string()), -1);
    EXPECT_FALSE(networkJudged.GetFrameState().IsNetworkGame()) << "judged as a game of this machine";
}

// What the document reports reaches the player through the report
// composer's boxes, which an unattended run logs and answers: an EXPO due
// to open in the second month of a saved game, none of its sites built, is
// called off.
TEST_F(MercavoProgramTest, TheReportsOfAnUnattendedGameAreInItsLog) {
    const fs::path start = SimulatedGame(3, 0);
    std::string area;
    {
        CVDoc game;
        ASSERT_EQ(game.LoadFile(start.string()), -1);
        CMapData* record = game.GetArea(0);
        ASSERT_NE(record, nullptr);
        ASSERT_EQ(record->GetProjectSiteCount(), 0);
        // A saved game goes on from its month's turns: the EXPOs of the
        // month have had their step.
        record->SetProjectStart(game.GetMonthIndex() + 1);
        area = game.GetAreaName(0);
        ASSERT_TRUE(game.SaveFile(start.string()));
    }
    CProgramRun program;
    ASSERT_NO_FATAL_FAILURE(PlaySavedYear(start, program));
    EXPECT_NE(program.Log().find("[auto-answer] Report: Inadequate preparation cancelled the " +
                                 area + " EXPO. -> OK"),
              std::string::npos)
        << program.Log();
}

// A termination from outside (a kill, an interrupt, a logout) ends the game
// at once wherever it is, as a close whose save question was declined: no
// question, status 0, the settings written, the month's backup as it was.
struct STermination {
    const char* name;
    int signal;
    // The game the program opens (none: a new game).
    std::function<std::vector<std::string>(MercavoProgramTest&)> args;
    // The answers of a new game's set-up ("": the defaults, no player).
    const char* script;
    // What the log shows once the program is where the signal must find it.
    const char* ready;
    // The program then waits for a person: its log stops growing.
    bool waitsForInput;
};

// Waits until the log has not grown for quietMs (at most limitMs).
bool AwaitQuietLog(const CProgramRun& program, int quietMs, int limitMs) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::milliseconds(limitMs);
    size_t size = program.Log().size();
    auto since = Clock::now();
    while (Clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const size_t now = program.Log().size();
        if (now != size) {
            size = now;
            since = Clock::now();
        } else if (Clock::now() - since >= std::chrono::milliseconds(quietMs)) {
            return true;
        }
    }
    return false;
}

std::vector<uint8_t> FileBytes(const fs::path& path) {
    std::vector<uint8_t> bytes;
    if (CFileBytes::Read(path.string(), size_t{1} << 30, bytes) != CFileBytes::EResult::Ok)
        bytes.clear();
    return bytes;
}

// A saved game of computer companies whose first company a person plays.
std::vector<std::string> GameWithAPlayer(MercavoProgramTest& t) {
    const fs::path save = t.SimulatedGame(3, 0);
    CVDoc game;
    EXPECT_EQ(game.LoadFile(save.string()), -1);
    CEnterprise& company = *game.GetEnterprise(0);
    company.SetPresident(0);
    company.SetPresidentName("Ada Player");
    game.SetPlayerCount(1, 1);
    EXPECT_TRUE(game.SaveFile(save.string()));
    return {save.string()};
}

TEST_F(MercavoProgramTest, ATerminationSignalEndsTheGameAtOnce) {
    const std::vector<STermination> cases = {
        // One player, whose schedule the unattended founding completes.
        {"during the founding", SIGTERM, [](auto&) { return std::vector<std::string>(); },
         "players 1\ncompany Quill Works\nplayer Ada\n", "[auto-answer] Founding schedule",
         false},
        {"during the computer turns", SIGINT,
         [](auto&) { return std::vector<std::string>(); }, "", "[chain] 0x56d", false},
        {"during a human turn", SIGHUP, GameWithAPlayer, "", "[chain] 0x569", true},
    };
    for (const STermination& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root.Path());
        SetUp();
        const std::vector<std::string> args = c.args(*this);
        std::map<std::string, std::string> environment = Environment();
        if (*c.script) {
            const fs::path script = root.Path() / "answers.txt";
            WriteText(script, c.script);
            environment["MERCAVO_TEST_SCRIPT"] = script.string();
        }
        CProgramRun program;
        ASSERT_TRUE(program.Start((BuildBin() / "mercavo").string(), args, environment,
                                  (root.Path() / "mercavo.log").string()));
        ASSERT_TRUE(program.WaitForLog(c.ready, 120000)) << program.Log();
        if (c.waitsForInput) {
            ASSERT_TRUE(AwaitQuietLog(program, 1500, 60000)) << program.Log();
        }
        const std::vector<uint8_t> backup = FileBytes(home / "BACKUP.MQD");
        program.Signal(c.signal);
        const auto signalled = std::chrono::steady_clock::now();
        int code = -1;
        const bool ended = program.Wait(2000, &code);
        if (!ended) program.Wait(60000, &code);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - signalled);
        ASSERT_TRUE(ended) << "ended after " << took.count() << " ms\n" << program.Log();
        EXPECT_EQ(code, 0) << program.Log();
        const std::string log = program.Log();
        EXPECT_EQ(log.find("Do you want to end the game?"), std::string::npos) << log;
        EXPECT_EQ(log.find("Save changes"), std::string::npos) << log;
        // The month's backup is whole: a save under way when the signal
        // came was finished first, and none is left half written. A game
        // that waits for its player writes nothing more.
        if (fs::exists(home / "BACKUP.MQD")) {
            CVDoc kept;
            EXPECT_EQ(kept.LoadFile((home / "BACKUP.MQD").string()), -1);
        }
        EXPECT_EQ(TemporaryFilesIn(home), std::vector<std::string>{});
        if (c.waitsForInput) {
            EXPECT_EQ(FileBytes(home / "BACKUP.MQD"), backup);
        }
        const std::string placement =
            Profile().GetProfileString("Window Layout", "MainWindow", "");
        EXPECT_EQ(std::count(placement.begin(), placement.end(), ','), 9) << placement;
    }
}

// A termination from outside when the settings cannot be written any more
// (a disk that filled, a file marked read-only during the game): the game
// still ends at once, with a person at the window, and the failure goes to
// standard error instead of a box that nobody would answer.
TEST_F(MercavoProgramTest, ATerminationEndsTheGameWhenItsSettingsCannotBeWritten) {
    const std::vector<std::string> args = GameWithAPlayer(*this);
    std::map<std::string, std::string> environment = Environment();
    environment["MERCAVO_AUTO_ANSWER"] = "0";
    CProgramRun program;
    ASSERT_TRUE(program.Start((BuildBin() / "mercavo").string(), args, environment,
                              (root.Path() / "mercavo.log").string()));
    ASSERT_TRUE(program.WaitForLog("[chain] 0x569", 120000)) << program.Log();
    ASSERT_TRUE(AwaitQuietLog(program, 1500, 60000)) << program.Log();
    const fs::path settings = config / "QUELF" / "MERCAVO-1.0.ini";
    ASSERT_TRUE(fs::exists(settings));
    fs::permissions(settings, fs::perms::owner_read);
    program.Signal(SIGTERM);
    int code = -1;
    const bool ended = program.Wait(10000, &code);
    if (!ended) program.Signal(SIGKILL);
    ASSERT_TRUE(ended) << program.Log();
    EXPECT_EQ(code, 0) << program.Log();
    EXPECT_NE(program.Log().find("Could not save " + settings.string() + ": read-only file."),
              std::string::npos)
        << program.Log();
}

// A close before the founding phase (the start finds no map data file and
// closes the program) writes the options but not the bars, no pane ratios,
// and no placement: the window never showed, and the next start opens
// maximised.
TEST_F(MercavoProgramTest, ACloseRequestWritesTheOptions) {
    fs::remove(home / "ORIGINAL.MQM");
    CProgramRun program;
    ASSERT_TRUE(program.Start((BuildBin() / "mercavo").string(), {}, Environment(),
                              (root.Path() / "mercavo.log").string()));
    int code = -1;
    ASSERT_TRUE(program.Wait(30000, &code)) << program.Log();
    EXPECT_EQ(code, 0) << program.Log();
    EXPECT_NE(program.Log().find("Unexisting map data file."), std::string::npos)
        << program.Log();

    const CProfile profile = Profile();
    const char* written[] = {"BGM(MIDI)", "Judge_BGM(MIDI)", "Effect Sound(Wave)",
                             "MIDI_FileName1", "MIDI_FileName30", "MIDI_Index1", "MIDI_Index22",
                             "Wave_FileName1", "Wave_FileName10", "Wave_Index1", "Wave_Index5",
                             "PropertyType", "MapDrawRate", "UserColor1", "UserColor16",
                             "MapBkColor", "MapBkColor2"};
    for (const char* key : written) {
        EXPECT_NE(profile.GetProfileString("OptionData", key, "absent"), "absent") << key;
    }
    for (const char* key : {"WaitTime", "ToolBar", "StatusBar"}) {
        EXPECT_EQ(profile.GetProfileString("OptionData", key, "absent"), "absent") << key;
    }
    EXPECT_EQ(profile.GetProfileString("OptionData", "MapDrawRate", ""), "1.000000");
    for (const char* key : {"MainWindow", "InfomationWindow", "MapSelectWindow"}) {
        EXPECT_EQ(profile.GetProfileString("Window Layout", key, "absent"), "absent") << key;
    }
}

}  // namespace
