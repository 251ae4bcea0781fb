// Every kind of tag our writer emits, in movies made through its public
// interface, played and checked by pixels. The stage is the writer's default
// 550 x 400 pixels, drawn at 1:1.
#include "viewer/RenderFixtures.h"

#include "support/ScratchFolder.h"
#include "writer/interactive/swfAction.h"
#include "writer/movie/swfMovie.h"
#include "writer/objects/swfObject.h"

#include <QImage>

#include <gtest/gtest.h>

namespace swftest {
namespace {

using quillot::S_OK;
using quillot::swfAction;
using quillot::swfMovie;
using quillot::swfObject;

constexpr int kWidth = 550;
constexpr int kHeight = 400;
const QColor kWhite(255, 255, 255);
// Pic_1.jpg under data/template, two folders above the test fixture folder.
const std::filesystem::path kPicture =
    std::filesystem::path(JOYVANE_TEST_FIXTURES).parent_path().parent_path() / "data" / "template" /
    "Pic_1.jpg";

// Writes through swfMovie into a scratch file and returns the file's bytes. A failed write throws
// with the writer's last error, so the test stops with that message.
Bytes Written(swfMovie& movie) {
    testsupport::ScratchFolder folder;
    const auto path = folder / "movie.swf";
    if (movie.WriteMovie(path.string()) != S_OK) {
        throw std::runtime_error(movie.LastError());
    }
    return BytesOfFile(path);
}

// One object placed in frame 0 of an otherwise empty movie.
Bytes SingleObjectMovie(swfObject& object) {
    swfMovie movie;
    movie.AddObject(&object);
    return Written(movie);
}

// The largest of the three channel differences, with alpha ignored: (128, 0, 128) against (120, 4,
// 130) gives 8.
int Distance(const QColor& left, const QColor& right) {
    return std::max({std::abs(left.red() - right.red()), std::abs(left.green() - right.green()),
                     std::abs(left.blue() - right.blue())});
}

TEST(WriterMovie, RectangleWithFillAndLine) {
    swfObject rectangle;
    rectangle.MakeRectangle(1000, 1000, 3000, 2000);
    rectangle.SetSolidFill(255, 0, 0, 255);
    rectangle.SetLineWidth(40);
    rectangle.SetLineColor(0, 0, 255, 255);
    const QImage image = DrawAfter(SingleObjectMovie(rectangle), 0, kWidth, kHeight);
    // The 2-pixel line is centred on the edge at pixel 50.
    EXPECT_EQ(CheckPixels(image, {{100, 75, QColor(255, 0, 0), 0},
                                  {50, 75, QColor(0, 0, 255), 0},
                                  {100, 100, QColor(0, 0, 255), 0},
                                  {46, 75, kWhite, 0}}),
              "");
}

// 8000 twips is 400 pixels, so the fill runs from red at x 0 to blue at x 400, with purple near
// 200. The tolerance of 12 allows for the gradient's steps.
TEST(WriterMovie, LinearGradientRunsAcrossTheShape) {
    swfObject rectangle;
    rectangle.MakeRectangle(0, 0, 8000, 2000);
    rectangle.SetLinearFill(255, 0, 0, 255, 0, 0, 255, 255);
    rectangle.SetLineWidth(0);
    const QImage image = DrawAfter(SingleObjectMovie(rectangle), 0, kWidth, kHeight);
    EXPECT_LE(Distance(image.pixelColor(2, 50), QColor(255, 0, 0)), 12);
    EXPECT_LE(Distance(image.pixelColor(397, 50), QColor(0, 0, 255)), 12);
    EXPECT_LE(Distance(image.pixelColor(200, 50), QColor(128, 0, 128)), 12);
}

// A 200-pixel square whose centre at (100, 100) takes the inner yellow. The corner, farthest from
// the centre, leans toward the dark green, so its green beats its red.
TEST(WriterMovie, RadialGradientGoesFromCentreToEdge) {
    swfObject oval;
    oval.MakeRectangle(0, 0, 4000, 4000);
    oval.SetRadialFill(255, 255, 0, 255, 0, 128, 0, 255);
    oval.SetLineWidth(0);
    const QImage image = DrawAfter(SingleObjectMovie(oval), 0, kWidth, kHeight);
    EXPECT_LE(Distance(image.pixelColor(100, 100), QColor(255, 255, 0)), 12);
    const QColor corner = image.pixelColor(1, 1);
    EXPECT_LT(corner.red(), 200) << "towards the outer colour";
    EXPECT_GT(corner.green(), corner.red());
}

// At 20 twips per source pixel the picture lands 1:1 at the origin, so its pixels can be compared
// with the file's own.
TEST(WriterMovie, PictureShowsItsJpegPixels) {
    QImage reference(QString::fromStdString(kPicture.string()));
    ASSERT_FALSE(reference.isNull());
    const int width = reference.width(), height = reference.height();
    swfObject picture;
    ASSERT_EQ(picture.MakePicture(0, 0, width * 20, height * 20, width, height, kPicture.string()),
              S_OK);
    const QImage image = DrawAfter(SingleObjectMovie(picture), 0, kWidth, kHeight);
    int mismatches = 0;
    // Every seventh pixel, keeping 4 pixels from the edges, with 16 allowed for differences in
    // decoding.
    for (int y = 4; y < height - 4; y += 7) {
        for (int x = 4; x < width - 4; x += 7) {
            mismatches += Distance(image.pixelColor(x, y), reference.pixelColor(x, y)) > 16;
        }
    }
    EXPECT_EQ(mismatches, 0);
    // Just right of the picture, the stage is still white.
    EXPECT_EQ(image.pixelColor(width + 10, 10), kWhite);
}

// The glyphs of "IJ" in both glyph modes: one glyph for the whole string, or
// one per character placed by their advances.
Bytes TextMovie(bool perCharacter) {
    swfObject font;
    font.MakeFont("DejaVu Sans");
    swfObject text;
    // Per character, each glyph is filed under its own character code and the text spells "IJ". In
    // whole-string mode, "IJ" becomes one glyph under code 1 and the text is that single
    // character.
    if (perCharacter) {
        font.AddGlyph("DejaVu Sans", "I", 'I');
        font.AddGlyph("DejaVu Sans", "J", 'J');
        text.MakeText("IJ", &font);
    } else {
        font.AddGlyph("DejaVu Sans", "IJ", 1);
        text.MakeText(std::string(1, '\x01'), &font);
    }
    text.SetSolidFill(200, 0, 0, 255);
    // 2000 twips moves the text 100 pixels right and 100 down.
    text.Translate(2000, 2000);
    swfMovie movie;
    movie.AddObject(&text);
    return Written(movie);
}

class WriterText : public testing::TestWithParam<bool> {};

TEST_P(WriterText, DrawsItsGlyphsInItsColourAtItsPlace) {
    const QImage image = DrawAfter(TextMovie(GetParam()), 0, kWidth, kHeight);
    // At height 1024 twips the text's glyphs lie within 100..160 x 95..160.
    EXPECT_TRUE(DrawnIn(image, QRect(100, 100, 60, 50), kWhite));
    // The stage to the left of the glyphs, and to the right of them below, stays white.
    EXPECT_FALSE(DrawnIn(image, QRect(0, 0, 95, 400), kWhite));
    EXPECT_FALSE(DrawnIn(image, QRect(170, 0, 380, 400), kWhite));
    int coloured = 0;
    // More than 100 of these 3000 pixels must be within 4 of the fill colour, so anti-aliased
    // edges alone don't pass.
    for (int y = 100; y < 150; ++y) {
        for (int x = 100; x < 160; ++x) {
            coloured += Distance(image.pixelColor(x, y), QColor(200, 0, 0)) <= 4;
        }
    }
    EXPECT_GT(coloured, 100) << "solid glyph stems in the text's colour";
}

INSTANTIATE_TEST_SUITE_P(WriterMovie, WriterText, testing::Values(false, true),
                         [](const auto& info) {
                             // Names the two instances after their glyph mode.
                             return info.param ? "PerCharacter" : "WholeString";
                         });

TEST(WriterMovie, EditTextShowsBorderAndText) {
    testsupport::EnsureGuiApplication();
    swfObject field;
    field.MakeEditText(2000, 2000, 6000, 3000, "Hello");
    field.SetEditTextColor(0, 0, 200);
    const QImage image = DrawAfter(SingleObjectMovie(field), 0, kWidth, kHeight);
    // A crisp one-pixel border on the field's edge (pixel 100 or the one before).
    auto darkest = [&image](QPoint first, QPoint second) {
        return std::min(image.pixelColor(first).lightness(), image.pixelColor(second).lightness());
    };
    EXPECT_LT(darkest({200, 99}, {200, 100}), 40) << "the border's top edge";
    EXPECT_LT(darkest({99, 125}, {100, 125}), 40) << "the border's left edge";
    // The scan stays 2 pixels inside the border, so its dark line isn't taken for text; any
    // strongly blue pixel counts.
    bool blueText = false;
    for (int y = 102; y < 148 && !blueText; ++y) {
        for (int x = 102; x < 298 && !blueText; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            blueText = pixel.blue() > 150 && pixel.red() < 100;
        }
    }
    EXPECT_TRUE(blueText);
    // The top-left corner, outside the field, keeps a pure stage.
    EXPECT_FALSE(DrawnIn(image, QRect(0, 0, 90, 90), kWhite));
}

TEST(WriterMovie, ButtonShowsEachStateAndRunsItsAction) {
    swfObject parts[4];
    // Four same-sized squares; the test expects the first three colours as the button's idle,
    // hovered and pressed looks, and never expects the black one on screen.
    const uint8_t colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}};
    for (int index = 0; index < 4; ++index) {
        parts[index].MakeRectangle(0, 0, 2000, 2000);
        parts[index].SetSolidFill(colours[index][0], colours[index][1], colours[index][2], 255);
        parts[index].SetLineWidth(0);
    }
    swfObject button;
    button.MakeButton(&parts[0], &parts[1], &parts[2], &parts[3]);
    swfAction stop;
    stop.MakeActionStop();
    button.QueueEvent(&stop, 6); // OverDownToOverUp: released over the button
    swfMovie movie;
    movie.AddObject(&button);
    movie.GotoFrame(1);
    movie.GotoFrame(0);
    auto player = PlayerOf(Written(movie));
    // Each pointer step changes the look: red while idle, green once the pointer is over the
    // button, blue while it is pressed.
    EXPECT_EQ(Draw(*player, kWidth, kHeight).pixelColor(50, 50), QColor(255, 0, 0));
    player->PointerMove(1000, 1000);
    EXPECT_EQ(Draw(*player, kWidth, kHeight).pixelColor(50, 50), QColor(0, 255, 0));
    player->PointerPress();
    EXPECT_EQ(Draw(*player, kWidth, kHeight).pixelColor(50, 50), QColor(0, 0, 255));
    ASSERT_TRUE(player->IsPlaying());
    player->PointerRelease();
    // Releasing over the button fires the Stop queued for event 6.
    EXPECT_FALSE(player->IsPlaying()) << "the click ran Stop";
}

