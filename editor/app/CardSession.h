#pragma once

#include "editor/app/EditorHost.h"
#include "editor/document/CardDocument.h"
#include "editor/editing/CardEditor.h"
#include "editor/generation/ClockRandomSource.h"
#include "editor/generation/TFlashCard.h"

#include <filesystem>
#include <memory>

namespace joyvane {

enum class CardSource { Template, SavedCard };

// The card the editor has open, if any: its document with the working copy
// and working movie in the editor's own folder, and its generation driver.
// Every operation that fails throws std::runtime_error with a message for the
// user; a card that cannot be opened leaves the editor without one.
class CardSession {
public:
    CardSession(std::filesystem::path workingFolder, EditorHost& host);
    ~CardSession();

    bool HasCard() const { return m_card != nullptr; }
    // Only while HasCard().
    CardDocument& Document();
    TFlashCard& Driver();
    // Every edit of the card goes through here; each card has its own
    // history, which opening and closing start afresh.
    CardEditor& Editor();

    // Replaces the open card (without asking) by a template as a new untitled
    // card or by a saved card.
    void Open(const std::filesystem::path& sourceFile, CardSource source);
    void Close();

    // Generates the movie into the working movie, which the preview reloads.
    void MakeSwf();
    // Writes the movie to `movieFile`, whole or not at all.
    void Export(const std::filesystem::path& movieFile);
    // Save needs a titled card; SaveAs gives the card the name `cardFile`
    // with the extension ".jvd".
    void Save();
    void SaveAs(const std::filesystem::path& cardFile);

    // Whether the card has edits that are not saved: it differs from the
    // state of its last save, or it came back from an autosave.
    bool IsModified() const;

    const std::filesystem::path& WorkingFolder() const { return m_workingFolder; }

private:
    struct Card;

    // Runs a movie writer that stages its file, with the preview left alone.
    void WriteMovieQuietly(const std::filesystem::path& movieFile);

    std::filesystem::path m_workingFolder;
    EditorHost& m_host;
    ClockRandomSource m_random;
    std::unique_ptr<Card> m_card;
};

} // namespace joyvane
