#pragma once
// The temporary files that saves left in a folder: a save that ended, well
// or not, leaves none.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/FileReplace.h"

inline std::vector<std::string> TemporaryFilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(CFileReplace::kTemporaryPrefix, 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}
