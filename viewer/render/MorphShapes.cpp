/*
 * Returns a shape tween's built paths at one ratio, cached by character and ratio; a miss blends
 * the tween's geometry at that ratio and builds paths from it.
 */
#include "viewer/render/MorphShapes.h"

#include "viewer/player/MorphFrame.h"

namespace render {

const BuiltShape* MorphShapes::At(uint16_t characterId, uint16_t ratio) {
    // Character in the high 16 bits, ratio in the low: character 3 at ratio 100 gives key 0x30064.
    const uint32_t key = uint32_t{characterId} << 16 | ratio;
    if (auto found = m_frames.find(key); found != m_frames.end()) {
        return &found->second->shape;
    }
    const swf::MorphGeometry* morph = m_dictionary.Morph(characterId);
    if (!morph) {
        return nullptr;
    }
    if (m_frames.size() >= kMaxFrames) {
        m_frames.clear();
    }
    auto frame = std::make_unique<Frame>();
    frame->geometry = player::MorphFrame(*morph, ratio);
    frame->shape = BuildShape(frame->geometry);
    return &m_frames.emplace(key, std::move(frame)).first->second->shape;
}

} // namespace render
