#pragma once
// A file's bytes in one read, empty when it is missing or unreadable: the
// saved games and judgment files that tests compare. Reading them a byte at
// a time through stream iterators costs seconds under the sanitizers.

#include <cstdint>
#include <filesystem>
#include <vector>

std::vector<uint8_t> WholeFile(const std::filesystem::path& path);
