// DefineShape4 lines, one movie per feature: caps, joins and miter limits,
// widths that keep out of the object's scale, lines painted with a fill, and
// paths that close. Lines are 20 pixels wide unless a case says otherwise.
#include "viewer/HandMovies.h"
#include "viewer/RenderFixtures.h"

#include <gtest/gtest.h>

namespace swftest {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlue(0, 0, 255);
constexpr uint8_t kRound = 0, kNone = 1, kSquare = 2;
constexpr uint8_t kBevel = 1, kMiter = 2;

Bytes LineMovie(const std::vector<Point>& points, const LineSpec& line,
                int32_t scaleY = kFixedOne) {
    return MovieOf({LineShape4(1, points, line),
                    PlaceObject2({.depth = 1, .characterId = 1, .scaleY = scaleY}), ShowFrame()});
}

// From 50 to 150 pixels along y = 100.
const std::vector<Point> kStraight{{1000, 2000}, {3000, 2000}};
// Up from (50, 150) to a tip at (100, 50), and down to (150, 150).
const std::vector<Point> kVee{{1000, 3000}, {2000, 1000}, {3000, 3000}};
// The same tip between legs 20 pixels apart at the foot: its miter would
// reach 100 pixels above the tip.
const std::vector<Point> kSharpVee{{1800, 3000}, {2000, 1000}, {2200, 3000}};
// The square from 50 to 150 pixels, back at its start.
const std::vector<Point> kSquarePath{
    {1000, 1000}, {3000, 1000}, {3000, 3000}, {1000, 3000}, {1000, 1000}};
// Two pixels wide at y = 25, drawn four times as high: at y = 100.
const std::vector<Point> kThinHigh{{1000, 500}, {3000, 500}};
constexpr int32_t kFourTimes = 4 * kFixedOne;

INSTANTIATE_TEST_SUITE_P(
    LineStyles, MoviePixels,
    testing::Values(
        MovieCase{"round caps",
                  LineMovie(kStraight, {.startCap = kRound, .endCap = kRound}),
                  {{158, 100, kBlue}, {158, 108, kWhite}}},
        MovieCase{"square caps",
                  LineMovie(kStraight, {.startCap = kSquare, .endCap = kSquare}),
                  {{158, 108, kBlue}, {42, 92, kBlue}}},
        MovieCase{"no caps",
                  LineMovie(kStraight, {.startCap = kNone, .endCap = kNone}),
                  {{147, 100, kBlue}, {153, 100, kWhite}, {47, 100, kWhite}}},
        MovieCase{"miter join within its limit",
                  LineMovie(kSharpVee, {.join = kMiter, .miterLimit = 10 << 8}),
                  {{100, 10, kBlue}}},
        MovieCase{"miter join cut at its limit",
                  LineMovie(kSharpVee, {.join = kMiter, .miterLimit = 1 << 8}),
                  {{100, 24, kWhite}, {100, 34, kBlue}}},
        MovieCase{
            "bevel join", LineMovie(kVee, {.join = kBevel}), {{100, 43, kWhite}, {100, 47, kBlue}}},
        MovieCase{"width follows the object's scale",
                  LineMovie(kThinHigh, {.width = 40}, kFourTimes),
                  {{100, 103, kBlue}}},
        MovieCase{"width follows no scale",
                  LineMovie(kThinHigh,
                            {.width = 40, .noHorizontalScale = true, .noVerticalScale = true},
                            kFourTimes),
                  {{100, 103, kWhite}, {100, 100, kBlue, 80}}},
        MovieCase{"width follows the vertical scale only",
                  LineMovie(kThinHigh, {.width = 40, .noHorizontalScale = true}, kFourTimes),
                  {{100, 103, kBlue}}},
        MovieCase{"width follows the horizontal scale only",
                  LineMovie(kThinHigh, {.width = 40, .noVerticalScale = true}, kFourTimes),
                  {{100, 103, kWhite}}},
        MovieCase{"line painted with a gradient",
                  LineMovie({{1000, 2000}, {5000, 2000}},
                            {.startCap = kNone,
                             .endCap = kNone,
                             .fill = GradientSpec{.stops = {{0, {255, 0, 0}}, {255, {0, 0, 255}}},
                                                  .scale = 8000,
                                                  .translateX = 3000}}),
                  {{52, 100, QColor(255, 0, 0), 8}, {248, 100, kBlue, 8}}},
        MovieCase{"a path back at its start closes with a join",
                  LineMovie(kSquarePath, {.startCap = kNone, .join = kMiter, .endCap = kNone}),
                  {{43, 43, kBlue}, {43, 100, kBlue}}},
        MovieCase{"NoClose leaves the ends of a path apart",
                  LineMovie(kSquarePath,
                            {.startCap = kNone, .join = kMiter, .endCap = kNone, .noClose = true}),
                  {{43, 43, kWhite}, {43, 100, kBlue}, {157, 157, kBlue}}}),
    MovieCaseName);

} // namespace
} // namespace swftest
