#pragma once

#include "viewer/player/CharacterDictionary.h"
#include "viewer/player/ColorTransform.h"
#include "viewer/render/GlyphPaths.h"

#include <QPainter>
#include <QPainterPath>

namespace render {

// Draws texts: static texts from their fonts' glyph outlines at the positions
// their glyph entries give, and edit texts with their font's glyphs when it
// has outlines and the field asks for them, else with a system font of the
// font's name. The painter's transform is the text's placement.
class TextPainter {
public:
    TextPainter(player::CharacterDictionary& dictionary, GlyphPaths& glyphs)
        : m_dictionary(dictionary), m_glyphs(glyphs) {}

    void PaintStatic(QPainter& painter, const swf::StaticText& text,
                     const player::ColorTransform& transform);
    // The glyphs of a static text as one path in the text's twips.
    QPainterPath StaticOutline(const swf::StaticText& text);
    void PaintEdit(QPainter& painter, const swf::DefineEditText& text,
                   const player::ColorTransform& transform);

private:
    QTransform GlyphTransform(const swf::PlacedGlyph& glyph) const;
    QString EditTextContent(const swf::DefineEditText& text) const;
    bool PaintEditGlyphs(QPainter& painter, const swf::DefineEditText& text, const QString& content,
                         const QColor& color);
    void PaintEditSystemFont(QPainter& painter, const swf::DefineEditText& text,
                             const QString& content, const QColor& color);

    player::CharacterDictionary& m_dictionary;
    GlyphPaths& m_glyphs;
};

} // namespace render
