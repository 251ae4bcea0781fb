// Opening and saving a card of 50 objects: what the user waits for at every
// open and save, and what a structural edit in the object list pays for the
// write back.
#include "editor/document/CardDocument.h"
#include "editor/document/CardLimits.h"
#include "editor/document/CardTree.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include <stdlib.h>

namespace {

namespace fs = std::filesystem;
using joyvane::CardDocument;
using joyvane::ObjectKind;

// Minimal one-frame stage written as blank.jvd, the template every FiftyObjectCard starts from.
const char* const stage = R"(<?xml version="1.0" encoding="UTF-8"?>
<Movie><BgColor>16777215</BgColor><BgPic/><Width>390</Width><Height>320</Height><Rate>15</Rate>
<TotalFrames>1</TotalFrames><Times>0</Times><FileSize>0</FileSize><MovieName/><Author/>
<Loop>True</Loop></Movie>
)";

void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// Movie writer given to SaveAs and Save: a fixed 20 000 bytes, so each save pays the same write.
void WriteMovie(const fs::path& file) { WriteFile(file, std::string(20000, 'M')); }

// A folder with a saved card of 20 texts, 20 pictures and 10 sounds.
class FiftyObjectCard {
public:
    FiftyObjectCard() {
        // mkdtemp replaces the trailing XXXXXX in the writable buffer, giving each card a folder
        // of its own.
        std::string pattern = (fs::temp_directory_path() / "joyvane-bench-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
        fs::create_directories(m_folder / "temp");
        WriteFile(m_folder / "blank.jvd", stage);
        CardDocument document(m_folder / "temp");
        document.NewFromTemplate(m_folder / "blank.jvd");
        for (int index = 0; index < 50; ++index) {
            // Indexes 0–19 are texts, 20–39 pictures and 40–49 sounds; index 25, for example, is a
            // picture.
            const ObjectKind kind = index < 20   ? ObjectKind::Text
                                    : index < 40 ? ObjectKind::Pic
                                                 : ObjectKind::Sound;
            joyvane::TXMLObj object = document.CreateObject(kind, index);
            if (kind == ObjectKind::Text)
                object.ObjType().ObjText().SetContent("Happy birthday, dear friend, number " +
                                                      std::to_string(index));
            else
                WriteFile(m_folder / "temp" / (object.ObjName() + (index < 40 ? ".jpg" : ".wav")),
                          std::string(30000, 'D'));
        }
        // Saved once here, so every benchmark starts from the same saved card.
        document.SaveAs(CardFile(), WriteMovie);
    }
    ~FiftyObjectCard() { fs::remove_all(m_folder); }

    fs::path WorkingFolder() const { return m_folder / "temp"; }
    fs::path CardFile() const { return m_folder / "card.jvd"; }

private:
    fs::path m_folder;
};

void OpenAndSave(benchmark::State& state) {
    FiftyObjectCard card;
    CardDocument document(card.WorkingFolder());
    for (auto _ : state) {
        // Each iteration opens the saved card into the same document and saves it again through
        // WriteMovie.
        document.Open(card.CardFile());
        document.Save(WriteMovie);
    }
}
BENCHMARK(OpenAndSave)->Unit(benchmark::kMillisecond);

void Open(benchmark::State& state) {
    FiftyObjectCard card;
    CardDocument document(card.WorkingFolder());
    for (auto _ : state)
        document.Open(card.CardFile());
}
BENCHMARK(Open)->Unit(benchmark::kMillisecond);

void WriteBack(benchmark::State& state) {
    FiftyObjectCard card;
    CardDocument document(card.WorkingFolder());
    // Opened once, outside the loop, so only WriteBack is timed.
    document.Open(card.CardFile());
    for (auto _ : state)
        document.WriteBack();
}
BENCHMARK(WriteBack)->Unit(benchmark::kMillisecond);

// Hostile cards: one nested 100 000 levels deep, refused at the nesting
// limit, and one of empty elements as large as a card may be, which the
// parser must take in within the budget of every input.
std::string NestedCard(int levels) {
    // NestedCard(2) gives "<Movie><a><a></a></a></Movie>".
    std::string bytes = "<Movie>";
    for (int level = 0; level < levels; ++level)
        bytes += "<a>";
    for (int level = 0; level < levels; ++level)
        bytes += "</a>";
    return bytes + "</Movie>";
}

void RefuseDeeplyNestedCard(benchmark::State& state) {
    const std::string card = NestedCard(100'000);
    for (auto _ : state) {
        // The parse is expected to throw at the nesting limit; catching runtime_error keeps the
        // loop going, while any other exception ends the benchmark.
        try {
            joyvane::CardTree::Parse(card, "deep.jvd");
        } catch (const std::runtime_error&) {
        }
    }
}
BENCHMARK(RefuseDeeplyNestedCard)->Unit(benchmark::kMillisecond);

void ParseLargestCardOfEmptyElements(benchmark::State& state) {
    std::string card = "<Movie>";
    // Appending 4 bytes while size + 12 is under the limit leaves room for the closing 8: with a
    // limit of 100 the size stops at 91, and "</Movie>" brings it to 99, just under.
    while (card.size() + 12 < joyvane::kMaxCardBytes)
        card += "<a/>";
    card += "</Movie>";
    for (auto _ : state)
        benchmark::DoNotOptimize(joyvane::CardTree::Parse(card, "large.jvd"));
}
BENCHMARK(ParseLargestCardOfEmptyElements)->Unit(benchmark::kMillisecond);

} // namespace

// BENCHMARK_MAIN supplies main for the registered benchmarks.
BENCHMARK_MAIN();
