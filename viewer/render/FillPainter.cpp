#include "viewer/render/FillPainter.h"

#include "viewer/render/GradientStops.h"
#include "viewer/render/QtConversions.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>

namespace render {

namespace {

// Gradients are defined on a square of 32768 twips centred on the origin.
constexpr double kGradientHalf = 16384.0;
constexpr double kFocalUnit = 256.0;

bool IsRepeating(uint8_t type) {
    return type == swf::FillType::RepeatingBitmap ||
           type == swf::FillType::NonSmoothedRepeatingBitmap;
}

bool IsSmoothed(uint8_t type) {
    return type == swf::FillType::RepeatingBitmap || type == swf::FillType::ClippedBitmap;
}

QGradient::Spread SpreadOf(swf::GradientSpread spread) {
    switch (spread) {
    case swf::GradientSpread::Reflect:
        return QGradient::ReflectSpread;
    case swf::GradientSpread::Repeat:
        return QGradient::RepeatSpread;
    default:
        return QGradient::PadSpread;
    }
}

// A gradient without stops draws nothing; Qt would fill in black to white.
QBrush GradientBrush(const swf::GradientFill& fill, const player::ColorTransform& transform) {
    const QGradientStops stops = GradientStops(fill.gradient, fill.interpolation, transform);
    if (stops.isEmpty()) {
        return QBrush(Qt::transparent);
    }
    QBrush brush;
    if (fill.type == swf::FillType::LinearGradient) {
        QLinearGradient gradient(-kGradientHalf, 0, kGradientHalf, 0);
        gradient.setStops(stops);
        gradient.setSpread(SpreadOf(fill.spread));
        brush = QBrush(gradient);
    } else {
        const double focus = std::clamp(fill.focalPoint / kFocalUnit, -1.0, 1.0) * kGradientHalf;
        QRadialGradient gradient(QPointF(0, 0), kGradientHalf, QPointF(focus, 0));
        gradient.setStops(stops);
        gradient.setSpread(SpreadOf(fill.spread));
        brush = QBrush(gradient);
    }
    brush.setTransform(ToQt(player::Matrix2D::FromSwf(fill.matrix)));
    return brush;
}

// A clipped bitmap is drawn once; beyond its edges, its edge pixels stretch
// out over the rest of `area` (in bitmap pixels), as players fill the part
// of a region that the bitmap does not cover.
void DrawClampedImage(QPainter& painter, const QImage& image, const QRectF& area) {
    const double width = image.width(), height = image.height();
    const double left = std::min(area.left(), 0.0), top = std::min(area.top(), 0.0);
    const double right = std::max(area.right(), width), bottom = std::max(area.bottom(), height);
    // Each column of targets, each row, with the source strip it stretches.
    const struct {
        double from, to;
        int source, sourceSize;
    } columns[] = {{left, 0, 0, 1},
                   {0, width, 0, image.width()},
                   {width, right, image.width() - 1, 1}},
      rows[] = {
          {top, 0, 0, 1}, {0, height, 0, image.height()}, {height, bottom, image.height() - 1, 1}};
    for (const auto& row : rows) {
        for (const auto& column : columns) {
            if (column.to > column.from && row.to > row.from) {
                painter.drawImage(
                    QRectF(column.from, row.from, column.to - column.from, row.to - row.from),
                    image, QRectF(column.source, row.source, column.sourceSize, row.sourceSize));
            }
        }
    }
}

} // namespace

QBrush FillPainter::Brush(const swf::FillStyle& style, const player::ColorTransform& transform) {
    if (const auto* solid = std::get_if<swf::SolidFill>(&style)) {
        return QBrush(Transformed(solid->color, transform));
    }
    if (const auto* gradient = std::get_if<swf::GradientFill>(&style)) {
        return GradientBrush(*gradient, transform);
    }
    const auto& bitmap = std::get<swf::BitmapFill>(style);
    QBrush brush(m_images.Image(bitmap.bitmapId, transform));
    brush.setTransform(ToQt(player::Matrix2D::FromSwf(bitmap.matrix)));
    return brush;
}

void FillPainter::Fill(QPainter& painter, const QPainterPath& path, const swf::FillStyle& style,
                       const player::ColorTransform& transform) {
    if (const auto* bitmap = std::get_if<swf::BitmapFill>(&style)) {
        FillBitmap(painter, path, *bitmap, transform);
        return;
    }
    painter.fillPath(path, Brush(style, transform));
}

// A repeating bitmap tiles the region; a clipped one is drawn once where its
// matrix puts it, its edges stretched over the rest of the region.
void FillPainter::FillBitmap(QPainter& painter, const QPainterPath& path,
                             const swf::BitmapFill& fill, const player::ColorTransform& transform) {
    const bool alphaOnly = transform.IsAlphaOnly();
    const QImage image =
        m_images.Image(fill.bitmapId, alphaOnly ? player::ColorTransform{} : transform);
    if (image.isNull()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, IsSmoothed(fill.type));
    if (alphaOnly) {
        painter.setOpacity(painter.opacity() * std::clamp(transform.multiply[3], 0.0, 1.0));
    }
    const QTransform bitmapMatrix = ToQt(player::Matrix2D::FromSwf(fill.matrix));
    if (IsRepeating(fill.type)) {
        QBrush brush(image);
        brush.setTransform(bitmapMatrix);
        painter.fillPath(path, brush);
    } else {
        painter.setClipPath(path, Qt::IntersectClip);
        const QRectF area = bitmapMatrix.inverted().mapRect(path.boundingRect());
        painter.setTransform(bitmapMatrix, true);
        DrawClampedImage(painter, image, area);
    }
    painter.restore();
}

} // namespace render
