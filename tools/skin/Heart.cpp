/*
 * Builds the shared heart outline as two mirrored cubic curves that run from the bottom tip up to
 * the cleft and back.
 */
#include "Heart.h"

QPainterPath HeartPath(QPointF centre, qreal size) {
    QPainterPath heart;
    // The tip sits 0.45 times size below the centre and the cleft 0.22 times size above it.
    heart.moveTo(centre.x(), centre.y() + size * 0.45);
    heart.cubicTo(centre.x() - size, centre.y() - size * 0.05, centre.x() - size * 0.42,
                  centre.y() - size * 0.78, centre.x(), centre.y() - size * 0.22);
    heart.cubicTo(centre.x() + size * 0.42, centre.y() - size * 0.78, centre.x() + size,
                  centre.y() - size * 0.05, centre.x(), centre.y() + size * 0.45);
    return heart;
}
