/*
 * Parses CSV text into a header and rows. CsvReader walks the text once, returning one record at a
 * time and tracking its current line; ReadCsvText takes the first non-blank record as the header
 * and keeps every later non-blank record as a row. ReadCsvFile loads a whole file within the size
 * limit first. Faults that spoil the whole file throw CsvError, while an unusable row is kept with
 * its problem set.
 */
#include "editor/export/CsvTable.h"

#include "common/ReadOnlyFile.h"

#include <algorithm>

namespace joyvane {

namespace {

bool IsUtf8(const std::string& text) {
    std::size_t position = 0;
    while (position < text.size()) {
        const auto lead = static_cast<unsigned char>(text[position]);
        // The lead byte fixes the sequence length: 0xC3 starts two bytes, 0xE2 three and 0xF0
        // four. A stray continuation byte such as 0x80 gives 0.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || position + length > text.size()) {
            return false;
        }
        for (std::size_t next = 1; next < length; ++next) {
            if ((static_cast<unsigned char>(text[position + next]) >> 6) != 0x2) {
                return false;
            }
        }
        position += length;
    }
    return true;
}

// Reads records one by one, counting lines as it goes.
class CsvReader {
public:
    explicit CsvReader(const std::string& text) : m_text(text) {
        if (m_text.starts_with("\xEF\xBB\xBF")) {
            m_position = 3;
        }
    }

    bool AtEnd() const { return m_position >= m_text.size(); }
    std::size_t Line() const { return m_line; }

    std::vector<std::string> Record() {
        // Starts with one empty field, so a blank line or the end of the text yields a single
        // empty field, which IsEmpty treats as no record.
        std::vector<std::string> fields(1);
        while (!AtEnd()) {
            const char character = m_text[m_position];
            // A quote opens a quoted field only at the very start of a field. Anywhere else it is
            // kept as an ordinary character.
            if (character == '"' && fields.back().empty()) {
                ReadQuoted(fields.back());
            } else if (character == ',') {
                ++m_position;
                // Throws on the comma that would open field 257, so a record holds at most
                // kMaxCsvColumns fields.
                if (fields.size() == kMaxCsvColumns) {
                    throw CsvError(m_line,
                                   "more than " + std::to_string(kMaxCsvColumns) + " fields");
                }
                fields.emplace_back();
            } else if (character == '\r' || character == '\n') {
                EndLine();
                return fields;
            } else {
                fields.back() += character;
                ++m_position;
            }
        }
        return fields;
    }

private:
    void EndLine() {
        // CRLF counts as a single line end, and a lone CR or a lone LF each counts as one too.
        if (m_text[m_position] == '\r' && m_position + 1 < m_text.size() &&
            m_text[m_position + 1] == '\n') {
            ++m_position;
        }
        ++m_position;
        ++m_line;
    }

    void ReadQuoted(std::string& field) {
        const std::size_t opened = m_line;
        ++m_position;
        while (true) {
            if (AtEnd()) {
                throw CsvError(opened, "a quoted field is not closed");
            }
            const char character = m_text[m_position++];
            if (character == '"') {
                // A doubled quote inside a quoted field stands for one quote: the first is
                // consumed here and the second is appended below.
                if (AtEnd() || m_text[m_position] != '"') {
                    return;
                }
                ++m_position;
            } else if (character == '\n') {
                // Line ends inside quotes stay in the field but still advance the count, so later
                // rows report their true line.
                ++m_line;
            }
            field += character;
        }
    }

    const std::string& m_text;
    std::size_t m_position = 0;
    std::size_t m_line = 1;
};

// A line with nothing on it, such as the end of the file, is no record.
bool IsEmpty(const std::vector<std::string>& fields) {
    return fields.size() == 1 && fields[0].empty();
}

} // namespace

std::optional<std::size_t> CsvTable::Column(const std::string& name) const {
    // If a header name is repeated, it resolves to its first column.
    const auto found = std::find(header.begin(), header.end(), name);
    if (found == header.end()) {
        return std::nullopt;
    }
    return std::size_t(found - header.begin());
}

CsvTable ReadCsvText(const std::string& text) {
    CsvReader reader(text);
    CsvTable table;
    while (!reader.AtEnd() && table.header.empty()) {
        table.header = reader.Record();
        if (IsEmpty(table.header)) {
            table.header.clear();
        }
    }
    if (table.header.empty()) {
        throw CsvError(reader.Line(), "the file has no header naming its columns");
    }
    while (!reader.AtEnd()) {
        CsvRow row;
        // The line is taken before Record, so the row reports the line it starts on even when a
        // quoted field spans several lines.
        row.line = reader.Line();
        row.fields = reader.Record();
        if (IsEmpty(row.fields)) {
            continue;
        }
        // Only non-blank records count toward kMaxCsvRows.
        if (table.rows.size() == kMaxCsvRows) {
            throw CsvError(row.line, "more than " + std::to_string(kMaxCsvRows) + " rows");
        }
        if (row.fields.size() > table.header.size()) {
            row.problem = "it has " + std::to_string(row.fields.size()) + " fields, the header " +
                          std::to_string(table.header.size());
        } else if (!std::all_of(row.fields.begin(), row.fields.end(), IsUtf8)) {
            row.problem = "a field is not UTF-8 text";
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

CsvTable ReadCsvFile(const std::filesystem::path& file) {
    const common::ReadOnlyFile open(file);
    if (open.Size() > kMaxCsvBytes) {
        throw std::runtime_error(file.string() + " is larger than the " +
                                 std::to_string(kMaxCsvBytes >> 20) + " MB a list may have");
    }
    std::string text(open.Size(), '\0');
    open.ReadAt(0, std::span(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
    return ReadCsvText(text);
}

} // namespace joyvane
