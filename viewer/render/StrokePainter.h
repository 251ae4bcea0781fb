#pragma once

#include "viewer/player/ColorTransform.h"
#include "viewer/render/FillPainter.h"
#include "viewer/swf/Shape.h"

#include <QPainter>
#include <QPainterPath>

namespace render {

// Strokes the lines of a shape with their widths (in twips, scaled with the
// shape), caps and joins. A line is never drawn thinner than one pixel, and
// width 0 is a hairline of one pixel, as players draw them.
class StrokePainter {
public:
    explicit StrokePainter(FillPainter& fills) : m_fills(fills) {}

    void Stroke(QPainter& painter, const QPainterPath& path, const swf::LineStyle& style,
                const player::ColorTransform& transform);

private:
    FillPainter& m_fills;
};

} // namespace render
