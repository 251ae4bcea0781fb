/*
 * Paints a skin picture at the band's left at full band height, then fills any width beyond it
 * with the picture's last column stretched. A null picture paints nothing.
 */
#include "editor/app/SkinBand.h"

#include <QPainter>

namespace joyvane {

SkinBand::SkinBand(const char* name, QPixmap picture, QWidget* parent)
    : QWidget(parent), m_picture(std::move(picture)) {
    setObjectName(QLatin1String(name));
}

void SkinBand::paintEvent(QPaintEvent*) {
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    // Logical size: a 400-pixel picture at a device ratio of 2 covers 200 widget pixels.
    const QRect source(QPoint(), m_picture.deviceIndependentSize().toSize());
    const QRect target(0, 0, source.width(), height());
    painter.drawPixmap(target, m_picture, m_picture.rect());
    if (width() > source.width()) {
        // Measured in the pixmap's own pixels, so it is the true last column at any device ratio.
        const QRect lastColumn(m_picture.width() - 1, 0, 1, m_picture.height());
        // For a 500-wide band and a 200-wide picture, this column is stretched over widget columns
        // 200 to 499.
        painter.drawPixmap(QRect(source.width(), 0, width() - source.width(), height()), m_picture,
                           lastColumn);
    }
}

} // namespace joyvane
