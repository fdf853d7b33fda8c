/*
 * Byte-limited cutting that never splits a character.
 */
#include "platform/core/Utf8Text.h"

std::string CutAtCharacter(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t cut = maxBytes;
    while (cut > 0 && !StartsCharacter(text[cut])) --cut;
    return text.substr(0, cut);
}
