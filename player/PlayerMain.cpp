// The Player: plays the movie appended to its own file (a self-running
// card), or the movie file named as its first argument. With
// "--quit-after-first-frame" it ends once the first frame is on screen, for
// measuring its start.

#include "player/MainForm.h"
#include "viewer/widget/FirstPaintExit.h"

#include "common/RunningProgram.h"
#include "viewer/widget/MovieSound.h"
#include "viewer/widget/MovieWidget.h"

#include <QApplication>

int main(int argumentCount, char** arguments) {
    QApplication application(argumentCount, arguments);
    QApplication::setApplicationName(QStringLiteral("Player"));
    QApplication::setApplicationDisplayName(QStringLiteral("Joyvane Player"));
    widget::MovieSound sound;
    cardplayer::TMainForm form(&sound);
    sound.SetReporter(
        [&form](const std::string& details) { form.Movie().AddSoundProblem(details); });
    QStringList words = QApplication::arguments();
    const bool measuring = words.removeAll(QStringLiteral("--quit-after-first-frame")) > 0;
    if (words.size() > 1)
        form.OpenMovieFile(words.at(1));
    else
        form.OpenAppendedMovie(common::RunningProgramPath());
    // Without a movie the window's message is what comes on screen.
    if (measuring)
        new widget::FirstPaintExit(form.EmptyMessage().isEmpty() ? &form.Movie()
                                                                 : form.centralWidget());
    form.show();
    return QApplication::exec();
}
