// A whole file read with a limit: every byte in its order across the read
// blocks, the limit itself allowed and one byte more refused.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "fakes/TempFolder.h"
#include "model/FileBytes.h"

namespace {

// i / 251 stops blocks from repeating. At i and i + 65536, i * 7 agrees mod 256, but i / 251
// differs by 261 or 262, so a block placed in the wrong position shows up.
std::vector<uint8_t> Pattern(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 251);
    return bytes;
}

TEST(FileBytesTest, ReadsEveryByteUpToTheLimit) {
    struct SCase {
        const char* name;
        size_t size;
        size_t limit;
        CFileBytes::EResult result;
    };
    // The cases treat the limit as inclusive: a file exactly at the limit reads, and one byte more
    // returns TooLarge.
    const size_t kBlock = 65536;
    const SCase cases[] = {
        {"empty", 0, 10, CFileBytes::EResult::Ok},
        {"within one block", 1000, 5000, CFileBytes::EResult::Ok},
        {"exactly a block", kBlock, kBlock, CFileBytes::EResult::Ok},
        {"several blocks and a part", 3 * kBlock + 17, 4 * kBlock, CFileBytes::EResult::Ok},
        {"the limit exactly", 2 * kBlock + 5, 2 * kBlock + 5, CFileBytes::EResult::Ok},
        {"one byte over the limit", 2 * kBlock + 6, 2 * kBlock + 5, CFileBytes::EResult::TooLarge},
        {"far over a small limit", 3 * kBlock, 10, CFileBytes::EResult::TooLarge},
        // Read at once into room offered as huge pages.
        {"megabytes", (size_t{5} << 20) + 3, size_t{1} << 30, CFileBytes::EResult::Ok},
        {"megabytes, one byte over", (size_t{5} << 20) + 3, (size_t{5} << 20) + 2,
         CFileBytes::EResult::TooLarge},
    };
    CTempFolder folder;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (folder.Path() / "file.bin").string();
        const std::vector<uint8_t> written = Pattern(c.size);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Read. Opening without append truncates the previous case's file.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(written.data()),
                   static_cast<std::streamsize>(written.size()));
        // Prefilled so a correct read must replace the contents rather than append. The empty file
        // has to come back as an empty vector.
        std::vector<uint8_t> read = {1, 2, 3};
        EXPECT_EQ(CFileBytes::Read(path, c.limit, read), c.result);
        if (c.result == CFileBytes::EResult::Ok) {
            EXPECT_EQ(read, written);
        }
    }
}

TEST(FileBytesTest, AMissingFileOrAFolderIsUnreadableAndLeavesNoBytes) {
    CTempFolder folder;
    // A missing path and a folder path both report Unreadable and leave the vector empty instead
    // of keeping its old bytes.
    for (const std::string& path :
         {(folder.Path() / "missing.bin").string(), folder.Path().string()}) {
        std::vector<uint8_t> read = {1, 2, 3};
        EXPECT_EQ(CFileBytes::Read(path, 100, read), CFileBytes::EResult::Unreadable) << path;
        EXPECT_TRUE(read.empty()) << path;
    }
}

}  // namespace
