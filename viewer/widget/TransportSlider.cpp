/*
 * Keeps a frame slider and a MovieTransport in step both ways. The transport's PositionShown and
 * FramesChanged signals set the slider's value, hint and range. The slider's press and release,
 * and the left-button presses and releases its event filter sees, hold and release the transport's
 * position. Track clicks and keys step it through actionTriggered. Each handler that drives the
 * transport runs through the guard, so its failures go to the report given at construction.
 */
#include "viewer/widget/TransportSlider.h"

#include "viewer/widget/MovieTransport.h"

#include <QMouseEvent>
#include <QSlider>

#include <algorithm>

namespace widget {

namespace {

// The slider's maximum while no movie gives it a frame count.
constexpr int kUnloadedMaximum = 9999;

} // namespace

TransportSlider::TransportSlider(MovieTransport& transport, QSlider& slider,
                                 common::FailureReport report)
    : QObject(&slider), m_transport(transport), m_slider(slider), m_report(std::move(report)) {
    connect(&transport, &MovieTransport::PositionShown, this,
            [this](int frame) { ShowPosition(frame); });
    connect(&transport, &MovieTransport::FramesChanged, this,
            [this](int frameCount) { ShowFrames(frameCount); });
    connect(&slider, &QSlider::sliderPressed, this,
            common::Guarded(m_report, [this] { m_transport.HoldPosition(); }));
    connect(&slider, &QSlider::sliderReleased, this,
            common::Guarded(m_report, [this] { m_transport.ReleasePosition(m_slider.value()); }));
    connect(&slider, &QSlider::actionTriggered, this,
            common::Guarded(m_report, [this](int action) { Stepped(action); }));
    slider.installEventFilter(this);
    slider.setMaximum(kUnloadedMaximum);
}

void TransportSlider::ShowPosition(int frame) {
    m_slider.setValue(frame);
    // The hint counts from 1, so frame 0 shows "1".
    m_slider.setToolTip(QString::number(frame + 1));
}

void TransportSlider::ShowFrames(int frameCount) {
    // A movie of 120 frames gives a range of 0 to 119; a count of zero or less falls back to
    // kUnloadedMaximum.
    m_slider.setMaximum(frameCount > 0 ? frameCount - 1 : kUnloadedMaximum);
    // Only an empty movie resets the thumb, to 0 or to the slider's minimum if that is higher.
    if (frameCount == 0)
        m_slider.setValue(std::max(m_slider.minimum(), 0));
}

// A drag moves the thumb without moving the movie: that waits for the release.
void TransportSlider::Stepped(int action) {
    // When actionTriggered fires, Qt has already moved sliderPosition by the action but has not
    // yet changed the value, so the target is read from sliderPosition.
    if (action != QAbstractSlider::SliderMove && !m_slider.isSliderDown())
        m_transport.StepTo(m_slider.sliderPosition());
}

bool TransportSlider::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (watched == &m_slider && (press || event->type() == QEvent::MouseButtonRelease) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Press and release go through the same guard as the connected handlers, so a failing
        // transport is reported the same way.
        common::RunGuarded(m_report, [&] {
            if (press)
                m_transport.HoldPosition();
            else
                m_transport.ReleasePosition(m_slider.value());
        });
    }
    // The event is never consumed, so the slider still handles it after the transport has been
    // told.
    return QObject::eventFilter(watched, event);
}

} // namespace widget
