#include "writer/movie/PlacementTags.h"

#include <array>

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

void PutU16(std::uint8_t* at, std::uint16_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}
} // namespace

// The tag is put together on the stack and appended in one piece.
std::size_t WritePlaceObject2(TagBuffer& out, std::uint16_t depth, std::uint16_t characterId,
                              const SwfMatrix* matrix) {
    constexpr std::size_t kFieldsEnd = kShortHeaderLength + kPlacementFieldsLength;
    BitPacker<kFieldsEnd + kLargestMatrixBytes> tag;
    tag.SkipBytes(kFieldsEnd);
    if (matrix != nullptr) {
        PackMatrix(tag, *matrix);
    }
    const std::size_t length = tag.Size() - kShortHeaderLength;
    PutU16(tag.Data(), static_cast<std::uint16_t>((kPlaceObject2Code << 6) | length));
    tag.Data()[kShortHeaderLength] = matrix != nullptr ? kHasCharacter | kHasMatrix : kHasCharacter;
    PutU16(tag.Data() + kDepthOffset, depth);
    PutU16(tag.Data() + kDepthOffset + 2, characterId);
    const std::size_t start = out.Bytes().size();
    out.WriteBytes(tag.Data(), tag.Size());
    return start + kDepthOffset;
}

std::size_t WriteRemoveObject(TagBuffer& out, std::uint16_t characterId, std::uint16_t depth) {
    constexpr std::size_t kBodyLength = 4;
    std::array<std::uint8_t, kShortHeaderLength + kBodyLength> tag;
    PutU16(tag.data(), static_cast<std::uint16_t>((kRemoveObjectCode << 6) | kBodyLength));
    PutU16(tag.data() + kShortHeaderLength, characterId);
    PutU16(tag.data() + kShortHeaderLength + 2, depth);
    const std::size_t start = out.Bytes().size();
    out.WriteBytes(tag.data(), tag.size());
    return start + kShortHeaderLength + 2;
}

} // namespace quillot
