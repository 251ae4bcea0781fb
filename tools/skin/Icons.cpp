/*
 * Paints the button pictures on a square of 24 design units. DrawIcon saves the painter and maps
 * that square onto the largest centred square of the target box. It then either calls one of the
 * seven tool painters, which use fixed palette colours and ink outlines, or DrawGlyph, which fills
 * the remaining glyphs in the caller's colour. Every helper works in design units, so pen widths
 * and gradient ends scale with the icon.
 */
#include "Icons.h"

#include "Heart.h"
#include "Palette.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

using namespace palette;

// Every icon is designed on a square of this many units.
constexpr qreal kDesignUnits = 24;

// Widths are in design units. The default 1.3 becomes a 2.6-pixel stroke in a 48-pixel icon. Round
// caps and joins keep the corners soft at small sizes.
QPen Outline(qreal width = 1.3) {
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The gradient runs straight down between two y values in design units. Its x is fixed at 0, which
// does not matter for a vertical gradient.
QLinearGradient Vertical(qreal top, qreal bottom, const QColor& upper, const QColor& lower) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, upper);
    gradient.setColorAt(1, lower);
    return gradient;
}

// A page with a folded corner and a heart, with a gold plus badge at the lower right. The badge is
// drawn after the page so it overlaps the page's corner.
void DrawNew(QPainter& painter) {
    QPainterPath page;
    page.moveTo(5, 2);
    page.lineTo(14.5, 2);
    page.lineTo(19.5, 7);
    page.lineTo(19.5, 21.5);
    page.lineTo(5, 21.5);
    page.closeSubpath();
    painter.setPen(Outline());
    painter.setBrush(Vertical(2, 22, Qt::white, kCream));
    painter.drawPath(page);
    QPainterPath fold;
    fold.moveTo(14.5, 2);
    fold.lineTo(14.5, 7);
    fold.lineTo(19.5, 7);
    painter.setBrush(kBlush);
    painter.drawPath(fold);
    // The heart has no outline, only its rose fill.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Vertical(9, 17, kRoseLight, kRose));
    painter.drawPath(HeartPath(QPointF(12.2, 13.4), 8.4));
    painter.setPen(Outline(1.1));
    painter.setBrush(Vertical(15, 23, kGoldLight, kGold));
    // The badge circle reaches x 23.4, past the page edge but still inside the 24-unit square.
    painter.drawEllipse(QPointF(19, 18.6), 4.4, 4.4);
    painter.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(19, 16.4), QPointF(19, 20.8));
    painter.drawLine(QPointF(16.8, 18.6), QPointF(21.2, 18.6));
}

// Layer order matters here. The folder back goes first, then the sheet with its heart, then the
// front flap, which hides the lower part of the sheet.
void DrawOpen(QPainter& painter) {
    QPainterPath back;
    back.moveTo(2, 5);
    back.lineTo(8.5, 5);
    back.lineTo(10.5, 7.2);
    back.lineTo(20.5, 7.2);
    back.lineTo(20.5, 20);
    back.lineTo(2, 20);
    back.closeSubpath();
    painter.setPen(Outline());
    painter.setBrush(Vertical(5, 20, kGold, kGold.darker(115)));
    painter.drawPath(back);
    painter.setBrush(Vertical(3, 12, Qt::white, kCream));
    painter.drawRoundedRect(QRectF(5.5, 3.5, 12, 10), 1, 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kRose);
    painter.drawPath(HeartPath(QPointF(11.5, 8), 5.4));
    QPainterPath front;
    front.moveTo(4.5, 10.5);
    // The front flap's top edge reaches x 23, wider than the back, and slants in to 20.5 at the
    // bottom, so the folder looks tipped open.
    front.lineTo(23, 10.5);
    front.lineTo(20.5, 20);
    front.lineTo(2, 20);
    front.closeSubpath();
    painter.setPen(Outline());
    painter.setBrush(Vertical(10.5, 20, kGoldLight, kGold));
    painter.drawPath(front);
}

