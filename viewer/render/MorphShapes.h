#pragma once

#include "viewer/player/CharacterDictionary.h"
#include "viewer/render/ShapePaths.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace render {

// The paths of shape tweens at the ratios they are shown at, built when
// first drawn. A tween plays through its ratios once per pass, and many
// copies of one tween show different ratios at once, so the frames are kept
// up to a bound and all let go when it is reached.
class MorphShapes {
public:
    static constexpr size_t kMaxFrames = 1024;

    explicit MorphShapes(player::CharacterDictionary& dictionary) : m_dictionary(dictionary) {}

    // Null when the character is not a tween that can be read.
    const BuiltShape* At(uint16_t characterId, uint16_t ratio);

private:
    // The built paths point into the frame's styles, so both stay together.
    struct Frame {
        swf::ShapeGeometry geometry;
        BuiltShape shape;
    };

    player::CharacterDictionary& m_dictionary;
    std::unordered_map<uint32_t, std::unique_ptr<Frame>> m_frames;
};

} // namespace render
