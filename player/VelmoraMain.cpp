// The screen-saver stub: plays the movie appended to its own file full screen
// on black, or inside the window an X screen saver hands it
// (XSCREENSAVER_WINDOW, or "-window-id ID").

#include "player/ExtractedMovie.h"
#include "player/HostWindow.h"
#include "player/ScreenSaverWindow.h"

#include "common/RunningProgram.h"
#include "viewer/widget/MovieSound.h"
#include "viewer/widget/MovieWidget.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>

#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>

namespace {

constexpr int kFailure = 1;
constexpr int kUsageFailure = 2;

void ShowInside(cardplayer::ScreenSaverWindow& show, WId hostWindow) {
    const QRect area = cardplayer::HostWindowArea(hostWindow);
    QWindow* host = QWindow::fromWinId(hostWindow);
    show.setAttribute(Qt::WA_NativeWindow);
    show.winId();
    show.windowHandle()->setParent(host);
    show.setGeometry(area);
    show.show();
}

// Without a window manager (a bare X server) the full-screen request alone
// leaves the window at its default size, so the screen's size is given too.
void ShowFullScreen(cardplayer::ScreenSaverWindow& show) {
    show.setGeometry(show.screen()->geometry());
    show.showFullScreen();
}

} // namespace

int main(int argumentCount, char** arguments) {
    QApplication application(argumentCount, arguments);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    std::optional<WId> host;
    try {
        host = cardplayer::HostWindowId(QApplication::arguments());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Velmora: %s\n", error.what());
        return kUsageFailure;
    }
    using Input = cardplayer::ScreenSaverWindow::Input;
    widget::MovieSound sound;
    cardplayer::ScreenSaverWindow show(host ? Input::Ignored : Input::EndsProgram);
    show.Movie().SetSoundSink(&sound);
    QObject::connect(&show, &cardplayer::ScreenSaverWindow::Ended, &application,
                     &QApplication::quit);
    try {
        const cardplayer::ExtractedMovie movie(common::RunningProgramPath(),
                                               common::TrailerLayout::ScreenSaver);
        show.Play(movie.Path());
        if (host)
            ShowInside(show, *host);
        else
            ShowFullScreen(show);
        const int result = QApplication::exec();
        show.Movie().SetMovie("http://");
        return result;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Velmora: %s\n", error.what());
        return kFailure;
    }
}
