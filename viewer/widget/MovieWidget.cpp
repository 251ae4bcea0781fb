/*
 * Makes the player control a Qt widget around a player::Player and its FrameRenderer. SetMovie and
 * SetMovieBytes unload first; Show then hooks up the new player, moves in the problems queued
 * while it was loading, resets the problem count and starts playing. A single-shot precise timer
 * drives OnFrameTimer, which ticks the player up to the frame the steady clock says is due and
 * then schedules the next tick. Pointer events are mapped into stage twips. AfterChange follows
 * each change of state: it repaints, checks the problem count and emits FrameChanged.
 */
#include "viewer/widget/MovieWidget.h"

#include "common/widgets/HandlerGuard.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include <stdexcept>

namespace widget {

namespace {

// SetMovie treats this address the same as an empty path: it only unloads.
constexpr char kUnloadAddress[] = "http://";
// A background colour of -1 means no colour is set; SetBackgroundColor turns any negative value
// back into none.
constexpr int32_t kMovieBackground = -1;
// Behind by more than this many frames (a suspended machine, a debugger),
// the clock starts again instead of racing through the missed frames.
constexpr uint64_t kMaxCatchUpFrames = 30;

} // namespace

MovieWidget::MovieWidget(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Single shot, because each frame schedules the next one from the clock.
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { RunFrameTimer(); });
}

MovieWidget::~MovieWidget() { Unload(); }

void MovieWidget::Unload() {
    m_timer.stop();
    if (m_sink) {
        // Sounds are stopped through the sink before the player that started them is released.
        m_sink->StopAll();
    }
    // The renderer was made from *m_player, so it is released before the player.
    m_renderer.reset();
    m_player.reset();
    m_moviePath.clear();
    m_problemsWhileLoading.clear();
}

void MovieWidget::SetMovie(const std::string& path) {
    Unload();
    if (path == kUnloadAddress || path.empty()) {
        update();
        // The count is reset and the signal is sent so that a problem notice can hide itself.
        m_problemCount = 0;
        emit ProblemsChanged();
        return;
    }
    const QUrl url(QString::fromStdString(path));
    // A file URL becomes a local path; any other text is passed on unchanged.
    const std::string file = url.isLocalFile() ? url.toLocalFile().toStdString() : path;
    Show(player::Player::FromFile(file, m_sink), path);
}

void MovieWidget::SetMovieBytes(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                const std::string& name) {
    Unload();
    Show(player::Player::FromBytes(std::move(bytes), m_sink), name);
}

void MovieWidget::Show(std::unique_ptr<player::Player> loaded, const std::string& name) {
    loaded->SetLoop(m_loop);
    loaded->SetUrlHandler([](const std::string& address, const std::string&) {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
    });
    m_player = std::move(loaded);
    // Problems that AddSoundProblem queued while the player was being built now join its log.
    for (player::Problem& problem : m_problemsWhileLoading)
        m_player->AddProblem(std::move(problem));
    m_problemsWhileLoading.clear();
    m_renderer = std::make_unique<render::FrameRenderer>(*m_player);
    m_moviePath = name;
    m_problemCount = 0;
    emit ProblemsChanged();
    SetPlaying(true);
    AfterChange();
}

// The probe reads the edges as unsigned fields; a damaged movie's negative
// edge counts as 0 here rather than as a vast stage.
common::StageSize MovieWidget::StageSize() const {
    if (!m_player) {
        return {};
    }
    const swf::Rect& frame = m_player->Movie().header.frameRect;
    return common::StageFromEdges(uint32_t(std::max(0, frame.xmax)),
                                  uint32_t(std::max(0, frame.ymax)));
}

void MovieWidget::SetLoop(bool loop) {
    // m_loop is kept so that Show applies it to the next movie loaded.
    m_loop = loop ? player::LoopMode::Loop : player::LoopMode::Once;
    if (m_player) {
        m_player->SetLoop(m_loop);
    }
}

