// The party pictures: a bunch of balloons and a wrapped present.
#include "Pictures.h"
#include "Style.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A balloon is an ellipse 0.88 × radius wide and 1.12 × radius tall around `centre`; the knot and
// string positions are derived from the same 1.12 factor.
struct Balloon {
    QPointF centre;
    qreal radius;
    QColor colour;
};

// Back to front, so the nearer balloons overlap the farther ones.
const Balloon kBalloons[] = {
    {{62, 30}, 17, QColor(0x5C, 0xC4, 0x6A)}, {{110, 28}, 17, QColor(0x9B, 0x6B, 0xE0)},
    {{42, 52}, 18, QColor(0xEF, 0x4B, 0x4B)}, {{126, 52}, 18, QColor(0x3D, 0x8F, 0xF0)},
    {{86, 44}, 20, QColor(0xFF, 0xC9, 0x3C)},
};
// The point where every string meets and where the bow is tied.
constexpr QPointF kBunchKnot(86, 104);

void DrawString(QPainter& painter, QPointF from) {
    QPainterPath string;
    string.moveTo(from);
    // The second control point sits 22 above the knot and pulled back a fifth of the way toward
    // the balloon, so strings bend in as they meet: from x 42 it is at x 86 − 0.2 × 44 = 77.2.
    string.cubicTo(from + QPointF(4, 14),
                   kBunchKnot + QPointF(-(kBunchKnot.x() - from.x()) * 0.2, -22), kBunchKnot);
    painter.setPen(QPen(QColor(0x8A, 0x7A, 0x6A), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(string);
}

void DrawBalloon(QPainter& painter, const Balloon& balloon) {
    const QPointF centre = balloon.centre;
    const qreal radius = balloon.radius;
    painter.setPen(Outline(balloon.colour, 1.0));
    painter.setBrush(balloon.colour.darker(110));
    // The knot point is the bottom of the ellipse; the triangle hangs 3 below it, which is where
    // `DrawBalloonBunch` starts the string.
    const QPointF knot(centre.x(), centre.y() + radius * 1.12);
    // The knot is drawn before the body, so the body covers the triangle's tip.
    painter.drawPolygon(QPolygonF({knot + QPointF(-2.5, 3), knot + QPointF(2.5, 3), knot}));
    painter.setBrush(Rounded(centre, radius, balloon.colour));
    // The gradient is built for a circle of `radius`, while the ellipse is narrower and taller.
    painter.drawEllipse(centre, radius * 0.88, radius * 1.12);
    DrawGlint(
        painter,
        QRectF(centre.x() - radius * 0.58, centre.y() - radius * 0.75, radius * 0.3, radius * 0.55),
        25);
}

void DrawBow(QPainter& painter, QPointF centre, qreal size, const QColor& colour) {
    painter.setPen(Outline(colour, 1.0));
    painter.setBrush(colour);
    // The two loops and tails are mirror images: `side` flips the sign of every x offset.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath loop;
        loop.moveTo(centre);
        loop.cubicTo(centre + QPointF(side * size * 0.9, -size * 1.1),
                     centre + QPointF(side * size * 1.4, size * 0.4), centre);
        painter.drawPath(loop);
        QPainterPath tail;
        tail.moveTo(centre);
        tail.lineTo(centre + QPointF(side * size * 0.55, size * 0.75));
        tail.lineTo(centre + QPointF(side * size * 0.25, size * 0.7));
        tail.closeSubpath();
        painter.drawPath(tail);
    }
    // The small circle drawn last covers the point where both loops and tails start.
    painter.drawEllipse(centre, size * 0.25, size * 0.25);
}

// White dots on the wrapping paper, in rows that are offset by half a step.
void DrawPaperDots(QPainter& painter, const QRectF& paper) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 6; ++column)
            painter.drawEllipse(
                QPointF(paper.left() + 9 + column * 14 + (row % 2) * 7, paper.top() + 9 + row * 12),
                2.2, 2.2);
}

} // namespace

void DrawBalloonBunch(QPainter& painter) {
    DrawSky(painter, QColor(0x9F, 0xD8, 0xF5), QColor(0xFF, 0xF3, 0xDC));
    DrawSparkles(painter, {{18, 20}, {146, 84}, {150, 12}, {16, 88}}, 4,
                 QColor(255, 255, 255, 220));
    // All strings are drawn before any balloon so no string crosses over a balloon in front of it.
    for (const Balloon& balloon : kBalloons)
        DrawString(painter, balloon.centre + QPointF(0, balloon.radius * 1.12 + 3));
    for (const Balloon& balloon : kBalloons)
        DrawBalloon(painter, balloon);
    // The bow sits on the shared knot, over the ends of all five strings.
    DrawBow(painter, kBunchKnot, 7, QColor(0xFF, 0x6F, 0xA8));
}

void DrawGiftBox(QPainter& painter) {
    DrawSky(painter, QColor(0xE4, 0xD6, 0xFF), QColor(0xFF, 0xEE, 0xF5));
    DrawSparkles(painter, {{18, 24}, {142, 26}, {16, 90}, {146, 86}}, 5, QColor(0xFF, 0xC9, 0x3C));
    DrawGroundShadow(painter, QPointF(80, 108), 58);
    const QColor box(0x4F, 0xB3, 0xE8);
    const QColor ribbon(0xEF, 0x4B, 0x4B);
    const QRectF body(34, 56, 92, 52);
    // The lid is 6 wider than the body on each side and its bottom at 59 overlaps the body's top
    // at 56, so it reads as a lid over the box.
    const QRectF lid(28, 42, 104, 17);
    // One gradient spanning the lid's width is used for both parts, so the body and lid shade
    // alike across x.
    QLinearGradient side(lid.left(), 0, lid.right(), 0);
    side.setColorAt(0, box.lighter(112));
    side.setColorAt(1, box.darker(112));
    // The body is drawn before the lid so the lid covers its top; each part gets its own ribbon
    // band in the same pass.
    for (const QRectF& part : {body, lid}) {
        painter.setPen(Outline(box));
        painter.setBrush(side);
        painter.drawRoundedRect(part, 2, 2);
        // The dots go on before the ribbon so the band covers the dots beneath it.
        if (part == body)
            DrawPaperDots(painter, body);
        painter.setPen(Outline(ribbon, 1.0));
        painter.setBrush(ribbon);
        // The band runs from x 73 to 87, centred on x 80 where the bow is tied.
        painter.drawRect(QRectF(73, part.top(), 14, part.height()));
    }
    // The bow sits at y 42, the top of the lid.
    DrawBow(painter, QPointF(80, 42), 24, ribbon);
}
