// The editing core on the busy card of the generation benchmark: the time an
// edit takes before the movie is made (the rule, and the step the history
// keeps), and the memory of a full history of 200 edits.
#include "BenchCards.h"

#include "editor/editing/CardEditor.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace joyvane;

const fs::path kTemplates = fs::path(JOYVANE_DATA_DIR) / "template";

class BusyCard {
public:
    BusyCard() {
        std::string pattern = (fs::temp_directory_path() / "joyvane-editing-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
        m_document = std::make_unique<CardDocument>(m_folder);
        m_document->NewFromTemplate(kTemplates / "blank.jvd");
        benchcards::MakeBusyCard(*m_document, kTemplates);
        m_editor = std::make_unique<CardEditor>(*m_document, m_folder / "history");
    }
    ~BusyCard() {
        m_editor.reset();
        fs::remove_all(m_folder);
    }

    CardEditor& Editor() { return *m_editor; }

    // What the history keeps in memory, counted over its steps.
    qsizetype HistoryBytes() {
        qsizetype bytes = 0;
        for (int index = 0; index < m_editor->History().count(); ++index)
            bytes += static_cast<const CardCommand*>(m_editor->History().command(index))->Bytes();
        return bytes;
    }

private:
    fs::path m_folder;
    std::unique_ptr<CardDocument> m_document;
    std::unique_ptr<CardEditor> m_editor;
};

// A text moved back and forth, one step each time.
void EditBusyCard(benchmark::State& state) {
    BusyCard card;
    int round = 0;
    for (auto _ : state)
        card.Editor().MoveObject(0, ++round % 2 ? 3 : -3, 0);
    state.counters["history_steps"] = card.Editor().History().count();
}
BENCHMARK(EditBusyCard)->Unit(benchmark::kMillisecond);

// Two hundred edits fill the history; the figure is what its steps keep.
void HistoryOf200Edits(benchmark::State& state) {
    for (auto _ : state) {
        BusyCard card;
        for (int edit = 0; edit < CardEditor::kHistorySteps; ++edit)
            card.Editor().SetObjectField(edit % 20, ObjectField::PositionX, edit);
        state.counters["history_MB"] = double(card.HistoryBytes()) / (1 << 20);
        state.counters["history_steps"] = card.Editor().History().count();
    }
}
BENCHMARK(HistoryOf200Edits)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
