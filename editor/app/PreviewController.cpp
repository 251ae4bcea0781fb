#include "editor/app/PreviewController.h"

#include "viewer/widget/MovieTransport.h"
#include "viewer/widget/MovieWidget.h"
#include "viewer/widget/TransportSlider.h"

#include "common/widgets/HandlerGuard.h"

#include <QFileInfo>
#include <QSlider>

namespace joyvane {

namespace {

constexpr char kUnloadAddress[] = "http://";
constexpr std::int32_t kEmptyBackground = 0xFFFFFF;

} // namespace

// The preview's slider failures leave it showing what it showed; they are
// logged, not shown, as the player control's always were.
PreviewController::PreviewController(widget::MovieWidget& movie, QSlider& slider, QObject* parent)
    : QObject(parent), m_movie(movie), m_transport(new widget::MovieTransport(movie, this)) {
    new widget::TransportSlider(*m_transport, slider, common::LogFailure);
}

// The stage is probed first, so a file too short to be a movie is refused
// before the preview lets go of the movie it shows.
void PreviewController::LoadMovie(const std::filesystem::path& movieFile, LoadMode mode) {
    common::ProbeStage(movieFile);
    Show([&] { m_movie.SetMovie(movieFile.string()); }, mode);
}

void PreviewController::LoadMovieBytes(const MovieBytes& bytes,
                                       const std::filesystem::path& movieFile, LoadMode mode) {
    common::ProbeStage(*bytes);
    Show([&] { m_movie.SetMovieBytes(bytes, movieFile.string()); }, mode);
}

void PreviewController::Show(const std::function<void()>& load, LoadMode mode) {
    m_movie.SetBGColor(std::string());
    m_movie.SetMovie(kUnloadAddress);
    load();
    m_transport->MovieChanged();
    if (mode == LoadMode::Size && m_windowSizer)
        m_windowSizer(m_movie.StageSize());
    m_movie.update();
}

void PreviewController::StartRoutine(bool loop) { m_transport->PlayWithLoop(loop); }

void PreviewController::ReloadAfterGeneration(const std::filesystem::path& movieFile,
                                              MovieBytes bytes) {
    m_transport->TakePlayingState();
    const int frame = m_movie.FrameNum();
    if (bytes)
        LoadMovieBytes(bytes, movieFile, LoadMode::Size);
    else
        LoadMovie(movieFile, LoadMode::Size);
    m_movie.SetFrameNum(frame);
    if (m_transport->PlayingFlag())
        StartRoutine(m_transport->Loop());
}

void PreviewController::Unload() {
    m_movie.SetBackgroundColor(kEmptyBackground);
    m_movie.SetMovie(kUnloadAddress);
    m_transport->MovieChanged();
}

// Playback always starts from the first frame.
void PreviewController::Play() { m_transport->PlayFromStart(); }

void PreviewController::Pause() { m_transport->TogglePause(); }

// The jump past the last frame leaves the movie halted on its last frame.
void PreviewController::Stop() { m_transport->StopAtEnd(); }

void PreviewController::Forward() { m_transport->Forward(); }

void PreviewController::Backward() { m_transport->Backward(); }

void PreviewController::SetLoopFlag(bool loop) { m_transport->SetLoop(loop); }

bool PreviewController::LoopFlag() const { return m_transport->Loop(); }

bool PreviewController::PlayingFlag() const { return m_transport->PlayingFlag(); }

bool PreviewController::HasMovie() const { return !m_movie.Movie().empty(); }

QString PreviewController::MovieFileName() const {
    return QFileInfo(QString::fromStdString(m_movie.Movie())).fileName();
}

} // namespace joyvane
