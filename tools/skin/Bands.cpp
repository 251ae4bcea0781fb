/*
 * Paints the pieces of the window frame as transparent ARGB images sized for the widest window, so
 * narrower windows show a clipped part of the same image. Each function owns its painter and
 * returns a finished image. They share only the size constants and the Mark helper. The title
 * strip and head band stack their layers in a fixed order: base gradient, sheen or shade, then
 * decoration, then edge lines. Any later layer covers the earlier ones.
 */
#include "Bands.h"

#include "Heart.h"
#include "Palette.h"
#include "Sprinkles.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

using namespace palette;

// The largest window is 1034 pixels wide; the bands are drawn for it and
// clipped by smaller windows.
constexpr int kWidestWindow = 1034;
// Also the y of the title glow's centre, so the glow rises from the strip's bottom edge.
constexpr int kTitleHeight = 29;
constexpr int kHeadHeight = 54;
constexpr QSize kLeftPanel(195, 720);
// Between the Save button (ends at 143) and the Background button (at 157).
constexpr qreal kToolDividerX = 150;
// The tool buttons end at 351; confetti starts beyond them.
constexpr qreal kFreeHeadStart = 370;

QImage Blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// A white rounded card with a rose heart 66% of the box width, centred 6% of the height below the
// box centre. For the 17-pixel box at (7, 6) the heart is 11.22 wide and centred at (15.5, 15.52).
void Mark(QPainter& painter, const QRectF& box) {
    QPainterPath card;
    card.addRoundedRect(box, 2.5, 2.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Faded(Qt::white, 235));
    painter.drawPath(card);
    painter.setBrush(kRose);
    painter.drawPath(HeartPath(box.center() + QPointF(0, box.height() * 0.06), box.width() * 0.66));
}

} // namespace

QImage PaintTitle() {
    QImage image = Blank(QSize(kWidestWindow, kTitleHeight));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, kTitleHeight);
    fill.setColorAt(0, kPlumLight);
    fill.setColorAt(0.5, kPlum);
    fill.setColorAt(1, kPlumDeep);
    painter.fillRect(image.rect(), fill);
    // The sheen covers only the top 14.5 pixels, so the lower half keeps the plain plum gradient.
    QLinearGradient sheen(0, 0, 0, kTitleHeight / 2.0);
    sheen.setColorAt(0, Faded(Qt::white, 60));
    sheen.setColorAt(1, Faded(Qt::white, 8));
    painter.fillRect(QRectF(0, 0, kWidestWindow, kTitleHeight / 2.0), sheen);
    // A rose glow behind the name, fading out to the right.
    QRadialGradient glow(QPointF(40, kTitleHeight), 220);
    glow.setColorAt(0, Faded(kRose, 110));
    glow.setColorAt(1, Faded(kRose, 0));
    painter.fillRect(image.rect(), glow);
    // Both edge lines sit on half-pixel y values, so each one-pixel pen covers exactly one pixel
    // row: the top row and the last row.
    painter.setPen(Faded(Qt::white, 90));
    painter.drawLine(QPointF(0, 0.5), QPointF(kWidestWindow, 0.5));
    painter.setPen(kInk);
    painter.drawLine(QPointF(0, kTitleHeight - 0.5), QPointF(kWidestWindow, kTitleHeight - 0.5));
    Mark(painter, QRectF(7, 6, 17, 17));
    // The name ends a few pixels before the version label the window puts at 84.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(13);
    font.setStretch(QFont::SemiCondensed);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.3);
    painter.setFont(font);
    // The faded ink copy goes down first, one pixel right and lower, and the white name is painted
    // over it. Reversing the order would hide the white text under its shadow.
    painter.setPen(Faded(kInk, 150));
    painter.drawText(QPointF(29, 20), QStringLiteral("Joyvane"));
    painter.setPen(Qt::white);
    painter.drawText(QPointF(28, 19), QStringLiteral("Joyvane"));
    return image;
}

