#pragma once

#include <cstdint>

namespace joyvane {

// Every number the compilers hand to the writer passes here, converted by
// the same rules as the automation arguments of any other client of the
// writer: reals are rounded to the nearest integer with halves going to the
// even neighbour (2.5 gives 2, 3.5 gives 4), and a value that does not fit
// its argument throws ArgumentError.
//
// Generation converts numbers for every placement, so the conversions of
// numbers that fit are inline; only the refusal, which builds its message,
// is a call.

double RoundHalfToEven(double value);

[[noreturn]] void RefuseWriterInteger(double value);
[[noreturn]] void RefuseWriterByte(std::int64_t value);

namespace argument_conversion {

// The reals that round into the 32-bit range, halves going to the even
// neighbour: -2147483648.5 gives -2147483648, 2147483647.5 gives 2147483648.
inline constexpr double kLowestFitting = -2147483648.5;
inline constexpr double kFirstBeyond = 2147483647.5;
// Adding 1.5 × 2^52 to a real of magnitude below 2^51 leaves no bits below
// the units, so the addition itself rounds to the nearest integer with
// halves to even (the processor's default), and subtracting it again is
// exact. The same result as the writer's rounding, without a library call.
inline constexpr double kRoundingShift = 6755399441055744.0;

} // namespace argument_conversion

inline std::int32_t WriterInteger(double value) {
    using namespace argument_conversion;
    // A NaN fails both comparisons.
    if (!(value >= kLowestFitting && value < kFirstBeyond))
        RefuseWriterInteger(value);
    return static_cast<std::int32_t>((value + kRoundingShift) - kRoundingShift);
}

inline std::uint8_t WriterByte(std::int64_t value) {
    if (value < 0 || value > 255)
        RefuseWriterByte(value);
    return static_cast<std::uint8_t>(value);
}

} // namespace joyvane
