#pragma once

#include "common/widgets/HandlerGuard.h"

#include <QObject>

class QSlider;

namespace widget {

class MovieTransport;

// Ties a frame slider to a transport: the slider follows the shown frame
// (its hint counted from 1) and spans the movie's frames, and a press, a
// drag, a click on its track or a key moves the movie. It lives as long as
// the slider, whose child it is.
class TransportSlider : public QObject {
    Q_OBJECT

public:
    // Failures of the slider's handlers go to `report`.
    TransportSlider(MovieTransport& transport, QSlider& slider, common::FailureReport report);

protected:
    // A press anywhere on the slider holds it, also one on its track that
    // only pages the thumb and so never counts as a press of the slider.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPosition(int frame);
    void ShowFrames(int frameCount);
    void Stepped(int action);

    MovieTransport& m_transport;
    QSlider& m_slider;
    common::FailureReport m_report;
};

} // namespace widget
