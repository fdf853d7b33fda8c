/*
 * Runs a private Xvfb server on the first free display number from 70 on, then openbox on it, and
 * waits until each answers through xprop. Queries and clicks run the X tools through a shell with
 * DISPLAY set to this display, and parse their text output. Start must succeed before the queries
 * mean anything. The destructor kills the manager first, then stops the server.
 */
#include "fakes/XDisplay.h"
#include "fakes/Await.h"
#include "fakes/WholeFile.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kServer = "/usr/bin/Xvfb";
constexpr const char* kManager = "/usr/bin/openbox";
// Display numbers 70 through 169 are tried.
constexpr int kFirstNumber = 70;
constexpr int kNumbers = 100;
// Real milliseconds a server or a manager may take to come up on a loaded
// machine; one that takes longer fails the test.
constexpr int kStartMs = 90000;
// Real milliseconds the manager may take to answer a request.
constexpr int kAnswerMs = 20000;
// How often the start is looked at, real ms.
constexpr int kLookMs = 50;

bool Installed(const char* path) {
    return access(path, X_OK) == 0;
}

// A number counts as free when neither its socket nor its lock file exists in /tmp.
bool NumberFree(int number) {
    const std::string n = std::to_string(number);
    return !fs::exists("/tmp/.X11-unix/X" + n) && !fs::exists("/tmp/.X" + n + "-lock");
}

std::string LogOf(const std::string& path) {
    const std::vector<uint8_t> bytes = WholeFile(path);
    return path + ":\n" + std::string(bytes.begin(), bytes.end());
}


}  // namespace

// The server gets SIGTERM and up to 5000 ms to exit, so its socket and lock are removed.
CXDisplay::~CXDisplay() {
    m_manager.Kill();
    m_server.Signal(SIGTERM);
    int code = 0;
    m_server.Wait(5000, &code);
}

// Stops at the first tool missing and names it in m_missing.
bool CXDisplay::IsInstalled() {
    for (const char* tool :
         {kServer, kManager, "/usr/bin/xprop", "/usr/bin/xdotool", "/usr/bin/xwininfo"}) {
        if (!Installed(tool)) {
            m_missing = std::string(tool) + " is not installed";
            return false;
        }
    }
    return true;
}

