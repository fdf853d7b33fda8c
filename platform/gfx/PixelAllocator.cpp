/*
 * Blocks under one huge page come from operator new; larger ones are rounded up to whole huge
 * pages, aligned to one and offered as huge pages, so Free needs the same byte count to pick the
 * matching release.
 */
#include "platform/gfx/PixelAllocator.h"

#include <cstdlib>
#include <new>

namespace {

size_t RoundedToHugePages(size_t bytes) {
    return (bytes + PixelMemory::kHugePage - 1) & ~(PixelMemory::kHugePage - 1);
}

}  // namespace

void* PixelMemory::Allocate(size_t bytes) {
    if (bytes < kHugePage) return ::operator new(bytes);
    if (bytes > SIZE_MAX - kHugePage) throw std::bad_alloc();
    const size_t rounded = RoundedToHugePages(bytes);
    void* memory = std::aligned_alloc(kHugePage, rounded);
    if (!memory) throw std::bad_alloc();
    CHugePages::Offer(memory, rounded);
    return memory;
}

void PixelMemory::Free(void* memory, size_t bytes) {
    if (bytes < kHugePage)
        ::operator delete(memory);
    else
        std::free(memory);
}
