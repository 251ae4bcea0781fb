#pragma once

#include "editor/generation/GenerationHost.h"

#include "common/StageProbe.h"

#include <QObject>

#include <filesystem>
#include <functional>

class QSlider;

namespace widget {
class MovieTransport;
class MovieWidget;
} // namespace widget

namespace joyvane {

// Whether loading a movie sizes the window around its stage.
enum class LoadMode { Keep, Size };

// The preview: loads movies into the player control, sizes the window to
// them and runs the playback commands on the transport it shares with the
// Player. `LoopFlag` is the loop setting the commands play with;
// `PlayingFlag` whether the preview is meant to be playing.
class PreviewController : public QObject {
    Q_OBJECT

public:
    using WindowSizer = std::function<void(common::StageSize stage)>;

    PreviewController(widget::MovieWidget& movie, QSlider& slider, QObject* parent = nullptr);

    void SetWindowSizer(WindowSizer sizer) { m_windowSizer = std::move(sizer); }

    // Throws std::runtime_error when the file is no movie; the preview then
    // keeps what it showed.
    void LoadMovie(const std::filesystem::path& movieFile, LoadMode mode);
    // The same for a movie in memory that was also written to `movieFile`,
    // which is not read.
    void LoadMovieBytes(const MovieBytes& bytes, const std::filesystem::path& movieFile,
                        LoadMode mode);
    // Starts playing with the loop setting `loop`.
    void StartRoutine(bool loop);
    // Loads a newly written movie at the frame the old one showed, playing
    // on if it was playing: from `bytes` when generation gives them, else
    // from the file.
    void ReloadAfterGeneration(const std::filesystem::path& movieFile, MovieBytes bytes = nullptr);
    // Empties the preview.
    void Unload();

    void Play();
    void Pause();
    void Stop();
    void Forward();
    void Backward();
    void SetLoopFlag(bool loop);

    bool LoopFlag() const;
    bool PlayingFlag() const;
    bool HasMovie() const;
    // The file name of the shown movie, "" without one.
    QString MovieFileName() const;
    widget::MovieWidget& Movie() const { return m_movie; }

private:
    // Lets the shown movie go, runs `load` and sizes the window to the new one.
    void Show(const std::function<void()>& load, LoadMode mode);

    widget::MovieWidget& m_movie;
    widget::MovieTransport* m_transport;
    WindowSizer m_windowSizer;
};

} // namespace joyvane
