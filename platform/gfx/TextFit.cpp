#include "platform/gfx/TextFit.h"

#include <vector>

#include "platform/core/Utf8Text.h"
#include "platform/gfx/DC.h"

namespace {

// Where each character of a UTF-8 text starts, and the text's end.
std::vector<size_t> CharacterStarts(const std::string& text) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i)
        if (StartsCharacter(text[i])) starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

// The beginning of `count` characters, without the spaces it ends in: an
// ellipsis straight after the last word reads as its end.
std::string Beginning(const std::string& text, const std::vector<size_t>& starts, size_t count) {
    std::string head = text.substr(0, starts[count]);
    while (!head.empty() && head.back() == ' ') head.pop_back();
    return head;
}

}  // namespace

std::string FitTextToWidth(const CDC& dc, const std::string& text, int width) {
    if (dc.GetTextExtent(text).cx <= width) return text;
    if (dc.GetTextExtent(kTextEllipsis).cx > width) return std::string();
    const std::vector<size_t> starts = CharacterStarts(text);
    // The most characters that fit with the ellipsis: a text gets wider
    // with every character, so the count is found by halving.
    size_t fits = 0, fails = starts.size() - 1;
    while (fails - fits > 1) {
        const size_t middle = (fits + fails) / 2;
        if (dc.GetTextExtent(Beginning(text, starts, middle) + kTextEllipsis).cx <= width)
            fits = middle;
        else
            fails = middle;
    }
    return Beginning(text, starts, fits) + kTextEllipsis;
}
