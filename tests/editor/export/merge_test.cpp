#include "editor/export/MoviePlayback.h"

#include "support/GuiApplication.h"
#include "support/JoyvaneCli.h"
#include "support/ScratchFolder.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

constexpr int kRows = 100;
constexpr int kBadLine = 42;

QString Text(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// A card whose only text greets someone, shown from the first frame.
std::filesystem::path GreetingCard(const testsupport::ScratchFolder& scratch,
                                   const std::string& name, const QString& text) {
    const auto card = scratch / (name + ".jvd");
    testsupport::RunJoyvaneCli({"card", "new", Text(card), "--template", "blank"});
    testsupport::RunJoyvaneCli({"card", "stage", Text(card), "--size", "200x60"});
    testsupport::RunJoyvaneCli(
        {"card", "add-text", Text(card), text, "--x", "5", "--y", "5", "--size", "20"});
    return card;
}

QImage FirstFrame(const std::filesystem::path& movie) {
    joyvane::MoviePlayback playback(movie, joyvane::OfflineSound::Silent);
    return playback.Render(playback.StageSize());
}

std::string PersonName(int row) { return "Person " + std::to_string(row); }

// A list of kRows people; the row on line kBadLine lacks the greeting's
// column, so its card cannot be filled in.
std::filesystem::path PeopleList(const testsupport::ScratchFolder& scratch) {
    const auto list = scratch / "people.csv";
    std::ofstream csv(list, std::ios::binary);
    csv << "name,city\r\n";
    for (int row = 1; row <= kRows; ++row) {
        const bool bad = row + 1 == kBadLine;
        csv << "\"" << PersonName(row) << "\"" << (bad ? "" : ",\"Rome, Italy\"") << "\r\n";
    }
    return list;
}

// Each row's card shows its own name: the cards' first frames differ from
// one another, and those of sampled rows equal a card made with the name
// typed in. The row that cannot be filled is reported by its line, and
// every other row is made all the same.
TEST(Merge, EachRowGetsItsOwnCardAndABadRowIsReportedByLine) {
    testsupport::EnsureGuiApplication();
    testsupport::ScratchFolder scratch;
    const auto card = GreetingCard(scratch, "card", "Dear {name} of {city}");
    QProcess merge;
    merge.start(
        QStringLiteral(JOYVANE_BIN_DIR "/joyvane-cli"),
        {"merge", Text(card), Text(PeopleList(scratch)), "-o", Text(scratch / "out"), "-j", "2"});
    ASSERT_TRUE(merge.waitForFinished(120000));
    EXPECT_EQ(merge.exitCode(), 1) << "a failed row fails the merge";
    const QString errors = merge.readAllStandardError();
    EXPECT_TRUE(errors.contains(QString("people.csv line %1: ").arg(kBadLine)))
        << errors.toStdString();

    std::set<QByteArray> frames;
    for (int row = 1; row <= kRows; ++row) {
        const auto movie = scratch / "out" / (PersonName(row) + ".swf");
        ASSERT_EQ(std::filesystem::exists(movie), row + 1 != kBadLine) << movie;
        if (row + 1 != kBadLine) {
            const QImage frame = FirstFrame(movie);
            frames.insert(
                QByteArray(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes()));
        }
    }
    EXPECT_EQ(frames.size(), std::size_t(kRows - 1));
    for (const int row : {1, 57, kRows}) {
        const auto typed =
            GreetingCard(scratch, "typed" + std::to_string(row),
                         QString::fromStdString("Dear " + PersonName(row) + " of Rome, Italy"));
        testsupport::RunJoyvaneCli({"compile", Text(typed)});
        EXPECT_EQ(FirstFrame(scratch / "out" / (PersonName(row) + ".swf")),
                  FirstFrame(std::filesystem::path(typed).replace_extension(".swf")))
            << "row " << row;
    }
}

} // namespace