QImage PaintHead() {
    QImage image = Blank(QSize(kWidestWindow, kHeadHeight));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, kHeadHeight);
    fill.setColorAt(0, QColor(0xFF, 0xF6, 0xF8));
    fill.setColorAt(1, QColor(0xF6, 0xD6, 0xE2));
    painter.fillRect(image.rect(), fill);
    // The title strip casts a little shadow onto the band.
    QLinearGradient shade(0, 0, 0, 4);
    shade.setColorAt(0, Faded(kPlumDeep, 70));
    shade.setColorAt(1, Faded(kPlumDeep, 0));
    painter.fillRect(QRectF(0, 0, kWidestWindow, 4), shade);
    // The confetti area runs from x 370 to the window's right edge and from y 6 to 48. This keeps
    // it clear of the tool buttons and of the lines at the top and bottom.
    DrawSprinkles(painter, QRectF(kFreeHeadStart, 6, kWidestWindow - kFreeHeadStart, 42), 70, 0.45,
                  SprinkleFade::FromLeft);
    // A pink line over a white one fills the last two pixel rows, at y 52.5 and 53.5.
    painter.setPen(QColor(0xE2, 0xAE, 0xC2));
    painter.drawLine(QPointF(0, kHeadHeight - 1.5), QPointF(kWidestWindow, kHeadHeight - 1.5));
    painter.setPen(Faded(Qt::white, 200));
    painter.drawLine(QPointF(0, kHeadHeight - 0.5), QPointF(kWidestWindow, kHeadHeight - 0.5));
    painter.setPen(QColor(0xE2, 0xAE, 0xC2));
    // The divider is a pink column at x 150 with a white column beside it at 151, from y 12 to 42.
    painter.drawLine(QPointF(kToolDividerX, 12), QPointF(kToolDividerX, 42));
    painter.setPen(Faded(Qt::white, 220));
    painter.drawLine(QPointF(kToolDividerX + 1, 12), QPointF(kToolDividerX + 1, 42));
    return image;
}

QImage PaintLeft() {
    QImage image = Blank(kLeftPanel);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient runs from the top-left corner to x 78 (0.4 of 195) at the bottom, so its colour
    // changes mainly downward.
    QLinearGradient fill(0, 0, kLeftPanel.width() * 0.4, kLeftPanel.height());
    fill.setColorAt(0, QColor(0xFD, 0xF5, 0xF8));
    fill.setColorAt(1, QColor(0xF3, 0xE2, 0xEB));
    painter.fillRect(image.rect(), fill);
    // The last 6 columns blend toward plum at the right edge. A solid pink line then covers column
    // 194.
    QLinearGradient edge(kLeftPanel.width() - 6, 0, kLeftPanel.width(), 0);
    edge.setColorAt(0, Faded(kPlum, 0));
    edge.setColorAt(1, Faded(kPlum, 45));
    painter.fillRect(QRectF(kLeftPanel.width() - 6, 0, 6, kLeftPanel.height()), edge);
    painter.setPen(QColor(0xE2, 0xBF, 0xCF));
    painter.drawLine(QPointF(kLeftPanel.width() - 0.5, 0),
                     QPointF(kLeftPanel.width() - 0.5, kLeftPanel.height()));
    return image;
}

// A 2 × 16 image: column 0 is dark ink and column 1 is white. Both are strongest at mid-height (y
// 8) and fade to transparent at both ends.
QImage PaintTitleLine() {
    QImage image = Blank(QSize(2, 16));
    QPainter painter(&image);
    QLinearGradient dark(0, 0, 0, 16);
    dark.setColorAt(0, Faded(kInk, 0));
    dark.setColorAt(0.5, Faded(kInk, 230));
    dark.setColorAt(1, Faded(kInk, 0));
    painter.fillRect(QRectF(0, 0, 1, 16), dark);
    QLinearGradient light(0, 0, 0, 16);
    light.setColorAt(0, Faded(Qt::white, 0));
    light.setColorAt(0.5, Faded(Qt::white, 110));
    light.setColorAt(1, Faded(Qt::white, 0));
    painter.fillRect(QRectF(1, 0, 1, 16), light);
    return image;
}
