/*
 * Fills placeholders in a card's Text objects from a CSV table. UnknownPlaceholders lists
 * placeholders that name no header column, so they can be reported before any row is tried.
 * FillCardTexts fills every text from a single row and checks each result against the text's
 * character limit.
 */
#include "editor/export/CardMerge.h"

#include "editor/export/Placeholders.h"
#include "editor/generation/TFlashText.h"

#include "writer/text/TextCharacters.h"

namespace joyvane {

namespace {

std::vector<TXMLObj> Texts(CardDocument& card) {
    std::vector<TXMLObj> texts;
    for (TXMLObj object : card.Movie().Obj().Items()) {
        if (object.ObjTypeName() == "Text") {
            texts.push_back(object);
        }
    }
    return texts;
}

} // namespace

std::vector<std::string> UnknownPlaceholders(CardDocument& card, const CsvTable& table) {
    std::vector<std::string> unknown;
    for (TXMLObj text : Texts(card)) {
        for (const std::string& name : PlaceholderNames(text.ObjType().ObjText().Content())) {
            if (!table.Column(name)) {
                unknown.push_back(text.ObjName() + " {" + name + "}");
            }
        }
    }
    return unknown;
}

std::optional<std::string> FillCardTexts(CardDocument& card, const CsvTable& table,
                                         const CsvRow& row) {
    if (row.problem) {
        return row.problem;
    }
    const auto value = [&](const std::string& name) -> std::optional<std::string> {
        const std::optional<std::size_t> column = table.Column(name);
        // A row with fewer fields than the header passes ReadCsvText without a problem. Its
        // missing trailing fields count as absent values here, so the row fails only if a
        // placeholder asks for one of them.
        if (!column || *column >= row.fields.size()) {
            return std::nullopt;
        }
        return row.fields[*column];
    };
    for (TXMLObj text : Texts(card)) {
        TXMLObjText content = text.ObjType().ObjText();
        std::string unknown;
        const std::optional<std::string> filled =
            FillPlaceholders(content.Content(), value, unknown);
        if (!filled) {
            return "the row has no value for {" + unknown + "} of " + text.ObjName();
        }
        const std::size_t characters = quillot::TextCharacters(*filled).size();
        if (characters > TFlashText::kMaxCharacters) {
            return text.ObjName() + " would have " + std::to_string(characters) +
                   " characters, more than the " + std::to_string(TFlashText::kMaxCharacters) +
                   " a text may have";
        }
        // Each text is set only after its own checks pass. Texts earlier in the card keep their
        // new content when a later text fails.
        content.SetContent(*filled);
    }
    return std::nullopt;
}

} // namespace joyvane
