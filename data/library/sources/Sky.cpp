// The lights of the sky, each with a smiling face: a star at night and the
// sun among clouds.
#include "Pictures.h"
#include "Style.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

// `degrees` runs clockwise from straight up on screen, since y grows downward: 0° gives `centre` +
// (0, −radius) and 90° gives `centre` + (radius, 0).
QPointF OnCircle(QPointF centre, qreal radius, qreal degrees) {
    const qreal angle = degrees * std::numbers::pi / 180;
    return centre + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
}

// Ten points 36° apart alternate between the outer and inner radius, starting with an outer point
// at 0°, so the star has five points with one pointing straight up.
QPainterPath StarPath(QPointF centre, qreal outer, qreal inner) {
    QPolygonF points;
    for (int point = 0; point < 10; ++point)
        points << OnCircle(centre, point % 2 ? inner : outer, point * 36.0);
    QPainterPath star;
    star.addPolygon(points);
    star.closeSubpath();
    return star;
}

// A cloud is three overlapping puffs over a rounded flat base, all scaled by `size`.
void DrawCloud(QPainter& painter, QPointF centre, qreal size) {
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);
    cloud.addEllipse(centre + QPointF(-size * 0.5, size * 0.05), size * 0.38, size * 0.3);
    cloud.addEllipse(centre + QPointF(0, -size * 0.12), size * 0.45, size * 0.42);
    cloud.addEllipse(centre + QPointF(size * 0.5, size * 0.08), size * 0.35, size * 0.27);
    cloud.addRoundedRect(QRectF(centre.x() - size * 0.8, centre.y(), size * 1.6, size * 0.35),
                         size * 0.17, size * 0.17);
    const QColor white(0xFF, 0xFF, 0xFF);
    painter.setPen(QPen(QColor(0xA8, 0xCC, 0xE8), 1.2));
    painter.setBrush(white);
    // `simplified()` merges the overlapping subpaths into one outline, so the pen strokes only the
    // cloud's outer edge and not the seams between puffs.
    painter.drawPath(cloud.simplified());
}

} // namespace

void DrawSmilingStar(QPainter& painter) {
    DrawSky(painter, QColor(0x23, 0x2E, 0x7A), QColor(0x5A, 0x6F, 0xD1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 180));
    // Tiny faint stars scattered near the edges, clear of the big star in the centre.
    for (const QPointF& at :
         {QPointF(14, 16), QPointF(40, 8), QPointF(122, 12), QPointF(150, 40), QPointF(10, 70),
          QPointF(146, 104), QPointF(24, 108), QPointF(132, 70)})
        painter.drawEllipse(at, 1.1, 1.1);
    DrawSparkles(painter, {{28, 36}, {138, 24}, {118, 104}, {38, 88}}, 5, QColor(0xFF, 0xF2, 0xA8));
    const QPointF centre(80, 63);
    const QColor gold(0xFF, 0xC8, 0x2E);
    QPen edge = Outline(gold, 2.0);
    // The gradient's centre lies up and left of the star's centre, lighting it from the upper left
    // like `Rounded`.
    QRadialGradient fill(centre - QPointF(12, 14), 60);
    fill.setColorAt(0, QColor(0xFF, 0xF1, 0x8A));
    fill.setColorAt(1, gold.darker(108));
    painter.setPen(edge);
    painter.setBrush(fill);
    painter.drawPath(StarPath(centre, 50, 24));
    DrawGlint(painter, QRectF(71, 32, 5, 12), 20);
    // The face sits 4 below the star's centre, where the star's body is widest.
    DrawFace(painter, centre + QPointF(0, 4), 34);
}

void DrawSmilingSun(QPainter& painter) {
    DrawSky(painter, QColor(0x7F, 0xD0, 0xFF), QColor(0xDC, 0xF4, 0xFF));
    const QPointF centre(80, 54);
    const QColor orange(0xFF, 0xA8, 0x1E);
    constexpr int kRays = 12;
    painter.setPen(Outline(orange, 1.2));
    painter.setBrush(orange);
    // Twelve rays every 30° alternate between 46 and 38 long, even rays longer; each is a triangle
    // whose base spans ±11° on a circle of radius 26.
    for (int ray = 0; ray < kRays; ++ray) {
        const qreal degrees = ray * 360.0 / kRays;
        const qreal length = ray % 2 ? 38 : 46;
        painter.drawPolygon(
            QPolygonF({OnCircle(centre, 26, degrees - 11), OnCircle(centre, length, degrees),
                       OnCircle(centre, 26, degrees + 11)}));
    }
    const QColor yellow(0xFF, 0xD6, 0x2E);
    painter.setPen(Outline(yellow, 1.6));
    painter.setBrush(Rounded(centre, 28, yellow));
    // The disc of radius 28 is drawn after the rays, covering their bases on radius 26, so only
    // their points show.
    painter.drawEllipse(centre, 28, 28);
    DrawGlint(painter, QRectF(62, 34, 8, 12), 35);
    DrawFace(painter, centre + QPointF(0, 2), 40);
    // The clouds are drawn last so they pass in front of the sun's lower rays.
    DrawCloud(painter, QPointF(30, 98), 28);
    DrawCloud(painter, QPointF(134, 92), 24);
}
