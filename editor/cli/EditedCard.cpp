/*
 * Holds one card opened for command-line editing. Each EditedCard owns a private working folder,
 * the document opened into it, and a CardEditor whose history lives in a history subfolder. Both
 * the path constructor and FromTemplate go through the Untitled constructor before they open
 * anything. Save writes the card with a newly generated movie; if saving throws, every edit in the
 * history is undone before the error is passed on.
 */
#include "editor/cli/EditedCard.h"

#include "editor/generation/ClockRandomSource.h"
#include "editor/generation/QuillotPool.h"
#include "editor/generation/TFlashCard.h"

namespace cli {

namespace {

constexpr char kHistoryFolder[] = "history";

} // namespace

EditedCard::EditedCard(Untitled)
    : m_workingFolder("joyvane-card"), m_document(m_workingFolder.Path()) {}

EditedCard::EditedCard(const std::filesystem::path& card) : EditedCard(Untitled{}) {
    m_document.Open(card);
    m_editor =
        std::make_unique<joyvane::CardEditor>(m_document, m_workingFolder.Path() / kHistoryFolder);
}

std::unique_ptr<EditedCard> EditedCard::FromTemplate(const std::filesystem::path& templateFile) {
    std::unique_ptr<EditedCard> card(new EditedCard(Untitled{}));
    card->m_document.NewFromTemplate(templateFile);
    card->m_editor = std::make_unique<joyvane::CardEditor>(
        card->m_document, card->m_workingFolder.Path() / kHistoryFolder);
    return card;
}

void EditedCard::Save(const std::filesystem::path& card) {
    joyvane::ClockRandomSource random;
    joyvane::TFlashCard driver(m_document, std::make_unique<joyvane::QuillotPool>(), random,
                               m_host);
    const auto writeMovie = [&](const std::filesystem::path& movie) { driver.MakeSwf(movie); };
    try {
        // An empty path saves over the opened card. Any other path saves to that new file instead.
        if (card.empty())
            m_document.Save(writeMovie);
        else
            m_document.SaveAs(card, writeMovie);
    } catch (...) {
        while (m_editor->History().canUndo())
            m_editor->History().undo();
        throw;
    }
}

} // namespace cli
