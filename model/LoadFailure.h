#pragma once
// Why the last load of a saved game was refused, for the report that names
// the file: the loader names the part of the file it reads, the stored-form
// checks note the value they refuse as they throw, and a failed load leaves
// the report. One load at a time: the game program has one thread.

#include <cstdint>
#include <functional>
#include <string>

class CArchive;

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
    // Runs `load` on ar with a fresh report: -1 when it went through, else
    // its error value (streamError when the stream failed, the memory
    // error when memory ran out, the contents error for an index out of
    // range), the report then naming the part, the check and the place.
    static int Guard(CArchive& ar, const std::function<void()>& load, int streamError);
    // The file cannot be opened: the report gives the system's reason.
    static void FailToOpen();
    // What a program writes after the file it refused: "(box text on one
    // line): the report", or "no reason known" when there is none.
    static std::string Explain(const std::string& boxText);
    // The last failed load's report; empty after a good one.
    static const std::string& Report();
};
