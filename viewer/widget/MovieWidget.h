#pragma once

#include "common/IShockwaveFlash.h"
#include "common/StageProbe.h"
#include "viewer/player/Player.h"
#include "viewer/render/FrameRenderer.h"

#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace widget {

// The player control as a Qt widget: it loads a movie, plays it at the
// movie's frame rate and draws it scaled to fit with its aspect kept. Frame
// times come from a steady clock counted from when playing started, so the
// rate does not drift; when painting falls behind, the timeline still steps
// through every frame (actions and sounds stay in order) but only the latest
// frame is painted.
class MovieWidget : public QWidget, public common::IShockwaveFlash {
    Q_OBJECT

public:
    explicit MovieWidget(QWidget* parent = nullptr);
    ~MovieWidget() override;

    std::string Movie() const override { return m_moviePath; }
    void SetMovie(const std::string& path) override;
    bool Loop() const override { return m_loop == player::LoopMode::Loop; }
    void SetLoop(bool loop) override;
    int32_t FrameNum() const override { return CurrentFrame(); }
    void SetFrameNum(int32_t frame) override { GotoFrame(frame); }
    int32_t BackgroundColor() const override;
    void SetBackgroundColor(int32_t color) override;
    int32_t TotalFrames() const override;
    bool Playing() const override;
    void SetPlaying(bool playing) override;
    std::string BGColor() const override;
    void SetBGColor(const std::string& color) override;
    void Play() override { SetPlaying(true); }
    void Stop() override { SetPlaying(false); }
    void Back() override;
    void Forward() override;
    void GotoFrame(int32_t frame) override;
    int32_t CurrentFrame() const override;

    // Loads a movie from memory, sharing its bytes; `Movie()` then names
    // `name`, the file the movie was also written to, which is not read.
    // Throws as SetMovie does; the movie shown before is let go first.
    void SetMovieBytes(std::shared_ptr<const std::vector<uint8_t>> bytes, const std::string& name);
    // The loaded movie's stage in whole pixels, as common::ProbeStage reads
    // it from a file; {0, 0} without a movie.
    common::StageSize StageSize() const;

    // Where the movie's sounds go; kept across loads.
    void SetSoundSink(player::SoundSink* sink);
    // What the loaded movie could not show, for the caller to report.
    const player::ProblemLog* Problems() const;
    // A sound of the loaded movie that the sound output could not play, in
    // its developer's words; it joins Problems().
    void AddSoundProblem(const std::string& details);

signals:
    // The shown frame changed (playing, a jump or a click).
    void FrameChanged(int frame);
    // Another movie came, or the one playing found something it cannot
    // show: Problems() has changed.
    void ProblemsChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    using Clock = std::chrono::steady_clock;

    void Unload();
    void Show(std::unique_ptr<player::Player> loaded, const std::string& name);
    void StartClock();
    void ScheduleNextFrame();
    void RunFrameTimer();
    void OnFrameTimer();
    // Pointer input goes to the player in stage twips.
    bool SendPointer(const QPointF& position);
    void AfterChange();
    // Problems are found while stepping and while drawing; the signal is
    // queued, as drawing is no time to change other widgets.
    void CheckProblems();

    std::unique_ptr<player::Player> m_player;
    std::unique_ptr<render::FrameRenderer> m_renderer;
    std::string m_moviePath;
    player::LoopMode m_loop = player::LoopMode::Loop;
    std::optional<QColor> m_background;
    player::SoundSink* m_sink = nullptr;
    QTimer m_timer;
    Clock::time_point m_clockStart;
    uint64_t m_ticksDone = 0;
    size_t m_problemCount = 0;
    std::vector<player::Problem> m_problemsWhileLoading;
};

} // namespace widget
