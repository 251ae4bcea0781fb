#include "viewer/render/FillPainter.h"

#include "viewer/render/QtConversions.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>

namespace render {

namespace {

// Gradients are defined on a square of 32768 twips centred on the origin.
constexpr double kGradientHalf = 16384.0;
constexpr double kRatioUnit = 255.0;
constexpr double kFocalUnit = 256.0;

bool IsRepeating(uint8_t type) {
    return type == swf::FillType::RepeatingBitmap ||
           type == swf::FillType::NonSmoothedRepeatingBitmap;
}

bool IsSmoothed(uint8_t type) {
    return type == swf::FillType::RepeatingBitmap || type == swf::FillType::ClippedBitmap;
}

QBrush GradientBrush(const swf::GradientFill& fill, const player::ColorTransform& transform) {
    QGradientStops stops;
    for (const swf::GradientRecord& record : fill.gradient) {
        stops.append({record.ratio / kRatioUnit, Transformed(record.color, transform)});
    }
    QBrush brush;
    if (fill.type == swf::FillType::LinearGradient) {
        QLinearGradient gradient(-kGradientHalf, 0, kGradientHalf, 0);
        gradient.setStops(stops);
        brush = QBrush(gradient);
    } else {
        const double focus = std::clamp(fill.focalPoint / kFocalUnit, -1.0, 1.0) * kGradientHalf;
        QRadialGradient gradient(QPointF(0, 0), kGradientHalf, QPointF(focus, 0));
        gradient.setStops(stops);
        brush = QBrush(gradient);
    }
    brush.setTransform(ToQt(player::Matrix2D::FromSwf(fill.matrix)));
    return brush;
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

// A repeating bitmap tiles the region; a clipped one is drawn once, where its
// matrix puts it, inside the region.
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
        painter.setTransform(bitmapMatrix, true);
        painter.drawImage(QPointF(0, 0), image);
    }
    painter.restore();
}

} // namespace render
