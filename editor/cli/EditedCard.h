#pragma once

#include "common/PrivateFolder.h"
#include "editor/document/CardDocument.h"
#include "editor/editing/CardEditor.h"
#include "editor/generation/HeadlessHost.h"

#include <filesystem>
#include <memory>

namespace cli {

// A saved card opened for editing without windows, through the same editing
// core as the editor's. Save writes the card and its movie whole; a save
// that fails takes back every edit, media files included, so the card's
// folder is left as it was.
class EditedCard {
public:
    // Opens `card`; a template name instead makes a new untitled card of it.
    explicit EditedCard(const std::filesystem::path& card);
    static std::unique_ptr<EditedCard> FromTemplate(const std::filesystem::path& templateFile);

    joyvane::CardDocument& Document() { return m_document; }
    joyvane::CardEditor& Editor() { return *m_editor; }
    const joyvane::HeadlessHost& Host() const { return m_host; }

    // Saves under the card's own name, or as `card` for a new one.
    void Save(const std::filesystem::path& card = {});

private:
    struct Untitled {};
    explicit EditedCard(Untitled);

    common::PrivateFolder m_workingFolder;
    joyvane::CardDocument m_document;
    std::unique_ptr<joyvane::CardEditor> m_editor;
    joyvane::HeadlessHost m_host;
};

} // namespace cli
