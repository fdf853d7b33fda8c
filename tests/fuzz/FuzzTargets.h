#pragma once
// The fuzz targets of the replay program by name, the <Name> of each
// <Name>Fuzz.cpp. The build writes the table (tests/fuzz/CMakeLists.txt):
// it compiles each source with its LLVMFuzzerTestOneInput renamed to
// FuzzEntry_<Name>, so that every target lives in the one program.

#include <cstddef>
#include <cstdint>
#include <span>

using FuzzEntry = int (*)(const uint8_t* data, size_t size);

struct SFuzzTarget {
    const char* name;
    FuzzEntry entry;
};

std::span<const SFuzzTarget> FuzzTargets();
