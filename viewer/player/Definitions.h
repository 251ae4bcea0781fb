#pragma once

#include "viewer/player/ColorTransform.h"
#include "viewer/swf/Button.h"
#include "viewer/swf/TagIndex.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace player {

// What kind of character an identifier names, from its defining tag.
enum class CharacterKind : uint8_t {
    None,
    Shape,
    Morph,
    Bitmap,
    Font,
    Text,
    EditText,
    Button,
    Sprite,
    Sound,
    Unsupported,
};

CharacterKind KindOfTag(uint16_t tagCode);

// A sprite: its own tag list, split into frames.
struct SpriteDefinition {
    swf::TagList tags;

    size_t DecodedBytes() const {
        return sizeof(SpriteDefinition) + tags.tags.capacity() * sizeof(swf::TagEntry) +
               tags.frameStarts.capacity() * sizeof(uint32_t);
    }
};

// A button: its records and condition actions (DefineButton in the
// DefineButton2 form), the colour transform a DefineButtonCxform gives its
// records, and the sounds of a DefineButtonSound.
struct ButtonDefinition {
    swf::DefineButton2 button;
    std::optional<ColorTransform> recordTransform;
    std::optional<swf::DefineButtonSound> sounds;

    size_t DecodedBytes() const;
};

} // namespace player
