// The edit loop: a field of the card changes, the movie is generated again
// and the preview reloads it and draws its first frame. Each stage on its
// own (the document change, the generation with its write, and its two
// halves, building the movie and writing it, then the movie parsed to its
// first frame) and the whole loop, on the Birthday card and the busy card of
// generation_bench. The goals: the whole loop within 2 ms (Birthday)
// and 33 ms (busy). Peak memory is the process's own figure; run one
// benchmark at a time (--benchmark_filter) for a figure of its own.
#include "BenchCards.h"
#include "ProcessMemory.h"

#include "editor/document/CardDocument.h"
#include "editor/document/ObjectKind.h"
#include "editor/generation/ClockRandomSource.h"
#include "editor/generation/HeadlessHost.h"
#include "editor/generation/QuillotPool.h"
#include "editor/generation/TFlashCard.h"

#include "viewer/player/Player.h"
#include "viewer/render/FrameRenderer.h"
#include "viewer/swf/MovieIndex.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

using namespace joyvane;

const std::filesystem::path TemplateFolder = std::filesystem::path(JOYVANE_DATA_DIR) / "template";
const QSize kPreviewSize(800, 600);

// One open card in a working folder of its own, with its generation driver.
class EditedCard {
public:
    explicit EditedCard(const std::function<void(CardDocument&)>& open)
        : m_folder(FreshFolder()), m_document(m_folder) {
        open(m_document);
        m_driver = std::make_unique<TFlashCard>(m_document, std::make_unique<QuillotPool>(),
                                                m_random, m_host);
        m_text = FirstText();
        m_driver->MakeSwf(Movie());
    }
    ~EditedCard() {
        m_driver.reset();
        std::filesystem::remove_all(m_folder);
    }

    // The change a keystroke makes: the first text's content, one character
    // added or taken away in turn.
    void ChangeText() {
        TXMLObjText text = m_text->ObjType().ObjText();
        std::string content = text.Content();
        if (m_grown)
            content.pop_back();
        else
            content.push_back('!');
        m_grown = !m_grown;
        text.SetContent(content);
    }
    void Generate() { m_driver->MakeSwf(Movie()); }
    void Build() { m_driver->BuildMovie(); }
    void Write() { m_driver->WriteMovie(Movie()); }
    std::filesystem::path Movie() const { return m_folder / "movie.swf"; }

private:
    static std::filesystem::path FreshFolder() {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() /
            ("joyvane-edit-loop-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }

    TXMLObj FirstText() {
        for (TXMLObj object : m_document.Movie().Obj().Items())
            if (object.ObjTypeName() == KindWord(ObjectKind::Text))
                return object;
        throw std::runtime_error("the card has no text to change");
    }

    std::filesystem::path m_folder;
    CardDocument m_document;
    ClockRandomSource m_random;
    HeadlessHost m_host;
    std::unique_ptr<TFlashCard> m_driver;
    std::optional<TXMLObj> m_text;
    bool m_grown = false;
};

void OpenBirthday(CardDocument& document) { document.Open(TemplateFolder / "normal.jvd"); }
void OpenBusy(CardDocument& document) { benchcards::MakeBusyCard(document, TemplateFolder); }

void ReportPeakMemory(benchmark::State& state) {
    state.counters["peak_MB"] = benchmemory::PeakMegabytes();
}

// The movie read and prepared up to its first frame, and that frame drawn
// into an image as the preview draws it.
void ShowFirstFrame(const std::filesystem::path& movie, QImage& image) {
    player::Player player(swf::IndexMovieFile(movie));
    render::FrameRenderer renderer(player);
    QPainter painter(&image);
    renderer.Render(painter, QRectF(image.rect()));
}

void ChangeField(benchmark::State& state, void (*open)(CardDocument&)) {
    EditedCard card(open);
    for (auto _ : state)
        card.ChangeText();
    ReportPeakMemory(state);
}

void Generate(benchmark::State& state, void (*open)(CardDocument&)) {
    EditedCard card(open);
    for (auto _ : state)
        card.Generate();
    state.counters["movie_bytes"] = static_cast<double>(std::filesystem::file_size(card.Movie()));
    ReportPeakMemory(state);
}

void Build(benchmark::State& state, void (*open)(CardDocument&)) {
    EditedCard card(open);
    for (auto _ : state)
        card.Build();
    ReportPeakMemory(state);
}

// The movie built anew, untimed, before each write: writing empties it.
void Write(benchmark::State& state, void (*open)(CardDocument&)) {
    EditedCard card(open);
    for (auto _ : state) {
        state.PauseTiming();
        card.Build();
        state.ResumeTiming();
        card.Write();
    }
    ReportPeakMemory(state);
}

void ParseToFirstFrame(benchmark::State& state, void (*open)(CardDocument&)) {
    EditedCard card(open);
    for (auto _ : state) {
        player::Player player(swf::IndexMovieFile(card.Movie()));
        benchmark::DoNotOptimize(player.FrameCount());
    }
    ReportPeakMemory(state);
}

void WholeLoop(benchmark::State& state, void (*open)(CardDocument&)) {
    EditedCard card(open);
    QImage image(kPreviewSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        card.ChangeText();
        card.Generate();
        ShowFirstFrame(card.Movie(), image);
    }
    ReportPeakMemory(state);
}

BENCHMARK_CAPTURE(ChangeField, Birthday, &OpenBirthday)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ChangeField, Busy, &OpenBusy)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Generate, Birthday, &OpenBirthday)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Generate, Busy, &OpenBusy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Build, Birthday, &OpenBirthday)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Build, Busy, &OpenBusy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Write, Birthday, &OpenBirthday)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Write, Busy, &OpenBusy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseToFirstFrame, Birthday, &OpenBirthday)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseToFirstFrame, Busy, &OpenBusy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeLoop, Birthday, &OpenBirthday)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeLoop, Busy, &OpenBusy)->Unit(benchmark::kMillisecond);

} // namespace
