#pragma once
// A folder of its own for a test of the file dialogs, holding a sub-folder
// whose name is longer than their list is wide, a short one and a saved
// game.

#include <filesystem>
#include <fstream>
#include <string>

#include "fakes/TempFolder.h"

class CLongNamedFolder {
public:
    static constexpr const char* kLongName =
        "Saved games of the spring league 2031 with every company of the northern map";
    // How the dialogs list the sub-folders.
    static std::string Listed(const std::string& name) { return "[" + name + "]"; }

    CLongNamedFolder() {
        std::filesystem::create_directories(m_folder.Path() / kLongName);
        std::filesystem::create_directories(m_folder.Path() / "short");
        std::ofstream(m_folder.Path() / "spring.mqd") << "x";
    }
    std::string Path() const { return m_folder.Path().string(); }

private:
    CTempFolder m_folder;
};
