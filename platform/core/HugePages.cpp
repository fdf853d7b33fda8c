/*
 * Advises the kernel to use huge pages for the whole huge pages inside a buffer.
 */
#include "platform/core/HugePages.h"

#include <sys/mman.h>

#include <cstdint>

void CHugePages::Offer(void* data, size_t bytes) {
    if (!data || bytes < kSize) return;
    const uintptr_t start = reinterpret_cast<uintptr_t>(data);
    // The start is rounded up and the end down: 1 MiB plus 5 MiB advises 2 to 6 MiB.
    const uintptr_t first = (start + kSize - 1) & ~(uintptr_t{kSize} - 1);
    const uintptr_t end = (start + bytes) & ~(uintptr_t{kSize} - 1);
    if (end <= first) return;
    madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}
