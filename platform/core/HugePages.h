#pragma once
// Offers the kernel huge pages for a large buffer that is about to be
// filled: a saved game, a whole file read into memory. Where transparent
// huge pages are on request only, a buffer of several megabytes otherwise
// takes a page fault for every 4 KB the first time it is written, and fresh
// buffers of that size are made for every save and every file read.

#include <cstddef>

class CHugePages {
public:
    static constexpr size_t kSize = size_t{2} << 20;

    // Advice only, for the whole huge pages inside [data, data + bytes): the
    // ends that share a huge page with other memory keep small pages, and
    // where huge pages are off nothing changes.
    static void Offer(void* data, size_t bytes);
};
