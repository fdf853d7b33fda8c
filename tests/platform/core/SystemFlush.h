#pragma once
// The system's own flush to the disk, as the test program sees it: the test
// program defines fsync and fdatasync itself and hands every call on to the
// system's, so that a flush is counted only where the system was asked for
// it, and a test can have one fail.

#include <string>

namespace system_flush {

struct SCounts {
    int files = 0;
    int folders = 0;
};

// How many flushes of files and of folders the system made so far.
SCounts Counts();

// The next flush of the file or folder at the path fails with the error
// value (errno) instead of reaching the system; once.
void FailNextFlushOf(const std::string& path, int error);

}  // namespace system_flush
