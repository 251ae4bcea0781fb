// Sharing against the card's playing time: the goal is every form together
// faster than the card plays. Run pinned to one processor (taskset -c 0) to
// hold it against one core; the encoders' own threads then share that core.
// And a merge of a thousand rows through joyvane-cli, in cards per second.
#include "BenchCards.h"
#include "BenchFolder.h"
#include "ProcessMemory.h"

#include "editor/export/MoviePlayback.h"
#include "editor/export/ShareJob.h"
#include "editor/generation/ClockRandomSource.h"
#include "editor/generation/HeadlessHost.h"
#include "editor/generation/QuillotPool.h"
#include "editor/generation/TFlashCard.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using namespace joyvane;

const std::filesystem::path kBin(JOYVANE_BIN_DIR);
const std::filesystem::path kTemplates = std::filesystem::path(JOYVANE_DATA_DIR) / "template";

// A working folder of this program's own for one benchmark.
class BenchFolder : public benchcards::BenchFolder {
public:
    BenchFolder() : benchcards::BenchFolder("joyvane-share-bench") {}
};

void Compile(CardDocument& document, const std::filesystem::path& movie) {
    ClockRandomSource random;
    HeadlessHost host;
    TFlashCard driver(document, std::make_unique<QuillotPool>(), random, host);
    driver.MakeSwf(movie);
}

// Every form at the default size, twice the stage. `realtime` is the share's
// time over the card's playing time: below 1 is faster than real time.
void ShareEveryForm(benchmark::State& state, const std::filesystem::path& movie,
                    const BenchFolder& folder) {
    const MoviePlayback playback(movie, OfflineSound::Silent);
    const double playingSeconds = double(playback.FrameCount()) / playback.FrameRate();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Share({.movie = movie,
               .loops = true,
               .folder = folder.Path() / "shared",
               .name = "card",
               .forms = kEveryShareForm,
               .size = std::nullopt});
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["playing_s"] = playingSeconds;
    state.counters["realtime"] = seconds / double(state.iterations()) / playingSeconds;
    state.counters["peak_MB"] = benchmemory::PeakMegabytes();
}

void ShareBirthday(benchmark::State& state) {
    BenchFolder folder;
    CardDocument document(folder.Path());
    document.Open(kTemplates / "normal.jvd");
    Compile(document, folder.Path() / "movie.swf");
    ShareEveryForm(state, folder.Path() / "movie.swf", folder);
}
BENCHMARK(ShareBirthday)->Unit(benchmark::kMillisecond)->Iterations(3);

void ShareBusyCard(benchmark::State& state) {
    BenchFolder folder;
    CardDocument document(folder.Path());
    benchcards::MakeBusyCard(document, kTemplates);
    Compile(document, folder.Path() / "movie.swf");
    ShareEveryForm(state, folder.Path() / "movie.swf", folder);
}
BENCHMARK(ShareBusyCard)->Unit(benchmark::kMillisecond)->Iterations(1);

// A card greeting each of `rows` people by name, made by joyvane-cli as a
// user runs it, with a worker for each processor. A video takes a second or
// more a card, so the video merge is timed on fewer rows.
void Merge(benchmark::State& state, const char* form, int rows) {
    BenchFolder folder;
    const std::filesystem::path card = folder.Path() / "card.jvd";
    const std::string cli = (kBin / "joyvane-cli").string();
    const std::string quiet = " >/dev/null 2>&1";
    std::system((cli + " card new '" + card.string() + "' --template normal" + quiet).c_str());
    std::system(
        (cli + " card add-text '" + card.string() + "' 'Dear {name}' --y 10" + quiet).c_str());
    std::ofstream list(folder.Path() / "people.csv");
    list << "name\n";
    for (int row = 1; row <= rows; ++row) {
        list << "Person " << row << "\n";
    }
    list.close();
    double seconds = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(folder.Path() / "out");
        const auto start = std::chrono::steady_clock::now();
        const std::string command = cli + " merge '" + card.string() + "' '" +
                                    (folder.Path() / "people.csv").string() + "' -o '" +
                                    (folder.Path() / "out").string() + "' " + form + quiet;
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the merge failed");
            return;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["cards_per_s"] = rows * double(state.iterations()) / seconds;
}
BENCHMARK_CAPTURE(Merge, Swf, "--swf", 1000)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Merge, Mp4, "--mp4", 60)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
