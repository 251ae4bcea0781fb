#pragma once

#include <QColor>

class QWidget;

namespace joyvane {

// The face colour of the editor's small dialogs (the template guide and the
// conversions): the colour value 11134152, 0x00BBGGRR with red in the low
// byte, a pale sage.
inline QColor DialogFaceColour() { return QColor(0xC8, 0xE4, 0xA9); }

// Gives `widget` a solid background of `colour` behind its children.
void PaintBackground(QWidget& widget, const QColor& colour);

} // namespace joyvane
