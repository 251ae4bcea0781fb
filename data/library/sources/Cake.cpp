// A two-tier birthday cake with three lit candles under a line of bunting.
#include "Pictures.h"
#include "Style.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Five colours, used in turn by the flags and by the sprinkles, so both index with `% std::size`
// and any count of colours works.
const QColor kBunting[] = {QColor(0xEF, 0x4B, 0x4B), QColor(0xFF, 0xC9, 0x3C),
                           QColor(0x5C, 0xC4, 0x6A), QColor(0x3D, 0x8F, 0xF0),
                           QColor(0x9B, 0x6B, 0xE0)};

void DrawBunting(QPainter& painter) {
    QPainterPath line;
    line.moveTo(-4, 6);
    // The line sags from both edges of the 160-wide canvas, starting and ending 4 units beyond it
    // so no loose end shows.
    line.quadTo(80, 26, 164, 6);
    painter.setPen(QPen(QColor(0x8A, 0x7A, 0x6A), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);
    constexpr int kFlags = 9;
    for (int flag = 0; flag < kFlags; ++flag) {
        // Flags sit at the centres of nine equal slices of the line's length: flag 0 at 0.5/9 ≈
        // 0.056, flag 8 at ≈ 0.944, so even with the ±0.04 spread every fraction stays inside
        // 0..1.
        const qreal at = (flag + 0.5) / kFlags;
        const QPointF left = line.pointAtPercent(at - 0.04);
        const QPointF right = line.pointAtPercent(at + 0.04);
        // The tip hangs 11 units straight below the midpoint of the two top corners, making each
        // flag a downward triangle.
        const QPointF tip = (left + right) / 2 + QPointF(0, 11);
        const QColor& colour = kBunting[flag % std::size(kBunting)];
        painter.setPen(Outline(colour, 0.8));
        painter.setBrush(colour);
        painter.drawPolygon(QPolygonF({left, right, tip}));
    }
}

// A tier of sponge with icing running down over its top edge.
void DrawTier(QPainter& painter, const QRectF& tier, const QColor& sponge, const QColor& icing) {
    QLinearGradient side(tier.left(), 0, tier.right(), 0);
    side.setColorAt(0, sponge.lighter(108));
    side.setColorAt(1, sponge.darker(110));
    painter.setPen(Outline(sponge));
    painter.setBrush(side);
    painter.drawRoundedRect(tier, 3, 3);
    QPainterPath drips;
    // The icing starts 3 units down the left side, the same as the tier's corner radius, so it
    // meets the rounded corner.
    drips.moveTo(tier.topLeft() + QPointF(0, 3));
    constexpr int kDrips = 6;
    // Six scallops share the width: the 96-wide bottom tier gives steps of 16.
    const qreal step = tier.width() / kDrips;
    for (int drip = 0; drip < kDrips; ++drip) {
        const qreal x = tier.left() + drip * step;
        // Odd scallops reach deeper than even ones (control points 12 rather than 9 below the
        // top), so the icing looks uneven.
        const qreal depth = drip % 2 ? 9 : 6;
        drips.cubicTo(x + step * 0.1, tier.top() + depth + 3, x + step * 0.9,
                      tier.top() + depth + 3, x + step, tier.top() + 3);
    }
    drips.lineTo(tier.topRight() + QPointF(0, 3));
    // After the last scallop ends at the right side, the path rounds the two top corners with
    // radius 3 and runs back along the top, closing the icing over the whole top edge.
    drips.quadTo(tier.topRight(), tier.topRight() - QPointF(3, 0));
    drips.lineTo(tier.topLeft() + QPointF(3, 0));
    drips.quadTo(tier.topLeft(), tier.topLeft() + QPointF(0, 3));
    painter.setPen(Outline(icing, 1.0));
    painter.setBrush(icing);
    painter.drawPath(drips);
}

void DrawSprinklesOn(QPainter& painter, const QRectF& area) {
    painter.setPen(Qt::NoPen);
    for (int index = 0; index < 10; ++index) {
        painter.setBrush(kBunting[index % std::size(kBunting)]);
        // Multiplying by 37 and 61 modulo 100 scatters the ten dots without randomness: index 3
        // lands at 11% across and 83% down the area.
        const QPointF at(area.left() + (index * 37 % 100) / 100.0 * area.width(),
                         area.top() + (index * 61 % 100) / 100.0 * area.height());
        painter.drawEllipse(at, 1.2, 1.2);
    }
}

void DrawCandle(QPainter& painter, qreal x, qreal bottom, const QColor& colour) {
    // The candle's foot is at `bottom`, so a caller sets how deep it stands in the icing.
    const QRectF candle(x - 2.5, bottom - 16, 5, 16);
    painter.setPen(Outline(colour, 0.8));
    painter.setBrush(colour);
    painter.drawRoundedRect(candle, 1, 1);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
    // Stripes start 4 below the top and repeat every 5 while above bottom − 1: for a 16-tall
    // candle that is three slanted stripes.
    for (qreal y = candle.top() + 4; y < candle.bottom() - 1; y += 5)
        painter.drawLine(QPointF(candle.left() + 0.6, y + 1.5),
                         QPointF(candle.right() - 0.6, y - 1.5));
    // The flame floats 6 above the wick; its glow fades to fully transparent at radius 9 and is
    // drawn before the flame so it sits behind it.
    const QPointF flame(x, candle.top() - 6);
    QRadialGradient glow(flame, 9);
    glow.setColorAt(0, QColor(255, 214, 90, 150));
    glow.setColorAt(1, QColor(255, 214, 90, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(flame, 9, 9);
    QPainterPath drop;
    drop.moveTo(flame + QPointF(0, -5));
    drop.cubicTo(flame + QPointF(4, 0), flame + QPointF(3, 4), flame + QPointF(0, 4));
    drop.cubicTo(flame + QPointF(-3, 4), flame + QPointF(-4, 0), flame + QPointF(0, -5));
    QLinearGradient fire(0, flame.y() - 5, 0, flame.y() + 4);
    fire.setColorAt(0, QColor(0xFF, 0x8A, 0x1F));
    fire.setColorAt(1, QColor(0xFF, 0xE0, 0x66));
    painter.setBrush(fire);
    painter.drawPath(drop);
}

} // namespace

void DrawBirthdayCake(QPainter& painter) {
    DrawSky(painter, QColor(0xFF, 0xF1, 0xD6), QColor(0xFF, 0xD6, 0xE4));
    DrawBunting(painter);
    painter.setPen(Outline(QColor(0xE6, 0xE9, 0xF0), 1.0));
    painter.setBrush(QColor(0xF7, 0xF8, 0xFC));
    // The plate is drawn first so the tiers cover its back half; its centre line at y 108 is the
    // bottom tier's lower edge.
    painter.drawEllipse(QPointF(80, 108), 56, 7);
    const QRectF bottom(32, 76, 96, 32);
    // The top tier (52 to 78) overlaps the bottom tier's top at 76 by 2 units, leaving no gap
    // between them.
    const QRectF top(50, 52, 60, 26);
    DrawTier(painter, bottom, QColor(0xFF, 0x9F, 0xC0), QColor(0xFF, 0xF8, 0xF0));
    // The inset of 14 (13 for the top tier) starts the sprinkles below the deepest scallop control
    // point at 12, so the icing drawn earlier does not hide them.
    DrawSprinklesOn(painter, bottom.adjusted(6, 14, -6, -6));
    DrawTier(painter, top, QColor(0xFF, 0xE7, 0xB8), QColor(0xFF, 0x7F, 0xAE));
    DrawSprinklesOn(painter, top.adjusted(5, 13, -5, -5));
    // Each candle stands 1 unit into the top tier's icing, at x 64, 80 and 96 around the cake's
    // centre line.
    DrawCandle(painter, 64, top.top() + 1, QColor(0x3D, 0x8F, 0xF0));
    DrawCandle(painter, 80, top.top() + 1, QColor(0x5C, 0xC4, 0x6A));
    DrawCandle(painter, 96, top.top() + 1, QColor(0x9B, 0x6B, 0xE0));
}
