#include "model/HistoryTextFolder.h"

#include <unistd.h>

#include <cerrno>

#include "model/MapDoc.h"
#include "platform/core/FileError.h"
#include "platform/core/TextFormat.h"

std::string CHistoryTextFolder::PathOf(const std::string& folder, int company) {
    return folder + FormatText("HIST_%d.TXT", company + 1);
}

std::vector<std::string> CHistoryTextFolder::RemoveBeyond(const std::string& folder,
                                                          int companies) {
    std::vector<std::string> failures;
    for (int company = companies; company < CMapDoc::kMaxCompanyLimit; ++company) {
        const std::string path = PathOf(folder, company);
        // The name goes, whatever it names: a link goes and leaves its file
        // alone; a folder of that name stays, and is told.
        if (::unlink(path.c_str()) == 0) continue;
        const int error = errno;
        if (error == ENOENT) continue;
        failures.push_back("Could not remove " + path + ": " +
                           CFileError::Words(error, CFileError::writing) + ".");
    }
    return failures;
}
