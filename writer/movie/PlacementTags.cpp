#include "writer/movie/PlacementTags.h"

namespace quillot {

namespace {
constexpr int kPlaceObject2Code = 26;
constexpr int kRemoveObjectCode = 5;
constexpr std::uint8_t kHasCharacter = 0x02;
constexpr std::uint8_t kHasMatrix = 0x04;
// A placement's body before its matrix: flags, depth and identifier.
constexpr std::size_t kPlacementFieldsLength = 5;
constexpr std::size_t kShortHeaderLength = 2;
constexpr std::size_t kDepthOffset = kShortHeaderLength + 1;
// The longest body (its fields and a matrix of three pairs of 31-bit
// fields) stays below 63 bytes, so the header is always the short one.
static_assert(kPlacementFieldsLength + kLargestMatrixBytes < 63);
} // namespace

// The tag is put together in place at the end of the buffer.
std::size_t WritePlaceObject2(TagBuffer& out, std::uint16_t depth, std::uint16_t characterId,
                              const PackedMatrix* matrix) {
    constexpr std::size_t kFieldsEnd = kShortHeaderLength + kPlacementFieldsLength;
    constexpr std::size_t kLongest = kFieldsEnd + kLargestMatrixBytes;
    const std::size_t start = out.Bytes().size();
    std::uint8_t* tag = out.AppendSpace(kLongest);
    BitPacker packedMatrix(tag + kFieldsEnd, kLargestMatrixBytes);
    if (matrix != nullptr) {
        PackMatrix(packedMatrix, *matrix);
    }
    const std::size_t length = kPlacementFieldsLength + packedMatrix.Size();
    StoreU16(tag, static_cast<std::uint16_t>((kPlaceObject2Code << 6) | length));
    tag[kShortHeaderLength] = matrix != nullptr ? kHasCharacter | kHasMatrix : kHasCharacter;
    StoreU16(tag + kDepthOffset, depth);
    StoreU16(tag + kDepthOffset + 2, characterId);
    out.Shrink(kLongest - kShortHeaderLength - length);
    return start + kDepthOffset;
}

std::size_t WriteRemoveObject(TagBuffer& out, std::uint16_t characterId, std::uint16_t depth) {
    constexpr std::size_t kBodyLength = 4;
    const std::size_t start = out.Bytes().size();
    std::uint8_t* tag = out.AppendSpace(kShortHeaderLength + kBodyLength);
    StoreU16(tag, static_cast<std::uint16_t>((kRemoveObjectCode << 6) | kBodyLength));
    StoreU16(tag + kShortHeaderLength, characterId);
    StoreU16(tag + kShortHeaderLength + 2, depth);
    return start + kShortHeaderLength + 2;
}

} // namespace quillot
