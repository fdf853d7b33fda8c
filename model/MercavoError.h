#pragma once
// The error value that loading code throws on bad stored data. The document's
// open and the File Open command catch it; the main frame shows its text.

#include <string>

enum eMERCAVO_ERROR : int {
    eMERCAVO_ERROR_FAILED = 0,  // e.g. a picture strip could not be built
    eMERCAVO_ERROR_MEMORY = 1,
    eMERCAVO_ERROR_VERSION = 2,
    eMERCAVO_ERROR_CONTENTS = 3,  // a stored value outside its range
};

// The message-box text for an error value.
inline const char* GetMercavoErrorText(int error) {
    switch (error) {
        case eMERCAVO_ERROR_MEMORY:
            return "Insufficient memory.  Game unplayable.";
        case eMERCAVO_ERROR_VERSION:
            return "Unavailable file.\nDifferent file version.";
        case eMERCAVO_ERROR_CONTENTS:
            return "Incorrect file contents.";
        default:
            return "Error.";
    }
}

// The values 1 to 3 say what was wrong in a text of their own; any other
// says only "Error.".
inline bool HasOwnErrorText(int error) {
    return error >= eMERCAVO_ERROR_MEMORY && error <= eMERCAVO_ERROR_CONTENTS;
}

// The box of a saved game that was not loaded (CLoadFailure holds the last
// load's reason): "Could not open PATH: REASON." and, for the game's own
// error values 1 to 3, their text on the lines below.
std::string GetLoadErrorText(int error, const std::string& path);

// Throws eMERCAVO_ERROR_CONTENTS unless lo <= value <= hi: the range check
// that every loader applies to every stored value.
template <typename T>
inline T CheckRange(T value, T lo, T hi) {
    if (value < lo || value > hi) throw eMERCAVO_ERROR_CONTENTS;
    return value;
}
