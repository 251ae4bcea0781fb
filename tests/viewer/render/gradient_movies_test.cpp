// Gradient fills as the format's players draw them, one movie per feature:
// a 200 x 50 pixel rectangle at the origin (a 200 x 200 one for the radial
// cases) filled with one gradient, checked by pixels along its middle.
#include "viewer/HandMovies.h"
#include "viewer/RenderFixtures.h"

#include <gtest/gtest.h>

namespace swftest {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr int32_t kWidth = 4000;  // twips
constexpr int32_t kHeight = 1000; // twips
// The gradient square (32768 twips) over the whole width, or over its middle
// half from 50 to 150 pixels.
constexpr int32_t kWholeWidth = 8000;
constexpr int32_t kMiddleHalf = 4000;
constexpr uint8_t kReflect = 0x40;
constexpr uint8_t kRepeat = 0x80;
constexpr uint8_t kLinearRgb = 0x10;

Bytes GradientMovie(int version, GradientSpec gradient, int32_t height = kHeight) {
    gradient.translateX = kWidth / 2;
    gradient.translateY = height / 2;
    return MovieOf({GradientRectangleShape(version, 1, kWidth, height, gradient),
                    PlaceObject2({.depth = 1, .characterId = 1}), ShowFrame()});
}

GradientSpec RedToBlue(int32_t scale, uint8_t modes = 0) {
    return {.modes = modes, .stops = {{0, kRed}, {255, kBlue}}, .scale = scale};
}

// Fifteen stops, red and blue by turns, 18 ratios apart.
GradientSpec FifteenStops() {
    GradientSpec gradient{.scale = kWholeWidth};
    for (uint8_t index = 0; index < 15; ++index) {
        gradient.stops.push_back({uint8_t(index * 18), index % 2 ? kBlue : kRed});
    }
    return gradient;
}

// A radial gradient of 100 pixels' radius around the centre of the square,
// its focus halfway to the right edge.
GradientSpec FocalRedToBlue() {
    return {.fillType = 0x13,
            .stops = {{0, kRed}, {255, kBlue}},
            .scale = kWholeWidth,
            .focalPoint = 128};
}

INSTANTIATE_TEST_SUITE_P(
    Gradients, MoviePixels,
    testing::Values(
        MovieCase{"fifteen stops in DefineShape 1",
                  GradientMovie(1, FifteenStops()),
                  {{0, 25, Qt::red, 12}, {127, 25, Qt::blue, 12}, {198, 25, Qt::red, 4}}},
        MovieCase{"pad colours beyond the first and last stops",
                  GradientMovie(3, {.stops = {{64, kRed}, {191, kBlue}}, .scale = kMiddleHalf}),
                  {{10, 25, Qt::red},
                   {60, 25, Qt::red},
                   {140, 25, Qt::blue},
                   {190, 25, Qt::blue},
                   {100, 25, QColor(125, 0, 130), 6}}},
        MovieCase{"reflect spread in DefineShape 2",
                  GradientMovie(2, RedToBlue(kMiddleHalf, kReflect)),
                  {{25, 25, QColor(190, 0, 65), 6}, {175, 25, QColor(65, 0, 190), 6}}},
        MovieCase{"repeat spread in DefineShape 4",
                  GradientMovie(4, RedToBlue(kMiddleHalf, kRepeat)),
                  {{25, 25, QColor(65, 0, 190), 6}, {175, 25, QColor(190, 0, 65), 6}}},
        MovieCase{
            "focal radial gradient",
            GradientMovie(4, FocalRedToBlue(), kWidth),
            {{150, 100, Qt::red, 8}, {100, 100, QColor(170, 0, 85), 8}, {198, 100, Qt::blue, 12}}},
        MovieCase{"linear-RGB interpolation blends in linear light",
                  GradientMovie(3, RedToBlue(kWholeWidth, kLinearRgb)),
                  {{100, 25, QColor(188, 0, 189), 5}, {0, 25, Qt::red, 4}}},
        MovieCase{"a repeated ratio is a hard step",
                  GradientMovie(3, {.stops = {{0, kRed}, {128, kRed}, {128, kBlue}, {255, kBlue}},
                                    .scale = kWholeWidth}),
                  {{98, 25, Qt::red}, {102, 25, Qt::blue}}},
        MovieCase{"a ratio lower than the one before it counts as equal",
                  GradientMovie(3, {.stops = {{0, kRed}, {200, kGreen}, {100, kBlue}},
                                    .scale = kWholeWidth}),
                  {{78, 25, QColor(127, 128, 0), 5}, {190, 25, Qt::blue}}},
        MovieCase{"a gradient without stops draws nothing",
                  GradientMovie(3, {.scale = kWholeWidth}),
                  {{100, 25, Qt::white}}}),
    MovieCaseName);

} // namespace
} // namespace swftest
