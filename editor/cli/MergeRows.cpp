#include "editor/cli/MergeRows.h"

#include "editor/export/SafeFileName.h"

#include <QString>

#include <set>

namespace cli {

std::vector<NamedRow> NameRows(const joyvane::CsvTable& table, std::size_t column) {
    std::vector<NamedRow> named;
    std::set<QString> taken;
    for (const joyvane::CsvRow& row : table.rows) {
        const std::string fallback = "line-" + std::to_string(row.line);
        const std::string base = joyvane::SafeFileName(
            column < row.fields.size() ? row.fields[column] : std::string(), fallback);
        std::string name = base;
        for (int copy = 2; !taken.insert(QString::fromStdString(name).toCaseFolded()).second;
             ++copy) {
            name = base + "-" + std::to_string(copy);
        }
        named.push_back({&row, name});
    }
    return named;
}

} // namespace cli
