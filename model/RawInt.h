#pragma once
// 32-bit integers as 4 raw little-endian bytes, the form in which network
// records carry values behind their text.

#include <cstdint>
#include <string>
#include <string_view>

inline void AppendRawInt(std::string& out, int value) {
    const uint32_t raw = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((raw >> (8 * i)) & 0xFF));
}

// The caller checks that text holds pos + 4 bytes.
inline int ReadRawInt(std::string_view text, size_t pos) {
    uint32_t raw = 0;
    for (size_t i = 0; i < 4; ++i)
        raw |= static_cast<uint32_t>(static_cast<uint8_t>(text[pos + i])) << (8 * i);
    return static_cast<int32_t>(raw);
}
