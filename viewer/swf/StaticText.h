#pragma once

#include "viewer/swf/Color.h"
#include "viewer/swf/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace swf {

class Reader;

// One glyph of a static text where it is drawn: its font and glyph index, the
// origin of its baseline in the text's own twips, its height and colour.
struct PlacedGlyph {
    uint16_t fontId = 0;
    uint16_t glyphIndex = 0;
    int32_t x = 0, y = 0;
    uint16_t height = 0;
    Rgba color{};
};

// A DefineText or DefineText2 with its style records applied: the glyphs in
// drawing order, nothing else.
struct StaticText {
    Rect bounds{};
    Matrix matrix{};
    std::vector<PlacedGlyph> glyphs;

    size_t DecodedBytes() const {
        return sizeof(StaticText) + glyphs.capacity() * sizeof(PlacedGlyph);
    }
};

// Either static text tag (its whole body), by `tagCode`.
StaticText ReadStaticText(Reader& body, uint16_t tagCode);

} // namespace swf
