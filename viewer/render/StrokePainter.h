#pragma once

#include "viewer/player/ColorTransform.h"
#include "viewer/render/FillPainter.h"
#include "viewer/swf/Shape.h"

#include <QPainter>
#include <QPainterPath>

namespace render {

// Strokes the lines of a shape with their widths (in twips, scaled with the
// shape or with as much of it as the style says), caps, joins and miter
// limits. A line is never drawn thinner than one pixel, and width 0 is a
// hairline of one pixel, as players draw them. Qt has one cap for both ends:
// a line's start cap is drawn at both.
class StrokePainter {
public:
    explicit StrokePainter(FillPainter& fills) : m_fills(fills) {}

    // `stageScale` is device pixels per twip of the stage, for lines that
    // keep their width whatever the object's scale.
    void Stroke(QPainter& painter, const QPainterPath& path, const swf::LineStyle& style,
                const player::ColorTransform& transform, double stageScale);

private:
    FillPainter& m_fills;
};

} // namespace render
