#include "editor/app/CardSession.h"

#include "editor/document/FileReplacement.h"
#include "editor/generation/QuillotPool.h"

#include <stdexcept>

namespace joyvane {

namespace {

// Beside the working files: the copies of media files that edits replaced.
constexpr char kHistoryFolder[] = "history";

} // namespace

struct CardSession::Card {
    Card(const std::filesystem::path& workingFolder, RandomSource& random, GenerationHost& host)
        : document(workingFolder), driver(document, std::make_unique<QuillotPool>(), random, host) {
    }

    CardDocument document;
    TFlashCard driver;
    // Made once the document is loaded: the history starts from it.
    std::unique_ptr<CardEditor> editor;
};

CardSession::CardSession(std::filesystem::path workingFolder, EditorHost& host)
    : m_workingFolder(std::move(workingFolder)), m_host(host) {}

CardSession::~CardSession() = default;

CardDocument& CardSession::Document() {
    if (!m_card)
        throw std::logic_error("No card is open.");
    return m_card->document;
}

TFlashCard& CardSession::Driver() {
    if (!m_card)
        throw std::logic_error("No card is open.");
    return m_card->driver;
}

CardEditor& CardSession::Editor() {
    if (!m_card)
        throw std::logic_error("No card is open.");
    return *m_card->editor;
}

bool CardSession::IsModified() const { return m_card && m_card->editor->IsModified(); }

// The old card goes first, as opening replaces it whatever happens; the new
// one counts as open only once its document has loaded. Its movie is made by
// the caller, once the windows are ready for the card.
void CardSession::Open(const std::filesystem::path& sourceFile, CardSource source) {
    Close();
    auto card = std::make_unique<Card>(m_workingFolder, m_random, m_host);
    if (source == CardSource::Template)
        card->document.NewFromTemplate(sourceFile);
    else
        card->document.Open(sourceFile);
    card->editor = std::make_unique<CardEditor>(card->document, m_workingFolder / kHistoryFolder);
    m_card = std::move(card);
}

void CardSession::Close() { m_card.reset(); }

void CardSession::MakeSwf() { Driver().MakeSwf(); }

void CardSession::Export(const std::filesystem::path& movieFile) {
    FileReplacement movie(movieFile,
                          [this](const std::filesystem::path& file) { WriteMovieQuietly(file); });
    movie.Commit();
}

void CardSession::Save() {
    Document().Save([this](const std::filesystem::path& file) { WriteMovieQuietly(file); });
    Editor().MarkSaved();
}

void CardSession::SaveAs(const std::filesystem::path& cardFile) {
    Document().SaveAs(cardFile,
                      [this](const std::filesystem::path& file) { WriteMovieQuietly(file); });
    Editor().MarkSaved();
}

void CardSession::WriteMovieQuietly(const std::filesystem::path& movieFile) {
    m_host.SetMuted(true);
    try {
        Driver().MakeSwf(movieFile);
    } catch (...) {
        m_host.SetMuted(false);
        throw;
    }
    m_host.SetMuted(false);
}

} // namespace joyvane