bool CXDisplay::Start(const std::string& logFolder) {
    const std::string serverLog = logFolder + "/xvfb.log";
    const std::string managerLog = logFolder + "/openbox.log";
    // Tests run side by side: a number another took between the look and
    // the start makes the server end at once, and the next one is tried.
    for (int number = kFirstNumber; number < kFirstNumber + kNumbers; ++number) {
        if (!NumberFree(number)) continue;
        m_number = number;
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        // The server listens only on its local socket, and -noreset keeps it running when the last
        // client disconnects.
        if (!m_server.Start(kServer,
                            {Name(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                            {}, serverLog)) {
            m_failure = std::string(kServer) + " did not start";
            return false;
        }
        int code = 0;
        const bool up = Await([&] {
            // The wait ends when the server has exited or when its socket exists and xprop reads
            // the root window.
            return m_server.Wait(0, &code) || (fs::exists(socket) && !Run("xprop -root").empty());
        }, kStartMs, kLookMs);
        // An exited server means another run took the number first, so the next one is tried.
        if (m_server.Wait(0, &code)) continue;
        if (!up) {
            m_server.Kill();
            m_failure = "the server did not come up on " + Name() + "\n" + LogOf(serverLog);
            return false;
        }
        if (!m_manager.Start(kManager, {}, {{"DISPLAY", Name()}}, managerLog)) {
            m_failure = "the window manager did not start";
            return false;
        }
        // The manager is up once the root window has a _NET_SUPPORTING_WM_CHECK property naming a
        // window.
        if (!Await([&] { return Run("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") !=
                                    std::string::npos; },
                   kStartMs, kLookMs)) {
            m_failure = "the window manager did not come up\n" + LogOf(managerLog) +
                        LogOf(serverLog);
            return false;
        }
        return true;
    }
    // Reached only when every number was taken or refused.
    m_failure = "no display number the server could take\n" + LogOf(serverLog);
    return false;
}

std::string CXDisplay::Run(const std::string& command) const {
    // Error output is discarded, so a failing tool yields an empty string. The command goes to the
    // shell unquoted.
    const std::string line = "DISPLAY=" + Name() + " " + command + " 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(line.c_str(), "r")) {
        char buffer[4096];
        size_t n = 0;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

std::vector<unsigned long> CXDisplay::Stacking() const {
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x..., 0x..."
    const std::string out = Run("xprop -root _NET_CLIENT_LIST_STACKING");
    std::vector<unsigned long> windows;
    const size_t hash = out.find('#');
    if (hash == std::string::npos) return windows;
    std::istringstream ids(out.substr(hash + 1));
    std::string id;
    while (std::getline(ids, id, ',')) windows.push_back(std::strtoul(id.c_str(), nullptr, 16));
    return windows;
}

std::string CXDisplay::WindowName(unsigned long window) const {
    // "_NET_WM_NAME(UTF8_STRING) = "text""
    const std::string out = Run("xprop -id " + std::to_string(window) + " _NET_WM_NAME");
    const size_t open = out.find('"');
    const size_t close = out.rfind('"');
    // Takes the text between the first and last quote, and gives an empty string when there is no
    // pair.
    return open == std::string::npos || close <= open ? std::string()
                                                      : out.substr(open + 1, close - open - 1);
}

unsigned long CXDisplay::TransientFor(unsigned long window) const {
    // "WM_TRANSIENT_FOR(WINDOW): window id # 0x..."
    const std::string out = Run("xprop -id " + std::to_string(window) + " WM_TRANSIENT_FOR");
    const size_t hash = out.find('#');
    // Gives 0 when the property is absent and xprop prints no '#'.
    return hash == std::string::npos ? 0 : std::strtoul(out.c_str() + hash + 1, nullptr, 16);
}

unsigned long CXDisplay::FindWindow(const std::string& name, bool prefix) const {
    for (unsigned long window : Stacking()) {
        const std::string shown = WindowName(window);
        // rfind(name, 0) == 0 tests that the shown name starts with name.
        if (prefix ? shown.rfind(name, 0) == 0 : shown == name) return window;
    }
    return 0;
}

std::vector<unsigned long> CXDisplay::OwnedWindows(const std::string& name) const {
    std::vector<unsigned long> owned;
    for (unsigned long window : Stacking())
        if (WindowName(window) == name && TransientFor(window) != 0) owned.push_back(window);
    return owned;
}

int CXDisplay::StackingIndex(unsigned long window) const {
    const std::vector<unsigned long> windows = Stacking();
    for (size_t i = 0; i < windows.size(); ++i)
        if (windows[i] == window) return static_cast<int>(i);
    return -1;
}

unsigned long CXDisplay::ActiveWindow() const {
    // xdotool prints a decimal id; no output gives 0.
    return std::strtoul(Run("xdotool getactivewindow").c_str(), nullptr, 10);
}

CXDisplay::SArea CXDisplay::ClientArea(unsigned long window) const {
    std::istringstream lines(Run("xwininfo -id " + std::to_string(window)));
    SArea area;
    std::string line;
    // Every line is checked against every label, and the last matching line wins.
    auto value = [&](const std::string& label, int& into) {
        const size_t at = line.find(label);
        if (at != std::string::npos) into = std::atoi(line.c_str() + at + label.size());
    };
    while (std::getline(lines, line)) {
        value("Absolute upper-left X:", area.x);
        value("Absolute upper-left Y:", area.y);
        value("Width:", area.width);
        value("Height:", area.height);
    }
    return area;
}

void CXDisplay::ClickAt(unsigned long window, int x, int y) const {
    const SArea area = ClientArea(window);
    // Negative offsets count from the far edge: width 200 and x -10 click at column 190.
    ClickOnScreen(area.x + (x < 0 ? area.width + x : x), area.y + (y < 0 ? area.height + y : y));
}

void CXDisplay::ClickOnScreen(int x, int y) const {
    // --sync waits until the pointer has reached the point before clicking.
    Run("xdotool mousemove --sync " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

bool CXDisplay::AwaitManager() const {
    // "_NET_NUMBER_OF_DESKTOPS(CARDINAL) = 4"
    auto desktops = [this] {
        const std::string out = Run("xprop -root _NET_NUMBER_OF_DESKTOPS");
        const size_t equals = out.find('=');
        return equals == std::string::npos ? 0 : std::atoi(out.c_str() + equals + 1);
    };
    // Asks for a desktop count different from the current one (2, or 3 when it is already 2), so
    // the manager's answer shows up as a change.
    const int wanted = desktops() == 2 ? 3 : 2;
    Run("xdotool set_num_desktops " + std::to_string(wanted));
    return Await([&] { return desktops() == wanted; }, kAnswerMs, kLookMs);
}
