#pragma once

#include <QObject>
#include <QTimer>

namespace common {
class IShockwaveFlash;
}

namespace widget {

// The playback commands, the position timer and the held position of a
// slider, as the Player's window and the editor's preview both play movies.
// It drives the player control only through the control's interface, so it
// needs no window; TransportSlider ties a slider to it.
//
// The playing flag is whether the movie is meant to play: Play sets it, a
// pause turns it over, and a held slider copies the control's state into
// it. A stop leaves it, so that a pause after a stop keeps the movie still.
// The loop setting is the one the editor's commands play with; the Player's
// Play plays on with whatever the control loops with.
class MovieTransport : public QObject {
    Q_OBJECT

public:
    explicit MovieTransport(common::IShockwaveFlash& movie, QObject* parent = nullptr);

    // Plays on from the current frame.
    void Play();
    // Plays on from the current frame, the control looping as `loop` says.
    void PlayWithLoop(bool loop);
    // Plays from the first frame with the loop setting.
    void PlayFromStart();
    // Halts when meant to play, else plays on from where the movie halted.
    void TogglePause();
    // Halts at the current frame.
    void Stop();
    // Halts past the last frame, so that playing on has nothing left to show.
    void StopAtEnd();
    void Forward();
    void Backward();

    bool Loop() const { return m_loop; }
    // Sets the loop setting and the control's own.
    void SetLoop(bool loop);
    // Turns over the control's loop setting.
    void ToggleLoop();
    bool PlayingFlag() const { return m_playingFlag; }
    // The flag becomes whether the control plays now, as before a reload.
    void TakePlayingState();

    // While a slider is held the movie and the position timer wait, so the
    // movie jumps once, where the slider is let go, and plays on only if it
    // was playing.
    void HoldPosition();
    void ReleasePosition(int frame);
    bool PositionHeld() const { return m_held; }
    // A slider moved a step without being held (a click on its track, a
    // key): the movie follows at once and plays on if it was playing.
    void StepTo(int frame);
    // A movie was loaded or let go: the slider learns its frames.
    void MovieChanged();

signals:
    // Each tick of the position timer: the frame the control shows.
    void PositionShown(int frame);
    // The loaded movie's frame count, 0 when none is loaded.
    void FramesChanged(int frameCount);

private:
    void ShowPosition();

    common::IShockwaveFlash& m_movie;
    QTimer m_timerPlay;
    bool m_loop = false;
    bool m_playingFlag = false;
    bool m_held = false;
};

} // namespace widget
