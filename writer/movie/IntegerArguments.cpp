#include "writer/movie/IntegerArguments.h"

#include <cmath>

namespace quillot {

double RoundHalfToEven(double value) {
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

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
