/*
 * Text helpers for the history export and other displays. They cut text at a byte limit, add
 * thousands separators, write ordinals and give month names. Each helper builds its result from
 * its arguments alone.
 */
#include "model/Formatting.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/TextFormat.h"
#include "platform/core/Utf8Text.h"

std::string TruncateText(const std::string& text, int maxBytes) {
    // A negative limit becomes 0.
    return CutAtCharacter(text, static_cast<size_t>(std::max(maxBytes, 0)));
}

std::string FormatWithCommas(int value) {
    return FormatWithCommas(static_cast<int64_t>(value));
}

std::string FormatWithCommas(int64_t value) {
    // Unsigned, so that the most negative value can be negated.
    const bool negative = value < 0;
    // Negating in unsigned arithmetic turns INT64_MIN into 2^63 without overflow.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits left, so "1234567"
        // becomes "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

const char* GetOrdinalSuffix(int n) {
    switch (n) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

std::string FormatOrdinal(int n) {
    return FormatText("%d%s", n, GetOrdinalSuffix(n));
}

const char* GetMonthName(int month) {
    static const char* const kNames[12] = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
    // A month outside 0..11 gives an empty name.
    return month >= 0 && month < 12 ? kNames[month] : "";
}
