// The editor as its user feels it: the time from making the main window to
// the first frame of the card painted in the preview, and from a text edit
// to the new frame painted (generation, reload and paint), for the Birthday
// card and a busy card. Runs on the offscreen platform.
#include "BenchCards.h"
#include "support/GuiApplication.h"

#include "common/LargeBlockReuse.h"
#include "editor/app/CardSession.h"
#include "editor/app/MainForm.h"
#include "editor/app/UserAsker.h"
#include "viewer/widget/MovieWidget.h"

#include <QApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

using namespace joyvane;
using testsupport::EnsureGuiApplication;

const std::filesystem::path BinFolder(JOYVANE_BIN_DIR);

// Every question is answered as a user who wants nothing lost would, and
// nothing is shown; a benchmark that meets a message stops with it.
class QuietAsker final : public UserAsker {
public:
    QString OpenFileName(const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&) override { return {}; }
    SaveChangesAnswer AskSaveChanges() override { return SaveChangesAnswer::Discard; }
    bool AskYesNo(const QString&) override { return false; }
    void ShowMessage(const QString&) override {}
    void ShowError(const QString& text) override { error = text.toStdString(); }
    std::optional<int> ChooseTemplate() override { return std::nullopt; }
    void RunConversion(Conversion, const QString&, const QString&) override {}
    void ShowAbout() override {}
    std::optional<QColor> ChooseColour(const QColor&) override { return std::nullopt; }

    std::string error;
};

// Counts the preview's paint events.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int Count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

// The painting happens in the event loop; the paint counted is finished when
// the events it came with are.
void WaitForPaint(const PaintCounter& counter, int before) {
    while (counter.Count() == before)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

EditorFolders Folders() {
    return {BinFolder, std::filesystem::temp_directory_path() /
                           ("joyvane-editor-bench-" + std::to_string(::getpid()))};
}

void StartToFirstFrame(benchmark::State& state) {
    EnsureGuiApplication();
    QuietAsker asker;
    const QString card = QString::fromStdString((BinFolder / "template" / "normal.jvd").string());
    const QString settings = QString::fromStdString(
        (std::filesystem::temp_directory_path() / "joyvane-editor-bench.ini").string());
    for (auto _ : state) {
        auto form = std::make_unique<TMainForm>(Folders(), settings, &asker);
        PaintCounter counter(form->Movie());
        form->OpenStartupFile(card);
        form->show();
        WaitForPaint(counter, 0);
        state.PauseTiming();
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (!asker.error.empty())
        state.SkipWithError(asker.error.c_str());
    std::filesystem::remove_all(Folders().userData);
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond);

enum class EditedFrame { Playing, PausedAtTheEnd };

// A text's words change back and forth; each change is stored, generated,
// reloaded at the same frame and painted. `fill` puts the card into the
// editor, which starts on the blank template.
void RunTextEdits(benchmark::State& state, const std::function<void(TMainForm&)>& fill,
                  int textIndex, EditedFrame frame = EditedFrame::Playing) {
    EnsureGuiApplication();
    QuietAsker asker;
    TMainForm form(Folders(), QString(), &asker);
    form.OpenStartupFile(QString());
    fill(form);
    form.show();
    if (frame == EditedFrame::PausedAtTheEnd)
        form.Movie().GotoFrame(form.Movie().TotalFrames() - 1);
    PaintCounter counter(form.Movie());
    const std::string content =
        form.Session().Document().Movie().Obj().Item(textIndex).ObjType().ObjText().Content();
    // The last character changes, so the text keeps its length.
    std::string changed = content;
    changed.back() = changed.back() == '?' ? '!' : '?';
    const std::string words[] = {content, changed};
    int round = 0;
    for (auto _ : state) {
        const int before = counter.Count();
        form.Session().Editor().SetObjectField(textIndex, ObjectField::Content, words[++round % 2]);
        form.GeneratePendingMovie();
        WaitForPaint(counter, before);
    }
    if (!asker.error.empty())
        state.SkipWithError(asker.error.c_str());
}

void TextEditBirthday(benchmark::State& state) {
    constexpr int kTextOne = 1;
    RunTextEdits(
        state,
        [](TMainForm& form) {
            form.Commands().OpenFile(
                QString::fromStdString((BinFolder / "template" / "normal.jvd").string()));
        },
        kTextOne);
}
BENCHMARK(TextEditBirthday)->Unit(benchmark::kMillisecond);

// The busy card of the generation benchmark: ten 127-character texts
// animated character by character and ten zooming pictures.
void RunBusyCardEdits(benchmark::State& state, EditedFrame frame) {
    constexpr int kFirstText = 0;
    RunTextEdits(
        state,
        [](TMainForm& form) {
            // The card is made outside the editor and opened, as a user's would be.
            const std::filesystem::path folder = Folders().userData / "busy";
            std::filesystem::create_directories(folder);
            CardDocument document(folder);
            document.NewFromTemplate(BinFolder / "template" / "blank.jvd");
            const std::string line(127, 'W');
            for (int index = 0; index < 10; ++index) {
                benchcards::AddText(document, line, index % 2 == 0 ? "Sin" : "Come In");
                benchcards::AddPicture(document, 160, 120, BinFolder / "template" / "Pic_1.jpg",
                                       "Zoom In");
            }
            // The editor makes the card's movie when it opens the card.
            document.SaveAs(folder / "busy.jvd",
                            [](const std::filesystem::path& movie) { std::ofstream{movie}; });
            form.Commands().OpenFile(QString::fromStdString((folder / "busy.jvd").string()));
        },
        kFirstText, frame);
}

void TextEditBusyCard(benchmark::State& state) { RunBusyCardEdits(state, EditedFrame::Playing); }

// Paused at the last frame, the new movie is shown there at once.
void TextEditBusyCardAtItsEnd(benchmark::State& state) {
    RunBusyCardEdits(state, EditedFrame::PausedAtTheEnd);
}

BENCHMARK(TextEditBusyCard)->Unit(benchmark::kMillisecond);
BENCHMARK(TextEditBusyCardAtItsEnd)->Unit(benchmark::kMillisecond);

} // namespace

// Memory as the editor has it (see JoyvaneMain).
int main(int argumentCount, char** arguments) {
    common::KeepLargeBlocksForReuse();
    benchmark::Initialize(&argumentCount, arguments);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
