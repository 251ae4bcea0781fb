// Movies made by hand for the tags our writer never emits: one table of
// (movie, frame times played, expected pixels). The stage is 550 x 400
// pixels drawn at 1:1.
#include "viewer/HandMovies.h"
#include "viewer/RenderFixtures.h"

#include <gtest/gtest.h>

namespace swftest {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);

Bytes Movie(std::initializer_list<Bytes> tags, uint16_t frames = 1) {
    return MovieBytes(Concat({Concat(tags), EndTag()}), frames);
}

// A 100 x 50 pixel rectangle at the origin in each shape version.
Bytes ShapeVersionMovie(int version) {
    return Movie({RectangleShape(version, 1, 0, 0, 2000, 1000, {0, 0, 255}),
                  PlaceObject2({.depth = 1, .characterId = 1}), ShowFrame()});
}

// A sprite whose one rectangle moves 100 pixels right on each of its three
// frames; the movie places it once and shows four frames.
Bytes SpriteMovie() {
    const Bytes spriteTags =
        Concat({PlaceObject2({.depth = 1, .characterId = 1}), ShowFrame(),
                PlaceObject2({.depth = 1, .translateX = 2000}), ShowFrame(),
                PlaceObject2({.depth = 1, .translateX = 4000}), ShowFrame(), EndTag()});
    return Movie({RectangleShape(1, 1, 0, 0, 1000, 1000, {255, 0, 0}), SpriteTag(2, 3, spriteTags),
                  PlaceObject2({.depth = 1, .characterId = 2, .translateY = 2000}), ShowFrame(),
                  ShowFrame(), ShowFrame(), ShowFrame()},
                 4);
}

// A 50-pixel clip square masks a red rectangle above it; a green one above
// the clip's range is not masked.
Bytes ClipLayerMovie() {
    return Movie({RectangleShape(3, 1, 0, 0, 1000, 1000, {0, 0, 0}),
                  RectangleShape(3, 2, 0, 0, 4000, 2000, {255, 0, 0}),
                  RectangleShape(3, 3, 0, 3000, 4000, 4000, {0, 255, 0}),
                  PlaceObject2({.depth = 1, .characterId = 1, .clipDepth = 2}),
                  PlaceObject2({.depth = 2, .characterId = 2}),
                  PlaceObject2({.depth = 3, .characterId = 3}), ShowFrame()});
}

// A 100-pixel square filled with a bitmap at 20 twips per bitmap pixel,
// so one bitmap pixel is one screen pixel.
Bytes BitmapMovie(const Bytes& bitmap, uint8_t fillType) {
    return Movie({bitmap, BitmapFilledShape(2, 1, fillType, 2000, 2000, 20),
                  PlaceObject2({.depth = 1, .characterId = 2}), ShowFrame()});
}

Bytes RemovalMovie() {
    return Movie({RectangleShape(2, 1, 0, 0, 2000, 2000, {255, 0, 0}), PlaceObject1(1, 1, 0, 0),
                  ShowFrame(), RemoveObject2(1), ShowFrame()},
                 2);
}

// "AA" in an edit text drawn with a DefineFont2 whose one glyph is a square
// of 800 font units: at 400 twips high, squares of 15.6 pixels standing on
// the baseline 17.6 pixels down, 20 pixels apart, after the 2-pixel margin.
Bytes OutlineEditTextMovie() {
    return Movie({SquareGlyphFont(1, 'A', 800, 1024), OutlineEditText(2, 1, 400, "AA"),
                  PlaceObject2({.depth = 1, .characterId = 2}), ShowFrame()});
}

struct HandCase {
    const char* name;
    Bytes movie;
    size_t ticks;
    std::vector<ExpectedPixel> pixels;
};

void PrintTo(const HandCase& handCase, std::ostream* out) { *out << handCase.name; }

class HandMovie : public testing::TestWithParam<HandCase> {};

