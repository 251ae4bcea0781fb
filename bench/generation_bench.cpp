// Generation runs on every edit, so the time of one MakeSwf (compiling the
// open card and writing its movie) is the editor's responsiveness.
#include "BenchCards.h"
#include "BenchFolder.h"
#include "ProcessMemory.h"

#include "editor/generation/ClockRandomSource.h"
#include "editor/generation/HeadlessHost.h"
#include "editor/generation/QuillotPool.h"
#include "editor/generation/TFlashCard.h"

#include "editor/document/CardDocument.h"
#include "writer/text/FontRasterizer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace joyvane;
using benchcards::AddPicture;

const std::filesystem::path TemplateFolder = std::filesystem::path(JOYVANE_DATA_DIR) / "template";

// A working folder of this program's own for one benchmark.
class BenchFolder : public benchcards::BenchFolder {
public:
    BenchFolder() : benchcards::BenchFolder("joyvane-generation-bench") {}
};

// The writer's font system (FreeType and the system's font database) comes
// up on the first text a process outlines, once: its memory is the
// process's, not a generation's. Returns what it added.
double StartFontSystem() {
    const double residentBefore = benchmemory::ResidentMegabytes();
    quillot::FontRasterizer::Instance().Outline(benchcards::kTextFace, U'W');
    return benchmemory::ResidentMegabytes() - residentBefore;
}

void RunMakeSwf(benchmark::State& state, CardDocument& document, const BenchFolder& folder) {
    ClockRandomSource random;
    HeadlessHost host;
    TFlashCard driver(document, std::make_unique<QuillotPool>(), random, host);
    const std::filesystem::path movie = folder.Path() / "movie.swf";
    const double fontSystem = StartFontSystem();
    const double residentBefore = benchmemory::ResidentMegabytes();
    for (auto _ : state)
        driver.MakeSwf(movie);
    state.counters["movie_bytes"] = static_cast<double>(std::filesystem::file_size(movie));
    // What generating adds to the open card at its highest, to hold against
    // the movie's size, and what starting the font system took: figures of
    // their own only for the first benchmark of the process
    // (--benchmark_filter), since the peak is the process's.
    state.counters["generation_MB"] = benchmemory::PeakMegabytes() - residentBefore;
    state.counters["font_system_MB"] = fontSystem;
}

void BirthdayTemplate(benchmark::State& state) {
    BenchFolder folder;
    CardDocument document(folder.Path());
    document.Open(TemplateFolder / "normal.jvd");
    RunMakeSwf(state, document, folder);
}
BENCHMARK(BirthdayTemplate)->Unit(benchmark::kMillisecond);

void BusyCard(benchmark::State& state) {
    BenchFolder folder;
    CardDocument document(folder.Path());
    benchcards::MakeBusyCard(document, TemplateFolder);
    RunMakeSwf(state, document, folder);
}
BENCHMARK(BusyCard)->Unit(benchmark::kMillisecond);

// The largest picture the picture import makes.
void LargePicture(benchmark::State& state) {
    BenchFolder folder;
    const std::filesystem::path jpeg = folder.Path() / "large.jpg";
    const std::string command =
        "convert -size 800x600 plasma:fractal -quality 75 '" + jpeg.string() + "'";
    if (std::system(command.c_str()) != 0) {
        state.SkipWithError("ImageMagick's convert could not draw the 800 x 600 picture");
        return;
    }
    CardDocument document(folder.Path());
    document.NewFromTemplate(TemplateFolder / "blank.jvd");
    AddPicture(document, 800, 600, jpeg, "-- None --");
    RunMakeSwf(state, document, folder);
}
BENCHMARK(LargePicture)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
