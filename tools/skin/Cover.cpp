/*
 * Renders the 400 by 138 splash picture into a new ARGB image. PaintCover lays the Backdrop first,
 * then balloons, envelope, card and sparkles, then the name and taglines, then a frame; each later
 * call paints over the earlier ones. That order is why the balloon strings run behind the envelope
 * and the card sits in front of it. All drawing shares the one painter, with antialiasing turned
 * on once at the start.
 */
#include "Cover.h"

#include "Motifs.h"
#include "Palette.h"
#include "Sprinkles.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

using namespace palette;

// Every fill and the frame take their extent from this size, so changing it resizes the whole
// picture, though the motif positions stay fixed.
constexpr QSize kCoverSize(400, 138);

void Backdrop(QPainter& painter) {
    QLinearGradient fill(0, 0, kCoverSize.width(), kCoverSize.height());
    fill.setColorAt(0, kPlumDeep);
    fill.setColorAt(0.55, kPlumLight);
    fill.setColorAt(1, kRose);
    painter.fillRect(QRect(QPoint(0, 0), kCoverSize), fill);
    // A soft gold glow centred at (310, 70) with radius 130 lights the right side where the motifs
    // sit.
    QRadialGradient glow(QPointF(310, 70), 130);
    glow.setColorAt(0, Faded(kGoldLight, 110));
    glow.setColorAt(1, Faded(kGoldLight, 0));
    painter.fillRect(QRect(QPoint(0, 0), kCoverSize), glow);
    // A white sheen that fades out over the top 50 pixels.
    QLinearGradient sheen(0, 0, 0, 50);
    sheen.setColorAt(0, Faded(Qt::white, 40));
    sheen.setColorAt(1, Faded(Qt::white, 0));
    painter.fillRect(QRectF(0, 0, kCoverSize.width(), 50), sheen);
    // The confetti thins towards the left, where the name is drawn, and covers only the inner 380
    // by 126 area.
    DrawSprinkles(painter, QRectF(10, 6, 380, 126), 55, 0.55, SprinkleFade::FromLeft);
}

void Name(QPainter& painter) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(42);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
    QPainterPath name;
    // addText places the baseline at y 72, so the 42-pixel glyphs rise to about y 38, which is
    // where the fill gradient below starts.
    name.addText(24, 72, font, QStringLiteral("Joyvane"));
    painter.setPen(Qt::NoPen);
    // Four copies of the name are stacked as a shadow, from offset (1.6, 3.2) down to (0.4, 0.8).
    // Each has alpha 30, so the overlaps darken nearest the letters.
    for (int layer = 4; layer >= 1; --layer) {
        painter.setBrush(Faded(kInk, 30));
        painter.drawPath(name.translated(layer * 0.4, layer * 0.8));
    }
    // A vertical fill from white at y 38 to a pale pink at y 74 spans the glyph height.
    QLinearGradient fill(0, 38, 0, 74);
    fill.setColorAt(0, Qt::white);
    fill.setColorAt(1, QColor(0xFF, 0xE6, 0xEF));
    painter.setBrush(fill);
    painter.drawPath(name);
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(13);
    painter.setFont(small);
    painter.setPen(Faded(kCream, 235));
    painter.drawText(QPointF(27, 96), QStringLiteral("Greeting cards that come alive"));
    small.setPixelSize(10);
    small.setBold(true);
    painter.setFont(small);
    painter.setPen(Faded(kGoldLight, 230));
    painter.drawText(QPointF(27, 122), QStringLiteral("VERSION 3.5"));
}

} // namespace

QImage PaintCover() {
    QImage image(kCoverSize, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Backdrop(painter);
    DrawBalloon(painter, QPointF(356, 34), 15, kGold, QPointF(334, 128));
    DrawBalloon(painter, QPointF(381, 54), 12, kRoseLight, QPointF(338, 130));
    DrawEnvelope(painter, QRectF(250, 62, 92, 60), 8);
    DrawGreetingCard(painter, QRectF(232, 22, 74, 96), -9, CardFace::Heart);
    DrawSparkle(painter, QPointF(222, 28), 7, Faded(Qt::white, 230));
    DrawSparkle(painter, QPointF(318, 20), 4.5, Faded(Qt::white, 200));
    DrawSparkle(painter, QPointF(300, 122), 5, Faded(kGoldLight, 220));
    Name(painter);
    // A hairline frame keeps the borderless window from melting into the desktop.
    painter.setPen(QPen(Faded(kInk, 200), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, kCoverSize.width() - 1, kCoverSize.height() - 1));
    return image;
}
