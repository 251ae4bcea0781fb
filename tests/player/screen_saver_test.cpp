// The screen saver's window: what ends the show, and the movie on black.
#include "PackedCards.h"
#include "support/GuiApplication.h"

#include "player/ExtractedMovie.h"
#include "player/ScreenSaverWindow.h"
#include "viewer/widget/MovieWidget.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace playertest {
namespace {

using cardplayer::ScreenSaverWindow;

class ScreenSaverTest : public testing::Test {
protected:
    // The window gets its 1000 x 400 size before it shows, which the geometry check relies on.
    // Waiting for exposure lets the simulated input reach a window that is on screen.
    void SetUp() override {
        m_window.resize(1000, 400);
        m_window.Play(m_movie.Path());
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    // Declared first because members are built in declaration order. The QApplication must exist
    // before the movie, the window and the spy are made.
    struct Application {
        Application() { testsupport::EnsureGuiApplication(); }
    } m_application;
    cardplayer::ExtractedMovie m_movie{PackedTemplate("normal.jvd").screenSaver,
                                       common::TrailerLayout::ScreenSaver};
    ScreenSaverWindow m_window{ScreenSaverWindow::Input::EndsProgram};
    QSignalSpy m_ended{&m_window, &ScreenSaverWindow::Ended};
};

// The scale is 400 / 320 = 1.25, so the width is 390 x 1.25 = 487.5, cut to 487. The left edge is
// (1000 - 487) / 2 = 256.
TEST_F(ScreenSaverTest, MovieKeepsItsShapeCentredOnBlack) {
    // 390 x 320 scaled into 1000 x 400: 487 x 400, centred.
    EXPECT_EQ(m_window.Movie().geometry(), QRect(256, 0, 487, 400));
    EXPECT_TRUE(m_window.Movie().Playing());
}

// The first move only sets a starting point. A 3 x 2 pixel step must not end the show, but a 40
// pixel step must.
TEST_F(ScreenSaverTest, SmallMovementsDoNotEndTheShowLargerOnesAndKeysDo) {
    QWidget* movie = &m_window.Movie();
    QTest::mouseMove(movie, QPoint(100, 100));
    QTest::mouseMove(movie, QPoint(103, 102));
    EXPECT_EQ(m_ended.count(), 0) << "a nudge of a few pixels";
    QTest::mouseMove(movie, QPoint(140, 100));
    EXPECT_EQ(m_ended.count(), 1);
    QTest::keyClick(&m_window, Qt::Key_Space);
    EXPECT_GE(m_ended.count(), 2);
}

// With Input::Ignored, a key raises no Ended, so whatever embeds the window decides when the show
// ends.
TEST(ScreenSaverInput, EmbeddedWindowLeavesEndingToItsHost) {
    testsupport::EnsureGuiApplication();
    ScreenSaverWindow window(ScreenSaverWindow::Input::Ignored);
    QSignalSpy ended(&window, &ScreenSaverWindow::Ended);
    window.show();
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_EQ(ended.count(), 0);
}

} // namespace
} // namespace playertest
