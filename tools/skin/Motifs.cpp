/*
 * Draws the decorative pieces: greeting cards, envelopes, balloons and a two-tier cake. Cards and
 * envelopes translate to their target's centre, rotate, and then draw in a local rectangle centred
 * on the origin, so they turn about their middle. Shadow and Face are helpers that work inside
 * that rotated frame. Each public function saves and restores the painter, so the caller's state
 * survives.
 */
#include "Motifs.h"

#include "Heart.h"
#include "Palette.h"
#include "Sprinkles.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using namespace palette;

// Cards narrower than this many pixels get no shadow, outline or ribbon.
constexpr qreal kDetailedCard = 20;

// Six rounded rectangles of faint plum are drawn from the largest to the smallest, so the overlaps
// darken towards the shape. Each layer grows half its step on each side, a third at the top and a
// full step at the bottom, so the shadow falls downward. With reach 8, the outer layer spreads 4
// sideways, starts 2.67 below the top and ends 8 below the bottom.
void Shadow(QPainter& painter, const QRectF& shape, qreal radius, qreal reach) {
    painter.setPen(Qt::NoPen);
    constexpr int kLayers = 6;
    for (int layer = kLayers; layer >= 1; --layer) {
        const qreal grow = reach * layer / kLayers;
        painter.setBrush(Faded(kPlumDeep, 22));
        painter.drawRoundedRect(shape.adjusted(-grow / 2, grow / 3, grow / 2, grow), radius + grow,
                                radius + grow);
    }
}

void Face(QPainter& painter, const QRectF& card, CardFace face) {
    // The motif is raised by 4% of the card height and sized to half its width.
    const QPointF centre = card.center() - QPointF(0, card.height() * 0.04);
    const qreal size = card.width() * 0.5;
    QLinearGradient rose(0, centre.y() - size / 2, 0, centre.y() + size / 2);
    rose.setColorAt(0, kRoseLight);
    rose.setColorAt(1, kRose.darker(108));
    painter.setPen(Qt::NoPen);
    painter.setBrush(rose);
    if (face == CardFace::Heart) {
        painter.drawPath(HeartPath(centre, size));
    } else if (face == CardFace::Play) {
        const qreal half = size * 0.5;
        painter.drawPolygon(
            QPolygonF({centre + QPointF(-half * 0.75, -half), centre + QPointF(half, 0),
                       centre + QPointF(-half * 0.75, half)}));
    } else {
        // A blank face gets three faint lines at 55%, 67% and 79% of the height. The third line
        // stops 40% from the right edge, so it reads as a last, shorter line of writing.
        painter.setPen(QPen(Faded(kRoseLight, 160), std::max(1.0, card.height() * 0.04),
                            Qt::SolidLine, Qt::RoundCap));
        for (int line = 0; line < 3; ++line) {
            const qreal y = card.top() + card.height() * (0.55 + line * 0.12);
            painter.drawLine(QPointF(card.left() + card.width() * 0.2, y),
                             QPointF(card.right() - card.width() * (line == 2 ? 0.4 : 0.2), y));
        }
    }
}

} // namespace

void DrawGreetingCard(QPainter& painter, const QRectF& card, qreal degrees, CardFace face) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(card.center());
    painter.rotate(degrees);
    // Because the transform already sits at the card's centre, every later coordinate is relative
    // to it.
    const QRectF local(-card.width() / 2, -card.height() / 2, card.width(), card.height());
    // For the 74-pixel card on the splash, radius is 5.18, the shadow reach is 5.92 and the
    // outline width is clamped up to 1.
    const qreal radius = std::max(1.0, card.width() * 0.07);
    const bool detailed = card.width() >= kDetailedCard;
    if (detailed)
        Shadow(painter, local, radius, card.width() * 0.08);
    QLinearGradient paper(0, local.top(), 0, local.bottom());
    paper.setColorAt(0, Qt::white);
    paper.setColorAt(1, kCream);
    painter.setPen(detailed ? QPen(Faded(kPlum, 110), std::max(1.0, card.width() * 0.012))
                            : Qt::NoPen);
    painter.setBrush(paper);
    painter.drawRoundedRect(local, radius, radius);
    // Blank cards never get the ribbon, even when they are large.
    if (detailed && face != CardFace::Blank) {
        // A gold ribbon across the lower corner.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Faded(kGold, 220));
        QPainterPath ribbon;
        ribbon.moveTo(local.left(), local.bottom() - local.height() * 0.3);
        ribbon.lineTo(local.left() + local.width() * 0.3, local.bottom());
        ribbon.lineTo(local.left() + local.width() * 0.18, local.bottom());
        ribbon.lineTo(local.left(), local.bottom() - local.height() * 0.18);
        ribbon.closeSubpath();
        painter.drawPath(ribbon);
    }
    Face(painter, local, face);
    painter.restore();
}

