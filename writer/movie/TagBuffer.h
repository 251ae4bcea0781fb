#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "writer/movie/ByteArray.h"

namespace quillot {

// A growable byte array with a bit writer, used for the whole movie file and
// for every tag body. Large payloads (JPEG data, sound samples) are not copied
// in: they are recorded as external blocks at the current position and spliced
// into the output when the file is written. The owner of such a payload keeps
// it alive until then.
class TagBuffer {
public:
    struct ExternalBlock {
        std::size_t position;
        const std::uint8_t* data;
        std::size_t size;
    };

    // Appends `value` in `count` bits (0 to 32), most significant bit first.
    // Callers compute bit counts so that their values fit; debug builds
    // assert it, since a value cut to its field would corrupt the record
    // silently.
    void WriteBits(std::uint32_t value, int count);
    // The same for a two's complement value.
    void WriteSignedBits(std::int32_t value, int count);
    void WriteU8(std::uint8_t value);
    void WriteU16(std::uint16_t value);
    void WriteU32(std::uint32_t value);
    void WriteBytes(const void* data, std::size_t size);
    // Appends `size` bytes for the caller to fill in at once through the
    // returned pointer, valid until the next write; `Shrink` then gives back
    // what a record of varying length did not use. Precondition: aligned.
    std::uint8_t* AppendSpace(std::size_t size) { return m_bytes.Extend(size); }
    void Shrink(std::size_t unused) { m_bytes.Truncate(m_bytes.size() - unused); }
    // Writes the string's bytes followed by a terminating zero byte.
    void WriteString(std::string_view text);
    // Stores a pending partial byte, its unused low bits zero.
    void Align();
    // Empties the buffer but keeps its memory, for buffers reused per tag.
    void Clear();
    // The memory the buffer holds.
    std::size_t Capacity() const {
        return m_bytes.capacity() + m_blocks.capacity() * sizeof(ExternalBlock);
    }

    // Overwrite complete bytes written earlier, at `position`: fields whose
    // value is known only later (lengths, depths).
    void PatchU16(std::size_t position, std::uint16_t value);
    void PatchU32(std::size_t position, std::uint32_t value);
    // The complete bytes, for patching many fields in a row; valid until
    // the next write.
    std::uint8_t* PatchableBytes() {
        StoreCompleteBytes();
        return m_bytes.data();
    }

    void AppendBuffer(const TagBuffer& other);
    void AddExternalBlock(const std::uint8_t* data, std::size_t size);

    // Writes a record header: code and length in one word when the length is
    // below 63, else the word with 63 followed by the 32-bit length.
    void WriteTagHeader(int code, std::size_t length);

    // A tag written in place: `OpenTag` leaves room for the long header and
    // returns where it starts; the caller writes the body, aligned at its
    // end, and `CloseTag` fills in the header. A body below 63 bytes then
    // moves back over the room its short header does not need. This spares
    // a buffer per tag for tags written by the thousand.
    std::size_t OpenTag();
    void CloseTag(std::size_t start, int code);

    // Complete bytes plus the sizes of all external blocks.
    std::size_t TotalLength() const;
    // The complete bytes; a partial byte still pending is not among them.
    std::span<const std::uint8_t> Bytes() const {
        StoreCompleteBytes();
        return m_bytes.View();
    }
    const std::vector<ExternalBlock>& ExternalBlocks() const { return m_blocks; }

    // The complete output with external blocks spliced in.
    std::vector<std::uint8_t> Flatten() const;

private:
    // Appends the low `count` bits of `value`.
    void WriteLowBits(std::uint32_t value, int count);
    // Moves the complete bytes among the pending bits into the buffer. Const,
    // since the content stays the same: readers call it before they look,
    // and inline, since most find nothing to move.
    void StoreCompleteBytes() const {
        if (m_pendingCount >= 8) {
            StorePendingBytes();
        }
    }
    // Precondition: a complete byte is pending.
    void StorePendingBytes() const;
    bool IsAligned() const { return m_pendingCount == 0; }

    mutable ByteArray m_bytes;
    // Bits not yet stored, the oldest highest: fewer than 32 between calls,
    // so a field of up to 32 bits always fits beside them, and whole words
    // are stored at once.
    mutable std::uint64_t m_pendingBits = 0;
    mutable int m_pendingCount = 0;
    std::vector<ExternalBlock> m_blocks;
    std::size_t m_externalSize = 0;
};

} // namespace quillot
