// Exact geometry at 1:1 (the 550 x 400 pixel stage of the fixtures drawn at
// 550 x 400): edges, placement matrices and colour transforms.
#include "viewer/HandMovies.h"
#include "viewer/RenderFixtures.h"

#include <gtest/gtest.h>

namespace swftest {
namespace {

// The stage is drawn at 1:1, so 20 twips make one pixel.
constexpr int kWidth = 550;
constexpr int kHeight = 400;
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

// The movie has one frame with one shape placed once. The placement decides the matrix and the
// colour transform.
Bytes OneShapeMovie(const Bytes& shape, const Placement& placement) {
    return MovieBytes(Concat({shape, PlaceObject2(placement), ShowFrame(), EndTag()}), 1);
}

// 1000 / 20 = 50 and 3000 / 20 = 150, so the red columns are 50 to 149. 2000 / 20 = 100, so the
// red rows are 50 to 99. The white checks sit one pixel outside each edge.
TEST(Geometry, RectangleCoversExactlyItsPixels) {
    // 1000..3000 x 1000..2000 twips: pixels 50..149 x 50..99.
    const Bytes movie = OneShapeMovie(RectangleShape(3, 1, 1000, 1000, 3000, 2000, {255, 0, 0}),
                                      {.depth = 1, .characterId = 1});
    const QImage image = DrawAfter(movie, 0, kWidth, kHeight);
    EXPECT_EQ(CheckPixels(image, {{50, 50, kRed, 0},
                                  {149, 99, kRed, 0},
                                  {100, 75, kRed, 0},
                                  {49, 75, kWhite, 0},
                                  {150, 75, kWhite, 0},
                                  {100, 49, kWhite, 0},
                                  {100, 100, kWhite, 0}}),
              "");
}

// The right edge is at 3010 / 20 = 150.5, so pixel 150 is half covered, like pixel 50. Half red
// over white gives (255, 128, 128).
TEST(Geometry, EdgeThroughThePixelMiddleHalfCoversIt) {
    // 1010 twips is 50.5 pixels: pixel 50 is half red, pixel 150 too.
    const Bytes movie = OneShapeMovie(RectangleShape(3, 1, 1010, 1000, 3010, 2000, {255, 0, 0}),
                                      {.depth = 1, .characterId = 1});
    const QImage image = DrawAfter(movie, 0, kWidth, kHeight);
    const QColor half(255, 128, 128);
    EXPECT_EQ(CheckPixels(image, {{50, 75, half, 12}, {150, 75, half, 12}, {51, 75, kRed, 0}}), "");
}

struct MatrixCase {
    const char* name;
    Placement placement;
    std::vector<ExpectedPixel> pixels;
};

void PrintTo(const MatrixCase& matrixCase, std::ostream* out) { *out << matrixCase.name; }

class PlacementMatrix : public testing::TestWithParam<MatrixCase> {};

// Each case moves the shape only through the placement's matrix fields.
TEST_P(PlacementMatrix, PutsTheShapeWhereTheMatrixSays) {
    // The shape is 0..2000 x 0..1000 twips: 100 x 50 pixels at the origin.
    const Bytes movie =
        OneShapeMovie(RectangleShape(3, 1, 0, 0, 2000, 1000, {255, 0, 0}), GetParam().placement);
    EXPECT_EQ(CheckPixels(DrawAfter(movie, 0, kWidth, kHeight), GetParam().pixels), "");
}

// Translation: 4000 / 20 = 200 and 3000 / 20 = 150, so the 100 x 50 shape covers 200..299 x
// 150..199. Scale by two doubles the shape to 200 x 100, ending at pixel (199, 99). Mirrored: x
// from 0 to 2000 maps to 3000 down to 1000 twips, which is pixels 50 to 150.
INSTANTIATE_TEST_SUITE_P(
    Geometry, PlacementMatrix,
    testing::Values(
        MatrixCase{"translation",
                   {.depth = 1, .characterId = 1, .translateX = 4000, .translateY = 3000},
                   {{200, 150, kRed, 0},
                    {299, 199, kRed, 0},
                    {199, 175, kWhite, 0},
                    {300, 175, kWhite, 0},
                    {250, 200, kWhite, 0}}},
        MatrixCase{"scale by two",
                   {.depth = 1, .characterId = 1, .scaleX = 2 * kFixedOne, .scaleY = 2 * kFixedOne},
                   {{199, 99, kRed, 0}, {200, 50, kWhite, 0}, {50, 100, kWhite, 0}}},
        MatrixCase{"quarter turn",
                   // x' = -y + 4000, y' = x + 1000: 150..200 x 50..150 pixels.
                   {.depth = 1,
                    .characterId = 1,
                    .translateX = 4000,
                    .translateY = 1000,
                    .scaleX = 0,
                    .scaleY = 0,
                    .rotateSkew0 = kFixedOne,
                    .rotateSkew1 = -kFixedOne},
                   {{150, 50, kRed, 0},
                    {199, 149, kRed, 0},
                    {149, 100, kWhite, 0},
                    {200, 100, kWhite, 0},
                    {175, 49, kWhite, 0},
                    {175, 150, kWhite, 0}}},
        MatrixCase{
            "mirrored and moved",
            // x' = -x + 3000: 50..150 pixels.
            {.depth = 1, .characterId = 1, .translateX = 3000, .scaleX = -kFixedOne},
            {{50, 0, kRed, 0}, {149, 49, kRed, 0}, {49, 25, kWhite, 0}, {150, 25, kWhite, 0}}}),
    [](const auto& info) { return TestNameOf(info.param.name); });

// Multiply terms count 256 as one. Add terms are added after multiplying, and each sum is clamped
// to 0..255.
struct TransformCase {
    const char* name;
    ColorTerms terms;
    QColor expected; // of the red rectangle over white
};

void PrintTo(const TransformCase& transformCase, std::ostream* out) { *out << transformCase.name; }

class ColorTransformCase : public testing::TestWithParam<TransformCase> {};

// The red shape covers pixels 0..99 x 0..49, and the check at (50, 25) falls inside it.
TEST_P(ColorTransformCase, GivesTheComputedColour) {
    const Bytes movie =
        OneShapeMovie(RectangleShape(3, 1, 0, 0, 2000, 1000, {255, 0, 0}),
                      {.depth = 1, .characterId = 1, .colorTransform = GetParam().terms});
    EXPECT_EQ(CheckPixels(DrawAfter(movie, 0, kWidth, kHeight), {{50, 25, GetParam().expected, 1}}),
              "");
}

// Halved red: 255 × 128 / 256 ≈ 128. Negative multiply: red is −255 + 255 = 0 and blue is 0 + 40.
// Clamp: red is 510 + 100 and green is 0 + 300, and both become 255. Half alpha blends red halfway
// toward the white behind it.
INSTANTIATE_TEST_SUITE_P(
    Geometry, ColorTransformCase,
    testing::Values(
        TransformCase{"halved red", {{128, 256, 256, 256}, {0, 0, 0, 0}}, QColor(128, 0, 0)},
        TransformCase{
            "added green and blue", {{256, 256, 256, 256}, {0, 100, 50, 0}}, QColor(255, 100, 50)},
        TransformCase{
            "half alpha over white", {{256, 256, 256, 128}, {0, 0, 0, 0}}, QColor(255, 128, 128)},
        TransformCase{"negative multiply with add",
                      {{-256, 256, 256, 256}, {255, 0, 40, 0}},
                      QColor(0, 0, 40)},
        TransformCase{
            "sums clamp to 255", {{512, 256, 256, 256}, {100, 300, 0, 0}}, QColor(255, 255, 0)}),
    [](const auto& info) { return TestNameOf(info.param.name); });

// The 11000 x 8000 twip rectangle fills the whole stage, so any pixel outside it shows the border.
// The height matches, so the scale stays 1 and (1100 − 550) / 2 = 275. Pixels 275 to 824 are red.
TEST(Geometry, StageIsLetterboxedInItsBackgroundColour) {
    // A 550 x 400 stage drawn into 1100 x 400: 275 pixels of border each side.
    const Bytes movie = MovieBytes(
        Concat({BackgroundTag({0, 0, 255}), RectangleShape(3, 1, 0, 0, 11000, 8000, {255, 0, 0}),
                PlaceObject2({.depth = 1, .characterId = 1}), ShowFrame(), EndTag()}),
        1);
    const QColor blue(0, 0, 255);
    EXPECT_EQ(
        CheckPixels(
            DrawAfter(movie, 0, 1100, 400),
            {{274, 200, blue, 0}, {275, 200, kRed, 0}, {824, 200, kRed, 0}, {825, 200, blue, 0}}),
        "");
}

} // namespace
} // namespace swftest