void DrawEnvelope(QPainter& painter, const QRectF& envelope, qreal degrees) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(envelope.center());
    painter.rotate(degrees);
    const QRectF local(-envelope.width() / 2, -envelope.height() / 2, envelope.width(),
                       envelope.height());
    // Unlike cards, envelopes always get a shadow, whatever their size.
    Shadow(painter, local, 3, envelope.width() * 0.06);
    painter.setPen(QPen(Faded(kPlum, 70), 1));
    painter.setBrush(QColor(0xFB, 0xEA, 0xD8));
    painter.drawRoundedRect(local, 3, 3);
    // The flap is an open V from the two top corners down to 55% of the height. Filling it with a
    // brush closes it into a triangle.
    QPainterPath flap;
    flap.moveTo(local.topLeft());
    flap.lineTo(local.center().x(), local.top() + local.height() * 0.55);
    flap.lineTo(local.topRight());
    painter.setBrush(QColor(0xF4, 0xDA, 0xC3));
    painter.drawPath(flap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kRose);
    // A rose seal sits on the flap's tip, with a radius of 7% of the width.
    painter.drawEllipse(QPointF(local.center().x(), local.top() + local.height() * 0.55),
                        local.width() * 0.07, local.width() * 0.07);
    painter.restore();
}

void DrawBalloon(QPainter& painter, QPointF centre, qreal radius, const QColor& colour,
                 QPointF stringEnd) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The knot sits 1.2 radii below the centre, just under the ellipse, which reaches 1.15 radii
    // down.
    const QPointF knot(centre.x(), centre.y() + radius * 1.2);
    QPainterPath string;
    string.moveTo(knot);
    // The string is drawn before the balloon, so the balloon body covers its start.
    string.cubicTo(knot + QPointF(radius * 0.6, radius),
                   stringEnd + QPointF(-radius * 0.6, -radius), stringEnd);
    painter.setPen(QPen(Faded(Qt::white, 160), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(string);
    // The gradient centre is offset up and to the left and spans 1.4 radii, so that side reads as
    // lit.
    QRadialGradient fill(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.4);
    fill.setColorAt(0, colour.lighter(135));
    fill.setColorAt(1, colour.darker(115));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(
        QRectF(centre.x() - radius, centre.y() - radius * 1.15, radius * 2, radius * 2.3));
    painter.drawPolygon(QPolygonF({knot + QPointF(-radius * 0.15, radius * 0.02),
                                   knot + QPointF(radius * 0.15, radius * 0.02),
                                   knot + QPointF(0, -radius * 0.15)}));
    painter.setBrush(Faded(Qt::white, 120));
    painter.drawEllipse(centre - QPointF(radius * 0.4, radius * 0.5), radius * 0.2, radius * 0.32);
    painter.restore();
}

void DrawCake(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The design is 32 units wide and is scaled by the box width alone, so the cake's height
    // follows its width and ignores the box height.
    const qreal unit = box.width() / 32;
    painter.translate(box.topLeft());
    painter.scale(unit, unit);
    const QPen ink(kInk, 0.9);
    painter.setPen(ink);
    painter.setBrush(QColor(0xFB, 0xEA, 0xD8));
    painter.drawRoundedRect(QRectF(3, 19, 26, 10), 2, 2);
    painter.setBrush(kCream);
    painter.drawRoundedRect(QRectF(7, 12, 18, 8), 2, 2);
    // Rose icing dripping over each tier.
    painter.setBrush(kRose);
    // These rectangles only shape the icing. Each one is as wide as its tier, and its bottom sets
    // how far the drips reach.
    for (const QRectF& tier : {QRectF(3, 19, 26, 4), QRectF(7, 12, 18, 3.5)}) {
        QPainterPath icing;
        icing.moveTo(tier.left(), tier.top() + 2);
        icing.quadTo(tier.left(), tier.top(), tier.left() + 2, tier.top());
        icing.lineTo(tier.right() - 2, tier.top());
        icing.quadTo(tier.right(), tier.top(), tier.right(), tier.top() + 2);
        // Scallops run from right to left every 4 units. Each dips to 1.2 units below the icing
        // rectangle, then rises back near the top.
        for (qreal x = tier.right(); x > tier.left() + 1; x -= 4) {
            icing.quadTo(x - 1, tier.bottom() + 1.2, x - 2, tier.top() + 2.5);
            icing.quadTo(x - 3, tier.top() + 1.5, x - 4, tier.top() + 2);
        }
        icing.closeSubpath();
        painter.drawPath(icing);
    }
    painter.setPen(Qt::NoPen);
    for (qreal x : {11.0, 16.0, 21.0}) {
        // The middle candle is plum and the outer two are sky blue.
        painter.setBrush(x == 16.0 ? kPlumLight : kSky.darker(115));
        painter.drawRoundedRect(QRectF(x - 0.9, 6.5, 1.8, 5.8), 0.6, 0.6);
        QRadialGradient flame(QPointF(x, 4.6), 2.4);
        flame.setColorAt(0, kGoldLight);
        flame.setColorAt(1, kGold);
        painter.setBrush(flame);
        QPainterPath tongue;
        // The flame is a teardrop from y 1.8 to 5.9, filled by a radial gradient centred within
        // it.
        tongue.moveTo(x, 1.8);
        tongue.quadTo(x + 1.6, 4.4, x, 5.9);
        tongue.quadTo(x - 1.6, 4.4, x, 1.8);
        painter.drawPath(tongue);
    }
    painter.restore();
}
