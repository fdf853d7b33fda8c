/*
 * Manages the block's memory with calloc, realloc and free. A copy builds a fresh block and then
 * moves it in, so a copy that fails to allocate throws and leaves the target as it was.
 */
#include "platform/core/MemBlock.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "platform/core/HugePages.h"

CMemBlock::CMemBlock(const CMemBlock& other) {
    *this = other;
}

CMemBlock& CMemBlock::operator=(const CMemBlock& other) {
    if (this == &other) return *this;
    // An empty source frees this block rather than allocating zero bytes, which Alloc refuses.
    if (other.IsEmpty()) {
        Free();
        return *this;
    }
    CMemBlock copy;
    if (!copy.Alloc(other.m_size)) throw std::bad_alloc();
    std::memcpy(copy.m_data, other.m_data, other.m_size);
    return *this = std::move(copy);
}

CMemBlock::CMemBlock(CMemBlock&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)) {}

CMemBlock& CMemBlock::operator=(CMemBlock&& other) noexcept {
    if (this != &other) {
        Free();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

bool CMemBlock::Alloc(size_t size) {
    Free();
    // Zero bytes is a failure, and the block stays empty since Free ran first.
    if (size == 0) return false;
    m_data = static_cast<uint8_t*>(std::calloc(size, 1));
    if (!m_data) return false;
    // A picture's block is filled right after; calloc's large blocks are
    // fresh pages, not yet touched.
    CHugePages::Offer(m_data, size);
    m_size = size;
    return true;
}

bool CMemBlock::ReAlloc(size_t size) {
    if (size == 0) return false;
    auto* grown = static_cast<uint8_t*>(std::realloc(m_data, size));
    if (!grown) return false;
    // realloc leaves grown bytes unset, so they are zeroed to keep the block zero-filled: growing
    // from 10 to 16 bytes clears the last 6.
    if (size > m_size) std::memset(grown + m_size, 0, size - m_size);
    m_data = grown;
    m_size = size;
    return true;
}

void CMemBlock::Free() {
    std::free(m_data);
    m_data = nullptr;
    m_size = 0;
}
