#pragma once

#include "viewer/player/Definitions.h"
#include "viewer/player/ProblemLog.h"
#include "viewer/swf/DecodedBitmap.h"
#include "viewer/swf/EditText.h"
#include "viewer/swf/FontDefinition.h"
#include "viewer/swf/MorphGeometry.h"
#include "viewer/swf/MovieIndex.h"
#include "viewer/swf/ShapeGeometry.h"
#include "viewer/swf/Sound.h"
#include "viewer/swf/StaticText.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace player {

// The characters of one movie, decoded when first asked for and kept in
// their compact forms. A definition that cannot be decoded (damaged, or over
// a limit) is remembered as failed with its message and reads as absent, so
// the rest of the movie still shows. All decoded characters together stay
// within limits::kMaxDecodedBytes.
class CharacterDictionary {
public:
    CharacterDictionary(swf::MovieIndex& movie, ProblemLog& problems);

    CharacterKind KindOf(uint16_t id) const;
    const swf::ShapeGeometry* Shape(uint16_t id);
    const swf::MorphGeometry* Morph(uint16_t id);
    const swf::DecodedBitmap* Bitmap(uint16_t id);
    const swf::FontDefinition* Font(uint16_t id);
    const swf::StaticText* Text(uint16_t id);
    const swf::DefineEditText* EditText(uint16_t id);
    const ButtonDefinition* Button(uint16_t id);
    const SpriteDefinition* Sprite(uint16_t id);
    std::optional<swf::SoundDefinition> Sound(uint16_t id);

    size_t DecodedBytes() const { return m_decodedBytes; }

private:
    using Decoded = std::variant<std::monostate, swf::ShapeGeometry, swf::MorphGeometry,
                                 swf::DecodedBitmap, swf::FontDefinition, swf::StaticText,
                                 swf::DefineEditText, ButtonDefinition, SpriteDefinition>;

    template <class T, class DecodeFunction>
    const T* Find(uint16_t id, CharacterKind kind, DecodeFunction decode);
    // A shape or tween, kept as far as it could be read; the log says when
    // that is not the whole of it.
    template <class Drawing, class ReadFunction>
    const Drawing* FindDrawing(uint16_t id, CharacterKind kind, ReadFunction read);
    void Account(Decoded& decoded, const swf::TagEntry& tag);

    swf::FontDefinition DecodeFont(const swf::TagEntry& tag);
    ButtonDefinition DecodeButton(const swf::TagEntry& tag);
    SpriteDefinition DecodeSprite(const swf::TagEntry& tag);

    swf::MovieIndex& m_movie;
    std::unordered_map<uint16_t, std::unique_ptr<Decoded>> m_decoded;
    ProblemLog& m_problems;
    size_t m_decodedBytes = 0;
};

} // namespace player
