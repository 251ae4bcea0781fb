// Movies with a faulty part play the rest, as the format's players did: a
// definition that cannot be read is left out, one that runs out part way is
// drawn as far as it goes, and the problem log names each.
#include "viewer/HandMovies.h"
#include "viewer/RenderFixtures.h"

#include <gtest/gtest.h>

namespace swftest {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlue(0, 0, 255);

// Offset of the fill style type in the tag bytes of a RectangleShape of
// version 3: header, identifier, the 11-byte RECT and the style count.
constexpr size_t kRectangleFillTypeOffset = 2 + 2 + 11 + 1;
// The rectangle's last two edges and end record, which a movie cut 13 bytes
// early (with its End tag) loses.
constexpr size_t kLastTwoEdgesBytes = 13;

bool LogNames(const player::Player& player, const std::string& text) {
    for (const player::Problem& problem : player.Problems().Entries()) {
        if (problem.details.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(TolerantReading, AFaultyDefinitionIsLeftOutAndTheRestPlays) {
    Bytes faulty = RectangleShape(3, 1, 0, 0, 2000, 2000, {255, 0, 0});
    faulty[kRectangleFillTypeOffset] = 0x77; // no such fill style
    auto player = PlayerOf(MovieOf({faulty, RectangleShape(3, 2, 4000, 0, 6000, 2000, {0, 0, 255}),
                                    PlaceObject2({.depth = 1, .characterId = 1}),
                                    PlaceObject2({.depth = 2, .characterId = 2}), ShowFrame()}));
    EXPECT_EQ(CheckPixels(Draw(*player, 550, 400), {{50, 50, kWhite}, {250, 50, kBlue}}), "");
    EXPECT_TRUE(LogNames(*player, "character 1 (DefineShape3) is left out"));
}

// The download stops inside the last definition, after two of its
// rectangle's four edges: the triangle they close is drawn.
TEST(TolerantReading, ADefinitionCutShortIsDrawnAsFarAsItGoes) {
    Bytes movie = MovieOf({PlaceObject2({.depth = 1, .characterId = 1}),
                           RectangleShape(3, 1, 0, 0, 4000, 2000, {0, 0, 255})});
    movie.resize(movie.size() - kLastTwoEdgesBytes);
    auto player = PlayerOf(movie);
    EXPECT_EQ(CheckPixels(Draw(*player, 550, 400), {{190, 10, kBlue}, {10, 90, kWhite}}), "");
    EXPECT_TRUE(LogNames(*player, "read as far as it goes"));
    EXPECT_TRUE(
        LogNames(*player, "character 1 (DefineShape3) is drawn as far as it could be read"));
}

} // namespace
} // namespace swftest
