/*
 * Turns player matrices and colours into Qt types, with a colour transform applied before the
 * conversion where one is given; the twip constant relates stage units to pixels.
 */
#pragma once

#include "viewer/player/ColorTransform.h"
#include "viewer/player/Matrix2D.h"
#include "viewer/swf/Color.h"

#include <QColor>
#include <QTransform>

namespace render {

inline constexpr double kTwipsPerPixel = 20.0;

inline QTransform ToQt(const player::Matrix2D& m) {
    return QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty);
}

inline QColor ToQt(const swf::Rgba& color) {
    return QColor(color.red, color.green, color.blue, color.alpha);
}

inline QColor Transformed(const swf::Rgba& color, const player::ColorTransform& transform) {
    return ToQt(transform.Apply(color));
}

} // namespace render
