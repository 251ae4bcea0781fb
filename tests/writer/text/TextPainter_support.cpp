/*
 * Paints the static texts of a read-back SWF movie onto a GlyphCanvas. PaintTexts walks the tags
 * in order, keeping fonts and texts by id, and for each PlaceObject2 that names a known text it
 * calls PaintText. PaintText follows the style and glyph-run records to choose the font, colour
 * and height and to advance the pen. Each glyph's shape records go through GlyphPolygons, which
 * flattens them into polygons that GlyphPlacement maps into pixels, and the canvas then fills
 * those polygons.
 */
#include "TextPainter.h"

#include <map>

namespace quillot {

namespace {

// SWF coordinates are in twips, 20 to a pixel.
constexpr double kTwipsPerPixel = 20.0;
// Each quadratic curve is drawn as this many straight segments.
constexpr int kCurveSteps = 8;

using Polygon = GlyphCanvas::Polygon;

// Where a glyph point ends up: along the pen, scaled to the text height,
// through the placement matrix, in pixels.
struct GlyphPlacement {
    swf::Matrix matrix;
    double penX;
    double scale;

    // Scale and rotate-skew terms are 16.16 fixed point, where 65536 is 1.0; an absent scale
    // counts as 1 and an absent skew as 0. For example, scale 0.5, penX 500, point (100, 0) and an
    // untranslated identity matrix give textX = 550, which lands at 27.5 pixels.
    GlyphCanvas::Point Map(double x, double y) const {
        const double textX = penX + x * scale, textY = y * scale;
        const double scaleX = matrix.scale ? matrix.scale->first / 65536.0 : 1.0;
        const double scaleY = matrix.scale ? matrix.scale->second / 65536.0 : 1.0;
        const double skew0 = matrix.rotateSkew ? matrix.rotateSkew->first / 65536.0 : 0.0;
        const double skew1 = matrix.rotateSkew ? matrix.rotateSkew->second / 65536.0 : 0.0;
        return {(textX * scaleX + textY * skew1 + matrix.translateX) / kTwipsPerPixel,
                (textX * skew0 + textY * scaleY + matrix.translateY) / kTwipsPerPixel};
    }
};

std::vector<Polygon> GlyphPolygons(const swf::GlyphShape& glyph, const GlyphPlacement& placement) {
    std::vector<Polygon> polygons;
    double x = 0, y = 0;
    for (const swf::ShapeRecord& record : glyph.records) {
        if (const auto* change = std::get_if<swf::StyleChange>(&record)) {
            if (change->moveTo) {
                x = change->moveTo->x;
                y = change->moveTo->y;
                // Each move starts a new polygon, which Fill closes from its last point back to
                // this first one.
                polygons.push_back({placement.Map(x, y)});
            }
        } else if (polygons.empty()) {
            // Edges before the first move have no polygon to join and are dropped.
            continue;
        } else if (const auto* edge = std::get_if<swf::StraightEdge>(&record)) {
            x += edge->deltaX;
            y += edge->deltaY;
            polygons.back().push_back(placement.Map(x, y));
        } else {
            const auto& curve = std::get<swf::CurvedEdge>(record);
            const double controlX = x + curve.controlDeltaX, controlY = y + curve.controlDeltaY;
            const double anchorX = controlX + curve.anchorDeltaX,
                         anchorY = controlY + curve.anchorDeltaY;
            // Samples the Bezier at t = 1/8 up to 1. The point at t = 0 is the current point,
            // already in the polygon, and t = 1 lands on the anchor.
            for (int step = 1; step <= kCurveSteps; ++step) {
                const double t = static_cast<double>(step) / kCurveSteps, u = 1 - t;
                polygons.back().push_back(
                    placement.Map(u * u * x + 2 * u * t * controlX + t * t * anchorX,
                                  u * u * y + 2 * u * t * controlY + t * t * anchorY));
            }
            x = anchorX;
            y = anchorY;
        }
    }
    return polygons;
}

void PaintText(const swf::DefineText2& text,
               const std::map<uint16_t, const swf::DefineFont*>& fonts, const swf::Matrix& matrix,
               GlyphCanvas& canvas) {
    const swf::DefineFont* font = nullptr;
    std::uint32_t rgb = 0xFFFFFF;
    GlyphPlacement placement{matrix, 0, 1};
    for (const swf::TextRecord& record : text.records) {
        if (const auto* style = std::get_if<swf::TextStyle>(&record)) {
            if (style->fontId) {
                auto found = fonts.find(*style->fontId);
                font = found == fonts.end() ? nullptr : found->second;
                // A style that sets a font must also carry a height. Glyph units are divided by
                // 1024, so a height of 1024 twips draws them at their own size.
                placement.scale = *style->height / 1024.0;
            }
            if (style->color) {
                // Packs red, green and blue into 0xRRGGBB, the form Fill unpacks.
                rgb = style->color->red << 16 | style->color->green << 8 | style->color->blue;
            }
            continue;
        }
        for (const swf::GlyphEntry& glyph : std::get<swf::GlyphRun>(record).glyphs) {
            // With no font, or with an index beyond the font's glyphs, nothing is drawn, but the
            // pen still advances.
            if (font != nullptr && glyph.index < font->glyphs.size()) {
                canvas.Fill(GlyphPolygons(font->glyphs[glyph.index], placement), rgb);
            }
            placement.penX += glyph.advance;
        }
    }
}

} // namespace

int PaintTexts(const swf::Movie& movie, GlyphCanvas& canvas) {
    std::map<uint16_t, const swf::DefineFont*> fonts;
    std::map<uint16_t, const swf::DefineText2*> texts;
    int painted = 0;
    for (const swf::Tag& tag : movie.tags) {
        if (const auto* font = swf::As<swf::DefineFont>(tag)) {
            fonts[font->fontId] = font;
        } else if (const auto* text = swf::As<swf::DefineText2>(tag)) {
            texts[text->textId] = text;
        } else if (const auto* place = swf::As<swf::PlaceObject2>(tag)) {
            // A placement without a character id, or whose id names no text defined earlier in the
            // tag order, paints nothing.
            auto found = place->characterId ? texts.find(*place->characterId) : texts.end();
            if (found != texts.end()) {
                PaintText(*found->second, fonts, place->matrix.value_or(swf::Matrix{}), canvas);
                ++painted;
            }
        }
    }
    // Counts painted placements, including those whose glyphs were all skipped.
    return painted;
}

} // namespace quillot
