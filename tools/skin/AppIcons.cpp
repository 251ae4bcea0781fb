/*
 * Paints the program icons and the two template-guide pictures, each into a fresh transparent
 * square ARGB image with its own short-lived painter. PaintProgramIcon lays down the plum tile
 * first and then the greeting card from Motifs on top, adding a sparkle only at larger sizes, so
 * the drawing order fixes what overlaps what. The template pictures use the fixed 32-pixel side,
 * no tile and no antialiasing hint.
 */
#include "AppIcons.h"

#include "Motifs.h"
#include "Palette.h"
#include "Sprinkles.h"

#include <QPainter>

namespace {

using namespace palette;

constexpr int kGuideIconSide = 32;
// Below this size the sparkle would be a smudge.
constexpr int kSparkleFromSize = 32;

QImage Blank(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The tile is inset by 4% of the side and rounded by 22%: for a 64-pixel icon it spans 2.56 to
// 61.44 with radius 14.08. The outline is drawn only from 32 pixels up, with a pen side/96 wide.
// The sheen is a second, smaller rounded rectangle whose bottom is cut back by half the tile
// height, so only the upper half glistens.
void Tile(QPainter& painter, qreal side) {
    const qreal inset = side * 0.04;
    const QRectF tile(inset, inset, side - 2 * inset, side - 2 * inset);
    const qreal radius = side * 0.22;
    QLinearGradient fill(0, tile.top(), tile.width() * 0.6, tile.bottom());
    fill.setColorAt(0, kRose);
    fill.setColorAt(0.55, kPlumLight);
    fill.setColorAt(1, kPlumDeep);
    painter.setPen(side >= 32 ? QPen(Faded(kInk, 160), side / 96) : Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(tile, radius, radius);
    QLinearGradient sheen(0, tile.top(), 0, tile.center().y());
    sheen.setColorAt(0, Faded(Qt::white, 80));
    sheen.setColorAt(1, Faded(Qt::white, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    painter.drawRoundedRect(
        tile.adjusted(side * 0.03, side * 0.03, -side * 0.03, -tile.height() / 2), radius * 0.8,
        radius * 0.8);
}

} // namespace

QImage PaintProgramIcon(Program program, int size) {
    QImage image = Blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = size;
    Tile(painter, side);
    const QRectF card(side * 0.27, side * 0.2, side * 0.46, side * 0.6);
    // Program::Editor gets the heart face; any other value, the Player, gets the play face.
    DrawGreetingCard(painter, card, size >= 32 ? -8 : 0,
                     program == Program::Editor ? CardFace::Heart : CardFace::Play);
    if (size >= kSparkleFromSize)
        DrawSparkle(painter, QPointF(side * 0.77, side * 0.24), side * 0.09,
                    Faded(kGoldLight, 240));
    return image;
}

QImage PaintBlankTemplateIcon() {
    QImage image = Blank(kGuideIconSide);
    QPainter painter(&image);
    DrawGreetingCard(painter, QRectF(6, 3, 20, 25), 0, CardFace::Blank);
    return image;
}

QImage PaintBirthdayTemplateIcon() {
    QImage image = Blank(kGuideIconSide);
    QPainter painter(&image);
    DrawCake(painter, QRectF(0, 1, kGuideIconSide, kGuideIconSide));
    return image;
}
