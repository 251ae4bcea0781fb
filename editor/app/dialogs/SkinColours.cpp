/*
 * Sets the widget's Window colour and turns on auto fill; without auto fill, a child widget's
 * background is not painted from its palette.
 */
#include "editor/app/dialogs/SkinColours.h"

#include <QPalette>
#include <QWidget>

namespace joyvane {

void PaintBackground(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace joyvane
