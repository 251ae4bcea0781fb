#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quillot {

// Packs a short record of bit fields, most significant bit first, straight
// into memory the caller provides: a placement's matrix is packed for every
// placement of a movie, and going through a growable buffer field by field
// costs more than the fields themselves. Bytes are stored where they stay,
// since copying freshly stored bytes elsewhere stalls on reading them back.
class BitPacker {
public:
    BitPacker(std::uint8_t* out, std::size_t capacity) : m_out(out), m_capacity(capacity) {}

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
            assert(m_size < m_capacity);
            m_out[m_size++] = static_cast<std::uint8_t>(m_pending >> m_pendingCount);
        }
    }
    // Appends the first `count` bits of what another packer packed into
    // `packed`. With nothing pending the whole array is copied at once,
    // since a copy of known size needs no call: the packer must have room
    // for all of it.
    template <std::size_t kBytes>
    void PutPacked(const std::array<std::uint8_t, kBytes>& packed, int count) {
        assert(count >= 0 && static_cast<std::size_t>(count) <= 8 * kBytes);
        const int wholeBytes = count / 8;
        if (m_pendingCount == 0) {
            assert(m_size + kBytes <= m_capacity);
            std::memcpy(m_out + m_size, packed.data(), kBytes);
            m_size += static_cast<std::size_t>(wholeBytes);
        } else {
            for (int index = 0; index < wholeBytes; ++index) {
                Put(packed[index], 8);
            }
        }
        const int rest = count % 8;
        if (rest > 0) {
            Put(static_cast<std::uint32_t>(packed[wholeBytes] >> (8 - rest)), rest);
        }
    }
    // The bytes packed; complete only after `Align`.
    std::size_t Size() const { return m_size; }
    // The bits packed so far.
    int BitCount() const { return static_cast<int>(m_size) * 8 + m_pendingCount; }

private:
    static std::uint64_t LowMask(int count) { return (std::uint64_t{1} << count) - 1; }

    void StoreWord() {
        assert(m_size + 4 <= m_capacity);
        m_pendingCount -= 32;
        std::uint32_t bigEndian = static_cast<std::uint32_t>(m_pending >> m_pendingCount);
        if constexpr (std::endian::native == std::endian::little) {
            bigEndian = __builtin_bswap32(bigEndian);
        }
        std::memcpy(m_out + m_size, &bigEndian, sizeof bigEndian);
        m_size += sizeof bigEndian;
        m_pending &= LowMask(m_pendingCount);
    }

    std::uint8_t* m_out;
    [[maybe_unused]] std::size_t m_capacity;
    std::size_t m_size = 0;
    std::uint64_t m_pending = 0;
    int m_pendingCount = 0;
};

} // namespace quillot
