/*
 * Builds each template card once per test program: the command-line tool compiles the named
 * template into a movie, then packs that movie both as a self-running card and as a screen saver
 * in one shared scratch folder. The three paths are cached by template name.
 */
#include "PackedCards.h"

#include "support/GuiApplication.h"
#include "support/JoyvaneCli.h"
#include "support/ScratchFolder.h"

#include <QFile>

#include <map>

namespace playertest {

namespace {

const std::filesystem::path kBin(JOYVANE_BIN_DIR);

QString Text(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

PackedCard Pack(const testsupport::ScratchFolder& folder, const std::string& templateName) {
    const std::string stem = std::filesystem::path(templateName).stem().string();
    PackedCard packed{folder / (stem + ".swf"), folder / (stem + ".exe"), folder / (stem + ".scr")};
    testsupport::RunJoyvaneCli(
        {"compile", Text(kBin / "template" / templateName), "-o", Text(packed.movie)});
    testsupport::RunJoyvaneCli({"pack", Text(packed.movie), "-o", Text(packed.card)});
    testsupport::RunJoyvaneCli(
        {"pack", Text(packed.movie), "--screen-saver", "-o", Text(packed.screenSaver)});
    return packed;
}

} // namespace

const PackedCard& PackedTemplate(const std::string& templateName) {
    // Both statics live for the whole program; map nodes never move, so returned references stay
    // valid when other templates are added.
    static const testsupport::ScratchFolder folder;
    static std::map<std::string, PackedCard> cards;
    auto found = cards.find(templateName);
    if (found == cards.end())
        found = cards.emplace(templateName, Pack(folder, templateName)).first;
    return found->second;
}

QByteArray ReadBytes(const std::filesystem::path& path) {
    QFile file(QString::fromStdString(path.string()));
    // Returns an empty array when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace playertest
