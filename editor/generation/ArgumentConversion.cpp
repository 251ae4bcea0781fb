#include "editor/generation/ArgumentConversion.h"

#include "editor/generation/ArgumentError.h"

#include "writer/movie/IntegerArguments.h"

#include <array>
#include <charconv>
#include <string>

namespace joyvane {

double RoundHalfToEven(double value) { return quillot::RoundHalfToEven(value); }

namespace {

// The number as computed, before any rounding, in plain notation: 12.5,
// 6952960000000, never 6.95296e+12 or trailing zeros.
std::string PlainNumber(double value) {
    std::array<char, 400> text{}; // the longest double in fixed notation has 310 digits
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return std::string(text.data(), written.ptr);
}

} // namespace

void RefuseWriterInteger(double value) {
    throw ArgumentError("The number " + PlainNumber(value) +
                        " does not fit a 32-bit integer argument (-2147483648 to 2147483647).");
}

void RefuseWriterByte(std::int64_t value) {
    throw ArgumentError("The number " + std::to_string(value) +
                        " does not fit a byte argument (0 to 255).");
}

} // namespace joyvane
