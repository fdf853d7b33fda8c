/*
 * Copies the data of the build's program folder into another folder: the res subfolder with
 * everything in it, and each regular file whose owner has no execute permission. Other subfolders
 * and executable files are skipped.
 */
#include "fakes/ProgramHome.h"

#include "platform/core/ProgramFolder.h"

namespace fs = std::filesystem;

fs::path BuildProgramFolder() {
    return fs::path(CProgramFolder::Get());
}

void CopyProgramData(const fs::path& to) {
    for (const fs::directory_entry& e : fs::directory_iterator(BuildProgramFolder())) {
        const fs::path& from = e.path();
        if (e.is_directory() && from.filename() == "res") {
            fs::copy(from, to / "res", fs::copy_options::recursive);
        } else if (e.is_regular_file() &&
                   (fs::status(from).permissions() & fs::perms::owner_exec) == fs::perms::none) {
            fs::copy_file(from, to / from.filename());
        }
    }
}
