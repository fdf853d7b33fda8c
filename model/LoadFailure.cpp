/*
 * Records why loading a saved game failed, in one static state shared by every call. Guard resets
 * the state, runs the load and turns each caught exception into an error value, a cause in words
 * and a technical report. During a load, SetPart, Note, NoteNotOurs and NoteCutShort refine what
 * is reported. Afterwards, Cause, Report, BoxText and Explain read the state until the next Guard,
 * Begin or FailAtOnce.
 */
#include "model/LoadFailure.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>

#include "model/MercavoError.h"
#include "platform/core/Archive.h"
#include "platform/core/ArchiveException.h"
#include "platform/core/ArchiveStream.h"
#include "platform/core/FileError.h"

namespace {

constexpr const char* kNotOursCause = "it is not a saved game of MERCAVO";
constexpr const char* kCutShortCause = "the file is cut short";

// part names the section being loaded, note overrides the failure reason, and report is the
// technical line that Report returns.
struct SState {
    std::string part;
    std::string note;
    std::string report;
    // In words, for the person.
    std::string cause;
    bool notOurs = false;
};

// The cause of a load refused with the error value, when neither the
// file's header nor a check told a better one.
std::string CauseOfError(int error) {
    switch (error) {
        case eMERCAVO_ERROR_MEMORY:
            return "not enough memory";
        case eMERCAVO_ERROR_VERSION:
            return "it was saved by another version of MERCAVO";
        case eMERCAVO_ERROR_CONTENTS:
            return "its contents are damaged";
        default:
            return "its faces could not be drawn";
    }
}

// A function-local static, created on first use and shared by all calls.
SState& State() {
    static SState state;
    return state;
}

}  // namespace

void CLoadFailure::Begin() {
    State() = SState{};
}

void CLoadFailure::SetPart(const std::string& part) {
    State().part = part;
}

void CLoadFailure::Note(const std::string& check) {
    State().note = check;
}

void CLoadFailure::Fail(const std::string& reason, uint64_t read, uint64_t size) {
    SState& s = State();
    // A note set by a check replaces the generic reason. Example: part "leagues", reason "x", 120
    // of 400 bytes gives "leagues: x, after byte 120 of 400".
    const std::string& why = s.note.empty() ? reason : s.note;
    s.report = (s.part.empty() ? std::string() : s.part + ": ") + why + ", after byte " +
               std::to_string(read) + " of " + std::to_string(size);
}

void CLoadFailure::FailAtOnce(const std::string& reason) {
    // Clears every earlier field, so only this reason is reported.
    State() = SState{};
    State().report = reason;
    State().cause = reason;
}

int CLoadFailure::Guard(CArchive& ar, const std::function<void()>& load, int streamError) {
    // Bytes are counted from where the guarded load starts, so the reported position is relative
    // to that point.
    const uint64_t size = ar.Stream().Remaining();
    // -1 means the load succeeded.
    int error = -1;
    std::string reason;
    bool cutShort = false;
    Begin();
    try {
        load();
    } catch (eMERCAVO_ERROR e) {
        error = e;
    } catch (const CArchiveException& e) {
        error = streamError;
        reason = e.what();
        cutShort = true;
    } catch (const std::bad_alloc&) {
        error = eMERCAVO_ERROR_MEMORY;
        reason = "out of memory";
    } catch (const std::length_error&) {
        error = eMERCAVO_ERROR_MEMORY;
        reason = "out of memory";
    } catch (const std::out_of_range&) {
        error = eMERCAVO_ERROR_CONTENTS;
    }
    // On success the state stays as Begin left it.
    if (error == -1) return -1;
    SState& s = State();
    // Priority runs from a file that is not a saved game, to a short file, to a cause set during
    // the load, to the error's generic cause.
    if (s.notOurs)
        s.cause = kNotOursCause;
    else if (cutShort)
        s.cause = kCutShortCause;
    else if (s.cause.empty())
        s.cause = CauseOfError(error);
    // With no exception text, the reason comes from the error value.
    if (reason.empty())
        reason = error == eMERCAVO_ERROR_FAILED ? "the faces could not be drawn"
                                                : "a stored value out of range";
    Fail(reason, size - ar.Stream().Remaining(), size);
    return error;
}

void CLoadFailure::FailToOpen() {
    // errno is saved first, because the later calls may change it.
    const int error = errno;
    FailAtOnce(std::string("the file cannot be opened: ") + std::strerror(error));
    State().cause = CFileError::Words(error, CFileError::reading);
}

void CLoadFailure::NoteNotOurs() {
    State().notOurs = true;
}

void CLoadFailure::NoteCutShort() {
    State().cause = kCutShortCause;
}

const std::string& CLoadFailure::Cause() {
    return State().cause;
}

std::string CLoadFailure::BoxText(const std::string& path, const std::string& errorText) {
    // An empty cause becomes "no reason known".
    const std::string cause = Cause().empty() ? "no reason known" : Cause();
    std::string text = "Could not open " + path + ": " + cause + ".";
    if (!errorText.empty()) text += "\n" + errorText;
    return text;
}

std::string CLoadFailure::Explain(const std::string& boxText) {
    std::string text = boxText;
    // Newlines are replaced by spaces so the explanation stays on one line.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return "(" + text + "): " + (Report().empty() ? "no reason known" : Report());
}

const std::string& CLoadFailure::Report() {
    return State().report;
}
