#pragma once
// The texts a judgment data file that cannot be judged is refused with.

#include <string>

namespace judge {

// Error values 1 (memory), 2 (not a judgment data file), 3 (bad contents),
// any other value the generic text.
std::string GetStartupErrorText(int error);

// The box of a refused file: "Could not open PATH: REASON." (the reason in
// words that the last load left) and, for error values 1 to 3, their text
// on the line below.
std::string GetStartupBoxText(int error, const std::string& path);

// The line (without its end) that names the refused file on the error
// stream: the file, the box's text and the report the last load left (the
// part of the file, the check that failed and how far it read).
std::string GetStartupErrorLine(int error, const std::string& path);

// The reason a loaded file could not be judged after all: its preparation
// failed (memory ran out, or the judgment's windows could not be made).
constexpr const char* kPreparationFailed = "the judgment could not be prepared";

}  // namespace judge
