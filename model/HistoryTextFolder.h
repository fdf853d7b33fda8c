#pragma once
// The companies' history texts in a folder, "HIST_<n>.TXT" for company
// number n - 1: the game writes them for every company (Ctrl+H), and so
// does the judgment. A folder holds one game's set: the texts an earlier
// game with more companies left there are removed, so that none of them is
// taken for this game's.

#include <string>
#include <vector>

class CHistoryTextFolder {
public:
    // The history text of a company (numbered from 0) in the folder, which
    // ends with its separator.
    static std::string PathOf(const std::string& folder, int company);
    // Removes the texts of the company numbers from `companies` up to the
    // most companies a game can have. What the person is told of each that
    // could not be removed, in order ("Could not remove PATH: REASON.");
    // none when every one is gone.
    static std::vector<std::string> RemoveBeyond(const std::string& folder, int companies);
};
