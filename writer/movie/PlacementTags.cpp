#include "writer/movie/PlacementTags.h"

#include <cassert>

namespace quillot {

namespace {
constexpr int kPlaceObject2Code = 26;
constexpr int kRemoveObjectCode = 5;
constexpr std::uint8_t kHasCharacter = 0x02;
constexpr std::uint8_t kHasMatrix = 0x04;
// The longest body a placement can have (flags, depth, identifier and a
// matrix of three pairs of 31-bit fields) stays below 63 bytes, so its
// header is always the short one and its length can be filled in after the
// body is written.
constexpr std::size_t kShortHeaderLength = 2;
} // namespace

std::size_t WritePlaceObject2(TagBuffer& out, std::uint16_t depth, std::uint16_t characterId,
                              const SwfMatrix* matrix) {
    const std::size_t header = out.Bytes().size();
    out.WriteU16(0);
    out.WriteU8(matrix != nullptr ? kHasCharacter | kHasMatrix : kHasCharacter);
    const std::size_t depthPosition = out.Bytes().size();
    out.WriteU16(depth);
    out.WriteU16(characterId);
    if (matrix != nullptr) {
        WriteMatrix(out, *matrix);
    }
    const std::size_t length = out.Bytes().size() - header - kShortHeaderLength;
    assert(length < 63);
    out.PatchU16(header, static_cast<std::uint16_t>((kPlaceObject2Code << 6) | length));
    return depthPosition;
}

std::size_t WriteRemoveObject(TagBuffer& out, std::uint16_t characterId, std::uint16_t depth) {
    constexpr std::size_t kBodyLength = 4;
    out.WriteTagHeader(kRemoveObjectCode, kBodyLength);
    out.WriteU16(characterId);
    const std::size_t depthPosition = out.Bytes().size();
    out.WriteU16(depth);
    return depthPosition;
}

} // namespace quillot
