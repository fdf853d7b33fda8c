#include "model/FileBytes.h"

#include <fstream>

CFileBytes::EResult CFileBytes::Read(const std::string& path, size_t limit,
                                     std::vector<uint8_t>& bytes) {
    bytes.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return EResult::Unreadable;
    // Read straight into the vector a block at a time: each byte is copied
    // once, not converted one by one from a buffer of chars, and a file that
    // grows while it is read still stops at the limit.
    constexpr size_t kBlock = 65536;
    for (;;) {
        const size_t had = bytes.size();
        bytes.resize(had + kBlock);
        in.read(reinterpret_cast<char*>(bytes.data() + had), kBlock);
        bytes.resize(had + static_cast<size_t>(in.gcount()));
        if (bytes.size() > limit) return EResult::TooLarge;
        if (!in) break;
    }
    return in.bad() ? EResult::Unreadable : EResult::Ok;
}
