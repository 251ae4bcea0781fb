#pragma once

#include "viewer/player/Player.h"

#include <QSize>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace benchframes {

// Plays and draws one frame of `player` at `target` per iteration, and
// reports frames per second beside the movie's own rate.
void PlayAndDrawFrames(benchmark::State& state, player::Player& player, const QSize& target);

// Loads a movie with `load` and draws its first frame at `target`, once per
// iteration.
void LoadAndDrawFirstFrame(benchmark::State& state,
                           const std::function<std::unique_ptr<player::Player>()>& load,
                           const QSize& target);

} // namespace benchframes
