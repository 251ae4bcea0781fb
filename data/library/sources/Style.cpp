/*
 * Shared painting helpers for the library pictures, all working in the units of `kCanvas`. The
 * helpers that move or turn the painter save and restore it, so the caller's transform is left as
 * it was; the others leave the pen and brush they set in place, so callers set both before drawing
 * their own shapes. Shading follows one rule: outlines are a darker shade of the fill and rounded
 * shapes are lit from the upper left.
 */
#include "Style.h"

#include "Pictures.h"
#include "Sprinkles.h"

#include <QPainter>
#include <QPainterPath>

void DrawSky(QPainter& painter, const QColor& top, const QColor& bottom) {
    QLinearGradient sky(0, 0, 0, kCanvas.height());
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    painter.fillRect(QRectF(QPointF(0, 0), kCanvas), sky);
}

QPen Outline(const QColor& fill, qreal width) {
    // The outline is the fill made darker by a factor of 150, so every shape carries its own
    // colour at its edge.
    QPen pen(fill.darker(150), width);
    pen.setJoinStyle(Qt::RoundJoin);
    // Round joins and caps keep the outlines of sharp points, such as the star and flags, from
    // ending in spikes.
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

QRadialGradient Rounded(QPointF centre, qreal radius, const QColor& colour) {
    // The gradient's centre is shifted up and left by 0.35 and 0.4 of the radius, and its radius
    // of 1.5 × radius still reaches the far lower edge.
    QRadialGradient fill(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.5);
    fill.setColorAt(0, colour.lighter(130));
    fill.setColorAt(0.55, colour);
    fill.setColorAt(1, colour.darker(118));
    return fill;
}

void DrawGlint(QPainter& painter, const QRectF& area, qreal degrees) {
    painter.save();
    painter.translate(area.center());
    // Translating to the area's centre before rotating turns the ellipse about its own centre.
    painter.rotate(degrees);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 170));
    painter.drawEllipse(QRectF(-area.width() / 2, -area.height() / 2, area.width(), area.height()));
    painter.restore();
}

void DrawGroundShadow(QPainter& painter, QPointF base, qreal halfWidth) {
    QRadialGradient shadow(base, halfWidth);
    shadow.setColorAt(0, QColor(40, 40, 80, 70));
    shadow.setColorAt(1, QColor(40, 40, 80, 0));
    painter.save();
    // Translating to `base`, scaling, then translating back squashes the circle about `base`: a
    // half-width of 58 gives a shadow 116 wide and about 21 tall.
    painter.translate(base);
    // The shadow is a circle squashed flat, as if seen across the ground.
    painter.scale(1, 0.18);
    painter.translate(-base);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(base, halfWidth, halfWidth);
    painter.restore();
}

void DrawFace(QPainter& painter, QPointF centre, qreal size) {
    const QColor ink(0x3B, 0x2A, 0x2E);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0x7A, 0x8A, 110));
    // Translucent cheeks, drawn first so the eyes and smile are not tinted by them.
    for (const qreal side : {-1.0, 1.0})
        painter.drawEllipse(centre + QPointF(side * size * 0.34, size * 0.12), size * 0.11,
                            size * 0.07);
    for (const qreal side : {-1.0, 1.0}) {
        const QPointF eye = centre + QPointF(side * size * 0.2, -size * 0.1);
        painter.setBrush(ink);
        painter.drawEllipse(eye, size * 0.06, size * 0.08);
        painter.setBrush(Qt::white);
        // The white highlight sits up and right inside each eye.
        painter.drawEllipse(eye + QPointF(size * 0.02, -size * 0.03), size * 0.022, size * 0.022);
    }
    QPainterPath smile;
    smile.moveTo(centre + QPointF(-size * 0.17, size * 0.08));
    // The control point lies below both ends, bending the curve into a smile whose pen width grows
    // with `size`.
    smile.quadTo(centre + QPointF(0, size * 0.3), centre + QPointF(size * 0.17, size * 0.08));
    QPen pen(ink, size * 0.05);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(smile);
}

void DrawSparkles(QPainter& painter, std::initializer_list<QPointF> points, qreal radius,
                  const QColor& colour) {
    // Each point is handed to `DrawSparkle` with the same radius and colour.
    for (const QPointF& point : points)
        DrawSparkle(painter, point, radius, colour);
}
