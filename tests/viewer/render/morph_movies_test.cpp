// Shape tweens drawn at the ratios of their placements: a 100-pixel red
// square at the origin that turns into a blue one 200 pixels to the right,
// and a tween of DefineMorphShape2 whose gradient and line width change.
#include "viewer/HandMovies.h"
#include "viewer/RenderFixtures.h"

#include <gtest/gtest.h>

namespace swftest {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
constexpr uint16_t kHalf = 32768;
constexpr uint16_t kEnd = 65535;

Bytes TweenMovie(const Bytes& morph, uint16_t ratio) {
    return MovieOf(
        {morph, PlaceObject2({.depth = 1, .characterId = 1, .ratio = ratio}), ShowFrame()});
}

// DefineMorphShape: a red square from 0 to 100 pixels, a blue one from 200
// to 300.
Bytes MovingSquare(uint16_t ratio) {
    return TweenMovie(
        MorphRectangle(1, 1, {0, 0, 2000, 2000, {255, 0, 0}}, {4000, 0, 6000, 2000, {0, 0, 255}}),
        ratio);
}

// DefineMorphShape2: a 200 x 100 pixel rectangle at (100, 100) filled with a
// gradient from red to blue that turns to blue to red, its black line 2
// pixels wide growing to 20.
Bytes TurningGradient(uint16_t ratio) {
    const GradientSpec redToBlue{.stops = {{0, {255, 0, 0}}, {255, {0, 0, 255}}},
                                 .scale = 8000,
                                 .translateX = 4000,
                                 .translateY = 3000};
    GradientSpec blueToRed = redToBlue;
    blueToRed.stops = {{0, {0, 0, 255}}, {255, {255, 0, 0}}};
    return TweenMovie(MorphRectangle(2, 1, {2000, 2000, 6000, 4000, {}, redToBlue, 40, {0, 0, 0}},
                                     {2000, 2000, 6000, 4000, {}, blueToRed, 400, {0, 0, 0}}, true),
                      ratio);
}

INSTANTIATE_TEST_SUITE_P(
    Tweens, MoviePixels,
    testing::Values(
        MovieCase{"tween at its start", MovingSquare(0), {{50, 50, Qt::red}, {250, 50, kWhite}}},
        MovieCase{"tween halfway",
                  MovingSquare(kHalf),
                  {{150, 50, QColor(127, 0, 128), 2}, {50, 50, kWhite}, {250, 50, kWhite}}},
        MovieCase{"tween at its end", MovingSquare(kEnd), {{250, 50, Qt::blue}, {50, 50, kWhite}}},
        MovieCase{"gradient and line at the start",
                  TurningGradient(0),
                  {{105, 150, Qt::red, 12}, {295, 150, Qt::blue, 12}, {95, 150, kWhite}}},
        MovieCase{"gradient and line halfway",
                  TurningGradient(kHalf),
                  {{120, 150, QColor(127, 0, 127), 4},
                   {280, 150, QColor(127, 0, 127), 4},
                   {96, 150, kBlack}}},
        MovieCase{"gradient and line at the end",
                  TurningGradient(kEnd),
                  {{115, 150, Qt::blue, 24}, {285, 150, Qt::red, 24}, {92, 150, kBlack}}}),
    MovieCaseName);

} // namespace
} // namespace swftest
