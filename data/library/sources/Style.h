#pragma once

#include <QColor>
#include <QPen>
#include <QPointF>
#include <QRectF>

#include <initializer_list>

class QPainter;

// The look the library's pictures share: soft skies, shapes outlined in a
// darker shade of their own colour, glints of light and smiling faces, so
// that they sit together on one card.

// A sky over the whole canvas that fades from `top` to `bottom`.
void DrawSky(QPainter& painter, const QColor& top, const QColor& bottom);

// The pen that outlines a shape filled with `fill`.
QPen Outline(const QColor& fill, qreal width = 1.4);

// A gradient for a round shape lit from the upper left.
QRadialGradient Rounded(QPointF centre, qreal radius, const QColor& colour);

// A glint of light on a shiny shape, filling `area` turned by `degrees`.
void DrawGlint(QPainter& painter, const QRectF& area, qreal degrees);

// The soft shadow under an object that stands on the ground at `base`.
void DrawGroundShadow(QPainter& painter, QPointF base, qreal halfWidth);

// Two eyes, rosy cheeks and a smile on a face `size` wide around `centre`.
void DrawFace(QPainter& painter, QPointF centre, qreal size);

// Four-pointed sparkles of one colour at the given points and radius.
void DrawSparkles(QPainter& painter, std::initializer_list<QPointF> points, qreal radius,
                  const QColor& colour);