void DrawSave(QPainter& painter) {
    painter.setPen(Outline());
    painter.setBrush(Vertical(3, 21, kPlumLight, kPlum));
    QPainterPath body;
    body.moveTo(4, 3);
    body.lineTo(17.5, 3);
    body.lineTo(21, 6.5);
    body.lineTo(21, 21);
    body.lineTo(4, 21);
    body.closeSubpath();
    painter.drawPath(body);
    // The grey rectangle along the top is the shutter, and the plum bar inside it is its slot.
    painter.setBrush(Vertical(3, 9, QColor(0xF4, 0xEE, 0xF2), QColor(0xD6, 0xCB, 0xD3)));
    painter.drawRect(QRectF(7.5, 3, 9, 6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPlum);
    painter.drawRect(QRectF(13, 4.2, 2, 3.6));
    painter.setPen(Outline(1));
    painter.setBrush(Vertical(12, 21, Qt::white, kCream));
    // A cream label on the lower half, with two rose lines standing for writing.
    painter.drawRoundedRect(QRectF(6.5, 12, 12, 9), 1, 1);
    painter.setPen(QPen(kRoseLight, 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(9, 15), QPointF(16, 15));
    painter.drawLine(QPointF(9, 18), QPointF(14, 18));
}

void DrawBackground(QPainter& painter) {
    // The canvas gradient runs diagonally from gold at the upper left to plum at the lower right.
    QLinearGradient sunset(2, 4, 22, 20);
    sunset.setColorAt(0, kGoldLight);
    sunset.setColorAt(0.55, kRoseLight);
    sunset.setColorAt(1, kPlumLight);
    painter.setPen(Outline());
    painter.setBrush(sunset);
    painter.drawRoundedRect(QRectF(2, 3.5, 18, 14.5), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::Faded(Qt::white, 150));
    // A translucent white circle at the upper left, drawn without an outline.
    painter.drawEllipse(QPointF(7, 8), 2.2, 2.2);
    // A drop of paint falling onto the canvas.
    QPainterPath drop;
    // Four cubics go from the tip at (18, 10.5) round a bulb that bottoms out at y 22.6. The drop
    // is drawn after the canvas, so it overlaps the canvas's lower right corner.
    drop.moveTo(18, 10.5);
    drop.cubicTo(19.5, 13.5, 22.5, 16, 22.5, 18.5);
    drop.cubicTo(22.5, 21, 20.5, 22.6, 18, 22.6);
    drop.cubicTo(15.5, 22.6, 13.5, 21, 13.5, 18.5);
    drop.cubicTo(13.5, 16, 16.5, 13.5, 18, 10.5);
    painter.setPen(Outline());
    painter.setBrush(Vertical(10, 23, kRose, kPlum));
    painter.drawPath(drop);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::Faded(Qt::white, 170));
    painter.drawEllipse(QPointF(16.3, 18.2), 1.1, 1.8);
}

void DrawText(QPainter& painter) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(20);
    QPainterPath letter;
    // addText puts the baseline at y 0. The bounding box is therefore used to move the letter's
    // centre onto (10, 12.5), which leaves the right side free for the gold bar.
    letter.addText(0, 0, font, QStringLiteral("A"));
    const QRectF bounds = letter.boundingRect();
    letter.translate(10 - bounds.center().x(), 12.5 - bounds.center().y());
    painter.setPen(QPen(kInk, 0.9));
    painter.setBrush(Vertical(2, 22, kRose, kPlum));
    painter.drawPath(letter);
    // A vertical bar at x 21 with short crossbars at both ends, drawn in a darker gold.
    painter.setPen(QPen(kGold.darker(110), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(21, 4), QPointF(21, 21));
    painter.setPen(QPen(kGold.darker(110), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(19.3, 4), QPointF(22.7, 4));
    painter.drawLine(QPointF(19.3, 21), QPointF(22.7, 21));
}

void DrawPicture(QPainter& painter) {
    painter.setPen(Outline());
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(1.5, 3.5, 21, 17), 2, 2);
    painter.setPen(Qt::NoPen);
    // The sky fills an inner rectangle inset 2 units from the white frame. The sun and hills are
    // then drawn over the sky.
    painter.setBrush(Vertical(5.5, 18.5, kSky, Qt::white));
    painter.drawRect(QRectF(3.5, 5.5, 17, 13));
    painter.setBrush(Vertical(6, 11, kGoldLight, kGold));
    painter.drawEllipse(QPointF(16, 9), 2.3, 2.3);
    QPainterPath hills;
    hills.moveTo(3.5, 18.5);
    hills.lineTo(3.5, 15);
    hills.lineTo(8.5, 9.5);
    hills.lineTo(12.5, 14);
    hills.lineTo(15, 12);
    hills.lineTo(20.5, 17);
    hills.lineTo(20.5, 18.5);
    hills.closeSubpath();
    painter.setBrush(Vertical(9.5, 18.5, kLeaf.lighter(115), kLeaf.darker(125)));
    painter.drawPath(hills);
}

void DrawSound(QPainter& painter) {
    QPainterPath note;
    // The shape is two note heads, two stems and, below, a slanted beam joining their tops.
    note.addEllipse(QPointF(6.8, 18), 3.5, 2.7);
    note.addEllipse(QPointF(17.3, 16), 3.5, 2.7);
    note.addRect(QRectF(9, 5.5, 1.7, 12.5));
    note.addRect(QRectF(19.5, 3.5, 1.7, 12.5));
    QPainterPath beam;
    beam.moveTo(9, 5.5);
    beam.lineTo(21.2, 3.2);
    beam.lineTo(21.2, 7);
    beam.lineTo(9, 9.3);
    beam.closeSubpath();
    // The parts are united and simplified into one outline, so the pen traces only the outer edge
    // and not the seams where heads, stems and beam overlap.
    note = note.united(beam);
    painter.setPen(Outline(1));
    painter.setBrush(Vertical(3, 21, kRose, kPlum));
    painter.drawPath(note.simplified());
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::Faded(Qt::white, 150));
    // Small white highlights on each note head.
    painter.drawEllipse(QPointF(5.8, 17.2), 1.3, 0.8);
    painter.drawEllipse(QPointF(16.3, 15.2), 1.3, 0.8);
}

