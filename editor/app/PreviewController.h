#pragma once

#include "common/StageProbe.h"

#include <QObject>
#include <QTimer>

#include <filesystem>
#include <functional>

class QSlider;

namespace widget {
class MovieWidget;
}

namespace joyvane {

// Whether loading a movie sizes the window around its stage.
enum class LoadMode { Keep, Size };

// The preview: loads movies into the player control, sizes the window to
// them, runs the playback commands and keeps the frame slider in step.
// `LoopFlag` is the loop setting the commands play with; `PlayingFlag`
// whether the preview is meant to be playing.
class PreviewController : public QObject {
    Q_OBJECT

public:
    using WindowSizer = std::function<void(common::StageSize stage)>;

    PreviewController(widget::MovieWidget& movie, QSlider& slider, QObject* parent = nullptr);

    void SetWindowSizer(WindowSizer sizer) { m_windowSizer = std::move(sizer); }

    // Throws std::runtime_error when the file is no movie; the preview then
    // keeps what it showed.
    void LoadMovie(const std::filesystem::path& movieFile, LoadMode mode);
    // Starts playing with the loop setting `loop`.
    void StartRoutine(bool loop);
    // Loads a newly written movie at the frame the old one showed, playing
    // on if it was playing.
    void ReloadAfterGeneration(const std::filesystem::path& movieFile);
    // Empties the preview.
    void Unload();

    void Play();
    void Pause();
    void Stop();
    void Forward();
    void Backward();
    void SetLoopFlag(bool loop);

    bool LoopFlag() const { return m_loopFlag; }
    bool PlayingFlag() const { return m_playingFlag; }
    bool HasMovie() const;
    // The file name of the shown movie, "" without one.
    QString MovieFileName() const;
    widget::MovieWidget& Movie() const { return m_movie; }

private:
    void TimerPlayTimer();
    void SliderPlayMouseDown();
    void SliderPlayMouseUp();
    void SliderPlayStepped(int action);

    widget::MovieWidget& m_movie;
    QSlider& m_slider;
    QTimer m_timerPlay;
    WindowSizer m_windowSizer;
    bool m_loopFlag = false;
    bool m_playingFlag = false;
};

} // namespace joyvane
