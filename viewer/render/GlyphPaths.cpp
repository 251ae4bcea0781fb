/*
 * Returns a font's glyph outline, built from the font's edges the first time it is asked for and
 * then kept per font for every later draw.
 */
#include "viewer/render/GlyphPaths.h"

#include "viewer/render/ShapePaths.h"

namespace render {

const QPainterPath* GlyphPaths::Glyph(uint16_t fontId, uint16_t glyphIndex) {
    const swf::FontDefinition* font = m_dictionary.Font(fontId);
    if (!font || glyphIndex >= font->glyphs.size()) {
        return nullptr;
    }
    FontPaths& paths = m_fonts[fontId];
    // Sized once to the font's glyph count and never resized, so pointers handed out earlier stay
    // valid.
    if (paths.paths.empty()) {
        paths.paths.resize(font->glyphs.size());
        paths.built.resize(font->glyphs.size(), false);
    }
    if (!paths.built[glyphIndex]) {
        paths.paths[glyphIndex] = BuildGlyph(font->glyphs[glyphIndex]);
        paths.built[glyphIndex] = true;
    }
    return &paths.paths[glyphIndex];
}

} // namespace render
