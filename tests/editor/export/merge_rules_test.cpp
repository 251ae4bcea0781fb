/*
 * Table-driven tests of the CSV reader, of placeholder filling and of safe file names, with each
 * case naming its input and its expected result.
 */
#include "editor/export/CsvTable.h"
#include "editor/export/Placeholders.h"
#include "editor/export/SafeFileName.h"

#include <gtest/gtest.h>

namespace {

using joyvane::CsvError;
using joyvane::ReadCsvText;

// lines holds the line each row starts on, counted from 1, so a quoted field that contains a line
// break moves the next row down. A row with a problem is still returned, with its fields.
struct CsvCase {
    const char* name;
    std::string text;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::size_t> lines;
    // The row whose problem is expected, counted from 0, or -1 for none.
    int problemRow;
};

void PrintTo(const CsvCase& csv, std::ostream* out) { *out << csv.name; }

class CsvRecords : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvRecords, SplitAsRfc4180Says) {
    const joyvane::CsvTable table = ReadCsvText(GetParam().text);
    // Every case must read back the same header, so a byte-order mark must not end up inside the
    // first name.
    EXPECT_EQ(table.header, (std::vector<std::string>{"name", "note"}));
    ASSERT_EQ(table.rows.size(), GetParam().rows.size());
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        EXPECT_EQ(table.rows[row].fields, GetParam().rows[row]) << "row " << row;
        EXPECT_EQ(table.rows[row].line, GetParam().lines[row]) << "row " << row;
        EXPECT_EQ(table.rows[row].problem.has_value(), int(row) == GetParam().problemRow);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, CsvRecords,
    testing::Values(
        CsvCase{"CrLfAndLf",
                "name,note\r\nAnn,hi\nBo,yo\r\n",
                {{"Ann", "hi"}, {"Bo", "yo"}},
                {2, 3},
                -1},
        CsvCase{"QuotedCommaQuoteAndLineEnd",
                "name,note\n\"Li, Wei\",\"say \"\"hi\"\"\nthere\"\nEd,x",
                {{"Li, Wei", "say \"hi\"\nthere"}, {"Ed", "x"}},
                {2, 4},
                -1},
        CsvCase{"ByteOrderMarkAndBlankLines",
                "\xEF\xBB\xBFname,note\n\nZoë,ok\n\n",
                {{"Zoë", "ok"}},
                {3},
                -1},
        CsvCase{
            "TooManyFields", "name,note\nA,b,c\nD,e\n", {{"A", "b", "c"}, {"D", "e"}}, {2, 3}, 0},
        CsvCase{
            "NotUtf8", "name,note\nA,\xFF\xFE\nD,e\n", {{"A", "\xFF\xFE"}, {"D", "e"}}, {2, 3}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvRecords, UnreadableFilesNameTheirLine) {
    const std::pair<std::string, std::size_t> cases[] = {
        {"name,note\nA,b\n\"open,quote\nC,d\n", 3},
        {"\n\n", 3},
    };
    for (const auto& [text, line] : cases) {
        try {
            ReadCsvText(text);
            ADD_FAILURE() << "read " << text;
        } catch (const CsvError& error) {
            EXPECT_EQ(error.Line(), line) << text;
        }
    }
}

TEST(Placeholders, FilledFromTheirColumnsAndUnknownNamesReported) {
    const auto value = [](const std::string& name) -> std::optional<std::string> {
        if (name == "name")
            return "Ann";
        return std::nullopt;
    };
    // A case expects nullopt when any name is unknown, and reported then holds that name as
    // written, spaces included. Empty braces, and a brace that is followed by another brace, stay
    // as text, so {{name} gives {Ann.
    const std::tuple<std::string, std::optional<std::string>, std::string> cases[] = {
        {"Dear {name}!", "Dear Ann!", ""}, {"{name}{name}", "AnnAnn", ""},
        {"{} {{name} }", "{} {Ann }", ""}, {"a { b }", std::nullopt, " b "},
        {"no braces", "no braces", ""},    {"{nick} and {name}", std::nullopt, "nick"},
    };
    for (const auto& [text, filled, unknown] : cases) {
        std::string reported;
        EXPECT_EQ(joyvane::FillPlaceholders(text, value, reported), filled) << text;
        EXPECT_EQ(reported, unknown) << text;
    }
}

TEST(SafeFileName, KeepsNamesInsideTheFolder) {
    // Path separators, the listed reserved characters and tabs become underscores. Leading dots,
    // and trailing dots and spaces, are dropped, and an empty result falls back to the given name.
    // The 201-byte last case comes back as its 199 x's, without the two-byte é.
    const std::pair<std::string, std::string> cases[] = {
        {"Ann Lee", "Ann Lee"},
        {"../../etc/passwd", "_.._etc_passwd"},
        {"..", "row"},
        {".hidden", "hidden"},
        {"a:b*c?\"<>|\\", "a_b_c______"},
        {"tab\there", "tab_here"},
        {"trailing. ", "trailing"},
        {"", "row"},
        {std::string(199, 'x') + "é", std::string(199, 'x')},
    };
    for (const auto& [name, safe] : cases) {
        EXPECT_EQ(joyvane::SafeFileName(name, "row"), safe) << name;
    }
}

} // namespace
