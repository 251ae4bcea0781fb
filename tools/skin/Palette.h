#pragma once

#include <QColor>

// The skin's colours: deep plum and rose for the frame, cream and blush for
// the working areas, a warm gold for highlights.
namespace palette {

inline const QColor kPlumDeep(0x4A, 0x16, 0x3C);
inline const QColor kPlum(0x6E, 0x25, 0x57);
inline const QColor kPlumLight(0x8E, 0x34, 0x68);
inline const QColor kRose(0xD9, 0x5A, 0x86);
inline const QColor kRoseLight(0xEE, 0x8F, 0xAE);
inline const QColor kBlush(0xF8, 0xDC, 0xE6);
inline const QColor kCream(0xFF, 0xF7, 0xF2);
inline const QColor kGold(0xF2, 0xB8, 0x4B);
inline const QColor kGoldLight(0xFF, 0xD9, 0x85);
inline const QColor kSky(0xBF, 0xE3, 0xF5);
inline const QColor kLeaf(0x5F, 0xB0, 0x8E);
inline const QColor kInk(0x3A, 0x10, 0x2E);

// `colour` with the alpha `alpha` (0 to 255).
inline QColor Faded(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

} // namespace palette
