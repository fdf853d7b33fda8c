#pragma once
// What the judgment would launch (the browser on a page), recorded as
// "program first-argument" instead of launched, for as long as it lives.

#include <string>
#include <vector>

#include "platform/ui/Desktop.h"

class CLaunchRecorder {
public:
    CLaunchRecorder() {
        CDesktop::SetLaunchHook([this](const std::string& program,
                                       const std::vector<std::string>& args, const std::string&) {
            launched.push_back(program + " " + (args.empty() ? "" : args.front()));
            return true;
        });
    }
    ~CLaunchRecorder() { CDesktop::SetLaunchHook(nullptr); }
    CLaunchRecorder(const CLaunchRecorder&) = delete;
    CLaunchRecorder& operator=(const CLaunchRecorder&) = delete;

    std::vector<std::string> launched;
};
