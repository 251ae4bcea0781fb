// A snowman in a hat and scarf, out in the falling snow.
#include "Pictures.h"
#include "Style.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace {

// The colours for the snowballs, the ground and the outlines of snow.
const QColor kSnow(0xFF, 0xFF, 0xFF);
const QColor kSnowShade(0xA9, 0xC8, 0xE4);
const QColor kScarf(0xEF, 0x4B, 0x4B);
constexpr quint32 kSnowSeed = 0x536E6Fu;

// Lit from the upper left like `Rounded`, but with its own white-to-blue stops and a fixed blue
// pen, since a darker shade of white would be grey.
void DrawSnowball(QPainter& painter, QPointF centre, qreal radius) {
    QRadialGradient fill(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.5);
    fill.setColorAt(0, kSnow);
    fill.setColorAt(0.6, QColor(0xF2, 0xF7, 0xFC));
    fill.setColorAt(1, QColor(0xC9, 0xDD, 0xF0));
    painter.setPen(QPen(kSnowShade, 1.3));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
}

void DrawSnowfall(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 210));
    // A fixed seed, so that every run draws the same flakes.
    QRandomGenerator random(kSnowSeed);
    // 34 flakes fall within x 2 to 158 and y 2 to 96, each with a radius from 0.8 to 1.7.
    for (int flake = 0; flake < 34; ++flake) {
        const QPointF at(2 + random.generateDouble() * 156, 2 + random.generateDouble() * 94);
        const qreal radius = 0.8 + random.generateDouble() * 0.9;
        painter.drawEllipse(at, radius, radius);
    }
}

void DrawArm(QPainter& painter, QPointF shoulder, qreal side) {
    const QColor wood(0x7A, 0x52, 0x30);
    painter.setPen(QPen(wood, 2.0, Qt::SolidLine, Qt::RoundCap));
    // `side` is −1 for the left arm and 1 for the right; the hand is 26 out and 14 up from the
    // shoulder.
    const QPointF hand = shoulder + QPointF(side * 26, -14);
    painter.drawLine(shoulder, hand);
    painter.setPen(QPen(wood, 1.4, Qt::SolidLine, Qt::RoundCap));
    // Two short twigs fork from the hand as fingers.
    painter.drawLine(hand, hand + QPointF(side * 5, -4));
    painter.drawLine(hand, hand + QPointF(side * 2, -7));
}

void DrawHat(QPainter& painter, QPointF brim) {
    const QColor felt(0x35, 0x33, 0x4A);
    painter.setPen(Outline(felt, 1.0));
    painter.setBrush(felt);
    // `brim` is the hat's lower edge: the crown rises 18 above it and the brim is a 4-tall band
    // around it.
    painter.drawRoundedRect(QRectF(brim.x() - 10, brim.y() - 18, 20, 18), 2, 2);
    painter.drawRoundedRect(QRectF(brim.x() - 15, brim.y() - 3, 30, 4), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kScarf);
    // The red band across the crown uses the scarf's colour.
    painter.drawRect(QRectF(brim.x() - 10, brim.y() - 7, 20, 4));
}

void DrawScarf(QPainter& painter, QPointF neck) {
    painter.setPen(Outline(kScarf, 1.0));
    painter.setBrush(kScarf);
    painter.drawRoundedRect(QRectF(neck.x() - 15, neck.y() - 3, 30, 7), 3.5, 3.5);
    QPainterPath end;
    // The hanging end drops 18 from the knot on the right of the neck.
    end.moveTo(neck + QPointF(5, 2));
    end.lineTo(neck + QPointF(12, 2));
    end.lineTo(neck + QPointF(14, 18));
    end.lineTo(neck + QPointF(7, 18));
    end.closeSubpath();
    painter.drawPath(end);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.6));
    for (const qreal y : {7.0, 12.0})
        painter.drawLine(neck + QPointF(6 + y * 0.1, y), neck + QPointF(13 + y * 0.1, y));
}

void DrawCarrot(QPainter& painter, QPointF base, QPointF tip) {
    const QColor carrot(0xFF, 0x8A, 0x1F);
    painter.setPen(Outline(carrot, 0.8));
    painter.setBrush(carrot);
    // A triangle from a 3.6-tall base to `tip`.
    painter.drawPolygon(QPolygonF({tip, base + QPointF(0, -1.8), base + QPointF(0, 1.8)}));
}

} // namespace

void DrawSnowman(QPainter& painter) {
    DrawSky(painter, QColor(0x8F, 0xC6, 0xF0), QColor(0xE4, 0xF3, 0xFF));
    DrawSnowfall(painter);
    painter.setPen(QPen(kSnowShade, 1.2));
    painter.setBrush(kSnow);
    // The ground ellipse's top is at y 100; the rest lies past the canvas bottom.
    painter.drawEllipse(QPointF(80, 136), 120, 36);
    // Flakes and ground are drawn before the snowman so his body covers them.
    DrawGroundShadow(painter, QPointF(82, 108), 30);
    // Arms are drawn before the middle snowball, whose width (x 64 to 96) covers the shoulders at
    // 66 and 94.
    DrawArm(painter, QPointF(66, 60), -1);
    DrawArm(painter, QPointF(94, 60), 1);
    // Balls go bottom to top so each upper ball covers the one beneath it.
    DrawSnowball(painter, QPointF(80, 88), 22);
    DrawSnowball(painter, QPointF(80, 59), 16);
    DrawSnowball(painter, QPointF(80, 34), 13);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x35, 0x33, 0x4A));
    // Buttons run down the middle ball.
    for (const qreal y : {53.0, 61.0, 69.0})
        painter.drawEllipse(QPointF(80, y), 1.8, 1.8);
    DrawFace(painter, QPointF(80, 31.5), 26);
    // The carrot points right from just below the face's centre.
    DrawCarrot(painter, QPointF(80, 32.8), QPointF(91, 33.5));
    // The scarf at y 46 covers the joint between head (lower edge 47) and middle ball (upper edge
    // 43).
    DrawScarf(painter, QPointF(80, 46));
    // The hat is drawn last, with its brim at y 24 over the head's top at 21.
    DrawHat(painter, QPointF(80, 24));
}
