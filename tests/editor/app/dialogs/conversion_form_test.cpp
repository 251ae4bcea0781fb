// The two conversion dialogs on real files: a card compiled by joyvane-cli,
// packed into the built Player and taken out again, and the failures the user
// is told about.
#include "editor/app/dialogs/ExeToSwfForm.h"
#include "editor/app/dialogs/SwfToExeForm.h"

#include "support/GuiApplication.h"
#include "support/JoyvaneCli.h"
#include "support/ScratchFolder.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace joyvane {
namespace {

namespace fs = std::filesystem;

// JOYVANE_BIN_DIR is the build's bin folder, where the tests find the template and the Player
// program.
const fs::path kBin(JOYVANE_BIN_DIR);
constexpr char kConverted[] = "File has been converted successfully!";
// The pack dialog appends this notice to its success text, while unpacking reports kConverted
// alone.
constexpr char kPackedNotice[] =
    "\n\nThe card needs the Qt 6 runtime libraries on the computer that opens it.";

QString Text(const fs::path& path) { return QString::fromStdString(path.string()); }

// A missing or unreadable file gives an empty array instead of an error, so later comparisons fail
// rather than throw.
QByteArray ReadBytes(const fs::path& path) {
    QFile file(Text(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Message {
    MessageKind kind;
    QString text;
};

class ConversionFormTest : public testing::Test {
protected:
    // Each test starts from a fresh movie that joyvane-cli compiles from the normal template into
    // the scratch folder.
    void SetUp() override {
        testsupport::RunJoyvaneCli(
            {"compile", Text(kBin / "template" / "normal.jvd"), "-o", Text(m_movie)});
    }

    // Shows the dialog with the two paths, clicks OK and returns what it said.
    Message ClickOk(TConversionForm& form, const fs::path& source, const fs::path& target) {
        // The message box is replaced by a collector, so no modal box blocks the click. Exactly
        // one message is expected for each OK.
        std::vector<Message> messages;
        form.SetMessageBox([&](QWidget*, MessageKind kind, const QString& text) {
            messages.push_back({kind, text});
        });
        form.SetPaths(Text(source), Text(target));
        form.open();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
        EXPECT_EQ(messages.size(), 1u);
        // With no message collected, an empty Error message is returned, so the test goes on and
        // the caller's own checks fail instead of reading an empty vector.
        return messages.empty() ? Message{MessageKind::Error, QString()} : messages.front();
    }

    // Declared before the dialogs so the QApplication exists when they are built.
    struct Application {
        Application() { testsupport::EnsureGuiApplication(); }
    } m_application;
    testsupport::ScratchFolder m_folder;
    fs::path m_movie = m_folder / "birthday.swf";
    TSwfToExeForm m_pack{nullptr};
    TExeToSwfForm m_unpack{nullptr};
};

TEST_F(ConversionFormTest, PackedCardGivesItsMovieBack) {
    const fs::path card = m_folder / "birthday.exe";
    const Message packed = ClickOk(m_pack, m_movie, card);
    EXPECT_EQ(packed.text, QLatin1String(kConverted) + QLatin1String(kPackedNotice));
    EXPECT_EQ(packed.kind, MessageKind::Information);
    EXPECT_FALSE(m_pack.isVisible());
    const QByteArray movie = ReadBytes(m_movie);
    const QByteArray player = ReadBytes(kBin / "Player");
    const QByteArray cardBytes = ReadBytes(card);
    // The card is expected to be the Player's bytes, then the movie's, then 8 more. For example, a
    // 1000-byte Player and a 300-byte movie give a 1308-byte card.
    ASSERT_EQ(cardBytes.size(), player.size() + movie.size() + 8);
    EXPECT_TRUE(cardBytes.startsWith(player));
    EXPECT_EQ(cardBytes.mid(player.size(), movie.size()), movie);
    // The packed card must carry some permissions, owner execute among them, so it can be run as a
    // program.
    EXPECT_TRUE(fs::status(card).permissions() != fs::perms::none &&
                (fs::status(card).permissions() & fs::perms::owner_exec) != fs::perms::none);

    // Unpacking the card that was just made must give back the movie byte for byte.
    const fs::path unpacked = m_folder / "again.swf";
    EXPECT_EQ(ClickOk(m_unpack, card, unpacked).text, QLatin1String(kConverted));
    EXPECT_EQ(ReadBytes(unpacked), movie);
}

TEST_F(ConversionFormTest, FailuresAreToldAndWriteNothing) {
    const fs::path target = m_folder / "out";
    const struct {
        const char* name;
        TConversionForm& form;
        fs::path source;
        const char* message; // at the start of the text
        bool closes;
    } cases[] = {
        {"no Player beside the editor", m_pack, m_movie, "Something error!", true},
        {"a program without a card", m_unpack, kBin / "Player",
         "Unknown type of executable flash file!", true},
        {"a movie that is not there", m_pack, m_folder / "missing.swf", "", false},
        {"a card that is not there", m_unpack, m_folder / "missing.exe", "", false},
    };
    // Pointing the pack dialog at a Player that does not exist makes the first case fail. The
    // other cases fail on their source, and an empty prefix there accepts any non-empty text.
    m_pack.SetPlayerProgram(m_folder / "NoPlayer");
    for (const auto& entry : cases) {
        const Message message = ClickOk(entry.form, entry.source, target);
        EXPECT_EQ(message.kind, MessageKind::Error) << entry.name;
        EXPECT_TRUE(message.text.startsWith(QLatin1String(entry.message))) << entry.name;
        EXPECT_FALSE(message.text.isEmpty()) << entry.name;
        // Dialogs that fail during conversion are expected to close, while those whose source is
        // missing stay open. close() hides any still open before the next case.
        EXPECT_EQ(entry.form.isVisible(), !entry.closes) << entry.name;
        EXPECT_FALSE(fs::exists(target)) << entry.name;
        entry.form.close();
    }
}

// Object names and captions are checked because the language files are expected to find the fields
// by them.
TEST_F(ConversionFormTest, FieldsKeepTheirNamesForTheLanguageFiles) {
    const struct {
        TConversionForm& form;
        const char* source;
        const char* target;
        const char* caption;
    } cases[] = {
        {m_pack, "SourceSwf", "TargetExe", "Convert Swf To Exe"},
        {m_unpack, "SourceExe", "TargetSwf", "Convert Exe To Swf"},
    };
    for (const auto& entry : cases) {
        entry.form.SetPaths(QStringLiteral("a"), QStringLiteral("b"));
        EXPECT_EQ(entry.form.windowTitle(), QLatin1String(entry.caption));
        const auto* source = entry.form.findChild<QLineEdit*>(QLatin1String(entry.source));
        const auto* target = entry.form.findChild<QLineEdit*>(QLatin1String(entry.target));
        ASSERT_TRUE(source && target) << entry.caption;
        EXPECT_EQ(source->text(), QStringLiteral("a"));
        EXPECT_EQ(target->text(), QStringLiteral("b"));
    }
}

} // namespace
} // namespace joyvane
