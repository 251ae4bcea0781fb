#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quillot {

// Packs a short record of bit fields, most significant bit first, into a
// fixed array on the stack: a placement's matrix is packed for every
// placement of a movie, and going through a growable buffer field by field
// costs more than the fields themselves. Capacity is in bytes; callers size
// it for their longest record.
template <std::size_t Capacity> class BitPacker {
public:
    // Appends the low `count` bits (0 to 32) of `value`.
    void Put(std::uint32_t value, int count) {
        assert(count >= 0 && count <= 32);
        m_pending = (m_pending << count) | (value & LowMask(count));
        m_pendingCount += count;
        if (m_pendingCount >= 32) {
            StoreWord();
        }
    }
    // Pads the last partial byte with zero bits.
    void Align() {
        const int padding = (8 - m_pendingCount % 8) % 8;
        m_pending <<= padding;
        m_pendingCount += padding;
        while (m_pendingCount >= 8) {
            m_pendingCount -= 8;
            Store(static_cast<std::uint8_t>(m_pending >> m_pendingCount));
        }
    }
    // Leaves `count` bytes for the caller to fill in through `Data`, at a
    // byte boundary.
    void SkipBytes(std::size_t count) {
        assert(m_pendingCount == 0 && m_size + count <= Capacity);
        m_size += count;
    }
    // The packed bytes; complete only after `Align`.
    const std::uint8_t* Data() const { return m_bytes.data(); }
    std::uint8_t* Data() { return m_bytes.data(); }
    std::size_t Size() const { return m_size; }

private:
    static std::uint64_t LowMask(int count) { return (std::uint64_t{1} << count) - 1; }

    void StoreWord() {
        assert(m_size + 4 <= Capacity);
        m_pendingCount -= 32;
        std::uint32_t bigEndian = static_cast<std::uint32_t>(m_pending >> m_pendingCount);
        if constexpr (std::endian::native == std::endian::little) {
            bigEndian = __builtin_bswap32(bigEndian);
        }
        std::memcpy(m_bytes.data() + m_size, &bigEndian, sizeof bigEndian);
        m_size += sizeof bigEndian;
        m_pending &= LowMask(m_pendingCount);
    }
    void Store(std::uint8_t byte) {
        assert(m_size < Capacity);
        m_bytes[m_size++] = byte;
    }

    std::array<std::uint8_t, Capacity> m_bytes;
    std::size_t m_size = 0;
    std::uint64_t m_pending = 0;
    int m_pendingCount = 0;
};

} // namespace quillot
