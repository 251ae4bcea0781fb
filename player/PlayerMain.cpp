// The Player: plays the movie appended to its own file (a self-running
// card), or the movie file named as its first argument.

#include "player/MainForm.h"

#include "common/RunningProgram.h"

#include <QApplication>

int main(int argumentCount, char** arguments) {
    QApplication application(argumentCount, arguments);
    QApplication::setApplicationName(QStringLiteral("Player"));
    QApplication::setApplicationDisplayName(QStringLiteral("Joyvane Player"));
    cardplayer::TMainForm form;
    const QStringList words = QApplication::arguments();
    if (words.size() > 1)
        form.OpenMovieFile(words.at(1));
    else
        form.OpenAppendedMovie(common::RunningProgramPath());
    form.show();
    return QApplication::exec();
}
