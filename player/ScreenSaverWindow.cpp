#include "player/ScreenSaverWindow.h"

#include "common/StageProbe.h"
#include "viewer/widget/MovieWidget.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>

namespace cardplayer {

namespace {

// A table knocked or a hand resting on the mouse moves it a pixel or two;
// that must not end the show.
constexpr int kMovementTolerancePixels = 8;

} // namespace

ScreenSaverWindow::ScreenSaverWindow(Input input, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ScreenSaver"));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setCursor(Qt::BlankCursor);
    m_movie = new widget::MovieWidget(this);
    m_movie->setObjectName(QStringLiteral("ShockwaveFlash"));
    if (input == Input::EndsProgram)
        qApp->installEventFilter(this);
}

ScreenSaverWindow::~ScreenSaverWindow() { qApp->removeEventFilter(this); }

void ScreenSaverWindow::Play(const std::filesystem::path& path) {
    const common::StageSize stage = common::ProbeStage(path);
    m_movie->SetMovie(path.string());
    m_stage = QSize(int(std::min<quint32>(stage.widthPixels, QWIDGETSIZE_MAX)),
                    int(std::min<quint32>(stage.heightPixels, QWIDGETSIZE_MAX)));
    PlaceMovie();
}

void ScreenSaverWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceMovie();
}

// The movie's widget covers only the scaled stage, so the rest of the screen
// stays black rather than taking the movie's background colour.
void ScreenSaverWindow::PlaceMovie() {
    if (m_stage.isEmpty()) {
        m_movie->setGeometry(rect());
        return;
    }
    QRect fitted(QPoint(), m_stage.scaled(size(), Qt::KeepAspectRatio));
    fitted.moveCenter(rect().center());
    m_movie->setGeometry(fitted);
}

bool ScreenSaverWindow::EndsShow(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
        return true;
    case QEvent::MouseMove: {
        const QPoint position = static_cast<const QMouseEvent&>(event).globalPosition().toPoint();
        if (!m_firstPointer)
            m_firstPointer = position;
        return (position - *m_firstPointer).manhattanLength() > kMovementTolerancePixels;
    }
    default:
        return false;
    }
}

bool ScreenSaverWindow::eventFilter(QObject* watched, QEvent* event) {
    if (EndsShow(*event)) {
        emit Ended();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace cardplayer
