// What a movie cannot show or play is told by a quiet notice beside it: it
// appears once something is left out, counts each problem once however often
// the movie repeats it, opens nothing by itself, and clears for the next
// movie.
#include "viewer/HandMovies.h"
#include "viewer/RenderFixtures.h"

#include "viewer/widget/MovieSound.h"
#include "viewer/widget/MovieWidget.h"
#include "viewer/widget/ProblemNotice.h"

#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <memory>

namespace swftest {
namespace {

using MovieOf = std::shared_ptr<const std::vector<uint8_t>>;

// SetMovieBytes takes shared, read-only bytes, so each movie builder wraps its bytes here.
MovieOf Shared(Bytes bytes) { return std::make_shared<const std::vector<uint8_t>>(bytes); }

// Two frames showing a picture that claims 16384 × 16384 pixels, too large
// to draw; the movie plays on without it.
MovieOf HugePictureMovie() {
    // The comment above says this bitmap tag claims a picture too large to draw. The shape fills
    // with it, and the second ShowFrame lets Forward redraw the picture.
    const Bytes bitmap = TagBytes(20, {1, 0, 5, 0x00, 0x40, 0x00, 0x40, 0x78, 0x9C, 0x03, 0x00});
    return Shared(MovieBytes(
        Concat({bitmap, BitmapFilledShape(2, 1, 0x41, 400, 400, 20),
                PlaceObject2({.depth = 1, .characterId = 2}), ShowFrame(), ShowFrame(), EndTag()}),
        2));
}

// A sound that claims twice the samples it holds starts on frame 0.
MovieOf ShortSoundMovie() {
    // The sample count goes in the header's low byte only, with the next byte zero. That works
    // because 200 fits in one byte. One zero byte is then appended per claimed sample.
    constexpr uint32_t kClaimedSamples = 200;
    Bytes defineSound{7, 0, 0x3A, uint8_t(kClaimedSamples), 0, 0, 0};
    defineSound.resize(defineSound.size() + kClaimedSamples, 0);
    return Shared(MovieBytes(
        Concat({TagBytes(14, defineSound), TagBytes(15, {7, 0, 0x00}), ShowFrame(), EndTag()}), 1));
}

// This one frame with a red rectangle should raise no problem at all.
MovieOf CleanMovie() {
    return Shared(MovieBytes(Concat({RectangleShape(1, 1, 0, 0, 400, 400, {0xFF, 0, 0}),
                                     PlaceObject1(1, 1, 0, 0), ShowFrame(), EndTag()}),
                             1));
}

// Draws the frame and lets the notice hear of what the drawing found.
void Paint(widget::MovieWidget& movie) {
    // grab paints the widget off-screen, which is where drawing problems are found. processEvents
    // lets the notice receive what that painting reported before the test reads it.
    movie.grab();
    QApplication::processEvents();
}

// Only a visible top-level QMessageBox counts, so a dialog that was closed or never shown does
// not.
bool AnyDialogOpen() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(window) && window->isVisible())
            return true;
    return false;
}

TEST(ProblemNotice, AppearsOnceForWhatIsLeftOutAndClearsForTheNextMovie) {
    testsupport::EnsureGuiApplication();
    widget::MovieSound sound;
    widget::MovieWidget movie;
    movie.resize(200, 200);
    movie.SetSoundSink(&sound);
    // Sound problems go through the reporter into the widget, so the notice learns of them the
    // same way it learns of drawing problems.
    sound.SetReporter([&movie](const std::string& details) { movie.AddSoundProblem(details); });
    widget::ProblemNotice notice(movie, nullptr);

    movie.SetMovieBytes(CleanMovie(), "clean.swf");
    Paint(movie);
    EXPECT_TRUE(notice.isHidden()) << "a clean movie says nothing";

    movie.SetMovieBytes(HugePictureMovie(), "huge.swf");
    // On this two-frame movie, Forward soon stays on the last frame. The four paints draw the same
    // huge picture again and again, and the problem must still be counted once.
    for (int loop = 0; loop < 4; ++loop) {
        movie.Forward();
        Paint(movie);
    }
    ASSERT_FALSE(notice.isHidden());
    ASSERT_EQ(notice.Problems().size(), 1u) << "drawn again and again, it is one problem";
    EXPECT_EQ(notice.Problems().front().kind, swf::ReadProblem::PictureTooLarge);
    EXPECT_EQ(notice.text(), QStringLiteral("1 problem"));
    EXPECT_FALSE(AnyDialogOpen()) << "the notice waits to be asked";

    // Loading the next movie clears the picture problem. Its sound 7 starts on frame 0, so its own
    // problem arrives during the load.
    movie.SetMovieBytes(ShortSoundMovie(), "short-sound.swf");
    QApplication::processEvents();
    ASSERT_EQ(notice.Problems().size(), 1u) << "the picture's problem went with its movie";
    EXPECT_EQ(notice.Problems().front().words,
              "A sound in this movie cannot be played; it is left out.");
    EXPECT_NE(notice.Problems().front().details.find("sound 7"), std::string::npos);

    // A movie without problems hides the notice and empties its list.
    movie.SetMovieBytes(CleanMovie(), "clean.swf");
    QApplication::processEvents();
    EXPECT_TRUE(notice.isHidden());
    EXPECT_TRUE(notice.Problems().empty());
}

// One picture problem and two sound problems give three entries. The two sound problems share
// their words but differ in their details.
TEST(ProblemNotice, DetailsGiveTheWordsOnceAndEveryProblemsDetails) {
    testsupport::EnsureGuiApplication();
    widget::MovieWidget movie;
    movie.resize(200, 200);
    widget::ProblemNotice notice(movie, nullptr);
    movie.SetMovieBytes(HugePictureMovie(), "huge.swf");
    Paint(movie);
    movie.AddSoundProblem("sound 3: the data ends early");
    movie.AddSoundProblem("sound 4: the data ends early");
    QApplication::processEvents();
    ASSERT_EQ(notice.Problems().size(), 3u);

    notice.click();
    // The details box is looked for first as a child of the notice's window, then among the
    // top-level widgets.
    auto* details = notice.window()->findChild<QMessageBox*>(QStringLiteral("ProblemDetails"));
    if (!details)
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QStringLiteral("ProblemDetails"))
                details = qobject_cast<QMessageBox*>(window);
    ASSERT_NE(details, nullptr);
    // The shared words appear once in the informative text, while the detailed text keeps each
    // problem's own details.
    EXPECT_EQ(details->informativeText().count(QStringLiteral("A sound in this movie")), 1);
    EXPECT_TRUE(details->detailedText().contains(QStringLiteral("sound 3")));
    EXPECT_TRUE(details->detailedText().contains(QStringLiteral("sound 4")));
    details->close();
}

// One gives the singular and more than one the plural. The overflowed flag adds "+" after the
// count.
TEST(ProblemNotice, CountsInWords) {
    const struct {
        size_t count;
        bool overflowed;
        const char* words;
    } cases[] = {{1, false, "1 problem"}, {2, false, "2 problems"}, {100, true, "100+ problems"}};
    for (const auto& sample : cases)
        EXPECT_EQ(widget::ProblemCount(sample.count, sample.overflowed).toStdString(),
                  sample.words);
}

} // namespace
} // namespace swftest
