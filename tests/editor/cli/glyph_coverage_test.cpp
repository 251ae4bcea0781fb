// joyvane-cli card check, compile and share list the characters a text's
// font lacks, with the font that draws them instead; a character no font has
// fails the check.
#include "CliRunner.h"

#include <gtest/gtest.h>

namespace clitest {
namespace {

// One case: name labels it, text goes into a new text object, lines are card check's stdout lines
// in order, and exitStatus is what check must return.
struct CoverageCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
    int exitStatus;
};

void PrintTo(const CoverageCase& coverage, std::ostream* out) { *out << coverage.name; }

class GlyphCoverage : public testing::TestWithParam<CoverageCase> {};

TEST_P(GlyphCoverage, CheckListsCharactersTheFontLacks) {
    ScratchFolder scratch;
    const std::string card = (scratch / "card.jvd").string();
    ASSERT_EQ(RunCli({"card", "new", card}).exitStatus, 0);
    ASSERT_EQ(RunCli({"card", "add-text", card, GetParam().text, "--font", "Arial"}).exitStatus, 0);

    const CliResult checked = RunCli({"card", "check", card});
    EXPECT_EQ(checked.exitStatus, GetParam().exitStatus) << checked.error;
    EXPECT_EQ(checked.outLines(), GetParam().lines);

    const CliResult compiled = RunCli({"compile", card});
    const CliResult shared =
        RunCli({"share", card, "-o", (scratch / "out").string(), "--png", "--size", "40x32"});
    // Compile and share must exit 0 even when check fails, as in NoFontAtAll, where check returns
    // 1.
    for (const CliResult& made : {compiled, shared}) {
        EXPECT_EQ(made.exitStatus, 0) << made.error;
        for (const std::string& line : GetParam().lines) {
            // Only the per-text lines have a "warning:" counterpart on stderr; the all-covered
            // line does not.
            if (line.starts_with("Text_1")) {
                EXPECT_NE(made.error.find("warning: " + line), std::string::npos) << made.error;
            }
        }
    }
}

// FallbackFont's text "Hi 漢字漢" gives two lines, not three: the repeated character is listed once,
// in order of first use rather than code point order, and "Hi " needs no fallback. The name lambda
// makes each case's name its gtest suffix, which must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, GlyphCoverage,
    testing::Values(
        CoverageCase{"Covered", "Café", {"every character of the texts is in its font"}, 0},
        CoverageCase{"FallbackFont",
                     "Hi 漢字漢",
                     {"Text_1: \"漢\" (U+6F22) is not in Arial; drawn with WenQuanYi Micro Hei",
                      "Text_1: \"字\" (U+5B57) is not in Arial; drawn with WenQuanYi Micro Hei"},
                     0},
        CoverageCase{"NoFontAtAll",
                     "a\U0010FFFD",
                     {"Text_1: \"\U0010FFFD\" (U+10FFFD) is in no installed font; drawn as an "
                      "empty box"},
                     1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace clitest
