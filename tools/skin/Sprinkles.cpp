/*
 * Scatters confetti from a fixed seed. Each DrawSprinkles call creates a fresh generator with that
 * seed, so identical arguments always produce identical positions, colours and shapes. DrawSparkle
 * draws the four-pointed star that the confetti and other callers share.
 */
#include "Sprinkles.h"

#include "Heart.h"
#include "Palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace {

constexpr quint32 kSeed = 0x4A6F79u;

} // namespace

void DrawSparkle(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
    // The control points sit 0.22 radius off the centre, which pinches the sides between the four
    // points.
    const qreal waist = radius * 0.22;
    QPainterPath star;
    star.moveTo(centre.x(), centre.y() - radius);
    star.quadTo(centre.x() + waist, centre.y() - waist, centre.x() + radius, centre.y());
    star.quadTo(centre.x() + waist, centre.y() + waist, centre.x(), centre.y() + radius);
    star.quadTo(centre.x() - waist, centre.y() + waist, centre.x() - radius, centre.y());
    star.quadTo(centre.x() - waist, centre.y() - waist, centre.x(), centre.y() - radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(star);
}

void DrawSprinkles(QPainter& painter, const QRectF& area, int count, qreal strength,
                   SprinkleFade fade) {
    using namespace palette;
    // The generator is seeded anew on every call. Changing the order or number of random draws
    // below changes every sprinkle that follows.
    QRandomGenerator random(kSeed);
    const QColor colours[] = {kRose, kGold, kPlumLight, kRoseLight, Qt::white};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int index = 0; index < count; ++index) {
        const QPointF at(area.left() + random.generateDouble() * area.width(),
                         area.top() + random.generateDouble() * area.height());
        // For example, with strength 0.55 and a draw of 0.5, the opacity is 0.55 × 0.675 = 0.371.
        // A FromLeft sprinkle at the middle of the area is then halved to about 0.186.
        qreal opacity = strength * (0.35 + 0.65 * random.generateDouble());
        if (fade == SprinkleFade::FromLeft)
            opacity *= (at.x() - area.left()) / area.width();
        QColor colour = colours[random.bounded(static_cast<int>(std::size(colours)))];
        colour.setAlphaF(static_cast<float>(opacity));
        // Kind 0 draws a heart, kind 1 a sparkle, and 2 to 5 a dot, so about four in six sprinkles
        // are dots.
        const int kind = random.bounded(6);
        const qreal size = 1.5 + random.generateDouble() * 2.5;
        if (kind == 0) {
            painter.setBrush(colour);
            painter.drawPath(HeartPath(at, size * 1.4));
        } else if (kind == 1) {
            DrawSparkle(painter, at, size * 1.3, colour);
        } else {
            painter.setBrush(colour);
            painter.drawEllipse(at, size * 0.55, size * 0.55);
        }
    }
    painter.restore();
}
