#include "fakes/WholeFile.h"

#include "model/FileBytes.h"

std::vector<uint8_t> WholeFile(const std::filesystem::path& path) {
    // Larger than any file a test makes: a saved game is a few megabytes.
    constexpr size_t kLimit = size_t{1} << 30;
    std::vector<uint8_t> bytes;
    if (CFileBytes::Read(path.string(), kLimit, bytes) != CFileBytes::EResult::Ok) bytes.clear();
    return bytes;
}