TEST_P(HandMovie, ShowsTheExpectedPixels) {
    const HandCase& handCase = GetParam();
    auto player = PlayerOf(handCase.movie);
    for (size_t tick = 0; tick < handCase.ticks; ++tick) {
        player->Tick();
    }
    EXPECT_EQ(CheckPixels(Draw(*player, 550, 400), handCase.pixels), "");
    EXPECT_TRUE(player->Problems().Empty()) << player->Problems().Entries().front().details;
}

INSTANTIATE_TEST_SUITE_P(
    Player, HandMovie,
    testing::Values(
        HandCase{
            "DefineShape 1", ShapeVersionMovie(1), 0, {{99, 49, kBlue, 0}, {100, 49, kWhite, 0}}},
        HandCase{
            "DefineShape 2", ShapeVersionMovie(2), 0, {{99, 49, kBlue, 0}, {99, 50, kWhite, 0}}},
        HandCase{"DefineShape 4", ShapeVersionMovie(4), 0, {{0, 0, kBlue, 0}, {100, 0, kWhite, 0}}},
        HandCase{"compressed movie",
                 Compress(ShapeVersionMovie(1)),
                 0,
                 {{50, 25, kBlue, 0}, {150, 25, kWhite, 0}}},
        HandCase{"sprite at its first frame",
                 SpriteMovie(),
                 0,
                 {{25, 125, kRed, 0}, {125, 125, kWhite, 0}}},
        HandCase{"sprite after two frame times",
                 SpriteMovie(),
                 2,
                 {{225, 125, kRed, 0}, {25, 125, kWhite, 0}}},
        HandCase{"sprite loops on its own",
                 SpriteMovie(),
                 3,
                 {{25, 125, kRed, 0}, {225, 125, kWhite, 0}}},
        HandCase{
            "clip layer masks the depths it covers",
            ClipLayerMovie(),
            0,
            {{25, 25, kRed, 0}, {75, 25, kWhite, 0}, {25, 75, kWhite, 0}, {150, 175, kGreen, 0}}},
        HandCase{"opaque lossless bitmap, repeating",
                 BitmapMovie(LosslessBitmap(1, 1, 4, 4, {0, 0, 255}), 0x42),
                 0,
                 {{1, 1, kBlue, 0}, {50, 50, kBlue, 0}, {99, 99, kBlue, 0}, {101, 50, kWhite, 0}}},
        HandCase{"lossless bitmap with alpha, clipped",
                 BitmapMovie(LosslessBitmap(2, 1, 100, 100, {0, 255, 0, 128}), 0x43),
                 0,
                 {{50, 50, QColor(127, 255, 127), 2}, {150, 50, kWhite, 0}}},
        HandCase{"colour-mapped bitmap keeps its columns",
                 BitmapMovie(ColorMappedBitmap(1, 5, 3, {255, 0, 0}, {0, 0, 255}), 0x43),
                 0,
                 {{0, 1, kRed, 0}, {1, 1, kBlue, 0}, {4, 2, kRed, 0}}},
        HandCase{"clipped bitmap stretches its edge pixels over the rest of the shape",
                 BitmapMovie(ColorMappedBitmap(1, 5, 3, {255, 0, 0}, {0, 0, 255}), 0x43),
                 0,
                 {{3, 50, kBlue, 0}, {60, 2, kRed, 0}, {60, 60, kRed, 0}, {101, 50, kWhite, 0}}},
        HandCase{"edit text drawn with its font's outlines",
                 OutlineEditTextMovie(),
                 0,
                 {{10, 10, kBlue, 0},
                  {30, 10, kBlue, 0},
                  {19, 10, kWhite, 0},
                  {10, 19, kWhite, 0},
                  {45, 10, kWhite, 0}}},
        HandCase{
            "PlaceObject places, RemoveObject2 removes", RemovalMovie(), 1, {{50, 50, kWhite, 0}}},
        HandCase{"background colour fills the stage",
                 Movie({BackgroundTag({0, 255, 0}), ShowFrame()}),
                 0,
                 {{0, 0, kGreen, 0}, {549, 399, kGreen, 0}}}),
    [](const auto& info) { return TestNameOf(info.param.name); });

} // namespace
} // namespace swftest
