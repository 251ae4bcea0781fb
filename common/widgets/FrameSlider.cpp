#include "common/widgets/FrameSlider.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace common {

namespace {

// Track and thumb are drawn by the style from this sheet, so a click and a
// drag land on the thumb exactly where it is painted.
QString SliderStyleSheet() {
    return QStringLiteral("QSlider::groove:horizontal { height: %1px; background: #a0a0a0;"
                          " border: 1px solid #808080; }"
                          "QSlider::handle:horizontal { width: %2px; height: %3px;"
                          " margin: -%4px 0; background: #c0c0c0; border: 1px solid #808080;"
                          " border-radius: 2px; }")
        .arg(FrameSlider::kTrackHeight - 2)
        .arg(FrameSlider::kThumbSize.width() - 2)
        .arg(FrameSlider::kThumbSize.height() - 2)
        .arg((FrameSlider::kThumbSize.height() - FrameSlider::kTrackHeight) / 2);
}

} // namespace

FrameSlider::FrameSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setStyleSheet(SliderStyleSheet());
    setCursor(Qt::PointingHandCursor);
}

void FrameSlider::paintEvent(QPaintEvent* event) {
    QSlider::paintEvent(event);
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    QPainter painter(this);
    QFont caption = font();
    caption.setPixelSize(kThumbSize.height() - 4);
    painter.setFont(caption);
    painter.setPen(Qt::black);
    painter.drawText(thumb, Qt::AlignCenter, QString::number(value()));
}

} // namespace common
