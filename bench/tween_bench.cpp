// The player engine on movies made by other tools of the format's early
// years: frames played and drawn per second at 800 x 600 for 200 shape
// tweens with gradients (goal: four times the movie's frame rate), and the
// time from a 5 MB movie in memory to its first frame painted (goal: under
// 50 ms). The movies are made by hand, as the viewer tests make theirs.
#include "FrameLoop.h"
#include "viewer/HandMovies.h"

#include "viewer/player/Player.h"
#include "viewer/swf/MovieIndex.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace swftest;

const QSize kTarget(800, 600);
constexpr int kTweens = 200;
constexpr int kCharacters = 10;
constexpr int kFrames = 60;
constexpr uint16_t kRatioEnd = 65535;

void Append(Bytes& tags, const Bytes& more) { tags.insert(tags.end(), more.begin(), more.end()); }

// Ten tweens, each a small square with a radial gradient that grows and
// moves into a larger one whose gradient turns the other way.
Bytes TweenDefinitions() {
    Bytes definitions;
    for (int index = 0; index < kCharacters; ++index) {
        const GradientSpec start{.fillType = 0x12,
                                 .stops = {{0, {255, uint8_t(index * 20), 0}},
                                           {128, {255, 255, 255}},
                                           {255, {0, 0, 255}}},
                                 .scale = 2000,
                                 .translateX = 500,
                                 .translateY = 500};
        GradientSpec end = start;
        end.stops = {{0, {0, 0, 255}}, {128, {0, 0, 0}}, {255, {255, uint8_t(index * 20), 0}}};
        end.scale = 4000;
        end.translateX = end.translateY = 1500;
        Append(definitions,
               MorphRectangle(2, uint16_t(1 + index), {0, 0, 1000, 1000, {}, start, 20, {}},
                              {500, 500, 2500, 2500, {}, end, 200, {}}, true));
    }
    return definitions;
}

// 200 placements over the stage, each at its own point of its tween, moved
// on by one ratio step every frame.
Bytes TweenMovie() {
    Bytes tags = TweenDefinitions();
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int index = 0; index < kTweens; ++index) {
            const auto ratio = uint16_t((frame + index) % kFrames * kRatioEnd / (kFrames - 1));
            Placement placement{.depth = uint16_t(1 + index),
                                .translateX = index % 20 * 540,
                                .translateY = index / 20 * 760,
                                .ratio = ratio};
            if (frame == 0) {
                placement.characterId = uint16_t(1 + index % kCharacters);
            }
            Append(tags, PlaceObject2(placement));
        }
        Append(tags, ShowFrame());
    }
    return MovieOf({tags}, kFrames);
}

// About 5 MB: a thousand frames, each defining a line of 1 000 points and
// showing it in place of the one before.
Bytes FiveMegabyteMovie() {
    constexpr int kShapes = 1000;
    constexpr int kPoints = 1000;
    Bytes tags;
    for (int shape = 0; shape < kShapes; ++shape) {
        std::vector<Point> points;
        for (int point = 0; point < kPoints; ++point) {
            points.push_back({point * 11, 4000 + (point * 37 + shape * 13) % 3000});
        }
        Append(tags, LineShape4(uint16_t(1 + shape), points, {.width = 40}));
        Append(tags, PlaceObject2({.depth = 1, .characterId = uint16_t(1 + shape)}));
        Append(tags, ShowFrame());
    }
    return MovieOf({tags}, kShapes);
}

void TweensFramesPerSecond(benchmark::State& state) {
    player::Player player(swf::IndexMovie(TweenMovie()));
    benchframes::PlayAndDrawFrames(state, player, kTarget);
}

void FiveMegabytesToFirstFrame(benchmark::State& state) {
    const auto movie = std::make_shared<const std::vector<uint8_t>>(FiveMegabyteMovie());
    benchframes::LoadAndDrawFirstFrame(
        state, [&movie] { return player::Player::FromBytes(movie); }, kTarget);
    state.counters["movie_bytes"] = double(movie->size());
}

BENCHMARK(TweensFramesPerSecond)->Unit(benchmark::kMillisecond);
BENCHMARK(FiveMegabytesToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