int32_t MovieWidget::BackgroundColor() const {
    // Alpha is masked off; opaque red 0xFFFF0000 becomes 0xFF0000.
    return m_background ? int32_t(m_background->rgb() & 0xFFFFFF) : kMovieBackground;
}

void MovieWidget::SetBackgroundColor(int32_t color) {
    m_background = color < 0 ? std::nullopt : std::optional<QColor>(QColor::fromRgb(QRgb(color)));
    update();
}

std::string MovieWidget::BGColor() const {
    return m_background ? m_background->name().toUpper().toStdString() : std::string();
}

void MovieWidget::SetBGColor(const std::string& color) {
    if (color.empty()) {
        m_background.reset();
        update();
        return;
    }
    QString text = QString::fromStdString(color);
    // A missing '#' is added, so "ff8800" and "#ff8800" both parse; text that still does not parse
    // throws, quoting at most 40 characters.
    if (!text.startsWith(QLatin1Char('#'))) {
        text.prepend(QLatin1Char('#'));
    }
    const QColor parsed = QColor::fromString(text);
    if (!parsed.isValid()) {
        throw std::runtime_error("\"" + color.substr(0, 40) + "\" is not a colour (#RRGGBB)");
    }
    m_background = parsed;
    update();
}

int32_t MovieWidget::TotalFrames() const { return m_player ? int32_t(m_player->FrameCount()) : 0; }

bool MovieWidget::Playing() const { return m_player && m_player->IsPlaying(); }

// Starting play restarts the clock from now, so time spent halted is not caught up afterwards.
void MovieWidget::SetPlaying(bool playing) {
    if (!m_player) {
        return;
    }
    m_player->SetPlaying(playing);
    if (playing) {
        StartClock();
    } else {
        m_timer.stop();
    }
}

void MovieWidget::Back() {
    if (m_player) {
        GotoFrame(std::max<int32_t>(0, CurrentFrame() - 1));
    }
}

void MovieWidget::Forward() {
    if (m_player) {
        GotoFrame(CurrentFrame() + 1);
    }
}

void MovieWidget::GotoFrame(int32_t frame) {
    if (!m_player) {
        return;
    }
    // Stopping first halts the frame timer. The player is set to halted again after the jump, so
    // the movie is halted whatever the jump does.
    SetPlaying(false);
    m_player->GotoFrame(size_t(std::max(0, frame)));
    m_player->SetPlaying(false);
    AfterChange();
}

int32_t MovieWidget::CurrentFrame() const {
    return m_player ? int32_t(m_player->CurrentFrame()) : 0;
}

void MovieWidget::SetSoundSink(player::SoundSink* sink) {
    m_sink = sink;
    if (m_player) {
        m_player->SetSoundSink(sink);
    }
}

const player::ProblemLog* MovieWidget::Problems() const {
    return m_player ? &m_player->Problems() : nullptr;
}

// A movie's first frame plays while its player is being made, so a sound
// of that frame is reported before the widget holds the player.
void MovieWidget::AddSoundProblem(const std::string& details) {
    player::Problem problem{swf::ReadProblem::Unsupported,
                            "A sound in this movie cannot be played; it is left out.", details};
    if (!m_player) {
        // The queue is capped at ProblemLog::kMaxEntries, so loading cannot queue problems without
        // limit.
        if (m_problemsWhileLoading.size() < player::ProblemLog::kMaxEntries)
            m_problemsWhileLoading.push_back(std::move(problem));
        return;
    }
    m_player->AddProblem(std::move(problem));
    CheckProblems();
}

void MovieWidget::StartClock() {
    // Frame due times count from here, with no ticks done.
    m_clockStart = Clock::now();
    m_ticksDone = 0;
    ScheduleNextFrame();
}

// The next frame is due at start + (ticks + 1) periods: counted from the
// start, so rounding in one wait does not carry over into the next.
void MovieWidget::ScheduleNextFrame() {
    // At 24 fps the period is about 41.67 ms, so the third tick is due at start + 125 ms. The wait
    // is rounded up so the timer never fires early, and a wait already past is clamped to 0 so it
    // fires at once.
    const std::chrono::duration<double> period(1.0 / m_player->FrameRate());
    const auto due = m_clockStart +
                     std::chrono::duration_cast<Clock::duration>(period * double(m_ticksDone + 1));
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
    m_timer.start(std::max<int>(0, int(wait.count())));
}

