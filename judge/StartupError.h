#pragma once
// The texts a judgment data file that cannot be judged is refused with.

#include <string>

namespace judge {

// Error values 1 (memory), 2 (not a judgment data file), 3 (bad contents),
// any other value the generic text; CArboDoc::kOpenFailed names the file
// that could not be opened or ended early.
std::string GetStartupErrorText(int error, const std::string& path);

// The line (without its end) that names the refused file on the error
// stream: the file, the box's text and the reason the last load left (the
// part of the file, the check that failed and how far it read).
std::string GetStartupErrorLine(int error, const std::string& path);

// The reason a loaded file could not be judged after all: its preparation
// failed (memory ran out, or the judgment's windows could not be made).
constexpr const char* kPreparationFailed = "the judgment could not be prepared";

}  // namespace judge
