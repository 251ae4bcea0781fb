#include "editor/generation/ArgumentConversion.h"

#include "editor/generation/ArgumentError.h"

#include "writer/movie/IntegerArguments.h"

#include <string>

namespace joyvane {

double RoundHalfToEven(double value) { return quillot::RoundHalfToEven(value); }

std::int32_t WriterInteger(double value) {
    if (const auto integer = quillot::IntegerArgument<std::int32_t>(value))
        return *integer;
    throw ArgumentError("The number " + std::to_string(value) +
                        " does not fit a 32-bit integer argument.");
}

std::uint8_t WriterByte(std::int64_t value) {
    if (const auto byte = quillot::IntegerArgument<std::uint8_t>(value))
        return *byte;
    throw ArgumentError("The number " + std::to_string(value) +
                        " does not fit a byte argument (0 to 255).");
}

} // namespace joyvane
