#pragma once

#include "viewer/player/CharacterDictionary.h"

#include <QPainterPath>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace render {

// The outlines of each font's glyphs as paths in font units, built the first
// time a glyph is drawn.
class GlyphPaths {
public:
    explicit GlyphPaths(player::CharacterDictionary& dictionary) : m_dictionary(dictionary) {}

    // Null when the font or the glyph does not exist.
    const QPainterPath* Glyph(uint16_t fontId, uint16_t glyphIndex);

private:
    struct FontPaths {
        std::vector<QPainterPath> paths;
        std::vector<bool> built;
    };

    player::CharacterDictionary& m_dictionary;
    std::unordered_map<uint16_t, FontPaths> m_fonts;
};

} // namespace render
