/*
 * Runs the built joyvane-cli as a child process and waits for it to finish, with QProcess's
 * default timeout. A crash, a timeout or a nonzero exit code fails the calling test, which then
 * shows the command line and the program's standard error.
 */
#include "support/JoyvaneCli.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace testsupport {

void RunJoyvaneCli(const QStringList& arguments) {
    QProcess cli;
    cli.start(QStringLiteral(JOYVANE_BIN_DIR "/joyvane-cli"), arguments);
    const bool finished = cli.waitForFinished();
    // A timeout leaves finished false, so the assertion fails even if the exit status looks
    // normal.
    ASSERT_TRUE(finished && cli.exitStatus() == QProcess::NormalExit && cli.exitCode() == 0)
        << "joyvane-cli " << arguments.join(' ').toStdString() << ": "
        << cli.readAllStandardError().toStdString();
}

} // namespace testsupport
