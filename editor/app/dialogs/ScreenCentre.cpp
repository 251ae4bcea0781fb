#include "editor/app/dialogs/ScreenCentre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace joyvane {

// Centres the window's current size within the available geometry of its screen, or of the primary
// screen. It does nothing when neither screen exists.
void MoveToScreenCentre(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           screen->availableGeometry()));
}

} // namespace joyvane
