/*
 * Bit and byte writing, in-place tag headers and external-block splicing for TagBuffer. Bits
 * gather in a 64-bit pending word, oldest highest, and move to the byte array once 32 or more have
 * gathered, or when a reader, patcher or Align asks. Byte writes go straight to the array while no
 * bits are pending, and through the bit path otherwise. External blocks are kept with the byte
 * position they precede; CloseTag and Flatten rely on them being in position order.
 */
#include "writer/movie/TagBuffer.h"

#include <algorithm>
#include <cassert>

namespace quillot {

namespace {

// A count of 32 or more accepts every value, which also avoids shifting a 32-bit value by its
// width.
[[maybe_unused]] bool FitsUnsigned(std::uint32_t value, int count) {
    return count >= 32 || (value >> count) == 0;
}

[[maybe_unused]] bool FitsSigned(std::int32_t value, int count) {
    if (count >= 32)
        return true;
    if (count == 0)
        return value == 0;
    // Example: count 4 gives limit 8, so -8 through 7 fit.
    const std::int64_t limit = std::int64_t{1} << (count - 1);
    return value >= -limit && value < limit;
}

} // namespace

void TagBuffer::WriteBits(std::uint32_t value, int count) {
    assert(count >= 0 && count <= 32);
    assert(FitsUnsigned(value, count) && "the value does not fit its bit field");
    WriteLowBits(value, count);
}

void TagBuffer::WriteSignedBits(std::int32_t value, int count) {
    assert(count >= 0 && count <= 32);
    assert(FitsSigned(value, count) && "the value does not fit its bit field");
    WriteLowBits(static_cast<std::uint32_t>(value), count);
}

void TagBuffer::WriteLowBits(std::uint32_t value, int count) {
    if (count == 0) {
        return;
    }
    // The mask is built in 64 bits, so a count of 32 gives 0xFFFFFFFF without an undefined shift.
    const std::uint64_t mask = (std::uint64_t{1} << count) - 1;
    m_pendingBits = (m_pendingBits << count) | (value & mask);
    m_pendingCount += count;
    // Storing once 32 bits have gathered leaves fewer than 8 pending, so the next field of up to
    // 32 bits always fits in the 64-bit word.
    if (m_pendingCount >= 32) {
        StoreCompleteBytes();
    }
}

void TagBuffer::StorePendingBytes() const {
    const int complete = m_pendingCount / 8;
    std::uint8_t* stored = m_bytes.Extend(static_cast<std::size_t>(complete));
    for (int i = 0; i < complete; ++i) {
        // Example: with 20 bits pending, two bytes are taken at shifts 12 and 4, and the 4
        // remaining bits are masked with 0xF.
        stored[i] = static_cast<std::uint8_t>(m_pendingBits >> (m_pendingCount - 8 * (i + 1)));
    }
    m_pendingCount -= 8 * complete;
    m_pendingBits &= (std::uint64_t{1} << m_pendingCount) - 1;
}

void TagBuffer::WriteU8(std::uint8_t value) {
    if (IsAligned()) {
        m_bytes.push_back(value);
        return;
    }
    WriteLowBits(value, 8);
}

void TagBuffer::WriteU16(std::uint16_t value) {
    if (IsAligned()) {
        StoreU16(m_bytes.Extend(2), value);
        return;
    }
    // Both paths store the low byte first.
    WriteU8(static_cast<std::uint8_t>(value));
    WriteU8(static_cast<std::uint8_t>(value >> 8));
}

void TagBuffer::WriteU32(std::uint32_t value) {
    WriteU16(static_cast<std::uint16_t>(value));
    WriteU16(static_cast<std::uint16_t>(value >> 16));
}

void TagBuffer::WriteBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (IsAligned()) {
        m_bytes.Append(bytes, size);
        return;
    }
    for (std::size_t i = 0; i < size; ++i) {
        WriteLowBits(bytes[i], 8);
    }
}

void TagBuffer::WriteString(std::string_view text) {
    WriteBytes(text.data(), text.size());
    WriteU8(0);
}

void TagBuffer::Align() {
    if (IsAligned()) {
        return;
    }
    // Example: 13 pending bits get 3 zero bits, making 16, which are stored as 2 bytes.
    const int padding = (8 - m_pendingCount % 8) % 8;
    m_pendingBits <<= padding;
    m_pendingCount += padding;
    StoreCompleteBytes();
}

void TagBuffer::Clear() {
    m_bytes.clear();
    m_pendingBits = 0;
    m_pendingCount = 0;
    m_blocks.clear();
    m_externalSize = 0;
}

