// Every command of the Player run after its movie, or the temporary folder
// that holds the movie, was taken away under it: the Player goes on, keeps
// its window, and says what went wrong where a command could not do its work.
#include "PackedCards.h"
#include "support/GuiApplication.h"
#include "support/ScratchFolder.h"

#include "player/MainForm.h"
#include "viewer/widget/MovieWidget.h"

#include <QAction>
#include <QApplication>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace playertest {
namespace {

using cardplayer::TMainForm;

enum class TakenAway { Movie, TempFolder };

void PrintTo(TakenAway what, std::ostream* out) {
    *out << (what == TakenAway::Movie ? "Movie" : "TempFolder");
}

// The temporary folder of the Player under test is a scratch folder, so
// that it can be taken away.
class TemporaryFolderSetting {
public:
    explicit TemporaryFolderSetting(const std::filesystem::path& folder) {
        ::setenv("temp", folder.c_str(), 1);
    }
    ~TemporaryFolderSetting() { ::unsetenv("temp"); }
};

class TakenAwayTest : public testing::TestWithParam<TakenAway> {
protected:
    TakenAwayTest() { testsupport::EnsureGuiApplication(); }

    // A Player on a packed card, with the thing taken away, that reports
    // into `reports` and opens `m_chosen` when asked for a movie.
    std::unique_ptr<TMainForm> StartWithout(TakenAway what) {
        std::filesystem::create_directories(m_temporary);
        auto form = std::make_unique<TMainForm>();
        form->SetFailureReport([this](const QString& message) { m_reports << message; });
        form->SetMovieChooser([this] { return QString::fromStdString(m_chosen.string()); });
        form->OpenAppendedMovie(PackedTemplate("normal.jvd").card);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        const std::filesystem::path movie = form->Movie().Movie();
        m_chosen = movie;
        if (what == TakenAway::Movie)
            std::filesystem::remove(movie);
        else
            std::filesystem::remove_all(m_temporary);
        return form;
    }

    testsupport::ScratchFolder m_scratch;
    const std::filesystem::path m_temporary = m_scratch / "temporary";
    TemporaryFolderSetting m_setting{m_temporary};
    std::filesystem::path m_chosen;
    QStringList m_reports;
};

// A modal box that a command opens is closed as soon as it shows.
void CloseModalBoxesWhenShown() {
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
}

TEST_P(TakenAwayTest, EveryCommandGoesOn) {
    const QStringList commands = {"Close1",   "N1001", "Play1",  "Stop1", "Backward1",
                                  "Forward1", "Loop1", "About1", "Exit1"};
    for (const QString& command : commands) {
        const std::unique_ptr<TMainForm> form = StartWithout(GetParam());
        const QSize size = form->size();
        CloseModalBoxesWhenShown();
        form->findChild<QAction*>(command)->trigger();
        EXPECT_TRUE(form->isVisible() || command == QLatin1String("Exit1"))
            << command.toStdString();
        EXPECT_EQ(m_reports, QStringList()) << command.toStdString();
        if (command == QLatin1String("N1001")) {
            EXPECT_EQ(form->size(), size) << "a movie that cannot be probed leaves the window be";
        }
    }
}

TEST_P(TakenAwayTest, TheButtonsAndTheSliderGoOn) {
    const std::unique_ptr<TMainForm> form = StartWithout(GetParam());
    QTest::mouseClick(form->findChild<QToolButton*>(QStringLiteral("ControlLoop")), Qt::LeftButton);
    auto* slider = form->findChild<QSlider*>(QStringLiteral("SliderPlay"));
    QTest::mousePress(slider, Qt::LeftButton);
    QTest::mouseRelease(slider, Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(m_reports, QStringList());
}

// Opening the movie that is gone empties the window, which says why.
TEST_P(TakenAwayTest, OpeningWhatIsGoneSaysWhy) {
    const std::unique_ptr<TMainForm> form = StartWithout(GetParam());
    form->findChild<QAction*>(QStringLiteral("Open1"))->trigger();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->EmptyMessage().contains(QString::fromStdString(m_chosen.filename().string())))
        << form->EmptyMessage().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, TakenAwayTest,
                         testing::Values(TakenAway::Movie, TakenAway::TempFolder));

} // namespace
} // namespace playertest
