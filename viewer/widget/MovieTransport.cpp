/*
 * Turns playback commands into calls on a player control's interface, keeping its own playing
 * flag, loop setting and hold state next to the control's. A repeating timer emits the control's
 * frame as PositionShown every 100 ms. HoldPosition pauses the control and stops that timer;
 * ReleasePosition jumps once, restarts the timer and restores the saved playing state. A second
 * hold, or a release without a hold, does nothing, and StepTo is ignored while a hold lasts.
 */
#include "viewer/widget/MovieTransport.h"

#include "common/IShockwaveFlash.h"
#include "common/widgets/HandlerGuard.h"

#include <algorithm>
#include <chrono>

namespace widget {

namespace {

constexpr std::chrono::milliseconds kTimerPlayInterval(100);

} // namespace

MovieTransport::MovieTransport(common::IShockwaveFlash& movie, QObject* parent)
    : QObject(parent), m_movie(movie) {
    m_timerPlay.setObjectName(QStringLiteral("TimerPlay"));
    m_timerPlay.setInterval(kTimerPlayInterval);
    // A tick that fails leaves the slider where it was; the next one tries again.
    connect(&m_timerPlay, &QTimer::timeout, this,
            common::Guarded(common::LogFailure, [this] { ShowPosition(); }));
    m_timerPlay.start();
}

void MovieTransport::Play() {
    m_movie.Play();
    m_playingFlag = true;
}

void MovieTransport::PlayWithLoop(bool loop) {
    Play();
    m_movie.SetLoop(loop);
}

void MovieTransport::PlayFromStart() {
    m_movie.GotoFrame(0);
    // The jump comes first, so playing starts on the first frame; the control then loops by this
    // object's loop setting.
    PlayWithLoop(m_loop);
}

void MovieTransport::TogglePause() {
    m_playingFlag = !m_playingFlag;
    // The flag turns over even after Stop, so a stop followed by a pause leaves the movie halted.
    m_movie.SetPlaying(m_playingFlag);
}

void MovieTransport::Stop() { m_movie.Stop(); }

void MovieTransport::StopAtEnd() {
    m_movie.Stop();
    m_movie.GotoFrame(m_movie.TotalFrames());
}

void MovieTransport::Forward() { m_movie.Forward(); }

void MovieTransport::Backward() { m_movie.Back(); }

void MovieTransport::SetLoop(bool loop) {
    m_loop = loop;
    m_movie.SetLoop(loop);
}

// The toggle starts from the control's loop setting, not m_loop, and stores the result into both.
void MovieTransport::ToggleLoop() { SetLoop(!m_movie.Loop()); }

void MovieTransport::TakePlayingState() { m_playingFlag = m_movie.Playing(); }

void MovieTransport::HoldPosition() {
    if (m_held)
        return;
    m_held = true;
    TakePlayingState();
    m_movie.SetPlaying(false);
    m_timerPlay.stop();
}

// A slider whose range starts below the first frame (the Player's) lets go
// there as on the first frame.
void MovieTransport::ReleasePosition(int frame) {
    if (!m_held)
        return;
    m_held = false;
    m_movie.SetFrameNum(std::max(frame, 0));
    m_timerPlay.start();
    m_movie.SetPlaying(m_playingFlag);
}

void MovieTransport::StepTo(int frame) {
    if (m_held)
        return;
    // The playing state is read before the jump and restored after it, so a jump that halts the
    // control does not leave it halted.
    const bool playing = m_movie.Playing();
    m_movie.SetFrameNum(std::max(frame, 0));
    m_movie.SetPlaying(playing);
}

void MovieTransport::MovieChanged() {
    // An empty movie name counts as no movie, which has 0 frames.
    emit FramesChanged(m_movie.Movie().empty() ? 0 : m_movie.TotalFrames());
}

void MovieTransport::ShowPosition() { emit PositionShown(m_movie.FrameNum()); }

} // namespace widget
