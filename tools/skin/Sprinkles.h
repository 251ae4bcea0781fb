#pragma once

#include <QRectF>

class QPainter;

// Confetti of dots, tiny hearts and four-pointed sparkles scattered over
// `area` from a fixed seed, so every run draws the same picture. `strength`
// scales their opacity (0 to 1); `fade` thins them out towards the left edge.
enum class SprinkleFade { None, FromLeft };
void DrawSprinkles(QPainter& painter, const QRectF& area, int count, qreal strength,
                   SprinkleFade fade);

// A four-pointed star.
void DrawSparkle(QPainter& painter, QPointF centre, qreal radius, const class QColor& colour);
