#include "PackedCards.h"

#include "support/ScratchFolder.h"

#include <QApplication>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace playertest {

namespace {

const std::filesystem::path kBin(JOYVANE_BIN_DIR);

void RunCli(const QStringList& arguments) {
    QProcess cli;
    cli.start(QString::fromStdString((kBin / "joyvane-cli").string()), arguments);
    const bool finished = cli.waitForFinished();
    ASSERT_TRUE(finished && cli.exitStatus() == QProcess::NormalExit && cli.exitCode() == 0)
        << "joyvane-cli " << arguments.join(' ').toStdString() << ": "
        << cli.readAllStandardError().toStdString();
}

QString Text(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

PackedCard Pack(const testsupport::ScratchFolder& folder, const std::string& templateName) {
    const std::string stem = std::filesystem::path(templateName).stem().string();
    PackedCard packed{folder / (stem + ".swf"), folder / (stem + ".exe"), folder / (stem + ".scr")};
    RunCli({"compile", Text(kBin / "template" / templateName), "-o", Text(packed.movie)});
    RunCli({"pack", Text(packed.movie), "-o", Text(packed.card)});
    RunCli({"pack", Text(packed.movie), "--screen-saver", "-o", Text(packed.screenSaver)});
    return packed;
}

} // namespace

void EnsureGuiApplication() {
    if (QCoreApplication::instance())
        return;
    static int argumentCount = 1;
    static char name[] = "player_tests";
    static char* arguments[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Never destroyed: the input devices that QTest makes for its key and
    // mouse events are children of the application that Qt's own statics
    // outlive, and destroying it at exit crashes.
    new QApplication(argumentCount, arguments);
}

const PackedCard& PackedTemplate(const std::string& templateName) {
    static const testsupport::ScratchFolder folder;
    static std::map<std::string, PackedCard> cards;
    auto found = cards.find(templateName);
    if (found == cards.end())
        found = cards.emplace(templateName, Pack(folder, templateName)).first;
    return found->second;
}

QByteArray ReadBytes(const std::filesystem::path& path) {
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace playertest
