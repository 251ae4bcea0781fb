// Every command of the editor run after the files it works on were taken
// away under it: the program goes on, and says what went wrong.
#include "EditorFixture.h"

#include "editor/app/CardSession.h"
#include "editor/app/EditorActions.h"
#include "viewer/widget/MovieWidget.h"

#include <QAction>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <set>
#include <string>

namespace editortest {
namespace {

// A folder nobody may write into, its owner included. The superuser
// writes wherever the mode bits say no, so the folder is also made
// immutable where the file system allows it; where it does not, the
// folder cannot be made read-only for this user and the case is skipped.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {
        std::filesystem::permissions(m_folder,
                                     std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
        if (::geteuid() == 0)
            m_immutable = SetImmutable(true);
    }
    ~ReadOnlyFolder() {
        if (m_immutable)
            SetImmutable(false);
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
    bool Holds() const { return ::geteuid() != 0 || m_immutable; }

private:
    bool SetImmutable(bool immutable) const {
        const int folder = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        bool done = folder >= 0 && ::ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0;
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0;
        if (folder >= 0)
            ::close(folder);
        return done;
    }

    std::filesystem::path m_folder;
    bool m_immutable = false;
};

enum class TakenAway { Movie, CardFolderWriting, WorkingFolder };

struct TakenAwayCase {
    TakenAway what;
    // The commands that cannot do their work without it and must say so.
    std::set<std::string> failing;
};

void PrintTo(const TakenAwayCase& entry, std::ostream* out) {
    const char* names[] = {"Movie", "CardFolderWriting", "WorkingFolder"};
    *out << names[int(entry.what)];
}

class TakenAwayTest : public EditorTest, public testing::WithParamInterface<TakenAwayCase> {
protected:
    // A fresh editor on a saved card, with the thing taken away.
    void StartWithout(TakenAway what) {
        m_form.reset();
        m_readOnly.reset();
        std::filesystem::remove_all(m_scratch / "cards");
        std::filesystem::create_directories(m_scratch / "cards");
        const std::filesystem::path card =
            MakeCard(m_scratch / "cards", "party.jvd", "normal.jvd", {390, 320});
        m_asker.answerEverything = true;
        m_asker.anyOpenFileName = Text(card);
        // The pictures and sounds to insert lie outside the card's folder.
        const std::filesystem::path templates = std::filesystem::path(JOYVANE_BIN_DIR) / "template";
        for (const char* media : {"Pic_1.jpg", "Sound_1.wav"})
            std::filesystem::copy_file(templates / media, m_scratch / media,
                                       std::filesystem::copy_options::overwrite_existing);
        m_asker.anyPictureFileName = Text(m_scratch / "Pic_1.jpg");
        m_asker.anySoundFileName = Text(m_scratch / "Sound_1.wav");
        m_asker.anySaveFileName = Text(m_scratch / "cards" / "other.jvd");
        Start(Text(card));
        switch (what) {
        case TakenAway::Movie:
            std::filesystem::remove(Form().Movie().Movie());
            break;
        case TakenAway::CardFolderWriting:
            m_readOnly = std::make_unique<ReadOnlyFolder>(m_scratch / "cards");
            break;
        case TakenAway::WorkingFolder:
            std::filesystem::remove_all(Form().Session().WorkingFolder());
            break;
        }
    }
    void TearDown() override {
        m_readOnly.reset();
        EditorTest::TearDown();
    }

    std::unique_ptr<ReadOnlyFolder> m_readOnly;
};

// The help pages and the web site open the desktop's browser, which a test
// must not start; the files they read are not among those taken away.
bool OpensTheBrowser(const QString& action) {
    return action == QLatin1String("HelpContentsAct") ||
           action == QLatin1String("HelpVisitVelmoraAct");
}

TEST_P(TakenAwayTest, EveryCommandGoesOnAndSaysWhatFailed) {
    const TakenAwayCase& entry = GetParam();
    StartWithout(entry.what);
    if (m_readOnly && !m_readOnly->Holds())
        GTEST_SKIP() << "this user writes into any folder on this file system";
    QStringList commands;
    for (const QAction* action : Form().Actions().findChildren<QAction*>())
        commands << action->objectName();
    for (QAction* action : Form().findChildren<QAction*>())
        if (action->parent() == &Form() && !OpensTheBrowser(action->objectName()))
            commands << action->objectName();
    commands.removeDuplicates();
    ASSERT_GT(commands.size(), 20);
    for (const QString& command : commands) {
        StartWithout(entry.what);
        QAction* action = Form().findChild<QAction*>(command);
        if (!action->isEnabled())
            continue;
        action->trigger();
        EXPECT_TRUE(Form().isVisible() || command == QLatin1String("FileExitAct"))
            << command.toStdString();
        const bool mustFail = entry.failing.contains(command.toStdString());
        EXPECT_EQ(!m_asker.errors.isEmpty(), mustFail)
            << command.toStdString() << ": "
            << m_asker.errors.join(QLatin1Char('\n')).toStdString();
        for (const QString& error : m_asker.errors)
            EXPECT_GT(error.size(), 20)
                << "a message that says what failed: " << error.toStdString();
        m_asker.errors.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, TakenAwayTest,
    testing::Values(TakenAwayCase{TakenAway::Movie, {"FileSetAsScreenSaverAct"}},
                    TakenAwayCase{TakenAway::CardFolderWriting,
                                  {"FileSaveAct", "FileSaveAsAct", "FileExportAsSwfAct",
                                   "InsertPictureAct", "InsertSoundAct"}},
                    TakenAwayCase{TakenAway::WorkingFolder,
                                  {"FileNewAct", "FileOpenAct", "FileSaveAct", "FileSaveAsAct",
                                   "FileSetAsScreenSaverAct"}}));

} // namespace
} // namespace editortest
