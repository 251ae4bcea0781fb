// Packing a 5 MB movie into a self-running card and taking it out again: what
// the user waits for after pressing OK in the conversion dialogs. Both write
// their target in full and flush it to the disk before renaming it, so the
// figures include the disk's flush.
#include "editor/packaging/SelfRunningCard.h"

#include <benchmark/benchmark.h>

#include <fstream>

#include <stdlib.h>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMovieBytes = 5 * 1000 * 1000;
constexpr std::size_t kPlayerBytes = 500 * 1000;

void WriteFile(const fs::path& file, std::size_t size, char fill) {
    const std::string bytes(size, fill);
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// A folder with a stand-in Player, the movie, and a card packed from them.
class PackingFolder {
public:
    PackingFolder() {
        std::string pattern = (fs::temp_directory_path() / "joyvane-bench-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
        WriteFile(Player(), kPlayerBytes, 'P');
        WriteFile(Movie(), kMovieBytes, 'M');
        joyvane::PackSelfRunningCard(Movie(), Card(), Player());
    }
    ~PackingFolder() { fs::remove_all(m_folder); }

    fs::path Player() const { return m_folder / "Player"; }
    fs::path Movie() const { return m_folder / "birthday.swf"; }
    fs::path Card() const { return m_folder / "birthday.exe"; }
    fs::path Unpacked() const { return m_folder / "unpacked.swf"; }

private:
    fs::path m_folder;
};

void Pack(benchmark::State& state) {
    PackingFolder folder;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            joyvane::PackSelfRunningCard(folder.Movie(), folder.Card(), folder.Player()));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * (kMovieBytes + kPlayerBytes));
}
BENCHMARK(Pack)->Unit(benchmark::kMillisecond);

void Unpack(benchmark::State& state) {
    PackingFolder folder;
    for (auto _ : state)
        benchmark::DoNotOptimize(joyvane::UnpackSelfRunningCard(folder.Card(), folder.Unpacked()));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * kMovieBytes);
}
BENCHMARK(Unpack)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
