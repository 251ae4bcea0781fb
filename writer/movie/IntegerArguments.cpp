#include "writer/movie/IntegerArguments.h"

#include <cmath>

namespace quillot {

// The processor's own rounding to the nearest, halves to even, as long as no
// one changes the rounding mode from its default; nothing here does.
double RoundHalfToEven(double value) { return std::nearbyint(value); }

std::optional<std::int64_t> RoundedInRange(double real, std::int64_t minimum,
                                           std::int64_t maximum) {
    if (std::isnan(real))
        return std::nullopt;
    const double rounded = RoundHalfToEven(real);
    if (rounded < static_cast<double>(minimum) || rounded > static_cast<double>(maximum))
        return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

} // namespace quillot
