#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace joyvane {

// One record of a CSV file, with the line it starts on.
struct CsvRow {
    std::size_t line = 0;
    std::vector<std::string> fields;
    // Why the row cannot be used (a field that is not UTF-8, a count of
    // fields other than the header's), if it cannot.
    std::optional<std::string> problem;
};

// A CSV file as RFC 4180 has it: fields split by commas, records by line
// ends (CRLF or LF), quoted fields that may hold commas, line ends and doubled
// quotes; the first record names the columns. The text is UTF-8, with or
// without a byte-order mark.
struct CsvTable {
    std::vector<std::string> header;
    std::vector<CsvRow> rows;

    // The column's index, if the header names it.
    std::optional<std::size_t> Column(const std::string& name) const;
};

// A file that cannot be read as a table at all: its line and why.
class CsvError : public std::runtime_error {
public:
    CsvError(std::size_t line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what), m_line(line) {}
    std::size_t Line() const { return m_line; }

private:
    std::size_t m_line;
};

// The limits a list of people is read within, so that a wrong file costs a
// message, not the machine's memory.
inline constexpr std::uintmax_t kMaxCsvBytes = 64 << 20;
inline constexpr std::size_t kMaxCsvRows = 100000;
inline constexpr std::size_t kMaxCsvColumns = 256;

// Throws CsvError for a quote left open, a file beyond the limits or without
// a header; std::runtime_error when the file cannot be read.
CsvTable ReadCsvFile(const std::filesystem::path& file);
CsvTable ReadCsvText(const std::string& text);

} // namespace joyvane
