#include "viewer/render/StrokePainter.h"

#include "viewer/render/QtConversions.h"

#include <QPen>

#include <algorithm>
#include <cmath>

namespace render {

namespace {

constexpr double kMiterLimitUnit = 256.0; // 8.8 fixed point

Qt::PenCapStyle CapOf(swf::LineCap cap) {
    switch (cap) {
    case swf::LineCap::None:
        return Qt::FlatCap;
    case swf::LineCap::Square:
        return Qt::SquareCap;
    default:
        return Qt::RoundCap;
    }
}

Qt::PenJoinStyle JoinOf(swf::LineJoin join) {
    switch (join) {
    case swf::LineJoin::Bevel:
        return Qt::BevelJoin;
    case swf::LineJoin::Miter:
        return Qt::MiterJoin;
    default:
        return Qt::RoundJoin;
    }
}

// How many device pixels one unit of the painter's space spans.
double DeviceScale(const QPainter& painter) {
    const QTransform& world = painter.worldTransform();
    return std::sqrt(std::abs(world.determinant()));
}

// The line's width in the painter's units: as stored for lines that follow
// the object's scale, else in device pixels from one of its axes, or from
// the stage's scale alone for lines that follow none, turned back.
double PainterWidth(const QPainter& painter, const swf::LineStyle& style, double stageScale) {
    const QTransform& world = painter.worldTransform();
    switch (style.scaling) {
    case swf::LineScaling::Horizontal:
        return style.width * std::hypot(world.m11(), world.m12()) / DeviceScale(painter);
    case swf::LineScaling::Vertical:
        return style.width * std::hypot(world.m21(), world.m22()) / DeviceScale(painter);
    case swf::LineScaling::None:
        return style.width * stageScale / DeviceScale(painter);
    default:
        return style.width;
    }
}

} // namespace

void StrokePainter::Stroke(QPainter& painter, const QPainterPath& path, const swf::LineStyle& style,
                           const player::ColorTransform& transform, double stageScale) {
    const double scale = DeviceScale(painter);
    if (scale <= 0) {
        return;
    }
    const QBrush brush = style.fill ? m_fills.Brush(*style.fill, transform)
                                    : QBrush(Transformed(style.color, transform));
    const double onePixel = 1.0 / scale;
    QPen pen(brush, std::max(PainterWidth(painter, style, stageScale), onePixel), Qt::SolidLine,
             CapOf(style.cap), JoinOf(style.join));
    pen.setMiterLimit(style.miterLimit / kMiterLimitUnit);
    painter.strokePath(path, pen);
}

} // namespace render
