/*
 * Maps each defining tag code to the kind of character it defines, which decides the accessor that
 * can decode it. Estimates the memory a decoded button holds, for the dictionary's byte budget.
 */
#include "viewer/player/Definitions.h"

#include "viewer/swf/TagNames.h"

namespace player {

CharacterKind KindOfTag(uint16_t tagCode) {
    using namespace swf::TagCode;
    // Any code that is not listed, including other defining tags, reads as Unsupported, so no
    // dictionary accessor decodes it.
    switch (tagCode) {
    case DefineShape:
    case DefineShape2:
    case DefineShape3:
    case DefineShape4:
        return CharacterKind::Shape;
    case DefineMorphShape:
    case DefineMorphShape2:
        return CharacterKind::Morph;
    case DefineBits:
    case DefineBitsJpeg2:
    case DefineBitsJpeg3:
    case DefineBitsLossless:
    case DefineBitsLossless2:
        return CharacterKind::Bitmap;
    case DefineFont:
    case DefineFont2:
    case DefineFont3:
        return CharacterKind::Font;
    case DefineText:
    case DefineText2:
        return CharacterKind::Text;
    case swf::TagCode::DefineEditText:
        return CharacterKind::EditText;
    case DefineButton:
    case DefineButton2:
        return CharacterKind::Button;
    case DefineSprite:
        return CharacterKind::Sprite;
    case DefineSound:
        return CharacterKind::Sound;
    default:
        return CharacterKind::Unsupported;
    }
}

size_t ButtonDefinition::DecodedBytes() const {
    // Counts vector capacity rather than size, so reserved but unused slots are charged too.
    // Beyond the vectors' slots, only action payload bytes are added.
    size_t bytes = sizeof(ButtonDefinition) + button.records.capacity() * sizeof(swf::ButtonRecord);
    for (const swf::ButtonCondition& condition : button.conditions) {
        bytes += sizeof(condition) + condition.actions.capacity() * sizeof(swf::ActionRecord);
        for (const swf::ActionRecord& action : condition.actions) {
            bytes += action.payload.capacity();
        }
    }
    return bytes;
}

} // namespace player
