/*
 * Paints every button picture. Each one is a face chosen by ButtonShape and ButtonState, with the
 * icon from Icons drawn over it in a colour that depends on the same two values. PaintButton sends
 * each shape to its face helper. Tiles draw a face only when Raised or Pressed, and title buttons
 * likewise. Round and pill jewels draw one in every state. Pressed moves the icon one pixel down.
 * Disabled tiles are first painted like idle ones and then recoloured pixel by pixel after the
 * painter ends. StateName gives the word each state is known by when the pictures are named.
 */
#include "Buttons.h"

#include "Palette.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using namespace palette;

// Soft shadows are stacked translucent outlines, each a pixel wider.
void SoftShadow(QPainter& painter, const QRectF& shape, qreal radius, int layers, int alpha) {
    // Layers go from the outermost to the innermost, and each divides alpha by its number. With 3
    // layers and alpha 60, layer 3 gets 20 and grows 1.5 pixels sideways and 3 down, and layer 1
    // gets 60 and grows 0.5 and 1. The top edge never moves, so the shadow shows only at the sides
    // and below.
    painter.setPen(Qt::NoPen);
    for (int layer = layers; layer >= 1; --layer) {
        painter.setBrush(Faded(kPlumDeep, alpha / layer));
        const QRectF grown = shape.adjusted(-layer * 0.5, 0, layer * 0.5, layer);
        painter.drawRoundedRect(grown, radius + layer * 0.5, radius + layer * 0.5);
    }
}

// A gloss over the upper half, as light falls on a rounded face.
void Sheen(QPainter& painter, const QRectF& face, qreal radius, int alpha) {
    QLinearGradient gloss(0, face.top(), 0, face.center().y());
    gloss.setColorAt(0, Faded(Qt::white, alpha));
    gloss.setColorAt(1, Faded(Qt::white, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    // The gloss is inset 1 pixel at the top and sides and has its bottom cut back by half the face
    // height. Its radius is one less than the face's, so it follows the face's corners inside the
    // outline.
    painter.drawRoundedRect(face.adjusted(1, 1, -1, -face.height() / 2), radius - 1, radius - 1);
}

void TileFace(QPainter& painter, QSizeF size, ButtonState state) {
    // A 40 × 40 tile has its face span 1.5 to 38.5 across and 1.5 to 37.5 down, leaving room below
    // for the shadow.
    const QRectF face(1.5, 1.5, size.width() - 3, size.height() - 4);
    constexpr qreal kRadius = 9;
    if (state == ButtonState::Raised) {
        SoftShadow(painter, face, kRadius, 3, 60);
        QLinearGradient fill(0, face.top(), 0, face.bottom());
        fill.setColorAt(0, Qt::white);
        fill.setColorAt(1, QColor(0xFF, 0xEE, 0xF4));
        painter.setBrush(fill);
        painter.setPen(QPen(Faded(kRose, 150), 1));
        painter.drawRoundedRect(face, kRadius, kRadius);
    } else if (state == ButtonState::Pressed) {
        QLinearGradient fill(0, face.top(), 0, face.bottom());
        fill.setColorAt(0, QColor(0xEB, 0xB4, 0xC8));
        fill.setColorAt(1, QColor(0xF8, 0xDC, 0xE6));
        painter.setBrush(fill);
        painter.setPen(QPen(Faded(kPlum, 140), 1));
        // The pressed face is shifted one pixel down. A 2-pixel dark inner stroke, inset 2.5 at
        // the top but only 0.5 at the bottom, shades the upper edge.
        painter.drawRoundedRect(face.translated(0, 1), kRadius, kRadius);
        painter.setPen(QPen(Faded(kPlumDeep, 50), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(face.adjusted(1.5, 2.5, -1.5, -0.5), kRadius - 1, kRadius - 1);
    }
}

// Raised brightens the colour by a factor of 1.18 and Pressed darkens it by 1.25. JewelFace calls
// this only for states that are not disabled.
QColor Lit(const QColor& colour, ButtonState state) {
    switch (state) {
    case ButtonState::Raised:
        return colour.lighter(118);
    case ButtonState::Pressed:
        return colour.darker(125);
    default:
        return colour;
    }
}

// The round and pill buttons: a rose jewel with a gloss.
void JewelFace(QPainter& painter, const QRectF& face, qreal radius, ButtonState state) {
    // Pressed gets one shadow layer and the other states two.
    SoftShadow(painter, face, radius, state == ButtonState::Pressed ? 1 : 2, 70);
    QLinearGradient fill(0, face.top(), 0, face.bottom());
    const bool greyed = state == ButtonState::Disabled;
    fill.setColorAt(0, greyed ? QColor(0xD9, 0xD0, 0xD6) : Lit(kRose, state));
    fill.setColorAt(1, greyed ? QColor(0xB5, 0xAA, 0xB2) : Lit(kPlumLight, state));
    painter.setBrush(fill);
    painter.setPen(QPen(greyed ? QColor(0xA0, 0x96, 0x9D) : Lit(kPlum, state), 1));
    painter.drawRoundedRect(face, radius, radius);
    Sheen(painter, face, radius, state == ButtonState::Pressed ? 40 : 110);
    // Only the raised jewel gets a gold ring, drawn 0.2 pixels outside the face.
    if (state == ButtonState::Raised) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Faded(kGoldLight, 200), 1.2));
        painter.drawRoundedRect(face.adjusted(-0.2, -0.2, 0.2, 0.2), radius, radius);
    }
}

void TitleFace(QPainter& painter, QSizeF size, Icon icon, ButtonState state) {
    const QRectF face(1, 1, size.width() - 2, size.height() - 2);
    QColor fill;
    // The close button turns rose and the others translucent white or plum. Idle and Disabled
    // return before anything is drawn, so only the icon shows.
    if (state == ButtonState::Raised)
        fill = icon == Icon::Close ? kRose : Faded(Qt::white, 55);
    else if (state == ButtonState::Pressed)
        fill = icon == Icon::Close ? kRose.darker(130) : Faded(kPlumDeep, 160);
    else
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(face, 4, 4);
}

// Disabled glyphs are fainter on title buttons than elsewhere. Idle title glyphs are slightly
// dimmed, and every other case is plain white.
QColor GlyphColour(ButtonShape shape, ButtonState state) {
    if (state == ButtonState::Disabled)
        return Faded(Qt::white, shape == ButtonShape::Title ? 90 : 210);
    if (shape == ButtonShape::Title && state == ButtonState::Idle)
        return Faded(Qt::white, 215);
    return Qt::white;
}

// A disabled tool keeps its shape but loses its colour and fades back.
void Grey(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Grey values fall in 150 to 245. A black pixel becomes (150, 144, 148), and an opaque
            // pixel's alpha drops to 150.
            const int grey = 150 + qGray(line[x]) * 95 / 255;
            line[x] = qRgba(grey, grey - 6, grey - 2, qAlpha(line[x]) * 150 / 255);
        }
    }
}

} // namespace

