#include "viewer/swf/StaticText.h"

#include "viewer/swf/TagNames.h"
#include "viewer/swf/Text.h"

#include <limits>

namespace swf {

namespace {

// The pen of a text: each style record changes part of it, each glyph entry
// draws at it and moves it on by the glyph's advance.
struct Pen {
    uint16_t fontId = 0;
    uint16_t height = 0;
    Rgba color{0, 0, 0, 0xFF};
    int32_t x = 0, y = 0;

    void Apply(const TextStyle& style) {
        fontId = style.fontId.value_or(fontId);
        height = style.height.value_or(height);
        color = style.color.value_or(color);
        x = style.xOffset.value_or(x);
        y = style.yOffset.value_or(y);
    }
};

uint16_t GlyphIndex(uint32_t index) {
    return static_cast<uint16_t>(std::min<uint32_t>(index, std::numeric_limits<uint16_t>::max()));
}

} // namespace

StaticText ReadStaticText(Reader& body, uint16_t tagCode) {
    const TextVersion version =
        tagCode == TagCode::DefineText ? TextVersion::Text1 : TextVersion::Text2;
    DefineText2 record = ReadStaticTextRecord(body, version);
    StaticText text;
    text.bounds = record.bounds;
    text.matrix = record.matrix;
    Pen pen;
    for (const TextRecord& entry : record.records) {
        if (const auto* style = std::get_if<TextStyle>(&entry)) {
            pen.Apply(*style);
            continue;
        }
        for (const GlyphEntry& glyph : std::get<GlyphRun>(entry).glyphs) {
            text.glyphs.push_back(
                {pen.fontId, GlyphIndex(glyph.index), pen.x, pen.y, pen.height, pen.color});
            pen.x += glyph.advance;
        }
    }
    return text;
}

} // namespace swf
