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

    // The file does not begin with the header the programs write: a load
    // that fails is told as one of a file that is no saved game at all.
    static void NoteNotOurs();
    // Why the data ended before a record did, in words, when a check finds
    // it before the stream does.
    static void NoteCutShort();
    // The reason of the last failed load in words, for the person: the
    // file cannot be opened (why), is cut short, is no saved game, comes
    // from another version, holds damaged contents, or memory ran out.
    static const std::string& Cause();
    // The box of a refused file: "Could not open PATH: CAUSE." and, on a
    // line of its own, the program's text for the error value when it has
    // one.
    static std::string BoxText(const std::string& path, const std::string& errorText);
};