const char* StateName(ButtonState state) {
    switch (state) {
    case ButtonState::Idle:
        return "idle";
    case ButtonState::Pressed:
        return "pressed";
    case ButtonState::Raised:
        return "raised";
    case ButtonState::Disabled:
        return "disabled";
    }
    // Reached only for a value outside the four enumerators.
    return "idle";
}

QImage PaintButton(Icon icon, ButtonShape shape, ButtonState state, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF area(size);
    const qreal press = state == ButtonState::Pressed ? 1 : 0;
    const QColor glyph = GlyphColour(shape, state);
    switch (shape) {
    case ButtonShape::Tile: {
        TileFace(painter, area, state);
        // The icon is a square sized from the width alone: a 40-wide tile gets a 28-pixel icon at
        // x 6.
        const qreal iconSide = area.width() - 12;
        DrawIcon(painter, icon, QRectF(6, 5 + press, iconSide, iconSide), glyph);
        break;
    }
    case ButtonShape::Round: {
        const QRectF face(1.5, 1, area.width() - 3, area.height() - 3.5);
        // A radius of half the face width rounds the face into a circle or capsule. The icon sits
        // 6 pixels inside it.
        JewelFace(painter, face, face.width() / 2, state);
        DrawIcon(painter, icon, face.adjusted(6, 6 + press, -6, -6 + press), glyph);
        break;
    }
    case ButtonShape::Pill: {
        const QRectF face(1, 1, area.width() - 2, area.height() - 3);
        JewelFace(painter, face, face.height() / 2, state);
        DrawIcon(painter, icon, face.adjusted(0, 1 + press, 0, -1 + press), glyph);
        break;
    }
    case ButtonShape::Title:
        TitleFace(painter, area, icon, state);
        DrawIcon(painter, icon, QRectF(2, 2 + press, area.width() - 4, area.height() - 4), glyph);
        break;
    }
    // The painter is ended first so that all drawing is finished before Grey rewrites the pixels
    // directly.
    painter.end();
    if (state == ButtonState::Disabled && shape == ButtonShape::Tile)
        Grey(image);
    return image;
}
