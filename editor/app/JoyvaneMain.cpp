// Joyvane, the card editor: the splash while the main window is made and the
// card of the command line (or the blank template) opens, then the window.
// With "--quit-after-first-frame" it ends once the preview's first frame is on
// screen, for measuring the start from outside.
#include "editor/app/MainForm.h"
#include "editor/app/dialogs/SplashForm.h"

#include "common/LargeBlockReuse.h"
#include "common/RunningProgram.h"
#include "viewer/widget/FirstPaintExit.h"
#include "viewer/widget/MovieSound.h"
#include "viewer/widget/MovieWidget.h"

#include <QApplication>
#include <QMessageBox>
#include <QStandardPaths>

#include <exception>

int main(int argc, char* argv[]) {
    common::KeepLargeBlocksForReuse();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Joyvane"));
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    // The preview's sounds; without an audio device it stays silent.
    widget::MovieSound sound;
    joyvane::TSplashForm splash;
    splash.show();
    QApplication::processEvents();
    try {
        const joyvane::EditorFolders folders{
            common::RunningProgramPath().parent_path(),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()};
        joyvane::TMainForm form(folders);
        form.Movie().SetSoundSink(&sound);
        sound.SetReporter(
            [&form](const std::string& details) { form.Movie().AddSoundProblem(details); });
        QStringList arguments = QApplication::arguments();
        if (arguments.removeAll(QStringLiteral("--quit-after-first-frame")) > 0)
            new widget::FirstPaintExit(&form.Movie());
        form.OpenStartupFile(arguments.size() > 1 ? arguments[1] : QString());
        form.show();
        splash.close();
        return application.exec();
    } catch (const std::exception& error) {
        splash.close();
        QMessageBox::critical(nullptr, QApplication::applicationName(),
                              QString::fromStdString(error.what()));
        return 1;
    }
}
