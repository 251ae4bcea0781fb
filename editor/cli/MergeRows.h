#pragma once

#include "editor/export/CsvTable.h"

#include <string>
#include <vector>

namespace cli {

// A row of the list with the name its files get.
struct NamedRow {
    const joyvane::CsvRow* row = nullptr;
    std::string name;
};

// Names each row from its field in `column`, made safe as a file name; a row
// without one is named after its line, and a name met before (in any letter
// case, as some file systems compare) gets "-2", "-3"... so no row's files
// replace another's.
std::vector<NamedRow> NameRows(const joyvane::CsvTable& table, std::size_t column);

} // namespace cli
