#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace quillot {

// The rules every caller of the writer follows when it hands a computed
// number to an integer or byte argument, whether it calls through automation
// or from C++: reals are rounded to the nearest integer with halves going to
// the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2), and a value
// that does not fit the argument's type is refused rather than wrapped.
//
// Generation converts several numbers for every placement, so these are
// inline. Rounding is the processor's own to the nearest, halves to even, as
// long as no one changes the rounding mode from its default; nothing here
// does.
inline double RoundHalfToEven(double value) { return std::nearbyint(value); }

// The rounded value when it lies in [minimum, maximum]; none for a NaN or a
// value outside.
inline std::optional<std::int64_t> RoundedInRange(double real, std::int64_t minimum,
                                                  std::int64_t maximum) {
    if (std::isnan(real))
        return std::nullopt;
    const double rounded = RoundHalfToEven(real);
    if (rounded < static_cast<double>(minimum) || rounded > static_cast<double>(maximum))
        return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

// `Integer` is the argument's type (std::int32_t, std::int16_t, std::uint8_t).
template <class Integer> std::optional<Integer> IntegerArgument(double real) {
    const auto rounded = RoundedInRange(real, std::numeric_limits<Integer>::min(),
                                        std::numeric_limits<Integer>::max());
    return rounded ? std::optional<Integer>(static_cast<Integer>(*rounded)) : std::nullopt;
}

template <class Integer> std::optional<Integer> IntegerArgument(std::int64_t value) {
    if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max())
        return std::nullopt;
    return static_cast<Integer>(value);
}

} // namespace quillot
