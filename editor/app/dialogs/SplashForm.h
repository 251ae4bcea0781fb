#pragma once

#include <QWidget>

namespace joyvane {

// The window shown while the editor starts: the cover picture alone, without
// a frame, in the middle of the screen. It takes the picture's size, or the
// cover's design size when the picture is missing.
class TSplashForm : public QWidget {
    Q_OBJECT

public:
    explicit TSplashForm(QWidget* parent = nullptr);
};

} // namespace joyvane
