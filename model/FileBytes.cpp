#include "model/FileBytes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/core/HugePages.h"

CFileBytes::EResult CFileBytes::Read(const std::string& path, size_t limit,
                                     std::vector<uint8_t>& bytes) {
    bytes.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return EResult::Unreadable;
    // Room for the whole file at once, as large as it is when opened (up to
    // one byte past the limit), so that a saved game of megabytes is not
    // copied again at every doubling of the vector.
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (!error) {
        bytes.reserve(static_cast<size_t>(std::min<uintmax_t>(size, limit) + 1));
        CHugePages::Offer(bytes.data(), bytes.capacity());
    }
    // Read straight into the vector a block at a time: each byte is copied
    // once, not converted one by one from a buffer of chars, and a file that
    // grows while it is read still stops at the limit.
    constexpr size_t kBlock = 65536;
    for (;;) {
        const size_t had = bytes.size();
        const size_t block = std::max(kBlock, bytes.capacity() - had);
        bytes.resize(had + block);
        in.read(reinterpret_cast<char*>(bytes.data() + had), static_cast<std::streamsize>(block));
        bytes.resize(had + static_cast<size_t>(in.gcount()));
        if (bytes.size() > limit) return EResult::TooLarge;
        if (!in) break;
    }
    return in.bad() ? EResult::Unreadable : EResult::Ok;
}
