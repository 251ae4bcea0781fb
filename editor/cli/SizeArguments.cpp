/*
 * Reads decimal counts and "WIDTHxHEIGHT" sizes from command-line text, giving nullopt instead of
 * throwing for any text that does not fit.
 */
#include "editor/cli/SizeArguments.h"

#include <charconv>

namespace cli {

std::optional<std::size_t> ParseCount(const std::string& text) {
    std::size_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars rejects empty text, a sign and a value too large for size_t; the end check
    // rejects trailing text such as "12px".
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<QSize> ParseSize(const std::string& text, int largestSide) {
    // The first lowercase 'x' splits the sides, so "640x480x2" leaves "480x2" as the height and
    // fails; "640X480" has no split and fails.
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) {
        return std::nullopt;
    }
    const auto width = ParseCount(text.substr(0, cross));
    const auto height = ParseCount(text.substr(cross + 1));
    const auto fits = [largestSide](const std::optional<std::size_t>& side) {
        return side && *side > 0 && *side <= std::size_t(largestSide);
    };
    if (!fits(width) || !fits(height)) {
        return std::nullopt;
    }
    return QSize(int(*width), int(*height));
}

} // namespace cli