// Frame 1 holds a goto to frame 3; frame 3 holds the square and a stop.
TEST(WriterMovie, FrameActionStopsThePlayAndGotoJumps) {
    swfObject square;
    square.MakeRectangle(0, 0, 2000, 2000);
    square.SetSolidFill(0, 128, 0, 255);
    swfAction stop;
    stop.MakeActionStop();
    swfAction jump;
    jump.MakeActionGotoFrame(3);
    swfMovie movie;
    movie.GotoFrame(1);
    movie.AddAction(&jump);
    movie.GotoFrame(3);
    movie.AddObject(&square);
    movie.AddAction(&stop);
    movie.GotoFrame(5);
    movie.SetFrameBkColor(255, 255, 255);
    auto player = PlayerOf(Written(movie));
    player->Tick();
    // The first tick enters frame 1, whose action jumps straight on to frame 3.
    EXPECT_EQ(player->CurrentFrame(), 3u) << "frame 1 jumped to 3";
    player->Tick();
    player->Tick();
    // Two more ticks leave it at frame 3, because that frame's Stop halted playback.
    EXPECT_EQ(player->CurrentFrame(), 3u) << "frame 3 stopped the movie";
    EXPECT_EQ(Draw(*player, kWidth, kHeight).pixelColor(50, 50), QColor(0, 128, 0));
}

} // namespace
} // namespace swftest
