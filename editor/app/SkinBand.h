#pragma once

#include <QPixmap>
#include <QWidget>

namespace joyvane {

// A strip of the skin (the title strip, the head band): its picture at the
// left, and beyond the picture's width its last column stretched, so that the
// band reaches across a window wider than the picture (full screen) without
// distorting the picture itself.
class SkinBand : public QWidget {
    Q_OBJECT

public:
    SkinBand(const char* name, QPixmap picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};

} // namespace joyvane
