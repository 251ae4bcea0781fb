// PlaceObject3's blend modes, one movie each: a 200 x 100 pixel rectangle
// of (200, 100, 50) at the origin, and over its right half and beyond a
// rectangle of (100, 150, 200) placed with the mode. Alpha and Erase act on
// a sprite drawn as a layer. Checked at (150, 50), where both lie.
#include "viewer/HandMovies.h"
#include "viewer/RenderFixtures.h"

#include <gtest/gtest.h>

namespace swftest {
namespace {

const QColor kWhite(255, 255, 255);

Bytes Rectangles() {
    return Concat({RectangleShape(3, 1, 0, 0, 4000, 2000, {200, 100, 50}),
                   RectangleShape(3, 2, 2000, 0, 6000, 2000, {100, 150, 200})});
}

Bytes BlendMovie(uint8_t mode) {
    return MovieOf({Rectangles(), PlaceObject2({.depth = 1, .characterId = 1}),
                    PlaceObject3({.depth = 2, .characterId = 2}, mode), ShowFrame()});
}

// A sprite drawn as a layer holding a red rectangle and, over its right
// half and beyond, a rectangle of half alpha placed with `mode`.
Bytes LayerMovie(uint8_t mode) {
    const Bytes spriteTags =
        Concat({PlaceObject2({.depth = 1, .characterId = 1}),
                PlaceObject3({.depth = 2, .characterId = 2}, mode), ShowFrame(), EndTag()});
    return MovieOf({RectangleShape(3, 1, 0, 0, 4000, 2000, {255, 0, 0}),
                    RectangleShape(3, 2, 2000, 0, 6000, 2000, {0, 0, 0, 128}),
                    SpriteTag(3, 1, spriteTags), PlaceObject3({.depth = 1, .characterId = 3}, 2),
                    ShowFrame()});
}

INSTANTIATE_TEST_SUITE_P(
    BlendModes, MoviePixels,
    testing::Values(
        MovieCase{"normal", BlendMovie(1), {{150, 50, QColor(100, 150, 200)}}},
        MovieCase{"layer", BlendMovie(2), {{150, 50, QColor(100, 150, 200)}}},
        MovieCase{"multiply", BlendMovie(3), {{150, 50, QColor(78, 59, 39)}}},
        MovieCase{"screen", BlendMovie(4), {{150, 50, QColor(222, 191, 211)}}},
        MovieCase{"lighten", BlendMovie(5), {{150, 50, QColor(200, 150, 200)}}},
        MovieCase{"darken", BlendMovie(6), {{150, 50, QColor(100, 100, 50)}}},
        MovieCase{"difference", BlendMovie(7), {{150, 50, QColor(100, 50, 150)}}},
        MovieCase{"add", BlendMovie(8), {{150, 50, QColor(255, 250, 250)}}},
        MovieCase{"subtract",
                  BlendMovie(9),
                  {{150, 50, QColor(100, 0, 0)}, {50, 50, QColor(200, 100, 50)}}},
        MovieCase{"invert",
                  BlendMovie(10),
                  {{150, 50, QColor(55, 155, 205)}, {250, 50, QColor(0, 0, 0)}}},
        MovieCase{"overlay", BlendMovie(13), {{150, 50, QColor(188, 118, 78)}}},
        MovieCase{"hard light", BlendMovie(14), {{150, 50, QColor(157, 127, 167)}}},
        MovieCase{"alpha keeps the layer where the object is, at its alpha",
                  LayerMovie(11),
                  {{150, 50, QColor(255, 127, 127)}, {50, 50, kWhite}, {250, 50, kWhite}}},
        MovieCase{"erase clears the layer where the object is, by its alpha",
                  LayerMovie(12),
                  {{150, 50, QColor(255, 127, 127)}, {50, 50, Qt::red}, {250, 50, kWhite}}},
        MovieCase{"alpha outside any layer draws nothing",
                  BlendMovie(11),
                  {{150, 50, QColor(200, 100, 50)}, {250, 50, kWhite}}}),
    MovieCaseName);

// A blur and a drop shadow are skipped: the object is drawn without them and
// the problem log says so.
TEST(PlaceObject3, FiltersAreLeftOutAndLogged) {
    const Bytes blur{1, 0, 0, 4, 0, 0, 0, 4, 0, 0x20};
    const Bytes shadow{0, 0, 0, 0, 255, 0, 0, 4, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 1, 0x20};
    auto player = PlayerOf(MovieOf(
        {Rectangles(), PlaceObject3({.depth = 1, .characterId = 2}, 0, Concat({{2}, blur, shadow})),
         ShowFrame()}));
    EXPECT_EQ(CheckPixels(Draw(*player, 550, 400), {{150, 50, QColor(100, 150, 200)}}), "");
    ASSERT_EQ(player->Problems().Entries().size(), 1u);
    EXPECT_NE(player->Problems().Entries().front().details.find("2 filter(s)"), std::string::npos);
}

} // namespace
} // namespace swftest