void DrawGlyph(QPainter& painter, Icon icon, const QColor& colour) {
    // The glyphs default to a filled shape with no pen. Loop and Close set their own pens.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    switch (icon) {
    case Icon::Play:
        painter.drawPolygon(QPolygonF({QPointF(8.5, 5.5), QPointF(19, 12), QPointF(8.5, 18.5)}));
        break;
    case Icon::Pause:
        painter.drawRoundedRect(QRectF(6.5, 5.5, 4, 13), 1, 1);
        painter.drawRoundedRect(QRectF(13.5, 5.5, 4, 13), 1, 1);
        break;
    case Icon::Stop:
        painter.drawRoundedRect(QRectF(6.5, 6.5, 11, 11), 1.5, 1.5);
        break;
    case Icon::Backward:
        painter.drawRoundedRect(QRectF(5.5, 6, 2.6, 12), 0.8, 0.8);
        painter.drawPolygon(QPolygonF({QPointF(18.5, 6), QPointF(9, 12), QPointF(18.5, 18)}));
        break;
    case Icon::Forward:
        painter.drawRoundedRect(QRectF(15.9, 6, 2.6, 12), 0.8, 0.8);
        painter.drawPolygon(QPolygonF({QPointF(5.5, 6), QPointF(15, 12), QPointF(5.5, 18)}));
        break;
    case Icon::Loop: {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap));
        // drawArc takes angles in sixteenths of a degree. The arc starts at 110° and sweeps 290°
        // counterclockwise, leaving a 70° gap at the top; the triangle caps the arc where it
        // starts.
        painter.drawArc(QRectF(4.5, 4.5, 15, 15), 110 * 16, 290 * 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(QPolygonF({QPointF(6.5, 1.5), QPointF(13.5, 4.8), QPointF(7.5, 9.5)}));
        break;
    }
    case Icon::Help: {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(22);
        QPainterPath mark;
        mark.addText(0, 0, font, QStringLiteral("?"));
        const QRectF bounds = mark.boundingRect();
        // The same centring as the letter A, using the bounding box, here onto the square's middle
        // at (12, 12).
        mark.translate(QPointF(12, 12) - bounds.center());
        painter.drawPath(mark);
        break;
    }
    case Icon::Minimize:
        painter.drawRoundedRect(QRectF(6, 15, 12, 2.6), 1.2, 1.2);
        break;
    case Icon::Close:
        painter.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(7, 7), QPointF(17, 17));
        painter.drawLine(QPointF(17, 7), QPointF(7, 17));
        break;
    // The seven tool icons draw nothing here, but DrawIcon never passes them in.
    default:
        break;
    }
}

} // namespace

void DrawIcon(QPainter& painter, Icon icon, const QRectF& box, const QColor& glyph) {
    // save and restore keep the transform, pens, brushes and render hint from leaking into the
    // caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the shorter side is used, so the icon stays square and centred. For a 40 by 30 box,
    // side is 30: the origin moves to the box centre minus (15, 15) and the scale is 30 / 24 =
    // 1.25.
    const qreal side = std::min(box.width(), box.height());
    painter.translate(box.center() - QPointF(side / 2, side / 2));
    painter.scale(side / kDesignUnits, side / kDesignUnits);
    switch (icon) {
    case Icon::New:
        DrawNew(painter);
        break;
    case Icon::Open:
        DrawOpen(painter);
        break;
    case Icon::Save:
        DrawSave(painter);
        break;
    case Icon::Background:
        DrawBackground(painter);
        break;
    case Icon::Text:
        DrawText(painter);
        break;
    case Icon::Picture:
        DrawPicture(painter);
        break;
    case Icon::Sound:
        DrawSound(painter);
        break;
    default:
        DrawGlyph(painter, icon, glyph);
        break;
    }
    painter.restore();
}