void TagBuffer::PatchU16(std::size_t position, std::uint16_t value) {
    // Complete bytes still pending are stored first, so `position` may name bytes written through
    // the bit path.
    StoreCompleteBytes();
    assert(position + 2 <= m_bytes.size());
    StoreU16(m_bytes.data() + position, value);
}

void TagBuffer::PatchU32(std::size_t position, std::uint32_t value) {
    PatchU16(position, static_cast<std::uint16_t>(value));
    PatchU16(position + 2, static_cast<std::uint16_t>(value >> 16));
}

void TagBuffer::AppendBuffer(const TagBuffer& other) {
    StoreCompleteBytes();
    other.StoreCompleteBytes();
    const std::size_t shift = m_bytes.size();
    m_bytes.Append(other.m_bytes.data(), other.m_bytes.size());
    // Each copied block moves by this buffer's size: a block at 10 in `other`, appended after 100
    // bytes, lands at 110.
    for (const ExternalBlock& block : other.m_blocks) {
        m_blocks.push_back({block.position + shift, block.data, block.size});
        m_externalSize += block.size;
    }
}

void TagBuffer::AddExternalBlock(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return;
    }
    // Stored first, so the block's position counts every complete byte written before it.
    StoreCompleteBytes();
    m_blocks.push_back({m_bytes.size(), data, size});
    m_externalSize += size;
}

namespace {
constexpr std::size_t kShortHeaderBytes = 2;
constexpr std::size_t kLongHeaderBytes = 6;
constexpr std::size_t kLongFormMark = 63;
} // namespace

std::size_t TagBuffer::OpenTag() {
    assert(IsAligned());
    const std::size_t start = m_bytes.size();
    // Six bytes, the long header's size, are reserved here and filled in by CloseTag.
    m_bytes.Extend(kLongHeaderBytes);
    return start;
}

void TagBuffer::CloseTag(std::size_t start, int code) {
    assert(IsAligned());
    const std::size_t bodyStart = start + kLongHeaderBytes;
    std::size_t length = m_bytes.size() - bodyStart;
    // Blocks are in the order of their positions.
    const auto bodyBlocks =
        std::find_if(m_blocks.rbegin(), m_blocks.rend(), [bodyStart](const ExternalBlock& block) {
            return block.position < bodyStart;
        }).base();
    for (auto block = bodyBlocks; block != m_blocks.end(); ++block) {
        length += block->size;
    }
    if (length >= kLongFormMark) {
        PatchU16(start, static_cast<std::uint16_t>((code << 6) | kLongFormMark));
        PatchU32(start + kShortHeaderBytes, static_cast<std::uint32_t>(length));
        return;
    }
    PatchU16(start, static_cast<std::uint16_t>((code << 6) | length));
    // The four bytes the short header does not use are erased, moving the body back; the body's
    // blocks move with it. Example: a 10-byte body opened at 0 moves from 6 to 2.
    m_bytes.Erase(start + kShortHeaderBytes, bodyStart);
    for (auto block = bodyBlocks; block != m_blocks.end(); ++block) {
        block->position -= kLongHeaderBytes - kShortHeaderBytes;
    }
}

void TagBuffer::WriteTagHeader(int code, std::size_t length) {
    // Example: length 100 writes the word with 63, then 100 in 32 bits; length 62 writes only the
    // word.
    const std::size_t shortLength = std::min(length, kLongFormMark);
    WriteU16(static_cast<std::uint16_t>((code << 6) | static_cast<int>(shortLength)));
    if (length >= kLongFormMark) {
        WriteU32(static_cast<std::uint32_t>(length));
    }
}

std::size_t TagBuffer::TotalLength() const { return Bytes().size() + m_externalSize; }

std::vector<std::uint8_t> TagBuffer::Flatten() const {
    StoreCompleteBytes();
    std::vector<std::uint8_t> out;
    out.reserve(TotalLength());
    std::size_t copied = 0;
    // `copied` marks how far the own bytes have gone out; each block is inserted at its position,
    // and the bytes after the last block follow at the end.
    for (const ExternalBlock& block : m_blocks) {
        out.insert(out.end(), m_bytes.data() + copied, m_bytes.data() + block.position);
        out.insert(out.end(), block.data, block.data + block.size);
        copied = block.position;
    }
    out.insert(out.end(), m_bytes.data() + copied, m_bytes.data() + m_bytes.size());
    return out;
}

} // namespace quillot
