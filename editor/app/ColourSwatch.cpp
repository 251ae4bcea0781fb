/*
 * Converts between QColor and the card's packed integer with red in the low byte. For example,
 * 0x00336699 gives red 0x99, green 0x66 and blue 0x33, and StoredColour packs them back without
 * alpha.
 */
#include "editor/app/ColourSwatch.h"

#include <QPushButton>

namespace joyvane {

QColor ColourOf(std::int32_t stored) {
    return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
}

std::int32_t StoredColour(const QColor& colour) {
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

void ShowSwatch(QPushButton& button, const QColor& colour) {
    button.setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid #808080;").arg(colour.name()));
}

} // namespace joyvane
