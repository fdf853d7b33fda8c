#pragma once
// A display of a test's own: a virtual X server on a free display number
// with a window manager on it, and the window system's tools run against
// it (the stacking order of the managed windows, their names and owners,
// keys and clicks). Without the server, the manager or the tools installed
// nothing starts and the test skips; installed, they must come up.

#include <map>
#include <string>
#include <vector>

#include "fakes/ProgramRun.h"

class CXDisplay {
public:
    // The server ends by its termination signal, which frees its number.
    ~CXDisplay();
    // Whether the server, the manager and the tools are installed; false
    // with the first one missing in `Missing()`.
    bool IsInstalled();
    const std::string& Missing() const { return m_missing; }
    // Starts the server and the manager; false, with the reason and their
    // logs in `Failure()`, when they do not come up.
    bool Start(const std::string& logFolder);
    const std::string& Failure() const { return m_failure; }
    // ":N"
    std::string Name() const { return ":" + std::to_string(m_number); }

    // A tool's standard output, run on this display.
    std::string Run(const std::string& command) const;
    // The managed windows, the bottom one first.
    std::vector<unsigned long> Stacking() const;
    std::string WindowName(unsigned long window) const;
    // The window a window belongs to (0: none).
    unsigned long TransientFor(unsigned long window) const;
    // The window of that name, 0 when none is managed; with `prefix` the
    // first whose name begins so.
    unsigned long FindWindow(const std::string& name, bool prefix = false) const;
    // The windows of that name that belong to another window.
    std::vector<unsigned long> OwnedWindows(const std::string& name) const;
    // Where a window stands in the stacking order, -1 when it is not there.
    int StackingIndex(unsigned long window) const;

    // A window's client area on the screen (the window system's own
    // reading: the frame's offset is not added twice).
    struct SArea {
        int x = 0, y = 0, width = 0, height = 0;
    };
    SArea ClientArea(unsigned long window) const;
    // A click where a person points: at a point of the screen, or at x, y
    // pixels of a window's client area (negative values count from its
    // right or bottom edge).
    void Click(int screenX, int screenY) const;
    void ClickAt(unsigned long window, int x, int y) const;

private:
    int m_number = -1;
    std::string m_missing;
    std::string m_failure;
    CProgramRun m_server;
    CProgramRun m_manager;
};
