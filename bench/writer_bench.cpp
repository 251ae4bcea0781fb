// Building and writing a large movie: the moving rectangles of
// MovingRectangles.h, at 600 frames (a depth per placement) and 1 000 frames
// (depths shared between placements that never meet).
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "MovingRectangles.h"

namespace {

using benchmovies::BuildMovingRectangles;
using benchmovies::kRectanglesPerFrame;
using benchmovies::MakeRectangles;

std::filesystem::path OutputPath() {
    return std::filesystem::temp_directory_path() / "joyvane-writer-bench.swf";
}

void BM_BuildAndWriteMovie(benchmark::State& state) {
    const auto frames = static_cast<int>(state.range(0));
    std::vector<quillot::swfObject> rectangles = MakeRectangles();
    const std::string path = OutputPath().string();
    std::size_t bytes = 0;
    for (auto _ : state) {
        quillot::swfMovie movie;
        BuildMovingRectangles(movie, rectangles, frames);
        movie.WriteMovie(path);
        bytes = std::filesystem::file_size(path);
    }
    const double placements = static_cast<double>(frames) * kRectanglesPerFrame;
    // Shown in seconds per placement (with an SI prefix).
    state.counters["per_placement"] = benchmark::Counter(
        placements, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["output_MB"] = static_cast<double>(bytes) / 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
    std::filesystem::remove(path);
}
BENCHMARK(BM_BuildAndWriteMovie)->Arg(600)->Arg(1000)->Unit(benchmark::kMillisecond);

// The physical floor: copying the same number of bytes once.
void BM_MemcpyOfMovieSize(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    std::vector<char> from(size, 1), to(size);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), size);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(size) * state.iterations());
}
// Roughly the output size of the movie above; the benchmark prints the exact
// figure as output_MB.
BENCHMARK(BM_MemcpyOfMovieSize)->Arg(1'650'000)->Arg(2'750'000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
