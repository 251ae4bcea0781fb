#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "writer/movie/BitPacker.h"
#include "writer/movie/TagBuffer.h"

// Small records shared by many tags: colours, rectangles and matrices, and the
// bit-count rule of the format.
namespace quillot {

// Packed as red | green << 8 | blue << 16 | alpha << 24.
using PackedRgba = std::uint32_t;

inline constexpr PackedRgba PackRgba(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                     std::uint8_t alpha) {
    return red | (green << 8) | (blue << 16) | (static_cast<PackedRgba>(alpha) << 24);
}

struct SwfRect {
    std::int32_t xmin = 0;
    std::int32_t xmax = 0;
    std::int32_t ymin = 0;
    std::int32_t ymax = 0;
    bool operator==(const SwfRect&) const = default;
};

struct FixedPair {
    std::int32_t first = 0;
    std::int32_t second = 0;
    bool operator==(const FixedPair&) const = default;
};

// Scales and rotate-skews are raw 16.16 values; translations are twips.
struct SwfMatrix {
    std::optional<FixedPair> scale;
    std::optional<FixedPair> rotateSkew;
    std::int32_t translateX = 0;
    std::int32_t translateY = 0;
    bool operator==(const SwfMatrix&) const = default;
};

// The widest signed field a 5-bit bit count can announce is 31 bits; values
// beyond it are clamped so the record stays readable.
inline constexpr std::int32_t kLargestFieldValue = (1 << 30) - 1;
inline std::int32_t ClampToField(std::int64_t value) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(value, -kLargestFieldValue, kLargestFieldValue));
}

// Number of bits needed for the magnitude, 0 for 0.
inline int SignificantBits(std::uint64_t magnitude) { return std::bit_width(magnitude); }
// Bits of a signed field holding every value: the significant bits of the
// largest magnitude plus a sign bit (so 1 when all values are 0).
// The largest magnitude has the bit width of all magnitudes or-ed together.
inline int SignedBitsFor(std::initializer_list<std::int64_t> values) {
    std::uint64_t magnitudes = 0;
    for (std::int64_t value : values) {
        magnitudes |= value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                : static_cast<std::uint64_t>(value);
    }
    return SignificantBits(magnitudes) + 1;
}

// The longest rectangle: a bit count and four 31-bit fields.
inline constexpr std::size_t kLargestRectBytes = 17;

// Packs a rectangle record, aligned at its end, after whatever `out` holds;
// `out` has room for kLargestRectBytes more.
inline void PackRect(BitPacker& out, const SwfRect& rect) {
    constexpr int kBitCountBits = 5;
    const std::int32_t xmin = ClampToField(rect.xmin);
    const std::int32_t xmax = ClampToField(rect.xmax);
    const std::int32_t ymin = ClampToField(rect.ymin);
    const std::int32_t ymax = ClampToField(rect.ymax);
    const int bits = SignedBitsFor({xmin, xmax, ymin, ymax});
    out.Put(static_cast<std::uint32_t>(bits), kBitCountBits);
    for (std::int32_t value : {xmin, xmax, ymin, ymax}) {
        out.Put(static_cast<std::uint32_t>(value), bits);
    }
    out.Align();
}

// The longest matrix: three flags and bit counts and six 31-bit fields.
inline constexpr std::size_t kLargestMatrixBytes = 26;

inline void PackPair(BitPacker& out, const FixedPair& pair) {
    constexpr int kBitCountBits = 5;
    const std::int32_t first = ClampToField(pair.first);
    const std::int32_t second = ClampToField(pair.second);
    // SignedBitsFor({first, second}) in 32 bits: this runs for every
    // placement, and the 64-bit general case cost a few percent of the
    // writer's time.
    const auto magnitude = [](std::int32_t value) {
        return value < 0 ? 0U - static_cast<std::uint32_t>(value)
                         : static_cast<std::uint32_t>(value);
    };
    const int bits = std::bit_width(magnitude(first) | magnitude(second)) + 1;
    out.Put(static_cast<std::uint32_t>(bits), kBitCountBits);
    out.Put(static_cast<std::uint32_t>(first), bits);
    out.Put(static_cast<std::uint32_t>(second), bits);
}

// A matrix record up to its translation (the flags and fields of its scale
// and rotate-skew), packed once to start many records: placements that share
// their scales and turn share it.
struct PackedMatrixStart {
    std::array<std::uint8_t, kLargestMatrixBytes> bits{};
    int bitCount = 0;
    // Neither scale nor rotate-skew: with no translation, the identity.
    bool linearIdentity = true;
};

// A matrix record as the start it shares with others and its translation.
struct PackedMatrix {
    const PackedMatrixStart* start;
    std::int32_t translateX;
    std::int32_t translateY;
};

inline PackedMatrixStart PackMatrixStart(const SwfMatrix& matrix) {
    PackedMatrixStart start;
    start.linearIdentity = !matrix.scale && !matrix.rotateSkew;
    BitPacker out(start.bits.data(), start.bits.size());
    out.Put(matrix.scale ? 1 : 0, 1);
    if (matrix.scale) {
        PackPair(out, *matrix.scale);
    }
    out.Put(matrix.rotateSkew ? 1 : 0, 1);
    if (matrix.rotateSkew) {
        PackPair(out, *matrix.rotateSkew);
    }
    start.bitCount = out.BitCount();
    out.Align();
    return start;
}

// Packs a matrix record, aligned at its end, after whatever `out` holds;
// `out` has room for kLargestMatrixBytes more. Always inlined: packed for
// every placement, its packer's state then stays in registers instead of
// going through memory with each field.
[[gnu::always_inline]] inline void PackMatrix(BitPacker& out, const PackedMatrix& matrix) {
    if (matrix.start->linearIdentity && matrix.translateX == 0 && matrix.translateY == 0) {
        // One zero byte, as readers of earlier movies found it.
        out.Put(0, 8);
        out.Align();
        return;
    }
    out.PutPacked(matrix.start->bits, matrix.start->bitCount);
    PackPair(out, {matrix.translateX, matrix.translateY});
    out.Align();
}

inline void PackMatrix(BitPacker& out, const SwfMatrix& matrix) {
    const PackedMatrixStart start = PackMatrixStart(matrix);
    PackMatrix(out, PackedMatrix{&start, matrix.translateX, matrix.translateY});
}

void WriteRgb(TagBuffer& out, PackedRgba color);
void WriteRgba(TagBuffer& out, PackedRgba color);
void WriteRect(TagBuffer& out, const SwfRect& rect);
void WriteMatrix(TagBuffer& out, const SwfMatrix& matrix);

} // namespace quillot
