#include "viewer/render/StrokePainter.h"

#include "viewer/render/QtConversions.h"

#include <QPen>

#include <algorithm>
#include <cmath>

namespace render {

namespace {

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

} // namespace

void StrokePainter::Stroke(QPainter& painter, const QPainterPath& path, const swf::LineStyle& style,
                           const player::ColorTransform& transform) {
    const double scale = DeviceScale(painter);
    if (scale <= 0) {
        return;
    }
    const QBrush brush = style.fill ? m_fills.Brush(*style.fill, transform)
                                    : QBrush(Transformed(style.color, transform));
    const double onePixel = 1.0 / scale;
    QPen pen(brush, std::max<double>(style.width, onePixel), Qt::SolidLine, CapOf(style.cap),
             JoinOf(style.join));
    painter.strokePath(path, pen);
}

} // namespace render