// A movie that cannot go on halts where it is, and the reason goes to the
// log, as a control's failures never reach the window that holds it.
void MovieWidget::RunFrameTimer() {
    if (!common::RunGuarded(common::LogFailure, [this] { OnFrameTimer(); }))
        m_timer.stop();
}

void MovieWidget::OnFrameTimer() {
    if (!m_player || !m_player->IsPlaying()) {
        return;
    }
    const std::chrono::duration<double> elapsed = Clock::now() - m_clockStart;
    // The due count is the number of frames that should have run by now, truncated: at 12 fps,
    // 1.05 s elapsed gives 12.
    const auto due = uint64_t(elapsed.count() * m_player->FrameRate());
    // With 10 ticks done and 50 due, 50 > 40, so the player takes one tick and the clock starts
    // again from now.
    if (due > m_ticksDone + kMaxCatchUpFrames) {
        m_player->Tick();
        StartClock();
        AfterChange();
        return;
    }
    // The loop stops as soon as the player halts, so a movie that ends is not ticked past its end.
    while (m_ticksDone < due && m_player->IsPlaying()) {
        m_player->Tick();
        ++m_ticksDone;
    }
    AfterChange();
    // A halted player is not rescheduled; SetPlaying(true) starts the clock again.
    if (m_player->IsPlaying()) {
        ScheduleNextFrame();
    }
}

void MovieWidget::AfterChange() {
    update();
    CheckProblems();
    emit FrameChanged(CurrentFrame());
}

void MovieWidget::CheckProblems() {
    const size_t count = m_player ? m_player->Problems().Entries().size() : 0;
    if (count == m_problemCount)
        return;
    m_problemCount = count;
    QMetaObject::invokeMethod(this, &MovieWidget::ProblemsChanged, Qt::QueuedConnection);
}

void MovieWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // White is used when no background colour is set.
    const QColor background = m_background.value_or(QColor(Qt::white));
    if (!m_renderer) {
        painter.fillRect(rect(), background);
        return;
    }
    if (!common::RunGuarded(common::LogFailure,
                            [&] { m_renderer->Render(painter, QRectF(rect()), m_background); }))
        painter.fillRect(rect(), background);
    // Drawing can add problems to the log, so the count is checked after it.
    CheckProblems();
}

bool MovieWidget::SendPointer(const QPointF& position) {
    if (!m_player) {
        return false;
    }
    // The pointer is mapped through the inverse of the transform used for drawing, so it lands on
    // the stage point drawn under it.
    const QTransform stage =
        render::FrameRenderer::StageTransform(m_player->Movie().header.frameRect, QRectF(rect()));
    const QPointF twips = stage.inverted().map(position);
    m_player->PointerMove(twips.x(), twips.y());
    setCursor(m_player->PointerOverButton() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    return true;
}

// A button's actions run as the pointer moves over it or clicks it; one that
// fails leaves the movie as it was.
void MovieWidget::mouseMoveEvent(QMouseEvent* event) {
    common::RunGuarded(common::LogFailure, [&] {
        if (SendPointer(event->position())) {
            AfterChange();
        }
    });
}

void MovieWidget::mousePressEvent(QMouseEvent* event) {
    common::RunGuarded(common::LogFailure, [&] {
        // Only the left button counts. The position is sent before the press, so the player knows
        // where the press happened.
        if (event->button() == Qt::LeftButton && SendPointer(event->position())) {
            m_player->PointerPress();
            AfterChange();
        }
    });
}

void MovieWidget::mouseReleaseEvent(QMouseEvent* event) {
    common::RunGuarded(common::LogFailure, [&] {
        if (event->button() == Qt::LeftButton && SendPointer(event->position())) {
            m_player->PointerRelease();
            AfterChange();
        }
    });
}

} // namespace widget
