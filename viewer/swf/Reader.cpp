/*
 * Reads little-endian integers, null-terminated strings, byte blocks and
 * most-significant-bit-first bit fields from one window of movie bytes, with a single cursor.
 * Every check that fails throws ReadError with the tag code and the absolute offset, so a caller
 * never receives a partial value. Bit reads and byte reads share m_position: the byte being split
 * is the one just before m_position. Byte reads therefore call Align first to drop any bits left
 * in it. Sub hands a tag body a reader of its own and skips that body here.
 */
#include "viewer/swf/Reader.h"

#include "viewer/swf/ReadError.h"

#include <algorithm>
#include <cstring>

namespace swf {

Reader::Reader(std::span<const uint8_t> window, size_t baseOffset, std::optional<uint16_t> tagCode)
    : m_window(window), m_baseOffset(baseOffset), m_tagCode(tagCode) {}

void Reader::Fail(const std::string& message) const {
    // AbsoluteOffset is where the failing read would have started, counted from the start of the
    // movie.
    throw ReadError(message, m_tagCode, AbsoluteOffset());
}

void Reader::Fail(ReadProblem problem, const std::string& message) const {
    throw ReadError(problem, message, m_tagCode, AbsoluteOffset());
}

void Reader::Need(size_t count, const char* what) const {
    // Comparing against Remaining cannot wrap, even for a huge count taken from damaged data.
    if (count > Remaining()) {
        Fail(std::string("truncated: ") + what + " needs " + std::to_string(count) + " byte(s), " +
             std::to_string(Remaining()) + " left");
    }
}

uint8_t Reader::U8() {
    Align();
    Need(1, "U8");
    return m_window[m_position++];
}

uint16_t Reader::U16() {
    Align();
    Need(2, "U16");
    // Low byte first: bytes 34 12 give 0x1234.
    uint16_t value = m_window[m_position] | m_window[m_position + 1] << 8;
    m_position += 2;
    return value;
}

uint32_t Reader::U32() {
    Align();
    Need(4, "U32");
    uint32_t value = 0;
    for (int index = 3; index >= 0; --index) {
        // Walks from the last byte down, so it ends up highest: 01 00 00 00 gives 1.
        value = value << 8 | m_window[m_position + index];
    }
    m_position += 4;
    return value;
}

int16_t Reader::S16() { return static_cast<int16_t>(U16()); }

uint16_t Reader::Fixed8() { return U16(); }

int32_t Reader::Fixed16() { return static_cast<int32_t>(U32()); }

std::string Reader::String() {
    Align();
    auto rest = m_window.subspan(m_position);
    auto terminator = std::find(rest.begin(), rest.end(), uint8_t{0});
    // A string that runs to the end of the window fails here instead of reading past it.
    if (terminator == rest.end()) {
        Fail("string without its terminating 0 byte");
    }
    std::string text(rest.begin(), terminator);
    // The +1 consumes the terminator.
    m_position += text.size() + 1;
    return text;
}

std::span<const uint8_t> Reader::Bytes(size_t count) {
    Align();
    Need(count, "byte block");
    auto bytes = m_window.subspan(m_position, count);
    m_position += count;
    return bytes;
}

uint32_t Reader::Bits(unsigned count) {
    if (count > 32) {
        Fail("bit field of " + std::to_string(count) + " bits");
    }
    // 64 bits, so shifting in the next up to 8 bits never drops high bits of a 32-bit field.
    uint64_t value = 0;
    while (count > 0) {
        if (m_bitsLeft == 0) {
            if (AtEnd()) {
                Fail("truncated: bit field runs past the end");
            }
            // The cursor moves on as a byte is loaded, which is why its bits are read from
            // m_position - 1.
            ++m_position;
            m_bitsLeft = 8;
        }
        // With 3 bits left and count 5, it takes those 3, loads the next byte and takes its top 2.
        unsigned take = std::min(count, m_bitsLeft);
        uint8_t byte = m_window[m_position - 1];
        // Shifts the wanted bits down below the unread ones, then masks them to `take` bits.
        uint8_t bits = (byte >> (m_bitsLeft - take)) & ((1u << take) - 1);
        value = value << take | bits;
        m_bitsLeft -= take;
        count -= take;
    }
    return static_cast<uint32_t>(value);
}

int32_t Reader::SignedBits(unsigned count) {
    uint32_t raw = Bits(count);
    // 0 bits read as 0. With 32 bits the value is already full width, and 1u << 32 would be
    // undefined.
    if (count == 0 || count == 32) {
        return static_cast<int32_t>(raw);
    }
    uint32_t signBit = 1u << (count - 1);
    // Sign-extends by flipping and subtracting the sign bit. Four bits 1111 give (15 ^ 8) - 8 =
    // -1.
    return static_cast<int32_t>((raw ^ signBit) - signBit);
}

void Reader::Align() { m_bitsLeft = 0; }

Reader Reader::Sub(size_t length, std::optional<uint16_t> tagCode) {
    Align();
    Need(length, "tag body");
    // Need has already checked the length, so subspan stays in bounds. The sub-reader's base is
    // this reader's absolute offset at the body's start.
    Reader sub(m_window.subspan(m_position, length), AbsoluteOffset(), tagCode);
    m_position += length;
    return sub;
}

} // namespace swf
