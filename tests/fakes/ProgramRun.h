#pragma once
// Runs a program of the build as a child process with an environment of its
// own, its standard error kept in a file, so that a test can signal it,
// wait for its end and read what it logged.

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

class CProgramRun {
public:
    ~CProgramRun();

    // Starts path with args; env entries are set (or replaced) in the
    // child's environment. False when the program could not be started.
    bool Start(const std::string& path, const std::vector<std::string>& args,
               const std::map<std::string, std::string>& env, const std::string& stderrPath);
    // Sends the signal once the program catches it (or after a while).
    void Signal(int signal);
    // Kills the program at once, wherever it is.
    void Kill();
    // Stops the program where it is (SIGSTOP): it reads, answers and sends
    // nothing more while its connections stay open. Kill still ends it.
    void Freeze();
    // Lets a frozen program go on with everything that came meanwhile.
    void Thaw();
    // Waits up to timeoutMs for the end: true with the exit code (128 + the
    // signal for a killed program); false when it still runs.
    bool Wait(int timeoutMs, int* exitCode);
    // Waits for the end for as long as the program logs: false when it
    // still runs after quietMs without a new byte in its log. For a program
    // that notes its progress, whose run takes longer on a slower machine.
    bool WaitWhileLogging(int quietMs, int* exitCode);
    // Waits until the logged text holds `text` or the program ended.
    bool WaitForLog(const std::string& text, int timeoutMs);
    // What the program logged so far. Only the bytes added since the last
    // look are read: tests poll long logs many times a second.
    std::string Log() const;

private:
    // Collects the end without waiting; true once the program has ended.
    bool Reap();
    // Whether the running program has a handler for the signal.
    bool Catches(int signal) const;

    pid_t m_pid = -1;
    bool m_ended = false;
    int m_exitCode = -1;
    std::string m_stderrPath;
    mutable std::string m_log;
};
