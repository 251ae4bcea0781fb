#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace common {

struct StageSize {
    std::uint32_t widthPixels = 0;
    std::uint32_t heightPixels = 0;
    bool operator==(const StageSize&) const = default;
};

// The bytes of a movie that the probe reads: the frame rectangle that follows
// the 8-byte header, at most 17 bytes long with its widest field width.
inline constexpr std::uint64_t kFrameRectangleOffset = 8;
inline constexpr std::size_t kFrameRectangleBytes = 17;
inline constexpr std::uint64_t kShortestProbedMovie = kFrameRectangleOffset + kFrameRectangleBytes;

// The stage size in whole pixels from the right and bottom edges of a movie's
// frame rectangle (remainders of a pixel are dropped), as the windows that
// show a movie size themselves. Only the rectangle is read: neither the
// signature nor the left and top edges, which our movies keep at 0. A movie
// shorter than kShortestProbedMovie bytes throws std::runtime_error.
StageSize ProbeStage(std::span<const std::uint8_t> movie);
StageSize ProbeStage(const std::filesystem::path& movie);
// The same size from the right and bottom edges in twips, for a movie that
// is read already.
StageSize StageFromEdges(std::uint32_t rightTwips, std::uint32_t bottomTwips);

} // namespace common
