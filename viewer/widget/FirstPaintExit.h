#pragma once

#include <QObject>

namespace widget {

// Ends the program once the watched widget has painted for the first time,
// so that the time from start to the first frame on screen can be measured
// from outside as the run time of the whole program.
class FirstPaintExit : public QObject {
    Q_OBJECT

public:
    explicit FirstPaintExit(QWidget* watched);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace widget
