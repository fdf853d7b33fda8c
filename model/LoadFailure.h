#pragma once
// Why the last load of a saved game was refused, for the report that names
// the file: the loader names the part of the file it reads, the stored-form
// checks note the value they refuse as they throw, and a failed load leaves
// the report. One load at a time: the game program has one thread.

#include <cstdint>
#include <string>

class CLoadFailure {
public:
    // A load starts: the last one's part, note and report are forgotten.
    static void Begin();
    // The part of the file being read from now on.
    static void SetPart(const std::string& part);
    // The refused value and the range it had to keep.
    static void Note(const std::string& check);
    // The load failed after reading `read` of `size` bytes: the report
    // names the part, the note (else the reason given) and the place.
    static void Fail(const std::string& reason, uint64_t read, uint64_t size);
    // The load failed before reading anything.
    static void FailAtOnce(const std::string& reason);
    // The last failed load's report; empty after a good one.
    static const std::string& Report();
};
