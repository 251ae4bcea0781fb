// Tokens of affection: a big shining heart and a flower in the grass.
#include "Pictures.h"
#include "Style.h"

#include "Heart.h"

#include <QPainter>
#include <QPainterPath>

namespace {

void DrawBlossom(QPainter& painter, QPointF centre, qreal radius, const QColor& petal,
                 const QColor& heart) {
    constexpr int kPetals = 8;
    // The pen width follows the radius (1.8 for radius 30), so small and large blossoms look
    // alike.
    painter.setPen(Outline(petal, radius * 0.06));
    painter.setBrush(petal);
    for (int index = 0; index < kPetals; ++index) {
        // Each petal is drawn in its own saved frame, so the 45° turns do not add up from one
        // petal to the next.
        painter.save();
        painter.translate(centre);
        painter.rotate(index * 360.0 / kPetals);
        // In the turned frame each petal lies along +x, centred 0.62 × radius out from the
        // blossom's centre.
        painter.drawEllipse(QPointF(radius * 0.62, 0), radius * 0.45, radius * 0.28);
        painter.restore();
    }
    painter.setPen(Outline(heart, radius * 0.06));
    painter.setBrush(Rounded(centre, radius * 0.4, heart));
    // The centre disc covers the inner ends of all eight petals.
    painter.drawEllipse(centre, radius * 0.38, radius * 0.38);
}

void DrawLeaf(QPainter& painter, QPointF stem, qreal length, qreal degrees, const QColor& colour) {
    painter.save();
    painter.translate(stem);
    // In the turned frame the leaf points along +x from the stem; negative angles turn it up from
    // the right side, so −30 points up-right and −150 up-left.
    painter.rotate(degrees);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.quadTo(length * 0.5, -length * 0.4, length, 0);
    // The two curves bulge 0.4 × length to either side and meet again at the stem, enclosing the
    // leaf.
    leaf.quadTo(length * 0.5, length * 0.4, 0, 0);
    painter.setPen(Outline(colour, 1.0));
    painter.setBrush(colour);
    painter.drawPath(leaf);
    painter.setPen(QPen(colour.darker(125), 0.8));
    // The vein runs from 10% to 80% of the leaf's length, leaving the base and tip clear.
    painter.drawLine(QPointF(length * 0.1, 0), QPointF(length * 0.8, 0));
    painter.restore();
}

void DrawMeadow(QPainter& painter) {
    const QColor grass(0x7C, 0xCF, 0x6A);
    painter.setPen(Outline(grass, 1.0));
    painter.setBrush(grass.darker(108));
    // Both hills reach past the canvas's lower edge (130 + 30 > 120), so only their tops show; the
    // darker back hill is drawn first.
    painter.drawEllipse(QPointF(130, 130), 80, 30);
    painter.setBrush(grass);
    painter.drawEllipse(QPointF(30, 128), 90, 28);
}

} // namespace

void DrawBigHeart(QPainter& painter) {
    QRadialGradient backdrop(QPointF(80, 60), 100);
    backdrop.setColorAt(0, QColor(0xFF, 0xEE, 0xF3));
    backdrop.setColorAt(1, QColor(0xFF, 0xBF, 0xD3));
    painter.fillRect(QRectF(QPointF(0, 0), kCanvas), backdrop);
    // With no pen, the small hearts and the drop shadow below are drawn as flat shapes.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    for (const QPointF& at : {QPointF(20, 22), QPointF(140, 24), QPointF(26, 96), QPointF(136, 98),
                              QPointF(148, 60), QPointF(12, 58)})
        painter.drawPath(HeartPath(at, 12));
    const QColor red(0xF0, 0x3A, 0x5F);
    const QPainterPath heart = HeartPath(QPointF(80, 64), 96);
    painter.setBrush(QColor(0xB0, 0x20, 0x48, 60));
    // The shadow is the same heart shifted down and right, drawn before the heart so only its edge
    // shows.
    painter.drawPath(heart.translated(2.5, 3.5));
    // The fill fades top to bottom across y 20 to 108.
    QLinearGradient fill(0, 20, 0, 108);
    fill.setColorAt(0, red.lighter(130));
    fill.setColorAt(1, red.darker(110));
    painter.setPen(Outline(red, 1.8));
    painter.setBrush(fill);
    painter.drawPath(heart);
    DrawGlint(painter, QRectF(44, 32, 12, 20), 35);
    DrawSparkles(painter, {{110, 38}}, 5, QColor(255, 255, 255, 230));
}

void DrawFlower(QPainter& painter) {
    DrawSky(painter, QColor(0xBF, 0xE9, 0xFF), QColor(0xF0, 0xFA, 0xE4));
    DrawMeadow(painter);
    const QColor stem(0x3F, 0x9D, 0x4A);
    QPainterPath stalk;
    // The stalk runs up from near the canvas bottom to y 48, just below the big blossom's centre
    // at 46.
    stalk.moveTo(78, 118);
    stalk.cubicTo(84, 96, 74, 74, 80, 48);
    painter.setPen(QPen(stem, 3.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stalk);
    // Leaves are drawn before the blossoms so the blossoms overlap them.
    DrawLeaf(painter, QPointF(79, 92), 24, -30, stem.lighter(120));
    DrawLeaf(painter, QPointF(79, 80), 20, -150, stem.lighter(120));
    DrawBlossom(painter, QPointF(80, 46), 30, QColor(0xFF, 0x7E, 0xB3), QColor(0xFF, 0xD2, 0x3F));
    // The three small blossoms sit on the meadow's hills.
    DrawBlossom(painter, QPointF(26, 100), 11, Qt::white, QColor(0xFF, 0xC9, 0x3C));
    DrawBlossom(painter, QPointF(134, 104), 10, QColor(0xB9, 0x9B, 0xFF), QColor(0xFF, 0xC9, 0x3C));
    DrawBlossom(painter, QPointF(148, 92), 7, Qt::white, QColor(0xFF, 0xC9, 0x3C));
}
