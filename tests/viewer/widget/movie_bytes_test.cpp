// A movie handed to the widget in memory plays as one read from a file,
// and the file it names is never read: it does not even exist here.
#include "viewer/HandMovies.h"
#include "viewer/RenderFixtures.h"

#include "common/StageProbe.h"
#include "viewer/swf/MovieIndex.h"
#include "viewer/swf/ReadError.h"
#include "viewer/swf/ReadLimits.h"
#include "viewer/widget/MovieWidget.h"

#include <gtest/gtest.h>

#include <memory>

namespace swftest {
namespace {

constexpr char kUnwrittenFile[] = "/nonexistent-folder/working.swf";

Bytes ThreeFrameMovie() {
    return MovieBytes(
        Concat({RectangleShape(1, 1, 0, 0, 400, 400, {0xFF, 0, 0}), PlaceObject1(1, 1, 0, 0),
                ShowFrame(), ShowFrame(), ShowFrame(), EndTag()}),
        3);
}

TEST(MovieBytes, PlayAsTheFileWouldWithoutReadingIt) {
    testsupport::EnsureGuiApplication();
    const Bytes movie = ThreeFrameMovie();
    const struct {
        const char* form;
        Bytes bytes;
    } forms[] = {{"uncompressed", movie}, {"compressed", Compress(movie)}};
    for (const auto& form : forms) {
        widget::MovieWidget widget;
        widget.SetMovieBytes(std::make_shared<const std::vector<uint8_t>>(form.bytes),
                             kUnwrittenFile);
        EXPECT_EQ(widget.Movie(), kUnwrittenFile) << form.form;
        EXPECT_EQ(widget.TotalFrames(), 3) << form.form;
        EXPECT_EQ(widget.StageSize(), common::ProbeStage(movie)) << form.form;
        widget.GotoFrame(2);
        EXPECT_EQ(widget.CurrentFrame(), 2) << form.form;
    }
}

TEST(MovieBytes, NoMovieHasNoStage) {
    testsupport::EnsureGuiApplication();
    widget::MovieWidget widget;
    EXPECT_EQ(widget.StageSize(), common::StageSize{});
}

// A movie in memory is held to the same size limit as one in a file.
TEST(MovieBytes, BeyondTheSizeLimitIsRefused) {
    auto bytes = std::make_shared<std::vector<uint8_t>>(ThreeFrameMovie());
    bytes->resize(swf::limits::kMaxInflatedBytes + 1);
    EXPECT_THROW(swf::IndexMovieBytes(bytes), swf::ReadError);
}

} // namespace
} // namespace swftest
