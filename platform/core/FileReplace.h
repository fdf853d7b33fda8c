#pragma once
// Writes a whole file as a desktop program saves one: the bytes go to a
// temporary file beside it, which takes the file's place only once it is
// complete. A save that fails on the way (a full disk, a folder that went)
// leaves the file that was there as it was and no temporary file behind.
// A file whose owner may not write it (the read-only mark) is refused, also
// for a user the system lets write anything; a file that is replaced keeps
// its mode, and its owner and group as far as the system allows.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CFileReplace {
public:
    // "" when the file was written; else the reason in words.
    static std::string Write(const std::string& path, const void* data, size_t size);
    static std::string Write(const std::string& path, const std::vector<uint8_t>& bytes) {
        return Write(path, bytes.data(), bytes.size());
    }
    static std::string Write(const std::string& path, const std::string& text) {
        return Write(path, text.data(), text.size());
    }
    // What the person is told of a file not written: "Could not save PATH:
    // REASON."
    static std::string FailureText(const std::string& path, const std::string& reason);
    // The name the bytes are written under until they are complete.
    static std::string TemporaryName(const std::string& path);
    // For tests: the disk takes this many more bytes of the programs' files
    // and is then full; a negative count gives it back its own size.
    static void SetSpaceLeftForTests(int64_t bytes);
};
