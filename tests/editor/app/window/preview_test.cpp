// The preview: window sizes for movies, playback commands, reloads after
// edits, the loop setting and the drag on the stage.
#include "EditorFixture.h"

#include "editor/app/CardSession.h"
#include "editor/app/DragOutline.h"
#include "editor/app/EditorActions.h"
#include "editor/app/PictureButton.h"
#include "editor/app/PreviewController.h"
#include "editor/app/WindowLayout.h"
#include "viewer/widget/MovieWidget.h"

#include <QAction>
#include <QSlider>
#include <QTest>

namespace editortest {
namespace {

using joyvane::TMainForm;

struct StageCase {
    // The card's stage in pixels.
    QSize stage;
    // The size the form is expected to take for that stage.
    QSize client;
    // The size expected for the PanelMain widget.
    QSize panelMain;
};

class PreviewSizeTest : public EditorTest, public testing::WithParamInterface<StageCase> {};

// Small stages get a preview of at least 380 × 330 (slider row included);
// the window's limits hold all the same.
TEST_P(PreviewSizeTest, WindowIsSizedAroundTheStage) {
    const StageCase& sizes = GetParam();
    // Each case builds card.jvd from blank.jvd with the case's stage.
    Start(Text(MakeCard(m_scratch.Path(), "card.jvd", "blank.jvd", sizes.stage)));
    EXPECT_EQ(Form().size(), sizes.client);
    EXPECT_EQ(Form().findChild<QWidget*>(QStringLiteral("PanelMain"))->size(), sizes.panelMain);
    const joyvane::IXMLMovie& movie = Form().Session().Document().Movie();
    // Width is called through a non-const reference, hence the const_cast.
    EXPECT_EQ(const_cast<joyvane::IXMLMovie&>(movie).Width(), sizes.stage.width())
        << "sizing the window to the movie leaves the card alone";
}

// 200 × 150 is raised to the smallest preview; 640 × 480 is shown at its own width; 1200 × 900 is
// more than the window may grow, so the form stops at 1034 × 800 and the panel at 839 × 717.
INSTANTIATE_TEST_SUITE_P(Stages, PreviewSizeTest,
                         testing::Values(StageCase{{200, 150}, {575, 420}, {380, 337}},
                                         StageCase{{640, 480}, {835, 581}, {640, 498}},
                                         StageCase{{1200, 900}, {1034, 800}, {839, 717}}));

TEST(ClientSizeForStage, AddsThePanelsToAtLeastTheSmallestPreview) {
    const struct {
        common::StageSize stage;
        QSize client;
    } cases[] = {
        {{200, 150}, {575, 413}},
        {{380, 330}, {575, 413}},
        {{381, 331}, {576, 432}},
        {{640, 480}, {835, 581}},
    };
    // Up to 380 × 330 the client size is fixed at 575 × 413; above it the size grows with the
    // stage, 640 + 195 = 835 and 480 + 101 = 581, just as 381 + 195 = 576 and 331 + 101 = 432.
    for (const auto& step : cases)
        EXPECT_EQ(joyvane::ClientSizeForStage(step.stage), step.client)
            << step.stage.widthPixels << " x " << step.stage.heightPixels;
    // Four billion in each direction is past the range of int; the result must still come out
    // positive.
    const QSize huge = joyvane::ClientSizeForStage({4'000'000'000u, 4'000'000'000u});
    EXPECT_GT(huge.width(), 0) << "a damaged header does not overflow";
    EXPECT_GT(huge.height(), 0);
}

class PlaybackTest : public EditorTest {
protected:
    void SetUp() override {
        // A 640 × 480 card from the normal.jvd template, shown at its own size.
        Start(Text(MakeCard(m_scratch.Path(), "party.jvd", "normal.jvd", {640, 480})));
    }
    widget::MovieWidget& Movie() { return Form().Movie(); }
};

// Each step goes through the button, as the user clicks it.
TEST_F(PlaybackTest, PlayPauseStopAndStep) {
    const int last = Movie().TotalFrames() - 1;
    // The steps below need room to step back from the end.
    ASSERT_GT(last, 10);
    // Starting at frame 5 shows that Play goes back to frame 0.
    Movie().GotoFrame(5);
    // Play restarts at frame 0; a first Pause stops on the frame and a second one resumes; Stop
    // halts on the last frame; Backward and Forward step one frame each way; a Play from the end
    // starts at 0 again.
    const struct {
        const char* button;
        bool playing;
        int frame; // -1: not checked
    } steps[] = {
        {"BtnPlay", true, 0},     {"BtnPause", false, -1},          {"BtnPause", true, -1},
        {"BtnStop", false, last}, {"BtnBackward", false, last - 1}, {"BtnForward", false, last},
        {"BtnPlay", true, 0},
    };
    for (const auto& step : steps) {
        // Steps whose frame is -1 must leave the frame where it was.
        const int before = Movie().FrameNum();
        QTest::mouseClick(Button(step.button), Qt::LeftButton);
        EXPECT_EQ(Movie().Playing(), step.playing) << step.button;
        if (step.frame >= 0)
            EXPECT_EQ(Movie().FrameNum(), step.frame) << step.button;
        else
            EXPECT_EQ(Movie().FrameNum(), before) << step.button << " keeps the frame";
    }
}

// An edit makes a new movie; the preview goes on from the frame it showed,
// playing only if it was.
TEST_F(PlaybackTest, AnEditKeepsTheFrameAndThePlayState) {
    for (const bool playing : {true, false}) {
        Movie().GotoFrame(12);
        Movie().SetPlaying(playing);
        const std::string before = ReadFile(Form().Session().Document().WorkingMoviePath());
        // Object 1 gets a different text in each round, so each round is a real change that forces
        // a new movie.
        Form().Session().Editor().SetObjectField(1, joyvane::ObjectField::Content,
                                                 std::string(playing ? "Hi all" : "Hi you"));
        // Called directly so the new movie is on disk before the checks.
        Form().GeneratePendingMovie();
        EXPECT_NE(ReadFile(Form().Session().Document().WorkingMoviePath()), before);
        EXPECT_EQ(Movie().FrameNum(), 12) << playing;
        EXPECT_EQ(Movie().Playing(), playing);
        // The preview controller's own flag must agree with the widget's play state.
        EXPECT_EQ(Form().Preview().PlayingFlag(), playing);
    }
}

TEST_F(PlaybackTest, LoopIsWrittenIntoTheCardWithoutANewMovie) {
    joyvane::IXMLMovie& card = Form().Session().Document().Movie();
    const std::filesystem::path working = Form().Session().Document().WorkingMoviePath();
    const std::string movie = ReadFile(working);
    // Two rounds check both directions of the toggle.
    for (int toggle = 0; toggle < 2; ++toggle) {
        const bool loop = !card.IsLooping();
        QTest::mouseClick(Button("BtnLoop"), Qt::LeftButton);
        // The card stores the loop as the text True or False.
        EXPECT_EQ(card.Loop(), loop ? "True" : "False");
        EXPECT_EQ(Movie().Loop(), loop);
        EXPECT_EQ(Button("BtnLoop")->IsLatched(), loop);
        EXPECT_EQ(Action("ControlLoopAct")->isChecked(), loop);
        // The working movie's bytes stay the same: the loop reaches the preview without a new
        // movie.
        EXPECT_EQ(ReadFile(working), movie) << "no generation";
    }
    EXPECT_TRUE(Form().Session().IsModified());
}

// The loop is the card's: undoing it turns the preview's loop and the
// button back too.
TEST_F(PlaybackTest, UndoingTheLoopTurnsThePreviewBack) {
    const bool looping = Movie().Loop();
    QTest::mouseClick(Button("BtnLoop"), Qt::LeftButton);
    ASSERT_EQ(Movie().Loop(), !looping);
    // Undo goes through the menu action, and the card, the preview, the button's latch and the
    // menu check must all return together.
    Action("EditUndoAct")->trigger();
    EXPECT_EQ(Form().Session().Document().Movie().IsLooping(), looping);
    EXPECT_EQ(Movie().Loop(), looping);
    EXPECT_EQ(Button("BtnLoop")->IsLatched(), looping);
    EXPECT_EQ(Action("ControlLoopAct")->isChecked(), looping);
}

TEST_F(PlaybackTest, FullScreenHidesTheSliderAndEscapeLeavesIt) {
    Action("ViewFullScreenAct")->trigger();
    EXPECT_TRUE(Form().IsFullScreen());
    EXPECT_FALSE(Form().findChild<QWidget*>(QStringLiteral("Panel1"))->isVisible());
    QTest::keyClick(&Form(), Qt::Key_Escape);
    EXPECT_FALSE(Form().IsFullScreen());
    EXPECT_TRUE(Form().findChild<QWidget*>(QStringLiteral("Panel1"))->isVisible());
    // Full screen changes only the view; the card's stage width stays 640.
    EXPECT_EQ(Form().Session().Document().Movie().Width(), 640) << "the card keeps its size";
}

TEST_F(PlaybackTest, SliderMovesTheMovie) {
    auto* slider = Form().findChild<QSlider*>(QStringLiteral("SliderPlay"));
    ASSERT_NE(slider, nullptr);
    Movie().GotoFrame(20);
    // The press and release signals are emitted around setValue so the slider acts as if its
    // handle were dragged.
    emit slider->sliderPressed();
    slider->setValue(0);
    emit slider->sliderReleased();
    EXPECT_EQ(Movie().FrameNum(), 0);
    // The tooltip is set by a timer, so the test waits for it; frame 0 is shown as 1.
    EXPECT_TRUE(QTest::qWaitFor([slider] { return slider->toolTip() == QStringLiteral("1"); }))
        << "the slider timer shows the frame from 1";

    // A click on the track steps without a press of the handle.
    slider->setPageStep(10);
    // Adding a page of 10 from frame 0 lands on frame 10 without any press of the handle.
    slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(Movie().FrameNum(), 10);
    EXPECT_FALSE(Movie().Playing()) << "it was not playing";
}

// The stage of a 640 × 480 card is shown at its own size, so mouse pixels
// are stage pixels. Without a selection the press picks the object under it:
// the card's 160 × 120 picture zooms in to rest at the centre of the stage.
constexpr QPoint kZoomedInCentre{(640 - 160) / 2, (480 - 120) / 2};

struct DragCase {
    // Index of the object set as current before the press.
    int selected; // -1: nothing selected before the press
    // Where the press lands, in stage pixels.
    QPoint start;
    // How far the mouse moves between the press and the release.
    QPoint offset;
    int moved; // the index of the object expected to move, -1 for none
};

class StageDragTest : public PlaybackTest, public testing::WithParamInterface<DragCase> {
protected:
    // Pictures are read through ObjPic and everything else through ObjText; the caller never
    // passes the last object, the sound.
    QPoint Position(int index) {
        joyvane::TXMLObj object = Form().Session().Document().Movie().Obj().Item(index);
        if (object.ObjTypeName() == "Pic")
            return QPoint(object.ObjType().ObjPic().PositionX(),
                          object.ObjType().ObjPic().PositionY());
        return QPoint(object.ObjType().ObjText().PositionX(),
                      object.ObjType().ObjText().PositionY());
    }
};

TEST_P(StageDragTest, MovesTheSelectedObjectByTheMouseDistance) {
    const DragCase& drag = GetParam();
    Form().activateWindow();
    // The window must be active before the simulated mouse events are sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    if (drag.selected >= 0)
        Form().Session().Editor().SetCurrentObject(drag.selected);
    // Only the objects before the last are compared, since the last is a sound.
    const int objects =
        Form().Session().Document().Movie().Obj().Count() - 1; // the last is a sound
    std::vector<QPoint> before;
    for (int index = 0; index < objects; ++index)
        before.push_back(Position(index));

    QTest::mousePress(&Movie(), Qt::LeftButton, {}, drag.start);
    QTest::mouseMove(&Movie(), drag.start + drag.offset);
    auto* outline = Movie().findChild<joyvane::DragOutline*>();
    ASSERT_NE(outline, nullptr);
    // The outline is shown only when some object will move.
    EXPECT_EQ(outline->isVisible(), drag.moved >= 0);
    if (drag.moved == 0) {
        // For the picture the outline is its position plus the zoomed-in centre (240, 180) plus
        // the mouse offset, with the picture's 160 × 120 size.
        EXPECT_EQ(outline->Outline(),
                  QRect(before[0] + kZoomedInCentre + drag.offset, QSize(160, 120)))
            << "the picture's outline is where its effect leaves it";
    } else if (drag.moved > 0) {
        EXPECT_EQ(outline->Outline().topLeft(),
                  before[std::size_t(drag.moved)] + drag.offset + QPoint(0, 5))
            << "a text's line sits 5 pixels below its position";
        EXPECT_GT(outline->Outline().width(), 100) << "the whole line of text";
    }
    QTest::mouseRelease(&Movie(), Qt::LeftButton, {}, drag.start + drag.offset);
    EXPECT_FALSE(outline->isVisible());
    // Only the moved object shifts, and by exactly the mouse offset; every other position stays
    // the same.
    for (int index = 0; index < objects; ++index)
        EXPECT_EQ(Position(index) - before[std::size_t(index)],
                  index == drag.moved ? drag.offset : QPoint())
            << index;
    // The card is marked modified only when something moved.
    EXPECT_EQ(Form().Session().IsModified(), drag.moved >= 0);
}

// A drag is one step: undone, the object is back and the card is as saved;
// redone, it is moved again. The menu names the step.
TEST_F(PlaybackTest, UndoAndRedoADrag) {
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    // Object 1 is the text the menu names as Text_1.
    Form().Session().Editor().SetCurrentObject(1);
    const std::string saved = Form().Session().Document().Text();
    QTest::mousePress(&Movie(), Qt::LeftButton, {}, {200, 200});
    QTest::mouseMove(&Movie(), {210, 195});
    QTest::mouseRelease(&Movie(), Qt::LeftButton, {}, {210, 195});
    const std::string moved = Form().Session().Document().Text();
    ASSERT_NE(moved, saved);
    EXPECT_EQ(Action("EditUndoAct")->text(), QStringLiteral("Undo Move Text_1"));
    // The Ctrl+Z and Ctrl+Y shortcuts, not the actions, drive the undo and redo here.
    QTest::keyClick(&Form(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Form().Session().Document().Text(), saved);
    // Undoing the only step brings back the saved card, so the modified flag clears.
    EXPECT_FALSE(Form().Session().IsModified());
    EXPECT_EQ(Action("EditRedoAct")->text(), QStringLiteral("Redo Move Text_1"));
    QTest::keyClick(&Form(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Form().Session().Document().Text(), moved);
    EXPECT_TRUE(Form().Session().IsModified());
}

// With nothing selected, (300, 240) lies inside the zoomed picture's rectangle from (240, 180) to
// (400, 300), so the picture moves; (60, 45) picks object 1; (600, 20) picks nothing and nothing
// moves.
INSTANTIATE_TEST_SUITE_P(
    Objects, StageDragTest,
    testing::Values(DragCase{1, {200, 200}, {10, -5}, 1}, DragCase{0, {200, 200}, {-30, 12}, 0},
                    DragCase{4, {200, 200}, {10, -5}, -1}, DragCase{-1, {300, 240}, {15, 25}, 0},
                    DragCase{-1, {60, 45}, {-8, 4}, 1}, DragCase{-1, {600, 20}, {10, 10}, -1}));

} // namespace
} // namespace editortest
