// MovieWidget behind the player-control interface, as the editor and the
// Player drive it.
#include "viewer/HandMovies.h"
#include "viewer/RenderFixtures.h"

#include "support/ScratchFolder.h"
#include "viewer/widget/MovieWidget.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

namespace swftest {
namespace {

// Five frames; a red square moves 100 pixels right on each.
Bytes FiveFrames() {
    // Frame 0 sets a blue background, defines the 2000-twip square as character 1 and places it at
    // depth 1. Each later frame moves that depth by 2000 twips times the frame number without
    // naming a character, so 2000 twips is the 100 pixels the comment above gives. The 5 passed to
    // MovieBytes matches the five ShowFrame tags.
    Bytes tags =
        Concat({BackgroundTag({0, 0, 255}), RectangleShape(3, 1, 0, 0, 2000, 2000, {255, 0, 0}),
                PlaceObject2({.depth = 1, .characterId = 1}), ShowFrame()});
    for (int frame = 1; frame < 5; ++frame) {
        tags = Concat({tags, PlaceObject2({.depth = 1, .translateX = 2000 * frame}), ShowFrame()});
    }
    return MovieBytes(Concat({tags, EndTag()}), 5);
}

// The members are built in the order they are declared. m_application comes first so the GUI
// application exists before m_widget is made. m_control is declared after m_widget, so it binds to
// a widget that is already built, and the tests drive the widget only through that interface.
class MovieWidgetTest : public testing::Test {
protected:
    // Each test gets a fresh scratch folder holding card.swf, and m_path holds that file's path
    // for SetMovie.
    void SetUp() override { m_path = m_folder.Write("card.swf", FiveFrames()).string(); }

    // Made first: widgets need the application.
    struct Application {
        Application() { testsupport::EnsureGuiApplication(); }
    } m_application;
    testsupport::ScratchFolder m_folder;
    std::string m_path;
    widget::MovieWidget m_widget;
    common::IShockwaveFlash& m_control = m_widget;
};

TEST_F(MovieWidgetTest, LoadingPlaysAndUnloadingEmpties) {
    m_control.SetMovie(m_path);
    EXPECT_EQ(m_control.Movie(), m_path);
    EXPECT_EQ(m_control.TotalFrames(), 5) << "valid right after the movie was set";
    EXPECT_TRUE(m_control.Playing());
    EXPECT_EQ(m_control.CurrentFrame(), 0);
    m_control.SetMovie("http://");
    EXPECT_EQ(m_control.Movie(), "");
    EXPECT_EQ(m_control.TotalFrames(), 0);
    EXPECT_FALSE(m_control.Playing());
}

// A good movie is loaded first. After the six-byte file and the missing file both throw, the frame
// count is 0, so a failed load drops the movie that was there before.
TEST_F(MovieWidgetTest, MovieThatCannotBeReadThrowsAndLeavesNoMovie) {
    m_control.SetMovie(m_path);
    const auto damaged = m_folder.Write("damaged.swf", {'F', 'W', 'S', 5, 1, 0});
    EXPECT_THROW(m_control.SetMovie(damaged.string()), std::runtime_error);
    EXPECT_THROW(m_control.SetMovie((m_folder / "missing.swf").string()), std::runtime_error);
    EXPECT_EQ(m_control.TotalFrames(), 0);
}

// Back from frame 3 gives 2. Three Forward steps from 2 give 3, then 4, then stay at 4. Play
// resumes from frame 1 rather than restarting. GotoFrame(5) on this five-frame movie lands on
// frame 4, the last one.
TEST_F(MovieWidgetTest, JumpsAndStepsHaltThePlay) {
    m_control.SetMovie(m_path);
    m_control.GotoFrame(3);
    EXPECT_EQ(m_control.FrameNum(), 3);
    EXPECT_FALSE(m_control.Playing());
    m_control.Back();
    EXPECT_EQ(m_control.CurrentFrame(), 2);
    m_control.Forward();
    m_control.Forward();
    m_control.Forward();
    EXPECT_EQ(m_control.CurrentFrame(), 4) << "stepping stops at the last frame";
    m_control.SetFrameNum(1);
    EXPECT_EQ(m_control.FrameNum(), 1);
    m_control.Play();
    EXPECT_TRUE(m_control.Playing());
    EXPECT_EQ(m_control.CurrentFrame(), 1) << "Play goes on from where the movie is";
    // The editor's Stop command: Stop, then GotoFrame with the frame count.
    m_control.Stop();
    m_control.GotoFrame(m_control.TotalFrames());
    EXPECT_FALSE(m_control.Playing());
    EXPECT_EQ(m_control.CurrentFrame(), 4);
}

// -1 and "" both mean that no colour is set. The integer and "#RRGGBB" forms read back each
// other's values, the empty string clears the colour again, and text that is not a colour throws.
TEST_F(MovieWidgetTest, BackgroundColourPropertiesAgree) {
    EXPECT_EQ(m_control.BackgroundColor(), -1);
    EXPECT_EQ(m_control.BGColor(), "");
    m_control.SetBackgroundColor(0xFFFFFF);
    EXPECT_EQ(m_control.BGColor(), "#FFFFFF");
    m_control.SetBGColor("#102030");
    EXPECT_EQ(m_control.BackgroundColor(), 0x102030);
    m_control.SetBGColor("");
    EXPECT_EQ(m_control.BackgroundColor(), -1);
    EXPECT_THROW(m_control.SetBGColor("not a colour"), std::runtime_error);
}

// The widget is 1100 pixels wide and the stage 550, so the stage's left edge is at (1100 − 550) /
// 2 = 275. On frame 1 the square covers stage x 100 to 200, which is widget x 375 to 475. So 425
// is red, 325 is the movie's blue background, and x 100 lies in the margin outside the stage.
TEST_F(MovieWidgetTest, DrawsTheStageScaledToFitInItsBackground) {
    m_control.SetMovie(m_path);
    m_control.GotoFrame(1);
    m_widget.resize(1100, 400); // the 550 x 400 stage fits at 1:1, centred
    const QImage image = m_widget.grab().toImage();
    EXPECT_EQ(CheckPixels(image, {{100, 50, QColor(0, 0, 255), 0},
                                  {275 + 150, 50, QColor(255, 0, 0), 0},
                                  {275 + 50, 50, QColor(0, 0, 255), 0}}),
              "");
    // Setting BGColor repaints the margin outside the stage in the chosen colour.
    m_control.SetBGColor("#00FF00");
    EXPECT_EQ(m_widget.grab().toImage().pixelColor(10, 10), QColor(0, 255, 0));
}

// A loop setting made before any movie is loaded still holds after SetMovie.
TEST_F(MovieWidgetTest, LoopSettingCarriesToTheNextMovie) {
    m_control.SetLoop(false);
    m_control.SetMovie(m_path);
    EXPECT_FALSE(m_control.Loop());
    m_control.SetLoop(true);
    EXPECT_TRUE(m_control.Loop());
}

} // namespace
} // namespace swftest
