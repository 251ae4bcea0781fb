#pragma once

#include "editor/document/CardDocument.h"
#include "editor/export/CsvTable.h"

#include <optional>
#include <string>
#include <vector>

namespace joyvane {

// The placeholders of the card's texts that name no column of the table, as
// "Text_1 {nickname}": no row can fill them.
std::vector<std::string> UnknownPlaceholders(CardDocument& card, const CsvTable& table);

// Fills the placeholders of the card's texts from one row. Returns why the
// row cannot make a card (a value it lacks, a text grown too long), and then
// the card may be half filled.
std::optional<std::string> FillCardTexts(CardDocument& card, const CsvTable& table,
                                         const CsvRow& row);

} // namespace joyvane
