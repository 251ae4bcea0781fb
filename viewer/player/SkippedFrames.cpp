#include "viewer/player/SkippedFrames.h"

#include "viewer/swf/TagNames.h"

#include <algorithm>
#include <bitset>
#include <memory>

namespace player {

namespace {

constexpr uint8_t kMoveFlag = 0x01;
constexpr uint8_t kHasCharacterFlag = 0x02;

// A tag's effect on its depth, as the first bytes of its body say.
enum class DepthEffect { None, Removes, PlacesAnew, Changes };

struct DepthTag {
    uint16_t depth = 0;
    DepthEffect effect = DepthEffect::None;
};

uint16_t U16At(std::span<const uint8_t> body, size_t offset) {
    return uint16_t(body[offset] | body[offset + 1] << 8);
}

// The layouts' fixed starts: PlaceObject and RemoveObject hold a character
// and a depth; RemoveObject2 a depth; PlaceObject2 its flags, then the depth;
// PlaceObject3 two bytes of flags, then the depth. A placement that is not a
// move puts a new object at its depth, or, without a character, does nothing.
std::optional<DepthTag> ReadDepthTag(const swf::TagEntry& tag, std::span<const uint8_t> body) {
    using namespace swf::TagCode;
    const auto need = [&](size_t bytes) { return body.size() >= bytes; };
    switch (tag.code) {
    case PlaceObject:
        if (!need(4))
            return std::nullopt;
        return DepthTag{U16At(body, 2), DepthEffect::PlacesAnew};
    case RemoveObject:
        if (!need(4))
            return std::nullopt;
        return DepthTag{U16At(body, 2), DepthEffect::Removes};
    case RemoveObject2:
        if (!need(2))
            return std::nullopt;
        return DepthTag{U16At(body, 0), DepthEffect::Removes};
    case PlaceObject2:
    case PlaceObject3: {
        const size_t depthAt = tag.code == PlaceObject2 ? 1 : 2;
        if (!need(depthAt + 2))
            return std::nullopt;
        const uint8_t flags = body[0];
        DepthEffect effect = DepthEffect::Changes;
        if (!(flags & kMoveFlag))
            effect = flags & kHasCharacterFlag ? DepthEffect::PlacesAnew : DepthEffect::None;
        return DepthTag{U16At(body, depthAt), effect};
    }
    default:
        return DepthTag{};
    }
}

} // namespace

std::optional<SkippedFrames> SkipFrames(const swf::MovieIndex& movie, const swf::TagList& tags,
                                        size_t first, size_t last) {
    SkippedFrames result;
    // A depth is settled once a tag is met, going back, that makes what came
    // before it at that depth no longer matter.
    const auto settled = std::make_unique<std::bitset<65536>>();
    for (size_t frame = last + 1; frame-- > first;) {
        const std::span<const swf::TagEntry> frameTags = tags.FrameTags(frame);
        for (auto tag = frameTags.rbegin(); tag != frameTags.rend(); ++tag) {
            const std::optional<DepthTag> effect = ReadDepthTag(*tag, movie.Body(*tag));
            if (!effect)
                return std::nullopt;
            if (effect->effect == DepthEffect::None || settled->test(effect->depth))
                continue;
            if (effect->effect != DepthEffect::Removes)
                result.placements.push_back(*tag);
            if (effect->effect != DepthEffect::Changes) {
                settled->set(effect->depth);
                result.clearedDepths.push_back(effect->depth);
            }
        }
    }
    std::reverse(result.placements.begin(), result.placements.end());
    return result;
}

} // namespace player
