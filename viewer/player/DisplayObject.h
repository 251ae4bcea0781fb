#pragma once

#include "viewer/player/ColorTransform.h"
#include "viewer/player/Matrix2D.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace player {

class Timeline;

// Counts the display objects alive in a movie, so that sprites that place
// sprites cannot multiply without bound. Each object holds one token.
class ObjectToken {
public:
    ObjectToken() = default;
    explicit ObjectToken(std::shared_ptr<size_t> counter) : m_counter(std::move(counter)) {
        ++*m_counter;
    }
    // A copy is one more object alive on the same counter.
    ObjectToken(const ObjectToken& other) : m_counter(other.m_counter) {
        if (m_counter) {
            ++*m_counter;
        }
    }
    ObjectToken& operator=(const ObjectToken& other) {
        if (this != &other) {
            *this = ObjectToken(other);
        }
        return *this;
    }
    ObjectToken(ObjectToken&& other) noexcept = default;
    ObjectToken& operator=(ObjectToken&& other) noexcept {
        Release();
        m_counter = std::move(other.m_counter);
        return *this;
    }
    ~ObjectToken() { Release(); }

private:
    void Release() {
        if (m_counter) {
            --*m_counter;
            m_counter.reset();
        }
    }
    std::shared_ptr<size_t> m_counter;
};

// The state a button shows.
enum class ButtonState : uint8_t { Up, Over, Down };

// One character placed on a timeline at a depth.
struct DisplayObject {
    uint16_t characterId = 0;
    Matrix2D matrix;
    ColorTransform colorTransform;
    uint16_t ratio = 0;
    std::string name;
    // Non-zero for a clip layer: it masks the depths above it up to this one.
    uint16_t clipDepth = 0;
    // PlaceObject3's blend mode (swf::BlendMode), how the object is
    // composed with what lies under it.
    uint8_t blendMode = 0;
    // A sprite's own timeline; shared so that queued actions can tell when
    // the sprite is gone.
    std::shared_ptr<Timeline> sprite;
    ButtonState buttonState = ButtonState::Up;
    ObjectToken token;
};

using DisplayList = std::map<uint16_t, DisplayObject>;

} // namespace player
