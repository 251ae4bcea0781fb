#pragma once

#include <QSize>

#include <cstddef>
#include <optional>
#include <string>

namespace cli {

// The largest side of a picture that render draws.
inline constexpr int kMaxRenderEdge = 8192;

// A whole number written in decimal digits and nothing else.
std::optional<std::size_t> ParseCount(const std::string& text);
// "WIDTHxHEIGHT", each side 1 to `largestSide`.
std::optional<QSize> ParseSize(const std::string& text, int largestSide);

} // namespace cli
