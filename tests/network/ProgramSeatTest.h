#pragma once
// The fixture of the network tests that run the real game program: each
// seat (a host or a client) gets its own program folder, profile, answer
// script and record trace under the test's temporary folder, and runs
// offscreen at time scale 0 on the test's own ports.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "fakes/Await.h"
#include "fakes/FreePorts.h"
#include "fakes/ProgramHome.h"
#include "fakes/ProgramRun.h"
#include "fakes/TempFolder.h"
#include "fakes/WholeFile.h"
#include "network/RecordTrace.h"


// How often `part` stands in `text` (a line in a seat's log).
inline int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

struct SProgramSeat {
    std::string name;
    // saves: the games the seat keeps at the start of each input phase.
    std::filesystem::path home, config, trace, script, saves;
    // Variables of this seat's own that replace the common ones (a seat on
    // a display of its own).
    std::map<std::string, std::string> env;
    CProgramRun program;
};

class ProgramSeatTest : public ::testing::Test {
protected:
    // Real ms a seat's program may take from its start to its first page (a
    // host's set-up, a relay's listening): under the sanitizers on two cores
    // shared with busy processes the start alone has taken over 30 s.
    static constexpr int kProgramStartMs = 120000;

    void Prepare(SProgramSeat& seat, const std::string& name, const std::string& script) {
        namespace fs = std::filesystem;
        seat.name = name;
        seat.home = root.Path() / name / "home";
        seat.config = root.Path() / name / "config";
        seat.trace = root.Path() / (name + ".trace");
        seat.script = root.Path() / (name + ".script");
        seat.saves = root.Path() / name / "saves";
        fs::create_directories(seat.home);
        fs::create_directories(seat.saves);
        fs::create_directories(seat.config);
        CopyProgramData(seat.home);
        std::ofstream(seat.script) << script;
    }

    // The arguments name a saved game to open, for one.
    bool Start(SProgramSeat& seat, const std::vector<std::string>& arguments = {}) {
        std::map<std::string, std::string> env = {
            {"MERCAVO_HOME", seat.home.string()},
            {"XDG_CONFIG_HOME", seat.config.string()},
            {"QT_QPA_PLATFORM", "offscreen"},
            {"MERCAVO_TIME_SCALE", "0"},
            {"MERCAVO_AUTO_ANSWER", "1"},
            {"SDL_AUDIODRIVER", "dummy"},
            {"MERCAVO_PORT_BASE", std::to_string(portBase)},
            {"MERCAVO_TEST_SCRIPT", seat.script.string()},
            {"MERCAVO_NET_TRACE", seat.trace.string()},
            {"MERCAVO_TEST_SAVE_DIR", seat.saves.string()},
            {"MERCAVO_TIMEOUT_FLOOR_MS", std::to_string(timeoutFloorMs)}};
        for (const auto& [name, value] : seat.env) env[name] = value;
        return seat.program.Start((BuildProgramFolder() / "mercavo").string(), arguments, env,
                                  (root.Path() / (seat.name + ".log")).string());
    }

    // The host first; the clients once the host's script has noted `ready`
    // (its session is open). Call under ASSERT_NO_FATAL_FAILURE.
    void StartHostThenClients(SProgramSeat& host, SProgramSeat& first, SProgramSeat& second,
                              const std::string& ready) {
        ASSERT_TRUE(Start(host));
        ASSERT_TRUE(host.program.WaitForLog("[test-script] " + ready, kProgramStartMs)) << host.program.Log();
        ASSERT_TRUE(Start(first));
        ASSERT_TRUE(Start(second));
    }

    // Waits for each seat's program to end by itself, and ends them all when
    // one does not within the limit. Call under ASSERT_NO_FATAL_FAILURE.
    void AwaitEnd(const std::vector<SProgramSeat*>& seats, int limitMs, bool expectSuccess) {
        for (SProgramSeat* seat : seats) {
            int code = -1;
            const bool ended = seat->program.Wait(limitMs, &code);
            if (!ended) {
                for (SProgramSeat* other : seats) other->program.Kill();
            }
            ASSERT_TRUE(ended) << seat->name << " did not end\n" << seat->program.Log();
            if (expectSuccess) {
                EXPECT_EQ(code, 0) << seat->name << "\n" << seat->program.Log();
            }
        }
    }

    // Waits until the seat's log holds `text` for as long as the seat keeps
    // noting `step` (an input phase's opening): a run of many steps takes
    // longer in all on a slow machine, not each step beyond stepMs. False
    // when no `step` came for stepMs, or the program ended without the text.
    static bool WaitForLogStepwise(SProgramSeat& seat, const std::string& text,
                                   const std::string& step, int stepMs) {
        auto holds = [&] { return seat.program.Log().find(text) != std::string::npos; };
        int code = -1;
        AwaitProgress([&] { return holds() || seat.program.Wait(0, &code); },
                      [&] { return Occurrences(seat.program.Log(), step); }, stepMs);
        return holds();
    }

    // The personal code a client's log tells ("]Your password is %s."),
    // "" when it tells none.
    static std::string PersonalCode(const SProgramSeat& seat) {
        const std::string log = seat.program.Log();
        const std::string mark = "]Your password is ";
        const size_t at = log.find(mark);
        return at == std::string::npos ? std::string() : log.substr(at + mark.size(), 6);
    }

    // Waits until the seat's program has handled what it was sent so far:
    // its script (a "ping FILE" line naming PingFile of the seat's name)
    // answers the file only once nothing else waits in its loop.
    bool Handled(SProgramSeat& seat, int limitMs) {
        const std::string text = std::to_string(++m_pings);
        const std::filesystem::path file = PingFile(seat.name);
        const std::filesystem::path writing = file.string() + ".new";
        std::ofstream(writing) << text << "\n";
        std::filesystem::rename(writing, file);
        return seat.program.WaitForLog("[test-script] ping " + text + "\n", limitMs);
    }
    std::filesystem::path PingFile(const std::string& name) const {
        return root.Path() / (name + ".ping");
    }

    // The connections of a client that its host closed, as its trace tells.
    static int ClosedByHost(const SProgramSeat& seat) {
        return CRecordTrace::CountClosed(CRecordTrace::Read(seat.trace), -1);
    }

    // The tests' peer program, run with the environment of the seats.
    bool StartPeer(CProgramRun& peer, const std::vector<std::string>& arguments,
                   const std::filesystem::path& home, int ports) {
        const std::map<std::string, std::string> env = {
            {"MERCAVO_HOME", home.string()},
            {"MERCAVO_TIME_SCALE", "0"},
            {"MERCAVO_PORT_BASE", std::to_string(ports)}};
        return peer.Start(MERCAVO_NETPEER, arguments, env, (root.Path() / "peer.log").string());
    }

    // A file's bytes, empty when it is missing: the games the seats saved.
    static std::vector<uint8_t> SavedBytes(const std::filesystem::path& path) {
        return WholeFile(path);
    }

    CTempFolder root;
    // Each test its own ports, free when it starts: ctest runs tests side
    // by side, and other programs may listen on the machine.
    int portBase = FindFreePortBase();
    // The shortest the game's own time limits (the turn limit) last at time
    // scale 0, real ms: a test whose players must act within them on a
    // loaded machine gives them longer.
    int timeoutFloorMs = 5000;

private:
    int m_pings = 0;
};
