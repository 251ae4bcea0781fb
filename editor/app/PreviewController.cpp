#include "editor/app/PreviewController.h"

#include "viewer/widget/MovieWidget.h"

#include "common/widgets/HandlerGuard.h"

#include <QFileInfo>
#include <QSlider>

#include <algorithm>

namespace joyvane {

namespace {

constexpr std::chrono::milliseconds kTimerPlayInterval(100);
constexpr char kUnloadAddress[] = "http://";
constexpr std::int32_t kEmptyBackground = 0xFFFFFF;
// The slider's range while no movie gives it a frame count.
constexpr int kSliderUnloadedMaximum = 9999;

} // namespace

PreviewController::PreviewController(widget::MovieWidget& movie, QSlider& slider, QObject* parent)
    : QObject(parent), m_movie(movie), m_slider(slider) {
    m_timerPlay.setObjectName(QStringLiteral("TimerPlay"));
    m_timerPlay.setInterval(kTimerPlayInterval);
    // The preview's failures leave it showing what it showed; they are logged,
    // not shown, as the player control's always were.
    const auto ignoring = [](auto handler) {
        return common::Guarded(common::LogFailure, std::move(handler));
    };
    connect(&m_timerPlay, &QTimer::timeout, this, ignoring([this] { TimerPlayTimer(); }));
    connect(&m_slider, &QSlider::sliderPressed, this, ignoring([this] { SliderPlayMouseDown(); }));
    connect(&m_slider, &QSlider::sliderReleased, this, ignoring([this] { SliderPlayMouseUp(); }));
    connect(&m_slider, &QSlider::actionTriggered, this,
            ignoring([this](int action) { SliderPlayStepped(action); }));
    m_slider.setRange(0, kSliderUnloadedMaximum);
    m_timerPlay.start();
}

// The stage is probed first, so a file too short to be a movie is refused
// before the preview lets go of the movie it shows.
void PreviewController::LoadMovie(const std::filesystem::path& movieFile, LoadMode mode) {
    const common::StageSize stage = common::ProbeStage(movieFile);
    m_movie.SetBGColor(std::string());
    m_movie.SetMovie(kUnloadAddress);
    m_movie.SetMovie(movieFile.string());
    m_slider.setMaximum(std::max(m_movie.TotalFrames() - 1, 0));
    if (mode == LoadMode::Size && m_windowSizer)
        m_windowSizer(stage);
    m_movie.update();
}

void PreviewController::StartRoutine(bool loop) {
    m_movie.Play();
    m_movie.SetLoop(loop);
    m_playingFlag = true;
}

void PreviewController::ReloadAfterGeneration(const std::filesystem::path& movieFile) {
    m_playingFlag = m_movie.Playing();
    const int frame = m_movie.FrameNum();
    LoadMovie(movieFile, LoadMode::Size);
    m_movie.SetFrameNum(frame);
    if (m_playingFlag)
        StartRoutine(m_loopFlag);
}

void PreviewController::Unload() {
    m_movie.SetBackgroundColor(kEmptyBackground);
    m_movie.SetMovie(kUnloadAddress);
    m_slider.setMaximum(kSliderUnloadedMaximum);
    m_slider.setValue(0);
}

// Playback always starts from the first frame.
void PreviewController::Play() {
    m_movie.GotoFrame(0);
    StartRoutine(m_loopFlag);
}

void PreviewController::Pause() {
    m_playingFlag = !m_playingFlag;
    m_movie.SetPlaying(m_playingFlag);
}

// The jump past the last frame leaves the movie halted on its last frame.
void PreviewController::Stop() {
    m_movie.Stop();
    m_movie.GotoFrame(m_movie.TotalFrames());
}

void PreviewController::Forward() { m_movie.Forward(); }

void PreviewController::Backward() { m_movie.Back(); }

void PreviewController::SetLoopFlag(bool loop) {
    m_loopFlag = loop;
    m_movie.SetLoop(loop);
}

bool PreviewController::HasMovie() const { return !m_movie.Movie().empty(); }

QString PreviewController::MovieFileName() const {
    return QFileInfo(QString::fromStdString(m_movie.Movie())).fileName();
}

void PreviewController::TimerPlayTimer() {
    const int frame = m_movie.FrameNum();
    m_slider.setValue(frame);
    m_slider.setToolTip(QString::number(frame + 1));
}

// A click on the track or a key moves the slider a step without a press of
// its handle; the movie follows at once and plays on if it was playing.
void PreviewController::SliderPlayStepped(int action) {
    if (action == QAbstractSlider::SliderMove || m_slider.isSliderDown())
        return;
    const bool playing = m_movie.Playing();
    m_movie.SetFrameNum(m_slider.sliderPosition());
    m_movie.SetPlaying(playing);
}

// While the slider is held the movie and the timer wait, so the movie jumps
// once, where the slider is let go, and plays on only if it was playing.
void PreviewController::SliderPlayMouseDown() {
    m_playingFlag = m_movie.Playing();
    m_movie.SetPlaying(false);
    m_timerPlay.stop();
}

void PreviewController::SliderPlayMouseUp() {
    m_movie.SetFrameNum(m_slider.value());
    m_timerPlay.start();
    m_movie.SetPlaying(m_playingFlag);
}

} // namespace joyvane
