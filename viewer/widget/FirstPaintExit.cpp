#include "viewer/widget/FirstPaintExit.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace widget {

FirstPaintExit::FirstPaintExit(QWidget* watched) : QObject(watched) {
    watched->installEventFilter(this);
}

// The quit is queued, so the paint that is about to run finishes first.
bool FirstPaintExit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace widget
