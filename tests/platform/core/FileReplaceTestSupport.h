#pragma once
// What the tests of whole-file saves look at: a file's bytes, a folder's
// names, and what a child process told through a pipe.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace file_replace_support {

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The names in the folder, sorted.
inline std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Everything the pipe's reading end gives until its writers close it; the
// end is closed then.
inline std::string ReadToEnd(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(got));
    ::close(fd);
    return text;
}

// How a child process ended, and what it told before.
struct SChildRun {
    std::string told;
    int status = 0;
    // It was still at work when the bound ran out, and was ended.
    bool overran = false;
};

// Runs the work in a child process, which tells what the work returns
// through a pipe; a child still at work after the bound is ended.
inline SChildRun RunInChild(const std::function<std::string()>& work,
                            std::chrono::seconds bound = std::chrono::seconds(60)) {
    SChildRun run;
    int ends[2];
    if (::pipe(ends) != 0) return run;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        const std::string told = work();
        const bool whole =
            ::write(ends[1], told.data(), told.size()) == static_cast<ssize_t>(told.size());
        ::_exit(whole ? 0 : 3);
    }
    ::close(ends[1]);
    const auto deadline = std::chrono::steady_clock::now() + bound;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd watched{ends[0], POLLIN, 0};
        const int ready =
            left.count() <= 0 ? 0 : ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            run.overran = true;
            ::kill(child, SIGKILL);
            break;
        }
        const ssize_t got = ::read(ends[0], buffer, sizeof buffer);
        if (got <= 0) break;
        run.told.append(buffer, static_cast<size_t>(got));
    }
    ::close(ends[0]);
    ::waitpid(child, &run.status, 0);
    return run;
}

}  // namespace file_replace_support
