#pragma once
// What the program asks of the desktop: a page in the browser, and another
// program started on its own. Neither waits, neither goes through a shell.
// A program that cannot start is reported by the result; a page that does
// not open also by a call back, which may come later (the desktop's opener
// ends with an error where no browser takes the page).

#include <functional>
#include <string>
#include <vector>

class CDesktop {
public:
    // A web address (http:, https:) or a local file (a path, made into a
    // file: address) in the desktop's browser, through xdg-open. false when
    // the opener could not start or the local file is missing. `failed`,
    // when given, is called whenever the page does not open: at once on
    // false, or from the message loop when the opener ends with an error.
    using Failure = std::function<void()>;
    static bool OpenPage(const std::string& urlOrPath, Failure failed = {});
    // Starts the program at an absolute path with the arguments (each one
    // passed as it is), in `workDir` when given, detached from us.
    static bool StartProgram(const std::string& absolutePath, const std::vector<std::string>& args,
                             const std::string& workDir = "");

    // Tests replace the launching: the hook gets the program and the
    // arguments and answers for the launch. nullptr puts launching back.
    using LaunchHook =
        std::function<bool(const std::string& program, const std::vector<std::string>& args,
                           const std::string& workDir)>;
    static void SetLaunchHook(LaunchHook hook);
};
