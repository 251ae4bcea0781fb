// The player engine: frames played and drawn per second at 800 x 600 on one
// core, and the time from a movie file to its first frame painted, for the
// Birthday card, the busy card of generation_bench (ten 127-character texts
// animated character by character, ten zooming pictures) and a card of ten
// large zooming pictures. The goals: four times the movie's frame rate, and
// the first frame within 16 ms (Birthday) and 50 ms (busy).
#include "BenchCards.h"
#include "FrameLoop.h"

#include "editor/document/CardDocument.h"
#include "editor/generation/ClockRandomSource.h"
#include "editor/generation/HeadlessHost.h"
#include "editor/generation/QuillotPool.h"
#include "editor/generation/TFlashCard.h"

#include "viewer/player/Player.h"
#include "viewer/swf/Movie.h"
#include "viewer/swf/MovieIndex.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <unistd.h>

namespace {

using namespace joyvane;
using benchcards::AddPicture;

const std::filesystem::path TemplateFolder = std::filesystem::path(JOYVANE_DATA_DIR) / "template";
const QSize kTarget(800, 600);

// The movies are compiled once into a folder of their own.
class BenchMovies {
public:
    BenchMovies()
        : m_folder(std::filesystem::temp_directory_path() /
                   ("joyvane-player-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        Compile("birthday",
                [](CardDocument& document) { document.Open(TemplateFolder / "normal.jvd"); });
        Compile("busy",
                [](CardDocument& document) { benchcards::MakeBusyCard(document, TemplateFolder); });
        const std::filesystem::path large = m_folder / "large.jpg";
        NoisyPicture().save(QString::fromStdString(large.string()), "JPG", 75);
        Compile("pictures", [&large](CardDocument& document) {
            document.NewFromTemplate(TemplateFolder / "blank.jvd");
            for (int index = 0; index < 10; ++index) {
                AddPicture(document, 800, 600, large, "Zoom In");
            }
        });
    }
    ~BenchMovies() { std::filesystem::remove_all(m_folder); }

    std::filesystem::path Movie(const std::string& name) const {
        return m_folder / (name + ".swf");
    }

private:
    template <class Fill> void Compile(const std::string& name, Fill fill) {
        const std::filesystem::path cardFolder = m_folder / name;
        std::filesystem::create_directories(cardFolder);
        CardDocument document(cardFolder);
        fill(document);
        ClockRandomSource random;
        HeadlessHost host;
        TFlashCard driver(document, std::make_unique<QuillotPool>(), random, host);
        driver.MakeSwf(Movie(name));
    }

    // 800 x 600 of coloured noise: the worst case for JPEG size and decoding.
    static QImage NoisyPicture() {
        QImage image(800, 600, QImage::Format_RGB32);
        std::mt19937 random(7);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                image.setPixel(x, y, qRgb(x % 256, y % 256, int(random() % 256)));
            }
        }
        return image;
    }

    std::filesystem::path m_folder;
};

const BenchMovies& Movies() {
    static BenchMovies movies;
    return movies;
}

// Every frame of the movie in turn, each played and drawn; the movie loops.
void FramesPerSecond(benchmark::State& state, const std::string& name) {
    player::Player player(swf::IndexMovieFile(Movies().Movie(name)));
    benchframes::PlayAndDrawFrames(state, player, kTarget);
    state.counters["movie_frames"] = double(player.FrameCount());
}

// From the file on disk to the first frame painted.
void LoadToFirstFrame(benchmark::State& state, const std::string& name) {
    const std::filesystem::path path = Movies().Movie(name);
    benchframes::LoadAndDrawFirstFrame(
        state, [&path] { return std::make_unique<player::Player>(swf::IndexMovieFile(path)); },
        kTarget);
    state.counters["movie_bytes"] = double(std::filesystem::file_size(path));
}

// One frame back from the last, as the Back command does: the timeline is
// rebuilt from frame 0.
void StepBackFromTheEnd(benchmark::State& state, const std::string& name) {
    player::Player player(swf::IndexMovieFile(Movies().Movie(name)));
    const size_t last = player.FrameCount() - 1;
    for (auto _ : state) {
        player.GotoFrame(last);
        player.GotoFrame(last - 1);
    }
}

// A movie just loaded, shown at its last frame: the editor's preview after
// an edit made there. No snapshots exist yet, so every frame is stepped.
void FreshMovieAtLastFrame(benchmark::State& state, const std::string& name) {
    const auto bytes =
        std::make_shared<const std::vector<uint8_t>>(swf::ReadMovieBytes(Movies().Movie(name)));
    for (auto _ : state) {
        player::Player player(swf::IndexMovieBytes(bytes));
        player.GotoFrame(player.FrameCount() - 1);
    }
}

// From the last frame to frame 1 and back, as a user drags the slider end to
// end; the first round lays the snapshots down and is not counted.
void LastToSecondAndBack(benchmark::State& state, const std::string& name) {
    player::Player player(swf::IndexMovieFile(Movies().Movie(name)));
    const size_t last = player.FrameCount() - 1;
    player.GotoFrame(last);
    player.GotoFrame(1);
    for (auto _ : state) {
        player.GotoFrame(last);
        player.GotoFrame(1);
    }
    state.counters["snapshot_MB"] = double(player.Snapshots().Bytes()) / (1 << 20);
}

// The slider swept backwards over every frame, one jump each, after one
// forward pass.
void SliderSweepBackwards(benchmark::State& state, const std::string& name) {
    player::Player player(swf::IndexMovieFile(Movies().Movie(name)));
    const size_t last = player.FrameCount() - 1;
    player.GotoFrame(last);
    for (auto _ : state) {
        for (size_t frame = last + 1; frame-- > 0;) {
            player.GotoFrame(frame);
        }
        state.PauseTiming();
        player.GotoFrame(last);
        state.ResumeTiming();
    }
    state.counters["frames"] = double(player.FrameCount());
}

BENCHMARK_CAPTURE(FramesPerSecond, Birthday, std::string("birthday"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FramesPerSecond, Busy, std::string("busy"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FramesPerSecond, Pictures, std::string("pictures"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadToFirstFrame, Birthday, std::string("birthday"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadToFirstFrame, Busy, std::string("busy"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadToFirstFrame, Pictures, std::string("pictures"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StepBackFromTheEnd, Busy, std::string("busy"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FreshMovieAtLastFrame, Busy, std::string("busy"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LastToSecondAndBack, Busy, std::string("busy"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SliderSweepBackwards, Busy, std::string("busy"))->Unit(benchmark::kMillisecond);

} // namespace
