/*
 * Releases and grows a ByteArray's storage with realloc, and swaps two arrays' storage for
 * assignment.
 */
#include "writer/movie/ByteArray.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

namespace quillot {

ByteArray::~ByteArray() { std::free(m_data); }

void ByteArray::Grow(std::size_t count) {
    constexpr std::size_t kSmallest = 64;
    // The largest of what is needed, half again the capacity, and 64: at capacity 64, one more
    // byte asks 96.
    const std::size_t wanted = std::max({m_size + count, m_capacity + m_capacity / 2, kSmallest});
    void* grown = std::realloc(m_data, wanted);
    if (grown == nullptr) {
        throw std::bad_alloc();
    }
    m_data = static_cast<std::uint8_t*>(grown);
    m_capacity = wanted;
}

void ByteArray::Swap(ByteArray& other) noexcept {
    std::swap(m_data, other.m_data);
    std::swap(m_size, other.m_size);
    std::swap(m_capacity, other.m_capacity);
}

} // namespace quillot
