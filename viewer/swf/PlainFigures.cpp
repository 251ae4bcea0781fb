/*
 * Formats byte sizes and counts as text for the messages people read.
 */
#include "viewer/swf/PlainFigures.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace swf {

namespace {

constexpr double kUnitStep = 1024.0;
constexpr std::array<std::string_view, 4> kLargerUnits = {"KB", "MB", "GB", "TB"};
// Below this many units a size keeps one decimal, so 1.5 MB is not 2 MB.
constexpr double kWholeUnitsFrom = 10.0;

} // namespace

std::string SizeInWords(std::uint64_t bytes) {
    if (bytes < kUnitStep)
        return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    double value = double(bytes);
    std::size_t unit = 0;
    // Each pass divides by 1024 and moves up one unit, stopping at TB. For example, 1 572 864
    // bytes gives 1536, then 1.5 in MB.
    for (value /= kUnitStep; value >= kUnitStep && unit + 1 < kLargerUnits.size();
         value /= kUnitStep)
        ++unit;
    const double tenths = std::round(value * 10) / 10;
    char text[32];
    // One decimal appears only when the rounded value is under 10 and not whole: 1.5 prints "1.5",
    // 2.0 prints "2", and 12.4 prints "12".
    if (tenths < kWholeUnitsFrom && tenths != std::floor(tenths))
        std::snprintf(text, sizeof text, "%.1f", tenths);
    else
        std::snprintf(text, sizeof text, "%.0f", std::round(value));
    return std::string(text) + " " + std::string(kLargerUnits[unit]);
}

std::string GroupedCount(std::uint64_t count) {
    const std::string digits = std::to_string(count);
    std::string grouped;
    for (std::size_t index = 0; index < digits.size(); ++index) {
        // A space goes before each digit that has a multiple of three digits after it, so 1234567
        // gives "1 234 567".
        if (index > 0 && (digits.size() - index) % 3 == 0)
            grouped += ' ';
        grouped += digits[index];
    }
    return grouped;
}

} // namespace swf
