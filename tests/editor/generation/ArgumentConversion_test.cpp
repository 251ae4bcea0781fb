/*
 * Checks how card numbers become writer arguments. WriterInteger rounds a double to the nearest
 * int32, sending ties to the even neighbour, and throws ArgumentError past the 32-bit range, for
 * NaN and for infinity. One test compares it with quillot::IntegerArgument on both neighbours of
 * every tie and range edge. Another checks that the refusal message prints the number without
 * exponent notation. WriterByte passes 0 and 255 and throws for 256, 258 and -1.
 */
#include "editor/generation/ArgumentConversion.h"
#include "editor/generation/ArgumentError.h"

#include "writer/movie/IntegerArguments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace joyvane {
namespace {

TEST(ArgumentConversion, RoundsRealsToTheNearestIntegerWithHalvesToEven) {
    // Ties are chosen so that rounding half away from zero would fail them: 2.5 must give 2 but
    // 3.5 gives 4, and -2.5 gives -2 while -3.5 gives -4.
    const struct {
        double real;
        std::int32_t integer;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {2114.06, 2114},
        {63421.9, 63422},
        {244.8, 245},
        {-0.4, 0},
        {2147483647.0, 2147483647},
        {-2147483648.0, std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WriterInteger(c.real), c.integer) << c.real;
}

TEST(ArgumentConversion, RefusesRealsBeyondThe32BitRange) {
    // 2147483647.5 + 1 is 2147483648.5, which rounds to 2147483648, one past the int32 maximum;
    // NaN and infinity must throw like any other value out of range.
    for (double real : {2147483647.5 + 1, -2147483649.0, 1e300, std::nan(""),
                        std::numeric_limits<double>::infinity()})
        EXPECT_THROW(WriterInteger(real), ArgumentError) << real;
}

// The generation rounds without a library call; it must keep to the rule
// every other client of the writer follows, above all at the range's ends.
TEST(ArgumentConversion, AgreesWithTheWritersRuleAtEveryEdge) {
    // Each value is a tie or a range boundary: -2147483648.5 rounds to the even -2147483648 and
    // fits, while 2147483647.5 rounds to 2147483648 and does not.
    const double edges[] = {-2147483648.5, 2147483647.5, -2147483649.5,      2147483646.5,
                            0.5,           -0.5,         4503599627370495.5, 2251799813685248.5,
                            1e15 + 0.5,    -1e15 - 0.5};
    for (double edge : edges) {
        // std::nextafter steps one representable double below and above each edge, so both sides
        // of every tie are compared as well as the tie itself.
        for (double real : {std::nextafter(edge, -1e300), edge, std::nextafter(edge, 1e300)}) {
            const auto expected = quillot::IntegerArgument<std::int32_t>(real);
            // An empty result means the writer's own conversion refuses the value, so the
            // generation must throw ArgumentError for the same input.
            if (expected)
                EXPECT_EQ(WriterInteger(real), *expected) << std::to_string(real);
            else
                EXPECT_THROW(WriterInteger(real), ArgumentError) << std::to_string(real);
        }
    }
}

// The user reads the number as the card made it, not as a conversion printed it.
TEST(ArgumentConversion, TellsTheRefusedNumberInPlainNotation) {
    const struct {
        double real;
        const char* message;
    } cases[] = {
        {6952960000000.0, "The number 6952960000000 does not fit a 32-bit integer argument "
                          "(-2147483648 to 2147483647)."},
        {-2147483649.5, "The number -2147483649.5 does not fit"},
        {2500000000.25, "The number 2500000000.25 does not fit"},
    };
    for (const auto& c : cases) {
        try {
            WriterInteger(c.real);
            // Reaching this line means the call did not throw, which fails the case named by its
            // message.
            ADD_FAILURE() << c.message;
        } catch (const ArgumentError& error) {
            // rfind at position 0 matches only at the start, so each message must begin with the
            // expected text; only the first case also checks the range suffix.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
    }
}

TEST(ArgumentConversion, PassesBytesFrom0To255AndRefusesTheRest) {
    EXPECT_EQ(WriterByte(0), 0);
    EXPECT_EQ(WriterByte(255), 255);
    // 256 is the first value past the byte range and -1 the first below it.
    EXPECT_THROW(WriterByte(256), ArgumentError);
    EXPECT_THROW(WriterByte(258), ArgumentError);
    EXPECT_THROW(WriterByte(-1), ArgumentError);
}

} // namespace
} // namespace joyvane
