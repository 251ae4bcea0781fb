#pragma once

#include <QSlider>

namespace common {

// The frame slider under a movie: a thin grey track and a silver thumb that
// carries the slider's value as its caption, so the frame can be read at a
// glance while the movie plays or the thumb is dragged.
class FrameSlider : public QSlider {
    Q_OBJECT

public:
    static constexpr QSize kThumbSize{30, 14};
    static constexpr int kTrackHeight = 3;

    explicit FrameSlider(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace common
