#pragma once

#include "viewer/swf/ShapeGeometry.h"

#include <QPainterPath>

#include <vector>

namespace render {

// A closed region of one fill style, or the strokes of one line style, of a
// shape; the style points into the shape's geometry.
struct FillPath {
    QPainterPath path;
    const swf::FillStyle* style = nullptr;
};

struct LinePath {
    QPainterPath path;
    const swf::LineStyle* style = nullptr;
};

// One style group's fills, then its lines, in the order a shape is drawn.
struct StyleLayer {
    std::vector<FillPath> fills;
    std::vector<LinePath> lines;
};

// A shape's paths in twips, built once and painted every frame.
struct BuiltShape {
    std::vector<StyleLayer> layers;
    // Every filled region together, for clip layers and hit areas.
    QPainterPath outline;
};

// Joins the edges of each fill style into closed regions: an edge with the
// style on its right (fill1) keeps its direction, one with the style on its
// left (fill0) is reversed, and edges are chained end to start. Holes come
// out with the opposite turn of their outer boundary, so the non-zero rule
// fills the shape as the format means it.
BuiltShape BuildShape(const swf::ShapeGeometry& geometry);

// The filled outline of a glyph, whatever styles its edges name.
QPainterPath BuildGlyph(const swf::ShapeGeometry& geometry);

} // namespace render
