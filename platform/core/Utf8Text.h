#pragma once
// UTF-8 text cut and counted by whole characters: a cut never splits the
// bytes of one character.

#include <cstddef>
#include <string>

// Whether a byte starts a character (it is no continuation byte).
inline bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The text's first `maxBytes` bytes, or fewer: the cut goes back to the
// start of the character it would split.
std::string CutAtCharacter(const std::string& text, size_t maxBytes);
