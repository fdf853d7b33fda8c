#pragma once
// A text made to fit a width in the font selected into a context: whole
// when it fits, else its longest beginning that fits with an ellipsis
// after it, so that a cut text ends visibly and never at the edge of its
// box. UTF-8: a character is never split.

#include <string>

class CDC;

// The ellipsis that ends a shortened text.
inline constexpr const char* kTextEllipsis = "\xE2\x80\xA6";

// The text, or its beginning with the ellipsis, at most `width` pixels
// wide; empty when not even the ellipsis fits.
std::string FitTextToWidth(const CDC& dc, const std::string& text, int width);
